#include "function_table/frmfunctions.h"
#include "output/frmAnimatedGifSize.h"
#include "output/frmWeb.h"
#include "output/MovieFiles.h"
#include "output/MovieFixture.h"
#include "platform/AniGif.h"
#include "platform/Dialogs.h"
#include "platform/Pictures.h"
#include "support/CallSoon.h"
#include "support/Waits.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <cerrno>
#include <cstring>

using namespace platform;

#include <sys/stat.h>

namespace {

class MovieSavingTest : public MovieCreatorTest {
  protected:
    void SetUp() override {
        MovieCreatorTest::SetUp();
        ASSERT_TRUE(out.isValid());
        // Small frames keep the passes quick.
        mc().txtIterations->setText("2000");
    }
    QString path(const QString& name) const { return out.filePath(name); }
    QStringList files() const { return QDir(out.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    // File > Save Movie to Animated Gif with the options dialog driven by `options` (which may press
    // Go itself; otherwise Go is pressed) and the file answered.
    void recordGif(const QString& file, std::function<void(frmAnimatedGifSize&)> options = {}) {
        if (!file.isEmpty()) answers.answerFile(file);
        answers.modalDrivers.push_back([options](QDialog& d) {
            auto& dialog = static_cast<frmAnimatedGifSize&>(d);
            if (options) options(dialog);
            if (dialog.isVisible()) QTest::mouseClick(dialog.cmdOk, Qt::LeftButton);
        });
        mc().mnuFileSaveAnimated->trigger();
    }
    // The message box the program shows for a message, as a picture for people to look at.
    static void shotOfMessage(const MessageRequest& request, const char* name) {
        const QString dir = qEnvironmentVariable("QUILLORY_SHOTS");
        if (dir.isEmpty()) return;
        QTimer::singleShot(200, [dir, name] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                box->grab().save(QDir(dir).filePath(QString::fromLatin1(name) + ".png"));
                box->close();
            }
        });
        QtResponder().messageBox(request);
    }
    static void check(QAbstractButton* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }

    QTemporaryDir out;
};

// The delays of a GIF's frames in hundredths of a second, read from its graphic control blocks.
QList<int> gifDelays(const QString& fileName) {
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = f.readAll();
    QList<int> delays;
    for (qsizetype i = bytes.indexOf("\x21\xF9\x04"); i >= 0 && i + 6 < bytes.size();
         i = bytes.indexOf("\x21\xF9\x04", i + 1))
        delays << (quint8(bytes[i + 4]) | quint8(bytes[i + 5]) << 8);
    return delays;
}

// Pixels of one colour.
int pixelsOf(const QImage& image, QRgb colour) {
    int n = 0;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            n += rgb.pixel(x, y) == colour;
    return n;
}

} // namespace

TEST(MovieFiles, TheLargestGifSideKeepsTheRecordingWithinItsBudget) {
    struct Case {
        int frames, designSide, side;
    };
    for (const Case& c : {Case{2, 0, 7723}, Case{51, 0, 4003}, Case{51, 304, 3991}, Case{1001, 0, 1027},
                          Case{65536, 0, 127}}) {
        EXPECT_EQ(movie::largestGifSide(c.frames, c.designSide), c.side) << c.frames << "," << c.designSide;
    }
    // The viewer keeps 4 bytes a pixel of every frame and of the one it draws, and no frame above
    // 32 Mi pixels.
    for (const auto& [frames, side] : {std::pair{11, 4729}, {2, 5792}, {65536, 63}})
        EXPECT_EQ(movie::largestPlayableSide(frames), side) << frames;
    EXPECT_EQ(movie::recordedFrames(50, false), 51);
    EXPECT_EQ(movie::recordedFrames(3, true), 8);
}

TEST(MovieFiles, FrameNumbersNamesAndTypes) {
    struct Case {
        int number, width;
        const char* padded;
    };
    for (const Case& c : {Case{7, 2, "07"}, Case{6, 1, "6"}, Case{51, 2, "51"}, Case{101, 2, "101"},
                          Case{3, 3, "003"}, Case{1, 9, "00001"}})
        EXPECT_EQ(movie::paddedFrameNumber(c.number, c.width), c.padded) << c.number << "," << c.width;
    EXPECT_EQ(movie::frameFileName("/d/movie.gif", 7, 2), "/d/movie-07.gif");
    EXPECT_EQ(movie::frameFileName("movie", 12, 2), "m-12ovie");
    EXPECT_EQ(movie::frameFileFormat("a.png"), PictureFormat::Png);
    EXPECT_EQ(movie::frameFileFormat("a.bmp"), PictureFormat::Bmp);
    EXPECT_EQ(movie::frameFileFormat("a.gif"), PictureFormat::Gif);
    EXPECT_EQ(movie::frameFileFormat("a.GIF"), PictureFormat::Gif);
    EXPECT_FALSE(movie::frameFileFormat("movie"));
    EXPECT_EQ(movie::gifTitle("/d/movie.gif"), "movie");
    EXPECT_EQ(movie::designMovieName("/d", "movie"), "/d/movie-design.gif");
}

// ---- Save Current Frame ----

TEST_F(MovieSavingTest, SaveCurrentFrameProposesThePaddedFrameNumber) {
    frmCombinations& m = mc();
    choose(0, 1);
    for (int i = 0; i < 6; ++i)
        key(Qt::Key_F);
    ASSERT_EQ(m.CurrentFrame, 7);
    m.mnuFileSaveFrame->trigger(); // cancelled
    ASSERT_EQ(answers.files.size(), 1u);
    EXPECT_EQ(answers.files[0].defaultName, "frame-07");
    EXPECT_EQ(answers.files[0].title, "Save Current Frame");
    EXPECT_EQ(answers.files[0].initialFolder, folder.path());
    EXPECT_EQ(answers.files[0].filter,
              QStringLiteral("GIF images (*.gif)|*.gif|PNG images (*.png)|*.png|Bitmap images (*.bmp)|*.bmp|")
                      .replace('|', QChar(0)) +
                  QChar(0));
    m.txtSteps->setText("9");
    key(Qt::Key_B);
    answers.answerFile(path("shot"), 1);
    m.mnuFileSaveFrame->trigger();
    EXPECT_EQ(answers.files.back().defaultName, "frame-6");
    EXPECT_EQ(answers.files.back().filterIndex, 1);
    const LoadedPicture gif = loadPicture(path("shot.gif"));
    ASSERT_TRUE(gif.ok()) << gif.error.toStdString();
    EXPECT_EQ(gif.image.size(), QSize(400, 400));

    // The next dialog opens where the last one saved, on the type chosen.
    answers.answerFile(path("shot.GIF"), 2);
    m.mnuFileSaveFrame->trigger();
    EXPECT_EQ(answers.files.back().initialFolder, out.path());
    EXPECT_TRUE(QFile::exists(path("shot.GIF.png")));
    answers.answerFile(path("shot.GIF"), 1);
    m.mnuFileSaveFrame->trigger();
    EXPECT_EQ(files(), QStringList({"shot.GIF", "shot.GIF.png", "shot.gif"}));
    EXPECT_TRUE(answers.messages.empty());

    // A name that gains its extension is asked about when that file exists.
    QFile::resize(path("shot.gif"), 10);
    answers.answerFile(path("shot"), 1);
    answers.messageAnswers.push_back(vbNo);
    m.mnuFileSaveFrame->trigger();
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().prompt, "shot.gif already exists.\r\nDo you want to replace it?");
    EXPECT_EQ(QFileInfo(path("shot.gif")).size(), 10) << "not replaced";
    answers.answerFile(path("shot"), 3);
    m.mnuFileSaveFrame->trigger();
    EXPECT_TRUE(loadPicture(path("shot.bmp")).ok());
}

// ---- Save All Frames ----

TEST_F(MovieSavingTest, SaveAllFramesNumbersThemToTheWidthOfTheSteps) {
    frmCombinations& m = mc();
    m.mnuFileSaveAll->trigger();
    EXPECT_EQ(answers.lastMessage().prompt, "Select the initial and final IFS.");
    m.List1->setCurrentRow(0);
    m.mnuFileSaveAll->trigger();
    EXPECT_EQ(answers.lastMessage().prompt, "Select final IFS.");
    EXPECT_TRUE(answers.files.empty());
    m.List2->setCurrentRow(1);
    m.txtIterations->setText("300");
    answers.answerFile(path("movie.png"), 2);
    m.mnuFileSaveAll->trigger();
    EXPECT_EQ(answers.files.back().title, "Save All Frames");
    QStringList expected;
    for (int k = 1; k <= 51; ++k)
        expected << QStringLiteral("movie-%1.png").arg(k, 2, 10, QChar('0'));
    EXPECT_EQ(files(), expected);
    EXPECT_EQ(m.CurrentFrame, 51);
    EXPECT_TRUE(m.StopFlag);
    EXPECT_TRUE(m.pgrMakeMovie->isHidden());
    EXPECT_TRUE(m.lblMsg->isHidden());
    EXPECT_TRUE(m.List1->isEnabled());
    EXPECT_EQ(answers.messages.size(), 2u);
}

TEST_F(MovieSavingTest, ACycledMovieRunsBackAndNumbersEveryFrame) {
    frmCombinations& m = mc();
    m.txtSteps->setText("3");
    m.mnuOptionsCycle->trigger();
    ASSERT_EQ(m.CycleCounting, 1);
    choose(0, 1);
    answers.answerFile(path("cycle.png"), 2);
    m.mnuFileSaveAll->trigger();
    ASSERT_EQ(files().size(), 8) << files().join(' ').toStdString();
    // Map 4 grows from nothing (frame 1) to a quarter (frame 4) and back: its colour tells the
    // frames 1, 2, 3, 4, 4, 3, 2, 1 apart.
    const QRgb colour = pixelOf(frmfunctions::get().picColor[3]->BackColor());
    std::vector<int> counts;
    for (int c = 1; c <= 8; ++c)
        counts.push_back(pixelsOf(loadPicture(path(QStringLiteral("cycle-%1.png").arg(c))).image, colour));
    EXPECT_LE(counts[0], 2);
    EXPECT_LE(counts[7], 2);
    EXPECT_LT(counts[1], counts[2]);
    EXPECT_LT(counts[2], counts[3]);
    EXPECT_NEAR(counts[3], counts[4], counts[3] / 5);
    EXPECT_GT(counts[4], counts[5]);
    EXPECT_GT(counts[5], counts[6]);
    EXPECT_EQ(m.CurrentFrame, 1);
}

// The frames' type is read from the name in any case of letters; a name typed without one gets
// the chosen type's extension.
TEST_F(MovieSavingTest, FrameNamesTakeTheirTypeInAnyCaseOfLetters) {
    frmCombinations& m = mc();
    m.txtSteps->setText("2");
    choose(0, 1);
    answers.answerFile(path("movie.GIF"), 1);
    m.mnuFileSaveAll->trigger();
    answers.answerFile(path("frames"), 2);
    m.mnuFileSaveAll->trigger();
    EXPECT_TRUE(answers.messages.empty()) << answers.lastMessage().prompt.toStdString();
    EXPECT_EQ(files(), QStringList({"frames-1.png", "frames-2.png", "frames-3.png", "movie-1.GIF",
                                    "movie-2.GIF", "movie-3.GIF"}));
    EXPECT_TRUE(loadPicture(path("movie-2.GIF")).ok());
}

// ---- animated GIF ----

// Each showing of the options dialog enters its size box with the whole text selected, whatever the
// last showing left there.
TEST_F(MovieSavingTest, EachShowingOfTheOptionsEntersTheSizeBox) {
    mc().txtSteps->setText("4");
    choose(0, 1);
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        bool shown = false;
        answers.modalDrivers.push_back([&shown](QDialog& d) {
            auto& dialog = static_cast<frmAnimatedGifSize&>(d);
            QApplication::setActiveWindow(&dialog);
            QApplication::processEvents();
            shown = true;
            EXPECT_SOON(QApplication::focusWidget() == dialog.txtMovieSize,
                        "the keys on dialog.txtMovieSize");
            EXPECT_EQ(dialog.txtMovieSize->selectedText(), dialog.txtMovieSize->text());
            QTest::keyClick(dialog.txtMovieSize, Qt::Key_End);
            QTest::mouseClick(dialog.cmdCancel, Qt::LeftButton);
        });
        mc().mnuFileSaveAnimated->trigger();
        EXPECT_TRUE(shown);
    }
}

TEST_F(MovieSavingTest, OptionsDialogChecksTimeAndSize) {
    mc().txtSteps->setText("4");
    choose(0, 1);
    recordGif(QString(), [this](frmAnimatedGifSize& d) {
        shot(d, "gif-options");
        EXPECT_EQ(d.windowTitle(), "Create Fractal Movie");
        EXPECT_EQ(d.txtMovieSize->text(), "400");
        EXPECT_EQ(d.txtTime->text(), "100");
        EXPECT_EQ(d.txtLoop->text(), "1");
        EXPECT_TRUE(d.optLoop[1]->isChecked());
        EXPECT_TRUE(d.chkMovieviewer->isChecked());
        EXPECT_FALSE(d.chkDesignMovie->isChecked());
        EXPECT_EQ(d.cmdOk->text(), "Go");
        // Dots and letters never reach the boxes.
        d.txtTime->clear();
        QTest::keyClicks(d.txtTime, "9.x");
        EXPECT_EQ(d.txtTime->text(), "9");
        QTest::mouseClick(d.cmdOk, Qt::LeftButton);
        EXPECT_EQ(answers.lastMessage().prompt, "Frame rate should be at least 10");
        EXPECT_TRUE(d.isVisible());
        d.txtTime->setText("10");
        d.txtMovieSize->setText("49");
        QTest::mouseClick(d.cmdOk, Qt::LeftButton);
        EXPECT_EQ(answers.lastMessage().prompt, "Pixel size must be greater than 50");
        EXPECT_EQ(answers.lastMessage().title, "Error");
        EXPECT_EQ(d.txtMovieSize->selectedText(), "49");
        d.txtMovieSize->setText("50");
        d.txtLoop->setText("3");
        QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
        EXPECT_EQ(g().DialogResult, 2);
    });
    EXPECT_EQ(answers.messages.size(), 2u);
    EXPECT_TRUE(answers.files.empty()) << "Cancel records nothing";
    // Shown again, it keeps what was typed; 50 pixels and 10 ms are accepted.
    recordGif(path("small.gif"), [](frmAnimatedGifSize& d) {
        EXPECT_EQ(d.txtMovieSize->text(), "50");
        EXPECT_EQ(d.txtLoop->text(), "3");
        QTest::mouseClick(d.cmdOk, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(answers.messages.size(), 2u);
    const GifMovieInfo info = readGifMovieInfo(path("small.gif"));
    ASSERT_TRUE(info.ok()) << info.error.toStdString();
    EXPECT_EQ(info.size, QSize(50, 50));
    EXPECT_EQ(info.frameCount, 5);
    EXPECT_EQ(info.loopCount, 3);
    EXPECT_EQ(info.frameTimesMs.first(), 10);
}

TEST_F(MovieSavingTest, ARecordedMovieAndItsDesignMovieOpenInTheViewer) {
    frmCombinations& m = mc();
    m.txtSteps->setText("2");
    choose(0, 1);
    m.mnuOptionsShowDesigns->trigger();
    QObject::connect(m.pgrMakeMovie, &QProgressBar::valueChanged, &m, [&](int value) {
        if (value == 50) shot(m, "movie-recording");
    });
    recordGif(path("movie.gif"), [](frmAnimatedGifSize& d) {
        check(d.optLoop[0]);
        check(d.chkDesignMovie);
        ASSERT_TRUE(d.chkDesignMovie->isChecked());
    });
    EXPECT_TRUE(answers.messages.empty()) << answers.lastMessage().prompt.toStdString();
    EXPECT_EQ(answers.files.back().title, "Save Movie as Animated GIF");
    EXPECT_EQ(answers.files.back().filter, QStringLiteral("Animated GIF files (*.gif)") + QChar(0) +
                                               QStringLiteral("*.gif") + QChar(0) + QChar(0));
    EXPECT_EQ(m.GifTitle, "movie");
    EXPECT_EQ(m.DesignGifFileName, path("movie-design.gif"));
    EXPECT_EQ(files(), QStringList({"movie-design.gif", "movie.gif"}));
    const GifMovieInfo info = readGifMovieInfo(path("movie.gif"));
    ASSERT_TRUE(info.ok()) << info.error.toStdString();
    EXPECT_EQ(info.frameCount, 3);
    EXPECT_EQ(info.loopCount, 0);
    EXPECT_EQ(info.frameTimesMs, QList<int>({100, 100, 100}));
    EXPECT_EQ(gifDelays(path("movie.gif")), QList<int>({10, 10, 10}));
    EXPECT_EQ(info.size, QSize(400, 400));
    const GifMovieInfo design = readGifMovieInfo(path("movie-design.gif"));
    EXPECT_EQ(design.frameCount, 3);
    EXPECT_EQ(design.size, QSize(m.picdesign->pixelWidth(), m.picdesign->pixelHeight()));
    EXPECT_EQ(g().DesignMovieRequested, 0);
    EXPECT_TRUE(m.pgrMakeMovie->isHidden());
    // The viewer plays the movie.
    frmWeb& viewer = frmWeb::get();
    EXPECT_TRUE(viewer.Visible());
    EXPECT_EQ(viewer.Caption(), "Fractal Movie Viewer [movie]");
    EXPECT_TRUE(main().mnuWin[13]->isVisible());
}

// A movie named without its extension is written with it, and its design movie and the viewer's
// caption follow from the name written.
TEST_F(MovieSavingTest, AMovieNamedWithoutItsExtensionIsWrittenWithIt) {
    frmCombinations& m = mc();
    m.txtSteps->setText("2");
    choose(0, 1);
    m.mnuOptionsShowDesigns->trigger();
    recordGif(path("demo"), [](frmAnimatedGifSize& d) {
        if (!d.chkDesignMovie->isChecked()) check(d.chkDesignMovie);
    });
    EXPECT_TRUE(answers.messages.empty()) << answers.lastMessage().prompt.toStdString();
    EXPECT_EQ(files(), QStringList({"demo-design.gif", "demo.gif"}));
    EXPECT_EQ(readGifMovieInfo(path("demo.gif")).frameCount, 3);
    EXPECT_EQ(frmWeb::get().Caption(), "Fractal Movie Viewer [demo]");
    // The movie gets the permissions the user's new files get.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat written {};
    ASSERT_EQ(::stat(QFile::encodeName(path("demo.gif")).constData(), &written), 0);
    EXPECT_EQ(written.st_mode & 0777, 0666 & ~mask);
}

// The viewer that a recording opens is shown in front, the main window's active child, as when
// File > Open Fractal Movie opens it: the main window comes forward from behind the creator, the
// viewer's item is checked and Maximize acts on it.
TEST_F(MovieSavingTest, TheViewerTheCreatorOpensIsInFrontAsTheActiveChildOfTheMainWindow) {
    frmCombinations& m = mc();
    m.txtSteps->setText("2");
    choose(0, 1);
    main().mnuWin[0]->trigger(); // the function table is the active child before
    ASSERT_TRUE(main().mnuWin[0]->isChecked());
    m.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&m] { return QApplication::activeWindow() == &m; }, 5000))
        << "the creator is the active window";
    recordGif(path("movie.gif"));
    ASSERT_TRUE(answers.messages.empty()) << answers.lastMessage().prompt.toStdString();
    frmWeb& viewer = frmWeb::get();
    ASSERT_TRUE(viewer.Visible());

    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &main(); }, 5000))
        << "the main window came in front of the creator with the viewer";
    EXPECT_SOON(main().mdiArea->activeSubWindow() == viewer.frame(),
                "viewer.frame() as the active child window");
    EXPECT_EQ(main().checkedWindowItem(), 13);
    EXPECT_FALSE(main().mnuWin[0]->isChecked());
    EXPECT_EQ(g().ActiveWindowNumber, 13);
    main().mnuWinAction[2]->trigger();
    EXPECT_EQ(viewer.frame()->geometry(), QRect(QPoint(0, 0), main().mdiArea->viewport()->size()));
    EXPECT_TRUE(main().mnuWinAction[3]->isEnabled());
}

// Every movie the options dialog lets through with "Start Movie Viewer" checked plays in the
// viewer, at the largest size too; where the viewer cannot play a movie it says which and why.
// The memory budget is made small so that the largest movie is quick to record.
TEST_F(MovieSavingTest, TheLargestMovieTheDialogAllowsPlaysInTheViewer) {
    frmCombinations& m = mc();
    g().MovieMemoryBudget = 8 << 20;
    m.txtSteps->setText("10");
    choose(0, 1);
    // 11 frames: the recording could hold 557 pixels, the viewer plays 418.
    ASSERT_EQ(movie::largestGifSide(11, 0, g().MovieMemoryBudget), 557);
    recordGif(path("refused.gif"), [this](frmAnimatedGifSize& d) {
        ASSERT_TRUE(d.chkMovieviewer->isChecked());
        d.txtMovieSize->setText("419");
        QTest::mouseClick(d.cmdOk, Qt::LeftButton);
        EXPECT_EQ(answers.lastMessage().prompt,
                  "Pixel size must be at most 418 for a movie of 11 frames\r\n"
                  "(a larger movie could not be shown in the movie viewer)\r\n"
                  "The limit is the movie viewer's: without \"Start Movie Viewer when finished\" a larger "
                  "movie can be written.");
        d.txtMovieSize->setText("418");
    });
    ASSERT_EQ(answers.messages.size(), 1u);
    frmWeb& viewer = frmWeb::get();
    EXPECT_EQ(files(), QStringList({"refused.gif"}));
    EXPECT_TRUE(viewer.Visible());
    EXPECT_EQ(viewer.Caption(), "Fractal Movie Viewer [refused]");
    EXPECT_EQ(viewer.ucAniGIF->FrameCount(), 11);
    EXPECT_EQ(viewer.ucAniGIF->movieSize(), QSize(418, 418));

    // Without the viewer the recording's own limit holds; the viewer then refuses the movie, by
    // name and with the reason, and keeps the one it shows.
    recordGif(path("large.gif"), [](frmAnimatedGifSize& d) {
        check(d.chkMovieviewer);
        d.txtMovieSize->setText("557");
    });
    ASSERT_EQ(answers.messages.size(), 1u);
    answers.answerFile(path("large.gif"));
    main().mnuFileOpenMovie->trigger();
    ASSERT_EQ(answers.messages.size(), 2u);
    EXPECT_EQ(answers.lastMessage().prompt,
              "Error opening file:\r\n\"large.gif\" is too large to play: its 11 frames of 557 x 557 pixels "
              "would take 15 MB of memory, more than the 8 MB a movie may take.");
    EXPECT_EQ(viewer.Caption(), "Fractal Movie Viewer [refused]");
    EXPECT_EQ(viewer.ucAniGIF->FrameCount(), 11);

    // A movie the viewer cannot play after the creator wrote it is saved all the same: the message
    // says so, and the next dialog opens in its folder.
    QObject::connect(m.pgrMakeMovie, &QProgressBar::valueChanged, &m,
                     [] { g().MovieMemoryBudget = 1 << 20; });
    ASSERT_TRUE(QDir(out.path()).mkdir("kept"));
    recordGif(path("kept/smaller.gif"), [](frmAnimatedGifSize& d) {
        check(d.chkMovieviewer);
        d.txtMovieSize->setText("200");
    });
    ASSERT_EQ(answers.messages.size(), 3u);
    EXPECT_EQ(answers.lastMessage().prompt,
              "The movie was saved, but the movie viewer cannot show it.\r\n\"smaller.gif\" is too large to "
              "play: its 11 frames of 200 x 200 pixels would take 2 MB of memory, more than the 1 MB a movie "
              "may take.");
    EXPECT_EQ(answers.lastMessage().title, "Warning");
    EXPECT_EQ(answers.lastMessage().style, vbExclamation);
    EXPECT_TRUE(QFile::exists(path("kept/smaller.gif")));
    g().MovieMemoryBudget = 8 << 20;
    answers.fileAnswers.push_back(std::nullopt);
    recordGif(QString());
    EXPECT_EQ(answers.files.back().initialFolder, path("kept"));
}

TEST_F(MovieSavingTest, APausedRecordingKeepsItsFramesAndOpensNoViewer) {
    frmCombinations& m = mc();
    m.txtSteps->setText("10");
    choose(0, 1);
    // During the recording: F and the play commands start nothing; S pauses after frame 5.
    QObject::connect(m.pgrMakeMovie, &QProgressBar::valueChanged, &m, [&](int value) {
        const int frame = value / 10 + 1;
        if (frame == 3) {
            key(Qt::Key_F);
            key(Qt::Key_P, Qt::ControlModifier);
            m.mnuMovieAction[0]->trigger();
            EXPECT_FALSE(m.mnuFileSaveAll->isEnabled());
            EXPECT_FALSE(m.List1->isEnabled());
        }
        if (frame == 5) key(Qt::Key_S);
    });
    recordGif(path("paused.gif"));
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_EQ(readGifMovieInfo(path("paused.gif")).frameCount, 5);
    EXPECT_EQ(m.CurrentFrame, 5);
    EXPECT_FALSE(frmWeb::get().Visible());
    EXPECT_TRUE(m.mnuFileSaveAll->isEnabled());
    EXPECT_TRUE(m.List1->isEnabled());
}

TEST_F(MovieSavingTest, FilesThatCannotBeWrittenAreReportedBeforeAFrameIsDrawn) {
    frmCombinations& m = mc();
    m.txtSteps->setText("2");
    choose(0, 1);
    // A folder that takes no new file, whoever runs the program: the save dialog lets it through,
    // the writing cannot be done.
    const QString noNewFiles = QStringLiteral("/proc");
    const auto cannotWrite = [&](const char* name) {
        return "\"" + QDir::toNativeSeparators(noNewFiles + '/' + QString::fromLatin1(name)) +
               "\" could not be written: " + QString::fromLocal8Bit(std::strerror(ENOENT));
    };
    m.FrameDrawn = false;
    recordGif(noNewFiles + "/movie.gif", [](frmAnimatedGifSize& d) { check(d.chkDesignMovie); });
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].prompt,
              "Saving animated GIF failed\r\n" + cannotWrite("movie.gif"));
    EXPECT_EQ(answers.messages[0].title, "Error");
    EXPECT_FALSE(m.FrameDrawn);
    EXPECT_EQ(painted(*m.picMovie), 0) << "no frame of the movie was drawn";
    EXPECT_EQ(g().DesignMovieRequested, 0);
    EXPECT_TRUE(m.StopFlag);
    EXPECT_TRUE(m.mnuFileSaveAll->isEnabled());
    EXPECT_FALSE(frmWeb::get().Visible());

    // Frame files there: the first one's name is reported.
    answers.answerFile(noNewFiles + "/frame.png", 2);
    m.mnuFileSaveAll->trigger();
    EXPECT_EQ(answers.lastMessage().prompt,
              "Saving movie images failed\r\n" + cannotWrite("frame-1.png"));
    // A bitmap's failure ends in the command's own message.
    answers.answerFile(noNewFiles + "/frame.bmp", 3);
    m.mnuFileSaveAll->trigger();
    EXPECT_EQ(answers.lastMessage().prompt, "Error saving images.\r\n" + cannotWrite("frame-1.bmp"));
    EXPECT_EQ(answers.messages.size(), 3u);
    EXPECT_FALSE(m.FrameDrawn);
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(MovieSavingTest, AGifTooLargeToHoldIsRefusedBeforeAFrameIsDrawn) {
    frmCombinations& m = mc();
    m.txtSteps->setText("4");
    choose(0, 1);
    m.FrameDrawn = false;
    const QSize movieSize(m.picMovie->pixelWidth(), m.picMovie->pixelHeight());
    struct Case {
        const char* steps;
        bool cycle, design, viewer;
        int budgetMb;
        const char* refused;
        bool viewerLimit; // the viewer's limit, not memory's, set the size offered
    };
    // 5 frames, 10 when the movie cycles back; the design movie takes its share first. A movie
    // the viewer is to play must fit the viewer's 32-bit frames (and the one it draws) and its
    // largest frame too, and the refusal gives the reason of the limit that set the size offered.
    // Where not even the smallest size the dialog takes fits, no size is offered.
    const QString memoryReason = QStringLiteral("\r\n(a larger movie would not fit in memory)");
    const QString viewerNote = QStringLiteral("\r\nThe limit is the movie viewer's: without \"Start Movie "
                                              "Viewer when finished\" a larger movie can be written.");
    const QString viewerReason =
        QStringLiteral("\r\n(a larger movie could not be shown in the movie viewer)") + viewerNote;
    for (const Case& c :
         {Case{"4", false, false, false, 1024, "Pixel size must be at most 7150 for a movie of 5 frames",
               false},
          Case{"4", true, false, false, 1024, "Pixel size must be at most 6426 for a movie of 10 frames",
               false},
          Case{"4", true, true, false, 1024, "Pixel size must be at most 6419 for a movie of 10 frames",
               false},
          Case{"4", false, false, true, 1024, "Pixel size must be at most 5792 for a movie of 5 frames",
               true},
          Case{"4", true, true, true, 1024, "Pixel size must be at most 4939 for a movie of 10 frames", true},
          // Many frames beside a design movie leave less room than the viewer has.
          Case{"5000", true, true, true, 1024, "Pixel size must be at most 121 for a movie of 10002 frames",
               false},
          Case{"20000", true, true, true, 1024, "The movie has too many frames (40002) to be held in memory",
               false},
          Case{"1000", true, false, true, 8,
               "The movie has too many frames (2002) to be shown in the movie viewer", true}}) {
        m.txtSteps->setText(QLatin1String(c.steps));
        g().MovieMemoryBudget = std::int64_t(c.budgetMb) << 20;
        if (c.cycle != m.mnuOptionsCycle->isChecked()) m.mnuOptionsCycle->trigger();
        recordGif(QString(), [&](frmAnimatedGifSize& d) {
            if (c.design != d.chkDesignMovie->isChecked()) check(d.chkDesignMovie);
            if (c.viewer != d.chkMovieviewer->isChecked()) check(d.chkMovieviewer);
            const QString refused = QLatin1String(c.refused);
            const bool noSize = refused.startsWith("The movie has too many frames");
            // With no size offered, even the smallest size the dialog takes is refused.
            const QString typed = noSize ? QStringLiteral("50") : QStringLiteral("99999999");
            d.txtMovieSize->setText(typed);
            const std::size_t before = answers.messages.size();
            QTest::mouseClick(d.cmdOk, Qt::LeftButton);
            ASSERT_EQ(answers.messages.size(), before + 1) << "refused";
            EXPECT_EQ(answers.lastMessage().prompt,
                      noSize ? refused + (c.viewerLimit ? viewerNote : QString())
                             : refused + (c.viewerLimit ? viewerReason : memoryReason));
            EXPECT_EQ(answers.lastMessage().title, "Error");
            EXPECT_TRUE(d.isVisible()) << "the dialog stays open";
            EXPECT_EQ(d.txtMovieSize->selectedText(), typed);
            QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
        });
    }
    ASSERT_EQ(answers.messages.size(), 8u);
    EXPECT_TRUE(answers.files.empty()) << "no file was asked for";
    EXPECT_FALSE(m.FrameDrawn);
    EXPECT_EQ(QSize(m.picMovie->pixelWidth(), m.picMovie->pixelHeight()), movieSize);
    EXPECT_TRUE(files().isEmpty());
    shotOfMessage(answers.messages[0], "gif-size-refused");
}

// A number of transitions that makes no movie is refused by every command that reads it, before
// a frame is drawn, a file asked for or a dialog opened; the box then takes the focus to be typed again.
TEST_F(MovieSavingTest, ANumberOfTransitionsOutsideItsRangeMakesNothing) {
    frmCombinations& m = mc();
    m.txtSteps->setText("4");
    choose(0, 1);
    ASSERT_EQ(m.CurrentFrame, 1);
    for (const char* typed : {"99999999", "0"}) {
        m.txtSteps->setFocus();
        m.txtSteps->selectAll();
        QTest::keyClicks(m.txtSteps, QLatin1String(typed));
        m.picCanvas->setFocus();
        const QImage shown = m.picCanvas->Image();
        answers.messages.clear();
        const std::function<void()> commands[] = {
            [&] { key(Qt::Key_F); },
            [&] { key(Qt::Key_P); },
            [&] { m.mnuMovieAction[0]->trigger(); },
            [&] { QTest::mouseClick(m.cmdplay[2], Qt::LeftButton); },
            [&] { clickEntry(m.List1, 2); },
            [&] { m.mnuFileSaveAll->trigger(); },
            [&] { m.mnuFileSaveAnimated->trigger(); },
        };
        for (const auto& command : commands) {
            command();
            ASSERT_FALSE(answers.messages.empty()) << typed;
            EXPECT_EQ(answers.lastMessage().prompt, "Number of transitions must be between 1 and 32767");
            EXPECT_EQ(answers.lastMessage().title, "Error");
            EXPECT_EQ(answers.lastMessage().style, vbExclamation);
            EXPECT_EQ(QApplication::focusWidget(), m.txtSteps) << typed;
            EXPECT_EQ(m.txtSteps->selectedText(), typed);
            m.picCanvas->setFocus();
            EXPECT_EQ(m.picCanvas->Image(), shown) << typed << ": nothing is drawn";
        }
        EXPECT_EQ(answers.messages.size(), std::size(commands)) << typed;
        EXPECT_EQ(m.txtFrame->text(), " 1");
        EXPECT_TRUE(answers.files.empty()) << "no file asked for";
        EXPECT_EQ(answers.modalCount, 0) << "no options dialog";
        EXPECT_TRUE(files().isEmpty());
    }
    // A number in range plays again.
    m.txtSteps->setText("3");
    key(Qt::Key_P);
    EXPECT_EQ(m.CurrentFrame, 4);
}

TEST_F(MovieSavingTest, AFrameTimeBeyondSixteenBitsEndsTheCommandBeforeWriting) {
    frmCombinations& m = mc();
    choose(0, 1);
    recordGif(path("long.gif"), [](frmAnimatedGifSize& d) { d.txtTime->setText("40000"); });
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().prompt, "Error saving images.\r\nOverflow");
    EXPECT_TRUE(files().isEmpty());
    EXPECT_TRUE(m.StopFlag);
    EXPECT_EQ(m.CurrentFrame, 1);
}

// The movie creator is a window of its own. Its GIF options dialog, run as the program runs it,
// stands over the movie creator, not over the main window that made it: the window system then
// keeps the movie creator above the main window and gives it back the activation.
TEST_F(MovieSavingTest, TheGifOptionsStandOverTheMovieCreator) {
    choose(0, 1);
    mc().show();
    mc().activateWindow();
    QApplication::setActiveWindow(&mc());
    QApplication::processEvents();
    QtResponder real;
    Responder* previous = setResponder(&real);
    QWindow* owner = nullptr;
    const CallSoon answer([&owner] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        owner = dialog->windowHandle()->transientParent();
        dialog->reject();
    });
    mc().mnuFileSaveAnimated->trigger();
    setResponder(previous);
    EXPECT_EQ(owner, mc().windowHandle());
    EXPECT_TRUE(mc().isVisible());
}
