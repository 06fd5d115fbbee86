/*
 * Asks for the size, timing and options of a fractal movie, then starts the movie creator. Each
 * showing goes through Form_Load and Form_Activate, but only the first fills in the size, so later
 * showings keep what was typed. Go tests the entries one after another and stays open at the first
 * that fails. When they pass, it stores the outcome in the shared globals, hides the dialog and
 * calls the creator. Cancel and the close box store a different outcome and only hide it.
 */
#include "output/frmAnimatedGifSize.h"

#include "common/Module1.h"
#include "output/frmCombinations.h"
#include "output/MovieFiles.h"
#include "output/MovieFrames.h"
#include "platform/Dialogs.h"
#include "platform/Focus.h"
#include "platform/Keys.h"
#include "platform/PictureBox.h"
#include "platform/TextBoxes.h"
#include "platform/Twips.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>

using namespace platform;

namespace {
// The smallest pixel size the dialog takes.
constexpr int SmallestSize = 50;
} // namespace

frmAnimatedGifSize& frmAnimatedGifSize::get() {
    return MDIForm1::instance().form<frmAnimatedGifSize>();
}

frmAnimatedGifSize::frmAnimatedGifSize(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAnimatedGifSize"));
    setWindowTitle(QStringLiteral("Create Fractal Movie"));
    setModal(true);
    // No button is the cancel button: Esc closes nothing, and what was typed stays.
    platform::withoutCancelButton(*this);

    Label1 = new QLabel(QStringLiteral("Animated Gif Movie Size (pixels)"), this);
    txtMovieSize = new platform::GuardedTextBox(this);
    Frame1 = new QGroupBox(QStringLiteral("Options"), this);
    optLoop[0] = new QRadioButton(QStringLiteral("Repeat animation indefinitely"), Frame1);
    optLoop[1] = new QRadioButton(QStringLiteral("Play it"), Frame1);
    optLoop[1]->setChecked(true);
    txtLoop = new platform::GuardedTextBox(QStringLiteral("1"), Frame1);
    Label2 = new QLabel(QStringLiteral("times"), Frame1);
    Label3 = new QLabel(QStringLiteral("Display time (in milliseconds)"), Frame1);
    txtTime = new platform::GuardedTextBox(QStringLiteral("100"), Frame1);
    chkMovieviewer = new QCheckBox(QStringLiteral("Start Movie Viewer when finished"), Frame1);
    chkMovieviewer->setChecked(true);
    chkDesignMovie = new QCheckBox(QStringLiteral("Also create animated gif of design window"), Frame1);
    cmdOk = new QPushButton(QStringLiteral("Go"), this);
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    // A borderless picture that takes the focus after clicks on the option buttons and boxes.
    auto* none = new PictureBox(this);
    // One pixel is enough for a widget that exists to hold the focus, and it leaves no visible
    // mark in the button row.
    none->setPixelSize(1, 1);
    picNone = none;
    Picture2 = new QWidget(Frame1);
    for (QLineEdit* box : {txtMovieSize, txtLoop, txtTime})
        box->setMaximumWidth(70);

    auto* options = new QGridLayout(Frame1);
    options->addWidget(optLoop[0], 0, 0, 1, 3);
    options->addWidget(optLoop[1], 1, 0);
    options->addWidget(txtLoop, 1, 1);
    options->addWidget(Label2, 1, 2);
    options->addWidget(Label3, 2, 0);
    options->addWidget(txtTime, 2, 1);
    options->addWidget(chkMovieviewer, 3, 0, 1, 3);
    options->addWidget(chkDesignMovie, 4, 0, 1, 3);
    options->addWidget(Picture2, 5, 0, 1, 3);
    auto* size = new QHBoxLayout();
    size->addWidget(Label1);
    size->addWidget(txtMovieSize);
    size->addStretch(1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(picNone);
    auto* column = new QVBoxLayout(this);
    column->addLayout(size);
    column->addWidget(Frame1);
    column->addLayout(buttons);

    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    // These three choices need no further typing, so the focus goes to the tiny picture. "Play it"
    // is connected separately because a count is expected next.
    for (QAbstractButton* b :
         std::initializer_list<QAbstractButton*>{optLoop[0], chkMovieviewer, chkDesignMovie})
        connect(b, &QAbstractButton::clicked, this, [this] { platform::focusAfterClick(picNone); });
    connect(optLoop[1], &QAbstractButton::clicked, this, [this] { platform::focusAfterClick(txtLoop); });
    for (QLineEdit* box : {txtMovieSize, txtLoop, txtTime}) {
        // Only the key-press handler is filled in. Key down and key up are watched by eventFilter,
        // which keeps SelectOnFocus up to date.
        routeKeys(box, KeyHandlers{{}, [this, box](int& key) { BoxKeyPress(box, key); }, {}});
        box->installEventFilter(this);
        followFocus(box, {[this, box] {
                              if (SelectOnFocus) box->selectAll();
                          },
                          nullptr});
    }
}

void frmAnimatedGifSize::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The order matters: the proposed size must be in the box before Form_Activate gives it the
    // focus and its text is selected.
    Form_Load();
    Form_Activate();
}

// The size proposed the first time is the movie creator's canvas; later showings keep the boxes.
void frmAnimatedGifSize::Form_Load() {
    // Reads the old flag and sets it in one step, so everything below runs once in the life of the
    // dialog.
    if (std::exchange(m_loaded, true)) return;
    const frmCombinations& movie = frmCombinations::get();
    // The border is held in twips, so the canvas width is converted before the border is taken
    // off. At 15 twips to the pixel, a canvas of 300 pixels is 4500 twips; a border of 60 would
    // leave 4440, which is 296 pixels.
    const double width = pixelsToTwips(movie.picCanvas->width()) - movie.CanvasBorder;
    // Narrowing to single precision and printing seven significant digits gives short text: 4450
    // twips would show as 296.6667, and a whole number shows no decimals.
    txtMovieSize->setText(QString::number(double(static_cast<float>(width / TwipsPerPixel)), 'g', 7));
}

void frmAnimatedGifSize::Form_Activate() {
    // Must be set before the focus moves, because the focus handler reads it to decide whether to
    // select the text.
    SelectOnFocus = true;
    // Entered, the box selects its whole text.
    txtMovieSize->setFocus(Qt::OtherFocusReason);
}

void frmAnimatedGifSize::BoxKeyPress(QLineEdit* box, int& keyAscii) {
    if (keyAscii == vbKeyBack) return;
    if (keyAscii == '.') {
        // A zero drops the key, so a typed size or time cannot gain a fraction.
        keyAscii = 0;
        return;
    }
    // Keys that type nothing (Enter, Esc, Tab) stay the dialog's keys.
    if (keyAscii == vbKeyReturn || keyAscii == vbKeyEscape || keyAscii == vbKeyTab) return;
    // The box is passed along with the key, and the returned value replaces the key.
    keyAscii = Module1::ValidUnsignedKey(*box, keyAscii);
}

bool frmAnimatedGifSize::eventFilter(QObject* watched, QEvent* event) {
    // The flag is off while a key is down and on again at its release. The event itself is only
    // observed here, and the base class decides what becomes of it.
    if (qobject_cast<QLineEdit*>(watched)) {
        if (event->type() == QEvent::KeyPress)
            SelectOnFocus = false;
        else if (event->type() == QEvent::KeyRelease)
            SelectOnFocus = true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmAnimatedGifSize::cmdOk_Click() {
    if (Module1::leadingNumber(txtTime->text()) < 10) {
        MsgBox(QStringLiteral("Frame rate should be at least 10"), vbExclamation, QStringLiteral("Error"));
        txtTime->setFocus();
        return;
    }
    // The limit itself is accepted: 50 passes and 49 is refused.
    if (Module1::leadingNumber(txtMovieSize->text()) < SmallestSize) {
        // Focus and selection are set before the message appears, so once it is closed the next
        // typing replaces the refused number.
        txtMovieSize->setFocus();
        txtMovieSize->selectAll();
        MsgBox(QStringLiteral("Pixel size must be greater than 50"), vbExclamation, QStringLiteral("Error"));
        return;
    }
    // A size whose frames the machine cannot hold is refused before a frame is drawn; a movie the
    // viewer is to show must also fit the viewer.
    const frmCombinations& creator = frmCombinations::get();
    // The creator refused a number of steps it cannot make a movie of before this dialog opened.
    const int frames = movie::recordedFrames(movie::stepCount(creator.txtSteps->text()).value_or(1),
                                             creator.mnuOptionsCycle->isChecked());
    // A side of 0 means that no design movie is made, so only the fractal frames are counted
    // against the memory budget.
    const int designSide = chkDesignMovie->isChecked() ? creator.picdesign->pixelWidth() : 0;
    const bool played = chkMovieviewer->isChecked();
    const std::int64_t budget = g().MovieMemoryBudget;
    const int largest = movie::largestMovieSide(frames, designSide, played, budget);
    if (Module1::leadingNumber(txtMovieSize->text()) > largest) {
        txtMovieSize->setFocus();
        txtMovieSize->selectAll();
        // When the limit is below the smallest size the dialog takes, say 40 against 50, no entry
        // could satisfy both, so the message suggests no size.
        const QString atMost = largest < SmallestSize
                                   ? QString()
                                   : QStringLiteral("Pixel size must be at most %1 for a movie of %2 frames")
                                         .arg(largest)
                                         .arg(frames);
        MsgBox(movie::sizeRefusal(atMost, frames, designSide, played, budget, chkMovieviewer->text()),
               vbExclamation, QStringLiteral("Error"));
        return;
    }
    Globals& s = g();
    // 1 reports Go and 2 reports Cancel. It is set only after all the checks, so a refused entry
    // leaves the earlier value.
    s.DialogResult = 1;
    picNone->setFocus();
    // Stored as a number, with -1 for yes and 0 for no.
    s.DesignMovieRequested = chkDesignMovie->isChecked() ? -1 : 0;
    // The dialog is modal and would block input to the other windows, so it is hidden before the
    // movie is made.
    hide();
    frmCombinations::get().CreateAnimatedGif();
}

void frmAnimatedGifSize::cmdCancel_Click() {
    // The boxes are not reset, so the next showing offers the same entries, even those never used
    // for a movie.
    g().DialogResult = 2;
    txtMovieSize->setFocus();
    hide();
}

// The window's close box counts as Cancel.
void frmAnimatedGifSize::reject() {
    // QDialog::reject is not called, so the outcome is found in the shared DialogResult and not in
    // the dialog's own result code.
    cmdCancel_Click();
}
