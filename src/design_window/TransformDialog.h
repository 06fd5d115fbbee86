#pragma once

#include <QDialog>
#include <QPixmap>

#include <functional>

class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;

// What the Rotation, Scale and Stretch and Shear dialogs share: a fixed border without minimize
// and maximize buttons, centred on the screen; OK is the default button; the close box is Cancel;
// Esc cancels only where asked. Boxes put under the select-on-focus rule have their whole text
// selected when they get the focus from the keyboard, but only after a click in one of them has
// ended (a click itself places the caret).
class TransformDialog : public QDialog {
    Q_OBJECT
  public:
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

    virtual void cmdOk_Click() = 0;
    virtual void cmdCancel_Click() = 0;

  protected:
    TransformDialog(const char* name, const QString& title, bool escCancels, QWidget* parent);

    // A number box in Courier New.
    QLineEdit* numberBox(const char* name, const QString& text);
    void selectOnFocus(std::initializer_list<QLineEdit*> boxes);
    // An illustration drawn on a transparent picture.
    QLabel* sketch(int width, int height, const std::function<void(QPainter&)>& draw);
    // The message every refusal shows: title "Error", warning icon, OK.
    static void refuse(const QString& text);
    static void selectWhole(QLineEdit* box);
    // OK and Cancel side by side under the rest.
    QWidget* buttonRow();

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    bool m_escCancels = false;
    bool SelectOnFocus = false;
};
