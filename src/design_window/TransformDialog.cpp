/*
 * Provides the frame that the transform dialogs build on: the window with its OK and Cancel
 * buttons, helpers for number boxes, sketches and messages, and the rules for closing. OK, Cancel
 * and the close box lead to the virtual cmdOk_Click and cmdCancel_Click, as does Esc where it is
 * allowed, so a derived class decides in those two methods how the dialog ends.
 */
#include "design_window/TransformDialog.h"

#include "common/SelectOnFocus.h"
#include "platform/Dialogs.h"
#include "platform/TextBoxes.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

TransformDialog::TransformDialog(const char* name, const QString& title, bool escCancels, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_escCancels(escCancels) {
    setObjectName(QLatin1String(name));
    setWindowTitle(title);
    setModal(true);
    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // The virtual call is made at click time, when the object is complete, so the derived class's
    // handler runs although the connection is made in the base constructor.
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

QLineEdit* TransformDialog::numberBox(const char* name, const QString& text) {
    auto* box = new platform::TextBox(text, this);
    box->setObjectName(QLatin1String(name));
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::TypeWriter);
    box->setFont(mono);
    return box;
}

void TransformDialog::selectOnFocus(std::initializer_list<QLineEdit*> boxes) {
    auto* rule = new ::SelectOnFocus(this, SelectOnFocus);
    rule->watch(boxes);
}

QLabel* TransformDialog::sketch(int width, int height, const std::function<void(QPainter&)>& draw) {
    QPixmap picture(width, height);
    picture.fill(Qt::transparent);
    {
        // The inner block ends the painter before the label takes the pixmap; Qt does not allow a
        // pixmap to be copied freely while it is being painted on.
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
    }
    auto* label = new QLabel(this);
    label->setPixmap(picture);
    return label;
}

void TransformDialog::refuse(const QString& text) {
    platform::MsgBox(text, platform::vbExclamation, QStringLiteral("Error"));
}

void TransformDialog::selectWhole(QLineEdit* box) {
    box->setSelection(0, static_cast<int>(box->text().size()));
}

QWidget* TransformDialog::buttonRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addWidget(cmdOk);
    layout->addWidget(cmdCancel);
    return row;
}

void TransformDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* screen = this->screen()) {
        // Uses the frame with its title bar and the screen area free of taskbars. This runs at
        // each showing, so a place the user dragged the dialog to is not kept.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

// The close box answers Cancel, so a caller never acts on an earlier dialog's OK.
void TransformDialog::closeEvent(QCloseEvent* event) {
    // A dialog already hidden has given its answer, and closing it then must not turn that into
    // Cancel.
    if (isVisible()) cmdCancel_Click();
    event->accept();
}

void TransformDialog::reject() {
    // Qt calls reject for Esc. The base version is not called, so without m_escCancels the key
    // leaves the dialog open.
    if (m_escCancels) cmdCancel_Click();
}
