// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A term compiled once into a postfix program, then run for any x without
// reading its text again. Running it gives the same value bits and leaves
// the same FehlerText as walking the text level by level.

#include "evaluator/mathKern.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// In the order they are tried, the two-letter names first.
inline constexpr std::string_view FunctionNames[] = {
    "lg",  "ln",  "lb",  "sin", "cos", "si_", "atn", "asn", "acs", "at_", "as_",
    "ac_", "co_", "tan", "ta_", "abs", "exp", "wur", "int", "rou", "sgn"};

enum class OpCode : std::uint8_t {
    LoadX,
    Constant,
    Message, // a message that depends on the text only
    Add,
    Subtract,
    Multiply,
    Divide,
    Power,
    Function,
};

// The level text that a fault reports: a piece of the blank-free term, with
// the "0" put in front of a leading "-" where the level did that.
struct LevelText {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
    bool zeroInFront = false;
};

struct Instruction {
    explicit Instruction(OpCode code) : op(code) { }

    OpCode op;
    // Binary operators: the right operand is `value` instead of the stack.
    bool immediate = false;
    std::uint8_t function = 0; // index into the function names
    std::uint32_t message = 0; // index into Program::messages
    LevelText text;
    std::int64_t exponent = 0; // a rounded immediate exponent
    Extended value = 0;
};

struct Program {
    std::string term; // blank-free
    std::vector<Instruction> code;
    std::vector<std::string> messages;
    std::size_t stackDepth = 0;
};

Program compileTerm(const std::string& Term);
// The term's program from the cache, compiled on a miss.
const Program& cachedProgram(const std::string& Term);
// A piece of the program's code that leaves one value; `stack` holds at
// least program.stackDepth + 1 values.
Extended runCode(const Program& program, const Instruction* begin, const Instruction* end,
                 Extended x, Extended* stack);
std::string levelText(const Program& program, const LevelText& text);
