// Clearing the fractal window, and the Draw-menu commands that change what lies under the
// drawing: the background and axis colours and a background picture.
#include "shell/MDIForm1.h"

#include "common/Module3.h"
#include "engine/EngineNeighbours.h"
#include "fractal_window/FractalView.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "platform/Dialogs.h"
#include "platform/Pictures.h"

#include <QAction>
#include <QFileInfo>

#include <exception>

using namespace platform;

namespace {

constexpr const char* CrLf = "\r\n";

// Both calls are needed: clearPicture removes the picture the box holds, and Cls wipes what was
// drawn on it. A null box is skipped.
void emptyPicture(PictureBox* box) {
    if (!box) return;
    box->clearPicture();
    box->Cls();
}

// The general print form of a whole number: a blank before a number that is not negative.
QString printForm(int n) {
    return n >= 0 ? QStringLiteral(" %1").arg(n) : QString::number(n);
}

// The floating picture shown again where it was placed, with its dotted frame, and its corners
// in the coordinate box.
void floatPlacedPictureAgain(frmFractal& fr) {
    PictureBox& pic = *fr.picfractal;
    PictureBox& paste = *fr.picPaste;
    paste.show();
    paste.raise();
    // The box's pixel position inside picfractal is converted to world units, so the picture is
    // described in the coordinates of the drawing beneath it.
    const double left = pic.userX(paste.x());
    const double top = pic.userY(paste.y());
    const double width = pic.ScaleX(paste.pixelWidth(), vbPixels, vbUser);
    const double height = pic.ScaleY(paste.pixelHeight(), vbPixels, vbUser); // negative: y grows upward
    // The box gets the world scale of the area it covers, so the frame below can be given in the
    // same numbers. With left 0.2 and width 0.5 its x axis runs from 0.2 to 0.7.
    paste.Scale(left, top, left + width, top + height);
    // One pixel in world units. The frame stops this far inside the right and bottom edges, as a
    // line exactly on them would fall just outside the box.
    const double d = paste.ScaleX(1, vbPixels, vbUser);
    // Saved and put back after the frame, so later drawing in this box does not inherit the
    // dotted, inverting pen.
    const int style = paste.DrawStyle(), mode = paste.DrawMode();
    paste.setDrawStyle(vbDot);
    paste.setDrawMode(vbInvert);
    paste.Line(left, top, left + width - d, top + height + d, vbWhite, LineBox);
    paste.setDrawStyle(style);
    paste.setDrawMode(mode);
    fr.picCoord->Cls();
    // Prints the lower left corner, then the upper right. With left 0.2, top 0.9, width 0.5 and
    // height -0.3 these are (0.2, 0.6) and (0.7, 0.9).
    fr.picCoord->Print(QStringLiteral("(") + fractalview::format000(left) + QLatin1Char(',') +
                       fractalview::format000(top + height) + QLatin1Char(')'));
    fr.picCoord->Print(QStringLiteral("(") + fractalview::format000(left + width) + QLatin1Char(',') +
                       fractalview::format000(top) + QLatin1Char(')'));
}

// Axes with their ticks over the picture as it is, when Show Axes is checked.
void drawAxesOver(MDIForm1& m) {
    if (m.mnuAxes->isChecked()) m.DrawFractalAxes();
}

// Grid, axes with ticks and fixed points, each when it is switched on.
void redrawOverlays(MDIForm1& m, frmFractal& fr) {
    // The order sets what lies on top: the axes cover the grid, and the fixed points cover both.
    if (m.mnudrawFractalGrid->isChecked()) fr.drawFractalGrid();
    drawAxesOver(m);
    if (m.mnuFixedPoints->isChecked()) m.DrawFixedPoints();
}

} // namespace

// Empties the picture boxes and resets the counters first, then follows the random or the
// deterministic branch, and redraws the overlays last. PointsPlotted is left alone, so a caller
// can still tell that a random drawing was showing and start it again.
void MDIForm1::ClearImage(bool keepPicture) {
    Globals& s = globals;
    if (!s.StartupDone) return;
    frmFractal& fr = frmFractal::get();
    for (PictureBox* box : {fr.picfractal, fr.picImage, fr.picImage2, fr.picMask, fr.picImageShift})
        emptyPicture(box);
    // Both flags are needed: the first ends a running drawing at its next step, the second asks
    // the deterministic loops to stop.
    s.IsDrawing = false;
    s.StopIterating = true;
    PointCount = 0;
    engine::nb::complexStartOver();
    fr.picCount->Cls();
    s.HasSelection = false;
    mnuZoom->setText(QStringLiteral("Zoom In\tPage Up"));

    // A deterministic item that is checked but disabled takes the random branch.
    if (!engine::nb::deterministicActive()) {
        if (!keepPicture) {
            // A picture still floating is made part of the emptied drawing. Otherwise a picture
            // placed earlier went with the boxes cleared above, so its flag is dropped.
            if (fr.picPaste->isVisible())
                fr.PlaceFractalSelection();
            else
                fr.HasPlacedPicture = false;
        } else {
            floatPlacedPictureAgain(fr);
        }
        if (fr.picTrace->isVisible()) {
            fr.picTrace->Cls();
            QAction* trace = mnuTrace;
            // The item's text names the state a click would bring, so a text ending in "On" means
            // that tracing is off now. A missing item is also shown as off.
            if (trace && !trace->text().endsWith(QLatin1String("On"))) {
                fr.picTrace->Print(QStringLiteral(" Trace On"));
                if (s.TracePointSet) {
                    float x = fr.TraceStartX, y = fr.TraceStartY;
                    fr.SetTracePoint(x, y);
                }
            } else {
                fr.picTrace->Print(QStringLiteral(" Trace Off"));
            }
        }
    } else {
        s.IterationLevel = 0;
        mnuZoom->setEnabled(true);
        mnuDrawZoom->setEnabled(true);
        fr.picTrace->Cls();
        // The level goes to the count box if that is visible, otherwise to the trace box.
        if (fr.picCount->isVisible()) {
            fr.picCount->Cls();
            fr.picCount->Print(printForm(s.IterationLevel));
        } else if (fr.picTrace->isVisible()) {
            fr.picTrace->Cls();
            fr.picTrace->Print(printForm(s.IterationLevel));
        }
        // -1 stands for no figure chosen yet: the initial set is drawn and the figure number then
        // becomes 0, so the next clear takes the other branch.
        if (s.InitialFigure == -1) {
            DrawInitialSet();
            if (mnuDrawDetColorItems.size() == 2) {
                mnuDrawDetColorItems[0]->setChecked(true);
                mnuDrawDetColorItems[1]->setChecked(false);
            }
            s.InitialFigure = 0;
        } else {
            bool margin = false;
            // The window is set up with the current bounds before the figure is drawn into it.
            SetUpDeterministicWindow(s.FractalXMin, s.FractalXMax, s.FractalYMin, s.FractalYMax, margin);
            bool fit = false;
            fr.DrawDetFigure(fit);
            // copy() gives picImage2 pixels of its own, so later drawing in picfractal does not
            // change this stored state.
            fr.picImage2->Image() = fr.picfractal->Image().copy();
            // Figures 7 and 8 also keep a copy in picImageShift, which must match the fractal
            // window in scale and pixel size.
            if (s.InitialFigure == 7 || s.InitialFigure == 8) {
                fr.picImageShift->Scale(s.FractalXMin, s.FractalYMax, s.FractalXMax, s.FractalYMin);
                fr.picImageShift->setPixelSize(fr.picfractal->pixelWidth(), fr.picfractal->pixelHeight());
                fr.picImageShift->Image() = fr.picfractal->Image().copy();
            }
        }
    }
    // Comes after both branches because anything drawn earlier would be covered or wiped by them.
    fr.FractalGridAxesFP();
}

void MDIForm1::mnuClear_Click() {
    ClearImage(false);
    // ClearImage does not reset this flag. Left true, it would make a later change of background
    // colour start the random drawing again.
    globals.PointsPlotted = false;
    globals.IsDrawing = false;
}

void MDIForm1::mnuDrawBackColor_Click() {
    Globals& s = globals;
    if (s.IsDrawing) return;
    frmFractal& fr = frmFractal::get();
    PictureBox& pic = *fr.picfractal;
    std::int32_t colour = 0;
    // Cancelling the colour dialog leaves the picture and the settings untouched.
    if (!Module3::ShowColor(pic.BackColor(), colour, this)) return;
    try {
        // A new background wipes the drawing, a picture held under it included.
        for (PictureBox* box : {fr.picfractal, fr.picImage2, fr.picImage}) {
            box->clearPicture();
            box->setBackColor(colour);
        }
        fr.HasPlacedPicture = false;
        // Drawn now for the case where nothing else follows; the deterministic branch paints a
        // figure over these marks and therefore draws them again at its end.
        redrawOverlays(*this, fr);
        if (s.PointsPlotted) {
            PlayGame(1, 0);
        } else if (engine::nb::deterministicChecked()) {
            if (s.InitialFigure == -1) {
                bool cancelled = false;
                DrawDetWindowFigure(0, true, true, cancelled);
                if (mnuDrawDetColorItems.size() == 2) {
                    mnuDrawDetColorItems[0]->setChecked(true);
                    mnuDrawDetColorItems[1]->setChecked(false);
                }
                s.InitialFigure = 0;
            } else {
                // Returns to the figure's own bounds, so a zoomed or shifted view is given up
                // before the figure is redrawn.
                s.FractalXMin = s.FigureXMin;
                s.FractalXMax = s.FigureXMax;
                s.FractalYMin = s.FigureYMin;
                s.FractalYMax = s.FigureYMax;
                frmfunctions& t = frmfunctions::get();
                // The boxes are not in the order of the bounds: txtWin 0 is the top, 1 the bottom,
                // 2 the left and 3 the right.
                t.txtWin[2]->setText(fractalview::format000(s.FractalXMin));
                t.txtWin[3]->setText(fractalview::format000(s.FractalXMax));
                t.txtWin[1]->setText(fractalview::format000(s.FractalYMin));
                t.txtWin[0]->setText(fractalview::format000(s.FractalYMax));
                bool margin = false;
                SetUpDeterministicWindow(s.FractalXMin, s.FractalXMax, s.FractalYMin, s.FractalYMax, margin);
                bool fit = false;
                fr.DrawDetFigure(fit);
                fr.picImage2->Image() = fr.picfractal->Image().copy();
            }
            redrawOverlays(*this, fr);
        }
        // Stored last, so an exception during the redraw skips both this and the changed mark.
        s.FractalBackColor = colour;
        s.SettingsChanged = true;
    } catch (const std::exception&) {
        // A failure ends the command; the settings are left as they were.
    }
}

void MDIForm1::mnuDrawAxisColor_Click() {
    Globals& s = globals;
    if (s.IsDrawing) return;
    std::int32_t colour = 0;
    if (!Module3::ShowColor(s.FractalAxisColor, colour, this)) return;
    try {
        // Stored before the redraw, unlike the background colour, because the axes are to appear
        // in the new colour at once.
        s.FractalAxisColor = colour;
        if (mnuAxes->isChecked()) {
            drawAxesOver(*this);
            // The fresh axes may run across the fixed points, so the marks are drawn again on top.
            if (mnuFixedPoints->isChecked()) DrawFixedPoints();
        }
        s.SettingsChanged = true;
    } catch (const std::exception&) {
    }
}

void MDIForm1::mnuDrawLoadPicture_Click() {
    Globals& s = globals;
    if (s.IsDrawing) return;
    // Deterministic figures above 6 take no background picture; mnuDrawClearBGPic_Click has the
    // matching limit of figures below 7.
    if (engine::nb::deterministicChecked() && s.InitialFigure > 6) return;
    const QString filter = Module3::OpenImageFilter();
    QString title = QStringLiteral("Open Image File");
    QString fileName;
    if (!Module3::ShowOpen(filter, BackgroundFolderSet ? BackgroundFolder : ProgramFolder, title, fileName,
                           this))
        return;
    // Remembered before the file is loaded, so the next dialog opens in this folder even if
    // loading fails.
    BackgroundFolder = QFileInfo(fileName).absolutePath();
    BackgroundFolderSet = 1;

    const LoadedPicture loaded = loadPicture(fileName);
    // A load failure arrives as a result with an error text, while a failure in the steps below
    // arrives as an exception; both end in the same message.
    if (!loaded.ok()) {
        MsgBox(QStringLiteral("Error loading image file:") + QLatin1String(CrLf) + loaded.error,
               vbExclamation, QStringLiteral("Error"));
        return;
    }
    try {
        frmFractal& fr = frmFractal::get();
        // The hidden source box takes the picture's size in pixels, one to one; fitting it to the
        // window is left to pasteToFractal.
        fr.picImagePaste->setPixelSize(loaded.image.width(), loaded.image.height());
        fr.picImagePaste->setPicture(loaded.image);
        fr.FractalGridAxesFP();
        // Set before the paste, so the flag is already in place when the picture starts to float.
        if (engine::nb::deterministicChecked()) fr.PasteIsBackground = true;
        engine::nb::pasteToFractal();
    } catch (const std::exception& e) {
        MsgBox(QStringLiteral("Error loading image file:") + QLatin1String(CrLf) +
                   QString::fromLocal8Bit(e.what()),
               vbExclamation, QStringLiteral("Error"));
    }
}

void MDIForm1::mnuDrawClearBGPic_Click() {
    Globals& s = globals;
    frmFractal& fr = frmFractal::get();
    if (s.IsDrawing || !fr.HasPlacedPicture) return;
    fr.ClearFractalPicPaste();
    // In random mode the points and the picture share the same pixels, so the whole window is
    // cleared and the drawing started again.
    if (!mnuDrawType.empty() && mnuDrawType[0]->isChecked()) {
        ClearImage(false);
        if (s.TraceOn && s.TracePointSet) {
            float x = fr.TraceStartX, y = fr.TraceStartY;
            fr.SetTracePoint(x, y);
        }
        if (s.PointsPlotted) PlayGame(1, 0);
    } else if (s.InitialFigure < 7) {
        PictureBox& pic = *fr.picfractal;
        emptyPicture(&pic);
        // The drawing is restored from a stored picture, picImage4 when overlaying and picImage3
        // otherwise, anchored at the upper left corner of the world bounds.
        pic.PaintPicture((s.OverlayOn ? fr.picImage4 : fr.picImage3)->Image(), s.FractalXMin, s.FractalYMax);
        // The stored copies are renewed as well; otherwise they would still hold the drawing with
        // the removed picture in it.
        fr.picImage2->Image() = pic.Image().copy();
        fr.picImageShift->setPixelSize(pic.pixelWidth(), pic.pixelHeight());
        fr.picImageShift->Image() = pic.Image().copy();
        fr.FractalGridAxesFP();
    }
}
