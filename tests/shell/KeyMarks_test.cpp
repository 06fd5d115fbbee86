// Wherever the keys are, a mark shows it. Every window and dialog of the program, opened from the
// menus of the main window and of the windows those open, from the designers' keys and pictures
// and from the movie creator, is walked round its Tab cycle both ways: at its opening and at every
// stop, the control with the keys is drawn otherwise than it is without them, and no other control
// is drawn as it is with them. A window with nothing to take the keys leaves the activation where
// it was.
#include "design_window/frmDesign.h"
#include "engine/EngineNeighbours.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "output/frmCombinations.h"
#include "platform/Form.h"
#include "platform/Pictures.h"
#include "platform/TabChain.h"
#include "shell/Globals.h"
#include "support/MovieCreator.h"
#include "support/StartedProgram.h"
#include "support/WindowKeys.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

std::string nameOf(const QWidget* w) {
    if (!w) return "(nothing)";
    return (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName())
        .toStdString();
}

// The class a window is made of.
std::string kindOf(const QWidget& form) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(form).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(typeid(form).name());
}

std::string titleOf(const QWidget& form) {
    const QString title = form.window() == &form || !form.parentWidget() ? form.windowTitle()
                                                                         : form.parentWidget()->windowTitle();
    return (title.isEmpty() ? form.windowTitle() : title).toStdString() + " (" + kindOf(form) + ")";
}

QWidget* keysOf(const QWidget& form) {
    QWidget* keys = form.window()->focusWidget();
    return keys && (keys == &form || form.isAncestorOf(keys)) ? keys : nullptr;
}

// Something of the window can take the keys.
bool hasKeyControl(const QWidget& form) {
    for (const QWidget* w : form.findChildren<QWidget*>())
        if (w->isVisibleTo(&form) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) return true;
    return false;
}

// Where `control` lies in a picture of `form`.
QImage part(const QImage& shot, const QWidget& form, const QWidget* control) {
    return shot.copy(QRect(control->mapTo(&form, QPoint(0, 0)), control->size()));
}

// Every window and dialog the program has.
const std::vector<std::string> EveryKind = {
    "HelpWindow",          "frmAbout",          "frmAddComment",      "frmAnimDetGif",    "frmAnimatedGifSize",
    "frmAxisSize",         "frmBinaryTree",     "frmBoxFractal",      "frmCircle",        "frmColorStealing",
    "frmCombinations",     "frmComplex",        "frmDeleteIFS",       "frmDesign",        "frmDesignGridSize",
    "frmEvaluate",         "frmFractal",        "frmGridSize",        "frmHowMany",       "frmIFSName",
    "frmImageSize",        "frmKoch",           "frmLine",            "frmLsystem",       "frmModSier",
    "frmMovieSize",        "frmPalette",        "frmPasteData",       "frmPixelColoring", "frmPolygon",
    "frmPolygonDesign",    "frmPolygonFIll2",   "frmPreview",         "frmPrint",         "frmPythagorean",
    "frmRectangle",        "frmRotate",         "frmRotateCG",        "frmSaveIFSAs",     "frmScale",
    "frmScaleCG",          "frmShortcuts",      "frmSierpG",          "frmSkew",          "frmSwap",
    "frmSymmetric",        "frmTiling",         "frmTilingSettings",  "frmTracePoint",    "frmTracePointSize",
    "frmTriangle",         "frmTriangleFractal", "frmWeb",            "frmfunctions"};

class KeyMarksTest : public StartedProgramFixture {
  protected:
    void SetUp() override {
        StartedProgramFixture::SetUp();
        // The help pages, for the Help commands to show.
        const QDir pages(resourcePath(QStringLiteral("help")));
        QDir(folder.path()).mkdir(QStringLiteral("help"));
        for (const QString& name : pages.entryList(QDir::Files))
            QFile::copy(pages.filePath(name), QDir(folder.path()).filePath(QStringLiteral("help/") + name));
    }

    // The faults found, each with its window.
    std::vector<std::string> faults;
    std::set<const QWidget*> walked;
    std::set<std::string> kinds;

    void fault(const QWidget& form, const std::string& what) { faults.push_back(titleOf(form) + ": " + what); }

    // A group of options is entered at its chosen button.
    void unchosenOption(const QWidget& form, QWidget* keys, const std::string& when) {
        auto* option = qobject_cast<QRadioButton*>(keys);
        if (option && !option->isChecked() && platform::enteredAt(option) != option)
            fault(form, when + " the keys are on " + nameOf(option) + ", an option not chosen");
    }

    // The Tab cycle from where the keys are, one way round, checked stop by stop.
    void walkOneWay(QWidget& form, bool forward, QWidget* opening, const QImage& openingShot) {
        std::vector<QWidget*> stops;
        std::vector<QImage> shots;
        for (int press = 0; press < 200; ++press) {
            if (forward)
                keyThroughWindow(form, Qt::Key_Tab);
            else
                keyThroughWindow(form, Qt::Key_Backtab, Qt::ShiftModifier);
            QWidget* now = keysOf(form);
            if (!now || !now->hasFocus()) {
                fault(form, std::string("after ") + (forward ? "Tab" : "Shift+Tab") + " from " +
                                nameOf(stops.empty() ? opening : stops.back()) + " no control has the keys");
                return;
            }
            if (std::find(stops.begin(), stops.end(), now) != stops.end()) break;
            unchosenOption(form, now, forward ? "by Tab" : "by Shift+Tab");
            stops.push_back(now);
            shots.push_back(form.grab().toImage());
        }
        for (std::size_t k = 0; k < stops.size(); ++k)
            for (std::size_t j = 0; j < stops.size(); ++j) {
                if (j == k || stops[j]->size().isEmpty()) continue;
                if (part(shots[k], form, stops[j]) == part(shots[j], form, stops[j]))
                    fault(form, "with the keys on " + nameOf(stops[k]) + ", " + nameOf(stops[j]) +
                                    " is drawn as it is with the keys");
            }
        if (stops.size() == 1 && forward) {
            // One stop: it is drawn otherwise than with the window inactive.
            QWidget* only = stops.front();
            const QImage with = shots.front();
            QApplication::setActiveWindow(nullptr);
            QApplication::processEvents();
            const QImage without = form.grab().toImage();
            activate(form);
            if (part(with, form, only) == part(without, form, only))
                fault(form, "with the keys on " + nameOf(only) + ", its only stop, nothing shows them");
        }
        if (forward && opening && !stops.empty() && stops.front() != opening &&
            part(openingShot, form, opening) == part(shots.front(), form, opening))
            fault(form, "at opening " + nameOf(opening) + " has the keys and shows nothing of it");
    }

    bool activate(QWidget& form) {
        QWidget* window = form.window();
        if (auto* frame = qobject_cast<QMdiSubWindow*>(form.parentWidget()))
            main().mdiArea->setActiveSubWindow(frame);
        window->activateWindow();
        QApplication::setActiveWindow(window);
        return QTest::qWaitFor([&form] { return keysOf(form) && keysOf(form)->hasFocus(); }, 3000);
    }

    void walk(QWidget& form) {
        if (!walked.insert(&form).second) return;
        kinds.insert(kindOf(form));
        if (!hasKeyControl(form)) return;
        if (!activate(form)) {
            fault(form, "activated, no control of it has the keys (" + nameOf(QApplication::focusWidget()) + ")");
            return;
        }
        QWidget* opening = keysOf(form);
        unchosenOption(form, opening, "at opening");
        const QImage openingShot = form.grab().toImage();
        walkOneWay(form, true, opening, openingShot);
        walkOneWay(form, false, nullptr, QImage());
    }

    // Every modal dialog the next command shows is walked, then closed.
    void walkTheNextDialogs() {
        answers.modalDrivers.clear();
        for (int k = 0; k < 4; ++k)
            answers.modalDrivers.push_back([this](QDialog& d) {
                QApplication::setActiveWindow(&d);
                (void)QTest::qWaitFor([&d] { return QApplication::activeWindow() == &d; }, 2000);
                walk(d);
                if (d.isVisible()) d.reject();
            });
    }

    // The windows the program shows, besides the main window: child windows and windows of their own.
    std::vector<QWidget*> shownForms() {
        std::vector<QWidget*> forms;
        for (QMdiSubWindow* frame : main().mdiArea->subWindowList())
            if (frame->isVisible() && frame->widget() && !frame->isMinimized())
                forms.push_back(frame->widget());
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != &main() && w->windowType() != Qt::Popup &&
                w->windowType() != Qt::ToolTip && !qobject_cast<QMenu*>(w))
                forms.push_back(w);
        return forms;
    }

    void walkNewForms() {
        for (QWidget* form : shownForms()) {
            if (walked.count(form)) continue;
            const QPointer<QWidget> alive(form);
            walk(*form);
            if (alive) runMenus(form->findChildren<QMenuBar*>());
        }
    }

    // A command run, what it shows walked, and what it showed closed again, but for the windows the
    // next commands work in.
    void command(const std::function<void()>& run) {
        std::vector<QPointer<QWidget>> before;
        for (QWidget* form : shownForms())
            before.emplace_back(form);
        walkTheNextDialogs();
        run();
        QApplication::processEvents();
        answers.modalDrivers.clear();
        walkNewForms();
        for (QWidget* form : shownForms()) {
            if (std::find(before.begin(), before.end(), form) != before.end()) continue;
            const std::string kind = kindOf(*form);
            if (kind == "frmfunctions" || kind == "frmDesign" || kind == "frmFractal") continue;
            // Closed as a user closes it, by its frame's close or the window's.
            if (auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
                frame->close();
            else
                form->window()->close();
        }
        QApplication::setActiveWindow(&main());
        QApplication::processEvents();
    }

    // Every command of the menus, one after another, walking what each shows.
    void runMenus(const QList<QMenuBar*>& bars) {
        for (QMenuBar* bar : bars)
            for (QAction* title : bar->actions())
                if (title->menu()) runMenu(title->menu());
    }

    // `before` puts the window in the state each command needs.
    void runMenu(QMenu* menu, const std::function<void()>& before = {}) {
        for (QAction* item : menu->actions()) {
            if (item->isSeparator() || !item->isVisible()) continue;
            // Before the item is read: what it offers depends on that state.
            if (before) before();
            if (!item->isEnabled()) continue;
            if (QMenu* sub = item->menu()) {
                runMenu(sub, before);
                continue;
            }
            const QString text = item->text();
            // What ends the program or a window, or changes windows' states, opens nothing to walk.
            if (item == main().mnuExit || text.contains(QLatin1String("Exit")) ||
                text.contains(QLatin1String("Quit")) || text.contains(QLatin1String("Close")) ||
                std::find(main().mnuWinAction.begin(), main().mnuWinAction.end(), item) !=
                    main().mnuWinAction.end())
                continue;
            const QPointer<QMenu> alive(menu);
            command([item] { item->trigger(); });
            if (!alive) return;
        }
    }

    void showChild(platform::Form& form) {
        form.Show();
        main().mdiArea->setActiveSubWindow(form.frame());
        QApplication::setActiveWindow(&main());
        ASSERT_TRUE(QTest::qWaitFor([&form] { return keysOf(form) && keysOf(form) != &form; }, 3000))
            << titleOf(form) << ": the keys are on " << nameOf(QApplication::focusWidget()) << ", the window's own on "
            << nameOf(form.focusWidget());
    }

    // The design window's commands with a map chosen: its dialogs, drop-downs and legend.
    void designCommands() {
        frmDesign& design = frmDesign::get();
        ASSERT_NO_FATAL_FAILURE(showChild(design));
        const auto chooseMap = [&design, this] {
            showChild(design);
            keyThroughWindow(design, Qt::Key_1);
            EXPECT_TRUE(g().IsMapSelected || design.picCGDesign->isVisible()) << "a map is chosen";
        };
        runMenu(main().mnuDesign, chooseMap);
        for (QMenu* dropDown : design.Toolbar1Menus)
            if (dropDown) runMenu(dropDown, chooseMap);
        ASSERT_NO_FATAL_FAILURE(showChild(design));
        const QPointer<QWidget> before = QApplication::focusWidget();
        command([&design, before, this] {
            QTest::mousePress(design.picTrans, Qt::LeftButton, {}, QPoint(3, 3));
            QApplication::processEvents();
            EXPECT_EQ(main().mdiArea->activeSubWindow(), design.frame()) << "the legend took the activation";
            EXPECT_EQ(QApplication::focusWidget(), before.data())
                << "the legend took the keys: " << nameOf(QApplication::focusWidget()) << " for " << nameOf(before);
            walkNewForms();
            QTest::mouseRelease(design.picTrans, Qt::LeftButton, {}, QPoint(3, 3));
        });
        command([&design] { keyThroughWindow(design, Qt::Key_G, Qt::ControlModifier | Qt::AltModifier); });
    }

    // What the keys of the windows open: the fractal window's dialogs, a cell's evaluator, a pasted
    // picture's placement, the deterministic movie and the movie viewer.
    void keyCommands() {
        frmFractal& fractal = frmFractal::get();
        for (const Qt::Key key : {Qt::Key_A, Qt::Key_G, Qt::Key_P}) {
            if (key == Qt::Key_P) {
                fractal.picImagePaste->setPicture(QImage(40, 20, QImage::Format_RGB32));
                engine::nb::pasteToFractal();
            }
            ASSERT_NO_FATAL_FAILURE(showChild(fractal));
            command([&fractal, key] { keyThroughWindow(fractal, key, Qt::ControlModifier | Qt::AltModifier); });
        }
        frmfunctions& table = frmfunctions::get();
        ASSERT_NO_FATAL_FAILURE(showChild(table));
        table.cell(1, 0)->setFocus();
        command([&table] { keyThroughWindow(table, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier); });
        command([this] { main().mnuDrawType[1]->trigger(); });
        ASSERT_NO_FATAL_FAILURE(showChild(fractal));
        command([&fractal] { keyThroughWindow(fractal, Qt::Key_F12); });
        command([this] { main().mnuDrawType[0]->trigger(); });
        const QString movie = QDir(folder.path()).filePath(QStringLiteral("walk.gif"));
        ASSERT_TRUE(platform::writeAnimatedGif(movie, {QImage(60, 40, QImage::Format_RGB32)}, 100, 0).ok);
        answers.answerFile(movie);
        command([this] { main().mnuFileOpenMovie->trigger(); });
    }

    // The movie creator with a list and a picture chosen, and its menus.
    void creatorCommands() {
        frmCombinations& creator = movieCreatorAtFrame4();
        ASSERT_TRUE(QTest::qWaitFor([&creator] { return keysOf(creator) != nullptr; }, 3000));
        walked.erase(&creator);
        walk(creator);
        runMenus(creator.findChildren<QMenuBar*>());
        creator.close();
        QApplication::setActiveWindow(&main());
    }
};

} // namespace

TEST_F(KeyMarksTest, EveryWindowShowsWhereTheKeysAreAllRoundItsTabCycle) {
    // A drawing that a command starts ends soon: the walk is about the windows.
    QTimer stopDrawing;
    QObject::connect(&stopDrawing, &QTimer::timeout, [] { g().IsDrawing = false; });
    stopDrawing.start(200);
    walkNewForms();
    ASSERT_NO_FATAL_FAILURE(designCommands());
    ASSERT_NO_FATAL_FAILURE(keyCommands());
    ASSERT_NO_FATAL_FAILURE(creatorCommands());
    runMenus({main().menuBar()});
    command([this] { main().mnuNewChaosGame->trigger(); });
    ASSERT_NO_FATAL_FAILURE(designCommands());

    std::string never;
    for (const std::string& kind : EveryKind)
        if (!kinds.count(kind)) never += " " + kind;
    EXPECT_EQ(never, "") << "never opened:" << never;
    std::string all;
    for (const std::string& f : faults)
        all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults in " << walked.size() << " windows:" << all;
}
