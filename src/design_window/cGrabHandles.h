#pragma once

#include "platform/Color.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <array>

// Eight small square handles around a target window inside a container window; dragging a
// handle resizes the target from that edge or corner. The handles follow the target while shown,
// and every size change of the target is reported by TargetReSized.
class cGrabHandles : public QObject {
    Q_OBJECT
  public:
    explicit cGrabHandles(QObject* parent = nullptr);
    ~cGrabHandles() override;

    // size -1 gives the default of 5 pixels. The handles take the colour of the first set-up made
    // in the program, as all share one look.
    void InitializeGrabHandles(QWidget* container, QWidget* target, bool show, platform::ColorLong colour,
                               int size);
    // Follows the target; a target that another handle set already follows is left alone.
    void SubClassTarget(QWidget* target);
    void UnSubClassTarget();

    bool ShowHandles() const { return m_show; }
    void setShowHandles(bool show);

    // Places the handles around the target (middle handles only on sides longer than 1.5 handles).
    void PositionHandles();
    // Handle 0 to 7: top-left, top, top-right, right, bottom-right, bottom, bottom-left, left.
    QWidget* handle(int index) const { return m_handles[index]; }
    int handleSize() const { return m_size; }
    // The edge code of a handle: 13 top-left, 12 top, 14 top-right, 11 right, 17 bottom-right,
    // 15 bottom, 16 bottom-left, 10 left.
    static int hitTestCode(int index);

  signals:
    void TargetReSized();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPoint handlePosition(int index, const QRect& r) const;
    QRect targetRect() const;
    void beginSizing(int index, QPoint globalPos);
    void continueSizing(QPoint globalPos);

    QPointer<QWidget> m_container;
    QPointer<QWidget> m_target;    // the target this object follows (null when none)
    QPointer<QWidget> m_setTarget; // the target given at set-up
    std::array<QPointer<QWidget>, 8> m_handles{};
    int m_size = 5;
    bool m_show = false;
    int m_sizingIndex = -1;
    QPoint m_sizingStart;
    QRect m_sizingGeometry;
};
