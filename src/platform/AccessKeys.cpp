#include "platform/AccessKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QToolBar>

namespace platform {

namespace {

// The form a control belongs to: the window itself, or the form inside a child window.
QWidget* formOf(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget())
        if (p->isWindow() || qobject_cast<QMdiSubWindow*>(p->parentWidget())) return p;
    return nullptr;
}

QString captionOf(const QWidget* w) {
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
    if (auto* label = qobject_cast<const QLabel*>(w); label && label->textFormat() != Qt::RichText)
        return label->text();
    return {};
}

bool shows(QWidget* control, QWidget* form) {
    return control->isVisible() && control->isEnabled() && formOf(control) == form;
}

// A toolbar's buttons are the menus' commands again, whose letters belong to the menus.
bool onAToolbar(const QWidget* w) {
    return qobject_cast<const QToolBar*>(w->parentWidget()) != nullptr;
}

// The control a label leads to: the one it names, or the next that takes the keys after it.
QWidget* ledTo(QLabel* label, QWidget* form) {
    if (QWidget* buddy = label->buddy()) return shows(buddy, form) ? buddy : nullptr;
    for (QWidget* w = label->nextInFocusChain(); w && w != label; w = w->nextInFocusChain())
        if (shows(w, form) && (w->focusPolicy() & Qt::TabFocus)) return w;
    return nullptr;
}

bool menuBarShows(QWidget* form, const QKeySequence& typed) {
    for (QMenuBar* bar : form->findChildren<QMenuBar*>())
        if (formOf(bar) == form && bar->isVisible())
            for (QAction* title : bar->actions())
                if (title->isVisible() && QKeySequence::mnemonic(title->text()) == typed) return true;
    return false;
}

// The control of the form whose caption underlines the typed letter: the first one after the
// control with the keys, so a letter shown twice goes from one to the next.
QWidget* controlFor(QWidget* form, QWidget* keys, const QKeySequence& typed) {
    if (menuBarShows(form, typed)) return nullptr;
    QWidget* start = keys && formOf(keys) == form ? keys : form;
    QWidget* w = start;
    do {
        w = w->nextInFocusChain();
        if (!shows(w, form) || onAToolbar(w)) continue;
        const QString caption = captionOf(w);
        if (caption.isEmpty() || QKeySequence::mnemonic(caption) != typed) continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (ledTo(label, form)) return w;
            continue;
        }
        return w;
    } while (w != start);
    return nullptr;
}

// The keys go to the control first, as a click would give them; a refused leave keeps them where
// they were, and then nothing is chosen.
bool takesTheKeys(QWidget* control) {
    if (!(control->focusPolicy() & Qt::TabFocus)) return true;
    control->setFocus(Qt::ShortcutFocusReason);
    return control->hasFocus();
}

void choose(QWidget* form, QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        if (QWidget* led = ledTo(label, form)) led->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    QPointer<QAbstractButton> button = qobject_cast<QAbstractButton*>(control);
    if (!button || !takesTheKeys(button)) return;
    const QWidget* keys = QApplication::focusWidget();
    // A chosen option stays chosen, with no second Click.
    if (!(qobject_cast<QRadioButton*>(button) && button->isChecked())) button->click();
    // An option that is no Tab stop until it is chosen takes the keys once it is, unless its
    // Click gave them elsewhere.
    if (button && qobject_cast<QRadioButton*>(button) && button->isVisible() &&
        QApplication::focusWidget() == keys && !button->hasFocus())
        button->setFocus(Qt::ShortcutFocusReason);
}

class ControlAccessKeys : public QObject {
  public:
    explicit ControlAccessKeys(QObject& owner) : QObject(&owner) {
        QCoreApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress) || !watched->isWidgetType())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier) return false;
        const int code = key->key();
        if (!((code >= Qt::Key_A && code <= Qt::Key_Z) || (code >= Qt::Key_0 && code <= Qt::Key_9)))
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() != QApplication::activeWindow()) return false;
        QWidget* form = formOf(widget);
        if (!form) return false;
        const QKeySequence typed(QKeyCombination(Qt::AltModifier, Qt::Key(code)));
        QWidget* control = controlFor(form, QApplication::focusWidget(), typed);
        if (!control) return false;
        key->accept();
        // Claimed from the shortcuts, the key then comes as a press, which chooses the control.
        if (type == QEvent::KeyPress) choose(form, control);
        return true;
    }
};

} // namespace

void controlAccessKeysFirst(QObject& owner) {
    new ControlAccessKeys(owner);
}

} // namespace platform
