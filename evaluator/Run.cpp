// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluator/Program.h"
#include "evaluator/mathKernIntern.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr Extended PiDurch180 = 0.01745329251994329576923690768488612713443L;
constexpr Extended Ln10 = std::numbers::ln10_v<Extended>;
constexpr Extended Ln2 = std::numbers::ln2_v<Extended>;

// A level whose own operation faults reports its text and counts 0.
[[gnu::noinline, gnu::cold]] Extended fault(const Program& program, const Instruction& in)
{
    SetzeFehler("Fehler in " + levelText(program, in.text));
    return 0.0L;
}

Extended checked(Extended value, const Program& program, const Instruction& in)
{
    return std::isfinite(value) ? value : fault(program, in);
}

// "as_" and "ac_" catch the fault of their squaring themselves and report
// their own text.
Extended inGrad(Extended bogen, const Program& program, const Instruction& in)
{
    if (std::isfinite(bogen))
        return bogen * 180 / Pi;
    SetzeFehler(levelText(program, in.text));
    return 0.0L;
}

Extended function(Extended a, const Program& program, const Instruction& in)
{
    switch (in.function) {
    case 0: return LogarithmusGeprueft(a) / Ln10;
    case 1: return LogarithmusGeprueft(a);
    case 2: return LogarithmusGeprueft(a) / Ln2;
    case 3: return Sinus(a);
    case 4: return Kosinus(a);
    case 5: return Sinus(a * PiDurch180);
    case 6: return std::atan(a);
    case 7: return ArkusSinusGeprueft(a);
    case 8: return ArkusKosinusGeprueft(a);
    case 9: return std::atan(a) * 180 / Pi;
    case 10: return inGrad(ArkusSinusGeprueft(a), program, in);
    case 11: return inGrad(ArkusKosinusGeprueft(a), program, in);
    case 12: return Kosinus(a * PiDurch180);
    case 13: return TangensGeprueft(a);
    case 14: return TangensGeprueft(a * PiDurch180);
    case 15: return std::fabs(a);
    case 16: return std::exp(a);
    case 17: return WurzelGeprueft(a);
    case 18: return GaussKlammer(a);
    case 19: return std::trunc(a + 0.5L);
    default: return Signum(a);
    }
}

// Small exponents as the plain product: equal to Potenz wherever the result
// is finite, and the level treats every other result as a fault anyway.
Extended power(Extended a, std::int64_t n)
{
    switch (n) {
    case 2: return a * a;
    case 3: return a * a * a;
    case 4: return a * a * a * a;
    case 5: return a * a * a * a * a;
    default: return Potenz(a, n);
    }
}

// The value on top of the stack stays in `top`, out of memory: x87 values
// read back right after being stored stall the pipeline.
[[gnu::always_inline]] inline Extended interpret(const Program& program, const Instruction* in,
                                                 const Instruction* end, Extended x,
                                                 Extended* stack)
{
    Extended* below = stack; // one past the values below the top
    Extended top = 0;
    for (; in != end; ++in) {
        switch (in->op) {
        case OpCode::LoadX:
            *below++ = top;
            top = x;
            continue;
        case OpCode::Constant:
            *below++ = top;
            top = in->value;
            continue;
        case OpCode::Message: SetzeFehler(program.messages[in->message]); continue;
        case OpCode::Function: top = checked(function(top, program, *in), program, *in); continue;
        default: break;
        }
        Extended a, b;
        if (in->immediate) {
            a = top;
            b = in->value;
        } else {
            a = *--below;
            b = top;
        }
        Extended r;
        switch (in->op) {
        case OpCode::Add: r = a + b; break;
        case OpCode::Subtract: r = a - b; break;
        case OpCode::Multiply: r = a * b; break;
        // The guard's call only where it reports.
        case OpCode::Divide: r = std::fabs(b) < Epsilon ? QuotientGeprueft(a, b) : a / b; break;
        default: r = in->immediate ? power(a, in->exponent) : PotenzGerundet(a, b); break;
        }
        top = checked(r, program, *in);
    }
    return top;
}

} // namespace

Extended runCode(const Program& program, const Instruction* begin, const Instruction* end,
                 Extended x, Extended* stack)
{
    return interpret(program, begin, end, x, stack);
}

// Here beside the interpreter, which it runs inline: the plot routine calls it
// for every point of a curve.
Extended ProgrammWert(const std::string& Term, Extended x)
{
    const Program& program = cachedProgram(Term);
    static std::vector<Extended> stack;
    if (stack.size() < program.stackDepth + 1)
        stack.resize(program.stackDepth + 1);
    const Instruction* code = program.code.data();
    return interpret(program, code, code + program.code.size(), x, stack.data());
}
