// Every key of the main window's menus, with each child window active in turn and with none shown:
// the key runs its item when the item is on offer. When it is not, no frame closes, no other
// shortcut takes it and no control's own handling gets it (no text box edits with it), but the
// forms' key handlers hear it as any other key.
#include "design_window/frmDesign.h"
#include "fractal_window/frmFractal.h"
#include "platform/Keys.h"
#include "platform/System.h"
#include "support/ChildWindows.h"
#include "support/StartedProgram.h"
#include "support/WindowKeys.h"
#include "support/Waits.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcutEvent>
#include <QSignalSpy>
#include <QTest>

#include <optional>
#include <ostream>
#include <set>

namespace {

// What Qt logs when two shortcuts claim one key.
std::vector<QString>& ambiguities() {
    static std::vector<QString> seen;
    return seen;
}
void catchAmbiguities(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(QLatin1String("Ambiguous shortcut"))) ambiguities().push_back(text);
    if (type == QtFatalMsg) abort();
    (void)context;
}

struct MenuItem {
    QAction* item;
    QAction* menu; // the submenu's item that holds it, or none for a menu of the bar
};

// The items with a key in the menus of the main window, its submenus included.
void collectKeyed(QMenu* menu, QAction* holder, std::vector<MenuItem>& into) {
    for (QAction* a : menu->actions()) {
        if (QMenu* sub = a->menu())
            collectKeyed(sub, a, into);
        else if (!a->shortcuts().isEmpty())
            into.push_back({a, holder});
    }
}

// Shortcut events, as the shortcut map hands them out. Those for the menu items are held back, so
// that the table's keys run no command; any other goes on.
class ShortcutWatch : public QObject {
  public:
    explicit ShortcutWatch(std::set<const QObject*> held) : m_held(std::move(held)) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    struct Seen {
        QObject* receiver;
        bool ambiguous;
    };
    std::vector<Seen> seen;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Shortcut) return false;
        seen.push_back({watched, static_cast<QShortcutEvent*>(event)->isAmbiguous()});
        return m_held.count(watched) != 0;
    }

  private:
    std::set<const QObject*> m_held;
};

// The presses of one key that reach one control (the modifiers held with it come first, as
// presses of their own).
class KeyPressWatch : public QObject {
  public:
    Qt::Key key = Qt::Key_unknown;
    int presses = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == key) ++presses;
        return false;
    }
};

// A main window with the child window of the parameter active, or with none shown.
class MenuKeysTest : public StartedProgramFixture,
                     public ::testing::WithParamInterface<std::optional<ChildWindow>> {
  protected:
    void SetUp() override {
        StartedProgramFixture::SetUp();
        if (HasFatalFailure()) return;
        previousHandler = qInstallMessageHandler(catchAmbiguities);
        ambiguities().clear();
    }
    void TearDown() override {
        qInstallMessageHandler(previousHandler);
        StartedProgramFixture::TearDown();
    }

    std::vector<MenuItem> keyedItems() {
        std::vector<MenuItem> items;
        for (QMenu* menu : {main().mnuFile, main().mnuEdit, main().mnuCode, main().mnuDesign, main().mnuDraw,
                            main().mnuFractals, main().mnuWindow, main().mnuHelpMenu})
            collectKeyed(menu, nullptr, items);
        return items;
    }

    std::vector<QMdiSubWindow*> shownFrames() {
        std::vector<QMdiSubWindow*> shown;
        for (QMdiSubWindow* f : main().mdiArea->subWindowList())
            if (f->isVisible()) shown.push_back(f);
        return shown;
    }

    QtMessageHandler previousHandler = nullptr;
};

std::vector<std::optional<ChildWindow>> contexts() {
    std::vector<std::optional<ChildWindow>> all{std::nullopt};
    for (const ChildWindow& w : childWindows())
        all.emplace_back(w);
    return all;
}

} // namespace

TEST_P(MenuKeysTest, EveryKeyRunsItsItemOnOfferAndDoesNothingOtherwise) {
    const std::optional<ChildWindow>& w = GetParam();
    if (w) {
        w->open(main(), answers, folder.path());
        QApplication::processEvents();
        platform::Form* form = main().windowOfItem(w->item);
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(main().mdiArea->activeSubWindow(), form->frame());
    } else {
        // Every window closed with Ctrl+F4.
        for (int i = 0; i < 30 && !shownFrames().empty(); ++i)
            keyThroughWindow(main(), Qt::Key_F4, Qt::ControlModifier);
        ASSERT_TRUE(shownFrames().empty());
    }
    QApplication::setActiveWindow(&main());
    QApplication::processEvents();
    answers.messages.clear();

    const std::vector<MenuItem> items = keyedItems();
    ASSERT_GE(items.size(), 15u);
    ASSERT_TRUE(std::any_of(items.begin(), items.end(),
                            [this](const MenuItem& i) { return i.item == main().mnuCalcScale; }));
    std::set<const QObject*> held;
    for (const MenuItem& i : items)
        held.insert(i.item);
    ShortcutWatch shortcuts(held);

    QMdiSubWindow* const active = main().mdiArea->activeSubWindow();
    const std::vector<QMdiSubWindow*> shown = shownFrames();
    QPointer<QWidget> focus = QApplication::focusWidget();
    // A key handler of the form's at the control, and a filter that Qt asks before the control's
    // own handling.
    KeyPressWatch heard, reached;
    if (focus) {
        platform::hearKeys(focus, &heard);
        focus->installEventFilter(&reached);
    }

    // The keys that the window's own menus show, which it answers itself: the triangle game's.
    const std::set<QKeySequence> ownKeys =
        w && w->item == 10
            ? std::set<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_N), QKeySequence(Qt::CTRL | Qt::Key_C),
                                     QKeySequence(Qt::CTRL | Qt::Key_V)}
            : std::set<QKeySequence>{};

    enum class State { OnOffer, Disabled, InDisabledMenu };
    for (const MenuItem& i : items) {
        QAction* item = i.item;
        // An item not shown has no key: the controls keep it.
        if (!item->isVisible() || (i.menu && !i.menu->isVisible())) continue;
        const QKeySequence key = item->shortcuts().front();
        const bool wasEnabled = item->isEnabled();
        const bool menuWasEnabled = i.menu && i.menu->isEnabled();
        for (State state : {State::OnOffer, State::Disabled, State::InDisabledMenu}) {
            if (state == State::InDisabledMenu && !i.menu) continue;
            SCOPED_TRACE(item->text().toStdString() + " (" + key.toString().toStdString() + "), " +
                         (state == State::OnOffer    ? "on offer"
                          : state == State::Disabled ? "disabled"
                                                     : "in a disabled menu"));
            item->setEnabled(state != State::Disabled);
            if (i.menu) i.menu->setEnabled(state != State::InDisabledMenu);
            shortcuts.seen.clear();
            const QKeyCombination combination = key[0];
            heard.key = reached.key = combination.key();
            heard.presses = reached.presses = 0;
            keyThroughWindow(main(), combination.key(), combination.keyboardModifiers());

            if (ownKeys.count(key)) {
                EXPECT_TRUE(shortcuts.seen.empty()) << "a shortcut took the window's own key";
                EXPECT_EQ(reached.presses, 1) << "the window did not get its own key";
            } else {
                if (state == State::OnOffer) {
                    ASSERT_EQ(shortcuts.seen.size(), 1u);
                    EXPECT_EQ(shortcuts.seen[0].receiver, item);
                    EXPECT_FALSE(shortcuts.seen[0].ambiguous);
                } else {
                    EXPECT_TRUE(shortcuts.seen.empty()) << "a shortcut took the key";
                }
                EXPECT_EQ(reached.presses, 0) << "the control with the focus got the key";
            }
            if (focus) {
                EXPECT_EQ(heard.presses, state == State::OnOffer && !ownKeys.count(key) ? 0 : 1)
                    << "what the form's key handler heard";
            }
            EXPECT_EQ(shownFrames(), shown);
            EXPECT_EQ(main().mdiArea->activeSubWindow(), active);
            EXPECT_TRUE(answers.messages.empty());
            answers.messages.clear();
        }
        item->setEnabled(wasEnabled);
        if (i.menu) i.menu->setEnabled(menuWasEnabled);
    }
    if (focus) {
        focus->removeEventFilter(&reached);
        focus->removeEventFilter(&heard);
    }
    EXPECT_TRUE(ambiguities().empty()) << ambiguities().front().toStdString();
}

class ScaleToFitKeyTest : public StartedProgramFixture {};

INSTANTIATE_TEST_SUITE_P(EachChildWindowActive, MenuKeysTest, ::testing::ValuesIn(contexts()),
                         [](const auto& info) {
                             return info.param ? std::string(info.param->name) : std::string("NoneShown");
                         });

// The key of Draw > Scale to Fit, with the fractal window active: it scales the drawing, and with
// the scale frozen it does nothing; the window stays.
TEST_F(ScaleToFitKeyTest, CtrlWScalesToFitOrDoesNothingWhileTheScaleIsFrozen) {
    main().mnuWin[1]->trigger();
    QApplication::setActiveWindow(&main());
    QApplication::processEvents();
    QMdiSubWindow* fractal = frmFractal::get().frame();
    ASSERT_SOON(main().mdiArea->activeSubWindow() == fractal, "fractal as the active child window");
    QSignalSpy scaled(main().mnuCalcScale, &QAction::triggered);
    for (bool frozen : {true, false}) {
        SCOPED_TRACE(frozen ? "frozen" : "free");
        if (main().mnuDrawFreezeScale->isChecked() != frozen) main().mnuDrawFreezeScale->trigger();
        ASSERT_EQ(main().mnuCalcScale->isEnabled(), !frozen);
        scaled.clear();
        keyThroughWindow(main(), Qt::Key_W, Qt::ControlModifier);
        EXPECT_EQ(scaled.size(), frozen ? 0 : 1);
        EXPECT_TRUE(fractal->isVisible());
        EXPECT_EQ(main().mdiArea->activeSubWindow(), fractal);
    }
}

// ---- Shift+Delete, the key of Design > Clear Transformation, in windows that take Delete ----

namespace {

enum class DeleteWindow { Fractal, Design };

struct ShiftDeleteCase {
    const char* name;
    DeleteWindow window;
    bool mapSelected; // which puts Clear Transformation on offer
};

void PrintTo(const ShiftDeleteCase& c, std::ostream* os) {
    *os << c.name;
}

class ShiftDeleteTest : public StartedProgramFixture, public ::testing::WithParamInterface<ShiftDeleteCase> {
  protected:
    static frmFractal& fractal() { return frmFractal::get(); }
    static frmDesign& design() { return frmDesign::get(); }
    // The map of that number selected in the design window, by its digit key.
    void selectMap(char number) {
        if (main().mdiArea->activeSubWindow() != design().frame()) choose(main().mnuWin[2]);
        ASSERT_EQ(main().mdiArea->activeSubWindow(), design().frame());
        keyThroughWindow(main(), Qt::Key(number));
        ASSERT_TRUE(g().IsMapSelected);
    }
};

const ShiftDeleteCase ShiftDeleteCases[] = {
    {"FractalWindowNoMapSelected", DeleteWindow::Fractal, false},
    {"FractalWindowMapSelected", DeleteWindow::Fractal, true},
    {"DesignWindowFloatingPicture", DeleteWindow::Design, false},
    {"DesignWindowFloatingPictureMapSelected", DeleteWindow::Design, true},
};

} // namespace

// The fractal window clears its drawing with Delete in any shift state, and the design window drops
// its floating picture with it. Shift+Delete does so while Clear Transformation is disabled; on
// offer, the item runs and the window hears nothing.
TEST_P(ShiftDeleteTest, RunsClearTransformationOnOfferElseReachesTheWindow) {
    const ShiftDeleteCase& c = GetParam();
    QImage blank, drawn;
    if (c.window == DeleteWindow::Fractal) {
        if (c.mapSelected) selectMap('1');
        if (HasFatalFailure()) return;
        choose(main().mnuWin[1]);
        ASSERT_EQ(main().mdiArea->activeSubWindow(), fractal().frame());
        blank = fractal().picfractal->Image().copy();
        stopWhenCounted(2000);
        choose(main().mnuRun);
        drawn = fractal().picfractal->Image().copy();
        ASSERT_TRUE(drawn != blank);
        ASSERT_TRUE(g().PointsPlotted);
    } else {
        choose(main().mnuWin[2]);
        ASSERT_EQ(main().mdiArea->activeSubWindow(), design().frame());
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::red);
        platform::clipboardSetPicture(picture);
        choose(main().mnuEditPaste);
        ASSERT_TRUE(design().picPaste->isVisible());
        if (c.mapSelected) selectMap('1');
        if (HasFatalFailure()) return;
        ASSERT_TRUE(design().picPaste->isVisible());
    }
    ASSERT_EQ(main().mnuDesignClear->isEnabled(), c.mapSelected);
    const int maps = g().CurrentIfs.MapCount;
    answers.messages.clear();

    deleteThroughWindow(main(), Qt::ShiftModifier);

    EXPECT_EQ(g().CurrentIfs.MapCount, c.mapSelected ? maps - 1 : maps);
    if (c.window == DeleteWindow::Fractal) {
        EXPECT_TRUE(fractal().picfractal->Image() == (c.mapSelected ? drawn : blank)) << "the drawing";
        EXPECT_EQ(g().PointsPlotted, c.mapSelected);
    } else {
        EXPECT_EQ(design().picPaste->isVisible(), c.mapSelected);
    }
    EXPECT_TRUE(answers.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Windows, ShiftDeleteTest, ::testing::ValuesIn(ShiftDeleteCases),
                         [](const auto& info) { return std::string(info.param.name); });
