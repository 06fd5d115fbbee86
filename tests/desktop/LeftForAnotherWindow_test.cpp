// Another child window, chosen from the Window menu or reached by Ctrl+F6, leaves the box being
// typed into: its value is taken at the switch, and back in its window the box is entered again. A
// window activated by a click into one of its boxes has the keys in that box, and gives them back
// to it. Keys and clicks come from the X server.
#include "design_ops/frmScaleCG.h"
#include "design_window/frmDesign.h"
#include "designers/line_tree/frmKoch.h"
#include "designers/line_tree/frmPythagorean.h"
#include "fractal_window/frmFractal.h"
#include "function_table/TableControls.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "support/CallSoon.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <vector>

// Last: it brings Xlib, whose macros would shadow Qt's names.
#include "desktop/DesktopFixture.h"

namespace {

// The program's own message box, shown for real while it lives: the window manager makes it the
// active window, and Enter from the X server answers it. Its text is kept in `message`.
class RealMessage {
  public:
    RealMessage(Keyboard& keys, QString& message, TestResponder& answers)
        : m_message(message), m_answers(answers),
          m_answer(
              [&keys, &message] {
                  const auto shown = [] {
                      const QWidget* box = QApplication::activeModalWidget();
                      return box && box->isActiveWindow();
                  };
                  if (!QTest::qWaitFor(shown, 5000)) return;
                  message = QApplication::activeModalWidget()
                                ->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))
                                ->text();
                  keys.type({XK_Return});
              },
              100) {
        platform::setResponder(nullptr);
    }
    ~RealMessage() { platform::setResponder(&m_answers); }
    RealMessage(const RealMessage&) = delete;
    RealMessage& operator=(const RealMessage&) = delete;

    bool answered() const {
        return QTest::qWaitFor([this] { return !m_message.isEmpty() && !QApplication::activeModalWidget(); },
                               5000);
    }

  private:
    QString& m_message;
    TestResponder& m_answers;
    CallSoon m_answer;
};

class LeftForAnotherWindowTest : public DesktopFixture {
  protected:
    QMdiSubWindow* active() { return main().mdiArea->activeSubWindow(); }

    // Window > Fractal, chosen with the keyboard.
    bool windowFractal() {
        return type({XK_Alt_L, XK_w}, [this] { return main().mnuWindow->isVisible(); }) &&
               type({XK_f}, [this] {
                   return active() == frmFractal::get().frame() && !main().mnuWindow->isVisible();
               });
    }

    // Ctrl+F6 until `frame` is the active child window again.
    bool ctrlF6Until(const QMdiSubWindow* frame) {
        for (int i = 0; i < 8 && active() != frame; ++i) {
            const QMdiSubWindow* was = active();
            if (!type({XK_Control_L, XK_F6}, [this, was] { return active() != was; })) return false;
        }
        return active() == frame;
    }

    // The X server's pointer clicks into a box of another child window, which comes to the front
    // with the keys in that box.
    void clickInto(QLineEdit* box) {
        ASSERT_NO_FATAL_FAILURE(clickAt(*box, box->rect().center()));
        ASSERT_TRUE(QTest::qWaitFor([box] { return QApplication::focusWidget() == box; }, 5000))
            << "the keys are in "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                            : "no control");
    }

    // A point of `widget` that no other window covers.
    static QPoint uncovered(QWidget& widget) {
        for (int y = widget.height() - 5; y > 0; y -= 10)
            for (int x = widget.width() - 5; x > 0; x -= 10)
                if (QApplication::widgetAt(widget.mapToGlobal(QPoint(x, y))) == &widget) return {x, y};
        return widget.rect().center();
    }

    // The Pythagorean trees' angle, its whole text selected for typing over.
    QLineEdit* pythagoreanAngle() {
        main().mnuDesignExample[8]->trigger();
        frmPythagorean& tree = frmPythagorean::get();
        QLineEdit* angle = tree.txtTheta;
        EXPECT_TRUE(QTest::qWaitFor([&] { return active() == tree.frame(); }, 5000));
        angle->setFocus();
        angle->selectAll();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == angle; }, 5000));
        return angle;
    }

    // Digits and periods typed, until the box shows them.
    bool typeText(QLineEdit* box, const char* text) {
        const QString wanted = QString::fromLatin1(text);
        for (QChar c : wanted)
            keys.type({c == QLatin1Char('.') ? KeySym(XK_period) : KeySym(XK_0 + c.digitValue())});
        return QTest::qWaitFor([&] { return box->text() == wanted; }, 5000);
    }
};

} // namespace

TEST_F(LeftForAnotherWindowTest, AKochEdgeLengthStaysForDrawButEnterDrawsNothing) {
    main().mnuDesignExample[4]->trigger();
    frmKoch& koch = frmKoch::get();
    ASSERT_TRUE(QTest::qWaitFor([&] { return active() == koch.frame(); }, 5000));
    koch.txtC->setFocus();
    koch.txtC->selectAll();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == koch.txtC; }, 5000));
    const QImage before = koch.picCanvas->Image();
    ASSERT_TRUE(typeText(koch.txtC, "0.3")) << koch.txtC->text().toStdString();

    ASSERT_TRUE(windowFractal());
    ASSERT_TRUE(ctrlF6Until(koch.frame()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == koch.txtC; }, 5000));
    EXPECT_EQ(koch.txtC->text().toStdString(), "0.3");
    ASSERT_TRUE(typeArrived({XK_Return})) << "Enter never reached the program";
    EXPECT_TRUE(koch.picCanvas->Image() == before) << "Enter drew a length entered with the box";
    ASSERT_NO_FATAL_FAILURE(clickAt(*koch.cmdFit, koch.cmdFit->rect().center()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return koch.picCanvas->Image() != before; }, 5000))
        << "Draw drew nothing";
    EXPECT_TRUE(answers.messages.empty());
}

TEST_F(LeftForAnotherWindowTest, ACellIsTakenAtTheSwitchAndEnteredOnTheWayBack) {
    ftable::TableBox* cell = table().txta[0];
    cell->setFocus();
    cell->selectAll();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == cell; }, 5000));
    ASSERT_TRUE(typeText(cell, "0.35")) << cell->text().toStdString();
    const int edits = g().EditCount;

    ASSERT_TRUE(windowFractal());
    EXPECT_FLOAT_EQ(g().CurrentIfs.A[0], 0.35f);
    EXPECT_EQ(g().EditCount, edits + 1);
    ASSERT_TRUE(type({XK_Alt_L, XK_w}, [this] { return main().mnuWindow->isVisible(); }));
    ASSERT_TRUE(type({XK_i}, [&] { return active() == table().frame() && !main().mnuWindow->isVisible(); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == cell; }, 5000));
    EXPECT_EQ(cell->selectedText().toStdString(), "0.350");
    EXPECT_TRUE(type({XK_2}, [&] { return cell->text() == QLatin1String("2"); }))
        << cell->text().toStdString();
}

// The IFS window activated by a click into a cell: its title bar pressed, or another window and back,
// the keys are in that cell, not in the window's first box.
TEST_F(LeftForAnotherWindowTest, TheKeysComeBackToTheCellAClickActivatedTheWindowWith) {
    ASSERT_TRUE(windowFractal());
    ftable::TableBox* cell = table().txta[0];
    ASSERT_NO_FATAL_FAILURE(clickInto(cell));
    ASSERT_EQ(active(), table().frame());
    keys.type({XK_End});
    keys.type({XK_Shift_L, XK_Home});
    ASSERT_TRUE(typeText(cell, "0.123")) << cell->text().toStdString();
    keys.type({XK_Shift_L, XK_Left});
    ASSERT_TRUE(type({XK_Shift_L, XK_Left}, [&] { return cell->selectedText() == QLatin1String("23"); }));

    ASSERT_NO_FATAL_FAILURE(clickTitleBar(*table().frame()));
    ASSERT_EQ(QApplication::focusWidget(), cell);
    EXPECT_TRUE(type({XK_9}, [&] { return cell->text() == QLatin1String("0.19"); }))
        << cell->text().toStdString();

    // Left and entered again, the cell has its whole text selected: a digit replaces it, and the
    // count box, the window's first, hears nothing.
    ASSERT_TRUE(windowFractal());
    ASSERT_TRUE(ctrlF6Until(table().frame()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == cell; }, 5000));
    EXPECT_TRUE(type({XK_7}, [&] { return cell->text() == QLatin1String("7"); }))
        << cell->text().toStdString();
    EXPECT_EQ(table().txtMaps->text(), "3");
    EXPECT_EQ(g().CurrentIfs.MapCount, 3);
}

// The moves editor gives its keys to its picture when activated, but a click into its scaling
// factor ends in the factor, the first click too.
TEST_F(LeftForAnotherWindowTest, AFirstClickIntoTheMovesEditorsFactorTakesTheDigits) {
    main().mnuNewChaosGame->trigger();
    main().mnuDesignCGMoves->trigger();
    frmScaleCG& editor = frmScaleCG::get();
    ASSERT_TRUE(QTest::qWaitFor([&] { return active() == editor.frame(); }, 5000));
    ASSERT_TRUE(windowFractal());
    ASSERT_NO_FATAL_FAILURE(clickInto(editor.txtS));
    ASSERT_EQ(active(), editor.frame());
    keys.type({XK_End});
    keys.type({XK_Shift_L, XK_Home});
    ASSERT_TRUE(typeText(editor.txtS, "0.3")) << editor.txtS->text().toStdString();
    keys.type({XK_Return});
    EXPECT_TRUE(QTest::qWaitFor([] { return g().CurrentIfs.Ratio[g().SelectedMap] == 0.3f; }, 5000));
}

// A count the box refuses as it is left: refused at the switch, with the keys back in the box, so the
// fractal window's keys never act on it.
TEST_F(LeftForAnotherWindowTest, ARefusedMapCountComesBackAtTheSwitch) {
    QLineEdit* count = table().txtMaps;
    count->setFocus();
    count->selectAll();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == count; }, 5000));
    ASSERT_TRUE(typeText(count, "0"));
    ASSERT_TRUE(type({XK_Alt_L, XK_w}, [this] { return main().mnuWindow->isVisible(); }));
    keys.type({XK_f});
    ASSERT_TRUE(QTest::qWaitFor([&] { return count->text() == QLatin1String("3"); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == count; }, 5000))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : "no control");
    EXPECT_EQ(active(), table().frame());
    ASSERT_TRUE(typeArrived({XK_Next})) << "Page Down never reached the program";
    EXPECT_EQ(g().CurrentIfs.MapCount, 3);
    EXPECT_TRUE(answers.messages.empty());
}

// An angle refused as the Window menu leaves its box: one message, which takes the activation a
// while, then the keys back in the angle, in its own window, and typing mends it.
TEST_F(LeftForAnotherWindowTest, ARefusedAngleHasTheKeysBackAfterItsMessage) {
    QLineEdit* angle = pythagoreanAngle();
    ASSERT_TRUE(typeText(angle, "200"));
    answers.messagesTakeTheActivation = true;
    ASSERT_TRUE(type({XK_Alt_L, XK_w}, [this] { return main().mnuWindow->isVisible(); }));
    keys.type({XK_f});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.messages.empty(); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == angle; }, 5000))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : "no control");
    QTest::qWait(300);
    EXPECT_EQ(QApplication::focusWidget(), angle);
    EXPECT_EQ(active(), frmPythagorean::get().frame());
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().prompt.toStdString(), "Must have 0 < angle < 90 degrees");
    keys.type({XK_End});
    keys.type({XK_BackSpace});
    EXPECT_TRUE(type({XK_BackSpace}, [&] { return angle->text() == QLatin1String("2"); }))
        << angle->text().toStdString();
}

// Draw on the toolbar leaves the angle by showing the fractal window. Refused, the angle is entered
// again as after any leave: its whole text selected, after the click that first entered it, and the
// next digit types over it. The message is the program's own box, which the window manager makes
// the active window until a key answers it.
TEST_F(LeftForAnotherWindowTest, AnAngleRefusedByTheToolbarsDrawIsEnteredAgain) {
    main().mnuDesignExample[8]->trigger();
    frmPythagorean& tree = frmPythagorean::get();
    QLineEdit* angle = tree.txtTheta;
    ASSERT_TRUE(QTest::qWaitFor([&] { return active() == tree.frame(); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickInto(angle));
    angle->selectAll();
    ASSERT_TRUE(typeText(angle, "200"));
    QString message;
    {
        const RealMessage real(keys, message, answers);
        // The drawing that follows stops at once.
        QTimer stop;
        QObject::connect(&stop, &QTimer::timeout, [this] { g().IsDrawing = false; });
        stop.start(1);
        QWidget& draw = *main().Toolbar->widgetForAction(main().ToolbarButtons[MDIForm1::tbDraw]);
        ASSERT_NO_FATAL_FAILURE(clickAt(draw, draw.rect().center()));
        ASSERT_TRUE(real.answered());
    }
    EXPECT_EQ(message.toStdString(), "Must have 0 < angle < 90 degrees");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == angle; }, 5000))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : "no control");
    QTest::qWait(300);
    EXPECT_EQ(QApplication::focusWidget(), angle);
    EXPECT_EQ(angle->selectedText().toStdString(), "200");
    EXPECT_TRUE(type({XK_3}, [&] { return angle->text() == QLatin1String("3"); }))
        << angle->text().toStdString();
}

// Draw on the toolbar takes a design bound typed into the table before anything else, the box keeping
// the keys. Refused, the bound is entered again once its message is answered and the window manager
// has made the main window active again: its whole text selected, after the click that first entered
// it.
TEST_F(LeftForAnotherWindowTest, ADesignBoundRefusedByTheToolbarsDrawIsEnteredAgain) {
    QLineEdit* xMin = table().txtDesign[2];
    ASSERT_TRUE(xMin->isVisible());
    ASSERT_NO_FATAL_FAILURE(clickInto(xMin));
    xMin->selectAll();
    ASSERT_TRUE(typeText(xMin, "5"));
    QString message;
    {
        const RealMessage real(keys, message, answers);
        QWidget& draw = *main().Toolbar->widgetForAction(main().ToolbarButtons[MDIForm1::tbDraw]);
        ASSERT_NO_FATAL_FAILURE(clickAt(draw, draw.rect().center()));
        ASSERT_TRUE(real.answered());
    }
    EXPECT_EQ(message.toStdString(), "Invalid number");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return main().isActiveWindow() && QApplication::focusWidget() == xMin; }, 5000))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : "no control");
    QTest::qWait(300);
    EXPECT_EQ(xMin->selectedText(), xMin->text());
    EXPECT_TRUE(type({XK_0}, [&] { return xMin->text() == QLatin1String("0"); }))
        << xMin->text().toStdString();
}

// A count refused as the pointer clicks into the picture being drawn: the keys are back in the box
// at once, its window in front, while the drawing runs on.
TEST_F(LeftForAnotherWindowTest, ACountRefusedDuringADrawingHasTheKeysBackAtOnce) {
    QLineEdit* count = table().txtMaps;
    bool ran = false;
    const CallSoon during(
        [&] {
            ran = true;
            ASSERT_NO_FATAL_FAILURE(clickInto(count));
            count->selectAll();
            ASSERT_TRUE(typeText(count, "0"));
            platform::PictureBox* picture = frmFractal::get().picfractal;
            // The refusal wins over the click, which reaches no widget: the count in force back in
            // the box tells that it arrived.
            const QPoint at = picture->mapToGlobal(uncovered(*picture));
            keys.click(at.x(), at.y());
            EXPECT_TRUE(QTest::qWaitFor([&] { return count->text() == QLatin1String("3"); }, 5000))
                << count->text().toStdString();
            EXPECT_EQ(QApplication::focusWidget(), count)
                << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                                : "no control");
            EXPECT_EQ(active(), table().frame());
            EXPECT_TRUE(g().IsDrawing);
            g().IsDrawing = false;
        },
        300);
    main().mnuRun->trigger();
    ASSERT_TRUE(ran);
    QTest::qWait(300);
    EXPECT_EQ(QApplication::focusWidget(), count);
    EXPECT_EQ(active(), table().frame());
    EXPECT_TRUE(answers.messages.empty());
}

// Ctrl+F6 leaves a bound it refuses: one message, then the table is the front window with the keys
// in the bound.
// A guard of the rule, not a test of a known fault: the code before a refusal gave the keys back at
// once, whatever loop ran, passed it too.
TEST_F(LeftForAnotherWindowTest, ABoundRefusedByCtrlF6KeepsItsWindowInFront) {
    main().mnuWin[2]->trigger();
    main().mnuWin[1]->trigger();
    QLineEdit* xMin = table().txtWin[2];
    ASSERT_NO_FATAL_FAILURE(clickInto(xMin));
    xMin->selectAll();
    ASSERT_TRUE(typeText(xMin, "99"));
    answers.messagesTakeTheActivation = true;
    ASSERT_TRUE(type({XK_Control_L, XK_F6}, [this] { return !answers.messages.empty(); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == xMin; }, 5000))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : "no control");
    QTest::qWait(300);
    EXPECT_EQ(QApplication::focusWidget(), xMin);
    EXPECT_EQ(active(), table().frame());
    EXPECT_EQ(main().mdiArea->subWindowList(QMdiArea::StackingOrder).last(), table().frame());
    EXPECT_EQ(answers.messages.size(), 1u);
}

// In a chaos game, Ctrl+F6 through the windows gives the design window its keys: Page Down widens
// its view.
TEST_F(LeftForAnotherWindowTest, CtrlF6GivesAChaosGamesDesignWindowItsKeys) {
    main().mnuNewChaosGame->trigger();
    ASSERT_TRUE(QTest::qWaitFor([] { return g().ChaosGameMode == 1; }, 5000));
    main().mnuWin[0]->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return active() == table().frame(); }, 5000));
    ASSERT_TRUE(ctrlF6Until(frmDesign::get().frame()));
    const float width = g().DesignXMax - g().DesignXMin;
    EXPECT_TRUE(type({XK_Next}, [&] { return g().DesignXMax - g().DesignXMin > width; }))
        << "the keys in "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : "nothing");
}

// Koch's IFS, then the Pythagorean trees with an angle they refuse, and a click into a cell of the
// table: one message, the keys back in the angle, and the cell, whose entry the refusal took back,
// commits nothing of its rounded text.
// A guard of the rule, not a test of a known fault: the code before a cell committed only what was
// typed since its own entry passed it too, on this display.
TEST_F(LeftForAnotherWindowTest, ACellClickedPastARefusedAngleCommitsNothing) {
    main().mnuDesignExample[4]->trigger();
    frmKoch& koch = frmKoch::get();
    ASSERT_TRUE(QTest::qWaitFor([&] { return active() == koch.frame(); }, 5000));
    koch.cmdCreate->click();
    ASSERT_EQ(table().txta[0]->text().toStdString(), "0.333");
    koch.cmdClose->click();
    answers.messageAnswers = {platform::vbOK};
    QLineEdit* angle = pythagoreanAngle();
    ASSERT_TRUE(typeText(angle, "95"));
    const IfsRecord before = g().CurrentIfs;
    const int edits = g().EditCount;
    const QString caption = table().Caption();
    answers.messages.clear();
    answers.messageAnswers.clear();
    answers.messagesTakeTheActivation = true;

    ftable::TableBox* cell = table().txta[0];
    ASSERT_TRUE(cell->visibleRegion().contains(cell->rect().center())) << "the cell can be clicked";
    // A person's click: the button is let go a moment after it went down.
    const QPoint at = cell->mapToGlobal(cell->rect().center());
    keys.pressButton(at.x(), at.y());
    QTest::qWait(150);
    keys.releaseButton();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.messages.empty(); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == angle; }, 5000));
    QTest::qWait(300);
    EXPECT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(g().CurrentIfs.A[0], before.A[0]);
    EXPECT_EQ(g().EditCount, edits);
    EXPECT_EQ(table().Caption().toStdString(), caption.toStdString());
    EXPECT_NE(main().mnuUndo->text().toStdString(), "&Undo Text Entry");
}

// The program's end destroys its windows with a changed factor still in the box, the keys in it:
// the window system tells of no deactivation first, and no leaving reaches forms that are going. The
// program's state goes with the main window: a factor taken as the windows go would be written
// into a state that is no more, and the program would fail there.
TEST_F(LeftForAnotherWindowTest, NoBoxIsLeftAsTheMainWindowIsDestroyed) {
    main().mnuNewChaosGame->trigger();
    main().mnuDesignCGMoves->trigger();
    frmScaleCG& editor = frmScaleCG::get();
    ASSERT_TRUE(QTest::qWaitFor([&] { return active() == editor.frame(); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickInto(editor.txtS));
    keys.type({XK_End});
    keys.type({XK_Shift_L, XK_Home});
    ASSERT_TRUE(typeText(editor.txtS, "0.3"));
    // A factor taken writes itself back into the box and into the table, in their format.
    QStringList written;
    std::vector<QLineEdit*> boxes{editor.txtS};
    if (g().SelectedMap >= 0) boxes.push_back(table().txtE[static_cast<std::size_t>(g().SelectedMap)]);
    for (QLineEdit* box : boxes)
        QObject::connect(box, &QLineEdit::textChanged, box,
                         [&written, box](const QString& text) { written << box->objectName() + " " + text; });
    window.reset();
    EXPECT_FALSE(MDIForm1::exists());
    EXPECT_TRUE(written.isEmpty()) << "a LostFocus took the factor as the windows went: "
                                   << written.join(QStringLiteral(", ")).toStdString();
}

// The unsaved-work question before a designer takes the activation while it is asked; the designer
// then opens as it does without it: its angle entered, its whole text selected for typing over.
TEST_F(LeftForAnotherWindowTest, ThePythagoreanAngleOpenedAfterTheQuestionIsTypedOver) {
    main().mnuDesignNew->trigger();
    ASSERT_TRUE(main().globals.currentIfsUnsaved());
    QString message;
    {
        RealMessage question(keys, message, answers);
        main().mnuDesignExample[8]->trigger();
        ASSERT_TRUE(question.answered()) << "the question was never answered";
    }
    EXPECT_TRUE(message.contains(QLatin1String("has not been saved"))) << message.toStdString();
    QLineEdit* angle = frmPythagorean::get().txtTheta;
    ASSERT_TRUE(QTest::qWaitFor([&] { return active() == frmPythagorean::get().frame(); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == angle; }, 5000))
        << "the angle never had the keys";
    ASSERT_TRUE(typeText(angle, "95")) << angle->text().toStdString();
}
