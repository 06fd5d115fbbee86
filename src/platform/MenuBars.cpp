/*
 * Draws the menu bar title that has the keys, and steers letters in an open menu past items not on
 * offer. The two parts share nothing: one is a proxy style set on a single bar, the other an
 * application-wide event filter that sees a key press before the menu does. That filter runs no
 * item itself: it sends the menu Down and Return presses, which come through the same filter and
 * pass because they carry no text.
 */
#include "platform/MenuBars.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

class KeyboardTitleStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        // The bar has the focus only in its keyboard mode; its current title is then the one
        // with the keys.
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item && widget && widget->hasFocus() &&
            (item->state & State_Selected)) {
            // The option comes in const, so the sunken state goes on a copy.
            QStyleOptionMenuItem keyed(*item);
            keyed.state |= State_Sunken;
            QProxyStyle::drawControl(element, &keyed, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

bool offered(const QAction* item) {
    return item->isEnabled() && item->isVisible() && !item->isSeparator();
}

// Lights an item as the arrows do, which open no submenu of it.
void light(QMenu* menu, QAction* item) {
    // At most one Down per action of the menu, so an item the arrows cannot reach ends the loop
    // instead of hanging it.
    for (qsizetype i = 0; i < menu->actions().size() && menu->activeAction() != item; ++i) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(menu, &down);
    }
}

class MenuLetters : public QObject {
  public:
    explicit MenuLetters(QObject& owner) : QObject(&owner) {
        QApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* menu = qobject_cast<QMenu*>(watched);
        if (!menu) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (key->text().size() != 1 ||
            !(mods == Qt::NoModifier || mods == Qt::ShiftModifier || mods == Qt::AltModifier))
            return false;
        const QString letter = key->text().toLower();
        std::vector<QAction*> all;
        std::vector<QAction*> onOffer;
        for (QAction* item : menu->actions()) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(item->text());
            // A text of "&Open" gives Alt+O, whose last character, lowered, is compared with the
            // letter typed.
            if (mnemonic.isEmpty() ||
                mnemonic.toString(QKeySequence::PortableText).right(1).toLower() != letter)
                continue;
            all.push_back(item);
            if (offered(item)) onOffer.push_back(item);
        }
        // Every item with the letter is on offer: the menu's own handling is the same.
        if (all.size() == onOffer.size()) return false;
        if (onOffer.size() == 1) {
            light(menu, onOffer.front());
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(menu, &enter);
        } else if (!onOffer.empty()) {
            // With three on offer, the second lit leads to the third; the third lit, or none of
            // them, leads to the first.
            auto next = std::find(onOffer.begin(), onOffer.end(), menu->activeAction());
            next = next == onOffer.end() || next + 1 == onOffer.end() ? onOffer.begin() : next + 1;
            light(menu, *next);
        }
        // A letter found only on items not on offer also ends here, and the menu never gets it.
        return true;
    }
};

} // namespace

void menuLettersSkipWhatIsNotOffered(QObject& owner) {
    new MenuLetters(owner);
}

void showKeyboardTitle(QMenuBar* bar) {
    auto* style = new KeyboardTitleStyle;
    // A widget does not own the style it is given, so the bar is made its parent to delete it.
    style->setParent(bar);
    bar->setStyle(style);
}

} // namespace platform
