#pragma once

#include <QList>

class QAbstractButton;
class QRadioButton;
class QScrollBar;
class QWidget;

namespace platform {

// Tab and Shift+Tab go round the controls of the window with the keys, in one cycle (a child
// window's controls only, in a child window). A control is a stop when it takes the keys, acts on
// keys (a picture box acts on none unless it has key handlers of its own) and is in view: a control
// that its window's size, or a container too small for it, leaves out of sight is passed over until
// it is in view again. A group of option buttons is one stop, entered at its chosen button. Controls
// that take Tab as their own key (a text editor, a table moving between its cells) keep it. Whatever
// way a control of a scrolled area gets the keys, the area scrolls it into view. Installed once for
// the application; the main window does it.
void followTabChain();

// The stop that Tab (forward) or Shift+Tab goes to from `from`, by the rule above; null when its
// window has none besides it. Every move of the keys to the next control uses this one rule.
QWidget* nextTabStop(QWidget* from, bool forward);

// `content` moves inside `viewport` as the scroll bars (either may be null) say: the bar's range
// runs over the part of the content that lies out of sight, and a change of its value moves the
// content. Its controls count as in view while the viewport is, and the one with the keys is
// scrolled into view through the bars. Lasts as long as the viewport.
void scrolledArea(QWidget* viewport, QWidget* content, QScrollBar* horizontal, QScrollBar* vertical);

// True while a scroll bar is moved to bring the control with the keys into view: the move is no
// scrolling of the user's, and leaves the keys where they are.
bool scrollingIntoView();

// The option buttons that make one choice with `button`: its exclusive group, or the automatically
// exclusive ones beside it (none when it makes a choice alone).
QList<QAbstractButton*> optionGroupOf(QRadioButton* button);

// Where keys given to `control` land: a group of options is entered at its chosen button.
QWidget* enteredAt(QWidget* control);

} // namespace platform
