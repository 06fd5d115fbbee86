#pragma once

#include "figures/FiguresState.h"
#include "platform/Color.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SelectOnFocus;
namespace platform {
class PictureBox;
}

// One of the figure colours of FiguresState (RectFillColor, CircleLineColor, ...).
using FigureColour = std::int32_t FiguresState::*;

// What the seven initial-figure dialogs share: a modal form created on first use and kept, whose
// close box "unloads" it (the next use loads it again with its defaults), Enter for OK and no
// answer to Esc, number boxes that select their text when entered from the keyboard but not when
// clicked, the "Use Image Colors" check box tied to Draw > Deterministic Colors, the thickness
// list "1" to "21", the colour dialog and the OK / Cancel row.
class FigureDialog : public QDialog {
    Q_OBJECT
  public:
    // Loads the form when it is not loaded (at its first use and after a close-box unload).
    void ensureLoaded();
    bool Loaded() const { return m_loaded; }

    QCheckBox* chkColor = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

  protected:
    FigureDialog(const char* objectName, const QString& caption, const QString& colourCheckCaption);

    // The form as get() hands it out: loaded.
    template <class D> static D& loaded(D& form) {
        form.ensureLoaded();
        return form;
    }

    // Sets the controls to their designed state and runs the form's own load.
    virtual void Form_Load() = 0;
    // Every showing.
    virtual void Form_Activate() = 0;
    // Cancel and the close box: everything back as at activation, DialogResult 2, hidden.
    virtual void RestoreSettings() = 0;
    virtual void cmdOk_Click() = 0;

    // The dialog's controls above the OK / Cancel row.
    void setFormLayout(QLayout* controls);

    // A number box: Courier New (unless plain), select-on-focus trio. `entered` and `left` run
    // when the box is entered and left, after its own selection.
    QLineEdit* numberBox(const char* name, bool courier = true, std::function<void()> entered = {},
                         std::function<void()> left = {});
    // Activation of a number box by the program: focus, whole text selected, flag set.
    void focusAndSelect(QLineEdit* box);
    bool SelectOnFocus = false;

    // Fills the list with "1" .. "21" and selects the first entry without running its handler.
    static void fillThicknessList(QComboBox* list);
    // Selects an entry and then runs the list's click handler (as a click would).
    void setListIndex(QComboBox* list, int index, const std::function<void()>& click);
    // Chooses an option without running its handler (the designed state of a load).
    static void setOptionQuietly(QRadioButton* option, bool on);
    // The handler runs when the option becomes chosen, by a click or by the program.
    static void onChosen(QRadioButton* option, const std::function<void()>& handler);

    // Brings the check box in line with the Deterministic Colors items.
    void syncColourCheck();
    // The saved menu state and its restore.
    void saveMenuState();
    void restoreMenuState();
    bool SavedUseIfsColours = true;

    // Evaluates a box into value; on failure shows the message and gives the box the focus.
    bool evaluateBox(QLineEdit* box, float& value, const QString& message);
    // As evaluateBox, and the value must be greater than 0.
    bool evaluatePositive(QLineEdit* box, float& value, const QString& message, const QString& notPositive);
    // The dialog's error message: title "Error", warning icon; then the focus goes to `focus`.
    void refuse(const QString& message, QWidget* focus);

    // The colour dialog, starting from the colour: true when the user chose one, which the colour
    // then holds; false (nothing changed) when the dialog was cancelled.
    bool pickColour(FigureColour colour);
    // The fill colour dialog: the fill colour takes the choice, and the line colour too when the
    // right mouse button was released.
    bool pickFillColour(int button, FigureColour fill, FigureColour line);
    // Calls handler(button) when a mouse button is released over the widget.
    void onMouseRelease(QWidget* widget, std::function<void(int button)> handler);

    // Ends a successful OK.
    void accepted();
    // Ends a restore.
    void cancelled();

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void chkColor_Click();
    bool m_loaded = false;
    ::SelectOnFocus* m_selectOnFocus = nullptr;
    std::vector<std::pair<QWidget*, std::function<void(int)>>> m_releaseHandlers;
};

// The rectangle, circle, triangle and regular polygon dialogs: number boxes that start with the
// corner txtX, txtY, a "Style" frame with Filled / Outline, and a "Color" frame with the preview,
// the fill and line colour buttons, the thickness list and the colour check. They save the same
// things at activation and put them back on Cancel: their two colours, their option groups,
// the texts of their saved boxes, the thickness and the Deterministic Colors menu.
class ShapeFigureDialog : public FigureDialog {
    Q_OBJECT
  public:
    QLineEdit* txtX = nullptr;
    QLineEdit* txtY = nullptr;
    QRadioButton* optFilled = nullptr;
    QRadioButton* optOutline = nullptr;
    platform::PictureBox* picColor = nullptr;
    QLabel* Label10 = nullptr;
    QComboBox* cmbThickness = nullptr;

    // The figure's pen width in pixels: the list index + 1 (the preview's pen stops at 9).
    int thickness() const;

  protected:
    ShapeFigureDialog(const char* objectName, const QString& caption, FigureColour fill, FigureColour line);

    // The preview shows colours, style and thickness on a sample of the shape.
    virtual void DrawPreview() = 0;

    // The frame of txtX and txtY ("Lower Left Corner" and the like).
    QGroupBox* cornerFrame(const char* name, const QString& caption);
    // The "Style" frame with optFilled and optOutline; the dialog says what choosing them does.
    QGroupBox* styleFrame(const char* name);
    struct ColourFrame {
        QGroupBox* frame;
        QPushButton* fill;
        QPushButton* line;
    };
    // The "Color" frame, with picColor a square of `previewSide` pixels, and its handlers.
    ColourFrame colourFrame(const char* frameName, const char* fillButton, const char* lineButton,
                            int previewSide);
    // The dialog's own option groups and boxes that Cancel puts back, in the order they are put back.
    void keepOptions(std::vector<QRadioButton*> group);
    void keepTexts(std::initializer_list<QLineEdit*> boxes);
    // The widget that gets the focus after a colour was chosen (none: the focus stays).
    QWidget* focusAfterColour = nullptr;

    // The thickness list filled and its first entry taken, as a click would (the preview is drawn).
    void loadThickness();
    // The fill colour routine: a release over the fill button or the preview; it chooses "Filled".
    void chooseFillColour(int button);
    void SaveSettings();

    void Form_Activate() override;
    void RestoreSettings() override;

  private:
    void chooseLineColour();
    void cmbThickness_Click();

    FigureColour m_fill, m_line;
    std::vector<std::vector<QRadioButton*>> m_optionGroups;
    std::vector<QLineEdit*> m_keptBoxes;

    platform::ColorLong SavedFillColor = 0, SavedLineColor = 0;
    std::vector<int> SavedOptions; // per group: the chosen option, -1 for none
    bool SavedFilled = false;
    int SavedThickness = 1;
    std::vector<QString> SavedTexts;
};

// The pen of a shape dialog's preview: the list's width, at most 9 pixels.
inline int previewPenWidth(int listIndex) {
    return listIndex + 1 > 9 ? 9 : listIndex + 1;
}
