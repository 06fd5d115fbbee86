#include "common/Evaluator.h"

#include <cfloat>
#include <charconv>
#include <cmath>

namespace {

// Parentheses and function calls nest sums; a deeper text is refused rather than risking the stack.
constexpr int MaxNesting = 200;

// The functions use this rounded pi; the "pi" keyword has more digits.
constexpr double FunctionPi = 3.141592654;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// ASCII only, so no locale can change how names are read.
char upper(char c) {
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}
char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

std::string lowered(std::string text) {
    for (char& c : text)
        c = lower(c);
    return text;
}

std::string replaced(std::string_view text, std::string_view find, std::string_view replacement) {
    if (find.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(find, from);
        if (at == std::string_view::npos) break;
        out.append(text.substr(from, at - from));
        out.append(replacement);
        from = at + find.size();
    }
    out.append(text.substr(from));
    return out;
}

} // namespace

std::string Evaluator::RemoveBlanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ' ') out.push_back(c);
    return out;
}

void Evaluator::setExpression(std::string_view text) {
    m_expression = RemoveBlanks(text);
    for (char& c : m_expression)
        c = (c == ',') ? '.' : upper(c);
}

void Evaluator::setExpression(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    setExpression(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

double Evaluator::result() {
    m_error = NoError;
    m_result = EvalSum(m_expression, 0);
    m_assigned = (m_error == NoError);
    return m_result;
}

bool Evaluator::Evaluate(std::string_view text, float& value) {
    std::string s = RemoveBlanks(text);
    s = replaced(lowered(std::move(s)), "*rad", "rad");
    s = replaced(lowered(std::move(s)), "rad", "*(180/pi)");
    s = replaced(lowered(std::move(s)), "pi", "(3.14159265358979)");
    s = replaced(lowered(std::move(s)), "e^(", "exp(");
    setExpression(s);
    const double r = result();
    if (m_error != NoError) return false;
    // The callers keep Singles: a value a Single cannot hold is an overflow, not a number.
    if (!(std::fabs(r) <= double(FLT_MAX))) {
        m_error = RunTimeFailure;
        m_assigned = false;
        return false;
    }
    value = static_cast<float>(r);
    return true;
}

bool Evaluator::Evaluate(const QString& text, float& value) {
    const QByteArray utf8 = text.toUtf8();
    return Evaluate(std::string_view(utf8.constData(), std::size_t(utf8.size())), value);
}

QString Evaluator::ReplaceText(const QString& text, const QString& find, const QString& replacement) {
    if (find.isEmpty()) return text;
    QString out = text;
    return out.replace(find, replacement);
}

// Sum: 0 plus every piece between "+" and "-" read as a term; each piece carries its own sign.
double Evaluator::EvalSum(std::string_view text, int depth) {
    if (depth >= MaxNesting) {
        m_error = RunTimeFailure;
        return 0;
    }
    double sum = 0;
    for (std::string_view piece : SplitAtOperators(text, '+', '-'))
        sum += EvalTerm(piece, depth + 1);
    if (m_error == NoError && !std::isfinite(sum)) {
        m_error = RunTimeFailure;
        return 0;
    }
    return sum;
}

// Pieces between the operators found at depth 0; every piece but the first starts with its operator.
std::vector<std::string_view> Evaluator::SplitAtOperators(std::string_view text, char op1, char op2) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = FindOperator(text.substr(start), op1, op2);
        if (at == 0) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - 1));
        start += at - 1;
    }
}

// The 1-based position of the first operator at depth 0 after the first character; 0 when none.
std::size_t Evaluator::FindOperator(std::string_view text, char op1, char op2) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            if (--depth < 0) {
                m_error = UnbalancedParens;
                return 0;
            }
        } else if ((c == op1 || c == op2) && depth == 0 && i > 0) {
            return i + 1;
        }
    }
    return 0;
}

// Term: ((0 op1 f1) op2 f2) ... where each factor brings its operator ("+", "*" or "/").
double Evaluator::EvalTerm(std::string_view piece, int depth) {
    if (m_error != NoError) return 0;
    double value = 0;
    for (std::string_view part : SplitAtOperators(piece, '*', '/')) {
        char op = '+';
        const double factor = EvalFactor(part, op, depth);
        if (m_error != NoError) return 0;
        switch (op) {
        case '*':
            value *= factor;
            break;
        case '/':
            value /= factor;
            break;
        default:
            value += factor;
            break;
        }
        // Division by zero and overflow are failures, never values for the drawing code.
        if (!std::isfinite(value)) {
            m_error = RunTimeFailure;
            return 0;
        }
    }
    return value;
}

// Factor: an optional sign or operator, a primary, and optionally "^" and a second primary.
// The minus applies after the power, so -2^2 is -4.
double Evaluator::EvalFactor(std::string_view piece, char& op, int depth) {
    op = '+';
    if (m_error != NoError) return 0;
    std::string_view rest = piece;
    bool negative = false;
    double value = 0;
    const char c = rest.empty() ? '\0' : rest.front();
    if (isDigit(c) || c == '.') {
        value = ParseNumber(rest);
    } else if (c == '-') {
        negative = true;
        rest.remove_prefix(1);
        value = ReadPrimary(rest, true, depth);
    } else if (c == '+' || c == '*' || c == '/') {
        op = c;
        rest.remove_prefix(1);
        value = ReadPrimary(rest, true, depth);
    } else if (c == '(') {
        value = MatchParen(rest, depth);
    } else {
        value = SplitFunction(rest, depth);
    }

    if (!rest.empty()) {
        const char power = rest.front();
        rest.remove_prefix(1);
        // After "^" a sign or a point is not a number: 2^-1 needs 2^(-1).
        const double exponent = ReadPrimary(rest, false, depth);
        if (power == '^') {
            const double raised = std::pow(value, exponent);
            if (std::isfinite(raised)) {
                value = raised;
            } else {
                m_error = RunTimeFailure;
                value = 0;
            }
        } else {
            m_error = NotAPower;
        }
        if (!rest.empty()) m_error = Syntax;
    }
    return negative ? -value : value;
}

double Evaluator::ReadPrimary(std::string_view& rest, bool pointStartsNumber, int depth) {
    const char c = rest.empty() ? '\0' : rest.front();
    if (c == '(') return MatchParen(rest, depth);
    if (isDigit(c) || (pointStartsNumber && c == '.')) return ParseNumber(rest);
    return SplitFunction(rest, depth);
}

// Digits with at most one point, read with a point as decimal separator whatever the locale.
double Evaluator::ParseNumber(std::string_view& rest) {
    std::size_t length = 0;
    bool point = false;
    bool digits = false;
    while (length < rest.size()) {
        const char c = rest[length];
        if (isDigit(c)) {
            digits = true;
        } else if (c == '.') {
            if (point) {
                m_error = SecondDecimalPoint;
                break;
            }
            point = true;
        } else {
            break;
        }
        ++length;
    }
    const std::string_view text = rest.substr(0, length);
    rest.remove_prefix(length);
    if (text.empty()) {
        m_error = Syntax;
        return 0;
    }
    if (!digits) // a lone "." reads as 0., as a leading point gets a 0 in front
        return 0;
    std::string number;
    number.reserve(text.size() + 1);
    if (text.front() == '.') number.push_back('0');
    number.append(text);
    double value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Too small for a Double reads as 0; too large is an overflow.
        const std::string_view whole = std::string_view(number).substr(0, number.find('.'));
        if (whole.find_first_not_of('0') != std::string_view::npos) m_error = RunTimeFailure;
        return 0;
    }
    if (ec != std::errc() || !std::isfinite(value)) {
        m_error = RunTimeFailure;
        return 0;
    }
    return value;
}

// "(" ... the matching ")": the text between is read as a sum.
double Evaluator::MatchParen(std::string_view& rest, int depth) {
    int level = 0;
    std::size_t close = 0;
    bool found = false;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == '(') {
            ++level;
        } else if (rest[i] == ')' && --level == 0) {
            close = i;
            found = true;
            break;
        }
    }
    if (!found) {
        m_error = UnbalancedParens;
        rest = {};
        return 0;
    }
    const double value = EvalSum(rest.substr(1, close - 1), depth);
    rest.remove_prefix(close + 1);
    return value;
}

// NAME(argument): the name is everything before the first "(".
double Evaluator::SplitFunction(std::string_view& rest, int depth) {
    const std::size_t open = rest.find('(');
    if (open == std::string_view::npos) {
        m_error = Syntax;
        rest = {};
        return 0;
    }
    const std::string_view name = rest.substr(0, open);
    rest.remove_prefix(open);
    const double x = MatchParen(rest, depth);
    return ApplyFunction(name, x);
}

double Evaluator::ApplyFunction(std::string_view name, double x) {
    if (m_error != NoError) return 0;
    constexpr double toDegrees = 180 / FunctionPi;
    constexpr double toRadians = FunctionPi / 180;
    double value = 0;
    if (name == "ABS")
        value = std::fabs(x);
    else if (name == "ATN" || name == "ARCTAN" || name == "ATAN")
        value = std::atan(x) * toDegrees;
    else if (name == "COS")
        value = std::cos(x * toRadians);
    else if (name == "EXP")
        value = std::exp(x);
    else if (name == "LN")
        value = std::log(x);
    else if (name == "LOG")
        value = std::log(x) / std::log(10.0);
    else if (name == "SIN")
        value = std::sin(x * toRadians);
    else if (name == "SQR" || name == "SQRT")
        value = std::sqrt(x);
    else if (name == "TAN")
        value = std::tan(x * toRadians);
    else if (name == "ARCSIN" || name == "ASIN")
        value = std::atan(x / std::sqrt(1 - x * x)) * toDegrees;
    else if (name == "ARCCOS" || name == "ACOS")
        value = (std::atan(-x / std::sqrt(1 - x * x)) + 2 * std::atan(1.0)) * toDegrees;
    else {
        m_error = Syntax;
        return 0;
    }
    // At +-1 the inverse sine and cosine pass through an infinite quotient to a finite angle;
    // only the function's own result must be a number (outside its domain it is not).
    if (!std::isfinite(value)) {
        m_error = RunTimeFailure;
        return 0;
    }
    return value;
}
