#include "support/Wheel.h"
#include "TableSupport.h"

#include <QAction>
#include <QLabel>
#include <QScrollBar>

#include <functional>

using FunctionTableTest = TableFixture;

namespace {
const QString kSetUpLimit = QStringLiteral("The matrix function form can only be used\r\nwith at most 35 "
                                           "functions. The format will\r\nbe reset to the "
                                           "matrix compact form.    ");
const QString kSwitchLimit =
    QStringLiteral("The matrix function form can only\r\nbe used with at most 35 functions.  ");
} // namespace

TEST_F(FunctionTableTest, CompactLayoutForEveryCount) {
    for (int n : {1, 3, 35, 36, 100}) {
        showIfs(n);
        const auto& geo = table->geo;
        for (int i = 0; i < frmfunctions::Rows; ++i) {
            ASSERT_EQ(table->txta[i]->isVisible(), i < n) << n << " maps, row " << i;
            ASSERT_EQ(table->txtProb[i]->isVisible(), i < n);
            ASSERT_FALSE(table->txtFPx[i]->isVisible());
        }
        EXPECT_EQ(geo.Top(table->txtF[n - 1]), 1050 + 360 * (n - 1));
        EXPECT_EQ(geo.Left(table->txtProb[n - 1]), 6630);
        EXPECT_EQ(table->lblfunc[n - 1]->text(), QString::number(n));
        EXPECT_EQ(geo.Top(table->lblProbSum), 1050 + 360 * (n - 1) + 330 + 200);
        // The bounds frames sit under the sum; the scroll range ends under their labels.
        EXPECT_EQ(geo.Top(table->picWindow), geo.Bottom(table->lblProbSum) + 200);
        EXPECT_EQ(geo.Height(table->picCompact), geo.Top(table->lblXmin) + 650);
        EXPECT_EQ(table->txtMaps->text(), QString::number(n));
    }
    EXPECT_TRUE(answers.messages.empty());
}

TEST_F(FunctionTableTest, FunctionFormLayoutAndItsLimit) {
    showIfs(35);
    main().mnuCodeMatrixFormat_Click();
    ASSERT_TRUE(main().mnuCodeMatrixFormat->isChecked());
    EXPECT_EQ(g().MatrixFunctionForm, 1);
    const auto& geo = table->geo;
    EXPECT_EQ(geo.Top(table->txta[34]), 1050 + 920 * 34);
    EXPECT_EQ(geo.Top(table->txtC[34]), 1050 + 920 * 34 + 360);
    EXPECT_EQ(geo.Left(table->txtProb[0]), 4740);
    EXPECT_EQ(geo.Left(table->txtFPx[0]), 7830);
    EXPECT_TRUE(table->picVector[34]->isVisible());
    EXPECT_FALSE(table->lblA->isVisible());
    EXPECT_EQ(geo.Top(table->lblProbSum), geo.Bottom(table->txtC[34]) + 200);

    // 36 maps while the function form is current: warning, then the compact form.
    showIfs(36);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().prompt, kSetUpLimit);
    EXPECT_EQ(answers.lastMessage().title, "Warning");
    EXPECT_EQ(answers.lastMessage().style, 0);
    EXPECT_TRUE(main().mnuMatrix->isChecked());
    EXPECT_EQ(g().MatrixFunctionForm, 0);
    EXPECT_EQ(geo.Top(table->txta[35]), 1050 + 360 * 35);
    EXPECT_TRUE(table->txta[35]->isVisible());
    EXPECT_FALSE(table->picVector[0]->isVisible());

    // Choosing the function form with 36 maps is refused and changes nothing.
    main().mnuCodeMatrixFormat->trigger();
    ASSERT_EQ(answers.messages.size(), 2u);
    EXPECT_EQ(answers.lastMessage().prompt, kSwitchLimit);
    EXPECT_TRUE(main().mnuMatrix->isChecked());
    EXPECT_FALSE(main().mnuCodeMatrixFormat->isChecked());

    // With one map the sum sits under the c d row of the only block.
    main().mnuCodeMatrixFormat_Click(); // still 36 maps: refused again
    showIfs(1);
    main().mnuCodeMatrixFormat->trigger();
    EXPECT_TRUE(main().mnuCodeMatrixFormat->isChecked());
    EXPECT_EQ(geo.Top(table->lblProbSum), geo.Bottom(table->txtC[0]) + 200);
}

TEST_F(FunctionTableTest, RotationFormShowsScalesAndAngles) {
    IfsRecord ifs;
    ifs.Name = "Turn";
    ifs.MapCount = 3;
    // A quarter turn; a < 0 with c = 0; a < 0 with c != 0.
    const float m[3][4] = {{0, -1, 1, 0}, {-0.5f, 0, 0, 0.5f}, {-0.5f, 0, 0.5f, 0.5f}};
    for (int i = 0; i < 3; ++i) {
        ifs.A[i] = m[i][0];
        ifs.B[i] = m[i][1];
        ifs.C[i] = m[i][2];
        ifs.D[i] = m[i][3];
        ifs.P[i] = 0.25f;
    }
    show(ifs);
    main().mnuRotation->trigger();
    ASSERT_TRUE(main().mnuRotation->isChecked());
    EXPECT_EQ(g().CodeForm, 1);
    EXPECT_EQ(table->txta[0]->text(), "1.000");
    EXPECT_EQ(table->txtb[0]->text(), "1.000");
    EXPECT_EQ(table->txtC[0]->text(), "90.00");
    EXPECT_EQ(table->txtD[0]->text(), "90.00");
    EXPECT_EQ(table->txtC[1]->text(), "180.00");
    EXPECT_EQ(table->txtC[2]->text(), "135.00");
    EXPECT_EQ(table->lblA->text(), "x");
    EXPECT_TRUE(table->lblRotation->isVisible());

    // Not a toggle: choosing it again changes nothing.
    main().mnuRotation->trigger();
    EXPECT_TRUE(main().mnuRotation->isChecked());

    // Back to the matrix form gives the coefficients again.
    main().mnuMatrix->trigger();
    EXPECT_EQ(table->txtb[0]->text(), "-1.000");
    EXPECT_EQ(table->txtC[0]->text(), "1.000");
    EXPECT_EQ(table->lblA->text(), "a");
}

TEST_F(FunctionTableTest, TheTableScrollsWhenItDoesNotFit) {
    table->frame()->resize(500, 400);
    showIfs(100);
    ASSERT_TRUE(table->vbarPic->isVisible());
    EXPECT_TRUE(table->hbarPic->isVisible()); // the table is wider than the window too
    table->vbarPic->setValue(table->vbarPic->maximum());
    EXPECT_EQ(table->geo.Top(table->picCompact), -table->vbarPic->maximum());
    EXPECT_LE(table->vbarPic->maximum(), 32767);

    // A table that fits shows no bars and sits at the top left.
    table->frame()->resize(900, 900);
    showIfs(2);
    EXPECT_FALSE(table->vbarPic->isVisible());
    EXPECT_FALSE(table->hbarPic->isVisible());
    EXPECT_EQ(table->geo.Top(table->picCompact), 0);
}

// The wheel over the table scrolls it as over every scrolled view: down, across with a sideways
// wheel or with Shift, and back.
TEST_F(FunctionTableTest, TheWheelScrollsTheTableDownAndAcross) {
    table->frame()->resize(500, 400);
    showIfs(100);
    ASSERT_TRUE(table->vbarPic->isVisible());
    ASSERT_TRUE(table->hbarPic->isVisible());
    QWidget& over = *table->picOuter;
    wheelOver(over, QPoint(0, -120)); // a notch down
    EXPECT_GT(table->vbarPic->value(), 0);
    EXPECT_EQ(table->hbarPic->value(), 0);
    const int down = table->vbarPic->value();
    wheelOver(over, QPoint(0, -120), Qt::ShiftModifier); // Shift: a notch to the right
    EXPECT_GT(table->hbarPic->value(), 0);
    EXPECT_EQ(table->vbarPic->value(), down);
    wheelOver(over, QPoint(120, 0)); // a notch of the sideways wheel to the left
    EXPECT_EQ(table->hbarPic->value(), 0);
    EXPECT_EQ(table->vbarPic->value(), down);
    wheelOver(over, QPoint(-120, 0)); // and to the right
    EXPECT_GT(table->hbarPic->value(), 0);
    wheelOver(over, QPoint(0, 120), Qt::ShiftModifier);
    wheelOver(over, QPoint(0, 120));
    EXPECT_EQ(table->hbarPic->value(), 0);
    EXPECT_EQ(table->vbarPic->value(), 0);
}

TEST_F(FunctionTableTest, HeadingsForAChaosGame) {
    main().ResetIFSheadings(1);
    EXPECT_EQ(table->lblA->text(), "Step 1");
    EXPECT_EQ(table->lblE->text(), "Scale");
    EXPECT_EQ(table->lblF->text(), "Angle");
    EXPECT_EQ(table->lblTranslate->text(), "Parameters");
    EXPECT_EQ(table->lblMatrix->text(), "Moves");
    EXPECT_FALSE(table->txtProb[0]->isVisible());
    EXPECT_FALSE(table->lblProbability->isVisible());
    main().ResetIFSheadings(0);
    EXPECT_EQ(table->lblA->text(), "a");
    EXPECT_EQ(table->lblMatrix->text(), "Matrix");
}

// A code form shows the same headings and column lines whether its menu item or a reset of the
// headings put them up.
TEST_F(FunctionTableTest, HeadingsAndColumnLinesOfEachCompactForm) {
    showIfs(2);
    struct Step {
        const char* name;
        std::function<void()> act;
        const char *a, *translate, *matrix;
        bool scaling, fixedPoint, probability, rotationLine, probLine;
    };
    const Step steps[] = {
        {"rotation item", [this] { main().mnuRotation->trigger(); }, "x", "Translation", "Matrix", true,
         false, true, true, true},
        {"rotation reset", [this] { main().ResetIFSheadings(0); }, "x", "Translation", "Matrix", true, false,
         true, true, true},
        {"matrix item", [this] { main().mnuMatrix->trigger(); }, "a", "Translation", "Matrix", false, false,
         true, false, true},
        {"matrix reset", [this] { main().ResetIFSheadings(0); }, "a", "Translation", "Matrix", false, false,
         true, false, true},
        {"chaos game reset", [this] { main().ResetIFSheadings(1); }, "Step 1", "Parameters", "Moves", false,
         true, false, false, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        EXPECT_EQ(table->lblA->text(), s.a);
        EXPECT_EQ(table->lblTranslate->text(), s.translate);
        EXPECT_EQ(table->lblMatrix->text(), s.matrix);
        EXPECT_EQ(table->lblMatrix->isVisible(), !s.scaling);
        EXPECT_EQ(table->lblScaling->isVisible(), s.scaling);
        EXPECT_EQ(table->lblRotation->isVisible(), s.scaling);
        EXPECT_EQ(table->lblFPx->isVisible(), s.fixedPoint);
        EXPECT_EQ(table->lblChaosGameCode->isVisible(), s.fixedPoint);
        EXPECT_EQ(table->lblProbability->isVisible(), s.probability);
        EXPECT_EQ(table->lineRotation->Visible(), s.rotationLine);
        EXPECT_EQ(table->lineProb->Visible(), s.probLine);
        EXPECT_TRUE(table->LineTranslation->Visible());
        EXPECT_EQ(table->lineTitle->X2,
                  s.probability ? table->geo.Right(table->txtProb[0]) : table->geo.Left(table->txtProb[0]));
    }
}

TEST_F(FunctionTableTest, LockFunctionsLocksTheCoefficientsOnly) {
    showIfs(3);
    main().LockFunctions(true);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(table->txtF[i]->isReadOnly());
        EXPECT_FALSE(table->txtProb[i]->isReadOnly());
    }
    main().SetUpFunctions(3);
    EXPECT_FALSE(table->txta[0]->isReadOnly());
}

// The bounds frames follow the rows when the count box changes the count, but a count that returns
// to the shown list entry's count leaves them where the last layout put them.
TEST_F(FunctionTableTest, ACountBackToTheShownEntrysLeavesTheBoundsFrames) {
    IfsRecord entry;
    entry.Name = QStringLiteral("Three");
    entry.MapCount = 3;
    for (int i = 0; i < 3; ++i) {
        entry.A[i] = entry.D[i] = 0.5f;
        entry.E[i] = i / 4.0f;
        entry.P[i] = i == 2 ? 0.334f : 0.333f;
    }
    g().FractalList[1] = entry;
    main().ShowListEntry(1);
    const auto& geo = table->geo;
    const auto count = [this](const char* n) {
        typeInto(table->txtMaps, QLatin1String(n));
        QTest::keyClick(table->txtMaps, Qt::Key_Return);
        QApplication::processEvents();
    };
    ASSERT_EQ(geo.Top(table->picWindow), geo.Bottom(table->lblProbSum) + 200);

    count("4");
    ASSERT_EQ(g().CurrentIfs.MapCount, 4);
    const int underFour = geo.Top(table->picWindow);
    EXPECT_EQ(underFour, geo.Bottom(table->lblProbSum) + 200);
    const QRect design = table->picdesign->geometry(), yMin = table->txtWin[1]->geometry();

    count("3");
    ASSERT_EQ(g().CurrentIfs.MapCount, 3);
    EXPECT_EQ(geo.Top(table->picWindow), underFour);
    EXPECT_EQ(geo.Top(table->picWindow), geo.Bottom(table->lblProbSum) + 200 + 360);
    EXPECT_EQ(table->picdesign->geometry(), design);
    EXPECT_EQ(table->txtWin[1]->geometry(), yMin);
    EXPECT_TRUE(table->picWindow->isVisible());
    EXPECT_TRUE(table->txtDesign[3]->isVisible());
    if (const QString shots = qEnvironmentVariable("QUILLORY_SHOTS"); !shots.isEmpty()) {
        table->frame()->resize(760, 560);
        QApplication::processEvents();
        table->frame()->grab().save(shots + "/bounds-after-return.png");
    }

    // Any other count places them under the rows again.
    count("2");
    EXPECT_EQ(geo.Top(table->picWindow), geo.Bottom(table->lblProbSum) + 200);
}

// Wherever the frames stood before, a layout never leaves them over a shown row, its column lines
// or the sum: a count back to the shown entry's, and an entry shown after a new chaos game.
TEST_F(FunctionTableTest, TheBoundsFramesNeverCoverARow) {
    const auto entryOf = [](int n) {
        IfsRecord entry;
        entry.Name = QStringLiteral("Entry");
        entry.MapCount = std::int16_t(n);
        for (int i = 0; i < n; ++i) {
            entry.A[i] = entry.D[i] = 0.5f;
            entry.E[i] = i / 8.0f;
            entry.P[i] = 1.0f / n;
        }
        return entry;
    };
    const auto count = [this](int n) {
        typeInto(table->txtMaps, QString::number(n));
        QTest::keyClick(table->txtMaps, Qt::Key_Return);
        QApplication::processEvents();
    };
    const auto& geo = table->geo;
    const auto expectClear = [&](const char* step) {
        const int n = g().CurrentIfs.MapCount;
        ASSERT_EQ(table->txtMaps->text(), QString::number(n)) << step;
        int lowest = geo.Bottom(table->lblProbSum);
        for (int i = 0; i < n; ++i)
            for (int c = 1; c <= 9; ++c)
                lowest = std::max(lowest, geo.Bottom(table->cell(c, i)));
        for (const auto* line :
             {table->lineProb.get(), table->LineTranslation.get(), table->lineBottom.get()})
            if (line->Visible()) lowest = std::max({lowest, line->Y1, line->Y2});
        for (QWidget* w :
             std::initializer_list<QWidget*>{table->picWindow, table->picdesign, table->txtWin[0],
                                             table->txtDesign[0], table->lblYmin, table->lblDesignYmin})
            EXPECT_GT(geo.Top(w), lowest) << step << ": " << w->objectName().toStdString();
        EXPECT_TRUE(table->picWindow->isVisible()) << step;
    };

    // A list whose first entry has three maps, then a new chaos game of one move, then the list
    // again from the recent files: the count returns to the shown entry's.
    answers.answerFile(testDataPath("lists/worked.ifs"));
    main().mnuOpen->trigger();
    ASSERT_EQ(g().CurrentIfs.MapCount, 3);
    main().mnuNewChaosGame->trigger();
    QApplication::processEvents();
    ASSERT_EQ(g().ChaosGameMode, 1);
    expectClear("new chaos game");
    answers.messages.clear();
    main().mnuMRU[0]->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(answers.messages.empty()) << answers.lastMessage().prompt.toStdString();
    ASSERT_EQ(g().ChaosGameMode, 0);
    ASSERT_EQ(g().CurrentIfs.MapCount, 3);
    expectClear("a recent list opened after a new chaos game");
    EXPECT_TRUE(table->lineProb->Visible());

    g().FractalList[1] = entryOf(5);
    main().ShowListEntry(1);
    expectClear("entry of 5");
    count(3);
    expectClear("5 -> 3");
    count(5);
    expectClear("5 -> 3 -> 5");
    EXPECT_EQ(geo.Top(table->picWindow), geo.Bottom(table->lblProbSum) + 200);
    if (const QString shots = qEnvironmentVariable("QUILLORY_SHOTS"); !shots.isEmpty()) {
        table->frame()->resize(760, 700);
        QApplication::processEvents();
        table->frame()->grab().save(shots + "/bounds-5-3-5.png");
    }
}

// Saves pictures of the table for people to look at when QUILLORY_SHOTS names a folder.
TEST_F(FunctionTableTest, PicturesOfTheForms) {
    const QString folder = qEnvironmentVariable("QUILLORY_SHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "QUILLORY_SHOTS not set";
    main().resize(1400, 950);
    table->frame()->setGeometry(0, 0, 760, 860);
    showIfs(4, QStringLiteral("Shot"));
    QApplication::processEvents();
    table->frame()->grab().save(folder + "/compact.png");
    main().mnuCodeMatrixFormat_Click();
    QApplication::processEvents();
    table->frame()->grab().save(folder + "/function.png");
    main().mnuRotation_Click();
    QApplication::processEvents();
    table->frame()->grab().save(folder + "/rotation.png");
    main().mnuMatrix_Click();
    showIfs(100, QStringLiteral("Hundred"));
    table->vbarPic->setValue(table->vbarPic->maximum());
    QApplication::processEvents();
    table->frame()->grab().save(folder + "/hundred.png");
}
