/*
 * Asks for one number before a drawing and hands the answer over through the shared globals. Each
 * showing runs Form_Activate, which picks the wording, the remembered number and the visible
 * options from RandomAlgorithm. Ok parses and bounds the text, then stores DialogResult 1 and the
 * number, in random mode with the choice of adding points or drawing up to a total. Cancel and the
 * frame's close box store DialogResult 2. A refused number leaves the dialog open with its text as
 * typed.
 */
#include "engine/frmHowMany.h"

#include "common/Module1.h"
#include "common/SelectOnFocus.h"
#include "platform/Dialogs.h"
#include "platform/Keys.h"
#include "platform/TextBoxes.h"
#include "shell/MDIForm1.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

frmHowMany& frmHowMany::get() {
    return MDIForm1::instance().form<frmHowMany>();
}

frmHowMany::frmHowMany(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmHowMany"));
    setWindowTitle(QStringLiteral("How Many?"));
    setModal(true);
    // No button is the cancel button: Esc closes nothing, and what was typed stays.
    platform::withoutCancelButton(*this);

    Label1 = new QLabel(QStringLiteral("Number of points to plot"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtPlay = new platform::GuardedTextBox(QStringLiteral("10000"), this);
    txtPlay->setObjectName(QStringLiteral("txtPlay"));
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    optDrawAdd = new QRadioButton(QStringLiteral("Draw additional points"), Picture1);
    optDrawAdd->setObjectName(QStringLiteral("optDrawAdd"));
    optDrawUntil = new QRadioButton(QStringLiteral("Draw until this many plotted"), Picture1);
    optDrawUntil->setObjectName(QStringLiteral("optDrawUntil"));
    optDrawAdd->setChecked(true);
    auto* options = new QVBoxLayout(Picture1);
    options->setContentsMargins(0, 0, 0, 0);
    options->addWidget(optDrawAdd);
    options->addWidget(optDrawUntil);
    cmdOK = new QPushButton(QStringLiteral("Ok"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    Label2 = new QLabel(QStringLiteral("Use Ctrl-Alt-D to repeat when Fractal window is active"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0, 1, 2);
    grid->addWidget(txtPlay, 1, 0);
    grid->addWidget(cmdOK, 1, 1);
    grid->addWidget(Picture1, 2, 0);
    grid->addWidget(cmdCancel, 2, 1, Qt::AlignTop);
    grid->addWidget(Label2, 3, 0, 1, 2);

    // The width the options need, which the dialog keeps in both modes.
    ensurePolished();
    // Measured before Form_Activate can hide the options: a hidden widget drops out of its
    // layout's size hint, so a measure taken in deterministic mode could come out narrower.
    m_width = sizeHint().width();

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    // The choice is read on Ok; a click only repaints the box that holds the options.
    connect(optDrawAdd, &QRadioButton::clicked, Picture1, qOverload<>(&QWidget::update));
    connect(optDrawUntil, &QRadioButton::clicked, Picture1, qOverload<>(&QWidget::update));
    // The handler takes the key by reference, so txtPlay_KeyPress can replace it or drop it by
    // setting 0.
    platform::routeKeys(txtPlay, platform::KeyHandlers{{}, [this](int& key) { txtPlay_KeyPress(key); }, {}});
    (new SelectOnFocus(this, m_selectOnFocus))->watch(txtPlay);
}

void frmHowMany::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

// Rewrites the box from Points or Iterations at each showing, so text left behind by a cancelled
// use does not come back. In random mode PointsToDraw is reset to Points too, which replaces a
// negative value stored by an earlier Ok.
void frmHowMany::Form_Activate() {
    Globals& s = g();
    const bool random = s.RandomAlgorithm;
    if (random) {
        Label1->setText(QStringLiteral("Number of points to plot"));
        s.PointsToDraw = Points;
        txtPlay->setText(QString::number(Points));
    } else {
        Label1->setText(QStringLiteral("Number of iterations"));
        txtPlay->setText(QString::number(Iterations));
    }
    optDrawAdd->setVisible(random);
    optDrawUntil->setVisible(random);
    // Laid out anew for what this mode shows: the size of a showing before is not kept.
    layout()->activate();
    const int width = std::max(m_width, minimumSizeHint().width());
    // Label2 wraps, so the height the dialog needs depends on its width; the width is therefore
    // settled first.
    resize(width, hasHeightForWidth() ? heightForWidth(width) : sizeHint().height());
    txtPlay->setFocus(Qt::OtherFocusReason);
    txtPlay->selectAll();
    m_selectOnFocus = true;
}

// Lets only keys of a whole unsigned number through. Backspace is passed on unchecked, the decimal
// point is dropped, and what remains is decided by ValidUnsignedKey from the box and the key.
void frmHowMany::txtPlay_KeyPress(int& keyAscii) {
    if (keyAscii == platform::vbKeyBack) return;
    if (keyAscii == '.') {
        keyAscii = 0;
        return;
    }
    // Keys that type nothing (Enter, Esc, Tab) keep working as the dialog's keys.
    if (keyAscii == platform::vbKeyReturn || keyAscii == platform::vbKeyEscape ||
        keyAscii == platform::vbKeyTab || keyAscii == 0)
        return;
    keyAscii = Module1::ValidUnsignedKey(*txtPlay, keyAscii);
}

void frmHowMany::cmdOk_Click() {
    Globals& s = g();
    const bool random = s.RandomAlgorithm;
    QString text = txtPlay->text();
    // Grouping commas go before the parse, so "10,000" is read as 10000.
    text.remove(QLatin1Char(','));
    const double value = Module1::leadingNumber(text);
    // The bound is tested on the number itself, so a number too large for 32 bits gets the same
    // message instead of failing its conversion.
    if (random && !(value <= 1000000000.0)) {
        platform::MsgBox(QStringLiteral("Number must be less than 1,000,000,000"), platform::vbExclamation,
                         QStringLiteral("Error"));
        return;
    }
    // Written as a negated <= so that a NaN is refused too; a plain > test would let it through to
    // the cast below.
    if (!random && !(value <= 100.0)) {
        platform::MsgBox(QStringLiteral("Number must be less than 100"), platform::vbExclamation,
                         QStringLiteral("Error"));
        return;
    }
    // The tests above bound only the upper side, so the lower side is clamped here to keep the
    // cast to 32 bits defined. In the default rounding mode a half goes to the even neighbour: 2.5
    // gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(std::max(value, double(INT32_MIN)));
    const std::int32_t n = static_cast<std::int32_t>(rounded);
    if (random) {
        // The sign carries the choice: 5000 is stored as 5000 for additional points and as -5000
        // for a total to reach. INT32_MIN has no positive counterpart in 32 bits, so INT32_MAX
        // takes its place.
        if (optDrawAdd->isChecked())
            s.PointsToDraw = n;
        else if (optDrawUntil->isChecked())
            s.PointsToDraw = n == INT32_MIN ? INT32_MAX : -n;
    }
    s.DialogResult = 1;
    // Iterations has 16 bits. Its upper side is already held to 100, so only the lower side needs
    // a clamp: -40000 becomes -32768.
    if (random)
        Points = n;
    else
        Iterations = static_cast<std::int16_t>(std::max(n, std::int32_t(INT16_MIN)));
    hide();
}

// Points and Iterations stay untouched, so the next showing offers the last accepted number again.
void frmHowMany::cmdCancel_Click() {
    g().DialogResult = 2;
    hide();
}

// Closing the window by its frame counts as Cancel.
void frmHowMany::reject() {
    cmdCancel_Click();
}
