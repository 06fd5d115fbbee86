// Every file dialog of the program, opened by its own command, as the real dialog shows it: the
// type list names each kind of file once, as the command describes it, and each type lists the
// files of its own patterns. Every save asks before it replaces the file it writes.
#include "colouring/frmColorStealing.h"
#include "colouring/frmPalette.h"
#include "colouring/frmPixelColoring.h"
#include "designers/line_tree/frmLsystem.h"
#include "output/frmAnimatedGifSize.h"
#include "output/frmAnimDetGif.h"
#include "output/frmCombinations.h"
#include "output/frmPrint.h"
#include "support/FileDialogView.h"
#include "support/Menus.h"
#include "support/StartedProgram.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <QDir>
#include <QFile>

#include <functional>
#include <ostream>
#include <stdexcept>

namespace {

using Types = std::vector<std::pair<QString, QStringList>>;

const QStringList SampleFiles = {"a.bmp",  "a.chg", "a.gif", "a.gon", "a.ifp", "a.ifs",
                                 "a.jpeg", "a.jpg", "a.map", "a.pdf", "a.png", "a.txt"};

const QString AllImages = QStringLiteral("Images (*.gif; *.png; *.jpg; *.jpeg; *.bmp)");
const QStringList AllImageFiles = {"a.bmp", "a.gif", "a.jpeg", "a.jpg", "a.png"};
const Types PictureSaves = {{"GIF images (*.gif)", {"a.gif"}},
                            {"PNG images (*.png)", {"a.png"}},
                            {"JPEG images (*.jpg)", {"a.jpg"}},
                            {"Bitmap images (*.bmp)", {"a.bmp"}}};
const Types MovieFrames = {{"GIF images (*.gif)", {"a.gif"}},
                           {"PNG images (*.png)", {"a.png"}},
                           {"Bitmap images (*.bmp)", {"a.bmp"}}};
// The design window's picture and the fractal window's background.
const Types PictureLoads = {{AllImages, AllImageFiles},
                            {"GIF images (*.gif)", {"a.gif"}},
                            {"PNG images (*.png)", {"a.png"}},
                            {"JPG images (*.jpg, *.jpeg)", {"a.jpeg", "a.jpg"}},
                            {"bitmap images (*.bmp)", {"a.bmp"}}};
const Types AnimatedGif = {{"Animated GIF files (*.gif)", {"a.gif"}}};
const Types Palette = {{"IFS RGB Palette (*.map)", {"a.map"}}};

class DialogCommands;

struct Command {
    const char* name;
    std::function<void(DialogCommands&)> open;
    Types types;
};

// The command's name in test names and reports.
void PrintTo(const Command& command, std::ostream* out) {
    *out << command.name;
}

// The program, with the steps that lead to each command's dialog.
class DialogCommands : public StartedProgramFixture {
  public:
    using StartedProgramFixture::main;

    void chaosGame() { choose(main().mnuNewChaosGame); }
    void deterministic() { choose(main().mnuDrawType[1]); }
    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // A check box takes the click on its box, however wide its caption.
    static void clickBox(QAbstractButton* box) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }
    // A modal window of the command, driven while it is shown.
    void whileModal(std::function<void(QDialog&)> steps) { answers.modalDrivers.push_back(std::move(steps)); }
    void movieCreator() {
        choose(main().mnuFileNewMovie);
        frmCombinations::get().List1->setCurrentRow(0);
        frmCombinations::get().List2->setCurrentRow(1);
    }

    QTemporaryDir samples;
};

class FileDialogFilters : public DialogCommands, public ::testing::WithParamInterface<Command> {};

const Command Commands[] = {
    {"FileOpen",
     [](DialogCommands& t) { t.choose(t.main().mnuOpen); },
     {{"Iterated Function Systems (*.ifs)", {"a.ifs"}}}},
    {"FileOpenChaosGame",
     [](DialogCommands& t) {
         t.chaosGame();
         t.choose(t.main().mnuOpen);
     },
     {{"Chaos Game Files (*.chg)", {"a.chg"}}}},
    {"FileAppend",
     [](DialogCommands& t) { t.choose(t.main().mnuFileAppend); },
     {{"Iterated Function Systems (*.ifs)", {"a.ifs"}}}},
    {"FileSaveAs",
     [](DialogCommands& t) { t.choose(t.main().mnuSaveIFSas); },
     {{"IFS text files (*.ifs)", {"a.ifs"}}}},
    {"FileSaveCurrent",
     [](DialogCommands& t) { t.choose(t.main().mnuSaveCurrent); },
     {{"IFS text files (*.ifs)", {"a.ifs"}}}},
    {"FileSaveCurrentChaosGame",
     [](DialogCommands& t) {
         t.chaosGame();
         t.choose(t.main().mnuSaveCurrent);
     },
     {{"Chaos Game text files (*.chg)", {"a.chg"}}}},
    {"FileSavePolygon",
     [](DialogCommands& t) { t.choose(t.main().mnuFileSavePolygon); },
     {{"IFS Polygon files (*.gon)", {"a.gon"}}}},
    {"FileSaveFractalPicture", [](DialogCommands& t) { t.choose(t.main().mnuSaveFractal); }, PictureSaves},
    {"FileSaveDesignPicture", [](DialogCommands& t) { t.choose(t.main().mnuFileSaveDesign); }, PictureSaves},
    {"PopupSaveImage", [](DialogCommands& t) { t.main().mnuPopupSave->trigger(); }, PictureSaves},
    {"FileOpenMovie", [](DialogCommands& t) { t.choose(t.main().mnuFileOpenMovie); }, AnimatedGif},
    {"DesignLoadPolygon",
     [](DialogCommands& t) { t.choose(t.main().mnuDesignLoadPoly); },
     {{"Polygon Files (*.gon)", {"a.gon"}}}},
    {"DesignLoadPicture", [](DialogCommands& t) { t.choose(t.main().mnuDesignLoadPicture); }, PictureLoads},
    {"DrawLoadBackgroundPicture", [](DialogCommands& t) { t.choose(t.main().mnuDrawLoadPicture); },
     PictureLoads},
    {"DrawAddPictureFromFile",
     [](DialogCommands& t) {
         t.deterministic();
         t.choose(t.main().mnuDrawAddFigure[7]);
     },
     {{AllImages, AllImageFiles},
      {"GIF images (*.gif)", {"a.gif"}},
      {"PNG images (*.png)", {"a.png"}},
      {"JPG images (*.jpg; *.jpeg)", {"a.jpeg", "a.jpg"}},
      {"bitmap images (*.bmp)", {"a.bmp"}}}},
    {"CodeLoadPalette", [](DialogCommands& t) { t.choose(t.main().mnuCodeLoadPalette); }, Palette},
    {"CodeSavePalette", [](DialogCommands& t) { t.choose(t.main().mnuCodeSavePalette); }, Palette},
    {"PaletteEditorLoad",
     [](DialogCommands& t) {
         t.whileModal([](QDialog& d) {
             DialogCommands::click(static_cast<frmPalette&>(d).cmdLoad);
             d.close();
         });
         t.choose(t.main().mnuCodeEditPalette);
     },
     {{"IFS RGB Palette (*.map)", {"a.map"}},
      {"IFS Color Number Palette (*.ifp)", {"a.ifp"}},
      {"All Palettes (*.map; *.ifp)", {"a.ifp", "a.map"}}}},
    {"PaletteEditorSave",
     [](DialogCommands& t) {
         t.whileModal([](QDialog& d) {
             DialogCommands::click(static_cast<frmPalette&>(d).cmdSave);
             d.close();
         });
         t.choose(t.main().mnuCodeEditPalette);
     },
     Palette},
    {"GradientSave",
     [](DialogCommands& t) {
         t.choose(t.main().mnuColorsGradient);
         DialogCommands::click(frmPixelColoring::get().cmdSave);
     },
     {{"Gradient Text File (*.txt)", {"a.txt"}}}},
    {"GradientLoad",
     [](DialogCommands& t) {
         t.choose(t.main().mnuColorsGradient);
         DialogCommands::click(frmPixelColoring::get().cmdLoad);
     },
     {{"Gradient Text File (*.txt)", {"a.txt"}}}},
    {"ColorStealingOpenImage",
     [](DialogCommands& t) {
         t.choose(t.main().mnuCodeColorStealingOptions);
         DialogCommands::click(frmColorStealing::get().cmdFile);
     },
     {{AllImages, AllImageFiles},
      {"GIF images (*.gif)", {"a.gif"}},
      {"PNG images (*.png)", {"a.png"}},
      {"JPEG images (*.jpg; *.jpeg)", {"a.jpeg", "a.jpg"}},
      {"Bitmap images (*.bmp)", {"a.bmp"}}}},
    {"ColorStealingSaveImage",
     [](DialogCommands& t) {
         t.choose(t.main().mnuCodeColorStealingOptions);
         DialogCommands::click(frmColorStealing::get().cmdSave);
     },
     PictureSaves},
    {"PrintToPdf",
     [](DialogCommands& t) {
         t.whileModal([](QDialog& d) {
             auto& p = static_cast<frmPrint&>(d);
             p.cboPrinters->setCurrentIndex(p.cboPrinters->findText(frmPrint::pdfEntry()));
             DialogCommands::clickBox(p.chkwhat[3]);
             DialogCommands::click(p.cmdOk);
         });
         t.choose(t.main().mnuFilePrint);
     },
     {{"PDF files (*.pdf)", {"a.pdf"}}}},
    {"PrintToTextFile",
     [](DialogCommands& t) {
         t.whileModal([](QDialog& d) {
             auto& p = static_cast<frmPrint&>(d);
             DialogCommands::clickBox(p.chkText);
             DialogCommands::click(p.cmdOk);
         });
         t.choose(t.main().mnuFilePrint);
     },
     {{"Text files (*.txt)", {"a.txt"}}}},
    {"DetMovieSave",
     [](DialogCommands& t) {
         t.deterministic();
         t.choose(t.main().mnuFileSaveAnimGif);
         DialogCommands::click(frmAnimDetGif::get().cmdGo);
     },
     AnimatedGif},
    {"MovieSaveFrame",
     [](DialogCommands& t) {
         t.movieCreator();
         frmCombinations::get().mnuFileSaveFrame->trigger();
     },
     MovieFrames},
    {"MovieSaveAll",
     [](DialogCommands& t) {
         t.movieCreator();
         frmCombinations::get().mnuFileSaveAll->trigger();
     },
     MovieFrames},
    {"MovieSaveAnimatedGif",
     [](DialogCommands& t) {
         t.movieCreator();
         t.whileModal([](QDialog& d) { DialogCommands::click(static_cast<frmAnimatedGifSize&>(d).cmdOk); });
         frmCombinations::get().mnuFileSaveAnimated->trigger();
     },
     AnimatedGif},
    {"LineFractalSavePoints",
     [](DialogCommands& t) {
         t.main().mnuDesignExample[0]->trigger();
         DialogCommands::click(frmLsystem::get().cmdSave);
     },
     {{"Line Fractal Points (*.txt)", {"a.txt"}}}},
    {"LineFractalOpenPoints",
     [](DialogCommands& t) {
         t.main().mnuDesignExample[0]->trigger();
         DialogCommands::click(frmLsystem::get().cmdOpen);
     },
     {{"Linear Fractal Point Files (*.txt)", {"a.txt"}}}},
};

TEST_P(FileDialogFilters, ShowEachTypeOnceAsDescribedAndListItsFiles) {
    const Command& command = GetParam();
    makeSampleFiles(samples.path(), SampleFiles);
    command.open(*this);
    ASSERT_EQ(answers.files.size(), 1u)
        << (answers.messages.empty() ? std::string() : answers.lastMessage().prompt.toStdString());
    const ShownFileDialog shown = showFileDialog(answers.files[0], samples.path());
    ASSERT_EQ(shown.types.size(), command.types.size());
    for (std::size_t i = 0; i < shown.types.size(); ++i) {
        EXPECT_EQ(shown.types[i].name.toStdString(), command.types[i].first.toStdString());
        EXPECT_EQ(shown.types[i].files.join(' ').toStdString(),
                  command.types[i].second.join(' ').toStdString())
            << command.types[i].first.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, FileDialogFilters, ::testing::ValuesIn(Commands),
                         [](const ::testing::TestParamInfo<Command>& info) { return info.param.name; });

// A save command of the table above, the type chosen in its dialog and the extension it stands for.
struct Save {
    const char* name;
    int type;
    const char* extension;
};

void PrintTo(const Save& save, std::ostream* out) {
    *out << save.name;
}

const Command& commandNamed(const char* name) {
    for (const Command& command : Commands)
        if (QLatin1String(command.name) == QLatin1String(name)) return command;
    throw std::invalid_argument(name);
}

class SaveQuestions : public DialogCommands, public ::testing::WithParamInterface<Save> {};

const Save Saves[] = {
    {"FileSaveAs", 1, ".ifs"},
    {"FileSaveCurrent", 1, ".ifs"},
    {"FileSaveCurrentChaosGame", 1, ".chg"},
    {"FileSavePolygon", 1, ".gon"},
    {"FileSaveFractalPicture", 2, ".png"},
    {"FileSaveDesignPicture", 1, ".gif"},
    {"PopupSaveImage", 4, ".bmp"},
    {"CodeSavePalette", 1, ".map"},
    {"PaletteEditorSave", 1, ".map"},
    {"GradientSave", 1, ".txt"},
    {"ColorStealingSaveImage", 3, ".jpg"},
    {"PrintToPdf", 1, ".pdf"},
    {"PrintToTextFile", 1, ".txt"},
    {"DetMovieSave", 1, ".gif"},
    {"MovieSaveFrame", 2, ".png"},
    {"MovieSaveAll", 1, ".gif"},
    {"MovieSaveAnimatedGif", 1, ".gif"},
    {"LineFractalSavePoints", 1, ".txt"},
};

// A name typed without its extension, over a file of that kind: the question names the file that
// would be written, No shows the dialog again, and the file is left byte for byte.
TEST_P(SaveQuestions, ANameTypedWithoutItsExtensionAsksAboutTheFileWritten) {
    const Save& save = GetParam();
    const QString kept = samples.filePath(QStringLiteral("kept") + QLatin1String(save.extension));
    {
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the user's own file\n");
    }
    answers.answerFile(samples.filePath(QStringLiteral("kept")), save.type);
    answers.messageAnswers.push_back(platform::vbNo);
    commandNamed(save.name).open(*this);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().prompt,
              QStringLiteral("kept") + QLatin1String(save.extension) +
                  QStringLiteral(" already exists.\r\nDo you want to replace it?"));
    EXPECT_EQ(answers.files.size(), 2u) << "No shows the dialog again";
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("the user's own file\n"));
    EXPECT_EQ(QDir(samples.path()).entryList(QDir::Files | QDir::Hidden).join(' '),
              QFileInfo(kept).fileName());
}

INSTANTIATE_TEST_SUITE_P(EverySave, SaveQuestions, ::testing::ValuesIn(Saves),
                         [](const ::testing::TestParamInfo<Save>& info) { return info.param.name; });

} // namespace
