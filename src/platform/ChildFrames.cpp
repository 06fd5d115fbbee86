#include "platform/ChildFrames.h"

#include <QAction>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

namespace platform {

QMdiSubWindow* childWindowOf(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* child = qobject_cast<QMdiSubWindow*>(w)) return child;
        if (w->isWindow()) break;
    }
    return nullptr;
}

void leaveKeysToTheMenus(QMdiSubWindow& frame) {
    const QKeySequence own(Qt::CTRL | Qt::Key_F4);
    QList<QAction*> items = frame.actions();
    if (QMenu* menu = frame.systemMenu()) items += menu->actions();
    for (QAction* item : items) {
        const QList<QKeySequence> keys = item->shortcuts();
        if (!keys.isEmpty())
            item->setShortcuts(keys.contains(own) ? QList<QKeySequence>{own} : QList<QKeySequence>{});
    }
}

namespace {

class FrameOffers : public QObject {
  public:
    FrameOffers(QMdiArea* area, QAction* maximize) : QObject(area), m_area(area), m_maximize(maximize) {
        // The area names its new active window before the window's Activate sets the menu.
        connect(area, &QMdiArea::subWindowActivated, this, [this] { offer(); });
        connect(maximize, &QAction::enabledChanged, this, [this] { offer(); });
    }

  private:
    void offer() {
        QMdiSubWindow* frame = m_area ? m_area->activeSubWindow() : nullptr;
        if (!frame || !m_maximize || frame->isMaximized()) return;
        const bool offered = m_maximize->isEnabled();
        const Qt::WindowFlags flags = frame->windowFlags();
        if (flags.testFlag(Qt::WindowMaximizeButtonHint) == offered) return;
        // Named in full: a frame given none of these hints would take them all back.
        constexpr Qt::WindowFlags Kept =
            Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint;
        frame->setWindowFlags(offered ? flags | Qt::WindowMaximizeButtonHint
                                      : (flags & ~Qt::WindowMaximizeButtonHint) | Kept);
    }

    QPointer<QMdiArea> m_area;
    QPointer<QAction> m_maximize;
};

} // namespace

void offerWhatTheWindowMenuOffers(QMdiArea* area, QAction* maximize) {
    new FrameOffers(area, maximize);
}

} // namespace platform
