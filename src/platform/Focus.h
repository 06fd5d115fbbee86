#pragma once

#include <Qt>

#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace platform {

// The classic focus events of a control.
struct FocusHandlers {
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
};

// Gives a control GotFocus and LostFocus as the forms know them. A control whose focus is only
// borrowed is held: by a menu (opened by the mouse or reached by Alt, an Alt key or F10), a popup, a
// press on its own child window's title bar, or the program's messages and dialogs. When the focus
// comes back to it, it was never left (no GotFocus); when the focus next lands on another control of
// the program, outside those messages and dialogs, it is left then (its LostFocus runs first), as
// after Tab or a click. Another window of the program, however it is reached (a click, the Window
// menu, Ctrl+F6, the program activating it), leaves the control at once, and its window gives it
// the keys back, entered, when activated again. A window that hides leaves its control first (see
// leaveForHiding). A container that the program hides and shows again while a control in it has the
// keys (the table laid out again, say) takes nothing from it: the keys rest quietly on a shown
// ancestor meanwhile and go back to the control, which is neither left nor entered; a container still
// hidden when the user next acts has left the control. The handlers live as long as the control.
// Tab reaches a group of option buttons at its chosen button and leaves it past all of them.
void followFocus(QWidget* control, FocusHandlers handlers);

// `window` (a form or a top-level window) is about to hide: the control of it that has the keys, or
// that lent them to a menu, a title bar or a message, is left as a click on another control leaves it, so
// its LostFocus takes or refuses the typed value now. Meanwhile the keys rest on `window` itself, and
// no control of it is held afterwards. Returns the control left, which the window gives the keys
// back to when it is shown again (a top-level window does so itself, by its activation entering the
// control); null when none of its controls had them.
QWidget* leaveForHiding(QWidget* window);

// True while a control is left because its window hides. A value it refuses then goes back to the
// one in force, since the control cannot keep the keys to have it mended.
bool windowHiding();

// A LostFocus that refuses the typed value gives its control the keys back, at once, whatever loop
// runs: the control the focus was moving to is never entered, the control's window is activated and
// brought to the front, and the control is entered again (as the keys reach it, should the window
// system hand them over only after the refusal's message). A click that left the control does
// nothing more: the rest of it reaches no widget. Until the user next acts (a key, a press
// of the mouse, the program waiting for input), the program's own moves of the focus leave the keys
// there. False when it is left by its window hiding: it stays without them, and shows the value in
// force.
bool takeKeysBack(QWidget* control);

// Moves the focus to `to` (or takes it from every control, when null) without any control or form
// hearing of it: nothing is left, entered or held; text, caret and selection stay.
void moveFocusQuietly(QWidget* to);

// While GotFocus or LostFocus runs: how the focus moved (Tab, a click, the program ...).
Qt::FocusReason focusReason();

// Another program that takes the activation and gives it back changes nothing in the program:
// the MDI area keeps its active child window, so no child window is activated again; the focus
// that the controls lose and get back reaches the controls alone, not the windows' handlers; and
// a menu bar that had the keyboard (a lone Alt, F10) gives it back to the control it had it from,
// as it does whenever its window loses the activation. The main window minimized and restored is
// the same round trip: no child window is deactivated or activated again. Set up once, by the main
// window.
void ignoreOtherPrograms(QMdiArea* area);

// Whether `window` is being activated again after another program had the activation, having
// been the active window when the program lost it: its Activate is no activation.
bool backFromAnotherProgram(const QWidget* window);

// `window`, a child window, is no longer the active one: a control of it that lent the keys (to a
// menu, which then chose another window) is left now, before the next window hears of its
// activation.
void leaveHeldIn(const QWidget* window);

// The control of `window` that a click has just given the keys to, while the window is being
// activated by that click; null when the window is activated otherwise.
QWidget* enteredByClick(const QWidget* window);

// The child window's frame keeps the control that had the keys when it was last deactivated, to give
// them back at its next activation, and forgets it only when it uses it. Activated otherwise (a click
// into a control, the program giving a control the keys), it would keep a stale one, and a later
// press on its title bar or activation would give the keys to that control. Called once the window
// is active with the keys in it: the frame is left with nothing stale, and the keys stay where they
// are, quietly.
void settleFrameFocus(QMdiSubWindow* frame);

// A Click handler of a control that makes a choice (a check box, an option button, a drop-down, a
// list) moves the keys on to `to`: by a click of the mouse they go there; a change made with the keys
// (Space, an arrow) leaves them on the control that made it, which shows them, for the next key.
void focusAfterClick(QWidget* to);

// Whether `control` follows the rule (see followFocus): its form hears when it gets the keys.
bool followsFocus(const QWidget* control);

// `window` is being destroyed: none of its controls hears GotFocus or LostFocus any more.
void windowGoing(QWidget* window);

// The control whose keys rest elsewhere while the program has its container hidden (see
// followFocus): it has the keys as far as the forms are concerned. Null when there is none.
QWidget* restingControl();

// The control of `window` (a form or a top-level window) that has not been left since it was
// entered: it has the focus, lent it (to a menu, a title bar, a message) or rests while the program
// hides its container. What it holds is then still the user's typing, which no LostFocus has read.
// Null when there is none.
QWidget* controlWithKeys(const QWidget* window);

// Whether `control` is such a control.
bool hasKeys(const QWidget* control);

} // namespace platform
