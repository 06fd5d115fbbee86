#pragma once

#include <QDialog>

#include <array>
#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// "Add IFS to List As": the names of the list entries in columns (a click takes one) and the name
// under which the current IFS is stored. Created once and hidden between uses.
class frmSaveIFSAs : public QDialog {
    Q_OBJECT
  public:
    explicit frmSaveIFSAs(QWidget* parent = nullptr);
    static frmSaveIFSAs& get();

    static constexpr int NameSlots = 30;

    QFrame* picNameHolder = nullptr;
    std::array<QLabel*, NameSlots> picName{};
    QLabel* Label1 = nullptr;
    QLineEdit* txtName = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;

    // Shows a name in picName(index), placed in twips: left, top, width (the height stays that of
    // picName(0)).
    void showName(int index, const QString& name, int left, int top, int width);
    // The height of one name in twips (the text "W" plus 10).
    int nameHeight() const { return m_nameHeight; }
    // The width of one character of a name in twips, in the names' font.
    double charWidth(QChar c) const;

    void picName_Click(int index);
    void cmdSave_Click();
    void cmdCancel_Click();

  protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int m_nameHeight = 285;
};
