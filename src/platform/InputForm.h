#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace platform {

class TextBox;

// The input box: a prompt, a text box holding the given text, OK and Cancel. OK (or Enter in the
// box) accepts the text; Cancel, Esc or the close box cancel.
class InputForm : public QDialog {
    Q_OBJECT
  public:
    InputForm(const QString& prompt, const QString& title, const QString& text, QWidget* parent = nullptr);

    QLabel* lblPrompt = nullptr;
    TextBox* txtInput = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
};

} // namespace platform
