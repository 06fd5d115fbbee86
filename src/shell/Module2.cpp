#include "shell/Module2.h"

#include "colouring/frmColorStealing.h"
#include "platform/System.h"
#include "platform/Twips.h"

#include <QMdiSubWindow>
#include <QToolButton>
#include <QWidget>

namespace Module2 {

namespace {

struct MinimumSize {
    const char* name;
    int widthTwips;
    int heightTwips;
};

// Tested in this order; the first match decides.
constexpr MinimumSize Minimums[] = {
    {"frmTiling", 6840, 6840},     {"frmWeb", 6435, 7530},    {"frmPreview", 1695, 2380},
    {"frmColorStealing", 0, 3800}, {"frmDesign", 3350, 2950}, {"frmLsystem", 10095, 7515},
};

// Plain windows (the main window, the fractal window).
constexpr int PlainMinimumPixels = 150;

} // namespace

QSize minimumTrackSize(const QWidget* window) {
    if (!window) return {};
    const QString name = window->objectName();
    for (const MinimumSize& m : Minimums) {
        if (name != QLatin1String(m.name)) continue;
        int width = m.widthTwips;
        if (name == QLatin1String("frmColorStealing")) {
            // Narrower while its sidebar is hidden (the sidebar's hide button is then hidden too).
            const auto* stealing = qobject_cast<const frmColorStealing*>(window);
            const QWidget* hide = stealing ? stealing->cmdHide : nullptr;
            width = hide && !hide->isHidden() ? 4330 : 2200;
        }
        return {platform::twipsToPixels(width), platform::twipsToPixels(m.heightTwips)};
    }
    return {PlainMinimumPixels, PlainMinimumPixels};
}

void Hook(QWidget* window) {
    if (!window) return;
    const QSize minimum = minimumTrackSize(window);
    platform::limitWindowSizePixels(window, minimum.width(), minimum.height());
}

void Unhook(QWidget* window) {
    if (!window) return;
    QWidget* outer = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    if (!outer) outer = window;
    outer->setMinimumSize(0, 0);
    outer->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

} // namespace Module2
