#pragma once

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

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

// The box's context menu, opened by the right button through its window as a desktop sends the
// click, and its Paste item clicked; its window is active again afterwards.
inline void pasteFromContextMenu(QLineEdit& box) {
    QWidget* window = box.window();
    const QPoint at = box.mapTo(window, QPoint(box.width() / 2, box.height() / 2));
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, at);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    for (QAction* item : menu->actions())
        if (item->text().startsWith(QLatin1String("&Paste"))) paste = item;
    ASSERT_NE(paste, nullptr);
    ASSERT_TRUE(paste->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 10000))
        << "the box's window never became active again after its context menu";
}

// A text dragged in from elsewhere and dropped at a place in the box. A drag over the box moves
// its caret to where the text would go.
inline void dropText(QLineEdit& box, const QString& text, int at) {
    QMimeData data;
    data.setText(text);
    const int start = int(box.selectionStart()), length = int(box.selectionLength());
    const QPoint point = characterPoint(box, at) - QPoint(2, 0);
    // Finding the place moved the caret: the selection is made again.
    if (length > 0) box.setSelection(start, length);
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &enter);
    QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &move);
    QDropEvent dropped(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &dropped);
    QApplication::processEvents();
}
