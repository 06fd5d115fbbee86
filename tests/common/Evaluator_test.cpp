/*
 * Runs an expression evaluator over a table of texts it must accept, with their values, and a
 * table it must refuse. Both tables go through one helper, which the first three tests call under
 * the default locale, a German Qt locale and a German C locale, so the decimal sign must never
 * depend on the environment. The other tests cover what the table cannot show: the double behind
 * the float, the error codes, the limits on nesting and size, and the text replacement.
 */
#include "common/Evaluator.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

namespace {

// Fifteen digits on purpose: EXPECT_DOUBLE_EQ allows four units in the last place, and a
// full-precision pi lies about seven away from this value.
constexpr double Pi = 3.14159265358979;

// Angles are in degrees, so sin(30) is 0.5, and "rad" acts as the factor 180/Pi: "1.2RAD" gives
// about 68.75.
struct Good {
    const char* text;
    double value;
};

// Values are compared as the Singles the callers receive.
const Good goodCases[] = {
    {"1,5", 1.5},
    {"2 * 3", 6},
    {"1/3", 1.0 / 3},
    {"2^0.5", std::sqrt(2.0)},
    {"-2^2", -4},
    {"(-2)^2", 4},
    {"2^(-1)", 0.5},
    {"2*(-3)", -6},
    {"sin(30)", 0.5},
    {"asin(0.5)", 30},
    {"atn(1)", 45},
    {"pi", Pi},
    {"180rad", 180 * 180 / Pi},
    {"2rad", 2 * 180 / Pi},
    {"2*rad", 2 * 180 / Pi},
    {"1.2RAD", 1.2 * 180 / Pi},
    {"e^(1)", std::exp(1.0)},
    {"log(1000)", 3},
    {"ln(1)", 0},
    {"sqrt(abs(-16))", 4},
    {"sqrt(2)/2", std::sqrt(2.0) / 2},
    {"cos(30)", std::sqrt(3.0) / 2},
    {"45*pi/180", Pi / 4},
    {"2^(1/3)", std::cbrt(2.0)},
    {"1+2*3", 7},
    {"10-2-3", 5},
    {"8/2/2", 2},
    {"-3*2+1", -5},
    {"2*(3+4)-(1-2)", 15},
    {".5+1.", 1.5},
    {"  SiN ( 30 ) ", 0.5},
    {"acos(0.5)", 60},
    {"asin(1)", 90},
    {"acos(-1)", 180},
    {"acos(1)", 0},
    {"arctan(1)+atan(1)", 90},
    {"arcsin(0.5)+arccos(0.5)", 90},
    {"tan(45)", 1},
    {"sqr(9)*exp(0)", 3},
    {"2^sin(30)", std::sqrt(2.0)},
    {"cos(acos(sqrt(sqrt(0.0625))))", 0.5},
    {"((((1))))", 1},
};

// Texts that must be refused, and why.
const char* badCases[] = {
    "2^-1",     // a sign after "^" is read as a name
    "2*-3",     // the "-" splits the sum, leaving "2*"
    "e^1",      // E is a name without "("
    "2^3^2",    // one power per factor
    "1.2.3",    // second decimal point
    "(1+2",     // unclosed
    "1+2)",     // extra ")"
    "foo(1)",   // unknown function
    "3x",       // trailing letter
    "2pi",      // no multiplication is implied before a parenthesis
    "",         //
    "   ",      //
    "1+",       //
    "sin30",    // a name needs "("
    "1/0",      // what follows is never a number the drawing may use
    "0/0",      //
    "sqrt(-1)", //
    "ln(0)",    //
    "log(-1)",  //
    "asin(2)",  //
    "acos(-1.5)", "(-8)^(1/3)", "0^(-1)", "10^400", "exp(1000)", "10^200*10^200", "10^308+10^308",
    "10^39", // beyond a Single
    "tan(90)/0",
};

// One evaluator reads every text in turn, so a result or an error left over from the text before
// would show up here. The checks are EXPECT, not ASSERT: a failing text does not stop the rest,
// and callers still reach the lines that restore the locale.
void expectTable() {
    Evaluator evaluator;
    for (const Good& c : goodCases) {
        // No accepted text yields -123, so a call that returns true without writing the value
        // fails the comparison.
        float value = -123;
        EXPECT_TRUE(evaluator.Evaluate(QString::fromLatin1(c.text), value))
            << c.text << " error " << evaluator.Error();
        EXPECT_FLOAT_EQ(value, static_cast<float>(c.value)) << c.text;
    }
    for (const char* text : badCases) {
        float value = -123;
        EXPECT_FALSE(evaluator.Evaluate(QString::fromLatin1(text), value))
            << '"' << text << "\" gave " << value;
        EXPECT_EQ(value, -123.0f) << text << ": a refused text leaves the value alone";
        EXPECT_NE(evaluator.Error(), 0) << text;
        EXPECT_FALSE(evaluator.Assigned()) << text;
    }
}

} // namespace

TEST(Evaluator, ReadsTheTableOfExpressions) {
    expectTable();
}

TEST(Evaluator, ReadsTheSameUnderACommaDecimalQtLocale) {
    // A default-constructed QLocale copies the current default, which is process-wide and must be
    // put back for later tests.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    expectTable();
    QLocale::setDefault(before);
}

TEST(Evaluator, ReadsTheSameUnderACommaDecimalCLocale) {
    // Copied into a string because a later setlocale may overwrite the buffer its pointer refers
    // to.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    // A null return leaves the locale unchanged, so skipping here needs no restoring.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.1f", 1.5);
    EXPECT_STREQ(buffer, "1,5") << "the C library should now write decimal commas";
    expectTable();
    std::setlocale(LC_NUMERIC, previous.c_str());
}

TEST(Evaluator, KeepsFullPrecisionThroughResult) {
    Evaluator evaluator;
    float value = 0;
    ASSERT_TRUE(evaluator.Evaluate("pi", value));
    EXPECT_FLOAT_EQ(value, 3.141593f);
    EXPECT_DOUBLE_EQ(evaluator.result(), Pi);
    ASSERT_TRUE(evaluator.Evaluate("asin(0.5)", value));
    EXPECT_NEAR(evaluator.result(), 30, 1e-8); // about nine digits: the rounded pi of the functions

    // The stored text is the normalised one: spaces gone and the comma turned into a point.
    evaluator.setExpression(QStringLiteral("2 * 3,5"));
    EXPECT_EQ(evaluator.Expression(), QStringLiteral("2*3.5"));
    EXPECT_DOUBLE_EQ(evaluator.result(), 7);
    EXPECT_TRUE(evaluator.Assigned());
}

TEST(Evaluator, KeepsOneErrorCodePerFailure) {
    struct Case {
        const char* text;
        int code;
    };
    const Case cases[] = {
        {"1.2.3", Evaluator::NotAPower}, // the point ends the number, then "." is no power
        {"(1+2", Evaluator::UnbalancedParens},
        {"1+2)", Evaluator::UnbalancedParens},
        {"foo(1)", Evaluator::Syntax},
        {"2^3^2", Evaluator::Syntax},
        {"", Evaluator::Syntax},
        {"1/0", Evaluator::RunTimeFailure},
        {"sqrt(-1)", Evaluator::RunTimeFailure},
    };
    Evaluator evaluator;
    for (const Case& c : cases) {
        evaluator.setExpression(std::string_view(c.text));
        // The value is dropped; the call is made so that Error() speaks of this expression.
        evaluator.result();
        EXPECT_EQ(evaluator.Error(), c.code) << c.text;
    }
    // A success clears the previous failure.
    float value = 0;
    // The last case above ended in RunTimeFailure, so a 0 afterwards proves the code was reset.
    EXPECT_TRUE(evaluator.Evaluate("1", value));
    EXPECT_EQ(evaluator.Error(), 0);
}

TEST(Evaluator, RefusesDeepNestingAndHugeNumbersWithoutHarm) {
    Evaluator evaluator;
    float value = 0;
    // The parentheses balance, so only the depth can be the reason for refusal; 150 levels must
    // still work.
    const std::string deep = std::string(100000, '(') + "1" + std::string(100000, ')');
    EXPECT_FALSE(evaluator.Evaluate(deep, value));
    const std::string nested = std::string(150, '(') + "2" + std::string(150, ')');
    EXPECT_TRUE(evaluator.Evaluate(nested, value));
    EXPECT_EQ(value, 2.0f);

    EXPECT_FALSE(evaluator.Evaluate(std::string(400, '9'), value)) << "beyond a Double";
    // The 1 stands at the 401st decimal place, far below the smallest double: underflow is
    // accepted as zero, while overflow is refused.
    EXPECT_TRUE(evaluator.Evaluate("0." + std::string(400, '0') + "1", value)) << "below a Double reads 0";
    EXPECT_EQ(value, 0.0f);
}

TEST(Evaluator, ReplaceTextReplacesEveryOccurrence) {
    EXPECT_EQ(Evaluator::ReplaceText("1,5 + 2,25", ",", "."), "1.5 + 2.25");
    EXPECT_EQ(Evaluator::ReplaceText(" a b ", " ", ""), "ab");
    // An empty search text matches nowhere and returns the input unchanged.
    EXPECT_EQ(Evaluator::ReplaceText("abc", "", "x"), "abc");
}
