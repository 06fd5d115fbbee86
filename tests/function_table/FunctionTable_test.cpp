#include "TableSupport.h"

#include <QLabel>
#include <QScrollBar>

using FunctionTableTest = TableFixture;

TEST_F(FunctionTableTest, SetUpFunctionsShowsTheRowsOfTheMaps) {
    showIfs(3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(table->txta[i]->isVisible()) << i;
    EXPECT_FALSE(table->txta[3]->isVisible());
    EXPECT_FALSE(table->txtFPx[0]->isVisible());
    EXPECT_TRUE(table->txtProb[2]->isVisible());
    EXPECT_EQ(table->txtMaps->text(), "3");
    EXPECT_EQ(table->txta[1]->text(), "0.500");
}
