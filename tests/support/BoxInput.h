#pragma once

#include <QLineEdit>
#include <QTest>

// A point inside the character at a position of a box's text.
inline QPoint characterPoint(QLineEdit& box, int position) {
    const int caret = box.cursorPosition();
    box.setCursorPosition(position);
    const QRect at = box.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    box.setCursorPosition(caret);
    return QPoint(at.center().x() + 2, at.center().y());
}

// A double-click on the character at a position, with the events the window system sends.
inline void doubleClickAt(QLineEdit& box, int position) {
    const QPoint at = characterPoint(box, position);
    QTest::mousePress(&box, Qt::LeftButton, {}, at);
    QTest::mouseRelease(&box, Qt::LeftButton, {}, at);
    QTest::mouseDClick(&box, Qt::LeftButton, {}, at);
    QTest::mouseRelease(&box, Qt::LeftButton, {}, at);
}

// A click that puts the caret at a position, selecting nothing.
inline void clickAt(QLineEdit& box, int position) {
    const QPoint at = characterPoint(box, position);
    QTest::mousePress(&box, Qt::LeftButton, {}, at);
    QTest::mouseRelease(&box, Qt::LeftButton, {}, at);
}
