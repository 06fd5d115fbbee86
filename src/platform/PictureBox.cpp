/*
 * Draws into a persistent 32-bit image and copies that image to the widget when Qt asks for a
 * paint, so a hidden box can be drawn on as well. User coordinates go through pixelTransform() and
 * toPixelInt() to pixels; drawing changes m_image and calls update(), and paintEvent() shows the
 * result. Mouse positions go the other way, through userX() and userY(), to the handlers. The
 * scale depends on the image size, so a fixed unit is worked out again whenever the image is
 * resized. A helper object on each box steers the keyboard focus, and a record on each form holds
 * the picture last pressed.
 */
#include "platform/PictureBox.h"

#include "platform/Focus.h"
#include "platform/KeyMarks.h"
#include "platform/Keys.h"
#include "platform/PressedPicture.h"
#include "platform/TabChain.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// A point short of a pixel's edge by less than this lies on the edge. World coordinates are singles:
// the corner of a pixel, where the mouse points, comes back from them a hair either side of it.
constexpr double EdgeTolerance = 1.0 / 1024;

// Pixel coordinates far outside any picture are pinned, so a wild value converts safely.
int toPixelInt(double v) {
    // Only NaN differs from itself; it would pass through std::clamp and has no int value, so it
    // is pinned far outside like other wild values.
    if (!(v == v))
        return -1000000000;
    // 4.9995 becomes 5.0005 and gives pixel 5, while 4.99 becomes 4.991 and stays in pixel 4.
    v = std::floor(v + EdgeTolerance);
    return static_cast<int>(std::clamp(v, -1e9, 1e9));
}

// The box whose corners are the two pixels, given in any order. (A normalized QRect would lie a
// pixel inside both corners whenever they come right to left or bottom to top.)
QRect boxBetween(QPoint a, QPoint b) {
    // A QRect made from two points includes both: (5, 2) and (3, 4) give left 3, top 2, width 3
    // and height 3.
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

// Length of one unit in pixels, for the fixed units.
double pixelsPerUnit(int unit) {
    switch (unit) {
    case vbTwips: return 1.0 / TwipsPerPixel;
    case vbPoints: return 20.0 / TwipsPerPixel;
    case vbInches: return 1440.0 / TwipsPerPixel;
    // Every unit goes through twips, 1440 to the inch, and an inch is 25.4 mm. Pixels, and any
    // unit not listed, fall to the default of 1.
    case vbMillimeters: return 1440.0 / 25.4 / TwipsPerPixel;
    case vbCentimeters: return 1440.0 / 2.54 / TwipsPerPixel;
    default: return 1.0;
    }
}

// The invert mode ignores the pen's colour; drawing the same thing twice in xor mode brings the
// old pixels back. Any other mode overwrites.
QPainter::CompositionMode compositionFor(int drawMode) {
    switch (drawMode) {
    case vbInvert: return QPainter::RasterOp_NotDestination;
    case vbXorPen: return QPainter::RasterOp_SourceXorDestination;
    default: return QPainter::CompositionMode_Source;
    }
}

// The form (a top-level window, or the form inside a child window) that holds `w`.
QWidget* formOf(QWidget* w) {
    // The climb also ends at a widget whose parent is a QMdiSubWindow, since a form inside a child
    // window is not a window of its own to Qt.
    while (w->parentWidget() && !w->isWindow() && !qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        w = w->parentWidget();
    return w;
}

// A control of `form` that the keys may be given to.
bool canTake(QWidget* w, QWidget* form) {
    // Pictures that take no keys are turned down here, which keeps handOn() from passing the focus
    // from one such picture to the next.
    if (!w || !form->isAncestorOf(w) || w->isWindow() || !w->isVisible() || !w->isEnabled() ||
        !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
        return false;
    auto* picture = qobject_cast<PictureBox*>(w);
    return !picture || picture->takesKeys();
}

// The picture's part in the keys: a picture that acts on none is passed over by clicks as by Tab,
// and when the program gives it the keys, they stay on the control of its window that had them,
// or go to the window's first control that takes them. One that acts on keys repaints its frame.
class KeysOfPicture : public QObject {
  public:
    // The picture is the QObject parent, so the helper is deleted with it and needs no owner
    // elsewhere.
    explicit KeysOfPicture(PictureBox* picture) : QObject(picture), m_picture(picture) {
        picture->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            if (now == m_picture && !m_picture->takesKeys()) handOn(old);
        });
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
            // Handlers are assigned after the constructor has set StrongFocus, so the choice waits
            // until the box is shown. Nothing here raises the policy again: a box should have its
            // handlers by then.
            if (!m_picture->takesKeys()) m_picture->setFocusPolicy(Qt::NoFocus);
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut: m_picture->update(); break;
        default: break;
        }
        // The filter only watches; returning false lets the event go on to the box.
        return false;
    }

  private:
    void handOn(QWidget* old) {
        QWidget* form = formOf(m_picture);
        // `old` may be null or belong to another form, when the focus came from elsewhere;
        // canTake() turns both down and the search below begins.
        if (canTake(old, form)) {
            old->setFocus(Qt::OtherFocusReason);
            return;
        }
        // The focus chain is a ring through the whole window, so it ends on coming back to the
        // form, and canTake() drops the widgets met outside the form. When none qualifies, the
        // focus stays on the picture.
        for (QWidget* w = form->nextInFocusChain(); w && w != form; w = w->nextInFocusChain())
            if (canTake(w, form)) {
                enteredAt(w)->setFocus(Qt::OtherFocusReason);
                return;
            }
    }

    PictureBox* m_picture;
};

// What a window remembers of the presses on its pictures.
class PressedPicture : public QObject {
  public:
    using QObject::QObject;
    // A QPointer becomes null by itself when the picture is destroyed, so the record may outlive
    // it.
    QPointer<PictureBox> picture;
};

// The record is a child of the form and is deleted with it. The dynamic_cast is needed because
// PressedPicture has no Q_OBJECT, which qobject_cast relies on.
PressedPicture* pressRecordOf(const QWidget* form, bool make) {
    for (QObject* child : form->children())
        if (auto* record = dynamic_cast<PressedPicture*>(child)) return record;
    return make ? new PressedPicture(const_cast<QWidget*>(form)) : nullptr;
}

} // namespace

// Null for a null form, for one whose pictures were never pressed, and when the pressed picture
// has been destroyed or is hidden.
PictureBox* pressedPicture(const QWidget* form) {
    const PressedPicture* record = form ? pressRecordOf(form, false) : nullptr;
    PictureBox* picture = record ? record->picture.data() : nullptr;
    return picture && picture->isVisible() ? picture : nullptr;
}

bool PictureBox::takesKeys() const {
    return actsOnKeys() || followsFocus(this);
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    new KeysOfPicture(this);
    // paintEvent() covers the whole widget, image and margins, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // At least 1 x 1: the size is a divisor in the scale conversions. The image must exist before
    // setScaleMode() below, which reads its size.
    m_image = QImage(std::max(width(), 1), std::max(height(), 1), QImage::Format_RGB32);
    m_image.fill(pixelOf(m_backColor));
    setScaleMode(vbPixels);
    // The lambdas look at the handlers on each key, so handlers can be assigned or replaced at any
    // time after construction.
    routeKeys(this, KeyHandlers{
                        [this](int& code, int shift) {
                            if (KeyDown)
                                KeyDown(code, shift);
                        },
                        [this](int& ascii) {
                            if (KeyPress)
                                KeyPress(ascii);
                        },
                        [this](int& code, int shift) {
                            if (KeyUp)
                                KeyUp(code, shift);
                        },
                    });
}

void PictureBox::setPixelSize(int w, int h) {
    // The image goes first: it is resized even when it is fixed or the box is hidden, and the
    // resizeEvent() that follows finds the size already right and leaves it alone.
    resizeImage(w, h);
    if (size() != QSize(w, h))
        QWidget::resize(w, h);
}

void PictureBox::resizeImage(int w, int h) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    if (w == m_image.width() && h == m_image.height())
        return;
    QImage resized(w, h, QImage::Format_RGB32);
    resized.fill(pixelOf(m_backColor));
    {
        // The inner block ends the painter before the image it paints on is moved away.
        QPainter p(&resized);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, m_image);
    }
    m_image = std::move(resized);
    // In a fixed unit the extent follows the new size and the origin returns to 0. A user scale is
    // kept and stretches: 100 units over 200 pixels are 2 pixels each, over 400 pixels 4.
    if (m_scaleMode != vbUser)
        setScaleMode(m_scaleMode);
}

void PictureBox::setPicture(const QImage& picture) {
    m_picture = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
    // The picture goes over what is already drawn, cut off at the image's edges; the image does
    // not grow to fit. Removing a picture leaves its pixels in place until Cls().
    if (!m_picture.isNull()) {
        QPainter p(&m_image);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, m_picture);
    }
    update();
}

// Setting any one part of the scale makes it a user scale; the other three parts keep the values
// they had in the former unit.
void PictureBox::setScaleLeft(double v) {
    m_scaleLeft = v;
    m_scaleMode = vbUser;
}
void PictureBox::setScaleTop(double v) {
    m_scaleTop = v;
    m_scaleMode = vbUser;
}
void PictureBox::setScaleWidth(double v) {
    // Zero is ignored, as pixelTransform() divides by the extent, but the mode still changes. A
    // negative extent is kept and reverses the axis.
    if (v != 0)
        m_scaleWidth = v;
    m_scaleMode = vbUser;
}
void PictureBox::setScaleHeight(double v) {
    if (v != 0)
        m_scaleHeight = v;
    m_scaleMode = vbUser;
}

void PictureBox::setScaleMode(int mode) {
    m_scaleMode = mode;
    if (mode == vbUser)
        return;
    const double perUnit = pixelsPerUnit(mode);
    m_scaleLeft = 0;
    m_scaleTop = 0;
    m_scaleWidth = m_image.width() / perUnit;
    m_scaleHeight = m_image.height() / perUnit;
}

void PictureBox::Scale(double x1, double y1, double x2, double y2) {
    m_scaleLeft = x1;
    m_scaleTop = y1;
    if (x2 != x1)
        m_scaleWidth = x2 - x1;
    if (y2 != y1)
        m_scaleHeight = y2 - y1;
    m_scaleMode = vbUser;
}

// Converts a length by way of pixels, without the origin: with ScaleWidth 10 over 200 pixels, 3
// user units are 60 pixels. Under a negative ScaleWidth the result changes sign, so callers that
// need a size take std::abs.
double PictureBox::ScaleX(double value, int fromUnit, int toUnit) const {
    const double userPerPixel = m_scaleWidth / widthForScale();
    const double px = fromUnit == vbUser ? value / userPerPixel : value * pixelsPerUnit(fromUnit);
    return toUnit == vbUser ? px * userPerPixel : px / pixelsPerUnit(toUnit);
}

double PictureBox::ScaleY(double value, int fromUnit, int toUnit) const {
    const double userPerPixel = m_scaleHeight / heightForScale();
    const double px = fromUnit == vbUser ? value / userPerPixel : value * pixelsPerUnit(fromUnit);
    return toUnit == vbUser ? px * userPerPixel : px / pixelsPerUnit(toUnit);
}

// Scale(0, 100, 200, 0) on a 400 x 200 image gives ay = 200 / -100 = -2 and by = 200: y = 100
// falls on row 0, and y = 0 on 200, just below the last row.
PixelTransform PictureBox::pixelTransform() const {
    PixelTransform t;
    t.ax = widthForScale() / m_scaleWidth;
    t.bx = -m_scaleLeft * t.ax;
    t.ay = heightForScale() / m_scaleHeight;
    t.by = -m_scaleTop * t.ay;
    return t;
}

// The pixel may lie outside the image; code that reaches into the pixels directly must check it
// first, while QPainter clips.
QPoint PictureBox::toPixel(double x, double y) const {
    const PixelTransform t = pixelTransform();
    return QPoint(toPixelInt(t.px(x)), toPixelInt(t.py(y)));
}

void PictureBox::setBackColor(ColorLong c) {
    m_backColor = c;
    Cls();
}

void PictureBox::setFontSize(double points) {
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
}

void PictureBox::setFontBold(bool bold) {
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

QPen PictureBox::pen(ColorLong colour) const {
    QPen p(toQColor(colour < 0 ? m_foreColor : colour));
    // Width 0 is Qt's cosmetic pen, one pixel wide under any transform.
    p.setWidth(m_drawWidth > 1 ? m_drawWidth : 0);
    p.setCapStyle(Qt::RoundCap);
    switch (m_drawStyle) {
    case vbDash: p.setStyle(Qt::DashLine); break;
    case vbDot: p.setStyle(Qt::DotLine); break;
    case vbDashDot: p.setStyle(Qt::DashDotLine); break;
    case vbDashDotDot: p.setStyle(Qt::DashDotDotLine); break;
    // Without a pen, plain lines, boxes and circle outlines draw nothing; a filled box still
    // appears, as fillRect() uses no pen.
    case vbInvisible: p.setStyle(Qt::NoPen); break;
    default: break;
    }
    return p;
}

void PictureBox::preparePainter(QPainter& painter, ColorLong colour) const {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(compositionFor(m_drawMode));
    painter.setPen(pen(colour));
    // No brush, so boxes and circles are outlines unless the caller sets one afterwards, as
    // Circle() does.
    painter.setBrush(Qt::NoBrush);
}

void PictureBox::PSet(double x, double y, ColorLong colour) {
    // The current point moves even when the pixel turns out to lie outside the image.
    CurrentX = x;
    CurrentY = y;
    const QPoint p = toPixel(x, y);
    const ColorLong c = colour < 0 ? m_foreColor : colour;
    if (m_drawWidth <= 1) {
        // The pixel is written straight into the row, past QPainter's clipping, so the bounds must
        // be checked here.
        if (p.x() < 0 || p.y() < 0 || p.x() >= m_image.width() || p.y() >= m_image.height())
            return;
        QRgb& pixel = scanLine(p.y())[p.x()];
        switch (m_drawMode) {
        // ~ and ^ clear the top byte, which must be 0xFF in Format_RGB32: white 0xFFFFFFFF inverts
        // to 0, and with the top byte put back is black, 0xFF000000.
        case vbInvert: pixel = 0xFF000000u | ~pixel; break;
        case vbXorPen: pixel = 0xFF000000u | (pixel ^ pixelOf(c)); break;
        default: pixel = pixelOf(c); break;
        }
    } else {
        QPainter painter(&m_image);
        preparePainter(painter, c);
        painter.setPen(Qt::NoPen);
        painter.setBrush(toQColor(c));
        const double r = m_drawWidth / 2.0;
        // A disc about the pixel's centre: at pixel 10 with width 3 it runs from 9 to 12 and
        // covers pixels 9, 10 and 11.
        painter.drawEllipse(QRectF(p.x() + 0.5 - r, p.y() + 0.5 - r, 2 * r, 2 * r));
    }
    update();
}

void PictureBox::Line(double x1, double y1, double x2, double y2, ColorLong colour, int form) {
    const QPoint a = toPixel(x1, y1);
    const QPoint b = toPixel(x2, y2);
    CurrentX = x2;
    CurrentY = y2;
    QPainter painter(&m_image);
    preparePainter(painter, colour);
    if (form == LineFilledBox) {
        const QRect r = boxBetween(a, b);
        painter.fillRect(r, toQColor(colour < 0 ? m_foreColor : colour));
    } else if (form == LineBox) {
        const QRect r = boxBetween(a, b);
        // drawRect() with a one-pixel pen covers one pixel more than the given width and height.
        // For corners 3 and 5, r is 3 wide, 2 is passed, and the outline runs from 3 to 5.
        painter.drawRect(QRect(r.left(), r.top(), r.width() - 1, r.height() - 1));
    } else if (a == b) {
        painter.drawPoint(a);
    } else {
        painter.drawLine(a, b);
    }
    update();
}

void PictureBox::Circle(double x, double y, double r, ColorLong colour) {
    const QPoint c = toPixel(x, y);
    // The horizontal scale alone sets the radius, so the circle is round in pixels even where the
    // two axes have different scales.
    const double rp = std::abs(ScaleX(r, vbUser, vbPixels));
    CurrentX = x;
    CurrentY = y;
    QPainter painter(&m_image);
    preparePainter(painter, colour);
    if (m_fillStyle == vbFSSolid)
        painter.setBrush(toQColor(m_fillColor));
    const double radius = std::min(rp, 1e6);
    painter.drawEllipse(QPointF(c.x() + 0.5, c.y() + 0.5), radius, radius);
    update();
}

void PictureBox::Print(const QString& text) {
    const QPoint p = toPixel(CurrentX, CurrentY);
    QPainter painter(&m_image);
    painter.setFont(font());
    painter.setPen(toQColor(m_foreColor));
    const QFontMetricsF metrics(font());
    // drawText() takes the baseline; adding the ascent makes CurrentY the top of the text.
    painter.drawText(QPointF(p.x(), p.y() + metrics.ascent()), text);
    CurrentX = m_scaleLeft;
    // One line down, whatever the text holds. When the vertical scale runs upwards TextHeight() is
    // negative, so the next line still lands below.
    CurrentY += TextHeight(text);
    update();
}

double PictureBox::TextWidth(const QString& text) const {
    return ScaleX(QFontMetricsF(font()).horizontalAdvance(text), vbPixels, vbUser);
}

double PictureBox::TextHeight(const QString&) const { return ScaleY(QFontMetricsF(font()).height(), vbPixels, vbUser); }

ColorLong PictureBox::Point(double x, double y) const {
    const QPoint p = toPixel(x, y);
    if (p.x() < 0 || p.y() < 0 || p.x() >= m_image.width() || p.y() >= m_image.height())
        return -1;
    return colorOfPixel(m_image.pixel(p));
}

void PictureBox::Cls() {
    // The background goes first, since the loaded picture may cover only a part of the image.
    m_image.fill(pixelOf(m_backColor));
    if (!m_picture.isNull()) {
        QPainter p(&m_image);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, m_picture);
    }
    CurrentX = 0;
    CurrentY = 0;
    update();
}

void PictureBox::PaintPicture(const QImage& source, double x, double y, double width, double height,
                              QRect sourceRect, int rop) {
    if (source.isNull())
        return;
    // An image already in this format is shared, not copied. Painting the box's own Image() still
    // reads the old pixels, because scanLine() below detaches m_image before the first write.
    QImage src = source.convertToFormat(QImage::Format_RGB32);
    if (!sourceRect.isNull())
        src = src.copy(sourceRect);
    const QPoint origin = toPixel(x, y);
    int w = width > 0 ? static_cast<int>(std::lround(std::abs(ScaleX(width, vbUser, vbPixels)))) : src.width();
    int h = height > 0 ? static_cast<int>(std::lround(std::abs(ScaleY(height, vbUser, vbPixels)))) : src.height();
    // A scale can turn a small width into an enormous one; beyond 32768 pixels a side nothing is
    // painted, and no such image is allocated.
    if (w <= 0 || h <= 0 || w > 1 << 15 || h > 1 << 15)
        return;
    // From here src is exactly w x h, which the clipping below relies on.
    if (w != src.width() || h != src.height())
        src = src.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Clipped to the image; when the picture lies wholly outside it, an end is not past its start
    // and the loop does not run.
    const int x0 = std::max(0, origin.x()), y0 = std::max(0, origin.y());
    const int x1 = std::min(m_image.width(), origin.x() + w), y1 = std::min(m_image.height(), origin.y() + h);
    for (int py = y0; py < y1; ++py) {
        // Shifted so that source and target share the index px: with the origin at 10, s[10] is
        // the first pixel of the source row.
        const QRgb* s = reinterpret_cast<const QRgb*>(src.constScanLine(py - origin.y())) - origin.x();
        QRgb* d = scanLine(py);
        for (int px = x0; px < x1; ++px) {
            switch (rop) {
            // And and Or of two 0xFF top bytes keep 0xFF; the two cases with ^ and ~ must put it
            // back.
            case vbSrcAnd: d[px] &= s[px]; break;
            case vbSrcPaint: d[px] |= s[px]; break;
            case vbSrcInvert: d[px] = 0xFF000000u | (d[px] ^ s[px]); break;
            // A white source pixel leaves the target as it is, and a black one turns it white.
            case vbMergePaint: d[px] = 0xFF000000u | (~s[px] | d[px]); break;
            default: d[px] = s[px]; break;
            }
        }
    }
    update();
}

void PictureBox::Refresh() {
    update();
    // repaint() paints a visible box before it returns, where update() only queues a paint, so
    // progress can be seen during a long computation.
    repaint();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
    if (width() > m_image.width())
        painter.fillRect(m_image.width(), 0, width() - m_image.width(), height(), toQColor(m_backColor));
    if (height() > m_image.height())
        painter.fillRect(0, m_image.height(), width(), height() - m_image.height(), toQColor(m_backColor));
    if (Paint)
        Paint();
    // The frame goes on the widget, over everything else, and not into m_image, so Point() and
    // Image() do not contain it.
    if (hasFocus()) drawFocusFrame(painter, rect());
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!m_fixedImageSize)
        resizeImage(width(), height());
    // The handler runs after the image and scale have taken the new size, so it can draw by them
    // at once.
    if (Resize)
        Resize();
}

// Presses and releases pass the one button that changed, moves pass all that are held: left and
// right together give 3.
int PictureBox::buttonsOf(Qt::MouseButtons buttons) const {
    return ((buttons & Qt::LeftButton) ? vbLeftButton : 0) | ((buttons & Qt::RightButton) ? vbRightButton : 0) |
           ((buttons & Qt::MiddleButton) ? vbMiddleButton : 0);
}

namespace {
int shiftOfMouse(const QMouseEvent& e) {
    const Qt::KeyboardModifiers m = e.modifiers();
    return ((m & Qt::ShiftModifier) ? vbShiftMask : 0) | ((m & Qt::ControlModifier) ? vbCtrlMask : 0) |
           ((m & Qt::AltModifier) ? vbAltMask : 0);
}
} // namespace

void PictureBox::mousePressEvent(QMouseEvent* event) {
    m_clickPending = true;
    // A picture that takes no keys is still the one its window's pop-up menu acts on.
    pressRecordOf(formOf(this), true)->picture = this;
    if (MouseDown)
        MouseDown(buttonsOf(event->button()), shiftOfMouse(*event), userX(event->position().x()),
                  userY(event->position().y()));
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    if (MouseMove)
        MouseMove(buttonsOf(event->buttons()), shiftOfMouse(*event), userX(event->position().x()),
                  userY(event->position().y()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (MouseUp)
        MouseUp(buttonsOf(event->button()), shiftOfMouse(*event), userX(event->position().x()),
                userY(event->position().y()));
    // Click follows MouseUp, wherever the button is let go. The flag is cleared before the call,
    // so a handler that runs an event loop of its own finds no click pending.
    if (m_clickPending && Click) {
        m_clickPending = false;
        Click();
    }
    m_clickPending = false;
}

// With a DblClick handler the second press sets no pending click, so its release gives MouseUp
// alone. Without one it counts as an ordinary press, and quick clicks each give MouseDown and
// Click.
void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (DblClick)
        DblClick();
    else
        mousePressEvent(event);
}

// The painter stays open on the image for the life of the batch. Qt allows one painter at a time
// on an image, so the box must not be drawn on by its other methods, or resized, until the batch
// ends. The transform is taken once here; later changes of the scale have no effect on the batch.
LineBatch::LineBatch(PictureBox& box) : m_box(box), m_painter(&box.m_image), m_transform(box.pixelTransform()) {
    box.preparePainter(m_painter, box.m_foreColor);
    m_colour = box.m_foreColor;
}

LineBatch::~LineBatch() {
    m_painter.end();
    m_box.update();
}

void LineBatch::line(double x1, double y1, double x2, double y2, ColorLong colour) {
    // The pen is rebuilt only when the colour changes, so lines sorted by colour go fastest; a new
    // width or style of the box is likewise picked up only then.
    if (colour != m_colour) {
        m_painter.setPen(m_box.pen(colour));
        m_colour = colour;
    }
    const QPoint a(toPixelInt(m_transform.px(x1)), toPixelInt(m_transform.py(y1)));
    const QPoint b(toPixelInt(m_transform.px(x2)), toPixelInt(m_transform.py(y2)));
    if (a == b)
        m_painter.drawPoint(a);
    else
        m_painter.drawLine(a, b);
    m_box.CurrentX = x2;
    m_box.CurrentY = y2;
}

} // namespace platform
