/*
 * Runs the common life of the figure dialogs: load, activate, then accept or put everything back.
 * A showing loads the form if needed and calls Form_Activate, where ShapeFigureDialog matches the
 * colour check to the menu and takes a snapshot. Colour choices go straight into the globals and
 * the menu while the dialog is open, so Cancel and the close box depend on that snapshot, which
 * RestoreSettings plays back before it hides the form. The outcome is left in the global
 * DialogResult, 1 for accepted and 2 for cancelled.
 */
#include "figures/FigureDialog.h"

#include "common/Module3.h"
#include "common/SelectOnFocus.h"
#include "figures/FigureDialogLayout.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/TextBoxes.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

using namespace platform;

// The check box and the two buttons are created here but not yet placed: setFormLayout places the
// buttons and colourFrame the check box. The lambdas call virtual methods, which is sound because
// they run on a click, after the derived class has been constructed.
FigureDialog::FigureDialog(const char* objectName, const QString& caption,
                           const QString& colourCheckCaption) {
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(caption);
    setModal(true);
    // A fixed dialog border: no minimise, maximise or help buttons, no resizing.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    m_selectOnFocus = new ::SelectOnFocus(this, SelectOnFocus);
    chkColor = new QCheckBox(colourCheckCaption, this);
    chkColor->setObjectName(QStringLiteral("chkColor"));
    connect(chkColor, &QCheckBox::toggled, this, [this] { chkColor_Click(); });
    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { RestoreSettings(); });
}

void FigureDialog::ensureLoaded() {
    if (m_loaded) return;
    // Set before Form_Load, so a nested call of ensureLoaded returns at once instead of loading a
    // second time.
    m_loaded = true;
    Form_Load();
    layout();
    adjustSize();
    // Taken after Form_Load, because the contents it gives the controls can change the space they
    // ask for.
    setFixedSize(sizeHint());
}

// Call it once per form: a widget holds one top-level layout, and a second one would not be
// installed. The controls layout passes into the ownership of the form's layout.
void FigureDialog::setFormLayout(QLayout* controls) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* form = new QVBoxLayout(this);
    form->addLayout(controls);
    form->addLayout(buttons);
}

QLineEdit* FigureDialog::numberBox(const char* name, bool courier, std::function<void()> entered,
                                   std::function<void()> left) {
    auto* box = new platform::GuardedTextBox(this);
    box->setObjectName(QString::fromLatin1(name));
    if (courier) {
        QFont f(QStringLiteral("Courier New"));
        f.setStyleHint(QFont::TypeWriter);
        box->setFont(f);
    }
    // The order is reversed on the way: watch takes the leaving handler first and the entering
    // handler second, while numberBox takes `entered` before `left`.
    m_selectOnFocus->watch(box, std::move(left), std::move(entered));
    return box;
}

void FigureDialog::focusAndSelect(QLineEdit* box) {
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    SelectOnFocus = true;
}

void FigureDialog::fillThicknessList(QComboBox* list) {
    // Adding the first item to an empty list already selects it and would signal a change. With
    // the signals blocked no handler runs, so a caller that needs its effect calls it, as
    // loadThickness does.
    const QSignalBlocker quiet(list);
    list->clear();
    for (int i = 1; i <= 21; ++i)
        list->addItem(QString::number(i));
    list->setCurrentIndex(0);
}

// A combo box signals only a real change of index. Blocking the signal and calling click directly
// makes the handler run exactly once, whether or not the entry was already selected.
void FigureDialog::setListIndex(QComboBox* list, int index, const std::function<void()>& click) {
    {
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(index);
    }
    if (click) click();
}

// Only this button is silenced. A neighbour that loses its check through the group's exclusivity
// still emits toggled(false), which handlers set by onChosen ignore.
void FigureDialog::setOptionQuietly(QRadioButton* option, bool on) {
    const QSignalBlocker quiet(option);
    option->setChecked(on);
}

void FigureDialog::onChosen(QRadioButton* option, const std::function<void()>& handler) {
    // Uses toggled rather than clicked, so that setChecked calls such as those in RestoreSettings
    // reach the handler. The signal also comes when a button loses its check, hence the test;
    // choosing an option that is already chosen runs nothing.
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
    // The two items are kept as opposites: item 1 follows the check box and item 0 is its reverse.
    // QAction::setChecked emits toggled but not triggered, so slots connected to triggered do not
    // run.
    m.mnuDrawDetColorItems[0]->setChecked(!on);
    m.mnuDrawDetColorItems[1]->setChecked(on);
    // A choice made here is not to be undone by the main window's saved choice.
    if (on) m.DetColorsSaved = false;
}

void FigureDialog::saveMenuState() {
    MDIForm1& m = MDIForm1::instance();
    // With fewer than two items the saved state counts as true, the member's default, and
    // restoreMenuState then leaves the menu alone.
    SavedUseIfsColours = m.mnuDrawDetColorItems.size() < 2 || m.mnuDrawDetColorItems[0]->isChecked();
}

// Only the menu is put back here; in a ShapeFigureDialog the check box catches up at the next
// activation through syncColourCheck.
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

bool FigureDialog::evaluatePositive(QLineEdit* box, float& value, const QString& message,
                                    const QString& notPositive) {
    if (!evaluateBox(box, value, message)) return false;
    // A NaN fails this comparison too and is refused as not positive. After a false return, value
    // may already hold the refused number, so the caller must not use it.
    if (value > 0) return true;
    refuse(notPositive, box);
    return false;
}

void FigureDialog::refuse(const QString& message, QWidget* focus) {
    MsgBox(message, vbExclamation, QStringLiteral("Error"));
    if (focus) focus->setFocus(Qt::OtherFocusReason);
}

bool FigureDialog::pickColour(FigureColour colour) {
    std::int32_t& target = g().*colour;
    // The colour dialog writes into a copy, so the global keeps its colour unless ShowColor
    // reports a choice.
    std::int32_t chosen = target;
    if (!Module3::ShowColor(target, chosen, this)) return false;
    target = chosen;
    return true;
}

bool FigureDialog::pickFillColour(int button, FigureColour fill, FigureColour line) {
    if (!pickColour(fill)) return false;
    // The fill colour already holds the new choice at this point, and a cancelled dialog has
    // returned above, leaving both colours as they were.
    if (button == vbRightButton) g().*line = g().*fill;
    return true;
}

// Register a widget once: eventFilter stops at the first entry that matches, so a second handler
// for the same widget would not run.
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
    // Comes first so that Form_Activate finds loaded controls, even when the close box has
    // unloaded the form since it was last handed out.
    ensureLoaded();
    QDialog::showEvent(event);
    Form_Activate();
}

// The close box puts back what the dialog changed and unloads it: its next use loads it afresh.
void FigureDialog::closeEvent(QCloseEvent* event) {
    // A form that is already hidden has no open session to undo, and none is undone while the
    // program is closing.
    if (!g().ProgramClosing && isVisible()) RestoreSettings();
    g().DialogResult = 2;
    // Nothing is destroyed: clearing the flag only makes the next ensureLoaded run Form_Load again
    // on the same controls. Form_Load must therefore be repeatable and must not create them.
    m_loaded = false;
    hide();
    event->accept();
}

// Esc does nothing; Enter presses OK from every control that is no command button.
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

// QDialog's own Cancel key handling ends in reject(). The empty body keeps that route from hiding
// the form without a restore and a DialogResult; the close box is served by closeEvent, which does
// not call the base class.
void FigureDialog::reject() {}

bool FigureDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        for (auto& [widget, handler] : m_releaseHandlers) {
            if (watched != widget) continue;
            auto* mouse = static_cast<QMouseEvent*>(event);
            // Qt sends the release to the widget where the press began, even when the pointer has
            // left it. Letting go outside therefore cancels the choice, as with an ordinary
            // button.
            if (!widget->rect().contains(mouse->position().toPoint())) break;
            // A button other than right or middle is reported as the left one.
            const int button = mouse->button() == Qt::RightButton    ? vbRightButton
                               : mouse->button() == Qt::MiddleButton ? vbMiddleButton
                                                                     : vbLeftButton;
            // A copy: the handler may open a modal dialog.
            const auto run = handler;
            run(button);
            break;
        }
    }
    // The release is not consumed here, so a push button still gets it and pops back up.
    return QDialog::eventFilter(watched, event);
}

// ---- ShapeFigureDialog ----

ShapeFigureDialog::ShapeFigureDialog(const char* objectName, const QString& caption, FigureColour fill,
                                     FigureColour line)
    : FigureDialog(objectName, caption, QStringLiteral("Use Image Colors")), m_fill(fill), m_line(line) {
    // Created here because cornerFrame only places the boxes, and Form_Activate gives txtX the
    // focus.
    txtX = numberBox("txtX");
    txtY = numberBox("txtY");
}

QGroupBox* ShapeFigureDialog::cornerFrame(const char* name, const QString& caption) {
    return figure_layout::boxFrame(this, name, caption,
                                   {{QStringLiteral("x"), txtX}, {QStringLiteral("y"), txtY}});
}

// Creates optFilled and optOutline. A derived dialog must call it before its first activation,
// since SaveSettings, RestoreSettings and chooseFillColour use both pointers unchecked.
QGroupBox* ShapeFigureDialog::styleFrame(const char* name) {
    optFilled = figure_layout::option(this, "optFilled", QStringLiteral("Filled"));
    optOutline = figure_layout::option(this, "optOutline", QStringLiteral("Outline"));
    return figure_layout::optionFrame(this, name, QStringLiteral("Style"), {optFilled, optOutline});
}

// Creates picColor and cmbThickness, so it must run before loadThickness, thickness or
// SaveSettings. The two button pointers are returned for the derived dialog and are not kept in
// this class.
ShapeFigureDialog::ColourFrame ShapeFigureDialog::colourFrame(const char* frameName, const char* fillButton,
                                                              const char* lineButton, int previewSide) {
    using namespace figure_layout;
    ColourFrame c{};
    c.frame = frame(this, frameName, QStringLiteral("Color"));
    picColor = preview(c.frame, "picColor", previewSide, previewSide);
    c.fill = button(c.frame, fillButton, QStringLiteral("Fill Color"));
    c.line = button(c.frame, lineButton, QStringLiteral("Line Color"));
    Label10 = label(c.frame, QStringLiteral("Line Thickness"), "Label10");
    cmbThickness = list(c.frame, "cmbThickness");
    auto* grid = new QGridLayout(c.frame);
    grid->addWidget(picColor, 0, 0, 2, 1);
    grid->addWidget(c.fill, 0, 1);
    grid->addWidget(c.line, 1, 1);
    grid->addWidget(Label10, 2, 0);
    grid->addWidget(cmbThickness, 2, 1);
    // The check box was created by the base class as a child of the dialog; adding it to this grid
    // makes it a child of the frame.
    grid->addWidget(chkColor, 3, 0, 1, 2);

    // Only a release counts: the fill colour's button and the preview have no click of their own.
    onMouseRelease(c.fill, [this](int button) { chooseFillColour(button); });
    onMouseRelease(picColor, [this](int button) { chooseFillColour(button); });
    connect(c.line, &QPushButton::clicked, this, [this] { chooseLineColour(); });
    connect(cmbThickness, &QComboBox::currentIndexChanged, this, [this] { cmbThickness_Click(); });
    return c;
}

void ShapeFigureDialog::keepOptions(std::vector<QRadioButton*> group) {
    m_optionGroups.push_back(std::move(group));
}

void ShapeFigureDialog::keepTexts(std::initializer_list<QLineEdit*> boxes) {
    m_keptBoxes.insert(m_keptBoxes.end(), boxes);
}

int ShapeFigureDialog::thickness() const {
    // Index 0 gives 1 and index 20 gives 21. Without a selection the index is -1 and the result 0.
    return cmbThickness->currentIndex() + 1;
}

void ShapeFigureDialog::loadThickness() {
    fillThicknessList(cmbThickness);
    // The list was filled with its signals blocked, so this call sets the preview's pen and draws
    // it.
    cmbThickness_Click();
}

void ShapeFigureDialog::chooseFillColour(int button) {
    if (!pickFillColour(button, m_fill, m_line)) return;
    // If "Filled" was not chosen, this runs its handler. If it was, no signal comes, so the
    // preview is redrawn explicitly to show the new colour.
    optFilled->setChecked(true);
    DrawPreview();
    if (focusAfterColour) focusAfterColour->setFocus();
}

void ShapeFigureDialog::chooseLineColour() {
    if (!pickColour(m_line)) return;
    DrawPreview();
    if (focusAfterColour) focusAfterColour->setFocus();
}

// The figure itself gets the full width.
void ShapeFigureDialog::cmbThickness_Click() {
    // At index 11 the preview's pen is 9 pixels wide, while thickness() still returns 12.
    picColor->setDrawWidth(previewPenWidth(cmbThickness->currentIndex()));
    DrawPreview();
}

void ShapeFigureDialog::SaveSettings() {
    SavedFillColor = g().*m_fill;
    SavedLineColor = g().*m_line;
    SavedOptions.clear();
    for (const auto& group : m_optionGroups) {
        const auto chosen =
            std::find_if(group.begin(), group.end(), [](QRadioButton* o) { return o->isChecked(); });
        // Stores the position within the group, so the second button checked gives 1. The -1 for a
        // group without a choice makes RestoreSettings skip that group.
        SavedOptions.push_back(chosen == group.end() ? -1 : static_cast<int>(chosen - group.begin()));
    }
    SavedFilled = optFilled->isChecked();
    SavedThickness = thickness();
    SavedTexts.clear();
    for (QLineEdit* box : m_keptBoxes)
        SavedTexts.push_back(box->text());
    saveMenuState();
}

// Taken anew at each showing, the snapshot makes the values accepted last time the ones Cancel
// returns to. It has to be complete before the user can change anything.
void ShapeFigureDialog::Form_Activate() {
    syncColourCheck();
    SaveSettings();
    focusAndSelect(txtX);
}

// Setting an option runs its handler, as a click would; the texts come after the options, whose
// handlers may write into the boxes.
void ShapeFigureDialog::RestoreSettings() {
    // The colours go back first, so that previews drawn by the handlers further down already use
    // them.
    g().*m_fill = SavedFillColor;
    g().*m_line = SavedLineColor;
    for (std::size_t i = 0; i < m_optionGroups.size() && i < SavedOptions.size(); ++i)
        if (SavedOptions[i] >= 0)
            m_optionGroups[i][static_cast<std::size_t>(SavedOptions[i])]->setChecked(true);
    (SavedFilled ? optFilled : optOutline)->setChecked(true);
    for (std::size_t i = 0; i < m_keptBoxes.size() && i < SavedTexts.size(); ++i)
        m_keptBoxes[i]->setText(SavedTexts[i]);
    // A thickness of 12 selects index 11 again. The handler runs even if the index is unchanged,
    // which sets the preview's pen once more.
    setListIndex(cmbThickness, SavedThickness - 1, [this] { cmbThickness_Click(); });
    restoreMenuState();
    // Drawn again because the menu state came back only after the thickness handler had drawn.
    DrawPreview();
    txtX->setFocus();
    // Comes last because it hides the form; the focus above is set while the form is still
    // showing.
    cancelled();
}
