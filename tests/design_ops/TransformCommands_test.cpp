/*
 * Fires the Design menu's rotate, scale, stretch and reflection commands on a map of the three-map
 * IFS and compares the stored coefficients, the table cells, the undo caption and the edit count
 * with worked values. The commands act on the selected map in the shared globals, so a map is
 * selected before a command is triggered. A command with a dialog blocks inside its trigger, which
 * is why the steps for the dialog are queued beforehand and run while it is shown. Undo and redo
 * share one menu action, and triggering it again goes the other way.
 */
#include "design_ops/DesignOpsFixture.h"
#include "design_ops/MapTransforms.h"
#include "design_window/frmRotate.h"
#include "design_window/frmScale.h"
#include "design_window/frmSkew.h"
#include "support/WindowKeys.h"
#include "support/Waits.h"

#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>
#include <functional>

namespace {

class TransformCommandsTest : public DesignOpsFixture {
  protected:
    // The base set-up comes first because the selection needs its maps and windows. Without a
    // selected map the map commands are disabled and a trigger would do nothing.
    void SetUp() override {
        DesignOpsFixture::SetUp();
        select(0);
    }

    // The coefficients are copied out of the record, so a row taken before a command still holds
    // the old map after it.
    static design::Coeffs row(int i) {
        const IfsRecord& ifs = g().CurrentIfs;
        return {ifs.A[i], ifs.B[i], ifs.C[i], ifs.D[i], ifs.E[i], ifs.F[i]};
    }
    // The record holds floats while the expected values may come from sines and cosines, hence a
    // tolerance. Tests that go through several roundings pass 2e-6.
    static void expectRow(int i, const design::Coeffs& m, double tolerance = 1e-6) {
        const design::Coeffs r = row(i);
        EXPECT_NEAR(r.a, m.a, tolerance);
        EXPECT_NEAR(r.b, m.b, tolerance);
        EXPECT_NEAR(r.c, m.c, tolerance);
        EXPECT_NEAR(r.d, m.d, tolerance);
        EXPECT_NEAR(r.e, m.e, tolerance);
        EXPECT_NEAR(r.f, m.f, tolerance);
    }
    // Columns 1 to 6 are the cells of a to f in that order, so the list can be compared with a
    // coefficient row written out as text.
    static QStringList cells(int i) {
        QStringList texts;
        for (int column = 1; column <= 6; ++column)
            texts << table().cell(column, i)->text();
        return texts;
    }

    // Types into a dialog's box and presses Enter.
    static void enter(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->setText(text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // The next dialog shown gets these steps.
    template <class D> void next(std::function<void(D&)> steps) {
        // The steps are captured by value because they run only when the command shows its dialog.
        // The cast is unchecked: D must be the class of the dialog that the next command opens.
        answers.modalDrivers.push_back([steps](QDialog& d) { steps(static_cast<D&>(d)); });
    }
    // A positive angle turns counterclockwise with option 0 and clockwise with option 1. The
    // option is set on each call, so the result does not depend on an earlier rotation's choice.
    void rotateBy(const QString& angle, bool right = false) {
        next<frmRotate>([angle, right](frmRotate& r) {
            r.optDirection[right ? 1 : 0]->setChecked(true);
            enter(r.txtRotate, angle);
        });
        main().mnuDesignRotate->trigger();
    }
    void scaleBy(const QString& percent) {
        next<frmScale>([percent](frmScale& s) { enter(s.txtScale, percent); });
        main().mnuDesignScale->trigger();
    }
    // Three boxes are only filled; Return in the last one submits the four values together. The
    // values are percentages for the stretches and degrees for the shears.
    void stretch(const char* h, const char* v, const char* shearH, const char* shearV) {
        next<frmSkew>([=](frmSkew& k) {
            k.txtStrHori->setText(QLatin1String(h));
            k.txtStrVert->setText(QLatin1String(v));
            k.txtSkewHori->setText(QLatin1String(shearH));
            enter(k.txtSkewVert, QLatin1String(shearV));
        });
        main().mnuDesignStretch->trigger();
    }
    // Undo and redo put back the before and after maps with the captions of the kind.
    void expectUndoRedo(const design::Coeffs& before, const design::Coeffs& after, const QString& kind) {
        // The counts 0 and 1 hold only if the caller has made exactly one edit since the count was
        // zero.
        main().mnuUndo->trigger();
        expectRow(0, before);
        EXPECT_EQ(undoCaption(), "&Redo " + kind);
        EXPECT_EQ(g().EditCount, 0);
        main().mnuUndo->trigger();
        expectRow(0, after);
        EXPECT_EQ(undoCaption(), "&Undo " + kind);
        EXPECT_EQ(g().EditCount, 1);
    }
};

// Map 0 as the fixture leaves it. It covers 0 to 0.5 on both axes, so its box centre is (0.25,
// 0.25).
const design::Coeffs half{0.5f, 0, 0, 0.5f, 0, 0};

} // namespace

TEST_F(TransformCommandsTest, RotateTurnsTheMapAboutItsBoxCentre) {
    rotateBy("90");
    // A quarter turn about (0.25, 0.25) takes (x, y) to (0.5 - y, x). With x = 0.5u and y = 0.5v
    // that is (0.5 - 0.5v, 0.5u), which gives b = -0.5, c = 0.5 and e = 0.5.
    const design::Coeffs turned{0, -0.5f, 0.5f, 0, 0.5f, 0};
    expectRow(0, turned);
    EXPECT_EQ(cells(0), (QStringList{"0.000", "-0.500", "0.500", "0.000", "0.500", "0.000"}));
    EXPECT_TRUE(g().IsMapSelected);
    EXPECT_EQ(g().SelectedMap, 0);
    EXPECT_EQ(undoCaption(), "&Undo Rotation");
    EXPECT_EQ(table().Caption(), "IFS [Three*]");
    expectUndoRedo(half, turned, "Rotation");
}

TEST_F(TransformCommandsTest, ThirtyToTheRightIsMinusThirtyToTheLeft) {
    rotateBy("30", true);
    const design::Coeffs right = row(0);
    // The first column is 0.5 times the cosine and sine of -30 degrees, about 0.433 and -0.25. The
    // negative c is what shows the clockwise turn.
    EXPECT_NEAR(right.a, 0.5 * std::cos(M_PI / 6), 1e-6);
    EXPECT_NEAR(right.c, -0.25, 1e-6);
    // The first rotation is taken back so that -30 to the left starts from the same map as 30 to
    // the right did.
    main().mnuUndo->trigger();
    rotateBy("-30");
    expectRow(0, right);
    // The direction stays chosen for the next rotation.
    rotateBy("60/2", true);
    // The box accepts an expression: 60/2 is 30, turned right on top of the map already turned by
    // -30. The square's box grows evenly when it turns, so its centre is still (0.25, 0.25).
    expectRow(0, design::rotateMap(right, -30, 0.25, 0.25), 2e-6);
}

TEST_F(TransformCommandsTest, TheScaleRotationFormShowsTheAnglesTurnedWithoutWrapping) {
    main().mnuRotation->trigger();
    select(0);
    // The coefficients cannot tell 370 degrees from 10, so angles worked out from them would read
    // 10.00. The cells must instead add the turn to the angle they had, 0 + 370, while the map
    // itself ends up as after 10 degrees.
    rotateBy("370");
    EXPECT_EQ(table().txtC[0]->text(), "370.00");
    EXPECT_EQ(table().txtD[0]->text(), "370.00");
    EXPECT_EQ(table().txta[0]->text(), "0.500");
    // The translation is no round figure here: 0.25 - 0.25 cos 10 + 0.25 sin 10 is about 0.047.
    // The cell is therefore compared with the stored value in the table's own format.
    EXPECT_EQ(table().txtE[0]->text(), design::format000(g().CurrentIfs.E[0]));
    expectRow(0, design::rotateMap(half, 10, 0.25, 0.25), 2e-6);
}

TEST_F(TransformCommandsTest, OnTheTrianglePolygonTheCentroidsImageStaysPut) {
    Globals& s = g();
    // A triangle tells the two possible pivots apart. The image's centroid lies at a height of
    // about 0.144, while the middle of its box is at about 0.217, so a turn about the box centre
    // would move the centroid.
    s.InitialPolygon = s.TrianglePoly;
    float x0 = 0, y0 = 0;
    main().centroid(x0, y0);
    // An equilateral triangle of side 1 standing on the x axis has its centroid at sqrt(3)/6, and
    // map 0 halves that.
    EXPECT_NEAR(y0, std::sqrt(3.0) / 12, 1e-6);
    rotateBy("90");
    float x1 = 0, y1 = 0;
    main().centroid(x1, y1);
    EXPECT_NEAR(x1, x0, 1e-6);
    EXPECT_NEAR(y1, y0, 1e-6);
    // An unmoved centroid alone would also fit a rotation that did nothing; c = 0.5 sin 90 proves
    // the turn.
    EXPECT_NEAR(s.CurrentIfs.C[0], 0.5, 1e-6);
}

TEST_F(TransformCommandsTest, ScaleMultipliesTheLinearPartAndRegistersALowerCaseResize) {
    Globals& s = g();
    // The translation and b are made nonzero so that the test can see b being halved with the
    // other linear coefficients while e and f stay as they are. The values go straight into the
    // record, past the table, so only the first four cells are compared below.
    s.CurrentIfs.E[0] = 0.3f;
    s.CurrentIfs.F[0] = 0.4f;
    s.CurrentIfs.B[0] = 0.2f;
    const design::Coeffs before = row(0);
    scaleBy("50");
    const design::Coeffs after{0.25f, 0.1f, 0, 0.25f, 0.3f, 0.4f};
    expectRow(0, after);
    EXPECT_EQ(cells(0).mid(0, 4), (QStringList{"0.250", "0.100", "0.000", "0.250"}));
    // The command registers its caption with a small r, whereas the captions after an undo or a
    // redo have a capital one. That is why the helper is given Resize.
    EXPECT_EQ(undoCaption(), "&Undo resize");
    expectUndoRedo(before, after, "Resize");
    // 50*2 per cent leaves the map as it is.
    scaleBy("50*2");
    expectRow(0, after);
}

TEST_F(TransformCommandsTest, InTheScaleRotationFormScaleRewritesTheRadii) {
    main().mnuRotation->trigger();
    select(0);
    // In this form the first two columns hold the lengths of the map's two column vectors, and 200
    // per cent takes both from 0.5 to 1.
    scaleBy("200");
    EXPECT_EQ(table().txta[0]->text(), "1.000");
    EXPECT_EQ(table().txtb[0]->text(), "1.000");
}

TEST_F(TransformCommandsTest, StretchAndShearAboutTheBoxCentre) {
    // Map 0 covers 0 .. 0.5: a horizontal shear of 45 about y = 0.25 moves its top left.
    stretch("100", "100", "45", "0");
    // The shear moves a point by -(y - 0.25) tan 45 in x, so b becomes -0.5 and e becomes 0.25.
    // The top left corner (0, 0.5) goes to x = -0.25 and the bottom left one to 0.25.
    const design::Coeffs sheared{0.5f, -0.5f, 0, 0.5f, 0.25f, 0};
    expectRow(0, sheared);
    EXPECT_EQ(cells(0), (QStringList{"0.500", "-0.500", "0.000", "0.500", "0.250", "0.000"}));
    EXPECT_EQ(undoCaption(), "&Undo Stretch/Shear");
    expectUndoRedo(half, sheared, "Stretch/Shear");
}

TEST_F(TransformCommandsTest, StretchDoublesTheFirstColumnOnlyAndIsOffInAChaosGame) {
    stretch("200", "100", "0", "0");
    // The translation stays 0, so the map grows from 0 .. 0.5 to 0 .. 1 with its left edge fixed,
    // not about its centre.
    expectRow(0, {1, 0, 0, 0.5f, 0, 0});
    main().mnuNewChaosGame_Click();
    EXPECT_FALSE(main().mnuDesignStretch->isEnabled());
}

TEST_F(TransformCommandsTest, ReflectionsMirrorTheMapInsideItsBox) {
    Globals& s = g();
    select(1); // x 0.5 .. 1, y 0 .. 0.5
    main().mnuDesignFlipHor->trigger();
    // Mirroring about the box centre x = 0.75 takes x to 1.5 - x, so e becomes 1.5 - 0.5 = 1.
    // These values are exact in a float, which allows a comparison without tolerance.
    EXPECT_EQ(row(1), (design::Coeffs{-0.5f, 0, 0, 0.5f, 1, 0}));
    EXPECT_EQ(table().txtE[1]->text(), "1.000");
    // The direction is -1 for a horizontal reflection and 1 for a vertical one.
    EXPECT_EQ(main().LastReflectionDirection, -1);
    EXPECT_EQ(undoCaption(), "&Undo Reflection");
    // The mirrored map fills the same box, so its left edge is still at 0.5.
    EXPECT_FLOAT_EQ(s.MapBoxes[1].xmin, 0.5f);
    main().mnuUndo->trigger();
    EXPECT_EQ(row(1), (design::Coeffs{0.5f, 0, 0, 0.5f, 0.5f, 0}));
    EXPECT_EQ(undoCaption(), "&Redo Reflection");
    main().mnuUndo->trigger();
    EXPECT_EQ(row(1).a, -0.5f);
    // The redo left the map mirrored, so this second horizontal reflection turns it back and only
    // the vertical one remains in the expected row.
    main().mnuDesignFlipHor->trigger();
    main().mnuDesignFlipVert->trigger();
    EXPECT_EQ(row(1), (design::Coeffs{0.5f, 0, 0, -0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(main().LastReflectionDirection, 1);
    // The count runs 1 for the first reflection, 0 after its undo, 1 after the redo, then 2 and 3
    // for the two that follow.
    EXPECT_EQ(s.EditCount, 3);
}

// The reflection is finished when its command returns: a key rotation that follows keeps its own
// before-copy, so its undo leaves the reflection in place.
TEST_F(TransformCommandsTest, AKeyRotationAfterAReflectionUndoesOnlyItself) {
    main().mnuDesignFlipHor->trigger();
    const design::Coeffs reflected = row(0);
    // The events go straight to the picture box with the modifiers given here, so the caller must
    // send the presses and releases of Ctrl itself.
    const auto key = [this](QEvent::Type type, int k, Qt::KeyboardModifiers mods) {
        QKeyEvent event(type, k, mods);
        QCoreApplication::sendEvent(view->picdesign, &event);
    };
    key(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
    key(QEvent::KeyPress, Qt::Key_Up, Qt::ControlModifier);
    key(QEvent::KeyRelease, Qt::Key_Up, Qt::ControlModifier);
    // Letting go of Ctrl ends the key series and makes it one edit.
    key(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(undoCaption(), "&Undo Rotation");
    EXPECT_NE(row(0), reflected);
    main().mnuUndo->trigger();
    expectRow(0, reflected);
}

TEST_F(TransformCommandsTest, AReflectionInTheScaleRotationFormRewritesTheTranslation) {
    main().mnuRotation->trigger();
    select(1);
    main().mnuDesignFlipHor->trigger();
    EXPECT_EQ(table().txtE[1]->text(), "1.000");
    EXPECT_EQ(table().txtD[1]->text(), "0.00");
    // The mirrored first column (-0.5, 0) points to 180 degrees; the second column is untouched,
    // so its angle stays 0.
    EXPECT_EQ(table().txtC[1]->text(), "180.00");
}

TEST_F(TransformCommandsTest, RefusedInputAndCancelChangeNothing) {
    Globals& s = g();
    const design::Coeffs before = row(0);
    next<frmScale>([](frmScale& d) {
        for (const char* bad : {"abc", "0", "-50", ""})
            enter(d.txtScale, QLatin1String(bad));
        QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
    });
    main().mnuDesignScale->trigger();
    next<frmSkew>([](frmSkew& d) {
        // At 90 degrees a shear would need the tangent of a right angle, which has no finite
        // value, so the input is refused.
        enter(d.txtSkewHori, "90");
        QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
    });
    main().mnuDesignStretch->trigger();
    next<frmRotate>([](frmRotate& d) {
        enter(d.txtRotate, "ninety");
        QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
    });
    main().mnuDesignRotate->trigger();
    // Four refused scales, one shear and one angle give six messages. A refused Enter leaves the
    // dialog open, which is why the steps end with Cancel.
    EXPECT_EQ(answers.messages.size(), 6u);
    // A stale OK of an earlier dialog does not act when a dialog is closed by its close box.
    scaleBy("50");
    main().mnuUndo->trigger();
    main().mnuDesignScale->trigger(); // closed without a driver
    expectRow(0, before);
    // The caption still offers the redo of the earlier resize, so the closed dialog registered no
    // edit of its own.
    EXPECT_EQ(undoCaption(), "&Redo Resize");
    EXPECT_EQ(s.EditCount, 0);
}

// Enter presses the button with the keys: on Cancel, after 90 was typed, it rotates nothing; on the
// option buttons it is the default OK's.
TEST_F(TransformCommandsTest, EnterInRotationIsTheFocusedButtons) {
    // The control is passed as a function because the dialog to look it up in is known only once
    // it is shown.
    const auto rotateWithEnterOn = [this](std::function<QWidget*(frmRotate&)> control) {
        next<frmRotate>([control](frmRotate& d) {
            QApplication::setActiveWindow(&d);
            QApplication::processEvents();
            // The typed keys go to the focused widget through the window, so the angle box must
            // have the focus before the typing starts.
            ASSERT_SOON(QApplication::focusWidget() == d.txtRotate, "the keys on d.txtRotate");
            typeThroughWindow(d, QStringLiteral("90"));
            // The limit of six tabs lets a control that Tab cannot reach fail at the check below
            // instead of looping for ever.
            for (int tabs = 0; tabs < 6 && QApplication::focusWidget() != control(d); ++tabs)
                keyThroughWindow(d, Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), control(d));
            keyThroughWindow(d, Qt::Key_Return);
            EXPECT_FALSE(d.isVisible());
        });
        main().mnuDesignRotate->trigger();
    };
    rotateWithEnterOn([](frmRotate& d) -> QWidget* { return d.cmdCancel; });
    // A result of 2 is Cancel and 1 is OK.
    EXPECT_EQ(g().DialogResult, 2);
    expectRow(0, half);
    rotateWithEnterOn([](frmRotate& d) -> QWidget* { return d.optDirection[0]; });
    EXPECT_EQ(g().DialogResult, 1);
    expectRow(0, {0, -0.5f, 0.5f, 0, 0.5f, 0});
}

TEST_F(TransformCommandsTest, EveryCommandWaitsWhileADrawingRuns) {
    g().IsDrawing = true;
    // No dialog steps are queued here, so an unchanged dialog count shows that the rotate, scale
    // and stretch commands stopped before opening anything.
    const int shown = answers.modalCount;
    for (QAction* item : {main().mnuDesignRotate, main().mnuDesignScale, main().mnuDesignStretch,
                          main().mnuDesignFlipHor, main().mnuDesignFlipVert})
        item->trigger();
    g().IsDrawing = false;
    EXPECT_EQ(answers.modalCount, shown);
    expectRow(0, half);
    EXPECT_EQ(undoCaption(), "&Undo");
}

// Each item's key, pressed in the design window.
TEST_F(TransformCommandsTest, TheShortcutsRunTheCommandsFromTheDesignWindow) {
    Globals& s = g();
    QApplication::setActiveWindow(&main());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
    QWidget* box = view->picdesign;
    box->setFocus();
    const auto press = [this, box](Qt::Key key, Qt::KeyboardModifiers mods) {
        // The test platform does not give the focus back after a dialog, as a desktop does.
        QApplication::setActiveWindow(&main());
        box->setFocus();
        QTest::keyClick(box, key, mods);
        QApplication::processEvents();
    };
    // The two reflections together are a half turn about the box centre, so the rotation by 180
    // that follows brings the original map back, whichever direction is chosen.
    press(Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(s.CurrentIfs.A[0], -0.5f);
    press(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(s.CurrentIfs.D[0], -0.5f);
    next<frmRotate>([](frmRotate& d) { enter(d.txtRotate, "180"); });
    press(Qt::Key_R, Qt::ControlModifier);
    expectRow(0, half, 2e-6);
    next<frmScale>([](frmScale& d) { enter(d.txtScale, "50"); });
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_NEAR(s.CurrentIfs.A[0], 0.25, 1e-6);
    next<frmSkew>([](frmSkew& d) {
        d.txtStrHori->setText("100");
        d.txtStrVert->setText("200");
        d.txtSkewHori->setText("0");
        enter(d.txtSkewVert, "0");
    });
    press(Qt::Key_E, Qt::ControlModifier);
    // The scale before left d at 0.25, and 200 per cent vertically doubles it.
    EXPECT_NEAR(s.CurrentIfs.D[0], 0.5, 1e-6);
    // A new map makes four, the duplicate five, and clearing one leaves four.
    press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(s.CurrentIfs.MapCount, 4);
    press(Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(s.CurrentIfs.MapCount, 5);
    press(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(s.CurrentIfs.MapCount, 4);
    EXPECT_EQ(undoCaption(), "&Undo Clear");
}

TEST_F(TransformCommandsTest, TheItemsReadAsTheMenuShowsThem) {
    const std::pair<QAction*, const char*> items[] = {
        {main().mnuDesignNew, "&New Transformation"},
        {main().mnuDesignDuplicate, "&Duplicate Transformation"},
        {main().mnuDesignClear, "&Clear Transformation"},
        {main().mnuDesignScale, "&Scale..."},
        {main().mnuDesignRotate, "&Rotate..."},
        {main().mnuDesignStretch, "&Stretch/Shear..."},
        {main().mnuDesignFlipHor, "&Horizontal Reflection"},
        {main().mnuDesignFlipVert, "&Vertical Reflection"}};
    // The keys are matched to the items by position, so both lists must keep the same order and
    // length.
    const char* keys[] = {"Ctrl+N", "Ctrl+U", "Shift+Del", "Ctrl+S", "Ctrl+R", "Ctrl+E", "Ctrl+H", "Ctrl+L"};
    for (size_t k = 0; k < std::size(items); ++k) {
        EXPECT_EQ(items[k].first->text(), items[k].second);
        EXPECT_EQ(items[k].first->shortcut().toString(), keys[k]);
    }
}

TEST_F(TransformCommandsTest, PictureAfterARotationAndAReflection) {
    const QString shots = qEnvironmentVariable("QUILLORY_SHOTS");
    // The picture is for looking at and is made only on request; without the folder the test is
    // reported as skipped.
    if (shots.isEmpty()) GTEST_SKIP() << "QUILLORY_SHOTS not set";
    // The oriented square shows which way round each map is.
    g().InitialPolygon = g().OrientedSquarePoly;
    // The window is fitted again because the images take their shape from the initial polygon,
    // which has just changed.
    main().DesignScale();
    select(2);
    rotateBy("30");
    select(1);
    main().mnuDesignFlipHor->trigger();
    main().DesignScale();
    // Pending paint events are handled first so that the grabbed picture shows the maps as last
    // edited.
    QApplication::processEvents();
    view->frame()->grab().save(QDir(shots).filePath("design_rotate_reflect.png"));
}
