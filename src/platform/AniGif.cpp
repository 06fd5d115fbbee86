/*
 * Shows a GIF as a list of finished images and moves through it with a timer. Loading ends in
 * setAnimation, which clears the old movie, takes over the new frames and shows the first. While
 * playing, each tick of the single-shot timer moves one frame on and starts the timer again;
 * stepping, pausing and stopping halt it. Every change of frame goes through showFrame, and
 * painting asks drawnFrame for that frame at the control's size.
 */
#include "platform/AniGif.h"

#include "platform/Twips.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace platform {

namespace {
// A file that asks for no delay, or for one too short to see, plays at ten frames a second.
constexpr int DefaultDelayMs = 100;
constexpr int ShortestFileDelayMs = 10;
// Only a strictly higher count replaces the choice, so a tie goes to the earlier corner: for
// corners A, B, B, A the result is A, and with four different colours it is the top left one. The
// frame must not be empty.
QRgb backgroundOf(const QImage& frame) {
    const QRgb corners[4] = {frame.pixel(0, 0), frame.pixel(frame.width() - 1, 0),
                             frame.pixel(0, frame.height() - 1),
                             frame.pixel(frame.width() - 1, frame.height() - 1)};
    QRgb best = corners[0];
    int bestCount = 0;
    for (QRgb c : corners) {
        const auto count = std::count(std::begin(corners), std::end(corners), c);
        if (count > bestCount) best = c, bestCount = static_cast<int>(count);
    }
    return best;
}

// Squared, since only the order of distances matters; the largest, 3 * 255 * 255 = 195075, fits an
// int. Alpha plays no part.
int distance(QRgb a, QRgb b) {
    const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
    return r * r + g * g + bl * bl;
}

} // namespace

QImage reducedFrame(const QImage& frame, QSize size) {
    if (frame.isNull() || size.isEmpty()) return QImage();
    // A frame already in 32 bits is read as it is, not copied: it may be large.
    const bool direct = frame.format() == QImage::Format_RGB32 || frame.format() == QImage::Format_ARGB32;
    const QImage source = direct ? frame : frame.convertToFormat(QImage::Format_RGB32);
    const int sw = source.width(), sh = source.height();
    // Never enlarges: a side longer than the frame's is cut to the frame's, so the result can be
    // smaller than `size`.
    const int dw = std::min(size.width(), sw), dh = std::min(size.height(), sh);
    // Alpha is forced to opaque here and on each pixel read below, so that the comparison with the
    // background depends on colour alone.
    const QRgb background = backgroundOf(source) | 0xFF000000u;
    QImage reduced(dw, dh, QImage::Format_RGB32);
    struct Block {
        qint64 r = 0, g = 0, b = 0;
        int pixels = 0, marks = 0, strongest = -1;
        QRgb mark = 0;
    };
    // One accumulator per output column, cleared for each output row, lets the source be read line
    // by line in memory order.
    std::vector<Block> row(static_cast<std::size_t>(dw));
    // The first source column of every block, and one past the last.
    std::vector<int> firstColumn(static_cast<std::size_t>(dw) + 1);
    // For 10 columns reduced to 4 the edges are 0, 2, 5, 7, 10, so blocks are 2 or 3 wide. As dw
    // is at most sw, no block is empty, and the averages below never divide by zero.
    for (int x = 0; x <= dw; ++x)
        firstColumn[static_cast<std::size_t>(x)] = static_cast<int>(qint64(x) * sw / dw);
    for (int y = 0; y < dh; ++y) {
        std::fill(row.begin(), row.end(), Block{});
        const int top = static_cast<int>(qint64(y) * sh / dh),
                  bottom = static_cast<int>(qint64(y + 1) * sh / dh);
        for (int sy = top; sy < bottom; ++sy) {
            const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
            for (int x = 0; x < dw; ++x) {
                Block& block = row[static_cast<std::size_t>(x)];
                for (int sx = firstColumn[static_cast<std::size_t>(x)];
                     sx < firstColumn[static_cast<std::size_t>(x) + 1]; ++sx) {
                    const QRgb c = line[sx] | 0xFF000000u;
                    block.r += qRed(c), block.g += qGreen(c), block.b += qBlue(c);
                    ++block.pixels;
                    if (c == background) continue;
                    ++block.marks;
                    const int d = distance(c, background);
                    if (d > block.strongest) block.strongest = d, block.mark = c;
                }
            }
        }
        auto* out = reinterpret_cast<QRgb*>(reduced.scanLine(y));
        for (int x = 0; x < dw; ++x) {
            const Block& block = row[static_cast<std::size_t>(x)];
            if (block.marks == 0)
                out[x] = background;
            else if (2 * block.marks < block.pixels)
                out[x] = block.mark;
            else
                out[x] = qRgb(int(block.r / block.pixels), int(block.g / block.pixels),
                              int(block.b / block.pixels));
        }
    }
    return reduced;
}

AniGif::AniGif(QWidget* parent) : QWidget(parent) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &AniGif::nextTick);
}

bool AniGif::LoadFile(const QString& fileName, const GifLimits& limits) {
    qint64 decoded = 0;
    GifDecoding decoding;
    // The limits are what one movie may take: the one shown goes before the next is decoded.
    decoding.accepted = [this] { clear(); };
    // Frames being decoded are not in m_frames yet, so their running total is handed to noteHeld
    // on top of what the control holds.
    decoding.decoded = [this, &decoded](const QImage& frame) {
        decoded += frame.sizeInBytes();
        noteHeld(decoded);
    };
    GifAnimation animation = readGifAnimation(fileName, limits, decoding);
    if (!animation.ok()) {
        m_error = animation.error;
        return false;
    }
    setAnimation(std::move(animation));
    return true;
}

void AniGif::clear() {
    // Stopped before the frames go: on an empty list nextTick would find no last frame and start
    // the timer again without end.
    m_timer.stop();
    m_frames.clear();
    // The frame shown shares its pixels with one of the frames, and would keep them.
    m_shown = QImage();
    m_drawn = QImage();
    m_drawnIndex = -1;
    m_current = 0;
    update();
}

void AniGif::noteHeld(qint64 decoding) {
    m_mostHeld = std::max(m_mostHeld, heldBytes() + decoding);
}

void AniGif::setAnimation(GifAnimation animation) {
    clear();
    m_error.clear();
    m_frames = std::move(animation.frames);
    // The first frame's delay serves the whole movie and replaces any set before: 40 ms is kept, 0
    // or 9 ms becomes 100.
    m_delay = animation.firstDelayMs >= ShortestFileDelayMs ? animation.firstDelayMs : DefaultDelayMs;
    m_playsDone = 0;
    resize(m_frames.isEmpty() ? QSize(0, 0) : m_frames.front().size());
    showFrame(0);
    noteHeld();
}

// A tick already under way keeps its old delay; the new one counts from the next start of the
// timer.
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

// A play counts as done only after the last frame has had its full delay. With 3 frames and 2
// loops the movie shows 1 2 3 1 2 3, then returns without starting the timer, which leaves
// IsPlaying() false.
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
    // Shares the frame's pixels instead of copying them, which is why heldBytes leaves m_shown
    // out.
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

qint64 AniGif::heldBytes() const {
    qint64 bytes = m_drawn.sizeInBytes();
    for (const QImage& frame : m_frames)
        bytes += frame.sizeInBytes();
    return bytes;
}

// The reference is to a stored frame or to m_drawn, so it holds only until the next call, resize
// or clear. `index` must be valid. A 100 by 100 frame in a 50 by 50 control is reduced; at 200 by
// 50 it is scaled smoothly, since one side is not smaller.
const QImage& AniGif::drawnFrame(int index) {
    const QImage& frame = m_frames[index];
    if (frame.size() == size()) return frame;
    if (m_drawnIndex != index || m_drawn.size() != size()) {
        // The copy goes before the next is made, so that two are never held.
        m_drawn = QImage();
        // A control larger than the frame stretches it; a smaller one keeps its marks in view.
        m_drawn = width() >= frame.width() || height() >= frame.height()
                      ? frame.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      : reducedFrame(frame, size());
        m_drawnIndex = index;
        noteHeld();
    }
    return m_drawn;
}

void AniGif::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A frame drawn at another size is of no more use.
    m_drawn = QImage();
    m_drawnIndex = -1;
}

void AniGif::paintEvent(QPaintEvent*) {
    if (m_shown.isNull() || m_frames.isEmpty()) return;
    QPainter p(this);
    // Scaling waits until here, so of several frame changes before one paint only the last is
    // scaled.
    p.drawImage(0, 0, drawnFrame(m_current));
}

} // namespace platform
