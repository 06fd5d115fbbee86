/*
 * Gives a window a smallest size that depends on its kind. Hook asks minimumTrackSize for that
 * size; this unwraps an MDI frame, takes the first row of a table in twips whose type test fits
 * the form, and converts it to pixels. Unhook lifts the limits again. Nothing is remembered
 * between calls, so a changed condition takes effect at the next Hook.
 */
#include "shell/Module2.h"

#include "colouring/frmColorStealing.h"
#include "design_window/frmDesign.h"
#include "design_window/frmPreview.h"
#include "designers/lattice/frmTiling.h"
#include "designers/line_tree/frmLsystem.h"
#include "output/frmWeb.h"
#include "platform/System.h"
#include "platform/Twips.h"

#include <QMdiSubWindow>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

namespace Module2 {

namespace {

template <class F> bool isA(const QWidget* w) {
    return dynamic_cast<const F*>(w) != nullptr;
}

struct MinimumSize {
    // A dynamic_cast test, which also accepts derived classes; that is why the order of the rows
    // can matter.
    bool (*is)(const QWidget*);
    int widthTwips;
    int heightTwips;
};

// Tested in this order; the first match decides.
constexpr MinimumSize Minimums[] = {
    {&isA<frmTiling>, 6840, 6840},        {&isA<frmWeb>, 6435, 7530},    {&isA<frmPreview>, 1695, 2380},
    {&isA<frmColorStealing>, 0, 3800},    {&isA<frmDesign>, 3350, 2950}, {&isA<frmLsystem>, 10095, 7515},
};

// Plain windows (the main window, the fractal window).
constexpr int PlainMinimumPixels = 150;

} // namespace

QSize minimumTrackSize(const QWidget* window) {
    if (!window) return {};
    // A child window may be handed over by its frame.
    const auto* frame = qobject_cast<const QMdiSubWindow*>(window);
    const QWidget* form = frame && frame->widget() ? frame->widget() : window;
    for (const MinimumSize& m : Minimums) {
        if (!m.is(form)) continue;
        // For frmColorStealing the table's 0 is not used: the state of its sidebar decides below.
        int width = m.widthTwips;
        if (const auto* stealing = dynamic_cast<const frmColorStealing*>(form)) {
            // Narrower while its sidebar is hidden (the sidebar's hide button is then hidden too).
            const QWidget* hide = stealing->cmdHide;
            // isHidden stays false while merely the parent is not shown yet, so the wide limit
            // also holds before the window appears.
            width = hide && !hide->isHidden() ? 4330 : 2200;
        }
        int height = platform::twipsToPixels(m.heightTwips);
        if (const auto* viewer = dynamic_cast<const frmWeb*>(form); viewer && viewer->movieWindowHeight() > 0)
            height = std::min(height, viewer->movieWindowHeight());
        return {platform::twipsToPixels(width), height};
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
    QWidget* outer = platform::outerWindow(window);
    // 0 and QWIDGETSIZE_MAX are Qt's own defaults, meaning no limit.
    outer->setMinimumSize(0, 0);
    outer->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

} // namespace Module2
