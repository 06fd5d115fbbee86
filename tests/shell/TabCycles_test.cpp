// Tab and Shift+Tab, pressed through a window, go round every control of it that acts on keys, in
// one cycle, and only to controls the user can see: none that the window's size leaves out of
// view, none that acts on no key (a colour box, a preview). In a scrolled area the control given
// the keys is scrolled into view.
#include "colouring/frmPalette.h"
#include "colouring/frmPixelColoring.h"
#include "design_window/frmPasteData.h"
#include "designers/DesignerFixture.h"
#include "designers/lattice/frmModSier.h"
#include "designers/lattice/frmTiling.h"
#include "document/frmDeleteIFS.h"
#include "document/IfsRecord.h"
#include "figures/frmPolygon.h"
#include "output/frmCombinations.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "shell/Globals.h"
#include "support/ProgramFixture.h"
#include "support/WindowKeys.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

std::string nameOf(const QWidget* w) {
    if (!w) return "(nothing)";
    return (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName())
        .toStdString();
}

// The window as the user sees it: a top-level window, or the form inside a child window.
const QWidget* windowOfControl(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (p->isWindow() || qobject_cast<const QMdiSubWindow*>(p->parentWidget())) return p;
    return nullptr;
}

// Some of the control lies inside every container it is in, up to its window.
bool showsInItsWindow(const QWidget* w) {
    const QWidget* window = windowOfControl(w);
    if (!w->isVisible()) return false;
    QRect r = w->rect();
    for (const QWidget* c = w; c != window; c = c->parentWidget()) {
        r.translate(c->pos());
        r &= c->parentWidget()->rect();
        if (r.isEmpty()) return false;
    }
    return true;
}

// A control the keys act on: a button, a box, a list, a slider; a picture box only with key
// handlers of its own, or when it is one of `views` (pictures whose form acts on the one with
// the keys).
bool actsOnKeys(const QWidget* w, const std::vector<const QWidget*>& views) {
    if (auto* picture = qobject_cast<const platform::PictureBox*>(w))
        return picture->actsOnKeys() || std::find(views.begin(), views.end(), w) != views.end();
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w);
}

// The control the window's keys go to.
QWidget* keysOf(const QWidget& window) {
    return window.window()->focusWidget();
}

void pressTab(QWidget& window, bool forward) {
    if (forward)
        keyThroughWindow(window, Qt::Key_Tab);
    else
        keyThroughWindow(window, Qt::Key_Backtab, Qt::ShiftModifier);
}

// The controls Tab (or Shift+Tab) gives the keys to, pressed again and again from where they are,
// until one comes round again: the cycle, from its first stop reached.
std::vector<QWidget*> cycle(QWidget& window, bool forward) {
    std::vector<QWidget*> seen;
    for (int press = 0; press < 600; ++press) {
        pressTab(window, forward);
        QWidget* now = keysOf(window);
        const auto again = std::find(seen.begin(), seen.end(), now);
        if (again != seen.end()) return {again, seen.end()};
        seen.push_back(now);
    }
    ADD_FAILURE() << "Tab came round to no control again in 600 presses";
    return seen;
}

std::vector<std::string> namesOf(const std::vector<QWidget*>& controls) {
    std::vector<std::string> names;
    for (const QWidget* w : controls)
        names.push_back(nameOf(w));
    return names;
}

// `a` and `b` go round the same controls in the same order, from wherever each starts.
bool sameCycle(std::vector<QWidget*> a, const std::vector<QWidget*>& b) {
    if (a.size() != b.size() || a.empty()) return a.size() == b.size();
    const auto first = std::find(a.begin(), a.end(), b.front());
    if (first == a.end()) return false;
    std::rotate(a.begin(), first, a.end());
    return a == b;
}

// Walks the window's cycle both ways from `start`: each stop shows and acts on keys, both ways go
// round the same controls, and every one of `reached` is among them. Returns the forward cycle.
std::vector<QWidget*> checkCycle(QWidget& window, QWidget* start, const std::vector<QWidget*>& reached,
                                 const std::vector<const QWidget*>& views = {}) {
    start->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(keysOf(window), start) << "the keys given to " << nameOf(start);
    const std::vector<QWidget*> forward = cycle(window, true);
    for (const QWidget* stop : forward) {
        EXPECT_TRUE(stop && windowOfControl(stop) == windowOfControl(start))
            << nameOf(stop) << " lies outside the window";
        if (!stop) continue;
        EXPECT_TRUE(showsInItsWindow(stop)) << "Tab gave the keys to " << nameOf(stop) << ", out of view";
        EXPECT_TRUE(actsOnKeys(stop, views))
            << "Tab gave the keys to " << nameOf(stop) << ", which acts on no key";
    }
    for (QWidget* w : reached)
        EXPECT_NE(std::find(forward.begin(), forward.end(), w), forward.end())
            << "Tab never reaches " << nameOf(w);
    start->setFocus(Qt::OtherFocusReason);
    std::vector<QWidget*> backward = cycle(window, false);
    std::reverse(backward.begin(), backward.end());
    EXPECT_TRUE(sameCycle(forward, backward))
        << "Tab: " << ::testing::PrintToString(namesOf(forward))
        << "\nShift+Tab, reversed: " << ::testing::PrintToString(namesOf(backward));
    return forward;
}

class TabCyclesTest : public DesignerFixture {
  protected:
    // Runs `steps` in the modal dialog that `open` shows, then closes it.
    void inModal(const std::function<void()>& open, std::function<void(QDialog&)> steps) {
        bool ran = false;
        answers.modalDrivers.push_back([steps, &ran](QDialog& d) {
            ran = true;
            QApplication::setActiveWindow(&d);
            steps(d);
            if (d.isVisible()) d.reject();
        });
        open();
        EXPECT_TRUE(ran) << "the dialog was shown";
    }

    // A list of `count` one-map entries.
    void makeList(int count) {
        main().ClearIFSMenu();
        for (int k = 1; k <= count; ++k) {
            IfsRecord r;
            r.Name = QStringLiteral("Entry %1").arg(k);
            r.MapCount = 1;
            r.A[0] = r.D[0] = 0.5f;
            r.P[0] = 1;
            g().FractalList[static_cast<size_t>(k)] = r;
        }
        main().SetIFSMenu(static_cast<std::int16_t>(count), 0);
    }
};

} // namespace

TEST_F(TabCyclesTest, SierpinskiTrianglesTabsOnlyThroughWhatItsHeightShows) {
    main().mnuDesignExample[3]->trigger();
    QApplication::processEvents();
    frmModSier& w = frmModSier::get();
    ASSERT_TRUE(w.isVisible());
    const std::vector<QWidget*> stops =
        checkCycle(w, w.opt1, {w.txtAngle[0], w.txtPara[1], w.cmdCreate, w.cmdCancel, w.cmdClose, w.cmdHelp});
    // The buttons come right after the method.
    const auto method = std::find(stops.begin(), stops.end(), w.opt1);
    ASSERT_NE(method, stops.end());
    const auto create = std::find(stops.begin(), stops.end(), w.cmdCreate);
    ASSERT_NE(create, stops.end());
    EXPECT_EQ((create - method + static_cast<long>(stops.size())) % static_cast<long>(stops.size()), 1);
}

TEST_F(TabCyclesTest, GradientColorOptionsTabsPastItsColourBoxesAndStrips) {
    main().mnuColors_Click(2);
    main().mnuColorsGradient->trigger();
    QApplication::processEvents();
    frmPixelColoring& w = frmPixelColoring::get();
    ASSERT_TRUE(w.isVisible());
    checkCycle(w, w.cmbColors, {w.cmbColors});
}

TEST_F(TabCyclesTest, EditPaletteTabsPastItsColourCellsInEitherMode) {
    inModal([this] { main().mnuCodeEditPalette->trigger(); },
            [](QDialog& d) {
                auto& p = static_cast<frmPalette&>(d);
                checkCycle(p, p.cboFunctions, {p.cmdOk, p.cmdCancel, p.cmdReorder});
                QTest::mouseClick(p.cmdReorder, Qt::LeftButton);
                checkCycle(p, p.txtCopyIndex, {p.cmdOk, p.cmdCancel, p.txtCopyIndex});
                QTest::mouseClick(p.cmdCancel, Qt::LeftButton);
            });
}

TEST_F(TabCyclesTest, PlacementReachesItsCornersAsOneStop) {
    frmPasteData& p = frmPasteData::get();
    inModal([&p] { platform::runModal(p); },
            [](QDialog& d) {
                auto& p = static_cast<frmPasteData&>(d);
                const std::vector<QWidget*> stops = checkCycle(p, p.txtX, {p.optCorner[0], p.cmdOk});
                int corners = 0;
                for (const QWidget* w : stops)
                    corners += std::count(std::begin(p.optCorner), std::end(p.optCorner), w);
                EXPECT_EQ(corners, 1) << "the corners are one stop, at the chosen corner";
                // As the window reads: x and y inside the corner group, the group, then the size.
                const auto at = std::find(stops.begin(), stops.end(), p.txtY);
                ASSERT_LE(at + 3, stops.end());
                EXPECT_EQ(namesOf(std::vector<QWidget*>(at, at + 3)),
                          namesOf({p.txtY, p.optCorner[0], p.txtWidth}));
                // The arrows choose within the group, in its order: Down to the next corner,
                // Up from the first round to the last.
                p.optCorner[0]->setFocus(Qt::TabFocusReason);
                keyThroughWindow(p, Qt::Key_Down);
                EXPECT_TRUE(p.optCorner[1]->isChecked());
                EXPECT_EQ(keysOf(p), p.optCorner[1]);
                keyThroughWindow(p, Qt::Key_Up);
                keyThroughWindow(p, Qt::Key_Up);
                EXPECT_TRUE(p.optCorner[3]->isChecked());
                EXPECT_EQ(keysOf(p), p.optCorner[3]);
            });
}

TEST_F(TabCyclesTest, MovieCreatorReachesItsPlayButtonsAndTheirKeysStillAct) {
    main().mnuFileNewMovie->trigger();
    QApplication::processEvents();
    frmCombinations& m = frmCombinations::get();
    QApplication::setActiveWindow(&m);
    const std::vector<QWidget*> stops =
        checkCycle(m, m.List1, {m.cmdplay[1], m.cmdplay[2], m.cmdplay[3], m.cmdplay[4], m.cmdStop},
                   {m.picCanvas, m.picdesign});
    // Left to right, as they stand.
    const auto at = std::find(stops.begin(), stops.end(), m.cmdplay[2]);
    ASSERT_LE(at + 5, stops.end());
    EXPECT_EQ(std::vector<QWidget*>(at, at + 5),
              (std::vector<QWidget*>{m.cmdplay[2], m.cmdStop, m.cmdplay[1], m.cmdplay[4], m.cmdplay[3]}));
    // With the keys on a button, F still reaches its command: with no entries chosen, it asks for them.
    m.cmdStop->setFocus(Qt::TabFocusReason);
    keyThroughWindow(m, Qt::Key_F);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].prompt, QStringLiteral("Please select the initial and final IFS."));
}

TEST_F(TabCyclesTest, DeleteFromListTabsThroughItsEntriesInOrderAndScrollsEachIntoView) {
    makeList(30);
    inModal([this] { main().mnuNames[2]->trigger(); },
            [](QDialog& d) {
                auto& dialog = static_cast<frmDeleteIFS&>(d);
                ASSERT_EQ(dialog.chkFractal.size(), 30u);
                ASSERT_TRUE(dialog.vbarPic->isVisible());
                const QRect view = dialog.picOuter->rect();
                const auto inView = [&](const QWidget* w) {
                    return view.contains(QRect(w->mapTo(dialog.picOuter, QPoint(0, 0)), w->size()));
                };
                std::vector<QWidget*> order(dialog.chkFractal.begin(), dialog.chkFractal.end());
                order.push_back(dialog.cmdDelete);
                order.push_back(dialog.cmdCancel);
                const QPoint opening = dialog.chkFractal[0]->mapTo(dialog.picOuter, QPoint());
                dialog.chkFractal[0]->setFocus(Qt::OtherFocusReason);
                std::vector<QWidget*> forward;
                for (std::size_t k = 0; k < order.size(); ++k) {
                    pressTab(dialog, true);
                    QWidget* now = keysOf(dialog);
                    forward.push_back(now);
                    if (auto* box = qobject_cast<QCheckBox*>(now)) {
                        EXPECT_TRUE(inView(box)) << nameOf(box) << " has the keys out of view";
                    }
                }
                std::rotate(order.begin(), order.begin() + 1, order.end());
                EXPECT_EQ(namesOf(forward), namesOf(order));
                // Shift+Tab from the first entry: Cancel, Delete, then the last entry, scrolled to.
                ASSERT_EQ(keysOf(dialog), dialog.chkFractal[0]);
                EXPECT_TRUE(inView(dialog.chkFractal[0]));
                // Round the cycle, the top of the list is where it was at opening.
                EXPECT_EQ(dialog.chkFractal[0]->mapTo(dialog.picOuter, QPoint()), opening);
                for (int k = 0; k < 3; ++k)
                    pressTab(dialog, false);
                EXPECT_EQ(keysOf(dialog), dialog.chkFractal[29]);
                EXPECT_TRUE(inView(dialog.chkFractal[29]));
                // Space ticks the entry the user sees.
                keyThroughWindow(dialog, Qt::Key_Space);
                EXPECT_TRUE(dialog.chkFractal[29]->isChecked());
                QTest::mouseClick(dialog.cmdCancel, Qt::LeftButton);
            });
}

// Tab reads a window as it is laid out: a column top to bottom before the next one, a frame's
// rows before what stands under them.
TEST_F(TabCyclesTest, TabReadsTheWindowColumnByColumnAndRowByRow) {
    const auto expectReading = [](QWidget& window, const std::vector<QWidget*>& reading) {
        std::vector<QWidget*> stops = checkCycle(window, reading.front(), reading);
        const auto first = std::find(stops.begin(), stops.end(), reading.front());
        ASSERT_NE(first, stops.end());
        std::rotate(stops.begin(), first, stops.end());
        stops.resize(std::min(stops.size(), reading.size()));
        EXPECT_EQ(namesOf(stops), namesOf(reading));
    };
    {
        SCOPED_TRACE("Tiling with Integer Matrices, change of basis ticked");
        main().mnuDesignExample[6]->trigger();
        QApplication::processEvents();
        frmTiling& t = frmTiling::get();
        QTest::mouseClick(t.chkbasis, Qt::LeftButton, {}, QPoint(8, t.chkbasis->height() / 2));
        ASSERT_TRUE(t.txtb[0]->isVisible());
        expectReading(t, {t.txtM[0], t.txtM[1], t.txtM[2], t.txtM[3], t.chkbasis, t.txtb[0], t.txtb[1],
                          t.txtb[2], t.txtb[3], t.cmdDraw});
    }
    {
        SCOPED_TRACE("Regular Polygon");
        frmPolygon& p = frmPolygon::get();
        inModal([&p] { platform::runModal(p); },
                [&expectReading](QDialog& d) {
                    auto& p = static_cast<frmPolygon&>(d);
                    expectReading(p, {p.txtX, p.txtY, p.txtWidth, p.optOutline, p.OptSides[3], p.cmdColor,
                                      p.cmLineColor, p.cmbThickness, p.chkColor, p.cmdOk, p.cmdCancel});
                });
    }
}
