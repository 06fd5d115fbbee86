#pragma once

#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>

namespace platform {

// Where the one number of a text is: its first character and its length, blanks around it left
// out; length 0 when the text is not one number. A number has an optional sign, digits with at
// most one period, an optional exponent, and may be a fraction of two such numbers ("-3/4").
struct TextSpan {
    int start = 0;
    int length = 0;
};
TextSpan numberSpan(const QString& text);

// A double-click in a text box that holds one number selects the whole number. Qt's word rule
// stops at the period, the sign and the slash, so typing over a double-clicked "0.250" would
// give "0.0...". Installed once for the application; the main window does it.
void selectNumbersWhole();

// The colours of a box's selection, which a box that lacks the keys draws in the colours of the
// text around it: its selection is there all the same.
class SelectionColours {
  public:
    void show(QWidget& box, bool shown);
    // The box has new colours: a hidden selection takes those of its text again.
    void recoloured(QWidget& box);

  private:
    bool m_shown = true;
    bool m_recolouring = false;
    // The selection's colours as the box had them before they were hidden, and which of them were
    // its own rather than its window's.
    QPalette m_colours;
    QPalette::ResolveMask m_own = 0;
};

// The forms' text box. While it lacks the keys it keeps its own caret and selection, whatever took
// them (another control, a menu, another window, a message), and has them again with the keys: only
// the program changes them meanwhile (writing its text, moving its caret, a form selecting in it as
// it is entered), or a click. Tab, Shift+Tab and a label's access key enter it as any other way
// does: they select nothing by themselves. Its selection shows only while it has the keys, or lent
// them to a popup menu over it; otherwise it is drawn as plain text, there all the same.
class TextBox : public QLineEdit {
    Q_OBJECT
  public:
    explicit TextBox(QWidget* parent = nullptr);
    TextBox(const QString& text, QWidget* parent);

  protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

    // The text with its caret and selection.
    struct Caret {
        QString text;
        int cursor = 0;
        int anchor = 0; // the other end of the selection; the cursor when there is none
        bool operator==(const Caret&) const = default;
        bool selects() const { return anchor != cursor; }
        int start() const { return std::min(cursor, anchor); }
        int length() const { return std::abs(cursor - anchor); }
    };
    Caret caret() const;
    // Puts the text, caret and selection back as they were, heard by nobody.
    void setCaret(const Caret& caret);

  private:
    // As the box was left, and as leaving it left it (the line edit drops its selection then).
    std::optional<Caret> m_kept;
    std::optional<Caret> m_left;
    SelectionColours m_selection;
};

// The forms' text box of many lines, under the rule of TextBox: it keeps its caret and selection
// while it lacks the keys (the plain text edit does so itself, and selects nothing as it is
// entered), and shows its selection only while it has them or lent them to a popup menu over it.
class TextArea : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit TextArea(QWidget* parent = nullptr);

  protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    SelectionColours m_selection;
};

// A text box whose rules hold for every way text enters it, not only for typed characters (which
// its key filter judges as they are typed): editing keys that type nothing (Delete, Ctrl+Delete,
// Shift+Insert, Ctrl+V, Undo ...), its context menu, the middle button's paste, a drop, an input
// method, and the program's own paste of the user's clipboard. An edit the box does not take is
// taken back whole, text, caret and selection, before any handler of the box hears of it; one it
// takes reaches the handlers as typing does.
//
// The rules are the box's Accepts when it has one, else its key filter: routeKeys gives the box
// its KeyPress, and a box whose keys are filtered otherwise is given KeyFilter directly.
class GuardedTextBox : public TextBox {
    Q_OBJECT
  public:
    using TextTest = std::function<bool(const QString& text)>;

    explicit GuardedTextBox(QWidget* parent = nullptr);
    GuardedTextBox(const QString& text, QWidget* parent);

    // While it answers true the box takes no edit of the user's at all; the program still writes
    // its text. EditRefused then tells the user why, once for each edit refused.
    std::function<bool()> RefusesEdits;
    std::function<void()> EditRefused;
    // Whether a text an edit leaves may stay. A pure deletion is not asked.
    TextTest Accepts;
    // Without Accepts: the box's KeyPress filter. The text an edit puts in is typed through it at
    // the place it went, one character after another, and stands only when the filter lets every
    // character be typed, each as the filter makes it (upper case where it upper-cases). A
    // character that no key types into a box (Enter, Tab, other control characters) is refused, so
    // that the filter never hears a key that acts. Unset too, any text may stay.
    std::function<void(int& keyAscii)> KeyFilter;

    // Runs an edit of the user's through the box's rules and, when given, `alsoAccepts`, which
    // judges the result even of a deletion. True when the edit stands.
    bool editAsUser(const std::function<void()>& edit, const TextTest& alsoAccepts = {});
    // The user's paste of a text in place of the whole text.
    bool pasteWhole(const QString& text, const TextTest& alsoAccepts = {});

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

  private:
    bool refusing() const { return RefusesEdits && RefusesEdits(); }
    // Whether an edit of the user's may be tried at all; a refusing box tells why.
    bool userMayEdit() const;
    void tellRefused() const {
        if (EditRefused) EditRefused();
    }
    // Runs the edit with the box's signals held back, then keeps its result, announced as the
    // user's edit, or puts `before` back. The edit puts its text where the selection or the caret
    // is as it starts.
    bool judge(const Caret& before, const std::function<void()>& edit, const TextTest& alsoAccepts = {});
    // Types the text that an edit from `at` put in through the key filter, leaving the box with
    // the result. False, leaving the box as it happens to be, when the filter refuses a character.
    bool typedAgain(const Caret& at, const QString& edited);

    std::optional<Caret> m_beforeMiddlePress; // the middle button's press moves the caret
    std::optional<Caret> m_beforeDrag;        // and so does a drag over the box
};

} // namespace platform
