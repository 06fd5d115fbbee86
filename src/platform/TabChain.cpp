#include "platform/TabChain.h"

#include "platform/Focus.h"
#include "platform/Keys.h"
#include "platform/PictureBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace platform {

QList<QAbstractButton*> optionGroupOf(QRadioButton* button) {
    if (QButtonGroup* group = button->group())
        return group->exclusive() ? group->buttons() : QList<QAbstractButton*>{};
    QList<QAbstractButton*> members;
    if (!button->autoExclusive() || !button->parentWidget()) return members;
    for (QRadioButton* other :
         button->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (other->autoExclusive() && !other->group()) members.push_back(other);
    return members;
}

namespace {

// The widget whose controls Tab goes round: a top-level window, or the form inside a child window.
QWidget* tabScope(QWidget* w) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(w)) return frame->widget() ? frame->widget() : frame;
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (p->isWindow()) return p;
        if (qobject_cast<QMdiSubWindow*>(p->parentWidget())) return p;
    }
    return nullptr;
}

// Controls for which Tab is a key of their own.
bool keepsTab(const QWidget* w) {
    // A page of links moves between them with Tab.
    if (auto* edit = qobject_cast<const QTextEdit*>(w))
        return !edit->tabChangesFocus() &&
               (!edit->isReadOnly() || (edit->textInteractionFlags() & Qt::LinksAccessibleByKeyboard));
    if (auto* edit = qobject_cast<const QPlainTextEdit*>(w))
        return !edit->tabChangesFocus() && !edit->isReadOnly();
    if (auto* view = qobject_cast<const QAbstractItemView*>(w)) return view->tabKeyNavigation();
    return false;
}

// Every control acts on keys but a picture box that takes none.
bool actsOnKeys(const QWidget* w) {
    const auto* picture = qobject_cast<const PictureBox*>(w);
    return !picture || picture->takesKeys();
}

QWidget* deepestFocusProxy(QWidget* w) {
    QWidget* proxy = w->focusProxy();
    while (proxy && proxy->focusProxy())
        proxy = proxy->focusProxy();
    return proxy;
}

class TabChain : public QObject {
    Q_OBJECT

  public:
    // The application object's own, made with its first use.
    static TabChain* instance() {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app) return nullptr;
        if (TabChain* chain = installed()) return chain;
        auto* chain = new TabChain;
        chain->setParent(app);
        app->installEventFilter(chain);
        return chain;
    }

    static TabChain* installed() {
        QCoreApplication* app = QCoreApplication::instance();
        return app ? app->findChild<TabChain*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    }

    void addArea(QWidget* viewport, QWidget* content, QScrollBar* horizontal, QScrollBar* vertical) {
        std::erase_if(m_areas, [](const Area& a) { return !a.viewport || !a.content; });
        m_areas.push_back({viewport, content, horizontal, vertical});
    }

    bool scrolling() const { return m_scrolling; }

    bool stop(QWidget* c, const QWidget* scope) const {
        if (!c || !scope || c == scope || c->isWindow() || tabScope(c) != scope) return false;
        QWidget* proxy = deepestFocusProxy(c);
        const QWidget* taker = proxy ? proxy : c;
        // The toolkit leaves Tab focus to one option of a group, the last to have the keys; the
        // group is one stop whichever that was.
        const auto* option = qobject_cast<const QRadioButton*>(taker);
        const bool grouped = option && taker->focusPolicy() != Qt::NoFocus &&
                             optionGroupOf(const_cast<QRadioButton*>(option)).size() >= 2;
        return c->isEnabled() && taker->isEnabled() && ((taker->focusPolicy() & Qt::TabFocus) || grouped) &&
               c->isVisibleTo(scope) && actsOnKeys(taker) && inView(c, scope);
    }

    // The stop after (or before) `from` in its scope's cycle; null when there is none.
    QWidget* nextStop(QWidget* scope, QWidget* from, bool forward) const {
        QList<QAbstractButton*> fromGroup;
        if (auto* radio = qobject_cast<QRadioButton*>(from)) fromGroup = optionGroupOf(radio);
        const auto step = [forward](QWidget* w) {
            return forward ? w->nextInFocusChain() : w->previousInFocusChain();
        };
        // The chain is a ring; the bound only guards against one that a widget being destroyed broke.
        qsizetype left = QApplication::allWidgets().size() + 1;
        for (QWidget* c = step(from); c && c != from && left-- > 0; c = step(c)) {
            // As Qt does: a control is reached once, not also through the parts it hands the focus to.
            QWidget* proxy = deepestFocusProxy(c);
            if (proxy && (proxy == from || (forward ? proxy->isAncestorOf(c) : c->isAncestorOf(proxy))))
                continue;
            if (!stop(c, scope)) continue;
            if (auto* radio = qobject_cast<QRadioButton*>(c)) {
                const QList<QAbstractButton*> group = optionGroupOf(radio);
                if (group.size() >= 2) {
                    if (fromGroup.contains(radio)) continue;
                    for (QAbstractButton* b : group)
                        if (b->isChecked() && stop(b, scope)) return b;
                }
            }
            return c;
        }
        return nullptr;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            const bool stepped = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
            if (m_arrowFrom && stepped && w != m_arrowFrom && QApplication::focusWidget() == w &&
                keptToTheChain(w))
                return true;
            if (!w->isWindow() && QApplication::focusWidget() == w) scrollIntoView(w);
            // Given to an option of a group by anything but the mouse, its access key or the group's
            // own arrows, the keys go to the chosen option: it alone shows the choice they act on.
            if (reason != Qt::MouseFocusReason && reason != Qt::ShortcutFocusReason && !m_choosing &&
                enteredAt(w) != w) {
                enteredAt(w)->setFocus(Qt::OtherFocusReason);
                return true;
            }
            return false;
        }
        // The arrow's delivery is over once the user acts again: its key comes up, another key goes
        // down, or a button of the pointer.
        if (event->type() == QEvent::KeyRelease || event->type() == QEvent::KeyPress ||
            event->type() == QEvent::MouseButtonPress)
            m_arrowFrom = nullptr;
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (QAbstractButton* option = optionAfterArrow(w, *key)) {
            // The arrows go round the group's options, whatever their places, choosing each.
            key->accept();
            const QScopedValueRollback choosing(m_choosing, true);
            option->setFocus(key->key() == Qt::Key_Right || key->key() == Qt::Key_Down
                                 ? Qt::TabFocusReason
                                 : Qt::BacktabFocusReason);
            if (!option->isChecked()) option->click();
            return true;
        }
        if (arrowBetweenButtons(w, *key)) {
            // The window's key handling hears it first, as any key the button does not act on;
            // should the toolkit then move the keys itself, they go to the chain's stop instead.
            m_arrowFrom = w;
            m_arrowForward = key->key() == Qt::Key_Right || key->key() == Qt::Key_Down;
            return false;
        }
        if (!movesFocus(*key)) return false;
        // The keys go to the window's focus, whether or not the window is active yet.
        QWidget* focus = w->window()->focusWidget();
        if (focus ? w != focus : !w->isWindow()) return false;
        if (w->window()->windowType() == Qt::Popup || keepsTab(w)) return false;
        QWidget* scope = tabScope(w);
        if (!scope) return false;
        const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        QWidget* next = nextStop(scope, w, forward);
        key->accept();
        if (next && next != w) {
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            if (next->window()->focusWidget() == next) scrollIntoView(next);
        }
        return true;
    }

  private:
    // The option an arrow on the option button with the keys goes to: the next of its group (Right,
    // Down) or the one before (Left, Up), in the group's order and round it, whatever the layout, as
    // the forms runtime's groups go. Null for any other key or control.
    static QAbstractButton* optionAfterArrow(QWidget* w, const QKeyEvent& key) {
        const int k = key.key();
        if (k != Qt::Key_Left && k != Qt::Key_Right && k != Qt::Key_Up && k != Qt::Key_Down) return nullptr;
        auto* radio = qobject_cast<QRadioButton*>(w);
        if (!radio || QApplication::focusWidget() != w || !actsOnOwnKey(w, key)) return nullptr;
        const QList<QAbstractButton*> group = optionGroupOf(radio);
        const auto reachable = [w](const QAbstractButton* b) {
            return b != w && b->isEnabled() && b->isVisibleTo(w->window()) && b->focusPolicy() != Qt::NoFocus;
        };
        const qsizetype at = group.indexOf(radio);
        if (group.size() < 2 || at < 0) return nullptr;
        const qsizetype step = k == Qt::Key_Right || k == Qt::Key_Down ? 1 : group.size() - 1;
        for (qsizetype i = (at + step) % group.size(); i != at; i = (i + step) % group.size())
            if (reachable(group.at(i))) return group.at(i);
        return nullptr;
    }

    // An arrow on the button with the keys that makes no choice among option buttons.
    static bool arrowBetweenButtons(QWidget* w, const QKeyEvent& key) {
        const int k = key.key();
        if (k != Qt::Key_Left && k != Qt::Key_Right && k != Qt::Key_Up && k != Qt::Key_Down) return false;
        if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        if (!qobject_cast<QAbstractButton*>(w) || QApplication::focusWidget() != w || actsOnOwnKey(w, key))
            return false;
        return tabScope(w) != nullptr && w->window()->windowType() != Qt::Popup;
    }

    // The toolkit moved the keys from the button an arrow was pressed on, to `landed`: they go on
    // to the stop the chain has there instead. True when they did.
    bool keptToTheChain(QWidget* landed) {
        QPointer<QWidget> from = std::exchange(m_arrowFrom, nullptr);
        const Qt::FocusReason reason = m_arrowForward ? Qt::TabFocusReason : Qt::BacktabFocusReason;
        QWidget* stop = from ? nextStop(tabScope(from), from, m_arrowForward) : nullptr;
        if (!stop || stop == landed || stop->window() != landed->window()) return false;
        stop->setFocus(reason);
        if (stop->window()->focusWidget() == stop) scrollIntoView(stop);
        return QApplication::focusWidget() != landed;
    }

    struct Area {
        QPointer<QWidget> viewport;
        QPointer<QWidget> content;
        QPointer<QScrollBar> horizontal;
        QPointer<QScrollBar> vertical;
    };

    // The bars that scroll `content` inside `viewport`, when it is a scrolled area.
    bool areaOf(const QWidget* viewport, const QWidget* content, Area& area) const {
        for (const Area& a : m_areas)
            if (a.viewport == viewport && a.content == content) {
                area = a;
                return true;
            }
        if (auto* scroll = qobject_cast<const QScrollArea*>(viewport->parentWidget()))
            if (scroll->viewport() == viewport && scroll->widget() == content) {
                area = {const_cast<QWidget*>(viewport), const_cast<QWidget*>(content),
                        scroll->horizontalScrollBar(), scroll->verticalScrollBar()};
                return true;
            }
        return false;
    }

    static bool scrolls(const QScrollBar* bar, const QWidget* scope) {
        return bar && bar->isVisibleTo(scope) && bar->maximum() > bar->minimum();
    }

    // Whether any of `c` shows within `scope`: the ancestors clip it, except where a scrolled area
    // can bring it into view.
    bool inView(const QWidget* c, const QWidget* scope) const {
        QRect r = c->rect();
        for (const QWidget* w = c; w != scope; w = w->parentWidget()) {
            const QWidget* p = w->parentWidget();
            if (!p) return false;
            r.translate(w->pos());
            const QRect clip = p->rect();
            Area area;
            if (areaOf(p, w, area)) {
                if (scrolls(area.horizontal, scope)) {
                    r.setLeft(clip.left());
                    r.setRight(clip.right());
                }
                if (scrolls(area.vertical, scope)) {
                    r.setTop(clip.top());
                    r.setBottom(clip.bottom());
                }
            }
            r &= clip;
            if (r.isEmpty()) return false;
        }
        return true;
    }

    void scrollIntoView(QWidget* c) {
        for (QWidget* w = c; w && !w->isWindow(); w = w->parentWidget()) {
            QWidget* p = w->parentWidget();
            Area area;
            // The content itself given the keys (by a scroll of the user's) is where the user put it.
            if (!p || w == c || !areaOf(p, w, area)) continue;
            const QScopedValueRollback scrolling(m_scrolling, true);
            if (auto* scroll = qobject_cast<QScrollArea*>(p->parentWidget());
                scroll && scroll->viewport() == p) {
                scroll->ensureWidgetVisible(c, 0, 0);
                continue;
            }
            const QRect view = qobject_cast<QFrame*>(p) ? static_cast<QFrame*>(p)->contentsRect() : p->rect();
            // The bar's value maps linearly onto the content's travel; a rounded step may fall short,
            // so the bar goes on until the control is in.
            for (int tries = 0; tries < 4; ++tries) {
                const QRect at(c->mapTo(p, QPoint(0, 0)), c->size());
                const bool down = bringIn(area.vertical, at.top(), at.bottom(), view.top(), view.bottom(),
                                          w->height() - view.height());
                const bool across = bringIn(area.horizontal, at.left(), at.right(), view.left(), view.right(),
                                            w->width() - view.width());
                if (!down && !across) break;
            }
        }
    }

    // Moves `bar` so that the span [from, to] lies within [low, high]; `travel` pixels of content
    // run over the bar's range. False when it needs no move or the bar can move no further.
    static bool bringIn(QScrollBar* bar, int from, int to, int low, int high, int travel) {
        if (!bar || !bar->isVisible() || travel <= 0 || bar->maximum() <= bar->minimum()) return false;
        int shift = 0;
        if (from < low)
            shift = from - low;
        else if (to > high)
            shift = std::min(to - high, from - low);
        if (shift == 0) return false;
        const double perPixel = double(bar->maximum() - bar->minimum()) / travel;
        const double units = shift * perPixel;
        const int step = int(shift > 0 ? std::ceil(units) : std::floor(units));
        const int before = bar->value();
        bar->setValue(
            std::clamp(before + (step != 0 ? step : (shift > 0 ? 1 : -1)), bar->minimum(), bar->maximum()));
        return bar->value() != before;
    }

    std::vector<Area> m_areas;
    bool m_scrolling = false;
    bool m_choosing = false; // an arrow is moving the keys to the option it chooses
    QPointer<QWidget> m_arrowFrom; // an arrow is being delivered to this button
    bool m_arrowForward = true;
};

} // namespace

void followTabChain() {
    TabChain::instance();
}

void scrolledArea(QWidget* viewport, QWidget* content, QScrollBar* horizontal, QScrollBar* vertical) {
    if (TabChain* chain = TabChain::instance()) chain->addArea(viewport, content, horizontal, vertical);
}

QWidget* nextTabStop(QWidget* from, bool forward) {
    QWidget* scope = from ? tabScope(from) : nullptr;
    if (!scope) return nullptr;
    if (const TabChain* chain = TabChain::installed()) return chain->nextStop(scope, from, forward);
    // Without scrolled areas of its own to know of, a chain reads the same.
    const TabChain alone;
    return alone.nextStop(scope, from, forward);
}

QWidget* enteredAt(QWidget* control) {
    auto* option = qobject_cast<QRadioButton*>(control);
    if (!option || option->isChecked()) return control;
    for (QAbstractButton* b : optionGroupOf(option))
        if (b->isChecked() && b->isVisible() && b->isEnabled()) return b;
    return control;
}

bool scrollingIntoView() {
    TabChain* chain = TabChain::instance();
    return chain && chain->scrolling();
}

} // namespace platform

#include "TabChain.moc"
