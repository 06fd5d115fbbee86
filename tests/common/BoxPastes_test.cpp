// Text pasted or dropped into a box whose keys are filtered: it goes in only when the keys could
// have typed it there, changed as the keys change it, and a refused paste changes nothing.
#include "colouring/frmPalette.h"
#include "colouring/frmPixelColoring.h"
#include "designers/DesignerFixture.h"
#include "designers/lattice/frmModSier.h"
#include "designers/lattice/frmTiling.h"
#include "designers/line_tree/frmKoch.h"
#include "designers/line_tree/frmLsystem.h"
#include "engine/EngineNeighbours.h"
#include "engine/frmHowMany.h"
#include "figures/frmTriangle.h"
#include "fractal_window/frmImageSize.h"
#include "output/frmMovieSize.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "support/BoxInput.h"
#include "support/WindowKeys.h"

#include <QCheckBox>
#include <QDialog>
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <string>

namespace {

class BoxPastesTest : public DesignerFixture {
  protected:
    // Shows a modal dialog, runs `use` while it is up, then presses `done` (Ok, or Cancel).
    template <class D>
    void inDialog(D& dialog, QLineEdit* D::*box, QPushButton* D::*done,
                  const std::function<void(QLineEdit&)>& use) {
        answers.modalDrivers.push_back([&](QDialog&) {
            QApplication::setActiveWindow(&dialog);
            QApplication::processEvents();
            use(*(dialog.*box));
            QTest::mouseClick(dialog.*done, Qt::LeftButton);
        });
        platform::runModal(dialog);
    }

    // Shows a child window of the main window, runs `use` on its box, then leaves the box.
    void inChild(QWidget* window, QLineEdit* box, QWidget* next, const std::function<void(QLineEdit&)>& use) {
        window->show();
        QApplication::processEvents();
        use(*box);
        focusOn(next);
    }
};

enum Route { CtrlV, ShiftInsert, ContextMenu, Drop };
const char* const routeNames[] = {"Ctrl+V", "Shift+Insert", "the context menu", "a drop"};

struct Box {
    const char* name;
    // Shows the box's window and runs the paste in it; the window then takes the box's value as
    // it does (Ok, or the box left).
    std::function<void(const std::function<void(QLineEdit&)>& paste)> open;
    // Ctrl+V is Edit > Paste of the main window, which replaces the whole text, in a child window;
    // in a dialog the box has the key.
    bool menuPaste;
    // What the program holds from the box afterwards, given the box's text.
    std::function<void(const QString& text)> stored;
    // A designer's Cancel, which puts the IFS back and lets another designer open.
    QPushButton* (*cancel)() = nullptr;
};

struct Paste {
    const Box& box;
    const char* start; // written by the program before the paste
    const char* clipboard;
    int caret; // -1: the whole text selected
    // The box's text after each route; the start text when the paste is refused.
    const char* after[4];
};

} // namespace

TEST_F(BoxPastesTest, APasteTakesOnlyWhatTheKeysCouldHaveTyped) {
    const Box letters{"line fractal letters",
                      [this](const auto& paste) {
                          openExample(0);
                          frmLsystem& w = frmLsystem::get();
                          if (!w.chkOrient->isChecked()) w.chkOrient->click();
                          inChild(&w, w.txtOrient, w.picCanvas, paste);
                      },
                      true,
                      [](const QString& text) {
                          frmLsystem& w = frmLsystem::get();
                          QTest::mouseClick(w.cmdSetup, Qt::LeftButton);
                          EXPECT_EQ(g().CurrentIfs.Comments[5].trimmed(), "; oriented: " + text);
                      },
                      [] { return frmLsystem::get().cmdCancel; }};
    const Box kochEdges{"Koch edge count",
                        [this](const auto& paste) {
                            openExample(4);
                            frmKoch& w = frmKoch::get();
                            inChild(&w, w.txtN, w.txtC, paste);
                            QTest::mouseClick(w.cmdCreate, Qt::LeftButton);
                        },
                        true,
                        // n edges, and the map onto the whole segment.
                        [](const QString& text) { EXPECT_EQ(g().CurrentIfs.MapCount, text.toInt() + 1); },
                        [] { return frmKoch::get().cmdCancel; }};
    const Box factor{
        "Sierpinski triangle factor",
        [this](const auto& paste) {
            openExample(3);
            frmModSier& w = frmModSier::get();
            paste(*w.txtPara[1]);
        },
        true, [](const QString& text) { EXPECT_FLOAT_EQ(frmModSier::get().FactorA, float(text.toDouble())); },
        [] { return frmModSier::get().cmdCancel; }};
    const Box matrix{"tiling matrix entry",
                     [this](const auto& paste) {
                         openExample(6);
                         frmTiling& w = frmTiling::get();
                         inChild(&w, w.txtM[0], w.txtM[1], paste);
                     },
                     true, [](const QString& text) { EXPECT_EQ(frmTiling::get().txtM[0]->text(), text); },
                     [] { return frmTiling::get().cmdCancel; }};
    const Box threshold{"gradient threshold",
                        [this](const auto& paste) {
                            main().mnuColorsGradient_Click();
                            frmPixelColoring& w = frmPixelColoring::get();
                            w.optColoring[6]->click();
                            inChild(&w, w.txtCount[1], w.txtCount[2], paste);
                        },
                        true,
                        [](const QString& text) {
                            engine::GradientSettings settings;
                            engine::nb::chosenColourMode(settings);
                            EXPECT_EQ(settings.thresholds[1], text.toInt());
                        }};
    const Box howMany{"Draw This Many",
                      [this](const auto& paste) {
                          inDialog<frmHowMany>(frmHowMany::get(), &frmHowMany::txtPlay, &frmHowMany::cmdOK,
                                               paste);
                      },
                      false,
                      [](const QString& text) {
                          EXPECT_EQ(g().DialogResult, 1);
                          EXPECT_EQ(frmHowMany::get().Points, text.toInt());
                      }};
    const Box imageSize{"fractal image size",
                        [this](const auto& paste) {
                            frmImageSize dialog(&main());
                            inDialog<frmImageSize>(dialog, &frmImageSize::txtSize, &frmImageSize::cmdOk,
                                                   paste);
                        },
                        false,
                        [](const QString& text) {
                            EXPECT_EQ(g().DialogResult, 1);
                            EXPECT_EQ(g().ImageSizeTwips, text.toInt() * 15);
                        }};
    const Box triangleWidth{"triangle width",
                            [this](const auto& paste) {
                                frmTriangle& d = frmTriangle::get();
                                inDialog<frmTriangle>(d, &frmTriangle::txtWidth, &frmTriangle::cmdOk,
                                                      [&](QLineEdit& box) {
                                                          d.optRight->click();
                                                          paste(box);
                                                      });
                            },
                            false,
                            [](const QString& text) {
                                EXPECT_EQ(g().DialogResult, 1);
                                float width = 0;
                                ASSERT_TRUE(g().SharedEvaluator.Evaluate(text, width));
                                EXPECT_FLOAT_EQ(frmTriangle::get().TriWidth, width);
                            }};
    const Box copyIndex{"palette copy index",
                        [this](const auto& paste) {
                            answers.modalDrivers.push_back([&](QDialog& d) {
                                auto& p = static_cast<frmPalette&>(d);
                                QApplication::setActiveWindow(&p);
                                QTest::mouseClick(p.cmdReorder, Qt::LeftButton);
                                paste(*p.txtCopyIndex);
                                QTest::mouseClick(p.cmdCancel, Qt::LeftButton);
                                QTest::mouseClick(p.cmdCancel, Qt::LeftButton);
                            });
                            main().mnuCodeEditPalette->trigger();
                        },
                        false, nullptr};
    const Box frameSize{"movie frame size",
                        [this](const auto& paste) {
                            // The caller reads the box after Ok; no size pasted here is in range.
                            inDialog<frmMovieSize>(frmMovieSize::get(), &frmMovieSize::txtSize,
                                                   &frmMovieSize::cmdCancel, paste);
                        },
                        false, nullptr};

    const Paste pastes[] = {
        // Only F, B, A and G, in upper case: the window's keys type nothing else, and Shift+Insert
        // is one of the keys it takes for itself.
        {letters, "F", "x9", 1, {"F", "F", "F", "F"}},
        {letters, "F", "ga", 1, {"GA", "F", "FG", "FG"}},
        {kochEdges, "3", "abc", 1, {"3", "3", "3", "3"}},
        {kochEdges, "3", "4", -1, {"4", "4", "4", "43"}},
        // A factor is typed as "0." and its decimals: no digit over the whole text or before the point.
        {factor, "0.50000", "5", -1, {"0.50000", "0.50000", "0.50000", "0.50000"}},
        {factor, "0.50000", "25", 7, {"0.50000", "0.5000025", "0.5000025", "0.5000025"}},
        {matrix, "2", "0.5", 1, {"2", "2", "2", "2"}},
        {matrix, "2", "-1", -1, {"-1", "-1", "-1", "-12"}},
        {threshold, "5", "1e3", 1, {"5", "5", "5", "5"}},
        {threshold, "5", "25", 1, {"25", "525", "525", "525"}},
        // The dialogs' filters refuse Ctrl+V's character 22 itself, as they refuse every key outside
        // their digits.
        {howMany, "10000", "-5000", 0, {"10000", "10000", "10000", "10000"}},
        {howMany, "10000", "25", 5, {"10000", "1000025", "1000025", "1000025"}},
        {imageSize, "400", "-5", 0, {"400", "400", "400", "400"}},
        {imageSize, "40", "0", 2, {"40", "400", "400", "400"}},
        {frameSize, "40", "1.5", 2, {"40", "40", "40", "40"}},
        {frameSize, "40", "0", 2, {"40", "400", "400", "400"}},
        // Ctrl+V is the editor's own key, which pastes a colour.
        {copyIndex, "5", "x1", 1, {"5", "5", "5", "5"}},
        {copyIndex, "5", "2", 1, {"5", "52", "52", "52"}},
        // The size boxes of the triangle refuse only the minus sign; Ctrl+V reaches them.
        {triangleWidth, "1", "-2", 0, {"1", "1", "1", "1"}},
        {triangleWidth, "1", "/2", 1, {"1/2", "1/2", "1/2", "1/2"}},
    };

    for (const Paste& p : pastes) {
        for (const Route route : {CtrlV, ShiftInsert, ContextMenu, Drop}) {
            SCOPED_TRACE(std::string(p.box.name) + ": \"" + p.clipboard + "\" by " + routeNames[route]);
            const QString start = QString::fromLatin1(p.start);
            const QString expected = QString::fromLatin1(p.after[route]);
            bool pasted = false;
            p.box.open([&](QLineEdit& box) {
                box.setText(start);
                focusOn(&box);
                ASSERT_TRUE(box.hasFocus());
                if (p.caret < 0)
                    box.selectAll();
                else
                    box.setCursorPosition(p.caret);
                platform::clipboardSetText(QString::fromLatin1(p.clipboard));
                answers.messages.clear();

                switch (route) {
                case CtrlV:
                    pasteKeyThroughWindow(box);
                    break;
                case ShiftInsert:
                    keyThroughWindow(box, Qt::Key_Insert, Qt::ShiftModifier);
                    break;
                case ContextMenu:
                    pasteFromContextMenu(box);
                    break;
                case Drop:
                    dropText(box, platform::clipboardText(), std::max(p.caret, 0));
                    break;
                }

                EXPECT_EQ(box.text(), expected);
                if (expected == start) {
                    // Refused: the caret and the selection as they were.
                    EXPECT_EQ(box.selectedText(), p.caret < 0 ? start : QString());
                    if (p.caret >= 0) {
                        EXPECT_EQ(box.cursorPosition(), p.caret);
                    }
                } else {
                    // Taken: the caret after what went in, as after typing it.
                    const bool whole = (route == CtrlV && p.box.menuPaste) || (p.caret < 0 && route != Drop);
                    const int at = whole ? 0 : std::max(p.caret, 0);
                    const int kept = whole ? 0 : int(start.size());
                    EXPECT_EQ(box.cursorPosition(), at + int(expected.size()) - kept);
                    EXPECT_FALSE(box.hasSelectedText());
                }
                EXPECT_TRUE(answers.messages.empty());
                pasted = true;
            });
            EXPECT_TRUE(pasted);
            if (p.box.stored) p.box.stored(expected);
            if (p.box.cancel) QTest::mouseClick(p.box.cancel(), Qt::LeftButton);
        }
    }
}
