/*
 * Surrounds a target widget with eight small handle widgets and resizes the target when one is
 * dragged. InitializeGrabHandles creates the handles in the container and installs this object as
 * event filter on them and, through SubClassTarget, on the target. A drag runs through beginSizing
 * and continueSizing, which only change the target's geometry; the resulting move and resize
 * events come back through eventFilter, which puts the handles in place and emits TargetReSized.
 * Handles are numbered clockwise from the top-left corner, and this order ties the cursors, codes
 * and positions together.
 */
#include "design_window/cGrabHandles.h"

#include <QEvent>
#include <QMouseEvent>
#include <QVariant>

#include <optional>

namespace {

// The property that marks a target some handle set already follows.
constexpr const char* OwnerProperty = "nvGrbHdl";

// The handles share one look: the colour of the first set-up.
std::optional<QColor>& sharedColour() {
    static std::optional<QColor> colour;
    return colour;
}

Qt::CursorShape cursorOf(int index) {
    // Opposite handles are four apart and share a cursor, so the remainder is enough: 2 and 6 both
    // give 2.
    switch (index % 4) {
    case 0:
        return Qt::SizeFDiagCursor; // top-left and bottom-right
    case 1:
        return Qt::SizeVerCursor; // top and bottom
    case 2:
        return Qt::SizeBDiagCursor; // top-right and bottom-left
    default:
        return Qt::SizeHorCursor; // right and left
    }
}

} // namespace

cGrabHandles::cGrabHandles(QObject* parent) : QObject(parent) {}

cGrabHandles::~cGrabHandles() {
    // Also clears the mark on the target; a mark left behind would keep a later handle set from
    // following it.
    UnSubClassTarget();
    // Handles still alive go with the object; the container may have taken them already.
    for (QPointer<QWidget>& h : m_handles)
        delete h.data();
}

int cGrabHandles::hitTestCode(int index) {
    // The codes follow the handle order and tell continueSizing which edges move; an index outside
    // 0 to 7 gives 0, which moves none.
    static constexpr int codes[8] = {13, 12, 14, 11, 17, 15, 16, 10};
    return index >= 0 && index < 8 ? codes[index] : 0;
}

QRect cGrabHandles::targetRect() const {
    QWidget* t = m_setTarget;
    if (!t || !m_container) return {};
    // pos() is already in container coordinates for a direct child; a target nested deeper has to
    // be mapped.
    const QPoint topLeft = t->parentWidget() == m_container ? t->pos() : t->mapTo(m_container, QPoint(0, 0));
    return QRect(topLeft, t->size());
}

QPoint cGrabHandles::handlePosition(int index, const QRect& r) const {
    const int L = r.left(), T = r.top(), W = r.width(), H = r.height();
    // R and B lie one pixel past the target, unlike QRect's right() and bottom(), so the handles
    // touch it without covering it. A target at (10, 20) of 100 by 50 has handle 4 at (110, 70)
    // and, with size 5, handle 1 at (58, 15).
    const int R = L + W, B = T + H, s = m_size;
    switch (index) {
    case 0:
        return {L - s, T - s};
    case 1:
        return {W / 2 + L - 2, T - s};
    case 2:
        return {R, T - s};
    case 3:
        return {R, H / 2 + T - 2};
    case 4:
        return {R, B};
    case 5:
        return {W / 2 + L - 2, B};
    case 6:
        return {L - s, B};
    default:
        return {L - s, H / 2 + T - 2};
    }
}

void cGrabHandles::InitializeGrabHandles(QWidget* container, QWidget* target, bool show,
                                         platform::ColorLong colour, int size) {
    m_show = show;
    m_size = size == -1 ? 5 : size;
    // The first colour holds for every handle set in the program; colours passed later are
    // ignored.
    if (!sharedColour()) sharedColour() = platform::toQColor(colour);
    m_container = container;
    m_setTarget = target;
    const QRect r = targetRect();
    for (int i = 0; i < 8; ++i) {
        // A repeated set-up replaces the old handles; a handle already destroyed reads as null,
        // and deleting null does nothing.
        delete m_handles[i].data();
        auto* h = new QWidget(container);
        h->setObjectName(QStringLiteral("grabHandle%1").arg(i));
        h->setAutoFillBackground(true);
        QPalette pal = h->palette();
        pal.setColor(QPalette::Window, *sharedColour());
        h->setPalette(pal);
        h->setCursor(cursorOf(i));
        h->setGeometry(QRect(handlePosition(i, r), QSize(m_size, m_size)));
        h->installEventFilter(this);
        // Without a container the handle would be a top-level widget, and showing it would open a
        // window of its own.
        h->setVisible(show && container);
        m_handles[i] = h;
    }
    SubClassTarget(target);
}

void cGrabHandles::SubClassTarget(QWidget* target) {
    UnSubClassTarget();
    // A target that another set already follows is left to it. These handles can still resize it
    // through m_setTarget, but they get none of its events.
    if (!target || target->property(OwnerProperty).isValid()) return;
    target->setProperty(OwnerProperty, QVariant::fromValue(static_cast<void*>(this)));
    target->installEventFilter(this);
    m_target = target;
}

void cGrabHandles::UnSubClassTarget() {
    if (m_target) {
        m_target->removeEventFilter(this);
        // Setting an invalid QVariant removes the property, which frees the target for another
        // handle set.
        m_target->setProperty(OwnerProperty, QVariant());
    }
    m_target = nullptr;
}

void cGrabHandles::setShowHandles(bool show) {
    if (show == m_show) return;
    m_show = show;
    if (show) {
        PositionHandles();
        return;
    }
    for (const QPointer<QWidget>& h : m_handles)
        if (h) h->hide();
}

// Shows handles without looking at m_show; setShowHandles and eventFilter check it before they
// call.
void cGrabHandles::PositionHandles() {
    const QRect r = targetRect();
    if (!m_setTarget) return;
    const double span = m_size * 1.5;
    for (int i = 0; i < 8; ++i) {
        QWidget* h = m_handles[i];
        if (!h) continue;
        // Middle handles only where the side is longer than one and a half handles.
        const bool topBottomMiddle = i == 1 || i == 5;
        const bool sideMiddle = i == 3 || i == 7;
        // With size 5 the limit is 7.5 pixels: a side of 7 hides its middle handle, a side of 8
        // shows it.
        if ((topBottomMiddle && span >= r.width()) || (sideMiddle && span >= r.height())) {
            h->hide();
            continue;
        }
        h->move(handlePosition(i, r));
        h->show();
        // stackUnder works only between widgets with the same parent.
        if (m_setTarget && m_setTarget->parentWidget() == h->parentWidget()) h->stackUnder(m_setTarget);
    }
    if (m_container) m_container->update(r.adjusted(-m_size, -m_size, m_size, m_size));
}

void cGrabHandles::beginSizing(int index, QPoint globalPos) {
    if (!m_setTarget) return;
    m_sizingIndex = index;
    m_sizingStart = globalPos;
    // Each later step is measured from this geometry and the press position, so rounding and
    // clamping do not add up during a drag.
    m_sizingGeometry = m_setTarget->geometry();
}

void cGrabHandles::continueSizing(QPoint globalPos) {
    if (m_sizingIndex < 0 || !m_setTarget) return;
    const QPoint d = globalPos - m_sizingStart;
    QRect g = m_sizingGeometry;
    const int code = hitTestCode(m_sizingIndex);
    // A corner code appears in two of these tests and moves two edges. An edge stops at the
    // opposite one, and since QRect counts both ends, the target keeps at least one pixel: with
    // left 10 and right 109, a pull of 200 to the right stops at left 109.
    if (code == 10 || code == 13 || code == 16) g.setLeft(std::min(g.left() + d.x(), g.right()));
    if (code == 11 || code == 14 || code == 17) g.setRight(std::max(g.right() + d.x(), g.left()));
    if (code == 12 || code == 13 || code == 14) g.setTop(std::min(g.top() + d.y(), g.bottom()));
    if (code == 15 || code == 16 || code == 17) g.setBottom(std::max(g.bottom() + d.y(), g.top()));
    m_setTarget->setGeometry(g);
}

bool cGrabHandles::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_target) {
        if (m_show && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
            // The filter runs before the target handles the event itself, so receivers of
            // TargetReSized hear of the new size first. Returning false afterwards lets the event
            // go on to the target.
            PositionHandles();
            if (event->type() == QEvent::Resize) emit TargetReSized();
        }
        return false;
    }
    for (int i = 0; i < 8; ++i) {
        if (watched != m_handles[i]) continue;
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        switch (type) {
        case QEvent::MouseButtonPress:
            if (mouse->button() == Qt::LeftButton) beginSizing(i, mouse->globalPosition().toPoint());
            return true;
        case QEvent::MouseMove:
            if (m_sizingIndex == i) continueSizing(mouse->globalPosition().toPoint());
            return true;
        case QEvent::MouseButtonRelease:
            // The release position is applied as well, in case the last move event fell short of
            // it; the index -1 then ends the drag.
            if (m_sizingIndex == i) continueSizing(mouse->globalPosition().toPoint());
            m_sizingIndex = -1;
            return true;
        default:
            return false;
        }
    }
    return false;
}
