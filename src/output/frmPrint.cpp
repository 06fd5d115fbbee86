/*
 * Offers the pictures and IFS codes to print and turns the choices into a print job, a PDF file or
 * a text file. The widgets are built once; each showing runs Form_Activate, which refills the
 * printer list and measures the paper again. OK leads either to PrintToTextFile or to printJob,
 * which copies the choices, makes the printer and lets the job report its pages through showPage.
 * Printer name and orientation are kept in the globals, from where makePrinter and the fit test
 * take them. Ticking a picture or turning the paper therefore runs CheckSideBySide again.
 */
#include "output/frmPrint.h"

#include "common/FileNames.h"
#include "common/Module1.h"
#include "common/Module3.h"
#include "design_window/frmDesign.h"
#include "document/ListFile.h"
#include "fractal_window/frmFractal.h"
#include "output/CodeTextFile.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/Focus.h"
#include "platform/PictureBox.h"
#include "platform/System.h"
#include "platform/TextBoxes.h"
#include "shell/MDIForm1.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

using namespace platform;

namespace {

// Two sets of pages 1, 2, 3 lying one over the other: what "Collate" means.
QPixmap collatePicture() {
    QPixmap pixmap(96, 42);
    // A new pixmap holds undefined pixels until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    QFont font = p.font();
    // A size in pixels keeps the digits in proportion to the sheets, which are measured in pixels
    // too.
    font.setPixelSize(9);
    p.setFont(font);
    for (int set = 0; set < 2; ++set) {
        // Counts down so that page 1 is painted last and covers the others. Page 3 of the second
        // set lies at x = 50 + 16 = 66, y = 1, and page 1 of the first set at x = 0, y = 13; with
        // sheets of 22 by 28 the outlines end at 88 and 41, inside the pixmap.
        for (int page = 3; page >= 1; --page) {
            // Page 1 lies in front; the pages behind it stand up and to the right, their numbers
            // showing in their top right corners.
            const QRect sheet(set * 50 + (page - 1) * 8, 1 + (3 - page) * 6, 22, 28);
            p.setPen(Qt::black);
            p.setBrush(Qt::white);
            p.drawRect(sheet);
            // The text area is drawn in by two pixels on the right and one at the top, so the
            // digit does not touch the outline.
            p.drawText(sheet.adjusted(0, 1, -2, 0), Qt::AlignRight | Qt::AlignTop, QString::number(page));
        }
    }
    return pixmap;
}

// Up to 15 significant digits and no trailing zeros: 2 is written as 2, and 2.5 as 2.5.
QString numberText(double value) {
    return QString::number(value, 'g', 15);
}

} // namespace

// Every widget gets a parent here or from its layout, so Qt deletes them with the dialog. What can
// change between showings, such as the printer list, is left to Form_Activate.
frmPrint::frmPrint(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPrint"));
    setWindowTitle(QStringLiteral("Print"));
    setModal(true);
    // Returns a plain QWidget, which is enough to create and name the container widgets in one
    // step. Widgets of other types are assigned first and named afterwards.
    auto named = [](QWidget* w, const QString& name) {
        w->setObjectName(name);
        return w;
    };

    // Printer.
    Frame1 = new QGroupBox(QStringLiteral("Printer"), this);
    named(Frame1, QStringLiteral("Frame1"));
    Label1 = new QLabel(QStringLiteral("Name:"), Frame1);
    named(Label1, QStringLiteral("Label1"));
    cboPrinters = new QComboBox(Frame1);
    named(cboPrinters, QStringLiteral("cboPrinters"));
    cboPrinters->setMinimumWidth(260);
    chkText = new QCheckBox(QStringLiteral("Print Code to text file"), Frame1);
    named(chkText, QStringLiteral("chkText"));
    auto* printerLayout = new QGridLayout(Frame1);
    printerLayout->addWidget(Label1, 0, 0);
    printerLayout->addWidget(cboPrinters, 0, 1);
    printerLayout->addWidget(chkText, 1, 1);
    printerLayout->setColumnStretch(1, 1);

    // Print What.
    Frame2 = new QGroupBox(QStringLiteral("Print What"), this);
    named(Frame2, QStringLiteral("Frame2"));
    Picture1 = named(new QWidget(Frame2), QStringLiteral("Picture1"));
    auto* whatLayout = new QVBoxLayout(Picture1);
    whatLayout->setContentsMargins(0, 0, 0, 0);
    // The index of a caption is its meaning everywhere else: 0 to 2 are the images in the order of
    // pictures(), 3 to 5 the code forms that PrintToTextFile reads. A new entry in between would
    // shift them all.
    const char* whatCaptions[] = {"Fractal Image",
                                  "Design Image",
                                  "Chaos Game Design Image",
                                  "IFS Code (Matrix Form)",
                                  "IFS Code (Scale/Rotate Form)",
                                  "IFS Code (Chaos Game Form)"};
    for (int i = 0; i < 6; ++i) {
        chkwhat[i] = new QCheckBox(QString::fromLatin1(whatCaptions[i]), Picture1);
        named(chkwhat[i], QStringLiteral("chkwhat%1").arg(i));
        whatLayout->addWidget(chkwhat[i]);
        // The index is captured by value, so each box keeps its own. The clicked signal comes from
        // the user's clicks and not from setChecked, so code that sets a box does not run the
        // handler.
        connect(chkwhat[i], &QCheckBox::clicked, this, [this, i] { chkwhat_Click(i); });
    }
    (new QVBoxLayout(Frame2))->addWidget(Picture1);

    // Print Options.
    Frame3 = new QGroupBox(QStringLiteral("Print Options"), this);
    named(Frame3, QStringLiteral("Frame3"));
    Picture2 = named(new QWidget(Frame3), QStringLiteral("Picture2"));
    auto* optionsLayout = new QVBoxLayout(Picture2);
    optionsLayout->setContentsMargins(0, 0, 0, 0);
    // printJob reads these by index: 0 new page, 1 frame, 2 name and comments. The last one also
    // serves the text file.
    const char* optionCaptions[] = {"Start each image on new page", "Frame image", "Include name/comments"};
    for (int i = 0; i < 3; ++i) {
        chkOptions[i] = new QCheckBox(QString::fromLatin1(optionCaptions[i]), Picture2);
        named(chkOptions[i], QStringLiteral("chkOptions%1").arg(i));
        optionsLayout->addWidget(chkOptions[i]);
        connect(chkOptions[i], &QCheckBox::clicked, this, [this, i] { chkOptions_Click(i); });
    }
    // Carries on the caption of the last option in a second line; the indent moves it in from the
    // check box's edge.
    Label2 = new QLabel(QStringLiteral("with IFS code"), Picture2);
    named(Label2, QStringLiteral("Label2"));
    Label2->setIndent(22);
    optionsLayout->addWidget(Label2);
    optionsLayout->addStretch();
    (new QVBoxLayout(Frame3))->addWidget(Picture2);

    // Images.
    frmImages = new QGroupBox(QStringLiteral("Images"), this);
    named(frmImages, QStringLiteral("frmImages"));
    Picture4 = named(new QWidget(frmImages), QStringLiteral("Picture4"));
    auto* imagesLayout = new QVBoxLayout(Picture4);
    imagesLayout->setContentsMargins(0, 0, 0, 0);
    const char* imageCaptions[] = {"Justify Left", "Center", "Side by Side"};
    for (int i = 0; i < 3; ++i) {
        // Radio buttons exclude each other among those with the same parent. Placement and
        // orientation therefore need their separate containers, or choosing one would clear the
        // other.
        optImages[i] = new QRadioButton(QString::fromLatin1(imageCaptions[i]), Picture4);
        named(optImages[i], QStringLiteral("optImages%1").arg(i));
        imagesLayout->addWidget(optImages[i]);
        connect(optImages[i], &QRadioButton::clicked, this, [this, i] { optImages_Click(i); });
    }
    // A choice is set from the start, since a group of radio buttons begins with none.
    optImages[0]->setChecked(true);
    (new QVBoxLayout(frmImages))->addWidget(Picture4);

    // Orientation.
    frmOrientation = new QGroupBox(QStringLiteral("Orientation"), this);
    named(frmOrientation, QStringLiteral("frmOrientation"));
    Picture3 = named(new QWidget(frmOrientation), QStringLiteral("Picture3"));
    auto* orientLayout = new QVBoxLayout(Picture3);
    orientLayout->setContentsMargins(0, 0, 0, 0);
    const char* orientCaptions[] = {"Portrait", "Landscape"};
    for (int i = 0; i < 2; ++i) {
        optOrient[i] = new QRadioButton(QString::fromLatin1(orientCaptions[i]), Picture3);
        named(optOrient[i], QStringLiteral("optOrient%1").arg(i));
        orientLayout->addWidget(optOrient[i]);
        connect(optOrient[i], &QRadioButton::clicked, this, [this, i] { optOrient_Click(i); });
    }
    optOrient[0]->setChecked(true);
    orientLayout->addStretch();
    (new QVBoxLayout(frmOrientation))->addWidget(Picture3);

    // Copies.
    frmCopies = new QGroupBox(QStringLiteral("Copies"), this);
    named(frmCopies, QStringLiteral("frmCopies"));
    Picture5 = named(new QWidget(frmCopies), QStringLiteral("Picture5"));
    Label3 = new QLabel(QStringLiteral("Number of copies:"), Picture5);
    named(Label3, QStringLiteral("Label3"));
    txtcopies = new platform::TextBox(QStringLiteral("1"), Picture5);
    named(txtcopies, QStringLiteral("txtcopies"));
    txtcopies->setMaximumWidth(48);
    cmdUp = new QPushButton(QStringLiteral("+"), Picture5);
    named(cmdUp, QStringLiteral("cmdUp"));
    cmdDown = new QPushButton(QStringLiteral("-"), Picture5);
    named(cmdDown, QStringLiteral("cmdDown"));
    for (QPushButton* b : {cmdUp, cmdDown})
        b->setFixedSize(24, 24);
    chkCollate = new QCheckBox(QStringLiteral("Collate"), Picture5);
    named(chkCollate, QStringLiteral("chkCollate"));
    imgcollate = new QLabel(Picture5);
    named(imgcollate, QStringLiteral("imgcollate"));
    imgcollate->setPixmap(collatePicture());
    auto* copiesLayout = new QGridLayout(Picture5);
    copiesLayout->setContentsMargins(0, 0, 0, 0);
    copiesLayout->addWidget(Label3, 0, 0);
    copiesLayout->addWidget(txtcopies, 0, 1);
    copiesLayout->addWidget(cmdUp, 0, 2);
    copiesLayout->addWidget(cmdDown, 0, 3);
    auto* collateRow = new QHBoxLayout;
    collateRow->addWidget(imgcollate);
    collateRow->addWidget(chkCollate);
    collateRow->addStretch();
    copiesLayout->addLayout(collateRow, 1, 0, 1, 4);
    (new QVBoxLayout(frmCopies))->addWidget(Picture5);
    connect(cmdUp, &QPushButton::clicked, this, &frmPrint::cmdUp_Click);
    connect(cmdDown, &QPushButton::clicked, this, &frmPrint::cmdDown_Click);

    // Status line and buttons.
    picResults = new PictureBox(this);
    named(picResults, QStringLiteral("picResults"));
    // The page count is drawn into this strip while a job runs, see showPage.
    picResults->setFixedHeight(22);
    picResults->setBackColor(RGB(255, 255, 255));
    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    named(cmdOk, QStringLiteral("cmdOk"));
    // Enter presses OK unless another button has the focus.
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    named(cmdCancel, QStringLiteral("cmdCancel"));
    connect(cmdOk, &QPushButton::clicked, this, &frmPrint::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPrint::cmdCancel_Click);
    connect(chkText, &QCheckBox::clicked, this, &frmPrint::chkText_Click);

    auto* middle = new QHBoxLayout;
    middle->addWidget(Frame2, 1);
    middle->addWidget(Frame3, 1);
    auto* lower = new QHBoxLayout;
    lower->addWidget(frmImages);
    lower->addWidget(frmOrientation);
    lower->addWidget(frmCopies, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(picResults, 1);
    bottom->addSpacing(12);
    bottom->addWidget(cmdOk);
    bottom->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(middle);
    layout->addLayout(lower);
    layout->addLayout(bottom);
    // Keeps the dialog at the size its contents ask for; the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

frmPrint::~frmPrint() = default;

frmPrint& frmPrint::get() {
    return MDIForm1::instance().form<frmPrint>();
}

// The text is both the entry shown in the list and the value that printJob and makePrinter compare
// with, so all of them take it from here.
QString frmPrint::pdfEntry() {
    return QStringLiteral("PDF file");
}

// ---- showing and closing ----

void frmPrint::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

void frmPrint::closeEvent(QCloseEvent* event) {
    // The window stays for the next use: closing only hides it, unless the program is ending.
    if (!g().ProgramClosing) {
        event->ignore();
        hide();
        return;
    }
    QDialog::closeEvent(event);
}

// QDialog sends Esc here. Going through the Cancel button's handler puts the focus back on the
// printer list before hiding.
void frmPrint::reject() {
    cmdCancel_Click();
}

// Brings the dialog up to date at each showing, while the ticks for images, codes and options stay
// as they were left.
void frmPrint::Form_Activate() {
    // The last job's page count is over.
    picResults->Cls();
    picResults->Refresh();
    // These margins serve both the fit test and the job, so CheckSideBySide must not run before
    // they are set.
    LeftMargin = 720;
    TopMargin = 720;
    BottomMargin = 720;
    // Built afresh, so printers added or removed since the last showing are noticed. The PDF entry
    // follows them and is there even when no printer is installed.
    cboPrinters->clear();
    cboPrinters->addItems(Printer::printerNames());
    cboPrinters->addItem(pdfEntry());
    // A remembered printer that is gone gives index -1, which leaves nothing selected, and
    // printJob then refuses with a message.
    cboPrinters->setCurrentIndex(
        cboPrinters->findText(currentPrinterName(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    // The chaos game's design and code can be picked only while that mode is on.
    const bool chaosGame = g().ChaosGameMode == 1;
    chkwhat[2]->setEnabled(chaosGame);
    chkwhat[5]->setEnabled(chaosGame);
    // The text file choice is not carried over to the next showing. Since setChecked does not emit
    // clicked, chkText_Click will not run, and the other controls have to be enabled here.
    if (chkText->isChecked()) {
        chkText->setChecked(false);
        enableForText(false);
    }
    // The pictures or the printer may have changed while the dialog was hidden.
    CheckSideBySide();
    DoEvents();
}

// ---- printer ----

QString frmPrint::currentPrinterName() const {
    // The order is: the printer of the last job, then the system's default, then the PDF entry, so
    // the result is not empty.
    if (!g().PrinterName.isEmpty()) return g().PrinterName;
    const QString system = Printer::defaultPrinterName();
    return system.isEmpty() ? pdfEntry() : system;
}

// Serves measuring and printing alike; the caller has to ask failed() before using the result. The
// file name matters for the PDF entry alone, and an empty one means measuring.
std::unique_ptr<Printer> frmPrint::makePrinter(const QString& name, const QString& pdfFile) const {
    std::unique_ptr<Printer> printer;
    if (name == pdfEntry()) {
        // A printer object for measuring needs a file name; nothing is written until a page is drawn.
        printer = std::make_unique<Printer>(
            QString(),
            pdfFile.isEmpty() ? QDir::temp().filePath(QStringLiteral("quillory-print.pdf")) : pdfFile);
    } else {
        printer = std::make_unique<Printer>(name);
    }
    // Set for both kinds of printer, so the width the fit test measures is that of the paper the
    // job will use.
    printer->setOrientation(g().PrinterOrientation);
    return printer;
}

// The order is that of the first three boxes of Print What. The images are taken from the windows
// as they stand, so what is printed is what they show at this moment.
std::array<QImage, 3> frmPrint::pictures() const {
    std::array<QImage, 3> result;
    result[0] = frmFractal::get().picfractal->Image();
    frmDesign& design = frmDesign::get();
    result[1] = design.picdesign->Image();
    result[2] = design.picCGDesign->Image();
    return result;
}

// Makes a printer just to learn the page width in the current orientation and lets it go on
// return. The result is worked out anew on each call, as both the pictures and the paper may
// change.
bool frmPrint::ImagesFitSideBySide() {
    std::array<bool, 6> what{};
    for (int i = 0; i < 6; ++i)
        what[static_cast<std::size_t>(i)] = chkwhat[static_cast<std::size_t>(i)]->isChecked();
    const std::unique_ptr<Printer> printer = makePrinter(currentPrinterName(), QString());
    // A printer that cannot be opened has no usable width, so the images count as not fitting.
    if (printer->failed()) return false;
    return printjob::imagesFitSideBySide(what, pictures(), LeftMargin, printer->ScaleWidth());
}

void frmPrint::showSideBySideWarning() {
    MsgBox(QStringLiteral("The paper is not wide enough for\r\nside by side printing of images."),
           vbExclamation, QStringLiteral("Warning"));
}

void frmPrint::CheckSideBySide() {
    int chosen = 0;
    for (int i = 0; i < 3; ++i)
        if (chkwhat[static_cast<std::size_t>(i)]->isChecked()) ++chosen;
    // A single image has nothing to lie beside, so no printer is made for measuring.
    if (chosen < 2) return;
    const bool fits = ImagesFitSideBySide();
    // The warning comes only when side by side is the current choice; otherwise the option is just
    // disabled. The choice moves to the left before that, so a disabled button is not left chosen.
    if (!fits && optImages[2]->isChecked()) {
        showSideBySideWarning();
        optImages[0]->setChecked(true);
    }
    optImages[2]->setEnabled(fits);
}

void frmPrint::showPage(int page) {
    picResults->Cls();
    picResults->Print(QStringLiteral("Printing page %1").arg(page));
    // Paints at once, because the job may keep the program from handling paint events.
    picResults->Refresh();
}

// Returns false when nothing was printed, and cmdOk_Click then keeps the dialog open. Each failure
// has shown its message by then; cancelling the PDF file dialog ends the same way without one.
bool frmPrint::printJob() {
    auto printerError = [](const QString& description) {
        MsgBox(description, vbOKOnly, QStringLiteral("Printer Error"));
        // The fixed false lets a caller report and leave in one statement.
        return false;
    };
    const int index = cboPrinters->currentIndex();
    if (index < 0) return printerError(QStringLiteral("No printer is selected."));
    const QString name = cboPrinters->itemText(index);
    // Remembered before the job runs, so the next showing selects this printer even if the job
    // fails.
    g().PrinterName = name;

    printjob::Choices choices;
    bool any = false;
    for (int i = 0; i < 6; ++i) {
        choices.what[static_cast<std::size_t>(i)] = chkwhat[static_cast<std::size_t>(i)]->isChecked();
        any = any || choices.what[static_cast<std::size_t>(i)];
    }
    // Tested before the file dialog, so no name is asked for when there is nothing to print.
    if (!any) {
        MsgBox(QStringLiteral("Choose what to print"), vbExclamation, QStringLiteral("Error"));
        return false;
    }

    QString pdfFile;
    if (name == pdfEntry()) {
        QString title = QStringLiteral("Print to PDF File");
        int filterIndex = 0;
        // The program folder is used until a PDF file has been chosen for the first time. From
        // then on the folder of the last chosen file is offered, whether or not its job succeeded.
        const QString folder = PdfFolder.isEmpty() ? MDIForm1::instance().ProgramFolder : PdfFolder;
        if (!Module3::ShowSave(
                QStringLiteral("PDF files (*.pdf)|*.pdf"), folder, title, pdfFile, filterIndex, this,
                offeredFileName(g().CurrentIfs.Name, QStringLiteral(".pdf"), QStringLiteral("Untitled"))))
            return false;
        // Trimmed before the folder is taken from it, so that the folder and the printer's file
        // name come from the same text.
        pdfFile = listfile::trimBlanks(pdfFile);
        PdfFolder = QFileInfo(pdfFile).absolutePath();
    }

    choices.newPagePerImage = chkOptions[0]->isChecked();
    choices.frameImage = chkOptions[1]->isChecked();
    choices.includeNameComments = chkOptions[2]->isChecked();
    choices.placement = optImages[2]->isChecked()   ? printjob::SideBySide
                        : optImages[1]->isChecked() ? printjob::Center
                                                    : printjob::JustifyLeft;
    choices.sideBySideEnabled = optImages[2]->isEnabled();
    // Whatever is not portrait is landscape; one of the two buttons is chosen from the start.
    choices.landscape = !optOrient[0]->isChecked();
    // Rounds to a whole number, and under the usual rounding mode a half goes to the even
    // neighbour: 2.5 gives 2 and 3.5 gives 4.
    const double copies = std::nearbyint(Module1::leadingNumber(txtcopies->text()));
    // The count is kept in 16 bits, so the range is tested before the cast: 32767 passes and 32768
    // is refused. Put as a negation, the test also catches a value that is not a number.
    if (!(copies >= -32768 && copies <= 32767)) return printerError(QStringLiteral("Overflow"));
    choices.copies = static_cast<std::int16_t>(copies);
    choices.pictures = pictures();

    // Made after the choices have been checked, so a refusal above does not open a printer.
    // Printer, target and job build on one another and are destroyed in reverse order, so each
    // outlasts the one that uses it.
    const std::unique_ptr<Printer> printer = makePrinter(name, pdfFile);
    if (printer->failed()) return printerError(printer->error());
    printjob::PrinterTarget target(*printer);
    // A copy, so the job works on the code as it was when printing began.
    const IfsRecord ifs = g().CurrentIfs;
    printjob::PrintJob job(target, ifs, choices);
    // The margins and the page callback are handed over as members and have to be set before
    // run().
    job.LeftMargin = LeftMargin;
    job.TopMargin = TopMargin;
    job.BottomMargin = BottomMargin;
    job.ShowPage = [this](int page) { showPage(page); };
    if (!job.run()) {
        // The pages drawn so far are dropped.
        printer->KillDoc();
        return printerError(job.error());
    }
    return true;
}

// ---- buttons and boxes ----

void frmPrint::cmdOk_Click() {
    // A print job that fails or is cancelled leaves the dialog open for another try.
    // PrintToTextFile reports no result, so after it the dialog closes in any case.
    if (chkText->isChecked()) {
        PrintToTextFile();
    } else if (!printJob()) {
        return;
    }
    // Moves the focus off the button, so the next showing starts in the printer list.
    cboPrinters->setFocus();
    hide();
}

void frmPrint::cmdCancel_Click() {
    cboPrinters->setFocus();
    hide();
}

// Counts on from the number read from the text. There is no upper limit here; printJob tests the
// range.
void frmPrint::cmdUp_Click() {
    // The keys stay on the button, which shows them: the options' area behind it shows nothing.
    txtcopies->setText(numberText(Module1::leadingNumber(txtcopies->text()) + 1));
}

void frmPrint::cmdDown_Click() {
    const double value = Module1::leadingNumber(txtcopies->text());
    // Stops at 1: 2 becomes 1, and 1 stays.
    if (value > 1) txtcopies->setText(numberText(value - 1));
}

// The index is not needed, because CheckSideBySide counts the ticked images anew.
void frmPrint::chkwhat_Click(int) {
    CheckSideBySide();
}

// Nothing has to happen at the click: the boxes are read when OK is pressed.
void frmPrint::chkOptions_Click(int) {}

void frmPrint::optImages_Click(int Index) {
    // Tests at the moment of choosing, without first counting the ticked images as CheckSideBySide
    // does. If they do not fit, the choice goes back to the left and the option is disabled.
    if (Index == 2 && !ImagesFitSideBySide()) {
        showSideBySideWarning();
        optImages[0]->setChecked(true);
        optImages[2]->setEnabled(false);
    }
}

void frmPrint::optOrient_Click(int Index) {
    // Stored before the check, since makePrinter takes the orientation from the globals and the
    // width to be tested depends on it.
    g().PrinterOrientation = Index == 0 ? Printer::vbPRORPortrait : Printer::vbPRORLandscape;
    CheckSideBySide();
}

// A text file holds codes only, so the images, their layout, the orientation and the copies are
// switched off with it. The code forms and the name and comments option stay available because
// they apply to the file too.
void frmPrint::enableForText(bool textChecked) {
    for (int i : {0, 1, 2})
        chkwhat[static_cast<std::size_t>(i)]->setEnabled(!textChecked);
    // The loop has enabled all three images, so the chaos game design needs its own condition
    // applied again.
    if (!textChecked) chkwhat[2]->setEnabled(g().ChaosGameMode == 1);
    // The casts give the list one element type, without which it could not be deduced.
    for (QWidget* w : {static_cast<QWidget*>(frmOrientation), static_cast<QWidget*>(frmImages),
                       static_cast<QWidget*>(frmCopies), static_cast<QWidget*>(chkOptions[0]),
                       static_cast<QWidget*>(chkOptions[1])})
        w->setEnabled(!textChecked);
}

void frmPrint::chkText_Click() {
    enableForText(chkText->isChecked());
}

// ---- the code text file ----

void frmPrint::PrintToTextFile() {
    // TextFolder alone is not enough: it is filled in as soon as a name is chosen, while
    // TextFolderSet follows only after a successful write. Until then the program folder is
    // offered.
    const QString folder = TextFolderSet ? TextFolder : MDIForm1::instance().ProgramFolder;
    QString title = QStringLiteral("Print to File");
    QString fileName;
    int filterIndex = 0;
    // Description and pattern each end in a NUL, and one more NUL ends the list.
    const QString filter =
        QStringLiteral("Text files (*.txt)") + QChar(0) + QStringLiteral("*.txt") + QChar(0) + QChar(0);
    if (!Module3::ShowSave(
            filter, folder, title, fileName, filterIndex, this,
            offeredFileName(g().CurrentIfs.Name, QStringLiteral(".txt"), QStringLiteral("Untitled"))))
        return;
    fileName = listfile::trimBlanks(fileName);
    TextFolder = QFileInfo(fileName).absolutePath();

    // Only the name option and the three code forms are passed on; ticked images play no part in
    // the text file.
    codetext::Sections sections;
    sections.nameComments = chkOptions[2]->isChecked();
    sections.matrix = chkwhat[3]->isChecked();
    sections.scaleRotation = chkwhat[4]->isChecked();
    sections.chaosGame = chkwhat[5]->isChecked();
    // The whole text is put together and turned into bytes before writeFile is called, so that
    // call has just finished data to write.
    const codetext::WriteResult written =
        codetext::writeFile(fileName, codetext::fileBytes(codetext::fileText(g().CurrentIfs, sections)));
    if (!written.ok) {
        MsgBox(QStringLiteral("Error saving file:\r\n") + written.description, vbExclamation,
               QStringLiteral("Error"));
        return;
    }
    // Not reached after a failed write, so the flag keeps its earlier value then.
    TextFolderSet = 1;
}
