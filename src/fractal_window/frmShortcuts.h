#pragma once

#include "platform/Form.h"

#include <utility>
#include <vector>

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
    // The mouse and key commands of the design window's IFS view or chaos-game view.
    void ShowDesignKeys(bool chaosGame);
    // The lines shown, in order.
    QStringList Lines() const { return m_lines; }

  private:
    // Prints the lines (text, bold) in a window of rows lines of 28 characters at the top left.
    void showLegend(const std::vector<std::pair<QString, bool>>& lines, int rows);
    QStringList m_lines;
};
