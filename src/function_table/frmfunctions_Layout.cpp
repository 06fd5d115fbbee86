// Placing the cells, headings, lines and bounds frames of the table for each code form.
#include "function_table/frmfunctions.h"
#include "shell/MDIForm1.h"

#include <QLabel>

#include <algorithm>

namespace {
// Left edges in twips for columns 1 to 9, read with c - 1. The step is 960 except before column 8,
// where it is 1050.
constexpr int CompactLefts[9] = {870, 1830, 2790, 3750, 4710, 5670, 6630, 7680, 8640};
// Between the probability sum and the bounds frames.
constexpr int ScaleWindowsGap = 200;

// Half the difference in width goes to either side: a heading 1200 wide over a column 900 wide at
// 3540 starts at 3390.
void centreAbove(ftable::TwipsGeometry& geo, QWidget* heading, const QWidget* column) {
    geo.setLeft(heading, geo.Left(column) - (geo.Width(heading) - geo.Width(column)) / 2);
}
} // namespace

// txtProb[0], lblProbSum and lineTitle must be in place before the call, since the lines take
// their ends from them.
void frmfunctions::placeProbabilityLines(int probLineGap) {
    lineProb->X1 = lineProb->X2 = geo.Left(txtProb[0]) - probLineGap;
    lineProb->Y2 = geo.Bottom(lblProbSum);
    lineProb->apply();
    placeBottomLine();
}

void frmfunctions::placeBottomLine() {
    lineBottom->X2 = lineTitle->X2;
    // The sum stands 200 below the last row, so the line runs halfway between the two.
    lineBottom->Y1 = lineBottom->Y2 = geo.Top(lblProbSum) - 100;
    lineBottom->apply();
    lineBottom->setVisible(true);
}

// One line per map, 360 twips apart, with each row placed from the one above: row 3 ends up 1080
// below row 0. The clamp keeps the indices inside the arrays, and rows from n on are not moved.
void frmfunctions::arrangeMatrixCompact(int n) {
    n = std::clamp(n, 0, int(Rows));
    const int t0 = geo.Top(txta[0]);
    for (int c = 1; c <= 9; ++c)
        geo.move(cell(c, 0), CompactLefts[c - 1], t0);
    geo.setLeft(picColor[0], 255);
    geo.setLeft(lblfunc[0], 510);
    const platform::ColorLong* colours = g().MapColors.data();
    for (int i = 1; i < n; ++i) {
        for (int c = 1; c <= 9; ++c)
            geo.move(cell(c, i), geo.Left(cell(c, 0)), geo.Top(cell(c, i - 1)) + 360);
        geo.move(picColor[i], geo.Left(picColor[0]), geo.Top(picColor[i - 1]) + 360);
        geo.move(lblfunc[i], geo.Left(lblfunc[0]), geo.Top(lblfunc[i - 1]) + 360);
        lblfunc[i]->setText(QString::number(i + 1));
        picColor[i]->setBackColor(colours[i]);
    }
    for (int i = 0; i < n; ++i)
        picVector[i]->hide();
    // The title line reaches over the fixed-point columns in the chaos game. It is set before
    // placeProbabilityLines because the bottom line copies its right end.
    lineTitle->X2 = g().ChaosGameMode == 1 ? geo.Right(txtFPy[0]) : geo.Right(txtProb[0]);
    lineTitle->apply();
    LineTranslation->setVisible(true);
    // Without maps there is no row n - 1 to hang the sum under. In code form 2 the sum is placed
    // but not shown, as the bottom line and the bounds frames take their position from it.
    if (n > 0) {
        geo.move(lblProbSum, geo.Left(txtProb[0]) + 60, geo.Bottom(txtProb[n - 1]) + 200);
        if (g().CodeForm != 2) lblProbSum->show();
    }
    placeProbabilityLines(50);
    for (QLabel* l : {lblA, lblB, lblC, lblD, lblE, lblF})
        l->show();
    geo.setLeft(lblMatrix, 2235);
    geo.setLeft(lblTranslate, 5055);
    centreAbove(geo, lblProbability, txtProb[0]);
    // The separators end on the bottom line, so they wait until placeProbabilityLines has set it.
    LineTranslation->Y2 = lineRotation->Y2 = lineBottom->Y1;
    LineTranslation->apply();
    lineRotation->apply();
    geo.setLeft(lblFP, 7680);
    geo.setLeft(lblFPx, 7680);
    geo.setLeft(lblFPy, 8640);
}

void frmfunctions::arrangeMatrixLayout(int n) {
    n = std::clamp(n, 0, int(Rows));
    const int t0 = geo.Top(txta[0]);
    geo.move(picVector[0], geo.Right(txtb[0]), t0);
    picVector[0]->show();
    geo.setLeft(txtFPx[0], geo.Right(txtProb[0]) + 300);
    geo.setLeft(txtFPy[0], geo.Right(txtFPx[0]) + 60);
    geo.move(txtC[0], 870, t0 + 360);
    geo.move(txtD[0], 1830, t0 + 360);
    geo.setLeft(txtE[0], 3540);
    geo.move(txtF[0], 3540, t0 + 360);
    geo.move(txtProb[0], geo.Right(txtE[0]) + 300, t0);
    for (int i = 1; i < n; ++i) {
        const int d = 920 * i;
        geo.setTop(txta[i], t0 + d);
        geo.setTop(txtb[i], t0 + d);
        const int top = geo.Top(txta[i]);
        geo.setTop(picColor[i], geo.Top(picColor[0]) + d);
        geo.setTop(lblfunc[i], geo.Top(lblfunc[0]) + d);
        geo.move(txtC[i], 870, top + 360);
        geo.move(txtD[i], 1830, top + 360);
        geo.move(txtE[i], 3540, top);
        geo.move(txtF[i], geo.Left(txtE[i]), top + 360);
        for (QWidget* w : std::initializer_list<QWidget*>{txtFPx[i], txtFPy[i], picVector[i], txtProb[i]}) {
            const QWidget* first = w == txtFPx[i]      ? txtFPx[0]
                                   : w == txtFPy[i]    ? txtFPy[0]
                                   : w == picVector[i] ? static_cast<QWidget*>(picVector[0])
                                                       : txtProb[0];
            geo.move(w, geo.Left(first), top);
        }
        picVector[i]->show();
    }
    lineTitle->X2 = g().ChaosGameMode == 1 ? geo.Right(txtFPy[0]) : geo.Right(txtProb[0]);
    lineTitle->apply();
    lblTranslate->setText(QStringLiteral("Translation"));
    lblMatrix->setText(QStringLiteral("Matrix"));
    lblScaling->hide();
    lblRotation->hide();
    lblMatrix->show();
    lblProbability->show();
    lineProb->setVisible(true);
    LineTranslation->setVisible(false);
    lineRotation->setVisible(false);
    // Without maps the first block serves as the last, which keeps the index valid. The sum hangs
    // under txtC because that is the lower line of a block.
    const int last = std::max(n - 1, 0);
    geo.move(lblProbSum, geo.Left(txtProb[0]) + 60, geo.Bottom(txtC[last]) + 200);
    lblProbSum->show();
    // The probability column starts 300 to the right of txtE, so 150 puts the line in the middle
    // of the gap.
    placeProbabilityLines(150);
    for (QLabel* l : {lblA, lblB, lblC, lblD, lblE, lblF})
        l->hide();
    geo.setLeft(lblMatrix, geo.Left(lblScaling));
    centreAbove(geo, lblTranslate, txtE[0]);
    centreAbove(geo, lblProbability, txtProb[0]);
    geo.setLeft(lblFP, geo.Left(txtFPx[0]));
    geo.setLeft(lblFPx, geo.Left(lblFP));
    geo.setLeft(lblFPy, geo.Left(lblFPx) + 960);
}

// Both frames hang under the sum, so the rows must be arranged before this is called.
void frmfunctions::arrangeScaleWindows() {
    const int w = geo.Width(txtWin[0]);
    const int h = geo.Height(txtWin[0]);
    geo.setTop(picWindow, geo.Bottom(lblProbSum) + ScaleWindowsGap);
    geo.move(picdesign, 5715, geo.Top(picWindow));
    struct Frame {
        QWidget* box;
        std::array<ftable::TableBox*, 4>& bounds;
        QLabel *xmin, *xmax, *ymin, *ymax;
    };
    Frame frames[2] = {{picWindow, txtWin, lblXmin, lblXmax, lblYmin, lblYmax},
                       {picdesign, txtDesign, lblDesignXmin, lblDesignXMax, lblDesignYmin, lblDesignYMax}};
    for (Frame& f : frames) {
        const int top = geo.Bottom(f.box) + 50;
        // Bounds 0 and 1 stand left of the frame at its top and bottom, 2 and 3 are centred under
        // its left and right corners.
        geo.move(f.bounds[2], geo.Left(f.box) - w / 2, top);
        geo.move(f.bounds[3], geo.Right(f.box) - w / 2, top);
        geo.move(f.bounds[1], geo.Left(f.box) - w - 50, geo.Bottom(f.box) - h);
        geo.move(f.bounds[0], geo.Left(f.box) - w - 50, geo.Top(f.box));
        geo.move(f.xmin, geo.Left(f.bounds[2]), geo.Top(f.bounds[2]) + h + 40);
        geo.move(f.xmax, geo.Left(f.bounds[3]), geo.Top(f.bounds[3]) + h + 40);
        geo.move(f.ymax, geo.Left(f.bounds[0]), geo.Bottom(f.bounds[0]) + 40);
    }
    // The lower y label goes above its box, because the box under the frame's left corner begins
    // just below.
    geo.move(lblYmin, geo.Left(txtWin[1]), geo.Top(txtWin[1]) - geo.Height(lblYmin) + 40);
    geo.move(lblDesignYmin, geo.Left(txtDesign[1]), geo.Top(lblYmin));
    geo.setHeight(picCompact, geo.Top(lblXmin) + 650);
}

// The sum is placed under the last row in every form, also where it is hidden.
bool frmfunctions::scaleWindowsClearOfRows() const {
    // The higher frame decides. An added compact row lowers the sum by 360, so frames that stood
    // just clear fail the test until they are placed again.
    return std::min(geo.Top(picWindow), geo.Top(picdesign)) >= geo.Bottom(lblProbSum) + ScaleWindowsGap;
}
