// SPDX-License-Identifier: GPL-3.0-or-later
// Compiles a term by the same level-by-level reading as the text walk, so
// that every decision and every text-only message comes at the same point.
// A level that does not depend on x is run at once and becomes a constant,
// together with the last message it set.
#include "evaluator/Program.h"
#include "evaluator/mathKernIntern.h"
#include "platform/Cp1252Literal.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// levelBody tries the operators in this order and splits at the first one SucheTeilung finds, so
// operators earlier in the list end up applied last, after everything on either side.
constexpr char Operators[] = {'+', '-', '*', U'·'_cp1252, '/', ':', '^'};

OpCode opCodeOf(char op)
{
    switch (op) {
    case '+': return OpCode::Add;
    case '-': return OpCode::Subtract;
    case '*':
    case U'·'_cp1252: return OpCode::Multiply;
    case '/':
    case ':': return OpCode::Divide;
    // Among the operators above, only '^' reaches this case.
    default: return OpCode::Power;
    }
}

// Emits postfix code into program_. depth_ is the current stack depth, and program_.stackDepth is
// its maximum. loadsOfX_ counts LoadX instructions, so level can tell whether a level depended on
// x.
class Compiler {
public:
    explicit Compiler(Program& program) : program_(program) { }

    // A level's text t is a piece of the term from origin on, or, with
    // zeroInFront, a "0" followed by such a piece.
    void level(std::string_view t, std::size_t origin, bool zeroInFront);
    void finish();

private:
    void levelBody(std::string_view t, std::size_t origin, bool zeroInFront);
    void emit(Instruction in, int stackChange);
    void emitMessage(std::string text);
    void emitConstant(Extended value);
    void emitOperator(OpCode op, LevelText text);
    void fold(std::size_t start);

    Program& program_;
    std::size_t depth_ = 0;
    std::size_t loadsOfX_ = 0;
};

void Compiler::emit(Instruction in, int stackChange)
{
    program_.code.push_back(in);
    // stackChange may be -1, so the sum is taken as a signed value.
    depth_ = static_cast<std::size_t>(static_cast<long>(depth_) + stackChange);
    program_.stackDepth = std::max(program_.stackDepth, depth_);
}

void Compiler::emitMessage(std::string text)
{
    // A message straight after another replaces it unseen.
    if (!program_.code.empty() && program_.code.back().op == OpCode::Message) {
        // The earlier text stays in messages but loses its instruction; finish later keeps only
        // the last message anyway.
        program_.messages[program_.code.back().message] = std::move(text);
        return;
    }
    program_.messages.push_back(std::move(text));
    Instruction in{OpCode::Message};
    in.message = static_cast<std::uint32_t>(program_.messages.size() - 1);
    emit(in, 0);
}

void Compiler::emitConstant(Extended value)
{
    Instruction in{OpCode::Constant};
    in.value = value;
    emit(in, 1);
}

// When the right operand was just emitted as a constant, it is folded into the operator. For
// "x^2", LoadX, Constant 2, Power becomes LoadX, Power with the immediate value 2 and exponent 2,
// and the stack never holds the 2.
void Compiler::emitOperator(OpCode op, LevelText text)
{
    Instruction in{op};
    in.text = text;
    const Instruction& right = program_.code.back();
    const Extended n = std::rint(right.value);
    // A power whose exponent is out of range faults through the stack form.
    if (right.op != OpCode::Constant || (op == OpCode::Power && !(n >= -0x1p63L && n < 0x1p63L))) {
        // A NaN exponent fails both comparisons and also takes the stack form.
        emit(in, -1);
        return;
    }
    in.immediate = true;
    in.value = right.value;
    if (op == OpCode::Power)
        in.exponent = static_cast<std::int64_t>(n);
    program_.code.pop_back();
    --depth_;
    emit(in, 0);
}

void Compiler::fold(std::size_t start)
{
    // The level does not read x, so running it with x = 0 gives its only value. The global
    // FehlerText is set aside, so only the level's own message is caught, and it is restored
    // afterwards.
    std::vector<Extended> stack(program_.stackDepth + 1);
    std::string before;
    std::swap(before, FehlerText);
    const Extended value = runCode(program_, program_.code.data() + start,
                                   program_.code.data() + program_.code.size(), 0.0L, stack.data());
    // Every message the evaluator sets is non-empty.
    std::string message;
    std::swap(message, FehlerText);
    std::swap(before, FehlerText);
    program_.code.erase(program_.code.begin() + static_cast<long>(start), program_.code.end());
    // The level left one value more on the stack than before it; erasing its code takes that back,
    // and emitConstant adds it again.
    depth_ -= 1;
    if (!message.empty())
        emitMessage(std::move(message));
    emitConstant(value);
}

void Compiler::level(std::string_view t, std::size_t origin, bool zeroInFront)
{
    const std::size_t start = program_.code.size();
    const std::size_t loads = loadsOfX_;
    levelBody(t, origin, zeroInFront);
    // A level of a single instruction is already as short as it gets and is not folded.
    if (loadsOfX_ == loads && program_.code.size() - start > 1)
        fold(start);
}

void Compiler::levelBody(std::string_view t, std::size_t origin, bool zeroInFront)
{
    if (t.empty()) {
        // An empty operand, as in "x+", reads as 0.
        emitConstant(0.0L);
        return;
    }
    std::string withZero;
    // A leading minus becomes a subtraction from zero: "-x" is read as "0-x".
    if (t.front() == '-') {
        withZero = "0";
        withZero += t;
        t = withZero;
        zeroInFront = true;
    }
    const auto originOf = [&](std::string_view piece) {
        // withZero is one character longer than the term piece, hence the 1. For "-x" at origin 5,
        // the "x" sits at 2 in "0-x" and maps to 5 + 2 - 1 = 6.
        return origin + static_cast<std::size_t>(piece.data() - t.data()) - (zeroInFront ? 1 : 0);
    };
    const LevelText text{static_cast<std::uint32_t>(origin),
                         static_cast<std::uint32_t>(t.size() - (zeroInFront ? 1 : 0)), zeroInFront};
    for (const char op : Operators) {
        const Teilung teilung = SucheTeilung(t, op);
        if (teilung.Stelle == std::string_view::npos) {
            // Unbalanced brackets give a message, but the search goes on with the next operator.
            // Messages in a row replace each other, so only the last one stays.
            if (teilung.Tiefe != 0)
                emitMessage(KlammerText(t, teilung.Tiefe));
            continue;
        }
        // Only the left operand can begin with the "0" put in front.
        level(t.substr(0, teilung.Stelle), origin, zeroInFront);
        const std::string_view right = t.substr(teilung.Stelle + 1);
        level(right, originOf(right), false);
        emitOperator(opCodeOf(op), text);
        return;
    }
    // Names are matched as prefixes in the order of FunctionNames, and the first match wins. Its
    // index is what the Function instruction stores.
    for (std::size_t i = 0; i < std::size(FunctionNames); ++i) {
        const std::string_view name = FunctionNames[i];
        if (t.substr(0, name.size()) != name)
            continue;
        const std::string_view argument = t.substr(name.size());
        level(argument, originOf(argument), false);
        Instruction in{OpCode::Function};
        in.function = static_cast<std::uint8_t>(i);
        in.text = text;
        emit(in, 0);
        return;
    }
    if (t.front() == '(') {
        // Characters after the last ')' are dropped: "(x+1)ab" is read as "(x+1)". A lone "("
        // leaves an empty inside, which reads as 0.
        while (t.size() >= 2 && t.back() != ')')
            t.remove_suffix(1);
        const std::string_view inner = t.substr(1, t.size() >= 2 ? t.size() - 2 : 0);
        level(inner, originOf(inner), false);
        return;
    }
    if (t == "Pi") {
        emitConstant(Pi);
        return;
    }
    if (t == "x") {
        ++loadsOfX_;
        emit(Instruction{OpCode::LoadX}, 1);
        return;
    }
    if (const auto zahl = LiesZahl(t)) {
        emitConstant(*zahl);
        return;
    }
    // The constant 0 after the message keeps the stack balanced, so the surrounding operator still
    // finds its operand.
    emitMessage("Syntaxf. in " + std::string(t));
    emitConstant(0.0L);
}

// Messages that depend on the text only are set whatever x is: all but the
// last are replaced before anyone can read them.
void Compiler::finish()
{
    auto& code = program_.code;
    // Finds the message last in code order, the one a run would leave set.
    const auto last = std::find_if(code.rbegin(), code.rend(),
                                   [](const Instruction& in) { return in.op == OpCode::Message; });
    if (last == code.rend()) {
        // No instruction refers to a message any more, so the leftover texts from replaced
        // messages go.
        program_.messages.clear();
        return;
    }
    std::string kept = std::move(program_.messages[last->message]);
    last->message = 0;
    // The reverse iterator's base points one past the element it names.
    const auto keptAt = last.base() - 1;
    std::size_t out = 0;
    // Compacts the code in place, keeping every instruction except the dropped messages, in their
    // order.
    for (auto in = code.begin(); in != code.end(); ++in) {
        if (in->op == OpCode::Message && in != keptAt)
            continue;
        code[out++] = *in;
    }
    code.erase(code.begin() + static_cast<long>(out), code.end());
    program_.messages.assign(1, std::move(kept));
}

} // namespace

Program compileTerm(const std::string& Term)
{
    Program program;
    program.term.reserve(Term.size());
    // Only the blank character is removed, so the offsets in LevelText count positions in the term
    // without blanks.
    for (const char c : Term)
        if (c != ' ')
            program.term += c;
    Compiler compiler(program);
    // An overlong term compiles to its message followed by the constant 0, with an empty term
    // text.
    if (program.term.size() > MaxTermLaenge) {
        program.term.clear();
        compiler.level("", 0, false);
        program.code.insert(program.code.begin(), Instruction{OpCode::Message});
        program.messages.assign(1, TermZuLangText);
        return program;
    }
    compiler.level(program.term, 0, false);
    compiler.finish();
    return program;
}

std::string levelText(const Program& program, const LevelText& text)
{
    // Rebuilds a level's text, including the "0" put in front of a leading minus.
    std::string t = text.zeroInFront ? "0" : "";
    t.append(program.term, text.offset, text.length);
    return t;
}
