// The main window's clipboard commands: Edit > Copy, Paste and Paste Fractal Background, the
// picture pop-up's copy, and the colour-stealing window's default picture.
#include "shell/MDIForm1.h"

#include "colouring/frmColorStealing.h"
#include "design_window/frmDesign.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "output/PasteRules.h"
#include "platform/PictureBox.h"
#include "platform/Pictures.h"
#include "platform/PressedPicture.h"
#include "platform/System.h"
#include "platform/TextBoxes.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>

#include <algorithm>

using namespace platform;

namespace {

// Null when there is no MDI area or no current child window, so callers must test the result or
// pass it to isForm, which accepts null.
QWidget* activeChild(QMdiArea* area) {
    QMdiSubWindow* sub = area ? area->currentSubWindow() : nullptr;
    return sub ? sub->widget() : nullptr;
}

// The cast of a null pointer gives null, so a missing window is simply not of the asked form.
template <class Form> bool isForm(const QWidget* window) {
    return dynamic_cast<const Form*>(window) != nullptr;
}

// A hidden paste source holding a picture at its own size.
void receivePicture(PictureBox* box, const QImage& picture) {
    // The old picture and drawing are cleared and the box is resized before the new picture goes
    // in, so nothing of an earlier, larger paste remains around it.
    box->clearPicture();
    box->Cls();
    box->setPixelSize(picture.width(), picture.height());
    box->setPicture(picture);
}

} // namespace

void MDIForm1::mnuEditCopy_Click() {
    CopyToClipboard();
}

void MDIForm1::mnuPopupCopy_Click() {
    // The pop-up acts on the picture it was opened on, which need not hold the keys.
    if (PictureBox* picture = pressedPicture(activeChild(mdiArea))) {
        clipboardClear();
        clipboardSetPicture(picture->Image());
        return;
    }
    mnuEditCopy_Click();
}

void MDIForm1::CopyToClipboard() {
    QWidget* window = activeChild(mdiArea);
    if (!window) return;
    // Outside the fractal window the focused control decides what is copied: a line edit gives its
    // whole text, not just the selected part, and a picture box its image. With any other control,
    // or none, the clipboard keeps its content, since it is cleared only once there is something
    // to put there.
    if (!isForm<frmFractal>(window)) {
        QWidget* control = window->focusWidget();
        if (auto* box = qobject_cast<QLineEdit*>(control)) {
            clipboardClear();
            clipboardSetText(box->text());
        } else if (auto* picture = qobject_cast<PictureBox*>(control)) {
            clipboardClear();
            clipboardSetPicture(picture->Image());
        }
        return;
    }
    frmFractal& fr = frmFractal::get();
    PictureBox& pic = *fr.picfractal;
    // Without a selection the whole fractal picture is copied.
    if (!globals.HasSelection) {
        clipboardClear();
        clipboardSetPicture(pic.Image());
        return;
    }
    // Only what lies inside the selection's frame. The frame's pixels are taken from the drawing
    // of the frame itself, so that none of its lines comes along whichever way it was dragged.
    const QPoint corner1 = pic.toPixel(fr.SelStartX, fr.SelStartY),
                 corner2 = pic.toPixel(fr.SelEndX, fr.SelEndY);
    // The corners may come in either order, so min and max sort them, and one pixel is taken off
    // at each side for the frame line. Corners at x 50 and 10 give left 11 and right 49, a width
    // of 39.
    const int left = std::min(corner1.x(), corner2.x()) + 1, right = std::max(corner1.x(), corner2.x()) - 1;
    const int top = std::min(corner1.y(), corner2.y()) + 1, bottom = std::max(corner1.y(), corner2.y()) - 1;
    PictureBox& buffer = *fr.picImage4;
    buffer.clearPicture();
    // A frame with nothing inside still gives a picture of one pixel: with both corners at x 10,
    // left is 11 and right is 9, which makes a width of -1, raised to 1.
    buffer.setPixelSize(std::max(1, right - left + 1), std::max(1, bottom - top + 1));
    {
        QPainter painter(&buffer.Image());
        // Source mode replaces the buffer's pixels, alpha included, instead of blending the
        // picture over what the buffer held.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // The negative offset brings the picture's pixel (left, top) to the buffer's (0, 0); what
        // falls outside the buffer is cut off.
        painter.drawImage(-left, -top, pic.Image());
    }
    clipboardClear();
    clipboardSetPicture(buffer.Image());
}

void MDIForm1::mnuEditPaste_Click() {
    Globals& G = globals;
    // Nothing is pasted while a drawing runs, not even text into a box.
    if (G.IsDrawing) return;
    QWidget* window = activeChild(mdiArea);
    if (!window) return;
    QWidget* control = window->focusWidget();

    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        if (!clipboardHasText()) return;
        const QString text = clipboardText();
        // The function table takes numbers only.
        const bool numbersOnly = isForm<frmfunctions>(window);
        // Accepts any text outside the function table; the same test serves both kinds of text box
        // below.
        const auto numeric = [numbersOnly](const QString& t) {
            return !numbersOnly || pasterules::isNumericText(t);
        };
        // Pasted as the user: the box's own rules judge it too, and leaving the box commits it.
        if (auto* guarded = qobject_cast<GuardedTextBox*>(box)) {
            guarded->pasteWhole(text, numeric);
            return;
        }
        // insert works from code even on a read-only box, so that state has to be checked here.
        // Selecting everything first makes the pasted text replace the old content instead of
        // joining it at the cursor.
        if (box->isReadOnly() || !numeric(text)) return;
        box->selectAll();
        box->insert(text);
        return;
    }

    if (isForm<frmFractal>(window)) {
        pasteIntoFractalWindow();
        return;
    }

    if (isForm<frmDesign>(window)) {
        if (G.ChaosGameMode != 0) return;
        frmDesign& design = frmDesign::get();
        // A visible picPaste means that an earlier paste is still being placed, so a second one is
        // refused, as it is during polygon drawing.
        if (design.PolyDrawing || !design.picPaste->isHidden() || !clipboardHasPicture()) return;
        const QImage picture = clipboardPicture();
        // The clipboard can offer a picture that cannot be read as an image. Leaving here keeps
        // the map selection and the paste boxes untouched.
        if (picture.isNull()) return;
        G.IsMapSelected = false;
        receivePicture(design.picImagePaste, picture);
        frmDesign::get().PasteTo(design.picPaste, QStringLiteral("frmdesign"));
        mnuDesignClearPict->setEnabled(true);
        return;
    }

    if (isForm<frmColorStealing>(window)) {
        const QImage picture = clipboardPicture();
        if (picture.isNull()) return;
        frmColorStealing& stealing = frmColorStealing::get();
        receivePicture(stealing.picHidden, picture);
        stealing.SetColorStealingWindows();
    }
}

// Returns true only when the paste has been started by PasteTo; on false no scale, figure or
// colour setting has been changed.
bool MDIForm1::pasteIntoFractalWindow() {
    Globals& G = globals;
    frmFractal& fr = frmFractal::get();
    if (!fr.picPaste->isHidden() || !clipboardHasPicture()) return false;
    const QImage picture = clipboardPicture();
    if (picture.isNull()) return false;
    const bool deterministic = mnuDrawType.size() == 2 && mnuDrawType[1]->isChecked();
    // The pasted picture becomes the initial figure of the deterministic drawing. The scale is set
    // before the grid and axes are drawn, and figure 8 is the only one left checked in the menu.
    // That number also makes mnuEditPasteBackground_Click refuse a background.
    if (deterministic) {
        setscale(true);
        bool margin = true;
        fr.ScalefrmFractalWindows(G.FractalXMin, G.FractalXMax, G.FractalYMin, G.FractalYMax, margin);
        G.InitialFigure = 8;
        G.SquareFigure = 0;
        for (std::size_t i = 0; i < mnuDrawAddFigure.size(); ++i)
            mnuDrawAddFigure[i]->setChecked(i == 8);
    }
    fr.FractalGridAxesFP();
    receivePicture(fr.picImagePaste, picture);
    frmDesign::get().PasteTo(fr.picPaste, QStringLiteral("frmfractal"));
    if (deterministic && mnuDrawDetColorItems.size() == 2) {
        // The user's colour choice is saved only once. A second paste would otherwise find item 0
        // already unchecked by the first and store that in place of the real choice.
        if (!DetColorsSaved) {
            SavedUseIfsColors = mnuDrawDetColorItems[0]->isChecked();
            DetColorsSaved = true;
        }
        mnuDrawDetColorItems[0]->setChecked(false);
        mnuDrawDetColorItems[1]->setChecked(true);
    }
    return true;
}

void MDIForm1::mnuEditPasteBackground_Click() {
    Globals& G = globals;
    QWidget* window = activeChild(mdiArea);
    if (!isForm<frmFractal>(window) || !clipboardHasPicture()) return;
    const bool deterministic = mnuDrawType.size() == 2 && mnuDrawType[1]->isChecked();
    // A picture initial figure cannot have a background as well.
    if (deterministic && G.InitialFigure > 6) return;
    const QImage picture = clipboardPicture();
    if (picture.isNull()) return;
    frmFractal& fr = frmFractal::get();
    fr.FractalGridAxesFP();
    // The flag is set only after the checks have passed, so a refused paste leaves it alone, and
    // before PasteTo, so that it is in force when placing begins.
    fr.PasteIsBackground = true;
    receivePicture(fr.picImagePaste, picture);
    frmDesign::get().PasteTo(fr.picPaste, QStringLiteral("frmfractal"));
}

bool MDIForm1::LoadCSImageFile(const QString& extension) {
    return frmColorStealing::get().loadDefaultPicture(extension);
}
