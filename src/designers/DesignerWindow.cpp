/*
 * Carries the life that designer windows share: activation, building an IFS, committing it to the
 * document and taking it back on Cancel. The protocol settings choose between variants of these
 * steps. recordOpening has to run before the first Create, because Cancel restores the copy it
 * keeps. IfsCreated links the two: Create sets it, and Cancel puts the old document back only
 * while it is set.
 */
#include "designers/DesignerWindow.h"

#include "common/Module1.h"
#include "design_window/frmDesign.h"
#include "designers/DesignerRegistry.h"
#include "function_table/Conversions.h"
#include "function_table/frmfunctions.h"
#include "platform/Events.h"
#include "platform/PictureBox.h"
#include "shell/HelpWindow.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>

namespace {

void uncheckListEntries(MDIForm1& m) {
    // The first five items keep their check marks, and empty slots are skipped.
    for (std::size_t i = 5; i < m.mnuNames.size(); ++i)
        if (m.mnuNames[i]) m.mnuNames[i]->setChecked(false);
}

bool isChecked(const QAction* item) {
    return item && item->isChecked();
}

} // namespace

DesignerWindow::DesignerWindow(const QString& objectName, const Protocol& settings) : protocol(settings) {
    setObjectName(objectName);
}

// False also when the menu has fewer than two items or the second slot is empty; Create then skips
// the deterministic reset.
bool DesignerWindow::resetsDeterministic() const {
    const MDIForm1& m = MDIForm1::instance();
    return m.mnuDrawType.size() > 1 && isChecked(m.mnuDrawType[1]);
}

void DesignerWindow::recordOpening() {
    // Kept once per opening, so that Cancel after several Creates gives back the document's own state.
    OpeningIfs = g().CurrentIfs;
    SavedIfsModified = g().IfsModified;
}

// ---- activation ----

void DesignerWindow::Form_Activate() {
    MDIForm1& m = MDIForm1::instance();
    Globals& s = g();
    for (QAction* item : m.mnuWin)
        item->setChecked(false);
    const bool minimized = frame() && frame()->isMinimized();
    const auto item = static_cast<std::size_t>(protocol.windowItem);
    const auto makeActive = [&] {
        m.mnuWin[item]->setChecked(true);
        s.ActiveWindowNumber = static_cast<std::int16_t>(protocol.windowItem);
    };

    // A minimised Resizable window is still marked active and stops after that, while a minimised
    // FixedSize window stops before it. Other kinds go on even when minimised.
    if (protocol.activation == Activation::Resizable) {
        makeActive();
        platform::DoEvents();
        if (minimized) return;
        showDrawingSize();
    } else {
        if (minimized && protocol.activation == Activation::FixedSize) return;
        makeActive();
        platform::DoEvents();
    }
    if (protocol.activationRereadsRecursion)
        if (bool* flag = recursionFlag()) *flag = useRecursionChecked();
    onActivate();
}

void DesignerWindow::showDrawingSize() {
    MDIForm1& m = MDIForm1::instance();
    // A picture of 300 by 200 pixels gives the text 300 x 200 with a blank in front; without a
    // picture or a size box nothing changes.
    if (platform::PictureBox* picture = drawingPicture(); picture && m.txtFractalSize)
        m.txtFractalSize->setText(QLatin1Char(' ') + QString::number(picture->pixelWidth()) +
                                  QStringLiteral(" x ") + QString::number(picture->pixelHeight()));
}

// ---- Create and the commit of a built IFS ----

void DesignerWindow::Create() {
    MDIForm1& m = MDIForm1::instance();
    // The document about to be replaced takes what is still being typed into it first.
    if (!m.commitTypedValue()) return;
    // A failed build returns before IfsCreated is touched, so Cancel still knows whether an
    // earlier Create succeeded.
    if (!BuildIfs()) return;
    Globals& s = g();
    // Runs either before or after the reset, as the protocol says. It reads the map count and name
    // from CurrentIfs, so the new IFS must be committed there by then.
    const auto setUpTable = [&] {
        if (!protocol.createSetsUpTable) return;
        m.SetUpFunctions(s.CurrentIfs.MapCount, MDIForm1::TableLayout::WholeIfs);
        frmfunctions::get().setCaption(QStringLiteral("IFS [") + s.CurrentIfs.Name + QStringLiteral("]"));
    };
    if (protocol.setUpBeforeReset) setUpTable();
    if (resetsDeterministic()) {
        if (protocol.figureZeroBeforeReset) s.InitialFigure = 0;
        m.ResetDeterministic();
    }
    if (!protocol.setUpBeforeReset) setUpTable();
    uncheckListEntries(m);
    m.ResetUndoMenu();
    s.CurrentListEntry = 0;
    IfsCreated = true;
    if (protocol.createSetsRecursion) {
        if (bool* flag = recursionFlag()) {
            *flag = useRecursionChecked();
            // Turning recursion on while the first drawing type is checked switches to the second,
            // as a click on its menu item would.
            if (*flag && isChecked(m.mnuDrawType[0])) m.mnuDrawType_Click(1);
        }
    }
    afterCreate();
}

void DesignerWindow::showRow(int i, bool withProbability) {
    MDIForm1& m = MDIForm1::instance();
    frmfunctions& t = frmfunctions::get();
    const IfsRecord& ifs = g().CurrentIfs;
    // Only the first four columns depend on the rotation display; E and F are written the same way
    // in both.
    if (isChecked(m.mnuRotation)) {
        m.PrintRotation(i);
    } else {
        for (int column = 1; column <= 4; ++column)
            t.cell(column, i)->setText(ftable::format3(ifs.coef(i, column)));
    }
    t.txtE[static_cast<std::size_t>(i)]->setText(ftable::format3(ifs.E[i]));
    t.txtF[static_cast<std::size_t>(i)]->setText(ftable::format3(ifs.F[i]));
    // Left out when the probabilities are worked out later, as commitIfs does with PropProb.
    if (withProbability) t.txtProb[static_cast<std::size_t>(i)]->setText(ftable::format3(ifs.P[i]));
}

// The values come from the caller and not from CurrentIfs, and the E, F and probability boxes are
// not touched.
void DesignerWindow::showScaleRotationRow(int i, double r, double s, double theta, double phi) {
    frmfunctions& t = frmfunctions::get();
    t.cell(1, i)->setText(ftable::format3(r));
    t.cell(2, i)->setText(ftable::format3(s));
    t.cell(3, i)->setText(ftable::format2(theta));
    t.cell(4, i)->setText(ftable::format2(phi));
}

void DesignerWindow::commitIfs(const IfsRecord& built, const Commit& how) {
    MDIForm1& m = MDIForm1::instance();
    Globals& s = g();
    frmfunctions& t = frmfunctions::get();
    const int n = built.MapCount;
    // Replaced before the rows are written, because showRow reads CurrentIfs and not built.
    s.CurrentIfs = built;
    // Unless they are kept, the built name and comments are dropped, and a Create that sets up the
    // table then shows the caption IFS [Untitled].
    if (!how.keepNameAndComments) {
        s.CurrentIfs.Name = QStringLiteral("Untitled");
        s.CurrentIfs.CommentCount = 0;
    }
    t.lblComment->setVisible(s.CurrentIfs.CommentCount > 0);
    t.txtMaps->setText(how.printedMapCount ? Module1::numberText(n) : QString::number(n));
    for (int i = 0; i < n; ++i)
        showRow(i, !how.proportionalProbabilities);
    if (how.proportionalProbabilities) m.PropProb();
    // A zoomed view escapes the new fit only if keepZoomedView is set.
    if (how.fitFractalWindow && !(how.keepZoomedView && s.ViewZoomed)) m.setscale(true);
    // The ranges now in force are recorded as the fitted ones, even when no fit took place above.
    s.FittedXMin = s.FractalXMin;
    s.FittedXMax = s.FractalXMax;
    s.FittedYMin = s.FractalYMin;
    s.FittedYMax = s.FractalYMax;
    beforeDesignScale();
    fitDesignWindow();
    if (how.boundingBoxes)
        for (int i = 0; i < n; ++i)
            m.BoundingBoxes(i);
    m.mnuRun->setEnabled(true);
    m.mnuTrace->setEnabled(true);
    s.PointsPlotted = false;
    // A built IFS counts as unsaved; Cancel brings back the earlier flag from SavedIfsModified.
    s.IfsModified = true;
    s.EditCount = how.editCount;
    m.mnuNames[0]->setEnabled(true);
    frmDesign::get().DrawDesign(how.redrawPreview);
    t.OldMapCount = static_cast<std::int16_t>(n);
}

void DesignerWindow::fitDesignWindow() {
    MDIForm1::instance().DesignScale();
}

// Polygon and menu mark change together; Cancel puts both back if the protocol restores the
// polygon.
void DesignerWindow::useInitialPolygon(const PolygonRecord& preset, int menuIndex) {
    g().InitialPolygon = preset;
    MDIForm1::instance().setCheckedPolygonItem(menuIndex);
}

void DesignerWindow::showHelpTopic(const QString& topic) {
    shell::openOwnHelpTopic(topic);
}

// ---- Cancel, Close and the close box ----

void DesignerWindow::cmdCancel_Click() {
    // Only a successful Create is undone, and only while ListIfsLoaded is off; otherwise the
    // document stays as it is and the window just hides.
    const bool restore = IfsCreated && !g().ListIfsLoaded;
    // If the value being typed cannot be committed, Cancel stops here and the window stays open.
    if (restore && !MDIForm1::instance().commitTypedValue()) return;
    if (restore) putBackOpeningState();
    // With recursionOffOnlyWhenRestored set, the flag survives a Cancel that put nothing back.
    if (bool* flag = recursionFlag(); flag && (restore || !protocol.recursionOffOnlyWhenRestored))
        *flag = false;
    hideWithItem(HideReason::Cancel);
    MDIForm1::instance().AdjustNameMenu();
}

void DesignerWindow::putBackOpeningState() {
    MDIForm1& m = MDIForm1::instance();
    Globals& s = g();
    if (protocol.restoresPolygon) s.InitialPolygon = s.SavedInitialPolygon;
    // The document comes back with its unsaved state: an edited IFS is still unsaved.
    s.IfsModified = SavedIfsModified;
    s.EditCount = s.SavedEditCount;
    if (protocol.restoresFigure) m.ResetDetFigure(s.SavedInitialFigure);
    if (protocol.restoresPolygon) MDIForm1::instance().setCheckedPolygonItem(s.SavedPolygonMenuIndex);
    s.UndoSelectedMap = -1;
    m.restoreWholeIfs(OpeningIfs);
    // The label follows the restored comments (the built IFS had some).
    frmfunctions::get().lblComment->setVisible(s.CurrentIfs.CommentCount > 0);
    // Written once more after the IFS is back, so that restoreView starts from the saved figure
    // whatever the calls above left there.
    if (protocol.restoresFigure) s.InitialFigure = s.SavedInitialFigure;
    restoreView();
    // A second Cancel without a new Create then has nothing to undo.
    IfsCreated = false;
}

void DesignerWindow::restoreView() {
    MDIForm1& m = MDIForm1::instance();
    switch (protocol.cancelView) {
    case CancelView::DrawingKindThenClear:
    case CancelView::DrawingKindOnly:
        // If the drawing kind has changed, a click on the earlier one brings it back:
        // RandomWasChecked with the second type now checked clicks the first. If it has not
        // changed, only the scale is worked out again.
        if (RandomWasChecked && isChecked(m.mnuDrawType[1]))
            m.mnuDrawType_Click(0);
        else if (!RandomWasChecked && isChecked(m.mnuDrawType[0]))
            m.mnuDrawType_Click(1);
        else
            m.mnuCalcScale_Click();
        if (protocol.cancelView == CancelView::DrawingKindThenClear) m.ClearImage(false);
        break;
    case CancelView::ScaleThenClear:
        m.mnuCalcScale_Click();
        m.ClearImage(false);
        break;
    case CancelView::ClearThenScale:
        m.ClearImage(false);
        m.mnuCalcScale_Click();
        break;
    }
}

// Close keeps the built IFS. With IfsCreated cleared, a Cancel after the next opening leaves it
// alone until there has been another Create.
void DesignerWindow::cmdClose_Click() {
    IfsCreated = false;
    if (bool* flag = recursionFlag()) *flag = false;
    hideWithItem(HideReason::Close);
}

// While the program closes, the unload goes ahead untouched. Otherwise it is refused and the close
// box acts as Close does, apart from the reason passed on.
void DesignerWindow::Form_QueryUnload(bool& cancel, int) {
    if (g().ProgramClosing) return;
    cancel = true;
    IfsCreated = false;
    if (bool* flag = recursionFlag()) *flag = false;
    hideWithItem(HideReason::CloseBox);
}

// Cancel, Close and the close box all end here. beforeHide runs ahead of Hide, and the Examples
// items are enabled again so that another designer can be opened.
void DesignerWindow::hideWithItem(HideReason reason) {
    beforeHide(reason);
    Hide();
    MDIForm1::instance().mnuWin[static_cast<std::size_t>(protocol.windowItem)]->setVisible(false);
    designers::setExampleItemsEnabled(true);
}
