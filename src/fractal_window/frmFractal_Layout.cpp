// Picture size, layout and scroll bars of the fractal window.
#include "fractal_window/FractalLayout.h"
#include "fractal_window/FractalLinks.h"
#include "fractal_window/frmFractal.h"
#include "platform/Focus.h"
#include "platform/ScrollBar.h"
#include "platform/Twips.h"
#include "shell/MDIForm1.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QToolBar>

#include <algorithm>
#include <cmath>

using namespace platform;

namespace {

// Lays out the square picture, the scroll bars and the status boxes, and lets the status row hide
// boxes when the coordinate text needs more room. ResizeFractalWin collects measurements in twips,
// has fractallayout::layout work out the geometry and applies the result in pixels through px. The
// picture lies inside a viewport, so the two scroll handlers scroll by moving the picture itself.
// fitStatusRow works from the last layout, so a resize has to forget which boxes had given way
// before it places them again.
int px(double twips) {
    return twipsToPixels(twips);
}
int twips(int pixels) {
    return static_cast<int>(pixelsToTwips(pixels));
}

} // namespace

void frmFractal::placeToolbar() {
    const int h = Toolbar1->sizeHint().height();
    Toolbar1->setGeometry(0, height() - h, width(), h);
}

void frmFractal::ResizeFractalWin() {
    Globals& G = g();
    // Both flags are set ahead of the early returns below, so a minimise or restore also ends a
    // running drawing, although the pictures are then kept.
    G.IsDrawing = false;
    // The pictures are made anew: a level drawing into them ends.
    G.StopIterating = true;
    if (frame() && frame()->isMinimized()) {
        G.FractalWasMinimized = true;
        return;
    }
    // The first resize after a minimise is used up here. Going on would empty the pictures, and a
    // restored window would lose its drawing.
    if (G.FractalWasMinimized) {
        G.FractalWasMinimized = false;
        return;
    }
    if (G.FractalJustHidden) {
        G.FractalJustHidden = false;
        return;
    }
    if (G.StartupDone) fractal_links::setMainPointer(11);

    for (PictureBox* box : {picfractal, picImage3, picImage2, picMask})
        box->clearPicture();
    picImage->Cls();

    fractallayout::Input in;
    in.innerWidth = ScaleWidthTwips();
    in.innerHeight = ScaleHeightTwips();
    // The frame on both sides together: an outer width of 304 with contents of 300 gives 4 pixels,
    // then turned into twips.
    in.border = twips(picOuter->width() - picOuter->contentsRect().width());
    in.coordHeight = twips(picCoord->height());
    in.hbarHeight = twips(hbarMarble->height());
    in.vbarWidth = twips(vbarMarble->width());
    in.fixedSize = fractal_links::imageSizeUnfrozen();
    in.imageSizeTwips = G.ImageSizeTwips;
    // The text width is rounded up before the conversion, since cutting a fraction of a pixel
    // could clip the last character.
    in.digitWidth = twips(
        static_cast<int>(std::ceil(QFontMetricsF(picCoord->font()).horizontalAdvance(QStringLiteral("4")))));
    in.traceWidth = twips(static_cast<int>(
        std::ceil(QFontMetricsF(picTrace->font()).horizontalAdvance(QStringLiteral(" Trace Off")))));
    const fractallayout::Result r = fractallayout::layout(in);

    // A very small window may leave no room at all; the lower bound of 1 keeps the picture from
    // getting a zero or negative size.
    const int side = std::max(px(r.pictureSide), 1);
    picfractal->setPixelSize(side, side);
    picOuter->setGeometry(px(r.outerLeft), px(r.outerTop), std::max(px(r.outerSide), 1),
                          std::max(px(r.outerSide), 1));
    // The contents rectangle depends on the geometry just given to picOuter, so the viewport has
    // to follow it.
    viewport->setGeometry(picOuter->contentsRect());
    picfractal->move(0, 0);
    if (G.StartupDone) update();

    if (r.scrollBars) {
        hbarMarble->setGeometry(px(r.hbarLeft), px(r.hbarTop), px(r.hbarWidth), hbarMarble->height());
        hbarMarble->setMin(0);
        hbarMarble->setMax(r.scrollMax);
        hbarMarble->setSmallChange(r.smallChange);
        hbarMarble->setLargeChange(r.largeChange);
        vbarMarble->setGeometry(px(r.vbarLeft), px(r.vbarTop), vbarMarble->width(), px(r.vbarHeight));
        vbarMarble->setMin(0);
        vbarMarble->setMax(r.scrollMax);
        vbarMarble->setSmallChange(r.smallChange);
        vbarMarble->setLargeChange(r.largeChange);
        // The picture starts at its top-left corner; the bars say so.
        hbarMarble->setValue(0);
        vbarMarble->setValue(0);
        hbarMarble->show();
        vbarMarble->show();
    } else {
        hbarMarble->setValue(0);
        vbarMarble->setValue(0);
        hbarMarble->hide();
        vbarMarble->hide();
    }

    // A box that the layout hides keeps its old geometry, and the height is left alone in either
    // case.
    const auto place = [](PictureBox* box, const fractallayout::Box& b) {
        box->setVisible(b.visible);
        if (b.visible) box->setGeometry(px(b.left), px(b.top), std::max(px(b.width), 1), box->height());
    };
    // The layout decides anew which boxes show. A list left over from before would make
    // fitStatusRow bring back boxes and a width that belong to the old layout.
    StatusGaveWay.clear();
    place(picCoord, r.coord);
    place(picCount, r.count);
    place(picTrace, r.trace);
    // The progress bar shares the place of the coordinate box and stays hidden until it is wanted.
    pgrIterate->setGeometry(px(r.coord.left), px(r.coord.top), std::max(px(r.coord.width), 1),
                            picCoord->height());
    pgrIterate->hide();

    if (!G.ProgramClosing) ScaleToGlobals(false);

    // The world's y axis runs upward, so the scale height can be negative; the absolute value
    // gives the size in pixels.
    const long w = std::lround(std::abs(picfractal->ScaleX(picfractal->ScaleWidth(), vbUser, vbPixels)));
    const long h = std::lround(std::abs(picfractal->ScaleY(picfractal->ScaleHeight(), vbUser, vbPixels)));
    if (G.StartupDone) {
        fractal_links::setFractalSizeText(QStringLiteral(" %1 x %2").arg(w).arg(h));
        G.SettingsChanged = true;
    }
    G.FractalJustHidden = false;
    if (G.ChildWindowState[1][4] == 1) {
        G.ChildWindowState[1][4] = 0;
        fractal_links::offerWindowMenu();
    }
    fractal_links::clearImage(false);
    fractal_links::setMainPointer(0);
    G.PointsPlotted = false;
}

// Hides picCount, then picTrace if that is not enough, and widens picCoord over them. An empty
// text, or a hidden picPaste or picCoord, asks for no room, so boxes hidden earlier come back.
void frmFractal::fitStatusRow(const QString& coordText) {
    std::vector<PictureBox*> giving;
    // Once boxes have given way picCoord is already wider, so the measuring starts from the width
    // it had in the layout.
    int width = StatusGaveWay.empty() ? picCoord->width() : LaidOutCoordWidth;
    if (!coordText.isEmpty() && !picPaste->isHidden() && !picCoord->isHidden()) {
        const int need =
            static_cast<int>(std::ceil(QFontMetricsF(picCoord->font()).horizontalAdvance(coordText)));
        // A box hidden by an earlier call still counts as available; otherwise the next call would
        // pass over it and choose differently for the same text.
        const auto shown = [this](PictureBox* box) {
            return !box->isHidden() ||
                   std::find(StatusGaveWay.begin(), StatusGaveWay.end(), box) != StatusGaveWay.end();
        };
        for (PictureBox* box : {picCount, picTrace}) {
            if (need <= width) break;
            if (!shown(box) || box->x() < picCoord->x()) continue;
            // right() is the last pixel inside the box, hence the 1. With picCoord at 0 and a box
            // at 104 that is 40 wide, right() is 143 and the new width 144.
            width = box->geometry().right() + 1 - picCoord->x();
            giving.push_back(box);
        }
    }
    if (giving == StatusGaveWay) return;
    if (StatusGaveWay.empty()) LaidOutCoordWidth = picCoord->width();
    // Old boxes are shown before the new ones are hidden, so a box in both lists ends up hidden.
    for (PictureBox* box : StatusGaveWay)
        box->show();
    for (PictureBox* box : giving)
        box->hide();
    picCoord->resize(giving.empty() ? LaidOutCoordWidth : width, picCoord->height());
    StatusGaveWay = giving;
}

// The bar's value in twips is the picture's left edge as it stands, so a picture pushed out to the
// left needs a negative value.
void frmFractal::hbarMarble_Change() {
    picfractal->move(px(hbarMarble->Value()), picfractal->y());
    platform::focusAfterClick(picfractal);
}

void frmFractal::vbarMarble_Change() {
    picfractal->move(picfractal->x(), px(vbarMarble->Value()));
    platform::focusAfterClick(picfractal);
}
