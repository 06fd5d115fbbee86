#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Keys as a desktop sends them: to the window, which hands them to the shortcut map, the menu bar
// and then the control with the focus.

inline QWindow* windowOf(QWidget& widget) {
    return widget.window()->windowHandle();
}

inline void keyThroughWindow(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(windowOf(widget), key, modifiers);
    QApplication::processEvents();
}

// Delete with the text an X11 keyboard gives it, DEL, whatever modifiers are held.
inline void deleteThroughWindow(QWidget& widget, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::sendKeyEvent(QTest::Click, windowOf(widget), Qt::Key_Delete, QStringLiteral("\x7f"), modifiers);
    QApplication::processEvents();
}

// The focus given to a control by the program, and the events of that change delivered.
inline void focusOn(QWidget* control) {
    control->setFocus();
    QApplication::processEvents();
}

// Every character of a text, typed.
inline void typeThroughWindow(QWidget& widget, const QString& text) {
    for (QChar c : text)
        QTest::keyClick(windowOf(widget), c.toLatin1());
}

// Alt pressed and let go with no other key: the menu bar takes the keyboard.
inline void altAlone(QWidget& widget) {
    QTest::keyPress(windowOf(widget), Qt::Key_Alt);
    QTest::keyRelease(windowOf(widget), Qt::Key_Alt, Qt::AltModifier);
}

// A box entered as Tab enters it, its whole text selected, and a text typed over it.
inline void typeOver(QLineEdit* box, const QString& text) {
    box->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    box->selectAll();
    typeThroughWindow(*box, text);
}

// Ctrl+V with the text an X11 keyboard gives it, character 22, which a key filter sees.
inline void pasteKeyThroughWindow(QWidget& widget) {
    QTest::sendKeyEvent(QTest::Click, windowOf(widget), Qt::Key_V, QStringLiteral("\x16"),
                        Qt::ControlModifier);
    QApplication::processEvents();
}
