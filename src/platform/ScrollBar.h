#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>

class QScrollBar;

namespace platform {

// A scroll bar with the classic 16-bit Min, Max, Value, SmallChange and LargeChange. Max may lie
// below Min: the thumb is at the start (left or top) at Min and at the end at Max either way.
class ScrollBar : public QWidget {
    Q_OBJECT
  public:
    explicit ScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    int Min() const { return m_min; }
    int Max() const { return m_max; }
    int Value() const { return m_value; }
    int SmallChange() const { return m_small; }
    int LargeChange() const { return m_large; }
    void setMin(int v);
    void setMax(int v);
    // Clamped between Min and Max; a change raises Change.
    void setValue(int v);
    void setSmallChange(int v);
    void setLargeChange(int v);

    QScrollBar* bar() const { return m_bar; }

    // Raised after Value changed (by code or by the user) and while the thumb is dragged.
    std::function<void()> Change;
    std::function<void()> Scroll;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    static std::int16_t clamp16(int v);
    void applyRange();

    QScrollBar* m_bar = nullptr;
    int m_min = 0, m_max = 32767, m_value = 0, m_small = 1, m_large = 1;
    bool m_updating = false;
};

// The mouse wheel over `area`, or over a control in it that leaves the wheel alone, scrolls the
// area through its bars as a desktop's scrolled views do: the vertical wheel scrolls vertically, a
// horizontal wheel or Shift with the vertical one horizontally. A bar that is hidden takes nothing;
// either bar may be null. A wheel that scrolls nothing (no bar that way, or the bar at its end)
// passes on to the area's parents. Lasts as long as the area.
void scrollWithWheel(QWidget* area, QScrollBar* horizontal, QScrollBar* vertical);

} // namespace platform
