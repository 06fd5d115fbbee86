/*
 * Drives the program's real menus and forms to check printing, saving pictures, the clipboard and
 * the colour-stealing picture. Each test queues its replies in answers before triggering a menu
 * action, then reads back what the dialogs were given and what reached the disk, the clipboard or
 * the forms. Two folders stay apart: folder is where the file dialogs first open, and out receives
 * the files written, so a remembered folder can be told from the default. The form singletons and
 * g() are shared state, which is why later steps in a test build on choices made earlier in it.
 */
#include "colouring/frmColorStealing.h"
#include "design_window/frmDesign.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "function_table/TableControls.h"
#include "output/frmPrint.h"
#include "platform/PictureBox.h"
#include "platform/Pictures.h"
#include "platform/System.h"
#include "support/ProgramFixture.h"
#include "support/Waits.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cerrno>
#include <cstring>

using namespace platform;

namespace {

// A file that cannot be opened reads as empty, so a missing file fails the content checks instead
// of stopping the test.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Compares every pixel with the top left one, so any uniform colour counts as blank, not just
// white. An image without pixels is blank too: the loops never run and pixel (0, 0) is never asked
// for.
bool blank(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0)) return false;
    return true;
}

class OutputTest : public ProgramFixture {
  protected:
    // The base fixture must be ready before the main form's load handler runs. A fatal failure
    // here makes the test framework skip the test body, so no test runs without a usable output
    // folder.
    void SetUp() override {
        ProgramFixture::SetUp();
        main().MDIForm_Load();
        ASSERT_TRUE(out.isValid());
    }

    frmFractal& fractal() { return frmFractal::get(); }

    // Edit > Copy and Paste act on a table cell in one test and on the fractal picture in others,
    // so those tests first make their form the active child window. Processing the events lets the
    // activation take effect before a menu item is triggered.
    void activate(platform::Form& form) {
        form.Show();
        main().mdiArea->setActiveSubWindow(form.frame());
        QApplication::processEvents();
    }

    // Shows the Print dialog through File > Print and drives it.
    void print(std::function<void(frmPrint&)> steps) {
        // The driver has to be queued before the trigger, because the steps run while the dialog
        // is up and the trigger returns after them. That also makes it fine for the steps to
        // capture a test's locals by reference. The cast is unchecked, so the dialog shown next
        // must be the Print dialog. An ASSERT inside the steps leaves just the lambda, and the
        // test continues after print().
        answers.modalDrivers.push_back([steps](QDialog& d) { steps(static_cast<frmPrint&>(d)); });
        main().mnuFilePrint->trigger();
    }

    // Clicks near the left end, where a check box's mark and caption are however wide the box is.
    static void click(QAbstractButton* button) {
        // Half the width takes over for buttons narrower than 16 pixels: a width of 10 gives x =
        // 5, a width of 200 gives x = 8.
        QTest::mouseClick(button, Qt::LeftButton, {},
                          QPoint(std::min(8, button->width() / 2), button->height() / 2));
    }

    // A new folder for each test, removed with the fixture, so counts of the files in it start
    // from zero.
    QTemporaryDir out;
};

TEST_F(OutputTest, MenuItemsStandWhereTheyBelong) {
    const QList<QAction*> file = main().mnuFile->actions();
    const qsizetype save = file.indexOf(main().mnuSaveFractal);
    // indexOf gives -1 for an action that is not in the menu. Requiring at least 1 proves that
    // Save is there and that file[save - 1] is a valid index.
    ASSERT_GE(save, 1);
    EXPECT_TRUE(file[save - 1]->isSeparator());
    EXPECT_EQ(file.indexOf(main().mnuFileSaveDesign), save + 1);
    EXPECT_LT(file.indexOf(main().mnuFilePrint), file.indexOf(main().mnuExit));
    EXPECT_EQ(main().mnuFilePrint->text(), "&Print...");
    EXPECT_FALSE(main().mnuFileSaveAnimGif->isEnabled());
    EXPECT_EQ(main().mnuFileNewMovie->shortcut(), QKeySequence(Qt::Key_F11));
    const QList<QAction*> news = main().mnuNew->actions();
    // Guards the index size() - 2 below.
    ASSERT_GE(news.size(), 2);
    EXPECT_EQ(news[news.size() - 2], main().mnuFileNewMovie);
    EXPECT_EQ(news.last(), main().mnuFileSaveAnimGif);

    const QList<QAction*> edit = main().mnuEdit->actions();
    // A distance of 2 leaves exactly one entry between Undo and Copy.
    EXPECT_EQ(edit.indexOf(main().mnuEditCopy), edit.indexOf(main().mnuUndo) + 2);
    EXPECT_EQ(main().mnuEditPaste->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
    EXPECT_EQ(main().mnuEditPasteBackground->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
    EXPECT_FALSE(main().mnuEditPasteBackground->isEnabled());

    QStringList popup;
    for (QAction* a : main().mnuPopup->actions())
        popup << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(popup, QStringList({"Copy image to clipboard", "Save image to file", "-", "Cancel"}));
    // The items carry their names, as every menu item does.
    for (const char* name : {"mnuFilePrint", "mnuEditCopy", "mnuEditPaste", "mnuSaveFractal"})
        EXPECT_NE(main().findChild<QAction*>(QLatin1String(name)), nullptr) << name;
}

TEST_F(OutputTest, PrintingCodeToThePdfFallback) {
    const QString target = out.filePath(QStringLiteral("printout"));
    // A PDF there, readable by all, is replaced when the user says so, and is the owner's alone.
    {
        // The inner block closes the file, so the old bytes are on disk before the print job meets
        // them.
        QFile old(target + ".pdf");
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    QFile::setPermissions(target + ".pdf",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // The name is given without an extension. The program adds .pdf before it looks for an
    // existing file, which is why the question below names printout.pdf.
    answers.answerFile(target);
    answers.messageAnswers.push_back(vbYes);
    // If the dialog never opened, none of the checks in the steps would run and the test would
    // pass unnoticed; this flag rules that out.
    bool shown = false;
    print([&](frmPrint& p) {
        shown = true;
        EXPECT_EQ(p.windowTitle(), "Print");
        ASSERT_GE(p.cboPrinters->count(), 1);
        EXPECT_EQ(p.cboPrinters->itemText(p.cboPrinters->count() - 1), frmPrint::pdfEntry());
        // The PDF entry comes after any installed printers, so its index is count - 1, which is 0
        // on a machine without printers.
        p.cboPrinters->setCurrentIndex(p.cboPrinters->count() - 1);
        click(p.chkwhat[3]);
        click(p.chkOptions[2]);
        click(p.cmdOk);
        // OK has hidden the dialog by now, but the form still exists, so its page count picture
        // can be read.
        EXPECT_FALSE(p.isVisible());
        EXPECT_FALSE(blank(p.picResults->Image())) << "the page count shows while the job runs";
    });
    ASSERT_TRUE(shown);
    // Opened again, the dialog does not show the last job's page.
    print([&](frmPrint& p) {
        EXPECT_TRUE(blank(p.picResults->Image()));
        click(p.cmdCancel);
    });
    // The one message is the replace question from the first showing; the cancelled second showing
    // adds none.
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().prompt, "printout.pdf already exists.\r\nDo you want to replace it?");
    ASSERT_EQ(answers.files.size(), 1u);
    EXPECT_EQ(answers.files[0].initialFolder, folder.path());
    EXPECT_TRUE(contents(target + ".pdf").startsWith("%PDF")) << "the pages went into the PDF file";
    // The mask keeps the owner's read right and all group and other rights, so the result must be
    // the owner's read right alone. The owner's write right and the flags for the current user are
    // not compared.
    EXPECT_EQ(
        QFileInfo(target + ".pdf").permissions() &
            (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther | QFile::ReadOwner),
        QFile::ReadOwner);
    EXPECT_EQ(g().PrinterName, frmPrint::pdfEntry());
    // Hidden files are counted as well, so a temporary file left beside the PDF would make this 2.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(OutputTest, PrintRefusesAnEmptyChoiceAndPrintsNoCopies) {
    print([&](frmPrint& p) {
        // "Include name/comments" alone does not count.
        click(p.chkOptions[2]);
        click(p.cmdOk);
        EXPECT_TRUE(p.isVisible());
        // Being fatal, this protects the lastMessage() calls below, which need a message to exist.
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_EQ(answers.lastMessage().title, "Error");
        EXPECT_EQ(answers.lastMessage().prompt, "Choose what to print");
        EXPECT_EQ(answers.lastMessage().style, vbExclamation);
        // Copies: a text without a number counts as none; + makes it 1, - stops at 1.
        click(p.chkwhat[3]);
        p.txtcopies->setText(QStringLiteral("none"));
        // Counted as 0, the text is already below the lowest value that - can reach, so it is left
        // as typed and not rewritten as a number.
        click(p.cmdDown);
        EXPECT_EQ(p.txtcopies->text(), "none");
        click(p.cmdUp);
        EXPECT_EQ(p.txtcopies->text(), "1");
        click(p.cmdDown);
        EXPECT_EQ(p.txtcopies->text(), "1");
        click(p.cmdUp);
        click(p.cmdUp);
        EXPECT_EQ(p.txtcopies->text(), "3");
        // The keys stay on the button, which shows them; the options' area behind shows nothing.
        EXPECT_TRUE(p.cmdUp->hasFocus());
        // A typed 0 is accepted, unlike with the - button: the dialog closes as after a normal
        // job, but no page is produced.
        p.txtcopies->setText(QStringLiteral("0"));
        p.cboPrinters->setCurrentIndex(p.cboPrinters->findText(frmPrint::pdfEntry()));
        answers.answerFile(out.filePath(QStringLiteral("none.pdf")));
        click(p.cmdOk);
        EXPECT_FALSE(p.isVisible());
    });
    // Still the one message from the empty choice: printing zero copies is not reported.
    EXPECT_EQ(answers.messages.size(), 1u);
    EXPECT_FALSE(QFile::exists(out.filePath(QStringLiteral("none.pdf")))) << "no page, no file";
    // Copies beyond a 16-bit number are a printer error and the dialog stays.
    print([&](frmPrint& p) {
        EXPECT_EQ(p.txtcopies->text(), "0") << "the choices stay for the run";
        // The largest signed 16-bit number is 32767, so 40000 overflows. The code choice is not
        // clicked again, because it is still ticked from the first showing and a second click
        // would clear it.
        p.txtcopies->setText(QStringLiteral("40000"));
        answers.answerFile(out.filePath(QStringLiteral("big.pdf")));
        click(p.cmdOk);
        EXPECT_TRUE(p.isVisible());
        EXPECT_EQ(answers.lastMessage().title, "Printer Error");
        EXPECT_EQ(answers.lastMessage().prompt, "Overflow");
    });
}

TEST_F(OutputTest, CodeToATextFile) {
    // The name serves twice: it becomes the suggested file name Pair.txt and the first line of the
    // text.
    g().CurrentIfs.Name = QStringLiteral("Pair");
    const QString chosen = out.filePath(QStringLiteral("code"));
    answers.answerFile(chosen);
    print([&](frmPrint& p) {
        click(p.chkText);
        // Text output takes away the choices that have no meaning in a text file, such as the
        // number of copies, and keeps the code and its name and comments.
        EXPECT_FALSE(p.chkwhat[0]->isEnabled());
        EXPECT_FALSE(p.frmCopies->isEnabled());
        EXPECT_FALSE(p.chkOptions[0]->isEnabled());
        EXPECT_TRUE(p.chkOptions[2]->isEnabled());
        EXPECT_TRUE(p.chkwhat[3]->isEnabled());
        click(p.chkOptions[2]);
        click(p.chkwhat[3]);
        click(p.cmdOk);
        EXPECT_FALSE(p.isVisible());
    });
    ASSERT_EQ(answers.files.size(), 1u);
    EXPECT_EQ(answers.files[0].title, "Print to File");
    EXPECT_EQ(answers.files[0].defaultName, "Pair.txt");
    EXPECT_EQ(answers.files[0].initialFolder, folder.path());
    // The chosen name had no extension, so the file is found under code.txt.
    const QByteArray text = contents(chosen + ".txt");
    // Lines end in CR LF whatever the platform. The name is followed by an empty line, then the
    // heading and the first numbered row.
    EXPECT_TRUE(text.startsWith("Pair\r\n\r\nMatrix Form\r\n(1)   ")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("\r\n\r\n"));

    // The next showing clears the text choice and starts in the folder of the file written; a
    // file that cannot be written is reported and the dialog hides.
    answers.answerFile(QStringLiteral("/proc/code.txt"));
    // Only the text choice is made again here; the code choice carries over from the first
    // showing, or OK would stop with a message about what to print.
    print([&](frmPrint& p) {
        EXPECT_FALSE(p.chkText->isChecked());
        EXPECT_TRUE(p.frmCopies->isEnabled());
        click(p.chkText);
        click(p.cmdOk);
        EXPECT_FALSE(p.isVisible());
    });
    // Index 1 is the second file dialog. It opens in out because code.txt was written there.
    EXPECT_EQ(answers.files[1].initialFolder, out.path());
    // The first, successful job gave no message, so this is the failed write.
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().title, "Error");
    EXPECT_TRUE(answers.lastMessage().prompt.startsWith("Error saving file:\r\n"));
    // Cancelling the file dialog hides the window without a message.
    print([&](frmPrint& p) {
        click(p.chkText);
        click(p.cmdOk);
        EXPECT_FALSE(p.isVisible());
    });
    EXPECT_EQ(answers.messages.size(), 1u);
}

TEST_F(OutputTest, SideBySideNeedsWidePaper) {
    // Two pictures of 1000 pixels (15000 twips each) never fit side by side.
    fractal().picfractal->setPixelSize(1000, 100);
    frmDesign::get().picdesign->setPixelSize(1000, 100);
    // In this mode choices 2 and 5 must be unavailable.
    g().ChaosGameMode = 0;
    print([&](frmPrint& p) {
        EXPECT_FALSE(p.chkwhat[2]->isEnabled());
        EXPECT_FALSE(p.chkwhat[5]->isEnabled());
        click(p.chkwhat[0]);
        // Choosing side by side is what triggers the width check. When it fails, the choice falls
        // back to the first arrangement and this one is disabled, so the warning cannot be
        // repeated in the same showing.
        click(p.optImages[2]);
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_EQ(answers.lastMessage().title, "Warning");
        EXPECT_EQ(answers.lastMessage().prompt,
                  "The paper is not wide enough for\r\nside by side printing of images.");
        EXPECT_TRUE(p.optImages[0]->isChecked());
        EXPECT_FALSE(p.optImages[2]->isEnabled());
        p.close();
    });
    // At 15 twips a pixel, two pictures of 100 pixels need 3000 twips, about two inches. The next
    // showing measures again, so the option disabled before comes back.
    fractal().picfractal->setPixelSize(100, 100);
    frmDesign::get().picdesign->setPixelSize(100, 100);
    print([&](frmPrint& p) {
        click(p.chkwhat[1]);
        EXPECT_TRUE(p.optImages[2]->isEnabled()) << "two small pictures fit";
        click(p.optImages[2]);
        EXPECT_TRUE(p.optImages[2]->isChecked());
        click(p.cmdCancel);
    });
    EXPECT_EQ(answers.messages.size(), 1u);
}

TEST_F(OutputTest, SavingPicturesRemembersFolderAndType) {
    fractal().picfractal->setPixelSize(30, 20);
    fractal().picfractal->Cls();
    fractal().picfractal->Image().fill(Qt::red);
    // Filter 2 is PNG, so the name fern is written as fern.png.
    answers.answerFile(out.filePath(QStringLiteral("fern")), 2);
    main().mnuSaveFractal->trigger();
    ASSERT_EQ(answers.files.size(), 1u);
    EXPECT_EQ(answers.files[0].title, "Save Fractal Image");
    EXPECT_EQ(answers.files[0].initialFolder, folder.path());
    // 0 means that no type has been remembered yet.
    EXPECT_EQ(answers.files[0].filterIndex, 0);
    EXPECT_TRUE(answers.files[0].filter.startsWith(QStringLiteral("GIF images (*.gif)") + QChar(0)));
    const LoadedPicture saved = loadPicture(out.filePath(QStringLiteral("fern.png")));
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved.image.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_TRUE(answers.messages.empty());

    // Cancelled: nothing changes. Then the type and folder chosen before are offered.
    main().mnuSaveFractal->trigger();
    answers.answerFile(QStringLiteral("/proc/x"), 1);
    main().mnuSaveFractal->trigger();
    // The cancelled dialog is recorded too, as index 1. It already offers type 2 from the first
    // save, and the dialog after it still opens in out, so cancelling did not disturb the record.
    EXPECT_EQ(answers.files[1].filterIndex, 2);
    EXPECT_EQ(answers.files[2].initialFolder, out.path());
    ASSERT_EQ(answers.messages.size(), 1u);
    // Filter 1 turned the name into x.gif. Nothing can be created in /proc, even with full rights,
    // and the system's own reason is carried into the message.
    EXPECT_EQ(answers.lastMessage().prompt,
              "Image save failed\r\n\"" +
                  QDir::toNativeSeparators(QStringLiteral("/proc/x.gif")) +
                  "\" could not be written: " + QString::fromLocal8Bit(std::strerror(ENOENT)));
    EXPECT_EQ(answers.lastMessage().title, "Error");

    // The design picture has its own record and a default name from the IFS.
    g().CurrentIfs.Name = QStringLiteral("Fern");
    // No reply is queued, so the dialog is cancelled, but its title, name and folder are still
    // recorded. The folder is the starting one again, although the fractal picture was saved in
    // out.
    main().mnuFileSaveDesign->trigger();
    EXPECT_EQ(answers.files[3].title, "Save Design Image");
    EXPECT_EQ(answers.files[3].defaultName, "Fern design");
    EXPECT_EQ(answers.files[3].initialFolder, folder.path());
    // The default name depends on whether the design picture is hidden; CG is added when it is.
    frmDesign::get().picdesign->hide();
    main().mnuFileSaveDesign->trigger();
    EXPECT_EQ(answers.files[4].defaultName, "Fern CG design");
}

TEST_F(OutputTest, ClipboardCopyOfTheFractalPictureAndASelection) {
    main().show();
    activate(fractal());
    PictureBox& pic = *fractal().picfractal;
    pic.setPixelSize(100, 100);
    // The y axis points up: 1 is the top edge and 0 the bottom, so y = 0.9 is pixel row 10.
    pic.Scale(0, 1, 1, 0);
    pic.Cls();
    // The box covers about columns 20 to 60 and rows 30 to 80. Its top left corner lies inside the
    // selection used below, so a copy shifted by one pixel would differ.
    pic.Line(0.2, 0.2, 0.6, 0.7, RGB(0, 0, 255), LineFilledBox);
    g().HasSelection = false;
    main().mnuEditCopy->trigger();
    ASSERT_TRUE(clipboardHasPicture());
    EXPECT_EQ(clipboardPicture(), pic.Image().convertToFormat(QImage::Format_RGB32));

    // A selection copies its inside, whichever way it was dragged.
    g().HasSelection = true;
    fractal().SelStartX = 0.1f, fractal().SelStartY = 0.9f;
    fractal().SelEndX = 0.5f, fractal().SelEndY = 0.5f;
    main().mnuEditCopy->trigger();
    const QImage forwards = clipboardPicture();
    fractal().SelStartX = 0.5f, fractal().SelStartY = 0.5f;
    fractal().SelEndX = 0.1f, fractal().SelEndY = 0.9f;
    main().mnuEditCopy->trigger();
    const QImage backwards = clipboardPicture();
    EXPECT_EQ(forwards, backwards);
    EXPECT_EQ(forwards.size(), QSize(39, 39));
    // The selection's edges fall on pixels 10 and 50 in both directions and are left out. That
    // leaves pixels 11 to 49, which is 39 each way.
    const QImage expected = pic.Image().copy(11, 11, 39, 39).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < 39; ++y)
        for (int x = 0; x < 39; ++x)
            ASSERT_EQ(forwards.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
}

TEST_F(OutputTest, PastingTextIntoTheFunctionTable) {
    main().show();
    frmfunctions& table = frmfunctions::get();
    activate(table);
    QLineEdit* cell = table.txta[0];
    cell->setFocus();
    QApplication::processEvents();
    // Focus may arrive late, and Paste needs to find the cell focused, so the test waits for it.
    ASSERT_SOON(table.focusWidget() == cell, "the keys on cell");
    cell->setText(QStringLiteral("0.25"));
    clipboardSetText(QStringLiteral("word"));
    // Text that is not a number is refused and the cell keeps its value. A number in exponent form
    // is accepted below and replaces the whole text.
    main().mnuEditPaste->trigger();
    EXPECT_EQ(cell->text(), "0.25");
    clipboardSetText(QStringLiteral("-1.5e-1"));
    main().mnuEditPaste->trigger();
    EXPECT_EQ(cell->text(), "-1.5e-1");
    // Copy from a text box puts its whole text on the clipboard.
    clipboardSetText(QStringLiteral("other"));
    main().mnuEditCopy->trigger();
    EXPECT_EQ(clipboardText(), "-1.5e-1");
}

TEST_F(OutputTest, PastingAPictureIntoTheFractalWindow) {
    main().show();
    activate(fractal());
    // The two pictures differ in size and colour, so it is clear later which one the paste window
    // holds.
    QImage first(20, 10, QImage::Format_RGB32);
    first.fill(Qt::green);
    QImage second(8, 8, QImage::Format_RGB32);
    second.fill(Qt::blue);

    // Nothing while drawing.
    clipboardSetPicture(first);
    g().IsDrawing = true;
    main().mnuEditPaste->trigger();
    // isHidden looks at the widget's own state, so the result does not depend on whether its
    // parent windows are showing.
    EXPECT_TRUE(fractal().picPaste->isHidden());
    g().IsDrawing = false;

    main().mnuDrawType_Click(1);
    main().mnuEditPaste->trigger();
    EXPECT_FALSE(fractal().picPaste->isHidden());
    EXPECT_EQ(fractal().picImagePaste->Picture(), first);
    EXPECT_EQ(g().InitialFigure, 8);
    // Walking through the whole menu shows that figure 8 is ticked and that every other figure is
    // not.
    for (std::size_t i = 0; i < main().mnuDrawAddFigure.size(); ++i)
        EXPECT_EQ(main().mnuDrawAddFigure[i]->isChecked(), i == 8) << i;
    EXPECT_FALSE(main().mnuDrawDetColorItems[0]->isChecked());
    EXPECT_TRUE(main().mnuDrawDetColorItems[1]->isChecked());
    EXPECT_TRUE(main().DetColorsSaved);

    // While the picture floats a second paste does nothing; a background is refused with a
    // picture figure.
    clipboardSetPicture(second);
    main().mnuEditPaste->trigger();
    main().mnuEditPasteBackground->trigger();
    EXPECT_EQ(fractal().picImagePaste->Picture(), first);
    // Had the background paste been accepted, this flag would be set.
    EXPECT_FALSE(fractal().PasteIsBackground);
}

TEST_F(OutputTest, DefaultColourStealingPicture) {
    // Without the file: false and no message.
    EXPECT_FALSE(main().LoadCSImageFile(QStringLiteral("png")));
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    // The loader is given just an extension and looks for default with that extension in the
    // program's folder.
    ASSERT_TRUE(savePicture(picture, folder.filePath(QStringLiteral("default.png"))));
    EXPECT_TRUE(main().LoadCSImageFile(QStringLiteral("png")));
    EXPECT_EQ(frmColorStealing::get().picHidden->Picture(), picture);
    // The PNG is still there, but a request for gif does not fall back to it.
    EXPECT_FALSE(main().LoadCSImageFile(QStringLiteral("gif")));
    EXPECT_TRUE(answers.messages.empty());
}

} // namespace
