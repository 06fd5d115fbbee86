// The random drawing and the Draw, Stop and Draw This Many commands of the main window.
#include "shell/MDIForm1.h"

#include "common/Module1.h"
#include "engine/ChaosGame.h"
#include "engine/TiledGame.h"
#include "engine/EngineNeighbours.h"
#include "engine/frmHowMany.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"

#include <QAction>
#include <QActionGroup>
#include <QElapsedTimer>
#include <QMenu>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr const char* CrLf = "\r\n";

// The object name is set apart from the caption, so an item keeps the same name for lookups when
// its wording changes. The name must be Latin-1 text.
QAction* addItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// The map colours as the function table's colour boxes show them.
std::array<platform::ColorLong, 100> mapColours(int n) {
    // The array starts filled with 0, and the loop stops at the smaller of n and the number of
    // colour boxes. With n = 3 and ten boxes, entries 0 to 2 are read and entries 3 to 99 stay 0.
    std::array<platform::ColorLong, 100> colours{};
    const frmfunctions& table = frmfunctions::get();
    for (int k = 0; k < n && k < int(table.picColor.size()); ++k)
        colours[static_cast<unsigned>(k)] = table.picColor[static_cast<unsigned>(k)]->BackColor();
    return colours;
}

void setFractalPlayButton(bool drawing) {
    frmFractal& fr = frmFractal::get();
    // front() below needs at least one button, so an empty list leaves before anything is touched.
    // Picture and tooltip name what a click would do next: Stop while a drawing runs, Draw
    // otherwise.
    if (fr.Buttons.empty()) return;
    fr.setButtonImage(1, drawing ? QStringLiteral("stop") : QStringLiteral("start"));
    if (QAction* b = fr.Buttons.front().action)
        b->setToolTip(drawing ? QStringLiteral("Stop") : QStringLiteral("Draw"));
}

void showCount(std::int64_t pointCount) {
    platform::PictureBox* box = frmFractal::get().picCount;
    if (!box) return;
    // The box is cleared first, so it stays blank until the count passes UnplottedSteps. From
    // there on only the steps beyond that number are shown: a counter of UnplottedSteps + 5 prints
    // 5.
    box->Cls();
    if (pointCount > engine::UnplottedSteps)
        box->Print(Module1::numberText(pointCount - engine::UnplottedSteps));
}

} // namespace

// Has to run before buildImageItemsMenu, which inserts an item in front of mnuDrawFreezeScale and
// adds it to m_scaleItems; both are created here.
void MDIForm1::buildDrawMenu() {
    mnuRun = addItem(mnuDraw, "mnuRun", QStringLiteral("&Draw"));
    mnuStop = addItem(mnuDraw, "mnuStop", QStringLiteral("&Stop"));
    mnuDrawFixedNumber = addItem(mnuDraw, "mnuDrawFixedNumber", QStringLiteral("Draw This Many..."));
    mnuDraw->addSeparator();
    mnuCalcScale = addItem(mnuDraw, "mnuCalcScale", QStringLiteral("&Scale to Fit"));
    mnuCalcScale->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    mnuDrawFreezeScale = addItem(mnuDraw, "mnuDrawFreezeScale", QStringLiteral("&Freeze Scale"));
    mnuDrawFreezeScale->setCheckable(true);
    mnuZoom = addItem(mnuDraw, "mnuZoom", QStringLiteral("&Zoom In"));

    QMenu* zoomOut = mnuDraw->addMenu(QStringLiteral("&Zoom Out"));
    zoomOut->setObjectName(QStringLiteral("mnuDrawZoomMenu"));
    mnuDrawZoom = zoomOut->menuAction();
    mnuDrawZoom->setObjectName(QStringLiteral("mnuDrawZoom"));
    // Seven places with place 0 left null, so that the index equals the number in the object name
    // and the one handed to mnuDrawZoomOut_Click. The captions count from 0, hence the i - 1
    // below.
    mnuDrawZoomOut.assign(7, nullptr);
    const char* zoomCaptions[] = {"Zoom Out by 105%", "Zoom Out by 125%", "Zoom Out by 150%",
                                  "Zoom Out by 200%"};
    for (int i = 1; i <= 4; ++i) {
        const QByteArray name = "mnuDrawZoomOut" + QByteArray::number(i);
        mnuDrawZoomOut[i] = addItem(zoomOut, name.constData(), QString::fromLatin1(zoomCaptions[i - 1]));
    }
    // The separator takes place 5 like a real item, which keeps Restore at place 6. The two are
    // hidden together, so no stray line is left at the end of the submenu.
    mnuDrawZoomOut[5] = zoomOut->addSeparator();
    mnuDrawZoomOut[5]->setObjectName(QStringLiteral("mnuDrawZoomOut5"));
    mnuDrawZoomOut[6] = addItem(zoomOut, "mnuDrawZoomOut6", QStringLiteral("Restore"));
    mnuDrawZoomOut[5]->setVisible(false);
    mnuDrawZoomOut[6]->setVisible(false);

    QMenu* shift = mnuDraw->addMenu(QStringLiteral("&Shift"));
    shift->setObjectName(QStringLiteral("mnuDrawShiftMenu"));
    mnuDrawShift = shift->menuAction();
    mnuDrawShift->setObjectName(QStringLiteral("mnuDrawShift"));
    const char* shiftCaptions[] = {"Shift Left", "Shift Right", "Shift Down", "Shift Up"};
    // These entries count from 0, unlike the zoom-out items, so the index runs from 0 for left to
    // 3 for up.
    mnuDrawShiftDir.assign(4, nullptr);
    for (int i = 0; i < 4; ++i) {
        const QByteArray name = "mnuDrawShiftDir" + QByteArray::number(i);
        mnuDrawShiftDir[i] = addItem(shift, name.constData(), QString::fromLatin1(shiftCaptions[i]));
    }
    mnuDrawRestore = addItem(mnuDraw, "mnuDrawRestore", QStringLiteral("&Restore"));
    // A disabled group keeps its items disabled whatever each is told, and gives each back its
    // own state when enabled again.
    m_scaleItems = new QActionGroup(this);
    // The group serves only to enable and disable its items together. Without this policy Qt would
    // treat checkable members as alternatives to one another.
    m_scaleItems->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    for (QAction* item : {mnuCalcScale, mnuZoom, mnuDrawZoom, mnuDrawShift, mnuDrawRestore})
        m_scaleItems->addAction(item);

    connect(mnuRun, &QAction::triggered, this, [this] { mnuRun_Click(); });
    connect(mnuStop, &QAction::triggered, this, [this] { mnuStop_Click(); });
    connect(mnuDrawFixedNumber, &QAction::triggered, this, [this] { mnuDrawFixedNumber_Click(); });
    // Scaling goes ahead only if commitTypedValue accepts what is being typed. Draw and Draw This
    // Many make the same test inside their own handlers, so it is not repeated in their
    // connections.
    connect(mnuCalcScale, &QAction::triggered, this, [this] {
        if (commitTypedValue()) mnuCalcScale_Click();
    });
    connect(mnuDrawFreezeScale, &QAction::triggered, this, [this] { mnuDrawFreezeScale_Click(); });
    connect(mnuZoom, &QAction::triggered, this, [this] { mnuZoom_Click(); });
    for (int i = 1; i <= 6; ++i)
        connect(mnuDrawZoomOut[i], &QAction::triggered, this, [this, i] { mnuDrawZoomOut_Click(i); });
    for (int i = 0; i < 4; ++i)
        connect(mnuDrawShiftDir[i], &QAction::triggered, this, [this, i] { mnuDrawShiftDir_Click(i); });
    connect(mnuDrawRestore, &QAction::triggered, this, [this] { mnuDrawRestore_Click(); });
}

// Runs the random drawing from start to end: it readies the window, checks the maps, sets up the
// colouring, then stays in a play loop that lets events through. Mode 1 wipes the picture first;
// the Draw commands pass 0 and so add to what is there. PointCount and the game point live outside
// the method, which lets a later call go on where this one stopped. Once the start states are set,
// every way out has to pass through endStates.
void MDIForm1::PlayGame(std::int16_t mode, std::int32_t count) {
    Globals& s = globals;
    frmFractal& fr = frmFractal::get();
    platform::PictureBox& pic = *fr.picfractal;

    // The limit comes from the counter as it was on entry.
    const std::int64_t limit = engine::pointLimit(count, PointCount);

    if (mode == 1) {
        PointCount = 0;
        // picImage3 takes the old backing picture now, because picImage2 is overwritten a few
        // steps further down.
        fr.picImage3->setPicture(fr.picImage2->Image());
        pic.clearPicture();
        pic.Cls();
        // The position of the placed picture is kept in twips, so it is converted with the scale
        // the window has now. Stored user units would go wrong as soon as the bounds changed.
        if (fr.HasPlacedPicture) {
            const double x = pic.ScaleX(s.PicPasteXTwips, platform::vbTwips, platform::vbUser);
            const double y = pic.ScaleY(s.PicPasteYTwips, platform::vbTwips, platform::vbUser);
            pic.PaintPicture(fr.picPaste->Image(), x, y);
        }
        // The backing copy is taken after the placed picture is painted but before grid, axes and
        // trace point, so picImage2 never receives those from here.
        fr.picImage2->setPicture(pic.Image());
        fr.FractalGridAxesFP();
        if (s.TraceOn && s.TracePointSet) {
            // Copies are passed, so the stored trace start keeps its value whatever SetTracePoint
            // does with its arguments.
            float x = fr.TraceStartX, y = fr.TraceStartY;
            fr.SetTracePoint(x, y);
        }
    }

    // Hits are wiped only when counting starts from zero. A drawing that goes on from an earlier
    // one keeps adding to the hits it has.
    if (engine::nb::pixelCountSelected() && PointCount == 0)
        std::fill(s.HitCounts.begin(), s.HitCounts.end(), std::int16_t(0));
    engine::nb::redrawFixedPointsIfShown();
    if (s.HasSelection) fr.ClearSelectionRect();

    // The maps as the table counts them; their probabilities must add to 1.
    engine::GameRun run;
    run.maps = engine::MapTable::fromIfs(s.CurrentIfs, engine::nb::tableMapCount());
    // The test stands before the buttons, menus and IsDrawing are changed, so a plain return is
    // enough here and endStates is not needed.
    if (!engine::probabilitiesAddToOne(run.maps.probabilitySum())) {
        platform::MsgBox(QStringLiteral("Probabilities do not add to 1"), platform::vbExclamation,
                         QStringLiteral("Error"));
        return;
    }

    // With nothing plotted yet, the game starts at the lower left corner of the window with a
    // count of 0. Otherwise GamePointX, GamePointY and PointCount still hold the end of the last
    // run and the drawing continues from there.
    if (!s.PointsPlotted) {
        PointCount = 0;
        s.GamePointX = s.FractalXMin;
        s.GamePointY = s.FractalYMin;
    }
    // Seeded before the colouring is prepared, since both the colouring and the play loop are
    // given this same source.
    s.GameRandomSource.seedFromClock();

    // Start states.
    if (QAction* b = ToolbarButtons[tbDraw]) b->setEnabled(false);
    // A toolbar entry can be null, so each one is tested before use.
    if (QAction* b = ToolbarButtons[tbStop]) b->setEnabled(true);
    setFractalPlayButton(true);

    // Puts menus, toolbar, caption and play button back to their resting state. It leaves
    // IsDrawing alone: the normal end and failed clear it themselves, while the colouring mismatch
    // returns before this method has set it.
    const auto endStates = [&] {
        engine::nb::setItemEnabled(mnuSaveFractal, true);
        engine::nb::setItemEnabled(mnuEditCopy, true);
        engine::nb::setItemEnabled(mnuOpen, true);
        fr.setCaption(s.FractalCaption);
        engine::nb::setItemEnabled(mnuClear, true);
        if (QAction* b = ToolbarButtons[tbStop]) b->setEnabled(false);
        if (QAction* b = ToolbarButtons[tbDraw]) b->setEnabled(true);
        setFractalPlayButton(false);
    };
    // Shared by the overflow and the exception path. PointCount is not reset, so the count box
    // shows how far the drawing came.
    const auto failed = [&](const QString& text) {
        platform::MsgBox(text, platform::vbExclamation, QStringLiteral("Problem in Drawing"));
        endStates();
        mnuDesign->menuAction()->setEnabled(true);
        s.IsDrawing = false;
        showCount(PointCount);
    };

    // The try block covers the preparation as well as the loop, so a throw while the chooser or
    // the colours are set up also ends in failed and the window does not stay in its drawing
    // state.
    try {
        mnuStop->setEnabled(true);
        // The loop lets events through, so these commands could be chosen in the middle of a
        // drawing. They are switched off until endStates.
        engine::nb::setItemEnabled(mnuSaveFractal, false);
        engine::nb::setItemEnabled(mnuEditCopy, false);
        engine::nb::setItemEnabled(mnuClear, false);
        s.HasSelection = false;
        mnuZoom->setText(QStringLiteral("Zoom In\tPage Up"));
        pic.Refresh();
        pic.setFocus();

        run.chooser = engine::MapChooser(engine::cumulativeTable(run.maps), run.maps.count);

        // The colour mode and what it prepares.
        engine::PointColouring colour;
        engine::GradientSettings gradient;
        const int colourMode = engine::nb::chosenColourMode(gradient);
        const platform::ColorLong background = pic.BackColor();
        if (colourMode == engine::MapColoursMode) {
            colour.prepareMapColours(mapColours(run.maps.count), run.maps.count, background);
        } else if (colourMode == engine::ColourStealingMode) {
            // The colouring IFS must pair each map with one of the drawing's.
            if (s.ColoringIfs.MapCount != run.maps.count) {
                // Maps are paired by index, so the counts must match. If the options are showing,
                // the user is told and the drawing ends before it began; if not, the list is
                // refreshed and the maps are read from ColoringIfs as it stands after that.
                if (engine::nb::colourStealingVisible()) {
                    platform::MsgBox(QStringLiteral("The coloring IFS and drawing IFS do not") +
                                         QLatin1String(CrLf) +
                                         QStringLiteral("have the same number of functions.") +
                                         QLatin1String(CrLf) + QLatin1String(CrLf) +
                                         QStringLiteral("Refresh the list and select a new coloring IFS."),
                                     platform::vbExclamation, QStringLiteral("Error"));
                    endStates();
                    return;
                }
                engine::nb::refreshColouringList();
            }
            run.colouringMaps = engine::MapTable::fromIfs(s.ColoringIfs, run.maps.count);
            run.stealing = engine::nb::colourSource();
            colour.prepareStealing();
            // The random source must be in place before prepareColouringPoint gets the run. For
            // the other modes it is enough that it is set just before the loop.
            run.random = &s.GameRandomSource;
            engine::prepareColouringPoint(run, engine::UnplottedSteps);
        } else {
            const engine::WorldBox attractor{s.AttractorXMin, s.AttractorXMax, s.AttractorYMin,
                                             s.AttractorYMax};
            const engine::WorldBox window{s.FractalXMin, s.FractalXMax, s.FractalYMin, s.FractalYMax};
            const engine::FixedPointList fixed =
                colourMode == engine::FixedPointsMode
                    ? engine::mapFixedPoints(s.CurrentIfs, engine::nb::tableMapCount())
                    : engine::FixedPointList{};
            // HitCounts goes in as a bare pointer, so its storage must not move while this
            // colouring is in use. The fixed point list is filled for FixedPointsMode only and is
            // empty for the other gradient modes.
            colour.prepareGradient(colourMode, gradient, attractor, window,
                                   pic.ScaleX(pic.ScaleWidth(), platform::vbUser, platform::vbPixels), fixed,
                                   s.HitCounts.data(), &s.GameRandomSource);
        }

        fr.setCaption(QStringLiteral("Press Q to quit"));
        // From here on a new Draw continues this picture instead of starting at the corner. Both
        // flags are set only after all the preparation has succeeded.
        s.PointsPlotted = true;
        s.IsDrawing = true;

        // The base drawing reports no outcome of its own, so this value carries it to the normal
        // end.
        engine::GameOutcome outcome = engine::GameOutcome::Ended;
        // The base drawing shows its own count, which the game's count must not overwrite.
        const bool baseDrawing = engine::nb::complexBaseDrawingActive();
        if (baseDrawing) {
            std::int32_t c = count;
            engine::nb::complexBasePlot(c);
        } else {
            // Read once: whether the drawing is tiled is settled at its start, and showing or
            // hiding the options later does not change the loop in use.
            const bool tiled = engine::nb::tilingOptionsVisible();
            engine::TilingOptions tiling;
            if (tiled) engine::nb::readTilingOptions(tiling);
            engine::TileLattice lattice = engine::TileLattice::of(tiling);
            std::array<QRgb, 100> mapPixels{};
            const auto readMapPixels = [&] {
                const auto colours = mapColours(run.maps.count);
                for (std::size_t k = 0; k < mapPixels.size(); ++k)
                    mapPixels[k] = platform::pixelOf(colours[k]);
            };
            if (tiled) readMapPixels();
            run.random = &s.GameRandomSource;
            run.colour = &colour;
            run.visible = engine::PlotTarget::of(pic);
            run.backing = engine::PlotTarget::of(*fr.picImage2);
            run.limit = limit;
            // The loop watches IsDrawing through this pointer. mnuStop_Click, reached through
            // DoEvents in the yield below, has only to clear the flag to end the drawing.
            run.keepGoing = &s.IsDrawing;
            // The count box, the window and the colours read from the windows are refreshed a
            // frame at a time; the pictures' pixels are fetched again after every pass of events.
            QElapsedTimer frame;
            frame.start();
            // The lambda refers to frame, lattice and other locals of this block, while run itself
            // outlives the block. It must therefore not be called after the play loop has
            // returned.
            run.yield = [&](engine::GameRun& r) {
                // Only the costly refreshes wait for the 15 ms. If yields come 6, 12 and 18 ms
                // after the last refresh, the third one refreshes and restarts the timer, but all
                // three pass events.
                if (frame.elapsed() >= 15) {
                    frame.restart();
                    showCount(PointCount);
                    pic.update();
                    if (colourMode == engine::MapColoursMode)
                        colour.refreshMapColours(mapColours(run.maps.count), run.maps.count, pic.BackColor());
                    else if (colourMode == engine::ColourStealingMode)
                        engine::nb::updateTraceDisplay();
                    else {
                        // The drawing keeps the method it started with, whatever is chosen now; its
                        // colours are the window's of the moment.
                        engine::nb::readGradientSettings(gradient);
                        colour.refreshGradient(gradient);
                    }
                    if (tiled) {
                        readMapPixels();
                        // The tile colours are read as the tiles are drawn.
                        engine::TilingOptions now = tiling;
                        // The options are read into a copy and only the tile colours are taken
                        // from it. The rest of the lattice stays as it was at the start, so one
                        // picture does not mix two tilings.
                        engine::nb::readTilingOptions(now);
                        for (std::size_t k = 0; k < lattice.tilePixels.size(); ++k)
                            lattice.tilePixels[k] = platform::pixelOf(now.tileColours[k]);
                    }
                }
                platform::DoEvents();
                // An event handler may have resized or replaced the pictures, which would leave
                // the loop writing to pixels that are gone. That is why both targets are renewed
                // after DoEvents and before control goes back.
                r.visible = engine::PlotTarget::of(pic);
                r.backing = engine::PlotTarget::of(*fr.picImage2);
                if (colourMode == engine::ColourStealingMode) r.stealing = engine::nb::colourSource();
            };
            // The loop works on the shared counter and game point directly. This lets the yield
            // show a rising PointCount and lets the next run pick up the last point.
            if (tiled)
                outcome = engine::tiledPlayLoop(run, lattice, mapPixels, PointCount, s.GamePointX, s.GamePointY);
            else
                outcome = engine::playLoop(run, PointCount, s.GamePointX, s.GamePointY);
        }
        if (outcome == engine::GameOutcome::Overflow) {
            failed(QStringLiteral("Overflow error.") + QLatin1String(CrLf) +
                   QStringLiteral("IFS may be expanding."));
            return;
        }
        if (!baseDrawing) showCount(PointCount);
        pic.update();

        // Normal end.
        s.IsDrawing = false;
        // The loop can also end by reaching its limit, with the flag still set, so IsDrawing had
        // to be cleared here and not only by Stop.
        endStates();
        mnuDrawZoom->setEnabled(true);
        mnuZoom->setEnabled(true);
        mnuDrawShift->setEnabled(true);
        mnuDrawRestore->setEnabled(true);
        mnuDesign->menuAction()->setEnabled(true);
        platform::PictureBox& shift = *fr.picImageShift;
        // The top edge is given as YMax and the bottom as YMin, so y grows upwards. The buffer
        // then takes picImage2, not the window, and so gets the picture without the grid and axes
        // drawn above.
        shift.Scale(s.FractalXMin, s.FractalYMax, s.FractalXMax, s.FractalYMin);
        shift.setPicture(fr.picImage2->Image());
    } catch (const std::exception& e) {
        failed(QStringLiteral("An error was encountered:") + QLatin1String(CrLf) +
               QString::fromLocal8Bit(e.what()));
    }
}

void MDIForm1::mnuRun_Click() {
    Globals& s = globals;
    // Events are handled during a drawing, so a second Draw can arrive while one is running. It is
    // dropped here, before any state changes.
    if (engine::nb::polygonBeingDrawn() || s.IsDrawing) return;
    if (!commitTypedValue()) return;
    frmFractal& fr = frmFractal::get();
    if (fr.frame() && fr.frame()->isMinimized()) return;
    if (fr.picPaste && fr.picPaste->isVisible()) engine::nb::placeFractalSelection();
    fr.Show();
    fr.setFocus();
    // Handles the pending show and layout events first, so that the drawing finds the window at
    // its final size.
    platform::DoEventsNow();
    fr.picfractal->Refresh();
    // The base drawing is asked first and therefore wins even in deterministic mode. Both PlayGame
    // calls pass a count of 0, while the deterministic branch draws one level.
    if (engine::nb::complexBaseDrawingActive()) {
        s.FractalCaption = QStringLiteral("Fractal");
        PlayGame(0, 0);
    } else if (s.RandomAlgorithm) {
        s.FractalCaption = QStringLiteral("Fractal (Random)");
        PlayGame(0, 0);
    } else {
        s.FractalCaption = QStringLiteral("Fractal (Deterministic)");
        engine::nb::Iterate(-1);
    }
}

// Does no cleaning up itself: the play loop sees the cleared flag and returns, and PlayGame then
// restores the menus and buttons.
void MDIForm1::mnuStop_Click() {
    globals.IsDrawing = false;
}

void MDIForm1::mnuDrawFixedNumber_Click() {
    Globals& s = globals;
    // Levels are drawn one after another, never one inside another.
    if (s.LevelRunning) return;
    if (!commitTypedValue()) return;
    platform::runModal(frmHowMany::get());
    platform::DoEventsNow();
    // The dialog answers through shared state: 1 means accepted, and PointsToDraw or Iterations
    // then holds the number. Any other result leaves the picture untouched.
    if (s.DialogResult != 1) return;
    frmFractal& fr = frmFractal::get();
    fr.setFocus();
    platform::DoEventsNow();
    if (engine::nb::complexBaseDrawingActive()) {
        s.FractalCaption = QStringLiteral("Fractal");
        PlayGame(0, s.PointsToDraw);
    } else if (s.RandomAlgorithm) {
        s.FractalCaption = QStringLiteral("Fractal (Random)");
        PlayGame(0, s.PointsToDraw);
    } else {
        const int n = frmHowMany::get().Iterations;
        // In deterministic mode the number counts levels, not points. Starting at level 2 with n =
        // 3, the loop ends at level 5 unless a level is stopped; with n = 0 nothing is drawn.
        for (int i = 1; i <= n; ++i) {
            engine::nb::Iterate(-1);
            platform::DoEventsNow();
            // Iterate clears StopIterating when it starts, so the flag has to be read here, before
            // the next call would wipe it.
            if (s.StopIterating) break;
        }
    }
}
