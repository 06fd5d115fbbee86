/*
 * Supplies the table's text boxes, the checks on text entering them, thin black lines, and a
 * twips-based layout store. A text box keeps the font it was given apart from the one it shows,
 * and refits the text whenever text, size or given font changes. It also tells the user's edits
 * from the program's writes by a flag that one signal sets and the next one clears. Event
 * callbacks are optional, each being tested before it is called. Layout changes go into the stored
 * twips first, and pixels are derived from those.
 */
#include "function_table/TableControls.h"

#include "platform/Focus.h"
#include "platform/Keys.h"
#include "platform/Twips.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <utility>

namespace ftable {

using platform::twipsToPixels;

TableBox::TableBox(QWidget* parent) : platform::GuardedTextBox(parent), m_font(font()) {
    // A change the user makes is announced as edited just before it is announced as changed.
    connect(this, &QLineEdit::textEdited, this, [this] { m_edited = true; });
    // setText emits only textChanged, so the flag is still false and Rewritten fires; typing emits
    // textEdited first and Rewritten stays silent. The exchange also clears the flag, so the next
    // program write is not mistaken for an edit.
    connect(this, &QLineEdit::textChanged, this, [this] {
        fitText();
        if (!std::exchange(m_edited, false) && Rewritten) Rewritten();
    });
    platform::followFocus(this, {[this] {
                                     if (GotFocus) GotFocus();
                                 },
                                 [this] {
                                     if (LostFocus) LostFocus();
                                 }});
}

// insert() replaces the selection and emits textEdited, which setText would not do; that is what
// makes this count as the user's edit.
void TableBox::typeText(const QString& text) {
    selectAll();
    insert(text);
}

int TableBox::textRoom() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    // A line edit keeps two pixels on either side of its text.
    return contents.marginsRemoved(textMargins()).width() - 2 * 2;
}

void TableBox::fitText() {
    // setFont calls changeEvent before it returns. The flag stops that call from adopting the
    // reduced font as m_font and from fitting again.
    m_fitting = true;
    // The text and the caret after it.
    const auto need = [this](const QFont& f) {
        return qRound(QFontMetricsF(f).horizontalAdvance(text())) + 1;
    };
    // Each fit starts from the given font, not the one shown, so a shortened text grows back to
    // full size.
    QFont shown = m_font;
    constexpr double SmallestPoints = 6;
    const int room = textRoom();
    // Steps down by half a point and never below 6: from 8 points the last size tried is 6, even
    // if the text is still too wide. A font set in pixels reports -1 points and is left as it is.
    while (need(shown) > room && shown.pointSizeF() - 0.5 >= SmallestPoints)
        shown.setPointSizeF(shown.pointSizeF() - 0.5);
    if (shown != font()) setFont(shown);
    m_fitting = false;
}

void TableBox::changeEvent(QEvent* event) {
    platform::GuardedTextBox::changeEvent(event);
    // A font given from outside is the box's own; one it gave itself to fit a text is not.
    if (event->type() == QEvent::FontChange && !m_fitting) {
        m_font = font();
        fitText();
    }
}

void TableBox::resizeEvent(QResizeEvent* event) {
    platform::GuardedTextBox::resizeEvent(event);
    fitText();
}

// selectionStart() is -1 when nothing is selected, so the caret position stands in for it.
int TableBox::SelStart() const {
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void TableBox::setSelStart(int start) {
    setCursorPosition(start);
}

// Counts from SelStart(), so the start is set first: setSelStart(2) and then setSelLength(3)
// selects the third to fifth characters.
void TableBox::setSelLength(int length) {
    setSelection(SelStart(), length);
}

void TableBox::selectWhole() {
    setSelection(0, text().size());
}

// Escape is consumed by zeroing keyAscii, while Backspace keeps its 8 so that the key still acts.
// The restoring setText is a program write, so Rewritten fires if the text changes.
bool escapeOrBackspace(TableBox& box, const QString& old, int& keyAscii) {
    if (keyAscii == 27) {
        box.setText(old);
        box.caretToEnd();
        keyAscii = 0;
        return true;
    }
    return keyAscii == 8;
}

// The length test comes first because front() needs a non-empty text. Lower-case letters are
// refused.
bool isMoveLetter(const QString& text) {
    return text.size() == 1 && QStringLiteral("SRHV").contains(text.front());
}

bool isNumberText(const QString& text, bool fraction) {
    return platform::numberSpan(text).length > 0 && (fraction || !text.contains(QLatin1Char('/')));
}

// all_of is true for an empty range, hence the separate empty test. The explicit range admits only
// 0 to 9, where QChar::isDigit would also take digits of other scripts.
bool isDigits(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

namespace {
int buttonOf(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}
// The modifiers add up as bits: Shift with Alt gives 1 + 4 = 5.
int shiftOf(Qt::KeyboardModifiers m) {
    return ((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0) |
           ((m & Qt::AltModifier) ? 4 : 0);
}
} // namespace

void TableBox::mousePressEvent(QMouseEvent* event) {
    // Runs before the base class handles the press, so the handler still sees the old caret and
    // selection. On release the order is reversed and the handler sees the result.
    if (MouseDown) MouseDown(buttonOf(event->button()), shiftOf(event->modifiers()));
    platform::GuardedTextBox::mousePressEvent(event);
}

void TableBox::mouseReleaseEvent(QMouseEvent* event) {
    platform::GuardedTextBox::mouseReleaseEvent(event);
    if (MouseUp) MouseUp(buttonOf(event->button()), shiftOf(event->modifiers()));
}

// The frame belongs to its Qt parent. It lets mouse events through, so a line does not block
// clicks on what lies beneath it.
LineControl::LineControl(QWidget* parent) : m_frame(new QFrame(parent)) {
    m_frame->setAutoFillBackground(true);
    QPalette pal = m_frame->palette();
    pal.setColor(QPalette::Window, Qt::black);
    m_frame->setPalette(pal);
    m_frame->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineControl::setVisible(bool visible) {
    // The wish is stored because a widget's own isVisible() is false while its parent is hidden.
    m_visible = visible;
    m_frame->setVisible(visible);
}

void LineControl::apply() {
    // Only horizontal and vertical lines are drawn.
    const int x = twipsToPixels(std::min(X1, X2));
    const int y = twipsToPixels(std::min(Y1, Y2));
    const int w = std::max(1, twipsToPixels(std::abs(X2 - X1)));
    const int h = std::max(1, twipsToPixels(std::abs(Y2 - Y1)));
    // The ends may come in either order. With X1 = X2 = 300, Y1 = 700 and Y2 = 100, the frame
    // starts at y 100, is one pixel wide and 600 twips high. Slanted ends would fill their whole
    // rectangle.
    m_frame->setGeometry(x, y, X1 == X2 ? 1 : w, Y1 == Y2 ? 1 : h);
}

// A widget with no entry reads as all zeros, and the lookup adds no entry for it.
const TwipsGeometry::Rect& TwipsGeometry::rect(const QWidget* w) const {
    static const Rect none;
    auto it = m_rects.find(w);
    return it == m_rects.end() ? none : it->second;
}

void TwipsGeometry::apply(QWidget* w, const Rect& r) {
    const int x = twipsToPixels(r.left), y = twipsToPixels(r.top);
    // The size is the difference of two converted edges, not a converted width. A control at 100
    // with width 50 ends at the pixel where one placed at 150 begins, so rounding leaves no gap.
    w->setGeometry(x, y, twipsToPixels(r.left + r.width) - x, twipsToPixels(r.top + r.height) - y);
}

void TwipsGeometry::place(QWidget* w, int left, int top, int width, int height) {
    Rect& r = m_rects[w];
    r = Rect{left, top, width, height};
    apply(w, r);
}

// Keeps the stored size. A widget not yet placed gets a new entry of zero size here, so place()
// should come first.
void TwipsGeometry::move(QWidget* w, int left, int top) {
    Rect& r = m_rects[w];
    r.left = left;
    r.top = top;
    apply(w, r);
}

void TwipsGeometry::setLeft(QWidget* w, int left) {
    move(w, left, Top(w));
}
void TwipsGeometry::setTop(QWidget* w, int top) {
    move(w, Left(w), top);
}

// Left, top and height come from the stored entry, so repeated changes do not pile up rounding
// errors.
void TwipsGeometry::setWidth(QWidget* w, int width) {
    Rect& r = m_rects[w];
    r.width = width;
    apply(w, r);
}

void TwipsGeometry::setHeight(QWidget* w, int height) {
    Rect& r = m_rects[w];
    r.height = height;
    apply(w, r);
}

} // namespace ftable
