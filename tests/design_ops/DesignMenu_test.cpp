/*
 * Drives the design window through its menu commands and checks the result in global state, in
 * menu marks, in recorded dialogs and in drawn pixels. A test queues the reply to a dialog in
 * `answers`, triggers the command, then reads back which dialogs and messages appeared. The
 * polygon tests follow a polygon from a file or a menu item into `DrawnPolygon` and
 * `InitialPolygon`, on to the scaled view and back to a saved file. The later tests cover line
 * width, outline, scaling, pictures and colours, mostly by sampling pixels at positions given in
 * design coordinates.
 */
#include "design_ops/PolygonFile.h"
#include "design_window/cGrabHandles.h"
#include "design_window/frmDesign.h"
#include "figures/frmPolygonDesign.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "support/ProgramFixture.h"
#include "support/WindowKeys.h"
#include "support/Waits.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <cmath>

using namespace platform;

// The program started on the Sierpinski triangle of worked.ifs, its design window shown.
class DesignMenuTest : public ProgramFixture {
  protected:
    // The order matters: default.ifs must lie in the program folder before MDIForm_Load runs, as
    // that is where the starting design comes from. The resize has to be processed before
    // DesignScale, so that the view is fitted to its final size and the pixel checks hit the right
    // spots.
    void SetUp() override {
        ProgramFixture::SetUp();
        addDataFile("lists/worked.ifs", "default.ifs");
        main().MDIForm_Load();
        main().show();
        design().frame()->resize(480, 560);
        QApplication::processEvents();
        main().DesignScale();
    }
    static frmDesign& design() { return frmDesign::get(); }
    std::vector<QString> captions() const {
        std::vector<QString> out;
        for (QAction* item : window->mnupoly)
            out.push_back(item->text());
        return out;
    }
    // Puts the bytes in the test's folder and returns the full path. The file is closed when f
    // goes out of scope, so its content is on disk before the caller uses the path.
    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        QFile f(path);
        // Opened without the Text flag, so line ends reach the disk as given; the tests use both
        // \r\n and \n.
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    // The answer is queued before the trigger because the file dialog is opened and answered while
    // trigger() is still running.
    void load(const QString& path) {
        answers.answerFile(path);
        main().mnuDesignLoadPoly->trigger();
    }
};

TEST_F(DesignMenuTest, TheMenuOffersEveryPolygonAndChecksTheChosenOne) {
    MDIForm1& m = main();
    EXPECT_EQ(m.mnuPickPoly->text(), "&Use Initial Polygon");
    EXPECT_EQ(m.mnuPickPoly->menu(), m.mnupoly[0]->parent());
    const std::vector<QString> expected = {"Oriented Unit Square",
                                           "Oriented Equilateral Triangle",
                                           "Oriented Horizontal Unit Line",
                                           "Oriented Vertical Unit Line",
                                           "Horizontal Unit Line",
                                           "Vertical Unit Line",
                                           "Equilateral Triangle",
                                           "Unit Square",
                                           "Pentagon",
                                           "Hexagon",
                                           "Heptagon",
                                           "Octogon",
                                           "Nonagon",
                                           "User Defined"};
    EXPECT_EQ(captions(), expected);
    EXPECT_EQ(m.checkedPolygonItem(), 0);
    // "User Defined" stays off until a polygon has been loaded or saved.
    EXPECT_FALSE(m.mnupoly[13]->isEnabled());
    EXPECT_EQ(m.mnuDesignLoadPoly->text(), "&Load Initial Polygon...");
    EXPECT_EQ(m.mnuFileSavePolygon->text(), "Save &Initial Polygon");

    // Each item sets its polygon: kind and count, and the design is fitted to it.
    const struct {
        // The count includes the closing entry that repeats the first corner, so the pentagon has
        // 5 + 1 = 6 entries and the triangle of item 6 has 3 + 1 = 4. Item 0 comes last because it
        // is checked at the start: by then choosing it is a real change, and the second click
        // below finds it checked.
        int item, kind, count;
    } cases[] = {{1, 1, 8}, {2, 5, 6}, {3, 5, 6},  {4, 4, 2},  {5, 3, 2},   {6, 1, 4}, {7, 2, 5},
                 {8, 0, 6}, {9, 0, 7}, {10, 0, 8}, {11, 0, 9}, {12, 0, 10}, {0, 0, 9}};
    for (const auto& c : cases) {
        m.mnupoly[static_cast<std::size_t>(c.item)]->trigger();
        EXPECT_EQ(m.checkedPolygonItem(), c.item);
        EXPECT_EQ(g().InitialPolygon.kind, c.kind) << c.item;
        EXPECT_EQ(g().InitialPolygon.count, c.count) << c.item;
        // Exactly one item may carry the mark, so the previous choice must have lost its own.
        for (int i = 0; i < 14; ++i)
            EXPECT_EQ(m.mnupoly[static_cast<std::size_t>(i)]->isChecked(), i == c.item);
    }
    // A second click on the checked item keeps it checked.
    m.mnupoly[0]->trigger();
    EXPECT_EQ(m.checkedPolygonItem(), 0);

    m.mnupoly[8]->trigger();
    // The pentagon: five unit edges on (0,0)-(1,0), closed by (0,0); the view fits it.
    EXPECT_FLOAT_EQ(g().InitialPolygon.x[2], 1);
    // Entries are numbered from 1: x[2] is the second corner, and x[6] is the closing entry, back
    // at the first.
    EXPECT_EQ(g().InitialPolygon.x[6], 0);
    EXPECT_EQ(g().InitialPolygon.y[6], 0);
    // Maps are numbered from 0, and map 1 takes x to 0.5 * x + 0.5. The pentagon is widest at 1 +
    // cos 72° = 1.309, so the box of map 1 ends at 0.6545 + 0.5 = 1.1545.
    EXPECT_NEAR(g().MapBoxes[1].xmax, 0.5 * (1 + std::cos(1.2566370614)) + 0.5, 1e-5);
    // The pentagon's top is at sin 72° + sin 36° = 1.539. A map that halves it and moves it up by
    // 0.5 reaches 1.269, and the view has to extend beyond that.
    EXPECT_GT(g().DesignYMax, 0.5 * (std::sin(1.2566370614) + std::sin(0.6283185307)) + 0.5);
}

TEST_F(DesignMenuTest, APolygonFileBecomesTheUserDefinedPolygon) {
    MDIForm1& m = main();
    // Brackets and blanks around the numbers are optional and the empty line is skipped, so six
    // lines give five entries. The pair 1000,1000 lifts the pen and counts as an entry too.
    load(writeFile("shape.gon", "(0, 0)\r\n\r\n(2, 0)\r\n0,1\r\n1000,1000\r\n0.5, 0.5\r\n"));
    ASSERT_EQ(answers.files.size(), 1u);
    EXPECT_EQ(answers.files[0].title, "Open Polygon File");
    EXPECT_EQ(answers.files[0].filter, "Polygon Files (*.gon)|*.gon");
    EXPECT_EQ(answers.files[0].initialFolder, m.ProgramFolder);
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_EQ(g().DrawnPolygon.count, 5);
    EXPECT_EQ(g().InitialPolygon.count, 5);
    EXPECT_FLOAT_EQ(g().InitialPolygon.x[2], 2);
    EXPECT_TRUE(m.mnupoly[13]->isEnabled());
    EXPECT_EQ(m.checkedPolygonItem(), 13);
    // The design is fitted to the new polygon: map 1 reaches x = 0.5 * 2 + 0.5.
    EXPECT_GT(g().DesignXMax, 1.5f);
    // Loading a polygon does not turn Undo on.
    EXPECT_FALSE(m.mnuUndo->isEnabled());

    // "User Defined" chooses it again after another polygon.
    m.mnupoly[7]->trigger();
    m.mnupoly[13]->trigger();
    EXPECT_EQ(g().InitialPolygon.count, 5);

    // A file that cannot be read changes nothing of the polygons or the menu.
    const PolygonRecord drawn = g().DrawnPolygon;
    // Choosing the unit square first makes the initial polygon differ from the user-defined one,
    // so a failed load that touched either of them would show.
    m.mnupoly[7]->trigger();
    // The third line has no comma. The two good entries before it must not be kept: DrawnPolygon
    // still has 5 entries afterwards, not 2.
    load(writeFile("bad.gon", "0,0\r\n1,0\r\n1 1\r\n"));
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().prompt, "There was a problem reading the polygon code.");
    EXPECT_EQ(answers.lastMessage().title, "File Error");
    EXPECT_EQ(answers.lastMessage().style, vbExclamation);
    EXPECT_EQ(g().DrawnPolygon.count, drawn.count);
    EXPECT_FLOAT_EQ(g().DrawnPolygon.x[1], drawn.x[1]);
    EXPECT_EQ(g().InitialPolygon.kind, 2);
    EXPECT_EQ(m.checkedPolygonItem(), 7);
    // The next dialog opens in the folder of the file chosen last.
    EXPECT_EQ(answers.files.back().initialFolder, folder.path());
    // A file that does not exist is reported as well, which makes this the second message.
    load(folder.filePath("missing.gon"));
    EXPECT_EQ(answers.messages.size(), 2u);
}

TEST_F(DesignMenuTest, AFileOfMoreThan110EntriesLoadsItsFirst110AndSavesThemBack) {
    MDIForm1& m = main();
    // Written as the program writes polygon files, so the first 110 lines must come back as they
    // are; entry 50 lifts the pen.
    QList<QByteArray> lines;
    for (int k = 1; k <= 112; ++k)
        lines << (k == 50 ? QByteArray(" 1000 , 1000 ")
                          : " " + QByteArray::number(k) + " ,-" + QByteArray::number(k) + " ");
    load(writeFile("long.gon", lines.join("\r\n") + "\r\n"));
    // The surplus lines are dropped without a message.
    EXPECT_TRUE(answers.messages.empty());
    ASSERT_EQ(g().InitialPolygon.count, 110);
    // The last entry sits at index 110 itself, since counting starts at 1.
    EXPECT_EQ(g().InitialPolygon.x[110], 110);
    EXPECT_EQ(m.checkedPolygonItem(), 13);

    answers.answerFile(folder.filePath("back.gon"));
    m.mnuFileSavePolygon->trigger();
    QFile saved(folder.filePath("back.gon"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), lines.mid(0, 110).join("\r\n") + "\r\n");
}

TEST_F(DesignMenuTest, APolygonEndingInALiftIsDrawnToItsLastEntryOnly) {
    // Six entries first; then three, the last a lift, so entry 4 still holds (0.4, 0.6).
    load(writeFile("six.gon", "0,0\n1,0\n1,1\n0.4,0.6\n0,1\n0,0\n"));
    load(writeFile("lifted.gon", "0,0\n1,0\n1000,1000\n"));
    ASSERT_EQ(g().InitialPolygon.count, 3);
    // Makes sure the test can fail at all. Loading three entries leaves the older entry 4 in the
    // array, and a drawing loop that ran past count would draw a line to it.
    ASSERT_EQ(g().InitialPolygon.x[4], 0.4f);
    PictureBox* box = design().picdesign;
    const QPoint p = box->toPixel(0.5 * 0.4, 0.5 * 0.6); // entry 4 under map 0
    ASSERT_TRUE(box->rect().contains(p));
    // The block of 3 by 3 pixels allows for rounding in toPixel; a line ending at entry 4 would
    // colour at least one of them.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            EXPECT_EQ(box->Image().pixel(p.x() + dx, p.y() + dy), 0xFFFFFFFFu);
    // The polygon derived for a map takes over the count of 3, not the leftover entries.
    EXPECT_EQ(g().MapPolygons[0].count, 3);
}

TEST_F(DesignMenuTest, SavingWritesTheInitialPolygonAndMakesItTheUserDefinedOne) {
    MDIForm1& m = main();
    // The extension is missing on purpose: the name has to become shape.gon, trimmed and
    // completed.
    answers.answerFile(folder.filePath("  shape "));
    m.mnuFileSavePolygon->trigger();
    ASSERT_EQ(answers.files.size(), 1u);
    EXPECT_TRUE(answers.files[0].save);
    EXPECT_EQ(answers.files[0].title, "Save Design Polygon");
    EXPECT_EQ(answers.files[0].filter, "IFS Polygon files (*.gon)|*.gon");
    EXPECT_EQ(answers.files[0].defaultName, "");
    // The name typed is trimmed, blanks before it included.
    const QString saved = folder.filePath("shape.gon");
    QFile f(saved);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << saved.toStdString();
    // Item 0, the oriented square, is the initial polygon at start-up, so its text is what the
    // file must hold.
    EXPECT_EQ(f.readAll(), polygonfile::text(g().OrientedSquarePoly));

    // A name that ends in .GON keeps it; the round trip keeps the lift marker and the kind.
    m.mnupoly[6]->trigger();
    answers.answerFile(folder.filePath("tri.GON"));
    m.mnuFileSavePolygon->trigger();
    EXPECT_TRUE(QFile::exists(folder.filePath("tri.GON")));
    // The test for the extension ignores case; otherwise .gon would be added a second time.
    EXPECT_FALSE(QFile::exists(folder.filePath("tri.GON.gon")));
    // Saving has made the triangle, of kind 1, the user-defined polygon.
    EXPECT_EQ(g().DrawnPolygon.kind, 1);

    m.mnupoly[0]->trigger();
    m.mnuFileSavePolygon->trigger(); // cancelled: the square is still the user-defined polygon
    // The triangle saved before has 4 entries, so a count of 9 shows that the square became the
    // user-defined polygon even though the dialog was cancelled and no file was written.
    EXPECT_EQ(g().DrawnPolygon.count, 9);
    load(saved);
    EXPECT_EQ(m.checkedPolygonItem(), 13);
    const PolygonRecord& p = g().InitialPolygon;
    ASSERT_EQ(p.count, 9);
    EXPECT_EQ(p.kind, 0);
    // Entry 6 is the pen lift: entries 1 to 5 are the closed square, and 7 to 9 are the separate
    // mark inside it, which starts at (0.1, 0.9).
    EXPECT_EQ(p.x[6], 1000.0f);
    EXPECT_FLOAT_EQ(p.x[7], 0.1f);
    EXPECT_FLOAT_EQ(p.y[7], 0.9f);

    // A file that cannot be written says why (/proc takes no new file, even for root).
    answers.answerFile(QStringLiteral("/proc/x"));
    m.mnuFileSavePolygon->trigger();
    // An ASSERT, because lastMessage() below needs at least one message.
    ASSERT_FALSE(answers.messages.empty());
    EXPECT_EQ(answers.lastMessage().title, "Error");
    EXPECT_TRUE(answers.lastMessage().prompt.startsWith("Error saving file:\r\n"));
}

// An empty file gives the user-defined polygon of no entries. Nothing is drawn for the maps, and
// every view and command that draws or measures the initial polygon copes with it.
TEST_F(DesignMenuTest, AnEmptyPolygonFileGivesAPolygonOfNoEntries) {
    MDIForm1& m = main();
    frmDesign& d = design();
    // Known, distinct colours for the three maps let mapPixels find their lines by exact colour.
    const ColorLong colours[3] = {RGB(255, 0, 0), RGB(0, 160, 0), RGB(0, 0, 255)};
    for (int i = 0; i < 3; ++i)
        frmfunctions::get().picColor[static_cast<std::size_t>(i)]->setBackColor(colours[i]);
    // Counts the pixels of the whole picture that have one of the three map colours. It reads the
    // picture anew at each call, so it can be compared before and after a load.
    const auto mapPixels = [&] {
        const QImage& image = d.picdesign->Image();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                for (ColorLong c : colours)
                    n += image.pixel(x, y) == pixelOf(c);
        return n;
    };
    d.DrawDesign(false);
    // Shows that the counter finds lines while there is a polygon; without this the zero further
    // down would prove nothing.
    ASSERT_GT(mapPixels(), 0);

    // Lines of nothing but blanks count as empty, so the file has no entries, yet it is not an
    // error.
    load(writeFile("empty.gon", "\r\n  \r\n"));
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_EQ(g().DrawnPolygon.count, 0);
    EXPECT_EQ(g().InitialPolygon.count, 0);
    EXPECT_TRUE(m.mnupoly[13]->isEnabled());
    EXPECT_EQ(m.checkedPolygonItem(), 13);
    EXPECT_EQ(mapPixels(), 0);
    if (const QString shots = qEnvironmentVariable("QUILLORY_SHOTS"); !shots.isEmpty())
        d.frame()->grab().save(shots + "/design-empty-polygon.png");
    // Triggered twice, so the outline of the empty polygon is drawn once and then switched off
    // again.
    m.mnuDesignPoly->trigger();
    m.mnuDesignPoly->trigger();

    // A selected map: its box has no size; flips, a rotation by the keys and a drag on its
    // handles leave finite coefficients.
    d.DrawSelectedIFS(0, false);
    m.mnuDesignFlipHor->trigger();
    m.mnuDesignFlipVert->trigger();
    QApplication::setActiveWindow(&m);
    d.picdesign->setFocus();
    QTest::keyPress(d.picdesign, Qt::Key_Up, Qt::ControlModifier);
    QTest::keyRelease(d.picdesign, Qt::Key_Control, Qt::NoModifier);
    const QPoint origin = d.picdesign->toPixel(0, 0);
    QTest::mousePress(d.picdesign, Qt::LeftButton, {}, origin);
    QTest::mouseMove(d.picdesign, origin + QPoint(30, -20));
    QTest::mouseRelease(d.picdesign, Qt::LeftButton, {}, origin + QPoint(30, -20));
    // A box without size invites a division by zero. isfinite catches both the infinity and the
    // NaN that this would leave in the six coefficients of map 0.
    for (int column = 1; column <= 6; ++column)
        EXPECT_TRUE(std::isfinite(g().CurrentIfs.coef(0, column))) << column;
    EXPECT_TRUE(std::isfinite(g().DesignXMin) && std::isfinite(g().DesignYMax));

    // The deterministic figures of the design polygon, outline and filled, through their dialogs,
    // and two levels from each.
    m.mnuDrawType_Click(1);
    for (int kind : {0, 1}) {
        // The driver is queued before the trigger because the dialog holds up trigger() until OK
        // is clicked. It captures kind by value and clicks the button of the dialog that belongs
        // to that figure.
        answers.modalDrivers.push_back([kind](QDialog&) {
            if (kind == 0)
                QTest::mouseClick(frmPolygonDesign::get().cmdOk, Qt::LeftButton);
            else
                QTest::mouseClick(frmPolygonFIll2::get().cmdOk, Qt::LeftButton);
        });
        m.mnuDrawAddFigure[static_cast<std::size_t>(kind)]->trigger();
        EXPECT_TRUE(m.mnuDrawAddFigure[static_cast<std::size_t>(kind)]->isChecked());
        m.mnuRun->trigger();
        m.mnuRun->trigger();
        // Two runs give level 2 for the filled figure as well, so the count starts over when the
        // second figure is chosen.
        EXPECT_EQ(g().IterationLevel, 2);
    }
    EXPECT_TRUE(answers.messages.empty());

    // Designing a polygon and finishing at once keeps the empty one; saving writes an empty file.
    m.mnuDrawPoly->trigger();
    // Q finishes the drawing before a single vertex is set.
    QTest::keyClick(d.picdesign, Qt::Key_Q);
    EXPECT_FALSE(d.PolyDrawing);
    EXPECT_EQ(g().InitialPolygon.count, 0);
    answers.answerFile(folder.filePath("none.gon"));
    m.mnuFileSavePolygon->trigger();
    QFile saved(folder.filePath("none.gon"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().isEmpty());
}

TEST_F(DesignMenuTest, PolygonItemsAreOnlyForIfsDocuments) {
    MDIForm1& m = main();
    // Returns whether the polygon items are on, taking mnuPickPoly as the measure and requiring
    // the other three to agree with it. A call therefore checks four items, not one.
    const auto enabled = [&m] {
        const bool e = m.mnuPickPoly->isEnabled();
        for (QAction* item : {m.mnuDrawPoly, m.mnuDesignLoadPoly, m.mnuDesignPoly})
            EXPECT_EQ(item->isEnabled(), e) << item->text().toStdString();
        return e;
    };
    EXPECT_TRUE(enabled());
    m.mnuNewChaosGame->trigger();
    EXPECT_FALSE(enabled());
    m.mnuNewIFS->trigger();
    EXPECT_TRUE(enabled());
    // A chaos game opened from a file.
    m.mnuNewChaosGame->trigger();
    m.mnuNewIFS->trigger();
    m.mnuNewChaosGame->trigger();
    answers.answerFile(testDataPath("lists/worked.chg"));
    m.mnuOpen->trigger();
    // Stops the test if the file was not opened; the items would be off anyway in the chaos game
    // chosen before, and the next check would pass for the wrong reason.
    ASSERT_EQ(g().CurrentIfs.Name, "Spiral");
    EXPECT_FALSE(enabled());
    // Back to an IFS by opening one.
    m.mnuNewIFS->trigger();
    answers.answerFile(testDataPath("lists/worked.ifs"));
    m.mnuOpen->trigger();
    // Mode 0 stands for an IFS. The design was switched to a new IFS before the file was opened,
    // so opening has to leave the items on.
    EXPECT_EQ(g().ChaosGameMode, 0);
    EXPECT_TRUE(enabled());
}

// A dialog or a lone Alt only lends the view the keys: the drawing goes on. A click into another
// window leaves the view, which ends it.
TEST_F(DesignMenuTest, OnlyLeavingTheViewEndsTheDrawing) {
    MDIForm1& m = main();
    frmDesign& d = design();
    QApplication::setActiveWindow(&m);
    // Qt reports no focus widget while none of the program's windows is active, so the focus
    // checks below need this first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    d.Show();
    m.mnuDrawPoly->trigger();
    QTest::mouseClick(d.picdesign, Qt::LeftButton, {}, d.picdesign->toPixel(0.2, 0.2));
    QTest::mouseClick(d.picdesign, Qt::LeftButton, {}, d.picdesign->toPixel(0.8, 0.3));
    QApplication::processEvents();
    ASSERT_SOON(QApplication::focusWidget() == d.picdesign, "the keys on d.picdesign");
    {
        // The dialog takes the activation and gives it back inside this block, and is destroyed at
        // its end, before the focus is checked.
        QDialog message(&m);
        message.setModal(true);
        message.show();
        QApplication::setActiveWindow(&message);
        QApplication::processEvents();
        message.hide();
        QApplication::setActiveWindow(&m);
        QApplication::processEvents();
    }
    EXPECT_SOON(QApplication::focusWidget() == d.picdesign, "the keys on d.picdesign");
    altAlone(m);
    // Neither the lone Alt nor the Escape after it may end the drawing: both vertices are still
    // there and PolyFinished is false.
    keyThroughWindow(m, Qt::Key_Escape);
    EXPECT_TRUE(d.PolyDrawing);
    EXPECT_FALSE(d.PolyFinished);
    EXPECT_EQ(d.PolyVertexCount, 2);
    QWidget* fractal = frmFractal::get().picfractal;
    // A click in the middle of the fractal picture moves the focus out of the design view, and
    // that finishes the drawing although it has just two vertices.
    QTest::mouseClick(fractal, Qt::LeftButton, {}, QPoint(fractal->width() / 2, fractal->height() / 2));
    EXPECT_TRUE(d.PolyFinished);
}

TEST_F(DesignMenuTest, ChoosingAPolygonWhileDrawingEndsTheDrawingWithoutIt) {
    MDIForm1& m = main();
    frmDesign& d = design();
    const int drawnBefore = g().DrawnPolygon.count;
    m.mnuDrawPoly->trigger();
    ASSERT_TRUE(d.PolyDrawing);
    QTest::mouseClick(d.picdesign, Qt::LeftButton, {}, d.picdesign->toPixel(0.2, 0.2));
    QTest::mouseClick(d.picdesign, Qt::LeftButton, {}, d.picdesign->toPixel(0.8, 0.3));
    ASSERT_EQ(d.PolyVertexCount, 2);
    // The handler is called directly because trigger() does nothing on a disabled action; the
    // choice must work here whatever state the item is in during the drawing.
    m.mnupoly_Click(6);
    EXPECT_FALSE(d.PolyDrawing);
    EXPECT_TRUE(d.PolyFinished);
    EXPECT_EQ(g().InitialPolygon.count, 4);
    // The two clicked vertices are thrown away: the initial polygon is the triangle with 4
    // entries, and the user-defined polygon keeps the count it had.
    EXPECT_EQ(g().DrawnPolygon.count, drawnBefore);
    EXPECT_EQ(m.checkedPolygonItem(), 6);
    // Ending the drawing this way must also leave the menu and the toolbar usable.
    EXPECT_TRUE(m.mnuPickPoly->isEnabled());
    EXPECT_TRUE(d.toolbarButton("new")->isEnabled());
}

TEST_F(DesignMenuTest, ChaosGameStartUpLeavesThePolygonItemsOff) {
    // The old window is destroyed first. Assigning the new one straight away would build it while
    // the old one still existed, with both working on the same globals.
    window.reset();
    // With default.ifs gone, default.chg is the start-up file left in the folder, and the program
    // starts in chaos game mode.
    QFile::remove(folder.filePath("default.ifs"));
    addDataFile("lists/worked.chg", "default.chg");
    window = std::make_unique<MDIForm1>(folder.path());
    main().MDIForm_Load();
    ASSERT_EQ(g().ChaosGameMode, 1);
    EXPECT_FALSE(main().mnuPickPoly->isEnabled());
    EXPECT_FALSE(main().mnuDesignLoadPoly->isEnabled());
}

// Checks nothing by itself: it writes pictures of the design window and three menus to the folder
// named in QUILLORY_SHOTS, and is skipped when that is not set.
TEST_F(DesignMenuTest, PictureOfThePentagon) {
    const QString shots = qEnvironmentVariable("QUILLORY_SHOTS");
    if (shots.isEmpty()) GTEST_SKIP() << "QUILLORY_SHOTS not set";
    main().mnupoly[8]->trigger();
    QApplication::processEvents();
    design().frame()->grab().save(shots + "/design-pentagon.png");
    for (QMenu* menu : {main().mnuDesign, main().mnuFile, main().mnuPickPoly->menu()}) {
        // popup() returns at once, whereas exec() would wait for a choice; the events are then
        // processed so that the menu is laid out before it is grabbed.
        menu->popup(QPoint(0, 0));
        QApplication::processEvents();
        menu->grab().save(shots + "/menu-" + menu->objectName() + ".png");
        menu->hide();
    }
}

// ---- the view commands ----

namespace {
// The run of pixels of colour c through (x, y) upwards and downwards: the pen width of a
// horizontal line there.
int lineWidthAt(PictureBox* box, double x, double y, ColorLong c) {
    const QPoint p = box->toPixel(x, y);
    int n = 0;
    for (int dy = -8; dy <= 8; ++dy) {
        const int py = p.y() + dy;
        // Rows outside the picture are skipped, since a line near its edge has fewer than 8 rows
        // on one side. The mask drops the alpha byte and leaves the colour alone to be compared.
        if (py >= 0 && py < box->pixelHeight() &&
            (box->Image().pixel(p.x(), py) & 0xFFFFFF) == (pixelOf(c) & 0xFFFFFF))
            ++n;
    }
    return n;
}
} // namespace

TEST_F(DesignMenuTest, LineStylesWidenEveryPen) {
    MDIForm1& m = main();
    PictureBox* box = design().picdesign;
    const ColorLong red = frmDesign::mapColour(0);
    ASSERT_EQ(m.mnuDesignLineThickness->text(), "&Line Style");
    ASSERT_EQ(m.mnuDesignLine.size(), 3u);
    EXPECT_TRUE(m.mnuDesignLine[0]->isChecked());
    // The point (0.25, 0) is on the bottom edge of map 0, which runs from x = 0 to 0.5, away from
    // its corners.
    EXPECT_EQ(lineWidthAt(box, 0.25, 0, red), 1);
    // The width is the pen's own pixel plus the extra: 1 + 4 = 5 for Thick, 1 + 2 = 3 for Medium.
    // Thin comes last, so going back to it has to redraw the view without the wider lines.
    const struct {
        int item, extra, width;
        const char* caption;
    } cases[] = {{2, 4, 5, "Thick"}, {1, 2, 3, "Medium"}, {0, 0, 1, "Thin"}};
    for (const auto& c : cases) {
        EXPECT_EQ(m.mnuDesignLine[static_cast<std::size_t>(c.item)]->text(), c.caption);
        m.mnuDesignLine[static_cast<std::size_t>(c.item)]->trigger();
        EXPECT_EQ(design().ExtraLineWidth, c.extra);
        EXPECT_EQ(lineWidthAt(box, 0.25, 0, red), c.width) << c.caption;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(m.mnuDesignLine[static_cast<std::size_t>(i)]->isChecked(), i == c.item);
    }
}

TEST_F(DesignMenuTest, ShowInitialPolygonDrawsOrHidesTheDashedOutline) {
    MDIForm1& m = main();
    PictureBox* box = design().picdesign;
    // The right edge of the unit square above the maps is only the initial polygon's.
    const auto outline = [box] {
        int n = 0;
        for (double y = 0.55; y < 0.95; y += 0.01)
            n += box->Point(1, y) != vbWhite;
        return n;
    };
    EXPECT_FALSE(m.mnuDesignPoly->isChecked());
    EXPECT_EQ(outline(), 0);
    m.mnuDesignPoly->trigger();
    EXPECT_TRUE(m.mnuDesignPoly->isChecked());
    EXPECT_GT(outline(), 5);
    m.mnuDesignPoly->trigger();
    EXPECT_FALSE(m.mnuDesignPoly->isChecked());
    EXPECT_EQ(outline(), 0);
}

TEST_F(DesignMenuTest, ScaleToFractalWindowTakesItsExtentsExactlyWithAMargin) {
    MDIForm1& m = main();
    Globals& s = g();
    frmfunctions& t = frmfunctions::get();
    // The boxes show the extents rounded; the extents themselves are finer.
    const char* texts[] = {"1.219", "-0.063", "-0.313", "1.438"};
    for (int k = 0; k < 4; ++k)
        t.txtWin[static_cast<std::size_t>(k)]->setText(QString::fromLatin1(texts[k]));
    // Set after the boxes, so that the finer values stand whatever a change of text does. They are
    // exact binary fractions, which allows the comparisons with EXPECT_EQ.
    s.FractalXMin = -0.3125f;
    s.FractalXMax = 1.4375f;
    s.FractalYMin = -0.0625f;
    s.FractalYMax = 1.21875f;
    m.mnuDesignMatch->trigger();
    EXPECT_EQ(m.mnuDesignMatch->text(), "&Scale to Fractal Window");
    EXPECT_EQ(s.DesignXMin, -0.3125f);
    EXPECT_EQ(s.DesignXMax, 1.4375f);
    EXPECT_EQ(s.DesignYMin, -0.0625f);
    EXPECT_EQ(s.DesignYMax, 1.21875f);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(t.txtDesign[static_cast<std::size_t>(k)]->text(), texts[k]);
    // The margin is 30 twips, converted to user units at the scale of the fractal window, not of
    // the design window.
    const double pad = frmFractal::get().picfractal->ScaleX(30, vbTwips, vbUser);
    PictureBox* box = design().picdesign;
    EXPECT_DOUBLE_EQ(box->ScaleLeft(), -0.3125);
    // 1.4375 + 0.3125 = 1.75 wide and 1.21875 + 0.0625 = 1.28125 high, each plus one margin. The
    // left edge stays exact, so the horizontal margin is on the right. The height is negative
    // because y grows upwards.
    EXPECT_NEAR(box->ScaleWidth(), 1.75 + pad, 1e-9);
    EXPECT_NEAR(box->ScaleHeight(), -(1.28125 + pad), 1e-9);
}

TEST_F(DesignMenuTest, LoadPictureReportsWhyAPictureCannotBeRead) {
    MDIForm1& m = main();
    EXPECT_FALSE(m.mnuDesignClearPict->isEnabled());
    answers.answerFile(writeFile("broken.png", "not a picture"));
    m.mnuDesignLoadPicture->trigger();
    ASSERT_EQ(answers.files.size(), 1u);
    EXPECT_EQ(answers.files[0].title, "Open Image File");
    EXPECT_EQ(answers.files[0].initialFolder, m.ProgramFolder);
    EXPECT_TRUE(
        answers.files[0].filter.startsWith(QStringLiteral("Images (*.gif; *.png; *.jpg; *.jpeg; *.bmp)")));
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_TRUE(answers.lastMessage().prompt.startsWith("Error loading image file:\r\n"));
    // The prompt must be longer than its fixed beginning, so that a reason follows it.
    EXPECT_GT(answers.lastMessage().prompt.size(), QStringLiteral("Error loading image file:\r\n").size());
    EXPECT_EQ(answers.lastMessage().title, "Error");
    EXPECT_EQ(answers.lastMessage().style, vbExclamation);
    EXPECT_FALSE(m.mnuDesignClearPict->isEnabled());

    // Width and height differ, so swapping them would show in the size check.
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString path = folder.filePath("red.png");
    ASSERT_TRUE(picture.save(path));
    answers.answerFile(path);
    m.mnuDesignLoadPicture->trigger();
    // Still the one message from the broken file: the good picture adds none.
    EXPECT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(design().picImagePaste->Picture().size(), QSize(40, 20));
    EXPECT_TRUE(m.mnuDesignClearPict->isEnabled());
    EXPECT_EQ(answers.files[1].initialFolder, folder.path());
}

TEST_F(DesignMenuTest, ClearPictureTakesAwayBackgroundAndFloatingPicture) {
    MDIForm1& m = main();
    frmDesign& d = design();
    QImage picture(30, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // The state is set up by hand, with a background, a floating picture and a selected map
    // together, so that one command has to clear all of it.
    d.picdesign->setPicture(picture);
    d.HasPlacedPicture = true;
    d.picPaste->show();
    d.m_oPicGrabHandles->setShowHandles(false);
    m.mnuDesignClearPict->setEnabled(true);
    g().IsMapSelected = true;
    m.mnuDesignClearPict->trigger();
    EXPECT_TRUE(d.picdesign->Picture().isNull());
    EXPECT_FALSE(d.HasPlacedPicture);
    EXPECT_FALSE(m.mnuDesignClearPict->isEnabled());
    EXPECT_FALSE(g().IsMapSelected);
    EXPECT_FALSE(d.picPaste->isVisible());
    // The handles of the hidden picture stay off (a toggle would have shown them).
    EXPECT_FALSE(d.m_oPicGrabHandles->ShowHandles());
    EXPECT_FALSE(m.mnuPicPastePopUpResize->isChecked());

    // A chaos game's view loses its picture too.
    m.mnuNewChaosGame->trigger();
    // Both views get a picture, because clearing in chaos game mode must empty the IFS view as
    // well as the one on screen.
    d.picdesign->setPicture(picture);
    d.picCGDesign->setPicture(picture);
    m.ClearDesignPicture();
    EXPECT_TRUE(d.picdesign->Picture().isNull());
    EXPECT_TRUE(d.picCGDesign->Picture().isNull());
}

TEST_F(DesignMenuTest, ColoursOfTheAxesAndTheBackground) {
    MDIForm1& m = main();
    frmDesign& d = design();
    Globals& s = g();
    m.mnuDesignAxes->trigger();
    ASSERT_TRUE(m.mnuDesignAxes->isChecked());
    // Cleared first, so that a true value below can come from the colour command alone.
    s.SettingsChanged = false;
    answers.colourAnswers.push_back(ColorAnswer{RGB(255, 0, 255), {}});
    m.mnuDesignColorsAxes->trigger();
    ASSERT_EQ(answers.colours.size(), 1u);
    EXPECT_EQ(answers.colours[0].initial, vbBlack);
    EXPECT_EQ(s.DesignAxesColor, RGB(255, 0, 255));
    EXPECT_TRUE(s.SettingsChanged);
    // The y axis, where no map lies.
    EXPECT_EQ(d.picdesign->Point(0, -0.03), RGB(255, 0, 255));

    answers.colourAnswers.push_back(ColorAnswer{RGB(255, 255, 192), {}});
    m.mnuDesignColorsBack->trigger();
    for (PictureBox* box : {d.picdesign, d.picCGDesign, d.picImage})
        EXPECT_EQ(box->BackColor(), RGB(255, 255, 192));
    // No map and no axis passes through (0.9, 0.9), so the point shows the background.
    EXPECT_EQ(d.picdesign->Point(0.9, 0.9), RGB(255, 255, 192));

    // Cancelled, or while a fractal is drawn: nothing changes.
    m.mnuDesignColorsBack->trigger();
    EXPECT_EQ(d.picdesign->BackColor(), RGB(255, 255, 192));
    s.IsDrawing = true;
    m.mnuDesignColorsAxes->trigger();
    // Three dialogs in all: axes, background and the cancelled background. The command given while
    // IsDrawing is set opens none.
    EXPECT_EQ(answers.colours.size(), 3u);
    s.IsDrawing = false;
}
