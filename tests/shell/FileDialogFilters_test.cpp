// Every file dialog of the program, opened by its own command, as the real dialog shows it: the
// type list names each kind of file once, as the command describes it, and each type lists the
// files of its own patterns. Every save asks before it replaces the file it writes.
#include "colouring/frmColorStealing.h"
#include "colouring/frmPalette.h"
#include "colouring/frmPixelColoring.h"
#include "document/frmSaveIFSAs.h"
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
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <QDir>
#include <QFile>

#include <functional>
#include <map>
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
    using StartedProgramFixture::restart;
    using ProgramFixture::folder;

    void chaosGame() { choose(main().mnuNewChaosGame); }
    void deterministic() { choose(main().mnuDrawType[1]); }
    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // A check box takes the click on its box, however wide its caption.
    static void clickBox(QAbstractButton* box) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }
    // A modal window of the command, driven while it is shown.
    void whileModal(std::function<void(QDialog&)> steps) { answers.modalDrivers.push_back(std::move(steps)); }
    // A movie of three steps: four frames.
    void movieCreator() {
        choose(main().mnuFileNewMovie);
        frmCombinations::get().List1->setCurrentRow(0);
        frmCombinations::get().List2->setCurrentRow(1);
        frmCombinations::get().txtSteps->setText(QStringLiteral("3"));
    }
    // The current document added to the list under `name`, as a user adds it.
    void addToList(const QString& name) {
        whileModal([name](QDialog& d) {
            auto& dialog = static_cast<frmSaveIFSAs&>(d);
            dialog.txtName->selectAll();
            QTest::keyClicks(dialog.txtName, name);
            DialogCommands::click(dialog.cmdSave);
        });
        choose(main().mnuNames[1]);
    }
    // Answers asked before the command's dialog, ahead of those the test queued.
    void answerFirst(std::initializer_list<int> firstAnswers) {
        for (auto a = std::rbegin(firstAnswers); a != std::rend(firstAnswers); ++a)
            answers.messageAnswers.push_front(*a);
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
    {"MovieSaveDesignMovie",
     [](DialogCommands& t) {
         t.movieCreator();
         t.whileModal([](QDialog& d) {
             auto& options = static_cast<frmAnimatedGifSize&>(d);
             DialogCommands::clickBox(options.chkDesignMovie);
             DialogCommands::click(options.cmdOk);
         });
         frmCombinations::get().mnuFileSaveAnimated->trigger();
     },
     AnimatedGif},
    // A chaos-game list that has no file yet: the program started without a list.
    {"FileSaveChaosGameList",
     [](DialogCommands& t) {
         QFile::remove(t.folder.filePath(QStringLiteral("default.ifs")));
         t.restart();
         t.chaosGame();
         t.addToList(QStringLiteral("Game"));
         t.choose(t.main().mnuSaveIFS);
     },
     {{"Chaos Game text files (*.chg)", {"a.chg"}}}},
    {"FileSaveAsChaosGame",
     [](DialogCommands& t) {
         t.chaosGame();
         t.addToList(QStringLiteral("Game"));
         t.choose(t.main().mnuSaveIFSas);
     },
     {{"Chaos Game text files (*.chg)", {"a.chg"}}}},
    // Clearing a changed list offers to save it first: "Really delete all ...?" OK, then Yes.
    {"ClearListSave",
     [](DialogCommands& t) {
         t.addToList(QStringLiteral("Added"));
         t.answerFirst({platform::vbOK, platform::vbYes});
         t.choose(t.main().mnuNames[3]);
     },
     {{"IFS text files (*.ifs)", {"a.ifs"}}}},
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

// A save command of the table above, the type chosen in its dialog and the extension it stands for;
// the files it writes when "kept" is typed, where that is not kept and the extension, and files
// beside them that it does not write.
struct Save {
    const char* name;
    int type;
    const char* extension;
    QStringList written;
    QStringList beside;
};

void PrintTo(const Save& save, std::ostream* out) {
    *out << save.name;
}

const Command& commandNamed(const char* name) {
    for (const Command& command : Commands)
        if (QLatin1String(command.name) == QLatin1String(name)) return command;
    throw std::invalid_argument(name);
}

class SaveQuestions : public DialogCommands, public ::testing::WithParamInterface<Save> {
  protected:
    QStringList written() const {
        const Save& save = GetParam();
        return save.written.isEmpty() ? QStringList{QStringLiteral("kept") + QLatin1String(save.extension)}
                                      : save.written;
    }
    // Every file the save writes over, and the files beside them, each holding the user's own bytes.
    void userFiles() {
        for (const QString& name : written() + GetParam().beside + QStringList{QStringLiteral("unrelated.dat")}) {
            QFile file(samples.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
            file.write("the user's own " + name.toUtf8() + "\n");
        }
    }
    // The whole folder, hidden files included: each file's bytes by its name.
    std::map<QString, QByteArray> folderBytes() const {
        std::map<QString, QByteArray> bytes;
        for (const QString& name : QDir(samples.path()).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            QFile file(samples.filePath(name));
            bytes[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
        }
        return bytes;
    }
    // The one question before anything is replaced, naming the first file and counting the rest.
    QString question() const {
        const QStringList files = written();
        return files.size() == 1
                   ? files[0] + QStringLiteral(" already exists.\r\nDo you want to replace it?")
                   : files[0] + QStringLiteral(" and %1 more already exist.\r\nDo you want to replace them?")
                                    .arg(files.size() - 1);
    }
    // The questions asked about existing files.
    std::vector<platform::MessageRequest> replaceQuestions() const {
        std::vector<platform::MessageRequest> asked;
        for (const platform::MessageRequest& message : answers.messages)
            if (message.prompt.contains(QLatin1String(" already exist"))) asked.push_back(message);
        return asked;
    }
    // "kept" typed, the save's own type chosen, and the question answered.
    void save(int answer) {
        answers.answerFile(samples.filePath(QStringLiteral("kept")), GetParam().type);
        answers.messageAnswers.push_back(answer);
        commandNamed(GetParam().name).open(*this);
    }
};

const Save Saves[] = {
    {"FileSaveAs", 1, ".ifs", {}, {}},
    {"FileSaveCurrent", 1, ".ifs", {}, {}},
    {"FileSaveCurrentChaosGame", 1, ".chg", {}, {}},
    {"FileSaveChaosGameList", 1, ".chg", {}, {}},
    {"FileSaveAsChaosGame", 1, ".chg", {}, {}},
    {"ClearListSave", 1, ".ifs", {}, {}},
    {"FileSavePolygon", 1, ".gon", {}, {}},
    {"FileSaveFractalPicture", 2, ".png", {}, {}},
    {"FileSaveDesignPicture", 1, ".gif", {}, {}},
    {"PopupSaveImage", 4, ".bmp", {}, {}},
    {"CodeSavePalette", 1, ".map", {}, {}},
    {"PaletteEditorSave", 1, ".map", {}, {}},
    {"GradientSave", 1, ".txt", {}, {}},
    {"ColorStealingSaveImage", 3, ".jpg", {}, {}},
    {"PrintToPdf", 1, ".pdf", {}, {}},
    {"PrintToTextFile", 1, ".txt", {}, {}},
    {"DetMovieSave", 1, ".gif", {}, {}},
    {"MovieSaveFrame", 2, ".png", {}, {}},
    // Four frames, kept-1.gif .. kept-4.gif; kept.gif itself is never written.
    {"MovieSaveAll", 1, ".gif", {"kept-2.gif", "kept-4.gif"}, {"kept.gif"}},
    {"MovieSaveAnimatedGif", 1, ".gif", {}, {}},
    // The movie is new; the design movie beside it is the user's.
    {"MovieSaveDesignMovie", 1, ".gif", {"kept-design.gif"}, {}},
    {"LineFractalSavePoints", 1, ".txt", {}, {}},
};

// A name typed without its extension, over files the save would write: one question names them
// before any is written, No shows the dialog again, and the whole folder is left byte for byte.
TEST_P(SaveQuestions, ANameTypedWithoutItsExtensionAsksAboutTheFileWritten) {
    ASSERT_NO_FATAL_FAILURE(userFiles());
    const std::map<QString, QByteArray> before = folderBytes();
    save(platform::vbNo);
    const std::vector<platform::MessageRequest> asked = replaceQuestions();
    ASSERT_EQ(asked.size(), 1u) << (answers.messages.empty() ? std::string("no question")
                                                              : answers.lastMessage().prompt.toStdString());
    EXPECT_EQ(asked[0].prompt.toStdString(), question().toStdString());
    EXPECT_EQ(answers.files.size(), 2u) << "No shows the dialog again";
    EXPECT_TRUE(folderBytes() == before) << "a file was written, replaced or removed";
}

// Yes: every file whose bytes change was named by the question; nothing else in the folder changes.
TEST_P(SaveQuestions, YesReplacesOnlyTheFilesTheQuestionNamed) {
    ASSERT_NO_FATAL_FAILURE(userFiles());
    const std::map<QString, QByteArray> before = folderBytes();
    save(platform::vbYes);
    const std::vector<platform::MessageRequest> asked = replaceQuestions();
    ASSERT_EQ(asked.size(), 1u) << (answers.messages.empty() ? std::string("no question")
                                                              : answers.lastMessage().prompt.toStdString());
    EXPECT_EQ(asked[0].prompt.toStdString(), question().toStdString());
    const std::map<QString, QByteArray> after = folderBytes();
    const QStringList named = written();
    for (const auto& [name, bytes] : before) {
        const auto now = after.find(name);
        const bool changed = now == after.end() || now->second != bytes;
        if (changed) {
            EXPECT_TRUE(named.contains(name)) << name.toStdString() << " changed unasked";
        }
        // The files beside the one chosen are written once Yes was answered.
        if (!GetParam().written.isEmpty() && named.contains(name)) {
            EXPECT_TRUE(changed) << name.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EverySave, SaveQuestions, ::testing::ValuesIn(Saves),
                         [](const ::testing::TestParamInfo<Save>& info) { return info.param.name; });

} // namespace
