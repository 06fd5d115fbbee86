// The count box holds the keys from start-up: commands that change or restore the number of maps
// write it while the user is in it, and leaving it afterwards applies only what the user typed.
#include "designers/line_tree/frmKoch.h"
#include "function_table/frmfunctions.h"
#include "support/Menus.h"
#include "support/StartedProgram.h"
#include "support/WindowKeys.h"
#include "support/Waits.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <numeric>

namespace {

class CountBoxTest : public StartedProgramFixture {
  public:
    // The next message box is answered OK (the unsaved edit is given up).
    void answerOk() { answers.messageAnswers.push_back(platform::vbOK); }
    void answerFile(const QString& path) { answers.answerFile(path); }

  protected:
    void SetUp() override {
        StartedProgramFixture::SetUp();
        ASSERT_EQ(g().CurrentIfs.Name, "Triangle");
        ASSERT_EQ(g().CurrentIfs.MapCount, 3);
    }

    static frmfunctions& table() { return frmfunctions::get(); }

    // A value of map 1 typed and committed, which selects map 1; then a click into the count box.
    void selectMapOneAndEnterTheCountBox() {
        ftable::TableBox* b = table().txtb[1];
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
        b->selectAll();
        typeThroughWindow(*b, QStringLiteral("0.1"));
        keyThroughWindow(*b, Qt::Key_Return);
        ASSERT_EQ(g().SelectedMap, 1);
        ASSERT_TRUE(g().IsMapSelected);
        QTest::mouseClick(table().txtMaps, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_SOON(QApplication::focusWidget() == table().txtMaps, "the keys on table().txtMaps");
    }
};

struct CountCommand {
    const char* name;
    std::function<void(CountBoxTest&, MDIForm1&)> give;
    int maps;      // what the command leaves
    bool undoable; // whether Edit > Undo (or Redo) is offered afterwards
};

void PrintTo(const CountCommand& c, std::ostream* os) {
    *os << c.name;
}

class CountCommands : public CountBoxTest, public ::testing::WithParamInterface<CountCommand> {};

// The command's maps stay when the focus moves on from the count box: no map is added at random or
// dropped, the probabilities still add up to 1, and no message comes.
TEST_P(CountCommands, LeavingTheCountBoxAfterwardsKeepsTheMaps) {
    selectMapOneAndEnterTheCountBox();
    const CountCommand& command = GetParam();
    command.give(*this, main());
    QApplication::processEvents();
    const IfsRecord& ifs = g().CurrentIfs;
    ASSERT_EQ(ifs.MapCount, command.maps);
    const IfsRecord before = ifs;
    EXPECT_EQ(table().txtMaps->text(), QString::number(command.maps));
    answers.messages.clear();

    // The focus moves on, by a click into a bounds box (a cell of another map would drop the undo).
    ftable::TableBox* other = table().txtWin[0];
    QTest::mouseClick(other, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_SOON(QApplication::focusWidget() == other, "the keys on other");
    EXPECT_EQ(ifs.MapCount, command.maps);
    EXPECT_EQ(table().txtMaps->text(), QString::number(command.maps));
    for (int i = 0; i < ifs.MapCount; ++i) {
        EXPECT_FLOAT_EQ(ifs.E[i], before.E[i]) << "map " << i;
        EXPECT_FLOAT_EQ(ifs.P[i], before.P[i]) << "map " << i;
    }
    const float sum = std::accumulate(ifs.P.begin(), ifs.P.begin() + ifs.MapCount, 0.0f);
    EXPECT_NEAR(sum, 1.0f, 1e-4f);
    for (const auto& message : answers.messages)
        ADD_FAILURE() << message.title.toStdString() << ": " << message.prompt.toStdString();
    EXPECT_EQ(main().mnuUndo->isEnabled(), command.undoable);
}

CountCommand undone(const char* name, QAction* MDIForm1::*item, int maps, bool redoable = true) {
    return {name,
            [item](CountBoxTest& t, MDIForm1& m) {
                t.choose(m.*item);
                t.choose(m.mnuUndo);
            },
            maps, redoable};
}

CountCommand done(const char* name, QAction* MDIForm1::*item, int maps) {
    return {name, [item](CountBoxTest& t, MDIForm1& m) { t.choose(m.*item); }, maps, true};
}

INSTANTIATE_TEST_SUITE_P(
    FunctionTable, CountCommands,
    ::testing::Values(done("Clear", &MDIForm1::mnuDesignClear, 2),
                      undone("ClearUndone", &MDIForm1::mnuDesignClear, 3, false),
                      done("Duplicate", &MDIForm1::mnuDesignDuplicate, 4),
                      undone("DuplicateUndone", &MDIForm1::mnuDesignDuplicate, 3),
                      done("NewTransformation", &MDIForm1::mnuDesignNew, 4),
                      undone("NewTransformationUndone", &MDIForm1::mnuDesignNew, 3),
                      CountCommand{"ListEntry",
                                   [](CountBoxTest& t, MDIForm1& m) {
                                       t.answerOk();
                                       t.choose(m.mnuNames[std::size_t(4 + 2)]);
                                   },
                                   4, false},
                      CountCommand{"DesignerCreate",
                                   [](CountBoxTest& t, MDIForm1& m) {
                                       t.answerOk();
                                       m.mnuDesignExample[4]->trigger();
                                       QApplication::processEvents();
                                       QTest::mouseClick(frmKoch::get().cmdCreate, Qt::LeftButton);
                                       QApplication::processEvents();
                                       QTest::mouseClick(frmKoch::get().cmdClose, Qt::LeftButton);
                                       QApplication::processEvents();
                                       m.mnuWin[0]->trigger();
                                       QApplication::processEvents();
                                   },
                                   4, false},
                      CountCommand{"Open",
                                   [](CountBoxTest& t, MDIForm1& m) {
                                       t.answerOk();
                                       t.answerFile(testDataPath(QStringLiteral("lists/movie.ifs")));
                                       t.choose(m.mnuOpen);
                                   },
                                   3, false}),
    [](const ::testing::TestParamInfo<CountCommand>& info) { return std::string(info.param.name); });

} // namespace
