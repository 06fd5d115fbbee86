#include "TableSupport.h"

#include "design_window/frmDesign.h"

#include <QAction>

#include <set>

namespace {

class MapCountTest : public TableFixture {
  protected:
    void enterCount(const QString& count) {
        typeInto(table->txtMaps, count);
        QTest::keyClick(table->txtMaps, Qt::Key_Return);
        QApplication::processEvents();
    }
    bool locked() { return table->Caption().endsWith(QStringLiteral(" LOCKED")); }
    int editableCells(int n) {
        int editable = 0;
        for (int i = 0; i < n; ++i)
            for (int c = 1; c <= 9; ++c)
                if (!table->cell(c, i)->Locked()) ++editable;
        return editable;
    }
};

// Each map added through the count box is placed on its own, as Design > New Transformation
// places one, so the new maps do not all lie on top of each other.
TEST_F(MapCountTest, AddedMapsArePlacedOneByOne) {
    showIfs(2);
    enterCount(QStringLiteral("8"));
    const IfsRecord& ifs = g().CurrentIfs;
    ASSERT_EQ(ifs.MapCount, 8);
    std::set<std::pair<float, float>> places;
    for (int i = 2; i < 8; ++i) {
        EXPECT_FLOAT_EQ(ifs.A[i], 0.5f);
        EXPECT_FLOAT_EQ(ifs.D[i], 0.5f);
        EXPECT_GE(ifs.E[i], g().DesignXMin);
        EXPECT_LE(ifs.E[i], g().DesignXMax);
        places.insert({ifs.E[i], ifs.F[i]});
    }
    EXPECT_GT(places.size(), 1u);

    showChaosGame(2);
    // Enter also empties the design window's status box in a chaos game.
    frmDesign::get().picTrans->Print(QStringLiteral("status"));
    enterCount(QStringLiteral("8"));
    expectShows(*frmDesign::get().picTrans, QString());
    ASSERT_EQ(ifs.MapCount, 8);
    places.clear();
    for (int i = 2; i < 8; ++i) {
        EXPECT_EQ(ifs.Move1[i], "S");
        EXPECT_FLOAT_EQ(ifs.Ratio[i], 0.5f);
        places.insert({ifs.FixedX[i], ifs.FixedY[i]});
    }
    EXPECT_GT(places.size(), 1u);
}

// A chaos game whose last matrix form was the function form: a count above 35 falls back to the
// compact form, which is the locked view; every row there, the new ones too, shows its derived
// map and refuses typing, until the fixed point form comes back.
TEST_F(MapCountTest, ACountAboveTheFunctionFormLimitKeepsTheLockedViewReadOnly) {
    showChaosGame(3);
    main().mnuCodeMatrixFormat->trigger();
    main().mnuCodeFP->trigger();
    ASSERT_EQ(g().MatrixFunctionForm, 1);
    ASSERT_FALSE(locked());

    enterCount(QStringLiteral("40"));
    ASSERT_FALSE(answers.messages.empty());
    for (const auto& message : answers.messages)
        EXPECT_EQ(message.title, "Warning") << message.prompt.toStdString();
    EXPECT_EQ(answers.messages.size(), 1u);
    const IfsRecord& ifs = g().CurrentIfs;
    ASSERT_EQ(ifs.MapCount, 40);
    EXPECT_TRUE(main().mnuMatrix->isChecked());
    EXPECT_TRUE(locked());
    EXPECT_EQ(editableCells(40), 0);
    EXPECT_TRUE(table->txtMaps->Locked());
    for (int i : {0, 3, 39}) {
        for (int c = 1; c <= 6; ++c)
            EXPECT_EQ(table->cell(c, i)->text(), ftable::format3(ifs.coef(i, c))) << i << " " << c;
        EXPECT_TRUE(table->txtProb[i]->isVisibleTo(table)) << i;
    }
    EXPECT_FALSE(main().mnuDesignNew->isEnabled());

    // Typing changes nothing while locked.
    table->txta[39]->setFocus();
    QTest::keyClicks(table->txta[39], QStringLiteral("9"));
    EXPECT_EQ(table->txta[39]->text(), ftable::format3(ifs.A[39]));

    main().mnuCodeFP->trigger();
    EXPECT_FALSE(locked());
    EXPECT_EQ(editableCells(40), 40 * 9);
    EXPECT_EQ(table->txta[39]->text(), "S");
}

} // namespace
