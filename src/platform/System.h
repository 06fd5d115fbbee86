#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QMovie>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class QMdiArea;
class QMdiSubWindow;
class QPainter;
class QPrinter;

// Services of the desktop: the program folder, the clipboard, the printer, window size limits
// and the animated-GIF player. (Web and mail links are opened by platform::openUrl, Dialogs.h.)
namespace platform {

// ---- program folder ----

// The folder the program's own files live in: the given folder when not empty (the main window
// keeps its own), else the folder of the executable.
QString programFolder(const QString& folder = QString());
// A file of the program folder.
QString programFile(const QString& name, const QString& folder = QString());

// ---- clipboard ----

// False when the program has no clipboard to use.
bool clipboardAvailable();
void clipboardClear();
void clipboardSetText(const QString& text);
bool clipboardHasText();
QString clipboardText();
// Puts a picture on the clipboard (as a bitmap for other programs).
void clipboardSetPicture(const QImage& picture);
// A picture this program put there, or one another program offers as BMP, GIF, PNG or JPEG.
bool clipboardHasPicture();
// The clipboard's picture as Format_RGB32; null when it holds none or it cannot be read.
QImage clipboardPicture();

// ---- window size limits ----

// Gives a window the limits the classic window hook gave: a minimum size in twips and a maximum
// of four times the screen. For a form inside the MDI area the frame is limited.
void limitWindowSize(QWidget* window, int minWidthTwips, int minHeightTwips);
// The same with a minimum in pixels (the plain windows: 150 x 150).
void limitWindowSizePixels(QWidget* window, int minWidth, int minHeight);

// How far the MDI area is scrolled: the point of its contents at the top-left corner of its view,
// in pixels. A child window's Left and Top count from the contents' origin, so that scrolling
// moves no window within the area.
QPoint scrolledBy(const QMdiArea& area);
// The frame in an MDI area that holds `window` as its child window; null for any other widget.
QMdiSubWindow* frameHolding(const QWidget* window);
// The window as the desktop places it: the frame holding a child window, else the window itself.
QWidget* outerWindow(QWidget* window);
// Brings the area's view back to the origin of its contents.
void scrollToOrigin(QMdiArea& area);
// Scrolls the MDI area's view as little as it must to bring a child window wholly into view; of a
// window larger than the view, its top-left corner with its title bar. The window keeps its place
// in the area: the view comes to it.
void scrollIntoView(QWidget* window);
// The room a window has to open in: for a form inside the MDI area the part of the area on view
// (once the area is on screen), in the coordinates its Left and Top count in; otherwise the part
// of its screen that task bars and docks leave free, in screen coordinates. Never larger than
// that free part of the screen.
QRect freeArea(QWidget* window);
// The size at which a child window fills the area's view: the whole view, less the scroll bars
// that the other windows need for passing its edges, so that the child itself needs none.
QSize roomToFill(const QMdiSubWindow& frame);
// A geometry no larger than the area, moved in only as far as it must be to lie inside it, so
// that its title bar and close box can be reached.
QRect fitWithin(const QRect& wanted, const QRect& area);

// ---- windows in reach ----

// A rectangle of the same size, moved only as far as it must be to lie wholly inside the area;
// one larger than the area goes to the area's top-left corner.
QRect withinReach(const QRect& wanted, const QRect& area);
// Moves a window into reach: a form inside the MDI area wholly inside the area's viewport (once
// the area is on screen), a top-level window with its frame wholly on its screen's free area.
// Neither is made smaller; minimized and maximized windows stay as they are.
void moveIntoReach(QWidget* window);
// Makes a top-level window no larger than its screen's free area, its frame included once the
// window system has framed it, and moves it into reach. Never makes it larger.
void fitOnScreen(QWidget& window);
// Every window that opens from now on opens in reach (as moveIntoReach places it). A top-level
// window is placed again once the window system has framed it, when its frame turns out larger
// than guessed or the window system put it out of reach. Installed once for the application.
void keepWindowsInReach();

// ---- printer ----

// The printer object: a print position, a font and drawing in twips from the top-left corner of
// the page's drawable area. Nothing reaches the printer until something is drawn; a page break
// on a page that holds nothing yet is ignored, so no empty sheets come out. Where there is no
// printer (or none is named and pdfFile is given) the pages go into a PDF file instead.
class Printer {
  public:
    // Names of the installed printers, and the system's default one (empty when none).
    static QStringList printerNames();
    static QString defaultPrinterName();

    // Prints on the installed printer of that name. Otherwise, with a pdfFile, the pages go
    // into that file (replacing it only when the document ends well); with neither a name nor
    // a file, the default printer is used.
    explicit Printer(const QString& printerName = QString(), const QString& pdfFile = QString());
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // The printer printed on, or "PDF" when the pages go into a file.
    QString DeviceName() const;
    bool printsToPdf() const;

    enum Orientation { vbPRORPortrait = 1, vbPRORLandscape = 2 };
    int orientation() const;
    // Takes effect from the next page.
    void setOrientation(int orientation);

    // Page size and drawable size in twips.
    double Width() const;
    double Height() const;
    double ScaleWidth() const;
    double ScaleHeight() const;

    double CurrentX = 0;
    double CurrentY = 0;
    QString FontName = QStringLiteral("Courier New");
    double FontSize = 10;
    bool FontBold = false;

    // Draws a picture at its own size (one pixel is one screen pixel: 15 twips).
    void PaintPicture(const QImage& picture, double x, double y);
    // A black rectangle outline from (x1, y1) to (x2, y2).
    void Box(double x1, double y1, double x2, double y2);
    double TextHeight(const QString& text) const;
    double TextWidth(const QString& text) const;
    // Prints at the print position; endLine moves to the start (x 0) of the next line,
    // otherwise the position moves past the text.
    void Print(const QString& text, bool endLine = true);
    // Ends the page (the position goes back to the top-left corner).
    void NewPage();
    // Sends the document; false when it failed (see error()).
    bool EndDoc();
    // Drops the document (nothing more is printed; a PDF is not written).
    void KillDoc();

    bool failed() const { return !m_error.isEmpty(); }
    QString error() const { return m_error; }

  private:
    bool beginDrawing();
    QFont currentFont() const;
    double toDevice(double twips) const;
    double toTwips(double device) const;

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    QString m_pdfFile;
    QString m_tempPdf;
    QString m_error;
    bool m_pageHasContent = false;
    bool m_breakPending = false;
    bool m_ended = false;
};

// ---- animated GIF player ----

// Plays an animated GIF at a stepped delay chosen by the viewer (not the file's frame times),
// once or continuously, and steps frame by frame either way. Shows the frame at its own size.
class AnimatedGif : public QWidget {
    Q_OBJECT
  public:
    enum Action { aniStop = 0, aniPlay = 1, aniPause = 2, aniForward = 3, aniBack = 5 };

    explicit AnimatedGif(QWidget* parent = nullptr);

    // Loads a file and shows its first frame; false (and nothing loaded) when it cannot be read.
    bool LoadFile(const QString& fileName);
    QString error() const { return m_error; }
    void Refresh() { update(); }

    // Milliseconds between frames (at least 1).
    int StepDelay() const { return m_delay; }
    void setStepDelay(int ms);
    // 0: loop continuously; n: play n times, then stay on the last frame.
    int Loops() const { return m_loops; }
    void setLoops(int loops) { m_loops = loops < 0 ? 0 : loops; }
    // 0 stop (back to the first frame), 1 play, 2 pause, 3 one frame forward, 5 one frame back.
    void setAction(int action);
    void play() { setAction(aniPlay); }
    void stop() { setAction(aniStop); }
    void pause() { setAction(aniPause); }

    bool isPlaying() const { return m_timer.isActive(); }
    int FrameCount() const { return m_frameCount; }
    // Frame shown now, from 1 (0 when nothing is loaded).
    int CurrentFrame() const { return m_frameCount ? m_current + 1 : 0; }
    QImage currentImage() const;
    // Size of the animation, in twips and in pixels.
    int ActualWidth() const;
    int ActualHeight() const;
    QSize frameSize() const { return m_size; }

    // Called with the number (from 1) of the frame now shown.
    std::function<void(int frame)> FrameChanged;

    QSize sizeHint() const override { return m_size.isValid() ? m_size : QSize(1, 1); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void showFrame(int index);
    void tick();

    std::unique_ptr<QMovie> m_movie;
    QTimer m_timer;
    QString m_error;
    QSize m_size;
    int m_frameCount = 0;
    int m_current = 0;
    int m_delay = 100;
    int m_loops = 1;
    int m_playsDone = 0;
};

} // namespace platform
