#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QMdiArea;
class QMenuBar;
class QWidget;

// Keys as the forms see them: KeyDown/KeyUp with a virtual-key code and a shift state
// (Shift 1, Ctrl 2, Alt 4), KeyPress with the character code.
namespace platform {

enum ShiftState : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

enum KeyCode : int {
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyReturn = 13,
    vbKeyShift = 16,
    vbKeyControl = 17,
    vbKeyMenu = 18,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeyInsert = 45,
    vbKeyDelete = 46,
    vbKey0 = 48,
    vbKeyA = 65,
    vbKeyNumpad0 = 96,
    vbKeyMultiply = 106,
    vbKeyAdd = 107,
    vbKeySubtract = 109,
    vbKeyDecimal = 110,
    vbKeyDivide = 111,
    vbKeyF1 = 112,
    vbKeyOemPlus = 187,
    vbKeyOemComma = 188,
    vbKeyOemMinus = 189,
    vbKeyOemPeriod = 190,
};

// The virtual-key code of a key event; 0 when the key has none.
int keyCodeOf(const QKeyEvent& event);
// Shift state of the modifiers held.
int shiftOf(const QKeyEvent& event);
// The character code a key press types (0 when it types nothing).
int keyAsciiOf(const QKeyEvent& event);
// Tab or Shift+Tab without Ctrl or Alt: the key moves the focus and raises no key event.
bool movesFocus(const QKeyEvent& event);
// Select All or Copy: a text box acts on the key but types nothing, so it raises no KeyPress.
bool leavesTextAlone(const QKeyEvent& event);
// A key pressed anew: a press that is no repeat of a held key and no Shift, Ctrl or Alt. It ends a
// window's guard against a command key's repeats, which the key's release may never have reached:
// the release goes to the message or dialog that the command showed. A modifier pressed while the
// command key is held leaves the guard in place.
bool pressedAnew(const QKeyEvent& event);
// A release that belongs to a held key's repeats, not to the key let go: told by the events alone
// (a repeat's release and press share their time; the toolkit marks them), never by whether the key
// is down when the release is read, as it is again by a second tap that a busy program reads late.
bool repeatedRelease(const QKeyEvent& event);

// Handlers for one widget's keys. KeyPress may set its argument to 0 to swallow the key;
// KeyDown may set its code to 0 to stop the key going further.
struct KeyHandlers {
    std::function<void(int& keyCode, int shift)> KeyDown;
    std::function<void(int& keyAscii)> KeyPress;
    std::function<void(int& keyCode, int shift)> KeyUp;
};

// Whether `control`, having the keys, acts on `key` itself: Space on a button, a check box or an
// option button; the arrows among a group's option buttons; the arrows, Home, End and the page keys
// in a list, a drop-down, a spin box, a scroll bar or a box of many lines whose caret they move (Alt+Up,
// Alt+Down and F4 open a drop-down); Left and Right in a text box (Home and End stay the window's). A
// box of many lines that is only read, and a picture box, act on none: their keys are their form's. Arrows on
// a button that makes no choice with others move among the Tab chain's stops, unless the window's key
// handling takes them (see followTabChain).
bool actsOnOwnKey(const QWidget* control, const QKeyEvent& key);

// Installs a filter that hears a widget's keys for its form (a window's key preview, a control's
// key handlers), as installEventFilter does. Such a filter also hears the key of a main window's
// menu item that is not on offer, which no control's own handling gets (menuShortcutsFirst). A
// window's key preview hears only the keys the control does not act on itself (actsOnOwnKey); a
// control's own handlers (routeKeys) hear all of its keys.
void hearKeys(QWidget* widget, QObject* filter);

// The filters that hear `control`'s keys, and then its containers' up to its window, hear `key` in
// turn, as a key that no control takes goes up; true when one of them keeps it.
bool formsHearKey(QWidget* control, QKeyEvent* key);

// Routes a widget's Qt key events to classic key handlers. Auto-repeated key releases are
// dropped, so a held key gives one KeyUp. Owned by the widget; it hears the widget's keys as
// hearKeys says.
class KeyRouter : public QObject {
    Q_OBJECT
  public:
    KeyRouter(QWidget* widget, KeyHandlers handlers);
    KeyHandlers handlers;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool m_resending = false; // while a changed character goes on to the widget
};

// Installs a router on a widget. A GuardedTextBox without a key filter of its own takes the
// KeyPress as its filter, so that what enters it other than by a typed key keeps the same rules.
// A text box whose KeyPress filters what is typed is therefore a GuardedTextBox.
KeyRouter* routeKeys(QWidget* widget, KeyHandlers handlers);

// The keys of a main window's menus come before every control of the window and of its child
// windows, as accelerators do: a text box would otherwise keep Ctrl+C and Ctrl+V as its own editing
// keys and the menu item would never run. The key of an item that is disabled, or in a disabled
// menu, is a key like any other for the forms' key handlers (those of hearKeys and routeKeys: a
// window's key preview, a control's KeyDown), but no other shortcut takes it and no control's own
// handling gets it, so no text box edits with it. A child window with a menu bar of its own keeps
// the keys its menus show; dialogs and other top-level windows are left alone. Installed once by
// the main window; it lasts as long as the menu bar.
void menuShortcutsFirst(QMenuBar* bar, QMdiArea* area);

// Enter presses the command button that has the keys, in every window and dialog of the program,
// whichever button is its window's default; only while the keys are on a control that is no button
// does Enter go on to the control and its window, whose default button takes it. Installed for the
// application by the main window, whose `owner` it lives and dies with.
void buttonsTakeEnter(QObject& owner);

} // namespace platform
