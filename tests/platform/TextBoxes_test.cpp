#include "platform/TextBoxes.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>

#include <gtest/gtest.h>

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
