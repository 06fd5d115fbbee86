// The floating pasted picture of the fractal window: dragging, resizing and numeric placement.
// Placing and dropping it are with the overlays.
#include "design_window/FloatingPicture.h"
#include "design_window/cGrabHandles.h"
#include "design_window/frmDesign.h"
#include "design_window/frmPasteData.h"
#include "fractal_window/FractalLinks.h"
#include "fractal_window/FractalView.h"
#include "fractal_window/frmFractal.h"
#include "platform/PictureBox.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QLineEdit>

#include <cmath>

using namespace platform;

// Moves and resizes the floating pasted picture by mouse, grab handles or typed numbers, with its
// place expressed in the world units of the picture box around it. A drag begins in MouseDown,
// runs through PasteDragRect in MouseMove and ends in MouseUp, which gives picPaste a scale that
// fits its new place. Resizing stretches the separate source picture again instead of the one
// already stretched, so quality is not lost step by step. The numeric methods also serve the
// design window, chosen by a flag.
double frmFractal::pasteLeft() const {
    return picfractal->userX(picPaste->x());
}

double frmFractal::pasteTop() const {
    return picfractal->userY(picPaste->y());
}

// The position is rounded to the nearest pixel, so reading it back can differ by up to half a
// pixel. At 100 pixels per unit from an origin of 0, 0.126 becomes 12.6 and lands on 13.
void frmFractal::movePaste(double left, double top) {
    const PixelTransform t = picfractal->pixelTransform();
    picPaste->move(static_cast<int>(std::lround(t.px(left))), static_cast<int>(std::lround(t.py(top))));
}

void frmFractal::picPaste_MouseDown(int Button, int, float x, float y) {
    if (Button == vbLeftButton) {
        PasteDragging = true;
        // The picture counts as unfinished from here until PlaceFractalSelection merges it into
        // the drawing.
        PicPasteFinished = false;
        PasteGrabX = x;
        PasteGrabY = y;
        PasteDragRect = floating::rectOf(*picfractal, *picPaste);
    } else {
        fractal_links::popupPastedPictureMenu();
    }
}

void frmFractal::picPaste_MouseMove(int Button, int, float x, float y) {
    // During a move Button is a mask of held buttons, hence the bit test. PasteDragging shuts out
    // moves whose press did not begin on the picture.
    if (!(Button & vbLeftButton) || !PasteDragging) return;
    floating::dragBy(*picfractal, *picPaste, PasteDragRect, x - PasteGrabX, y - PasteGrabY);
    showCorners(PasteDragRect);
}

void frmFractal::picPaste_MouseUp(int Button, int, float, float) {
    if (Button != vbRightButton && PasteDragging) {
        PasteDragging = false;
        Globals& G = g();
        PictureBox& pic = *picfractal;
        // The corner goes to twips and back, so the scale set below starts from the same rounded
        // position that the globals hold.
        G.PicPasteXTwips = static_cast<float>(pic.ScaleX(PasteDragRect.left, vbUser, vbTwips));
        G.PicPasteYTwips = static_cast<float>(pic.ScaleY(PasteDragRect.top, vbUser, vbTwips));
        const double left = pic.ScaleX(G.PicPasteXTwips, vbTwips, vbUser);
        const double top = pic.ScaleY(G.PicPasteYTwips, vbTwips, vbUser);
        // Width and height are read before the scale changes. Only the origin moves, and points in
        // picPaste then read as world points of the drawing.
        const double w = picPaste->ScaleWidth(), h = picPaste->ScaleHeight();
        picPaste->Scale(left, top, left + w, top + h);
    }
    showPasteCorners();
}

void frmFractal::m_oPicGrabHandles_TargetReSized() {
    floating::restretch(*picfractal, *picPaste, picImagePaste->Picture());
    // The frame's measure is one pixel of the drawing in world units, so it does not grow with the
    // zoom.
    floating::drawInnerFrame(*picPaste, std::abs(picfractal->ScaleX(1, vbPixels, vbUser)));
    showPasteCorners();
}

bool frmFractal::PasteHandlesShown() const {
    return m_oPicGrabHandles->ShowHandles();
}

void frmFractal::PicPasteGrabHandles() {
    // Handles and menu mark are each flipped from their own state, so they must agree beforehand.
    // Placing or dropping the picture sets both to off.
    m_oPicGrabHandles->setShowHandles(!m_oPicGrabHandles->ShowHandles());
    QAction* resize = MDIForm1::instance().mnuPicPastePopUpResize;
    resize->setChecked(!resize->isChecked());
}

namespace {
// The floating picture and its source of the window the flag names: 1 the design window.
struct PasteBoxes {
    PictureBox* paste;
    PictureBox* source;
    PictureBox* container;
};
PasteBoxes boxesOf(std::int16_t isDesign) {
    if (isDesign != 0) {
        frmDesign& d = frmDesign::get();
        return {d.picPaste, d.picImagePaste, d.picdesign};
    }
    frmFractal& f = frmFractal::get();
    return {f.picPaste, f.picImagePaste, f.picfractal};
}
} // namespace

// Shows the rectangle in the dialog as one chosen corner plus a size, and turns the answer back
// into a top-left corner. Any result other than 1 leaves the picture untouched.
void frmFractal::picPasteSetPosition(QWidget&, std::int16_t isDesign) {
    const PasteBoxes boxes = boxesOf(isDesign);
    const floating::Rect now = floating::rectOf(*boxes.container, *boxes.paste);
    frmPasteData& dialog = frmPasteData::get();
    float x = 0, y = 0;
    interaction::cornerOf(dialog.PasteCorner, float(now.left), float(now.top), float(now.width),
                          float(now.height), x, y);
    dialog.txtX->setText(fractalview::format000(x));
    dialog.txtY->setText(fractalview::format000(y));
    // The numbers are stored beside their texts because the code after the dialog reads only the
    // numbers.
    dialog.PasteX = x;
    dialog.PasteY = y;
    dialog.PasteWidth = static_cast<float>(now.width);
    dialog.PasteHeight = static_cast<float>(now.height);
    dialog.txtWidth->setText(fractalview::format000(dialog.PasteWidth));
    dialog.txtHeight->setText(fractalview::format000(dialog.PasteHeight));
    runModal(dialog);
    if (g().DialogResult != 1) return;

    float left = 0, top = 0;
    // The corner is read again here, as the user may have picked another one; x and y then refer
    // to that corner.
    interaction::topLeftFromCorner(dialog.PasteCorner, dialog.PasteX, dialog.PasteY, dialog.PasteWidth,
                                   dialog.PasteHeight, left, top);
    floating::placeRect(*boxes.container, *boxes.paste,
                        floating::Rect{left, top, dialog.PasteWidth, dialog.PasteHeight});
    // The rectangle has to be in place first, since the resize stretches the picture into it and
    // records where it lies.
    PicPasteResize(isDesign != 0 ? static_cast<QWidget&>(frmDesign::get()) : *this, isDesign);
    showCorners(floating::rectOf(*boxes.container, *boxes.paste));
}

void frmFractal::PicPasteResize(QWidget&, std::int16_t isDesign) {
    const PasteBoxes boxes = boxesOf(isDesign);
    PictureBox& container = *boxes.container;
    floating::restretch(container, *boxes.paste, boxes.source->Picture());
    floating::drawInnerFrame(*boxes.paste, std::abs(boxes.paste->ScaleX(1, vbPixels, vbUser)));
    const floating::Rect r = floating::rectOf(container, *boxes.paste);
    if (isDesign != 0) {
        frmDesign& design = frmDesign::get();
        // For the design window the left edge in twips is kept in PasteWorldWidth and the top edge
        // in PasteWorldHeight; no size is stored here.
        design.PasteWorldWidth = static_cast<float>(container.ScaleX(r.left, vbUser, vbTwips));
        design.PasteWorldHeight = static_cast<float>(container.ScaleY(r.top, vbUser, vbTwips));
    } else {
        Globals& G = g();
        // The fractal window keeps the corner twice, in world units and in twips, just as placing
        // the picture does.
        G.PicPasteX = static_cast<float>(r.left);
        G.PicPasteY = static_cast<float>(r.top);
        G.PicPasteXTwips = static_cast<float>(container.ScaleX(r.left, vbUser, vbTwips));
        G.PicPasteYTwips = static_cast<float>(container.ScaleY(r.top, vbUser, vbTwips));
    }
}
