#pragma once

#include <QMdiSubWindow>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <optional>

class QMdiArea;

namespace platform {

// A child window of the main window. It exists once: closing it by the user hides it, unless
// the program is closing (allowClose), and showing it again brings back the same window.
class Form : public QWidget {
    Q_OBJECT
  public:
    explicit Form(QWidget* parent = nullptr);

    // Puts the form into the main window's MDI area (done once, by the form registry).
    void attachTo(QMdiArea* area);
    QMdiSubWindow* frame() const { return m_frame; }

    QString Caption() const;
    void setCaption(const QString& caption);
    // The outer width in pixels at which the frame's title bar shows the caption whole.
    int captionWidth() const;

    // Shown again, the window has the focus in the control that had it when the window hid.
    void Show();
    void Hide();
    // Something of the window takes the keys: a control, a picture that acts on keys, the form.
    bool hasKeyControl() const;
    // Gives the window the focus: to the control that had it last, else to its first control.
    void SetFocus();
    bool Visible() const;

    // Outer geometry of the window in twips, relative to the MDI area's contents: scrolling the
    // area changes none of them.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void Move(int left, int top, int width = -1, int height = -1);
    // The same with left and top counted from the top-left corner of the area's view, for a window
    // placed where the user is looking.
    void MoveOnView(int left, int top, int width = -1, int height = -1);
    // Inner size in twips.
    int ScaleWidthTwips() const;
    int ScaleHeightTwips() const;

    // While set, closing really closes (exit); otherwise a close hides the window.
    void setAllowClose(bool allow) { m_allowClose = allow; }

    // Runs each time the window becomes the active child window, its first showing included.
    virtual void Form_Activate() {}
    // Runs each time another child window, or none, takes the activation from it.
    virtual void Form_Deactivate() {}

  protected:
    // cancel = true keeps the window open; unloadMode 0 means closed by the user.
    virtual void Form_QueryUnload(bool& cancel, int unloadMode) {}
    // Called when the user's close is turned into a hide.
    virtual void Form_Hidden() {}
    // Called once the window has its frame in the MDI area (before it is first shown).
    virtual void Form_Attached() {}
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Runs the window's Activate and Deactivate from its frame's activation, from the start.
    void followActivation();
    void activated();
    // Hides the frame, keeping the control with the focus for the window's next showing.
    void hideFrame();
    // Called once the frame is hidden.
    void handOverActivation();
    // Shown again: the kept control has the focus.
    void giveBackKeptFocus();
    // Moves the outer window to left, top less `offset` (pixels).
    void moveBy(QPoint offset, int left, int top, int width, int height);

    QPointer<QMdiSubWindow> m_frame;
    // The control that had the focus when the window hid.
    QPointer<QWidget> m_keptFocus;
    bool m_allowClose = false;
    // Where the frame stood in the area before it was minimized or maximized, and its size (pixels,
    // counted as Left and Top count).
    std::optional<QRect> m_normalPlace;
};

// The child window just activated gives the keys to its own choice (Form::SetFocus) when they are in
// none of its controls: the control that had them when it was last left may be hidden now (the
// design view of the other kind of document), and the keys would be nowhere or on its frame.
void keysIntoActiveChild(const QMdiArea& area);

} // namespace platform
