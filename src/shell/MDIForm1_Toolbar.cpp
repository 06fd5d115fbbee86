// The main toolbar and its dispatch, the key names shown in menu captions, the tool-tip switch
// and the pasted-picture pop-up menu.
#include "shell/MDIForm1.h"

#include "design_window/frmDesign.h"
#include "fractal_window/frmFractal.h"
#include "output/frmWeb.h"
#include "platform/TextBoxes.h"
#include "platform/Titles.h"
#include "platform/Twips.h"
#include "shell/MainToolbarImages.h"

#include <QAction>
#include <QEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVariant>

namespace {

// The buttons in order; a null key is a separator.
struct ButtonSpec {
    // Becomes the action's object name, which Toolbar_ButtonClick compares as text. A key changed
    // here must be changed in that chain too, or the click falls through and does nothing.
    const char* key;
    // Kept twice in the action: as its tool tip and as its data. The data copy lets ApplyToolTips
    // bring the tip back after it has been emptied.
    const char* tag;
    // A key of the map from shell::mainToolbarImages, not a file name. It may differ from the
    // button's key: "open" shows "open2", and "undocopy" shares the picture "undo".
    const char* image;
};
// The position in this table fixes a button's number, counted from 1 with the separators included:
// "new" is 1, "undo" is 6 and "draw" is 14. An entry put in the middle shifts all later numbers,
// so the tb constants that index ToolbarButtons must move with it.
constexpr ButtonSpec MainButtons[] = {
    {"new", "New IFS", "new"},
    {"open", "Open IFS file", "open2"},
    {"save", "Save IFS list to file", "save2"},
    {"print", "Print Images/Code", "print"},
    {nullptr, nullptr, nullptr},
    {"undo", "Undo/Redo", "undo"},
    {"copy", "Copy", "copy"},
    {"paste", "Paste", "paste"},
    {nullptr, nullptr, nullptr},
    {"matrix", "Matrix Function Form", "matrix"},
    {"rotation", "Rotation Form", "rotation"},
    {"fixed point", "Fixed Point Form", "fixed point"},
    {nullptr, nullptr, nullptr},
    {"draw", "Draw IFS", "draw"},
    {"stop", "Stop Drawing", "stop"},
    {nullptr, nullptr, nullptr},
    {"help", "Show help", "help"},
    // Holders of the redo and undo pictures that the undo button takes; never shown.
    {"redo", "", "redo"},
    {"undocopy", "", "undo"},
    {nullptr, nullptr, nullptr},
    {"size", "Size of Fractal or Design Window (pixels)", "size"},
};

// The matrix button's tip names the form that the next click asks for, not the one in view, so it
// changes between these two texts.
const QString MatrixCompactTip = QStringLiteral("Matrix Compact Form");
const QString MatrixFunctionTip = QStringLiteral("Matrix Function Form");

// The size box only shows: a click on it hands the focus on to the active child window.
class SizeBoxKeeper : public QObject {
  public:
    // The box is the parent, so Qt deletes the filter together with the box and buildToolbar needs
    // to keep no pointer to it.
    SizeBoxKeeper(MDIForm1* window, QLineEdit* box) : QObject(box), m_window(window), m_box(box) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_box &&
            (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusIn)) {
            // With no child window there is nobody to hand the focus to, and it stays where it is.
            if (QMdiSubWindow* child = m_window->mdiArea->currentSubWindow()) {
                // The form inside the frame is preferred; the frame itself takes the focus only
                // when it holds no widget.
                if (QWidget* inner = child->widget())
                    inner->setFocus();
                else
                    child->setFocus();
            }
            // The press is swallowed, so the line edit places no caret and starts no selection.
            // FocusIn is passed on, which lets the box finish its own focus handling.
            return event->type() == QEvent::MouseButtonPress;
        }
        return false;
    }

  private:
    MDIForm1* m_window;
    QLineEdit* m_box;
};


} // namespace

// Needs Toolbar to exist. The loop has to run before the start states are set, because those lines
// reach the buttons through ToolbarButtons without a null test.
void MDIForm1::buildToolbar() {
    imlToolbar = shell::mainToolbarImages();
    Toolbar->setIconSize(QSize(20, 20));
    std::size_t index = 0;
    for (const ButtonSpec& spec : MainButtons) {
        // Raised before the separator test, so a separator uses up a number and its slot in
        // ToolbarButtons gets no button. That is why loops over ToolbarButtons test for null.
        ++index;
        if (!spec.key) {
            Toolbar->addSeparator();
            continue;
        }
        // No text: an empty tool tip then really shows nothing.
        auto* button = new QAction(imlToolbar[QString::fromLatin1(spec.image)], QString(), Toolbar);
        button->setObjectName(QString::fromLatin1(spec.key));
        button->setData(QString::fromLatin1(spec.tag));
        button->setToolTip(QString::fromLatin1(spec.tag));
        Toolbar->addAction(button);
        ToolbarButtons[index] = button;
        // One handler serves all buttons; the captured pointer tells it which one was clicked.
        connect(button, &QAction::triggered, this, [this, button] { Toolbar_ButtonClick(button); });
    }
    // Hidden actions keep their icons, so the pictures stay available through ToolbarButtons.
    ToolbarButtons[tbRedo]->setVisible(false);
    ToolbarButtons[tbUndoCopy]->setVisible(false);
    // The start state: nothing to undo, no drawing to stop, no chaos game for the fixed points.
    ToolbarButtons[tbUndo]->setEnabled(false);
    ToolbarButtons[tbStop]->setEnabled(false);
    ToolbarButtons[tbFixedPoint]->setEnabled(false);

    auto* gap = new QWidget(Toolbar);
    gap->setFixedWidth(platform::twipsToPixels(10));
    Toolbar->addWidget(gap);
    txtFractalSize = new platform::TextBox(Toolbar);
    txtFractalSize->setObjectName(QStringLiteral("txtFractalSize"));
    txtFractalSize->setReadOnly(true);
    // Keeps Tab and mouse clicks from focusing the box; the event filter installed below also
    // deals with focus that is given by code.
    txtFractalSize->setFocusPolicy(Qt::NoFocus);
    // Measured in the box's own font, so four digits on either side of the x fit whatever font is
    // in use; the 12 extra pixels leave room around the text.
    txtFractalSize->setFixedWidth(
        txtFractalSize->fontMetrics().horizontalAdvance(QStringLiteral(" 0000 x 0000 ")) + 12);
    Toolbar->addWidget(txtFractalSize);
    auto* keeper = new SizeBoxKeeper(this, txtFractalSize);
    txtFractalSize->installEventFilter(keeper);

    mnuPicPastePopUpMenu = new QMenu(this);
    mnuPicPastePopUpMenu->setObjectName(QStringLiteral("mnuPicPastePopUpMenu"));
    // Creates an item and hands it back for its member. The captions are provisional:
    // SetShortcutCaptions replaces those of Finalize, Set and Resize with texts that include the
    // key.
    const auto addPopUp = [this](const char* caption, const char* name) {
        QAction* item = mnuPicPastePopUpMenu->addAction(QString::fromLatin1(caption));
        item->setObjectName(QString::fromLatin1(name));
        return item;
    };
    mnuPicPastePopUpFinish = addPopUp("Finalize position", "mnuPicPastePopUpFinish");
    mnuPicPastePopUpSet = addPopUp("Set position and size...", "mnuPicPastePopUpSet");
    mnuPicPastePopUpResize = addPopUp("Resize", "mnuPicPastePopUpResize");
    mnuPicPastePopUpResize->setCheckable(true);
    mnuPicPastePopUpMenu->addSeparator();
    mnuPicPastePopUpCancel = addPopUp("Cancel", "mnuPicPastePopUpCancel");
    connect(mnuPicPastePopUpFinish, &QAction::triggered, this, &MDIForm1::mnuPicPastePopUpFinish_Click);
    connect(mnuPicPastePopUpResize, &QAction::triggered, this, [this] {
        // The check mark follows the grab handles, which the windows switch; undo the menu's own
        // toggle so that the mark is inverted once.
        mnuPicPastePopUpResize->setChecked(!mnuPicPastePopUpResize->isChecked());
        mnuPicPastePopUpResize_Click();
    });
    connect(mnuPicPastePopUpSet, &QAction::triggered, this, &MDIForm1::mnuPicPastePopUpSet_Click);
}

void MDIForm1::buildToolTipsMenu() {
    mnuEdit->addSeparator();
    mnuEditToolTips = mnuEdit->addAction(QStringLiteral("&Show Tool Tips"));
    mnuEditToolTips->setObjectName(QStringLiteral("mnuEditToolTips"));
    mnuEditToolTips->setCheckable(true);
    // setChecked emits no triggered signal, so the tips themselves are untouched here.
    // ApplyToolTips has to run for them to match the mark.
    mnuEditToolTips->setChecked(globals.ShowToolTips);
    connect(mnuEditToolTips, &QAction::triggered, this, &MDIForm1::mnuEditToolTips_Click);
}

// ---- dispatch ----

void MDIForm1::Toolbar_ButtonClick(QAction* Button) {
    if (!Button) return;
    Globals& s = globals;
    const QString key = Button->objectName();
    QAction* matrixButton = ToolbarButtons[tbMatrix];
    const auto setMatrixTip = [matrixButton](const QString& tip) {
        if (matrixButton) matrixButton->setToolTip(tip);
    };
    if (key == QLatin1String("new")) {
        // One button serves two kinds of document: mode 0 starts a new IFS, any other mode a new
        // chaos game.
        if (s.ChaosGameMode == 0)
            mnuNewIFS_Click();
        else
            mnuNewChaosGame_Click();
    } else if (key == QLatin1String("open")) {
        mnuOpen_Click();
    } else if (key == QLatin1String("save")) {
        mnuSaveIFS_Click();
    } else if (key == QLatin1String("print")) {
        mnuFilePrint_Click();
    } else if (key == QLatin1String("undo")) {
        mnuUndo_Click();
    } else if (key == QLatin1String("copy")) {
        mnuEditCopy_Click();
    } else if (key == QLatin1String("paste")) {
        // Cleared before the handler runs, so that mnuEditPaste_Click already finds it false; the
        // help button does the same.
        s.IsDrawing = false;
        mnuEditPaste_Click();
    } else if (key == QLatin1String("matrix")) {
        // When the typed value is not accepted, the click ends here, before the form or the tip
        // has changed.
        if (!commitTypedValue()) return;
        // The two branches differ in what counts as a switch. With CodeForm above 0, a
        // MatrixFunctionForm of 0 leads to mnuMatrix_Click; otherwise 0 leads to
        // mnuCodeMatrixFormat_Click and only 1 leads to mnuMatrix_Click.
        if (s.CodeForm > 0) {
            if (s.MatrixFunctionForm != 0)
                mnuCodeMatrixFormat_Click();
            else
                mnuMatrix_Click();
        } else if (s.MatrixFunctionForm != 1) {
            mnuCodeMatrixFormat_Click();
        } else {
            mnuMatrix_Click();
        }
        // Offer the other variant; a refused switch (too many maps for the function form) leaves
        // the offer where it was.
        setMatrixTip(s.MatrixFunctionForm == 1 ? MatrixCompactTip : MatrixFunctionTip);
    } else if (key == QLatin1String("rotation") || key == QLatin1String("fixed point")) {
        if (!commitTypedValue()) return;
        if (key == QLatin1String("rotation"))
            mnuRotation_Click();
        else
            mnuCodeFP_Click();
        // Uses the test of the CodeForm > 0 branch above, so the tip agrees with that route: 0
        // goes to mnuMatrix_Click and shows the compact tip, any other value shows the function
        // tip.
        setMatrixTip(s.MatrixFunctionForm == 0 ? MatrixCompactTip : MatrixFunctionTip);
    } else if (key == QLatin1String("draw")) {
        mnuRun_Click();
    } else if (key == QLatin1String("stop")) {
        mnuStop_Click();
    } else if (key == QLatin1String("help")) {
        s.IsDrawing = false;
        mnuHelp_Click();
    }
    // "redo", "undocopy" and "size" only hold pictures or show a size.
}

// ---- key names in menu captions ----

void MDIForm1::SetShortcutCaptions() {
    // Qt shows the text after the tab in the menu's shortcut column but binds no key to it.
    // Changing a name here changes only what is displayed. Items that are null are skipped.
    const auto caption = [](QAction* item, const char* text, const char* key) {
        if (item) item->setText(QString::fromLatin1(text) + QLatin1Char('\t') + QString::fromLatin1(key));
    };
    caption(mnuZoom, "&Zoom In", "Page Up");
    if (mnuDrawZoomOut.size() > 1) caption(mnuDrawZoomOut[1], "Zoom Out by 105%", "Page Down");
    caption(mnuDrawRestore, "&Restore", "Home");
    caption(mnuDesignZoom, "&Zoom Out", "Page Down");
    caption(mnuDesignZoomIn, "&Zoom In", "Page Up");
    caption(mnuAxes, "&Show Axes", "Ctrl+A");
    caption(mnuDesignAxes, "&Show Axes", "Ctrl+A");
    caption(mnudrawFractalGrid, "&Show Grid", "Ctrl+G");
    caption(mnuDesignGrid, "&Show Grid", "Ctrl+G");
    caption(mnuFixedPoints, "&Show Fixed Points", "Ctrl+F");
    caption(mnuDesignFP, "&Show Fixed Points", "Ctrl+F");
    // Both arrays run in the order left, right, down, up, and the index is also the position in
    // the two shift menus, so all four must keep the same order.
    const char* shiftTexts[] = {"Shift &Left", "Shift &Right", "Shift &Down", "Shift &Up"};
    const char* arrowKeys[] = {"Left arrow", "Right arrow", "Down arrow", "Up arrow"};
    for (std::size_t i = 0; i < 4; ++i) {
        if (i < MnuDesignShiftDir.size()) caption(MnuDesignShiftDir[i], shiftTexts[i], arrowKeys[i]);
        if (i < mnuDrawShiftDir.size()) caption(mnuDrawShiftDir[i], shiftTexts[i], arrowKeys[i]);
    }
    // The numbers are positions in mnuWin, which buildWindowMenu fills in the order of its
    // WindowItems table; moving an entry there means changing the number here.
    const struct {
        std::size_t item;
        const char* text;
        const char* key;
    } windows[] = {{10, "Sierpinski Triangle Game", "F9"},
                   {11, "Fractal Movie Creator", "F11"},
                   {19, "Create Det Movie", "F12"}};
    for (const auto& w : windows)
        if (w.item < mnuWin.size()) caption(mnuWin[w.item], w.text, w.key);
    caption(mnuPicPastePopUpSet, "Set Position and Size...", "Ctrl+Alt+P");
    caption(mnuPicPastePopUpFinish, "Finalize Position", "Esc");
    caption(mnuPicPastePopUpResize, "Resize Image", "Ctrl+Alt+R");
}

// ---- tool tips ----

void MDIForm1::ApplyToolTips() {
    // Reads the check mark rather than globals.ShowToolTips; without the menu item the tips count
    // as switched off.
    const bool on = mnuEditToolTips && mnuEditToolTips->isChecked();
    const auto apply = [on](QAction* button, const QString& tag) {
        if (button) button->setToolTip(on ? tag : QString());
    };
    frmDesign& design = frmDesign::get();
    // These tool buttons take their tip from their default action, whose data holds the text, as
    // on the main toolbar.
    for (QToolButton* button : design.Toolbar1Buttons)
        if (button && button->defaultAction())
            apply(button->defaultAction(), button->defaultAction()->data().toString());
    for (QAction* button : ToolbarButtons)
        if (button) apply(button, button->data().toString());
    frmFractal& fractal = frmFractal::get();
    for (const frmFractal::ToolButton& button : fractal.Buttons)
        apply(button.action, button.Tag);
    // The web window is touched only if it has been created; asking hasForm first avoids calling
    // get() for a window that is not there.
    if (hasForm<frmWeb>()) frmWeb::get().applyToolTips(on);
    // The first button changes between start and stop, so its tip follows its current picture
    // instead of its tag. This must come after the loop above, which would overwrite it.
    if (on && !fractal.Buttons.empty() && fractal.Buttons.front().action)
        fractal.Buttons.front().action->setToolTip(fractal.Button(1).Image == QLatin1String("start")
                                                       ? QStringLiteral("Draw")
                                                       : QStringLiteral("Stop"));
}

void MDIForm1::mnuEditToolTips_Click() {
    // The item is checkable, so the click has toggled it already; the settings file keeps the
    // mark through ShowToolTips.
    globals.ShowToolTips = mnuEditToolTips->isChecked();
    ApplyToolTips();
    globals.SettingsChanged = true;
}

// ---- pasted-picture pop-up ----

bool MDIForm1::picPastePopUpOnFractal() const {
    // Tells whether the pop-up acts on the fractal window. The three handlers below take false to
    // mean the design window, and that includes the case of no current child window.
    const QMdiSubWindow* active = mdiArea->currentSubWindow();
    if (!active) return false;
    // The windows are told apart by title, so the comparison holds only while the fractal window's
    // frame title and its Caption() agree once titleAsWritten has been applied.
    return platform::titleAsWritten(active->windowTitle()) == frmFractal::get().Caption();
}

void MDIForm1::mnuPicPastePopUpFinish_Click() {
    if (picPastePopUpOnFractal())
        frmFractal::get().PlaceFractalSelection();
    else
        frmDesign::get().PlaceDesignSelection();
}

void MDIForm1::mnuPicPastePopUpResize_Click() {
    if (picPastePopUpOnFractal())
        frmFractal::get().PicPasteGrabHandles();
    else
        frmDesign::get().DesPicPasteGrabHandles();
}

void MDIForm1::mnuPicPastePopUpSet_Click() {
    // Both cases go through frmFractal's method; the first argument is the window that holds the
    // picture, and the second is 0 for the fractal and 1 for the design window.
    if (picPastePopUpOnFractal())
        frmFractal::get().picPasteSetPosition(frmFractal::get(), 0);
    else
        frmFractal::get().picPasteSetPosition(frmDesign::get(), 1);
}
