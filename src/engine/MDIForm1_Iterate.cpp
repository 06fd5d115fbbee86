// The deterministic drawing on the main window: one level per Iterate, the initial set, the
// random / deterministic switch and the Draw-menu items of the deterministic mode.
#include "engine/DeterministicLinks.h"
#include "figures/FigureGeometry.h"
#include "fractal_window/FractalView.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QMenu>
#include <QProgressBar>
#include <QScopeGuard>

#include <exception>

using namespace platform;

namespace {

QAction* addItem(QMenu* menu, const QString& name, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    return a;
}

// The level counter: the number with a blank for its sign, and the suffix of a recursive drawing.
QString levelText(int level, const QString& suffix) {
    // A level of 3 gives " 3", or " 3 w/Rec" with that suffix, and -1 gives "-1" without a blank.
    return (level < 0 ? QString::number(level) : QLatin1Char(' ') + QString::number(level)) + suffix;
}

void printLevel(frmFractal& fr, int level, const QString& suffix) {
    // The count box is preferred and the trace box stands in when only that one shows. With both
    // hidden nothing is printed.
    PictureBox* box = fr.picCount->isVisible()   ? fr.picCount
                      : fr.picTrace->isVisible() ? fr.picTrace
                                                 : nullptr;
    if (!box) return;
    box->Cls();
    box->Print(levelText(level, suffix));
}

// The shift buffer takes the window's scale and the drawing.
void copyToShiftBuffer(frmFractal& fr) {
    const Globals& G = g();
    // The buffer takes the window's pixel size before its scale, so the same user coordinates fall
    // on the same pixels in both. The image is copied deeply, and later drawing in the window does
    // not reach the buffer.
    fr.picImageShift->setPixelSize(fr.picfractal->pixelWidth(), fr.picfractal->pixelHeight());
    fr.picImageShift->Scale(G.FractalXMin, G.FractalYMax, G.FractalXMax, G.FractalYMin);
    fr.picImageShift->Image() = fr.picfractal->Image().copy();
}

// A work picture with the size of the drawing and its scale widened by the 30-twip strip.
void giveWindowScale(frmFractal& fr, PictureBox* box, double strip) {
    // The pixel size stays that of the window while the scale covers a little more. With bounds 0
    // to 1 both ways and a strip of 0.1, left is 0, width 1.1, top 1 and height -1.1; the negative
    // height makes y grow upwards.
    const Globals& G = g();
    box->setPixelSize(fr.picfractal->pixelWidth(), fr.picfractal->pixelHeight());
    box->setScaleLeft(G.FractalXMin);
    box->setScaleWidth((G.FractalXMax + strip) - G.FractalXMin);
    box->setScaleTop(G.FractalYMax);
    box->setScaleHeight(-((G.FractalYMax - G.FractalYMin) + strip));
}

} // namespace

void MDIForm1::buildDeterministicMenu() {
    // The mode pair, the initial set, its colours and the overlay switch.
    mnuDraw->addSeparator();
    // Place 0 is random and place 1 deterministic, the same numbers that mnuDrawType_Click takes
    // as its Index.
    mnuDrawType.assign(2, nullptr);
    mnuDrawType[0] = addItem(mnuDraw, QStringLiteral("mnuDrawType0"), QStringLiteral("&Random\tF7"));
    mnuDrawType[1] = addItem(mnuDraw, QStringLiteral("mnuDrawType1"), QStringLiteral("&Deterministic\tF8"));
    for (int i = 0; i < 2; ++i) {
        mnuDrawType[i]->setCheckable(true);
        mnuDrawType[i]->setShortcut(QKeySequence(i == 0 ? Qt::Key_F7 : Qt::Key_F8));
        connect(mnuDrawType[i], &QAction::triggered, this, [this, i] {
            // The switch itself decides the check marks (it refuses while a drawing runs).
            const bool was = globals.RandomAlgorithm;
            // Qt has already flipped the clicked item when triggered arrives, and
            // mnuDrawType_Click ignores an item that is checked. Restoring the marks first lets it
            // run: with Deterministic clicked in random mode, item 0 is checked and item 1
            // unchecked again before the call.
            mnuDrawType[0]->setChecked(was);
            mnuDrawType[1]->setChecked(!was);
            mnuDrawType_Click(static_cast<std::int16_t>(i));
        });
    }
    mnuDrawType[0]->setChecked(true);

    QMenu* figures = mnuDraw->addMenu(QStringLiteral("&Add Picture (Initial Set)"));
    figures->setObjectName(QStringLiteral("mnuDrawAddFigureMenu"));
    mnuDrawAddFigureItems = figures->menuAction();
    mnuDrawAddFigureItems->setObjectName(QStringLiteral("mnuDrawAddFigureItems"));
    const char* captions[] = {"Design Polygon (outline) ...",
                              "Design Polygon (filled) ...",
                              "Line...",
                              "Triangle...",
                              "Rectangle...",
                              "Regular Polygon...",
                              "Circle...",
                              "From File...",
                              "From Clipboard"};
    mnuDrawAddFigure.assign(9, nullptr);
    for (int i = 0; i < 9; ++i) {
        mnuDrawAddFigure[i] =
            addItem(figures, QStringLiteral("mnuDrawAddFigure%1").arg(i), QString::fromLatin1(captions[i]));
        mnuDrawAddFigure[i]->setCheckable(true);
        // Qt's own flip is undone before the command runs. If the user cancels the figure, the
        // marks therefore still show the one in use.
        connect(mnuDrawAddFigure[i], &QAction::triggered, this, [this, i] {
            // The command sets the check itself once the figure is drawn.
            mnuDrawAddFigure[i]->setChecked(!mnuDrawAddFigure[i]->isChecked());
            mnuDrawAddFigure_Click(static_cast<std::int16_t>(i));
        });
    }
    mnuDrawAddFigure[0]->setChecked(true);
    // Random is the mode at the start, so the figures, the colours and the overlay switch begin
    // disabled; mnuDrawType_Click enables them on the way to deterministic mode.
    mnuDrawAddFigureItems->setEnabled(false);

    QMenu* colours = mnuDraw->addMenu(QStringLiteral("&Deterministic Colors"));
    colours->setObjectName(QStringLiteral("mnuDrawDetColorsMenu"));
    mnuDrawDetColors = colours->menuAction();
    mnuDrawDetColors->setObjectName(QStringLiteral("mnuDrawDetColors"));
    mnuDrawDetColorItems.assign(2, nullptr);
    mnuDrawDetColorItems[0] =
        addItem(colours, QStringLiteral("mnuDrawDetColorItems0"), QStringLiteral("Use IFS Color Scheme"));
    mnuDrawDetColorItems[1] =
        addItem(colours, QStringLiteral("mnuDrawDetColorItems1"), QStringLiteral("Use Image Colors"));
    for (int i = 0; i < 2; ++i) {
        mnuDrawDetColorItems[i]->setCheckable(true);
        connect(mnuDrawDetColorItems[i], &QAction::triggered, this, [this, i] {
            // Set to true instead of left to Qt's flip, so that clicking the item already checked
            // does not leave the pair with no choice.
            mnuDrawDetColorItems[i]->setChecked(true);
            mnuDrawDetColorItems[1 - i]->setChecked(false);
        });
    }
    mnuDrawDetColorItems[0]->setChecked(true);
    mnuDrawDetColors->setEnabled(false);

    mnuDrawOverlay = addItem(mnuDraw, QStringLiteral("mnuDrawOverlay"), QStringLiteral("&Overlay Images"));
    mnuDrawOverlay->setCheckable(true);
    mnuDrawOverlay->setEnabled(false);
    connect(mnuDrawOverlay, &QAction::triggered, this, [this] {
        // Undoes Qt's flip, because mnuDrawOverlay_Click flips the mark itself. From unchecked,
        // the mark goes to checked by Qt, back to unchecked here and to checked in the handler;
        // without this line a click would change nothing.
        mnuDrawOverlay->setChecked(!mnuDrawOverlay->isChecked());
        mnuDrawOverlay_Click();
    });
}

void MDIForm1::SetUpDeterministicWindow(float& xmin, float& xmax, float& ymin, float& ymax, bool& margin) {
    frmFractal& fr = frmFractal::get();
    // Freeze Scale keeps the present bounds, but the picture is cleared either way.
    if (!det_links::checked(mnuDrawFreezeScale)) fr.ScalefrmFractalWindows(xmin, xmax, ymin, ymax, margin);
    fr.picfractal->clearPicture();
    fr.picfractal->Cls();
}

// Draws the polygon twice with the same steps, once in the window and once in picImage3. The
// second copy lacks the placed picture and is the one from which Iterate starts at level 0.
void MDIForm1::DrawInitialSet() {
    Globals& G = globals;
    frmFractal& fr = frmFractal::get();
    const PolygonRecord polygon = G.InitialPolygon;
    PictureBox* pic = fr.picfractal;
    PictureBox* work = fr.picImage3;
    work->clearPicture();
    work->setBackColor(pic->BackColor());
    pic->setDrawStyle(vbSolid);
    // Both boxes are shared with other drawing code, so their line width and colour are noted here
    // and put back once the outline is done.
    const int widthPic = pic->DrawWidth(), widthWork = work->DrawWidth();
    const ColorLong forePic = pic->ForeColor(), foreWork = work->ForeColor();
    for (PictureBox* box : {pic, work}) {
        box->setDrawWidth(G.FigureLineWidth);
        box->setForeColor(G.PolygonLineColor);
    }
    // The position comes in pixels of the window and is turned into user units. Only the window
    // gets this picture, which keeps it out of the set that is iterated.
    if (fr.HasPlacedPicture) {
        const QPoint at = fr.picPaste->pos();
        pic->PaintPicture(fr.picPaste->Image(), pic->userX(at.x()), pic->userY(at.y()));
    }
    work->setDrawStyle(vbSolid);
    // LineTo is given an end point only and starts wherever that box drew last. Both boxes must
    // therefore receive all the steps in the same order.
    for (const figures::OutlineStep& step : figures::outlineSteps(polygon)) {
        for (PictureBox* box : {pic, work}) {
            if (step.point)
                box->PSet(step.x, step.y);
            else
                box->LineTo(step.x, step.y);
        }
    }
    pic->setForeColor(forePic);
    pic->setDrawWidth(widthPic);
    work->setForeColor(foreWork);
    work->setDrawWidth(widthWork);
    levelsStartAgain();
    pic->Refresh();
}

// Makes what the window shows the new level 0: backing copy, counter, zoom items and count box are
// set together. Callers have to finish drawing the figure first.
void MDIForm1::levelsStartAgain() {
    frmFractal& fr = frmFractal::get();
    fr.picImage2->Image() = fr.picfractal->Image().copy();
    // Printed whether the box shows or not: a box hidden for a moment (a window being laid out
    // anew) shows the count when it comes back.
    fr.picCount->Cls();
    globals.IterationLevel = 0;
    det_links::setEnabled(mnuZoom, true);
    det_links::setEnabled(mnuDrawZoom, true);
    fr.picCount->Print(levelText(0, QString()));
}

// Draws one deterministic level. At level 0 it sets up the work pictures, then it tries the
// special recursive drawings and falls back on the overlay or pixel method. Only a level that was
// not stopped is copied to the backing picture and counted. The argument k is just handed on to
// the two general methods.
void MDIForm1::Iterate(std::int16_t k) {
    Globals& G = globals;
    // A level may let events through, so a second call can arrive before the first is done. It
    // returns at once and leaves the running level's flags alone.
    if (G.LevelRunning) return;
    G.LevelRunning = true;
    // Clears the flag on every way out, including an exception from code outside the try block. A
    // flag left set would block all later levels.
    const auto levelEnds = qScopeGuard([&G] { G.LevelRunning = false; });
    frmFractal& fr = frmFractal::get();
    G.IsDrawing = true;
    G.StopIterating = false;
    fr.picImage->Cls();
    fr.picMask->Cls();
    fr.picfractal->setFocus();

    if (G.IterationLevel == 0) {
        // The strip is 30 twips in user units, which is 2 pixels at 96 dpi. The work pictures get
        // their scale at level 0 only, so code that changes the bounds has to bring the level back
        // to 0.
        const double strip = fr.picfractal->ScaleX(30, vbTwips, vbUser);
        giveWindowScale(fr, fr.picImage, strip);
        giveWindowScale(fr, fr.picMask, strip);
        giveWindowScale(fr, fr.picImage4, strip);
        fr.picImage4->setBackColor(fr.picfractal->BackColor());
        // The first level starts from the clean initial set in picImage3, not from the window,
        // which may also carry grid and axes.
        fr.picImage4->setPicture(fr.picImage3->Image());
    }
    bool barShown = false;
    // The progress bar takes the place of the coordinate box only if that box was showing.
    // barShown remembers this, so a hidden box is not brought up at the end.
    if (fr.picCoord->isVisible()) {
        fr.picCoord->hide();
        fr.pgrIterate->setValue(0);
        fr.pgrIterate->show();
        barShown = true;
    }
    // A fresh start makes the special drawings available again; at higher levels a flag that is
    // set rules its drawing out.
    if (G.IterationLevel == 0) G.RecursionDone.fill(false);

    QString suffix;
    try {
        // The exact recursive drawings of the designers come first; a drawer that is not there
        // is passed over.
        bool special = false;
        // The order of the tests decides when several would fit. lineFractal and kochCurve stand
        // last in their conditions, so they are called only if all else holds, and a false result
        // passes on to the next case or to the ordinary level.
        if (!G.RecursionDone[3] && G.BinaryTreeRecursion && (G.VerticalLineFigure || G.LineDialogFigure)) {
            BinaryTree();
            special = true;
        } else if (CheckPythTree() && G.SquareFigure >= 1 && !G.RecursionDone[4]) {
            PythagoreanTree();
            special = true;
        } else if (!G.RecursionDone[1] && G.LineFractalRecursion && G.FigureIsUnitLine &&
                   det_links::lineFractal()) {
            special = true;
            suffix = QStringLiteral(" w/Rec");
        } else if (!G.RecursionDone[2] && G.KochRecursion && G.HorizontalLineFigure &&
                   det_links::kochCurve()) {
            special = true;
            suffix = QStringLiteral(" w/Rec");
        }
        if (special) {
            // A special drawing leaves its result in the work pictures: picImage4 goes to the
            // window and picImage to picImage3.
            fr.picfractal->setPicture(fr.picImage4->Image());
            copyToShiftBuffer(fr);
            fr.picImage3->setPicture(fr.picImage->Image());
        } else {
            // The number is only proposed here. IterationLevel itself rises after the level has
            // succeeded, so a stopped one leaves it unchanged.
            const std::int16_t next = static_cast<std::int16_t>(G.IterationLevel + 1);
            if (mnuDrawOverlay && mnuDrawOverlay->isChecked())
                IterateOverlay(k, next);
            else
                IteratePixels(k);
            // A stopped level may be half drawn, so the shift buffer keeps the one before.
            if (!G.StopIterating) copyToShiftBuffer(fr);
        }
    } catch (const std::exception&) {
        // A level that cannot be finished is not counted; the window keeps the previous one.
        G.StopIterating = true;
    }
    // Placed after the catch so that the cursor is reset after a failed level as well.
    unsetCursor();

    if (!G.StopIterating) {
        // The backing copy is made before grid and axes are drawn, so that they do not get into
        // it. Only then does the counter rise: from level 0 the box shows " 1".
        fr.picImage2->Image() = fr.picfractal->Image().copy();
        fr.FractalGridAxesFP();
        ++G.IterationLevel;
        printLevel(fr, G.IterationLevel, suffix);
    }
    if (barShown) {
        fr.pgrIterate->hide();
        fr.picCoord->show();
    }
    ResetUndoMenu();
    fr.picfractal->setFocus();
    fr.picfractal->Refresh();
    G.IsDrawing = false;
}

void MDIForm1::mnuDrawOverlay_Click() {
    mnuDrawOverlay->setChecked(!mnuDrawOverlay->isChecked());
    globals.OverlayOn = mnuDrawOverlay->isChecked();
}

// Replaces the initial set by figure Index and starts again at level 0. The bounds from before are
// saved for undoing the zoom, and those after the drawing become the fitted bounds. On cancel the
// method returns before marks, level and fitted bounds change.
void MDIForm1::mnuDrawAddFigure_Click(std::int16_t Index) {
    Globals& G = globals;
    frmFractal& fr = frmFractal::get();
    // InitialFigure still names the previous figure here. Items 7 and 8 are the picture from a
    // file or the clipboard, and clearing the flag keeps that picture from being painted beneath
    // the new figure.
    if (G.InitialFigure == 7 || G.InitialFigure == 8) fr.HasPlacedPicture = false;
    G.UndoZoomXMin = G.FractalXMin;
    G.UndoZoomXMax = G.FractalXMax;
    G.UndoZoomYMin = G.FractalYMin;
    G.UndoZoomYMax = G.FractalYMax;
    det_links::setscale(false);
    // Read before the figure is drawn, so the value is the user's choice even if the drawing
    // changes the marks.
    const bool ifsColoursBefore = mnuDrawDetColorItems[0]->isChecked();
    bool cancelled = false;
    DrawDetWindowFigure(Index, true, true, cancelled);
    if (cancelled) return;
    for (std::size_t i = 0; i < mnuDrawAddFigure.size(); ++i)
        mnuDrawAddFigure[i]->setChecked(static_cast<int>(i) == Index);
    G.FittedXMin = G.FractalXMin;
    G.FittedXMax = G.FractalXMax;
    G.FittedYMin = G.FractalYMin;
    G.FittedYMax = G.FractalYMax;
    if (Index == 7 || Index == 8) {
        // Saved for the first picture only. With IFS colours on, choosing item 7 saves true, a
        // following item 8 leaves that value alone, and a later triangle restores it and clears
        // DetColorsSaved.
        if (!DetColorsSaved) {
            SavedUseIfsColors = ifsColoursBefore;
            DetColorsSaved = true;
        }
    } else if (DetColorsSaved) {
        mnuDrawDetColorItems[0]->setChecked(SavedUseIfsColors);
        mnuDrawDetColorItems[1]->setChecked(!SavedUseIfsColors);
        DetColorsSaved = false;
    }
    fr.picImage2->Image() = fr.picfractal->Image().copy();
    fr.FractalGridAxesFP();
    fr.picCount->Cls();
    G.IterationLevel = 0;
    det_links::setEnabled(mnuZoom, true);
    det_links::setEnabled(mnuDrawZoom, true);
    fr.picCount->Print(levelText(0, QString()));
    InitialSetShown = true;
}

// Switches between random (0) and deterministic (1) drawing and brings the items, boxes, colours
// and counters that depend on it into line. Each branch leaves a clean backing copy in picImage2,
// and the grid and axes follow at the end for both.
void MDIForm1::mnuDrawType_Click(std::int16_t Index) {
    Globals& G = globals;
    if (Index < 0 || Index > 1) return;
    // The target must still be unchecked when this is called, which is why the menu connection
    // restores the marks first. A call for the mode in use does nothing.
    if (G.IsDrawing || mnuDrawType[static_cast<std::size_t>(Index)]->isChecked()) return;
    frmFractal& fr = frmFractal::get();
    G.RandomAlgorithm = Index == 0;
    mnuDrawType[static_cast<std::size_t>(Index)]->setChecked(true);
    mnuDrawType[static_cast<std::size_t>((Index + 1) % 2)]->setChecked(false);
    ResetUndoMenu();
    det_links::setEnabled(mnuZoom, false);
    G.HasSelection = false;
    if (QAction* zoom = mnuZoom) zoom->setText(QStringLiteral("Zoom In\tPage Up"));

    if (Index == 0) {
        fr.picfractal->clearPicture();
        fr.picfractal->Cls();
        // Below 7 the placed picture is only a background and stays. For 7 and 8 it is the initial
        // set itself, which the random drawing does not use.
        if (fr.HasPlacedPicture && G.InitialFigure < 7) {
            const QPoint at = fr.picPaste->pos();
            fr.picfractal->PaintPicture(fr.picPaste->Image(), fr.picfractal->userX(at.x()),
                                        fr.picfractal->userY(at.y()));
        }
        copyToShiftBuffer(fr);
        fr.picPaste->hide();
        fr.picImage2->Image() = fr.picfractal->Image().copy();
        det_links::setEnabled(mnuTracing, true);
        mnuDrawAddFigureItems->setEnabled(false);
        mnuDrawOverlay->setEnabled(false);
        mnuDrawOverlay->setChecked(false);
        mnuDrawDetColors->setEnabled(false);
        for (QAction* item : {mnuDrawZoom, mnuDrawFixedNumber, mnuZoom, mnuDrawLoadPicture})
            det_links::setEnabled(item, true);
        fr.picTrace->Cls();
        fr.picCount->Cls();
        det_links::setEnabled(mnuFileSaveAnimGif, false);
        det_links::setEnabled(mnuColors[2], true);
        // Brings back the colour scheme noted on the way into deterministic mode, where some
        // schemes cannot be chosen.
        det_links::chooseColourScheme(SavedColorMode);
        det_links::setPixelCountOptionEnabled(true);
        det_links::setEnabled(mnuCodeColorStealingOptions, true);
        if (det_links::detMovieVisible()) det_links::hideDetMovie();
        QAction* trace = mnuTrace;
        // The Trace item offers "... On" while trace is off.
        if (!trace || trace->text().endsWith(QLatin1String("On"))) {
            // The item names the next action, so a text ending in On means that trace is off now.
            // A missing item is treated the same way.
            fr.picTrace->Print(QStringLiteral(" Trace Off"));
        } else {
            fr.picTrace->Print(QStringLiteral(" Trace On"));
            G.TraceOn = true;
        }
        G.FractalCaption = QStringLiteral("Fractal (Random)");
        fr.setCaption(G.FractalCaption);
        fr.picTrace->setCursor(Qt::WhatsThisCursor);
        // No level applies in random mode, so the counter is parked at -1; the way back sets it to
        // 0.
        G.IterationLevel = -1;
        PointCount = 0;
    } else {
        det_links::setEnabled(mnuFileSaveAnimGif, true);
        mnuDrawAddFigureItems->setEnabled(true);
        mnuDrawDetColors->setEnabled(true);
        mnuDrawOverlay->setEnabled(true);
        fr.picTrace->Cls();
        det_links::setEnabled(mnuTracing, false);
        G.TraceOn = false;
        fr.picCoord->Cls();
        G.IterationLevel = 0;
        det_links::setEnabled(mnuZoom, true);
        det_links::setEnabled(mnuDrawZoom, true);
        fr.picCount->Cls();
        fr.picCount->Print(levelText(0, QString()));
        // Makes the next random drawing start afresh at the corner of the window with a count of
        // 0.
        G.PointsPlotted = false;
        G.FractalCaption = QStringLiteral("Fractal (Deterministic)");
        fr.setCaption(G.FractalCaption);
        fr.picTrace->unsetCursor();
        det_links::setEnabled(mnuColors[2], false);
        det_links::setPixelCountOptionEnabled(false);
        // Noted before scheme 0 can be forced below, or the user's own choice would be lost. A
        // negative answer is stored as 0.
        SavedColorMode = static_cast<std::int16_t>(std::max(0, det_links::checkedColourScheme()));
        det_links::setEnabled(mnuCodeColorStealingOptions, false);
        if (det_links::checked(mnuColors[2]) || det_links::gradientOption() == 6)
            det_links::chooseColourScheme(0);
        // -1 means that no figure has been chosen yet, so figure 0 is drawn. This agrees with the
        // check mark that buildDeterministicMenu gives the first item.
        if (G.InitialFigure == -1) {
            bool cancelled = false;
            DrawDetWindowFigure(0, false, true, cancelled);
            mnuDrawDetColorItems[0]->setChecked(true);
            mnuDrawDetColorItems[1]->setChecked(false);
            G.FittedXMin = G.FractalXMin;
            G.FittedXMax = G.FractalXMax;
            G.FittedYMin = G.FractalYMin;
            G.FittedYMax = G.FractalYMax;
            G.InitialFigure = 0;
        } else {
            // Unless the scale is frozen, the window returns to the bounds of the figure, dropping
            // zooms and shifts made in random mode.
            if (!det_links::checked(mnuDrawFreezeScale)) {
                G.FractalXMin = G.FigureXMin;
                G.FractalXMax = G.FigureXMax;
                G.FractalYMin = G.FigureYMin;
                G.FractalYMax = G.FigureYMax;
                frmfunctions& t = frmfunctions::get();
                // The boxes do not follow the order of the bounds: 0 is the upper y, 1 the lower
                // y, 2 the left x and 3 the right x. Bounds of x 0 to 2 and y -1 to 1 put 1, -1, 0
                // and 2 into boxes 0 to 3.
                t.txtWin[2]->setText(fractalview::format000(G.FractalXMin));
                t.txtWin[3]->setText(fractalview::format000(G.FractalXMax));
                t.txtWin[1]->setText(fractalview::format000(G.FractalYMin));
                t.txtWin[0]->setText(fractalview::format000(G.FractalYMax));
            }
            bool margin = false;
            SetUpDeterministicWindow(G.FractalXMin, G.FractalXMax, G.FractalYMin, G.FractalYMax, margin);
            bool fitWindow = false;
            fr.DrawDetFigure(fitWindow);
            fr.picImage2->Image() = fr.picfractal->Image().copy();
        }
    }
    // Comes last because both branches have taken their copy for picImage2 by now, and the grid
    // must not be part of it.
    fr.FractalGridAxesFP();
}
