#pragma once

#include "platform/Color.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <functional>

namespace platform {

// Units of ScaleX/ScaleY and ScaleMode.
enum ScaleUnit : int { vbUser = 0, vbTwips = 1, vbPoints = 2, vbPixels = 3, vbInches = 5, vbMillimeters = 6, vbCentimeters = 7 };
// Pen drawing modes.
enum DrawModeValue : int { vbInvert = 6, vbXorPen = 7, vbCopyPen = 13 };
// Line styles.
enum DrawStyleValue : int { vbSolid = 0, vbDash = 1, vbDot = 2, vbDashDot = 3, vbDashDotDot = 4, vbInvisible = 5 };
// Fill styles (only solid and transparent are used).
enum FillStyleValue : int { vbFSSolid = 0, vbFSTransparent = 1 };
// Raster operations of PaintPicture.
enum RasterOp : int { vbSrcCopy, vbSrcAnd, vbSrcPaint, vbSrcInvert, vbMergePaint };
// Line forms.
enum LineForm : int { LinePlain = 0, LineBox = 1, LineFilledBox = 2 };
// Mouse buttons.
enum MouseButton : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };

// world -> pixel: px = ax * x + bx, py = ay * y + by (the pixel that holds a point is the floor, a
// point a hair short of a pixel's edge counting as on it).
struct PixelTransform {
    double ax = 1, bx = 0, ay = 1, by = 0;
    double px(double x) const { return ax * x + bx; }
    double py(double y) const { return ay * y + by; }
};

// A picture box: a persistent image that is drawn into (and shown when the box is a window),
// with a user scale, pens and fills, text, an optional loaded picture under the drawing, and
// mouse and key events. A box that is never shown serves as a hidden work picture.
class PictureBox : public QWidget {
    Q_OBJECT
  public:
    explicit PictureBox(QWidget* parent = nullptr);

    // ---- size and image ----
    // Size of the image in pixels. A shown box keeps its image the size of the widget.
    int pixelWidth() const { return m_image.width(); }
    int pixelHeight() const { return m_image.height(); }
    // Sets the image size (and the widget size); the content is kept at the top left.
    void setPixelSize(int width, int height);
    QImage& Image() { return m_image; }
    const QImage& Image() const { return m_image; }
    // Raw access for fast loops: 32-bit pixels, one row per bytesPerLine.
    QRgb* scanLine(int y) { return reinterpret_cast<QRgb*>(m_image.scanLine(y)); }
    // The loaded picture under the drawing (null when none).
    const QImage& Picture() const { return m_picture; }
    // Loads a picture: it is drawn at the top left and Cls restores it. A null image removes it.
    void setPicture(const QImage& picture);
    void clearPicture() { setPicture(QImage()); }
    // Keeps the image fixed when the widget is resized (for boxes whose size is set by code).
    void setFixedImageSize(bool fixed) { m_fixedImageSize = fixed; }

    // ---- scale ----
    double ScaleLeft() const { return m_scaleLeft; }
    double ScaleTop() const { return m_scaleTop; }
    double ScaleWidth() const { return m_scaleWidth; }
    double ScaleHeight() const { return m_scaleHeight; }
    void setScaleLeft(double v);
    void setScaleTop(double v);
    void setScaleWidth(double v);
    void setScaleHeight(double v);
    int ScaleMode() const { return m_scaleMode; }
    // Pixels (3) or twips (1) reset the scale to that unit over the whole box; user (0) keeps it.
    void setScaleMode(int mode);
    // Scale (x1, y1)-(x2, y2): the top-left and bottom-right corners in user units.
    void Scale(double x1, double y1, double x2, double y2);
    // Back to pixels.
    void ScaleReset() { setScaleMode(vbPixels); }
    // Converts a horizontal or vertical length between units (user units are this box's scale).
    double ScaleX(double value, int fromUnit, int toUnit) const;
    double ScaleY(double value, int fromUnit, int toUnit) const;
    PixelTransform pixelTransform() const;
    // User-unit position of a pixel's top-left corner.
    double userX(double px) const { return m_scaleLeft + px * m_scaleWidth / widthForScale(); }
    double userY(double py) const { return m_scaleTop + py * m_scaleHeight / heightForScale(); }

    // ---- pens and colours ----
    ColorLong BackColor() const { return m_backColor; }
    // Setting the background colour clears the box, as it always did.
    void setBackColor(ColorLong c);
    ColorLong ForeColor() const { return m_foreColor; }
    void setForeColor(ColorLong c) { m_foreColor = c; }
    int DrawWidth() const { return m_drawWidth; }
    void setDrawWidth(int w) { m_drawWidth = w < 1 ? 1 : w; }
    int DrawStyle() const { return m_drawStyle; }
    void setDrawStyle(int s) { m_drawStyle = s; }
    int DrawMode() const { return m_drawMode; }
    void setDrawMode(int m) { m_drawMode = m; }
    int FillStyle() const { return m_fillStyle; }
    void setFillStyle(int s) { m_fillStyle = s; }
    ColorLong FillColor() const { return m_fillColor; }
    void setFillColor(ColorLong c) { m_fillColor = c; }
    bool AutoRedraw() const { return m_autoRedraw; }
    void setAutoRedraw(bool on) { m_autoRedraw = on; }
    double CurrentX = 0;
    double CurrentY = 0;
    QFont Font() const { return font(); }
    void setFontSize(double points);
    void setFontBold(bool bold);

    // ---- drawing (coordinates in user units; colour -1 means ForeColor) ----
    void PSet(double x, double y, ColorLong colour = -1);
    void Line(double x1, double y1, double x2, double y2, ColorLong colour = -1, int form = LinePlain);
    // A line from (CurrentX, CurrentY).
    void LineTo(double x2, double y2, ColorLong colour = -1) { Line(CurrentX, CurrentY, x2, y2, colour); }
    // A circle of radius r (in horizontal user units); filled with FillColor when FillStyle is solid.
    void Circle(double x, double y, double r, ColorLong colour = -1);
    void Print(const QString& text);
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;
    // Colour of the pixel at a point, -1 outside the box.
    ColorLong Point(double x, double y) const;
    // Clears to the background colour (and the loaded picture); CurrentX and CurrentY become 0.
    void Cls();
    // Paints a picture into the rectangle (x, y, width, height) in user units; width or height
    // <= 0 means the picture's own size in pixels. The source rectangle is in source pixels
    // (a null rectangle means the whole picture).
    void PaintPicture(const QImage& source, double x, double y, double width = -1, double height = -1,
                      QRect sourceRect = QRect(), int rop = vbSrcCopy);
    // Updates the window from the image.
    void Refresh();

    // Pixel coordinates of a point (the pixel that contains it).
    QPoint toPixel(double x, double y) const;

    // ---- events (coordinates in user units) ----
    std::function<void(int button, int shift, double x, double y)> MouseDown;
    std::function<void(int button, int shift, double x, double y)> MouseMove;
    std::function<void(int button, int shift, double x, double y)> MouseUp;
    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void(int& keyCode, int shift)> KeyDown;
    std::function<void(int& keyAscii)> KeyPress;
    std::function<void(int& keyCode, int shift)> KeyUp;
    std::function<void()> Resize;
    // Whether the box has key handlers of its own.
    bool actsOnKeys() const { return KeyDown || KeyPress || KeyUp; }
    // Whether the keys act on the box: handlers of its own, or a form that hears when it gets them
    // (the keys act on the view that has them, say). Only such a box holds the keys.
    bool takesKeys() const;
    std::function<void()> Paint;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    friend class LineBatch;
    double widthForScale() const { return m_image.width() > 0 ? m_image.width() : 1; }
    double heightForScale() const { return m_image.height() > 0 ? m_image.height() : 1; }
    QPen pen(ColorLong colour) const;
    void preparePainter(QPainter& painter, ColorLong colour) const;
    void resizeImage(int width, int height);
    int buttonsOf(Qt::MouseButtons buttons) const;

    QImage m_image;
    QImage m_picture;
    double m_scaleLeft = 0, m_scaleTop = 0, m_scaleWidth = 1, m_scaleHeight = 1;
    int m_scaleMode = vbPixels;
    ColorLong m_backColor = vbWhite;
    ColorLong m_foreColor = vbBlack;
    ColorLong m_fillColor = vbBlack;
    int m_drawWidth = 1;
    int m_drawStyle = vbSolid;
    int m_drawMode = vbCopyPen;
    int m_fillStyle = vbFSTransparent;
    bool m_autoRedraw = true;
    bool m_fixedImageSize = false;
    bool m_clickPending = false;
};

// Many lines into one box with a single painter: each line as Line draws it (user units, the box's
// pen width, style and draw mode), without setting a painter up per line. For drawings of
// hundreds of thousands of segments. The box is repainted when the batch ends.
class LineBatch {
  public:
    explicit LineBatch(PictureBox& box);
    ~LineBatch();
    LineBatch(const LineBatch&) = delete;
    LineBatch& operator=(const LineBatch&) = delete;
    void line(double x1, double y1, double x2, double y2, ColorLong colour);

  private:
    PictureBox& m_box;
    QPainter m_painter;
    PixelTransform m_transform;
    ColorLong m_colour = -1;
};

} // namespace platform
