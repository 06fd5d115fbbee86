// The real message box, file dialog and modal run, as a person sees them.
#include "platform/Dialogs.h"

#include "platform/Keys.h"
#include "platform/TextBoxes.h"

#include "support/FileDialogView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

using namespace platform;

namespace {

// Runs `look` on the modal window once it is up, then closes it.
void whileModal(std::function<void(QWidget&)> look) {
    QTimer::singleShot(0, [look] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        look(*modal);
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            box->defaultButton()->click();
        else if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
    });
}

} // namespace

// A short text under a long title: the box is as wide as the title bar needs for the title in
// bold, beside the window's icon and buttons.
TEST(RealMessageBox, IsWideEnoughForItsTitle) {
    QtResponder real;
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    for (const QString& title : {QStringLiteral("Problem in Drawing"), QStringLiteral("Error"),
                                 QStringLiteral("Cannot evaluate expression for the probability")}) {
        int width = 0;
        whileModal([&](QWidget& box) { width = box.width(); });
        EXPECT_EQ(real.messageBox({QStringLiteral("Overflow."), vbExclamation, title}), vbOK);
        EXPECT_GE(width, QFontMetrics(titleFont).horizontalAdvance(title) + 110) << title.toStdString();
    }
}

// A modal dialog opened from a window of its own stands over that window, not over the window it
// was made by, so the window system does not raise the main window over its opener.
TEST(RealModalRun, TheDialogBelongsToTheWindowItWasOpenedFrom) {
    QWidget owner;
    QWidget opener;
    opener.setWindowTitle(QStringLiteral("Opener"));
    QDialog dialog(&owner);
    owner.show();
    opener.show();
    QApplication::setActiveWindow(&opener);
    QApplication::processEvents();
    QWindow* transientParent = nullptr;
    whileModal([&](QWidget&) { transientParent = dialog.windowHandle()->transientParent(); });
    QtResponder().runModal(dialog);
    EXPECT_EQ(transientParent, opener.windowHandle());
}

// A dialog narrower than its title is widened when it is run.
TEST(RealModalRun, ANarrowDialogIsWidenedForItsTitle) {
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Trace Point Size"));
    dialog.setFixedSize(60, 40);
    int width = 0;
    whileModal([&](QWidget& shown) { width = shown.width(); });
    QtResponder().runModal(dialog);
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    EXPECT_GE(width, QFontMetrics(titleFont).horizontalAdvance(dialog.windowTitle()) + 110);
}

namespace {

const QStringList SampleFiles = {"a.bmp", "a.gif", "a.ifp", "a.ifs", "a.jpeg",
                                 "a.jpg", "a.map", "a.png", "a.txt"};

QString nulSeparated(const QStringList& parts) {
    const QChar nul(0);
    return parts.join(nul) + nul + nul;
}

} // namespace

// A caller's descriptions already name their patterns: the type list shows each description as
// given, once, and the entry lists the files of the pattern that goes with it.
TEST(RealFileDialog, ShowsEachDescriptionAsGivenAndListsByItsPattern) {
    QTemporaryDir folder;
    makeSampleFiles(folder.path(), SampleFiles);
    struct Case {
        QString filter;
        int filterIndex;
        std::vector<std::pair<QString, QStringList>> types;
    };
    const Case cases[] = {
        {QStringLiteral("GIF images (*.gif)|*.gif|Text files (*.txt)|*.txt"),
         2,
         {{"GIF images (*.gif)", {"a.gif"}}, {"Text files (*.txt)", {"a.txt"}}}},
        {nulSeparated({"Images (*.gif; *.png; *.jpg; *.jpeg; *.bmp)", "*.bmp; *.gif; *.jpg; *.jpeg; *.png",
                       "JPG images (*.jpg, *.jpeg)", "*.jpg; *.jpeg"}),
         1,
         {{"Images (*.gif; *.png; *.jpg; *.jpeg; *.bmp)", {"a.bmp", "a.gif", "a.jpeg", "a.jpg", "a.png"}},
          {"JPG images (*.jpg, *.jpeg)", {"a.jpeg", "a.jpg"}}}},
        // A description that does not name its pattern is shown as it is.
        {QStringLiteral("Iterated Function Systems|*.ifs|All Palettes (*.map; *.ifp)|*.map;*.ifp"),
         1,
         {{"Iterated Function Systems", {"a.ifs"}}, {"All Palettes (*.map; *.ifp)", {"a.ifp", "a.map"}}}},
    };
    for (const Case& c : cases) {
        for (const bool save : {false, true}) {
            FileRequest request;
            request.save = save;
            request.filter = c.filter;
            request.filterIndex = c.filterIndex;
            const ShownFileDialog shown = showFileDialog(request, folder.path());
            EXPECT_EQ(shown.selected, c.filterIndex);
            ASSERT_EQ(shown.types.size(), c.types.size()) << c.filter.toStdString();
            for (std::size_t i = 0; i < c.types.size(); ++i) {
                EXPECT_EQ(shown.types[i].name.toStdString(), c.types[i].first.toStdString());
                EXPECT_EQ(shown.types[i].files.join(" ").toStdString(),
                          c.types[i].second.join(" ").toStdString())
                    << c.types[i].first.toStdString();
            }
        }
    }
}

// The answer names the entry the person chose in the type list.
TEST(RealFileDialog, AnswersWithTheChosenType) {
    QTemporaryDir folder;
    FileRequest request;
    request.save = true;
    request.initialFolder = folder.path();
    request.filter = nulSeparated(
        {"GIF images (*.gif)", "*.gif", "PNG images (*.png)", "*.png", "Bitmap images (*.bmp)", "*.bmp"});
    for (int type = 1; type <= 3; ++type) {
        const auto answer = answerFileDialog(request, type, QStringLiteral("picture"));
        ASSERT_TRUE(answer.has_value()) << type;
        EXPECT_EQ(answer->filterIndex, type);
        EXPECT_EQ(QFileInfo(answer->fileName).fileName(), QStringLiteral("picture"));
    }
}

// The input box: its text box is the program's own, the given text selected to be typed over; OK,
// Enter in the box or on OK gives the text, Cancel, Enter on Cancel or Esc gives none.
TEST(RealInputBox, GivesTheTypedTextOnOkOnly) {
    QObject program;
    buttonsTakeEnter(program);
    const struct {
        const char* name;
        std::function<void(QDialog&)> end; // with the keys in the box
        std::optional<QString> answer;
    } cases[] = {
        {"EnterInTheBox", [](QDialog& d) { QTest::keyClick(d.windowHandle(), Qt::Key_Return); }, "12"},
        {"EnterOnCancel",
         [](QDialog& d) {
             QTest::keyClick(d.windowHandle(), Qt::Key_Tab);
             QTest::keyClick(d.windowHandle(), Qt::Key_Tab);
             ASSERT_EQ(QApplication::focusWidget()->objectName(), "cmdCancel");
             QTest::keyClick(d.windowHandle(), Qt::Key_Return);
         },
         std::nullopt},
        {"Esc", [](QDialog& d) { QTest::keyClick(d.windowHandle(), Qt::Key_Escape); }, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString prompt;
        QTimer::singleShot(0, [&c, &prompt] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            // Closed whatever fails on the way, so that the test goes on.
            const std::unique_ptr<QDialog, void (*)(QDialog*)> closing(d, [](QDialog* shown) {
                if (shown->isVisible()) shown->reject();
            });
            QApplication::setActiveWindow(d);
            QApplication::processEvents();
            auto* box = qobject_cast<TextBox*>(QApplication::focusWidget());
            ASSERT_NE(box, nullptr) << "the program's own text box has the keys";
            EXPECT_EQ(box->selectedText(), "7");
            for (const char key : {'1', '2'})
                QTest::keyClick(d->windowHandle(), key);
            EXPECT_EQ(box->text(), "12");
            if (auto* label = d->findChild<QLabel*>()) prompt = label->text();
            c.end(*d);
        });
        EXPECT_EQ(QtResponder().inputBox({QStringLiteral("How many?\r\nAt most 20."), QStringLiteral("Count"),
                                          QStringLiteral("7")}),
                  c.answer);
        EXPECT_EQ(prompt, "How many?\nAt most 20.");
    }
}

TEST(SaveNames, TheChosenFiltersExtensionIsAddedUnlessTheNameEndsInOneInAnyCase) {
    const struct {
        const char* name;
        const char* pattern;
        const char* written;
    } cases[] = {
        {"/d/shot", "*.gif", "/d/shot.gif"},   {"/d/SHOT.GIF", "*.gif", "/d/SHOT.GIF"},
        {"/d/a.png", "*.gif", "/d/a.png.gif"}, {"/d/a.JPEG", "*.jpg; *.jpeg", "/d/a.JPEG"},
        {"/d/a", "*.jpg; *.jpeg", "/d/a.jpg"}, {"/d/a", "*.*", "/d/a"},
        {"/d.gif/a", "*.gif", "/d.gif/a.gif"},
    };
    for (const auto& c : cases) {
        const QString filter = QStringLiteral("Files|") + QLatin1String(c.pattern);
        EXPECT_EQ(withFilterExtension(QLatin1String(c.name), nameFilters(filter).front()), c.written)
            << c.name;
    }
}

// An offered name is cut before its extension to what the file system takes (255 bytes of UTF-8)
// and the program's path limit leaves in the folder, with room for the extension still to come.
TEST(SaveNames, AnOfferedNameIsCutToFitKeepingItsExtension) {
    const QString folder = QStringLiteral("/home/someone/fractals");
    const struct {
        QString name;
        const char* filter;
        qsizetype written; // the length of the file name once the dialog has added the extension
        const char* ending;
    } cases[] = {
        {QString(300, 'a') + ".ifs", "IFS|*.ifs", 256 - folder.size() - 1, "a.ifs"},
        {QString(300, 'a') + " design", "GIF|*.gif|PNG|*.png", 256 - folder.size() - 1, "a.gif"},
        {QString(200, QChar(0x00e4)) + ".ifs", "IFS|*.ifs", 125 + 4, "\u00e4.ifs"},
        {"Fern.ifs", "IFS|*.ifs", 8, "Fern.ifs"},
    };
    for (const auto& c : cases) {
        const QString offered = fittedName(c.name, folder, QLatin1String(c.filter), 1);
        const QString written = withFilterExtension(offered, nameFilters(QLatin1String(c.filter)).front());
        EXPECT_EQ(written.size(), c.written) << written.toStdString();
        EXPECT_TRUE(written.endsWith(QString::fromUtf8(c.ending))) << written.toStdString();
        EXPECT_LE(written.toUtf8().size(), MaxNameBytes);
        EXPECT_TRUE(pathProblem(folder + "/" + written).isEmpty());
    }
}
