#include "output/frmWeb.h"

#include "output/MovieFiles.h"
#include "output/MovieViewerImages.h"
#include "platform/AniGif.h"
#include "platform/ChildFrames.h"
#include "platform/Events.h"
#include "platform/KeyMarks.h"
#include "platform/Keys.h"
#include "platform/PictureBox.h"
#include "platform/System.h"
#include "platform/Twips.h"
#include "shell/MDIForm1.h"
#include "shell/Module2.h"

#include <QAction>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QFrame>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>

#include <cmath>

using namespace platform;

namespace {

constexpr int WindowItem = 13;
constexpr int MaximizeNumber = 6;

// Layout from design, in twips.
constexpr int InnerWidth = 6315, InnerHeight = 7020;
constexpr int MovieLeft = 90, MovieTop = 90;
constexpr int StatusHeight = 255;
constexpr int LoopWidth = 1890, FrameWidth = 1395, SizeWidth = 1455;
constexpr int SmallestWidth = 6435;
// Window sizes are 16-bit twips; a larger movie is shown smaller.
constexpr int LargestTwips = 32767;

struct VcrButton {
    const char* key; // null for a separator
    const char* tag;
};
constexpr VcrButton VcrButtons[] = {
    {"stop", "Stop/Reset to First Frame"},
    {"pause", "Pause"},
    {"play", "Play"},
    {nullptr, nullptr},
    {"backward", "Back One Frame"},
    {"foward", "Advance One Frame"},
    {nullptr, nullptr},
    {"loop", "Loop Continuously (On/Off)"},
    {nullptr, nullptr},
    {"slower", "Decrease speed of animation"},
    {"faster", "Increase speed of animation"},
};

// A number as the runtime prints it: a blank stands where a minus sign would.
QString number(int n) {
    return n < 0 ? QString::number(n) : QStringLiteral(" %1").arg(n);
}

PictureBox* statusPicture(QWidget* parent, const char* name) {
    auto* box = new PictureBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFocusPolicy(Qt::NoFocus);
    // The status line's small type, so that the texts fit their boxes.
    QFont font = box->font();
    font.setPointSizeF(7.5);
    box->setFont(font);
    box->setBackColor(RGB(236, 236, 236));
    return box;
}

void showText(PictureBox* box, const QString& text) {
    box->Cls();
    box->Print(text);
}

} // namespace

frmWeb& frmWeb::get() {
    frmWeb& w = MDIForm1::instance().form<frmWeb>();
    if (!w.m_loaded) w.Form_Load();
    return w;
}

frmWeb::frmWeb() {
    setObjectName(QStringLiteral("frmWeb"));
    setCaption(QStringLiteral("Fractal Movie Viewer"));
    setFocusPolicy(Qt::StrongFocus);

    Picture2 = new QFrame(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    Picture2->setFocusPolicy(Qt::StrongFocus);
    Picture2->move(twipsToPixels(MovieLeft), twipsToPixels(MovieTop));
    ucAniGIF = new AniGif(Picture2);
    ucAniGIF->setObjectName(QStringLiteral("ucAniGIF"));
    ucAniGIF->move(0, 0);
    connect(ucAniGIF, &AniGif::FrameChanged, this, [this](int frame) { ucAniGIF_FrameChanged(frame); });
    // The movie covers the box that holds the keys: the frame is drawn over it.
    markKeysOf(Picture2, Picture2);

    TlbrVCR = new QToolBar(this);
    TlbrVCR->setObjectName(QStringLiteral("TlbrVCR"));
    TlbrVCR->setIconSize(QSize(20, 20));
    for (const VcrButton& b : VcrButtons) {
        if (!b.key) {
            TlbrVCR->addSeparator();
            continue;
        }
        const QString key = QString::fromLatin1(b.key);
        auto* action = new QAction(movieviewer::toolbarIcon(key), QString(), TlbrVCR);
        action->setObjectName(key);
        action->setData(QString::fromLatin1(b.tag));
        TlbrVCR->addAction(action);
        connect(action, &QAction::triggered, this, [this, action] { TlbrVCR_ButtonClick(action); });
    }
    button(QStringLiteral("loop"))->setCheckable(true);
    // The keys belong to the window, never to a button.
    for (QWidget* w : TlbrVCR->findChildren<QWidget*>())
        w->setFocusPolicy(Qt::NoFocus);
    TlbrVCR->resize(twipsToPixels(InnerWidth), TlbrVCR->sizeHint().height());

    picLoop = statusPicture(this, "picLoop");
    picFrame = statusPicture(this, "picFrame");
    picSize = statusPicture(this, "picSize");
    picRate = statusPicture(this, "picRate");
    picRate->setToolTip(QStringLiteral("Ctrl arrow key +/- 100 ms"));
    picLoop->resize(twipsToPixels(LoopWidth), twipsToPixels(StatusHeight));
    picFrame->resize(twipsToPixels(FrameWidth), twipsToPixels(StatusHeight));
    picSize->resize(twipsToPixels(SizeWidth), twipsToPixels(StatusHeight));
    picRate->resize(twipsToPixels(InnerWidth - LoopWidth - FrameWidth - SizeWidth),
                    twipsToPixels(StatusHeight));

    // The movie area and the player leave their keys to the window.
    routeKeys(this, KeyHandlers{[this](int& code, int shift) { Form_KeyDown(code, shift); }, nullptr,
                                [this](int& code, int shift) { Form_KeyUp(code, shift); }});
    resize(twipsToPixels(InnerWidth), twipsToPixels(InnerHeight));
}

void frmWeb::Form_Load() {
    m_loaded = true;
    MDIForm1& m = MDIForm1::instance();
    if (QMdiSubWindow* f = frame()) {
        f->resize(size() + (f->size() - f->contentsRect().size()));
        Module2::Hook(this);
        const int mainWidth = static_cast<int>(pixelsToTwips(m.mdiArea->viewport()->width()));
        MoveOnView((mainWidth - Width()) / 2, 100);
    }
    applyToolTips(m.mnuEditToolTips && m.mnuEditToolTips->isChecked());
    Form_Resize();
}

QAction* frmWeb::button(const QString& key) const {
    for (QAction* a : TlbrVCR->actions())
        if (a->objectName() == key) return a;
    return nullptr;
}

void frmWeb::applyToolTips(bool on) {
    for (QAction* a : TlbrVCR->actions())
        if (!a->isSeparator()) a->setToolTip(on ? a->data().toString() : QString());
}

// ---- loading a movie ----

QString frmWeb::LoadError() const {
    return ucAniGIF->LastError();
}

bool frmWeb::loadMovie(const QString& fileName) {
    if (ucAniGIF->LoadFile(fileName, movie::viewerLimits(g().MovieMemoryBudget))) return true;
    // The movie shown was let go before the new one's frames were found damaged.
    if (ucAniGIF->FrameCount() == 0) showNoMovie();
    return false;
}

void frmWeb::showNoMovie() {
    setCaption(QStringLiteral("Fractal Movie Viewer"));
    picFrame->Cls();
    picSize->Cls();
    placeMovie();
}

bool frmWeb::ShowNewMovie(const QString& fileName) {
    if (!loadMovie(fileName)) return false;
    resetForNewMovie();
    return true;
}

bool frmWeb::OpenMovie(const QString& fileName) {
    if (!loadMovie(fileName)) return false;
    MDIForm1& m = MDIForm1::instance();
    if (m.mnuWin.size() > WindowItem) m.mnuWin[WindowItem]->setVisible(true);
    // The name loses its last four characters, the ".gif" it usually ends in.
    const QString name = QFileInfo(fileName).fileName();
    setCaption(
        QStringLiteral("Fractal Movie Viewer [%1]").arg(name.left(std::max<qsizetype>(name.size() - 4, 0))));
    // Opened from the movie creator, a window of its own, the viewer would stay behind it. It takes
    // the movie's size, in front of a maximized window.
    showAtOwnSize(*this);
    resetForNewMovie();
    return true;
}

void frmWeb::resetForNewMovie() {
    // The viewer takes the movie's size at its own place, which only a normal window has: one
    // left minimized or maximized comes back to normal first.
    if (frame() && frame()->isMinimized()) frame()->showNormal();
    if (frame()) backToOwnSize(*frame());
    Picture2->setFocus();
    showText(picLoop, QStringLiteral(" Continuous Loop: Off"));
    // A movie of many frames widens the frame box, so that its longest text shows whole, and the
    // viewer with it.
    const QString longest = QStringLiteral(" Frame") + number(ucAniGIF->FrameCount()) +
                            QStringLiteral(" of") + number(ucAniGIF->FrameCount());
    const int frameWidth =
        std::max(twipsToPixels(FrameWidth),
                 static_cast<int>(std::ceil(QFontMetricsF(picFrame->font()).horizontalAdvance(longest))) + 2);
    picFrame->resize(frameWidth, picFrame->height());
    const double smallest = SmallestWidth + pixelsToTwips(frameWidth - twipsToPixels(FrameWidth));
    const double width = std::min(ucAniGIF->ActualWidth() + 366.0, double(LargestTwips));
    const double height =
        std::min(pixelsToTwips(TlbrVCR->height()) + ucAniGIF->ActualHeight() + StatusHeight + 700.0,
                 double(LargestTwips));
    // A movie larger than the room the viewer has is shown smaller, in a viewer whose title bar
    // and close box stay on view.
    const QRect wanted(twipsToPixels(Left()), twipsToPixels(Top()), twipsToPixels(std::max(width, smallest)),
                       twipsToPixels(std::lround(height)));
    const QRect fitted = fitWithin(wanted, freeArea(this));
    // A short movie makes a short viewer: its smallest size gives way, so no band is left under the
    // movie.
    m_movieWindowHeight = fitted.height();
    Module2::Hook(this);
    Move(static_cast<int>(pixelsToTwips(fitted.x())), static_cast<int>(pixelsToTwips(fitted.y())),
         static_cast<int>(pixelsToTwips(fitted.width())), static_cast<int>(pixelsToTwips(fitted.height())));
    Form_Resize();
    ucAniGIF->Refresh();
    ucAniGIF->setLoops(1);
    ucAniGIF->setSteppedDelay(100);
    showRate();
    LoopMixedState = true;
    button(QStringLiteral("loop"))->setChecked(false);
    showText(picFrame, QStringLiteral(" Frame 1 of") + number(ucAniGIF->FrameCount()));
    const int w = static_cast<int>(std::lround(ucAniGIF->ActualWidth() / double(TwipsPerPixel)));
    const int h = static_cast<int>(std::lround(ucAniGIF->ActualHeight() / double(TwipsPerPixel)));
    showText(picSize, number(w) + QStringLiteral(" x ") + QString::number(h));
}

void frmWeb::showRate() {
    showText(picRate, number(ucAniGIF->SteppedDelay()) + QStringLiteral(" ms/frame"));
}

// ---- layout and window protocol ----

void frmWeb::Form_Resize() {
    ucAniGIF->setAction(AniGif::Pause);
    const int innerWidth = width(), innerHeight = height();
    const int statusTop = innerHeight - picLoop->height();
    picLoop->move(0, statusTop);
    picFrame->move(picLoop->x() + picLoop->width(), statusTop);
    picSize->move(picFrame->x() + picFrame->width(), statusTop);
    picRate->move(picSize->x() + picSize->width(), statusTop);
    // A window too small for the whole layout keeps every part at least a pixel in size.
    picRate->resize(std::max(1, innerWidth - picLoop->width() - picFrame->width() - picSize->width()),
                    picRate->height());
    const int toolbarTop = innerHeight - picFrame->height() - TlbrVCR->height() - twipsToPixels(30);
    TlbrVCR->setGeometry(0, toolbarTop, std::max(1, innerWidth), TlbrVCR->height());
    Picture2->resize(std::max(1, innerWidth - twipsToPixels(216)),
                     std::max(1, toolbarTop - twipsToPixels(125)));
    placeMovie();
    auto& state = g().ChildWindowState[MaximizeNumber];
    MDIForm1& m = MDIForm1::instance();
    if (state[4] == 1) {
        state[4] = 0;
        m.offerWindowMenu();
    }
}

// The whole frame is always on view: drawn smaller, with its shape kept, when the movie area is
// too small for it.
void frmWeb::placeMovie() {
    const QRect room = Picture2->contentsRect();
    QSize shown = ucAniGIF->movieSize();
    if (shown.width() > room.width() || shown.height() > room.height())
        shown = shown.scaled(room.size(), Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    ucAniGIF->setGeometry(QRect(room.topLeft(), shown));
}

void frmWeb::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    Form_Resize();
}

void frmWeb::Form_Activate() {
    MDIForm1& m = MDIForm1::instance();
    for (QAction* item : m.mnuWin)
        item->setChecked(false);
    if (!(frame() && frame()->isMinimized())) {
        if (m.mnuWin.size() > WindowItem) m.mnuWin[WindowItem]->setChecked(true);
        // The main window checks this item again whenever it is activated itself.
        g().ActiveWindowNumber = WindowItem;
    }
    DoEvents();
}

void frmWeb::Form_QueryUnload(bool& cancel, int) {
    if (g().ProgramClosing) return;
    cancel = true;
    MDIForm1& m = MDIForm1::instance();
    if (m.mnuWin.size() > WindowItem) m.mnuWin[WindowItem]->setVisible(false);
    Hide();
}

// ---- keys and buttons ----

void frmWeb::Form_KeyDown(int& keyCode, int shift) {
    switch (keyCode) {
    case vbKeySpace:
    case vbKeyA + ('F' - 'A'):
        ucAniGIF->setAction(AniGif::Forward);
        break;
    case vbKeyA + ('B' - 'A'):
        ucAniGIF->setAction(AniGif::Back);
        break;
    case vbKeyA + ('P' - 'A'):
        ucAniGIF->setAction(AniGif::Play);
        break;
    case vbKeyA + ('S' - 'A'):
        ucAniGIF->setAction(AniGif::Pause);
        break;
    default:
        break;
    }
    if (shift == vbCtrlMask) CtrlFlag = true;
}

void frmWeb::Form_KeyUp(int& keyCode, int shift) {
    const int step = shift == vbCtrlMask ? 100 : 10;
    if (keyCode == vbKeyLeft) changeDelay(step);
    if (keyCode == vbKeyRight) changeDelay(-step);
    CtrlFlag = false;
}

// A delay below 1 ms is not applied.
void frmWeb::changeDelay(int change) {
    const int delay = ucAniGIF->SteppedDelay() + change;
    if (delay < 1) return;
    ucAniGIF->setSteppedDelay(delay);
    showRate();
}

void frmWeb::TlbrVCR_ButtonClick(QAction* button) {
    const QString key = button->objectName();
    if (key == QLatin1String("stop")) {
        ucAniGIF->setAction(AniGif::Stop);
    } else if (key == QLatin1String("pause")) {
        ucAniGIF->setAction(AniGif::Pause);
    } else if (key == QLatin1String("play")) {
        ucAniGIF->setAction(AniGif::Play);
    } else if (key == QLatin1String("foward")) {
        ucAniGIF->setAction(AniGif::Forward);
    } else if (key == QLatin1String("backward")) {
        ucAniGIF->setAction(AniGif::Back);
    } else if (key == QLatin1String("loop")) {
        LoopMixedState = !LoopMixedState;
        ucAniGIF->setLoops(LoopMixedState ? 1 : 0);
        showText(picLoop, LoopMixedState ? QStringLiteral(" Continuous Loop: Off")
                                         : QStringLiteral(" Continuous Loop: On"));
        button->setChecked(!LoopMixedState);
    } else if (key == QLatin1String("slower")) {
        changeDelay(CtrlFlag ? 100 : 10);
    } else if (key == QLatin1String("faster")) {
        changeDelay(CtrlFlag ? -100 : -10);
    }
}

void frmWeb::ucAniGIF_FrameChanged(int frame) {
    showText(picFrame, QStringLiteral(" Frame") + number(frame) + QStringLiteral(" of") +
                           number(ucAniGIF->FrameCount()));
}
