/*
 * Builds and runs a dialog that edits a 100-colour palette as a 10 by 10 grid of cells. The cells'
 * background colours are themselves the working palette: edits write them through setCell and
 * gridColours reads them back. Flips, rotations, loads and Revert also go at once to the colour
 * boxes of frmfunctions and to the design window, while the global MapColors is written only in
 * Form_Unload, after an accepted change. StartColors, taken while the dialog is built, lets
 * Form_Unload undo what was previewed. A second grid serves the rearrange mode, where Ok and
 * Cancel end the mode and leave the dialog open.
 */
#include "colouring/frmPalette.h"

#include "common/Module3.h"
#include "design_window/frmDesign.h"
#include "function_table/frmfunctions.h"
#include "platform/Dialogs.h"
#include "platform/Keys.h"
#include "platform/TextBoxes.h"
#include "platform/Twips.h"
#include "shell/MDIForm1.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

using platform::twipsToPixels;

namespace {

// A cell is 300 twips wide and the next one starts 390 further on, which leaves a gap of 90. The
// selection frame reaches 30 twips out on each side, so it fits into the gap without touching a
// neighbour's frame.
constexpr int CellOrigin = 90, CellSize = 300, CellPitch = 390; // twips
const char* const MapFilter = "IFS RGB Palette (*.map)|*.map";
const char* const EditorLoadFilter = "IFS RGB Palette (*.map)|*.map|IFS Color Number Palette "
                                     "(*.ifp)|*.ifp|All Palettes (*.map; *.ifp)|*.map;*.ifp";

// Cells are numbered row by row, ten to a row. Cell 37 stands in column 7 of row 3, so its left
// edge is 90 + 7 * 390 = 2820 twips and its top is 90 + 3 * 390 = 1260.
int cellX(int i) {
    return CellOrigin + (i % 10) * CellPitch;
}
int cellY(int i) {
    return CellOrigin + (i / 10) * CellPitch;
}

} // namespace

frmPalette::frmPalette(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmPalette"));
    setWindowTitle(QStringLiteral("Edit Palette"));
    const int gridPixels = twipsToPixels(CellOrigin * 2 + 9 * CellPitch + CellSize);
    setFixedSize(gridPixels * 2 + 200, std::max(gridPixels + 20, 430));

    // Both grids are made here, so a palette index has the same place in each. The cells are
    // children of the area and cover it, which is what lets drawFrame paint a frame behind a cell.
    auto makeGrid = [this, gridPixels](platform::PictureBox*& area, auto& cells, int left,
                                       const char* prefix) {
        area = new platform::PictureBox(this);
        area->setGeometry(left, 10, gridPixels, gridPixels);
        area->setPixelSize(gridPixels, gridPixels);
        area->setBackColor(platform::vbWhite);
        for (int i = 0; i < palette::PaletteSize; ++i) {
            auto* cell = new platform::PictureBox(area);
            cell->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i));
            cell->setGeometry(twipsToPixels(cellX(i)), twipsToPixels(cellY(i)), twipsToPixels(CellSize),
                              twipsToPixels(CellSize));
            cells[static_cast<std::size_t>(i)] = cell;
        }
    };
    makeGrid(picPalette, picColors, 10, "picColors");
    picPalette->setObjectName(QStringLiteral("picPalette"));
    const int side = 20 + gridPixels;
    // The buttons stand in two columns, each as wide as the longest caption needs.
    int buttonWidth = 78;
    for (const char* caption :
         {"Flip Hori", "Flip Vert", "Rotate L", "Rotate R", "Revert", "Rearrange...", "Load...", "Save..."})
        buttonWidth = std::max(buttonWidth, fontMetrics().horizontalAdvance(QLatin1String(caption)) + 16);
    const int pitch = buttonWidth + 4;
    // The instructions of the rearrange mode stand in their four lines below the buttons; the
    // column is as wide as the longest of them needs at the face the machine gives.
    const QString instructions =
        QStringLiteral("Click on color in left palette\nto copy to index in right palette.\n"
                       "Click in right palette to set index.\nDouble Click to remove color.");
    QFont instructionFont = font();
    instructionFont.setPointSize(8);
    const QSize instructionSize =
        QFontMetrics(instructionFont).boundingRect(QRect(), Qt::AlignLeft, instructions).size() + QSize(2, 2);
    // The space between the grids must hold both button columns and the instructions. With the
    // smallest buttons the pitch is 78 + 4 = 82 and two columns take 164, the same as the fixed
    // minimum; wider text pushes the copy grid to the right instead of running under it.
    const int column = std::max({2 * pitch, 164, instructionSize.width()});
    makeGrid(picCopy, picCopyColors, side + column + 8, "picCopyColors");
    picCopy->setObjectName(QStringLiteral("picCopy"));
    // The handlers outlive the loop, so each must hold its own copy of i.
    for (int i = 0; i < palette::PaletteSize; ++i) {
        picColors[static_cast<std::size_t>(i)]->Click = [this, i] { picColors_Click(i); };
        picColors[static_cast<std::size_t>(i)]->DblClick = [this, i] { picColors_DblClick(i); };
        picCopyColors[static_cast<std::size_t>(i)]->Click = [this, i] { picCopyColors_Click(i); };
        picCopyColors[static_cast<std::size_t>(i)]->DblClick = [this, i] { picCopyColors_DblClick(i); };
    }

    auto* label1 = new QLabel(QStringLiteral("Function Index"), this);
    label1->setGeometry(side, 10, 150, 18);
    cboFunctions = new QComboBox(this);
    cboFunctions->setObjectName(QStringLiteral("cboFunctions"));
    cboFunctions->setToolTip(QStringLiteral("Function Index (1-100)"));
    cboFunctions->setGeometry(side, 28, 70, 24);
    cmdDown = new QPushButton(QStringLiteral("-"), this);
    cmdDown->setGeometry(side + 76, 28, 28, 24);
    cmdUp = new QPushButton(QStringLiteral("+"), this);
    cmdUp->setGeometry(side + 106, 28, 28, 24);
    auto* frame1 = new QGroupBox(QStringLiteral("Color"), this);
    frame1->setGeometry(side, 58, 160, 80);
    const char* names[] = {"Red", "Green", "Blue"};
    QLabel** values[] = {&lblRed, &lblGreen, &lblBlue};
    for (int k = 0; k < 3; ++k) {
        auto* l = new QLabel(QString::fromLatin1(names[k]), frame1);
        l->setGeometry(10, 18 + k * 19, 50, 18);
        *values[k] = new QLabel(frame1);
        (*values[k])->setGeometry(70, 18 + k * 19, 50, 18);
    }
    lblRed->setObjectName(QStringLiteral("lblRed"));
    lblGreen->setObjectName(QStringLiteral("lblGreen"));
    lblBlue->setObjectName(QStringLiteral("lblBlue"));
    auto button = [this, side, pitch, buttonWidth](QPushButton*& b, const QString& caption, const char* name,
                                                   int col, int row) {
        b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(side + col * pitch, 146 + row * 30, buttonWidth, 26);
    };
    button(cmdFlipHor, QStringLiteral("Flip Hori"), "cmdFlipHor", 0, 0);
    button(cmdFlipVert, QStringLiteral("Flip Vert"), "cmdFlipVert", 1, 0);
    button(cmdRotateLeft, QStringLiteral("Rotate L"), "cmdRotateLeft", 0, 1);
    button(cmdRotateRight, QStringLiteral("Rotate R"), "cmdRotateRight", 1, 1);
    button(cmdRevert, QStringLiteral("Revert"), "cmdRevert", 0, 2);
    button(cmdReorder, QStringLiteral("Rearrange..."), "cmdReorder", 1, 2);
    button(cmdLoad, QStringLiteral("Load..."), "cmdLoad", 0, 3);
    button(cmdSave, QStringLiteral("Save..."), "cmdSave", 1, 3);
    button(cmdOk, QStringLiteral("Ok"), "cmdOk", 0, 8);
    button(cmdCancel, QStringLiteral("Cancel"), "cmdCancel", 1, 8);
    cmdDown->setObjectName(QStringLiteral("cmdDown"));
    cmdUp->setObjectName(QStringLiteral("cmdUp"));
    // The window has no default button: the dialog would make its first button one, drawn as the
    // default beside the control with the keys, though Enter does not press it.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    Label2 = new QLabel(QStringLiteral("Copy to Index"), this);
    Label2->setGeometry(side, 146 + 4 * 30, 90, 24);
    txtCopyIndex = new platform::GuardedTextBox(this);
    txtCopyIndex->setObjectName(QStringLiteral("txtCopyIndex"));
    txtCopyIndex->setGeometry(side + 92, 146 + 4 * 30, 50, 24);
    picInstr = new QLabel(instructions, this);
    picInstr->setObjectName(QStringLiteral("picInstr"));
    picInstr->setFont(instructionFont);
    picInstr->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picInstr->setGeometry(side, 146 + 5 * 30 - 4, column, std::max(instructionSize.height(), 90));

    connect(cboFunctions, &QComboBox::currentIndexChanged, this, [this] { cboFunctions_Click(); });
    connect(cmdUp, &QPushButton::clicked, this, [this] { cmdUp_Click(); });
    connect(cmdDown, &QPushButton::clicked, this, [this] { cmdDown_Click(); });
    connect(cmdFlipHor, &QPushButton::clicked, this, [this] { transform(0); });
    connect(cmdFlipVert, &QPushButton::clicked, this, [this] { transform(1); });
    connect(cmdRotateLeft, &QPushButton::clicked, this, [this] { transform(2); });
    connect(cmdRotateRight, &QPushButton::clicked, this, [this] { transform(3); });
    connect(cmdRevert, &QPushButton::clicked, this, [this] { cmdRevert_Click(); });
    connect(cmdReorder, &QPushButton::clicked, this, [this] { cmdReorder_Click(); });
    connect(cmdLoad, &QPushButton::clicked, this, [this] { cmdLoad_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    platform::routeKeys(txtCopyIndex, {nullptr, [this](int& k) { txtCopyIndex_KeyPress(k); }, nullptr});
    // Qt calls the filter installed last first, and installing the same object again only moves it
    // to the front, so the loop below does not make the editor handle a key twice for this box.
    // That loop must stay after the last control is made, because findChildren returns only what
    // exists by then.
    txtCopyIndex->installEventFilter(this);
    // The editor sees key presses before its controls.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);

    // Load.
    picCopy->hide();
    txtCopyIndex->hide();
    Label2->hide();
    picInstr->hide();
    // Replaces the provisional size set at the top. It reads the positions of picCopy, cmdOk and
    // cmdCancel, so these must have been placed before.
    fitToMode(false);
    frmfunctions& t = frmfunctions::get();
    for (int i = 0; i < palette::PaletteSize; ++i) {
        const std::int32_t c = t.picColor[static_cast<std::size_t>(i)]->BackColor();
        setCell(i, c);
        // Kept unchanged while the dialog is open: Form_Unload compares the colour boxes with it
        // and restores from it.
        StartColors[static_cast<std::size_t>(i)] = c;
        // The combo box selects its first item by itself as soon as that is added, which already
        // emits currentIndexChanged to the handler connected above. Cell 0 therefore has to have
        // its colour before this line.
        cboFunctions->addItem(QString::number(i + 1));
        picCopyColors[static_cast<std::size_t>(i)]->setBackColor(platform::vbBlack);
    }
    cboFunctions->setCurrentIndex(0);
    SelectedColorIndex = 0;
    showComponents();
    ColorsChanged = false;
    drawFrame(0, true);
}

palette::Colours frmPalette::gridColours() const {
    palette::Colours c{};
    for (std::size_t i = 0; i < c.size(); ++i)
        c[i] = picColors[i]->BackColor();
    return c;
}

// Changes the cell alone. The Red, Green and Blue labels, ColorsChanged and the design window are
// left to the caller, so that loops over all cells can do these once at the end.
void frmPalette::setCell(int i, std::int32_t colour) {
    platform::PictureBox& cell = *picColors[static_cast<std::size_t>(i)];
    cell.setPixelSize(cell.width(), cell.height());
    cell.setBackColor(colour);
}

// Paints a filled box on the area, larger than the cell by the border; the cell hides the middle
// and only the rim shows. White is the area's own background, so drawing with black false erases
// the frame.
void frmPalette::drawFrame(int i, bool black) {
    const double x = twipsToPixels(cellX(i)), y = twipsToPixels(cellY(i));
    const double border = twipsToPixels(30), size = twipsToPixels(CellSize);
    picPalette->Line(x - border, y - border, x + size + border - 1, y + size + border - 1,
                     black ? platform::vbBlack : platform::vbWhite, platform::LineFilledBox);
}

// A colour value holds red in the lowest byte, then green, then blue. For 33023 = 255 + 128 * 256
// the labels read 255, 128 and 0. The value comes from the selected cell, so call this after the
// selection or that cell has changed.
void frmPalette::showComponents() {
    const std::int32_t v = picColors[static_cast<std::size_t>(SelectedColorIndex)]->BackColor();
    lblRed->setText(QString::number(v & 255));
    lblGreen->setText(QString::number((v / 256) & 255));
    lblBlue->setText(QString::number((v / 65536) & 255));
}

// The old frame is erased before the new one is drawn; the other order would leave no frame when n
// is already selected. The labels are not refreshed here, so callers follow with showComponents.
void frmPalette::SelectColor(int n) {
    drawFrame(SelectedColorIndex, false);
    drawFrame(n, true);
    SelectedColorIndex = static_cast<std::int16_t>(n);
    // Changing the combo box emits currentIndexChanged, and the flag makes cboFunctions_Click
    // return at once instead of selecting a second time.
    m_selecting = true;
    cboFunctions->setCurrentIndex(n);
    m_selecting = false;
}

// Shows the working palette outside the dialog without committing it: the boxes of frmfunctions
// take the grid's colours and the design is redrawn. MapColors stays as it was, so Cancel can
// still undo this by restoring StartColors and calling it again.
void frmPalette::ApplyPaletteToDesign() {
    frmfunctions& t = frmfunctions::get();
    for (int i = 0; i < palette::PaletteSize; ++i)
        t.picColor[static_cast<std::size_t>(i)]->setBackColor(
            picColors[static_cast<std::size_t>(i)]->BackColor());
    frmDesign& d = frmDesign::get();
    d.DrawDesign(true);
    if (g().IsMapSelected) {
        d.DrawIFS(g().SelectedMap, 3);
        d.DrawBoundingBox(g().SelectedMap, 3);
    }
}

// ---- selecting ----

void frmPalette::picColors_Click(int i) {
    // An ordinary click just selects. In the rearrange mode it also copies the cell's colour to
    // the copy grid at the index typed in txtCopyIndex, which counts from 1.
    SelectColor(i);
    showComponents();
    if (!RearrangeMode) return;
    const double k = std::nearbyint(palette::leadingNumber(txtCopyIndex->text()));
    // The range is checked on the double, before the cast and before it is used as an array index.
    if (k < 1 || k > 100) {
        platform::MsgBox(QStringLiteral("Index must be between 1 and 100"), platform::vbExclamation,
                         QStringLiteral("Error"));
        txtCopyIndex->selectAll();
        txtCopyIndex->setFocus();
        return;
    }
    const int target = static_cast<int>(k);
    platform::PictureBox& copy = *picCopyColors[static_cast<std::size_t>(target - 1)];
    copy.setBackColor(picColors[static_cast<std::size_t>(i)]->BackColor());
    // The used cell is marked by a white diagonal.
    platform::PictureBox& used = *picColors[static_cast<std::size_t>(i)];
    used.setDrawWidth(2);
    used.Line(0, 0, used.width(), used.height(), platform::vbWhite);
    used.setDrawWidth(1);
    // Moves on to the next target, so that clicking colours one after another fills the copy grid
    // in order: after 37 the box shows 38, and after 100 it goes back to 1.
    txtCopyIndex->setText(QString::number(target + 1 > 100 ? 1 : target + 1));
}

void frmPalette::picColors_DblClick(int i) {
    // While rearranging, the left grid is only the source of colours, so its cells cannot be
    // edited by double click.
    if (RearrangeMode) return;
    SelectedColorIndex = static_cast<std::int16_t>(i);
    std::int32_t chosen = picColors[static_cast<std::size_t>(i)]->BackColor();
    if (!Module3::ShowColor(chosen, chosen, this)) return;
    setCell(i, chosen);
    showComponents();
    // Unlike a flip or a load, this edit is not shown in the design window yet; it gets there with
    // the next ApplyPaletteToDesign, at the latest when Ok is pressed.
    ColorsChanged = true;
}

void frmPalette::picCopyColors_Click(int i) {
    txtCopyIndex->setText(QString::number(i + 1));
}

void frmPalette::picCopyColors_DblClick(int i) {
    // Black is what cmdReorder_Click fills the copy grid with, so this puts the cell back to its
    // unfilled state.
    picCopyColors[static_cast<std::size_t>(i)]->setBackColor(platform::vbBlack);
}

void frmPalette::cboFunctions_Click() {
    // The first test stops the echo of SelectColor. The second keeps the combo box from moving the
    // selection during a rearrangement.
    if (m_selecting || RearrangeMode) return;
    const int i = cboFunctions->currentIndex();
    if (i < 0) return;
    SelectColor(i);
    showComponents();
}

// Goes through picColors_Click, so in the rearrange mode stepping with the arrow keys also copies
// the colour reached and advances the copy index. n must be within 0 to 99.
void frmPalette::step(int n) {
    picColors_Click(n);
    SelectedColorIndex = static_cast<std::int16_t>(n);
    picColors[static_cast<std::size_t>(n)]->setFocus();
}

void frmPalette::cmdUp_Click() {
    // Wraps round at both ends: from 99, (99 + 1) % 100 gives 0, and cmdDown_Click turns the -1
    // below 0 into 99.
    step((cboFunctions->currentIndex() + 1) % 100);
}

void frmPalette::cmdDown_Click() {
    const int n = cboFunctions->currentIndex() - 1;
    step(n < 0 ? 99 : n);
}

bool frmPalette::handleKey(QObject* watched, QKeyEvent* key) {
    // Esc is the Cancel button, which in the rearrange mode rejects the rearrangement and keeps the
    // editor open, whichever control has the keys: the copy index's digit filter would keep it.
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
        cmdCancel_Click();
        return true;
    }
    const bool ctrl = key->modifiers().testFlag(Qt::ControlModifier);
    // Left and Down step back while Up and Right step forward, whichever control has the focus.
    // Taking the keys here also keeps the combo box from acting on them itself.
    if (!ctrl && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Down)) {
        cmdDown_Click();
        return true;
    }
    if (!ctrl && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Right)) {
        cmdUp_Click();
        return true;
    }
    if (ctrl && key->key() == Qt::Key_C) {
        // Remembers the cell's index, not its colour. If cell 5 is copied and the grid is then
        // flipped, Ctrl+V pastes the colour that cell 5 holds after the flip.
        CopiedColorIndex = SelectedColorIndex;
        return true;
    }
    if (ctrl && key->key() == Qt::Key_V) {
        setCell(SelectedColorIndex, picColors[static_cast<std::size_t>(CopiedColorIndex)]->BackColor());
        showComponents();
        ColorsChanged = true;
        return true;
    }
    // Enter is consumed here, so the box's own check of the number is called directly with code
    // 13.
    if (watched == txtCopyIndex && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        int k = 13;
        txtCopyIndex_KeyPress(k);
        return true;
    }
    return false;
}

bool frmPalette::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && handleKey(watched, static_cast<QKeyEvent*>(event))) return true;
    // Selects the whole number after a click, so the next digit typed replaces it.
    if (watched == txtCopyIndex && event->type() == QEvent::MouseButtonRelease) txtCopyIndex->selectAll();
    return QDialog::eventFilter(watched, event);
}

// Gets the key presses that no control has used. Escape with a modifier, such as Shift+Esc, is not
// taken by handleKey and ends here without reaching QDialog.
void frmPalette::keyPressEvent(QKeyEvent* event) {
    if (handleKey(this, event)) return;
    // Enter does not close the editor by itself.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

// Setting keyAscii to 0 discards the key. Backspace (8) and digits pass, and Enter (13) only
// checks the range: it copies no colour.
void frmPalette::txtCopyIndex_KeyPress(int& keyAscii) {
    if (keyAscii == 8) return;
    if (keyAscii == 13) {
        keyAscii = 0;
        const double k = std::nearbyint(palette::leadingNumber(txtCopyIndex->text()));
        if (k < 1 || k >= 101) {
            platform::MsgBox(QStringLiteral("Enter a value between 1 and 100"), platform::vbExclamation,
                             QStringLiteral("Error"));
            txtCopyIndex->selectAll();
        }
        return;
    }
    if (keyAscii < '0' || keyAscii > '9') keyAscii = 0;
}

// ---- transformations ----

void frmPalette::transform(int kind) {
    // Works from a copy of the grid, since the loop overwrites cells that later targets still need
    // as sources. For each target cell, from is the old cell whose colour moves there.
    const palette::Colours old = gridColours();
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) {
            int from = 0;
            switch (kind) {
            case 0:
                // Mirrors each row: cell 0 takes the colour of cell 9.
                from = 10 * r + (9 - c);
                break;
            case 1:
                // Mirrors each column: cell 0 takes the colour of cell 90.
                from = 10 * (9 - r) + c;
                break;
            case 2:
                // Quarter turn to the left: the top right cell 9 moves to cell 0, and cell 99
                // moves to cell 9.
                from = 10 * c + (9 - r);
                break;
            default:
                // Quarter turn to the right: the bottom left cell 90 moves to cell 0, and cell 0
                // moves to cell 9.
                from = 10 * (9 - c) + r;
                break;
            }
            setCell(10 * r + c, old[static_cast<std::size_t>(from)]);
        }
    showComponents();
    ColorsChanged = true;
    picPalette->setFocus();
    ApplyPaletteToDesign();
}

void frmPalette::cmdRevert_Click() {
    // The colours come from the boxes of frmfunctions, which hold what ApplyPaletteToDesign last
    // put there, not from StartColors.
    frmfunctions& t = frmfunctions::get();
    for (int i = 0; i < palette::PaletteSize; ++i)
        setCell(i, t.picColor[static_cast<std::size_t>(i)]->BackColor());
    showComponents();
    ColorsChanged = false;
    picPalette->setFocus();
    ApplyPaletteToDesign();
}

// ---- rearranging ----

// Ok and Cancel stand under the last control the mode shows, and the editor is as large as what
// it shows: the copy grid and its controls only while rearranging.
void frmPalette::fitToMode(bool rearranging) {
    // Row 4 also holds the copy index box, which is visible only while rearranging. Ok and Cancel
    // therefore stand there at y = 146 + 4 * 30 = 266 normally, and move down to 386 in the
    // rearrange mode, below the instructions.
    const int row = rearranging ? 8 : 4;
    for (QPushButton* b : {cmdOk, cmdCancel})
        b->move(b->x(), 146 + row * 30);
    const int right = (rearranging ? picCopy->geometry().right() : cmdCancel->geometry().right()) + 10;
    const int bottom = std::max(picPalette->geometry().bottom(), cmdOk->geometry().bottom()) + 10;
    setFixedSize(right, bottom);
}

// Switches the visible controls, the captions and RearrangeMode together, because the Ok and
// Cancel handlers choose their meaning by that flag. The colours are left to the caller.
void frmPalette::setRearrangeControls(bool on) {
    picCopy->setVisible(on);
    txtCopyIndex->setVisible(on);
    Label2->setVisible(on);
    picInstr->setVisible(on);
    cmdUp->setVisible(!on);
    cmdDown->setVisible(!on);
    cmdOk->setText(on ? QStringLiteral("Accept") : QStringLiteral("Ok"));
    cmdCancel->setText(on ? QStringLiteral("Reject") : QStringLiteral("Cancel"));
    fitToMode(on);
    RearrangeMode = on;
    picPalette->setFocus();
}

// Saves the grid so that Reject can restore it, and starts with an all black copy grid. Cells that
// get no colour before Accept therefore end up black in the palette.
void frmPalette::cmdReorder_Click() {
    for (int i = 0; i < palette::PaletteSize; ++i) {
        RearrangeBackup[static_cast<std::size_t>(i)] = picColors[static_cast<std::size_t>(i)]->BackColor();
        picCopyColors[static_cast<std::size_t>(i)]->setBackColor(platform::vbBlack);
    }
    drawFrame(SelectedColorIndex, false);
    txtCopyIndex->setText(QStringLiteral("1"));
    setRearrangeControls(true);
}

// ---- files ----

void frmPalette::cmdLoad_Click() {
    Globals& s = g();
    const palette::Colours saved = gridColours();
    QString title = QStringLiteral("Open Color Palette file");
    QString fileName;
    if (!Module3::ShowOpen(QString::fromLatin1(EditorLoadFilter), s.PaletteFolder, title, fileName, this)) {
        picPalette->setFocus();
        return;
    }
    fileName = fileName.trimmed();
    // The folder is remembered before the file is read, so the next dialog opens there even if
    // reading fails.
    s.PaletteFolder = QFileInfo(fileName).absolutePath();
    // The reader is chosen by the last three letters of the name in lower case, so a name ending
    // in MAP counts as map.
    const QString e = fileName.right(3).toLower();
    palette::ReadResult r;
    if (e == QLatin1String("map")) {
        r = palette::readMapFile(fileName, false);
    } else if (e == QLatin1String("ifp")) {
        r = palette::readIfpFile(fileName);
    } else {
        platform::MsgBox(
            QStringLiteral("Not a valid IFS palette file.\r\n\r\nExtension must end in .map or .ifp"),
            platform::vbExclamation, QStringLiteral("Error"));
        return;
    }
    if (!r.ok) {
        for (int i = 0; i < palette::PaletteSize; ++i)
            setCell(i, saved[static_cast<std::size_t>(i)]);
        platform::MsgBox(QStringLiteral("There was a problem reading the palette file\r\n\r\n") + fileName +
                             QStringLiteral("\r\n\r\n") + r.error,
                         platform::vbExclamation, QStringLiteral("File Error"));
        showComponents();
        picPalette->setFocus();
        return;
    }
    // Reached only after a successful read, so a failed one neither sets ColorsChanged nor touches
    // the design window.
    for (int i = 0; i < palette::PaletteSize; ++i)
        setCell(i, r.colours[static_cast<std::size_t>(i)]);
    ColorsChanged = true;
    SelectColor(0);
    showComponents();
    picPalette->setFocus();
    ApplyPaletteToDesign();
}

void frmPalette::cmdSave_Click() {
    picPalette->setFocus();
    Globals& s = g();
    QString title = QStringLiteral("Save Map file");
    QString fileName;
    int filterIndex = 1;
    if (!Module3::ShowSave(QString::fromLatin1(MapFilter), s.PaletteFolder, title, fileName, filterIndex,
                           this, QString()))
        return;
    s.PaletteFolder = QFileInfo(fileName).absolutePath();
    // Writes the grid as it stands, including edits not accepted yet. Saving is no commit:
    // ColorsChanged and DialogResult stay as they are.
    const palette::WriteResult w = palette::writeMapFile(fileName, gridColours());
    if (w.ok) return;
    if (w.pathError)
        platform::MsgBox(QStringLiteral("There is an error in the file path:\r\n\r\n") + fileName,
                         platform::vbExclamation, QStringLiteral("Error"));
    else
        platform::MsgBox(QStringLiteral("Error saving file:\r\n") + w.error, platform::vbExclamation,
                         QStringLiteral("Error"));
}

// ---- closing ----

void frmPalette::cmdOk_Click() {
    // As Accept, this takes the copy grid as the new palette and returns to normal editing. The
    // result still needs a second Ok to reach MapColors.
    if (RearrangeMode) {
        for (int i = 0; i < palette::PaletteSize; ++i)
            setCell(i, picCopyColors[static_cast<std::size_t>(i)]->BackColor());
        setRearrangeControls(false);
        ColorsChanged = true;
        SelectColor(0);
        showComponents();
        return;
    }
    // Without a change DialogResult is not set to 1 here, and Form_Unload takes its restoring
    // branch.
    if (ColorsChanged) {
        g().DialogResult = 1;
        ApplyPaletteToDesign();
    }
    Form_Unload();
    hide();
}

// As Reject, this puts back the colours saved by cmdReorder_Click and keeps the dialog open.
// ColorsChanged is left alone, so edits made before the rearrangement still count.
void frmPalette::cmdCancel_Click() {
    if (RearrangeMode) {
        for (int i = 0; i < palette::PaletteSize; ++i)
            setCell(i, RearrangeBackup[static_cast<std::size_t>(i)]);
        SelectColor(0);
        showComponents();
        setRearrangeControls(false);
        return;
    }
    g().DialogResult = 2;
    Form_Unload();
    hide();
}

// The window's close box means Cancel.
void frmPalette::reject() {
    // While rearranging, the first call only leaves that mode, and the second one then closes the
    // dialog. Esc goes through handleKey instead and cancels a single level.
    if (RearrangeMode) cmdCancel_Click();
    cmdCancel_Click();
}

// Must run after DialogResult is set. An accepted change is committed to MapColors; otherwise the
// grid goes back to StartColors.
void frmPalette::Form_Unload() {
    if (g().DialogResult == 1 && ColorsChanged) {
        g().MapColors = gridColours();
        m_committed = true;
        return;
    }
    for (int i = 0; i < palette::PaletteSize; ++i)
        setCell(i, StartColors[static_cast<std::size_t>(i)]);
    // Flips, loads and Revert were shown in the colour boxes as they were made (Revert clears
    // ColorsChanged but keeps what was shown): the boxes go back whenever they differ.
    const frmfunctions& t = frmfunctions::get();
    // The search stops at the first box that differs. If nothing was edited or shown, the design
    // window is not redrawn.
    bool shownChanged = false;
    for (int i = 0; i < palette::PaletteSize && !shownChanged; ++i)
        shownChanged =
            t.picColor[static_cast<std::size_t>(i)]->BackColor() != StartColors[static_cast<std::size_t>(i)];
    if (ColorsChanged || shownChanged) ApplyPaletteToDesign();
}
