#include "design_window/DesignNeighbours.h"
#include "design_window/FloatingPicture.h"
#include "design_window/cGrabHandles.h"
#include "design_window/frmDesign.h"
#include "design_window/frmGridSize.h"
#include "design_window/frmPasteData.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>

using namespace platform;

namespace {

constexpr ColorLong Red = RGB(255, 0, 0), Blue = RGB(0, 0, 255);

// A picture whose left half is red and right half blue.
QImage twoColours(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 0));
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            image.setPixel(x, y, qRgb(0, 0, 255));
    return image;
}

// A mouse event sent to a widget as the pointer gives it: the point is in the widget's parent,
// where the pointer is, whatever the widget has moved since the last event.
void mouse(QWidget* w, QEvent::Type type, QPoint inParent, Qt::MouseButton button = Qt::LeftButton) {
    const QPointF local(inParent - w->pos());
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, local, w->mapToGlobal(local), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A left-button drag through the given points of the widget's parent.
void drag(QWidget* w, std::initializer_list<QPoint> path) {
    const QPoint* p = path.begin();
    mouse(w, QEvent::MouseButtonPress, *p);
    for (++p; p != path.end(); ++p)
        mouse(w, QEvent::MouseMove, *p);
    mouse(w, QEvent::MouseButtonRelease, *(path.end() - 1));
}

} // namespace

// The design window with one small map, scaled to exactly 64 pixels a world unit with (0, 0) at
// the bottom-left corner of the view.
class FloatingPictureTest : public ProgramFixture {
  protected:
    static constexpr double PixelsPerUnit = 64;

    void SetUp() override {
        ProgramFixture::SetUp();
        Globals& s = g();
        s.CurrentIfs.MapCount = 1;
        s.CurrentIfs.A[0] = s.CurrentIfs.D[0] = 0.1f;
        s.CurrentIfs.E[0] = s.CurrentIfs.F[0] = 0.1f;
        main().MakeUnitSquarePoly();
        s.InitialPolygon = s.UnitSquarePoly;
        main().SetUpFunctions(1);
        frmfunctions::get().txtMaps->setText(QStringLiteral("1"));
        main().show();
        d = &frmDesign::get();
        d->Show();
        d->frame()->resize(480, 560);
        QApplication::processEvents();
        side = d->picdesign->pixelWidth();
        units = side / PixelsPerUnit;
        s.DesignXMin = 0;
        s.DesignXMax = static_cast<float>(units);
        s.DesignYMin = 0;
        s.DesignYMax = static_cast<float>(units);
        d->picdesign->Scale(0, units, units, 0);
        d->picCGDesign->Scale(0, units, units, 0);
        d->DrawDesign(false);
        d->picdesign->setFocus();
    }

    void paste(const QImage& picture) {
        d->picImagePaste->setPicture(picture);
        d->PasteTo(d->picPaste, QStringLiteral("frmDesign"));
    }
    void key(int k, Qt::KeyboardModifiers mods = {}) {
        QKeyEvent down(QEvent::KeyPress, k, mods);
        QCoreApplication::sendEvent(d->picdesign, &down);
        QKeyEvent up(QEvent::KeyRelease, k, mods);
        QCoreApplication::sendEvent(d->picdesign, &up);
    }
    // The status box shows exactly this text.
    static bool shows(PictureBox& box, const QString& text) {
        const QImage shown = box.Image().copy();
        box.Cls();
        box.Print(text);
        const bool same = box.Image() == shown;
        box.Image() = shown;
        return same;
    }
    bool readOutIs(const QString& text) const { return shows(*d->picCoord, text); }
    // The floating picture's place in the view's pixels.
    QRect pasteRect() const { return d->picPaste->geometry(); }
    ColorLong at(double x, double y) const { return d->picdesign->Point(x, y); }
    // The world rectangle of a picture of natural size w by h units, centred in the view.
    floating::Rect centred(double w, double h) const { return {(units - w) / 2, units - (units - h) / 2, w, h}; }
    bool readOutIs(const floating::Rect& r) const { return readOutIs(floating::cornersText(r)); }
    // The world rectangle the floating picture's pixels cover.
    floating::Rect shown() const {
        const QRect p = pasteRect();
        return {p.x() / PixelsPerUnit, units - p.y() / PixelsPerUnit, p.width() / PixelsPerUnit,
                p.height() / PixelsPerUnit};
    }

    frmDesign* d = nullptr;
    int side = 0;
    double units = 0;
};

TEST_F(FloatingPictureTest, APictureFloatsAtItsNaturalSizeOrShrunkIntoTheWindow) {
    // The view is u by u world units; a picture of n pixels is n / 64 units at its natural size.
    const double u = units;
    struct Case {
        const char* name;
        QSize picture;
        floating::Rect expected; // world left, top, width, height
    };
    const Case cases[] = {
        {"small, centred", QSize(64, 32), centred(1, 0.5)},
        {"the window's size", QSize(side, side), {0, u, u, u}},
        {"wide", QSize(2 * side, side), {0, u - u / 4, u, u / 2}},
        {"tall", QSize(side, 2 * side), {u / 4, u, u / 2, u}},
        {"square, larger", QSize(3 * side, 3 * side), {0, u, u, u}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        paste(twoColours(c.picture.width(), c.picture.height()));
        EXPECT_TRUE(d->picPaste->isVisible());
        EXPECT_FALSE(d->PicPasteFinished);
        const floating::Rect& e = c.expected;
        EXPECT_NEAR(pasteRect().x(), e.left * PixelsPerUnit, 0.5);
        EXPECT_NEAR(pasteRect().y(), (u - e.top) * PixelsPerUnit, 0.5);
        EXPECT_NEAR(pasteRect().width(), e.width * PixelsPerUnit, 1);
        EXPECT_NEAR(pasteRect().height(), e.height * PixelsPerUnit, 1);
        EXPECT_TRUE(readOutIs(floating::cornersText(e)));
        // The whole source is shown, stretched to the box; the source keeps its own size.
        EXPECT_EQ(d->picPaste->Picture().size(), pasteRect().size());
        EXPECT_EQ(d->picImagePaste->Picture().size(), c.picture);
        EXPECT_EQ(colorOfPixel(d->picPaste->Picture().pixel(2, 2)), Red);
        EXPECT_EQ(colorOfPixel(d->picPaste->Picture().pixel(pasteRect().width() - 3, 2)), Blue);
        EXPECT_NEAR(d->picPaste->ScaleLeft(), e.left, 1e-9);
    }
}

TEST_F(FloatingPictureTest, DraggingMovesThePictureAndTheReadOutByTheWorldDistance) {
    paste(twoColours(64, 32));
    const QPoint start = d->picPaste->pos();
    // 1.5 world units are 96 pixels.
    const QPoint grab = start + QPoint(10, 10);
    drag(d->picPaste, {grab, grab + QPoint(48, 0), grab + QPoint(96, 0)});
    EXPECT_EQ(d->picPaste->pos(), start + QPoint(96, 0));
    floating::Rect moved = centred(1, 0.5);
    moved.left += 1.5;
    EXPECT_TRUE(readOutIs(moved));
    // The picture's own coordinates are world coordinates again after the drag.
    EXPECT_NEAR(d->picPaste->ScaleLeft(), moved.left, 1e-9);
    EXPECT_NEAR(d->picPaste->ScaleTop(), moved.top, 1e-9);
}

TEST_F(FloatingPictureTest, GrabHandlesResizeFromTheUntouchedSource) {
    paste(twoColours(80, 40));
    // A right-button release switches the handles on.
    QTest::mouseRelease(d->picPaste, Qt::RightButton, {}, QPoint(5, 5));
    ASSERT_TRUE(d->m_oPicGrabHandles->ShowHandles());
    QWidget* corner = d->m_oPicGrabHandles->handle(4);
    ASSERT_TRUE(corner->isVisible());
    EXPECT_EQ(corner->pos(), d->picPaste->geometry().bottomRight() + QPoint(1, 1));

    // Shrink to a sliver and back: every step stretches the whole source again.
    for (const QPoint by : {QPoint(-76, -36), QPoint(80, 40)}) {
        const QPoint from = corner->pos() + QPoint(2, 2);
        drag(corner, {from, from + by / 2, from + by});
    }
    EXPECT_EQ(d->picPaste->size(), QSize(84, 44));
    EXPECT_EQ(d->picPaste->Picture().size(), QSize(84, 44));
    EXPECT_EQ(colorOfPixel(d->picPaste->Picture().pixel(40, 20)), Red);
    EXPECT_EQ(colorOfPixel(d->picPaste->Picture().pixel(43, 20)), Blue);
    EXPECT_TRUE(readOutIs(shown()));
    EXPECT_EQ(corner->pos(), d->picPaste->geometry().bottomRight() + QPoint(1, 1));

    // Ctrl+Alt+R and the pop-up's "Resize" switch them over with the pop-up's check mark.
    MDIForm1& m = main();
    m.mnuPicPastePopUpResize->setChecked(true);
    key(Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(d->m_oPicGrabHandles->ShowHandles());
    EXPECT_FALSE(corner->isVisible());
    EXPECT_FALSE(m.mnuPicPastePopUpResize->isChecked());
    m.mnuPicPastePopUpResize->trigger();
    EXPECT_TRUE(d->m_oPicGrabHandles->ShowHandles());
    EXPECT_TRUE(m.mnuPicPastePopUpResize->isChecked());
}

TEST_F(FloatingPictureTest, EscPlacesThePictureAsTheBackgroundAndLiftsItAgain) {
    paste(twoColours(64, 32));
    d->DesPicPasteGrabHandles();
    const QRect place = pasteRect();
    const double x = (place.x() + 10) / PixelsPerUnit, y = units - (place.y() + 10) / PixelsPerUnit;
    key(Qt::Key_Escape);
    EXPECT_FALSE(d->picPaste->isVisible());
    EXPECT_TRUE(d->PicPasteFinished);
    EXPECT_TRUE(d->HasPlacedPicture);
    EXPECT_FALSE(d->m_oPicGrabHandles->ShowHandles());
    EXPECT_FALSE(main().mnuPicPastePopUpResize->isChecked());
    EXPECT_EQ(at(x, y), Red);
    // The design is drawn over the background, which stays through every redraw.
    d->DrawDesign(false);
    EXPECT_EQ(at(x, y), Red);
    EXPECT_EQ(at(0.15, 0.1), vbBlack);
    // Placing again does nothing.
    d->PlaceDesignSelection();
    EXPECT_TRUE(d->HasPlacedPicture);

    // With a map selected Esc ends the selection first; then it lifts the picture off.
    d->DrawSelectedIFS(0, false);
    key(Qt::Key_Escape);
    EXPECT_FALSE(g().IsMapSelected);
    EXPECT_FALSE(d->picPaste->isVisible());
    key(Qt::Key_Escape);
    EXPECT_TRUE(d->picPaste->isVisible());
    EXPECT_EQ(pasteRect(), place);
    EXPECT_FALSE(d->PicPasteFinished);
    EXPECT_EQ(at(x, y), vbWhite);
    EXPECT_TRUE(readOutIs(centred(1, 0.5)));
    // A click in the view places it again.
    QTest::mouseClick(d->picdesign, Qt::LeftButton, {}, QPoint(side - 5, side - 5));
    EXPECT_FALSE(d->picPaste->isVisible());
    EXPECT_EQ(at(x, y), Red);
}

TEST_F(FloatingPictureTest, DeleteDropsTheFloatingPictureThenTheBackground) {
    paste(twoColours(80, 40));
    const double x = (pasteRect().x() + 10) / PixelsPerUnit, y = units - (pasteRect().y() + 10) / PixelsPerUnit;
    key(Qt::Key_Escape);
    // A second picture floats over the placed one; Delete drops it and leaves the background.
    paste(twoColours(40, 40));
    d->DesPicPasteGrabHandles();
    key(Qt::Key_Delete);
    EXPECT_FALSE(d->picPaste->isVisible());
    EXPECT_FALSE(d->m_oPicGrabHandles->ShowHandles());
    EXPECT_FALSE(main().mnuPicPastePopUpResize->isChecked());
    EXPECT_TRUE(readOutIs(QString()));
    EXPECT_TRUE(d->HasPlacedPicture);
    EXPECT_EQ(at(x, y), Red);
    key(Qt::Key_Backspace);
    EXPECT_FALSE(d->HasPlacedPicture);
    EXPECT_EQ(at(x, y), vbWhite);
}

TEST_F(FloatingPictureTest, ThePopUpActsOnTheDesignWindowsPicture) {
    paste(twoColours(80, 40));
    QTest::mousePress(d->picPaste, Qt::RightButton, {}, QPoint(5, 5));
    QMenu* popup = main().mnuPicPastePopUpMenu;
    EXPECT_TRUE(popup->isVisible());
    popup->hide();
    main().mnuPicPastePopUpFinish->trigger();
    EXPECT_FALSE(d->picPaste->isVisible());
    EXPECT_TRUE(d->HasPlacedPicture);
}

TEST_F(FloatingPictureTest, CtrlAltPSetsPlaceAndSizeFromACorner) {
    paste(twoColours(80, 40));
    answers.modalDrivers.push_back([](QDialog& dialog) {
        auto& p = static_cast<frmPasteData&>(dialog);
        // Filled from the picture at the corner last chosen (lower left at first).
        EXPECT_EQ(p.PasteCorner, 0);
        EXPECT_EQ(p.txtWidth->text(), "1.250");
        EXPECT_EQ(p.txtHeight->text(), "0.625");
        QTest::mouseClick(p.optCorner[2], Qt::LeftButton);
        for (auto [box, text] : {std::pair{p.txtX, "3"}, {p.txtY, "4"}, {p.txtWidth, "1"}, {p.txtHeight, "2"}}) {
            box->setText(QString::fromLatin1(text));
        }
        QTest::mouseClick(p.cmdOk, Qt::LeftButton);
    });
    key(Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(answers.modalCount, 1);
    // Upper right at (3, 4), 1 wide and 2 high: x from 2 to 3, y from 2 to 4.
    EXPECT_EQ(pasteRect(), QRect(128, side - 256, 64, 128));
    EXPECT_EQ(d->picPaste->Picture().size(), QSize(64, 128));
    EXPECT_TRUE(shows(*frmFractal::get().picCoord, "(2.000,2.000)(3.000,4.000)"));
    EXPECT_NEAR(d->PasteWorldWidth, 2 * 1440.0 / 96 * PixelsPerUnit, 1e-3);

    // Next time the dialog shows the upper-right corner; Cancel changes nothing.
    answers.modalDrivers.push_back([](QDialog& dialog) {
        auto& p = static_cast<frmPasteData&>(dialog);
        EXPECT_EQ(p.txtX->text(), "3.000");
        EXPECT_EQ(p.txtY->text(), "4.000");
        p.txtWidth->setText(QStringLiteral("0.5"));
        QTest::mouseClick(p.cmdCancel, Qt::LeftButton);
    });
    main().mnuPicPastePopUpSet->trigger();
    EXPECT_EQ(answers.modalCount, 2);
    EXPECT_EQ(pasteRect(), QRect(128, side - 256, 64, 128));
}

TEST_F(FloatingPictureTest, CtrlAltGSetsTheGridStepsAndACancelChangesNothing) {
    MDIForm1& m = main();
    answers.modalDrivers.push_back([](QDialog& dialog) {
        auto& grid = static_cast<frmGridSize&>(dialog);
        grid.txtGrid->setText(QStringLiteral("1/8"));
        QTest::mouseClick(grid.CmdOk, Qt::LeftButton);
    });
    key(Qt::Key_G, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(m.mnuDesignGrid->isChecked());
    EXPECT_FLOAT_EQ(d->GridStepX, 0.125f);
    EXPECT_FLOAT_EQ(d->GridStepY, 0.125f);
    // A grid line at x = 0.125 (8 pixels in), dotted grey.
    bool grey = false;
    for (int py = 0; py < 20; ++py)
        grey = grey || colorOfPixel(d->picdesign->Image().pixel(8, py)) == RGB(192, 192, 192);
    EXPECT_TRUE(grey);

    answers.modalDrivers.push_back([](QDialog& dialog) {
        auto& grid = static_cast<frmGridSize&>(dialog);
        EXPECT_EQ(grid.txtGrid->text(), "1/8");
        grid.chkScale->click();
        grid.txtGrid->setText(QStringLiteral("0.5"));
        grid.txtygrid->setText(QStringLiteral("0.25"));
        QTest::mouseClick(grid.CmdOk, Qt::LeftButton);
    });
    key(Qt::Key_G, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(m.mnuDesignGrid->isChecked());
    EXPECT_FLOAT_EQ(d->GridStepX, 0.5f);
    EXPECT_FLOAT_EQ(d->GridStepY, 0.25f);

    answers.modalDrivers.push_back([](QDialog& dialog) {
        auto& grid = static_cast<frmGridSize&>(dialog);
        grid.txtGrid->setText(QStringLiteral("2"));
        QTest::mouseClick(grid.cmdCancel, Qt::LeftButton);
    });
    key(Qt::Key_G, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FLOAT_EQ(d->GridStepX, 0.5f);
    EXPECT_TRUE(m.mnuDesignGrid->isChecked());
    // The design window's dialog is its own: the fractal window's keeps nothing of these entries.
    EXPECT_TRUE(frmGridSize::get().txtGrid->text().isEmpty());
}

TEST_F(FloatingPictureTest, AGridFinerThanAPixelDrawsNothingAndReturns) {
    answers.modalDrivers.push_back([](QDialog& dialog) {
        auto& grid = static_cast<frmGridSize&>(dialog);
        grid.txtGrid->setText(QStringLiteral("0.000000001"));
        QTest::mouseClick(grid.CmdOk, Qt::LeftButton);
    });
    key(Qt::Key_G, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(main().mnuDesignGrid->isChecked());
    EXPECT_FLOAT_EQ(d->GridStepX, 1e-9f);
    for (int px = 0; px < side; px += 7)
        EXPECT_NE(colorOfPixel(d->picdesign->Image().pixel(px, side / 2 + 3)), RGB(192, 192, 192));
}

TEST_F(FloatingPictureTest, PicturesOfTheFloatingPicture) {
    const QString folder = qEnvironmentVariable("QUILLORY_SHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "QUILLORY_SHOTS not set";
    QImage picture(160, 120, QImage::Format_RGB32);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x)
            picture.setPixel(x, y, qRgb(255 - x, 120 + y, (x * y) % 256));
    paste(picture);
    d->DesPicPasteGrabHandles();
    QApplication::processEvents();
    d->frame()->grab().save(folder + "/design-floating-handles.png");
    key(Qt::Key_Escape);
    main().mnuDesignAxes->setChecked(true);
    main().DesignAxes();
    QApplication::processEvents();
    d->frame()->grab().save(folder + "/design-placed.png");
}
