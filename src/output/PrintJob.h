#pragma once

#include "document/IfsRecord.h"

#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace platform {
class Printer;
}

// The print job: pictures and code sections laid out on pages, in twips from the top-left corner
// of the printer's drawable area.
namespace printjob {

// What the job asks of a printer. The real one is platform::Printer (PrinterTarget below).
class PrintTarget {
  public:
    virtual ~PrintTarget() = default;
    virtual double pageWidth() const = 0;
    virtual double pageHeight() const = 0;
    virtual double drawableWidth() const = 0;
    virtual double currentX() const = 0;
    virtual double currentY() const = 0;
    virtual void setCurrentX(double x) = 0;
    virtual void setCurrentY(double y) = 0;
    virtual QString fontName() const = 0;
    virtual double fontSize() const = 0;
    virtual void setFontName(const QString& name) = 0;
    virtual void setFontSize(double points) = 0;
    virtual void setFontBold(bool bold) = 0;
    virtual void setOrientation(bool landscape) = 0;
    virtual void paintPicture(const QImage& picture, double x, double y) = 0;
    virtual void box(double x1, double y1, double x2, double y2) = 0;
    virtual double textHeight(const QString& text) const = 0;
    virtual void print(const QString& text, bool endLine) = 0;
    virtual void newPage() = 0;
    virtual bool endDoc() = 0;
    virtual bool failed() const = 0;
    virtual QString error() const = 0;
};

class PrinterTarget : public PrintTarget {
  public:
    explicit PrinterTarget(platform::Printer& printer) : m_printer(printer) {}
    double pageWidth() const override;
    double pageHeight() const override;
    double drawableWidth() const override;
    double currentX() const override;
    double currentY() const override;
    void setCurrentX(double x) override;
    void setCurrentY(double y) override;
    QString fontName() const override;
    double fontSize() const override;
    void setFontName(const QString& name) override;
    void setFontSize(double points) override;
    void setFontBold(bool bold) override;
    void setOrientation(bool landscape) override;
    void paintPicture(const QImage& picture, double x, double y) override;
    void box(double x1, double y1, double x2, double y2) override;
    double textHeight(const QString& text) const override;
    void print(const QString& text, bool endLine) override;
    void newPage() override;
    bool endDoc() override;
    bool failed() const override;
    QString error() const override;

  private:
    platform::Printer& m_printer;
};

enum Placement { JustifyLeft = 0, Center = 1, SideBySide = 2 };

struct Choices {
    // 0 fractal image, 1 design image, 2 chaos-game design image, 3 matrix form,
    // 4 scale/rotation form, 5 chaos-game rules.
    std::array<bool, 6> what{};
    bool newPagePerImage = false;
    bool frameImage = false;
    bool includeNameComments = false;
    int placement = JustifyLeft;
    bool sideBySideEnabled = true;
    bool landscape = false;
    std::int16_t copies = 1;
    // The three pictures, drawn at their own size (one pixel is 15 twips).
    std::array<QImage, 3> pictures;
};

// Rounds to the nearest whole number, halves to the even one.
double roundEven(double value);
// Width of a picture on paper, in twips.
double pictureWidth(const QImage& picture);
double pictureHeight(const QImage& picture);

// The side-by-side width test: the chosen pictures, with 320 twips between them, fit within
// the drawable width from the left margin.
bool imagesFitSideBySide(const std::array<bool, 6>& what, const std::array<QImage, 3>& pictures,
                         double leftMargin, double drawableWidth);

class PrintJob {
  public:
    PrintJob(PrintTarget& target, const IfsRecord& ifs, const Choices& choices);

    std::int16_t LeftMargin = 720;
    std::int16_t TopMargin = 720;
    std::int16_t BottomMargin = 720;
    // The page number shown to the user: 1 at the start, then after every counted break.
    std::function<void(int page)> ShowPage;

    // Prints every copy and ends the document. False when the printer failed (error() says why);
    // then nothing more is printed, the document is not ended and the font is not restored.
    bool run();
    QString error() const { return m_error; }
    double PrintY() const { return m_printY; }

    // The code sections, each starting at (LeftMargin, PrintY).
    void PrintNameComments();
    void PrintMatrix();
    void PrintScaleRotation();
    void PrintChaosGameRules();

  private:
    void printCopy();
    void printPicture(int index);
    void printSection(const QStringList& lines);
    void codeSection(int lineCount, void (PrintJob::*section)());
    bool overflows(double height) const;
    void countedNewPage();
    // PrintY is a 16-bit whole number of twips.
    void setPrintY(double y);
    void check();

    PrintTarget& m_target;
    const IfsRecord& m_ifs;
    Choices m_choices;
    double m_printY = 720;
    int m_page = 1;
    double m_rowHeight = 0;
    bool m_rowOpen = true;
    QString m_error;
};

} // namespace printjob
