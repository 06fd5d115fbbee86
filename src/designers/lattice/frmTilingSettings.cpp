/*
 * Holds the options for laying tiles: the matrix T whose columns are the tiling vectors, a radius,
 * and a choice between the IFS colours and nine separate tile colours. The constructor lays out
 * the controls, and Form_Load fills them from the Globals once the form is attached. A newly
 * chosen tile colour goes back to the Globals at once, while T and the radius live in their
 * controls. Closing by the button or the close box only hides the window, so its entries survive
 * until the program closes.
 */
#include "designers/lattice/frmTilingSettings.h"

#include "common/Module1.h"
#include "common/Module3.h"
#include "common/SelectOnFocus.h"
#include "platform/Events.h"
#include "platform/Focus.h"
#include "platform/Keys.h"
#include "platform/PictureBox.h"
#include "platform/TextBoxes.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

using namespace platform;

namespace {

constexpr int WindowItem = 7;
// Side of a colour box in pixels; with the gap of 3 the boxes repeat every 27.
constexpr int TileSide = 24;

} // namespace

frmTilingSettings& frmTilingSettings::get() {
    return MDIForm1::instance().form<frmTilingSettings>();
}

// Checks that the main window exists, then that it has this form, before calling get(). The result
// can be nullptr, so callers must test it as shown() does.
frmTilingSettings* frmTilingSettings::loaded() {
    if (!MDIForm1::exists() || !MDIForm1::instance().hasForm<frmTilingSettings>()) return nullptr;
    return &get();
}

// False both for a window that is not loaded and for one that is merely hidden.
bool frmTilingSettings::shown() {
    const frmTilingSettings* w = loaded();
    return w && w->Visible();
}

frmTilingSettings::frmTilingSettings() {
    setObjectName(QStringLiteral("frmTilingSettings"));
    setCaption(QStringLiteral("Tiling Options"));
    // The controls stand at absolute pixel positions, so the window is not resizable.
    setFixedSize(312, 318);

    Frame1 = new QGroupBox(QStringLiteral("Vectors"), this);
    Frame1->setGeometry(8, 6, 156, 104);
    Label1 = new QLabel(QStringLiteral("T ="), Frame1);
    Label1->setGeometry(10, 38, 28, 18);
    // T starts as the identity, which makes the tiling vectors (1, 0) and (0, 1) until frmTiling
    // copies its M here.
    const char* defaults[] = {"1", "0", "0", "1"};
    for (int k = 0; k < 4; ++k) {
        auto* box = new platform::GuardedTextBox(QLatin1String(defaults[k]), Frame1);
        box->setObjectName(QStringLiteral("txtT%1").arg(k));
        // Row by row as in frmTiling: k = 1 stands at x = 94, y = 24 and k = 2 at x = 40, y = 52.
        // afterCreate there relies on the equal order.
        box->setGeometry(40 + (k % 2) * 54, 24 + (k / 2) * 28, 50, 22);
        txtT[std::size_t(k)] = box;
        routeKeys(box, {nullptr, [this, k](int& key) { txtT_KeyPress(k, key); }, nullptr});
    }
    (new ::SelectOnFocus(this, SelectOnFocus))->watch(txtT);
    Label2 = new QLabel(QStringLiteral("columns: tiling vectors"), Frame1);
    Label2->setGeometry(10, 80, 140, 18);

    Label3 = new QLabel(QStringLiteral("Tiling Radius"), this);
    Label3->setGeometry(178, 14, 110, 18);
    cmbRadius = new QComboBox(this);
    cmbRadius->setObjectName(QStringLiteral("cmbRadius"));
    cmbRadius->setGeometry(178, 36, 64, 24);

    Frame2 = new QGroupBox(QStringLiteral("Coloring"), this);
    Frame2->setGeometry(8, 114, 296, 104);
    optColor1 = new QRadioButton(QStringLiteral("Use IFS color scheme"), Frame2);
    optColor1->setObjectName(QStringLiteral("optColor1"));
    optColor1->setGeometry(10, 26, 180, 20);
    optColor1->setChecked(true);
    optColor2 = new QRadioButton(QStringLiteral("Color each tile separately"), Frame2);
    optColor2->setObjectName(QStringLiteral("optColor2"));
    optColor2->setGeometry(10, 56, 190, 20);
    // Box 3a + b colours the tiles whose first index is a and second b (mod 3): set out as the tiles
    // lie for T = I, the first index to the right and the second upward.
    for (int k = 0; k < 9; ++k) {
        auto* box = new PictureBox(Frame2);
        box->setObjectName(QStringLiteral("picTileColors%1").arg(k));
        // For k = 5, a = 1 and b = 2, which gives x = 204 + 27 = 231 and y = 18, the top row. Box
        // 0 is at the lower left, x = 204, y = 18 + 54 = 72. The term 2 - k % 3 turns the downward
        // pixel axis into the upward second index.
        box->setGeometry(204 + (k / 3) * (TileSide + 3), 18 + (2 - k % 3) * (TileSide + 3), TileSide, TileSide);
        box->setCursor(Qt::PointingHandCursor);
        // k is captured by value, so each box keeps its own index after the loop has moved on.
        box->Click = [this, k] { picTileColors_Click(k); };
        picTileColors[std::size_t(k)] = box;
    }

    txtMsg = new platform::TextArea(this);
    txtMsg->setObjectName(QStringLiteral("txtMsg"));
    txtMsg->setGeometry(8, 224, 296, 44);
    txtMsg->setReadOnly(true);
    txtMsg->setFocusPolicy(Qt::NoFocus);
    txtMsg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(8, 276, 140, 34);
    // A resting place for the focus after clicks on the option buttons and Help. Painted in the
    // window colour, it does not stand out.
    Picture1->setFocusPolicy(Qt::StrongFocus);
    Picture1->setBackColor(platform::fromQColor(palette().color(QPalette::Window)));

    cmdCancel = new QPushButton(QStringLiteral("Close"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(160, 282, 68, 26);
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdHelp->setGeometry(236, 282, 68, 26);

    connect(optColor1, &QRadioButton::clicked, this, [this] { optColor1_Click(); });
    connect(optColor2, &QRadioButton::clicked, this, [this] { optColor2_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
}

void frmTilingSettings::Form_Attached() {
    Form_Load();
}

void frmTilingSettings::Form_Load() {
    Globals& s = g();
    Move(s.TilingOptionsWindowPos[1], s.TilingOptionsWindowPos[2]);
    // Read back from the window after the move, not copied from the stored position, so the start
    // values tell where the window really is.
    s.TilingOptionsStartLeft = Left();
    s.TilingOptionsStartTop = Top();
    // Item k must stand for radius k, because radius() returns the index and not the text. Adding
    // or reordering items needs a change there too.
    for (int r = 0; r <= 7; ++r)
        cmbRadius->addItem(QString::number(r));
    // The boxes get their colours even while hidden; showTileColours later changes visibility
    // alone.
    for (std::size_t k = 0; k < picTileColors.size(); ++k)
        picTileColors[k]->setBackColor(s.TilingColors[k]);
    // The colour boxes belong to "Color each tile separately".
    showTileColours(false);
    cmbRadius->setCurrentIndex(0);
    txtMsg->setPlainText(QStringLiteral("Leave this window open while drawing the tiles."));
    FormLoaded = true;
}

int frmTilingSettings::radius() const {
    // The list offers 0 .. 7 only; the tile colours need no more.
    return std::clamp(cmbRadius->currentIndex(), 0, 7);
}

void frmTilingSettings::Form_Activate() {
    MDIForm1& m = MDIForm1::instance();
    // All items are unchecked first, so this window's item ends up as the only one checked in the
    // array.
    for (QAction* item : m.mnuWin)
        item->setChecked(false);
    m.mnuWin[WindowItem]->setChecked(true);
    g().ActiveWindowNumber = WindowItem;
    // Pending events are handled before the flag is set, so they still see its former value.
    DoEvents();
    SelectOnFocus = true;
}

// ---- colouring ----

void frmTilingSettings::showTileColours(bool visible) {
    for (PictureBox* box : picTileColors)
        box->setVisible(visible);
}

void frmTilingSettings::optColor1_Click() {
    // Only hides the boxes; the chosen tile colours stay in the Globals and reappear with the
    // other option.
    showTileColours(false);
    platform::focusAfterClick(Picture1);
}

void frmTilingSettings::optColor2_Click() {
    showTileColours(true);
    platform::focusAfterClick(Picture1);
}

void frmTilingSettings::picTileColors_Click(int Index) {
    PictureBox& box = *picTileColors[static_cast<std::size_t>(Index)];
    std::int32_t chosen = 0;
    // When ShowColor returns false, the box, the stored colour and the SettingsChanged flag all
    // stay as they were.
    if (!Module3::ShowColor(box.BackColor(), chosen, this)) return;
    Globals& s = g();
    // The stored colour and the box are changed together, since Form_Load is what otherwise brings
    // them into line.
    s.TilingColors[static_cast<std::size_t>(Index)] = chosen;
    box.setBackColor(chosen);
    s.SettingsChanged = true;
}

// ---- tiling vectors ----

void frmTilingSettings::txtT_KeyPress(int Index, int& KeyAscii) {
    // Backspace bypasses the character filter, as in the M boxes of frmTiling.
    if (KeyAscii == vbKeyBack) return;
    KeyAscii = Module1::ValidFractionKey(*txtT[static_cast<std::size_t>(Index)], KeyAscii);
}

// ---- Close, the close box and Help ----

void frmTilingSettings::hideWithItem() {
    // Shared by the Close button and the close box, so both leave the menus in the same state:
    // this window's item gone and mnuDrawOverlay enabled again.
    MDIForm1& m = MDIForm1::instance();
    Hide();
    m.mnuWin[WindowItem]->setVisible(false);
    m.mnuDrawOverlay->setEnabled(true);
}

void frmTilingSettings::cmdCancel_Click() {
    g().DialogResult = 2;
    // Must come before the window is hidden, while the box can still take the focus.
    txtT[0]->setFocus();
    hideWithItem();
}

void frmTilingSettings::Form_QueryUnload(bool& cancel, int) {
    // While the program is closing, cancel is left alone and the unload can go ahead. Otherwise it
    // is refused and the window hidden, which keeps T, the radius and the colour option for the
    // next time.
    if (g().ProgramClosing) return;
    cancel = true;
    hideWithItem();
}

void frmTilingSettings::cmdHelp_Click() {
    Picture1->setFocus();
    MDIForm1::instance().GetHelpFile(QStringLiteral("howtoTile.html"));
}
