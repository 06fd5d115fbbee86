// Every text box of every window and dialog, of one line or of many, is the program's own, which
// keeps its caret and selection while it lends the keys and hides its selection while it lacks
// them; every list box is the program's own, which the keys entering it choose nothing in. A plain
// one of Qt's would do neither. (The help viewer shows pages; it is no box of a form.)
#include "colouring/frmColorStealing.h"
#include "colouring/frmPalette.h"
#include "colouring/frmPixelColoring.h"
#include "common/frmEvaluate.h"
#include "design_ops/frmRotateCG.h"
#include "design_ops/frmScaleCG.h"
#include "design_window/frmDesign.h"
#include "design_window/frmGridSize.h"
#include "design_window/frmPasteData.h"
#include "design_window/frmPreview.h"
#include "design_window/frmRotate.h"
#include "design_window/frmScale.h"
#include "design_window/frmSkew.h"
#include "designers/game/frmSierpG.h"
#include "designers/lattice/frmBoxFractal.h"
#include "designers/lattice/frmComplex.h"
#include "designers/lattice/frmModSier.h"
#include "designers/lattice/frmSymmetric.h"
#include "designers/lattice/frmTiling.h"
#include "designers/lattice/frmTilingSettings.h"
#include "designers/lattice/frmTriangleFractal.h"
#include "designers/line_tree/frmBinaryTree.h"
#include "designers/line_tree/frmKoch.h"
#include "designers/line_tree/frmLsystem.h"
#include "designers/line_tree/frmPythagorean.h"
#include "document/frmAddComment.h"
#include "document/frmDeleteIFS.h"
#include "document/frmIFSName.h"
#include "document/frmSaveIFSAs.h"
#include "engine/frmHowMany.h"
#include "figures/frmCircle.h"
#include "figures/frmLine.h"
#include "figures/frmPolygon.h"
#include "figures/frmPolygonDesign.h"
#include "figures/frmRectangle.h"
#include "figures/frmTriangle.h"
#include "fractal_window/frmAxisSize.h"
#include "fractal_window/frmFractal.h"
#include "fractal_window/frmImageSize.h"
#include "fractal_window/frmShortcuts.h"
#include "fractal_window/frmTracePoint.h"
#include "function_table/frmfunctions.h"
#include "function_table/frmSwap.h"
#include "output/frmAnimatedGifSize.h"
#include "output/frmAnimDetGif.h"
#include "output/frmCombinations.h"
#include "output/frmMovieSize.h"
#include "output/frmPrint.h"
#include "output/frmWeb.h"
#include "platform/InputForm.h"
#include "platform/ListBox.h"
#include "platform/TextBoxes.h"
#include "shell/frmAbout.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QTextEdit>

#include <string>
#include <vector>

namespace {

// Where a widget is: its form's and its own object names.
std::string placeOf(const QWidget* w) {
    // Climbs from the widget to the nearest ancestor that is a window or whose name starts with
    // frm. The name test matters for forms embedded in the main window, which are no windows of
    // their own; without it the climb would end at the main window. A box txtA on frmX gives
    // "frmX.txtA (QLineEdit)".
    const QWidget* form = w;
    while (form->parentWidget() && !form->isWindow() && !form->objectName().startsWith(QLatin1String("frm")))
        form = form->parentWidget();
    return (form->objectName() + QLatin1Char('.') + w->objectName()).toStdString() + " (" +
           w->metaObject()->className() + ")";
}

// An editable combo box creates a line edit of its own inside itself, which is no text box of a
// form. The search starts at the parent and goes up to the top, since the line edit may be nested
// deeper.
bool inComboBox(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p)) return true;
    return false;
}

} // namespace

TEST_F(ProgramFixture, EveryTextBoxAndListBoxIsTheProgramsOwn) {
    // The test sees just the widgets that exist, so each form is made first; get() is called for
    // that effect and its result is dropped. A new form needs its own line here, or its boxes may
    // go unchecked.
    main().MDIForm_Load();
    frmColorStealing::get();
    frmPixelColoring::get();
    frmEvaluate::get();
    frmRotateCG::get();
    frmScaleCG::get();
    frmDesign::get();
    frmGridSize::get();
    frmDesignGridSize::get();
    frmPasteData::get();
    frmPreview::get();
    frmRotate::get();
    frmScale::get();
    frmSkew::get();
    frmSierpG::get();
    frmBoxFractal::get();
    frmComplex::get();
    frmModSier::get();
    frmSymmetric::get();
    frmTiling::get();
    frmTilingSettings::get();
    frmTriangleFractal::get();
    frmBinaryTree::get();
    frmKoch::get();
    frmLsystem::get();
    frmPythagorean::get();
    frmAddComment::get();
    frmDeleteIFS::get();
    frmSaveIFSAs::get();
    frmHowMany::get();
    frmCircle::get();
    frmLine::get();
    frmPolygon::get();
    frmPolygonDesign::get();
    frmPolygonFIll2::get();
    frmRectangle::get();
    frmTriangle::get();
    frmAxisSize::get();
    frmFractal::get();
    frmShortcuts::get();
    frmTracePoint::get();
    frmTracePointSize::get();
    frmSwap::get();
    frmfunctions::get();
    frmAnimDetGif::get();
    frmAnimatedGifSize::get();
    frmCombinations::get();
    frmMovieSize::get();
    frmPrint::get();
    frmWeb::get();
    frmAbout::get();
    // These forms are made as locals instead of through get(). They must stay in this scope until
    // the loop below has run; at its end they are destroyed before their parent, the main window,
    // which then no longer owns them.
    frmPalette palette(&main());
    frmIFSName name(&main());
    frmImageSize imageSize(&main());
    platform::InputForm input(QStringLiteral("Prompt"), QStringLiteral("Title"), QString(), &main());

    // Offenders are collected rather than failing at the first, so one run names them all.
    std::vector<std::string> plain;
    int boxes = 0;
    int areas = 0;
    // Lists the widgets of the whole application, hidden ones included, so no form has to be
    // shown.
    for (const QWidget* w : QApplication::allWidgets()) {
        // Combo boxes are the one exemption: the plain line edit inside another compound widget,
        // such as a spin box, would be reported.
        if (qobject_cast<const QLineEdit*>(w) && !inComboBox(w)) {
            ++boxes;
            if (!qobject_cast<const platform::TextBox*>(w)) plain.push_back(placeOf(w));
        }
        // List boxes are checked but not counted. A combo box's drop-down list is a QListView and
        // not a QListWidget, so it needs no exemption here.
        if (qobject_cast<const QListWidget*>(w) && !qobject_cast<const platform::ListBox*>(w))
            plain.push_back(placeOf(w));
        // QTextBrowser derives from QTextEdit, so the help viewer's kind has to be excluded by
        // name.
        if (qobject_cast<const QPlainTextEdit*>(w) ||
            (qobject_cast<const QTextEdit*>(w) && !qobject_cast<const QTextBrowser*>(w))) {
            ++areas;
            if (!qobject_cast<const platform::TextArea*>(w)) plain.push_back(placeOf(w));
        }
    }
    // Guards against an empty pass: had no window been made, plain would be empty too and the last
    // check would prove nothing.
    EXPECT_GT(boxes, 100) << "the windows were made";
    EXPECT_GE(areas, 3) << "the comment and the Sierpinski game's boxes were made";
    EXPECT_EQ(plain, std::vector<std::string>{});
}
