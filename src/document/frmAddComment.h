#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class QWidget;

// "Add Comment": the comment of the current IFS as free text. Enter starts a new line (neither
// button is the default). Created once and hidden between uses.
class frmAddComment : public QDialog {
    Q_OBJECT
  public:
    explicit frmAddComment(QWidget* parent = nullptr);
    static frmAddComment& get();

    static constexpr int MaxLength = 3000;
    // The wrap width of a comment line, in twips.
    static constexpr int CommentWidth = 7650;

    QPlainTextEdit* txtComment = nullptr;
    QWidget* picComment = nullptr; // covered by the text box; its width is the wrap width
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

    // The width of a text in the dialog's font, in twips.
    double textWidth(const QString& text) const;

    void txtComment_GotFocus();
    void cmdOk_Click();
    void cmdCancel_Click();

  protected:
    void reject() override;

  private:
    void limitLength();
};
