/*
 * Runs print jobs on a printer that exists only in memory and checks where pictures and lines of
 * text landed. A test fills in Choices, hands them to a PrintJob with the printer and an
 * IfsRecord, calls run() and then reads what the printer recorded. Expected positions are in
 * twips, worked out from a left and top margin of 720, a gap of 360 between items and 15 twips to
 * a pixel. The last test calls the side-by-side width check directly, without a printer.
 */
#include "output/PrintJob.h"

#include <gtest/gtest.h>

#include <vector>

using namespace printjob;

namespace {

// A printer on paper of 8.5 x 11 inches that records what it is asked to do. Lines are 200 twips.
class RecordingPrinter : public PrintTarget {
  public:
    struct Picture {
        int width; // pixels, tells the pictures apart
        double x, y;
        int page;
    };
    struct Line {
        QString text;
        double x, y;
        int page;
    };
    std::vector<Picture> pictures;
    std::vector<Line> lines;
    std::vector<std::array<double, 4>> boxes;
    // Counts sheets over the whole job and is never set back, so with several copies it differs
    // from the page number the job reports.
    int page = 1;
    int breaks = 0;
    bool ended = false;
    bool landscape = false;
    bool bold = false;
    QString name = QStringLiteral("Arial");
    // A fractional size, so that a test can see what the job gives back at the end: 8.4 goes in
    // and 8 is expected.
    double size = 8.4;
    double x = 0, y = 0;
    // Fails at the n-th line printed (0 never).
    int failAtLine = 0;
    QString failure;

    double pageWidth() const override { return 12240; }
    double pageHeight() const override { return 15840; }
    double drawableWidth() const override { return 11900.5; }
    double currentX() const override { return x; }
    double currentY() const override { return y; }
    void setCurrentX(double v) override { x = v; }
    void setCurrentY(double v) override { y = v; }
    QString fontName() const override { return name; }
    double fontSize() const override { return size; }
    void setFontName(const QString& n) override { name = n; }
    void setFontSize(double points) override { size = points; }
    void setFontBold(bool b) override { bold = b; }
    void setOrientation(bool l) override { landscape = l; }
    void paintPicture(const QImage& picture, double px, double py) override {
        pictures.push_back({picture.width(), px, py, page});
    }
    void box(double x1, double y1, double x2, double y2) override { boxes.push_back({x1, y1, x2, y2}); }
    double textHeight(const QString&) const override { return 200; }
    void print(const QString& text, bool endLine) override {
        // The line about to be recorded is number size + 1. A refused line is not stored, so the
        // count stands still and every later print is refused as well.
        if (failAtLine && static_cast<int>(lines.size()) + 1 == failAtLine) {
            failure = QStringLiteral("Out of paper");
            return;
        }
        lines.push_back({text, x, y, page});
        if (endLine) {
            // x goes back to the paper's edge and not to the margin, so the job has to set it
            // again before each line it wants at 720.
            x = 0;
            y += 200;
        }
    }
    void newPage() override {
        ++page;
        ++breaks;
        // A new page starts at the very corner; the 720 that tests expect at its top must come
        // from the job.
        x = y = 0;
    }
    bool endDoc() override {
        ended = true;
        return true;
    }
    bool failed() const override { return !failure.isEmpty(); }
    QString error() const override { return failure; }

    // Compares the whole text, so a line that merely begins with it is left out.
    std::vector<Line> linesStarting(const QString& text) const {
        std::vector<Line> found;
        for (const Line& l : lines)
            if (l.text == text) found.push_back(l);
        return found;
    }
};

IfsRecord twoMaps() {
    IfsRecord ifs;
    ifs.Name = QStringLiteral("Pair");
    ifs.MapCount = 2;
    ifs.A[0] = ifs.D[0] = ifs.A[1] = ifs.D[1] = 0.5f;
    ifs.P[0] = ifs.P[1] = 0.5f;
    return ifs;
}

// Pictures told apart by their widths in pixels (one pixel is 15 twips).
std::array<QImage, 3> pictures(int fw, int fh, int dw, int dh, int cw, int ch) {
    // The pixels are left unset because the tests look at sizes and positions only. The order is
    // that of the first three entries of Choices::what: fractal, design, chaos-game design.
    return {QImage(fw, fh, QImage::Format_RGB32), QImage(dw, dh, QImage::Format_RGB32),
            QImage(cw, ch, QImage::Format_RGB32)};
}

TEST(PrintJob, CodeAloneStartsBelowTheOpenRowAndRestoresTheFont) {
    RecordingPrinter printer;
    const IfsRecord ifs = twoMaps();
    Choices choices;
    choices.what[3] = true;
    choices.includeNameComments = true;
    PrintJob job(printer, ifs, choices);
    std::vector<int> shown;
    job.ShowPage = [&](int page) { shown.push_back(page); };
    ASSERT_TRUE(job.run());
    // The row opened at the start counts: the first section starts 360 twips lower.
    ASSERT_FALSE(printer.lines.empty());
    EXPECT_EQ(printer.lines[0].text, "Pair");
    EXPECT_DOUBLE_EQ(printer.lines[0].y, 1080);
    EXPECT_DOUBLE_EQ(printer.lines[0].x, 720);
    // The matrix section follows the name 360 below where the name ended.
    const auto matrix = printer.linesStarting(QStringLiteral("Matrix Form"));
    ASSERT_EQ(matrix.size(), 1u);
    EXPECT_DOUBLE_EQ(matrix[0].y, 1080 + 200 + 360);
    // One line for the name, then the heading and a row for each of the two maps.
    EXPECT_EQ(printer.lines.size(), 1u + 3u);
    for (const auto& line : printer.lines)
        EXPECT_DOUBLE_EQ(line.x, 720) << line.text.toStdString();
    EXPECT_TRUE(printer.ended);
    EXPECT_TRUE(printer.bold);
    EXPECT_EQ(printer.name, "Arial");
    EXPECT_DOUBLE_EQ(printer.size, 8);
    EXPECT_EQ(shown, std::vector<int>{1});
}

TEST(PrintJob, CopiesRestartAtPageOneAndNoCopyPrintsNothing) {
    RecordingPrinter printer;
    const IfsRecord ifs = twoMaps();
    Choices choices;
    choices.what[3] = true;
    choices.copies = 2;
    PrintJob job(printer, ifs, choices);
    std::vector<int> shown;
    job.ShowPage = [&](int page) { shown.push_back(page); };
    ASSERT_TRUE(job.run());
    EXPECT_EQ(printer.linesStarting(QStringLiteral("Matrix Form")).size(), 2u);
    // One break for each copy, the last included; breaks between copies alone would give 1.
    EXPECT_EQ(printer.breaks, 2);
    EXPECT_EQ(shown, std::vector<int>{1});

    RecordingPrinter none;
    choices.copies = 0;
    PrintJob empty(none, ifs, choices);
    ASSERT_TRUE(empty.run());
    EXPECT_TRUE(none.lines.empty());
    // Even with nothing to print the document is closed and run() reports success.
    EXPECT_TRUE(none.ended);
}

TEST(PrintJob, SideBySidePlacesThePicturesInOneRow) {
    const IfsRecord ifs = twoMaps();
    Choices choices;
    choices.what = {true, true, true, true, false, false};
    choices.placement = SideBySide;
    choices.frameImage = true;
    choices.pictures = pictures(100, 200, 120, 60, 140, 80);
    RecordingPrinter printer;
    PrintJob job(printer, ifs, choices);
    ASSERT_TRUE(job.run());
    ASSERT_EQ(printer.pictures.size(), 3u);
    // Widths of 100, 120 and 140 pixels are 1500, 1800 and 2100 twips. Each picture starts 360
    // after the right edge of the one before: 720, 2580, 4740.
    EXPECT_DOUBLE_EQ(printer.pictures[0].x, 720);
    EXPECT_DOUBLE_EQ(printer.pictures[1].x, 720 + 1500 + 360);
    EXPECT_DOUBLE_EQ(printer.pictures[2].x, 720 + 1500 + 360 + 1800 + 360);
    for (const auto& p : printer.pictures)
        EXPECT_DOUBLE_EQ(p.y, 720);
    ASSERT_EQ(printer.boxes.size(), 3u);
    // The frame touches the picture's edges: 720 + 1500 = 2220 across and 720 + 200 x 15 = 3720
    // down.
    EXPECT_EQ(printer.boxes[0], (std::array<double, 4>{720, 720, 2220, 3720}));
    // Below the tallest picture of the row.
    EXPECT_DOUBLE_EQ(printer.linesStarting(QStringLiteral("Matrix Form"))[0].y, 720 + 3000 + 360);

    // Without the fractal image the design image starts the row.
    choices.what[0] = false;
    RecordingPrinter second;
    PrintJob two(second, ifs, choices);
    ASSERT_TRUE(two.run());
    ASSERT_EQ(second.pictures.size(), 2u);
    EXPECT_DOUBLE_EQ(second.pictures[0].x, 720);
    EXPECT_DOUBLE_EQ(second.pictures[1].x, 720 + 1800 + 360);
}

TEST(PrintJob, PlacementsAndPageBreaks) {
    const IfsRecord ifs = twoMaps();
    Choices choices;
    choices.what = {true, true, true, false, false, false};
    // The design picture (900 px = 13500 twips tall) does not fit below the fractal picture.
    choices.pictures = pictures(100, 100, 900, 900, 100, 100);
    // The first picture ends at 720 + 1500 = 2220; after the gap the second would run from 2580 to
    // 16080, past the page height of 15840. The third meets the same limit below the second.
    choices.placement = Center;
    RecordingPrinter printer;
    PrintJob job(printer, ifs, choices);
    std::vector<int> shown;
    job.ShowPage = [&](int page) { shown.push_back(page); };
    ASSERT_TRUE(job.run());
    ASSERT_EQ(printer.pictures.size(), 3u);
    // Centred in the drawable width; a picture wider than that starts left of the margin.
    EXPECT_DOUBLE_EQ(printer.pictures[0].x, std::nearbyint((11900.5 - 1500) / 2));
    EXPECT_EQ(printer.pictures[1].page, 2);
    EXPECT_DOUBLE_EQ(printer.pictures[1].y, 720);
    EXPECT_DOUBLE_EQ(printer.pictures[1].x, std::nearbyint((11900.5 - 13500) / 2));
    EXPECT_LT(printer.pictures[1].x, 0);
    // The chaos-game design picture is centred in the page width, on a third page.
    EXPECT_EQ(printer.pictures[2].page, 3);
    EXPECT_DOUBLE_EQ(printer.pictures[2].x, (12240 - 1500) / 2);
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3}));

    // Each image on a new page, justified left; a side-by-side choice that is disabled is left.
    choices.pictures = pictures(100, 100, 100, 100, 100, 100);
    choices.newPagePerImage = true;
    choices.placement = SideBySide;
    choices.sideBySideEnabled = false;
    RecordingPrinter each;
    PrintJob eachJob(each, ifs, choices);
    ASSERT_TRUE(eachJob.run());
    for (int i = 0; i < 3; ++i) {
        // The first image stays on page 1: a break comes between images, not before the first.
        EXPECT_EQ(each.pictures[i].page, i + 1);
        EXPECT_DOUBLE_EQ(each.pictures[i].x, 720);
    }
}

TEST(PrintJob, SectionsThatDoNotFitMoveToANewPage) {
    IfsRecord ifs = twoMaps();
    ifs.MapCount = 60; // 60 lines of 200 twips after a picture of 3000 twips
    Choices choices;
    choices.what = {true, false, false, true, false, false};
    choices.pictures = pictures(100, 200, 1, 1, 1, 1);
    RecordingPrinter printer;
    PrintJob job(printer, ifs, choices);
    ASSERT_TRUE(job.run());
    const auto heading = printer.linesStarting(QStringLiteral("Matrix Form"));
    ASSERT_EQ(heading.size(), 1u);
    // The section would start at 720 + 3000 + 360 = 4080, and 60 rows of 200 from there end at
    // 16080, past 15840. It moves as a whole, heading included, and starts at the top margin
    // without the gap.
    EXPECT_EQ(heading[0].page, 2);
    EXPECT_DOUBLE_EQ(heading[0].y, 720);
}

TEST(PrintJob, APrinterFailureStopsTheJob) {
    const IfsRecord ifs = twoMaps();
    Choices choices;
    choices.what[3] = true;
    choices.what[4] = true;
    RecordingPrinter printer;
    printer.failAtLine = 2;
    PrintJob job(printer, ifs, choices);
    EXPECT_FALSE(job.run());
    // The job passes on the printer's own text. It does not call endDoc after a failure.
    EXPECT_EQ(job.error(), "Out of paper");
    EXPECT_EQ(printer.lines.size(), 1u);
    EXPECT_FALSE(printer.ended);
    EXPECT_EQ(printer.name, "courier new") << "the font is not restored after a failure";
}

TEST(PrintJob, SideBySideWidthTest) {
    const auto pics = pictures(300, 10, 300, 10, 300, 10); // 4500 twips each
    // 720 + 4500 + 4500 + 320 = 10040.
    EXPECT_TRUE(imagesFitSideBySide({true, true, false}, pics, 720, 10040));
    EXPECT_FALSE(imagesFitSideBySide({true, true, false}, pics, 720, 10039));
    // Three pictures need 720 + 13500 + 2 x 320 = 14860.
    EXPECT_FALSE(imagesFitSideBySide({true, true, true}, pics, 720, 11900));
    // A single picture has no gap to count: 720 + 4500 = 5220.
    EXPECT_TRUE(imagesFitSideBySide({false, false, true}, pics, 720, 5220));
    // Sums beyond a 16-bit range are kept.
    const auto wide = pictures(1000, 10, 1000, 10, 1000, 10);
    // The full sum is 720 + 45000 + 640 = 46360. Wrapped to a signed 16-bit number it would be
    // -19176 and would seem to fit in 40000.
    EXPECT_FALSE(imagesFitSideBySide({true, true, true}, wide, 720, 40000));
    EXPECT_TRUE(imagesFitSideBySide({true, true, true}, wide, 720, 720 + 45000 + 640));
}

} // namespace
