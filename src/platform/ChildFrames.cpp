#include "platform/ChildFrames.h"

#include <QAction>
#include <QKeySequence>
#include <QMdiSubWindow>
#include <QMenu>

namespace platform {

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

} // namespace platform
