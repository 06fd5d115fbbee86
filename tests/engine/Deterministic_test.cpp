#include "engine/frmHowMany.h"
#include "figures/FigureDialog.h"
#include "fractal_window/FractalLinks.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "function_table/TableControls.h"
#include "platform/System.h"
#include "support/CallSoon.h"
#include "support/Menus.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <functional>

using namespace platform;

namespace {

class DeterministicTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        prepare();
    }

    // A fresh program over the same folder.
    void restart() {
        // The window system takes the focus from a program that has ended; the offscreen one
        // leaves it in place, where the window's end would run its boxes' LostFocus.
        if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
        window.reset();
        window = std::make_unique<MDIForm1>(folder.path());
        prepare();
    }

    void prepare() {
        main().show();
        f().Show();
        QMdiSubWindow* frame = f().frame();
        frame->resize(QSize(420, 480) + (frame->size() - f().size()));
        QApplication::processEvents();
        for (int i = 0; i < 4; ++i)
            fractal_links::setTxtWinText(i, QString::number(i % 2 == 0 ? 1.1 : -0.1, 'f', 3));
        g().FractalXMin = g().FractalYMin = -0.1f;
        g().FractalXMax = g().FractalYMax = 1.1f;
        f().ScaleToGlobals(false);
        setSierpinski();
        unitSquare();
    }

    frmFractal& f() { return frmFractal::get(); }

    void setSierpinski() {
        IfsRecord& ifs = g().CurrentIfs;
        ifs.MapCount = 3;
        const float e[] = {0, 0.5f, 0.25f}, fy[] = {0, 0, 0.5f};
        for (int i = 0; i < 3; ++i) {
            ifs.A[i] = ifs.D[i] = 0.5f;
            ifs.B[i] = ifs.C[i] = 0;
            ifs.E[i] = e[i];
            ifs.F[i] = fy[i];
            ifs.P[i] = i == 2 ? 0.334f : 0.333f;
        }
        frmfunctions& t = frmfunctions::get();
        t.txtMaps->setText(QStringLiteral("3"));
        const ColorLong colours[] = {vbRed, RGB(0, 128, 0), vbBlue};
        for (int i = 0; i < 3; ++i)
            t.picColor[static_cast<std::size_t>(i)]->setBackColor(colours[i]);
    }

    void unitSquare() { setPolygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 2); }

    void setPolygon(std::initializer_list<std::pair<float, float>> vertices, std::int16_t kind) {
        PolygonRecord& p = g().InitialPolygon;
        p = PolygonRecord{};
        p.kind = kind;
        int i = 0;
        for (const auto& [x, y] : vertices) {
            ++i;
            p.x[static_cast<std::size_t>(i)] = x;
            p.y[static_cast<std::size_t>(i)] = y;
        }
        p.count = static_cast<std::int16_t>(i);
    }

    void deterministic() { main().mnuDrawType_Click(1); }

    // Chooses an initial figure from the Draw menu, answering its dialog with OK.
    void addFigureWithOk(std::int16_t kind) {
        answers.modalDrivers.push_back(
            [](QDialog& d) { QTest::mouseClick(static_cast<FigureDialog&>(d).cmdOk, Qt::LeftButton); });
        main().mnuDrawAddFigure_Click(kind);
    }

    // The counter box shows text exactly when a fresh box of its size shows it.
    QImage counterWith(const QString& text) {
        PictureBox box;
        box.setFont(f().picCount->font());
        box.setPixelSize(f().picCount->pixelWidth(), f().picCount->pixelHeight());
        box.setBackColor(f().picCount->BackColor());
        box.setForeColor(f().picCount->ForeColor());
        box.Print(text);
        return box.Image();
    }

    bool setAt(PictureBox* box, double x, double y) {
        const ColorLong c = box->Point(x, y);
        return c != -1 && c != box->BackColor();
    }

    int setPixels(PictureBox* box) {
        int n = 0;
        const QRgb bg = pixelOf(box->BackColor());
        const QImage& image = box->Image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += (image.pixel(x, y) & 0xFFFFFF) != (bg & 0xFFFFFF);
        return n;
    }
};

} // namespace

TEST_F(DeterministicTest, LevelCounterCountsEachDrawnLevel) {
    deterministic();
    ASSERT_EQ(g().IterationLevel, 0);
    EXPECT_EQ(f().picCount->Image(), counterWith(QStringLiteral(" 0")));
    EXPECT_EQ(f().Caption(), QStringLiteral("Fractal (Deterministic)"));

    main().Iterate(-1); // Draw
    EXPECT_EQ(g().IterationLevel, 1);
    EXPECT_EQ(f().picCount->Image(), counterWith(QStringLiteral(" 1")));
    for (int i = 0; i < 5; ++i)
        main().Iterate(-1); // Draw This Many 5
    EXPECT_EQ(g().IterationLevel, 6);
    EXPECT_EQ(f().picCount->Image(), counterWith(QStringLiteral(" 6")));
    EXPECT_FALSE(g().IsDrawing);
    EXPECT_TRUE(f().pgrIterate->isHidden());

    // Scale to Fit starts again at level 0, printed the same way.
    main().mnuCalcScale->trigger();
    EXPECT_EQ(g().IterationLevel, 0);
    EXPECT_EQ(f().picCount->Image(), counterWith(QStringLiteral(" 0")));
}

// Every kind of initial figure takes one road: a new background colour draws it again at level 0 on
// the new colour and counts 0, and the next Draw draws level 1 on the new colour and counts 1; a
// maximize and a restore of the window show it again counted 0.
TEST_F(DeterministicTest, EveryKindOfFigureIsRedrawnCountedAndColouredAlike) {
    g().StartupDone = true;
    deterministic();
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(pixelOf(vbMagenta));
    const QString file = folder.filePath(QStringLiteral("figure.png"));
    ASSERT_TRUE(picture.save(file));
    const char* const names[] = {"outline",         "filled", "line",         "triangle", "rectangle",
                                 "regular polygon", "circle", "picture file", "clipboard"};
    const ColorLong colours[] = {RGB(255, 255, 200), RGB(200, 230, 255)};
    const auto placeAPicture = [this] {
        ASSERT_TRUE(f().picPaste->isVisible());
        f().PlaceFractalSelection();
    };
    const auto topRight = [this] {
        const QImage& shown = f().picfractal->Image();
        return colorOfPixel(shown.pixel(shown.width() - 2, 1));
    };
    for (std::int16_t kind = 0; kind <= 8; ++kind) {
        SCOPED_TRACE(names[kind]);
        if (kind == 7) answers.answerFile(file);
        if (kind == 8) platform::clipboardSetPicture(picture);
        if (kind < 7)
            addFigureWithOk(kind);
        else
            main().mnuDrawAddFigure_Click(kind);
        if (kind >= 7) {
            ASSERT_NO_FATAL_FAILURE(placeAPicture());
        }
        // A placed picture is the window's own picture, whichever way it came.
        const int figure = kind >= 7 ? 8 : kind;
        ASSERT_EQ(g().InitialFigure, figure);
        main().Iterate(-1);
        main().Iterate(-1);
        ASSERT_EQ(g().IterationLevel, 2);

        const ColorLong colour = colours[kind % 2];
        answers.colourAnswers.push_back(ColorAnswer{colour, {}});
        main().mnuDrawBackColor->trigger();
        // A picture figure floats again, to be placed on the new background.
        if (kind >= 7) {
            ASSERT_NO_FATAL_FAILURE(placeAPicture());
        }
        EXPECT_EQ(g().InitialFigure, figure);
        EXPECT_EQ(g().IterationLevel, 0);
        EXPECT_EQ(f().picCount->Image(), counterWith(QStringLiteral(" 0")));
        EXPECT_EQ(topRight(), colour);
        main().Iterate(-1);
        EXPECT_EQ(g().IterationLevel, 1);
        EXPECT_EQ(f().picCount->Image(), counterWith(QStringLiteral(" 1")));
        EXPECT_EQ(topRight(), colour);

        for (const bool maximized : {true, false}) {
            SCOPED_TRACE(maximized ? "maximized" : "restored");
            if (maximized)
                f().frame()->showMaximized();
            else
                f().frame()->showNormal();
            ASSERT_TRUE(QTest::qWaitFor([&] { return f().frame()->isMaximized() == maximized; }, 5000));
            QApplication::processEvents();
            EXPECT_EQ(g().IterationLevel, 0);
            EXPECT_EQ(f().picCount->Image(), counterWith(QStringLiteral(" 0")));
            EXPECT_EQ(topRight(), colour);
        }
    }
    platform::clipboardClear();
}

TEST_F(DeterministicTest, QDuringALevelKeepsThePreviousLevel) {
    deterministic();
    main().Iterate(-1);
    const QImage before = f().picfractal->Image().copy();
    const QImage sourceBefore = f().picImage3->Image().copy();
    bool barSeen = false;
    // The Q key of the fractal window, pressed while the first row yields.
    const CallSoon pressQ([&] {
        barSeen = f().pgrIterate->isVisible();
        g().IsDrawing = false;
        g().StopIterating = true;
    });
    QThread::msleep(20); // the next yield lets events run
    main().Iterate(-1);
    EXPECT_TRUE(barSeen);
    EXPECT_EQ(g().IterationLevel, 1);
    EXPECT_EQ(f().picCount->Image(), counterWith(QStringLiteral(" 1")));
    EXPECT_EQ(f().picfractal->Image(), before);
    EXPECT_EQ(f().picImage3->Image(), sourceBefore);
    EXPECT_TRUE(f().pgrIterate->isHidden());
    EXPECT_FALSE(f().picCoord->isHidden());
    EXPECT_FALSE(g().IsDrawing);

    main().Iterate(-1); // the same level again, now completed
    EXPECT_EQ(g().IterationLevel, 2);
}

TEST_F(DeterministicTest, OutlineWithASeparatorDrawsTwoStrokes) {
    setPolygon({{0, 0}, {1, 0}, {1000, 1000}, {0, 1}, {1, 1}}, 0);
    deterministic();
    PictureBox* work = f().picImage3;
    EXPECT_TRUE(setAt(work, 0.5, 0));
    EXPECT_TRUE(setAt(work, 0.5, 1));
    // Nothing joins the end of the first stroke to the start of the second.
    EXPECT_FALSE(setAt(work, 0.5, 0.5));
    EXPECT_FALSE(setAt(work, 0.25, 0.75));
    EXPECT_EQ(work->Image(), f().picfractal->Image());
}

TEST_F(DeterministicTest, OneVertexPolygonDrawsADot) {
    setPolygon({{0.5f, 0.5f}}, 0);
    g().FigureLineWidth = 5;
    deterministic();
    EXPECT_TRUE(setAt(f().picImage3, 0.5, 0.5));
    const int n = setPixels(f().picImage3);
    EXPECT_GE(n, 9);
    EXPECT_LE(n, 30);
}

TEST_F(DeterministicTest, PictureFileAsInitialFigure) {
    deterministic();
    addFigureWithOk(1);
    ASSERT_EQ(g().InitialFigure, 1);
    const QImage figure = f().picImage3->Image().copy();

    const QString bad = folder.filePath(QStringLiteral("broken.png"));
    {
        QFile file(bad);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }
    answers.answerFile(bad);
    main().mnuDrawAddFigure_Click(7);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().title, QStringLiteral("Error"));
    EXPECT_TRUE(answers.lastMessage().prompt.startsWith(QStringLiteral("Cannot read the picture file")));
    EXPECT_EQ(g().InitialFigure, 1);
    EXPECT_TRUE(main().mnuDrawAddFigure[1]->isChecked());
    EXPECT_FALSE(main().mnuDrawAddFigure[7]->isChecked());
    EXPECT_EQ(f().picImage3->Image(), figure);

    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(pixelOf(vbMagenta));
    const QString good = folder.filePath(QStringLiteral("figure.png"));
    ASSERT_TRUE(picture.save(good));
    answers.answerFile(good);
    main().mnuDrawAddFigure_Click(7);
    EXPECT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(g().InitialFigure, 7);
    EXPECT_EQ(g().IterationLevel, 0);
    EXPECT_TRUE(main().mnuDrawAddFigure[7]->isChecked());
    EXPECT_TRUE(main().mnuDrawDetColorItems[1]->isChecked());
    // The picture floats until it is placed; placed, it is the level the first step maps.
    EXPECT_TRUE(f().picPaste->isVisible());
    f().PlaceFractalSelection();
    EXPECT_FALSE(f().picPaste->isVisible());
    const QImage& placed = f().picImage3->Image();
    EXPECT_EQ(placed.pixel(placed.width() / 2, placed.height() / 2), pixelOf(vbMagenta));
    main().Iterate(-1);
    EXPECT_EQ(g().IterationLevel, 1);
    // Image colours: the next level carries the picture's own colour.
    const QImage& level = f().picImage3->Image();
    int magenta = 0;
    for (int y = 0; y < level.height(); ++y)
        for (int x = 0; x < level.width(); ++x)
            magenta += level.pixel(x, y) == pixelOf(vbMagenta);
    EXPECT_GT(magenta, 0);
    EXPECT_EQ(magenta, setPixels(f().picImage3));
}

TEST_F(DeterministicTest, ModeSwitchRestoresTheColourScheme) {
    // The IFS Color Scheme items.
    const std::vector<QAction*>& schemes = main().mnuColors;
    main().mnuColors_Click(2); // Use Color Stealing
    deterministic();
    EXPECT_TRUE(schemes[0]->isChecked());
    EXPECT_FALSE(schemes[2]->isChecked());
    EXPECT_FALSE(schemes[2]->isEnabled());
    EXPECT_TRUE(main().mnuDrawAddFigureItems->isEnabled());
    EXPECT_TRUE(main().mnuDrawDetColorItems[0]->isChecked());

    main().mnuDrawOverlay_Click();
    main().mnuDrawType_Click(0);
    EXPECT_TRUE(schemes[2]->isChecked());
    EXPECT_FALSE(schemes[0]->isChecked());
    EXPECT_TRUE(schemes[2]->isEnabled());
    EXPECT_FALSE(main().mnuDrawOverlay->isChecked());
    EXPECT_FALSE(main().mnuDrawOverlay->isEnabled());
    EXPECT_TRUE(g().OverlayOn);
    EXPECT_EQ(g().IterationLevel, -1);
    EXPECT_TRUE(g().RandomAlgorithm);
    EXPECT_EQ(f().Caption(), QStringLiteral("Fractal (Random)"));
}

TEST_F(DeterministicTest, SwitchingWhileDrawingDoesNothing) {
    g().IsDrawing = true;
    main().mnuDrawType_Click(1);
    EXPECT_TRUE(g().RandomAlgorithm);
    EXPECT_TRUE(main().mnuDrawType[0]->isChecked());
    EXPECT_FALSE(main().mnuDrawType[1]->isChecked());
    EXPECT_EQ(g().IterationLevel, -1);
    g().IsDrawing = false;
    // The checked mode again does nothing either.
    main().mnuDrawType_Click(0);
    EXPECT_EQ(g().IterationLevel, -1);
}

TEST_F(DeterministicTest, SierpinskiFromTheFilledSquare) {
    deterministic();
    addFigureWithOk(1);
    for (int i = 0; i < 5; ++i)
        main().Iterate(-1);
    ASSERT_EQ(g().IterationLevel, 5);
    PictureBox* pic = f().picfractal;
    // The three corners are drawn in their maps' colours; the middle hole stays empty.
    EXPECT_EQ(pic->Point(0.01, 0.01), vbRed);
    EXPECT_EQ(pic->Point(0.99, 0.01), RGB(0, 128, 0));
    EXPECT_EQ(pic->Point(0.5, 0.99), vbBlue);
    EXPECT_EQ(pic->Point(0.1, 0.9), pic->BackColor());
    EXPECT_EQ(pic->Point(0.05, 0.4), pic->BackColor());
    const QByteArray dir = qgetenv("QUILLORY_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        f().grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/deterministic_level5.png"));
}

// Exit while levels are drawn stops them: at most the level in progress ends after it, by File > Exit
// and by the main window's close box, during Draw This Many and its Ctrl+Alt+D repeat.
TEST_F(DeterministicTest, ExitWhileLevelsAreDrawnStopsTheLevels) {
    struct Case {
        const char* name;
        bool repeat; // Ctrl+Alt+D, after a Draw This Many of 100 levels stopped by Q
        std::function<void()> exit;
    } cases[] = {
        {"File > Exit during Draw This Many", false,
         [this] { chooseByMouse(main().menuBar(), main().mnuExit); }},
        {"close box during Draw This Many", false, [this] { main().close(); }},
        {"File > Exit during Ctrl+Alt+D", true,
         [this] { chooseByMouse(main().menuBar(), main().mnuExit); }},
        {"close box during Ctrl+Alt+D", true, [this] { main().close(); }},
    };
    const auto drawHundred = [this] {
        answers.modalDrivers.push_back([](QDialog& d) {
            auto& dialog = static_cast<frmHowMany&>(d);
            dialog.txtPlay->selectAll();
            QTest::keyClicks(dialog.txtPlay, "100");
            QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
        });
        chooseByMouse(main().menuBar(), main().mnuDrawFixedNumber);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        deterministic();
        // Wherever the drawing lets events run: the command once a level is drawn, and the test's
        // own stop (as the Q key) once the levels run two past it, so that a loop that would never
        // stop ends the case instead of the run.
        std::function<void()> command;
        int start = 0, atCommand = -1;
        bool ranOn = false;
        QTimer between;
        QObject::connect(&between, &QTimer::timeout, [&] {
            if (!command) return;
            if (atCommand < 0 && g().IterationLevel > start) {
                atCommand = g().IterationLevel;
                const std::function<void()> run = command;
                run();
            } else if (atCommand >= 0 && g().IterationLevel > atCommand + 1 && !ranOn) {
                ranOn = true;
                g().StopIterating = true;
            }
        });
        between.start(0);
        if (c.repeat) {
            command = [&] { QTest::keyClick(f().picfractal, Qt::Key_Q); };
            drawHundred();
            ASSERT_GE(atCommand, 1) << "Q came during the levels";
            ASSERT_FALSE(ranOn);
            ASSERT_EQ(frmHowMany::get().Iterations, 100);
            start = g().IterationLevel;
            atCommand = -1;
            QApplication::processEvents(); // a user's pause between the two commands
        }
        command = [&] {
            c.exit();
            ASSERT_TRUE(g().ProgramClosing);
        };
        if (c.repeat)
            QTest::keyClick(f().picfractal, Qt::Key_D, Qt::ControlModifier | Qt::AltModifier);
        else
            drawHundred();
        between.stop();
        ASSERT_GE(atCommand, start + 1) << "the exit came during the levels";
        EXPECT_FALSE(ranOn) << "levels went on after the exit";
        EXPECT_LE(g().IterationLevel, atCommand + 1);
        EXPECT_FALSE(g().LevelRunning);
        EXPECT_FALSE(main().isVisible());
    }
}

// A command chosen while a level yields: the level ends unfinished and uncounted, and nothing is
// written into the pictures the command made anew (the sanitizer build sees any such write).
TEST_F(DeterministicTest, ResizeClearAndOpenDuringALevelEndIt) {
    struct Case {
        const char* name;
        std::function<void()> command;
        int levelAfter; // 0: the command cleared the drawing back to the initial figure
    } cases[] = {
        {"resize",
         [&] {
             QMdiSubWindow* frame = f().frame();
             frame->resize(frame->size() - QSize(120, 120));
         },
         0},
        {"maximize", [&] { f().frame()->showMaximized(); }, 0},
        {"clear", [&] { main().mnuClear->trigger(); }, 0},
        {"open, cancelled", [&] { main().mnuOpen_Click(); }, 1},
    };
    g().StartupDone = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f().frame()->showNormal();
        deterministic();
        main().mnuDrawType_Click(0);
        main().mnuDrawType_Click(1);
        main().Iterate(-1);
        ASSERT_EQ(g().IterationLevel, 1);
        const QImage before = f().picfractal->Image().copy();
        bool ran = false;
        const CallSoon command([&] {
            ran = g().LevelRunning;
            c.command();
        });
        QThread::msleep(20); // the first yield lets the command run
        main().Iterate(-1);
        EXPECT_TRUE(ran);
        EXPECT_EQ(g().IterationLevel, c.levelAfter);
        EXPECT_FALSE(g().IsDrawing);
        EXPECT_FALSE(g().LevelRunning);
        if (c.levelAfter == 1) {
            EXPECT_EQ(f().picfractal->Image(), before);
        }
        // The next level is drawn in full on the pictures as they are now.
        main().Iterate(-1);
        EXPECT_EQ(g().IterationLevel, c.levelAfter + 1);
    }
}

// Draw This Many, its Ctrl+Alt+D repeat and a map's digit key start no level inside a running one.
TEST_F(DeterministicTest, NoLevelStartsInsideARunningOne) {
    deterministic();
    main().Iterate(-1);
    struct Case {
        const char* name;
        std::function<void()> command;
    } cases[] = {
        {"Ctrl+Alt+D",
         [&] { QTest::keyClick(f().picfractal, Qt::Key_D, Qt::ControlModifier | Qt::AltModifier); }},
        {"Draw This Many", [&] { main().mnuDrawFixedNumber->trigger(); }},
        {"digit key", [&] { QTest::keyClick(f().picfractal, Qt::Key_1); }},
        {"Q, then Draw",
         [&] {
             QTest::keyClick(f().picfractal, Qt::Key_Q);
             main().mnuRun->trigger();
         }},
    };
    int level = g().IterationLevel;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool ran = false;
        const CallSoon command([&] {
            ran = g().LevelRunning;
            c.command();
        });
        QThread::msleep(20); // the first yield lets the command run
        main().Iterate(-1);
        EXPECT_TRUE(ran) << "the command came while the level ran";
        EXPECT_EQ(answers.modalCount, 0);
        EXPECT_FALSE(g().LevelRunning);
        // One level at most: the one that was running.
        EXPECT_LE(g().IterationLevel, level + 1);
        level = g().IterationLevel;
    }
}

// Draw > Add Picture > From Clipboard pastes the clipboard picture as the initial figure; with
// nothing that can be pasted, nothing changes.
TEST_F(DeterministicTest, AddPictureFromAClipboardWithoutAPictureChangesNothing) {
    deterministic();
    addFigureWithOk(1);
    const float bounds[] = {g().FractalXMin, g().FractalXMax, g().FractalYMin, g().FractalYMax};
    const QImage figure = f().picImage3->Image().copy();
    for (const bool text : {false, true}) {
        platform::clipboardClear();
        if (text) platform::clipboardSetText(QStringLiteral("0.5"));
        main().mnuDrawAddFigure_Click(8);
        EXPECT_EQ(g().FractalXMin, bounds[0]);
        EXPECT_EQ(g().FractalXMax, bounds[1]);
        EXPECT_EQ(g().FractalYMin, bounds[2]);
        EXPECT_EQ(g().FractalYMax, bounds[3]);
        EXPECT_EQ(g().InitialFigure, 1);
        EXPECT_TRUE(main().mnuDrawAddFigure[1]->isChecked());
        EXPECT_FALSE(main().mnuDrawAddFigure[8]->isChecked());
        EXPECT_EQ(f().picImage3->Image(), figure);
        EXPECT_FALSE(f().picPaste->isVisible());
    }
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(pixelOf(vbMagenta));
    platform::clipboardSetPicture(picture);
    main().mnuDrawAddFigure_Click(8);
    EXPECT_EQ(g().InitialFigure, 8);
    EXPECT_TRUE(main().mnuDrawAddFigure[8]->isChecked());
    EXPECT_TRUE(f().picPaste->isVisible());
    platform::clipboardClear();
}
