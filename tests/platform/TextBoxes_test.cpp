#include "platform/TextBoxes.h"
#include "support/Waits.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using platform::numberSpan;

TEST(TextBoxes, NumberSpanIsTheOneNumberOfAText) {
    const struct {
        const char* text;
        int start, length; // length 0: not one number
    } cases[] = {
        {"0.250", 0, 5}, {" -0.250 ", 1, 6}, {"-3/4", 0, 4},  {"1/0.5", 0, 5},  {"1E-07", 0, 5},
        {".5", 0, 2},    {"5.", 0, 2},       {"+2", 0, 2},    {"", 0, 0},       {"-", 0, 0},
        {".", 0, 0},     {"0.5x", 0, 0},     {"1/2/3", 0, 0}, {"2*0.25", 0, 0}, {"1.2.3", 0, 0},
    };
    for (const auto& c : cases) {
        const platform::TextSpan span = numberSpan(QString::fromLatin1(c.text));
        EXPECT_EQ(span.length, c.length) << c.text;
        if (c.length > 0) {
            EXPECT_EQ(span.start, c.start) << c.text;
        }
    }
}

// A drop the box refuses is reported as not taken, so a source that moved the text keeps it, and
// nothing of it reaches the box's handlers; the text, caret and selection are as they were.
TEST(TextBoxes, ARefusedDropIsNotTakenAndHeardOfByNoHandler) {
    platform::GuardedTextBox box;
    box.Accepts = [](const QString& text) { return platform::numberSpan(text).length > 0; };
    box.setText(QStringLiteral("0.25"));
    box.resize(200, 24);
    box.show();
    box.setSelection(4, -3); // ".25" selected backwards, the caret at 1
    QSignalSpy changed(&box, &QLineEdit::textChanged);
    QSignalSpy edited(&box, &QLineEdit::textEdited);

    const auto dropAt = [&box](const QString& text, int position) {
        QMimeData data;
        data.setText(text);
        const int caret = box.cursorPosition(), start = int(box.selectionStart()),
                  length = int(box.selectionLength());
        box.setCursorPosition(position);
        const QPoint at = box.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        box.setSelection(caret == start ? start + length : start, caret == start ? -length : length);
        QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &enter);
        QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &drop);
        return std::pair(drop.isAccepted(), drop.dropAction());
    };

    const auto [taken, action] = dropAt(QStringLiteral("x"), 2);
    EXPECT_FALSE(taken);
    EXPECT_EQ(action, Qt::IgnoreAction);
    EXPECT_EQ(box.text(), "0.25");
    EXPECT_EQ(box.selectedText(), ".25");
    EXPECT_EQ(box.cursorPosition(), 1);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(edited.count(), 0);

    EXPECT_TRUE(dropAt(QStringLiteral("1"), 4).first);
    EXPECT_EQ(box.text(), "0.251");
    EXPECT_EQ(edited.count(), 1);
    EXPECT_EQ(changed.count(), 1);
}

namespace {

// Two text boxes in a window of their own, active, the keys in the first.
struct TwoBoxes {
    QWidget window;
    platform::TextBox* first = new platform::TextBox(QStringLiteral("0.123"), &window);
    platform::TextBox* second = new platform::TextBox(QStringLiteral("4.5"), &window);
    QLineEdit* plain = new QLineEdit(QStringLiteral("plain"), &window);

    TwoBoxes() {
        second->move(0, 30);
        plain->move(0, 60);
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        first->setFocus(Qt::OtherFocusReason);
        first->setSelection(5, -2); // "23", the caret before it
        QApplication::processEvents();
    }
};

} // namespace

// Each box keeps its own caret and selection while another has the keys, whatever way they left and
// came back; only the program changes them meanwhile. Tab selects nothing by itself.
TEST(TextBoxes, EachKeepsItsOwnCaretAndSelection) {
    const struct {
        const char* name;
        std::function<void(TwoBoxes&)> away;
        std::function<void(TwoBoxes&)> back;
        const char* selected; // in the first box once it has the keys back
        int cursor;
    } cases[] = {
        {"Tab", [](TwoBoxes& b) { QTest::keyClick(b.first, Qt::Key_Tab); },
         [](TwoBoxes& b) { QTest::keyClick(b.second, Qt::Key_Backtab, Qt::ShiftModifier); }, "23", 3},
        {"Program", [](TwoBoxes& b) { b.second->setFocus(Qt::OtherFocusReason); },
         [](TwoBoxes& b) { b.first->setFocus(Qt::OtherFocusReason); }, "23", 3},
        {"SecondBoxSelectedMeanwhile",
         [](TwoBoxes& b) {
             b.second->setFocus(Qt::MouseFocusReason);
             b.second->selectAll();
             b.plain->setFocus(Qt::TabFocusReason);
         },
         [](TwoBoxes& b) { b.first->setFocus(Qt::TabFocusReason); }, "23", 3},
        {"TextWrittenMeanwhile",
         [](TwoBoxes& b) {
             b.second->setFocus(Qt::TabFocusReason);
             b.first->setText(QStringLiteral("0.125"));
         },
         [](TwoBoxes& b) { b.first->setFocus(Qt::TabFocusReason); }, "", 5},
        {"SelectedByTheProgramMeanwhile",
         [](TwoBoxes& b) {
             b.second->setFocus(Qt::TabFocusReason);
             b.first->selectAll();
         },
         [](TwoBoxes& b) { b.first->setFocus(Qt::TabFocusReason); }, "0.123", 5},
    };
    for (const auto& c : cases) {
        TwoBoxes boxes;
        ASSERT_EQ(boxes.first->selectedText(), "23") << c.name;
        c.away(boxes);
        QApplication::processEvents();
        ASSERT_NE(QApplication::focusWidget(), boxes.first) << c.name;
        EXPECT_FALSE(boxes.second->hasSelectedText()) << c.name << ": Tab selected the second box";
        c.back(boxes);
        QApplication::processEvents();
        ASSERT_SOON(QApplication::focusWidget() == boxes.first, "the keys on boxes.first") << c.name;
        EXPECT_EQ(boxes.first->selectedText().toStdString(), c.selected) << c.name;
        EXPECT_EQ(boxes.first->cursorPosition(), c.cursor) << c.name;
    }
}

namespace {

// Whether the box is drawn with a selection: some of it in the colour a selection is drawn in.
bool showsSelection(QWidget& box) {
    const QImage drawn = box.grab().toImage();
    const QPalette colours = QApplication::palette(&box);
    const QRgb active = colours.color(QPalette::Active, QPalette::Highlight).rgb();
    const QRgb inactive = colours.color(QPalette::Inactive, QPalette::Highlight).rgb();
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (const QRgb pixel = drawn.pixel(x, y); pixel == active || pixel == inactive) return true;
    return false;
}

} // namespace

// A box shows its selection only while it has the keys: the one the program selected in meanwhile,
// and the one whose window another window took the activation from, show none, though their
// selections are there; with the keys, the selection shows.
TEST(TextBoxes, ShowsItsSelectionOnlyWithTheKeys) {
    TwoBoxes boxes;
    EXPECT_TRUE(showsSelection(*boxes.first));
    boxes.second->selectAll();
    EXPECT_FALSE(showsSelection(*boxes.second));

    QTest::keyClick(boxes.window.windowHandle(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), boxes.second);
    EXPECT_EQ(boxes.second->selectedText(), "4.5");
    EXPECT_TRUE(showsSelection(*boxes.second));
    EXPECT_FALSE(showsSelection(*boxes.first));
    QTest::keyClick(boxes.window.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), boxes.first);

    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(boxes.first->selectedText(), "23");
    EXPECT_FALSE(showsSelection(*boxes.first));

    QApplication::setActiveWindow(&boxes.window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&boxes.window));
    ASSERT_EQ(QApplication::focusWidget(), boxes.first);
    EXPECT_TRUE(showsSelection(*boxes.first));
}

// A box of many lines follows the same rule: its selection shows only while it has the keys, and
// it has the same caret and selection when they come back, whatever took them meanwhile.
TEST(TextBoxes, ABoxOfManyLinesShowsItsSelectionOnlyWithTheKeysAndKeepsIt) {
    QWidget window;
    auto* area = new platform::TextArea(&window);
    area->setPlainText(QStringLiteral("first line\nsecond line"));
    area->setGeometry(0, 0, 200, 80);
    area->setTabChangesFocus(true);
    auto* box = new platform::TextBox(QStringLiteral("0.5"), &window);
    box->move(0, 90);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    area->setFocus(Qt::OtherFocusReason);
    QTextCursor cursor = area->textCursor();
    cursor.setPosition(11);
    cursor.setPosition(17, QTextCursor::KeepAnchor); // "second"
    area->setTextCursor(cursor);
    QApplication::processEvents();
    EXPECT_TRUE(showsSelection(*area));

    const auto keptSelection = [area] {
        const QTextCursor now = area->textCursor();
        return now.anchor() == 11 && now.position() == 17;
    };
    // Away by Tab, and back by Shift+Tab.
    QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), box);
    EXPECT_TRUE(keptSelection());
    EXPECT_FALSE(showsSelection(*area));
    QTest::keyClick(window.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), area);
    EXPECT_TRUE(keptSelection());
    EXPECT_TRUE(showsSelection(*area));

    // Another window takes the activation, and gives it back.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_TRUE(keptSelection());
    EXPECT_FALSE(showsSelection(*area));
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_EQ(QApplication::focusWidget(), area);
    EXPECT_TRUE(keptSelection());
    EXPECT_TRUE(showsSelection(*area));
}

// A box that has not had the keys keeps the selection the program gave it when its window becomes
// active (a window opened while a message had the activation); the line edit's own reaction to the
// activation comes later, behind the marker posted after it.
TEST(TextBoxes, ASelectionMadeBeforeTheWindowIsActiveStays) {
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other)) << "the other window is active";
    QWidget window;
    auto* box = new platform::TextBox(QStringLiteral("45"), &window);
    auto* keys = new platform::TextBox(QStringLiteral("1"), &window);
    keys->move(0, 30);
    keys->setFocus(Qt::OtherFocusReason);
    window.show();
    box->selectAll();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << "the boxes' window is active";
    bool marker = false;
    QTimer::singleShot(0, [&marker] { marker = true; });
    ASSERT_TRUE(QTest::qWaitFor([&marker] { return marker; })) << "the events before the marker ran";
    EXPECT_EQ(box->selectedText(), "45");
}

// A line break never enters a box of one line, by paste or by drop: the paste is taken back whole
// and the box holds what it held, caret included. Alt with a letter no control answers to types
// nothing in either kind of box, where the letter alone does.
TEST(TextBoxes, NoLineBreakInABoxOfOneLineAndNoLetterTypedWithAlt) {
    QWidget window;
    auto* line = new platform::TextBox(QStringLiteral("Fern"), &window);
    auto* lines = new platform::TextArea(&window);
    line->setGeometry(0, 0, 200, 24);
    lines->setGeometry(0, 30, 200, 80);
    window.show();
    QApplication::setActiveWindow(&window);
    line->setFocus();
    ASSERT_SOON(line->hasFocus(), "the keys in the box of one line");
    line->setCursorPosition(2);

    for (const char* pasted : {"two\nlines", "two\r\nlines", "end\n"}) {
        QApplication::clipboard()->setText(QString::fromLatin1(pasted));
        QTest::keyClick(window.windowHandle(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(line->text(), QStringLiteral("Fern")) << pasted;
        EXPECT_EQ(line->cursorPosition(), 2) << pasted;
    }
    QApplication::clipboard()->setText(QStringLiteral("xx"));
    QTest::keyClick(window.windowHandle(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(line->text(), QStringLiteral("Fexxrn"));

    QTest::keyClick(window.windowHandle(), Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(line->text(), QStringLiteral("Fexxrn"));
    QTest::keyClick(window.windowHandle(), Qt::Key_F);
    EXPECT_EQ(line->text(), QStringLiteral("Fexxfrn"));

    lines->setFocus();
    ASSERT_SOON(lines->hasFocus(), "the keys in the box of many lines");
    QTest::keyClick(window.windowHandle(), Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(lines->toPlainText(), QString());
    QTest::keyClick(window.windowHandle(), Qt::Key_F);
    EXPECT_EQ(lines->toPlainText(), QStringLiteral("f"));
}
