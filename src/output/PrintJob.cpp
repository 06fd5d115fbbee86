/*
 * Prints the chosen pictures and code listings of an IFS, one copy after another, through the
 * PrintTarget interface; PrinterTarget implements it by forwarding to the platform's printer. run
 * sets up the font and orientation, and printCopy then places the pictures followed by the code
 * sections. m_printY, the top of the next item in twips, is shared by all steps, and each placing
 * step reads it and moves it on. Failures travel as a JobFailure exception from any depth up to
 * run, which turns them into an error text and a false result.
 */
#include "output/PrintJob.h"

#include "output/CodeLayouts.h"
#include "platform/System.h"
#include "platform/Twips.h"

#include <algorithm>
#include <cmath>

namespace printjob {

namespace {

// Room left below a picture, a row of pictures and a code section.
constexpr double Gap = 360;
// The width test allows a little less between pictures than placement leaves.
constexpr double TestGap = 320;

// Thrown by the steps of a job and caught in run, so it does not reach the caller.
struct JobFailure {
    QString description;
};

} // namespace

// ---- the real printer ----

double PrinterTarget::pageWidth() const {
    return m_printer.Width();
}
double PrinterTarget::pageHeight() const {
    return m_printer.Height();
}
double PrinterTarget::drawableWidth() const {
    return m_printer.ScaleWidth();
}
double PrinterTarget::currentX() const {
    return m_printer.CurrentX;
}
double PrinterTarget::currentY() const {
    return m_printer.CurrentY;
}
void PrinterTarget::setCurrentX(double x) {
    m_printer.CurrentX = x;
}
void PrinterTarget::setCurrentY(double y) {
    m_printer.CurrentY = y;
}
QString PrinterTarget::fontName() const {
    return m_printer.FontName;
}
double PrinterTarget::fontSize() const {
    return m_printer.FontSize;
}
void PrinterTarget::setFontName(const QString& name) {
    m_printer.FontName = name;
}
void PrinterTarget::setFontSize(double points) {
    m_printer.FontSize = points;
}
void PrinterTarget::setFontBold(bool bold) {
    m_printer.FontBold = bold;
}
void PrinterTarget::setOrientation(bool landscape) {
    m_printer.setOrientation(landscape ? platform::Printer::vbPRORLandscape
                                       : platform::Printer::vbPRORPortrait);
}
void PrinterTarget::paintPicture(const QImage& picture, double x, double y) {
    m_printer.PaintPicture(picture, x, y);
}
void PrinterTarget::box(double x1, double y1, double x2, double y2) {
    m_printer.Box(x1, y1, x2, y2);
}
double PrinterTarget::textHeight(const QString& text) const {
    return m_printer.TextHeight(text);
}
void PrinterTarget::print(const QString& text, bool endLine) {
    m_printer.Print(text, endLine);
}
void PrinterTarget::newPage() {
    m_printer.NewPage();
}
bool PrinterTarget::endDoc() {
    return m_printer.EndDoc();
}
bool PrinterTarget::failed() const {
    return m_printer.failed();
}
QString PrinterTarget::error() const {
    return m_printer.error();
}

// ---- helpers ----

double roundEven(double value) {
    // Under the default rounding mode ties go to the even number: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

double pictureWidth(const QImage& picture) {
    return platform::pixelsToTwips(picture.isNull() ? 0 : picture.width());
}

double pictureHeight(const QImage& picture) {
    return platform::pixelsToTwips(picture.isNull() ? 0 : picture.height());
}

bool imagesFitSideBySide(const std::array<bool, 6>& what, const std::array<QImage, 3>& pictures,
                         double leftMargin, double drawableWidth) {
    // Kept wide: three large pictures can pass the range of a 16-bit sum.
    double width = 0;
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        // Pictures that are not chosen take neither width nor a gap.
        if (!what[static_cast<std::size_t>(i)]) continue;
        width = roundEven(width + pictureWidth(pictures[static_cast<std::size_t>(i)]));
        ++count;
    }
    // n pictures have n - 1 gaps between them: two of 3000 twips need the left margin + 6000 +
    // 320.
    const double needed = leftMargin + width + TestGap * (count - 1);
    return drawableWidth >= needed;
}

// ---- the job ----

PrintJob::PrintJob(PrintTarget& target, const IfsRecord& ifs, const Choices& choices)
    : m_target(target), m_ifs(ifs), m_choices(choices) {}

void PrintJob::check() {
    // The target records a failure instead of throwing, so this has to be called after output for
    // the job to stop.
    if (m_target.failed()) throw JobFailure{m_target.error()};
}

void PrintJob::setPrintY(double y) {
    const double rounded = roundEven(y);
    // The position is kept within 16 bits after rounding: 32767.4 passes as 32767, while 32767.5
    // rounds to 32768 and ends the job.
    if (rounded < -32768 || rounded > 32767) throw JobFailure{QStringLiteral("Overflow")};
    m_printY = rounded;
}

bool PrintJob::overflows(double height) const {
    // An item that ends exactly at the bottom margin still fits.
    return m_target.pageHeight() - BottomMargin < m_printY + height;
}

// Starts a page in the middle of a copy: the user is told the new number and the next item goes to
// the top margin.
void PrintJob::countedNewPage() {
    m_target.newPage();
    ++m_page;
    if (ShowPage) ShowPage(m_page);
    m_printY = TopMargin;
    check();
}

bool PrintJob::run() {
    m_error.clear();
    try {
        m_page = 1;
        if (ShowPage) ShowPage(m_page);
        const QString savedFontName = m_target.fontName();
        // Both font settings are read before the job changes them, and they are put back after the
        // document has ended.
        const double savedFontSize = roundEven(m_target.fontSize());
        m_target.setCurrentX(LeftMargin);
        m_target.setCurrentY(TopMargin);
        m_target.setFontName(QStringLiteral("courier new"));
        m_target.setFontSize(10);
        m_target.setFontBold(true);
        m_target.setOrientation(m_choices.landscape);
        check();
        // Stays true when no picture is chosen, as only printPicture clears it.
        m_rowOpen = true;
        for (int copy = 1; copy <= m_choices.copies; ++copy)
            printCopy();
        // Ending the document reports failure through its result, so it is tested here directly.
        if (!m_target.endDoc()) throw JobFailure{m_target.error()};
        m_target.setFontName(savedFontName);
        m_target.setFontSize(savedFontSize);
        return true;
    } catch (const JobFailure& failure) {
        // A failure without a description gets a general text, so a false result comes with
        // something to show.
        m_error = failure.description.isEmpty() ? QStringLiteral("The printer failed.") : failure.description;
        return false;
    }
}

void PrintJob::printCopy() {
    m_printY = TopMargin;
    m_rowHeight = 0;
    for (int i = 0; i < 3; ++i)
        if (m_choices.what[static_cast<std::size_t>(i)]) printPicture(i);
    // Pictures side by side leave m_printY at the top of their row, and this moves below the
    // tallest. Without any picture the height is 0 and the code starts one gap below the top
    // margin.
    if (m_rowOpen) setPrintY(m_printY + m_rowHeight + Gap);
    if (m_choices.newPagePerImage) countedNewPage();

    if (m_choices.includeNameComments)
        codeSection(std::clamp<int>(m_ifs.CommentCount, 0, IfsRecord::MaxComments) + 1,
                    &PrintJob::PrintNameComments);
    const int maps = std::clamp<int>(m_ifs.MapCount, 0, IfsRecord::MaxMaps);
    if (m_choices.what[3]) codeSection(maps, &PrintJob::PrintMatrix);
    if (m_choices.what[4]) codeSection(maps, &PrintJob::PrintScaleRotation);
    // The rules are counted as two lines for each map, so 4 maps ask for room for 8.
    if (m_choices.what[5]) codeSection(2 * maps, &PrintJob::PrintChaosGameRules);
    // The break that ends a copy is not counted: every copy starts again at page 1 for the user.
    m_target.newPage();
    check();
}

void PrintJob::printPicture(int index) {
    const QImage& picture = m_choices.pictures[static_cast<std::size_t>(index)];
    const double width = pictureWidth(picture);
    const double height = pictureHeight(picture);
    // The fractal image always starts its page; the others move to a new one when they do not fit.
    if (index > 0 && (overflows(height) || m_choices.newPagePerImage)) countedNewPage();

    // If side by side is chosen but not enabled, the last branch applies and the pictures are
    // stacked at the left margin.
    const bool sideBySide = m_choices.placement == SideBySide && m_choices.sideBySideEnabled;
    double x = LeftMargin;
    if (m_choices.placement == Center) {
        // Picture 2 is centred on the whole page, the others on the drawable width. For a picture
        // of 3000 on a page of 12000 with 11400 drawable, x is 4500 or 4200.
        const double across = index == 2 ? m_target.pageWidth() : m_target.drawableWidth();
        x = roundEven((across - width) / 2);
        m_rowOpen = false;
    } else if (sideBySide) {
        // Only chosen pictures to the left count. If picture 0 is 3000 wide and picture 1 is left
        // out, picture 2 starts 3360 to the right of the margin.
        double offset = 0;
        if (index >= 1 && m_choices.what[0]) offset += pictureWidth(m_choices.pictures[0]) + Gap;
        if (index >= 2 && m_choices.what[1]) offset += pictureWidth(m_choices.pictures[1]) + Gap;
        x = roundEven(LeftMargin + offset);
        m_rowOpen = true;
        // Picture 0 starts the row's height anew, and later ones can only raise it.
        m_rowHeight = index == 0 ? roundEven(height) : std::max(m_rowHeight, height);
    } else {
        m_rowOpen = false;
    }
    m_target.paintPicture(picture, x, m_printY);
    if (m_choices.frameImage) m_target.box(x, m_printY, x + width, m_printY + height);
    check();
    // Outside a row each picture moves the position down itself; in an open row it must stay, or
    // the next picture would start lower.
    if (!m_rowOpen) setPrintY(m_printY + height + Gap);
}

void PrintJob::codeSection(int lineCount, void (PrintJob::*section)()) {
    const double lineHeight = m_target.textHeight(QStringLiteral("W"));
    // Tests the section as a whole so that it is not split needlessly. One longer than a page
    // still gets just one break here and is then printed.
    if (overflows(lineCount * lineHeight)) countedNewPage();
    (this->*section)();
    check();
    // The chaos-game rules leave PrintY where they ended.
    if (section != &PrintJob::PrintChaosGameRules) setPrintY(m_target.currentY() + Gap);
}

void PrintJob::printSection(const QStringList& lines) {
    // The vertical position is set once and moves on with each printed line, and codeSection reads
    // it back from the target afterwards. The horizontal one is set again for every line.
    m_target.setCurrentX(LeftMargin);
    m_target.setCurrentY(m_printY);
    for (const QString& line : lines) {
        m_target.setCurrentX(LeftMargin);
        m_target.print(line, true);
    }
}

void PrintJob::PrintNameComments() {
    m_target.setFontSize(10);
    printSection(codelayout::nameComments(m_ifs));
    setPrintY(m_target.currentY());
}

void PrintJob::PrintMatrix() {
    printSection(codelayout::matrixForm(m_ifs));
}

void PrintJob::PrintScaleRotation() {
    printSection(codelayout::scaleRotationForm(m_ifs));
}

void PrintJob::PrintChaosGameRules() {
    printSection(codelayout::chaosGameRules(m_ifs));
    // Stores the end position here, without a gap, because codeSection leaves m_printY alone after
    // this section.
    setPrintY(m_target.currentY());
}

} // namespace printjob
