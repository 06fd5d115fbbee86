#include "colouring/frmColorStealing.h"
#include "colouring/frmPalette.h"
#include "colouring/frmPixelColoring.h"
#include "engine/EngineNeighbours.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "platform/System.h"
#include "platform/Twips.h"
#include "support/FrameButtons.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using platform::RGB;

namespace {

class ColouringTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        g().StartupDone = true;
        g().PaletteFolder = folder.path();
        main().show();
        // An active main window, so that a shown child window is active before it is clicked.
        QApplication::setActiveWindow(&main());
        frmfunctions::get();
        QApplication::processEvents();
    }

    void useSierpinski(const QString& name = QStringLiteral("Sierpinski")) {
        IfsRecord& ifs = g().CurrentIfs;
        ifs.Name = name;
        ifs.MapCount = 3;
        const float e[] = {0, 0.5f, 0.25f}, f[] = {0, 0, 0.5f};
        for (int i = 0; i < 3; ++i) {
            ifs.A[i] = ifs.D[i] = 0.5f;
            ifs.B[i] = ifs.C[i] = 0;
            ifs.E[i] = e[i];
            ifs.F[i] = f[i];
            ifs.P[i] = i == 2 ? 0.334f : 0.333f;
        }
        main().SetUpFunctions(3);
    }

    // The Sierpinski triangle fitted to a fractal window of a fixed size, ready to draw.
    frmFractal& showSierpinski() {
        useSierpinski();
        frmFractal& fr = frmFractal::get();
        fr.Show();
        fr.frame()->resize(420, 460);
        QApplication::processEvents();
        fr.ResizeFractalWin();
        main().setscale(true);
        return fr;
    }

    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }

    static platform::PictureBox& mapBox(int i) {
        return *frmfunctions::get().picColor[static_cast<std::size_t>(i)];
    }
};

// A radio button takes clicks on its circle and its caption.
void clickOption(frmPixelColoring& w, int i) {
    QRadioButton* o = w.optColoring[static_cast<std::size_t>(i)];
    QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
}

QByteArray readAll(const QString& name) {
    QFile f(name);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

// ---- scheme menu ----

TEST_F(ColouringTest, ChoosingASchemeCreatesItsWindowWithoutShowingIt) {
    MDIForm1& m = main();
    ASSERT_EQ(m.mnuColors.size(), 3u);
    EXPECT_EQ(m.mnuColors[0]->objectName(), QStringLiteral("mnuColors0"));
    EXPECT_TRUE(m.mnuColors[0]->isChecked());
    EXPECT_EQ(m.mnuColorChoice->title(), QStringLiteral("&IFS Color Scheme"));

    m.mnuColors[1]->trigger();
    EXPECT_TRUE(m.mnuColors[1]->isChecked());
    EXPECT_FALSE(m.mnuColors[0]->isChecked());
    ASSERT_TRUE(m.hasForm<frmPixelColoring>());
    EXPECT_TRUE(frmPixelColoring::get().FormLoaded);
    EXPECT_FALSE(frmPixelColoring::get().Visible());
    // Choosing the checked scheme again keeps it.
    m.mnuColors[1]->trigger();
    EXPECT_TRUE(m.mnuColors[1]->isChecked());

    useSierpinski();
    m.mnuColors[2]->trigger();
    ASSERT_TRUE(m.hasForm<frmColorStealing>());
    frmColorStealing& cs = frmColorStealing::get();
    EXPECT_TRUE(cs.FormLoaded);
    EXPECT_FALSE(cs.Visible());
    EXPECT_EQ(cs.listColoringIFS->count(), 2); // Unit Square and the current IFS
    EXPECT_EQ(cs.listColoringIFS->item(0)->text(), QStringLiteral("Unit Square  "));
    EXPECT_EQ(g().ColoringIfs.MapCount, 3);
    engine::GradientSettings settings;
    EXPECT_EQ(engine::nb::chosenColourMode(settings), engine::ColourStealingMode);
}

TEST_F(ColouringTest, GradientOptionsShowTheWindowAndFeedTheDrawing) {
    MDIForm1& m = main();
    m.mnuColors_Click(2);
    m.mnuColorsGradient->trigger();
    frmPixelColoring& w = frmPixelColoring::get();
    EXPECT_TRUE(w.Visible());
    EXPECT_TRUE(m.mnuWin[20]->isVisible());
    EXPECT_TRUE(m.mnuColors[1]->isChecked());
    EXPECT_FALSE(m.mnuColors[2]->isChecked());

    m.mnuColors_Click(0);
    clickOption(w, 3);
    EXPECT_TRUE(m.mnuColors[1]->isChecked());
    engine::GradientSettings settings;
    EXPECT_EQ(engine::nb::chosenColourMode(settings), engine::RadialMode);
    EXPECT_EQ(settings.numColors, 7);
    EXPECT_EQ(settings.strip[62], RGB(237, 250, 119));
    EXPECT_EQ(settings.thresholds[6], 30);
    EXPECT_FALSE(engine::nb::pixelCountSelected());
    EXPECT_FALSE(w.txtCount[1]->isVisible());

    m.PointCount = 500;
    clickOption(w, 6);
    EXPECT_EQ(m.PointCount, 0);
    EXPECT_TRUE(engine::nb::pixelCountSelected());
    EXPECT_TRUE(w.txtCount[1]->isVisible());
    EXPECT_TRUE(w.lblPC->isVisible());
    EXPECT_EQ(engine::nb::chosenColourMode(settings), engine::PixelCountMode);

    // The close button hides the window and its Window-menu item.
    QTest::mouseClick(w.cmdClose, Qt::LeftButton);
    EXPECT_FALSE(w.Visible());
    EXPECT_FALSE(m.mnuWin[20]->isVisible());
}

TEST_F(ColouringTest, FewerBaseColoursAndThresholdKeys) {
    main().mnuColorsGradient_Click();
    frmPixelColoring& w = frmPixelColoring::get();
    clickOption(w, 6);
    w.cmbColors->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(w.cmbColors, Qt::Key_Up);
    EXPECT_EQ(w.NumColors, 4);
    EXPECT_FALSE(w.picColors[4]->isVisible());
    EXPECT_FALSE(w.txtCount[5]->isVisible());
    EXPECT_TRUE(w.picColors[3]->isVisible());
    EXPECT_EQ(w.picGradient[180]->BackColor(), w.picColors[3]->BackColor());

    w.txtCount[2]->setFocus();
    w.txtCount[2]->clear();
    QTest::keyClicks(w.txtCount[2], QStringLiteral("a1-b2"));
    EXPECT_EQ(w.txtCount[2]->text(), QStringLiteral("12"));
    EXPECT_EQ(w.lblCount[2]->text(), QStringLiteral("12"));
    // Enter in the last visible box goes on to a visible one.
    w.txtCount[3]->setFocus();
    QTest::keyClick(w.txtCount[3], Qt::Key_Return);
    EXPECT_TRUE(w.txtCount[0]->hasFocus());
}

TEST_F(ColouringTest, GradientFilesThroughTheButtons) {
    main().mnuColorsGradient_Click();
    frmPixelColoring& w = frmPixelColoring::get();
    w.txtCount[3]->setText(QStringLiteral("007"));
    answers.answerFile(path(QStringLiteral("saved")));
    QTest::mouseClick(w.cmdSave, Qt::LeftButton);
    ASSERT_EQ(answers.files.size(), 1u);
    EXPECT_EQ(answers.files[0].title, QStringLiteral("Save Gradient Colors"));
    EXPECT_EQ(answers.files[0].filter, QStringLiteral("Gradient Text File (*.txt)|*.txt"));
    const QByteArray text = readAll(path(QStringLiteral("saved.txt")));
    EXPECT_TRUE(text.startsWith("7\r\n255,0,0,0\r\n"));
    EXPECT_TRUE(text.contains("\r\n0,192,0,7\r\n"));

    answers.answerFile(addDataFile(QStringLiteral("colouring/gradient3.txt"), QStringLiteral("g3.txt")));
    QTest::mouseClick(w.cmdLoad, Qt::LeftButton);
    EXPECT_EQ(w.NumColors, 3);
    EXPECT_EQ(w.cmbColors->currentText(), QStringLiteral("3"));
    EXPECT_EQ(w.picColors[1]->BackColor(), RGB(40, 50, 60));
    EXPECT_FALSE(w.picColors[3]->isVisible());
    EXPECT_EQ(w.picGradient[180]->BackColor(), RGB(70, 80, 90));

    // A bad file changes nothing.
    answers.answerFile(
        addDataFile(QStringLiteral("colouring/gradient-eight.txt"), QStringLiteral("bad.txt")));
    QTest::mouseClick(w.cmdLoad, Qt::LeftButton);
    EXPECT_EQ(answers.lastMessage().prompt,
              "Not a valid gradient file\r\n" + path(QStringLiteral("bad.txt")));
    EXPECT_EQ(w.NumColors, 3);
    // The message names the file that was read, not the one chosen.
    answers.answerFile(path(QStringLiteral("colors.dat")));
    QTest::mouseClick(w.cmdLoad, Qt::LeftButton);
    EXPECT_EQ(answers.messages.size(), 2u);
    EXPECT_EQ(answers.lastMessage().prompt,
              "Not a valid gradient file\r\n" + path(QStringLiteral("colors.dat.txt")));

    // Reset puts back the file's colours with seven colours and the default thresholds.
    QTest::mouseClick(w.cmdDefault, Qt::LeftButton);
    EXPECT_EQ(w.NumColors, 7);
    EXPECT_EQ(w.picColors[1]->BackColor(), RGB(40, 50, 60));
    EXPECT_EQ(w.txtCount[1]->text(), QStringLiteral("5"));
}

// ---- map colours and palettes ----

TEST_F(ColouringTest, LoadPaletteCommitsOrKeepsTheColours) {
    MDIForm1& m = main();
    answers.answerFile(addDataFile(QStringLiteral("colouring/rainbow.map"), QStringLiteral("rainbow.map")));
    m.mnuCodeLoadPalette->trigger();
    ASSERT_EQ(answers.files.size(), 1u);
    EXPECT_EQ(answers.files[0].title, QStringLiteral("Open Color Palette file"));
    EXPECT_EQ(answers.files[0].initialFolder, folder.path());
    EXPECT_EQ(g().MapColors[0], RGB(255, 0, 0));
    EXPECT_EQ(mapBox(0).BackColor(), RGB(255, 0, 0));
    EXPECT_EQ(mapBox(50).BackColor(), g().MapColors[50]);
    EXPECT_TRUE(g().SettingsChanged);

    g().SettingsChanged = false;
    const auto before = g().MapColors;
    for (const char* bad : {"colouring/empty.map", "colouring/twofields.map"}) {
        answers.answerFile(addDataFile(QString::fromLatin1(bad), QStringLiteral("bad.map")));
        m.mnuCodeLoadPalette_Click();
        EXPECT_EQ(answers.lastMessage().title, QStringLiteral("File Error")) << bad;
        EXPECT_TRUE(answers.lastMessage().prompt.startsWith(
            QStringLiteral("There was a problem reading the palette file\r\n\r\n")));
        EXPECT_EQ(g().MapColors, before) << bad;
        EXPECT_EQ(mapBox(1).BackColor(), before[1]) << bad;
        EXPECT_FALSE(g().SettingsChanged) << bad;
    }

    // A short file: the missing colours become black.
    answers.answerFile(addDataFile(QStringLiteral("colouring/short.map"), QStringLiteral("short.map")));
    m.mnuCodeLoadPalette_Click();
    EXPECT_EQ(g().MapColors[2], RGB(0, 0, 255));
    EXPECT_EQ(g().MapColors[3], 0);
    EXPECT_EQ(mapBox(99).BackColor(), 0);
}

TEST_F(ColouringTest, SavePaletteAndRestoreDefaults) {
    MDIForm1& m = main();
    for (int i = 0; i < 100; ++i)
        g().MapColors[static_cast<std::size_t>(i)] = RGB(i, 2 * i, 0);
    answers.answerFile(path(QStringLiteral("mine")));
    m.mnuCodeSavePalette->trigger();
    EXPECT_EQ(answers.files[0].title, QStringLiteral("Save Map file"));
    EXPECT_TRUE(answers.files[0].save);
    const QByteArray text = readAll(path(QStringLiteral("mine.map")));
    EXPECT_TRUE(text.startsWith("0,0,0\r\n1,2,0\r\n"));
    EXPECT_EQ(text.count("\r\n"), 100);
    EXPECT_FALSE(g().SettingsChanged);

    // /proc takes no new file, even for root.
    answers.answerFile(QStringLiteral("/proc/x"));
    m.mnuCodeSavePalette_Click();
    EXPECT_EQ(answers.lastMessage().prompt,
              QStringLiteral("There is an error in the file path:\r\n\r\n/proc/x.map"));

    g().DefaultMapColors[4] = RGB(1, 2, 3);
    m.mnuDefaultColors->trigger();
    EXPECT_EQ(g().MapColors[4], RGB(1, 2, 3));
    EXPECT_EQ(mapBox(4).BackColor(), RGB(1, 2, 3));
    EXPECT_TRUE(g().SettingsChanged);
}

// ---- palette editor ----

TEST_F(ColouringTest, EditorFlipThenOkCommitsAndCancelRestores) {
    MDIForm1& m = main();
    for (int i = 0; i < 100; ++i) {
        g().MapColors[static_cast<std::size_t>(i)] = RGB(i, 0, 0);
        mapBox(i).setBackColor(RGB(i, 0, 0));
    }
    answers.modalDrivers.push_back([](QDialog& d) {
        auto& p = static_cast<frmPalette&>(d);
        EXPECT_EQ(p.windowTitle(), QStringLiteral("Edit Palette"));
        QTest::mouseClick(p.cmdFlipHor, Qt::LeftButton);
        // Shown at once in the function table.
        EXPECT_EQ(mapBox(0).BackColor(), RGB(9, 0, 0));
        QTest::mouseClick(p.cmdCancel, Qt::LeftButton);
    });
    m.mnuCodeEditPalette->trigger();
    EXPECT_EQ(mapBox(0).BackColor(), RGB(0, 0, 0));
    EXPECT_EQ(g().MapColors[0], RGB(0, 0, 0));
    EXPECT_FALSE(g().SettingsChanged);

    answers.modalDrivers.push_back([](QDialog& d) {
        auto& p = static_cast<frmPalette&>(d);
        QTest::mouseClick(p.cmdRotateLeft, Qt::LeftButton);
        QTest::mouseClick(p.cmdRotateLeft, Qt::LeftButton);
        // Two quarter turns are both flips.
        QTest::mouseClick(p.cmdFlipHor, Qt::LeftButton);
        QTest::mouseClick(p.cmdFlipVert, Qt::LeftButton);
        EXPECT_EQ(p.gridColours()[0], RGB(0, 0, 0));
        QTest::mouseClick(p.cmdRotateRight, Qt::LeftButton);
        EXPECT_EQ(p.lblRed->text(), QStringLiteral("90"));
        QTest::mouseClick(p.cmdOk, Qt::LeftButton);
    });
    m.mnuCodeEditPalette_Click();
    EXPECT_EQ(g().MapColors[0], RGB(90, 0, 0));
    EXPECT_EQ(mapBox(0).BackColor(), RGB(90, 0, 0));
    EXPECT_TRUE(g().SettingsChanged);
}

// Revert takes the colours shown in the function table and clears the change mark; Cancel after it
// still puts the table back as the editor found it, in step with the map colours.
TEST_F(ColouringTest, EditorFlipRevertThenCancelRestoresTheOpeningColours) {
    for (int i = 0; i < 100; ++i) {
        g().MapColors[static_cast<std::size_t>(i)] = RGB(i, 0, 0);
        mapBox(i).setBackColor(RGB(i, 0, 0));
    }
    answers.modalDrivers.push_back([](QDialog& d) {
        auto& p = static_cast<frmPalette&>(d);
        QTest::mouseClick(p.cmdFlipHor, Qt::LeftButton);
        QTest::mouseClick(p.cmdRevert, Qt::LeftButton);
        EXPECT_EQ(mapBox(0).BackColor(), RGB(9, 0, 0));
        QTest::mouseClick(p.cmdCancel, Qt::LeftButton);
    });
    main().mnuCodeEditPalette->trigger();
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(mapBox(i).BackColor(), RGB(i, 0, 0)) << i;
        EXPECT_EQ(g().MapColors[static_cast<std::size_t>(i)], RGB(i, 0, 0)) << i;
    }
    EXPECT_FALSE(g().SettingsChanged);
}

TEST_F(ColouringTest, EditorKeysCopyAndRearrange) {
    MDIForm1& m = main();
    for (int i = 0; i < 100; ++i) {
        g().MapColors[static_cast<std::size_t>(i)] = RGB(0, i, 0);
        mapBox(i).setBackColor(RGB(0, i, 0));
    }
    answers.modalDrivers.push_back([this](QDialog& d) {
        auto& p = static_cast<frmPalette&>(d);
        QTest::keyClick(&p, Qt::Key_Left);
        EXPECT_EQ(p.selectedIndex(), 99);
        QTest::keyClick(&p, Qt::Key_Up);
        EXPECT_EQ(p.selectedIndex(), 0);
        QTest::keyClick(&p, Qt::Key_Right);
        // Ctrl+V before any Ctrl+C copies cell 0.
        QTest::keyClick(&p, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(p.gridColours()[1], RGB(0, 0, 0));
        EXPECT_EQ(p.lblGreen->text(), QStringLiteral("0"));

        QTest::mouseClick(p.cmdReorder, Qt::LeftButton);
        EXPECT_TRUE(p.rearranging());
        EXPECT_EQ(p.cmdOk->text(), QStringLiteral("Accept"));
        for (int cell : {5, 6, 7})
            QTest::mouseClick(p.picColors[static_cast<std::size_t>(cell)], Qt::LeftButton);
        EXPECT_EQ(p.txtCopyIndex->text(), QStringLiteral("4"));
        QTest::mouseClick(p.picCopyColors[9], Qt::LeftButton);
        EXPECT_EQ(p.txtCopyIndex->text(), QStringLiteral("10"));
        p.txtCopyIndex->setText(QStringLiteral("101"));
        QTest::mouseClick(p.picColors[8], Qt::LeftButton);
        EXPECT_EQ(answers.lastMessage().prompt, QStringLiteral("Index must be between 1 and 100"));
        QTest::mouseClick(p.cmdOk, Qt::LeftButton); // Accept
        EXPECT_FALSE(p.rearranging());
        EXPECT_EQ(p.gridColours()[0], RGB(0, 5, 0));
        EXPECT_EQ(p.gridColours()[2], RGB(0, 7, 0));
        EXPECT_EQ(p.gridColours()[3], 0);
        QTest::mouseClick(p.cmdOk, Qt::LeftButton);
    });
    m.mnuCodeEditPalette_Click();
    EXPECT_EQ(g().MapColors[1], RGB(0, 6, 0));
    EXPECT_EQ(g().MapColors[50], 0);
    EXPECT_TRUE(g().SettingsChanged);
}

TEST_F(ColouringTest, EditorFilesAndTheCloseBox) {
    MDIForm1& m = main();
    const auto before = g().MapColors;
    for (int i = 0; i < 100; ++i)
        mapBox(i).setBackColor(before[static_cast<std::size_t>(i)]);
    addDataFile(QStringLiteral("colouring/greys.ifp"), QStringLiteral("greys.ifp"));
    answers.modalDrivers.push_back([this](QDialog& d) {
        auto& p = static_cast<frmPalette&>(d);
        answers.answerFile(path(QStringLiteral("palette.txt")));
        QTest::mouseClick(p.cmdLoad, Qt::LeftButton);
        EXPECT_EQ(answers.lastMessage().prompt,
                  QStringLiteral("Not a valid IFS palette file.\r\n\r\nExtension must end in .map or .ifp"));
        answers.answerFile(path(QStringLiteral("greys.IFP")));
        QFile::copy(path(QStringLiteral("greys.ifp")), path(QStringLiteral("greys.IFP")));
        QTest::mouseClick(p.cmdLoad, Qt::LeftButton);
        EXPECT_EQ(p.gridColours()[3], RGB(3, 3, 3));
        EXPECT_EQ(mapBox(3).BackColor(), RGB(3, 3, 3));
        answers.answerFile(path(QStringLiteral("out")));
        QTest::mouseClick(p.cmdSave, Qt::LeftButton);
        p.close(); // the close box means Cancel
    });
    m.mnuCodeEditPalette_Click();
    EXPECT_TRUE(readAll(path(QStringLiteral("out.map"))).startsWith("0,0,0\r\n1,1,1\r\n"));
    EXPECT_EQ(g().MapColors, before);
    EXPECT_EQ(mapBox(3).BackColor(), before[3]);
    EXPECT_FALSE(g().SettingsChanged);
}

// ---- colour stealing ----

TEST_F(ColouringTest, ColouringListFollowsTheFractalsList) {
    useSierpinski(QStringLiteral("Current"));
    IfsRecord two;
    two.Name = QStringLiteral("Two");
    two.MapCount = 2;
    IfsRecord three = g().CurrentIfs;
    three.Name = QStringLiteral("Three");
    g().FractalList[1] = two;
    g().FractalList[2] = three;
    main().SetIFSMenu(2, 0);
    g().CurrentListEntry = 2;
    g().IfsModified = false;
    main().mnuCodeColorStealingOptions->trigger();
    frmColorStealing& cs = frmColorStealing::get();
    EXPECT_TRUE(cs.Visible());
    EXPECT_TRUE(main().mnuColors[2]->isChecked());
    ASSERT_EQ(cs.listColoringIFS->count(), 2);
    EXPECT_EQ(cs.listColoringIFS->item(1)->text(), QStringLiteral("Three"));
    // Choosing the Unit Square builds it with its exact box.
    QTest::mouseClick(cs.listColoringIFS->viewport(), Qt::LeftButton, {},
                      cs.listColoringIFS->visualItemRect(cs.listColoringIFS->item(0)).center());
    EXPECT_EQ(g().ColoringXMin, 0);
    EXPECT_EQ(g().ColoringYMax, 1);
    EXPECT_FLOAT_EQ(g().ColoringIfs.A[0], g().CurrentIfs.P[0]);

    g().IfsModified = true;
    g().EditCount = 1;
    QTest::mouseClick(cs.cmdRefresh, Qt::LeftButton);
    ASSERT_EQ(cs.listColoringIFS->count(), 3);
    EXPECT_EQ(cs.listColoringIFS->item(2)->text(), QStringLiteral("*Current"));

    // Choosing the stored entry copies it and measures its box.
    QListWidgetItem* item = cs.listColoringIFS->item(1);
    QTest::mouseClick(cs.listColoringIFS->viewport(), Qt::LeftButton, {},
                      cs.listColoringIFS->visualItemRect(item).center());
    EXPECT_EQ(cs.ColoringListIndex, 2);
    EXPECT_EQ(g().ColoringIfs.Name, QStringLiteral("Three"));
    // The box is measured from random points: near [0, 1], not exactly.
    EXPECT_NEAR(g().ColoringXMin, 0.0, 0.03);
    EXPECT_NEAR(g().ColoringXMax, 1.0, 0.03);
}

// The arrow keys, Home and End choose an item as a click does: the colouring IFS and its box follow.
TEST_F(ColouringTest, TheKeysChooseAColouringIfsAsAClickDoes) {
    useSierpinski(QStringLiteral("Current"));
    IfsRecord three = g().CurrentIfs;
    three.Name = QStringLiteral("Three");
    g().FractalList[1] = three;
    main().SetIFSMenu(1, 0);
    g().CurrentListEntry = 0;
    main().mnuCodeColorStealingOptions->trigger();
    frmColorStealing& cs = frmColorStealing::get();
    ASSERT_EQ(cs.listColoringIFS->count(), 3); // Unit Square, Three, Current
    cs.listColoringIFS->setFocus();
    const auto press = [&cs](Qt::Key key) { QTest::keyClick(cs.listColoringIFS, key); };

    press(Qt::Key_Down);
    EXPECT_EQ(cs.ColoringListIndex, 1);
    EXPECT_EQ(g().ColoringIfs.Name, QStringLiteral("Three"));
    // A measured box, not the Unit Square's exact one.
    EXPECT_NEAR(g().ColoringXMin, 0.0, 0.03);
    EXPECT_NE(g().ColoringXMin, 0.0f);
    press(Qt::Key_End);
    EXPECT_EQ(cs.ColoringListIndex, 0);
    EXPECT_EQ(g().ColoringIfs.Name, QStringLiteral("Current"));
    press(Qt::Key_Home);
    EXPECT_EQ(g().ColoringXMin, 0);
    EXPECT_EQ(g().ColoringXMax, 1);
    EXPECT_FLOAT_EQ(g().ColoringIfs.A[0], g().CurrentIfs.P[0]);
    press(Qt::Key_Down);
    press(Qt::Key_Up);
    EXPECT_EQ(g().ColoringXMin, 0);
    EXPECT_EQ(cs.ColoringListIndex, 1);
}

// A damaged default picture in the program folder is passed over: the window opens with its
// built-in picture.
TEST_F(ColouringTest, ADamagedDefaultPictureLeavesTheBuiltInOne) {
    // A frame lying far outside its 8 x 8 screen.
    const QByteArray damaged(
        "GIF89a\x08\x00\x08\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff\x21\xf9\x04\x00\x00\x00\x00\x00"
        ",\xfa\xff\x00\x00\x14\x00\x02\x00\x00\x02\x1f\x0c\xc3\x30\x0c\xc3\x30\x0c\xc3\x30\x0c\xc3"
        "\x30\x0c\xc3\x30\x0c\xc3\x30\x0c\xc3\x30\x0c\xc3\x30\x0c\xc3\x30\x0c\xc3\x30\x2c\x00\x3b",
        72);
    for (const char* name : {"default.gif", "default.jpg"}) {
        QFile f(path(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(name) == "default.gif" ? damaged : damaged.left(30));
    }
    useSierpinski();
    main().mnuColors[2]->trigger();
    frmColorStealing& cs = frmColorStealing::get();
    ASSERT_TRUE(cs.FormLoaded);
    EXPECT_FALSE(cs.picHidden->Image().isNull());
    EXPECT_TRUE(answers.messages.empty());
}

TEST_F(ColouringTest, StealingDrawsThePictureColours) {
    frmFractal& fr = showSierpinski();
    main().mnuCodeColorStealingOptions_Click();
    frmColorStealing& cs = frmColorStealing::get();

    // A picture whose left half is red and right half blue.
    QImage picture(40, 20, QImage::Format_RGB32);
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 20; ++y)
            picture.setPixel(x, y, x < 20 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    ASSERT_TRUE(picture.save(path(QStringLiteral("halves.png"))));
    answers.answerFile(path(QStringLiteral("halves.png")));
    QTest::mouseClick(cs.cmdFile, Qt::LeftButton);
    EXPECT_EQ(cs.picImage->pixelWidth(), 40);
    EXPECT_EQ(cs.colourAt(0.25f, 0.5f), RGB(255, 0, 0));
    EXPECT_EQ(cs.colourAt(0.75f, 0.5f), RGB(0, 0, 255));

    // A colouring IFS of another size while the window is shown: a message and no drawing.
    g().ColoringIfs.MapCount = 2;
    main().PlayGame(1, 2000);
    EXPECT_EQ(
        answers.lastMessage().prompt,
        QStringLiteral("The coloring IFS and drawing IFS do not\r\nhave the same number of functions.\r\n\r\n"
                       "Refresh the list and select a new coloring IFS."));
    EXPECT_FALSE(g().IsDrawing);

    // Hidden, the list is refilled and the drawing steals red and blue.
    QTest::mouseClick(cs.chkTrace, Qt::LeftButton);
    cs.Hide();
    main().PlayGame(1, 4000);
    EXPECT_EQ(g().ColoringIfs.MapCount, 3);
    const QImage& image = fr.picfractal->Image();
    int red = 0, blue = 0, other = 0;
    const QRgb back = platform::pixelOf(fr.picfractal->BackColor());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y) | 0xFF000000u;
            if (p == back) continue;
            if (p == qRgb(255, 0, 0))
                ++red;
            else if (p == qRgb(0, 0, 255))
                ++blue;
            else
                ++other;
        }
    EXPECT_GT(red, 100);
    EXPECT_GT(blue, 100);
    // Axes or fixed points are off: every drawn pixel is a stolen one.
    EXPECT_EQ(other, 0);
    // The colouring points were marked on the trace picture.
    const QImage& trace = cs.picTrace->Image();
    int marks = 0;
    for (int y = 0; y < trace.height(); ++y)
        for (int x = 0; x < trace.width(); ++x)
            marks += (trace.pixel(x, y) | 0xFF000000u) == qRgb(0, 0, 0);
    EXPECT_GT(marks, 10);

    // The fractal window's trace step moves the colouring point with the traced map.
    cs.listColoringIFS->setCurrentRow(0); // Unit Square: map 1 squeezes x into the left strip
    cs.listColoringIFS_Click();
    cs.CSTraceX = cs.CSTraceY = 0.5f;
    platform::ColorLong colour = -2;
    ASSERT_TRUE(cs.TraceStep(0, 3, colour));
    EXPECT_EQ(colour, RGB(255, 0, 0));
    EXPECT_NEAR(cs.CSTraceX, 0.5f * g().CurrentIfs.P[0], 1e-6);
    ASSERT_TRUE(cs.TraceStep(2, 3, colour));
    EXPECT_EQ(colour, RGB(0, 0, 255));
    EXPECT_FALSE(cs.TraceStep(3, 3, colour));
}

// A gradient drawing keeps the method it started with, but the colours are the window's of the
// moment: after a switch to another method and new base colours, the points drawn are in those.
TEST_F(ColouringTest, GradientColoursChangedAfterAMethodSwitchTakeEffectAtOnce) {
    frmFractal& fr = showSierpinski();
    main().mnuColorsGradient->trigger();
    frmPixelColoring& w = frmPixelColoring::get();
    clickOption(w, 1);
    w.cmbColors->setFocus();
    QTest::keyClick(w.cmbColors, Qt::Key_Home);
    ASSERT_EQ(w.NumColors, 2);
    const auto paintBaseColours = [this, &w](platform::ColorLong colour) {
        for (int i = 0; i < 2; ++i) {
            answers.colourAnswers.push_back(platform::ColorAnswer{colour, {}});
            QTest::mouseClick(w.picColors[static_cast<std::size_t>(i)], Qt::LeftButton);
        }
    };
    paintBaseColours(RGB(255, 0, 0));

    // While the drawing runs: Horizontal, then both base colours blue; as soon as the drawing has
    // read the window again (a first blue point, or at the latest half a second later), the picture;
    // then enough points to draw most of it again.
    const QImage& image = fr.picfractal->Image();
    const auto hasBlue = [&image] {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) | 0xFF000000u) == qRgb(0, 0, 255)) return true;
        return false;
    };
    QImage seen;
    std::int64_t seenAt = -1;
    QElapsedTimer sinceChange;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!g().IsDrawing) return;
        if (!sinceChange.isValid()) {
            if (main().PointCount < 1000) return;
            clickOption(w, 2);
            paintBaseColours(RGB(0, 0, 255));
            sinceChange.start();
        } else if (seenAt < 0) {
            if (!hasBlue() && sinceChange.elapsed() < 500) return;
            seen = image.copy();
            seenAt = main().PointCount;
        } else if (main().PointCount > seenAt + 300000) {
            main().mnuStop->trigger();
        }
    });
    watch.start(1);
    main().mnuRun->trigger();
    ASSERT_GE(seenAt, 0);
    ASSERT_FALSE(g().IsDrawing);

    // Every pixel drawn since is blue.
    int changed = 0, notBlue = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == seen.pixel(x, y)) continue;
            ++changed;
            notBlue += (image.pixel(x, y) | 0xFF000000u) != qRgb(0, 0, 255);
        }
    EXPECT_GT(changed, 100);
    EXPECT_EQ(notBlue, 0);
}

TEST_F(ColouringTest, TheStealingPictureHasItsPopUpSaveReasonsAndAMinimumSize) {
    useSierpinski();
    main().mnuCodeColorStealingOptions_Click();
    frmColorStealing& cs = frmColorStealing::get();
    QApplication::processEvents();

    // A right click on the picture offers Copy and Save; Copy takes the picture.
    const QPoint middle(cs.picImage->width() / 2, cs.picImage->height() / 2);
    QTest::mouseClick(cs.picImage, Qt::RightButton, {}, middle);
    EXPECT_TRUE(main().mnuPopup->isVisible());
    main().mnuPopup->hide();
    platform::clipboardClear();
    main().mnuPopupCopy->trigger();
    ASSERT_TRUE(platform::clipboardHasPicture());
    EXPECT_EQ(platform::clipboardPicture().size(), cs.picImage->Image().size());
    // The trace picture opens it too unless Ctrl places the colouring point in trace mode.
    QTest::mouseClick(cs.chkTrace, Qt::LeftButton);
    ASSERT_TRUE(cs.picTrace->isVisible());
    QTest::mouseClick(cs.picTrace, Qt::RightButton, {}, middle);
    EXPECT_TRUE(main().mnuPopup->isVisible());
    main().mnuPopup->hide();

    // Save Image into a folder that takes no new file: a bitmap gives the reason, the library's
    // types only that the save failed.
    const QString nowhere = QStringLiteral("/proc/picture");
    answers.answerFile(nowhere, 4);
    QTest::mouseClick(cs.cmdSave, Qt::LeftButton);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().title, QStringLiteral("Error"));
    EXPECT_TRUE(answers.lastMessage().prompt.startsWith(QStringLiteral("Error saving file.\r\n")));
    EXPECT_GT(answers.lastMessage().prompt.size(), 20);
    answers.answerFile(nowhere, 2);
    QTest::mouseClick(cs.cmdSave, Qt::LeftButton);
    EXPECT_EQ(answers.lastMessage().prompt, QStringLiteral("Image save failed"));

    // The window keeps its minimum size, narrower while the sidebar is hidden.
    cs.frame()->resize(20, 20);
    EXPECT_EQ(cs.frame()->size(), QSize(platform::twipsToPixels(4330), platform::twipsToPixels(3800)));
    QTest::mouseClick(cs.cmdHide, Qt::LeftButton);
    cs.frame()->resize(20, 20);
    EXPECT_EQ(cs.frame()->size(), QSize(platform::twipsToPixels(2200), platform::twipsToPixels(3800)));
}

// Closed by its close box and shown again by Color Stealing Options, the window looks as it did:
// the sidebar comes back only when it was not hidden.
TEST_F(ColouringTest, ColourStealingShownAgainKeepsItsSidebarHiddenOrShown) {
    useSierpinski();
    main().mnuCodeColorStealingOptions->trigger();
    frmColorStealing& cs = frmColorStealing::get();
    QApplication::processEvents();
    ASSERT_TRUE(cs.Frame1->isVisible());
    const auto closeAndShowAgain = [&] {
        clickTitleButton(*cs.frame(), QStyle::SC_TitleBarCloseButton);
        ASSERT_FALSE(cs.Visible());
        main().mnuCodeColorStealingOptions->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(cs.Visible());
    };
    for (const bool hidden : {false, true, false}) {
        SCOPED_TRACE(hidden ? "sidebar hidden" : "sidebar shown");
        if (hidden)
            QTest::mouseClick(cs.cmdHide, Qt::LeftButton);
        else if (cs.cmdShow->isVisible())
            QTest::mouseClick(cs.cmdShow, Qt::LeftButton);
        const int width = cs.frame()->width();
        closeAndShowAgain();
        EXPECT_EQ(cs.Frame1->isVisible(), !hidden);
        EXPECT_EQ(cs.cmdShow->isVisible(), hidden);
        EXPECT_EQ(g().ColorStealingSidebarHidden, hidden);
        EXPECT_EQ(cs.frame()->width(), width);
        // Nothing of the sidebar lies over the tool strip.
        if (hidden) {
            EXPECT_EQ(cs.picMenu->x(), 0);
        }
    }
}

// A click on the Close button of the gradient options while another window is active: the
// window becomes active and the click closes it, even when the click's release is already
// waiting while the activation yields to events.
TEST_F(ColouringTest, TheFirstClickOnAnInactiveWindowActivatesItAndActs) {
    main().mnuColorsGradient->trigger();
    frmPixelColoring& w = frmPixelColoring::get();
    ASSERT_TRUE(w.Visible());
    frmfunctions::get().Show();
    QApplication::processEvents();
    ASSERT_NE(main().mdiArea->currentSubWindow(), w.frame());
    QTest::qWait(20); // the activation's yield is due
    // The release arrives while the activation runs.
    const QPoint centre = w.cmdClose->rect().center();
    const QMetaObject::Connection posting =
        QObject::connect(w.frame(), &QMdiSubWindow::aboutToActivate, w.cmdClose, [&w, centre] {
            QCoreApplication::postEvent(w.cmdClose,
                                        new QMouseEvent(QEvent::MouseButtonRelease, QPointF(centre),
                                                        QPointF(w.cmdClose->mapToGlobal(centre)),
                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        });
    QTest::mousePress(w.cmdClose, Qt::LeftButton, {}, centre);
    QObject::disconnect(posting);
    EXPECT_EQ(main().mdiArea->currentSubWindow(), w.frame());
    EXPECT_TRUE(w.cmdClose->isDown());
    QApplication::processEvents();
    EXPECT_FALSE(w.Visible());
}

// The editor is as large as what each mode shows, and every caption shows whole.
TEST_F(ColouringTest, ThePaletteEditorFitsWhatItShows) {
    const QString shots = qEnvironmentVariable("QUILLORY_SHOTS");
    answers.modalDrivers.push_back([&shots](QDialog& d) {
        auto& p = static_cast<frmPalette&>(d);
        for (bool rearranging : {false, true}) {
            if (rearranging) QTest::mouseClick(p.cmdReorder, Qt::LeftButton);
            int right = 0, bottom = 0;
            for (QWidget* w : p.findChildren<QWidget*>()) {
                if (!w->isVisibleTo(&p) || w->parentWidget() != &p) continue;
                right = std::max(right, w->geometry().right());
                bottom = std::max(bottom, w->geometry().bottom());
                if (auto* b = qobject_cast<QPushButton*>(w)) {
                    EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 8, b->width())
                        << b->text().toStdString();
                }
            }
            EXPECT_LE(p.width() - right, 20) << rearranging;
            EXPECT_LE(p.height() - bottom, 20) << rearranging;
            if (!shots.isEmpty())
                p.grab().save(shots + (rearranging ? "/palette-rearrange.png" : "/palette.png"));
        }
        QTest::mouseClick(p.cmdCancel, Qt::LeftButton);
        QTest::mouseClick(p.cmdCancel, Qt::LeftButton);
    });
    main().mnuCodeEditPalette->trigger();
}

// The deterministic mode greys the gradient option "Pixel Count" out and the random mode gives it
// back; it stays in its place either way, also in a window opened after the switch.
TEST_F(ColouringTest, DeterministicModeDisablesThePixelCountOption) {
    MDIForm1& m = main();
    m.mnuColorsGradient->trigger();
    frmPixelColoring& w = frmPixelColoring::get();
    QRadioButton* pixelCount = w.optColoring[6];
    ASSERT_TRUE(pixelCount->isEnabled());

    m.mnuDrawType_Click(1);
    EXPECT_TRUE(pixelCount->isVisibleTo(&w));
    EXPECT_FALSE(pixelCount->isEnabled());
    m.mnuDrawType_Click(0);
    EXPECT_TRUE(pixelCount->isVisibleTo(&w));
    EXPECT_TRUE(pixelCount->isEnabled());
}
