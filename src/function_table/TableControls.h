#pragma once

#include "platform/TextBoxes.h"

#include <QFrame>

#include <functional>
#include <unordered_map>

class QMouseEvent;

namespace ftable {

// A text box of the table with the classic focus and mouse events. What enters it other than by
// a typed key goes through its rules (Accepts, RefusesEdits).
class TableBox : public platform::GuardedTextBox {
    Q_OBJECT
  public:
    explicit TableBox(QWidget* parent = nullptr);

    bool Locked() const { return isReadOnly(); }
    void setLocked(bool locked) { setReadOnly(locked); }
    int SelStart() const;
    void setSelStart(int start);
    int SelLength() const { return selectedText().size(); }
    void setSelLength(int length);
    // Selects the whole text.
    void selectWhole();
    // The caret to the end of the text.
    void caretToEnd() { setCursorPosition(text().size()); }
    // Replaces the whole text as typing it would: an edit of the user's, not a rewrite.
    void typeText(const QString& text);

    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    // The program wrote the text; typing, pasting and the box's own undo are the user's edits.
    std::function<void()> Rewritten;
    std::function<void(int button, int shift)> MouseDown;
    std::function<void(int button, int shift)> MouseUp;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The room the box gives its text, in pixels: its inside less its frame and margins.
    int textRoom() const;
    // A number too long for the box at its font is shown in a smaller one, so that it stays whole.
    void fitText();
    QFont m_font; // the font the box was given
    bool m_fitting = false;
    bool m_edited = false; // the text change under way is the user's
};

// Escape puts back `old` and Backspace goes through, as in every box of the table. True when
// keyAscii was one of them: the caller has nothing more to do.
bool escapeOrBackspace(TableBox& box, const QString& old, int& keyAscii);

// What the boxes of the table take when text enters them other than by a typed key: one move
// letter, S, R, H or V (a move cell holds that or nothing); one number, a fraction where `fraction`
// (a cell's key filter lets one be typed); digits only (the number of maps).
bool isMoveLetter(const QString& text);
bool isNumberText(const QString& text, bool fraction);
bool isDigits(const QString& text);

// A straight line of a form: ends in twips, drawn as a one-pixel frame.
class LineControl {
  public:
    explicit LineControl(QWidget* parent);
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    void setVisible(bool visible);
    bool Visible() const { return m_visible; }
    // Moves the drawn line to the ends set above.
    void apply();
    QFrame* widget() const { return m_frame; }

  private:
    QFrame* m_frame;
    bool m_visible = true;
};

// Geometry of controls in twips. The twips values are kept, so arithmetic on positions is exact
// whatever rounding the pixels need.
class TwipsGeometry {
  public:
    void place(QWidget* w, int left, int top, int width, int height);
    void move(QWidget* w, int left, int top);
    void setLeft(QWidget* w, int left);
    void setTop(QWidget* w, int top);
    void setWidth(QWidget* w, int width);
    void setHeight(QWidget* w, int height);
    int Left(const QWidget* w) const { return rect(w).left; }
    int Top(const QWidget* w) const { return rect(w).top; }
    int Width(const QWidget* w) const { return rect(w).width; }
    int Height(const QWidget* w) const { return rect(w).height; }
    int Right(const QWidget* w) const { return rect(w).left + rect(w).width; }
    int Bottom(const QWidget* w) const { return rect(w).top + rect(w).height; }

  private:
    struct Rect {
        int left = 0, top = 0, width = 0, height = 0;
    };
    const Rect& rect(const QWidget* w) const;
    void apply(QWidget* w, const Rect& r);
    std::unordered_map<const QWidget*, Rect> m_rects;
};

} // namespace ftable
