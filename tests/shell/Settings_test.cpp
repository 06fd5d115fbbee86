// The settings file as the running program uses it: read and applied at start-up, written at exit.
#include "colouring/frmColorStealing.h"
#include "design_window/frmDesign.h"
#include "design_window/frmPreview.h"
#include "designers/lattice/frmTilingSettings.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "platform/Twips.h"
#include "shell/RecentFiles.h"
#include "shell/SettingsFile.h"
#include "support/FrameButtons.h"
#include "support/Menus.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QStyle>
#include <QTest>

#include <functional>
#include <ostream>

// Places in failure messages as a person reads them.
static void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.width() << "x" << r.height() << " at " << r.x() << "," << r.y();
}

namespace {

class SettingsTest : public ProgramFixture {
  protected:
    QString ini() const { return QDir(folder.path()).filePath("Quillory.ini"); }
    void start() {
        main().show();
        main().MDIForm_Load();
    }
    // A fresh program over the same folder.
    void restart() {
        // The window system takes the focus from a program that has ended; the offscreen one
        // leaves it in place, where the window's end would run its boxes' LostFocus.
        if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
        window.reset();
        window = std::make_unique<MDIForm1>(folder.path());
        start();
    }
    settings::Values readBack() {
        settings::Values v;
        const settings::BuiltInColors builtIn{g().BuiltInMapColors, g().BuiltInTilingColors};
        lastReport = settings::readSettingsFile(ini(), {0, 0, 18000, 12000}, builtIn, v);
        return v;
    }
    settings::ReadReport lastReport;

    void choose(QAction* item) {
        chooseByMouse(main().menuBar(), item);
        QApplication::processEvents();
    }
    // A button of a frame's title bar, clicked.
    static void clickTitleButton(QMdiSubWindow& frame, QStyle::SubControl button) {
        const QRect at = titleButton(frame, button);
        // A frame just resized finds its buttons only after it has settled (a fifth of a second),
        // as a person's click always comes; and it acts on the button the pointer came to.
        QTest::qWait(250);
        QTest::mouseMove(&frame, frame.rect().center());
        QTest::mouseMove(&frame, at.center());
        QTest::mouseClick(&frame, Qt::LeftButton, {}, at.center());
        QApplication::processEvents();
    }
    static QRect placeOf(const platform::Form& form) {
        return QRect(form.Left(), form.Top(), form.Width(), form.Height());
    }
};

} // namespace

TEST_F(SettingsTest, MissingFileGivesTheDefaultLayoutWithoutMessageAndIsWrittenAtExit) {
    start();
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_TRUE(g().SettingsDefaulted);
    EXPECT_FALSE(g().SettingsFileRead);
    EXPECT_EQ(frmFractal::get().Left(), 5610);
    EXPECT_EQ(frmDesign::get().Top(), platform::twipsToPixels(800) * platform::TwipsPerPixel);
    EXPECT_EQ(frmfunctions::get().picColor[1]->BackColor(), g().BuiltInMapColors[1]);
    EXPECT_EQ(g().MapColors, g().BuiltInMapColors);
    ASSERT_FALSE(QFile::exists(ini()));

    main().mnuExit->trigger();
    ASSERT_TRUE(QFile::exists(ini()));
    const settings::Values v = readBack();
    EXPECT_FALSE(lastReport.defaulted);
    EXPECT_EQ(v.FractalWindowPos[1], 5610);
    EXPECT_EQ(v.MapColors, g().BuiltInMapColors);
    EXPECT_TRUE(v.ShowToolTips);
}

TEST_F(SettingsTest, ChangesSurviveTheExitAndNothingIsWrittenWhenNothingChanged) {
    QDir(folder.path()).mkpath("lists");
    const QString first = QDir(folder.path()).filePath("lists/first.ifs");
    const QString second = QDir(folder.path()).filePath("lists/second.ifs");
    QFile::copy(testDataPath("lists/worked.ifs"), first);
    QFile::copy(testDataPath("lists/separators.ifs"), second);
    start();

    frmFractal& f = frmFractal::get();
    frmDesign& d = frmDesign::get();
    f.Move(3000, 450);
    d.Move(d.Left(), d.Top(), 6000, 4500);
    answers.colourAnswers.push_back(platform::ColorAnswer{platform::RGB(10, 20, 30), {}});
    frmfunctions::get().picColor_MouseUp(0, platform::vbLeftButton);
    for (const QString& list : {first, second}) {
        answers.answerFile(list);
        main().mnuOpen->trigger();
    }
    d.frame()->close(); // hidden, not unloaded
    main().mnuExit->trigger();
    ASSERT_TRUE(QFile::exists(ini()));

    restart();
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_FALSE(g().SettingsDefaulted);
    frmFractal& f2 = frmFractal::get();
    frmDesign& d2 = frmDesign::get();
    EXPECT_EQ(f2.Left(), 3000);
    EXPECT_EQ(f2.Top(), 450);
    EXPECT_EQ(d2.Width(), 6000);
    EXPECT_EQ(d2.Height(), 4500);
    EXPECT_FALSE(d2.Visible());
    EXPECT_TRUE(f2.Visible());
    EXPECT_TRUE(g().DesignHidden);
    EXPECT_EQ(g().MapColors[0], platform::RGB(10, 20, 30));
    EXPECT_EQ(g().DefaultMapColors[0], platform::RGB(10, 20, 30));
    EXPECT_EQ(frmfunctions::get().picColor[0]->BackColor(), platform::RGB(10, 20, 30));
    EXPECT_EQ(g().RecentFileLast, 1);
    EXPECT_EQ(main().mnuMRU[0]->text(), Module4::ShortenPath(second));
    EXPECT_EQ(main().mnuMRU[1]->text(), Module4::ShortenPath(first));
    EXPECT_TRUE(main().mnuMRU[1]->isVisible());
    EXPECT_FALSE(main().mnuMRU[2]->isVisible());
    EXPECT_FALSE(g().SettingsChanged);

    // Nothing changed in this run: the exit leaves the file alone.
    QFile::remove(ini());
    main().mnuExit->trigger();
    EXPECT_FALSE(QFile::exists(ini()));
}

TEST_F(SettingsTest, StartUpAppliesColoursToolTipsAndHiddenWindows) {
    settings::Values v;
    settings::defaultWindowPositions({0, 0, 18000, 12000}, v);
    for (int k = 0; k < ShellState::MapColorCount; ++k)
        v.MapColors[k] = platform::RGB(k, 100, 200);
    v.FractalBackColor = platform::RGB(0, 0, 64);
    v.FractalAxisColor = platform::RGB(0, 128, 0);
    v.DesignBackColor = platform::RGB(255, 255, 192);
    v.DesignAxesColor = platform::RGB(128, 0, 0);
    v.TilingColors.fill(platform::RGB(1, 2, 3));
    v.FractalHidden = true;
    v.ShowToolTips = false;
    v.RecentFiles[0] = "/nowhere/a.ifs";
    ASSERT_TRUE(settings::writeSettingsFile(ini(), v));
    start();

    EXPECT_TRUE(answers.messages.empty());
    frmFractal& f = frmFractal::get();
    frmDesign& d = frmDesign::get();
    for (platform::PictureBox* box : {f.picfractal, f.picImage, f.picImage2, f.picImage4})
        EXPECT_EQ(box->BackColor(), platform::RGB(0, 0, 64));
    for (platform::PictureBox* box : {d.picdesign, d.picCGDesign})
        EXPECT_EQ(box->BackColor(), platform::RGB(255, 255, 192));
    EXPECT_EQ(g().FractalAxisColor, platform::RGB(0, 128, 0));
    EXPECT_EQ(g().DesignAxesColor, platform::RGB(128, 0, 0));
    EXPECT_EQ(g().TilingColors[8], platform::RGB(1, 2, 3));
    EXPECT_EQ(frmfunctions::get().picColor[99]->BackColor(), platform::RGB(99, 100, 200));
    EXPECT_FALSE(f.Visible());
    EXPECT_TRUE(d.Visible());
    EXPECT_FALSE(g().ShowToolTips);
    EXPECT_EQ(main().mnuMRU[0]->text(), "/.../nowhere/a.ifs");
    EXPECT_EQ(main().mnuMRU[0]->statusTip(), "/nowhere/a.ifs");
    // The function table, shown last, is the active window.
    EXPECT_TRUE(main().mnuWin[0]->isChecked());
    EXPECT_FALSE(main().mnuWin[1]->isChecked());

    // Showing the fractal window again is a change of the settings.
    f.Show();
    main().mnuExit->trigger();
    const settings::Values back = readBack();
    EXPECT_FALSE(back.FractalHidden);
    EXPECT_FALSE(back.ShowToolTips);
    EXPECT_EQ(back.FractalBackColor, platform::RGB(0, 0, 64));
    EXPECT_EQ(back.DesignBackColor, platform::RGB(255, 255, 192));
    EXPECT_EQ(back.RecentFiles[0], "/nowhere/a.ifs");
}

TEST_F(SettingsTest, AnInvalidFileIsReportedOnceAndReplacedAtExit) {
    addDataFile("settings/negative_colour.ini", "Quillory.ini");
    start();
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().title, "File Error");
    EXPECT_EQ(answers.lastMessage().prompt, "Invalid ini file.\r\nDefault settings will be used.   ");
    EXPECT_EQ(g().MapColors, g().BuiltInMapColors);
    main().mnuExit->trigger();
    readBack();
    EXPECT_FALSE(lastReport.defaulted);
}

// Every window whose place the file keeps comes back where it stood as a normal window, also when
// it was left minimized or maximized at the exit.
TEST_F(SettingsTest, WindowsLeftMinimizedOrMaximizedComeBackAtTheirNormalPlaces) {
    struct Window {
        const char* name;
        std::function<platform::Form&()> form;
        std::function<QAction*()> item; // shows the window in front, as a user does
        QRect place;                    // where it is put, in twips; no size: its own
        bool main;                      // a main window, whose closing the file keeps
    };
    const Window windows[] = {
        {"code",
         []() -> platform::Form& { return frmfunctions::get(); },
         [this] { return main().mnuWin[0]; },
         {450, 300, 9000, 6000},
         true},
        {"fractal",
         []() -> platform::Form& { return frmFractal::get(); },
         [this] { return main().mnuWin[1]; },
         {3000, 450, 4500, 5250},
         true},
        {"design",
         []() -> platform::Form& { return frmDesign::get(); },
         [this] { return main().mnuWin[2]; },
         {2400, 900, 6000, 4500},
         true},
        {"preview",
         []() -> platform::Form& { return frmPreview::get(); },
         [this] { return main().mnuDesignPreview; },
         {6000, 1200, 3300, 3600},
         false},
        {"colour stealing",
         []() -> platform::Form& { return frmColorStealing::get(); },
         [this] { return main().mnuCodeColorStealingOptions; },
         {1500, 750, 9600, 6300},
         false},
        {"tiling options",
         []() -> platform::Form& { return frmTilingSettings::get(); },
         [this] { return main().mnuDrawTiling; },
         {2100, 1650, 0, 0},
         false},
    };
    enum class Left { Minimized, Maximized, ClosedMinimized };
    // The places lie inside a main window of 1200 x 800, as the user sizes it after each start.
    const auto restartAndSize = [this] {
        restart();
        main().resize(1200, 800);
        QApplication::processEvents();
    };
    for (const Window& w : windows) {
        QFile::remove(ini());
        restartAndSize();
        choose(w.item());
        // Each run leaves the window somewhere else, so that each exit has a place to write.
        int shift = 0;
        for (const Left left : {Left::Minimized, Left::Maximized, Left::ClosedMinimized}) {
            SCOPED_TRACE(std::string(w.name) + (left == Left::Minimized   ? ", minimized"
                                                : left == Left::Maximized ? ", maximized"
                                                                          : ", closed while minimized"));
            platform::Form& form = w.form();
            ASSERT_TRUE(form.Visible());
            shift += 300;
            form.Move(w.place.x() + shift, w.place.y() + shift, w.place.width() > 0 ? w.place.width() : -1,
                      w.place.height() > 0 ? w.place.height() : -1);
            const QRect normal = placeOf(form);
            // A window whose Window menu offers no Maximize (the preview) has no button for it: it is
            // left where it is.
            const bool maximizes = left == Left::Maximized && main().mnuWinAction[2]->isEnabled();
            ASSERT_EQ(titleButton(*form.frame(), QStyle::SC_TitleBarMaxButton).isValid(),
                      main().mnuWinAction[2]->isEnabled());
            if (left != Left::Maximized || maximizes)
                clickTitleButton(*form.frame(), left == Left::Maximized ? QStyle::SC_TitleBarMaxButton
                                                                        : QStyle::SC_TitleBarMinButton);
            ASSERT_EQ(form.frame()->isMaximized(), maximizes);
            ASSERT_EQ(form.frame()->isMinimized(), left != Left::Maximized);
            if (left == Left::ClosedMinimized) {
                clickTitleButton(*form.frame(), QStyle::SC_TitleBarCloseButton);
                ASSERT_FALSE(form.Visible());
            }
            choose(main().mnuExit);

            restartAndSize();
            if (w.main) {
                // A closed main window stays closed until it is chosen again.
                EXPECT_EQ(w.form().Visible(), left != Left::ClosedMinimized);
            }
            // Shown again, in front.
            choose(w.item());
            EXPECT_EQ(placeOf(w.form()), normal);
        }
    }
}

// Restoring a minimized window at the exit activates it, which must not hand it the maximized state
// of the window that was active.
TEST_F(SettingsTest, AWindowMinimizedBesideAMaximizedOneComesBackAtItsNormalPlace) {
    start();
    choose(main().mnuWin[2]);
    const QRect design = placeOf(frmDesign::get());
    clickTitleButton(*frmDesign::get().frame(), QStyle::SC_TitleBarMinButton);
    choose(main().mnuWin[1]);
    const QRect fractal = placeOf(frmFractal::get());
    clickTitleButton(*frmFractal::get().frame(), QStyle::SC_TitleBarMaxButton);
    ASSERT_TRUE(frmDesign::get().frame()->isMinimized());
    ASSERT_TRUE(frmFractal::get().frame()->isMaximized());
    choose(main().mnuExit);

    restart();
    EXPECT_EQ(placeOf(frmDesign::get()), design);
    EXPECT_EQ(placeOf(frmFractal::get()), fractal);
}
