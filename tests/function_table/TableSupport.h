#pragma once

#include "function_table/Conversions.h"
#include "function_table/frmfunctions.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QTest>

// A fresh program with the function table shown and active, and a way to show an IFS in it
// the way a list entry is shown.
class TableFixture : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        table = &frmfunctions::get();
        table->SelectOnFocus = true;
        table->ColorArray();
        g().MapColors = g().BuiltInMapColors;
        for (int i = 0; i < frmfunctions::Rows; ++i)
            table->picColor[i]->setBackColor(g().MapColors[i]);
        main().show();
        table->Show();
        QApplication::setActiveWindow(&main());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
    }

    // Shows an IFS of n maps: a = d = 0.5, e = i / 10, equal probabilities.
    void showIfs(int n, const QString& name = QStringLiteral("Test")) {
        IfsRecord ifs;
        ifs.Name = name;
        ifs.MapCount = std::int16_t(n);
        for (int i = 0; i < n; ++i) {
            ifs.A[i] = ifs.D[i] = 0.5f;
            ifs.E[i] = i / 10.0f;
            ifs.P[i] = 1.0f / n;
        }
        show(ifs);
    }

    void show(const IfsRecord& ifs) {
        Globals& gl = g();
        gl.CurrentIfs = ifs;
        const bool rotation = main().mnuRotation->isChecked();
        for (int i = 0; i < ifs.MapCount; ++i) {
            if (rotation) {
                const auto texts = ftable::polarTexts(ifs.A[i], ifs.B[i], ifs.C[i], ifs.D[i]);
                for (int c = 1; c <= 4; ++c)
                    table->cell(c, i)->setText(texts[c - 1]);
            } else {
                for (int c = 1; c <= 4; ++c)
                    table->cell(c, i)->setText(ftable::format3(ifs.coef(i, c)));
            }
            for (int c = 5; c <= 7; ++c)
                table->cell(c, i)->setText(ftable::format3(ifs.coef(i, c)));
            for (int c = 1; c <= 7; ++c)
                gl.OldCellText[i][c] = ftable::singleText(ifs.coef(i, c));
        }
        table->setCaption(QStringLiteral("IFS [") + ifs.Name.trimmed() + QStringLiteral("]"));
        main().SetUpFunctions(ifs.MapCount);
        table->OldMapCount = ifs.MapCount;
        gl.IfsModified = false;
        gl.EditCount = 0;
    }

    // A chaos game of n moves "S" with ratio 0.5 about fixed points (i, 0), in the fixed point form.
    void showChaosGame(int n) {
        IfsRecord ifs;
        ifs.Name = QStringLiteral("Game");
        ifs.MapCount = std::int16_t(n);
        for (int i = 0; i < n; ++i) {
            ifs.Move1[i] = QStringLiteral("S");
            ifs.Ratio[i] = 0.5f;
            ifs.FixedX[i] = float(i);
            conversions::CGMatrix(ifs, i);
        }
        conversions::PropProb(ifs, n);
        g().ChaosGameMode = 1;
        main().mnuCodeFP->setEnabled(true);
        main().ResetIFSheadings(1);
        show(ifs);
        main().mnuCodeFP->trigger();
    }

    // Types text into a box as a person would: focus, select all, keys.
    void typeInto(QWidget* box, const QString& text) {
        box->setFocus();
        QApplication::processEvents();
        static_cast<QLineEdit*>(box)->selectAll();
        QTest::keyClicks(box, text);
    }

    frmfunctions* table = nullptr;
};
