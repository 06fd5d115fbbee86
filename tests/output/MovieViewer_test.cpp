#include "output/frmWeb.h"
#include "output/MovieFiles.h"
#include "platform/AniGif.h"
#include "platform/PictureBox.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "support/FrameButtons.h"
#include "support/Menus.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <cmath>

using namespace platform;

namespace {

class MovieViewerTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        main().MDIForm_Load();
        main().show();
        QApplication::setActiveWindow(&main());
        ASSERT_TRUE(out.isValid());
    }

    frmWeb& viewer() { return frmWeb::get(); }

    // A movie of `frames` frames, each of its own colour.
    QString writeMovie(const QString& name, QSize size, int frames) {
        QList<QImage> images;
        for (int i = 0; i < frames; ++i) {
            QImage f(size, QImage::Format_RGB32);
            f.fill(QColor::fromHsv(i * 360 / frames, 200, 220));
            images.append(f);
        }
        const QString path = out.filePath(name);
        EXPECT_TRUE(writeAnimatedGif(path, images, 250, 0).ok);
        return path;
    }

    // A whole file of `frames` one-pixel frames on a screen of `size`, the last of which cannot be
    // decoded: its codes are said to be wider than a GIF's codes can be.
    QString writeDamagedMovie(const QString& name, QSize size, int frames) {
        QByteArray gif("GIF89a");
        for (int side : {size.width(), size.height()}) {
            gif += char(side & 0xFF);
            gif += char(side >> 8);
        }
        gif += QByteArray("\x80\x00\x00\x00\x00\x00\xff\xff\xff", 9); // two colours
        for (int i = 0; i < frames; ++i) {
            gif += QByteArray("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10);
            gif += char(i + 1 < frames ? 2 : 13); // the code size
            gif += QByteArray("\x02\x44\x01\x00", 4);
        }
        gif += ';';
        QFile file(out.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(gif);
        return file.fileName();
    }

    void open(const QString& path) {
        answers.answerFile(path);
        main().mnuFileOpenMovie->trigger();
        QApplication::processEvents();
    }

    // File > Open Fractal Movie chosen with the mouse, the dialog answered with the file.
    void openFromMenu(const QString& path) {
        answers.answerFile(path);
        ASSERT_NO_FATAL_FAILURE(chooseByMouse(main().menuBar(), main().mnuFileOpenMovie));
        const QString caption = QStringLiteral("Fractal Movie Viewer [%1]").arg(QFileInfo(path).completeBaseName());
        ASSERT_TRUE(QTest::qWaitFor([&] { return viewer().Caption() == caption; }, 10000))
            << "the viewer showing " << caption.toStdString();
    }

    // The status picture shows exactly this text when a fresh picture of its size shows it.
    static QImage showing(const PictureBox* box, const QString& text) {
        PictureBox fresh;
        fresh.setFont(box->font());
        fresh.setPixelSize(box->pixelWidth(), box->pixelHeight());
        fresh.setBackColor(box->BackColor());
        fresh.Print(text);
        return fresh.Image();
    }
    void expectStatus(const char* loop, const char* frame, const char* size, const char* rate) {
        frmWeb& v = viewer();
        EXPECT_EQ(v.picLoop->Image(), showing(v.picLoop, loop)) << loop;
        EXPECT_EQ(v.picFrame->Image(), showing(v.picFrame, frame)) << frame;
        EXPECT_EQ(v.picSize->Image(), showing(v.picSize, size)) << size;
        EXPECT_EQ(v.picRate->Image(), showing(v.picRate, rate)) << rate;
    }
    void expectRate(const char* rate) {
        EXPECT_EQ(viewer().picRate->Image(), showing(viewer().picRate, rate)) << rate;
    }
    void expectFrame(const char* frame) {
        EXPECT_EQ(viewer().picFrame->Image(), showing(viewer().picFrame, frame)) << frame;
    }

    void click(const char* key) {
        QToolBar* bar = viewer().TlbrVCR;
        auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(viewer().button(QLatin1String(key))));
        ASSERT_NE(b, nullptr) << key;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    QWidget* keys() { return viewer().Picture2; }

    QTemporaryDir out;
};

} // namespace

TEST_F(MovieViewerTest, OpeningA320By200MovieOf12FramesShowsItsStatus) {
    const QString path = writeMovie(QStringLiteral("fern.gif"), QSize(320, 200), 12);
    EXPECT_FALSE(main().mnuWin[13]->isVisible());
    open(path);
    ASSERT_TRUE(answers.messages.empty()) << answers.lastMessage().prompt.toStdString();
    ASSERT_EQ(answers.files.size(), 1u);
    EXPECT_EQ(answers.files[0].title, "Open Fractal Movie (Animated GIF)");
    EXPECT_EQ(answers.files[0].filter,
              QStringLiteral("Animated GIF files (*.gif)") + QChar(0) + "*.gif" + QChar(0) + QChar(0));
    EXPECT_EQ(answers.files[0].initialFolder, folder.path());
    EXPECT_FALSE(answers.files[0].save);

    frmWeb& v = viewer();
    EXPECT_TRUE(v.Visible());
    EXPECT_EQ(v.Caption(), "Fractal Movie Viewer [fern]");
    EXPECT_TRUE(main().mnuWin[13]->isVisible());
    EXPECT_EQ(main().mdiArea->activeSubWindow(), v.frame());
    EXPECT_TRUE(main().mnuWin[13]->isChecked());
    expectStatus(" Continuous Loop: Off", " Frame 1 of 12", " 320 x 200", " 100 ms/frame");
    EXPECT_EQ(v.ucAniGIF->FrameCount(), 12);
    EXPECT_EQ(v.ucAniGIF->Loops(), 1);
    // Narrow movies get the smallest width; the height follows the movie, however short: toolbar,
    // movie, status line and 700 twips, with no band under the movie.
    EXPECT_EQ(v.Width(), 6435);
    const double height = pixelsToTwips(v.TlbrVCR->height()) + 200 * TwipsPerPixel + 255 + 700;
    EXPECT_EQ(v.frame()->height(), twipsToPixels(std::lround(height)));
    EXPECT_EQ(v.ucAniGIF->size(), QSize(320, 200)) << "the movie is shown whole, at its size";
    EXPECT_LT(v.Picture2->contentsRect().height() - v.ucAniGIF->height(), twipsToPixels(700));
    EXPECT_EQ(v.picRate->toolTip(), "Ctrl arrow key +/- 100 ms");

    // The next dialog starts in the movie's folder.
    answers.fileAnswers.push_back(std::nullopt);
    main().mnuFileOpenMovie->trigger();
    EXPECT_EQ(answers.files.back().initialFolder, out.path());
}

TEST_F(MovieViewerTest, ArrowKeysChangeTheDelayOnReleaseWithinItsLimit) {
    open(writeMovie(QStringLiteral("m.gif"), QSize(320, 200), 12));
    AniGif* gif = viewer().ucAniGIF;
    QWidget* w = keys();

    QTest::keyPress(w, Qt::Key_Right);
    EXPECT_EQ(gif->SteppedDelay(), 100) << "nothing happens until the key comes up";
    QTest::keyRelease(w, Qt::Key_Right);
    EXPECT_EQ(gif->SteppedDelay(), 90);
    expectRate(" 90 ms/frame");

    QTest::keyClick(w, Qt::Key_Left);
    EXPECT_EQ(gif->SteppedDelay(), 100);
    QTest::keyClick(w, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(gif->SteppedDelay(), 100) << "0 ms is not applied";
    expectRate(" 100 ms/frame");
    QTest::keyClick(w, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(gif->SteppedDelay(), 200);
    QTest::keyClick(w, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(gif->SteppedDelay(), 210) << "only Ctrl alone makes the big step";
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(w, Qt::Key_Right);
    EXPECT_EQ(gif->SteppedDelay(), 10);
    QTest::keyClick(w, Qt::Key_Right);
    EXPECT_EQ(gif->SteppedDelay(), 10);
    expectRate(" 10 ms/frame");

    // The toolbar's speed buttons take 100 ms steps while Ctrl is down.
    click("slower");
    EXPECT_EQ(gif->SteppedDelay(), 20);
    QTest::keyPress(w, Qt::Key_Control, Qt::ControlModifier);
    click("slower");
    EXPECT_EQ(gif->SteppedDelay(), 120);
    QTest::keyRelease(w, Qt::Key_Control);
    click("faster");
    EXPECT_EQ(gif->SteppedDelay(), 110);
    expectRate(" 110 ms/frame");
}

TEST_F(MovieViewerTest, KeysAndButtonsStepPlayPauseAndStop) {
    open(writeMovie(QStringLiteral("m.gif"), QSize(40, 30), 12));
    AniGif* gif = viewer().ucAniGIF;
    QWidget* w = keys();

    QTest::keyClick(w, Qt::Key_B);
    EXPECT_EQ(gif->CurrentFrame(), 12) << "back from the first frame wraps";
    expectFrame(" Frame 12 of 12");
    QTest::keyClick(w, Qt::Key_Space);
    EXPECT_EQ(gif->CurrentFrame(), 1);
    QTest::keyClick(w, Qt::Key_F);
    click("foward");
    EXPECT_EQ(gif->CurrentFrame(), 3);
    click("backward");
    EXPECT_EQ(gif->CurrentFrame(), 2);
    expectFrame(" Frame 2 of 12");

    QTest::keyClick(w, Qt::Key_P);
    EXPECT_TRUE(gif->IsPlaying());
    QTest::keyClick(w, Qt::Key_S);
    EXPECT_FALSE(gif->IsPlaying());
    EXPECT_EQ(gif->CurrentFrame(), 2) << "S pauses where the movie stands";
    click("play");
    EXPECT_TRUE(gif->IsPlaying());
    click("pause");
    EXPECT_FALSE(gif->IsPlaying());
    click("stop");
    EXPECT_EQ(gif->CurrentFrame(), 1);

    // The loop button switches continuous looping and says so.
    click("loop");
    EXPECT_EQ(gif->Loops(), 0);
    EXPECT_FALSE(viewer().LoopMixedState);
    EXPECT_EQ(viewer().picLoop->Image(), showing(viewer().picLoop, " Continuous Loop: On"));
    click("loop");
    EXPECT_EQ(gif->Loops(), 1);
    EXPECT_EQ(viewer().picLoop->Image(), showing(viewer().picLoop, " Continuous Loop: Off"));

    // Resizing pauses a playing movie.
    click("play");
    ASSERT_TRUE(gif->IsPlaying());
    viewer().frame()->resize(viewer().frame()->size() + QSize(30, 20));
    EXPECT_FALSE(gif->IsPlaying());
}

TEST_F(MovieViewerTest, FilesThatCannotBePlayedAreReportedAndTheMovieStays) {
    open(writeMovie(QStringLiteral("good.gif"), QSize(60, 40), 4));
    ASSERT_EQ(viewer().ucAniGIF->FrameCount(), 4);

    QFile good(out.filePath("good.gif"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray bytes = good.readAll();
    auto write = [this](const QString& name, const QByteArray& data) {
        QFile f(out.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return f.fileName();
    };
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(savePicture(picture, out.filePath("picture.png")).ok);
    const QString bad[] = {write("empty.gif", QByteArray()), write("cut.gif", bytes.left(bytes.size() / 2)),
                           out.filePath("picture.png")};
    for (const QString& path : bad) {
        answers.messages.clear();
        open(path);
        ASSERT_EQ(answers.messages.size(), 1u) << path.toStdString();
        const MessageRequest& m = answers.messages[0];
        EXPECT_EQ(m.title, "Error");
        EXPECT_EQ(m.style, vbExclamation);
        EXPECT_TRUE(m.prompt.startsWith("Error opening file:\r\n\"")) << m.prompt.toStdString();
        EXPECT_GT(m.prompt.size(), 24);
        EXPECT_EQ(viewer().Caption(), "Fractal Movie Viewer [good]");
        EXPECT_EQ(viewer().ucAniGIF->FrameCount(), 4);
    }
}

TEST_F(MovieViewerTest, ClosingHidesTheViewerAndItsItemUntilTheNextMovie) {
    open(writeMovie(QStringLiteral("first.gif"), QSize(600, 50), 2));
    // A movie wider than the smallest viewer widens it.
    EXPECT_EQ(viewer().Width(), twipsToPixels(9000 + 366) * TwipsPerPixel);
    viewer().frame()->close();
    QApplication::processEvents();
    EXPECT_FALSE(viewer().Visible());
    EXPECT_FALSE(main().mnuWin[13]->isVisible());

    open(writeMovie(QStringLiteral("second.gif"), QSize(50, 50), 3));
    EXPECT_TRUE(viewer().Visible());
    EXPECT_TRUE(main().mnuWin[13]->isVisible());
    EXPECT_EQ(viewer().Caption(), "Fractal Movie Viewer [second]");
    EXPECT_EQ(viewer().Width(), 6435);

    // Window > Fractal Movie Viewer brings it back after it was hidden.
    viewer().frame()->close();
    main().mnuWin[13]->setVisible(true);
    main().mnuWin[13]->trigger();
    EXPECT_TRUE(viewer().Visible());
}

TEST_F(MovieViewerTest, AMovieLargerThanTheMainWindowIsShownWholeInAViewerThatFits) {
    // Smaller than the screen, larger than the viewer's smallest size.
    main().resize(760, 700);
    QApplication::processEvents();
    open(writeMovie(QStringLiteral("small.gif"), QSize(50, 50), 2));
    const QRect area(QPoint(0, 0), main().mdiArea->viewport()->size());
    // Left near the area's right edge, the viewer is moved in as far as it must be.
    viewer().frame()->move(area.width() - 100, 40);
    // White frames with a blue top-left and a red bottom-right corner.
    QList<QImage> frames;
    for (int i = 0; i < 2; ++i) {
        QImage f(1500, 1200, QImage::Format_RGB32);
        f.fill(Qt::white);
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 150; ++x) {
                f.setPixel(x, y, qRgb(0, 0, 255));
                f.setPixel(1499 - x, 1199 - y, qRgb(255, 0, 0));
            }
        frames.append(f);
    }
    ASSERT_TRUE(writeAnimatedGif(out.filePath("large.gif"), frames, 250, 0).ok);
    open(out.filePath("large.gif"));
    const QRect shown = viewer().frame()->geometry();
    EXPECT_TRUE(area.contains(shown))
        << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
    EXPECT_EQ(shown.size(), area.size());
    expectStatus(" Continuous Loop: Off", " Frame 1 of 2", " 1500 x 1200", " 100 ms/frame");
    // The status line and the toolbar stay inside the viewer.
    EXPECT_EQ(viewer().picRate->geometry().bottom(), viewer().height() - 1);
    EXPECT_GE(viewer().TlbrVCR->y(), 0);
    // The whole frame is drawn smaller inside the movie area, its shape kept: both corners show.
    const QRect movie = viewer().ucAniGIF->geometry();
    EXPECT_TRUE(viewer().Picture2->contentsRect().contains(movie));
    EXPECT_LT(movie.width(), 1500);
    EXPECT_NEAR(movie.width() * 1200.0 / movie.height(), 1500, 1500.0 / movie.height() + 1);
    const QImage seen = viewer().Picture2->grab().toImage().copy(movie);
    for (const auto& [where, colour] : {std::pair{QPoint(2, 2), qRgb(0, 0, 255)},
                                        {QPoint(seen.width() - 3, seen.height() - 3), qRgb(255, 0, 0)},
                                        {QPoint(seen.width() / 2, seen.height() / 2), qRgb(255, 255, 255)}})
        EXPECT_EQ(seen.pixel(where) & 0xFFFFFF, colour & 0xFFFFFF) << where.x() << "," << where.y();
    // So it stays when the viewer is made smaller.
    viewer().frame()->resize(viewer().frame()->size() - QSize(200, 100));
    EXPECT_TRUE(viewer().Picture2->contentsRect().contains(viewer().ucAniGIF->geometry()));

    // A movie that fits keeps the viewer's place and its own size.
    viewer().frame()->move(20, 30);
    open(writeMovie(QStringLiteral("again.gif"), QSize(50, 50), 2));
    EXPECT_EQ(viewer().frame()->pos(), QPoint(20, 30));
    EXPECT_EQ(viewer().Width(), 6435);

    const QString shots = qEnvironmentVariable("QUILLORY_SHOTS");
    if (shots.isEmpty()) return;
    open(out.filePath(QStringLiteral("large.gif")));
    QApplication::processEvents();
    main().grab().save(QDir(shots).filePath(QStringLiteral("viewer_bounded.png")));
}

TEST_F(MovieViewerTest, AViewerMaximizedByItsFrameComesBackNormalWithTheNextMovie) {
    const QString small = writeMovie(QStringLiteral("small.gif"), QSize(300, 200), 2);
    open(small);
    QMdiSubWindow& frame = *viewer().frame();
    const QSize smallViewer = frame.size();
    open(writeMovie(QStringLiteral("large.gif"), QSize(700, 500), 2));
    const QPoint place = frame.pos();
    ASSERT_NE(frame.size(), smallViewer);

    // The frame's own maximize button: the viewer fills the area.
    const QPoint maximize = titleButton(frame, QStyle::SC_TitleBarMaxButton).center();
    QTest::mouseMove(&frame, maximize);
    QTest::mouseClick(&frame, Qt::LeftButton, {}, maximize);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return frame.isMaximized() && frame.geometry() == main().mdiArea->viewport()->rect(); }, 10000))
        << "the viewer maximized by its frame's button, filling the area";

    // The next movie gives it its own size, at its place, as a normal window.
    ASSERT_NO_FATAL_FAILURE(openFromMenu(small));
    EXPECT_EQ(viewer().Caption(), "Fractal Movie Viewer [small]");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !frame.isMaximized() && frame.geometry() == QRect(place, smallViewer); },
                                10000))
        << "the viewer back as a normal window at its place, in its own size";
    const QRect shown = frame.geometry();
    EXPECT_EQ(shown, QRect(place, smallViewer))
        << shown.width() << "x" << shown.height() << " at " << shown.x() << "," << shown.y();
    const QWidget* controls = main().menuBar()->cornerWidget(Qt::TopRightCorner);
    EXPECT_FALSE(controls && controls->isVisible()) << "the maximized window's buttons left the menu bar";
    expectStatus(" Continuous Loop: Off", " Frame 1 of 2", " 300 x 200", " 100 ms/frame");
}

// A long movie drawn smaller than its frames takes no more than its frames and the one frame on
// show, however many were shown before, so a movie the viewer takes stays within its budget.
TEST_F(MovieViewerTest, ALongMovieDrawnSmallerStaysWithinItsBudgetAsItPlays) {
    constexpr int Frames = 150;
    // Wider than the movie area of a viewer in a small main window.
    const QSize size(600, 100);
    main().resize(560, 600);
    QApplication::processEvents();
    // Exactly what the movie needs.
    g().MovieMemoryBudget = GifLimits::bytesToPlay(size.width(), size.height(), Frames);
    open(writeMovie(QStringLiteral("long.gif"), size, Frames));
    ASSERT_TRUE(answers.messages.empty()) << answers.lastMessage().prompt.toStdString();
    AniGif* gif = viewer().ucAniGIF;
    ASSERT_EQ(gif->FrameCount(), Frames);
    ASSERT_LT(gif->width(), size.width()) << "every frame is drawn smaller";

    const qint64 frameBytes = qint64(size.width()) * size.height() * GifLimits::BytesPerPixel;
    qint64 most = 0;
    for (int i = 0; i < 2 * Frames; ++i) {
        QTest::keyClick(keys(), i < Frames ? Qt::Key_F : Qt::Key_B);
        gif->grab(); // drawn as the screen would draw it
        most = std::max(most, gif->heldBytes());
    }
    EXPECT_LE(most, g().MovieMemoryBudget);
    EXPECT_LE(most, (Frames + 1) * frameBytes);
    // A movie one frame longer would not have fitted.
    EXPECT_FALSE(movie::viewerLimits(g().MovieMemoryBudget).allows(size.width(), size.height(), Frames + 1));
}

// A movie opened while another is shown takes its place within the budget of one: the movie shown
// is let go once the new one passed its checks, before its frames are decoded. One refused by
// those checks leaves the movie shown as it was.
TEST_F(MovieViewerTest, AMovieReplacingAnotherStaysWithinTheBudgetOfOne) {
    constexpr int Frames = 40;
    const QSize size(600, 100);
    // Drawn smaller, so that the viewer holds a drawn frame besides the movie's.
    main().resize(560, 600);
    QApplication::processEvents();
    g().MovieMemoryBudget = GifLimits::bytesToPlay(size.width(), size.height(), Frames);
    open(writeMovie(QStringLiteral("first.gif"), size, Frames));
    ASSERT_TRUE(answers.messages.empty()) << answers.lastMessage().prompt.toStdString();
    AniGif* gif = viewer().ucAniGIF;
    QTest::keyClick(keys(), Qt::Key_F);
    gif->grab();
    const qint64 held = gif->heldBytes();
    ASSERT_GT(held, Frames * qint64(size.width()) * size.height() * GifLimits::BytesPerPixel);

    open(writeMovie(QStringLiteral("longer.gif"), size, Frames + 1));
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].prompt,
              "Error opening file:\r\n\"longer.gif\" is too large to play: its 41 frames of 600 x 100 pixels "
              "would take 10 MB of memory, more than the 9 MB a movie may take.");
    EXPECT_EQ(viewer().Caption(), "Fractal Movie Viewer [first]");
    EXPECT_EQ(gif->FrameCount(), Frames);
    EXPECT_EQ(gif->CurrentFrame(), 2);
    EXPECT_FALSE(gif->frameImage().isNull());
    EXPECT_EQ(gif->heldBytes(), held);
    expectFrame(" Frame 2 of 40");

    open(writeMovie(QStringLiteral("second.gif"), size, Frames));
    ASSERT_EQ(answers.messages.size(), 1u) << answers.lastMessage().prompt.toStdString();
    EXPECT_EQ(viewer().Caption(), "Fractal Movie Viewer [second]");
    EXPECT_EQ(gif->FrameCount(), Frames);
    QTest::keyClick(keys(), Qt::Key_B);
    gif->grab();
    EXPECT_LE(gif->mostHeldBytes(), g().MovieMemoryBudget);
}

// A file that passes every check but whose frames cannot all be decoded has taken the place of
// the movie shown: the viewer is left with no movie, and says nothing of the one it had.
TEST_F(MovieViewerTest, AMovieWhoseFramesTurnOutDamagedLeavesTheViewerEmpty) {
    open(writeMovie(QStringLiteral("good.gif"), QSize(60, 40), 4));
    QTest::keyClick(keys(), Qt::Key_F);
    open(writeDamagedMovie(QStringLiteral("damaged.gif"), QSize(60, 40), 3));
    ASSERT_EQ(answers.messages.size(), 1u);
    const MessageRequest& m = answers.messages[0];
    EXPECT_EQ(m.title, "Error");
    EXPECT_EQ(m.style, vbExclamation);
    EXPECT_TRUE(m.prompt.startsWith("Error opening file:\r\nFrame 3 of \"damaged.gif\" could not be read ("))
        << m.prompt.toStdString();

    frmWeb& v = viewer();
    AniGif* gif = v.ucAniGIF;
    EXPECT_TRUE(v.Visible());
    EXPECT_EQ(v.Caption(), "Fractal Movie Viewer");
    EXPECT_EQ(gif->FrameCount(), 0);
    EXPECT_EQ(gif->heldBytes(), 0);
    EXPECT_TRUE(gif->frameImage().isNull());
    EXPECT_EQ(gif->size(), QSize(0, 0));
    expectFrame("");
    EXPECT_EQ(v.picSize->Image(), showing(v.picSize, ""));

    // Every key and button, and a new size, find nothing to show.
    for (Qt::Key key : {Qt::Key_F, Qt::Key_B, Qt::Key_Space, Qt::Key_P, Qt::Key_S})
        QTest::keyClick(keys(), key);
    for (const char* key : {"stop", "play", "backward", "foward", "pause", "loop", "slower"})
        click(key);
    v.frame()->resize(v.frame()->size() + QSize(40, 30));
    v.grab();
    EXPECT_FALSE(gif->IsPlaying());
    EXPECT_EQ(gif->CurrentFrame(), 0);
    expectFrame("");
    if (const QString shots = qEnvironmentVariable("QUILLORY_SHOTS"); !shots.isEmpty())
        main().grab().save(QDir(shots).filePath(QStringLiteral("viewer_no_movie.png")));

    // The next movie is shown as ever.
    open(out.filePath("good.gif"));
    EXPECT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(v.Caption(), "Fractal Movie Viewer [good]");
    expectStatus(" Continuous Loop: Off", " Frame 1 of 4", " 60 x 40", " 100 ms/frame");
}

TEST_F(MovieViewerTest, ToolTipsFollowTheEditMenuSwitch) {
    open(writeMovie(QStringLiteral("m.gif"), QSize(20, 20), 2));
    QStringList keys, tags;
    for (QAction* a : viewer().TlbrVCR->actions()) {
        keys << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        if (!a->isSeparator()) tags << a->data().toString();
    }
    EXPECT_EQ(keys, QStringList({"stop", "pause", "play", "-", "backward", "foward", "-", "loop", "-",
                                 "slower", "faster"}));
    EXPECT_EQ(tags.first(), "Stop/Reset to First Frame");
    EXPECT_EQ(tags.last(), "Increase speed of animation");
    const bool on = main().mnuEditToolTips->isChecked();
    EXPECT_EQ(viewer().button("loop")->toolTip(), on ? "Loop Continuously (On/Off)" : "");
    main().mnuEditToolTips->trigger();
    EXPECT_EQ(viewer().button("loop")->toolTip(), on ? "" : "Loop Continuously (On/Off)");
}
