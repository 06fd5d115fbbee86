#pragma once

#include <QString>

#include <string>
#include <string_view>
#include <vector>

// Turns the text of a number field into a number: an arithmetic expression such as 1/3,
// sqrt(2)/2, cos(30), 45*pi/180, 2^(1/3) or 1.2rad. Angles are degrees: the trigonometric
// functions take degrees, the inverse ones return degrees, and "rad" turns radians into degrees.
//
// A hand-written recursive-descent reader over the normalised text (upper case, no blanks):
// a sum of terms, a term of factors, a factor of a sign, a primary and an optional power.
// Failures never leave it: they are kept as an error code and Evaluate answers false.
// Reading is independent of the system locale: the decimal separator is always a point
// (a comma typed by the user is taken as a decimal comma).
class Evaluator {
  public:
    // Error codes; one code is kept, a later failure replacing an earlier one.
    enum ErrorCode : int {
        NoError = 0,
        SecondDecimalPoint = 1,
        Syntax = 2,           // text left over, a name without "(", an unknown function, no digits
        NotAPower = 4,        // something other than "^" follows a complete primary
        UnbalancedParens = 8, // ")" without "(", or "(" without ")"
        RunTimeFailure = 16,  // a result that is not a finite number, or nesting too deep
    };

    // Stores the text without blanks, in upper case, with every "," turned into ".".
    void setExpression(const QString& text);
    void setExpression(std::string_view text);
    void setExpression(const char* text) { setExpression(std::string_view(text)); }
    QString Expression() const { return QString::fromUtf8(m_expression); }
    int Error() const { return m_error; }
    // Evaluates the stored expression; Assigned tells whether it succeeded.
    double result();
    bool Assigned() const { return m_assigned; }

    // Evaluates a field's text. On success the value (as a Single) goes into `value` and the
    // answer is true; otherwise `value` is left as it was. Recognises "rad" (radians to degrees,
    // also written "*rad"), "pi" and "e^(" before reading.
    bool Evaluate(const QString& text, float& value);
    bool Evaluate(std::string_view text, float& value);
    bool Evaluate(const char* text, float& value) { return Evaluate(std::string_view(text), value); }

    // The text with every occurrence of `find` replaced (an empty `find` changes nothing).
    static QString ReplaceText(const QString& text, const QString& find, const QString& replacement);

  private:
    static std::string RemoveBlanks(std::string_view text);
    double EvalSum(std::string_view text, int depth);
    std::vector<std::string_view> SplitAtOperators(std::string_view text, char op1, char op2);
    double EvalTerm(std::string_view piece, int depth);
    double EvalFactor(std::string_view piece, char& op, int depth);
    double ReadPrimary(std::string_view& rest, bool pointStartsNumber, int depth);
    double ParseNumber(std::string_view& rest);
    std::size_t FindOperator(std::string_view text, char op1, char op2);
    double MatchParen(std::string_view& rest, int depth);
    double SplitFunction(std::string_view& rest, int depth);
    double ApplyFunction(std::string_view name, double x);

    bool m_assigned = false;
    std::string m_expression;
    double m_result = 0;
    int m_error = 0;
};
