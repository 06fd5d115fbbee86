#pragma once

#include "platform/Form.h"
#include "shell/MDIForm1.h"
#include "support/FrameButtons.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

// The states the MDI area can be in while a user works in a window: nothing maximized; the window
// maximized by its frame's own maximize button, which maximizes every window the area activates
// after it; the window filling the area by Window > Maximize, which leaves the other windows alone.
enum class AreaState { Normal, MaximizedByFrame, MaximizedByMenu };

inline std::ostream& operator<<(std::ostream& out, AreaState s) {
    switch (s) {
    case AreaState::Normal:
        return out << "Normal";
    case AreaState::MaximizedByFrame:
        return out << "MaximizedByFrame";
    case AreaState::MaximizedByMenu:
        return out << "MaximizedByMenu";
    }
    return out;
}

inline void PrintTo(AreaState s, std::ostream* out) {
    *out << s;
}

inline const AreaState AreaStates[] = {AreaState::Normal, AreaState::MaximizedByFrame,
                                       AreaState::MaximizedByMenu};

// `form`, shown and active, is put in `state` as a user puts it there: a click on its title bar's
// maximize button, or Window > Maximize.
inline void putInState(MDIForm1& m, platform::Form& form, AreaState state) {
    QMdiSubWindow& frame = *form.frame();
    ASSERT_EQ(m.mdiArea->activeSubWindow(), &frame);
    switch (state) {
    case AreaState::Normal:
        return;
    case AreaState::MaximizedByFrame:
        clickTitleButton(frame, QStyle::SC_TitleBarMaxButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return frame.isMaximized(); }, 10000)) << "maximized by its frame";
        break;
    case AreaState::MaximizedByMenu:
        m.mnuWinAction[2]->trigger();
        QApplication::processEvents();
        ASSERT_FALSE(m.mnuWinAction[2]->isEnabled()) << "maximized by the Window menu";
        break;
    }
    ASSERT_EQ(m.mdiArea->activeSubWindow(), &frame);
}
