// The lattice view of the tiling designer: drawing the lattice and its parallelograms, choosing
// residue vectors with the mouse, and moving and zooming the view with the keys.
#include "designers/lattice/frmTiling.h"

#include "common/Module1.h"
#include "platform/Dialogs.h"
#include "platform/Keys.h"
#include "platform/PictureBox.h"
#include "shell/MDIForm1.h"

#include <QCheckBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include <cmath>
#include <cstdlib>
#include <optional>

using namespace platform;

namespace {

constexpr ColorLong Chosen = RGB(255, 0, 0);
constexpr ColorLong Axes = RGB(0, 0, 255);
constexpr ColorLong Cell = RGB(255, 0, 0);

} // namespace

// Three pixels expressed in user units, so the dots keep their size on screen at every zoom. The
// value follows the scale DrawLatticeView set last, and picDraw_MouseUp measures its hit distance
// with it too.
double frmTiling::pointRadius() const {
    return picDraw->ScaleX(3, vbPixels, vbUser);
}

void frmTiling::cmdDraw_Click() {
    const std::optional<tiling::IntMatrix> m = readM();
    if (!m) return;
    const std::int32_t det = m->det();
    // A zero determinant means the columns of M are dependent, so the cells would have no area.
    // The sign does not matter: rows (2, 1) and (0, 3) give 6, swapped columns give -6, and both
    // pass.
    if (det == 0 || std::abs(det) > 20) {
        MsgBox(QStringLiteral("Must have |Det(M)| between 1 and 20"), vbOKOnly, QStringLiteral("Warning"));
        return;
    }
    if (chkbasis->isChecked()) {
        if (!ReadBasisMatrix()) return;
        if (std::fabs(B11 * B22 - B21 * B12) < 0.0001f) {
            MsgBox(QStringLiteral("B is too close to a singular matrix to be\r\n"
                                  "an appropriate change of basis matrix."),
                   vbOKOnly, QStringLiteral("Error"));
            return;
        }
    }
    // Only the first drawing fits the view; later ones keep what the keys made of it.
    if (!LatticeDrawn) {
        // The half width is kept beside the view because picDraw_KeyDown hands it to applyViewKey
        // with each view key.
        ViewHalfWidth = tiling::fitHalfWidth(*m);
        LatticeView = tiling::squareView(ViewHalfWidth);
    }
    DrawLatticeView(LatticeView.xmin, LatticeView.xmax, LatticeView.ymin, LatticeView.ymax);
    lblRV->setText(QString::number(Residues.count()));
    LatticeDrawn = true;
    picDraw->setFocus();
}

void frmTiling::cmdClear_Click() {
    ClearResidueVectors();
    if (LatticeDrawn) DrawLatticeView(LatticeView.xmin, LatticeView.xmax, LatticeView.ymin, LatticeView.ymax);
    lblRV->setText(QStringLiteral("0"));
    picDraw->setFocus();
}

void frmTiling::ClearResidueVectors() {
    Residues.clear();
}

void frmTiling::DrawLatticeView(float xmin, float xmax, float ymin, float ymax) {
    // The top edge gets ymax and the bottom edge ymin, so y grows upwards. The scale must be set
    // before anything is drawn, since the lines, the dots and pointRadius all work in these units.
    picDraw->Scale(xmin, ymax, xmax, ymin);
    // A B box that cannot be read says so once, not once for each layer.
    if (!currentBasis()) return;
    // The cells come first because DrawParallelograms clears the picture; in the other order the
    // dots would be wiped.
    DrawParallelograms(xmin, xmax, ymin, ymax);
    DrawLatticePoints();
}

void frmTiling::DrawParallelograms(float& xmin, float& xmax, float& ymin, float& ymax) {
    picDraw->Cls();
    if (!currentBasis()) return;
    // The matrix as typed, not rounded: the cells follow the boxes.
    double m[4];
    for (std::size_t k = 0; k < 4; ++k)
        m[k] = Module1::leadingNumber(txtM[k]->text());
    // w1 and w2 are the columns of M, held row by row in m, carried through B. With B the identity
    // and m = 2, 1, 0, 3 they are (2, 0) and (1, 3).
    const double w1x = B11 * m[0] + B12 * m[2], w1y = B21 * m[0] + B22 * m[2];
    const double w2x = B11 * m[1] + B12 * m[3], w2y = B21 * m[1] + B22 * m[3];
    // Infinite, undefined or enormous vectors leave the cells out, while the axes below are still
    // drawn.
    const bool drawable = std::isfinite(w1x) && std::isfinite(w1y) && std::isfinite(w2x) && std::isfinite(w2y) &&
                          std::fabs(w1x) + std::fabs(w1y) + std::fabs(w2x) + std::fabs(w2y) < 1e6;

    picDraw->setDrawWidth(2);
    if (drawable) {
        LineBatch batch(*picDraw);
        const ColorLong edge = picDraw->ForeColor();
        const int n = tiling::LatticeRadius;
        for (int i = -n; i <= n; ++i) {
            for (int j = -n; j <= n; ++j) {
                const double x = i * w1x + j * w2x, y = i * w1y + j * w2y;
                batch.line(x, y, x + w1x, y + w1y, edge);
                batch.line(x, y, x + w2x, y + w2y, edge);
                batch.line(x + w1x, y + w1y, x + w1x + w2x, y + w1y + w2y, edge);
                batch.line(x + w2x, y + w2y, x + w1x + w2x, y + w1y + w2y, edge);
            }
        }
    }
    picDraw->Line(xmin, 0, xmax, 0, Axes);
    picDraw->Line(0, ymin, 0, ymax, Axes);
    if (drawable) {
        // The cell at the origin is drawn last and thicker, so its edges stay visible over the
        // grid and the axes.
        picDraw->setDrawWidth(3);
        picDraw->Line(0, 0, w1x, w1y, Cell);
        picDraw->Line(0, 0, w2x, w2y, Cell);
        picDraw->Line(w1x, w1y, w1x + w2x, w1y + w2y, Cell);
        picDraw->Line(w2x, w2y, w1x + w2x, w1y + w2y, Cell);
    }
    picDraw->setDrawWidth(1);
}

void frmTiling::DrawLatticePoints() {
    if (!currentBasis()) return;
    const int n = tiling::LatticeRadius;
    for (int i = -n; i <= n; ++i)
        for (int j = -n; j <= n; ++j)
            drawPoint(i, j);
}

// Draws one dot at B times (i, j) in the colour of its current mark. A toggle in picDraw_MouseUp
// can therefore repaint a single dot over the old one without redrawing the lattice.
void frmTiling::drawPoint(int i, int j) {
    const ColorLong colour = Residues.marked(i, j) ? Chosen : vbBlack;
    picDraw->setFillStyle(vbFSSolid);
    picDraw->setFillColor(colour);
    picDraw->Circle(B11 * i + B12 * j, B21 * i + B22 * j, pointRadius(), colour);
    picDraw->setFillStyle(vbFSTransparent);
    picDraw->setFillColor(vbWhite);
}

// ---- choosing residue vectors ----

void frmTiling::picDraw_MouseUp(int Button, int, double X, double Y) {
    if (Button == vbRightButton) {
        picDraw->setFocus();
        MDIForm1::instance().mnuPopup->popup(QCursor::pos());
        return;
    }
    if (Button != vbLeftButton || !LatticeDrawn) return;
    const std::optional<tiling::IntMatrix> m = readM();
    if (!m || !currentBasis()) return;
    double u = 0, v = 0;
    // u and v come back as the click's position in lattice coordinates, to be compared with p->i
    // and p->j below. The two offsets are added there, so the accepted area is a diamond: 2 radii
    // off in one direction passes, 1.5 in both does not.
    const std::optional<tiling::LatticePoint> p = tiling::nearestLatticePoint(X, Y, {B11, B12, B21, B22}, u, v);
    if (!p) return;
    // A full set blocks only new choices; a point already marked goes on to toggle, so it can be
    // taken back.
    if (!Residues.marked(p->i, p->j) && !Residues.roomFor(*m)) return;
    // Only a release on the point's dot counts.
    if (std::fabs(p->j - v) + std::fabs(p->i - u) > 2 * pointRadius()) return;
    if (Residues.toggle(*p, *m) == tiling::ResidueSet::Toggle::Ignored) return;
    drawPoint(p->i, p->j);
    lblRV->setText(QString::number(Residues.count()));
}

// ---- view keys ----

void frmTiling::picDraw_KeyDown(int& KeyCode, int Shift) {
    // Held without Ctrl, a key moves the view one step only.
    if (!(Shift & vbCtrlMask) && KeyHeld) return;
    // Ctrl alone gives quarter steps, which repeat while the key is down because the guard above
    // lets Ctrl through.
    const float step = Shift == vbCtrlMask ? 0.25f : 1.0f;
    std::optional<tiling::ViewKey> key;
    switch (KeyCode) {
    case vbKeyPageUp:
        key = tiling::ViewKey::ZoomIn;
        break;
    case vbKeyPageDown:
        key = tiling::ViewKey::ZoomOut;
        break;
    case vbKeyLeft:
        key = tiling::ViewKey::Left;
        break;
    case vbKeyRight:
        key = tiling::ViewKey::Right;
        break;
    case vbKeyUp:
        key = tiling::ViewKey::Up;
        break;
    case vbKeyDown:
        key = tiling::ViewKey::Down;
        break;
    case vbKeyHome:
        key = tiling::ViewKey::Home;
        break;
    default:
        break;
    }
    // Before the first Draw Lattice there is no view to move.
    if (key && LatticeDrawn) {
        KeyCode = 0;
        if (!tiling::applyViewKey(LatticeView, *key, step, ViewHalfWidth)) return;
        DrawLatticeView(LatticeView.xmin, LatticeView.xmax, LatticeView.ymin, LatticeView.ymax);
    }
    KeyHeld = true;
}

// Releasing any key ends the hold, so the next press moves the view again.
void frmTiling::picDraw_KeyUp(int&, int) {
    KeyHeld = false;
}
