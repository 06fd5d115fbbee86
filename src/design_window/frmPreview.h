#pragma once

#include "platform/Form.h"
#include "platform/PictureBox.h"

#include <QString>

class QLabel;
class QStatusBar;

// "Preview": a small random drawing of the current IFS beside the design window, drawn by
// frmDesign::Draw. Plus and minus change the number of points. Closing it only hides it.
class frmPreview : public platform::Form {
    Q_OBJECT
  public:
    frmPreview();
    // Created and loaded on first use.
    static frmPreview& get();

    // ---- controls ----
    platform::PictureBox* picPreview = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* StatusBar1Panel1 = nullptr; // the status bar's first panel

    bool FormLoaded = false;

    void Form_Load();
    void Form_Activate() override;
    void Form_Resize();
    void Form_KeyUp(int& KeyCode, int Shift);

  protected:
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    bool m_resizing = false;
};
