/*
 * Shows one of three fixed lists of mouse and key commands in a window cut to the size of the
 * text. A public Show method picks a table, turns it into pairs of text and weight, and passes
 * them to showLegend with a row count. showLegend measures the font, sizes the window and its
 * picture, shows them, and then prints line by line. It also keeps the printed texts, which Lines
 * returns.
 */
#include "fractal_window/frmShortcuts.h"

#include "platform/PictureBox.h"
#include "shell/MDIForm1.h"

#include <QMdiSubWindow>

#include <algorithm>
#include <cmath>

using namespace platform;

frmShortcuts::frmShortcuts() {
    setObjectName(QStringLiteral("frmShortcuts"));
    setCaption(QStringLiteral("Mouse/Keyboard Shortcuts"));
    picText = new PictureBox(this);
    picText->setObjectName(QStringLiteral("picText"));
    // Keeps the picture from taking the keyboard focus when it is clicked or reached by Tab.
    picText->setFocusPolicy(Qt::NoFocus);
    picText->setBackColor(vbWhite);
}

frmShortcuts& frmShortcuts::get() {
    return MDIForm1::instance().form<frmShortcuts>();
}

namespace {

// Bold lines name a key or mouse action, and the plain, indented lines below say what it does. An
// empty text leaves a blank row between groups. The texts are read as Latin-1.
struct LegendLine {
    const char* text;
    bool bold;
};

constexpr LegendLine TraceKeys[] = {
    {"Ctrl-T", true},
    {"  toggle trace on/off", false},
    {"Ctrl-Right mouse click", true},
    {"or Trace/Set Initial Point", true},
    {"  select initial point", false},
    {"", false},
    {"Spacebar", true},
    {"  select random function", false},
    {"1,2,3,...,9", true},
    {"  select that function", false},
    {"shift-10,shift-11,...", true},
    {"  select that function", false},
};

constexpr LegendLine DesignKeys[] = {
    {"Left click Boundary", true},
    {"  select polygon", false},
    {"Hold button and move", true},
    {"  move polygon", false},
    {"Click corner square", true},
    {"  resize polygon", false},
    {"Shift-Click corner square", true},
    {"  resize x,y equally", false},
    {"Click middle square", true},
    {"  stretch/shrink polygon", false},
    {"Ctrl-Click corner square", true},
    {"  rotate polygon", false},
    {"Ctrl-Click middle square", true},
    {"  skew polygon", false},
    {"", false},
    {"Shift-arrow key", true},
    {"  move polygon", false},
    {"Ctrl-arrow key (up/down)", true},
    {"  rotate polygon", false},
    {"Alt-arrow key", true},
    {"  skew polygon", false},
    {"1,2,3,...,9", true},
    {"  select that polygon", false},
    {"shift-10,shift-11,...", true},
    {"  select that polygon", false},
};

constexpr LegendLine ChaosGameKeys[] = {
    {"Left mouse click on FP", true},
    {"  select that fixed point", false},
    {"Ctrl-Left mouse click", true},
    {"  new fixed point", false},
    {"Shift-Left mouse click", true},
    {"  snap fixed point to grid", false},
    {"Ctrl-Right mouse click", true},
    {"  change reference point", false},
    {"", false},
    {"1,2,3,...,9", true},
    {"  select that fixed point", false},
    {"shift-10,shift-11,...", true},
    {"  select that fixed point", false},
};

} // namespace

void frmShortcuts::ShowTraceKeys() {
    std::vector<std::pair<QString, bool>> lines;
    for (const LegendLine& line : TraceKeys)
        lines.emplace_back(QString::fromLatin1(line.text), line.bold);
    // The row count is written by hand: 13 for the 12 lines of the table, which leaves one spare
    // row. A line added to the table needs a higher number here, or the window becomes too short.
    showLegend(lines, 13);
}

void frmShortcuts::ShowDesignKeys(bool chaosGame) {
    std::vector<std::pair<QString, bool>> lines;
    if (chaosGame) {
        for (const LegendLine& line : ChaosGameKeys)
            lines.emplace_back(QString::fromLatin1(line.text), line.bold);
    } else {
        for (const LegendLine& line : DesignKeys)
            lines.emplace_back(QString::fromLatin1(line.text), line.bold);
    }
    // Again one row more than each table has: 13 lines for the chaos game and 25 for the design
    // keys.
    showLegend(lines, chaosGame ? 14 : 26);
}

void frmShortcuts::showLegend(const std::vector<std::pair<QString, bool>>& lines, int rows) {
    // The text measures below are used as pixel sizes, so the scale is reset before they are
    // taken.
    picText->ScaleReset();
    // Bold lines are taller than plain ones, and neither is a whole number of pixels: a row is as
    // high as the taller, rounded up, so that the last line is not cut.
    const double plainHeight = picText->TextHeight(QStringLiteral("T"));
    picText->setFontBold(true);
    const double boldHeight = picText->TextHeight(QStringLiteral("T"));
    picText->setFontBold(false);
    // With a plain height of 15.3 and a bold height of 15.6, a row is 16 pixels high and 13 rows
    // take 208.
    const int lineHeight = static_cast<int>(std::ceil(std::max(plainHeight, boldHeight)));
    const int charWidth = static_cast<int>(picText->TextWidth(QStringLiteral("e")));
    int clientWidth = 28 * charWidth;
    const int clientHeight = rows * lineHeight;
    if (QMdiSubWindow* f = frame()) {
        // The frame's border and title bar are its margins, known once it is polished; its size
        // before its first showing says nothing about them. The legend is never narrower than
        // its caption.
        f->ensurePolished();
        const QMargins m = f->contentsMargins();
        // captionWidth is compared as a width of the whole frame, so the side margins come off
        // first. With 28 characters of 8 pixels, margins of 4 on each side and a caption of 260,
        // the client width is max(224, 252) = 252 and the frame is 260 wide.
        clientWidth = std::max(clientWidth, captionWidth() - m.left() - m.right());
        f->setGeometry(0, 0, clientWidth + m.left() + m.right(), clientHeight + m.top() + m.bottom());
    } else {
        setGeometry(0, 0, clientWidth, clientHeight);
    }
    picText->setGeometry(0, 0, clientWidth, clientHeight);
    picText->setPixelSize(clientWidth, clientHeight);
    Show();
    picText->Cls();
    // Emptied for each legend, so that Lines does not mix the texts of two showings.
    m_lines.clear();
    for (const auto& [text, bold] : lines) {
        picText->setFontBold(bold);
        picText->Print(text);
        m_lines << text;
    }
    // The next call takes its plain height before it sets any weight, so the font has to be left
    // plain here.
    picText->setFontBold(false);
    picText->Refresh();
}
