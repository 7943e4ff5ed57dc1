#include "evaluator/Program.h"
#include "evaluator/mathKernIntern.h"

#include <cmath>
#include <numbers>

namespace {

constexpr Extended Pi = std::numbers::pi_v<Extended>;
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
    default: return std::trunc(a + 0.5L);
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
    default: return Potenz(a, n);
    }
}

} // namespace

Extended runCode(const Program& program, const Instruction* begin, const Instruction* end,
                 Extended x, Extended* stack)
{
    Extended* top = stack; // one past the topmost value
    for (const Instruction* in = begin; in != end; ++in) {
        if (in->op == OpCode::LoadX) {
            *top++ = x;
            continue;
        }
        if (in->op == OpCode::Constant) {
            *top++ = in->value;
            continue;
        }
        if (in->op == OpCode::Message) {
            SetzeFehler(program.messages[in->message]);
            continue;
        }
        if (in->op == OpCode::Function) {
            top[-1] = checked(function(top[-1], program, *in), program, *in);
            continue;
        }
        const Extended b = in->immediate ? in->value : *--top;
        const Extended a = top[-1];
        Extended r;
        switch (in->op) {
        case OpCode::Add: r = a + b; break;
        case OpCode::Subtract: r = a - b; break;
        case OpCode::Multiply: r = a * b; break;
        case OpCode::Divide: r = QuotientGeprueft(a, b); break;
        default: r = in->immediate ? power(a, in->exponent) : PotenzGerundet(a, b); break;
        }
        top[-1] = checked(r, program, *in);
    }
    return top[-1];
}

Extended runProgram(const Program& program, Extended x, Extended* stack)
{
    const Instruction* code = program.code.data();
    return runCode(program, code, code + program.code.size(), x, stack);
}
