/*
 * Ties each example to its row of menu and placement settings and to its designer window, both by
 * one index from 0 to 9. Rows and Windows must keep the same order, or an example would open with
 * the settings of another. Other code reaches the windows through exampleWindow, which can either
 * look for a window or have it made.
 */
#include "designers/DesignerRegistry.h"

#include "designers/DesignerWindow.h"
#include "designers/lattice/frmModSier.h"
#include "designers/line_tree/frmBinaryTree.h"
#include "designers/lattice/frmBoxFractal.h"
#include "designers/lattice/frmComplex.h"
#include "designers/lattice/frmSymmetric.h"
#include "designers/lattice/frmTriangleFractal.h"
#include "designers/lattice/frmTiling.h"
#include "designers/lattice/frmTilingSettings.h"
#include "designers/line_tree/frmKoch.h"
#include "designers/line_tree/frmPythagorean.h"
#include "designers/line_tree/frmLsystem.h"
#include "shell/MDIForm1.h"

#include <QAction>

namespace designers {

namespace {

using P = Placement;

// The rows of Design > Examples, in the order of its items.
const ExampleRow Rows[ExampleCount] = {
    {"&Line Fractals", 17, true, {4, 5, 6, 7, 8, 9, 12, 15, 16}, false, true, true, {P::ByItsLoad}},
    {"&Box Fractals", 4, false, {5, 6, 7, 8, 9, 12, 15, 16, 17, 21}, false, true, true,
     {P::InOuterWidth, 0, 3780, 7305}},
    {"&Triangle Fractals", 5, false, {4, 6, 7, 8, 9, 12, 15, 16, 17, 21}, false, true, true,
     {P::InOuterWidth, 0, 4560, 8520}},
    {"&Sierpinski Triangles", 12, false, {4, 5, 6, 7, 8, 9, 15, 16, 17, 21}, false, true, true,
     {P::InClientWidth}},
    {"&Koch Curves with n-gons", 16, true, {4, 5, 6, 7, 9, 12, 15, 17, 21}, false, true, false,
     {P::InClientWidth}},
    {"&Fractals derived from Complex Bases", 8, false, {4, 5, 6, 7, 9, 12, 15, 16, 17, 21}, false, true, false,
     {P::InClientWidth}},
    {"&Tilings with Integer Matrices", 6, false, {4, 5, 8, 9, 12, 15, 16, 17, 21}, true, false, true,
     {P::ByItsLoad}},
    {"&Symmetric Binary Trees", 9, true, {4, 5, 6, 7, 8, 12, 15, 16, 17, 21}, true, true, false,
     {P::InOuterWidth, 5040, 5040, 6735}},
    {"&Pythagorean Trees", 15, true, {4, 5, 6, 7, 8, 9, 12, 16, 17, 21}, false, true, true,
     {P::InOuterWidth, 6900, 6900, 5910}},
    // Centred as if 4770 wide, though it is made 4815 wide.
    {"&Symmetric Fractals", 21, false, {4, 5, 6, 7, 8, 9, 12, 16, 17}, false, false, true,
     {P::InOuterWidth, 4770, 4815, 5000}},
};

// One instance per window class gives functions of the same type, so different classes fit in one
// table. Without create, hasForm is asked first, so that a mere question does not make a window.
template <class F> DesignerWindow* windowOf(bool create) {
    MDIForm1& m = MDIForm1::instance();
    if (!create && !m.hasForm<F>()) return nullptr;
    return &m.form<F>();
}

using Access = DesignerWindow* (*)(bool create);

// The designer window of each example.
const Access Windows[ExampleCount] = {
    &windowOf<frmLsystem>,         // 0
    &windowOf<frmBoxFractal>,      // 1
    &windowOf<frmTriangleFractal>, // 2
    &windowOf<frmModSier>,         // 3
    &windowOf<frmKoch>,            // 4
    &windowOf<frmComplex>,         // 5
    &windowOf<frmTiling>,          // 6
    &windowOf<frmBinaryTree>,      // 7
    &windowOf<frmPythagorean>,     // 8
    &windowOf<frmSymmetric>,       // 9
};

// The examples whose designers a chaos game cannot use: all of them, for each writes an IFS's
// coefficients where a chaos game keeps its moves.
constexpr int ChaosGameHidden[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

} // namespace

// The index goes straight into the table, so the caller must pass 0 to ExampleCount - 1.
const ExampleRow& exampleRow(int index) {
    return Rows[index];
}

DesignerWindow* exampleWindow(int index, bool create) {
    // The main window is tested before anything asks for its instance. Null thus stands for an
    // index out of range, no main window or, without create, a window that is not there yet.
    if (index < 0 || index >= ExampleCount || !MDIForm1::exists()) return nullptr;
    return Windows[index](create);
}

void setExampleItemsEnabled(bool enabled) {
    for (QAction* item : MDIForm1::instance().mnuDesignExample)
        item->setEnabled(enabled);
}

// Windows are looked up without create, so none is made just to be hidden. They hide directly and
// not through hideWithItem, so the Examples items are not enabled again here.
void hideChaosGameDesigners() {
    for (int index : ChaosGameHidden)
        if (DesignerWindow* w = exampleWindow(index, false); w && w->FormLoaded) w->Hide();
    // The settings window has no entry in the Windows table, so the loop does not reach it.
    if (frmTilingSettings* options = frmTilingSettings::loaded()) options->Hide();
}

} // namespace designers
