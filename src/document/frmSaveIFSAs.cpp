/*
 * Lets the user type a name or take one from the names on display, and asks before a name already
 * in the list is used again. The opener places the names through showName, and a click copies the
 * matching caption into txtName. Add only checks the name: it neither stores nor replaces an
 * entry, so the opener has to read txtName once DialogResult is 1. Cancel gives 2, and both hide
 * the dialog with the typed text still in it.
 */
#include "document/frmSaveIFSAs.h"

#include "platform/Dialogs.h"
#include "platform/TextBoxes.h"
#include "platform/Twips.h"
#include "shell/MDIForm1.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {
QRect twipsRect(int left, int top, int width, int height) {
    using platform::twipsToPixels;
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}
} // namespace

frmSaveIFSAs& frmSaveIFSAs::get() {
    return MDIForm1::instance().form<frmSaveIFSAs>();
}

frmSaveIFSAs::frmSaveIFSAs(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSaveIFSAs"));
    setWindowTitle(QStringLiteral("Add IFS to List As"));
    setModal(true);
    // No button is the cancel button: Esc closes nothing, and what was typed stays.
    platform::withoutCancelButton(*this);
    setFixedSize(platform::twipsToPixels(7275), platform::twipsToPixels(3240));

    // A picture box with its sunken border, the names inside it.
    picNameHolder = new QFrame(this);
    picNameHolder->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    picNameHolder->setObjectName(QStringLiteral("picNameHolder"));
    // Without this the frame would not paint the white Window colour set below.
    picNameHolder->setAutoFillBackground(true);
    QPalette white = picNameHolder->palette();
    white.setColor(QPalette::Window, Qt::white);
    picNameHolder->setPalette(white);
    picNameHolder->setGeometry(twipsRect(-30, -15, 7245, 2205));

    // One name slot each; the first sets the height of all.
    const QFontMetricsF metrics(font());
    // The fraction is cut off before the 10 is added: a font height of 240.7 twips gives 250.
    m_nameHeight = static_cast<int>(platform::pixelsToTwips(metrics.height())) + 10;
    for (int i = 0; i < NameSlots; ++i) {
        QLabel* label = new QLabel(picNameHolder);
        label->setObjectName(QStringLiteral("picName%1").arg(i));
        label->setTextFormat(Qt::PlainText);
        label->setCursor(Qt::PointingHandCursor);
        // All slots start at the same spot, hidden, until showName places them. The shift by
        // contentsRect is needed because child positions count from the frame's outer corner,
        // border included.
        label->setGeometry(
            twipsRect(15, 15, 2170, m_nameHeight).translated(picNameHolder->contentsRect().topLeft()));
        // QLabel has no clicked signal, so eventFilter picks the clicks out of the mouse events.
        label->installEventFilter(this);
        label->hide();
        picName[static_cast<size_t>(i)] = label;
    }

    Label1 = new QLabel(QStringLiteral("Fractal name:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(platform::twipsToPixels(120), platform::twipsToPixels(2400));
    txtName = new platform::TextBox(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setMaxLength(40);
    txtName->setGeometry(twipsRect(1125, 2370, 3750, 330));
    // The label's font may be wider here than the layout was drawn for: the box stands after it.
    Label1->adjustSize();
    // Both values are in pixels. If the label's right edge is at 80, a box starting before 84
    // moves to 84 and keeps its width.
    if (txtName->x() < Label1->geometry().right() + 4)
        txtName->move(Label1->geometry().right() + 4, txtName->y());
    cmdSave = new QPushButton(QStringLiteral("Add"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    // Enter in the name box runs cmdSave_Click.
    cmdSave->setDefault(true);
    cmdSave->setGeometry(twipsRect(6015, 2340, 885, 330));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(twipsRect(6015, 2790, 885, 330));

    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

double frmSaveIFSAs::charWidth(QChar c) const {
    return platform::pixelsToTwips(QFontMetricsF(picName[0]->font()).horizontalAdvance(c));
}

// An index outside the slots is ignored, so names beyond the 30th do not appear. The given width
// is a minimum: a name measuring 61.2 pixels gets at least 62. A slot stays visible once shown, so
// a caller with fewer names than last time has to hide the rest itself.
void frmSaveIFSAs::showName(int index, const QString& name, int left, int top, int width) {
    if (index < 0 || index >= NameSlots) return;
    QLabel* label = picName[static_cast<size_t>(index)];
    label->setText(name);
    QRect place =
        twipsRect(left, top, width, m_nameHeight).translated(picNameHolder->contentsRect().topLeft());
    // The widths of the characters one by one can add up to a little less than the name's.
    place.setWidth(std::max(
        place.width(), static_cast<int>(std::ceil(QFontMetricsF(label->font()).horizontalAdvance(name)))));
    label->setGeometry(place);
    label->show();
}

// A left button release on a name slot counts as a click and is consumed here. Other events go on
// to QDialog.
bool frmSaveIFSAs::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int i = 0; i < NameSlots; ++i)
            if (watched == picName[static_cast<size_t>(i)]) {
                picName_Click(i);
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

// Slots count from 0 and list entries from 1, so slot 0 takes entry 1. The caption is fetched from
// the main window, not from the label, which works only if the slots were filled in list order.
// Captions over 40 characters are cut by the limit of txtName.
void frmSaveIFSAs::picName_Click(int index) {
    txtName->setText(MDIForm1::instance().entryCaption(index + 1));
    txtName->setFocus();
    txtName->setCursorPosition(static_cast<int>(txtName->text().size()));
}

void frmSaveIFSAs::cmdSave_Click() {
    MDIForm1& m = MDIForm1::instance();
    Globals& s = g();
    const QString typed = txtName->text().trimmed();
    for (int k = 1; k <= m.listEntryCount(); ++k) {
        // Outer spaces and case do not count: "fern " matches an entry called "Fern".
        if (m.entryCaption(k).trimmed().toUpper() != typed.toUpper()) continue;
        // DialogResult holds the answer to the question only for a moment. No leaves the dialog
        // open with the name selected, ready to be typed over; otherwise the value is replaced by
        // 1 below.
        s.DialogResult = static_cast<std::int16_t>(platform::MsgBox(
            typed + QStringLiteral(" already exists in the Fractals list.\r\n\r\nDo you want to "
                                   "replace it?"),
            36, QStringLiteral("Save IFS As")));
        if (s.DialogResult == platform::vbNo) {
            txtName->setFocus();
            txtName->selectAll();
            return;
        }
        // One match is enough, so the question is asked once even if several entries share the
        // name.
        break;
    }
    // The same result for a new name and for a confirmed replacement, so the opener has to find
    // out which it is.
    s.DialogResult = 1;
    txtName->setFocus();
    hide();
}

void frmSaveIFSAs::cmdCancel_Click() {
    g().DialogResult = 2;
    // Puts the focus back in the name box, ready for the next time this same dialog is shown.
    txtName->setFocus();
    hide();
}

// Closing by the window frame is Cancel.
void frmSaveIFSAs::reject() {
    cmdCancel_Click();
}
