#pragma once

#include "platform/Form.h"

#include <QMdiSubWindow>

#include <functional>

namespace platform {

// Calls `activate` whenever the form's MDI frame becomes the active child window. Hooked once,
// when the frame exists.
inline void onActivation(platform::Form& form, std::function<void()> activate) {
    QMdiSubWindow* frame = form.frame();
    if (!frame) return;
    QObject::connect(frame, &QMdiSubWindow::windowStateChanged, &form,
                     [activate](Qt::WindowStates oldState, Qt::WindowStates newState) {
                         if (newState.testFlag(Qt::WindowActive) && !oldState.testFlag(Qt::WindowActive))
                             activate();
                     });
}

} // namespace platform
