#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

// The titles of a menu bar drawn in the highlight colour, as a person sees the bar.
inline std::vector<QAction*> highlightedTitles(QMenuBar* bar) {
    const QImage shown = bar->grab().toImage();
    const QRgb highlight = bar->palette().color(QPalette::Active, QPalette::Highlight).rgb() & 0xFFFFFF;
    std::vector<QAction*> titles;
    for (QAction* title : bar->actions()) {
        const QRect r = bar->actionGeometry(title) & shown.rect();
        int lit = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                lit += (shown.pixel(x, y) & 0xFFFFFF) == highlight;
        if (lit > r.width() * r.height() / 4) titles.push_back(title);
    }
    return titles;
}

// Choosing a menu item as a person does, with the mouse or with the keyboard. Both close the menus
// before the item acts, as the window system does.

// The menus from the bar's down to the one that holds the item.
inline std::vector<QMenu*> menusDownTo(QMenuBar* bar, QAction* item) {
    std::vector<QMenu*> menus;
    for (QAction* a = item; !bar->actions().contains(a);) {
        QMenu* menu = nullptr;
        for (QObject* o : a->associatedObjects())
            if ((menu = qobject_cast<QMenu*>(o))) break;
        if (!menu) {
            ADD_FAILURE() << "no menu holds " << item->text().toStdString();
            return {};
        }
        menus.insert(menus.begin(), menu);
        a = menu->menuAction();
    }
    return menus;
}

// A person chooses from a menu the window system has shown. Offscreen, a popup's showing reaches
// the program as its activation, delivered later: waited for, so that it lands before the item acts.
// A menu that never gets it fails the test.
inline void settledMenu(QMenu* menu) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) return;
    ASSERT_TRUE(
        QTest::qWaitFor([menu] { return QGuiApplication::focusWindow() == menu->windowHandle(); }, 10000))
        << "the menu " << menu->title().toStdString() << " was shown but never became the active window";
}

// The menu opened from the bar with a click, a submenu from its item, then the item clicked.
inline void chooseByMouse(QMenuBar* bar, QAction* item) {
    const std::vector<QMenu*> menus = menusDownTo(bar, item);
    ASSERT_FALSE(menus.empty());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menus.front()->menuAction()).center());
    ASSERT_TRUE(menus.front()->isVisible());
    for (std::size_t i = 1; i < menus.size(); ++i) {
        menus[i - 1]->setActiveAction(menus[i]->menuAction());
        ASSERT_TRUE(menus[i]->isVisible());
    }
    ASSERT_NO_FATAL_FAILURE(settledMenu(menus.back()));
    QTest::mouseClick(menus.back(), Qt::LeftButton, {}, menus.back()->actionGeometry(item).center());
    // A greyed item takes no click: the menus stay open, as they do for a user.
    if (item->isEnabled()) {
        EXPECT_FALSE(menus.front()->isVisible()) << "the menus closed";
    }
}

// The letter a caption marks with "&".
inline Qt::Key accessKey(const QString& caption) {
    const int at = caption.indexOf(QLatin1Char('&'));
    if (at < 0 || at + 1 >= caption.size()) return Qt::Key_unknown;
    return static_cast<Qt::Key>(caption.at(at + 1).toUpper().unicode());
}

// Alt with the menu's letter, typed where the focus is; Down to the item (Right into a submenu);
// then Return.
inline void chooseByKeys(QMenuBar* bar, QAction* item) {
    const std::vector<QMenu*> menus = menusDownTo(bar, item);
    ASSERT_FALSE(menus.empty());
    QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : bar->window();
    QTest::keyClick(at, accessKey(menus.front()->title()), Qt::AltModifier);
    ASSERT_TRUE(menus.front()->isVisible()) << menus.front()->title().toStdString();
    for (std::size_t i = 0; i < menus.size(); ++i) {
        QMenu* menu = menus[i];
        QAction* wanted = i + 1 < menus.size() ? menus[i + 1]->menuAction() : item;
        for (int steps = 0; menu->activeAction() != wanted; ++steps) {
            ASSERT_LT(steps, menu->actions().size()) << wanted->text().toStdString() << " not reached";
            QTest::keyClick(menu, Qt::Key_Down);
        }
        if (i + 1 < menus.size()) {
            QTest::keyClick(menu, Qt::Key_Right);
            ASSERT_TRUE(menus[i + 1]->isVisible());
        }
    }
    ASSERT_NO_FATAL_FAILURE(settledMenu(menus.back()));
    QTest::keyClick(menus.back(), Qt::Key_Return);
    EXPECT_FALSE(menus.front()->isVisible()) << "the menus closed";
}
