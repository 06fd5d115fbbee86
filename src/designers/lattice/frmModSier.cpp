/*
 * Builds the window for modified Sierpinski triangles and turns its angles, factors and method
 * into a three-map IFS. Vertex A and the three factors live in shared fields: the handlers here
 * write them from the boxes and presets, drawWithCurrentFactors() shows them, and makeIfs() packs
 * them into a design when Create runs. Text written to a factor box by code comes back through
 * txtPara_Change(), so most presets need no drawing call of their own. The controls must exist
 * before Form_Load() fills them, and the key routing in buildButtons() must follow the creation of
 * the other controls.
 */
#include "designers/lattice/frmModSier.h"

#include "common/Module1.h"
#include "function_table/Conversions.h"
#include "function_table/frmfunctions.h"
#include "platform/Dialogs.h"
#include "platform/Focus.h"
#include "platform/Keys.h"
#include "platform/PictureBox.h"
#include "platform/TextBoxes.h"
#include "platform/Twips.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <algorithm>
#include <cmath>

using namespace platform;

namespace {

// Outer width in pixels; the controls take up to 680 of the inside.
constexpr int OuterWidth = 700;
// Placed at x = 316, the canvas ends at 316 + 364 = 680, the same right edge as the Help button
// (598 + 82).
constexpr int CanvasSide = 364;
constexpr int LabelSize = 16;

DesignerWindow::Protocol modSierProtocol() {
    DesignerWindow::Protocol p;
    p.windowItem = 12;
    // The builders lay the function table out and caption it themselves.
    p.createSetsUpTable = false;
    p.cancelView = DesignerWindow::CancelView::ScaleThenClear;
    return p;
}

QLabel* label(QWidget* parent, const QString& text, int x, int y, int w, int h = 18) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, w, h);
    return l;
}

QPushButton* button(QWidget* parent, const QString& caption, const char* name, QRect r) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(r);
    return b;
}

platform::GuardedTextBox* numberBox(QWidget* parent, const QString& text, const QString& name, QRect r) {
    auto* box = new platform::GuardedTextBox(text, parent);
    box->setObjectName(name);
    box->setGeometry(r);
    return box;
}

} // namespace

frmModSier& frmModSier::get() {
    return MDIForm1::instance().form<frmModSier>();
}

// The order matters: buildButtons() hooks the keys of the slider and the iteration list and walks
// over the children that exist by then, so a control added after it would miss the window's keys.
// Form_Load() writes to the controls and draws, so it comes last.
frmModSier::frmModSier() : DesignerWindow(QStringLiteral("frmModSier"), modSierProtocol()) {
    setCaption(QStringLiteral("Sierpinski Triangles"));
    buildTriangleControls();
    buildTwistControls();
    buildButtons();
    Form_Load();
}

void frmModSier::buildTriangleControls() {
    fraTriangle = new QGroupBox(QStringLiteral("Triangle"), this);
    fraTriangle->setGeometry(8, 4, 300, 112);
    const char* angleNames[3] = {"Angle A", "Angle B", "Angle C"};
    for (int i = 0; i < 3; ++i) {
        label(fraTriangle, QString::fromLatin1(angleNames[i]), 10, 24 + 28 * i, 60);
        txtAngle[static_cast<std::size_t>(i)] =
            numberBox(fraTriangle, QStringLiteral("60.000"), QStringLiteral("txtAngle%1").arg(i), {72, 22 + 28 * i, 70, 22});
    }
    cmdTriangle = button(fraTriangle, QStringLiteral("Draw"), "cmdTriangle", {160, 20, 84, 26});
    cmdTriDefault = button(fraTriangle, QStringLiteral("Default"), "cmdTriDefault", {160, 50, 84, 26});
    chkOpenTwist = new QCheckBox(QStringLiteral("Random Twist"), fraTriangle);
    chkOpenTwist->setObjectName(QStringLiteral("chkOpenTwist"));
    chkOpenTwist->setGeometry(160, 82, 130, 20);

    fraParameters = new QGroupBox(QStringLiteral("Parameters"), this);
    fraParameters->setGeometry(8, 120, 300, 178);
    const char* factorNames[3] = {"a factor", "b factor", "c factor"};
    for (int i = 1; i <= 3; ++i) {
        label(fraParameters, QString::fromLatin1(factorNames[i - 1]), 10, 24 + 28 * (i - 1), 60);
        // Slot 0 of txtPara stays null so that the index equals the factor's number; loops that
        // dereference the boxes must start at 1, unlike those over txtAngle, which start at 0.
        txtPara[static_cast<std::size_t>(i)] = numberBox(fraParameters, QString(), QStringLiteral("txtPara%1").arg(i),
                                                          {72, 22 + 28 * (i - 1), 80, 22});
    }
    cmdDefault = button(fraParameters, QStringLiteral("Default"), "cmdDefault", {176, 20, 84, 26});
    cmdPedal = button(fraParameters, QStringLiteral("Pedal"), "cmdPedal", {176, 50, 84, 26});
    cmdRandom = button(fraParameters, QStringLiteral("Random"), "cmdRandom", {176, 80, 84, 26});
    chkOrient = new QCheckBox(QStringLiteral("Use oriented triangle design"), fraParameters);
    chkOrient->setObjectName(QStringLiteral("chkOrient"));
    chkOrient->setGeometry(10, 110, 280, 20);
    lblMouse = label(fraParameters, QStringLiteral("Use the mouse to move the points on the sides of the triangle "), 10,
                     134, 280, 36);
    lblMouse->setWordWrap(true);

    fraMethod = new QGroupBox(QStringLiteral("Method"), this);
    fraMethod->setGeometry(8, 302, 300, 122);
    // Addresses of the members, so that the loop can store each new button in its named field.
    QRadioButton** options[3] = {&opt1, &opt2, &opt3};
    for (int i = 0; i < 3; ++i) {
        auto* o = new QRadioButton(QStringLiteral("Method %1").arg(i + 1), fraMethod);
        o->setObjectName(QStringLiteral("opt%1").arg(i + 1));
        o->setGeometry(10, 26 + 30 * i, 90, 20);
        *options[i] = o;
        // clicked() is not emitted by setChecked(), so code that selects a method has to call
        // opt_Click() itself, as cmdPedal_Click() does.
        connect(o, &QRadioButton::clicked, this, [this, i] { opt_Click(i + 1); });
    }
    opt1->setChecked(true);
    picMethod = new PictureBox(fraMethod);
    picMethod->setObjectName(QStringLiteral("picMethod"));
    picMethod->setGeometry(110, 20, 180, 94);
    picMethod->setPixelSize(180, 94);
    picMethod->setBackColor(RGB(240, 240, 240));

    picCanvas = new PictureBox(this);
    picCanvas->setObjectName(QStringLiteral("picCanvas"));
    picCanvas->setGeometry(316, 8, CanvasSide, CanvasSide);
    picCanvas->setPixelSize(CanvasSide, CanvasSide);
    picCanvas->setFocusPolicy(Qt::StrongFocus);
    picCanvas->setBackColor(vbWhite);
    picCanvas->MouseDown = [this](int b, int s, double x, double y) { picCanvas_MouseDown(b, s, float(x), float(y)); };
    picCanvas->MouseMove = [this](int b, int s, double x, double y) { picCanvas_MouseMove(b, s, float(x), float(y)); };
    picCanvas->MouseUp = [this](int b, int s, double x, double y) { picCanvas_MouseUp(b, s, float(x), float(y)); };
    // Gets its size in Form_Load(), from the canvas; the two must stay equal in pixels.
    picBuffer = new PictureBox(this);
    picBuffer->setObjectName(QStringLiteral("picBuffer"));
    picBuffer->hide();
    picBuffer->setBackColor(vbWhite);

    PictureBox** labels[6] = {&picA, &picB, &picC, &picsma, &picsmb, &picsmc};
    const char* letters[6] = {"A", "B", "C", "a", "b", "c"};
    // The letters are small children of the canvas, so their positions count from its top left
    // corner. The first three are the bold capitals of the vertices and get names such as "picA";
    // the others get names such as "picsma".
    for (int i = 0; i < 6; ++i) {
        auto* l = new PictureBox(picCanvas);
        l->setObjectName(QStringLiteral("pic%1").arg(i < 3 ? QString::fromLatin1(letters[i])
                                                           : QStringLiteral("sm") + QString::fromLatin1(letters[i])));
        l->setGeometry(0, 0, LabelSize, LabelSize);
        l->setPixelSize(LabelSize, LabelSize);
        l->setBackColor(vbWhite);
        l->setFontBold(i < 3);
        l->CurrentX = 4;
        l->Print(QString::fromLatin1(letters[i]));
        *labels[i] = l;
    }

    connect(cmdTriangle, &QPushButton::clicked, this, [this] { cmdTriangle_Click(); });
    connect(cmdTriDefault, &QPushButton::clicked, this, [this] { cmdTriDefault_Click(); });
    connect(chkOpenTwist, &QCheckBox::clicked, this, [this] { chkOpenTwist_Click(); });
    connect(cmdDefault, &QPushButton::clicked, this, [this] { cmdDefault_Click(); });
    connect(cmdPedal, &QPushButton::clicked, this, [this] { cmdPedal_Click(); });
    connect(cmdRandom, &QPushButton::clicked, this, [this] { cmdRandom_Click(); });
    // textChanged() also fires when code sets the text, which is how presets reach the factors and
    // the picture. The angle boxes get no such connection here: their numbers are read in
    // cmdTriangle_Click().
    for (int i = 1; i <= 3; ++i)
        connect(txtPara[static_cast<std::size_t>(i)], &QLineEdit::textChanged, this, [this, i] { txtPara_Change(i); });
}

void frmModSier::buildButtons() {
    cmdCreate = button(this, QStringLiteral("Create IFS"), "cmdCreate", {316, 384, 100, 30});
    cmdCancel = button(this, QStringLiteral("Cancel"), "cmdCancel", {422, 384, 82, 30});
    cmdClose = button(this, QStringLiteral("Close"), "cmdClose", {510, 384, 82, 30});
    cmdHelp = button(this, QStringLiteral("Help"), "cmdHelp", {598, 384, 82, 30});
    connect(cmdCreate, &QPushButton::clicked, this, [this] { cmdCreate_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });

    // What enters a number box is typed through its own filter: the window's keys act only on keys.
    for (int i = 0; i < 3; ++i) {
        platform::GuardedTextBox* box = txtAngle[static_cast<std::size_t>(i)];
        box->KeyFilter = [this, i](int& key) { box_KeyPress(Group::Angle, i, key); };
        box->installEventFilter(this);
        platform::followFocus(box, {[this, i] { box_GotFocus(Group::Angle, i); },
                                    [this, i] { box_LostFocus(Group::Angle, i); }});
        previewKeys(box, {[this, i](int& code, int) { box_KeyDown(Group::Angle, i, code); },
                          [this, i](int& key) { box_KeyPress(Group::Angle, i, key); }, nullptr});
    }
    for (int i = 1; i <= 3; ++i) {
        platform::GuardedTextBox* box = txtPara[static_cast<std::size_t>(i)];
        box->KeyFilter = [this, i](int& key) { box_KeyPress(Group::Factor, i, key); };
        box->installEventFilter(this);
        platform::followFocus(box, {[this, i] { box_GotFocus(Group::Factor, i); },
                                    [this, i] { box_LostFocus(Group::Factor, i); }});
        previewKeys(box, {[this, i](int& code, int) { box_KeyDown(Group::Factor, i, code); },
                          [this, i](int& key) { box_KeyPress(Group::Factor, i, key); }, nullptr});
    }
    previewKeys(sliTwist, {[this](int& code, int shift) { sliTwist_KeyDown(code, shift); }, nullptr, nullptr});
    // Every other control passes its keys through the window too. (Not the window itself: keys a
    // control leaves unused travel on to it, and would reach the window twice.)
    for (QWidget* control : findChildren<QWidget*>()) {
        // These controls were given their own handlers together with the window's above; hooking
        // them again would repeat the window's part for them.
        const bool routed = control == sliTwist || std::find(txtAngle.begin(), txtAngle.end(), control) != txtAngle.end() ||
                            std::find(txtPara.begin(), txtPara.end(), control) != txtPara.end();
        // The list's drop-down keeps its own keys.
        const bool inList = control != CmbIterations && CmbIterations->isAncestorOf(control);
        // An empty handler set adds just the window's filter. Controls that cannot take the focus,
        // such as plain labels, are passed over.
        if (!routed && !inList && control->focusPolicy() != Qt::NoFocus) previewKeys(control, {});
    }
}

void frmModSier::previewKeys(QWidget* control, KeyHandlers own) {
    if (own.KeyDown || own.KeyPress || own.KeyUp) routeKeys(control, std::move(own));
    // Heard last, the window's part comes first, but not for a key the control acts on itself (a
    // caret, a choice): that key is the control's alone.
    if (!m_windowKeys) m_windowKeys = new WindowKeys(this);
    // One filter object serves all controls. It is created with the first of them and is a child
    // of the form, which deletes it.
    hearKeys(control, m_windowKeys);
}

// Returning true swallows the key and false lets it go on to the control. The handlers take the
// code by reference and can set it to 0 to use the key up: a 0 after Form_KeyDown() also skips
// Form_KeyPress(), and a 0 after Form_KeyPress() keeps the character from the control.
bool frmModSier::WindowKeys::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Keys that move the focus bypass the window's handlers altogether.
    if (movesFocus(*key)) return false;
    int code = keyCodeOf(*key);
    m_form->Form_KeyDown(code, shiftOf(*key));
    if (code == 0) return true;
    int ascii = keyAsciiOf(*key);
    if (ascii == 0 || leavesTextAlone(*key)) return false;
    m_form->Form_KeyPress(ascii);
    return ascii == 0;
}

// FactorEventsOn is still false while the boxes get their first texts, so txtPara_Change() returns
// at once instead of drawing before the vertices and the view are set. The view must come before
// measureLabels(), and both before the first drawing.
void frmModSier::Form_Load() {
    m_outerHeight = ShortHeight;
    FactorA = FactorB = FactorC = 0.5f;
    for (int i = 1; i <= 3; ++i)
        txtPara[static_cast<std::size_t>(i)]->setText(QStringLiteral("0.50000"));
    SideColors = {RGB(255, 0, 0), RGB(0, 0, 255), RGB(0, 128, 0)};
    // An equilateral triangle of side 1, matching the 60.000 in the angle boxes: B = (0, 0), C =
    // (1, 0) and A = (0.5, 0.866). B and C keep these places in the handlers here;
    // cmdTriangle_Click() moves A alone.
    PointAX = 0.5f;
    PointAY = static_cast<float>(std::sqrt(3.0) / 2);
    PointBX = PointBY = 0;
    PointCX = 1;
    PointCY = 0;
    picBuffer->setPixelSize(picCanvas->pixelWidth(), picCanvas->pixelHeight());
    setView(modsier::defaultView());
    measureLabels();
    drawWithCurrentFactors();
    FactorEventsOn = true;
    showMethod(1);
    CmbIterations->clear();
    // The entry at index i stands for the number i + 1, from " 1" at index 0 to " 8" at index 7.
    for (int i = 1; i <= 8; ++i)
        CmbIterations->addItem(QLatin1Char(' ') + QString::number(i));
    CmbIterations->setCurrentIndex(0);
    SelectFactorOnFocus = true;
    SelectAngleOnFocus = true;
    FormLoaded = true;
}

// The frame is sized here because the constructor may run before there is one; until then the
// height waits in m_outerHeight.
void frmModSier::Form_Attached() {
    DesignerWindow::Form_Attached();
    frame()->setFixedSize(OuterWidth, twipsToPixels(m_outerHeight));
}

// The height is stored even without a frame, and Form_Attached() applies it later.
void frmModSier::setOuterHeight(int twips) {
    m_outerHeight = twips;
    if (frame()) frame()->setFixedHeight(twipsToPixels(twips));
}

int frmModSier::method() const {
    return opt1->isChecked() ? 1 : opt2->isChecked() ? 2 : 3;
}

void frmModSier::showMethod(int method) {
    picMethod->Cls();
    picMethod->CurrentX = 6;
    picMethod->CurrentY = 4;
    const std::array<QString, 3> rules = modsier::methodRules(method);
    // An empty line goes between the rules but not after the third, and the left margin is set
    // again before each rule.
    for (int i = 0; i < 3; ++i) {
        picMethod->CurrentX = 6;
        picMethod->Print(rules[static_cast<std::size_t>(i)]);
        if (i < 2) picMethod->Print(QString());
    }
}

// ---- angles and factor presets ----

void frmModSier::cmdTriangle_Click() {
    float angles[3];
    for (int i = 0; i < 3; ++i)
        angles[i] = static_cast<float>(ftable::leadingNumber(txtAngle[static_cast<std::size_t>(i)]->text()));
    // The check comes before any field changes, so refused angles leave the triangle, the view and
    // the picture as they were. The focus goes to the box of angle A whichever angle is at fault.
    const modsier::AngleFault fault = modsier::checkAngles(angles[0], angles[1], angles[2]);
    if (fault != modsier::AngleFault::None) {
        MsgBox(modsier::angleFaultText(fault), vbExclamation, QStringLiteral("Error"));
        txtAngle[0]->setFocus();
        return;
    }
    TriangleChanged = true;
    // Must be read before PointAY is overwritten. The view is chosen anew if the old or the new
    // triangle is tall: going from a tall one to a low one also needs it, to leave the tall view.
    // Between two low triangles the view stays.
    const bool wasTall = modsier::isTall(PointAY);
    const modsier::Point a = modsier::vertexOf(angles[0], angles[1], angles[2]);
    PointAX = a.x;
    PointAY = a.y;
    if (modsier::isTall(PointAY) || wasTall) {
        setView(modsier::viewFor(PointAY));
        measureLabels();
    }
    drawWithCurrentFactors();
}

// The texts must be set before cmdTriangle_Click(), which reads the angles back from the boxes,
// moves A and draws.
void frmModSier::cmdTriDefault_Click() {
    setView(modsier::defaultView());
    for (QLineEdit* box : txtAngle)
        box->setText(QStringLiteral("60.000"));
    measureLabels();
    cmdTriangle_Click();
}

// A changed text runs txtPara_Change(), which reads the shown number back into the factor and
// redraws, so the field ends up with the rounded value: a third becomes 0.33333. A box that
// already shows the text is left alone, and then no event runs.
void frmModSier::showFactor(int index, float value) {
    QLineEdit* box = txtPara[static_cast<std::size_t>(index)];
    const QString text = modsier::decimalsText(value, 5);
    if (box->text() != text) box->setText(text);
}

void frmModSier::cmdDefault_Click() {
    picCanvas->setFocus();
    for (int i = 1; i <= 3; ++i)
        showFactor(i, 0.5f);
    // Set directly as well, because a box that already reads 0.50000 sends no change although its
    // field may differ in later decimals.
    FactorA = FactorB = FactorC = 0.5f;
    cmdTriangle_Click();
    // Cleared after the boxes were written, since each changed box sets it to true in
    // txtPara_Change().
    FactorsChanged = false;
    TriangleChanged = true;
}

// The factors follow from the place of vertex A alone. All three fields are set before the first
// box is written, so that the redraw caused by that box already uses the other two new values.
void frmModSier::cmdPedal_Click() {
    const modsier::Factors f = modsier::pedalFactors(PointAX, PointAY);
    FactorA = f.s;
    FactorB = f.t;
    FactorC = f.u;
    showFactor(1, f.s);
    showFactor(2, f.t);
    showFactor(3, f.u);
    opt2->setChecked(true);
    // Called by hand because setChecked() sends no click; it shows the rules of method 2 and marks
    // the method as changed.
    opt_Click(2);
}

void frmModSier::cmdRandom_Click() {
    m_random.seedFromClock();
    // Keeps the points away from the corners: a draw of 0 gives 0.2, 0.5 gives 0.5, and a draw
    // near 1 gives nearly 0.8. The redraw comes from the boxes written below.
    FactorA = m_random.nextSingle() * 0.6f + 0.2f;
    FactorB = m_random.nextSingle() * 0.6f + 0.2f;
    FactorC = m_random.nextSingle() * 0.6f + 0.2f;
    const float chosen[3] = {FactorA, FactorB, FactorC};
    for (int i = 1; i <= 3; ++i)
        showFactor(i, chosen[i - 1]);
    picCanvas->setFocus();
}

// Changes the displayed rules only; the triangle is not redrawn, and the choice takes effect when
// BuildIfs() reads the buttons.
void frmModSier::opt_Click(int method) {
    showMethod(method);
    platform::focusAfterClick(picCanvas);
    MethodChanged = true;
}

void frmModSier::txtPara_Change(int Index) {
    if (!FactorEventsOn) return;
    const QString text = txtPara[static_cast<std::size_t>(Index)]->text().trimmed();
    const double value = ftable::leadingNumber(text);
    // An empty box or a number above 1 keeps the last accepted factor and picture. Typing 1.5
    // first sets the factor to 1 with the digit 1, and the final text is then ignored, so box and
    // field differ until the text is corrected.
    if (text.isEmpty() || value > 1) return;
    float* factors[4] = {nullptr, &FactorA, &FactorB, &FactorC};
    *factors[Index] = static_cast<float>(value);
    drawWithCurrentFactors();
    FactorsChanged = true;
}

// ---- Create ----

bool frmModSier::factorsInRange() {
    // Tests the texts rather than the fields, because a field can still hold an earlier accepted
    // value while its box shows a number above 1. It stops at the first bad box and selects its
    // text for retyping.
    for (int i = 1; i <= 3; ++i) {
        QLineEdit* box = txtPara[static_cast<std::size_t>(i)];
        const double value = ftable::leadingNumber(box->text());
        if (value < 0 || value > 1) {
            MsgBox(QStringLiteral("Factors must be between 0 and 1"), vbExclamation, QStringLiteral("Error"));
            box->setFocus();
            box->selectAll();
            return false;
        }
    }
    return true;
}

// A refused factor returns false before the menu, the table or the current IFS is touched.
bool frmModSier::BuildIfs() {
    if (!factorsInRange()) return false;
    // No polygon item stays checked from an earlier design; SetTrianglePolygon() checks the one
    // for the triangle.
    for (QAction* item : MDIForm1::instance().mnupoly)
        item->setChecked(false);
    if (opt1->isChecked())
        MakeIFS1();
    else if (opt2->isChecked())
        MakeIFS2();
    else
        MakeIFS3();
    return true;
}

void frmModSier::MakeIFS1() {
    makeIfs(1);
}
void frmModSier::MakeIFS2() {
    makeIfs(2);
}
void frmModSier::MakeIFS3() {
    makeIfs(3);
}

// Gathers the fields and box texts into a design, builds the record from it and the current IFS,
// lays out a table for three maps, and then commits the record.
void frmModSier::makeIfs(int method) {
    MDIForm1& m = MDIForm1::instance();
    modsier::Design design;
    design.ax = PointAX;
    design.ay = PointAY;
    design.s = FactorA;
    design.t = FactorB;
    design.u = FactorC;
    design.method = method;
    // Angle i goes with factor box i + 1, as the factor boxes start at slot 1.
    for (int i = 0; i < 3; ++i) {
        design.angleTexts[static_cast<std::size_t>(i)] = txtAngle[static_cast<std::size_t>(i)]->text();
        design.factorTexts[static_cast<std::size_t>(i)] = txtPara[static_cast<std::size_t>(i + 1)]->text();
    }
    const IfsRecord built = modsier::buildIfs(design, g().CurrentIfs);
    // Done here because the protocol has createSetsUpTable off.
    m.SetUpFunctions(3, MDIForm1::TableLayout::WholeIfs);
    Commit how;
    how.keepNameAndComments = true;
    how.proportionalProbabilities = true;
    how.keepZoomedView = true;
    how.boundingBoxes = false;
    how.editCount = 1;
    commitIfs(built, how);
    frmfunctions::get().setCaption(built.Name);
}

void frmModSier::beforeDesignScale() {
    SetTrianglePolygon();
}

void frmModSier::SetTrianglePolygon() {
    MDIForm1& m = MDIForm1::instance();
    // Replaces the shared starting polygon with the current triangle; the "oriented" check box
    // decides which form of it is used.
    g().InitialPolygon = modsier::trianglePolygon(PointAX, PointAY, chkOrient->isChecked());
    // The triangle is the design's own polygon: "User Defined", whose stored polygon stays.
    m.mnupoly[13]->setEnabled(true);
    m.setCheckedPolygonItem(13);
}

void frmModSier::afterCreate() {
    picCanvas->setFocus();
}

void frmModSier::beforeHide(HideReason) {
    txtPara[1]->setFocus();
}

// ---- help and the twist frame's switch ----

void frmModSier::cmdHelp_Click() {
    picCanvas->setFocus();
    showHelpTopic(QStringLiteral("SierpinskiTriangles.html"));
}

void frmModSier::chkOpenTwist_Click() {
    // The check box only changes the window's height, from 7545 to 9195 twips, which makes room
    // for the twist frame.
    setOuterHeight(chkOpenTwist->isChecked() ? TallHeight : ShortHeight);
    platform::focusAfterClick(picCanvas);
}
