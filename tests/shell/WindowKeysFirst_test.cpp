// The windows that see their keys before their controls: each key such a window has reaches it
// whichever control has the keys, unless that control acts on the key itself where the user sees
// it (a caret that moves, a choice that changes, a button pressed). Every key of each window is
// pressed through the window with the keys on one control of each kind the window's Tab cycle
// reaches.
#include "colouring/frmPalette.h"
#include "design_window/frmDesign.h"
#include "designers/DesignerFixture.h"
#include "designers/game/frmSierpG.h"
#include "designers/lattice/frmModSier.h"
#include "designers/line_tree/frmLsystem.h"
#include "document/IfsRecord.h"
#include "fractal_window/frmFractal.h"
#include "output/frmCombinations.h"
#include "output/frmWeb.h"
#include "platform/AniGif.h"
#include "platform/PictureBox.h"
#include "platform/Pictures.h"
#include "platform/TabChain.h"
#include "platform/TextBoxes.h"
#include "shell/Globals.h"
#include "support/MovieCreator.h"
#include "support/Triangle.h"
#include "support/WindowKeys.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The order of the names matters a little: kinds key a std::map, so pressEveryKey goes through the
// controls in this order, pictures first and sliders last.
enum class Kind { Picture, Button, CheckBox, Option, TextBox, Lines, List, DropDown, Slider };

// The switch has no default, which lets a compiler warn when a new kind lacks its case. The final
// return serves values outside the enumeration.
const char* nameOf(Kind k) {
    switch (k) {
    case Kind::Picture:
        return "picture";
    case Kind::Button:
        return "button";
    case Kind::CheckBox:
        return "check box";
    case Kind::Option:
        return "option";
    case Kind::TextBox:
        return "text box";
    case Kind::Lines:
        return "box of many lines";
    case Kind::List:
        return "list";
    case Kind::DropDown:
        return "drop-down";
    case Kind::Slider:
        return "slider";
    }
    return "?";
}

// The order of the casts decides the answer. QRadioButton and QCheckBox are QAbstractButtons too,
// so they must be asked for before the general button. Spin boxes count as sliders, and whatever
// matches no cast, a null pointer included, is treated as a picture.
Kind kindOf(const QWidget* w) {
    if (qobject_cast<const QRadioButton*>(w)) return Kind::Option;
    if (qobject_cast<const QCheckBox*>(w)) return Kind::CheckBox;
    if (qobject_cast<const QAbstractButton*>(w)) return Kind::Button;
    if (qobject_cast<const QLineEdit*>(w)) return Kind::TextBox;
    if (qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w)) return Kind::Lines;
    if (qobject_cast<const QComboBox*>(w)) return Kind::DropDown;
    if (qobject_cast<const QAbstractItemView*>(w)) return Kind::List;
    if (qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QAbstractSpinBox*>(w))
        return Kind::Slider;
    return Kind::Picture;
}

bool isArrow(Qt::Key k) {
    return k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down;
}
bool isPaging(Qt::Key k) {
    return k == Qt::Key_Home || k == Qt::Key_End || k == Qt::Key_PageUp || k == Qt::Key_PageDown;
}

// A character key that a box types: any, unless its filter refuses it.
bool typed(const QWidget* control, Qt::Key key) {
    // Letter, digit and punctuation keys have their ASCII codes as Qt key values, so this range
    // leaves out keys such as Home, F1 or the arrows.
    if (key < Qt::Key_Space || key > Qt::Key_AsciiTilde) return false;
    const auto* box = qobject_cast<const platform::GuardedTextBox*>(control);
    if (!box || !box->KeyFilter) return true;
    // Qt names a letter key by its capital, while a press without Shift types the small letter,
    // and that is what the filter must see. Key_F becomes 'a' + 5 = 'f'; a digit keeps its own
    // code.
    int ascii = key >= Qt::Key_A && key <= Qt::Key_Z ? 'a' + (key - Qt::Key_A) : int(key);
    // The filter takes the character by reference and refuses it by setting it to 0. This is the
    // box's own filter, so the prediction follows the box if its rules change.
    box->KeyFilter(ascii);
    return ascii != 0;
}

// The keys a control of each kind acts on itself where the user sees it: the departures from the
// window seeing them first. A box of many lines that is only read has no caret to move.
bool controlKeeps(const QWidget* control, Qt::Key key, Qt::KeyboardModifiers mods) {
    // The keypad flag says where a key sits and is no real modifier, so a 1 on the pad counts as
    // plain just as the 1 above the letters does.
    const bool plain = (mods & ~Qt::KeypadModifier) == Qt::NoModifier;
    switch (kindOf(control)) {
    case Kind::Button:
    case Kind::CheckBox:
        return plain && key == Qt::Key_Space;
    case Kind::Option:
        return plain && isArrow(key);
    // A box of one line moves its caret, and types the characters its filter lets in.
    case Kind::TextBox:
        // Up, Down, Home, End and the paging keys are not in this list, so in a box of one line
        // they are expected to reach the window.
        return plain && (key == Qt::Key_Left || key == Qt::Key_Right || typed(control, key));
    case Kind::Lines: {
        // kindOf gives Lines for two unrelated classes. When this cast fails, the control must be
        // a QTextEdit, which is what makes the static_cast below valid.
        const auto* lines = qobject_cast<const QPlainTextEdit*>(control);
        const bool caret =
            lines ? !lines->isReadOnly() : !static_cast<const QTextEdit*>(control)->isReadOnly();
        // Modifiers are not looked at here: Ctrl+Left or Shift+Home in an editable box also
        // belongs to the caret.
        return caret && (isArrow(key) || isPaging(key));
    }
    // A list also goes to the entry a typed letter begins.
    case Kind::List:
        // Arrows, paging keys and Space stay with the list even with Ctrl or Shift, but Alt hands
        // them to the window. Letters stay with it when pressed plain, so Ctrl+A still goes to the
        // window.
        return !(mods & Qt::AltModifier) && (isArrow(key) || isPaging(key) || key == Qt::Key_Space ||
                                             (plain && key >= Qt::Key_A && key <= Qt::Key_Z));
    case Kind::DropDown:
        // Left and Right are missing on purpose of the rule: a closed drop-down keeps the vertical
        // keys, and the window is expected to get the horizontal ones.
        return plain && (key == Qt::Key_Up || key == Qt::Key_Down || isPaging(key));
    case Kind::Slider:
        return isArrow(key) || isPaging(key);
    case Kind::Picture:
        return false;
    }
    return false;
}

// A dialog answered by the test's responder never shows, so nothing gives the keys back here; that
// they come back from a dialog the desktop tests show.
constexpr bool answered = true;

// One key with the means to see its effect. For each press, prepare runs first, then probe and
// once are read, then the key is sent and probe is read again. prepare and once may be null; probe
// may not. Without once, the press has to change the probed text, but to no particular value.
struct WindowKey {
    std::string name;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    std::function<void()> prepare;  // puts the window where the key changes something
    std::function<QString()> probe; // what the key changes
    std::function<QString()> once = nullptr; // what the probe reads after the key acted once, when known
    bool movesKeys = false;                  // the window's command gives the keys to a control of its own
};

// A picture's pixels, as a text that changes with them.
QString pixelsOf(const QImage& image) {
    // Hashes the whole pixel buffer, so the text can tell that a picture changed but not how. It
    // is meant for comparing states of one picture within one run.
    return QString::number(qHashBits(image.constBits(), static_cast<std::size_t>(image.sizeInBytes())));
}

QString number(double v) {
    // Nine significant digits are enough to tell any two different float values apart, so even a
    // small shift of a view shows in the text.
    return QString::number(v, 'g', 9);
}

QString checkedOf(const std::vector<QAction*>& items) {
    // One digit per item in menu order: with the second of five levels checked, the text is 01000.
    QString s;
    for (const QAction* a : items)
        s += a->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

template <std::size_t N> std::vector<QAction*> listOf(const std::array<QAction*, N>& items) {
    return {items.begin(), items.end()};
}

// Holds the key tables of the windows and the loop that plays them. The TEST_F cases further down
// use the same fixture for its helpers, but they carry no parameter, so GetParam may be called
// from the TEST_P case alone.
class WindowKeysFirstTest : public DesignerFixture, public ::testing::WithParamInterface<const char*> {
  protected:
    // A list of three entries to make movies of.
    void SetUp() override {
        // Added ahead of the base setup, so that the file is already registered when that setup
        // runs.
        addDataFile("lists/movie.ifs", "default.ifs");
        DesignerFixture::SetUp();
    }

    // The controls of the window's Tab cycle, one of each kind, the first Tab reaches.
    static std::map<Kind, QWidget*> oneOfEachKind(QWidget& form, const std::vector<QWidget*>& avoid) {
        std::map<Kind, QWidget*> kinds;
        // The walk starts at the control that has the keys, or at the window itself if none has.
        QWidget* start = form.focusWidget() ? form.focusWidget() : &form;
        QWidget* w = start;
        // The bound ends the walk when the cycle does not lead back to the start, which can happen
        // when the start is the window and not a tab stop.
        for (int step = 0; step < 200; ++step) {
            w = platform::nextTabStop(w, true);
            if (!w) break;
            // emplace leaves an existing entry alone, so the first control of a kind stays. An
            // avoided control is passed over before that, so a later one of its kind can take the
            // place.
            if (std::find(avoid.begin(), avoid.end(), w) == avoid.end()) kinds.emplace(kindOf(w), w);
            // Tested after the control was recorded, so the starting control is counted too when
            // the cycle comes back to it.
            if (w == start) break;
        }
        // A window without usable tab stops is tried with whatever control holds its keys. This
        // fallback does not look at the avoid list.
        if (kinds.empty() && form.focusWidget())
            kinds.emplace(kindOf(form.focusWidget()), form.focusWidget());
        return kinds;
    }

    // The window is activated before the focus is set, because QApplication::focusWidget reports a
    // control of the active window. The wait allows for a desktop that activates windows with a
    // delay. A failure returns from this helper alone, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    static void giveKeys(QWidget* control) {
        control->window()->activateWindow();
        QApplication::setActiveWindow(control->window());
        // Arriving by Tab selects the whole text of a line edit. Tests that type or move the caret
        // afterwards have to clear that selection first.
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([control] { return QApplication::focusWidget() == control; }, 5000))
            << "the keys never reached " << control->objectName().toStdString();
    }

    // Each key with the keys on each kind of control: the window acts on it, unless the control
    // keeps it.
    void pressEveryKey(QWidget& form, const std::vector<WindowKey>& keys,
                       const std::vector<QWidget*>& avoid = {}) {
        // Chosen once, before the first key is sent. The controls must therefore stay alive
        // through every key in the table; a button that would destroy its window belongs in avoid.
        const std::map<Kind, QWidget*> kinds = oneOfEachKind(form, avoid);
        ASSERT_FALSE(kinds.empty());
        for (const auto& [kind, control] : kinds) {
            for (const WindowKey& k : keys) {
                // Runs before the skip below and before the focus is given: preparing can open
                // windows or move the focus, and giveKeys then puts it where this round needs it.
                if (k.prepare) k.prepare();
                if (controlKeeps(control, k.key, k.mods)) continue;
                // Repeated for each key, since the key before may have moved the focus or hidden
                // the window.
                ASSERT_NO_FATAL_FAILURE(giveKeys(control));
                // Both values are read after the focus has moved and before the press, so that the
                // change of focus is not taken for the key's effect. An expectation such as "one
                // dialog more" also has to be worked out from the count before the press.
                const QString before = k.probe();
                const QString expected = k.once ? k.once() : QString();
                keyThroughWindow(*control, k.key, k.mods);
                // Put together after the press, so the message names the control that holds the
                // keys now and not just the one they were given to.
                const std::string where =
                    k.name + " with the keys on the " + nameOf(kind) + " " +
                    control->objectName().toStdString() + " (" + control->metaObject()->className() +
                    ", keys now on " +
                    (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                                 : "nothing") +
                    ")";
                // Texts are compared, not their meaning: a key that changes something and changes
                // it back at once would count as not having acted.
                EXPECT_NE(k.probe().toStdString(), before.toStdString()) << where;
                if (k.once) {
                    EXPECT_EQ(k.probe().toStdString(), expected.toStdString()) << "once: " << where;
                }
                // A button acts on no key but Space: the window's key leaves the keys on it.
                // (A dialog the key showed gives them back once it is gone.)
                if ((kind == Kind::Button || kind == Kind::CheckBox) && !k.movesKeys) {
                    // Waits, because the focus may come back through events still in the queue.
                    // Keys marked movesKeys are exempt, as their command hands the focus on.
                    EXPECT_TRUE(
                        QTest::qWaitFor([control] { return QApplication::focusWidget() == control; }, 2000))
                        << where;
                }
            }
        }
    }

    // Stores the record first and then rebuilds the menu, so that the menu entry exists when it is
    // triggered. Going through the menu makes the program load the triangle with its own code
    // instead of having the current record overwritten from outside.
    void loadTriangle() {
        g().FractalList[1] = sierpinskiTriangle(QStringLiteral("Triangle"));
        main().ClearIFSMenu();
        main().SetIFSMenu(1, 0);
        main().mnuNames[5]->trigger();
        QApplication::processEvents();
    }

    // The running count of modal dialogs, used as a probe for keys whose visible effect is that a
    // dialog is asked for.
    QString modals() { return QString::number(answers.modalCount); }

    void fractalWindow() {
        loadTriangle();
        frmFractal& f = frmFractal::get();
        f.show();
        // All four edges in one text, so the same probe notices a zoom, a sideways shift and an
        // upward shift.
        const auto bounds = [] {
            return number(g().FractalXMin) + " " + number(g().FractalXMax) + " " + number(g().FractalYMin) +
                   " " + number(g().FractalYMax);
        };
        // Triggering the menu item toggles the grid, so it is done just when the grid is off. The
        // Ctrl+G row comes earlier in the table and may have left it either way.
        const auto gridOn = [this] {
            if (!main().mnudrawFractalGrid->isChecked()) main().mnudrawFractalGrid->trigger();
        };
        const auto step = [&f] { return number(f.GridStepX); };
        // Rows run in this order, each on the state the one before left, except where prepare sets
        // it. Q and Delete start from a raised flag they must lower, Ctrl+Alt+D from a lowered one
        // it must raise, and Home from a view that was zoomed away first.
        const std::vector<WindowKey> keys = {
            {"Q", Qt::Key_Q, Qt::NoModifier, [] { g().IsDrawing = true; },
             [] { return QString::number(g().IsDrawing); }},
            {"Page Up", Qt::Key_PageUp, Qt::NoModifier, nullptr, bounds},
            {"Page Down", Qt::Key_PageDown, Qt::NoModifier, nullptr, bounds},
            {"Home", Qt::Key_Home, Qt::NoModifier, [&f] { f.ZoomOut(5, false); }, bounds},
            {"Left", Qt::Key_Left, Qt::NoModifier, nullptr, bounds},
            {"Right", Qt::Key_Right, Qt::NoModifier, nullptr, bounds},
            {"Up", Qt::Key_Up, Qt::NoModifier, nullptr, bounds},
            {"Down", Qt::Key_Down, Qt::NoModifier, nullptr, bounds},
            {"Delete", Qt::Key_Delete, Qt::NoModifier, [] { g().PointsPlotted = true; },
             [] { return QString::number(g().PointsPlotted); }},
            {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, nullptr,
             [this] { return QString::number(main().mnuAxes->isChecked()); }},
            {"Ctrl+F", Qt::Key_F, Qt::ControlModifier, nullptr,
             [this] { return QString::number(main().mnuFixedPoints->isChecked()); }},
            {"Ctrl+G", Qt::Key_G, Qt::ControlModifier, nullptr,
             [this] { return QString::number(main().mnudrawFractalGrid->isChecked()); }},
            {"+", Qt::Key_Plus, Qt::NoModifier, gridOn, step},
            {"-", Qt::Key_Minus, Qt::NoModifier, gridOn, step},
            {"Ctrl+Alt+A", Qt::Key_A, Qt::ControlModifier | Qt::AltModifier, nullptr,
             [this] { return modals(); }},
            {"Ctrl+Alt+G", Qt::Key_G, Qt::ControlModifier | Qt::AltModifier, nullptr,
             [this] { return modals(); }},
            {"Ctrl+Alt+D", Qt::Key_D, Qt::ControlModifier | Qt::AltModifier,
             [] { g().PointsPlotted = false; }, [] { return QString::number(g().PointsPlotted); }},
        };
        pressEveryKey(f, keys);
    }

    void designWindow() {
        loadTriangle();
        frmDesign& d = frmDesign::get();
        d.show();
        const auto bounds = [] {
            return number(g().DesignXMin) + " " + number(g().DesignXMax) + " " + number(g().DesignYMin) +
                   " " + number(g().DesignYMax);
        };
        // The arrows mean two things in this window: with no map selected they shift the view, and
        // with a modifier and a selected map they change the map. The view rows therefore start by
        // dropping the selection.
        const auto unselected = [] { g().IsMapSelected = false; };
        // Drops the selection and then selects through the window's own key 1, so the state is one
        // the program itself produces.
        const auto selected = [this] {
            g().IsMapSelected = false;
            keyThroughWindow(frmDesign::get(), Qt::Key_1);
        };
        // Flag and index together: key 2 must turn the flag on, and Esc must turn it off again
        // whatever index remains.
        const auto selection = [] {
            return QString::number(g().IsMapSelected) + QString::number(g().SelectedMap);
        };
        // The six coefficients at index 0, the map the key rows change after key 1 has selected
        // it. Moving, turning or scaling it alters at least one of them.
        const auto map = [] {
            const IfsRecord& r = g().CurrentIfs;
            return number(r.A[0]) + number(r.B[0]) + number(r.C[0]) + number(r.D[0]) + number(r.E[0]) +
                   number(r.F[0]);
        };
        const auto gridOn = [this] {
            if (!main().mnuDesignGrid->isChecked()) main().DesignGrid();
        };
        // Left, Right and Up appear twice on purpose of the contrast: plain they are probed by the
        // view's edges, with Alt, Shift or Ctrl by the map's coefficients.
        const std::vector<WindowKey> keys = {
            {"Page Up", Qt::Key_PageUp, Qt::NoModifier, unselected, bounds},
            {"Page Down", Qt::Key_PageDown, Qt::NoModifier, unselected, bounds},
            {"Home", Qt::Key_Home, Qt::NoModifier, [this] { main().DesignWinZoom(1); }, bounds},
            {"Left", Qt::Key_Left, Qt::NoModifier, unselected, bounds},
            {"Right", Qt::Key_Right, Qt::NoModifier, unselected, bounds},
            {"Up", Qt::Key_Up, Qt::NoModifier, unselected, bounds},
            {"Down", Qt::Key_Down, Qt::NoModifier, unselected, bounds},
            {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, nullptr,
             [this] { return QString::number(main().mnuDesignAxes->isChecked()); }},
            {"Ctrl+G", Qt::Key_G, Qt::ControlModifier, nullptr,
             [this] { return QString::number(main().mnuDesignGrid->isChecked()); }},
            {"Ctrl+F", Qt::Key_F, Qt::ControlModifier, nullptr,
             [&d] { return pixelsOf(d.picdesign->Image()); }},
            {"+", Qt::Key_Plus, Qt::NoModifier, gridOn, [&d] { return number(d.GridStepX); }},
            {"-", Qt::Key_Minus, Qt::NoModifier, gridOn, [&d] { return number(d.GridStepX); }},
            {"Ctrl+Alt+G", Qt::Key_G, Qt::ControlModifier | Qt::AltModifier, nullptr,
             [this] { return modals(); }},
            {"2", Qt::Key_2, Qt::NoModifier, unselected, selection},
            {"Esc", Qt::Key_Escape, Qt::NoModifier, selected, selection},
            {"Shift+Right", Qt::Key_Right, Qt::ShiftModifier, selected, map},
            {"Ctrl+Up", Qt::Key_Up, Qt::ControlModifier, selected, map},
            {"Alt+Left", Qt::Key_Left, Qt::AltModifier, selected, map},
        };
        pressEveryKey(d, keys);
    }

    // Ctrl+Q hides this window, and the table is played again for the next kind of control, so
    // every row's preparation goes through shown to bring the window back.
    void gameWindow() {
        main().mnuNewSTG_Click();
        frmSierpG& s = frmSierpG::get();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(s.window()));
        const auto shown = [&s] {
            if (!s.isVisible()) s.showGame();
            QApplication::processEvents();
        };
        // Each corner key is tried after the same game action, so that a move refused because of
        // an earlier key is not taken for a key that never arrived.
        const auto fresh = [&s, shown] {
            shown();
            s.mnuGameAction_Click(1);
        };
        // Ctrl+Z, Ctrl+N and Ctrl+A are all probed by the move text, so there has to be a move for
        // them to change.
        const auto oneMove = [&s, fresh] {
            fresh();
            s.cmdCorner_Click(1);
        };
        const auto moves = [&s] { return s.TxtMoves->toPlainText(); };
        const auto level = [&s] { return checkedOf(listOf(s.mnuGameLevel)); };
        const auto rotations = [&s] { return checkedOf(listOf(s.mnuRotations)); };
        const auto dots = [&s] { return QString::number(s.DotSize()); };
        // Builds a preparation that picks a level the key does not pick, since choosing the
        // current level again would change nothing. Ctrl+1 (i = 0) starts from entry 1, Ctrl+3 (i
        // = 2) from entry 0. The index is copied into the inner lambda because that outlives this
        // call.
        const auto levelOtherThan = [&s, shown](int i) {
            return [&s, shown, i] {
                shown();
                s.mnuGameLevel_Click(i == 0 ? 1 : 0);
            };
        };
        const auto rotationOtherThan = [&s, shown](int i) {
            return [&s, shown, i] {
                shown();
                s.mnuRotations_Click(i == 0 ? 1 : 0);
            };
        };
        // The minus keys need a size that can still shrink, so they start from the one menu entry
        // 0 sets instead of from what the plus keys left.
        const auto bigDots = [&s, shown] {
            shown();
            s.mnuEditDotSize_Click(0);
        };
        std::vector<WindowKey> keys;
        const std::pair<const char*, Qt::Key> corners[] = {{"1", Qt::Key_1},       {"2", Qt::Key_2},
                                                           {"3", Qt::Key_3},       {"End", Qt::Key_End},
                                                           {"Home", Qt::Key_Home}, {"Left", Qt::Key_Left}};
        for (const auto& [name, key] : corners)
            keys.push_back({name, key, Qt::NoModifier, fresh, moves});
        for (const auto& [name, key] :
             {std::pair{"pad 1", Qt::Key_1}, std::pair{"pad 2", Qt::Key_2}, std::pair{"pad 3", Qt::Key_3}})
            keys.push_back({name, key, Qt::KeypadModifier, fresh, moves});
        // The digit keys have consecutive values, so Key_1 + 4 is Key_5 and the last row is
        // Ctrl+5.
        for (int i = 0; i < 5; ++i)
            keys.push_back({"Ctrl+" + std::to_string(i + 1), Qt::Key(Qt::Key_1 + i), Qt::ControlModifier,
                            levelOtherThan(i), level});
        for (int i = 0; i < 3; ++i)
            keys.push_back({"Shift+" + std::to_string(i + 1), Qt::Key(Qt::Key_1 + i), Qt::ShiftModifier,
                            rotationOtherThan(i), rotations});
        keys.push_back({"+", Qt::Key_Plus, Qt::NoModifier, shown, dots});
        keys.push_back({"pad +", Qt::Key_Plus, Qt::KeypadModifier, shown, dots});
        // Shift with the = key arrives as Key_Plus with the Shift flag on common layouts, and
        // Shift with the minus key as Key_Underscore. Both forms have to work like the plain keys.
        keys.push_back({"Shift+=", Qt::Key_Plus, Qt::ShiftModifier, shown, dots});
        keys.push_back({"-", Qt::Key_Minus, Qt::NoModifier, bigDots, dots});
        keys.push_back({"pad -", Qt::Key_Minus, Qt::KeypadModifier, bigDots, dots});
        keys.push_back({"Shift+-", Qt::Key_Underscore, Qt::ShiftModifier, bigDots, dots});
        keys.push_back({"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, oneMove, moves});
        keys.push_back({"Ctrl+N", Qt::Key_N, Qt::ControlModifier, oneMove, moves});
        keys.push_back({"Ctrl+A", Qt::Key_A, Qt::ControlModifier, oneMove, moves});
        keys.push_back({"Ctrl+C", Qt::Key_C, Qt::ControlModifier,
                        [shown] {
                            // The clipboard is emptied after the window is shown, so the probe
                            // reads 1 for no image before the key and must read 0 after it.
                            shown();
                            QApplication::clipboard()->clear();
                        },
                        [] { return QString::number(QApplication::clipboard()->image().isNull()); }});
        keys.push_back({"F1", Qt::Key_F1, Qt::NoModifier, shown,
                        [this] { return QString::number(answers.urls.size()); }});
        // Marked as moving the keys, because a hidden window cannot keep the focus on the button
        // it was pressed from.
        keys.push_back({"Ctrl+Q", Qt::Key_Q, Qt::ControlModifier, shown,
                        [&s] { return QString::number(s.isVisible()); }, nullptr, true});
        pressEveryKey(s, keys);
    }

    void lineFractal() {
        // The window is opened by its menu command, as a user would, and the exposure is awaited
        // before the first key.
        main().mnuDesignExample[0]->trigger();
        frmLsystem& l = frmLsystem::get();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(l.window()));
        // The letters box shows with its check box.
        if (!l.chkOrient->isChecked()) l.chkOrient->click();
        const auto view = [&l] {
            return number(l.viewXMin()) + " " + number(l.viewXMax()) + " " + number(l.viewYMin()) + " " +
                   number(l.viewYMax());
        };
        // Home restores the view, so it needs one that has been moved. Page Up does that through
        // the window, which relies on the Page Up row working too.
        const auto moved = [&l] { keyThroughWindow(l, Qt::Key_PageUp); };
        // The last field of the Ctrl+Alt+G row sets movesKeys through the constant answered, so
        // the loop does not ask that the focus be back on the button after the dialog.
        const std::vector<WindowKey> keys = {
            {"Page Up", Qt::Key_PageUp, Qt::NoModifier, nullptr, view},
            {"Page Down", Qt::Key_PageDown, Qt::NoModifier, nullptr, view},
            {"Left", Qt::Key_Left, Qt::NoModifier, nullptr, view},
            {"Right", Qt::Key_Right, Qt::NoModifier, nullptr, view},
            {"Up", Qt::Key_Up, Qt::NoModifier, nullptr, view},
            {"Down", Qt::Key_Down, Qt::NoModifier, nullptr, view},
            {"Home", Qt::Key_Home, Qt::NoModifier, moved, view},
            {"Ctrl+G", Qt::Key_G, Qt::ControlModifier, nullptr,
             [&l] { return QString::number(l.chkGrid->isChecked()); }},
            {"Ctrl+Alt+G", Qt::Key_G, Qt::ControlModifier | Qt::AltModifier, nullptr,
             [this] { return modals(); }, nullptr, answered},
        };
        // The buttons that end the window are kept for last by not pressing keys on them.
        pressEveryKey(l, keys, {l.cmdClose, l.cmdCancel, l.cmdHelp, l.cmdOpen, l.cmdSave});
    }

    void sierpinskiTriangles() {
        main().mnuDesignExample[3]->trigger();
        frmModSier& w = frmModSier::get();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.window()));
        // The twisted triangle's frame, with its keys.
        if (!w.chkOpenTwist->isChecked()) w.chkOpenTwist->click();
        QApplication::processEvents();
        const auto slider = [&w] { return QString::number(w.sliTwist->value()); };
        const auto iterations = [&w] { return QString::number(w.CmbIterations->currentIndex()); };
        // Puts both values in mid-range before each key, so that a step either way has room and
        // the result can be given as an exact number.
        const auto middle = [&w] {
            w.sliTwist->setValue(4);
            w.CmbIterations->setCurrentIndex(3);
        };
        // Makes an expectation that does not depend on the state before the press; the value is
        // fixed when the table is built.
        const auto is = [](int v) { return [v] { return QString::number(v); }; };
        // Counts dialogs and input prompts together, so the row holds whichever of the two the key
        // brings up. It is kept as one function because the once entry calls it as well.
        const std::function<QString()> dialogs = [this] {
            return QString::number(answers.modalCount + static_cast<int>(answers.inputs.size()));
        };
        // From slider 4 and index 3, Page Up gives 4 + 3 = 7, Page Down 4 - 3 = 1, Left 3 and
        // Right 5; Up raises the iterations to 4 and Down lowers them to 2. The exact values catch
        // a key that is heard twice: Right would then give 6.
        std::vector<WindowKey> keys = {
            // One dialog, whichever control has the keys.
            {"Ctrl+Alt+P", Qt::Key_P, Qt::ControlModifier | Qt::AltModifier, nullptr, dialogs,
             [&dialogs] { return QString::number(dialogs().toInt() + 1); }, answered},
            {"Page Up", Qt::Key_PageUp, Qt::NoModifier, middle, slider, is(7)},
            {"Page Down", Qt::Key_PageDown, Qt::NoModifier, middle, slider, is(1)},
            {"Left", Qt::Key_Left, Qt::NoModifier, middle, slider, is(3)},
            {"Right", Qt::Key_Right, Qt::NoModifier, middle, slider, is(5)},
            {"Up", Qt::Key_Up, Qt::NoModifier, middle, iterations, is(4)},
            {"Down", Qt::Key_Down, Qt::NoModifier, middle, iterations, is(2)},
            {"l", Qt::Key_L, Qt::NoModifier, nullptr,
             [] { return QString::number(reinterpret_cast<quintptr>(QApplication::focusWidget())); }, nullptr,
             true},
        };
        // As in the game's table, the start is an entry other than the one the key picks: index 1
        // for Ctrl+1, index 0 for the others.
        for (int i = 0; i < 8; ++i)
            keys.push_back({"Ctrl+" + std::to_string(i + 1), Qt::Key(Qt::Key_1 + i), Qt::ControlModifier,
                            [&w, i] { w.CmbIterations->setCurrentIndex(i == 0 ? 1 : 0); }, iterations});
        // With sliTwist avoided, another slider or spin box in the Tab cycle can stand for that
        // kind; if there is none, the kind is not tried.
        pressEveryKey(w, keys, {w.cmdClose, w.cmdCancel, w.cmdHelp, w.sliTwist});
    }

    void movieCreator() {
        frmCombinations& m = movieCreatorAtFrame4();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
        const auto view = [&m] { return pixelsOf(m.picCanvas->Image()); };
        // The frame number is part of the text, so a step is seen even if two neighbouring frames
        // look alike.
        const auto frame = [&m] {
            return QString::number(m.CurrentFrame) + " " + pixelsOf(m.picCanvas->Image());
        };
        // Playback is stopped and frame 2 is set, which has a neighbour on either side, so
        // stepping forward and stepping back both have somewhere to go.
        const auto midMovie = [&m] {
            m.StopFlag = true;
            m.CurrentFrame = 2;
        };
        // A zoom or a shift gives the keys to the view it acts on.
        const std::vector<WindowKey> keys = {
            {"Page Up", Qt::Key_PageUp, Qt::NoModifier, nullptr, view, nullptr, true},
            {"Page Down", Qt::Key_PageDown, Qt::NoModifier, nullptr, view, nullptr, true},
            {"Left", Qt::Key_Left, Qt::NoModifier, nullptr, view, nullptr, true},
            {"Right", Qt::Key_Right, Qt::NoModifier, nullptr, view, nullptr, true},
            {"Up", Qt::Key_Up, Qt::NoModifier, nullptr, view, nullptr, true},
            {"Down", Qt::Key_Down, Qt::NoModifier, nullptr, view, nullptr, true},
            {"F", Qt::Key_F, Qt::NoModifier, midMovie, frame},
            {"Space", Qt::Key_Space, Qt::NoModifier, midMovie, frame},
            {"B", Qt::Key_B, Qt::NoModifier, midMovie, frame},
            {"P", Qt::Key_P, Qt::NoModifier, midMovie, frame},
            {"S", Qt::Key_S, Qt::NoModifier, [&m] { m.StopFlag = false; },
             [&m] { return QString::number(m.StopFlag); }},
        };
        pressEveryKey(m, keys);
    }

    // The directory belongs to the caller, so the file in it still exists while the viewer shows
    // it.
    void movieViewer(const QTemporaryDir& out) {
        QList<QImage> images;
        for (int i = 0; i < 4; ++i) {
            QImage f(QSize(40, 30), QImage::Format_RGB32);
            // The hues 0, 90, 180 and 270 make four clearly different frames and stay below Qt's
            // limit of 360.
            f.fill(QColor::fromHsv(i * 90, 200, 220));
            images.append(f);
        }
        const QString path = out.filePath(QStringLiteral("movie.gif"));
        ASSERT_TRUE(platform::writeAnimatedGif(path, images, 250, 0).ok);
        answers.answerFile(path);
        main().mnuFileOpenMovie->trigger();
        frmWeb& v = frmWeb::get();
        // The viewer may load the file over several events, so the keys wait until it is visible
        // and has counted all four frames.
        ASSERT_TRUE(QTest::qWaitFor([&v] { return v.isVisible() && v.ucAniGIF->FrameCount() == 4; }, 10000));
        // Stepping changes the frame, playing the flag and the Ctrl keys may change neither, so
        // the delay is included as well; one text serves the whole table.
        const auto state = [&v] {
            return QString::number(v.ucAniGIF->CurrentFrame()) + " " +
                   QString::number(v.ucAniGIF->IsPlaying()) + " " +
                   QString::number(v.ucAniGIF->SteppedDelay());
        };
        // Each row but S starts from this action, so that playback does not change the frame
        // between the two readings. S starts from the playing state it has to end.
        const auto paused = [&v] { v.ucAniGIF->setAction(2); };
        const std::vector<WindowKey> keys = {
            {"Space", Qt::Key_Space, Qt::NoModifier, paused, state},
            {"F", Qt::Key_F, Qt::NoModifier, paused, state},
            {"B", Qt::Key_B, Qt::NoModifier, paused, state},
            {"P", Qt::Key_P, Qt::NoModifier, paused, state},
            {"S", Qt::Key_S, Qt::NoModifier, [&v] { v.ucAniGIF->setAction(1); }, state},
            {"Left", Qt::Key_Left, Qt::NoModifier, paused, state},
            {"Right", Qt::Key_Right, Qt::NoModifier, paused, state},
            {"Ctrl+Left", Qt::Key_Left, Qt::ControlModifier, paused, state},
            {"Ctrl+Right", Qt::Key_Right, Qt::ControlModifier, paused, state},
        };
        pressEveryKey(v, keys);
    }

    void editPalette() {
        bool ran = false;
        // The palette is a modal dialog, so the menu command does not return while it is open. The
        // work is queued as a driver beforehand and runs against the open dialog.
        answers.modalDrivers.push_back([this, &ran](QDialog& d) {
            ran = true;
            // The cast is unchecked and relies on the menu command below opening this dialog and
            // no other.
            auto& p = static_cast<frmPalette&>(d);
            QApplication::setActiveWindow(&p);
            const auto index = [&p] { return QString::number(p.cboFunctions->currentIndex()); };
            const auto cell = [&p] { return QString::number(p.picColors[1]->BackColor()); };
            // Cell 0 copied, cell 1 of another colour chosen.
            const auto copied = [&p] {
                // The exclusive or flips all 24 colour bits: 0x0000FF becomes 0xFFFF00. The result
                // always differs from cell 0, so a paste of cell 0's colour has to change cell 1.
                p.picColors[1]->setBackColor(p.picColors[0]->BackColor() ^ 0xFFFFFF);
                p.cboFunctions->setCurrentIndex(0);
                // Copies while entry 0 is chosen and then moves to entry 1, so the paste lands in
                // the cell the probe reads.
                keyThroughWindow(p, Qt::Key_C, Qt::ControlModifier);
                p.cboFunctions->setCurrentIndex(1);
            };
            std::vector<WindowKey> keys = {
                {"Left", Qt::Key_Left, Qt::NoModifier, nullptr, index},
                {"Right", Qt::Key_Right, Qt::NoModifier, nullptr, index},
                {"Up", Qt::Key_Up, Qt::NoModifier, nullptr, index},
                {"Down", Qt::Key_Down, Qt::NoModifier, nullptr, index},
            };
            // The arrows in both modes; the copied colour is pasted in the normal one, where the
            // grid is the palette.
            QTest::mouseClick(p.cmdReorder, Qt::LeftButton);
            ASSERT_TRUE(p.rearranging());
            pressEveryKey(p, keys, {p.cmdOk, p.cmdCancel, p.cmdLoad, p.cmdSave});
            // The first Escape has to leave the rearranging mode and keep the dialog open, since
            // the second round needs it.
            keyThroughWindow(p, Qt::Key_Escape);
            ASSERT_FALSE(p.rearranging());
            // Added between the two rounds, so the paste is tried in the second one alone.
            keys.push_back({"Ctrl+V", Qt::Key_V, Qt::ControlModifier, copied, cell});
            pressEveryKey(p, keys, {p.cmdOk, p.cmdCancel, p.cmdLoad, p.cmdSave});
            keyThroughWindow(p, Qt::Key_Escape);
            keyThroughWindow(p, Qt::Key_Escape);
        });
        main().mnuCodeEditPalette->trigger();
        // Without this the test would pass with nothing checked if the dialog never opened.
        EXPECT_TRUE(ran);
    }
};

// Picks the table by the parameter's text. A name matching none of these lines runs no checks, so
// a window added to the list at the end needs its line here too.
TEST_P(WindowKeysFirstTest, EachKeyReachesTheWindowWhereverTheKeysAre) {
    const std::string window = GetParam();
    QTemporaryDir out;
    if (window == "FractalWindow") fractalWindow();
    if (window == "DesignWindow") designWindow();
    if (window == "EditPalette") editPalette();
    if (window == "LineFractalDesign") lineFractal();
    if (window == "SierpinskiTriangles") sierpinskiTriangles();
    if (window == "SierpinskiTriangleGame") gameWindow();
    if (window == "MovieCreator") movieCreator();
    if (window == "MovieViewer") movieViewer(out);
}

// Where a control keeps a key of its window, it acts on it alone: the twisted triangle's number of
// iterations moves with its own arrows, and a number box's caret moves without turning the twist.
TEST_F(WindowKeysFirstTest, AControlThatKeepsAWindowKeyActsOnItAlone) {
    main().mnuDesignExample[3]->trigger();
    frmModSier& w = frmModSier::get();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.window()));
    // Opens the frame that holds the controls used below; the values set next are the ones the
    // later steps are counted from.
    w.chkOpenTwist->click();
    w.CmbIterations->setCurrentIndex(3);
    w.sliTwist->setValue(4);
    ASSERT_NO_FATAL_FAILURE(giveKeys(w.CmbIterations));
    // The drop-down's own arrows run opposite to the window's: here Down goes from index 3 to 4,
    // while the window's Down lowers it to 2. The result therefore tells which of the two acted.
    keyThroughWindow(*w.CmbIterations, Qt::Key_Down);
    EXPECT_EQ(w.CmbIterations->currentIndex(), 4) << "Down chooses the next entry";
    keyThroughWindow(*w.CmbIterations, Qt::Key_Up);
    // Two steps up from 4 end at 2, past the starting index 3, so the final value cannot be a
    // leftover of the start.
    keyThroughWindow(*w.CmbIterations, Qt::Key_Up);
    EXPECT_EQ(w.CmbIterations->currentIndex(), 2) << "Up the one before";
    EXPECT_EQ(w.sliTwist->value(), 4);
    QLineEdit* box = w.txtAngle[0];
    ASSERT_NO_FATAL_FAILURE(giveKeys(box));
    // Also clears the selection that came with the focus; with text selected, Left would collapse
    // the selection instead of moving one place. From position 2 the caret must land on 1.
    box->setCursorPosition(2);
    keyThroughWindow(*box, Qt::Key_Left);
    EXPECT_EQ(box->cursorPosition(), 1);
    EXPECT_EQ(w.sliTwist->value(), 4) << "the caret moved, the twist stays";
    ASSERT_NO_FATAL_FAILURE(giveKeys(w.opt1));
    // Qt moves the choice within a group of radio buttons with the arrows, so Right on the first
    // option checks the second.
    keyThroughWindow(*w.opt1, Qt::Key_Right);
    EXPECT_TRUE(w.opt2->isChecked());
    EXPECT_EQ(w.sliTwist->value(), 4) << "the method changed, the twist stays";
}

// A window key that shows a dialog is heard once, also from a control inside one of the window's
// pictures: Ctrl+Alt+P on the twisted triangle's Draw asks for point A once.
TEST_F(WindowKeysFirstTest, ADialogKeyFromInsideAPictureShowsOneDialog) {
    main().mnuDesignExample[3]->trigger();
    frmModSier& w = frmModSier::get();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.window()));
    w.chkOpenTwist->click();
    // A button, a drop-down and a check box, so the key is sent through controls that treat their
    // own keys differently.
    for (QWidget* control : std::vector<QWidget*>{w.cmdDraw, w.CmbIterations, w.chkFilled}) {
        ASSERT_NO_FATAL_FAILURE(giveKeys(control));
        const std::size_t before = answers.modalCount + answers.inputs.size();
        keyThroughWindow(*control, Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
        // A key handled once at the control's container and again at the window would give before
        // + 2, which a mere check for change would let through.
        EXPECT_EQ(answers.modalCount + answers.inputs.size(), before + 1)
            << control->objectName().toStdString();
    }
}

// The movie creator's boxes type their characters and move their carets themselves: F typed into
// a box is a letter of the box, and steps no frame; Left moves the caret, and not the view.
TEST_F(WindowKeysFirstTest, ALetterTypedIntoAMovieBoxIsTheBoxsAlone) {
    frmCombinations& m = movieCreatorAtFrame4();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    ASSERT_EQ(m.CurrentFrame, 4);
    // Taken before the first key, so the comparison further down covers the letter, the Backspace
    // and the Left together.
    const QString view = pixelsOf(m.picCanvas->Image());
    ASSERT_NO_FATAL_FAILURE(giveKeys(m.txtIterations));
    // Puts the caret at the end and drops the selection that came with the focus; otherwise the f
    // would replace the number instead of following it.
    m.txtIterations->end(false);
    keyThroughWindow(*m.txtIterations, Qt::Key_F);
    EXPECT_EQ(m.txtIterations->text(), QStringLiteral("2000f"));
    EXPECT_EQ(m.CurrentFrame, 4) << "no frame was stepped";
    keyThroughWindow(*m.txtIterations, Qt::Key_Backspace);
    keyThroughWindow(*m.txtIterations, Qt::Key_Left);
    // The text is back to the four characters of 2000 after Backspace, so the caret goes from 4 to
    // 3.
    EXPECT_EQ(m.txtIterations->cursorPosition(), 3);
    EXPECT_EQ(pixelsOf(m.picCanvas->Image()), view) << "the view stays where it was";
    EXPECT_TRUE(answers.messages.empty());
    // Elsewhere the same keys are the window's.
    ASSERT_NO_FATAL_FAILURE(giveKeys(m.picCanvas));
    keyThroughWindow(*m.picCanvas, Qt::Key_F);
    // F does step from 4 to 5 when the view has the keys, which gives the unchanged frame number
    // above its meaning.
    EXPECT_EQ(m.CurrentFrame, 5);
}

// A zoom or a shift made with the keys on one of the movie creator's play buttons gives the keys to
// the view it redrew, and the button moves them on no further.
TEST_F(WindowKeysFirstTest, AZoomOrShiftFromAMovieButtonLeavesTheKeysOnTheView) {
    frmCombinations& m = movieCreatorAtFrame4();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    QToolButton* button = nullptr;
    // No early exit, so the last button that is visible, enabled and able to take the focus is
    // used.
    for (QToolButton* b : m.findChildren<QToolButton*>())
        if (b->isVisible() && b->isEnabled() && b->focusPolicy() != Qt::NoFocus) button = b;
    ASSERT_NE(button, nullptr);
    for (const Qt::Key key :
         {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown}) {
        // Needed before each key, since the one before has moved the focus to the view.
        ASSERT_NO_FATAL_FAILURE(giveKeys(button));
        const QString view = pixelsOf(m.picCanvas->Image());
        keyThroughWindow(*button, key);
        EXPECT_NE(pixelsOf(m.picCanvas->Image()), view) << "key " << key;
        // Checked without waiting: the focus must be on the view as soon as the key has been
        // handled.
        EXPECT_EQ(QApplication::focusWidget(), m.picCanvas)
            << "key " << key << ", keys on "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                            : "nothing");
    }
}

// Each text is both the parameter the test compares and the last part of the test's name.
// GoogleTest accepts letters, digits and underscores there and wants the names unique, so a new
// entry must keep to that.
INSTANTIATE_TEST_SUITE_P(Windows, WindowKeysFirstTest,
                         ::testing::Values("FractalWindow", "DesignWindow", "EditPalette",
                                           "LineFractalDesign", "SierpinskiTriangles",
                                           "SierpinskiTriangleGame", "MovieCreator", "MovieViewer"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
