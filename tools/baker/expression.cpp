/*
 * Evaluates the expressions in attributes and puts their values into the text around them. The
 * Evaluator has one method for each level of precedence, from Choice, which binds loosest, down to
 * Atom, and each takes what it reads off the front of `rest_`. Variables and functions come from
 * the caller's Names. Interpolate evaluates what stands between braces, and ResolvePaint evaluates
 * again and again until a colour, a url or "none" is reached.
 */
#include "expression.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "element.h"

namespace {

// Ends the search when variables lead to each other in a circle.
constexpr int kMaxPaintSteps = 16;

bool IsNameLetter(char letter) { return std::isalnum(static_cast<unsigned char>(letter)) != 0 || letter == '_'; }

bool AreEqual(const Value& left, const Value& right) {
    // The left side decides. If it is a number, the right must be the same number, and a right
    // side that is none is unequal; otherwise the texts are compared.
    const auto number = left.TryNumber();
    return number ? number == right.TryNumber() : left.Text() == right.Text();
}

// Recursive descent that computes as it reads. The branch that a condition rules out is read with `live_` off, which
// makes every operand 1 and looks nothing up.
class Evaluator {
public:
    Evaluator(std::string_view text, Names& names) : text_(text), rest_(text), names_(names) {}

    Value Run() {
        Value value = Choice();
        if (!Trim(rest_).empty()) Fail("unexpected '" + std::string(Trim(rest_)) + "'");
        return value;
    }

private:
    [[noreturn]] void Fail(const std::string& message) const {
        throw ArtError(message + " in '" + std::string(text_) + "'");
    }

    bool Take(std::string_view token) {
        // Blanks are dropped even if the token is not there, so after a failed Take `rest_` starts
        // at the next thing to read.
        rest_ = Trim(rest_);
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    void Expect(std::string_view token) {
        if (!Take(token)) Fail("missing '" + std::string(token) + "'");
    }

    // Skips no blanks itself. Atom has tried other tokens before a name, which dropped them, while
    // the digits of a colour must follow the "#" at once.
    std::string_view TakeWord() {
        size_t length = 0;
        while (length < rest_.size() && IsNameLetter(rest_[length])) ++length;
        const std::string_view word = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return word;
    }

    Value ReadIf(bool wanted, Value (Evaluator::*rule)()) {
        const bool was_live = live_;
        // Combined with the old state, so that a wanted branch inside one that is ruled out stays
        // off.
        live_ = live_ && wanted;
        Value value = (this->*rule)();
        live_ = was_live;
        return value;
    }

    Value Choice() {
        Value condition = Either();
        if (!Take("?")) return condition;
        // Both branches have to be read, since only reading moves past them; at most one is live.
        // As each is a Choice again, a ? b : c ? d : e groups to the right.
        const Value yes = ReadIf(condition.IsTrue(), &Evaluator::Choice);
        Expect(":");
        const Value no = ReadIf(!condition.IsTrue(), &Evaluator::Choice);
        return condition.IsTrue() ? yes : no;
    }

    Value Either() {
        Value left = Both();
        while (Take("or ")) {
            const Value right = ReadIf(!left.IsTrue(), &Evaluator::Both);
            // The result is the operand itself, not a yes or no: the first true one, or else the
            // last. This lets "or" supply a default.
            if (!left.IsTrue()) left = right;
        }
        return left;
    }

    Value Both() {
        Value left = Comparison();
        while (Take("and ")) {
            const Value right = ReadIf(left.IsTrue(), &Evaluator::Comparison);
            // Likewise, the first operand that is not true, or else the last.
            if (left.IsTrue()) left = right;
        }
        return left;
    }

    Value Comparison() {
        Value left = Sum();
        if (Take("==")) return AreEqual(left, Sum());
        if (Take("!=")) return !AreEqual(left, Sum());
        // The longer tokens must be tried first, or "<" would match the start of "<=" and leave
        // "=" behind. Comparisons do not chain: in 1 < 2 < 3 the second "<" is left over and Run
        // refuses it.
        if (Take("<=")) return left.Number() <= Sum().Number();
        if (Take(">=")) return left.Number() >= Sum().Number();
        if (Take("<")) return left.Number() < Sum().Number();
        if (Take(">")) return left.Number() > Sum().Number();
        return left;
    }

    Value Sum() {
        // A loop and not recursion, so that equal operators group to the left: 7 - 2 - 1 is 4.
        for (Value left = Product();;) {
            if (Take("+")) {
                left = left.Number() + Product().Number();
            } else if (Take("-")) {
                left = left.Number() - Product().Number();
            } else {
                return left;
            }
        }
    }

    Value Product() {
        for (Value left = Unary();;) {
            if (Take("*")) {
                left = left.Number() * Unary().Number();
            } else if (Take("/")) {
                left = left.Number() / Unary().Number();
            } else if (Take("%")) {
                const double divisor = Unary().Number();
                // The result takes the sign of the divisor, unlike std::fmod, so angles wrap
                // round: -30 % 360 is 330.
                left = left.Number() - divisor * std::floor(left.Number() / divisor);
            } else {
                return left;
            }
        }
    }

    Value Unary() {
        if (Take("-")) return -Unary().Number();
        if (Take("!")) return !Unary().IsTrue();
        Value value = Operand();
        if (Take("[")) value = Item(value);
        // The power binds tighter than a minus before it, so -2^2 is -4. The exponent is a Unary
        // again, which allows 2^-1 and groups to the right: 2^3^2 is 2^9 = 512.
        if (Take("^")) return std::pow(value.Number(), Unary().Number());
        return value;
    }

    Value Item(const Value& list) {
        const double index = std::floor(Choice().Number());
        Expect("]");
        // Only after the index and the bracket have been read, and before the list is used, which
        // is a mere 1 in a branch that is ruled out.
        if (!live_) return 1;
        const std::vector<Value> items = list.Items();
        // Written as a negation so that an index that is not a number fails too; it must not reach
        // the cast below.
        if (!(index >= 0 && index < static_cast<double>(items.size()))) {
            Fail("'" + list.Text() + "' has no item " + Value(index).Text());
        }
        return items[static_cast<size_t>(index)];
    }

    Value Operand() {
        if (Take("(")) {
            Value value = Choice();
            Expect(")");
            return value;
        }
        Value value = Atom();
        // A number, so that the arithmetic round a skipped operand has something to work with.
        return live_ ? value : Value(1);
    }

    Value Atom() {
        if (Take("#")) return "#" + std::string(TakeWord());
        if (Take("'")) return Quoted();
        if (!rest_.empty() && (std::isdigit(static_cast<unsigned char>(rest_[0])) != 0 || rest_[0] == '.')) {
            return Numeral();
        }
        const std::string_view name = TakeWord();
        if (name.empty()) Fail("a value is missing");
        // Only a parenthesis after the name tells a function from a variable.
        if (!Take("(")) return live_ ? names_.Variable(name) : Value();
        const std::vector<Value> arguments = Arguments();
        return live_ ? names_.Call(name, arguments) : Value();
    }

    Value Quoted() {
        const size_t end = rest_.find('\'');
        // There is no escape, so a quoted text cannot hold a single quote.
        if (end == std::string_view::npos) Fail("missing closing quote");
        std::string text(rest_.substr(0, end));
        rest_.remove_prefix(end + 1);
        return text;
    }

    Value Numeral() {
        double number = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
        if (error != std::errc()) Fail("bad number");
        rest_.remove_prefix(static_cast<size_t>(end - rest_.data()));
        return number;
    }

    std::vector<Value> Arguments() {
        std::vector<Value> arguments;
        // The opening parenthesis is already taken. An empty list is handled here because Choice
        // insists on a value.
        if (Take(")")) return arguments;
        do {
            arguments.push_back(Choice());
        } while (Take(","));
        Expect(")");
        return arguments;
    }

    std::string_view text_;
    std::string_view rest_;
    Names& names_;
    bool live_ = true;
};

}  // namespace

Value Evaluate(std::string_view expression, Names& names) { return Evaluator(expression, names).Run(); }

Value Interpolate(std::string_view text, Names& names) {
    std::string result;
    size_t done = 0;
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', done)) {
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) throw ArtError("missing '}' in '" + std::string(text) + "'");
        Value value = Evaluate(text.substr(open + 1, close - open - 1), names);
        // Text that is one expression and nothing else keeps its value as it is, without a detour
        // through text. "{w}" returns the value of w, while "{w}px" is joined into a string.
        if (open == 0 && close + 1 == text.size()) return value;
        result.append(text.substr(done, open - done)).append(value.Text());
        done = close + 1;
    }
    return result.append(text.substr(done));
}

std::string ResolvePaint(const Value& value, Names& names) {
    std::string text = value.Text();
    for (int step = 0; step < kMaxPaintSteps; ++step) {
        if (text.empty() || text == "none") return "none";
        if (text.starts_with("url(")) return text;
        if (text.starts_with('#')) return FormatColour(ParseColour(text));
        // Anything else is an expression, such as a variable that holds a colour or the name of
        // another variable.
        text = Evaluate(text, names).Text();
    }
    throw ArtError("'" + value.Text() + "' does not lead to a colour");
}
