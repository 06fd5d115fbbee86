#include "platform/Form.h"

#include "platform/ChildFrames.h"
#include "platform/Events.h"
#include "platform/Focus.h"
#include "platform/MdiKeys.h"
#include "platform/PictureBox.h"
#include "platform/System.h"
#include "platform/TabChain.h"
#include "platform/Titles.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWindowStateChangeEvent>

#include <cmath>

namespace platform {

namespace {
const QWidget& outer(const Form& form, const QMdiSubWindow* frame) {
    return frame ? static_cast<const QWidget&>(*frame) : static_cast<const QWidget&>(form);
}

// Where the area's contents start within its view: Left and Top count from there.
QPoint contentsOffset(const QMdiSubWindow* frame) {
    const QMdiArea* area = frame ? frame->mdiArea() : nullptr;
    return area ? scrolledBy(*area) : QPoint();
}
} // namespace

Form::Form(QWidget* parent) : QWidget(parent) {
    watchMousePresses();
}

void Form::attachTo(QMdiArea* area) {
    if (m_frame)
        return;
    m_frame = area->addSubWindow(this);
    m_frame->setAttribute(Qt::WA_DeleteOnClose, false);
    m_frame->installEventFilter(this);
    leaveKeysToTheMenus(*m_frame);
    // The frame restores itself to where it stood on view, which scrolling the area meanwhile
    // has moved; it goes back to its place in the area instead, and the view comes to it. The
    // frame's own state decides, not the signal's: a window that the area maximizes as it
    // activates it signals its activation afterwards, with the state it had before. It takes its
    // own size back too: one maximized straight from minimized would take its icon's size.
    connect(m_frame, &QMdiSubWindow::windowStateChanged, this, [this] {
        if (!m_normalPlace || (m_frame->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) return;
        m_frame->setGeometry(QRect(m_normalPlace->topLeft() - contentsOffset(m_frame), m_normalPlace->size()));
        m_normalPlace.reset();
        scrollIntoView(this);
    });
    m_frame->hide();
    followActivation();
    Form_Attached();
}

// Hooked before the frame is first shown, so that no activation, the first one included, passes
// unseen, whatever shows the window.
void Form::followActivation() {
    connect(m_frame, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates oldState, Qt::WindowStates newState) {
                const bool was = oldState.testFlag(Qt::WindowActive);
                const bool is = newState.testFlag(Qt::WindowActive);
                if (is && !was) {
                    activated();
                } else if (was && !is) {
                    leaveHeldIn(this);
                    Form_Deactivate();
                }
            });
}

// A click into a control of the window ends in that control, whatever the window's activation
// chose; activated any other way, the window's own choice stands.
void Form::activated() {
    // Another window took the activation back meanwhile (a box of it refused its value).
    if (!m_frame || !m_frame->windowState().testFlag(Qt::WindowActive)) return;
    QPointer<QWidget> clicked = enteredByClick(this);
    Form_Activate();
    if (clicked && QApplication::focusWidget() != clicked && clicked->isVisible() && clicked->isEnabled())
        clicked->setFocus(Qt::MouseFocusReason);
    // The control that had the keys when the window was left may be hidden now (the design view of
    // the other kind of document): the window gives them to its own choice, not to its frame or none.
    if (m_frame && m_frame->windowState().testFlag(Qt::WindowActive)) {
        settleFrameFocus(m_frame);
        // The activation may end with the keys on nothing, on the frame or on the form: a control
        // that hid with them, a window shown again whose control is gone. That is seen once the
        // frame has ended its activation, which gives the keys back to the control it kept only
        // after this signal: placed here, they would take that control's place.
        QMetaObject::invokeMethod(
            this,
            [frame = m_frame] {
                if (frame && frame->mdiArea() && frame->mdiArea()->activeSubWindow() == frame)
                    keysIntoActiveChild(*frame->mdiArea());
            },
            Qt::QueuedConnection);
    }
}

QString Form::Caption() const {
    return titleAsWritten(m_frame ? m_frame->windowTitle() : windowTitle());
}

void Form::setCaption(const QString& caption) {
    setLiteralTitle(*this, caption);
    if (m_frame) setLiteralTitle(*m_frame, caption);
}

int Form::captionWidth() const {
    const QWidget& outer = m_frame ? static_cast<const QWidget&>(*m_frame) : *this;
    QStyleOptionTitleBar option;
    option.initFrom(&outer);
    option.text = Caption();
    option.titleBarFlags = outer.windowFlags();
    option.subControls = QStyle::SC_All;
    // The buttons and the icon take the same room at any width; measured on a wide bar, inside
    // the frame's border as the frame lays out its title bar.
    constexpr int Wide = 2000;
    const int border = outer.style()->styleHint(QStyle::SH_TitleBar_NoBorder, &option, &outer) ? 0 : 4;
    option.rect = QRect(border, border, Wide - 2 * border,
                        outer.style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, &outer));
    const QRect label = outer.style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, &outer);
    // The style shortens a title that leaves less than this much of the label free, counting the
    // title's width in fractions of a pixel.
    constexpr int LabelRoom = 14;
    const qreal text = QFontMetricsF(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(Caption());
    return Wide - label.width() + LabelRoom + static_cast<int>(std::ceil(text));
}

void Form::Show() {
    if (m_frame) {
        QMdiArea* area = m_frame->mdiArea();
        const bool wasHidden = m_frame->isHidden();
        // A hidden window can stay the area's active one; shown again it is activated anew, as
        // any window that comes back on screen is.
        const bool staleActive = wasHidden && area && area->activeSubWindow() == m_frame;
        // A window with nothing to take the keys (a legend) comes up beside the active one, which
        // keeps the activation and its keys.
        const bool beside = wasHidden && !hasKeyControl();
        const QPointer<QMdiSubWindow> before = area ? area->activeSubWindow() : nullptr;
        m_frame->setAttribute(Qt::WA_ShowWithoutActivating, beside);
        m_frame->show();
        m_frame->raise();
        if (beside) {
            if (area && area->activeSubWindow() != before) area->setActiveSubWindow(before);
            show();
            return;
        }
        if (area && staleActive) area->setActiveSubWindow(nullptr);
        if (wasHidden) giveBackKeptFocus();
        if (area) area->setActiveSubWindow(m_frame);
        // With the main window inactive the frame's activation chose its own control; the kept one
        // has the focus when the main window is active again.
        if (wasHidden && m_keptFocus && !window()->isActiveWindow())
            m_keptFocus->setFocus(Qt::OtherFocusReason);
        m_keptFocus.clear();
        // Already the active one, the window is not activated anew.
        if (area && area->activeSubWindow() == m_frame && window()->isActiveWindow()) keysIntoActiveChild(*area);
    }
    show();
}

namespace {
// A control of the form, not the form itself, takes the keys.
bool controlForKeys(const Form& form) {
    for (const QWidget* w : form.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&form) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) continue;
        const auto* picture = qobject_cast<const PictureBox*>(w);
        if (!picture || picture->takesKeys()) return true;
    }
    return false;
}
} // namespace

bool Form::hasKeyControl() const {
    return controlForKeys(*this) || (focusPolicy() & Qt::TabFocus);
}

void Form::Hide() {
    if (m_frame)
        hideFrame();
    else
        hide();
}

// A window that hides leaves the control that has its keys, as a click elsewhere would: its typed
// value is taken or refused now, while the window is still there to show why. The window keeps that
// control to give it the keys again when shown. Hiding a frame that holds the focus would move the
// focus on to the frame's next control, entering it; the main window holds the focus quietly instead
// while the frame hides.
void Form::hideFrame() {
    QWidget* main = m_frame->window();
    bool holdsFocus = false;
    if (!m_frame->isHidden()) {
        QWidget* left = leaveForHiding(this);
        QWidget* focus = QApplication::focusWidget();
        holdsFocus = focus && (focus == m_frame || m_frame->isAncestorOf(focus));
        // Left already by the close, the control's keys rest on the window.
        if (left || focusWidget() != this || !m_keptFocus) m_keptFocus = left ? left : focusWidget();
    }
    if (holdsFocus) moveFocusQuietly(main);
    // Hidden maximized, it would be shown again by the area's next change of sizes.
    backToOwnSize(*m_frame);
    m_frame->hide();
    handOverActivation();
    // No window shown below: no control has the keys, as before.
    if (holdsFocus && QApplication::focusWidget() == main) moveFocusQuietly(nullptr);
}

void Form::giveBackKeptFocus() {
    QWidget* kept = m_keptFocus;
    if (!kept || !isAncestorOf(kept) || !kept->isVisible() || !kept->isEnabled() ||
        kept->focusPolicy() == Qt::NoFocus) {
        m_keptFocus.clear();
        return;
    }
    // Given before the area activates the frame, the frame is activated through its focus and
    // keeps it; the area would otherwise choose the control that had it when it was last left. The
    // control was left when the window hid: it is entered now.
    kept->setFocus(Qt::OtherFocusReason);
}

void Form::SetFocus() {
    QWidget* last = focusWidget();
    const auto takes = [this](const QWidget* w) {
        return w && w != this && isAncestorOf(w) && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
    };
    if (!takes(last)) {
        last = nullptr;
        for (QWidget* w = nextInFocusChain(); w && w != this && !last; w = w->nextInFocusChain())
            if (takes(w) && (w->focusPolicy() & Qt::TabFocus)) last = w;
    }
    if (last)
        enteredAt(last)->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
}

// The area leaves a hidden window active; the activation goes on to the next window shown below
// it instead, so that the Window menu's commands and the keys reach a window on screen, or none.
void Form::handOverActivation() {
    QMdiArea* area = m_frame ? m_frame->mdiArea() : nullptr;
    if (!area || m_allowClose || area->currentSubWindow() != m_frame) return;
    area->setActiveSubWindow(nextChildBelow(*area, m_frame));
    keysIntoActiveChild(*area);
}

void keysIntoActiveChild(const QMdiArea& area) {
    QMdiSubWindow* frame = area.activeSubWindow();
    auto* form = frame ? qobject_cast<Form*>(frame->widget()) : nullptr;
    if (!form || !form->isVisible() || !form->isEnabled()) return;
    const QWidget* keys = QApplication::focusWidget();
    // Keys on the form itself rest on nothing that shows them, when a control of it could hold them.
    if (!keys || (keys == form ? controlForKeys(*form) : !form->isAncestorOf(keys))) form->SetFocus();
}

// The window's own visibility, whether or not the main window is on screen yet.
bool Form::Visible() const { return m_frame ? !m_frame->isHidden() : !isHidden(); }

int Form::Left() const {
    return static_cast<int>(pixelsToTwips(outer(*this, m_frame).x() + contentsOffset(m_frame).x()));
}
int Form::Top() const {
    return static_cast<int>(pixelsToTwips(outer(*this, m_frame).y() + contentsOffset(m_frame).y()));
}
int Form::Width() const { return static_cast<int>(pixelsToTwips(outer(*this, m_frame).width())); }
int Form::Height() const { return static_cast<int>(pixelsToTwips(outer(*this, m_frame).height())); }
int Form::ScaleWidthTwips() const { return static_cast<int>(pixelsToTwips(width())); }
int Form::ScaleHeightTwips() const { return static_cast<int>(pixelsToTwips(height())); }

void Form::Move(int left, int top, int width, int height) {
    moveBy(contentsOffset(m_frame), left, top, width, height);
}

void Form::MoveOnView(int left, int top, int width, int height) {
    moveBy(QPoint(), left, top, width, height);
}

void Form::moveBy(QPoint offset, int left, int top, int width, int height) {
    QWidget* w = m_frame ? static_cast<QWidget*>(m_frame.data()) : this;
    const int pw = width < 0 ? w->width() : twipsToPixels(width);
    const int ph = height < 0 ? w->height() : twipsToPixels(height);
    w->setGeometry(twipsToPixels(left) - offset.x(), twipsToPixels(top) - offset.y(), pw, ph);
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && watched == m_frame) {
        // Seen before the frame acts on it, the frame still stands where it stood. (The frame's
        // own corrections of its state come as overrides.)
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        constexpr Qt::WindowStates Away = Qt::WindowMinimized | Qt::WindowMaximized;
        if (!change->isOverride() && !(change->oldState() & Away) && (m_frame->windowState() & Away))
            m_normalPlace = QRect(m_frame->pos() + contentsOffset(m_frame), m_frame->size());
    }
    // The type is tested first: other events arrive while the frame is being destroyed, when it
    // can no longer be seen as a QMdiSubWindow.
    if (event->type() == QEvent::Close && watched == m_frame) {
        // The close box and Ctrl+F4 leave the control with the keys first, as a click on a Close
        // button does: what the window does as it closes finds the typed value taken.
        if (!m_allowClose && !m_frame->isHidden())
            if (QWidget* left = leaveForHiding(this)) m_keptFocus = left;
        bool cancel = false;
        Form_QueryUnload(cancel, 0);
        // Kept open, the window has its control back.
        if (cancel && !m_frame->isHidden()) {
            if (m_keptFocus && QApplication::focusWidget() == this)
                m_keptFocus->setFocus(Qt::OtherFocusReason);
            m_keptFocus.clear();
        }
        if (cancel || !m_allowClose) {
            event->ignore();
            if (!cancel) {
                hideFrame();
                Form_Hidden();
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace platform
