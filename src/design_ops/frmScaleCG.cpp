// The moves editor's window: its controls, their wiring and the two illustrations.
#include "design_ops/frmScaleCG.h"

#include "platform/Focus.h"
#include "platform/Keys.h"
#include "platform/TextBoxes.h"
#include "shell/MDIForm1.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSlider>

#include <cmath>

using namespace platform;

namespace {

// Places a label at fixed coordinates; a negative w takes the width from the text's own size hint,
// so a caller gives a width only to override it.
QLabel* label(QWidget* parent, const QString& text, int x, int y, int w = -1, int h = 18) {
    auto* l = new QLabel(text, parent);
    if (w < 0) w = l->sizeHint().width();
    l->setGeometry(x, y, w, h);
    return l;
}

QFont courier() {
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSize(10);
    return f;
}

// A point moved a fraction s of the way towards the fixed point: the parts 1-s and s.
void drawScaling(PictureBox* box) {
    QPainter p(&box->Image());
    p.setRenderHint(QPainter::Antialiasing);
    // The moved point lies halfway, 106 pixels from either end, so the sketch shows s = 0.5.
    const QPointF start(14, 30), moved(120, 30), fixed(226, 30);
    p.setPen(QPen(Qt::darkGray, 1));
    p.drawLine(start, fixed);
    p.setPen(QPen(Qt::darkBlue, 2));
    p.drawLine(start, moved);
    QPainterPath head;
    head.moveTo(moved);
    head.lineTo(moved + QPointF(-9, -5));
    head.lineTo(moved + QPointF(-9, 5));
    head.closeSubpath();
    p.fillPath(head, Qt::darkBlue);
    p.setBrush(Qt::black);
    p.setPen(Qt::black);
    p.drawEllipse(start, 3, 3);
    p.fillRect(QRectF(fixed - QPointF(4, 4), QSizeF(8, 8)), Qt::red);
    box->Refresh();
}

// A point turned about the fixed point through the angle theta.
void drawRotation(PictureBox* box) {
    QPainter p(&box->Image());
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(40, 52);
    const double r = 34;
    const QPointF from = centre + QPointF(r, 0);
    // Minus the sine because screen y grows downwards; the angle is 1 radian, which drawArc below
    // takes as 57.3 degrees in sixteenths.
    const QPointF to = centre + QPointF(r * std::cos(1.0), -r * std::sin(1.0));
    p.setPen(QPen(Qt::darkGray, 1));
    p.drawLine(centre, from);
    p.drawLine(centre, to);
    p.setPen(QPen(Qt::darkBlue, 2));
    p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 0, static_cast<int>(57.3 * 16));
    p.setBrush(Qt::black);
    p.setPen(Qt::black);
    p.drawEllipse(from, 3, 3);
    p.drawEllipse(to, 3, 3);
    p.fillRect(QRectF(centre - QPointF(4, 4), QSizeF(8, 8)), Qt::red);
    box->Refresh();
}

// Makes a picture box whose pixel size equals its geometry. It starts outside the focus chain;
// picFP and Picture1 are given a focus policy afterwards, while the step boxes and the sketches
// stay without one.
PictureBox* picture(QWidget* parent, const char* name, QRect r) {
    auto* box = new PictureBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(r);
    box->setPixelSize(r.width(), r.height());
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

} // namespace

frmScaleCG& frmScaleCG::get() {
    frmScaleCG& w = MDIForm1::instance().form<frmScaleCG>();
    // Form_Load runs here and not in the constructor, so it starts with the controls in place; a
    // window whose IsLoaded is set is handed back as it is.
    if (!w.IsLoaded) w.Form_Load();
    return w;
}

frmScaleCG::frmScaleCG() {
    setObjectName(QStringLiteral("frmScaleCG"));
    setCaption(QStringLiteral("Chaos Game Design"));
    // The controls sit at absolute coordinates with no layout, so the window has one size.
    setFixedSize(640, 440);
    buildControls();
}

// Creates the controls with their starting values and connects most handlers after that, so
// setting up the sliders runs no handler. Key routing, focus tracking and the tab order follow, as
// they need the finished controls. The step check boxes are connected as they are made, but
// nothing ticks them here.
void frmScaleCG::buildControls() {
    const ColorLong face = fromQColor(palette().color(QPalette::Window));

    label(this, QStringLiteral("Fixed Point"), 12, 14);
    cmbFP = new QComboBox(this);
    cmbFP->setObjectName(QStringLiteral("cmbFP"));
    cmbFP->setGeometry(90, 10, 70, 24);
    cmbFP->addItem(QStringLiteral(" 1"));
    picFP = picture(this, "picFP", {170, 10, 24, 24});
    picFP->setFocusPolicy(Qt::StrongFocus);

    fraMoves = new QGroupBox(QStringLiteral("Chaos Game Moves"), this);
    fraMoves->setObjectName(QStringLiteral("fraMoves"));
    fraMoves->setGeometry(10, 42, 620, 120);
    Picture1 = picture(fraMoves, "Picture1", {8, 20, 604, 92});
    Picture1->setBackColor(face);
    Picture1->setFocusPolicy(Qt::StrongFocus);
    const char* captions[] = {"Scale", "Rotate", "Horizontal Reflection", "Vertical Reflection"};
    // The three arrays are filled from index 1, which the click handlers also receive; element 0
    // stays null. Check box k stands for a kind of step, whereas picture k is a place in the
    // sequence.
    for (int k = 1; k <= 4; ++k) {
        auto* box = new QCheckBox(QLatin1String(captions[k - 1]), Picture1);
        box->setObjectName(QStringLiteral("chkStep%1").arg(k));
        box->setGeometry(6, 2 + 22 * (k - 1), 180, 20);
        // toggled also fires when code changes the tick, so a setChecked without blocked signals
        // runs chkStep_Click just as a user's click does.
        connect(box, &QCheckBox::toggled, this, [this, k] { chkStep_Click(k); });
        chkStep[static_cast<size_t>(k)] = box;

        PictureBox* step = picture(Picture1, "picStep", {350 + 40 * (k - 1), 22, 32, 32});
        step->setObjectName(QStringLiteral("picStep%1").arg(k));
        step->setBackColor(vbWhite);
        step->setFontSize(12);
        step->Click = [this, k] { picStep_Click(k); };
        picStep[static_cast<size_t>(k)] = step;

        // Read-only and hidden: it carries the step's text without the user seeing or editing it.
        auto* letter = new platform::TextBox(Picture1);
        letter->setObjectName(QStringLiteral("txtStep%1").arg(k));
        letter->setReadOnly(true);
        letter->hide();
        txtStep[static_cast<size_t>(k)] = letter;
    }
    label(Picture1, QStringLiteral("Sequence of Moves: "), 220, 30);
    label(Picture1, QStringLiteral("(Click on 2 boxes to swap)"), 350, 60);

    // ---- the ratio ----
    label(this, QStringLiteral("Scaling factor:"), 12, 176);
    txtS = new platform::TextBox(QStringLiteral("0.500"), this);
    txtS->setObjectName(QStringLiteral("txtS"));
    txtS->setFont(courier());
    txtS->setGeometry(112, 172, 80, 24);
    label(this, QStringLiteral("Move towards Fixed Point"), 12, 204);
    PictureBox* scaling = picture(this, "picScaling", {40, 226, 240, 44});
    scaling->setBackColor(face);
    drawScaling(scaling);
    label(this, QStringLiteral("1-s"), 90, 262);
    label(this, QStringLiteral("s"), 200, 262);
    m_sliderBorders[0] = new QFrame(this);
    m_sliderBorders[0]->setGeometry(10, 284, 300, 36);
    // The slider is a child of the frame, so its coordinates count from the frame's corner and
    // leave 4 pixels on each side for the border.
    sliScale = new QSlider(Qt::Horizontal, m_sliderBorders[0]);
    sliScale->setObjectName(QStringLiteral("sliScale"));
    sliScale->setGeometry(4, 4, 292, 28);
    // A position is the ratio times 1000: 500 matches the box's 0.500, a single step is 0.001 and
    // a page step 0.005.
    sliScale->setRange(0, 1000);
    sliScale->setSingleStep(1);
    sliScale->setPageStep(5);
    sliScale->setTickInterval(50);
    sliScale->setTickPosition(QSlider::TicksBelow);
    sliScale->setValue(500);
    label(this, QStringLiteral("0"), 16, 322);
    label(this, QStringLiteral("0.5"), 150, 322);
    label(this, QStringLiteral("1"), 296, 322);

    // ---- the angle ----
    label(this, QStringLiteral("Rotation angle:"), 330, 176);
    txtRotate = new platform::TextBox(QStringLiteral("0"), this);
    txtRotate->setObjectName(QStringLiteral("txtRotate"));
    txtRotate->setFont(courier());
    txtRotate->setGeometry(438, 172, 70, 24);
    label(this, QStringLiteral("degrees"), 514, 176);
    label(this, QStringLiteral("Rotate around Fixed Point:"), 330, 204);
    PictureBox* rotation = picture(this, "picRotation", {500, 200, 90, 64});
    rotation->setBackColor(face);
    drawRotation(rotation);
    label(this, QString(QChar(0x03B8)), 576, 214);
    m_sliderBorders[1] = new QFrame(this);
    m_sliderBorders[1]->setGeometry(326, 284, 304, 36);
    sliRotate = new QSlider(Qt::Horizontal, m_sliderBorders[1]);
    sliRotate->setObjectName(QStringLiteral("sliRotate"));
    sliRotate->setGeometry(4, 4, 296, 28);
    // One position is one degree, so the two full turns lie at the ends and 0 in the middle.
    sliRotate->setRange(-360, 360);
    sliRotate->setSingleStep(1);
    sliRotate->setPageStep(5);
    sliRotate->setTickInterval(45);
    sliRotate->setTickPosition(QSlider::TicksBelow);
    sliRotate->setValue(0);
    label(this, QStringLiteral("-360"), 328, 322);
    label(this, QStringLiteral("(clockwise)"), 328, 338);
    label(this, QStringLiteral("0"), 474, 322);
    label(this, QStringLiteral("360"), 604, 322);
    label(this, QStringLiteral("(counterclockwise)"), 520, 338);

    label(this, QStringLiteral("Left/Right arrow keys change by 0.001 or 1 degree"), 12, 364);
    label(this, QStringLiteral("Page Up/Down change by 0.005 or 5 degrees"), 12, 382);

    const auto button = [this](const QString& caption, const char* name, int x) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, 402, 80, 28);
        return b;
    };
    cmdApply = button(QStringLiteral("Apply"), "cmdApply", 372);
    cmdOk = button(QStringLiteral("OK"), "cmdOk", 460);
    cmdCancel = button(QStringLiteral("Cancel"), "cmdCancel", 548);

    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    // Connected only now, because adding the first item to an empty combo box changes its current
    // index and would have called cmbFP_Click.
    connect(cmbFP, &QComboBox::currentIndexChanged, this, [this] { cmbFP_Click(); });
    // The program sets the sliders with their signals blocked: a change signalled is the mouse's.
    connect(sliScale, &QSlider::valueChanged, this, [this] { sliScale_Scroll(); });
    connect(sliRotate, &QSlider::valueChanged, this, [this] { sliRotate_Scroll(); });
    // The handler is copied into the returned KeyHandlers, so it outlives this call. The key code
    // is passed on by reference, which lets the handler change it.
    const auto sliderKeys = [](std::function<void(int&, int)> handler) {
        return KeyHandlers{[handler](int& code, int shift) {
                               // Tab still moves the focus on.
                               if (code != vbKeyTab) handler(code, shift);
                           },
                           nullptr, nullptr};
    };
    routeKeys(sliScale, sliderKeys([this](int& code, int shift) { sliScale_KeyDown(code, shift); }));
    routeKeys(sliRotate, sliderKeys([this](int& code, int shift) { sliRotate_KeyDown(code, shift); }));
    // The text boxes get no Tab filter here: their handlers are routed directly, without the
    // wrapper the sliders use.
    routeKeys(txtS, {[this](int& code, int shift) { txtS_KeyDown(code, shift); }, nullptr, nullptr});
    routeKeys(txtRotate,
              {[this](int& code, int shift) { txtRotate_KeyDown(code, shift); }, nullptr, nullptr});
    for (QWidget* w : {static_cast<QWidget*>(sliScale), static_cast<QWidget*>(sliRotate)})
        w->installEventFilter(this);
    // A click on the box's slider is the slider's business: its press comes after the box hears
    // that it lost the focus.
    const auto clickedSlider = [](QSlider* slider, bool& sliderActive) {
        // Both tests are needed: a slider reached by Tab also has the focus here, but then the
        // flag is left to the FocusIn in eventFilter.
        if (QApplication::focusWidget() == slider && platform::focusReason() == Qt::MouseFocusReason)
            sliderActive = true;
    };
    platform::followFocus(txtS, {[this] { txtS_GotFocus(); },
                                 [=, this] {
                                     // The flag is brought up to date first, so that
                                     // txtS_LostFocus finds it already set when the slider took
                                     // the focus by mouse.
                                     clickedSlider(sliScale, ScaleSliderActive);
                                     txtS_LostFocus();
                                 }});
    platform::followFocus(txtRotate, {[this] { txtRotate_GotFocus(); },
                                      [=, this] {
                                          clickedSlider(sliRotate, RotateSliderActive);
                                          txtRotate_LostFocus();
                                      }});

    // Each link starts where the last one ended, so a control added in between must be linked on
    // both sides to keep the chain whole.
    setTabOrder(cmbFP, picFP);
    setTabOrder(picFP, Picture1);
    setTabOrder(Picture1, chkStep[1]);
    for (int k = 1; k < 4; ++k)
        setTabOrder(chkStep[static_cast<size_t>(k)], chkStep[static_cast<size_t>(k + 1)]);
    setTabOrder(chkStep[4], txtS);
    setTabOrder(txtS, sliScale);
    setTabOrder(sliScale, txtRotate);
    setTabOrder(txtRotate, sliRotate);
    setTabOrder(sliRotate, cmdApply);
    setTabOrder(cmdApply, cmdOk);
    setTabOrder(cmdOk, cmdCancel);
    for (int which = 0; which < 2; ++which)
        setSliderBorder(which, false);
}

// Only the frame's look changes. The slider keeps its own geometry inside, so it does not shift
// when the border comes and goes. which must be 0 for the ratio or 1 for the angle, as it is used
// directly as the index.
void frmScaleCG::setSliderBorder(int which, bool shown) {
    QFrame* border = m_sliderBorders[static_cast<size_t>(which)];
    border->setFrameShape(shown ? QFrame::Box : QFrame::NoFrame);
    border->setLineWidth(1);
}

// A slider's border and active flag follow the keys themselves, a lend included: while a slider has
// the keys or the mouse, its box's value is the slider's, not typing to be taken.
bool frmScaleCG::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn) {
        if (watched == sliScale) {
            setSliderBorder(0, true);
            ScaleSliderActive = true;
        }
        if (watched == sliRotate) {
            setSliderBorder(1, true);
            RotateSliderActive = true;
        }
    } else if (type == QEvent::FocusOut) {
        // Losing the focus clears the flag, so a value typed in the box afterwards counts as
        // typing again.
        if (watched == sliScale) {
            setSliderBorder(0, false);
            ScaleSliderActive = false;
        }
        if (watched == sliRotate) {
            setSliderBorder(1, false);
            RotateSliderActive = false;
        }
    } else if (type == QEvent::MouseButtonPress) {
        // A press sets the flag even when no FocusIn comes with it, as when the slider already has
        // the focus; the border is left alone.
        if (watched == sliScale) ScaleSliderActive = true;
        if (watched == sliRotate) RotateSliderActive = true;
    }
    // No branch above returns early, so the sliders still receive these events unless the base
    // class filters them.
    return Form::eventFilter(watched, event);
}
