// Every file dialog of the program, opened by its own command, as the real dialog shows it: the
// type list names each kind of file once, as the command describes it, and each type lists the
// files of its own patterns.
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

#include <functional>
#include <ostream>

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

class FileDialogFilters;

struct Command {
    const char* name;
    std::function<void(FileDialogFilters&)> open;
    Types types;
};

// The command's name in test names and reports.
void PrintTo(const Command& command, std::ostream* out) {
    *out << command.name;
}

class FileDialogFilters : public StartedProgramFixture, public ::testing::WithParamInterface<Command> {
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

const Command Commands[] = {
    {"FileOpen",
     [](FileDialogFilters& t) { t.choose(t.main().mnuOpen); },
     {{"Iterated Function Systems (*.ifs)", {"a.ifs"}}}},
    {"FileOpenChaosGame",
     [](FileDialogFilters& t) {
         t.chaosGame();
         t.choose(t.main().mnuOpen);
     },
     {{"Chaos Game Files (*.chg)", {"a.chg"}}}},
    {"FileAppend",
     [](FileDialogFilters& t) { t.choose(t.main().mnuFileAppend); },
     {{"Iterated Function Systems (*.ifs)", {"a.ifs"}}}},
    {"FileSaveAs",
     [](FileDialogFilters& t) { t.choose(t.main().mnuSaveIFSas); },
     {{"IFS text files (*.ifs)", {"a.ifs"}}}},
    {"FileSaveCurrent",
     [](FileDialogFilters& t) { t.choose(t.main().mnuSaveCurrent); },
     {{"IFS text files (*.ifs)", {"a.ifs"}}}},
    {"FileSaveCurrentChaosGame",
     [](FileDialogFilters& t) {
         t.chaosGame();
         t.choose(t.main().mnuSaveCurrent);
     },
     {{"Chaos Game text files (*.chg)", {"a.chg"}}}},
    {"FileSavePolygon",
     [](FileDialogFilters& t) { t.choose(t.main().mnuFileSavePolygon); },
     {{"IFS Polygon files (*.gon)", {"a.gon"}}}},
    {"FileSaveFractalPicture", [](FileDialogFilters& t) { t.choose(t.main().mnuSaveFractal); }, PictureSaves},
    {"FileSaveDesignPicture", [](FileDialogFilters& t) { t.choose(t.main().mnuFileSaveDesign); },
     PictureSaves},
    {"PopupSaveImage", [](FileDialogFilters& t) { t.main().mnuPopupSave->trigger(); }, PictureSaves},
    {"FileOpenMovie", [](FileDialogFilters& t) { t.choose(t.main().mnuFileOpenMovie); }, AnimatedGif},
    {"DesignLoadPolygon",
     [](FileDialogFilters& t) { t.choose(t.main().mnuDesignLoadPoly); },
     {{"Polygon Files (*.gon)", {"a.gon"}}}},
    {"DesignLoadPicture",
     [](FileDialogFilters& t) { t.choose(t.main().mnuDesignLoadPicture); },
     PictureLoads},
    {"DrawLoadBackgroundPicture",
     [](FileDialogFilters& t) { t.choose(t.main().mnuDrawLoadPicture); },
     PictureLoads},
    {"DrawAddPictureFromFile",
     [](FileDialogFilters& t) {
         t.deterministic();
         t.choose(t.main().mnuDrawAddFigure[7]);
     },
     {{AllImages, AllImageFiles},
      {"GIF images (*.gif)", {"a.gif"}},
      {"PNG images (*.png)", {"a.png"}},
      {"JPG images (*.jpg; *.jpeg)", {"a.jpeg", "a.jpg"}},
      {"bitmap images (*.bmp)", {"a.bmp"}}}},
    {"CodeLoadPalette", [](FileDialogFilters& t) { t.choose(t.main().mnuCodeLoadPalette); }, Palette},
    {"CodeSavePalette", [](FileDialogFilters& t) { t.choose(t.main().mnuCodeSavePalette); }, Palette},
    {"PaletteEditorLoad",
     [](FileDialogFilters& t) {
         t.whileModal([](QDialog& d) {
             FileDialogFilters::click(static_cast<frmPalette&>(d).cmdLoad);
             d.close();
         });
         t.choose(t.main().mnuCodeEditPalette);
     },
     {{"IFS RGB Palette (*.map)", {"a.map"}},
      {"IFS Color Number Palette (*.ifp)", {"a.ifp"}},
      {"All Palettes (*.map; *.ifp)", {"a.ifp", "a.map"}}}},
    {"PaletteEditorSave",
     [](FileDialogFilters& t) {
         t.whileModal([](QDialog& d) {
             FileDialogFilters::click(static_cast<frmPalette&>(d).cmdSave);
             d.close();
         });
         t.choose(t.main().mnuCodeEditPalette);
     },
     Palette},
    {"GradientSave",
     [](FileDialogFilters& t) {
         t.choose(t.main().mnuColorsGradient);
         FileDialogFilters::click(frmPixelColoring::get().cmdSave);
     },
     {{"Gradient Text File (*.txt)", {"a.txt"}}}},
    {"GradientLoad",
     [](FileDialogFilters& t) {
         t.choose(t.main().mnuColorsGradient);
         FileDialogFilters::click(frmPixelColoring::get().cmdLoad);
     },
     {{"Gradient Text File (*.txt)", {"a.txt"}}}},
    {"ColorStealingOpenImage",
     [](FileDialogFilters& t) {
         t.choose(t.main().mnuCodeColorStealingOptions);
         FileDialogFilters::click(frmColorStealing::get().cmdFile);
     },
     {{AllImages, AllImageFiles},
      {"GIF images (*.gif)", {"a.gif"}},
      {"PNG images (*.png)", {"a.png"}},
      {"JPEG images (*.jpg; *.jpeg)", {"a.jpeg", "a.jpg"}},
      {"Bitmap images (*.bmp)", {"a.bmp"}}}},
    {"ColorStealingSaveImage",
     [](FileDialogFilters& t) {
         t.choose(t.main().mnuCodeColorStealingOptions);
         FileDialogFilters::click(frmColorStealing::get().cmdSave);
     },
     PictureSaves},
    {"PrintToPdf",
     [](FileDialogFilters& t) {
         t.whileModal([](QDialog& d) {
             auto& p = static_cast<frmPrint&>(d);
             p.cboPrinters->setCurrentIndex(p.cboPrinters->findText(frmPrint::pdfEntry()));
             FileDialogFilters::clickBox(p.chkwhat[3]);
             FileDialogFilters::click(p.cmdOk);
         });
         t.choose(t.main().mnuFilePrint);
     },
     {{"PDF files (*.pdf)", {"a.pdf"}}}},
    {"PrintToTextFile",
     [](FileDialogFilters& t) {
         t.whileModal([](QDialog& d) {
             auto& p = static_cast<frmPrint&>(d);
             FileDialogFilters::clickBox(p.chkText);
             FileDialogFilters::click(p.cmdOk);
         });
         t.choose(t.main().mnuFilePrint);
     },
     {{"Text files (*.txt)", {"a.txt"}}}},
    {"DetMovieSave",
     [](FileDialogFilters& t) {
         t.deterministic();
         t.choose(t.main().mnuFileSaveAnimGif);
         FileDialogFilters::click(frmAnimDetGif::get().cmdGo);
     },
     AnimatedGif},
    {"MovieSaveFrame",
     [](FileDialogFilters& t) {
         t.movieCreator();
         frmCombinations::get().mnuFileSaveFrame->trigger();
     },
     MovieFrames},
    {"MovieSaveAll",
     [](FileDialogFilters& t) {
         t.movieCreator();
         frmCombinations::get().mnuFileSaveAll->trigger();
     },
     MovieFrames},
    {"MovieSaveAnimatedGif",
     [](FileDialogFilters& t) {
         t.movieCreator();
         t.whileModal(
             [](QDialog& d) { FileDialogFilters::click(static_cast<frmAnimatedGifSize&>(d).cmdOk); });
         frmCombinations::get().mnuFileSaveAnimated->trigger();
     },
     AnimatedGif},
    {"LineFractalSavePoints",
     [](FileDialogFilters& t) {
         t.main().mnuDesignExample[0]->trigger();
         FileDialogFilters::click(frmLsystem::get().cmdSave);
     },
     {{"Line Fractal Points (*.txt)", {"a.txt"}}}},
    {"LineFractalOpenPoints",
     [](FileDialogFilters& t) {
         t.main().mnuDesignExample[0]->trigger();
         FileDialogFilters::click(frmLsystem::get().cmdOpen);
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

} // namespace
