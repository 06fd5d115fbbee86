#include "figures/FigureDialog.h"

#include "common/Module3.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>

using namespace platform;

FigureDialog::FigureDialog(const char* objectName, const QString& caption,
                           const QString& colourCheckCaption) {
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(caption);
    setModal(true);
    // A fixed dialog border: no minimise, maximise or help buttons, no resizing.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    chkColor = new QCheckBox(colourCheckCaption, this);
    chkColor->setObjectName(QStringLiteral("chkColor"));
    connect(chkColor, &QCheckBox::toggled, this, [this] { chkColor_Click(); });
    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { RestoreSettings(); });
}

void FigureDialog::ensureLoaded() {
    if (m_loaded) return;
    m_loaded = true;
    Form_Load();
    layout();
    adjustSize();
    setFixedSize(sizeHint());
}

QLineEdit* FigureDialog::numberBox(const char* name, bool courier) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    if (courier) {
        QFont f(QStringLiteral("Courier New"));
        f.setStyleHint(QFont::TypeWriter);
        box->setFont(f);
    }
    box->installEventFilter(this);
    m_numberBoxes.push_back(box);
    return box;
}

void FigureDialog::focusAndSelect(QLineEdit* box) {
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    SelectOnFocus = true;
}

void FigureDialog::fillThicknessList(QComboBox* list) {
    const QSignalBlocker quiet(list);
    list->clear();
    for (int i = 1; i <= 21; ++i)
        list->addItem(QString::number(i));
    list->setCurrentIndex(0);
}

void FigureDialog::setListIndex(QComboBox* list, int index, const std::function<void()>& click) {
    {
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(index);
    }
    if (click) click();
}

void FigureDialog::setOptionQuietly(QRadioButton* option, bool on) {
    const QSignalBlocker quiet(option);
    option->setChecked(on);
}

void FigureDialog::onChosen(QRadioButton* option, const std::function<void()>& handler) {
    connect(option, &QRadioButton::toggled, option, [handler](bool on) {
        if (on) handler();
    });
}

void FigureDialog::syncColourCheck() {
    MDIForm1& m = MDIForm1::instance();
    if (m.mnuDrawDetColorItems.size() < 2) return;
    // Changing the check runs its handler; the menu already agrees, so only the saved choice is
    // forgotten when the box becomes checked.
    chkColor->setChecked(m.mnuDrawDetColorItems[1]->isChecked());
}

void FigureDialog::chkColor_Click() {
    MDIForm1& m = MDIForm1::instance();
    if (m.mnuDrawDetColorItems.size() < 2) return;
    const bool on = chkColor->isChecked();
    m.mnuDrawDetColorItems[0]->setChecked(!on);
    m.mnuDrawDetColorItems[1]->setChecked(on);
    // A choice made here is not to be undone by the main window's saved choice.
    if (on) m.DetColorsSaved = false;
}

void FigureDialog::saveMenuState() {
    MDIForm1& m = MDIForm1::instance();
    SavedUseIfsColours = m.mnuDrawDetColorItems.size() < 2 || m.mnuDrawDetColorItems[0]->isChecked();
}

void FigureDialog::restoreMenuState() {
    MDIForm1& m = MDIForm1::instance();
    if (m.mnuDrawDetColorItems.size() < 2) return;
    m.mnuDrawDetColorItems[0]->setChecked(SavedUseIfsColours);
    m.mnuDrawDetColorItems[1]->setChecked(!SavedUseIfsColours);
}

bool FigureDialog::evaluateBox(QLineEdit* box, float& value, const QString& message) {
    if (g().SharedEvaluator.Evaluate(box->text(), value)) return true;
    refuse(message, box);
    return false;
}

void FigureDialog::refuse(const QString& message, QWidget* focus) {
    MsgBox(message, vbExclamation, QStringLiteral("Error"));
    if (focus) focus->setFocus(Qt::OtherFocusReason);
}

std::optional<ColorLong> FigureDialog::chooseColour(ColorLong initial) {
    std::int32_t colour = initial;
    if (!Module3::ShowColor(initial, colour, this)) return std::nullopt;
    return colour;
}

void FigureDialog::onMouseRelease(QWidget* widget, std::function<void(int button)> handler) {
    widget->installEventFilter(this);
    m_releaseHandlers.emplace_back(widget, std::move(handler));
}

void FigureDialog::accepted() {
    g().DialogResult = 1;
    hide();
}

void FigureDialog::cancelled() {
    g().DialogResult = 2;
    hide();
}

void FigureDialog::showEvent(QShowEvent* event) {
    ensureLoaded();
    QDialog::showEvent(event);
    Form_Activate();
}

// The close box puts back what the dialog changed and unloads it: its next use loads it afresh.
void FigureDialog::closeEvent(QCloseEvent* event) {
    if (!g().ProgramClosing && isVisible()) RestoreSettings();
    g().DialogResult = 2;
    m_loaded = false;
    hide();
    event->accept();
}

// Esc does nothing; Enter presses OK wherever the focus is.
void FigureDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && cmdOk->isEnabled()) {
        event->accept();
        cmdOk->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FigureDialog::reject() {}

bool FigureDialog::eventFilter(QObject* watched, QEvent* event) {
    for (QLineEdit* box : m_numberBoxes) {
        if (watched != box) continue;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            SelectOnFocus = false;
            break;
        case QEvent::MouseButtonRelease:
            SelectOnFocus = true;
            break;
        case QEvent::FocusIn:
            // Entered from the keyboard or by the program: the whole text; a click places the caret
            // (the focus comes before the button press that clears the flag).
            if (SelectOnFocus && static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
                QTimer::singleShot(0, box, [box] { box->selectAll(); });
            break;
        default:
            break;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        for (auto& [widget, handler] : m_releaseHandlers) {
            if (watched != widget) continue;
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (!widget->rect().contains(mouse->position().toPoint())) break;
            const int button = mouse->button() == Qt::RightButton    ? vbRightButton
                               : mouse->button() == Qt::MiddleButton ? vbMiddleButton
                                                                     : vbLeftButton;
            // A copy: the handler may open a modal dialog.
            const auto run = handler;
            run(button);
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}
