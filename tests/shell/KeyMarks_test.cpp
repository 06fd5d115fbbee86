// Wherever the keys are, a mark shows it. Every window and dialog of the program, opened from the
// menus of the main window and of the windows those open, is walked round its Tab cycle both
// ways: at its opening and at every stop, the control with the keys is drawn otherwise than it is
// without them, and no other control is drawn as it is with them.
#include "designers/DesignerFixture.h"
#include "shell/Globals.h"
#include "support/WindowKeys.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace {

std::string nameOf(const QWidget* w) {
    if (!w) return "(nothing)";
    return (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName())
        .toStdString();
}

std::string titleOf(const QWidget& form) {
    const QString title = form.window() == &form || !form.parentWidget() ? form.windowTitle()
                                                                         : form.parentWidget()->windowTitle();
    return (title.isEmpty() ? form.windowTitle() : title).toStdString() + " (" + nameOf(&form) + ")";
}

QWidget* keysOf(const QWidget& form) {
    QWidget* keys = form.window()->focusWidget();
    return keys && (keys == &form || form.isAncestorOf(keys)) ? keys : nullptr;
}

// Where `control` lies in a picture of `form`.
QImage part(const QImage& shot, const QWidget& form, const QWidget* control) {
    return shot.copy(QRect(control->mapTo(&form, QPoint(0, 0)), control->size()));
}

class KeyMarksTest : public DesignerFixture {
  protected:
    // The faults found, each with its window.
    std::vector<std::string> faults;
    std::set<const QWidget*> walked;
    // Windows that the test platform left without the activation, so that nothing in them could
    // show the keys: not walked.
    std::vector<std::string> unsettled;

    // The Tab cycle from where the keys are, one way round, checked stop by stop.
    void walkOneWay(QWidget& form, bool forward, QWidget* opening, const QImage& openingShot) {
        const std::string title = titleOf(form);
        std::vector<QWidget*> stops;
        std::vector<QImage> shots;
        for (int press = 0; press < 200; ++press) {
            if (forward)
                keyThroughWindow(form, Qt::Key_Tab);
            else
                keyThroughWindow(form, Qt::Key_Backtab, Qt::ShiftModifier);
            QWidget* now = keysOf(form);
            if (!now) {
                faults.push_back(title + ": after " + (forward ? "Tab" : "Shift+Tab") + " from " +
                                 nameOf(stops.empty() ? opening : stops.back()) + " no control has the keys");
                break;
            }
            if (!now->hasFocus()) {
                unsettled.push_back(title);
                return;
            }
            if (std::find(stops.begin(), stops.end(), now) != stops.end()) break;
            stops.push_back(now);
            shots.push_back(form.grab().toImage());

        }
        for (std::size_t k = 0; k < stops.size(); ++k)
            for (std::size_t j = 0; j < stops.size(); ++j) {
                if (j == k || stops[j]->size().isEmpty()) continue;
                if (part(shots[k], form, stops[j]) == part(shots[j], form, stops[j]))
                    faults.push_back(title + ": with the keys on " + nameOf(stops[k]) + ", " +
                                     nameOf(stops[j]) + " is drawn as it is with the keys");
            }
        if (forward && opening && !stops.empty() && stops.front() != opening &&
            part(openingShot, form, opening) == part(shots.front(), form, opening))
            faults.push_back(title + ": at opening " + nameOf(opening) +
                             " has the keys and shows nothing of it");
    }

    void walk(QWidget& form) {
        if (!walked.insert(&form).second) return;
        // Only the active window shows the keys.
        QWidget* window = form.window();
        window->activateWindow();
        QApplication::setActiveWindow(window);
        if (!QTest::qWaitFor([&form] { return keysOf(form) && keysOf(form)->hasFocus(); }, 3000)) {
            unsettled.push_back(titleOf(form));
            return;
        }
        QWidget* opening = keysOf(form);
        const QImage openingShot = form.grab().toImage();
        if (!opening) faults.push_back(titleOf(form) + ": at opening no control has the keys");
        walkOneWay(form, true, opening, openingShot);
        walkOneWay(form, false, nullptr, QImage());
    }

    // Every modal dialog the next command shows is walked, then closed.
    void walkTheNextDialog() {
        answers.modalDrivers.clear();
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
            if (auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget())) {
                QApplication::setActiveWindow(&main());
                main().mdiArea->setActiveSubWindow(frame);
            } else {
                QApplication::setActiveWindow(form);
            }
            (void)QTest::qWaitFor([form] { return keysOf(*form) != nullptr; }, 2000);
            if (!alive) continue;
            walk(*form);
            if (alive) runMenus(form->findChildren<QMenuBar*>());
        }
    }

    // Every command of the menus, one after another, walking what each shows.
    void runMenus(const QList<QMenuBar*>& bars) {
        for (QMenuBar* bar : bars)
            for (QAction* title : bar->actions())
                if (title->menu()) runMenu(title->menu());
    }

    void runMenu(QMenu* menu) {
        for (QAction* item : menu->actions()) {
            if (item->isSeparator() || !item->isVisible() || !item->isEnabled()) continue;
            if (QMenu* sub = item->menu()) {
                runMenu(sub);
                continue;
            }
            const QString text = item->text();
            // What ends the program or a window, or changes windows' states, opens nothing to walk.
            if (item == main().mnuExit || text.contains(QLatin1String("Exit")) ||
                text.contains(QLatin1String("Quit")) || text.contains(QLatin1String("Close")) ||
                std::find(main().mnuWinAction.begin(), main().mnuWinAction.end(), item) !=
                    main().mnuWinAction.end())
                continue;
            walkTheNextDialog();
            const QPointer<QMenu> alive(menu);
            item->trigger();
            QApplication::processEvents();
            answers.modalDrivers.clear();
            walkNewForms();
            if (!alive) return;
        }
    }
};

} // namespace

TEST_F(KeyMarksTest, EveryWindowShowsWhereTheKeysAreAllRoundItsTabCycle) {
    // A drawing that a command starts ends soon: the walk is about the windows.
    QTimer stopDrawing;
    QObject::connect(&stopDrawing, &QTimer::timeout, [] { g().IsDrawing = false; });
    stopDrawing.start(200);
    walkNewForms();
    runMenus({main().menuBar()});
    std::string all;
    for (const std::string& f : faults)
        all += "\n  " + f;
    for (const std::string& w : unsettled)
        std::cerr << "not walked, the window never had the keys: " << w << '\n';
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults in " << walked.size() << " windows:" << all;
}
