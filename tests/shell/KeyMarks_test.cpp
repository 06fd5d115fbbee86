// Wherever the keys are, a mark shows it. Every window and dialog of the program, opened from the
// menus of the main window and of the windows those open, from the designers' keys and pictures
// and from the movie creator, is walked round its Tab cycle both ways: at its opening and at every
// stop, the control with the keys is drawn otherwise than it is without them, and no other control
// is drawn as it is with them. A window with nothing to take the keys leaves the activation where
// it was. Then, at each stop, the keys act as a user's would (Space on a button, Down in a list or
// a drop-down) and the same holds wherever that left them; so it does after the commands that move
// the keys (load, refresh, hide, paste and place). A button drawn as the default takes Enter.
#include "colouring/frmColorStealing.h"
#include "design_window/frmDesign.h"
#include "engine/EngineNeighbours.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "output/frmCombinations.h"
#include "platform/Form.h"
#include "platform/Pictures.h"
#include "platform/System.h"
#include "platform/TabChain.h"
#include "shell/Globals.h"
#include "support/MovieCreator.h"
#include "support/StartedProgram.h"
#include "support/WindowKeys.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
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

// A mark a user sees: a few pixels whose colour changes by more than a shade (a frame drawn in the
// colour of what it surrounds, say, is no mark).
bool visiblyApart(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return true;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    int changed = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            if (d >= 48 && ++changed >= 3) return true;
        }
    return false;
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

// Dialogs that have no default button: Enter acts only on the control with the keys.
const std::set<std::string> WithoutDefault = {"frmPalette"};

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
        if (forward) {
            cycle.assign(stops.begin(), stops.end());
            cycleShots = shots;
        }
        for (std::size_t k = 0; k < stops.size(); ++k)
            for (std::size_t j = 0; j < stops.size(); ++j) {
                if (j == k || stops[j]->size().isEmpty()) continue;
                if (!visiblyApart(part(shots[k], form, stops[j]), part(shots[j], form, stops[j])))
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
        const QPointer<QWidget> openedOn(opening);
        // A window that has no default button draws none as one.
        if (WithoutDefault.count(kindOf(form)))
            for (QPushButton* b : form.findChildren<QPushButton*>())
                if (b->isVisible() && b->isDefault())
                    fault(form, "at opening " + nameOf(b) +
                                    " is drawn as the default button, which the window has not");
        cycle.clear();
        cycleShots.clear();
        walkOneWay(form, true, opening, openingShot);
        const std::vector<QPointer<QWidget>> stops = cycle;
        const std::vector<QImage> shots = cycleShots;
        walkOneWay(form, false, nullptr, QImage());
        const QPointer<QWidget> alive(&form);
        actAtEachStop(form, stops, shots);
        if (alive && form.isVisible()) defaultTakesEnter(form, openedOn);
    }

    // The stops of the last forward cycle, and the window drawn with the keys on each.
    std::vector<QPointer<QWidget>> cycle;
    std::vector<QImage> cycleShots;

    // Closes what a command opened, as a user closes it (by its frame's close or the window's), but
    // the windows the walk works in.
    void closeNewForms(const std::vector<QPointer<QWidget>>& before) {
        for (QWidget* shown : shownForms()) {
            if (std::find(before.begin(), before.end(), shown) != before.end()) continue;
            const std::string kind = kindOf(*shown);
            if (kind == "frmfunctions" || kind == "frmDesign" || kind == "frmFractal") continue;
            if (auto* frame = qobject_cast<QMdiSubWindow*>(shown->parentWidget()))
                frame->close();
            else
                shown->window()->close();
        }
    }

    // After `what`, the control with the keys shows them, and no other stop looks as it does
    // with them.
    void markAfter(QWidget& form, const std::string& what, const std::vector<QPointer<QWidget>>& stops,
                   const std::vector<QImage>& shots) {
        // Where the command left them, the window still active: activated again, it could choose anew.
        QWidget* keys = keysOf(form);
        if (!keys || !keys->hasFocus()) {
            if (!activate(form)) {
                fault(form, "after " + what + " no control has the keys (" +
                                nameOf(QApplication::focusWidget()) + ")");
                return;
            }
            keys = keysOf(form);
        }
        if (!keys->isVisible() || keys->size().isEmpty()) {
            fault(form, "after " + what + " the keys are on " + nameOf(keys) + ", which is not shown");
            return;
        }
        // A window or a container holding the keys itself draws no mark of them.
        if (keys == &form || keys->metaObject() == &QWidget::staticMetaObject ||
            keys->metaObject() == &QFrame::staticMetaObject || qobject_cast<QGroupBox*>(keys)) {
            fault(form,
                  "after " + what + " the keys rest on " + nameOf(keys) + ", which shows nothing of them");
            return;
        }
        const QImage with = form.grab().toImage();
        // Drawn again with the keys on the next stop, as Tab leaves it.
        const QPointer<QWidget> held(keys);
        keyThroughWindow(form, Qt::Key_Tab);
        const QImage without = form.grab().toImage();
        if (!held) return;
        if (keysOf(form) != held && !visiblyApart(part(with, form, held), part(without, form, held)))
            fault(form,
                  "after " + what + " the keys are on " + nameOf(held) + ", which shows nothing of them");
        for (std::size_t j = 0; j < stops.size() && j < shots.size(); ++j) {
            QWidget* other = stops[j];
            if (!other || other == held || !other->isVisible() || other->size().isEmpty()) continue;
            if (part(with, form, other) == part(shots[j], form, other))
                fault(form, "after " + what + ", with the keys on " + nameOf(held) + ", " + nameOf(other) +
                                " is drawn as it is with the keys");
        }
    }

    // A command that keeps the window open, run where the user has the keys, and the marks compared.
    void actAndCompare(QWidget& form, const std::string& what, const std::function<void()>& run,
                       const std::vector<QPointer<QWidget>>& stops, const std::vector<QImage>& shots) {
        const QPointer<QWidget> alive(&form);
        std::vector<QPointer<QWidget>> before;
        for (QWidget* shown : shownForms())
            before.emplace_back(shown);
        // Dialogs it shows are closed as the user closes them; the keys come back to the window.
        auto drivers = std::exchange(answers.modalDrivers, {});
        run();
        QApplication::processEvents();
        answers.modalDrivers = std::move(drivers);
        if (!alive || !form.isVisible()) return;
        closeNewForms(before);
        if (!alive || !form.isVisible()) return;
        markAfter(form, what, stops, shots);
    }

    // Captions of buttons that end the window or the walk's run of it.
    static bool endsTheWindow(const QAbstractButton& button) {
        const QString text = button.text().remove(QLatin1Char('&')).trimmed();
        for (const char* end :
             {"OK", "Cancel", "Close", "Exit", "Quit", "Done", "Yes", "No", "Accept", "Reject"})
            if (text.compare(QLatin1String(end), Qt::CaseInsensitive) == 0) return true;
        return false;
    }

    // Space on each button, Down in each list and drop-down, from the stop itself.
    void actAtEachStop(QWidget& form, const std::vector<QPointer<QWidget>>& stops,
                       const std::vector<QImage>& shots) {
        const QPointer<QWidget> alive(&form);
        for (const QPointer<QWidget>& stop : stops) {
            if (!alive || !form.isVisible()) return;
            if (!stop || !stop->isVisible() || !stop->isEnabled()) continue;
            Qt::Key key = Qt::Key_unknown;
            if (auto* button = qobject_cast<QAbstractButton*>(stop.data()))
                key = endsTheWindow(*button) ? Qt::Key_unknown : Qt::Key_Space;
            else if (qobject_cast<QComboBox*>(stop.data()) || qobject_cast<QAbstractItemView*>(stop.data()))
                key = Qt::Key_Down;
            if (key == Qt::Key_unknown) continue;
            if (!activate(form)) return;
            stop->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            if (QApplication::focusWidget() != stop) continue;
            const std::string what =
                std::string(key == Qt::Key_Space ? "Space" : "Down") + " on " + nameOf(stop);
            actAndCompare(
                form, what, [&form, key] { keyThroughWindow(form, key); }, stops, shots);
            // A check box is set back, so that what it enables is tried too.
            auto* box = qobject_cast<QCheckBox*>(stop.data());
            if (!alive || !form.isVisible() || !box || !box->isVisible() || !box->isEnabled()) continue;
            if (!activate(form)) return;
            box->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            if (QApplication::focusWidget() == box)
                actAndCompare(
                    form, what + " again", [&form] { keyThroughWindow(form, Qt::Key_Space); }, stops, shots);
        }
    }

    // A button drawn as the default is the one Enter presses while the keys are on no button. Tried
    // last: it may end the window.
    void defaultTakesEnter(QWidget& form, QWidget* keys) {
        if (!qobject_cast<QDialog*>(&form) || !keys || !keys->isVisible() || !keys->isEnabled() ||
            qobject_cast<QAbstractButton*>(keys) || !activate(form))
            return;
        keys->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        if (QApplication::focusWidget() != keys) return;
        QPushButton* shownDefault = nullptr;
        for (QPushButton* b : form.findChildren<QPushButton*>())
            if (b->isVisible() && b->isDefault()) shownDefault = b;
        if (!shownDefault) return;
        const std::string shown = nameOf(shownDefault), on = nameOf(keys);
        QSignalSpy pressed(shownDefault, &QAbstractButton::clicked);
        std::vector<QPointer<QWidget>> before;
        for (QWidget* w : shownForms())
            before.emplace_back(w);
        auto drivers = std::exchange(answers.modalDrivers, {});
        keyThroughWindow(form, Qt::Key_Return);
        answers.modalDrivers = std::move(drivers);
        if (pressed.isEmpty())
            fault(form, shown + " is drawn as the default button, and Enter on " + on + " does not press it");
        closeNewForms(before);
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
        closeNewForms(before);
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
        // A command may rebuild the menu it was run from (the recent files, the Window list).
        std::vector<QPointer<QAction>> items;
        for (QAction* item : menu->actions())
            items.emplace_back(item);
        for (const QPointer<QAction>& item : items) {
            if (!item || item->isSeparator() || !item->isVisible()) continue;
            // Before the item is read: what it offers depends on that state.
            if (before) before();
            if (!item || !item->isEnabled()) continue;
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
            command([item] {
                if (item) item->trigger();
            });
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

    // A picture pasted into the window floats there, and Esc places it.
    void pasteAndPlace(platform::Form& form) {
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        platform::clipboardSetPicture(picture);
        ASSERT_NO_FATAL_FAILURE(showChild(form));
        main().mnuEditPaste->trigger();
        QApplication::processEvents();
        actAndCompare(form, "Esc placing a pasted picture",
                      [&form] { keyThroughWindow(form, Qt::Key_Escape); }, {}, {});
    }

    // Load Image with a picture chosen, by the keys.
    void stealingLoadsAPicture() {
        main().mnuCodeColorStealingOptions_Click();
        frmColorStealing& stealing = frmColorStealing::get();
        ASSERT_NO_FATAL_FAILURE(showChild(stealing));
        const QString file = QDir(folder.path()).filePath(QStringLiteral("stolen.png"));
        QImage picture(30, 20, QImage::Format_RGB32);
        picture.fill(Qt::yellow);
        ASSERT_TRUE(picture.save(file));
        answers.answerFile(file);
        stealing.cmdFile->setFocus(Qt::TabFocusReason);
        actAndCompare(stealing, "Space on Load Image, a picture chosen",
                      [&stealing] { keyThroughWindow(stealing, Qt::Key_Space); }, {}, {});
        stealing.frame()->close();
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
    main().mnuDrawType[1]->trigger();
    ASSERT_NO_FATAL_FAILURE(pasteAndPlace(frmFractal::get()));
    main().mnuDrawType[0]->trigger();
    ASSERT_NO_FATAL_FAILURE(pasteAndPlace(frmDesign::get()));
    ASSERT_NO_FATAL_FAILURE(stealingLoadsAPicture());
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
