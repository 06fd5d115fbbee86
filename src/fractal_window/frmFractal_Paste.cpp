// The floating pasted picture of the fractal window: dragging, resizing and numeric placement.
// Placing and dropping it are with the overlays.
#include "design_window/frmDesign.h"
#include "fractal_window/FractalLinks.h"
#include "fractal_window/FractalView.h"
#include "fractal_window/frmFractal.h"
#include "platform/PictureBox.h"
#include "shell/MDIForm1.h"

#include <cmath>

using namespace platform;
using fractalview::format000;

namespace {

// A floating picture's rectangle in its container's world units (Height positive, y up).
struct PasteRect {
    double left = 0, top = 0, width = 0, height = 0;
};

PasteRect rectOf(const PictureBox& container, const QWidget& paste) {
    PasteRect r;
    r.left = container.userX(paste.x());
    r.top = container.userY(paste.y());
    r.width = container.ScaleX(paste.width(), vbPixels, vbUser);
    r.height = -container.ScaleY(paste.height(), vbPixels, vbUser);
    return r;
}

QString cornersText(const PasteRect& r) {
    return QStringLiteral("(") + format000(r.left) + QLatin1Char(',') + format000(r.top - r.height) +
           QStringLiteral(")(") + format000(r.left + r.width) + QLatin1Char(',') + format000(r.top) +
           QLatin1Char(')');
}

// Moves and sizes a floating picture to a world rectangle of its container.
void placeRect(const PictureBox& container, PictureBox& paste, const PasteRect& r) {
    const PixelTransform t = container.pixelTransform();
    const int x0 = static_cast<int>(std::lround(t.px(r.left)));
    const int y0 = static_cast<int>(std::lround(t.py(r.top)));
    const int x1 = static_cast<int>(std::lround(t.px(r.left + r.width)));
    const int y1 = static_cast<int>(std::lround(t.py(r.top - r.height)));
    paste.move(x0, y0);
    paste.setPixelSize(std::max(1, x1 - x0), std::max(1, y1 - y0));
}

// The floating picture takes its source stretched to its box, and the scale of its place.
void restretch(const PictureBox& container, PictureBox& paste, const PictureBox& source) {
    const PasteRect r = rectOf(container, paste);
    paste.clearPicture();
    paste.Scale(r.left, r.top, r.left + r.width, r.top - r.height);
    const QImage& from = source.Picture().isNull() ? source.Image() : source.Picture();
    if (!from.isNull())
        paste.setPicture(from.scaled(paste.pixelWidth(), paste.pixelHeight(), Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation));
    paste.Cls();
}

} // namespace

double frmFractal::pasteLeft() const {
    return picfractal->userX(picPaste->x());
}

double frmFractal::pasteTop() const {
    return picfractal->userY(picPaste->y());
}

void frmFractal::movePaste(double left, double top) {
    const PixelTransform t = picfractal->pixelTransform();
    picPaste->move(static_cast<int>(std::lround(t.px(left))), static_cast<int>(std::lround(t.py(top))));
}

void frmFractal::drawPasteFrame(PictureBox& paste, double d) {
    const int mode = paste.DrawMode();
    paste.setDrawStyle(vbDot);
    paste.setDrawMode(vbInvert);
    const double left = paste.ScaleLeft(), top = paste.ScaleTop();
    paste.Line(left, top, left + paste.ScaleWidth() - d, top + paste.ScaleHeight() + d, vbWhite, LineBox);
    paste.setDrawMode(mode);
    paste.setDrawStyle(vbSolid);
}

void frmFractal::picPaste_MouseDown(int Button, int, float x, float y) {
    if (Button == vbLeftButton) {
        PasteDragging = true;
        PicPasteFinished = false;
        PasteGrabX = x;
        PasteGrabY = y;
    } else {
        fractal_links::popupPastedPictureMenu();
    }
}

void frmFractal::picPaste_MouseMove(int Button, int, float x, float y) {
    if (!(Button & vbLeftButton) || !PasteDragging) return;
    movePaste(pasteLeft() + (x - PasteGrabX), pasteTop() + (y - PasteGrabY));
    showPasteCorners();
}

void frmFractal::picPaste_MouseUp(int Button, int, float, float) {
    if (Button != vbRightButton) {
        PasteDragging = false;
        Globals& G = g();
        PictureBox& pic = *picfractal;
        G.PicPasteXTwips = static_cast<float>(pic.ScaleX(pasteLeft(), vbUser, vbTwips));
        G.PicPasteYTwips = static_cast<float>(pic.ScaleY(pasteTop(), vbUser, vbTwips));
        const double left = pic.ScaleX(G.PicPasteXTwips, vbTwips, vbUser);
        const double top = pic.ScaleY(G.PicPasteYTwips, vbTwips, vbUser);
        movePaste(left, top);
        const double w = picPaste->ScaleWidth(), h = picPaste->ScaleHeight();
        picPaste->Scale(pasteLeft(), pasteTop(), pasteLeft() + w, pasteTop() + h);
    }
    showPasteCorners();
}

void frmFractal::m_oPicGrabHandles_TargetReSized() {
    restretch(*picfractal, *picPaste, *picImagePaste);
    drawPasteFrame(*picPaste, std::abs(picfractal->ScaleX(1, vbPixels, vbUser)));
    showPasteCorners();
}

void frmFractal::PicPasteGrabHandles() {
    m_pasteHandlesShown = !m_pasteHandlesShown;
    fractal_links::showPasteHandles(m_pasteHandlesShown);
    if (QAction* resize = fractal_links::menuItem("mnuPicPastePopUpResize"))
        resize->setChecked(!resize->isChecked());
}

void frmFractal::picPasteSetPosition(QWidget& f, std::int16_t isDesign) {
    auto* p = f.findChild<PictureBox*>(QStringLiteral("picPaste"));
    auto* container = p ? qobject_cast<PictureBox*>(p->parentWidget()) : nullptr;
    if (!p || !container) return;
    const PasteRect now = rectOf(*container, *p);
    fractal_links::Placement placement;
    placement.PasteCorner = fractal_links::lastPlacementCorner();
    float x = 0, y = 0;
    interaction::cornerOf(placement.PasteCorner, float(now.left), float(now.top), float(now.width),
                          float(now.height), x, y);
    placement.PasteX = x;
    placement.PasteY = y;
    placement.PasteWidth = static_cast<float>(now.width);
    placement.PasteHeight = static_cast<float>(now.height);
    if (!fractal_links::askPlacement(placement)) return;

    float left = 0, top = 0;
    interaction::topLeftFromCorner(placement.PasteCorner, placement.PasteX, placement.PasteY,
                                   placement.PasteWidth, placement.PasteHeight, left, top);
    placeRect(*container, *p, PasteRect{left, top, placement.PasteWidth, placement.PasteHeight});
    PicPasteResize(f, isDesign);
    picCoord->Cls();
    picCoord->Print(cornersText(rectOf(*container, *p)));
}

void frmFractal::PicPasteResize(QWidget& f, std::int16_t isDesign) {
    auto* p = f.findChild<PictureBox*>(QStringLiteral("picPaste"));
    auto* source = f.findChild<PictureBox*>(QStringLiteral("picImagePaste"));
    auto* container = p ? qobject_cast<PictureBox*>(p->parentWidget()) : nullptr;
    if (!p || !source || !container) return;
    restretch(*container, *p, *source);
    drawPasteFrame(*p, std::abs(p->ScaleX(1, vbPixels, vbUser)));
    const PasteRect r = rectOf(*container, *p);
    if (isDesign != 0) {
        frmDesign& design = frmDesign::get();
        design.PasteWorldWidth = static_cast<float>(container->ScaleX(r.left, vbUser, vbTwips));
        design.PasteWorldHeight = static_cast<float>(container->ScaleY(r.top, vbUser, vbTwips));
    } else {
        Globals& G = g();
        G.PicPasteX = static_cast<float>(r.left);
        G.PicPasteY = static_cast<float>(r.top);
        G.PicPasteXTwips = static_cast<float>(container->ScaleX(r.left, vbUser, vbTwips));
        G.PicPasteYTwips = static_cast<float>(container->ScaleY(r.top, vbUser, vbTwips));
    }
}
