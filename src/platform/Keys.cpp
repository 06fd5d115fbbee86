#include "platform/Keys.h"

#include "platform/ChildFrames.h"
#include "platform/PictureBox.h"
#include "platform/TabChain.h"
#include "platform/TextBoxes.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>

#include <vector>

namespace platform {

int keyCodeOf(const QKeyEvent& event) {
    const int key = event.key();
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return vbKeyA + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return keypad ? vbKeyNumpad0 + (key - Qt::Key_0) : vbKey0 + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return vbKeyF1 + (key - Qt::Key_F1);
    // Shifted digits arrive as their symbols; the key underneath is the digit (US layout).
    switch (key) {
    case Qt::Key_Exclam: return vbKey0 + 1;
    case Qt::Key_At: return vbKey0 + 2;
    case Qt::Key_NumberSign: return vbKey0 + 3;
    case Qt::Key_Dollar: return vbKey0 + 4;
    case Qt::Key_Percent: return vbKey0 + 5;
    case Qt::Key_AsciiCircum: return vbKey0 + 6;
    case Qt::Key_Ampersand: return vbKey0 + 7;
    case Qt::Key_Asterisk: return keypad ? vbKeyMultiply : vbKey0 + 8;
    case Qt::Key_ParenLeft: return vbKey0 + 9;
    case Qt::Key_ParenRight: return vbKey0;
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Alt: return vbKeyMenu;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Delete: return vbKeyDelete;
    case Qt::Key_Plus: return keypad ? vbKeyAdd : vbKeyOemPlus;
    case Qt::Key_Equal: return vbKeyOemPlus;
    case Qt::Key_Minus: return keypad ? vbKeySubtract : vbKeyOemMinus;
    case Qt::Key_Underscore: return vbKeyOemMinus;
    case Qt::Key_Comma:
    case Qt::Key_Less: return vbKeyOemComma;
    case Qt::Key_Period: return keypad ? vbKeyDecimal : vbKeyOemPeriod;
    case Qt::Key_Greater: return vbKeyOemPeriod;
    case Qt::Key_Slash: return keypad ? vbKeyDivide : 191;
    default: return 0;
    }
}

int shiftOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers m = event.modifiers();
    int shift = ((m & Qt::ShiftModifier) ? vbShiftMask : 0) | ((m & Qt::ControlModifier) ? vbCtrlMask : 0) |
                ((m & Qt::AltModifier) ? vbAltMask : 0);
    // The state after the key: a modifier key's own press holds it, its release no longer does.
    // Some window systems report the state before the key instead.
    const int own = event.key() == Qt::Key_Shift     ? vbShiftMask
                    : event.key() == Qt::Key_Control ? vbCtrlMask
                    : event.key() == Qt::Key_Alt     ? vbAltMask
                                                     : 0;
    if (own != 0) shift = event.type() == QEvent::KeyRelease ? shift & ~own : shift | own;
    return shift;
}

int keyAsciiOf(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    // Delete edits the text but types no character (X11 gives it the text DEL): no KeyPress, so
    // no key filter refuses it.
    case Qt::Key_Delete: return 0;
    default: break;
    }
    const QString text = event.text();
    if (text.isEmpty())
        return 0;
    const char16_t c = text.at(0).unicode();
    return (c < 32 && (event.modifiers() & Qt::ControlModifier) == 0) ? 0 : c;
}

bool movesFocus(const QKeyEvent& event) {
    return (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) &&
           (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
}

bool leavesTextAlone(const QKeyEvent& event) {
    return event.matches(QKeySequence::SelectAll) || event.matches(QKeySequence::Copy);
}

bool pressedAnew(const QKeyEvent& event) {
    if (event.type() != QEvent::KeyPress || event.isAutoRepeat()) return false;
    switch (event.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return false;
    default:
        return true;
    }
}

bool repeatedRelease(const QKeyEvent& event) {
    return event.type() == QEvent::KeyRelease && event.isAutoRepeat();
}

namespace {

// The filters that hear a widget's keys for its form, newest first, the order in which Qt asks a
// widget's filters. Owned by the widget.
class KeyHearers : public QObject {
  public:
    explicit KeyHearers(QWidget* widget) : QObject(widget) {}
    std::vector<QPointer<QObject>> newestFirst;
};

KeyHearers* hearersOf(const QWidget* widget) {
    for (QObject* child : widget->children())
        if (auto* hearers = dynamic_cast<KeyHearers*>(child)) return hearers;
    return nullptr;
}

// A control's own handlers hear all its keys; anything else hears them for the control's window.
bool ownHandlers(const QObject* filter, const QWidget* widget) {
    return qobject_cast<const KeyRouter*>(filter) && filter->parent() == widget;
}

// Stands between a window's key preview and one of its controls: the keys the control acts on go
// straight to it, everything else on to the preview. Owned by the preview.
class PreviewGate : public QObject {
  public:
    PreviewGate(QObject* preview, QWidget* control)
        : QObject(preview), m_preview(preview), m_control(control) {}
    const QWidget* control() const { return m_control; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        const bool key = type == QEvent::KeyPress || type == QEvent::KeyRelease;
        if (key && watched == m_control && actsOnOwnKey(m_control, *static_cast<QKeyEvent*>(event)))
            return false;
        // A key its control left unused goes up to the containers; the window heard it at the control.
        if (key && watched == m_control && heardBelow()) return false;
        return m_preview && m_preview->eventFilter(watched, event);
    }

  private:
    // Whether the control with the keys lies inside this gate's control and passes its keys to the
    // same preview, itself or through a container between them.
    bool heardBelow() const {
        QWidget* focus = QApplication::focusWidget();
        if (!m_preview || !m_control || !focus || focus == m_control || !m_control->isAncestorOf(focus))
            return false;
        for (QWidget* w = focus; w && w != m_control; w = w->parentWidget())
            for (QObject* child : m_preview->children())
                if (auto* gate = dynamic_cast<PreviewGate*>(child); gate && gate->control() == w) return true;
        return false;
    }

    QPointer<QObject> m_preview;
    QPointer<QWidget> m_control;
};

bool isArrow(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

bool isPaging(int key) {
    return key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

} // namespace

bool actsOnOwnKey(const QWidget* control, const QKeyEvent& key) {
    if (!control || !control->isEnabled() || qobject_cast<const PictureBox*>(control)) return false;
    const int k = key.key();
    const Qt::KeyboardModifiers held = key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const bool plain = held == Qt::NoModifier;
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) {
        if (k == Qt::Key_Space) return plain;
        auto* option = qobject_cast<const QRadioButton*>(button);
        return option && plain && isArrow(k) && optionGroupOf(const_cast<QRadioButton*>(option)).size() >= 2;
    }
    if (auto* combo = qobject_cast<const QComboBox*>(control)) {
        if (held == Qt::AltModifier) return k == Qt::Key_Up || k == Qt::Key_Down;
        if (!plain) return false;
        if (k == Qt::Key_F4 || k == Qt::Key_Up || k == Qt::Key_Down || isPaging(k)) return true;
        return combo->isEditable() ? k == Qt::Key_Left || k == Qt::Key_Right : k == Qt::Key_Space;
    }
    if (held & Qt::AltModifier) return false;
    if (qobject_cast<const QAbstractItemView*>(control))
        return isArrow(k) || isPaging(k) || (plain && k == Qt::Key_Space);
    if (qobject_cast<const QAbstractSlider*>(control) || qobject_cast<const QAbstractSpinBox*>(control))
        return isArrow(k) || isPaging(k);
    // A box of many lines acts on them only with a caret the keys move: one that is only read (the
    // game's record of moves) leaves them to its window, and scrolls with those its window leaves.
    const auto* lines = qobject_cast<const QPlainTextEdit*>(control);
    const auto* rich = qobject_cast<const QTextEdit*>(control);
    if (lines || rich) {
        const Qt::TextInteractionFlags flags = lines ? lines->textInteractionFlags() : rich->textInteractionFlags();
        return (flags & (Qt::TextEditable | Qt::TextSelectableByKeyboard)) && (isArrow(k) || isPaging(k));
    }
    // Home and End stay the window's: in the letters box of a designer, Home puts its view back.
    if (qobject_cast<const QLineEdit*>(control)) return k == Qt::Key_Left || k == Qt::Key_Right;
    return false;
}

void hearKeys(QWidget* widget, QObject* filter) {
    QObject* installed = filter;
    if (!ownHandlers(filter, widget)) {
        PreviewGate* gate = nullptr;
        for (QObject* child : filter->children())
            if (auto* g = dynamic_cast<PreviewGate*>(child); g && g->control() == widget) gate = g;
        installed = gate ? gate : new PreviewGate(filter, widget);
    }
    widget->installEventFilter(installed);
    KeyHearers* hearers = hearersOf(widget);
    if (!hearers) hearers = new KeyHearers(widget);
    std::vector<QPointer<QObject>>& filters = hearers->newestFirst;
    std::erase_if(filters, [filter](const QPointer<QObject>& f) { return !f || f == filter; });
    filters.insert(filters.begin(), filter);
}

bool formsHearKey(QWidget* control, QKeyEvent* key) {
    for (QPointer<QWidget> w = control; w; w = w->parentWidget()) {
        key->accept();
        if (const KeyHearers* hearers = hearersOf(w)) {
            // A handler may add hearers, or close the window.
            const std::vector<QPointer<QObject>> filters = hearers->newestFirst;
            for (const QPointer<QObject>& filter : filters) {
                if (!filter || !w) continue;
                if (!ownHandlers(filter, w) && actsOnOwnKey(w, *key)) continue;
                if (!filter->eventFilter(w, key)) continue;
                // As Qt goes on: kept, unless the handler let it go up.
                if (key->isAccepted()) return true;
                break;
            }
        }
        if (!w || w->isWindow()) return false;
    }
    return false;
}

KeyRouter::KeyRouter(QWidget* widget, KeyHandlers h) : QObject(widget), handlers(std::move(h)) {
    hearKeys(widget, this);
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event) {
    // Qt asks no filter of its own while it is off the widget; neither may anyone else.
    if (m_resending) return false;
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Tab and Shift+Tab move the focus; the form's key handlers never see them.
        if (movesFocus(*key))
            return false;
        int code = keyCodeOf(*key);
        if (handlers.KeyDown) {
            handlers.KeyDown(code, shiftOf(*key));
            if (code == 0)
                return true;
        }
        // A key filter that refuses every character outside its set would otherwise eat them.
        if (leavesTextAlone(*key) && qobject_cast<QLineEdit*>(watched))
            return false;
        int ascii = keyAsciiOf(*key);
        if (ascii != 0 && handlers.KeyPress) {
            const int typed = ascii;
            handlers.KeyPress(ascii);
            if (ascii == 0)
                return true;
            if (ascii != typed) {
                // The handler changed the character: send the new one on instead.
                QKeyEvent replaced(QEvent::KeyPress, key->key(), key->modifiers(), QString(QChar(ascii)),
                                   key->isAutoRepeat());
                auto* widget = static_cast<QWidget*>(watched);
                widget->removeEventFilter(this);
                m_resending = true;
                QCoreApplication::sendEvent(widget, &replaced);
                m_resending = false;
                hearKeys(widget, this);
                return true;
            }
        }
        return false;
    }
    if (event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (repeatedRelease(*key))
            return true;
        if (handlers.KeyUp) {
            int code = keyCodeOf(*key);
            handlers.KeyUp(code, shiftOf(*key));
            if (code == 0)
                return true;
        }
    }
    return false;
}

KeyRouter* routeKeys(QWidget* widget, KeyHandlers handlers) {
    // What the keys may type is also all that a paste, a drop or the middle button may put in.
    if (auto* box = qobject_cast<GuardedTextBox*>(widget); box && handlers.KeyPress && !box->KeyFilter)
        box->KeyFilter = handlers.KeyPress;
    return new KeyRouter(widget, std::move(handlers));
}

namespace {

enum class MenuKey {
    None,     // no item shown has the key
    Offered,  // an item runs on it
    Withheld, // only items that are disabled, or in a disabled menu, have it: the key does nothing
};

// What the shown items of these menus and their submenus make of the key.
MenuKey menuKeyOf(const QList<QAction*>& items, const QKeySequence& key, bool menusEnabled) {
    MenuKey found = MenuKey::None;
    for (QAction* item : items) {
        if (!item->isVisible()) continue;
        MenuKey here = MenuKey::None;
        if (auto* submenu = item->menu<QMenu*>())
            here = menuKeyOf(submenu->actions(), key, menusEnabled && item->isEnabled());
        else if (item->shortcuts().contains(key))
            here = menusEnabled && item->isEnabled() ? MenuKey::Offered : MenuKey::Withheld;
        if (here == MenuKey::Offered) return here;
        if (here == MenuKey::Withheld) found = here;
    }
    return found;
}

// Whether the items of a child window's own menus show the key, as a shortcut or as the key text
// after a Tab of their captions: the window answers those keys itself.
bool ownMenusShow(const QList<QAction*>& items, const QKeySequence& key) {
    for (QAction* item : items) {
        if (auto* submenu = item->menu<QMenu*>()) {
            if (ownMenusShow(submenu->actions(), key)) return true;
            continue;
        }
        if (item->shortcuts().contains(key)) return true;
        const qsizetype tab = item->text().indexOf(QLatin1Char('\t'));
        if (tab >= 0 && QKeySequence(item->text().mid(tab + 1).trimmed(), QKeySequence::PortableText) == key)
            return true;
    }
    return false;
}

class MenuShortcutsFirst : public QObject {
  public:
    MenuShortcutsFirst(QMenuBar* bar, QMdiArea* area) : QObject(bar), m_bar(bar), m_area(area) {}

  protected:
    // The focused control and its parents are asked in turn whether they keep the key (the
    // ShortcutOverride); none of the main window may. The key of an item on offer goes on to the
    // shortcut map, which runs the item; the key of an item that is not on offer is kept from the
    // map and from the controls alike.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress) || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() != m_bar->window()) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence typed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
        // A child window with a menu bar of its own answers the keys of its menus itself.
        QMdiSubWindow* child = childWindowOf(widget);
        const QMenuBar* ownBar = child && m_area && child->mdiArea() == m_area && child->widget()
                                     ? child->widget()->findChild<QMenuBar*>()
                                     : nullptr;
        if (ownBar && ownMenusShow(ownBar->actions(), typed)) return false;
        switch (menuKeyOf(m_bar->actions(), typed, true)) {
        case MenuKey::None:
            return false;
        case MenuKey::Offered:
            return type == QEvent::ShortcutOverride;
        case MenuKey::Withheld:
            // Claimed as the control's own, it reaches no shortcut; then only the forms' handlers
            // hear it. Accepted, it goes no further up.
            if (type == QEvent::KeyPress) hearWithheld(widget, key);
            key->accept();
            return true;
        }
        return false;
    }

    // The control's and then its windows' key handlers hear the key, as they hear a key that no
    // control takes, until one keeps it; the controls themselves (a text box's editing) never do.
    static void hearWithheld(QWidget* control, QKeyEvent* key) { formsHearKey(control, key); }

  private:
    QMenuBar* m_bar;
    QPointer<QMdiArea> m_area;
};

} // namespace

void menuShortcutsFirst(QMenuBar* bar, QMdiArea* area) {
    QCoreApplication::instance()->installEventFilter(new MenuShortcutsFirst(bar, area));
}

namespace {

class EnterPressesFocusedButton : public QObject {
  public:
    explicit EnterPressesFocusedButton(QObject& owner) : QObject(&owner) {
        QCoreApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || watched != QApplication::focusWidget()) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        // A check box or an option button is no command button: its window's default takes Enter.
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || !(qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button)))
            return false;
        if (!button->isEnabled()) return false;
        key->accept();
        button->click();
        return true;
    }
};

} // namespace

void buttonsTakeEnter(QObject& owner) {
    new EnterPressesFocusedButton(owner);
}

} // namespace platform
