/*
 * Checks the parts of the platform layer that deal with the desktop: program files, clipboard,
 * window limits, printing and GIF playback. Printing goes to PDF files in a temporary folder, and
 * their pages are counted in the raw bytes. For playback the fixture writes and loads a
 * three-colour movie, and the tests follow both the picture shown and the frame numbers reported
 * through FrameChanged. The clipboard is shared by the tests that use it, so each puts its own
 * contents there first and clears it at the end.
 */
#include "platform/Form.h"
#include "platform/Pictures.h"
#include "platform/System.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Pages of a PDF written by Qt: one "/Type /Page" object per page (the tree is "/Type /Pages").
int pdfPages(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray pdf = f.readAll();
    if (!pdf.startsWith("%PDF")) return -1;
    int pages = 0;
    // The text searched for is 11 characters long, so the character at + 11 is an s for the page
    // tree, which adds 0, and something else for a page, which adds 1.
    for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0; at = pdf.indexOf("/Type /Page", at + 1))
        pages += pdf.mid(at + 11, 1) != "s";
    return pages;
}

QImage flat(int w, int h, QRgb colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

TEST(ProgramFolder, TheCallersFolderWinsOverTheExecutables) {
    EXPECT_EQ(programFolder(), QCoreApplication::applicationDirPath());
    EXPECT_EQ(programFolder("/some/where"), "/some/where");
    EXPECT_EQ(programFile("Quillory.ini", "/some/where"), "/some/where/Quillory.ini");
    EXPECT_EQ(programFile("default.ifs"),
              QDir(QCoreApplication::applicationDirPath()).filePath("default.ifs"));
}

TEST(Clipboard, TextAndPicturesGoThereAndBack) {
    clipboardSetText("0.5");
    EXPECT_TRUE(clipboardHasText());
    EXPECT_EQ(clipboardText(), "0.5");

    QImage picture = flat(12, 7, qRgb(200, 30, 60));
    // One odd pixel away from the centre reveals a flipped or shifted picture, which a flat one
    // would hide.
    picture.setPixel(3, 4, qRgb(1, 2, 3));
    clipboardSetPicture(picture);
    ASSERT_TRUE(clipboardHasPicture());
    const QImage back = clipboardPicture();
    EXPECT_EQ(back.format(), QImage::Format_RGB32);
    EXPECT_EQ(back, picture);

    clipboardClear();
    EXPECT_FALSE(clipboardHasPicture());
    EXPECT_FALSE(clipboardHasText());
    EXPECT_TRUE(clipboardPicture().isNull());
}

// Another program's picture comes encoded; only BMP, GIF, PNG and JPEG are taken, through the
// program's own picture reader.
TEST(Clipboard, PicturesOfOtherProgramsAreReadInTheFourFormatsOnly) {
    const QImage picture = flat(9, 5, qRgb(10, 120, 240));
    // The clipboard takes ownership of the QMimeData, so it is not deleted here, and each call
    // replaces the earlier offer.
    const auto offer = [](const char* type, const QByteArray& bytes) {
        auto* data = new QMimeData;
        data->setData(QString::fromLatin1(type), bytes);
        QGuiApplication::clipboard()->setMimeData(data);
    };
    const auto bytesOf = [&picture](const char* format) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, format);
        return bytes;
    };
    offer("image/png", bytesOf("png"));
    ASSERT_TRUE(clipboardHasPicture());
    EXPECT_EQ(clipboardPicture(), picture);
    offer("image/bmp", bytesOf("bmp"));
    EXPECT_EQ(clipboardPicture(), picture);

    // An icon is no picture here; damaged bytes give none.
    offer("image/x-icon", bytesOf("ico"));
    EXPECT_FALSE(clipboardHasPicture());
    EXPECT_TRUE(clipboardPicture().isNull());
    // The PNG header ends at byte 33, so 40 bytes give the right type and a size but no pixels.
    offer("image/png", bytesOf("png").left(40));
    EXPECT_TRUE(clipboardPicture().isNull());
    // The offered type is an accepted one but the bytes are an icon, so the type alone cannot
    // decide.
    offer("image/png", bytesOf("ico"));
    EXPECT_TRUE(clipboardPicture().isNull());
    clipboardClear();
}

TEST(WindowLimits, AFormInTheMdiAreaGetsItsMinimumInTwipsAndAMaximumOfFourScreens) {
    QMdiArea area;
    area.resize(800, 600);
    Form form;
    form.attachTo(&area);
    // The limits are in twips, 15 to the pixel: 6435 / 15 = 429 and 7530 / 15 = 502. They are read
    // back from the frame around the form, not from the form itself.
    limitWindowSize(&form, 6435, 7530);
    EXPECT_EQ(form.frame()->minimumSize(), QSize(429, 502));
    const QSize screen = form.frame()->screen()->size();
    EXPECT_EQ(form.frame()->maximumSize(), screen * 4);
    QWidget plain;
    limitWindowSizePixels(&plain, 150, 150);
    EXPECT_EQ(plain.minimumSize(), QSize(150, 150));
    plain.resize(10, 10);
    EXPECT_EQ(plain.size(), QSize(150, 150));
}

TEST(WindowsInReach, ARectangleMovesOnlyAsFarAsItMustAndGoesTopLeftWhenTooLarge) {
    // A screen whose top 30 pixels a panel takes.
    const QRect area(0, 30, 1600, 970);
    // The area ends at x = 1600 and y = 1000. A 400 x 300 rectangle at (1400, 900) would reach
    // 1800 and 1200, so it moves back by 200 each way. Sizes stay as they are, and one side that
    // is too long sends both coordinates to the corner, even if the other side would fit.
    const struct {
        QRect wanted, placed;
    } cases[] = {
        {{100, 100, 400, 300}, {100, 100, 400, 300}},   // in reach: left alone
        {{0, 30, 1600, 970}, {0, 30, 1600, 970}},       // exactly the area
        {{1400, 900, 400, 300}, {1200, 700, 400, 300}}, // past the right and bottom edges
        {{-50, 0, 400, 300}, {0, 30, 400, 300}},        // past the left edge, under the panel
        {{300, 200, 1700, 300}, {0, 30, 1700, 300}},    // wider than the area: its top-left corner
        {{300, 200, 400, 1000}, {0, 30, 400, 1000}},    // higher than the area: the same
    };
    for (const auto& c : cases)
        EXPECT_EQ(withinReach(c.wanted, area), c.placed)
            << c.wanted.x() << "," << c.wanted.y() << " " << c.wanted.width() << "x" << c.wanted.height();
}

namespace {
struct PrinterTest : ::testing::Test {
    QTemporaryDir dir;
    QString pdf() const { return dir.filePath("out.pdf"); }
};
} // namespace

TEST_F(PrinterTest, PicturesAndTextPagesGoIntoAPdfWithoutEmptySheets) {
    Printer printer(QString(), pdf());
    ASSERT_FALSE(printer.failed()) << printer.error().toStdString();
    EXPECT_TRUE(printer.printsToPdf());
    EXPECT_GT(printer.Height(), printer.ScaleHeight() - 1);
    EXPECT_GT(printer.Width(), 10000); // A4 or Letter: over 7 inches
    printer.NewPage();                 // nothing on the page yet: no sheet
    printer.PaintPicture(flat(100, 80, qRgb(0, 0, 255)), 720, 720);
    printer.Box(720, 720, 720 + 1500, 720 + 1200);
    printer.NewPage();
    printer.CurrentX = 720;
    printer.CurrentY = 720;
    printer.FontName = "courier new";
    printer.FontSize = 10;
    printer.FontBold = true;
    const double line = printer.TextHeight("W");
    // A point is 20 twips, so 10 points are 200 and a line is about 220. The wide bound of 100
    // leaves room for whichever font is found.
    EXPECT_NEAR(line, 10 * 20 * 1.1, 10 * 20 * 0.5); // about 10 points
    // With false the line stays open: CurrentX moves past the text and CurrentY is kept. The next
    // call ends the line, which sets CurrentX to 0, not back to 720, and moves down one line
    // height.
    printer.Print("Fern", false);
    EXPECT_GT(printer.CurrentX, 720);
    EXPECT_EQ(printer.CurrentY, 720);
    printer.Print(" Matrix Form");
    EXPECT_EQ(printer.CurrentX, 0);
    EXPECT_DOUBLE_EQ(printer.CurrentY, 720 + line);
    // The first call ends the text page and the second finds an empty one, so two sheets remain:
    // the picture and the text.
    printer.NewPage();
    printer.NewPage();
    ASSERT_TRUE(printer.EndDoc()) << printer.error().toStdString();
    EXPECT_EQ(pdfPages(pdf()), 2);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.pdf"});
}

TEST_F(PrinterTest, LandscapePagesAreWiderThanHigh) {
    Printer printer(QString(), pdf());
    EXPECT_EQ(printer.orientation(), Printer::vbPRORPortrait);
    printer.setOrientation(Printer::vbPRORLandscape);
    EXPECT_EQ(printer.orientation(), Printer::vbPRORLandscape);
    EXPECT_GT(printer.Width(), printer.Height());
    printer.Print("x");
    EXPECT_TRUE(printer.EndDoc());
    EXPECT_EQ(pdfPages(pdf()), 1);
}

TEST_F(PrinterTest, AFailedOrDroppedDocumentLeavesTheOldFile) {
    {
        QFile old(pdf());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    {
        Printer dropped(QString(), pdf());
        dropped.Print("never printed");
        dropped.KillDoc();
    }
    {
        // Destroyed without EndDoc, which has to drop the document just as KillDoc does.
        Printer abandoned(QString(), pdf());
        abandoned.Print("never printed");
    }
    Printer nowhere(QString(), dir.filePath("missing/out.pdf"));
    nowhere.Print("lost");
    EXPECT_TRUE(nowhere.failed());
    EXPECT_FALSE(nowhere.EndDoc());
    EXPECT_FALSE(nowhere.error().isEmpty());

    Printer unknown("No Such Printer 42");
    EXPECT_TRUE(unknown.failed());
    EXPECT_TRUE(unknown.error().contains("No Such Printer 42"));

    QFile old(pdf());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.pdf"});
}

namespace {
struct GifPlayer : ::testing::Test {
    QTemporaryDir dir;
    AnimatedGif player;
    std::vector<int> changes;
    void SetUp() override {
        QList<QImage> frames;
        for (QRgb c : {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)})
            frames.append(flat(32, 20, c));
        ASSERT_TRUE(writeAnimatedGif(dir.filePath("m.gif"), frames, 500, 0).ok);
        // Set before loading, yet the lists expected in the tests begin with the first step, so
        // loading itself reports no frame.
        player.FrameChanged = [this](int n) { changes.push_back(n); };
        ASSERT_TRUE(player.LoadFile(dir.filePath("m.gif"))) << player.error().toStdString();
    }
    QRgb shown() const { return player.currentImage().pixel(5, 5); }
};
} // namespace

TEST_F(GifPlayer, LoadsAndStepsBothWays) {
    EXPECT_EQ(player.FrameCount(), 3);
    EXPECT_EQ(player.CurrentFrame(), 1);
    EXPECT_EQ(player.ActualWidth(), 32 * 15);
    EXPECT_EQ(player.ActualHeight(), 20 * 15);
    EXPECT_EQ(player.size(), QSize(32, 20));
    EXPECT_EQ(shown(), qRgb(255, 0, 0));
    player.setAction(AnimatedGif::aniForward);
    EXPECT_EQ(shown(), qRgb(0, 255, 0));
    player.setAction(AnimatedGif::aniBack);
    player.setAction(AnimatedGif::aniBack);
    EXPECT_EQ(player.CurrentFrame(), 3);
    EXPECT_EQ(shown(), qRgb(0, 0, 255));
    player.setAction(AnimatedGif::aniForward);
    player.setAction(AnimatedGif::aniForward);
    player.stop();
    // Frames count from 1 and stepping wraps: back from 1 gives 3, forward from 3 gives 1. The
    // last entry comes from stop(), which returns to the first frame.
    EXPECT_EQ(changes, (std::vector<int>{2, 1, 3, 1, 2, 1}));
}

TEST_F(GifPlayer, PlaysOnceOrForeverAtTheSteppedDelay) {
    player.setStepDelay(5); // the file says 500 ms; the player's delay rules
    player.setLoops(1);
    player.play();
    EXPECT_TRUE(player.isPlaying());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !player.isPlaying(); }, 10000));
    EXPECT_EQ(player.CurrentFrame(), 3);
    // Frame 1 is already shown when play() starts, so it is not reported. A single loop ends on
    // the last frame and stays there.
    EXPECT_EQ(changes, (std::vector<int>{2, 3}));

    changes.clear();
    player.setLoops(0);
    player.play(); // from the end: starts again at the first frame
    ASSERT_TRUE(QTest::qWaitFor([&] { return changes.size() >= 7; }, 10000));
    EXPECT_TRUE(player.isPlaying());
    player.pause();
    EXPECT_FALSE(player.isPlaying());
    // More frames may arrive before the wait notices the seventh, so only the first seven are
    // compared.
    EXPECT_EQ(std::vector<int>(changes.begin(), changes.begin() + 7),
              (std::vector<int>{1, 2, 3, 1, 2, 3, 1}));
    const int pausedAt = player.CurrentFrame();
    // Thirty ms is six step delays, time enough for a running player to move on.
    QTest::qWait(30);
    EXPECT_EQ(player.CurrentFrame(), pausedAt);
}

TEST_F(GifPlayer, ABadFileLeavesTheMovieLoaded) {
    QFile bad(dir.filePath("bad.gif"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("GIF89a but nothing more");
    // Closing puts the bytes on disk before LoadFile opens the file. The signature is valid, so
    // the failure has to come from what follows it.
    bad.close();
    EXPECT_FALSE(player.LoadFile(dir.filePath("bad.gif")));
    EXPECT_FALSE(player.error().isEmpty());
    EXPECT_FALSE(player.LoadFile(dir.filePath("none.gif")));
    EXPECT_EQ(player.FrameCount(), 3);
    EXPECT_EQ(shown(), qRgb(255, 0, 0));
}
