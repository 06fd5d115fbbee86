/*
 * Asks for two stretch percentages and two shear angles and reports success only when all four are
 * acceptable. Ok takes the boxes in tab order: read evaluates a text into its field, then the
 * range is checked. The first failure ends in refuseBox, which shows the message and leads the
 * user back to the faulty text. Fields evaluated before a failure keep their new values, so they
 * are a matching set only after DialogResult 1.
 */
#include "design_window/frmSkew.h"

#include "design_ops/MapTransforms.h"
#include "shell/MDIForm1.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

frmSkew& frmSkew::get() {
    return MDIForm1::instance().form<frmSkew>();
}

namespace {
// One labelled row of a frame: caption, box, unit.
void addRow(QGridLayout* grid, int row, QLabel* caption, QLineEdit* box, QLabel* unit) {
    // The labels arrive as children of the dialog; adding them to the layout of a frame makes that
    // frame their parent.
    grid->addWidget(caption, row, 0);
    grid->addWidget(box, row, 1);
    grid->addWidget(unit, row, 2);
}
} // namespace

frmSkew::frmSkew(QWidget* parent)
    : TransformDialog("frmSkew", QStringLiteral("Stretch and Shear"), false, parent) {
    // The object name ends in a capital K, unlike the member, and a lookup by object name is
    // case-sensitive.
    cmdOk->setObjectName(QStringLiteral("cmdOK"));
    const auto label = [this](const char* name, const char* text) {
        auto* l = new QLabel(QLatin1String(text), this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    Frame1 = new QGroupBox(QStringLiteral("Stretch"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label1 = label("Label1", "Horizontal:");
    Label2 = label("Label2", "Vertical:");
    Label3 = label("Label3", "%");
    Label4 = label("Label4", "%");
    txtStrHori = numberBox("txtStrHori", QStringLiteral("100"));
    txtStrVert = numberBox("txtStrVert", QStringLiteral("100"));
    auto* stretch = new QGridLayout(Frame1);
    addRow(stretch, 0, Label1, txtStrHori, Label3);
    addRow(stretch, 1, Label2, txtStrVert, Label4);

    Frame2 = new QGroupBox(QStringLiteral("Shear"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Label5 = label("Label5", "Horizontal:");
    Label6 = label("Label6", "Vertical:");
    Label7 = label("Label7", "degrees");
    Label8 = label("Label8", "degrees");
    txtSkewHori = numberBox("txtSkewHori", QStringLiteral("0"));
    txtSkewVert = numberBox("txtSkewVert", QStringLiteral("0"));
    auto* shear = new QGridLayout(Frame2);
    addRow(shear, 0, Label5, txtSkewHori, Label7);
    addRow(shear, 1, Label6, txtSkewVert, Label8);
    // The limit covers the stretch boxes only: 100*1.5 just fits with its 7 characters, while the
    // shear boxes are not limited here.
    for (QLineEdit* box : {txtStrHori, txtStrVert})
        box->setMaxLength(7);
    for (QLineEdit* box : {txtStrHori, txtStrVert, txtSkewHori, txtSkewVert})
        box->setFixedWidth(100);

    // A square drawn dashed, stretched sideways and leaning over.
    Image1 = sketch(80, 56, [](QPainter& p) {
        p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
        p.drawRect(4, 16, 28, 28);
        p.setPen(QPen(Qt::black, 1.5));
        p.drawRect(4, 16, 48, 28);
    });
    Image1->setObjectName(QStringLiteral("Image1"));
    Image2 = sketch(80, 56, [](QPainter& p) {
        p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
        p.drawRect(20, 16, 28, 28);
        p.setPen(QPen(Qt::black, 1.5));
        // The bottom edge stays in place and the top edge moves 14 pixels to the right, from 20 to
        // 34 and from 48 to 62. Over a height of 28 that is a lean of about 27 degrees.
        const QPointF corners[4] = {{20, 44}, {48, 44}, {62, 16}, {34, 16}};
        p.drawPolygon(corners, 4);
    });
    Image2->setObjectName(QStringLiteral("Image2"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(Frame1, 0, 0);
    grid->addWidget(Image1, 0, 1);
    grid->addWidget(Frame2, 1, 0);
    grid->addWidget(Image2, 1, 1);
    grid->addWidget(buttonRow(), 2, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(txtStrHori, txtStrVert);
    setTabOrder(txtStrVert, txtSkewHori);
    setTabOrder(txtSkewHori, txtSkewVert);
    setTabOrder(txtSkewVert, cmdOk);
    setTabOrder(cmdOk, cmdCancel);
    selectOnFocus({txtStrHori, txtStrVert, txtSkewHori, txtSkewVert});
    txtStrHori->setFocus();
}

// The box is focused and selected after the message, so that the next typing replaces the refused
// text.
void frmSkew::refuseBox(QLineEdit* box, const QString& text) {
    refuse(text);
    box->setFocus();
    selectWhole(box);
}

// True means only that the text gave a number; the range is the caller's to check. The words in
// what complete the message, as in "Cannot evaluate expression for vertical stretch."
bool frmSkew::read(QLineEdit* box, float& value, const char* what) {
    if (g().SharedEvaluator.Evaluate(box->text(), value)) return true;
    refuseBox(box, QStringLiteral("Cannot evaluate expression for ") + QLatin1String(what) +
                       QStringLiteral(".  "));
    return false;
}

void frmSkew::cmdOk_Click() {
    const QString positive = QStringLiteral("Enter a positive scale value");
    const QString shear = QStringLiteral("Enter a shear value between -90 and 90");
    if (!read(txtStrHori, StretchX, "horizontal stretch")) return;
    // Refuses NaN as well as zero and negative numbers, because NaN > 0 is false.
    if (!(StretchX > 0)) return refuseBox(txtStrHori, positive);
    if (!read(txtStrVert, StretchY, "vertical stretch")) return;
    if (!(StretchY > 0)) return refuseBox(txtStrVert, positive);
    if (!read(txtSkewHori, ShearX, "horizontal shear")) return;
    // Checked on the Single the map is built from: a text just short of 90 may round to 90.
    if (!design::shearAllowed(ShearX)) return refuseBox(txtSkewHori, shear);
    if (!read(txtSkewVert, ShearY, "vertical shear")) return;
    if (!design::shearAllowed(ShearY)) return refuseBox(txtSkewVert, shear);
    // Reached only after all four values have passed, so 1 stands for a complete set.
    g().DialogResult = 1;
    txtStrHori->setFocus();
    hide();
}

// Neither the texts nor the fields are put back: they keep what was last typed and evaluated.
void frmSkew::cmdCancel_Click() {
    g().DialogResult = 2;
    txtStrHori->setFocus();
    hide();
}
