/*
 * Works the figure dialogs with real mouse and key events and checks what they store, refuse,
 * preview and put back. A test hands its steps to show, which queues them as a driver and then
 * runs the dialog modally; the steps end by closing it, and the checks after show read the
 * results. Answers to colour choices are queued before the click that asks for them, and messages
 * are collected for expectError. The dialogs are shared instances obtained with get() and report
 * through g(), where DialogResult is 1 after OK and 2 after Cancel or the close box, so values
 * from one showing can carry over into the next within a test.
 */
#include "figures/frmCircle.h"
#include "figures/frmLine.h"
#include "figures/frmPolygon.h"
#include "figures/frmPolygonDesign.h"
#include "figures/frmRectangle.h"
#include "figures/frmTriangle.h"
#include "platform/PictureBox.h"
#include "support/ProgramFixture.h"
#include "support/Waits.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>

using namespace platform;

namespace {

class FigureDialogsTest : public ProgramFixture {
  protected:
    // Shows the dialog modally; `drive` works it with real events while it is up.
    template <class D> void show(D& dialog, std::function<void(D&)> drive) {
        answers.modalDrivers.push_back([&dialog, drive](QDialog&) {
            // Without an active window and a round of events, the focus checks and typed keys in
            // drive would not reach the dialog's boxes.
            QApplication::setActiveWindow(&dialog);
            QApplication::processEvents();
            drive(dialog);
        });
        runModal(dialog);
    }

    // On the left end of the button, where check and option buttons have their mark.
    static void click(QAbstractButton* b) {
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    }
    // Types into a box as a user does: the box gets the focus first.
    static void type(QLineEdit* box, const QString& text) {
        // The selection makes the first key replace the old text. Going through focus and key
        // events differs from setText, which neither moves the focus nor passes through the filter
        // for typed characters.
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    void answerColour(ColorLong colour) { answers.colourAnswers.push_back(ColorAnswer{colour, {}}); }
    // The message last shown, with the figure dialogs' title and icon.
    void expectError(const QString& text) {
        ASSERT_FALSE(answers.messages.empty());
        EXPECT_EQ(answers.lastMessage().prompt, text);
        EXPECT_EQ(answers.lastMessage().title, QStringLiteral("Error"));
        EXPECT_EQ(answers.lastMessage().style, vbExclamation);
    }
    // The first two items of the colour menu act as a pair: the dialogs' colour check box selects
    // the second when ticked and the first when not.
    QAction* ifsColours() { return main().mnuDrawDetColorItems[0]; }
    QAction* imageColours() { return main().mnuDrawDetColorItems[1]; }
};

TEST_F(FigureDialogsTest, RectangleSquareCopiesTheWidthAndOkStoresIt) {
    frmRectangle& d = frmRectangle::get();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Rectangle"));
    show<frmRectangle>(d, [](frmRectangle& d) {
        EXPECT_TRUE(d.optsquare->isChecked());
        EXPECT_TRUE(d.optOutline->isChecked());
        EXPECT_EQ(d.focusWidget(), d.txtX);
        EXPECT_EQ(d.txtX->selectedText(), QStringLiteral("0"));
        // Square is the default shape, so the typed width is copied into the height box at once.
        type(d.txtWidth, QStringLiteral("2"));
        EXPECT_EQ(d.txtHeight->text(), QStringLiteral("2"));
        // Rectangle, height 3, then Square again: the width text comes back into the height box.
        click(d.optRectangle);
        d.txtHeight->setText(QStringLiteral("3"));
        EXPECT_EQ(d.txtWidth->text(), QStringLiteral("2"));
        click(d.optsquare);
        EXPECT_EQ(d.txtHeight->text(), QStringLiteral("2"));
        // The width already reads 2, so setting it again raises no textChanged, and the unreadable
        // height is still there when Enter is pressed.
        d.txtHeight->setText(QStringLiteral("junk"));
        d.txtWidth->setText(QStringLiteral("2"));
        // Enter presses OK wherever the focus is; the height box is not read for a square.
        d.txtX->setFocus();
        QTest::keyClick(d.txtX, Qt::Key_Return);
    });
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_EQ(g().DialogResult, 1);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.RectWidth, 2.0f);
    // The height comes from the width, not from its own box.
    EXPECT_EQ(d.RectHeight, 2.0f);
}

TEST_F(FigureDialogsTest, ShapeDialogsRefuseBadBoxesAndKeepEarlierValues) {
    // One refused entry: setUp spoils a box, ok presses the button, and focus names the box that
    // must receive the keys, which also tells the loop which dialog to run.
    struct Case {
        std::function<void()> setUp;
        std::function<void()> ok;
        QString message;
        std::function<QWidget*()> focus;
    };
    frmRectangle& r = frmRectangle::get();
    frmCircle& c = frmCircle::get();
    frmPolygon& p = frmPolygon::get();
    // The cases run in order on the same three dialogs and rely on Cancel to restore the texts
    // between them. \"1-2\" is evaluated as an expression to -1 and so fails for its sign, while
    // \"a\" and \"(1\" cannot be evaluated at all.
    const std::vector<Case> cases = {
        {[&] { r.txtX->setText("a"); }, [&] { click(r.cmdOk); }, "Cannot evaluate expression for x.  ",
         [&] { return r.txtX; }},
        {[&] { r.txtWidth->setText("1-2"); }, [&] { click(r.cmdOk); }, "Width must be positive.  ",
         [&] { return r.txtWidth; }},
        {[&] {
             click(r.optRectangle);
             r.txtX->setText("0.25");
             r.txtHeight->setText("0");
         },
         [&] { click(r.cmdOk); }, "Height must be positive.  ", [&] { return r.txtHeight; }},
        {[&] { c.txtY->setText("(1"); }, [&] { click(c.cmdOk); }, "Cannot evaluate expression for y",
         [&] { return c.txtY; }},
        {[&] { c.txtRadius->setText("-1"); }, [&] { click(c.cmdOk); }, "Radius must be positive  ",
         [&] { return c.txtRadius; }},
        {[&] { p.txtWidth->setText("0"); }, [&] { click(p.cmdOk); }, "Width must be positive.  ",
         [&] { return p.txtWidth; }},
    };
    for (const Case& k : cases) {
        answers.messages.clear();
        FigureDialog* dialog = k.focus()->window() == &r   ? static_cast<FigureDialog*>(&r)
                               : k.focus()->window() == &c ? static_cast<FigureDialog*>(&c)
                                                           : static_cast<FigureDialog*>(&p);
        // Reset so that the 2 checked below must come from this showing and not from the one
        // before.
        g().DialogResult = 0;
        // Capturing by reference is enough, because runModal uses the driver before k and dialog
        // go out of scope.
        answers.modalDrivers.push_back([&](QDialog&) {
            k.setUp();
            k.ok();
            EXPECT_TRUE(dialog->isVisible()); // refused: the dialog stays open
            EXPECT_EQ(dialog->focusWidget(), k.focus());
            click(dialog->cmdCancel);
        });
        runModal(*dialog);
        expectError(k.message);
        EXPECT_EQ(g().DialogResult, 2);
    }
    // The boxes before the refused one kept their new values, Cancel or not.
    EXPECT_EQ(r.CornerX, 0.25f);
    EXPECT_EQ(r.RectWidth, 1.0f);
}

TEST_F(FigureDialogsTest, CancelPutsBackColoursOptionsTextsThicknessAndMenu) {
    frmRectangle& d = frmRectangle::get();
    // The showing changes the colours, fill, thickness, shape, texts and menu before cancelling,
    // so the checks after it cover the whole saved state.
    show<frmRectangle>(d, [this](frmRectangle& d) {
        EXPECT_FALSE(d.chkColor->isChecked());
        // A right-button release over "Fill Color": fill and line take the colour, Filled is chosen.
        answerColour(vbRed);
        QTest::mouseClick(d.cmdColor, Qt::RightButton);
        EXPECT_EQ(g().RectFillColor, vbRed);
        EXPECT_EQ(g().RectLineColor, vbRed);
        EXPECT_TRUE(d.optFilled->isChecked());
        EXPECT_EQ(d.picColor->Point(400, 400), vbRed);
        // A left click on the fill button chooses the fill alone.
        answerColour(vbBlue);
        click(d.cmdColor);
        EXPECT_EQ(g().RectFillColor, vbBlue);
        EXPECT_EQ(g().RectLineColor, vbRed);
        // Index 14 stands for a thickness of 15, since the list starts at 1; the preview still
        // draws with 9.
        d.cmbThickness->setCurrentIndex(14);
        EXPECT_EQ(d.picColor->DrawWidth(), 9); // the preview pen stops at 9 pixels
        click(d.optRectangle);
        d.txtX->setText("5");
        d.txtHeight->setText("4");
        // The check box switches the main window's menu at once, without waiting for OK, which is
        // why Cancel has to switch it back.
        click(d.chkColor);
        EXPECT_TRUE(imageColours()->isChecked());
        EXPECT_FALSE(ifsColours()->isChecked());
        click(d.cmdCancel);
    });
    EXPECT_EQ(g().DialogResult, 2);
    EXPECT_EQ(g().RectFillColor, 0);
    EXPECT_EQ(g().RectLineColor, 0);
    EXPECT_TRUE(d.optOutline->isChecked());
    EXPECT_TRUE(d.optsquare->isChecked());
    EXPECT_EQ(d.txtX->text(), QStringLiteral("0"));
    EXPECT_EQ(d.txtHeight->text(), QStringLiteral("1"));
    EXPECT_EQ(d.cmbThickness->currentIndex(), 0);
    EXPECT_TRUE(ifsColours()->isChecked());
    EXPECT_FALSE(imageColours()->isChecked());
}

TEST_F(FigureDialogsTest, CloseBoxUnloadsAndTheNextShowingStartsFromTheDefaults) {
    frmRectangle& d = frmRectangle::get();
    // Confirms a green line first, so that the next showing has a saved colour that differs from
    // the default black.
    show<frmRectangle>(d, [this](frmRectangle& d) {
        answerColour(vbGreen);
        click(d.cmLineColor);
        click(d.cmdOk);
    });
    EXPECT_EQ(g().RectLineColor, vbGreen);
    EXPECT_EQ(g().DialogResult, 1);
    // Escape does nothing; the close box restores and unloads.
    show<frmRectangle>(d, [](frmRectangle& d) {
        d.txtWidth->setText("7");
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        d.close();
    });
    EXPECT_EQ(g().DialogResult, 2);
    // The form is unloaded but the object remains, so its boxes can still be read, and they hold
    // the texts from activation again.
    EXPECT_FALSE(d.Loaded());
    EXPECT_EQ(d.txtWidth->text(), QStringLiteral("1"));
    EXPECT_EQ(g().RectLineColor, vbGreen); // put back as saved at activation
    // Calling get() on an unloaded form loads it again, and it is this load, not the closing, that
    // resets the colour.
    frmRectangle::get();
    EXPECT_EQ(g().RectLineColor, 0); // the load sets it black again

    // The circle's load sets its public values again.
    frmCircle& c = frmCircle::get();
    EXPECT_EQ(c.CenterX, 0.5f);
    // Closing does not restore this value: the 3 survives it and gives way to 0.5 at the next
    // load.
    c.CenterX = 3;
    show<frmCircle>(c, [](frmCircle& c) { c.close(); });
    EXPECT_EQ(c.CenterX, 3.0f);
    frmCircle::get();
    EXPECT_EQ(c.CenterX, 0.5f);
    EXPECT_EQ(c.Radius, 0.5f);
}

TEST_F(FigureDialogsTest, ColourCheckFollowsTheMenuAndSwitchesIt) {
    // The menu is set before get() and the showing, because the check box takes its state from the
    // menu on activation.
    imageColours()->setChecked(true);
    ifsColours()->setChecked(false);
    main().DetColorsSaved = true;
    frmLine& d = frmLine::get();
    EXPECT_EQ(d.chkColor->text(), QStringLiteral("Use Line Color"));
    show<frmLine>(d, [this](frmLine& d) {
        // The box became checked on activation, which forgets a saved choice.
        EXPECT_TRUE(d.chkColor->isChecked());
        EXPECT_FALSE(main().DetColorsSaved);
        main().DetColorsSaved = true;
        // The clicks alternate between unticking and ticking. DetColorsSaved stays true after the
        // first and turns false after the second, so ticking is what clears it.
        click(d.chkColor);
        EXPECT_TRUE(ifsColours()->isChecked());
        EXPECT_FALSE(imageColours()->isChecked());
        EXPECT_TRUE(main().DetColorsSaved); // unticking leaves the saved choice alone
        click(d.chkColor);
        EXPECT_FALSE(main().DetColorsSaved);
        click(d.chkColor);
        click(d.cmdCancel);
    });
    // The last click had left the IFS colours chosen; Cancel returns to the menu state found at
    // activation.
    EXPECT_TRUE(imageColours()->isChecked());
    EXPECT_FALSE(ifsColours()->isChecked());
}

TEST_F(FigureDialogsTest, NumberBoxesSelectFromTheKeyboardButNotOnAClick) {
    frmCircle& d = frmCircle::get();
    show<frmCircle>(d, [](frmCircle& d) {
        // The point near the left edge gives the box the focus by mouse. Text is selected when the
        // focus arrives through the keyboard, as with the Tab below, so a click can place the
        // cursor freely.
        QTest::mouseClick(d.txtY, Qt::LeftButton, {}, QPoint(2, 5));
        QApplication::processEvents();
        EXPECT_TRUE(d.txtY->selectedText().isEmpty());
        QTest::keyClick(d.txtY, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_SOON(d.focusWidget() == d.txtRadius, "the keys on d.txtRadius");
        EXPECT_EQ(d.txtRadius->selectedText(), QStringLiteral("0.5"));
        click(d.cmdOk);
    });
    EXPECT_EQ(g().DialogResult, 1);
}

TEST_F(FigureDialogsTest, CircleFillColourWithTheRightButtonColoursTheEdgeAndFills) {
    frmCircle& d = frmCircle::get();
    show<frmCircle>(d, [this](frmCircle& d) {
        EXPECT_EQ(d.picColor->FillStyle(), vbFSTransparent);
        answerColour(vbRed);
        // A right click on the preview itself acts like one on the fill button: it colours both
        // the fill and the edge and selects Filled.
        QTest::mouseClick(d.picColor, Qt::RightButton);
        EXPECT_EQ(g().CircleFillColor, vbRed);
        EXPECT_EQ(g().CircleLineColor, vbRed);
        EXPECT_TRUE(d.optFilled->isChecked());
        EXPECT_EQ(d.picColor->FillStyle(), vbFSSolid);
        EXPECT_EQ(d.picColor->Point(300, 300), vbRed);
        // Choosing the outline empties the preview, but the fill colour chosen before is not
        // needed for that check: the middle simply shows the background.
        click(d.optOutline);
        EXPECT_EQ(d.picColor->FillStyle(), vbFSTransparent);
        EXPECT_EQ(d.picColor->Point(300, 300), d.picColor->BackColor());
        type(d.txtRadius, "0.25");
        click(d.cmdOk);
    });
    EXPECT_EQ(d.Radius, 0.25f);
    // One colour request served both the fill and the edge.
    EXPECT_EQ(answers.colours.size(), 1u);
}

// The first showing of a shape dialog gives its first box the keys with its text selected: a number
// typed at once replaces it, and Enter takes it.
TEST_F(FigureDialogsTest, TheFirstShowingGivesTheFirstBoxTheKeys) {
    const struct {
        const char* name;
        ShapeFigureDialog* dialog;
        // Points into the dialog, so it can be read after the showing has ended and OK has stored
        // the number.
        const float* x;
    } cases[] = {
        {"triangle", &frmTriangle::get(), &frmTriangle::get().CornerX},
        {"rectangle", &frmRectangle::get(), &frmRectangle::get().CornerX},
        {"circle", &frmCircle::get(), &frmCircle::get().CenterX},
        {"regular polygon", &frmPolygon::get(), &frmPolygon::get().VertexX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show<ShapeFigureDialog>(*c.dialog, [](ShapeFigureDialog& d) {
            EXPECT_EQ(QApplication::focusWidget(), d.txtX);
            EXPECT_EQ(d.txtX->selectedText(), d.txtX->text());
            // The keys go to the window and not to a particular box, so they arrive at txtX just
            // when it truly has the focus. The 5 replaces the selected text and Return accepts it.
            QTest::keyClick(d.windowHandle(), Qt::Key_5);
            QTest::keyClick(d.windowHandle(), Qt::Key_Return);
        });
        EXPECT_EQ(g().DialogResult, 1);
        EXPECT_FLOAT_EQ(*c.x, 5);
    }
}

TEST_F(FigureDialogsTest, TriangleEquilateralCouplesWidthAndHeight) {
    frmTriangle& d = frmTriangle::get();
    show<frmTriangle>(d, [](frmTriangle& d) {
        EXPECT_TRUE(d.optEquil->isChecked());
        EXPECT_FALSE(d.frmCoord->isVisible());
        // In an equilateral triangle the height is the width times sqrt(3) / 2: a width of 2 gives
        // 1.73205. The other way round, a height of 3 gives 3 * 2 / sqrt(3) = 3.46410. The box
        // being typed in drives the other one.
        type(d.txtWidth, "2");
        EXPECT_EQ(d.txtHeight->text(), QStringLiteral("1.73205"));
        type(d.txtHeight, "3");
        EXPECT_EQ(d.txtWidth->text(), QStringLiteral("3.46410"));
        d.txtWidth->setFocus();
        QApplication::processEvents();
        // An empty width empties the height too, instead of putting a 0 there.
        d.txtWidth->clear();
        EXPECT_TRUE(d.txtHeight->text().isEmpty());
        // A minus sign cannot be typed into the size boxes.
        type(d.txtWidth, "-1/2");
        EXPECT_EQ(d.txtWidth->text(), QStringLiteral("1/2"));
        // Choosing Equilateral again puts in the height of the leading number (1), full precision.
        click(d.optRight);
        // A right triangle has independent sides, so typing 5 leaves the height at 0.43301, the
        // value computed earlier from 1/2 as 0.5 * 0.866025.
        type(d.txtWidth, "5");
        EXPECT_EQ(d.txtHeight->text(), QStringLiteral("0.43301"));
        d.txtWidth->setText("1/2");
        click(d.optEquil);
        EXPECT_EQ(d.txtHeight->text(), QStringLiteral("0.866025403784439"));
        click(d.cmdOk);
    });
    EXPECT_EQ(g().DialogResult, 1);
    EXPECT_FLOAT_EQ(d.TriWidth, 0.5f);
    // OK evaluates the width 1/2 as 0.5 and derives the height from it, about 0.433. The
    // 0.866025403784439 shown in the height box is not what gets stored.
    EXPECT_FLOAT_EQ(d.TriHeight, 0.5f * std::sqrt(3.0f) / 2);
}

TEST_F(FigureDialogsTest, TriangleRightAndArbitrary) {
    frmTriangle& d = frmTriangle::get();
    show<frmTriangle>(d, [this](frmTriangle& d) {
        click(d.optRight);
        // A right triangle reads its height box, so the 0 is refused there and the 2 entered after
        // it is stored.
        d.txtHeight->setText("0");
        click(d.cmdOk);
        expectError("Height must be positive.  ");
        EXPECT_EQ(d.focusWidget(), d.txtHeight);
        d.txtHeight->setText("2");
        click(d.cmdOk);
    });
    EXPECT_EQ(d.TriHeight, 2.0f);
    show<frmTriangle>(d, [this](frmTriangle& d) {
        click(d.optGeneral);
        // The three-point type swaps the corner frame for the coordinate frame and moves the focus
        // into the first coordinate.
        EXPECT_TRUE(d.frmCoord->isVisible());
        EXPECT_FALSE(d.frmCorner->isVisible());
        EXPECT_EQ(d.focusWidget(), d.txtPoints[0]);
        d.txtPoints[2]->setText("a");
        click(d.cmdOk);
        expectError("Cannot evaluate one of the coordinates.   ");
        // The focus goes to the first coordinate box although the third holds the bad text; the
        // message does not name a box either.
        EXPECT_EQ(d.focusWidget(), d.txtPoints[0]);
        d.txtPoints[2]->setText("2");
        // The corner box is hidden for this type and is not read, so CornerX is still 0 after OK.
        d.txtX->setText("9");
        click(d.cmdOk);
    });
    EXPECT_EQ(g().DialogResult, 1);
    // The array holds x and y in turn for three points. Just the x of the second point was edited,
    // to 2, and the other five numbers are the dialog's defaults.
    const std::array<float, 6> expected{0, 0, 2, std::sqrt(3.0f) / 2, 1, 0};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(g().TriangleVertices[i], expected[i]);
    EXPECT_EQ(d.CornerX, 0.0f); // an arbitrary triangle leaves the corner alone
    EXPECT_EQ(d.TriHeight, 2.0f);
    // Cancel from Arbitrary brings the type chosen at activation back.
    show<frmTriangle>(d, [](frmTriangle& d) {
        click(d.optEquil);
        click(d.cmdCancel);
    });
    EXPECT_TRUE(d.optGeneral->isChecked());
}

TEST_F(FigureDialogsTest, RegularPolygonCancelRestoresTheSides) {
    frmPolygon& d = frmPolygon::get();
    show<frmPolygon>(d, [](frmPolygon& d) {
        EXPECT_EQ(d.sides(), 3);
        // OptSides is indexed by the number of sides, so entry 6 selects the hexagon.
        click(d.OptSides[6]);
        EXPECT_EQ(d.sides(), 6);
        EXPECT_NE(d.focusWidget(), d.picColor) << "the colour acts on no key";
        click(d.cmdCancel);
    });
    EXPECT_EQ(d.sides(), 3);
    show<frmPolygon>(d, [](frmPolygon& d) {
        click(d.OptSides[4]);
        // A square standing on its base: its bottom edge is drawn, its middle left empty.
        const int h = d.picColor->pixelHeight();
        // Finds the row of the square's lower edge: the corners lie on a circle around the middle
        // with radius round(h / 2 - 3), 45 degrees from the vertical. For h = 100 the radius is 47
        // and the row is 50 + 47 * 0.7071 = 83.2, rounded to 83.
        const int bottom =
            static_cast<int>(std::nearbyint(h / 2.0 + std::round(h / 2.0 - 3) * std::cos(M_PI / 4)));
        EXPECT_NE(d.picColor->Point(h / 2, bottom), d.picColor->BackColor());
        EXPECT_EQ(d.picColor->Point(h / 2, h / 2), d.picColor->BackColor());
        type(d.txtWidth, "2");
        click(d.cmdOk);
    });
    EXPECT_EQ(d.sides(), 4);
    EXPECT_EQ(d.BaseWidth, 2.0f);
}

TEST_F(FigureDialogsTest, LineThicknessSetsTheFigureWidthAtOnce) {
    frmLine& d = frmLine::get();
    EXPECT_EQ(d.cmdOk->text(), QStringLiteral("Ok"));
    show<frmLine>(d, [this](frmLine& d) {
        d.cmbWidth->setCurrentIndex(14);
        // The global width changes with the selection, before OK, so Cancel must put it back to 1.
        // This preview draws the full 15 pixels.
        EXPECT_EQ(g().FigureLineWidth, 15);
        EXPECT_EQ(d.picColor->DrawWidth(), 15);
        // The points are compared by value: 0.5 and 1/2 are different texts for the same x, and
        // the y boxes still hold equal defaults, so the line would have no length.
        type(d.txtX1, "0.5");
        type(d.txtX2, "1/2");
        click(d.cmdOk);
        expectError("Both points are the same  ");
        EXPECT_EQ(d.focusWidget(), d.txtX1);
        d.txtY2->setText("z");
        click(d.cmdOk);
        expectError("Cannot evaluate expression for Y2 ");
        EXPECT_EQ(d.focusWidget(), d.txtY2);
        click(d.cmdCancel);
    });
    EXPECT_EQ(g().FigureLineWidth, 1);
    EXPECT_EQ(d.cmbWidth->currentIndex(), 0);
    EXPECT_EQ(d.txtX2->text(), QStringLiteral("1"));
    show<frmLine>(d, [this](frmLine& d) {
        answerColour(vbBlue);
        click(d.cmdColor);
        EXPECT_EQ(d.picColor->Point(450, 180), vbBlue);
        click(d.cmdOk);
    });
    EXPECT_EQ(g().LineFigureColor, vbBlue);
    // X1 and X2 are read again by this OK from the restored texts 0 and 1, which replaces whatever
    // the refused attempts had stored.
    EXPECT_EQ(d.X1, 0.0f); // Cancel put the texts back
    EXPECT_EQ(d.X2, 1.0f);
}

TEST_F(FigureDialogsTest, DesignPolygonDialogsPreviewAndSetTheWidth) {
    // The vertical unit line stands upright in the middle of a square frame.
    PolygonRecord& p = g().InitialPolygon;
    // The vertices start at index 1, so a count of 2 uses entries 1 and 2.
    p = PolygonRecord{};
    p.kind = 3;
    p.count = 2;
    p.x[1] = p.x[2] = 0;
    p.y[1] = 0;
    p.y[2] = 1;
    frmPolygonDesign& d = frmPolygonDesign::get();
    show<frmPolygonDesign>(d, [](frmPolygonDesign& d) {
        EXPECT_NE(d.focusWidget(), d.picPolygon) << "the picture acts on no key";
        // ScaleHeight is negative because y grows upward in the picture. Equal magnitudes mean
        // equal units on both axes, even though this line has no width of its own to scale by.
        EXPECT_NEAR(d.picPolygon->ScaleWidth(), -d.picPolygon->ScaleHeight(), 1e-5);
        EXPECT_NEAR(d.picPolygon->ScaleLeft() + d.picPolygon->ScaleWidth() / 2, 0.0, 1e-5);
        EXPECT_EQ(d.picPolygon->Point(0, 0.5), vbBlack);
        // Index 4 means a width of 5. It is chosen twice: Cancel must bring back 1, and OK must
        // keep 5.
        d.cmbThickness->setCurrentIndex(4);
        click(d.cmdCancel);
    });
    EXPECT_EQ(g().FigureLineWidth, 1);
    show<frmPolygonDesign>(d, [](frmPolygonDesign& d) {
        d.cmbThickness->setCurrentIndex(4);
        click(d.cmdOk);
    });
    EXPECT_EQ(g().FigureLineWidth, 5);

    // Two squares side by side fill with one call; an invisible border leaves only the fill.
    p = PolygonRecord{};
    // The pair (1000, 1000) separates two outlines in the one list: entries 1 to 4 are the square
    // from x = 0 to 1, entry 5 is the separator, and entries 6 to 9 are the square from x = 2 to
    // 3.
    const float xs[] = {0, 1, 1, 0, 1000, 2, 3, 3, 2}, ys[] = {0, 0, 1, 1, 1000, 0, 0, 1, 1};
    p.count = 9;
    for (int i = 0; i < 9; ++i) {
        p.x[static_cast<std::size_t>(i + 1)] = xs[i];
        p.y[static_cast<std::size_t>(i + 1)] = ys[i];
    }
    frmPolygonFIll2& f = frmPolygonFIll2::get();
    show<frmPolygonFIll2>(f, [this](frmPolygonFIll2& f) {
        EXPECT_TRUE(f.optVisible->isChecked());
        answerColour(vbYellow);
        QTest::mouseClick(f.cmdColor, Qt::LeftButton);
        EXPECT_EQ(f.picPolygon->Point(0.5, 0.5), vbYellow);
        EXPECT_EQ(f.picPolygon->Point(2.5, 0.5), vbYellow);
        // The gap between the squares stays empty, so the separator is not treated as a vertex
        // that joins them.
        EXPECT_EQ(f.picPolygon->Point(1.5, 0.5), f.picPolygon->BackColor());
        click(f.optInvisible);
        click(f.cmdOk);
    });
    EXPECT_EQ(g().DialogResult, 1);
    EXPECT_TRUE(f.optInvisible->isChecked());
    EXPECT_EQ(g().FilledPolyFillColor, vbYellow);
}

TEST_F(FigureDialogsTest, TooManyStrokesCannotBePreviewed) {
    PolygonRecord& p = g().InitialPolygon;
    p = PolygonRecord{};
    p.count = 0;
    // Builds 31 strokes of one point, each followed by the separator pair, for a count of 62. The
    // x line advances count and the y line reuses it, so both write to the same entry.
    for (int i = 0; i < 31; ++i) {
        p.x[static_cast<std::size_t>(++p.count)] = static_cast<float>(i);
        p.y[static_cast<std::size_t>(p.count)] = 0;
        p.x[static_cast<std::size_t>(++p.count)] = 1000;
        p.y[static_cast<std::size_t>(p.count)] = 1000;
    }
    // Preset to OK so that the 2 checked at the end must have been written by the refusal.
    g().DialogResult = 1;
    frmPolygonFIll2& f = frmPolygonFIll2::get();
    answers.messages.clear();
    // The refusal comes before the dialog appears, so a driver that runs must find it hidden.
    answers.modalDrivers.push_back([](QDialog& d) { EXPECT_FALSE(d.isVisible()); });
    runModal(f);
    ASSERT_FALSE(answers.messages.empty());
    EXPECT_EQ(answers.lastMessage().prompt, QStringLiteral("Polygon cannot be drawn"));
    EXPECT_EQ(g().DialogResult, 2);
}

// The controls that stand out of their parent or are narrower than their caption needs.
QStringList cutControls(QDialog& dialog) {
    QApplication::processEvents(); // a frame just shown is laid out
    QStringList cut;
    // The search includes nested controls, and each one is compared with its direct parent, so a
    // box cut off by its group frame is found even when it lies inside the dialog.
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        // Separate windows such as popups have their own coordinates, and controls hidden in the
        // current state cannot look cut, so both are passed over.
        if (w->isWindow() || !w->isVisibleTo(&dialog)) continue;
        const bool captioned =
            qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QGroupBox*>(w);
        // geometry() is given in the parent's coordinates and can be compared with the parent's
        // rect() directly. The width test is limited to labels, buttons and group boxes, because a
        // line edit may well be narrower than its text.
        if (!w->parentWidget()->rect().contains(w->geometry()) ||
            (captioned && w->width() < w->minimumSizeHint().width()))
            cut << w->objectName() + QLatin1Char(' ') + QLatin1String(w->metaObject()->className());
    }
    return cut;
}

TEST_F(FigureDialogsTest, EveryCaptionAndBoxShowsWhole) {
    // Joins the names of the cut controls into the failure text, with the state, since one test
    // covers all these dialogs.
    const auto whole = [](QDialog& d, const char* state) {
        const QStringList cut = cutControls(d);
        EXPECT_TRUE(cut.isEmpty()) << state << ": " << cut.join(QStringLiteral(", ")).toStdString();
    };
    show<frmRectangle>(frmRectangle::get(), [&](frmRectangle& d) {
        whole(d, "rectangle");
        click(d.cmdCancel);
    });
    show<frmCircle>(frmCircle::get(), [&](frmCircle& d) {
        whole(d, "circle");
        click(d.cmdCancel);
    });
    show<frmTriangle>(frmTriangle::get(), [&](frmTriangle& d) {
        whole(d, "equilateral triangle");
        // The arbitrary type shows a different frame, whose controls were hidden and skipped in
        // the first pass.
        click(d.optGeneral);
        whole(d, "arbitrary triangle");
        click(d.cmdCancel);
    });
    show<frmPolygon>(frmPolygon::get(), [&](frmPolygon& d) {
        whole(d, "regular polygon");
        click(d.cmdCancel);
    });
    show<frmLine>(frmLine::get(), [&](frmLine& d) {
        whole(d, "line");
        click(d.cmdCancel);
    });
    show<frmPolygonDesign>(frmPolygonDesign::get(), [&](frmPolygonDesign& d) {
        whole(d, "design polygon");
        click(d.cmdCancel);
    });
    show<frmPolygonFIll2>(frmPolygonFIll2::get(), [&](frmPolygonFIll2& d) {
        whole(d, "filled design polygon");
        click(d.cmdCancel);
    });
}

} // namespace

namespace {

TEST_F(FigureDialogsTest, PicturesOfTheDialogs) {
    const QString shots = qEnvironmentVariable("QUILLORY_SHOTS");
    // An unset variable reads as an empty string, so an ordinary run stops here, before a colour
    // answer is queued or a dialog is shown.
    if (shots.isEmpty()) GTEST_SKIP() << "QUILLORY_SHOTS not set";
    // Two answers are queued ahead for the two colour buttons of the triangle dialog, the fill
    // button and the line button.
    answerColour(RGB(255, 200, 0));
    answerColour(vbRed);
    show<frmTriangle>(frmTriangle::get(), [this, &shots](frmTriangle& d) {
        QTest::mouseClick(d.cmdFillColor, Qt::LeftButton);
        d.cmbThickness->setCurrentIndex(2);
        QTest::mouseClick(d.cmdLineColor, Qt::LeftButton);
        // The picture is taken while the dialog is up, so it shows the colours and thickness just
        // chosen; Cancel then drops them.
        d.grab().save(shots + "/frmTriangle.png");
        click(d.optGeneral);
        d.grab().save(shots + "/frmTriangleArbitrary.png");
        click(d.cmdCancel);
    });
    show<frmRectangle>(frmRectangle::get(), [&shots](frmRectangle& d) {
        d.grab().save(shots + "/frmRectangle.png");
        click(d.cmdCancel);
    });
    show<frmCircle>(frmCircle::get(), [&shots](frmCircle& d) {
        d.grab().save(shots + "/frmCircle.png");
        click(d.cmdCancel);
    });
    show<frmPolygon>(frmPolygon::get(), [&shots](frmPolygon& d) {
        click(d.OptSides[6]);
        d.grab().save(shots + "/frmPolygon.png");
        click(d.cmdCancel);
    });
    show<frmLine>(frmLine::get(), [&shots](frmLine& d) {
        d.cmbWidth->setCurrentIndex(5);
        d.grab().save(shots + "/frmLine.png");
        click(d.cmdCancel);
    });
    PolygonRecord& p = g().InitialPolygon;
    p = PolygonRecord{};
    // An L shape of six corners whose seventh point repeats the first, closing the outline. The
    // values move to entries 1 to 7 because the record starts at index 1.
    const float xs[] = {0, 1, 1, 0.4f, 0.4f, 0, 0}, ys[] = {0, 0, 0.4f, 0.4f, 1, 1, 0};
    p.count = 7;
    for (int i = 0; i < 7; ++i) {
        p.x[static_cast<std::size_t>(i + 1)] = xs[i];
        p.y[static_cast<std::size_t>(i + 1)] = ys[i];
    }
    g().FilledPolyFillColor = RGB(120, 170, 255);
    show<frmPolygonDesign>(frmPolygonDesign::get(), [&shots](frmPolygonDesign& d) {
        d.grab().save(shots + "/frmPolygonDesign.png");
        click(d.cmdCancel);
    });
    show<frmPolygonFIll2>(frmPolygonFIll2::get(), [&shots](frmPolygonFIll2& d) {
        d.grab().save(shots + "/frmPolygonFIll2.png");
        click(d.cmdCancel);
    });
}

} // namespace
