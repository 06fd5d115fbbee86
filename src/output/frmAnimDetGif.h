#pragma once

#include "platform/Form.h"

#include <QString>

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class PictureBox;
}

// "Create Det Movie": records the deterministic drawing of the fractal window level by level as
// an animated GIF, the initial figure first.
class frmAnimDetGif : public platform::Form {
    Q_OBJECT
  public:
    frmAnimDetGif();
    static frmAnimDetGif& get();

    // ---- controls ----
    QLabel* Label1 = nullptr; // "Number of Iterations:"
    QComboBox* CmbIterations = nullptr;
    QGroupBox* Frame1 = nullptr; // "Options"
    std::array<QRadioButton*, 2> optLoop{};
    QLineEdit* txtLoop = nullptr;
    QLabel* Label2 = nullptr; // "times"
    QLabel* Label3 = nullptr; // "Frame rate (in milliseconds)"
    QLineEdit* txtTime = nullptr;
    QCheckBox* chkViewer = nullptr;
    QPushButton* cmdGo = nullptr;
    QPushButton* cmdStop = nullptr;
    QPushButton* cmdCancel = nullptr;
    QWidget* Picture1 = nullptr; // where the focus rests
    platform::PictureBox* Picture2 = nullptr;

    // True from the save dialog's answer to the end of the recording.
    bool Recording() const { return m_recording; }

    // ---- handlers ----
    void Form_Activate() override;
    void cmdGo_Click();
    void cmdStop_Click();
    void cmdCancel_Click();
    void optLoop_Click(int index);
    void chkViewer_Click();

  protected:
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Form_Load();
    void record(int levels, std::int16_t frameTime, std::int16_t loops);
    // "Saving animated GIF failed", with the file and the system's reason on a second line.
    static void movieFailed(const QString& reason);
    void pressDefaultButton();
    void hideWindowItem();
    bool m_loaded = false;
    bool m_placed = false;
    bool m_recording = false;
    bool SelectOnFocus = false;
    // The folder of the last movie saved here (this run only).
    QString m_folder;
    bool m_folderSet = false;
};
