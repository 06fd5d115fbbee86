// The IFS window after a designer changed the number of maps: Cancel, Close and a list entry leave
// the table laid out as the same IFS is laid out when shown in a fresh program.
#include "designers/DesignerFixture.h"
#include "designers/lattice/frmBoxFractal.h"
#include "designers/lattice/frmSymmetric.h"
#include "designers/line_tree/frmBinaryTree.h"
#include "function_table/frmfunctions.h"
#include "platform/PictureBox.h"
#include "support/Triangle.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <ostream>
#include <string>

namespace {

void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
}
// Option buttons take clicks on their circle.
void clickOption(QAbstractButton* o) {
    QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
}

// ---- the designers, each set up for a build of more maps than the shown entry, then of three ----

void symmetricN(int n) {
    QComboBox* c = frmSymmetric::get().cmbN;
    c->setFocus();
    QTest::keyClick(c, Qt::Key_Home);
    for (int k = 2; k < n; ++k)
        QTest::keyClick(c, Qt::Key_Down);
}
void cyclicTen() {
    clickOption(frmSymmetric::get().optGroup[1]);
    symmetricN(10);
}
// The shown entry, the only one of the list, under the 32 symmetries of D16.
void dihedralSixteenOfTheEntry() {
    clickOption(frmSymmetric::get().optBase[1]);
    clickOption(frmSymmetric::get().optGroup[0]);
    symmetricN(16);
}
void cyclicThree() {
    clickOption(frmSymmetric::get().optBase[0]);
    clickOption(frmSymmetric::get().optGroup[1]);
    symmetricN(3);
}

void randomTree() {
    frmBinaryTree& b = frmBinaryTree::get();
    clickOption(b.optRandom);
    b.txtAngle->setText(QStringLiteral("135"));
    b.txtRatio->setText(QStringLiteral("0.5"));
}
void deterministicTree() {
    clickOption(frmBinaryTree::get().optDet);
}

void sixBySixBoxes() {
    clickOption(frmBoxFractal::get().optsize[6]);
}
// Two by two with the lower left box taken away.
void threeBoxes() {
    frmBoxFractal& w = frmBoxFractal::get();
    clickOption(w.optsize[2]);
    QTest::mouseClick(w.picBox, Qt::LeftButton, {}, QPoint(50, 150));
    QApplication::processEvents();
}

struct Designer {
    const char* name;
    int example; // its item of Design > Examples
    int maps;    // what its first build gives
    void (*more)();
    void (*three)();
    QPushButton* (*create)();
    QPushButton* (*cancel)();
    QPushButton* (*close)();
};

const Designer Designers[] = {
    {"SymmetricCyclic10", 9, 10, cyclicTen, cyclicThree, [] { return frmSymmetric::get().cmdCreate; },
     [] { return frmSymmetric::get().cmdCancel; }, [] { return frmSymmetric::get().cmdClose; }},
    {"SymmetricDihedral16", 9, 96, dihedralSixteenOfTheEntry, cyclicThree,
     [] { return frmSymmetric::get().cmdCreate; }, [] { return frmSymmetric::get().cmdCancel; },
     [] { return frmSymmetric::get().cmdClose; }},
    {"BinaryTree", 7, 4, randomTree, deterministicTree, [] { return frmBinaryTree::get().cmdSetup; },
     [] { return frmBinaryTree::get().cmdCancel; }, [] { return frmBinaryTree::get().cmdClose; }},
    {"BoxFractal", 1, 36, sixBySixBoxes, threeBoxes, [] { return frmBoxFractal::get().cmdSetup; },
     [] { return frmBoxFractal::get().cmdCancel; }, [] { return frmBoxFractal::get().cmdClose; }},
};

// What ends the designer's work: Cancel after the larger build, which brings the shown entry back;
// Close after a second build of three maps; Close after the larger build, then the shown entry
// chosen again from the Fractals menu.
enum class Ending { Cancel, CloseAfterThree, ListEntryAfterClose };

struct Case {
    const Designer* designer;
    Ending ending;
};

std::string caseName(const Case& c) {
    const char* endings[] = {"Cancel", "CloseAfterThree", "ListEntryAfterClose"};
    return std::string(c.designer->name) + endings[int(c.ending)];
}
void PrintTo(const Case& c, std::ostream* out) {
    *out << caseName(c);
}

// Where the table puts the sum, the bounds frames with their boxes and labels, and how far the
// window scrolls.
std::string tableLayout() {
    frmfunctions& t = frmfunctions::get();
    QStringList lines;
    const auto place = [&](const QString& name, QWidget* w) {
        const QRect r = w->geometry();
        lines << QStringLiteral("%1 %2,%3 %4x%5%6")
                     .arg(name)
                     .arg(r.x())
                     .arg(r.y())
                     .arg(r.width())
                     .arg(r.height())
                     .arg(w->isVisible() ? "" : " hidden");
    };
    place(QStringLiteral("sum"), t.lblProbSum);
    place(QStringLiteral("fractal space"), t.picWindow);
    place(QStringLiteral("design space"), t.picdesign);
    for (int k = 0; k < 4; ++k) {
        place(QStringLiteral("fractal bound %1").arg(k), t.txtWin[k]);
        place(QStringLiteral("design bound %1").arg(k), t.txtDesign[k]);
    }
    for (QLabel* l : {t.lblXmin, t.lblXmax, t.lblYmin, t.lblYmax, t.lblDesignXmin, t.lblDesignXMax,
                      t.lblDesignYmin, t.lblDesignYMax})
        place(l->text(), l);
    lines << QStringLiteral("table %1x%2").arg(t.picCompact->width()).arg(t.picCompact->height());
    for (QScrollBar* bar : {t.vbarPic, t.hbarPic})
        lines << (bar->isVisible() ? QStringLiteral("bar to %1").arg(bar->maximum())
                                   : QStringLiteral("no bar"));
    return lines.join(QLatin1Char('\n')).toStdString();
}

class DesignerTableLayout : public DesignerFixture, public ::testing::WithParamInterface<Case> {
  protected:
    // The IFS shown now, shown instead by a fresh program in an IFS window of the same size.
    std::string freshLayoutOfTheShownIfs() {
        const IfsRecord shown = g().CurrentIfs;
        const QSize size = frmfunctions::get().frame()->size();
        window.reset();
        DesignerFixture::SetUp();
        frmfunctions::get().frame()->resize(size);
        g().FractalList[1] = shown;
        main().ShowListEntry(1);
        QApplication::processEvents();
        return tableLayout();
    }
};

TEST_P(DesignerTableLayout, TheTableIsLaidOutForTheCountItShows) {
    const Designer& d = *GetParam().designer;
    const Ending ending = GetParam().ending;
    g().FractalList[1] = sierpinskiTriangle(QStringLiteral("Triangle"));
    main().ClearIFSMenu();
    main().SetIFSMenu(1, 0);
    main().mnuNames[5]->trigger();
    QApplication::processEvents();
    ASSERT_EQ(g().CurrentIfs.Name, "Triangle");

    openExample(d.example);
    d.more();
    click(d.create());
    ASSERT_TRUE(answers.messages.empty()) << answers.lastMessage().prompt.toStdString();
    ASSERT_EQ(g().CurrentIfs.MapCount, d.maps);
    switch (ending) {
    case Ending::Cancel:
        click(d.cancel());
        ASSERT_EQ(g().CurrentIfs.Name, "Triangle");
        break;
    case Ending::CloseAfterThree:
        d.three();
        click(d.create());
        ASSERT_EQ(g().CurrentIfs.MapCount, 3);
        click(d.close());
        break;
    case Ending::ListEntryAfterClose:
        click(d.close());
        // The built IFS is unsaved work: the question is answered OK.
        answers.messageAnswers.push_back(1);
        main().mnuNames[5]->trigger();
        ASSERT_EQ(answers.messages.size(), 1u);
        answers.messages.clear();
        ASSERT_EQ(g().CurrentIfs.Name, "Triangle");
        break;
    }
    QApplication::processEvents();
    ASSERT_EQ(g().CurrentIfs.MapCount, 3);
    ASSERT_TRUE(answers.messages.empty()) << answers.lastMessage().prompt.toStdString();
    const std::string shown = tableLayout();
    EXPECT_EQ(shown, freshLayoutOfTheShownIfs());
}

std::vector<Case> cases() {
    std::vector<Case> all;
    for (const Designer& d : Designers)
        for (Ending e : {Ending::Cancel, Ending::CloseAfterThree})
            all.push_back({&d, e});
    all.push_back({&Designers[0], Ending::ListEntryAfterClose});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Designers, DesignerTableLayout, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return caseName(info.param); });

} // namespace
