/*
 * Gathers the program's dealings with the desktop: files beside the program, the clipboard, the
 * place and size of windows, printing, and playing animations. Window functions first find the
 * outer window, which is the MDI frame for a child window, and then measure it against the area's
 * view or the screen. The placing rules run from an application-wide event filter as windows open,
 * and can also be called directly. Printing starts at the first thing drawn and needs EndDoc to
 * deliver it. The animation widget steps its frames from its own timer.
 */
#include "platform/System.h"

#include "platform/PictureClaims.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryFile>
#include <QWindow>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

// ---- program folder ----

QString programFolder(const QString& folder) {
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

// An absolute name is returned as it stands, whatever the folder.
QString programFile(const QString& name, const QString& folder) {
    return QDir(programFolder(folder)).filePath(name);
}

// ---- clipboard ----

namespace {
// Null under a plain QCoreApplication, where Qt has no clipboard; the functions below then do
// nothing or report an empty clipboard.
QClipboard* clipboard() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard()
                                                                        : nullptr;
}
} // namespace

bool clipboardAvailable() {
    return clipboard() != nullptr;
}

void clipboardClear() {
    if (QClipboard* c = clipboard()) c->clear();
}

void clipboardSetText(const QString& text) {
    if (QClipboard* c = clipboard()) c->setText(text);
}

bool clipboardHasText() {
    QClipboard* c = clipboard();
    const QMimeData* data = c ? c->mimeData() : nullptr;
    return data && data->hasText();
}

QString clipboardText() {
    QClipboard* c = clipboard();
    return c ? c->text() : QString();
}

// Format_RGB32 has no alpha channel, so transparency does not reach the clipboard.
void clipboardSetPicture(const QImage& picture) {
    if (QClipboard* c = clipboard()) c->setImage(picture.convertToFormat(QImage::Format_RGB32));
}

namespace {

// The data belongs to the clipboard and may go when its contents change, so callers read it at
// once and do not keep the pointer.
const QMimeData* clipboardData() {
    QClipboard* c = clipboard();
    return c ? c->mimeData() : nullptr;
}

// Another program's picture comes as encoded bytes under an image type; only the four picture
// formats are taken, and our own reader decodes them.
QString acceptedPictureType(const QMimeData& data) {
    // The order is the preference: when a picture is offered both as PNG and as JPEG, the PNG is
    // taken.
    for (const char* type : {"image/png", "image/bmp", "image/x-bmp", "image/gif", "image/jpeg"})
        if (data.hasFormat(QLatin1String(type))) return QLatin1String(type);
    return QString();
}

bool offersEncodedPicture(const QMimeData& data) {
    const QStringList formats = data.formats();
    return std::any_of(formats.begin(), formats.end(),
                       [](const QString& f) { return f.startsWith(QLatin1String("image/")); });
}

} // namespace

bool clipboardHasPicture() {
    const QMimeData* data = clipboardData();
    if (!data) return false;
    // A clipboard offering only, say, image/tiff counts as having no picture, which keeps this
    // answer in step with clipboardPicture.
    if (offersEncodedPicture(*data)) return !acceptedPictureType(*data).isEmpty();
    // Without encoded bytes the picture is one placed by this program itself.
    return data->hasImage();
}

QImage clipboardPicture() {
    const QMimeData* data = clipboardData();
    if (!data) return QImage();
    QImage image;
    if (offersEncodedPicture(*data)) {
        const QString type = acceptedPictureType(*data);
        // Returns here instead of trying imageData(), which would have Qt decode a format that is
        // not accepted.
        if (type.isEmpty()) return QImage();
        image = loadPictureFromData(data->data(type)).image;
    } else if (data->hasImage()) {
        image = qvariant_cast<QImage>(data->imageData());
    }
    // Bytes that could not be decoded end here as a null image, so callers must check the result
    // even after clipboardHasPicture said yes.
    return image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
}

// ---- window size limits ----

QMdiSubWindow* frameHolding(const QWidget* window) {
    // A frame has other child widgets besides the window it holds, so having a frame as parent is
    // not enough: the frame must also name this window as its content.
    auto* frame = window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
    return frame && frame->widget() == window ? frame : nullptr;
}

QWidget* outerWindow(QWidget* window) {
    if (QMdiSubWindow* frame = frameHolding(window)) return frame;
    return window;
}

void limitWindowSizePixels(QWidget* window, int minWidth, int minHeight) {
    if (!window) return;
    QWidget* outer = outerWindow(window);
    // The limits go on the outer window, so for a child window they include the frame's border and
    // title bar. Qt does not accept negative minimums, hence the floor of 0.
    outer->setMinimumSize(std::max(minWidth, 0), std::max(minHeight, 0));
    const QScreen* screen = outer->screen() ? outer->screen() : QGuiApplication::primaryScreen();
    // Four times the screen in each direction: 1920 x 1080 allows 7680 x 4320. QWIDGETSIZE_MAX is
    // the largest size Qt accepts.
    if (screen)
        outer->setMaximumSize(std::min(4 * screen->size().width(), QWIDGETSIZE_MAX),
                              std::min(4 * screen->size().height(), QWIDGETSIZE_MAX));
}

void limitWindowSize(QWidget* window, int minWidthTwips, int minHeightTwips) {
    limitWindowSizePixels(window, twipsToPixels(minWidthTwips), twipsToPixels(minHeightTwips));
}

QPoint scrolledBy(const QMdiArea& area) {
    return {area.horizontalScrollBar()->value(), area.verticalScrollBar()->value()};
}

void scrollToOrigin(QMdiArea& area) {
    area.horizontalScrollBar()->setValue(0);
    area.verticalScrollBar()->setValue(0);
}

// Scrolls the area rather than moving the window. Only a normal, shown frame in a visible area has
// a place to scroll to; a top-level window has no area and is left alone.
void scrollIntoView(QWidget* window) {
    if (!window) return;
    auto* frame = qobject_cast<QMdiSubWindow*>(outerWindow(window));
    QMdiArea* area = frame ? frame->mdiArea() : nullptr;
    if (!area || !area->isVisible() || frame->isHidden() || frame->isMinimized() || frame->isMaximized())
        return;
    // A window passing an edge shows a scroll bar, which narrows the view and may call for the
    // other bar: the bars settle first. The area shows and hides them from a queued call, which
    // comes only after the view is measured; it is laid out now instead, once for each bar.
    for (int pass = 0; pass < 2; ++pass) {
        QEvent layout(QEvent::LayoutRequest);
        QApplication::sendEvent(area, &layout);
    }
    const QRect view = area->viewport()->rect();
    const QRect placed = frame->geometry();
    // Along each side: wholly in view where it fits, else from its start, with the title bar.
    const auto by = [](int start, int end, int viewStart, int viewEnd) {
        // The result is how far to scroll. In a view from 0 to 499, a window from 450 to 649 gives
        // 150, and one starting at -30 gives -30. A window from 100 to 799 is longer than the
        // view, so its start is brought to the edge, giving 100.
        if (start < viewStart || end - start > viewEnd - viewStart) return start - viewStart;
        return end > viewEnd ? end - viewEnd : 0;
    };
    QScrollBar* across = area->horizontalScrollBar();
    QScrollBar* down = area->verticalScrollBar();
    // Scrolling across shifts the frame only sideways, so the vertical positions measured
    // beforehand still hold for the next line. The bars clamp values beyond their range.
    across->setValue(across->value() + by(placed.left(), placed.right(), view.left(), view.right()));
    down->setValue(down->value() + by(placed.top(), placed.bottom(), view.top(), view.bottom()));
}

QRect freeArea(QWidget* window) {
    QWidget* outer = outerWindow(window);
    const QScreen* screen = outer->screen() ? outer->screen() : QGuiApplication::primaryScreen();
    // The fixed size stands in only when there is no screen at all.
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
    const auto* frame = qobject_cast<QMdiSubWindow*>(outer);
    // Before the main window is on screen its area has no size worth going by.
    if (!frame || !frame->mdiArea() || !frame->mdiArea()->isVisible()) return available;
    const QMdiArea& area = *frame->mdiArea();
    // For a child window the rectangle starts at the scroll position, not at 0,0, and is no larger
    // than the screen's available space even when the area's view is.
    return QRect(scrolledBy(area), area.viewport()->size().boundedTo(available.size()));
}

// Gives the size a frame can take while leaving room for the scroll bars that the other visible
// windows call for. The frame itself is left out, since its present place must not cost it room.
// Without an area it keeps its own size.
QSize roomToFill(const QMdiSubWindow& frame) {
    const QMdiArea* area = frame.mdiArea();
    if (!area) return frame.size();
    QRect others;
    for (const QMdiSubWindow* w : area->subWindowList())
        if (w != &frame && w->isVisible()) others |= w->geometry();
    // The area shows a bar for the windows passing an edge of its view; a bar on one side takes
    // room from the other direction and may call for the second bar.
    QSize room = area->maximumViewportSize();
    const int barHeight = area->horizontalScrollBar()->sizeHint().height();
    const int barWidth = area->verticalScrollBar()->sizeHint().width();
    const auto passesAcross = [&](int width) { return others.left() < 0 || others.right() >= width; };
    const auto passesDown = [&](int height) { return others.top() < 0 || others.bottom() >= height; };
    bool across = !others.isNull() && passesAcross(room.width());
    bool down = !others.isNull() && passesDown(room.height());
    // With a view of 800 x 600, bars of 15 and other windows reaching 850 across and 590 down, the
    // horizontal bar is needed at once. It leaves 585 of height, which 590 passes, so the vertical
    // bar follows and the room is 785 x 585.
    if (across && !down) down = passesDown(room.height() - barHeight);
    if (down && !across) across = passesAcross(room.width() - barWidth);
    if (across) room.rheight() -= barHeight;
    if (down) room.rwidth() -= barWidth;
    return room;
}

// Shrinks first, then moves, so that pulling in the right or bottom edge cannot push the opposite
// one out. In an 800 x 600 area at 0,0, a 200 x 100 rectangle at 700,-20 comes to 600,0.
QRect fitWithin(const QRect& wanted, const QRect& area) {
    QRect fitted(wanted.topLeft(), wanted.size().boundedTo(area.size()));
    if (fitted.right() > area.right()) fitted.moveRight(area.right());
    if (fitted.bottom() > area.bottom()) fitted.moveBottom(area.bottom());
    if (fitted.left() < area.left()) fitted.moveLeft(area.left());
    if (fitted.top() < area.top()) fitted.moveTop(area.top());
    return fitted;
}

// ---- windows in reach ----

QRect withinReach(const QRect& wanted, const QRect& area) {
    // Unlike fitWithin this never changes the size. A rectangle too large in either direction goes
    // to the area's top left corner, where its title bar can be reached: 1000 x 300 in an 800 x
    // 600 area is placed there although its height would fit.
    if (wanted.width() > area.width() || wanted.height() > area.height())
        return QRect(area.topLeft(), wanted.size());
    return fitWithin(wanted, area);
}

namespace {

// Windows of their own on the screen; menus, tool tips and the like place themselves.
bool isTopLevel(const QWidget& w) {
    if (!w.isWindow()) return false;
    const Qt::WindowType type = w.windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool || type == Qt::SplashScreen;
}

bool isFramed(const QWidget& w) {
    return w.windowType() != Qt::SplashScreen &&
           !(w.windowFlags() & (Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint));
}

// Empty margins are also the answer before the native window exists, so callers read them as not
// known yet.
QMargins knownFrame(const QWidget& w) {
    const QWindow* handle = w.windowHandle();
    return handle && handle->handle() ? handle->frameMargins() : QMargins();
}

// Under X11 a window's frame is known only once the window manager has framed it; until then a
// framed window of ours on the screen, its parent first, has the frame it will get.
QMargins frameOf(const QWidget& window) {
    // For a window without a frame, empty margins are the true answer, so no other window's frame
    // is borrowed.
    if (!isFramed(window)) return {};
    const QMargins own = knownFrame(window);
    if (!own.isNull()) return own;
    QWidgetList others = QApplication::topLevelWidgets();
    if (const QWidget* parent = window.parentWidget()) others.prepend(parent->window());
    for (const QWidget* other : others) {
        if (other == &window || !other->isVisible() || !isTopLevel(*other) || !isFramed(*other)) continue;
        const QMargins margins = knownFrame(*other);
        if (!margins.isNull()) return margins;
    }
    return {};
}

void moveTopLevelIntoReach(QWidget& window) {
    if (window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QMargins frame = frameOf(window);
    // geometry() is the inside without the frame. With a 30 pixel title bar, an inside at 10 from
    // the top of the screen has its outer edge at -20, and the window moves down by 20.
    const QRect outer = window.geometry().marginsAdded(frame);
    const QRect placed = withinReach(outer, screen->availableGeometry());
    // Moved by as much as its inside must move, keeping its size as it is.
    if (placed != outer) window.move(window.pos() + (placed.topLeft() - outer.topLeft()));
}

void moveChildIntoReach(QMdiSubWindow& frame) {
    const QMdiArea* area = frame.mdiArea();
    // A hidden area has no settled view to measure against, and the place of a minimized or
    // maximized frame is the area's to decide.
    if (!area || !area->isVisible() || frame.isMinimized() || frame.isMaximized()) return;
    const QRect placed = withinReach(frame.geometry(), area->viewport()->rect());
    if (placed != frame.geometry()) frame.move(placed.topLeft());
}

// Places each window as it opens; a top-level window once more when it is first on the screen,
// framed by the window system.
class WindowsInReach : public QObject {
  public:
    WindowsInReach() : QObject(QCoreApplication::instance()) {}

    // Only watches: it returns false throughout, so each event goes on to its receiver. Show
    // events give the first placing, and the Expose event of a top-level window gives the second,
    // when its real frame may be known.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A window shown again by the window system (the main window restored from an icon, say)
        // is not opening: it stays where the user left it.
        if (event->type() == QEvent::Show && !event->spontaneous() && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (auto* frame = qobject_cast<QMdiSubWindow*>(widget)) {
                moveChildIntoReach(*frame);
            } else if (QMdiSubWindow* holder = frameHolding(widget)) {
                // The window inside shows before its frame does, and its activation may let the
                // area lay out its scroll bars for the frame's place out of reach: placed now, the
                // frame is measured against the whole view.
                if (holder->isVisible()) moveChildIntoReach(*holder);
            } else if (isTopLevel(*widget)) {
                // A window without a place of its own is placed by the window system; it is
                // checked once it is on the screen.
                if (widget->testAttribute(Qt::WA_Moved)) moveTopLevelIntoReach(*widget);
                // A window hidden and shown again before its first exposure is listed once.
                if (!m_opening.contains(widget)) m_opening.append(widget);
            }
        } else if (event->type() == QEvent::Expose && watched->isWindowType()) {
            auto* window = static_cast<QWindow*>(watched);
            // An Expose event also reports that a window is no longer visible; only one that is on
            // the screen is checked.
            if (!window->isExposed()) return false;
            for (qsizetype i = 0; i < m_opening.size(); ++i) {
                QWidget* widget = m_opening.at(i);
                // Entries whose widget has been destroyed are null, and fall through to be removed
                // along with the match.
                if (widget && widget->windowHandle() != window) continue;
                // Leaves the list before it is moved, so later exposures do not pull back a window
                // the user has since placed. Stepping i back keeps the entry that slides into this
                // slot from being skipped.
                m_opening.removeAt(i--);
                if (widget) moveTopLevelIntoReach(*widget);
            }
        }
        return false;
    }

  private:
    QList<QPointer<QWidget>> m_opening;
};

} // namespace

// Only shrinks, never enlarges. With 1920 x 1040 available and a frame of 30 above and 1 on the
// other sides, the inside may be 1918 x 1009. A hidden window is resized but not moved.
void fitOnScreen(QWidget& window) {
    if (window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QSize room = screen->availableGeometry().marginsRemoved(frameOf(window)).size();
    if (!room.isValid()) return;
    const QSize fitted = window.size().boundedTo(room);
    if (fitted != window.size()) window.resize(fitted);
    if (window.isVisible()) moveTopLevelIntoReach(window);
}

void moveIntoReach(QWidget* window) {
    if (!window) return;
    QWidget* outer = outerWindow(window);
    // A frame is handled even while hidden, but a top-level window only when visible.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(outer))
        moveChildIntoReach(*frame);
    else if (isTopLevel(*outer) && outer->isVisible())
        moveTopLevelIntoReach(*outer);
}

void keepWindowsInReach() {
    static QPointer<WindowsInReach> keeper; // one per application object, which owns it
    // Repeated calls change nothing. The pointer clears itself when the application object is
    // destroyed, so a later application gets a filter of its own.
    if (keeper || !QCoreApplication::instance()) return;
    keeper = new WindowsInReach;
    QCoreApplication::instance()->installEventFilter(keeper);
}

// ---- printer ----

QStringList Printer::printerNames() {
    return QPrinterInfo::availablePrinterNames();
}

QString Printer::defaultPrinterName() {
    return QPrinterInfo::defaultPrinterName();
}

Printer::Printer(const QString& printerName, const QString& pdfFile)
    : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)), m_pdfFile(pdfFile) {
    // The default printer is sought only when neither a printer nor a PDF file is named. An
    // installed printer wins over the PDF file, and a named printer that is not installed falls
    // back to the PDF file if there is one. Otherwise m_error holds the reason and the object
    // still exists.
    const QString name = !printerName.isEmpty() || !pdfFile.isEmpty() ? printerName : defaultPrinterName();
    if (!name.isEmpty() && printerNames().contains(name)) {
        m_printer->setPrinterName(name);
    } else if (!pdfFile.isEmpty()) {
        m_printer->setOutputFormat(QPrinter::PdfFormat);
    } else {
        m_error = name.isEmpty() ? QStringLiteral("There is no printer installed.")
                                 : QStringLiteral("The printer \"%1\" is not installed.").arg(name);
    }
}

Printer::~Printer() {
    // A document not finished with EndDoc is thrown away, not printed.
    if (!m_ended) KillDoc();
}

QString Printer::DeviceName() const {
    return printsToPdf() ? QStringLiteral("PDF") : m_printer->printerName();
}

bool Printer::printsToPdf() const {
    return m_printer->outputFormat() == QPrinter::PdfFormat;
}

int Printer::orientation() const {
    return m_printer->pageLayout().orientation() == QPageLayout::Landscape ? vbPRORLandscape : vbPRORPortrait;
}

void Printer::setOrientation(int o) {
    // Any value other than landscape means portrait. Qt applies a change made during printing from
    // the next page on.
    m_printer->setPageOrientation(o == vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

double Printer::Width() const {
    // A point is 20 twips: A4 at 595 x 842 points gives 11900 x 16840. Width and Height cover the
    // whole sheet, ScaleWidth and ScaleHeight only the part inside the margins.
    return std::round(m_printer->pageLayout().fullRectPoints().width() * 20.0);
}
double Printer::Height() const {
    return std::round(m_printer->pageLayout().fullRectPoints().height() * 20.0);
}
double Printer::ScaleWidth() const {
    return m_printer->pageLayout().paintRectPoints().width() * 20.0;
}
double Printer::ScaleHeight() const {
    return m_printer->pageLayout().paintRectPoints().height() * 20.0;
}

double Printer::toDevice(double twips) const {
    // There are 1440 twips to an inch, so at 1200 dots per inch 720 twips become 600 dots.
    return twips * m_printer->resolution() / 1440.0;
}
double Printer::toTwips(double device) const {
    return device * 1440.0 / m_printer->resolution();
}

QFont Printer::currentFont() const {
    QFont font(FontName);
    // Qt refuses a point size of 0 or less, so such a FontSize prints at 10 points.
    font.setPointSizeF(FontSize > 0 ? FontSize : 10);
    font.setBold(FontBold);
    return font;
}

// Each drawing method calls this first and draws only if it returns true. The first call starts
// the document, and later ones make the page break that NewPage left owing. After an error or the
// end of the document it refuses.
bool Printer::beginDrawing() {
    if (failed() || m_ended) return false;
    if (!m_painter) {
        if (printsToPdf()) {
            const QFileInfo target(m_pdfFile);
            // The PDF is built under a unique name in the target's own folder, so that the final
            // rename stays within one file system and the old file survives until then.
            QTemporaryFile reserve(target.absolutePath() + QStringLiteral("/.quillory-print-XXXXXX.pdf"));
            // The file object goes out of scope before printing starts; without this it would
            // delete the reserved file on its way out.
            reserve.setAutoRemove(false);
            if (!reserve.open()) {
                m_error = QStringLiteral("\"%1\" could not be written: %2")
                              .arg(QDir::toNativeSeparators(m_pdfFile), reserve.errorString());
                return false;
            }
            m_tempPdf = reserve.fileName();
            m_printer->setOutputFileName(m_tempPdf);
        }
        m_painter = std::make_unique<QPainter>();
        if (!m_painter->begin(m_printer.get())) {
            // Without the reset, the next call would take the painter that failed to start for one
            // already drawing.
            m_painter.reset();
            m_error =
                printsToPdf()
                    ? QStringLiteral("\"%1\" could not be written.").arg(QDir::toNativeSeparators(m_pdfFile))
                    : QStringLiteral("The printer \"%1\" could not be started.").arg(DeviceName());
            if (!m_tempPdf.isEmpty()) QFile::remove(m_tempPdf);
            return false;
        }
    }
    if (m_breakPending) {
        if (!m_printer->newPage()) {
            m_error = QStringLiteral("The printer \"%1\" could not start a new page.").arg(DeviceName());
            return false;
        }
        m_breakPending = false;
    }
    // Set by an empty text as well, so printing an empty line is enough to make a page count as
    // used.
    m_pageHasContent = true;
    return true;
}

void Printer::PaintPicture(const QImage& picture, double x, double y) {
    // The null test comes first, so a null picture neither starts the document nor makes a page.
    if (picture.isNull() || !beginDrawing()) return;
    // The size passes through twips, so the picture keeps its physical size instead of shrinking
    // to one printer dot for each pixel.
    const QRectF target(toDevice(x), toDevice(y), toDevice(pixelsToTwips(picture.width())),
                        toDevice(pixelsToTwips(picture.height())));
    m_painter->drawImage(target, picture);
}

void Printer::Box(double x1, double y1, double x2, double y2) {
    if (!beginDrawing()) return;
    // Width 0 is a cosmetic pen, one device dot wide at any resolution. The corners may come in
    // any order, as the rectangle is normalized.
    m_painter->setPen(QPen(Qt::black, 0));
    m_painter->setBrush(Qt::NoBrush);
    m_painter->drawRect(
        QRectF(QPointF(toDevice(x1), toDevice(y1)), QPointF(toDevice(x2), toDevice(y2))).normalized());
}

double Printer::TextHeight(const QString&) const {
    // This is the line height of the current font, the same for every text. Measuring needs only
    // the printer, so it does not start the document.
    return toTwips(QFontMetricsF(currentFont(), m_printer.get()).height());
}

double Printer::TextWidth(const QString& text) const {
    return toTwips(QFontMetricsF(currentFont(), m_printer.get()).horizontalAdvance(text));
}

void Printer::Print(const QString& text, bool endLine) {
    if (!beginDrawing()) return;
    const QFont font = currentFont();
    const QFontMetricsF metrics(font, m_printer.get());
    m_painter->setFont(font);
    m_painter->setPen(Qt::black);
    // CurrentY is the top of the line while drawText expects the baseline, hence the ascent. The
    // text is not wrapped at the margin.
    m_painter->drawText(QPointF(toDevice(CurrentX), toDevice(CurrentY) + metrics.ascent()), text);
    if (endLine) {
        CurrentX = 0;
        CurrentY += toTwips(metrics.height());
    } else {
        // Stays on the line, so the next Print continues right where this text ended.
        CurrentX += toTwips(metrics.horizontalAdvance(text));
    }
}

void Printer::NewPage() {
    // The break is only noted here and made when something is next drawn. Two calls in a row
    // therefore give one break, and a call just before EndDoc leaves no blank last page.
    if (m_pageHasContent) m_breakPending = true;
    m_pageHasContent = false;
    CurrentX = 0;
    CurrentY = 0;
}

bool Printer::EndDoc() {
    // A second call does nothing but repeat the outcome. A document in which nothing was drawn
    // prints nothing and writes no file.
    if (m_ended) return !failed();
    m_ended = true;
    if (m_painter) {
        // Ending the painter completes the document, so it must come before the PDF is renamed.
        const bool ended = m_painter->end();
        m_painter.reset();
        if (!ended && !failed())
            m_error = QStringLiteral("The document could not be sent to \"%1\".").arg(DeviceName());
    }
    if (!m_tempPdf.isEmpty()) {
        // A printed document is the owner's alone, also where it replaces one that others could read.
        if (!failed()) QFile::setPermissions(m_tempPdf, QFile::ReadOwner | QFile::WriteOwner);
        // The rename puts the finished file in place of an existing one in a single step. If it
        // fails, the old file is still there and the temporary one is removed below.
        if (!failed() && std::rename(QFile::encodeName(m_tempPdf).constData(),
                                     QFile::encodeName(m_pdfFile).constData()) != 0)
            m_error =
                QStringLiteral("\"%1\" could not be written: %2")
                    .arg(QDir::toNativeSeparators(m_pdfFile), QString::fromLocal8Bit(std::strerror(errno)));
        if (failed()) QFile::remove(m_tempPdf);
        m_tempPdf.clear();
    }
    return !failed();
}

void Printer::KillDoc() {
    m_ended = true;
    if (m_painter) {
        // The abort comes before the painter ends, because ending it normally would complete the
        // job. For a PDF, only the temporary file is removed and the target is not touched.
        m_printer->abort();
        if (m_painter->isActive()) m_painter->end();
        m_painter.reset();
    }
    if (!m_tempPdf.isEmpty()) {
        QFile::remove(m_tempPdf);
        m_tempPdf.clear();
    }
}

// ---- animated GIF player ----

AnimatedGif::AnimatedGif(QWidget* parent) : QWidget(parent) {
    // paintEvent fills the whole widget itself, so Qt need not clear it first, which would
    // flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_timer.setInterval(m_delay);
    connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
}

bool AnimatedGif::LoadFile(const QString& fileName) {
    // Playing stops even if loading then fails. The new movie is built aside and takes over only
    // after all the checks, so a failure keeps the earlier movie and its frame.
    m_timer.stop();
    auto movie = std::make_unique<QMovie>(fileName);
    // Keeps decoded frames, so stepping back and starting over need not decode the file again.
    movie->setCacheMode(QMovie::CacheAll);
    if (!QFileInfo(fileName).isFile()) {
        m_error = QStringLiteral("The file \"%1\" does not exist.").arg(QDir::toNativeSeparators(fileName));
        return false;
    }
    // The decoder fills the pixels a frame claims, whether or not the file holds them.
    if (!movieFileClaimsFit(fileName) || !movie->isValid() || !movie->jumpToFrame(0) ||
        movie->currentImage().isNull()) {
        m_error = QStringLiteral("\"%1\" is not an animation that can be played.")
                      .arg(QDir::toNativeSeparators(fileName));
        return false;
    }
    int count = movie->frameCount();
    if (count <= 0) {
        // The format did not say; count by reading ahead.
        count = 1;
        // A jump to index count succeeds only if there are more than count frames. For three
        // frames, jumps to 1 and 2 succeed and 3 fails, leaving count at 3. The limit ends the
        // search in an endless file.
        while (count < 100000 && movie->jumpToFrame(count))
            ++count;
        movie->jumpToFrame(0);
    }
    m_movie = std::move(movie);
    m_error.clear();
    m_frameCount = count;
    m_size = m_movie->currentImage().size();
    m_current = 0;
    m_playsDone = 0;
    resize(m_size);
    updateGeometry();
    update();
    return true;
}

void AnimatedGif::setStepDelay(int ms) {
    // One delay serves all frames: the QMovie is never started here, so the frame times in the
    // file play no part.
    m_delay = std::max(ms, 1);
    m_timer.setInterval(m_delay);
}

int AnimatedGif::ActualWidth() const {
    return int(pixelsToTwips(m_size.width()));
}
int AnimatedGif::ActualHeight() const {
    return int(pixelsToTwips(m_size.height()));
}

QImage AnimatedGif::currentImage() const {
    return m_movie ? m_movie->currentImage() : QImage();
}

// Frames count from 0 inside, but FrameChanged receives numbers from 1. It is called last, when
// the new frame is already current, and not at all if the jump fails.
void AnimatedGif::showFrame(int index) {
    if (!m_movie || m_frameCount == 0) return;
    index = std::clamp(index, 0, m_frameCount - 1);
    if (!m_movie->jumpToFrame(index)) return;
    m_current = index;
    update();
    if (FrameChanged) FrameChanged(m_current + 1);
}

void AnimatedGif::setAction(int action) {
    if (!m_movie) return;
    switch (action) {
    case aniStop:
        m_timer.stop();
        m_playsDone = 0;
        showFrame(0);
        break;
    case aniPlay:
        // Play while playing changes nothing, and a single frame needs no timer. Otherwise it goes
        // on from the current frame, or from the first when the last is showing, and counts its
        // plays anew, also after a pause.
        if (m_timer.isActive() || m_frameCount < 2) break;
        m_playsDone = 0;
        if (m_current == m_frameCount - 1) showFrame(0);
        m_timer.start();
        break;
    case aniPause:
        m_timer.stop();
        break;
    case aniForward:
        m_timer.stop();
        showFrame((m_current + 1) % m_frameCount);
        break;
    case aniBack:
        m_timer.stop();
        // Adding the count before the remainder avoids a negative index: with three frames, back
        // from frame 0 gives 2 % 3, the last one. A loaded movie has at least one frame, so the
        // divisor is not 0.
        showFrame((m_current + m_frameCount - 1) % m_frameCount);
        break;
    default:
        break;
    }
}

void AnimatedGif::tick() {
    if (m_current + 1 < m_frameCount) {
        showFrame(m_current + 1);
        return;
    }
    // A play counts as done only after the last frame has had its full delay. With two loops of
    // three frames the order is 0 1 2 0 1 2, and then the timer stops with the last frame still
    // showing. Zero loops never stops.
    ++m_playsDone;
    if (m_loops != 0 && m_playsDone >= m_loops) {
        m_timer.stop();
        return;
    }
    showFrame(0);
}

void AnimatedGif::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The background also shows through transparent pixels and around the picture, which is drawn
    // unscaled at the top left.
    p.fillRect(rect(), palette().window());
    if (m_movie) p.drawImage(0, 0, m_movie->currentImage());
}

} // namespace platform
