#pragma once

#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>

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
