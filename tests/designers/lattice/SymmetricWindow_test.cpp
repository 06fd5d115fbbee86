// The "Symmetric Fractals" window: the group and n, the typed base map, an IFS of the fractals
// list with its list of names kept in step with the Fractals menu, Create, Cancel and Close.
#include "designers/DesignerFixture.h"
#include "designers/lattice/frmSymmetric.h"
#include "engine/frmHowMany.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "platform/PictureBox.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <vector>

using namespace platform;

namespace {

IfsRecord listEntry(const QString& name, int maps) {
    IfsRecord r;
    r.Name = name;
    r.MapCount = static_cast<std::int16_t>(maps);
    for (int i = 0; i < maps; ++i) {
        r.A[i] = r.D[i] = 0.3f;
        r.E[i] = 0.5f + 0.01f * static_cast<float>(i);
        r.P[i] = 1.0f / static_cast<float>(maps);
    }
    return r;
}

class SymmetricTest : public DesignerFixture {
  protected:
    void SetUp() override {
        DesignerFixture::SetUp();
        openExample(9);
    }

    frmSymmetric& w() { return frmSymmetric::get(); }
    void click(QWidget* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Option buttons take clicks on their circle.
    void clickOption(QRadioButton* o) {
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
    }
    void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }
    // n chosen with the keyboard in its drop-down list.
    void chooseN(int n) {
        QComboBox* c = w().cmbN;
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Home);
        for (int k = 2; k < n; ++k)
            QTest::keyClick(c, Qt::Key_Down);
        ASSERT_EQ(w().order(), n);
    }
    void chooseIfs(int index) {
        QComboBox* c = w().cmbIFSList;
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Home);
        for (int k = 0; k < index; ++k)
            QTest::keyClick(c, Qt::Key_Down);
    }
    // The fractals list as read from a file: its entries and the Fractals menu's items.
    void makeList(const std::vector<IfsRecord>& entries) {
        main().ClearIFSMenu();
        int k = 0;
        for (const IfsRecord& r : entries)
            g().FractalList[static_cast<std::size_t>(++k)] = r;
        main().SetIFSMenu(static_cast<std::int16_t>(k), 0);
    }
    QStringList listedNames() {
        QStringList names;
        for (int i = 0; i < w().cmbIFSList->count(); ++i)
            names << w().cmbIFSList->itemText(i);
        return names;
    }
    // Another window becomes active, then the designer again, from the Window menu.
    void activateAgain() {
        main().mnuWin[1]->trigger();
        main().mnuWin[21]->trigger();
        QApplication::processEvents();
    }
    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = QDir(folder.path()).filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
};

} // namespace

TEST_F(SymmetricTest, OpensWithTheCyclicGroupAndTheDefaultBaseMap) {
    frmSymmetric& f = w();
    MDIForm1& m = main();
    ASSERT_TRUE(f.Visible());
    EXPECT_EQ(f.Caption(), "Symmetric Fractals");
    EXPECT_TRUE(m.mnuWin[21]->isVisible());
    EXPECT_TRUE(m.mnuWin[21]->isChecked());
    EXPECT_EQ(g().ActiveWindowNumber, 21);
    EXPECT_FALSE(m.mnuWinAction[2]->isEnabled());
    EXPECT_FALSE(m.mnuWinAction[3]->isEnabled());
    EXPECT_EQ(f.Frame1->title(), "Symmetry Group");
    EXPECT_EQ(f.optGroup[0]->text(), "Dihedral Group Dn");
    EXPECT_TRUE(f.optGroup[1]->isChecked());
    ASSERT_EQ(f.cmbN->count(), 99);
    EXPECT_EQ(f.cmbN->itemText(0), "2");
    EXPECT_EQ(f.cmbN->itemText(98), "100");
    EXPECT_EQ(f.cmbN->currentText(), "2");
    EXPECT_TRUE(f.optBase[0]->isChecked());
    EXPECT_EQ(f.optBase[1]->text(), "Use IFS from Fractals List");
    EXPECT_TRUE(f.frmBase->isVisible());
    EXPECT_FALSE(f.frmList->isVisible());
    EXPECT_EQ(f.frmList->geometry(), f.frmBase->geometry());
    const char* texts[] = {"", "0.500", "0.000", "0.000", "0.500"};
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(f.txtMatrix[static_cast<std::size_t>(i)]->text(), texts[i]);
    EXPECT_EQ(f.txtE->text(), "1.000");
    EXPECT_EQ(f.txtF->text(), "0.000");
    EXPECT_EQ(f.cmdReset->text(), "Refresh List");
    EXPECT_EQ(f.cmdCreate->text(), "Create IFS");
}

TEST_F(SymmetricTest, CreateWithTheDefaultsGivesTheHalfTurn) {
    frmfunctions& t = frmfunctions::get();
    click(w().cmdCreate);
    const IfsRecord& ifs = g().CurrentIfs;
    ASSERT_EQ(ifs.MapCount, 2);
    EXPECT_EQ(ifs.A[1], -0.5f);
    EXPECT_EQ(ifs.D[1], -0.5f);
    EXPECT_EQ(ifs.E[1], -1.0f);
    EXPECT_NE(ifs.F[1], 0.0f); // the decimal full turn is not quite 2 pi
    EXPECT_EQ(ifs.P[0], 0.5f);
    EXPECT_EQ(ifs.Name, "Untitled");
    EXPECT_EQ(t.Caption(), "IFS [Untitled]");
    EXPECT_EQ(t.txtMaps->text(), "2");
    EXPECT_EQ(t.txta[1]->text(), "-0.500");
    EXPECT_EQ(t.txtb[1]->text(), "0.000");
    EXPECT_EQ(t.txtF[1]->text(), "0.000");
    EXPECT_EQ(t.txtProb[1]->text(), "0.500");
    EXPECT_TRUE(w().ifsCreated());
    EXPECT_TRUE(g().IfsModified);
    EXPECT_TRUE(main().mnuRun->isEnabled());
    EXPECT_NE(QApplication::focusWidget(), w().Picture1) << "the picture acts on no key";

    // Cyclic n = 4: four quarter turns with p 0.25.
    chooseN(4);
    click(w().cmdCreate);
    ASSERT_EQ(ifs.MapCount, 4);
    EXPECT_EQ(t.txtMaps->text(), "4");
    EXPECT_EQ(t.txtC[1]->text(), "0.500");
    EXPECT_EQ(t.txtF[1]->text(), "1.000");
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(t.txtProb[i]->text(), "0.250");
    EXPECT_EQ(ifs.P[3], 0.25f);

    // Dihedral n = 2: the two turns and the mirrors in both axes.
    clickOption(w().optGroup[0]);
    EXPECT_NE(QApplication::focusWidget(), w().Picture1) << "the picture acts on no key";
    chooseN(2);
    click(w().cmdCreate);
    ASSERT_EQ(ifs.MapCount, 4);
    EXPECT_EQ(ifs.D[2], -0.5f);
    EXPECT_EQ(ifs.E[2], 1.0f);
    EXPECT_EQ(ifs.E[3], -1.0f);
    EXPECT_EQ(ifs.P[2], 0.25f);
}

TEST_F(SymmetricTest, DihedralGroupStopsAtFifty) {
    clickOption(w().optGroup[0]);
    chooseN(50);
    click(w().cmdCreate);
    EXPECT_EQ(g().CurrentIfs.MapCount, 100);
    EXPECT_EQ(g().CurrentIfs.P[99], 0.01f);
    EXPECT_TRUE(answers.messages.empty());

    const IfsRecord before = g().CurrentIfs;
    chooseN(51);
    click(w().cmdCreate);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().prompt, "Maximum allowed n for dihedral group is  50");
    EXPECT_EQ(answers.lastMessage().title, "Error");
    EXPECT_EQ(QApplication::focusWidget(), w().cmbN);
    EXPECT_EQ(g().CurrentIfs.MapCount, 100);
    EXPECT_EQ(g().CurrentIfs.A[1], before.A[1]);

    // The same n is fine for the cyclic group.
    clickOption(w().optGroup[1]);
    click(w().cmdCreate);
    EXPECT_EQ(g().CurrentIfs.MapCount, 51);
}

TEST_F(SymmetricTest, TypedBaseMapIsEvaluatedAndABadBoxIsShown) {
    frmSymmetric& f = w();
    type(f.txtMatrix[2], "1/4");
    type(f.txtF, "sqrt(0.25)");
    click(f.cmdCreate);
    ASSERT_TRUE(answers.messages.empty());
    EXPECT_EQ(g().CurrentIfs.B[0], 0.25f);
    EXPECT_EQ(g().CurrentIfs.F[0], 0.5f);
    EXPECT_EQ(g().CurrentIfs.F[1], -0.5f);

    const IfsRecord before = g().CurrentIfs;
    const struct {
        QLineEdit* box;
        const char* text;
    } cases[] = {{f.txtMatrix[3], "Cannot evaluate one of the matrix value.   "},
                 {f.txtE, "Cannot evaluate x-coordinate of translate vector.   "},
                 {f.txtF, "Cannot evaluate y-coordinate of translate vector.   "}};
    for (const auto& c : cases) {
        const QString good = c.box->text();
        type(c.box, "0.5+");
        click(f.cmdCreate);
        ASSERT_FALSE(answers.messages.empty());
        EXPECT_EQ(answers.lastMessage().prompt, c.text);
        EXPECT_EQ(answers.lastMessage().title, "Error");
        // The box gets the focus with its text selected, ready for a new value.
        EXPECT_EQ(QApplication::focusWidget(), c.box);
        EXPECT_EQ(c.box->selectedText(), "0.5+");
        EXPECT_EQ(g().CurrentIfs.MapCount, before.MapCount);
        EXPECT_EQ(g().CurrentIfs.F[1], before.F[1]);
        type(c.box, good);
    }
    EXPECT_EQ(answers.messages.size(), 3u);
}

TEST_F(SymmetricTest, CancelGivesBackTheDocumentAndCloseKeepsTheFractal) {
    MDIForm1& m = main();
    // Closed with nothing built, then opened again from the menu over the document to give back.
    click(w().cmdCancel);
    ASSERT_FALSE(w().Visible());
    g().CurrentIfs.Name = "Before";
    g().CurrentIfs.MapCount = 1;
    chooseExampleByMouse(9);
    ASSERT_TRUE(w().Visible());
    click(w().cmdCreate);
    chooseN(3);
    click(w().cmdCreate);
    ASSERT_EQ(g().CurrentIfs.MapCount, 3);
    click(w().cmdCancel);
    EXPECT_EQ(g().CurrentIfs.Name, "Before");
    EXPECT_EQ(g().CurrentIfs.MapCount, 1);
    EXPECT_FALSE(w().Visible());
    EXPECT_FALSE(m.mnuWin[21]->isVisible());
    for (QAction* item : m.mnuDesignExample)
        EXPECT_TRUE(item->isEnabled());

    // The window comes back as it was left; Close keeps the fractal.
    chooseExampleByMouse(9);
    EXPECT_EQ(w().order(), 3);
    click(w().cmdCreate);
    click(w().cmdClose);
    EXPECT_FALSE(w().Visible());
    EXPECT_EQ(g().CurrentIfs.MapCount, 3);
    EXPECT_EQ(g().CurrentIfs.Name, "Untitled");
    EXPECT_FALSE(w().ifsCreated());
}

TEST_F(SymmetricTest, ListedIfsWithItsLimits) {
    frmSymmetric& f = w();
    makeList({listEntry("Three", 3), listEntry("Hundred", 100)});
    clickOption(f.optBase[1]);
    // The two pairs of options are apart: the group stays as it was.
    EXPECT_FALSE(f.optBase[0]->isChecked());
    EXPECT_TRUE(f.optGroup[1]->isChecked());
    EXPECT_TRUE(f.frmList->isVisible());
    EXPECT_FALSE(f.frmBase->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), f.cmbIFSList);
    EXPECT_EQ(listedNames(), QStringList({"Three", "Hundred"}));
    EXPECT_EQ(f.cmbIFSList->currentIndex(), 0);

    chooseN(33);
    click(f.cmdCreate);
    const IfsRecord& ifs = g().CurrentIfs;
    ASSERT_EQ(ifs.MapCount, 99);
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_EQ(ifs.Name, "Untitled");
    EXPECT_EQ(frmfunctions::get().txtMaps->text(), "99");
    // The listed entry itself is left alone.
    EXPECT_EQ(g().FractalList[1].MapCount, 3);
    EXPECT_EQ(g().FractalList[1].Name, "Three");

    const struct {
        int group; // index of optGroup
        int n;
        const char* text;
    } refused[] = {{1, 34, "n can be at most 33"}, {0, 17, "n can be at most 16"}};
    for (const auto& c : refused) {
        clickOption(f.optGroup[static_cast<std::size_t>(c.group)]);
        chooseN(c.n);
        click(f.cmdCreate);
        ASSERT_FALSE(answers.messages.empty());
        EXPECT_EQ(answers.lastMessage().prompt, c.text);
        EXPECT_EQ(answers.lastMessage().title, "Warning");
        EXPECT_EQ(ifs.MapCount, 99);
    }
    chooseN(16);
    click(f.cmdCreate);
    EXPECT_EQ(ifs.MapCount, 96);
    // The dihedral limit of the group comes first.
    chooseN(51);
    click(f.cmdCreate);
    EXPECT_EQ(answers.lastMessage().prompt, "Maximum allowed n for dihedral group is  50");

    // A hundred maps leave no room for any group.
    chooseIfs(1);
    for (const auto& [group, text] :
         {std::pair{1, "n can be at most 1"}, std::pair{0, "n can be at most 0"}}) {
        clickOption(f.optGroup[static_cast<std::size_t>(group)]);
        chooseN(2);
        click(f.cmdCreate);
        EXPECT_EQ(answers.lastMessage().prompt, text);
        EXPECT_EQ(ifs.MapCount, 96);
    }
    // Back to the base map.
    clickOption(f.optBase[0]);
    EXPECT_TRUE(f.frmBase->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), f.txtMatrix[1]);
}

TEST_F(SymmetricTest, ListOfNamesFollowsTheFractalsList) {
    frmSymmetric& f = w();
    MDIForm1& m = main();
    makeList({listEntry("Fern", 2), listEntry("Leaf", 3)});
    clickOption(f.optBase[1]);
    ASSERT_EQ(listedNames(), QStringList({"Fern", "Leaf"}));

    // Opening a list file while the window is active shows the new names at once.
    answers.answerFile(testDataPath("lists/worked.ifs"));
    m.mnuOpen->trigger();
    QApplication::processEvents();
    EXPECT_EQ(listedNames(), QStringList({"Triangle", "Leaf"}));

    // Opened while another window is active: the names follow when the designer is active again.
    m.mnuWin[1]->trigger();
    QApplication::processEvents();
    answers.answerFile(writeFile("trees.ifs", "Oak {\n 0.5 0 0 0.5 0 0\n}\nAsh {\n 0.5 0 0 0.5 0.5 0\n}\n"
                                              "Elm {\n 0.5 0 0 0.5 0 0.5\n}\n"));
    m.mnuOpen->trigger();
    QApplication::processEvents();
    EXPECT_EQ(listedNames(), QStringList({"Triangle", "Leaf"}));
    m.mnuWin[21]->trigger();
    QApplication::processEvents();
    EXPECT_EQ(listedNames(), QStringList({"Oak", "Ash", "Elm"}));

    // An entry added while the window is hidden: the count differs at the next activation.
    chooseIfs(2);
    click(f.cmdClose);
    makeList({listEntry("Oak", 1), listEntry("Ash", 1), listEntry("Elm", 1), listEntry("Yew", 1)});
    openExample(9);
    EXPECT_EQ(listedNames(), QStringList({"Oak", "Ash", "Elm", "Yew"}));
    EXPECT_EQ(f.cmbIFSList->currentIndex(), 0);

    // A later name changed with the same count is only seen by Refresh List.
    makeList({listEntry("Oak", 1), listEntry("Ash", 1), listEntry("Elm", 1), listEntry("Fir", 1)});
    activateAgain();
    EXPECT_EQ(f.cmbIFSList->itemText(3), "Yew");
    chooseIfs(2);
    click(f.cmdReset);
    EXPECT_EQ(f.cmbIFSList->itemText(3), "Fir");
    EXPECT_EQ(f.cmbIFSList->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), f.cmbIFSList);
}

TEST_F(SymmetricTest, AChoiceOfAnEntryThatChangedBuildsNothing) {
    frmSymmetric& f = w();
    makeList({listEntry("Fern", 2), listEntry("Leaf", 3), listEntry("Bush", 4)});
    clickOption(f.optBase[1]);
    chooseIfs(2);
    click(f.cmdCreate);
    ASSERT_EQ(g().CurrentIfs.MapCount, 8);

    // The chosen entry is renamed, then the list shortened, while the window stays active: the
    // list of names is not refreshed by an activation, so the choice is checked when it is used.
    const struct {
        std::vector<IfsRecord> list;
        QStringList names;
    } changes[] = {
        {{listEntry("Fern", 2), listEntry("Leaf", 3), listEntry("Tree", 4)}, {"Fern", "Leaf", "Tree"}},
        {{listEntry("Fern", 2), listEntry("Leaf", 3)}, {"Fern", "Leaf"}}};
    for (const auto& c : changes) {
        chooseIfs(2);
        makeList(c.list);
        answers.messages.clear();
        click(f.cmdCreate);
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_EQ(answers.lastMessage().prompt, "The fractals list has changed.   \r\nChoose the IFS again.");
        EXPECT_EQ(answers.lastMessage().title, "Warning");
        EXPECT_EQ(g().CurrentIfs.MapCount, 8);
        EXPECT_EQ(listedNames(), c.names);
        EXPECT_EQ(f.cmbIFSList->currentIndex(), 0);
    }
    // The first entry chosen again builds from the list as it now is.
    click(f.cmdCreate);
    EXPECT_EQ(g().CurrentIfs.MapCount, 4);

    // An emptied list offers nothing to build from.
    main().mnuNames_Click(3);
    answers.messages.clear();
    click(f.cmdCreate);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().prompt, "The fractals list is empty.   ");
    EXPECT_EQ(f.cmbIFSList->count(), 0);
    EXPECT_EQ(g().CurrentIfs.MapCount, 4);
}

TEST_F(SymmetricTest, HelpOpensItsPage) {
    click(w().cmdHelp);
    // The program folder of the test has no help pages.
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().title, "Help Error");
    EXPECT_NE(QApplication::focusWidget(), w().Picture1) << "the picture acts on no key";
    EXPECT_TRUE(QFile::exists(resourcePath("help/howtoCreateSymmetricFractal.html")));
}

TEST_F(SymmetricTest, PictureOfTheWindowAndOfASymmetricFractal) {
    const QString shots = qEnvironmentVariable("QUILLORY_SHOTS");
    if (shots.isEmpty()) GTEST_SKIP() << "QUILLORY_SHOTS not set";
    MDIForm1& m = main();
    m.resize(1400, 900);
    frmFractal& fr = frmFractal::get();
    fr.Show();
    fr.Move(6000, 100, 9600, 9600);
    frmSymmetric& f = w();
    f.Move(100, 100);
    f.Show();
    clickOption(f.optGroup[0]);
    chooseN(5);
    type(f.txtMatrix[1], "0.4");
    type(f.txtMatrix[2], "0.15");
    type(f.txtMatrix[3], "-0.1");
    type(f.txtMatrix[4], "0.4");
    type(f.txtE, "0.6");
    type(f.txtF, "0.2");
    click(f.cmdCreate);
    answers.modalDrivers.push_back([](QDialog& d) {
        auto& dialog = static_cast<frmHowMany&>(d);
        dialog.txtPlay->selectAll();
        QTest::keyClicks(dialog.txtPlay, "200000");
        QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
    });
    m.mnuDrawFixedNumber->trigger();
    QApplication::processEvents();
    m.grab().save(shots + "/symmetric_window_and_fractal.png");
    f.frame()->grab().save(shots + "/symmetric_window.png");
    makeList({listEntry("Three", 3), listEntry("Hundred", 100)});
    clickOption(f.optBase[1]);
    f.frame()->grab().save(shots + "/symmetric_window_list.png");
}
