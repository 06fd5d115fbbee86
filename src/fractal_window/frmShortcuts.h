#pragma once

#include "platform/Form.h"

namespace platform {
class PictureBox;
}

// "Mouse/Keyboard Shortcuts": a window of text that other windows fill; shown only while the
// mouse is held on a status box.
class frmShortcuts : public platform::Form {
    Q_OBJECT
  public:
    frmShortcuts();
    static frmShortcuts& get();

    platform::PictureBox* picText = nullptr;
    // The trace keys, at the top left of the main window's work area.
    void ShowTraceKeys();
    // The lines shown, in order.
    QStringList Lines() const { return m_lines; }

  private:
    QStringList m_lines;
};
