/*
 * Drives the window that records a deterministic fractal as an animated GIF, using key presses and
 * mouse clicks as a user would. Save dialogs and messages are answered and logged by the fixture's
 * answers object, and the finished GIF is read back to check its pages, times and loop count. A
 * movie of n levels has n + 1 pages, because the initial figure comes first. The tests switch to
 * deterministic drawing before they open the window with F12. The drawing level and the memory
 * budget are shared state in g(), so later steps of a test start from what earlier ones left.
 */
#include "fractal_window/frmFractal.h"
#include "output/frmAnimDetGif.h"
#include "output/frmWeb.h"
#include "output/MovieFiles.h"
#include "platform/AniGif.h"
#include "platform/GifAnimation.h"
#include "platform/PictureBox.h"
#include "platform/Pictures.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cerrno>
#include <cstring>

using namespace platform;

namespace {

// Starts each test with the main window shown and active, the sample list loaded and a fractal
// window of fixed size.
class DetMovieTest : public ProgramFixture {
  protected:
    void SetUp() override {
        // The base set-up comes first, before the folder and the main window are used below.
        ProgramFixture::SetUp();
        // The Sierpinski triangle comes first in the sample list.
        QFile::copy(resourcePath("default.ifs"), QDir(folder.path()).filePath("default.ifs"));
        // The sample file has to be in the folder before this load.
        main().MDIForm_Load();
        main().show();
        QApplication::setActiveWindow(&main());
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without an
        // output folder.
        ASSERT_TRUE(out.isValid());
        fractal().frame()->resize(300, 300);
        // Delivers the pending show and resize events, so that a test takes its first picture at
        // the final size.
        QApplication::processEvents();
    }

    frmFractal& fractal() { return frmFractal::get(); }
    frmAnimDetGif& det() { return frmAnimDetGif::get(); }

    // Index 1 is deterministic drawing and index 0 random; triggering the action runs the same
    // handler as the menu.
    void deterministic() { main().mnuDrawType[1]->trigger(); }

    // File > New > Deterministic Fractal Movie, by its key.
    void pressF12() {
        // A shortcut is matched against the active window, and earlier steps may have moved the
        // activation elsewhere.
        QApplication::setActiveWindow(&main());
        QTest::keyClick(&main(), Qt::Key_F12);
        QApplication::processEvents();
    }

    // The list starts at "1", so n levels are at index n - 1.
    void setLevels(int n) { det().CmbIterations->setCurrentIndex(n - 1); }

    // Sends real key events, because setText would bypass a validator. With the old text selected,
    // the first accepted key replaces it.
    static void typeInto(QLineEdit* box, const QString& keys) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, keys);
    }

    // Go, answering the save dialog with a file of the output folder.
    QString go(const QString& name) {
        // The returned path is the name as given; an extension added by the program is not in it.
        const QString path = out.filePath(name);
        // Queued before the click, since the dialog is answered while the click is being handled.
        answers.answerFile(path);
        QTest::mouseClick(det().cmdGo, Qt::LeftButton);
        QApplication::processEvents();
        return path;
    }

    // Kept apart from the program's folder, so a listing shows nothing but the movies written
    // here. It is deleted with the fixture.
    QTemporaryDir out;
};

} // namespace

TEST_F(DetMovieTest, F12OpensTheWindowOnlyInDeterministicMode) {
    // Nothing has switched the drawing mode yet, so this press meets the disabled menu item.
    pressF12();
    EXPECT_FALSE(main().hasForm<frmAnimDetGif>()) << "the item is disabled in random mode";
    EXPECT_FALSE(main().mnuFileSaveAnimGif->isEnabled());

    deterministic();
    EXPECT_TRUE(main().mnuFileSaveAnimGif->isEnabled());
    // Minimized on purpose, so that the check below can tell whether F12 restores it.
    fractal().frame()->showMinimized();
    pressF12();
    ASSERT_TRUE(main().hasForm<frmAnimDetGif>());
    EXPECT_TRUE(det().Visible());
    EXPECT_EQ(det().Caption(), "Create Det Movie");
    EXPECT_FALSE(fractal().frame()->isMinimized()) << "the fractal window comes back to normal size";
    EXPECT_EQ(main().mdiArea->activeSubWindow(), det().frame());
    EXPECT_TRUE(main().mnuWin[19]->isVisible());
    EXPECT_TRUE(main().mnuWin[19]->isChecked());
    EXPECT_FALSE(main().mnuWin[1]->isChecked());
    // The window number is also the index of the window's item in mnuWin.
    EXPECT_EQ(g().ActiveWindowNumber, 19);

    // Entries run from "1" at index 0 to "75" at index 74.
    EXPECT_EQ(det().CmbIterations->count(), 75);
    EXPECT_EQ(det().CmbIterations->currentText(), "1");
    EXPECT_EQ(det().CmbIterations->itemText(74), "75");
    EXPECT_TRUE(det().optLoop[1]->isChecked());
    EXPECT_EQ(det().txtLoop->text(), "1");
    EXPECT_EQ(det().txtTime->text(), "100");
    EXPECT_TRUE(det().chkViewer->isChecked());

    // Going back to random drawing hides the window and its item.
    main().mnuDrawType[0]->trigger();
    EXPECT_FALSE(det().Visible());
    EXPECT_FALSE(main().mnuWin[19]->isVisible());

    // Opened a second time to show that Cancel hides the window and its item just as the change of
    // mode did.
    deterministic();
    pressF12();
    QTest::mouseClick(det().cmdCancel, Qt::LeftButton);
    EXPECT_FALSE(det().Visible());
    EXPECT_FALSE(main().mnuWin[19]->isVisible());
}

TEST_F(DetMovieTest, ThreeLevelsGiveFourPagesAndTheViewerPlaysThem) {
    deterministic();
    // Taken before anything is recorded, to compare with the first page. Both sides are converted
    // to RGB32, so that a different pixel format alone doesn't make equal pictures differ.
    const QImage initial = fractal().picfractal->Image().convertToFormat(QImage::Format_RGB32);
    pressF12();
    setLevels(3);
    typeInto(det().txtTime, "80");
    // Typed without its extension, the movie is written with it, and the viewer is named after it.
    const QString path = go("sierpinski") + QStringLiteral(".gif");
    ASSERT_TRUE(answers.messages.empty()) << answers.lastMessage().prompt.toStdString();
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), QStringList({"sierpinski.gif"}));

    ASSERT_EQ(answers.files.size(), 1u);
    const FileRequest& dialog = answers.files[0];
    EXPECT_TRUE(dialog.save);
    EXPECT_EQ(dialog.title, "Save as Animated GIF");
    // Pairs of description and pattern, each part ended by a null character, with one more null
    // closing the list.
    EXPECT_EQ(dialog.filter,
              QStringLiteral("Animated GIF files (*.gif)") + QChar(0) + "*.gif" + QChar(0) + QChar(0));
    EXPECT_EQ(dialog.initialFolder, folder.path());
    EXPECT_EQ(dialog.defaultName, "");

    const GifMovieInfo info = readGifMovieInfo(path);
    ASSERT_TRUE(info.ok()) << info.error.toStdString();
    EXPECT_EQ(info.frameCount, 4);
    // GIF stores times in hundredths of a second, so 80 ms is kept exactly as 8 units, once for
    // each of the four pages.
    EXPECT_EQ(info.frameTimesMs, (QList<int>{80, 80, 80, 80}));
    EXPECT_EQ(info.loopCount, 1);
    EXPECT_EQ(g().IterationLevel, 3);
    EXPECT_TRUE(det().cmdGo->isEnabled());

    // The first page is the initial figure and the last the window as it is now.
    const GifAnimation pages = readGifAnimation(path);
    ASSERT_TRUE(pages.ok());
    EXPECT_EQ(pages.frames.front().convertToFormat(QImage::Format_RGB32), initial);
    EXPECT_EQ(pages.frames.back().convertToFormat(QImage::Format_RGB32),
              fractal().picfractal->Image().convertToFormat(QImage::Format_RGB32));
    // Two neighbouring levels have to differ, otherwise four copies of one picture could pass the
    // frame count.
    EXPECT_NE(pages.frames[1], pages.frames[2]);

    // The viewer opened on the movie and plays it.
    frmWeb& viewer = frmWeb::get();
    EXPECT_TRUE(viewer.Visible());
    EXPECT_EQ(viewer.Caption(), "Fractal Movie Viewer [sierpinski]");
    EXPECT_TRUE(main().mnuWin[13]->isVisible());
    AniGif* gif = viewer.ucAniGIF;
    EXPECT_EQ(gif->FrameCount(), 4);
    gif->setSteppedDelay(5);
    QTest::keyClick(viewer.Picture2, Qt::Key_P);
    // Frames are counted from 1 here, so 4 is the last page. The macro keeps the event loop
    // running while it waits, up to three seconds.
    QTRY_COMPARE_WITH_TIMEOUT(gif->CurrentFrame(), 4, 3000);
    EXPECT_EQ(gif->frameImage().convertToFormat(QImage::Format_RGB32),
              pages.frames.back().convertToFormat(QImage::Format_RGB32));

    // Again: the drawing at level 3 is cleared first, and the dialog proposes the last file.
    answers.fileAnswers.push_back(std::nullopt);
    QTest::mouseClick(det().cmdGo, Qt::LeftButton);
    EXPECT_EQ(answers.files.back().defaultName, path);
    EXPECT_EQ(answers.files.back().initialFolder, out.path());
    EXPECT_EQ(g().IterationLevel, 3) << "a cancelled dialog leaves the drawing alone";
    // One level gives two pages. The first must again be the initial figure, although the window
    // shows level 3 when Go is pressed.
    setLevels(1);
    det().optLoop[0]->click();
    det().chkViewer->setChecked(false);
    go("again.gif");
    const GifAnimation again = readGifAnimation(out.filePath("again.gif"));
    ASSERT_EQ(again.frames.size(), 2);
    EXPECT_EQ(again.frames.front().convertToFormat(QImage::Format_RGB32), initial);
    // optLoop[0] writes a loop count of 0, whereas the default choice wrote the 1 from txtLoop.
    EXPECT_EQ(readGifMovieInfo(out.filePath("again.gif")).loopCount, 0);
    EXPECT_EQ(viewer.Caption(), "Fractal Movie Viewer [sierpinski]") << "the viewer was not asked for";
}

TEST_F(DetMovieTest, StopDuringLevelTwoOfTenGivesThreePagesAndGoWaits) {
    deterministic();
    pressF12();
    setLevels(10);
    bool stopped = false, goWasEnabled = true;
    frmAnimDetGif& d = det();
    // The progress bar changes while a level is being drawn, which lets the test press buttons in
    // the middle of a recording.
    QObject::connect(fractal().pgrIterate, &QProgressBar::valueChanged, &d, [&](int value) {
        // The level counter still reads 1 while level 2 is drawn; waiting for a value of 30 makes
        // sure part of it is there.
        if (stopped || g().IterationLevel != 1 || value < 30) return;
        // Set before the clicks, so further progress signals, including any raised during them,
        // return at once.
        stopped = true;
        goWasEnabled = d.cmdGo->isEnabled();
        // A second Go while recording starts nothing.
        QTest::mouseClick(d.cmdGo, Qt::LeftButton);
        QTest::mouseClick(d.cmdStop, Qt::LeftButton);
    });
    const QString path = go("stopped.gif");
    // Without this the test could pass on a recording that was not interrupted at all.
    ASSERT_TRUE(stopped);
    EXPECT_FALSE(goWasEnabled);
    // A second dialog would show that the Go pressed during recording had started something.
    EXPECT_EQ(answers.files.size(), 1u);
    ASSERT_TRUE(answers.messages.empty()) << answers.lastMessage().prompt.toStdString();
    // The pages are the initial figure, level 1 and the unfinished level 2, while the level
    // counter stays at 1.
    EXPECT_EQ(readGifMovieInfo(path).frameCount, 3);
    EXPECT_EQ(g().IterationLevel, 1);
    EXPECT_TRUE(frmWeb::get().Visible());
    EXPECT_EQ(frmWeb::get().ucAniGIF->FrameCount(), 3);
    EXPECT_TRUE(d.cmdGo->isEnabled());
}

TEST_F(DetMovieTest, BadNumbersAndUnwritableFilesAreReported) {
    deterministic();
    pressF12();
    // Only digits reach the boxes.
    typeInto(det().txtLoop, "1.5a");
    // The point and the letter are dropped one by one as they are typed, which leaves 15.
    EXPECT_EQ(det().txtLoop->text(), "15");

    // One below the smallest accepted time: the message comes before any file dialog, and the
    // focus returns to the box.
    typeInto(det().txtTime, "9");
    QTest::mouseClick(det().cmdGo, Qt::LeftButton);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].prompt, "Frame rate should be at least 10");
    EXPECT_EQ(answers.messages[0].title, "Error");
    EXPECT_EQ(answers.messages[0].style, vbExclamation);
    EXPECT_TRUE(answers.files.empty());
    EXPECT_EQ(QApplication::focusWidget(), det().txtTime);

    // Enter in a box presses Go; 10 is accepted.
    typeInto(det().txtTime, "10");
    answers.fileAnswers.push_back(std::nullopt);
    QTest::keyClick(det().txtTime, Qt::Key_Return);
    EXPECT_EQ(answers.files.size(), 1u);
    // Still the one message from the 9, so the 10 raised none.
    EXPECT_EQ(answers.messages.size(), 1u);

    // Well above the lower limit of 10, but reported as an overflow; no file and no remembered
    // file name may be left behind.
    typeInto(det().txtTime, "40000");
    go("overflow.gif");
    ASSERT_EQ(answers.messages.size(), 2u);
    EXPECT_EQ(answers.messages[1].prompt, "Error creating or saving images.\r\nOverflow");
    EXPECT_FALSE(QFile::exists(out.filePath("overflow.gif")));
    EXPECT_TRUE(g().DetMovieFileName.isEmpty());

    // A folder that takes no new file is reported, with the file and the reason, before a level is
    // drawn.
    typeInto(det().txtTime, "100");
    setLevels(3);
    // On Linux, /proc refuses new files even to a privileged user, and the error is ENOENT, whose
    // system text is expected in the message.
    const QString movie = QStringLiteral("/proc/movie.gif");
    answers.answerFile(movie);
    QTest::mouseClick(det().cmdGo, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(answers.messages.size(), 3u);
    EXPECT_EQ(answers.messages[2].prompt,
              "Saving animated GIF failed\r\n\"" + QDir::toNativeSeparators(movie) +
                  "\" could not be written: " + QString::fromLocal8Bit(std::strerror(ENOENT)));
    EXPECT_EQ(answers.messages[2].style, vbExclamation);
    // Still 0: the failure came before the first level, and the window must be ready for another
    // Go.
    EXPECT_EQ(g().IterationLevel, 0);
    EXPECT_FALSE(det().Recording());
    EXPECT_TRUE(det().cmdGo->isEnabled());
    EXPECT_FALSE(main().hasForm<frmWeb>()) << "no viewer after a failed movie";

    // 76 frames of a picture larger than the machine can hold that often are refused before the
    // file is asked for; a movie the viewer is to show must fit the viewer too. The refusal gives
    // the reason of the limit that set the size offered: memory's or the viewer's.
    fractal().picfractal->setPixelSize(1000, 3417);
    // Compared again after the loop to show that no refusal got as far as the file dialog.
    const std::size_t asked = answers.files.size();
    const QString viewerNote =
        QStringLiteral("\r\nThe limit is the movie viewer's: without \"Show Movie Viewer\" "
                       "a larger movie can be written.");
    // The field refused holds either the size clause, starting with "at most", or the complete
    // sentence when no size would do. viewerLimit says which limit is to be blamed.
    struct Case {
        int levels;
        std::int64_t budget;
        bool viewer;
        const char* refused;
        bool viewerLimit;
    };
    // 75 levels make 76 frames. With a budget of 64 bytes there is less than one byte per frame,
    // so even the recording is refused; with 256 the viewer is what refuses.
    for (const Case& c :
         {Case{75, movie::MovieMemory, false,
               "at most 3416 pixels on its longer side for a movie of 76 frames", false},
          Case{75, movie::MovieMemory, true,
               "at most 1867 pixels on its longer side for a movie of 76 frames", true},
          // Two frames take less of the viewer than of a recording.
          Case{1, 128 << 20, true, "at most 2730 pixels on its longer side for a movie of 2 frames", false},
          // No size at all: a budget of a few bytes.
          Case{75, 256, true, "The movie has too many frames (76) to be shown in the movie viewer", true},
          Case{75, 64, true, "The movie has too many frames (76) to be held in memory", false}}) {
        setLevels(c.levels);
        // The budget and the check box are set anew for each case before Go, so no case depends on
        // the one before.
        g().MovieMemoryBudget = c.budget;
        det().chkViewer->setChecked(c.viewer);
        QTest::mouseClick(det().cmdGo, Qt::LeftButton);
        const QString refused = QLatin1String(c.refused);
        const QString reason =
            c.viewerLimit ? QStringLiteral("\r\n(a larger movie could not be shown in the movie viewer)")
                          : QStringLiteral("\r\n(a larger movie would not fit in memory)");
        // A size clause is completed with its opening words and the reason, a full sentence stands
        // as it is, and the viewer's note follows whenever the viewer set the limit.
        EXPECT_EQ(
            answers.lastMessage().prompt,
            (refused.startsWith("at most") ? "The fractal picture must be " + refused + reason : refused) +
                (c.viewerLimit ? viewerNote : QString()))
            << c.refused;
    }
    // Three messages from the steps above and one for each of the five cases.
    ASSERT_EQ(answers.messages.size(), 8u);
    EXPECT_EQ(answers.files.size(), asked);
    EXPECT_EQ(g().IterationLevel, 0);
}

// Saves pictures of the two windows for people to look at when QUILLORY_SHOTS names a folder.
TEST_F(DetMovieTest, Screenshots) {
    // The folder has to exist already, since saving a picture doesn't create it.
    const QString shots = qEnvironmentVariable("QUILLORY_SHOTS");
    if (shots.isEmpty()) GTEST_SKIP() << "QUILLORY_SHOTS not set";
    main().resize(1400, 900);
    deterministic();
    pressF12();
    setLevels(4);
    // The dialog is taken before recording; the viewer can be taken only afterwards, when the
    // finished movie has opened it through the box checked by default.
    det().grab().save(QDir(shots).filePath("det_movie_dialog.png"));
    go("shot.gif");
    frmWeb& viewer = frmWeb::get();
    QTest::keyClick(viewer.Picture2, Qt::Key_B);
    QApplication::processEvents();
    viewer.frame()->grab().save(QDir(shots).filePath("movie_viewer.png"));
    main().grab().save(QDir(shots).filePath("movie_main_window.png"));
}
