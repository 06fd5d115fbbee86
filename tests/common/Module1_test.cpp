/*
 * Checks how typed keys and number texts become numbers and back. Key filters take the text, the
 * selection and a key, and answer with the key itself or 0. Tables drive them directly first, then
 * real line edits receive simulated typing, so the rules and their hookup to the widget are both
 * covered. The remaining tests cover reading fractions under two locales, which side a tie
 * returns, and the text form of numbers. The locale pass changes process-wide state and has to put
 * it back for later tests.
 */
#include "common/Module1.h"
#include "common/NumberKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

namespace {

enum Filter { F, S, U };

// Routes one table row to the filter it names. The default branch serves U, so a value added to
// Filter without its own case would silently be tested as unsigned.
int apply(Filter f, const QString& text, int start, int length, int key) {
    switch (f) {
    case F:
        return Module1::ValidFractionKey(text, start, length, key);
    case S:
        return Module1::ValidSignedKey(text, start, length, key);
    default:
        return Module1::ValidUnsignedKey(text, start, length, key);
    }
}

} // namespace

TEST(NumberKeyFilters, AcceptOrRefuseByTheRules) {
    struct Case {
        Filter filter;
        const char* text;
        int selStart, selLength;
        char key;
        bool accepted;
    };
    // A selection counts as already gone when the key is judged. In "0.5" with start 1 and length
    // 2, the selected ".5" holds the only point, so a new "." is accepted; with the cursor at 3
    // and nothing selected it is refused.
    const Case cases[] = {
        // Fractions: one "/", a "-" only at the start, "." freely once a "/" is there.
        {F, "3/4", 3, 0, '/', false},
        {F, "3/4", 3, 0, '.', true},
        {F, "3/4.5", 5, 0, '.', true},
        {F, "0.5", 3, 0, '.', false},
        {F, "0.5", 0, 3, '.', true}, // typing replaces the selected point
        {F, "", 0, 0, '-', true},
        {F, "-5", 0, 0, '-', true},
        {F, "5", 1, 0, '-', false},
        {F, "5-3", 1, 2, '-', true},   // the selection starts with "-"
        {F, "1/0.5", 2, 3, '/', true}, // a selection holding "." lets every key of the set through
        {F, "12", 1, 0, '7', true},
        // Signed decimals.
        {S, "0.5", 3, 0, '.', false},
        {S, "1", 1, 0, '.', true},
        {S, "0.5", 1, 2, '.', true},
        {S, "", 0, 0, '-', true},
        {S, "-1", 0, 0, '-', true},
        {S, "5", 1, 0, '-', false},
        {S, "-1.5", 0, 2, '7', true},
        {S, "1", 1, 0, '/', false},
        // Unsigned decimals.
        {U, "", 0, 0, '-', false},
        {U, "1.5", 3, 0, '.', false},
        {U, "1.5", 1, 2, '.', true},
        {U, "1", 1, 0, '.', true},
        {U, "1", 1, 0, '7', true},
        {U, "1", 1, 0, '/', false},
    };
    for (const Case& c : cases) {
        const int answer = apply(c.filter, QString::fromLatin1(c.text), c.selStart, c.selLength, c.key);
        // The filters answer with a key code, not a flag: an accepted "." must come back as ".",
        // and a refused key as 0.
        EXPECT_EQ(answer, c.accepted ? c.key : 0)
            << "filter " << c.filter << " text \"" << c.text << "\" sel " << c.selStart << "+" << c.selLength
            << " key '" << c.key << "'";
    }
    // Letters, blank, "+" and control keys are refused by all three, whatever the text.
    for (Filter f : {F, S, U})
        for (int key : std::initializer_list<int>{'a', 'E', ' ', '+', ',', '*', 8, 13, 27, 0, 0x00B7,
                                                  0x0661 /* Arabic-Indic one */})
            EXPECT_EQ(apply(f, QStringLiteral("1"), 1, 0, key), 0) << "filter " << f << " key " << key;
}

TEST(NumberKeyFilters, ALineEditTakesOnlyWhatItsFilterAccepts) {
    QLineEdit fraction;
    filterNumberKeys(&fraction, NumberKeys::Fraction);
    // The second "/" is dropped because one is there, "." passes because a "/" precedes it, and
    // the letter, blank, late minus and plus are dropped, which leaves "-3/4.5".
    QTest::keyClicks(&fraction, "-3/4/.5a -+");
    EXPECT_EQ(fraction.text(), "-3/4.5");
    QTest::keyClick(&fraction, Qt::Key_Backspace); // editing keys pass by
    EXPECT_EQ(fraction.text(), "-3/4.");
    QTest::keyClick(&fraction, Qt::Key_Home);
    QTest::keyClicks(&fraction, "-");
    EXPECT_EQ(fraction.text(), "--3/4.") << "a minus at the start is accepted even before another";
    bool entered = false;
    QObject::connect(&fraction, &QLineEdit::returnPressed, [&] { entered = true; });
    QTest::keyClick(&fraction, Qt::Key_Return);
    EXPECT_TRUE(entered) << "Enter still reaches the box (and a dialog's default button)";

    QLineEdit signedBox;
    filterNumberKeys(&signedBox, NumberKeys::Signed);
    // The minus comes after "1" and the second point after the first, so both are dropped along
    // with the slash, while the digits around them still arrive.
    QTest::keyClicks(&signedBox, "1-2.3.4/");
    EXPECT_EQ(signedBox.text(), "12.34");
    // Shortcuts pass. A keyboard types Ctrl+A as the control character 1 (QTest would send "a").
    QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
    // sendEvent delivers synchronously and does not take ownership, so the event may live on the
    // stack. With the whole text selected, the "-" typed next counts as a first character and
    // replaces "12.34".
    QApplication::sendEvent(&signedBox, &selectAll);
    QTest::keyClicks(&signedBox, "-.5");
    EXPECT_EQ(signedBox.text(), "-.5");

    // A box that treats a key itself decides first: here "." is never wanted.
    QLineEdit count;
    // The callback runs before the filter. Returning true means it has settled the key, and
    // setting the key to 0 drops it; returning false hands the key on to the unsigned rules, which
    // here refuse the minus.
    filterNumberKeys(&count, NumberKeys::Unsigned, [](int& key) {
        if (key != '.') return false;
        key = 0;
        return true;
    });
    QTest::keyClicks(&count, "1.2-3");
    EXPECT_EQ(count.text(), "123");
}

TEST(FractionValue, ReadsFractionsAndLeadingNumbers) {
    struct Case {
        QString text;
        float value;
    };
    // Results are compared exactly, as floats. A zero denominator leaves the numerator, so "1/0"
    // reads as 1, and reading stops at the first character that cannot continue a number, so "
    // 2.5e1x" gives 25.
    const Case cases[] = {
        {"3/4", 0.75f},
        {"1/0", 1.0f},
        {"-1/2", -0.5f},
        {"2", 2.0f},
        {"", 0.0f},
        {"a/b", 0.0f},
        {"1/3", 1.0f / 3.0f},
        {"3/", 3.0f},
        {"0.5/0.25", 2.0f},
        {"1.5.7", 1.5f},
        {"  2.5e1x", 25.0f},
        {"2e", 2.0f},
        {"-", 0.0f},
        {"1,5", 1.0f},
        {"inf", 0.0f},
        {"0x10", 0.0f},
        {QString(400, '9'), 0.0f}, // beyond any Single: read as no number
        {"1e39", 0.0f},
        {"1/" + QString(400, '9'), 0.0f},
        {"0." + QString(400, '0') + "1", 0.0f},
        {"3e38/1e-5", 0.0f}, // the quotient overflows
    };
    for (const Case& c : cases)
        EXPECT_EQ(Module1::FractionValue(c.text), c.value) << c.text.toStdString();

    // Keeps a copy of the current default locale for restoring it below.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The name is copied into a string because a later setlocale call may overwrite the buffer
    // behind the returned pointer.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    // If this locale is not installed, setlocale returns null and changes nothing; the loop below
    // then runs with the German Qt default alone.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    for (const Case& c : cases)
        EXPECT_EQ(Module1::FractionValue(c.text), c.value) << "comma locale: " << c.text.toStdString();
    // The checks above are EXPECTs, so a failed row still reaches this restore and later tests do
    // not inherit the comma locale.
    std::setlocale(LC_NUMERIC, previous.c_str());
    QLocale::setDefault(before);
}

TEST(MinMax, ReturnTheSecondOnATie) {
    EXPECT_EQ(Module1::Min(1, 2), 1);
    EXPECT_EQ(Module1::Min(3, 2), 2);
    EXPECT_EQ(Module1::Max(1, 2), 2);
    EXPECT_EQ(Module1::Max(3.5f, 2), 3.5f);
    // 0 and -0 compare equal; the sign shows which one came back.
    EXPECT_TRUE(std::signbit(Module1::Min(0.0, -0.0)));
    // The arguments are swapped, so the second one is now the positive zero and the sign bit must
    // be clear.
    EXPECT_FALSE(std::signbit(Module1::Min(-0.0, 0.0)));
    EXPECT_TRUE(std::signbit(Module1::Max(0.0, -0.0)));
    EXPECT_EQ(Module1::Min(QStringLiteral("b"), QStringLiteral("a")), QStringLiteral("a"));
}

TEST(NumberText, ABlankStandsForThePlusSign) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {{0, " 0"}, {3, " 3"}, {-3, "-3"}, {0.5, " .5"}, {-0.25, "-.25"}, {1.5, " 1.5"}};
    // Non-negative values start with a blank where the minus would stand, and the zero before the
    // point is left out: 0.5 becomes " .5" and -0.25 becomes "-.25".
    for (const Case& c : cases)
        EXPECT_EQ(Module1::numberText(c.value), QLatin1String(c.text)) << c.value;
    // Counts show every digit.
    EXPECT_EQ(Module1::numberText(std::int64_t{123456789012}), " 123456789012");
    EXPECT_EQ(Module1::numberText(std::int16_t{-7}), "-7");
}
