#include "platform/ScrollBar.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace platform {

// The Qt bar always runs from its lower to its upper end; when Max lies below Min it shows
// -Value so that Min stays at the start.
ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent) : QWidget(parent) {
    m_bar = new QScrollBar(orientation, this);
    const QSize hint = m_bar->sizeHint();
    if (orientation == Qt::Horizontal)
        resize(100, hint.height());
    else
        resize(hint.width(), 100);
    applyRange();
    connect(m_bar, &QScrollBar::valueChanged, this, [this](int qtValue) {
        if (m_updating) return;
        const int v = m_max < m_min ? -qtValue : qtValue;
        if (v == m_value) return;
        m_value = v;
        if (m_bar->isSliderDown() && Scroll)
            Scroll();
        else if (Change)
            Change();
    });
}

std::int16_t ScrollBar::clamp16(int v) {
    return static_cast<std::int16_t>(std::clamp(v, -32768, 32767));
}

void ScrollBar::applyRange() {
    m_updating = true;
    const bool reversed = m_max < m_min;
    if (reversed)
        m_bar->setRange(-m_min, -m_max);
    else
        m_bar->setRange(m_min, m_max);
    m_bar->setSingleStep(std::max(1, m_small));
    m_bar->setPageStep(std::max(1, m_large));
    m_bar->setValue(reversed ? -m_value : m_value);
    m_updating = false;
}

void ScrollBar::setMin(int v) {
    m_min = clamp16(v);
    setValue(m_value);
    applyRange();
}

void ScrollBar::setMax(int v) {
    m_max = clamp16(v);
    setValue(m_value);
    applyRange();
}

void ScrollBar::setValue(int v) {
    const int lo = std::min(m_min, m_max), hi = std::max(m_min, m_max);
    v = std::clamp(clamp16(v) + 0, lo, hi);
    const bool changed = v != m_value;
    m_value = v;
    applyRange();
    if (changed && Change) Change();
}

void ScrollBar::setSmallChange(int v) {
    m_small = clamp16(v);
    applyRange();
}

void ScrollBar::setLargeChange(int v) {
    m_large = clamp16(v);
    applyRange();
}

void ScrollBar::resizeEvent(QResizeEvent*) {
    m_bar->setGeometry(rect());
}

namespace {

class WheelScrolls : public QObject {
  public:
    WheelScrolls(QWidget* area, QScrollBar* horizontal, QScrollBar* vertical)
        : QObject(area), m_horizontal(horizontal), m_vertical(vertical) {
        area->installEventFilter(this);
    }

  protected:
    // Handled here either way, so that the area's own handling never scrolls it another way; a
    // wheel that moves no bar is left unaccepted, and goes on to the parents (the main window's
    // scrolled area of child windows), as a desktop passes on a wheel that scrolls nothing.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Wheel) return false;
        auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint delta = wheel->angleDelta();
        const bool shifted = wheel->modifiers().testFlag(Qt::ShiftModifier);
        const bool across = std::abs(delta.x()) > std::abs(delta.y()) || shifted;
        QScrollBar* bar = across ? m_horizontal : m_vertical;
        wheel->ignore();
        if (!bar || !bar->isVisibleTo(bar->window()) || !bar->isEnabled()) return true;
        if (!shifted) {
            QCoreApplication::sendEvent(bar, wheel);
            return true;
        }
        // Shift turns the vertical wheel into a horizontal one; to the bar it would mean a page.
        const QPoint turned = delta.x() != 0 ? delta : QPoint(delta.y(), 0);
        const QPoint pixelTurned =
            wheel->pixelDelta().x() != 0 ? wheel->pixelDelta() : QPoint(wheel->pixelDelta().y(), 0);
        QWheelEvent sideways(wheel->position(), wheel->globalPosition(), pixelTurned, turned,
                             wheel->buttons(), wheel->modifiers() & ~Qt::ShiftModifier, wheel->phase(),
                             wheel->inverted(), wheel->source(), wheel->pointingDevice());
        QCoreApplication::sendEvent(bar, &sideways);
        wheel->setAccepted(sideways.isAccepted());
        return true;
    }

  private:
    QPointer<QScrollBar> m_horizontal;
    QPointer<QScrollBar> m_vertical;
};

} // namespace

void scrollWithWheel(QWidget* area, QScrollBar* horizontal, QScrollBar* vertical) {
    new WheelScrolls(area, horizontal, vertical);
}

} // namespace platform
