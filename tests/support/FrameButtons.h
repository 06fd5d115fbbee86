#pragma once

#include <QApplication>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComplex>
#include <QStyleOptionTitleBar>
#include <QTest>

// A button of a child window's title bar (minimize, maximize, close), in the frame's coordinates.
inline QRect titleButton(const QMdiSubWindow& frame, QStyle::SubControl button) {
    QStyleOptionTitleBar option;
    option.initFrom(&frame);
    option.titleBarFlags = frame.windowFlags();
    option.titleBarState = static_cast<int>(frame.windowState());
    option.subControls = QStyle::SC_All;
    option.rect =
        QRect(0, 0, frame.width(), frame.style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, &frame));
    return frame.style()->subControlRect(QStyle::CC_TitleBar, &option, button, &frame);
}

// The centre of a button of `frame`'s title bar; on its title, a place at the title's far end, beside
// the buttons, which the windows at the left leave in view.
inline QPoint placeOf(const QMdiSubWindow& frame, QStyle::SubControl part) {
    const QRect place = titleButton(frame, part);
    return part == QStyle::SC_TitleBarLabel ? QPoint(place.right() - 8, place.center().y()) : place.center();
}

// The pointer brought to a place of a frame: a frame acts on a press where it last saw the pointer
// move.
inline void pointTo(QMdiSubWindow& frame, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, frame.mapToGlobal(at), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(&frame, &move);
}

// A button of a child window's title bar clicked, the pointer brought to it first.
inline void clickTitleButton(QMdiSubWindow& frame, QStyle::SubControl button) {
    const QPoint at = titleButton(frame, button).center();
    pointTo(frame, at);
    QTest::mouseClick(&frame, Qt::LeftButton, {}, at);
    QApplication::processEvents();
}

// The restore button of a maximized child window, which the main window's menu bar holds in its
// corner, clicked. False when the menu bar shows no such buttons.
inline bool clickMenuBarRestore(QMenuBar& bar) {
    QWidget* controls = bar.cornerWidget(Qt::TopRightCorner);
    if (!controls || !controls->isVisible()) return false;
    QStyleOptionComplex option;
    option.initFrom(controls);
    option.subControls = QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
    const QPoint restore =
        controls->style()
            ->subControlRect(QStyle::CC_MdiControls, &option, QStyle::SC_MdiNormalButton, controls)
            .center();
    QTest::mouseMove(controls, restore);
    QTest::mouseClick(controls, Qt::LeftButton, {}, restore);
    return true;
}
