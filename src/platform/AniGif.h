#pragma once

#include "platform/GifAnimation.h"

#include <QTimer>

#include <algorithm>
#include <QWidget>

namespace platform {

// A frame drawn at a smaller size. Each pixel stands for a block of the frame: where the block is
// mostly background (the colour most of the frame's corners have), it shows the mark that stands
// out most from the background, so that the single points of a fractal stay in view; elsewhere it
// shows the block's average colour.
QImage reducedFrame(const QImage& frame, QSize size);

// The animated-image control: plays a GIF whose frames were all decoded when it was loaded, so
// it can step both ways and show every frame for one delay of its own choosing.
class AniGif : public QWidget {
    Q_OBJECT
  public:
    enum Action { Stop = 0, Play = 1, Pause = 2, Forward = 3, Back = 5 };

    explicit AniGif(QWidget* parent = nullptr);

    // Loads a GIF file and shows its first frame, paused. The movie shown is let go once the file
    // has passed its checks and before its frames are decoded, so that two movies are never held.
    // On failure LastError() tells why: a file refused by its checks leaves the movie shown as it
    // is; one whose frames then cannot be decoded leaves no movie (FrameCount() 0).
    bool LoadFile(const QString& fileName, const GifLimits& limits = GifLimits());
    // The same from an animation decoded elsewhere (it must hold frames).
    void setAnimation(GifAnimation animation);
    QString LastError() const { return m_error; }
    void Refresh() { update(); }

    // Milliseconds each frame is shown while playing (at least 1).
    int SteppedDelay() const { return m_delay; }
    void setSteppedDelay(int ms);
    // 0 stop and show the first frame, 1 play, 2 pause, 3 one frame forward, 5 one frame back.
    // Stepping wraps around at either end.
    void setAction(int action);
    // How often a play runs through the movie before it stops on the last frame; 0 for ever.
    int Loops() const { return m_loops; }
    void setLoops(int loops) { m_loops = std::max(loops, 0); }

    // The size of the loaded movie in twips, and in pixels. The control shows each frame at its
    // own size, drawn smaller when the control is given less room than that.
    int ActualWidth() const;
    int ActualHeight() const;
    QSize movieSize() const { return m_frames.isEmpty() ? QSize(0, 0) : m_frames.front().size(); }
    int FrameCount() const { return static_cast<int>(m_frames.size()); }
    // 1 .. FrameCount (0 when nothing is loaded).
    int CurrentFrame() const { return m_frames.isEmpty() ? 0 : m_current + 1; }
    bool IsPlaying() const { return m_timer.isActive(); }
    const QImage& frameImage() const { return m_shown; }
    // The memory the pictures held take: every frame, and the shown one as drawn.
    qint64 heldBytes() const;
    // The most the pictures have taken at any one time, frames being decoded included.
    qint64 mostHeldBytes() const { return m_mostHeld; }

  signals:
    void FrameChanged(int frame);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void showFrame(int index);
    void clear();
    void noteHeld(qint64 decoding = 0);
    void nextTick();
    // The frame as drawn at the control's size. Only the last one drawn is kept: a copy of every
    // frame would nearly double what a long movie takes.
    const QImage& drawnFrame(int index);

    QList<QImage> m_frames;
    QImage m_drawn;
    int m_drawnIndex = -1;
    QImage m_shown;
    int m_current = 0;
    int m_delay = 100;
    int m_loops = 1;
    int m_playsDone = 0;
    QTimer m_timer;
    QString m_error;
    qint64 m_mostHeld = 0;
};

} // namespace platform
