#include "platform/TextBoxes.h"

#include "platform/Keys.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QValidator>

#include <utility>

namespace platform {

TextSpan numberSpan(const QString& text) {
    static const QRegularExpression number(QStringLiteral(
        R"(^\s*([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?(?:/[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)?)\s*$)"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch()) return {};
    return {int(m.capturedStart(1)), int(m.capturedLength(1))};
}

namespace {
class NumberDoubleClick : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonDblClick) return false;
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (!box || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
        const TextSpan span = numberSpan(box->text());
        if (span.length == 0) return false;
        // The box's own double-click would select a word again.
        box->setSelection(span.start, span.length);
        return true;
    }
};
} // namespace

void selectNumbersWhole() {
    static QPointer<NumberDoubleClick> filter; // one per application object, which owns it
    if (filter || !QCoreApplication::instance()) return;
    filter = new NumberDoubleClick;
    filter->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

namespace {

// A deletion of one run of characters, which every box that takes edits takes.
bool isDeletion(const QString& before, const QString& after) {
    if (after.size() >= before.size()) return false;
    qsizetype head = 0;
    while (head < after.size() && after[head] == before[head])
        ++head;
    return QStringView(before).endsWith(QStringView(after).mid(head));
}

// A key that the box's key filter has judged already: a typed character, Backspace, Enter, Esc.
// With Ctrl a key types nothing (Ctrl+V pastes), whatever text the window system gives it.
bool judgedAsTyped(const QKeyEvent& key) {
    return keyAsciiOf(key) != 0 && !key.modifiers().testFlag(Qt::ControlModifier);
}

// Where an edit put text into a box: `removed` characters from `at` became `inserted`.
struct Change {
    qsizetype at = 0;
    qsizetype removed = 0;
    QString inserted;
};

// The change that made `after` of `text`, whose selection (or the caret, `length` 0) starts at
// `start`.
Change changeOf(const QString& text, qsizetype start, qsizetype length, const QString& after) {
    // A paste, a drop, an input method's text: in place of the selection, or at the caret.
    const QStringView head = QStringView(text).left(start), tail = QStringView(text).mid(start + length);
    if (after.size() >= head.size() + tail.size() && QStringView(after).startsWith(head) &&
        QStringView(after).endsWith(tail))
        return {start, length, after.mid(start, after.size() - head.size() - tail.size())};
    // Undo, Redo, a move of text inside the box: the one run of the text they changed.
    qsizetype same = 0;
    while (same < text.size() && same < after.size() && text[same] == after[same])
        ++same;
    qsizetype end = 0;
    while (end < text.size() - same && end < after.size() - same &&
           text[text.size() - 1 - end] == after[after.size() - 1 - end])
        ++end;
    return {same, text.size() - same - end, after.mid(same, after.size() - same - end)};
}

// A key with which a text box edits its text without typing a character.
bool isEditingKey(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Delete || key.key() == Qt::Key_Backspace) return true;
    for (const QKeySequence::StandardKey edit :
         {QKeySequence::Cut, QKeySequence::Paste, QKeySequence::Undo, QKeySequence::Redo,
          QKeySequence::DeleteEndOfWord, QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfLine,
          QKeySequence::DeleteCompleteLine})
        if (key.matches(edit)) return true;
    return false;
}

} // namespace

namespace {

constexpr QPalette::ColorGroup SelectionGroups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

// The palette bits of the selection's colours, in every group.
QPalette::ResolveMask selectionColourBits() {
    QPalette colours;
    colours.setResolveMask(0);
    for (const QPalette::ColorGroup group : SelectionGroups) {
        colours.setBrush(group, QPalette::Highlight, Qt::black);
        colours.setBrush(group, QPalette::HighlightedText, Qt::black);
    }
    return colours.resolveMask();
}

} // namespace

void SelectionColours::show(QWidget& box, bool shown) {
    static const QPalette::ResolveMask bits = selectionColourBits();
    if (shown && m_shown) return;
    QPalette colours = box.palette();
    if (shown) {
        for (const QPalette::ColorGroup group : SelectionGroups)
            for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
                colours.setBrush(group, role, m_colours.brush(group, role));
        // Colours that were the window's follow the window's again.
        colours.setResolveMask((colours.resolveMask() & ~bits) | m_own);
    } else {
        if (m_shown) {
            m_colours = colours;
            m_own = colours.resolveMask() & bits;
        }
        for (const QPalette::ColorGroup group : SelectionGroups) {
            colours.setBrush(group, QPalette::Highlight, colours.brush(group, QPalette::Base));
            colours.setBrush(group, QPalette::HighlightedText, colours.brush(group, QPalette::Text));
        }
    }
    m_shown = shown;
    const QScopedValueRollback recolouring(m_recolouring, true);
    box.setPalette(colours);
}

void SelectionColours::recoloured(QWidget& box) {
    if (!m_shown && !m_recolouring) show(box, false);
}

namespace {

// A box of one line never takes a line break from the user, however it comes (a paste, a drop):
// the edit that would put one in is taken back whole.
class OneLine : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        return input.contains(QLatin1Char('\n')) || input.contains(QLatin1Char('\r')) ? Invalid : Acceptable;
    }
};

// A letter with Alt is an access key: when no control answers to it, the box types nothing, and
// the key goes on to its window.
bool altTypesNothing(QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = key->modifiers();
    if (!(mods & Qt::AltModifier) || (mods & Qt::ControlModifier)) return false;
    if (key->text().isEmpty() || !key->text().at(0).isPrint()) return false;
    key->ignore();
    return true;
}

} // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    m_selection.show(*this, false);
    setValidator(new OneLine(this));
}

TextBox::TextBox(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
    m_selection.show(*this, false);
    setValidator(new OneLine(this));
}

void TextBox::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) m_selection.recoloured(*this);
}

TextBox::Caret TextBox::caret() const {
    const int cursor = cursorPosition();
    if (!hasSelectedText()) return {text(), cursor, cursor};
    const int start = int(selectionStart()), end = start + int(selectionLength());
    return {text(), cursor, cursor == start ? end : start};
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    const Caret before = caret();
    // A popup menu over the box (its context menu, a menu opened by the mouse) acts on what it shows.
    if (event->reason() != Qt::PopupFocusReason) m_selection.show(*this, false);
    QLineEdit::focusOutEvent(event);
    m_kept = before;
    m_left = caret();
}

void TextBox::setCaret(const Caret& to) {
    const QSignalBlocker held(this);
    if (text() != to.text) setText(to.text);
    if (to.selects())
        setSelection(to.anchor, to.cursor - to.anchor);
    else
        setCursorPosition(to.cursor);
}

bool TextBox::event(QEvent* event) {
    if (altTypesNothing(event)) return false;
    // The line edit drops the selection of a box without the keys whenever its window becomes
    // active; a box keeps it until it is entered (a designer opened while a message had the
    // activation shows its box ready for typing over).
    if (event->type() == QEvent::WindowActivate) return QWidget::event(event);
    return QLineEdit::event(event);
}

void TextBox::focusInEvent(QFocusEvent* event) {
    m_selection.show(*this, true);
    // Whatever entered the box (a form's GotFocus, heard before this) may have set the caret.
    if (m_kept && m_left && caret() == *m_left && *m_kept != *m_left) setCaret(*m_kept);
    m_kept.reset();
    m_left.reset();
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
        reason == Qt::ShortcutFocusReason) {
        // The line edit would select its whole text.
        QFocusEvent entered(QEvent::FocusIn, Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&entered);
        return;
    }
    QLineEdit::focusInEvent(event);
}

TextArea::TextArea(QWidget* parent) : QPlainTextEdit(parent) {
    m_selection.show(*this, false);
}

bool TextArea::event(QEvent* event) {
    if (altTypesNothing(event)) return false;
    return QPlainTextEdit::event(event);
}

void TextArea::focusInEvent(QFocusEvent* event) {
    m_selection.show(*this, true);
    QPlainTextEdit::focusInEvent(event);
    viewport()->update();
}

void TextArea::focusOutEvent(QFocusEvent* event) {
    if (event->reason() != Qt::PopupFocusReason) m_selection.show(*this, false);
    QPlainTextEdit::focusOutEvent(event);
    viewport()->update();
}

void TextArea::paintEvent(QPaintEvent* event) {
    QPlainTextEdit::paintEvent(event);
    // A box that is only read shows no caret: a frame shows that it has the keys.
    if (!hasFocus() || !isReadOnly()) return;
    QPainter painter(viewport());
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.rect = viewport()->rect().adjusted(1, 1, -1, -1);
    frame.backgroundColor = palette().color(QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

void TextArea::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) m_selection.recoloured(*this);
}

GuardedTextBox::GuardedTextBox(QWidget* parent) : TextBox(parent) {}

GuardedTextBox::GuardedTextBox(const QString& text, QWidget* parent) : TextBox(text, parent) {}

bool GuardedTextBox::judge(const Caret& before, const std::function<void()>& edit,
                           const TextTest& alsoAccepts) {
    const Caret at = caret();
    {
        // Held back only while the edit itself runs: nothing in it moves the focus, so no other
        // control's commit writes into the box meanwhile.
        const QSignalBlocker held(this);
        edit();
    }
    QString after = text();
    if (after == before.text) return true;
    const bool refused = refusing();
    bool taken = !refused && (!alsoAccepts || alsoAccepts(after));
    if (taken && !isDeletion(before.text, after)) {
        if (Accepts)
            taken = Accepts(after);
        else if (KeyFilter)
            taken = typedAgain(at, after);
    }
    if (!taken) {
        setCaret(before);
        if (refused) tellRefused();
        return false;
    }
    after = text();
    if (after == before.text) return true;
    emit textEdited(after);
    emit textChanged(after);
    return true;
}

bool GuardedTextBox::typedAgain(const Caret& at, const QString& edited) {
    const Caret done = caret();
    const Change change = changeOf(at.text, at.selects() ? at.start() : at.cursor, at.length(), edited);
    const QSignalBlocker held(this);
    setText(at.text);
    if (change.removed > 0)
        setSelection(int(change.at), int(change.removed));
    else
        setCursorPosition(int(change.at));
    for (const QChar c : change.inserted) {
        int key = c.unicode();
        if (key < 32 || key == 127) return false;
        // The filter reads the box as a key would find it: the text so far, the caret, the selection.
        KeyFilter(key);
        if (key == 0) return false;
        insert(QString(QChar(char16_t(key))));
    }
    // Typed as it was put in: the caret and selection stay where the edit left them.
    if (text() == edited) setCaret(done);
    return true;
}

bool GuardedTextBox::userMayEdit() const {
    if (refusing()) {
        tellRefused();
        return false;
    }
    return !isReadOnly();
}

bool GuardedTextBox::editAsUser(const std::function<void()>& edit, const TextTest& alsoAccepts) {
    return userMayEdit() && judge(caret(), edit, alsoAccepts);
}

bool GuardedTextBox::pasteWhole(const QString& pasted, const TextTest& alsoAccepts) {
    if (!userMayEdit()) return false;
    const Caret before = caret();
    {
        // The text goes in place of the whole text, as typing over it all would put it.
        const QSignalBlocker held(this);
        selectAll();
    }
    const auto paste = [this, &pasted] { insert(pasted); };
    return judge(before, paste, alsoAccepts);
}

void GuardedTextBox::keyPressEvent(QKeyEvent* event) {
    if (isReadOnly() || (judgedAsTyped(*event) && !refusing())) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // A box that takes no edit says so at every editing key, as it does at every typed one, even
    // where the key would have changed nothing (Delete at the end of the text).
    if (refusing() && isEditingKey(*event)) {
        tellRefused();
        return;
    }
    judge(caret(), [this, event] { QLineEdit::keyPressEvent(event); });
}

void GuardedTextBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) m_beforeMiddlePress = caret();
    QLineEdit::mousePressEvent(event);
}

void GuardedTextBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::MiddleButton) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    // A second click soon after the first is a double-click, whose press leaves the caret alone.
    const Caret before = std::exchange(m_beforeMiddlePress, std::nullopt).value_or(caret());
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const bool pastes =
        !isReadOnly() && clipboard->supportsSelection() && !clipboard->text(QClipboard::Selection).isEmpty();
    if (pastes && refusing()) {
        setCaret(before);
        tellRefused();
        return;
    }
    judge(before, [this, event] { QLineEdit::mouseReleaseEvent(event); });
}

void GuardedTextBox::dragEnterEvent(QDragEnterEvent* event) {
    // A box that takes no edit shows the drag that it will take no drop.
    if (refusing()) {
        event->ignore();
        return;
    }
    m_beforeDrag = caret();
    QLineEdit::dragEnterEvent(event);
}

void GuardedTextBox::dragMoveEvent(QDragMoveEvent* event) {
    if (refusing()) {
        event->ignore();
        return;
    }
    QLineEdit::dragMoveEvent(event);
}

void GuardedTextBox::dropEvent(QDropEvent* event) {
    const Caret before = m_beforeDrag.value_or(caret());
    m_beforeDrag.reset();
    if (refusing() || !judge(before, [this, event] { QLineEdit::dropEvent(event); })) {
        // The source keeps what was dragged, even when it was moved out of it.
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
    }
}

void GuardedTextBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    if (!menu) return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's edits, known by the captions Qt gives its items, are the user's edits of the box.
    // The menu stays open after this event, so each is judged when it is chosen.
    const std::pair<QString, void (QLineEdit::*)()> edits[] = {{QLineEdit::tr("&Undo"), &QLineEdit::undo},
                                                               {QLineEdit::tr("&Redo"), &QLineEdit::redo},
                                                               {QLineEdit::tr("Cu&t"), &QLineEdit::cut},
                                                               {QLineEdit::tr("&Paste"), &QLineEdit::paste},
                                                               {QLineEdit::tr("Delete"), &QLineEdit::del}};
    for (QAction* item : menu->actions()) {
        // A caption may be followed by the item's key after a tab.
        const QString caption = item->text().section(QLatin1Char('\t'), 0, 0);
        for (const auto& [name, edit] : edits) {
            if (caption != name) continue;
            disconnect(item, &QAction::triggered, nullptr, nullptr);
            connect(item, &QAction::triggered, this,
                    [this, edit] { editAsUser([this, edit] { (this->*edit)(); }); });
        }
    }
    menu->popup(event->globalPos());
}

void GuardedTextBox::inputMethodEvent(QInputMethodEvent* event) {
    // Text still being composed is shown, not yet entered.
    if (isReadOnly() || (event->commitString().isEmpty() && event->replacementLength() == 0)) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    if (refusing()) {
        tellRefused();
        return;
    }
    judge(caret(), [this, event] { QLineEdit::inputMethodEvent(event); });
}

} // namespace platform
