#include "platform/AniGif.h"

#include "platform/Twips.h"

#include <QPainter>

namespace platform {

namespace {
// A file that asks for no delay, or for one too short to see, plays at ten frames a second.
constexpr int DefaultDelayMs = 100;
constexpr int ShortestFileDelayMs = 10;
} // namespace

AniGif::AniGif(QWidget* parent) : QWidget(parent) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &AniGif::nextTick);
}

bool AniGif::LoadFile(const QString& fileName, const GifLimits& limits) {
    GifAnimation animation = readGifAnimation(fileName, limits);
    if (!animation.ok()) {
        m_error = animation.error;
        return false;
    }
    setAnimation(std::move(animation));
    return true;
}

void AniGif::setAnimation(GifAnimation animation) {
    m_timer.stop();
    m_error.clear();
    m_frames = std::move(animation.frames);
    m_drawn = QList<QImage>(m_frames.size());
    m_delay = animation.firstDelayMs >= ShortestFileDelayMs ? animation.firstDelayMs : DefaultDelayMs;
    m_playsDone = 0;
    resize(m_frames.isEmpty() ? QSize(0, 0) : m_frames.front().size());
    showFrame(0);
}

void AniGif::setSteppedDelay(int ms) {
    m_delay = std::max(ms, 1);
}

void AniGif::setAction(int action) {
    if (m_frames.isEmpty()) return;
    const int last = FrameCount() - 1;
    switch (action) {
    case Stop:
        m_timer.stop();
        showFrame(0);
        break;
    case Play:
        if (m_timer.isActive()) return;
        m_playsDone = 0;
        // A movie that has played to its end starts again.
        if (m_current == last && m_loops != 0 && last > 0) showFrame(0);
        m_timer.start(m_delay);
        break;
    case Pause:
        m_timer.stop();
        break;
    case Forward:
        m_timer.stop();
        showFrame(m_current == last ? 0 : m_current + 1);
        break;
    case Back:
        m_timer.stop();
        showFrame(m_current == 0 ? last : m_current - 1);
        break;
    default:
        break;
    }
}

void AniGif::nextTick() {
    const int last = FrameCount() - 1;
    if (m_current == last) {
        ++m_playsDone;
        if (m_loops != 0 && m_playsDone >= m_loops) return;
        showFrame(0);
    } else {
        showFrame(m_current + 1);
    }
    m_timer.start(m_delay);
}

void AniGif::showFrame(int index) {
    if (m_frames.isEmpty()) {
        m_current = 0;
        m_shown = QImage();
        update();
        return;
    }
    m_current = std::clamp(index, 0, FrameCount() - 1);
    m_shown = m_frames[m_current];
    update();
    emit FrameChanged(m_current + 1);
}

int AniGif::ActualWidth() const {
    return static_cast<int>(pixelsToTwips(m_frames.isEmpty() ? 0 : m_frames.front().width()));
}

int AniGif::ActualHeight() const {
    return static_cast<int>(pixelsToTwips(m_frames.isEmpty() ? 0 : m_frames.front().height()));
}

const QImage& AniGif::drawnFrame(int index) {
    const QImage& frame = m_frames[index];
    if (frame.size() == size()) return frame;
    QImage& drawn = m_drawn[index];
    if (drawn.size() != size()) drawn = frame.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return drawn;
}

void AniGif::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Frames drawn at another size are of no more use.
    for (QImage& drawn : m_drawn)
        drawn = QImage();
}

void AniGif::paintEvent(QPaintEvent*) {
    if (m_shown.isNull() || m_frames.isEmpty()) return;
    QPainter p(this);
    p.drawImage(0, 0, drawnFrame(m_current));
}

} // namespace platform
