#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <vector>

// An item chosen with the mouse as a user does: its menu opened from the menu bar, each submenu
// from its item, then the item clicked, which closes the menus before the item acts. False when
// the item is not reached from the bar.
inline bool chooseFromMenu(QMenuBar& bar, QAction* item) {
    std::vector<QMenu*> menus;
    for (QAction* a = item; !bar.actions().contains(a);) {
        QMenu* menu = nullptr;
        for (QObject* o : a->associatedObjects())
            if ((menu = qobject_cast<QMenu*>(o))) break;
        if (!menu) return false;
        menus.insert(menus.begin(), menu);
        a = menu->menuAction();
    }
    if (menus.empty()) return false;
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(menus.front()->menuAction()).center());
    if (!menus.front()->isVisible()) return false;
    for (std::size_t i = 1; i < menus.size(); ++i) {
        menus[i - 1]->setActiveAction(menus[i]->menuAction());
        if (!menus[i]->isVisible()) return false;
    }
    QTest::mouseClick(menus.back(), Qt::LeftButton, {}, menus.back()->actionGeometry(item).center());
    return true;
}
