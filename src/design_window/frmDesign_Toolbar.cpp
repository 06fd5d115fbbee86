// The design window's toolbar, its help topic and the legend of its mouse and key commands.
#include "design_window/frmDesign.h"

#include "design_ops/frmRotateCG.h"
#include "design_window/DesignNeighbours.h"
#include "design_window/frmRotate.h"
#include "fractal_window/frmShortcuts.h"
#include "platform/Events.h"
#include "shell/HelpWindow.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QMenu>

using namespace platform;

namespace {

// The design window takes the keys back after a toolbar command, on its own control that shows
// them, not on itself.
void refocus(frmDesign& d) {
    d.SetFocus();
    DoEvents();
}

// Turns the selected map (IFS) or move (chaos game) counter-clockwise by degrees.
void rotateSelected(float degrees) {
    // Positive degrees turn counter-clockwise, so the right-hand buttons pass a negative angle. If
    // the value being typed cannot be committed, nothing is rotated.
    MDIForm1& m = MDIForm1::instance();
    // The maps as the table shows them, a value being typed there included.
    if (!m.commitTypedValue()) return;
    if (g().ChaosGameMode != 0)
        m.RotateCGDesign(degrees);
    else
        m.RotateIFSDesign(degrees);
}

} // namespace

// Runs the command named by the button's key, mostly through the matching menu entry. ToolbarBusy
// stays set until after refocus, whose DoEvents lets waiting events run, so handlers called from
// there still see the flag. An unknown key runs no command but still gives the focus back.
void frmDesign::Toolbar1_ButtonClick(const QString& key) {
    Globals& s = g();
    MDIForm1& m = MDIForm1::instance();
    ToolbarBusy = true;
    if (key == QLatin1String("new")) {
        m.mnuDesignNew->trigger();
    } else if (key == QLatin1String("duplicate")) {
        m.mnuDesignDuplicate->trigger();
    } else if (key == QLatin1String("delete")) {
        m.mnuDesignClear->trigger();
    } else if (key == QLatin1String("horizontal")) {
        m.mnuDesignFlipHor->trigger();
    } else if (key == QLatin1String("vertical")) {
        m.mnuDesignFlipVert->trigger();
    } else if (key == QLatin1String("rotate left")) {
        rotateSelected(90);
    } else if (key == QLatin1String("rotate right")) {
        rotateSelected(-90);
    } else if (key == QLatin1String("polygon")) {
        m.mnuDesignPoly_Click();
    } else if (key == QLatin1String("axes")) {
        // setChecked does not emit triggered, so the tick is changed by hand and DesignAxes is
        // called afterwards, when the new state is already in place.
        m.mnuDesignAxes->setChecked(!m.mnuDesignAxes->isChecked());
        m.DesignAxes();
    } else if (key == QLatin1String("fixed points")) {
        m.DesignFixedPoints();
    } else if (key == QLatin1String("grid")) {
        m.DesignGrid();
    } else if (key == QLatin1String("lines")) {
        // Steps to the next of three line widths and wraps round: ExtraLineWidth 0 gives index 1,
        // 2 gives index 2, and 4 gives 3 % 3 = 0.
        m.mnuDesignLine_Click((ExtraLineWidth / 2 + 1) % 3);
    } else if (key == QLatin1String("zoom out")) {
        m.DesignWinZoom(1);
    } else if (key == QLatin1String("zoom in")) {
        m.DesignWinZoom(-1);
    } else if (key == QLatin1String("help")) {
        DesignHelp(s.ChaosGameMode != 0 ? 1 : 0);
    }
    // Taking the focus back would pull it away from the help topic just opened.
    if (key != QLatin1String("help")) refocus(*this);
    ToolbarBusy = false;
}

// Handles the drop-down entries, told apart by their object names: line widths, a freely chosen
// angle, or a fixed angle written in the name itself.
void frmDesign::Toolbar1_ButtonMenuClick(QAction* ButtonMenu) {
    if (!ButtonMenu) return;
    const Globals& s = g();
    MDIForm1& m = MDIForm1::instance();
    const QString key = ButtonMenu->objectName();
    ToolbarBusy = true;
    bool takeFocus = true;
    if (key == QLatin1String("thin") || key == QLatin1String("medium") || key == QLatin1String("thick")) {
        // The position in the menu is passed on as the width index, not the name, so the entries
        // must stay in the order that mnuDesignLine_Click expects.
        const QList<QAction*> items = Toolbar1Menus[12]->actions();
        m.mnuDesignLine_Click(static_cast<int>(items.indexOf(ButtonMenu)));
    } else if (key == QLatin1String("Other")) {
        const bool chaosGame = s.ChaosGameMode != 0;
        // Asks for an angle only when something is selected in the current mode. With no selection
        // nothing is asked and the focus returns to the design window; a cancelled dialog leaves
        // the focus where it is.
        if (chaosGame ? s.IsCGMoveSelected : s.IsMapSelected) {
            float angle = 0;
            const bool left = ButtonMenu->data().toString() == QLatin1String("Left");
            if (chaosGame ? frmRotateCG::get().ask(left, angle) : frmRotate::get().ask(angle))
                rotateSelected(angle);
            else
                takeFocus = false;
        }
    } else {
        // "30 left" ... "180 left" turn counter-clockwise, "30 right" ... clockwise.
        const QStringList words = key.split(QLatin1Char(' '));
        // ok can become true only when the name has exactly two words, which makes words[1] valid
        // in the test below. "30 left" gives +30, "30 right" gives -30, and a name that does not
        // fit is ignored.
        bool ok = false;
        const float angle = words.size() == 2 ? words[0].toFloat(&ok) : 0;
        if (ok && (words[1] == QLatin1String("left") || words[1] == QLatin1String("right")))
            rotateSelected(words[1] == QLatin1String("left") ? angle : -angle);
    }
    if (takeFocus)
        refocus(*this);
    else
        DoEvents();
    ToolbarBusy = false;
}

void frmDesign::DesignHelp(int ChaosGame) {
    shell::openOwnHelpTopic(ChaosGame != 0 ? QStringLiteral("designwindowCG.html")
                                                         : QStringLiteral("designwindow.html"));
}

// ---- the legend, shown while the mouse is held on picTrans ----

void frmDesign::picTrans_MouseDown(int, int, double, double) {
    // No legend appears while a polygon is being drawn. Otherwise the visibility of picCGDesign
    // decides which set of keys is listed.
    if (PolyDrawing) return;
    frmShortcuts::get().ShowDesignKeys(picCGDesign->isVisible());
}

void frmDesign::picTrans_MouseMove(int, int, double, double) {
    // Clears the coordinate read-out, unless picPaste is showing, in which case the text is left
    // alone.
    if (!picPaste->isVisible()) picCoord->Cls();
}

void frmDesign::picTrans_MouseUp(int, int, double, double) {
    if (PolyClicked) return;
    MDIForm1& m = MDIForm1::instance();
    // Asks hasForm first, so that releasing the button does not fetch the legend form when there
    // is none to hide.
    if (m.hasForm<frmShortcuts>()) frmShortcuts::get().Hide();
}
