// The floating picture: a picture put into the design or the fractal window floats over the
// drawing, is dragged, resized with its grab handles and then placed as the background.
#include "design_window/frmDesign.h"

#include "design_window/FloatingPicture.h"
#include "design_window/cGrabHandles.h"
#include "fractal_window/frmFractal.h"
#include "platform/Events.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QCursor>
#include <QMdiSubWindow>
#include <QMenu>

#include <cmath>

using namespace platform;

namespace {

// What PasteTo needs of the window a picture floats in.
struct PasteWindow {
    Form* form = nullptr;
    PictureBox* area = nullptr;   // the drawing area, container of the floating picture
    PictureBox* source = nullptr; // the picture at its natural size
    PictureBox* coord = nullptr;
    bool* finished = nullptr;
    double x0 = 0, y0 = 0; // world left and top of the drawing
};

} // namespace

void frmDesign::PasteTo(PictureBox* target, const QString& name) {
    if (!target) return;
    const Globals& s = g();
    PasteWindow w;
    if (name.compare(QLatin1String("frmfractal"), Qt::CaseInsensitive) == 0) {
        frmFractal& f = frmFractal::get();
        w = {&f, f.picfractal, f.picImagePaste, f.picCoord, &f.PicPasteFinished, s.FractalXMin, s.FractalYMax};
    } else if (name.compare(QLatin1String("frmdesign"), Qt::CaseInsensitive) == 0) {
        w = {this, picdesign, picImagePaste, picCoord, &PicPasteFinished, s.DesignXMin, s.DesignYMax};
    } else {
        return;
    }
    const QImage& source = w.source->Picture();
    if (source.isNull()) return;
    PictureBox& area = *w.area;
    const double pw = std::abs(area.ScaleX(source.width(), vbPixels, vbUser));
    const double ph = std::abs(area.ScaleY(source.height(), vbPixels, vbUser));
    const double W = std::abs(area.ScaleWidth()), H = std::abs(area.ScaleHeight());
    const floating::Rect r = floating::fitPicture(pw, ph, W, H, w.x0, w.y0);

    target->hide();
    floating::placeRect(area, *target, r);
    floating::restretch(area, *target, source);

    if (QMdiSubWindow* frame = w.form->frame(); frame && frame->isMinimized()) frame->showNormal();
    w.form->Show();
    // On the window's own control, which shows them: the window sees its keys first wherever
    // they are.
    w.form->SetFocus();
    DoEvents();

    *w.finished = false;
    w.coord->Cls();
    w.coord->Print(floating::cornersText(floating::rectOf(area, *target)));
    target->show();
    target->raise();
    floating::drawInnerFrame(*target, std::abs(area.ScaleX(1, vbPixels, vbUser)));
}

void frmDesign::drawPicPasteAnts() {
    floating::drawInnerFrame(*picPaste, std::abs(picdesign->ScaleX(1, vbPixels, vbUser)));
}

void frmDesign::PlaceDesignSelection() {
    if (!picPaste->isVisible()) return;
    // A new background replaces the old one, and nothing drawn so far becomes part of it.
    picdesign->clearPicture();
    picdesign->Cls();
    // Painted where it shows, to the pixel.
    const double left = picdesign->userX(picPaste->x()), top = picdesign->userY(picPaste->y());
    picPaste->hide();
    picPaste->Cls();
    picdesign->PaintPicture(picPaste->Image(), left, top);
    picdesign->setPicture(picdesign->Image());
    if (!PolyDrawing) {
        DrawDesign(false);
        if (g().ChaosGameMode != 0) DrawCGDesign(-1, false);
    }
    PicPasteFinished = true;
    HasPlacedPicture = true;
    m_oPicGrabHandles->setShowHandles(false);
    MDIForm1::instance().mnuPicPastePopUpResize->setChecked(false);
}

void frmDesign::DesPicPasteGrabHandles() {
    m_oPicGrabHandles->setShowHandles(!m_oPicGrabHandles->ShowHandles());
    QAction* resize = MDIForm1::instance().mnuPicPastePopUpResize;
    resize->setChecked(!resize->isChecked());
}

// Esc with nothing selected lifts the placed background off as a floating picture again.
void frmDesign::liftPlacedPicture() {
    picdesign->clearPicture();
    DrawDesign(false);
    picPaste->show();
    picPaste->raise();
    const floating::Rect r = floating::rectOf(*picdesign, *picPaste);
    const double sw = picPaste->ScaleWidth(), sh = picPaste->ScaleHeight();
    picPaste->Scale(r.left, r.top, r.left + sw, r.top + sh);
    const double p = std::abs(picPaste->ScaleX(1, vbPixels, vbUser));
    const int width = picPaste->DrawWidth(), style = picPaste->DrawStyle(), mode = picPaste->DrawMode();
    picPaste->setDrawWidth(2);
    picPaste->setDrawStyle(vbDot);
    picPaste->setDrawMode(vbInvert);
    picPaste->Line(r.left, r.top, r.left + sw - p, r.top + sh + p, vbWhite, LineBox);
    picPaste->setDrawWidth(width);
    picPaste->setDrawStyle(style);
    picPaste->setDrawMode(mode);
    PicPasteFinished = false;
    showPasteCorners();
}

// ---- dragging and resizing ----

void frmDesign::picPaste_MouseDown(int Button, int, double X, double Y) {
    if (Button == vbLeftButton) {
        DragInProgress = true;
        PicPasteFinished = false;
        DragStartX = static_cast<float>(X);
        DragStartY = static_cast<float>(Y);
        DragRect = floating::rectOf(*picdesign, *picPaste);
        return;
    }
    MDIForm1::instance().mnuPicPastePopUpMenu->popup(QCursor::pos());
}

void frmDesign::picPaste_MouseMove(int Button, int, double X, double Y) {
    if (!(Button & vbLeftButton) || !DragInProgress) return;
    // The picture's own coordinates stay put during the drag, so X and Y stay relative to the
    // grab point.
    floating::dragBy(*picdesign, *picPaste, DragRect, X - DragStartX, Y - DragStartY);
    picCoord->Cls();
    picCoord->Print(floating::cornersText(DragRect));
}

void frmDesign::picPaste_MouseUp(int Button, int, double, double) {
    if (Button == vbRightButton) {
        m_oPicGrabHandles->setShowHandles(!m_oPicGrabHandles->ShowHandles());
    } else if (DragInProgress) {
        DragInProgress = false;
        picPaste->Scale(DragRect.left, DragRect.top, DragRect.left + picPaste->ScaleWidth(),
                        DragRect.top + picPaste->ScaleHeight());
    }
    showPasteCorners();
}

void frmDesign::m_oPicGrabHandles_TargetReSized() {
    floating::restretch(*picdesign, *picPaste, picImagePaste->Picture());
    drawPicPasteAnts();
    showPasteCorners();
}
