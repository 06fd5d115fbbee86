/*
 * Builds and runs the window that sets the base colours, their pixel-count thresholds and the
 * gradient method, with a strip preview of the result. The colours and thresholds live in the
 * controls themselves: baseColours() reads the boxes, and BuildGradient() turns them and NumColors
 * into strip colours and label positions. Picking a colour calls BuildGradient() directly, while a
 * new colour count, a reset or a loaded file goes through ShowBaseColors(), which first settles
 * which rows are visible. Closing the window normally only hides it, so the controls keep their
 * contents.
 */
#include "colouring/frmPixelColoring.h"

#include "common/Module3.h"
#include "common/SelectOnFocus.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/Focus.h"
#include "platform/Keys.h"
#include "platform/TextBoxes.h"
#include "shell/MDIForm1.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>

namespace {

// Serves both as this window's index in mnuWin and as the number stored in ActiveWindowNumber.
constexpr int WindowItem = 20;
// Strips span x 190 to 216. Marker lines run 7 pixels further, to 223, and the labels start at
// 228, which leaves a gap of 5.
constexpr int StripLeft = 190, StripTop = 16, StripWidth = 26, StripHeight = 2;
const char* const GradientFilter = "Gradient Text File (*.txt)|*.txt";

} // namespace

frmPixelColoring& frmPixelColoring::get() {
    return MDIForm1::instance().form<frmPixelColoring>();
}

frmPixelColoring::frmPixelColoring() {
    setObjectName(QStringLiteral("frmPixelColoring"));
    setCaption(QStringLiteral("Gradient Color Options"));
    setFixedSize(300, 420);

    fraOptions = new QGroupBox(QStringLiteral("Gradient Options"), this);
    fraOptions->setGeometry(8, 6, 160, 168);
    // Entry i - 1 belongs to option i, as the options count from 1. The ampersand marks the Alt
    // key; "R&andom" uses A because "&Radial" already has R.
    const char* captions[] = {"&Vertical",     "&Horizontal", "&Radial",
                              "&Fixed Points", "R&andom",     "&Pixel Count"};
    for (int i = 1; i <= 6; ++i) {
        auto* o = new QRadioButton(QString::fromLatin1(captions[i - 1]), fraOptions);
        o->setObjectName(QStringLiteral("optColoring%1").arg(i));
        o->setGeometry(10, 20 + (i - 1) * 24, 140, 22);
        optColoring[static_cast<std::size_t>(i)] = o;
        // The clicked signal does not fire for setChecked(), so preselecting option 1 below leaves
        // the main window's menu alone.
        connect(o, &QRadioButton::clicked, this, [this, i] { optColoring_Click(i); });
    }
    optColoring[1]->setChecked(true);

    fraBase = new QGroupBox(QStringLiteral("Base Colors"), this);
    fraBase->setGeometry(8, 180, 160, 196);
    auto* lblColors = new QLabel(QStringLiteral("Colors"), fraBase);
    lblColors->setGeometry(10, 20, 44, 22);
    cmbColors = new QComboBox(fraBase);
    cmbColors->setObjectName(QStringLiteral("cmbColors"));
    cmbColors->setGeometry(56, 20, 54, 22);
    lblPC = new QLabel(QStringLiteral("Pixel Count"), fraBase);
    lblPC->setGeometry(54, 46, 100, 16);
    const gradient::BaseColours defaults = gradient::defaultBaseColours();
    auto* selectOnFocus = new SelectOnFocus(this, m_selectOnFocus);
    for (int i = 0; i < gradient::BaseCount; ++i) {
        const std::size_t u = static_cast<std::size_t>(i);
        auto* box = new platform::PictureBox(fraBase);
        box->setObjectName(QStringLiteral("picColors%1").arg(i));
        box->setGeometry(10, 64 + i * 18, 36, 16);
        box->setBackColor(defaults[u]);
        box->Click = [this, i] { picColors_Click(i); };
        box->setCursor(Qt::PointingHandCursor);
        picColors[u] = box;
        // The starting thresholds are multiples of five: 0, 5, 10 and so on. cmdDefault_Click()
        // uses the same formula, so change both together.
        auto* t = new platform::GuardedTextBox(QString::number(5 * i), fraBase);
        t->setObjectName(QStringLiteral("txtCount%1").arg(i));
        t->setGeometry(56, 64 + i * 18, 50, 17);
        selectOnFocus->watch(t);
        // Connected only after the box has its text, because txtCount_Change() writes to
        // lblCount[i], which is still null until a later loop creates it.
        connect(t, &QLineEdit::textChanged, this, [this, i] { txtCount_Change(i); });
        // Of the three key handlers only the middle one is supplied; it passes the key by
        // reference so txtCount_KeyPress() can alter it.
        platform::routeKeys(t, {nullptr, [this, i](int& k) { txtCount_KeyPress(i, k); }, nullptr});
        txtCount[u] = t;
    }

    // The gradient: 181 thin strips, strip j showing gradient colour j.
    for (int j = 0; j < gradient::StripCount; ++j) {
        auto* strip = new platform::PictureBox(this);
        strip->setObjectName(QStringLiteral("picGradient%1").arg(j));
        strip->setGeometry(StripLeft, stripTopPixels(j), StripWidth, StripHeight);
        picGradient[static_cast<std::size_t>(j)] = strip;
    }
    for (int i = 0; i < gradient::BaseCount; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("lblCount%1").arg(i));
        // Every label starts beside strip 0. BuildGradient() later keeps this x and changes only
        // y; the 7 pixels are half the label height, which centres the text on its line.
        l->setGeometry(StripLeft + StripWidth + 12, stripTopPixels(0) - 7, 60, 14);
        lblCount[static_cast<std::size_t>(i)] = l;
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::HLine);
        line->setStyleSheet(QStringLiteral("color: black"));
        lineCount[static_cast<std::size_t>(i)] = line;
    }

    auto button = [this](const QString& caption, const char* name, int x, int y, int w) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, y, w, 26);
        return b;
    };
    cmdDefault = button(QStringLiteral("Reset"), "cmdDefault", 8, 384, 64);
    cmdLoad = button(QStringLiteral("Load"), "cmdLoad", 76, 384, 46);
    cmdLoad->setToolTip(QStringLiteral("Load Gradient Colors"));
    cmdSave = button(QStringLiteral("Save"), "cmdSave", 126, 384, 46);
    cmdSave->setToolTip(QStringLiteral("Save Gradient Colors"));
    cmdClose = button(QStringLiteral("Close"), "cmdClose", 210, 384, 80);
    connect(cmdDefault, &QPushButton::clicked, this, [this] { cmdDefault_Click(); });
    connect(cmdLoad, &QPushButton::clicked, this, [this] { cmdLoad_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    // The activated signal fires for a user's choice but not for setCurrentIndex(), so code that
    // sets the index must also set NumColors and refresh the window itself.
    connect(cmbColors, &QComboBox::activated, this, [this] { cmbColors_Click(); });

    // Both dialogs start in the program folder; afterwards saving and loading each remember their
    // own last folder.
    m_saveFolder = m_loadFolder = MDIForm1::instance().ProgramFolder;
    // Has to come last, since it touches the controls created above through pointers that are null
    // until then.
    Form_Load();
}

int frmPixelColoring::stripTopPixels(int j) const {
    // Strip 0 is at y 16 and strip 180 at 16 + 180 * 2 = 376.
    return StripTop + j * StripHeight;
}

void frmPixelColoring::Form_Load() {
    // False on the first run, because the constructor selected option 1; the threshold column
    // therefore starts hidden.
    const bool v = optColoring[6]->isChecked();
    for (int i = 0; i < gradient::BaseCount; ++i) {
        const std::size_t u = static_cast<std::size_t>(i);
        lblCount[u]->setText(txtCount[u]->text());
        lblCount[u]->setVisible(v);
        lineCount[u]->setVisible(v);
        txtCount[u]->setVisible(v);
    }
    lblPC->setVisible(v);
    for (int i = 2; i <= 7; ++i)
        cmbColors->addItem(QString::number(i));
    // The list holds 2 to 7, so an entry's index is its count less 2, and index 5 is the entry
    // "7".
    cmbColors->setCurrentIndex(5);
    NumColors = 7;
    FormLoaded = true;
    BuildGradient();
    m_selectOnFocus = true;
    // Takes the starting colours as the target of Reset; loading a gradient file replaces them.
    m_resetColors = baseColours();
}

int frmPixelColoring::selectedOption() const {
    // Starts at 1 because slot 0 of optColoring stays null.
    for (int i = 1; i <= 6; ++i)
        if (optColoring[static_cast<std::size_t>(i)]->isChecked()) return i;
    return 0;
}

gradient::BaseColours frmPixelColoring::baseColours() const {
    // Hidden boxes are read as well, so colours beyond NumColors are still saved and come back
    // when the count is raised.
    gradient::BaseColours c{};
    for (std::size_t i = 0; i < c.size(); ++i)
        c[i] = picColors[i]->BackColor();
    return c;
}

void frmPixelColoring::BuildGradient() {
    // NumColors is public, so a count outside 2 to 7 is drawn as 7; n also bounds the label and
    // line indexes below.
    const int n = NumColors >= 2 && NumColors <= 7 ? NumColors : 7;
    const gradient::Strips strips = gradient::buildGradient(baseColours(), n);
    for (std::size_t j = 0; j < strips.size(); ++j)
        picGradient[j]->setBackColor(strips[j]);
    // Base colour s is marked at strip steps * s. If that is strip 30, top is 16 + 60 = 76 and the
    // label goes to y 69.
    const int steps = gradient::stepsFor(n);
    for (int s = 0; s < n; ++s) {
        const std::size_t u = static_cast<std::size_t>(s);
        const int top = stripTopPixels(steps * s);
        lblCount[u]->move(lblCount[u]->x(), top - 7);
        lblCount[u]->setText(txtCount[u]->text());
        lineCount[u]->setGeometry(StripLeft, top, StripWidth + 7, 1);
    }
}

void frmPixelColoring::ShowBaseColors() {
    const bool v = optColoring[6]->isChecked();
    for (int i = 0; i < gradient::BaseCount; ++i) {
        const std::size_t u = static_cast<std::size_t>(i);
        // With NumColors at 4, rows 0 to 3 show and the later ones hide without losing colour or
        // text.
        const bool used = i < NumColors;
        picColors[u]->setVisible(used);
        txtCount[u]->setVisible(used && v);
        lineCount[u]->setVisible(used && v);
        lblCount[u]->setVisible(used && v);
    }
    BuildGradient();
}

void frmPixelColoring::cmbColors_Click() {
    // Keeps a call made before Form_Load() has filled the list from changing the count.
    if (!FormLoaded) return;
    NumColors = static_cast<std::int16_t>(cmbColors->currentIndex() + 2);
    ShowBaseColors();
    platform::focusAfterClick(picColors[0]);
}

void frmPixelColoring::picColors_Click(int i) {
    platform::PictureBox& box = *picColors[static_cast<std::size_t>(i)];
    std::int32_t chosen = box.BackColor();
    // A false return means no colour was chosen, and the box and the gradient stay as they are.
    if (!Module3::ShowColor(box.BackColor(), chosen, this)) return;
    box.setBackColor(chosen);
    BuildGradient();
}

void frmPixelColoring::optColoring_Click(int i) {
    MDIForm1& m = MDIForm1::instance();
    for (QAction* item : m.mnuColors)
        item->setChecked(false);
    // All entries were just unchecked, so entry 1 ends up as the only one checked; the size test
    // guards a shorter menu.
    if (m.mnuColors.size() > 1) m.mnuColors[1]->setChecked(true);
    const int n = NumColors == 0 ? 7 : NumColors;
    const bool v = i == 6;
    // Choosing the pixel-count method restarts the main window's count from zero.
    if (v) m.PointCount = 0;
    // Only rows in use are switched. The rows past n were hidden by ShowBaseColors() and must not
    // reappear with the threshold column.
    for (int k = 0; k < n && k < gradient::BaseCount; ++k) {
        const std::size_t u = static_cast<std::size_t>(k);
        txtCount[u]->setVisible(v);
        lblCount[u]->setVisible(v);
        lineCount[u]->setVisible(v);
    }
    lblPC->setVisible(v);
}

void frmPixelColoring::cmdDefault_Click() {
    picColors[0]->setFocus();
    // Set by hand because changing the list index below does not run cmbColors_Click().
    NumColors = 7;
    cmbColors->setCurrentIndex(5);
    for (int i = 0; i < gradient::BaseCount; ++i) {
        const std::size_t u = static_cast<std::size_t>(i);
        picColors[u]->setBackColor(m_resetColors[u]);
        txtCount[u]->setText(QString::number(5 * i));
    }
    ShowBaseColors();
}

void frmPixelColoring::cmdLoad_Click() {
    picColors[0]->setFocus();
    LoadGradientFile();
}

void frmPixelColoring::cmdSave_Click() {
    picColors[0]->setFocus();
    SaveGradientFile();
}

void frmPixelColoring::cmdClose_Click() {
    MDIForm1& m = MDIForm1::instance();
    // Index 20 exists only when the menu has at least 21 entries.
    if (m.mnuWin.size() > WindowItem) m.mnuWin[WindowItem]->setVisible(false);
    picColors[0]->setFocus();
    Hide();
}

void frmPixelColoring::Form_Activate() {
    MDIForm1& m = MDIForm1::instance();
    for (QAction* item : m.mnuWin)
        item->setChecked(false);
    if (m.mnuWin.size() > WindowItem) m.mnuWin[WindowItem]->setChecked(true);
    g().ActiveWindowNumber = WindowItem;
    platform::DoEvents();
}

void frmPixelColoring::Form_QueryUnload(bool& cancel, int) {
    // While the program closes, cancel is left untouched so the window can unload. At other times
    // the close is cancelled and the window hidden instead.
    if (g().ProgramClosing) return;
    cancel = true;
    MDIForm1& m = MDIForm1::instance();
    if (m.mnuWin.size() > WindowItem) m.mnuWin[WindowItem]->setVisible(false);
    Hide();
}

void frmPixelColoring::Form_Hidden() {}

// Runs for setText() as well as for typing, so a reset or a loaded file updates the gradient
// labels through here.
void frmPixelColoring::txtCount_Change(int i) {
    lblCount[static_cast<std::size_t>(i)]->setText(txtCount[static_cast<std::size_t>(i)]->text());
}

void frmPixelColoring::txtCount_KeyPress(int i, int& keyAscii) {
    // Backspace passes unchanged; without this the digit test below would turn it into 0.
    if (keyAscii == 8) return;
    if (keyAscii == 13) {
        // The next box in the cycle; a hidden one is passed over.
        for (int step = 1; step <= gradient::BaseCount; ++step) {
            // The remainder wraps from the last box to box 0. The final step returns to box i
            // itself, so focus stays there if no other box is visible.
            QLineEdit* next = txtCount[static_cast<std::size_t>((i + step) % gradient::BaseCount)];
            if (next->isVisible()) {
                next->setFocus();
                break;
            }
        }
        return;
    }
    if (keyAscii < '0' || keyAscii > '9') keyAscii = 0;
}

// ---- gradient files ----

void frmPixelColoring::SaveGradientFile() {
    QString title = QStringLiteral("Save Gradient Colors");
    QString fileName;
    int filterIndex = 1;
    if (!Module3::ShowSave(QString::fromLatin1(GradientFilter), m_saveFolder, title, fileName, filterIndex,
                           this, QString()))
        return;
    // Remembered once a name is chosen, even if the write then fails.
    m_saveFolder = QFileInfo(fileName).absolutePath();
    std::array<QString, gradient::BaseCount> thresholds;
    for (std::size_t i = 0; i < thresholds.size(); ++i)
        thresholds[i] = txtCount[i]->text();
    // QSaveFile writes to a temporary file and replaces the target on commit(), so a failed save
    // leaves an existing file intact.
    QSaveFile f(fileName);
    bool ok = f.open(QIODevice::WriteOnly);
    if (ok) {
        f.write(gradient::gradientFileText(NumColors, baseColours(), thresholds));
        // An earlier write error also makes commit() return false, so write() needs no test of its
        // own.
        ok = f.commit();
    }
    if (!ok)
        platform::MsgBox(QStringLiteral("Error saving file:\r\n") + f.errorString(), platform::vbExclamation,
                         QStringLiteral("Error"));
}

void frmPixelColoring::LoadGradientFile() {
    QString title = QStringLiteral("Load Gradient Colors");
    QString fileName;
    if (!Module3::ShowOpen(QString::fromLatin1(GradientFilter), m_loadFolder, title, fileName, this)) return;
    m_loadFolder = QFileInfo(fileName).absolutePath();
    fileName = gradient::withTxtExtension(fileName);
    // The file is read whole before anything changes, so a bad file leaves the window as it was.
    const auto data = gradient::readGradientFile(fileName);
    if (!data) {
        // The name read may not be the one chosen: ".txt" is added to any other.
        platform::MsgBox(QStringLiteral("Not a valid gradient file\r\n") + QDir::toNativeSeparators(fileName),
                         platform::vbExclamation, QStringLiteral("Error"));
        return;
    }
    for (std::size_t i = 0; i < data->colours.size(); ++i) {
        picColors[i]->setBackColor(data->colours[i]);
        txtCount[i]->setText(data->thresholds[i]);
    }
    NumColors = static_cast<std::int16_t>(data->numColors);
    // A count of 5 selects index 3. The list sends no activated signal for this, hence the
    // explicit ShowBaseColors() at the end.
    cmbColors->setCurrentIndex(data->numColors - 2);
    // From now on Reset returns to the colours of this file.
    m_resetColors = data->colours;
    ShowBaseColors();
}
