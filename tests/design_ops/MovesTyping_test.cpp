// What is typed into the moves editor's ratio and angle boxes belongs to the chaos game it was typed
// for: a command reads it there first, a click into another window leaves the box, nothing of it
// reaches a document that replaces that game, and what the editor writes into the game is unsaved
// work until its OK counts it. Keys go through the window, as a desktop sends them.
#include "design_ops/frmScaleCG.h"
#include "design_window/frmDesign.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "support/StartedProgram.h"
#include "support/WindowKeys.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <functional>
#include <ostream>

namespace {

constexpr int TurningSquare = 3; // every move S then R, ratio 0.5, 90 degrees
constexpr int PentagonGame = 4;  // every move S alone, ratio 0.382

// The program started on its own chaos-game list, Turning Square shown and the moves editor opened
// on its first move from the Design menu.
class MovesTypingTest : public StartedProgramFixture {
  public:
    // For the steps that tables of commands hold.
    using ProgramFixture::addDataFile;
    using ProgramFixture::answers;
    using ProgramFixture::main;

    void addStartingList() override {
        QFile::copy(resourcePath("default.chg"), QDir(folder.path()).filePath("default.chg"));
    }
    void SetUp() override {
        StartedProgramFixture::SetUp();
        openEditorOn(TurningSquare);
    }

    void openEditorOn(int entry) {
        choose(main().mnuNames[static_cast<std::size_t>(4 + entry)]);
        choose(main().mnuDesignCGMoves);
        ASSERT_TRUE(editor().Visible());
        answers.messages.clear();
    }

    static frmScaleCG& editor() { return frmScaleCG::get(); }
    static frmfunctions& table() { return frmfunctions::get(); }

    std::vector<QString> titles() const {
        std::vector<QString> texts;
        for (const auto& m : answers.messages)
            texts.push_back(m.title);
        return texts;
    }
};

// The document and the rows of the IFS window that show it.
std::string shownDocument() {
    const IfsRecord& ifs = g().CurrentIfs;
    const frmfunctions& t = frmfunctions::get();
    QString text =
        QStringLiteral("%1, %2 maps, mode %3\n").arg(ifs.Name).arg(ifs.MapCount).arg(g().ChaosGameMode);
    for (int i = 0; i < ifs.MapCount; ++i) {
        for (float v :
             {ifs.A[i], ifs.B[i], ifs.C[i], ifs.D[i], ifs.E[i], ifs.F[i], ifs.Ratio[i], ifs.Angle[i]})
            text += QString::number(v) + QLatin1Char(' ');
        text += ifs.move(i, 1) + ifs.move(i, 2) + ifs.move(i, 3) + ifs.move(i, 4) + QStringLiteral(" |");
        for (const QLineEdit* box : {t.txta[i], t.txtb[i], t.txtC[i], t.txtD[i], t.txtE[i], t.txtF[i]})
            text += QLatin1Char(' ') + box->text();
        text += QLatin1Char('\n');
    }
    return text.toStdString();
}

enum class Box { Factor, Angle };

void PrintTo(Box b, std::ostream* os) {
    *os << (b == Box::Factor ? "Factor" : "Angle");
}

// Types over the box of the editor's first move: 0.3 for the factor, 45 for the angle.
void typeInto(Box b) {
    frmScaleCG& e = frmScaleCG::get();
    typeOver(b == Box::Factor ? e.txtS : e.txtRotate,
             b == Box::Factor ? QStringLiteral("0.3") : QStringLiteral("45"));
}

// The first move holds the typed value: the record, its coefficients and its row.
void expectTaken(Box b) {
    const IfsRecord& ifs = g().CurrentIfs;
    const frmfunctions& t = frmfunctions::get();
    if (b == Box::Factor) {
        EXPECT_FLOAT_EQ(ifs.Ratio[0], 0.3f);
        EXPECT_NEAR(ifs.C[0], 0.3f, 1e-6); // scaled by 0.3, then turned a quarter
        EXPECT_EQ(t.txtE[0]->text(), "0.300");
    } else {
        EXPECT_FLOAT_EQ(ifs.Angle[0], 45);
        EXPECT_NEAR(ifs.A[0], 0.5f * std::sqrt(0.5f), 1e-6);
        EXPECT_EQ(t.txtF[0]->text(), "45.00");
    }
}

struct Replacing {
    const char* name;
    std::function<void(MovesTypingTest&)> command;
    bool asks; // about the unsaved work, answered as given
    // Done before the game is shown and the editor opened, when the command needs it.
    std::function<void(MovesTypingTest&)> prepare = nullptr;
};

void PrintTo(const Replacing& c, std::ostream* os) {
    *os << c.name;
}

const Replacing ReplacingCommands[] = {
    {"NewIfs", [](MovesTypingTest& t) { t.choose(t.main().mnuNewIFS); }, true},
    {"NewChaosGame", [](MovesTypingTest& t) { t.choose(t.main().mnuNewChaosGame); }, true},
    {"Open",
     [](MovesTypingTest& t) {
         t.answers.answerFile(t.addDataFile("lists/worked.chg", "spiral.chg"));
         t.choose(t.main().mnuOpen);
     },
     true},
    {"ListEntry", [](MovesTypingTest& t) { t.choose(t.main().mnuNames[4 + PentagonGame]); }, true},
};

class ReplacedWithAValueTyped : public MovesTypingTest,
                                public ::testing::WithParamInterface<std::tuple<Replacing, Box>> {};

} // namespace

// The value is taken into the game it was typed for, which then has unsaved work to ask about;
// Cancel keeps that game. Going on, the new document is the one the command makes without typing.
TEST_P(ReplacedWithAValueTyped, TheNewDocumentIsTheCommandsOwn) {
    const auto& [c, box] = GetParam();
    const auto prepare = [&] {
        if (!c.prepare) return;
        c.prepare(*this);
        openEditorOn(TurningSquare);
    };
    prepare();
    c.command(*this);
    ASSERT_TRUE(answers.messages.empty()) << "nothing was unsaved";
    const std::string commandsOwn = shownDocument();

    restart();
    openEditorOn(TurningSquare);
    prepare();
    typeInto(box);
    if (c.asks) {
        answers.messageAnswers.push_back(platform::vbCancel);
        c.command(*this);
        EXPECT_EQ(titles(), std::vector<QString>{QStringLiteral("Continue without saving?")});
        EXPECT_EQ(g().CurrentIfs.Name, "Turning Square");
        expectTaken(box);
        answers.messages.clear();
    }
    c.command(*this);
    EXPECT_EQ(titles().size(), c.asks ? 1u : 0u);
    EXPECT_EQ(shownDocument(), commandsOwn);
}

INSTANTIATE_TEST_SUITE_P(Commands, ReplacedWithAValueTyped,
                         ::testing::Combine(::testing::ValuesIn(ReplacingCommands),
                                            ::testing::Values(Box::Factor, Box::Angle)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Box::Factor ? "Factor" : "Angle");
                         });

class ReadWithAValueTyped : public MovesTypingTest, public ::testing::WithParamInterface<Box> {};

// Draw reads the typed value as the move's own, and the box keeps the keys.
TEST_P(ReadWithAValueTyped, DrawDrawsIt) {
    typeInto(GetParam());
    stopWhenCounted(2000);
    choose(main().mnuRun);
    expectTaken(GetParam());
    EXPECT_GT(main().PointCount, 2000);
    EXPECT_TRUE(answers.messages.empty());
}

TEST_P(ReadWithAValueTyped, SaveWritesIt) {
    typeInto(GetParam());
    const QString file = QDir(folder.path()).filePath("saved.chg");
    answers.answerFile(file);
    choose(main().mnuSaveCurrent);
    expectTaken(GetParam());
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString firstMove = QString::fromLatin1(saved.readAll()).split(QLatin1Char('\n')).value(1);
    EXPECT_TRUE(firstMove.contains(GetParam() == Box::Factor ? QStringLiteral("0.300000  90.000000")
                                                             : QStringLiteral("0.500000  45.000000")))
        << firstMove.toStdString();
    // Saved, the game has nothing left to ask about.
    answers.messages.clear();
    choose(main().mnuNames[4 + PentagonGame]);
    EXPECT_TRUE(answers.messages.empty());
}

// A click into another window of the program leaves the box: the typed value is taken then, and
// stays through the editor's activation by a click back into the box and a Tab.
TEST_P(ReadWithAValueTyped, AClickIntoAnotherWindowLeavesTheBox) {
    typeInto(GetParam());
    QWidget* fractal = frmFractal::get().picfractal;
    QTest::mouseClick(fractal, Qt::LeftButton, {}, QPoint(fractal->width() / 2, fractal->height() / 2));
    QApplication::processEvents();
    expectTaken(GetParam());
    QLineEdit* box = GetParam() == Box::Factor ? editor().txtS : editor().txtRotate;
    QTest::mouseClick(box, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(box->text(), GetParam() == Box::Factor ? "0.300" : "45");
    keyThroughWindow(main(), Qt::Key_Tab);
    expectTaken(GetParam());
    EXPECT_TRUE(answers.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Boxes, ReadWithAValueTyped, ::testing::Values(Box::Factor, Box::Angle),
                         [](const auto& info) {
                             return std::string(info.param == Box::Factor ? "Factor" : "Angle");
                         });

// A ratio taken by Enter is in the game at once: Exit asks about it, and Cancel keeps the program;
// a list entry asks too. OK counts it as an edit; after that the question is the usual one.
TEST_F(MovesTypingTest, AChangeTheOpenEditorAppliedIsUnsavedWork) {
    typeOver(editor().txtS, QStringLiteral("0.3"));
    keyThroughWindow(*editor().txtS, Qt::Key_Return);
    ASSERT_FLOAT_EQ(g().CurrentIfs.Ratio[0], 0.3f);
    EXPECT_EQ(g().EditCount, 0);

    answers.messageAnswers.push_back(platform::vbCancel);
    choose(main().mnuExit);
    EXPECT_EQ(titles(), std::vector<QString>{QStringLiteral("Continue without saving?")});
    EXPECT_TRUE(main().isVisible());
    EXPECT_FLOAT_EQ(g().CurrentIfs.Ratio[0], 0.3f);

    answers.messages.clear();
    answers.messageAnswers.push_back(platform::vbCancel);
    choose(main().mnuNames[4 + PentagonGame]);
    EXPECT_EQ(titles(), std::vector<QString>{QStringLiteral("Continue without saving?")});
    EXPECT_EQ(g().CurrentIfs.Name, "Turning Square");

    QTest::mouseClick(editor().cmdOk, Qt::LeftButton);
    EXPECT_EQ(g().EditCount, 1);
    EXPECT_TRUE(g().IfsModified);
}

// Cancel puts back the game the editor opened on: nothing is left to ask about.
TEST_F(MovesTypingTest, CancelLeavesNothingUnsaved) {
    typeOver(editor().txtS, QStringLiteral("0.3"));
    keyThroughWindow(*editor().txtS, Qt::Key_Return);
    QTest::mouseClick(editor().cmdCancel, Qt::LeftButton);
    ASSERT_FLOAT_EQ(g().CurrentIfs.Ratio[0], 0.5f);
    choose(main().mnuNames[4 + PentagonGame]);
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_EQ(g().CurrentIfs.Name, "Pentagon Game");
}

// Another game shown in the open editor: the angle box and its slider take input exactly when its
// move turns, the ratio's when it scales.
TEST_F(MovesTypingTest, AnotherGameEnablesTheBoxesItsMoveUses) {
    for (const int entry : {1, TurningSquare, PentagonGame, TurningSquare}) {
        SCOPED_TRACE(entry);
        choose(main().mnuNames[static_cast<std::size_t>(4 + entry)]);
        const bool turns = entry == TurningSquare;
        ASSERT_EQ(editor().chkStep[2]->isChecked(), turns);
        EXPECT_EQ(editor().txtRotate->isEnabled(), turns);
        EXPECT_EQ(editor().sliRotate->isEnabled(), turns);
        EXPECT_TRUE(editor().txtS->isEnabled());
        EXPECT_TRUE(editor().sliScale->isEnabled());
    }
    // Typed into, the angle box turns the move.
    typeOver(editor().txtRotate, QStringLiteral("45"));
    keyThroughWindow(*editor().txtRotate, Qt::Key_Return);
    EXPECT_FLOAT_EQ(g().CurrentIfs.Angle[0], 45);
}
