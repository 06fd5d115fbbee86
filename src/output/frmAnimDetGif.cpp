/*
 * Runs the dialog that films the fractal window's deterministic drawing into an animated GIF. Go
 * checks the frame time and the picture size against the memory budget, asks for a file name, and
 * only then hands the level count, frame time and play count to record(). That method draws the
 * levels through the main window and adds the fractal picture to the movie after each one. Between
 * frames it lets pending events run, so the Stop button and program shutdown reach it as flags in
 * the shared globals. The window is hidden rather than unloaded while the program runs, so its
 * settings last from one showing to the next.
 */
#include "output/frmAnimDetGif.h"

#include "common/Module1.h"
#include "common/Module3.h"
#include "common/NumberKeys.h"
#include "document/ListFile.h"
#include "fractal_window/frmFractal.h"
#include "output/frmWeb.h"
#include "output/MovieFiles.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/Focus.h"
#include "platform/Keys.h"
#include "platform/PictureBox.h"
#include "platform/Pictures.h"
#include "platform/TextBoxes.h"
#include "shell/MDIForm1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace platform;

namespace {

// Serves both as this window's index in mnuWin and as the value stored in ActiveWindowNumber, so
// the two must stay equal. Uses of the index first check that the menu list is long enough.
constexpr int WindowItem = 19;
constexpr int MostLevels = 75;

// A box's number as a 16-bit integer, rounded half to even; none when it does not fit.
std::optional<std::int16_t> integerOf(const QLineEdit* box) {
    // Rounding comes before the range test, so 32767.4 becomes 32767 and fits, while 32767.5
    // becomes 32768 and does not. Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const double value = std::nearbyint(Module1::leadingNumber(box->text()));
    // Written as a negated range so that a value that is not a number, which fails both
    // comparisons, is refused too. The test must precede the cast, which is undefined for values
    // outside the 16-bit range.
    if (!(value >= -32768 && value <= 32767)) return std::nullopt;
    return static_cast<std::int16_t>(value);
}

// A strip of film: the decoration beside the options.
QImage filmStrip(int width, int height) {
    // The layout follows from the size given. At 40 by 96 the strip is 36 by 92, and each of the
    // three frames gets (92 - 8) / 3 = 28 units of height, 3 of which are the gap below it.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(236, 236, 236));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF strip(2, 2, width - 4, height - 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 50, 50));
    p.drawRect(strip);
    p.setBrush(QColor(236, 236, 236));
    // Perforations repeat every 7 units along both edges, and the test on y + 3 keeps the last one
    // inside the strip. At a height of 96 they start at 5 and end at 89.
    for (double y = strip.top() + 3; y + 3 < strip.bottom(); y += 7) {
        p.drawRect(QRectF(strip.left() + 2, y, 3, 3));
        p.drawRect(QRectF(strip.right() - 5, y, 3, 3));
    }
    // Three frames of a growing triangle.
    const double frameHeight = (strip.height() - 8) / 3;
    for (int k = 0; k < 3; ++k) {
        const QRectF cell(strip.left() + 8, strip.top() + 4 + k * frameHeight, strip.width() - 16,
                          frameHeight - 3);
        p.setBrush(QColor(250, 250, 245));
        p.drawRect(cell);
        p.setBrush(QColor(40, 90, 190));
        // The factor grows from 0.35 through 0.55 to 0.75 of the cell height, so in cells 25 high
        // the triangles measure 8.75, 13.75 and 18.75.
        const double s = cell.height() * (0.35 + 0.2 * k);
        const QPointF c = cell.center();
        const QPointF tri[] = {
            {c.x(), c.y() - s / 2}, {c.x() - s / 2, c.y() + s / 2}, {c.x() + s / 2, c.y() + s / 2}};
        p.drawPolygon(tri, 3);
    }
    return image;
}

} // namespace

frmAnimDetGif& frmAnimDetGif::get() {
    frmAnimDetGif& w = MDIForm1::instance().form<frmAnimDetGif>();
    // Loading happens on the first request only. A second Form_Load would rebuild the list and put
    // the chosen number of iterations back to 1.
    if (!w.m_loaded) w.Form_Load();
    return w;
}

frmAnimDetGif::frmAnimDetGif() {
    setObjectName(QStringLiteral("frmAnimDetGif"));
    setCaption(QStringLiteral("Create Det Movie"));

    auto name = [](QWidget* w, const char* n) { w->setObjectName(QString::fromLatin1(n)); };
    Label1 = new QLabel(QStringLiteral("Number of Iterations:"), this);
    name(Label1, "Label1");
    CmbIterations = new QComboBox(this);
    name(CmbIterations, "CmbIterations");
    CmbIterations->setMaxVisibleItems(15);

    Frame1 = new QGroupBox(QStringLiteral("Options"), this);
    name(Frame1, "Frame1");
    optLoop[0] = new QRadioButton(QStringLiteral("Repeat animation indefinitely"), Frame1);
    name(optLoop[0], "optLoop0");
    optLoop[1] = new QRadioButton(QStringLiteral("Play it"), Frame1);
    name(optLoop[1], "optLoop1");
    // Radio buttons that share a parent exclude each other, so checking this one is enough to
    // leave the endless choice off.
    optLoop[1]->setChecked(true);
    txtLoop = new platform::GuardedTextBox(QStringLiteral("1"), Frame1);
    name(txtLoop, "txtLoop");
    txtLoop->setFixedWidth(44);
    Label2 = new QLabel(QStringLiteral("times"), Frame1);
    name(Label2, "Label2");
    Label3 = new QLabel(QStringLiteral("Frame rate (in milliseconds)"), Frame1);
    name(Label3, "Label3");
    txtTime = new platform::GuardedTextBox(QStringLiteral("100"), Frame1);
    name(txtTime, "txtTime");
    txtTime->setFixedWidth(44);
    chkViewer = new QCheckBox(QStringLiteral("Show Movie Viewer"), Frame1);
    name(chkViewer, "chkViewer");
    chkViewer->setChecked(true);
    Picture2 = new PictureBox(Frame1);
    name(Picture2, "Picture2");
    Picture2->setFocusPolicy(Qt::NoFocus);
    Picture2->setFixedSize(40, 96);
    Picture2->setPicture(filmStrip(40, 96));

    cmdGo = new QPushButton(QStringLiteral("Go"), this);
    name(cmdGo, "cmdGo");
    cmdGo->setDefault(true);
    cmdStop = new QPushButton(QStringLiteral("Stop"), this);
    name(cmdStop, "cmdStop");
    cmdCancel = new QPushButton(QStringLiteral("Close"), this);
    name(cmdCancel, "cmdCancel");
    // A blank box acts on no key, so it never holds them: the commands that gave it the keys
    // leave them where they are.
    Picture1 = new QWidget(this);
    name(Picture1, "Picture1");
    Picture1->setFocusPolicy(Qt::NoFocus);
    Picture1->setFixedSize(1, 1);

    auto* playRow = new QHBoxLayout;
    playRow->addWidget(optLoop[1]);
    playRow->addWidget(txtLoop);
    playRow->addWidget(Label2);
    playRow->addStretch();
    auto* timeRow = new QHBoxLayout;
    timeRow->addWidget(Label3);
    timeRow->addWidget(txtTime);
    timeRow->addStretch();
    auto* options = new QVBoxLayout;
    options->addWidget(optLoop[0]);
    options->addLayout(playRow);
    options->addLayout(timeRow);
    options->addWidget(chkViewer);
    auto* frameLayout = new QHBoxLayout(Frame1);
    frameLayout->addLayout(options, 1);
    frameLayout->addWidget(Picture2, 0, Qt::AlignVCenter);

    auto* levelsRow = new QHBoxLayout;
    levelsRow->addWidget(Label1);
    levelsRow->addWidget(CmbIterations);
    levelsRow->addStretch();
    levelsRow->addWidget(Picture1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdGo, cmdStop, cmdCancel})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(levelsRow);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);

    connect(cmdGo, &QPushButton::clicked, this, [this] { cmdGo_Click(); });
    connect(cmdStop, &QPushButton::clicked, this, [this] { cmdStop_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    // The clicked signal is used because it does not fire for setChecked, so setting an option
    // from code leaves the focus alone.
    connect(optLoop[0], &QRadioButton::clicked, this, [this] { optLoop_Click(0); });
    connect(optLoop[1], &QRadioButton::clicked, this, [this] { optLoop_Click(1); });
    connect(chkViewer, &QCheckBox::clicked, this, [this] { chkViewer_Click(); });

    // Only digits reach the two boxes.
    for (QLineEdit* box : {txtTime, txtLoop}) {
        KeyHandlers keys;
        // A key held down turns off the selecting of text on focus, and its release turns it on
        // again. Tab is the exception: it leaves the flag as it was, so the box it moves to still
        // gets its text selected.
        keys.KeyDown = [this](int& code, int) {
            if (code != vbKeyTab) SelectOnFocus = false;
        };
        // The extra handler zeroes a period, which keeps fractions out of both boxes, and returns
        // false for other characters to leave them to the common unsigned-number rule.
        keys.KeyPress = numberKeyPress(box, NumberKeys::Unsigned, [](int& ascii) {
            if (ascii != '.') return false;
            ascii = 0;
            return true;
        });
        keys.KeyUp = [this](int&, int) { SelectOnFocus = true; };
        routeKeys(box, keys);
        followFocus(box, {[this, box] {
                              if (SelectOnFocus) box->selectAll();
                          },
                          nullptr});
    }
    // Enter presses the default button, or the button that has the focus.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

void frmAnimDetGif::Form_Load() {
    m_loaded = true;
    CmbIterations->clear();
    for (int n = 1; n <= MostLevels; ++n)
        CmbIterations->addItem(QString::number(n));
    // Index 0 is the entry "1", so the first proposal is a single iteration, which makes a movie
    // of two frames.
    CmbIterations->setCurrentIndex(0);
    if (QMdiSubWindow* f = frame()) f->resize(f->sizeHint());
}

bool frmAnimDetGif::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A combo box keeps Enter for its own list. For the other watched widgets a plain Enter is
        // consumed here, so they do not handle it a second time.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers() == Qt::NoModifier && !qobject_cast<QComboBox*>(watched)) {
            pressDefaultButton();
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

void frmAnimDetGif::pressDefaultButton() {
    // A command button with the keys has taken Enter already.
    if (cmdGo->isEnabled()) cmdGo->click();
}

// ---- window protocol ----

void frmAnimDetGif::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    // First shown beside the fractal window, as far as the main window leaves room.
    if (!m_placed && frame() && frame()->mdiArea()) {
        // Set once, so later showings leave the window wherever the user has moved it.
        m_placed = true;
        const frmFractal& fractal = frmFractal::get();
        const QSize area = frame()->mdiArea()->viewport()->size();
        // QRect::right() is the last column inside the rectangle, so one more is the first free
        // column beside the fractal window. Without a frame to stand beside, the top-left corner
        // is used.
        QPoint at(fractal.frame() ? fractal.frame()->geometry().right() + 1 : 0,
                  fractal.frame() ? fractal.frame()->y() : 0);
        // The inner minimum pulls the window back inside the area and the outer maximum keeps its
        // left edge visible. In an area 1000 wide, a window of 300 wanted at 800 goes to 700; a
        // window wider than the area goes to 0.
        at.setX(std::max(0, std::min(at.x(), area.width() - frame()->width())));
        at.setY(std::max(0, std::min(at.y(), area.height() - frame()->height())));
        frame()->move(at);
    }
}

void frmAnimDetGif::Form_Activate() {
    MDIForm1& m = MDIForm1::instance();
    for (QAction* item : m.mnuWin)
        item->setChecked(false);
    // A minimized window does not count as the active one: the check marks are already cleared,
    // but ActiveWindowNumber keeps its earlier value.
    if (frame() && frame()->isMinimized()) return;
    if (m.mnuWin.size() > WindowItem) m.mnuWin[WindowItem]->setChecked(true);
    g().ActiveWindowNumber = WindowItem;
    DoEventsNow();
    SelectOnFocus = true;
}

void frmAnimDetGif::hideWindowItem() {
    MDIForm1& m = MDIForm1::instance();
    if (m.mnuWin.size() > WindowItem) {
        m.mnuWin[WindowItem]->setVisible(false);
        m.mnuWin[WindowItem]->setChecked(false);
    }
}

void frmAnimDetGif::cmdCancel_Click() {
    Hide();
    hideWindowItem();
}

void frmAnimDetGif::Form_QueryUnload(bool& cancel, int) {
    // When the whole program closes, the unload goes ahead. Otherwise it is cancelled and turned
    // into a hide, which keeps this instance and what was typed in it.
    if (g().ProgramClosing) return;
    cancel = true;
    MDIForm1& m = MDIForm1::instance();
    if (m.mnuWin.size() > WindowItem) m.mnuWin[WindowItem]->setVisible(false);
    Hide();
}

void frmAnimDetGif::optLoop_Click(int index) {
    // Only the "Play it" choice needs a number, so only that one moves the focus to the count box.
    if (index != 0) platform::focusAfterClick(txtLoop);
}

void frmAnimDetGif::chkViewer_Click() {}

// ---- recording ----

void frmAnimDetGif::cmdStop_Click() {
    // Just raises a flag. record() looks at it after adding a frame, so the level in progress
    // still enters the movie, and the file is closed normally with fewer frames.
    g().StopIterating = true;
}

void frmAnimDetGif::cmdGo_Click() {
    // One recording at a time: Go is disabled while one runs, and a click queued before that
    // finds it running.
    if (m_recording) return;
    if (Module1::leadingNumber(txtTime->text()) < 10) {
        MsgBox(QStringLiteral("Frame rate should be at least 10"), vbExclamation, QStringLiteral("Error"));
        txtTime->setFocus();
        return;
    }
    const int levels = CmbIterations->currentIndex() + 1;
    // The frames are the fractal picture: one the machine cannot hold that often, or the viewer
    // that is to show the movie cannot, is refused before anything is asked or drawn.
    const PictureBox& picture = *frmFractal::get().picfractal;
    // The starting picture is a frame of its own, so 10 iterations make 11 frames.
    const int frames = levels + 1;
    const bool played = chkViewer->isChecked();
    const std::int64_t budget = g().MovieMemoryBudget;
    // The 0 is the side of an accompanying design movie, which this dialog does not record.
    const int largest = movie::largestMovieSide(frames, 0, played, budget);
    if (std::max(picture.pixelWidth(), picture.pixelHeight()) > largest) {
        // With a limit below 1 no picture size would do, so no size is suggested and the text
        // stays empty.
        const QString atMost = largest < 1
                                   ? QString()
                                   : QStringLiteral("The fractal picture must be at most %1 pixels on "
                                                    "its longer side for a movie of %2 frames")
                                         .arg(largest)
                                         .arg(frames);
        MsgBox(movie::sizeRefusal(atMost, frames, 0, played, budget, chkViewer->text()), vbExclamation,
               QStringLiteral("Error"));
        return;
    }
    MDIForm1& m = MDIForm1::instance();
    QString title = QStringLiteral("Save as Animated GIF");
    QString chosen;
    int filterIndex = 1;
    // The filter is a list of label and pattern pairs separated by null characters, and the
    // doubled null at the end closes the list.
    const QString filter = QStringLiteral("Animated GIF files (*.gif)") + QChar(0) + QStringLiteral("*.gif") +
                           QChar(0) + QChar(0);
    // Until a movie has been saved from here, the dialog opens in the program folder. Declining it
    // ends the command with the remembered name and folder unchanged.
    if (!Module3::ShowSave(filter, m_folderSet ? m_folder : m.ProgramFolder, title, chosen, filterIndex, this,
                           g().DetMovieFileName))
        return;
    DoEventsNow();
    // The earlier test sets only a lower limit. A frame time of 40000 passes it but does not fit
    // 16 bits, so it is caught here, before the file is created.
    const std::optional<std::int16_t> frameTime = integerOf(txtTime);
    // A play count of 0 stands for endless repetition, and the count box is not read in that case.
    const std::optional<std::int16_t> plays =
        optLoop[0]->isChecked() ? std::optional<std::int16_t>(0) : integerOf(txtLoop);
    if (!frameTime || !plays) {
        MsgBox(QStringLiteral("Error creating or saving images.\r\nOverflow"), vbExclamation,
               QStringLiteral("Error"));
        return;
    }
    // Name and folder are remembered only after the numbers have been accepted, and record() takes
    // the file name from this global, so it must be set before the call.
    g().DetMovieFileName = listfile::trimBlanks(chosen);
    m_folder = QFileInfo(g().DetMovieFileName).absolutePath();
    m_folderSet = true;
    record(levels, *frameTime, *plays);
}

void frmAnimDetGif::record(int levels, std::int16_t frameTime, std::int16_t loops) {
    Globals& G = g();
    MDIForm1& m = MDIForm1::instance();
    // A file that cannot be written is reported before a level is drawn for it.
    GifMovie movie(G.DetMovieFileName);
    if (!movie.isOpen()) {
        movieFailed(movie.error());
        return;
    }
    frmFractal& fractal = frmFractal::get();
    // Clears a stop request left from earlier, which would otherwise end the movie after its first
    // level.
    G.StopIterating = false;
    if (fractal.frame() && fractal.frame()->isMinimized()) fractal.frame()->showNormal();
    fractal.Show();
    fractal.picfractal->setFocus();
    // From here to the matching reset there is no early return, so the flag and the Go button are
    // restored however the loop ends.
    m_recording = true;
    cmdGo->setEnabled(false);

    // The movie has to begin with the initial figure, so a drawing already past level 0 is cleared
    // first. At level 0 a selection still floating over the picture is placed instead, so that it
    // belongs to the first frame.
    if (G.IterationLevel > 0)
        m.ClearImage(false);
    else if (fractal.picPaste->isVisible())
        fractal.PlaceFractalSelection();
    DoEventsNow();
    // Only this first call passes true; the frames of the loop pass false. Frame time and play
    // count go along with every frame.
    movie.addFrame(fractal.picfractal->Image(), frameTime, loops, true);
    DoEventsNow();
    for (int level = 1; level <= levels; ++level) {
        m.Iterate(-1);
        movie.addFrame(fractal.picfractal->Image(), frameTime, loops, false);
        // Pending events run here, before the flags are tested, which gives a click on Stop the
        // chance to take effect at this level.
        DoEventsNow();
        // Leaving deterministic drawing or the program ends the recording too.
        if (G.StopIterating || G.RandomAlgorithm || G.ProgramClosing) break;
    }
    // Reached after an early stop as well, so a shortened recording is still completed. Its result
    // decides whether the movie counts as written.
    const bool written = movie.close();
    m_recording = false;
    cmdGo->setEnabled(true);
    if (!written) {
        movieFailed(movie.error());
        return;
    }
    // The box is read again at this point, so a change made during the recording decides whether
    // the viewer opens.
    if (!chkViewer->isChecked() || G.ProgramClosing) return;
    frmWeb& viewer = frmWeb::get();
    // The movie is already on disk by now, so a viewer that cannot open it leads to a warning and
    // not to the saving error.
    if (!viewer.OpenMovie(G.DetMovieFileName))
        MsgBox(movie::savedButUnplayable(viewer.LoadError()), vbExclamation, QStringLiteral("Warning"));
}

void frmAnimDetGif::movieFailed(const QString& reason) {
    MsgBox(QStringLiteral("Saving animated GIF failed") +
               (reason.isEmpty() ? QString() : QStringLiteral("\r\n") + reason),
           vbExclamation, QStringLiteral("Error"));
}
