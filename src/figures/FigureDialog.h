#pragma once

#include "platform/Color.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// What the seven initial-figure dialogs share: a modal form created on first use and kept, whose
// close box "unloads" it (the next use loads it again with its defaults), Enter for OK and no
// answer to Esc, number boxes that select their text when entered from the keyboard but not when
// clicked, the "Use Image Colors" check box tied to Draw > Deterministic Colors, and the thickness
// list "1" to "21".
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

    // Sets the controls to their designed state and runs the form's own load.
    virtual void Form_Load() = 0;
    // Every showing.
    virtual void Form_Activate() = 0;
    // Cancel and the close box: everything back as at activation, DialogResult 2, hidden.
    virtual void RestoreSettings() = 0;
    virtual void cmdOk_Click() = 0;

    // A number box: Courier New (unless plain), select-on-focus trio.
    QLineEdit* numberBox(const char* name, bool courier = true);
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
    // The dialog's error message: title "Error", warning icon; then the focus goes to `focus`.
    void refuse(const QString& message, QWidget* focus);

    // The colour dialog: the colour chosen, none when it was cancelled.
    std::optional<platform::ColorLong> chooseColour(platform::ColorLong initial);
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
    std::vector<QLineEdit*> m_numberBoxes;
    std::vector<std::pair<QWidget*, std::function<void(int)>>> m_releaseHandlers;
};

// The pen of a shape dialog's preview: the list's width, at most 9 pixels.
inline int previewPenWidth(int listIndex) {
    return listIndex + 1 > 9 ? 9 : listIndex + 1;
}
