#include "platform/Form.h"
#include "platform/Gdi.h"
#include "platform/PictureBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace platform;

namespace {

class TestForm : public Form {
  public:
    // A window with a box to take the keys, as the program's windows have.
    explicit TestForm(bool withBox = true) {
        if (withBox) new QLineEdit(this);
    }
    bool refuseClose = false;
    int hidden = 0;
    int queries = 0;

  protected:
    void Form_QueryUnload(bool& cancel, int unloadMode) override {
        ++queries;
        EXPECT_EQ(unloadMode, 0);
        cancel = refuseClose;
    }
    void Form_Hidden() override { ++hidden; }
};

struct MdiForms : ::testing::Test {
    QMdiArea area;
    TestForm form;
    void SetUp() override {
        area.resize(900, 700);
        area.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
        form.attachTo(&area);
        form.setCaption("Fractal");
    }
};

} // namespace

TEST_F(MdiForms, ClosingHidesAndShowingAgainGivesTheSameWindow) {
    EXPECT_FALSE(form.Visible());
    form.Show();
    EXPECT_TRUE(form.Visible());
    QMdiSubWindow* frame = form.frame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(area.activeSubWindow(), frame);
    EXPECT_EQ(frame->windowTitle(), "Fractal");

    EXPECT_FALSE(frame->close()); // the close is turned into a hide
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(form.hidden, 1);

    form.Show();
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(form.frame(), frame);
    EXPECT_EQ(area.subWindowList().size(), 1);
    form.attachTo(&area); // a second attach changes nothing
    EXPECT_EQ(area.subWindowList().size(), 1);
}

TEST_F(MdiForms, AWindowShownAgainIsActivatedAgain) {
    int activations = 0;
    form.Show();
    QObject::connect(form.frame(), &QMdiSubWindow::windowStateChanged, &form,
                     [&](Qt::WindowStates before, Qt::WindowStates now) {
                         if (now.testFlag(Qt::WindowActive) && !before.testFlag(Qt::WindowActive)) ++activations;
                     });
    form.Hide();
    // Hidden, it can stay the area's active window; showing it again is still an activation.
    form.Show();
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(area.activeSubWindow(), form.frame());
    // Shown while shown: no new activation.
    form.Show();
    EXPECT_EQ(activations, 1);
}

TEST_F(MdiForms, AHiddenActiveWindowPassesTheActivationToTheNextShownBelowIt) {
    TestForm below, middle, hidden;
    for (TestForm* f : {&below, &middle, &hidden})
        f->attachTo(&area);
    for (TestForm* f : {&form, &below, &hidden, &middle})
        f->Show();
    hidden.Hide();
    // Top down: middle (active), below, form.
    middle.frame()->close();
    EXPECT_EQ(area.activeSubWindow(), below.frame());
    EXPECT_FALSE(middle.Visible());
    // Hiding a window that is not active leaves the activation where it is.
    form.Hide();
    EXPECT_EQ(area.activeSubWindow(), below.frame());
    // With none left shown, none is active.
    below.Hide();
    EXPECT_EQ(area.activeSubWindow(), nullptr);
}

// A legend with nothing to take the keys comes up over the active window, which keeps the
// activation and the keys in its box.
TEST_F(MdiForms, AWindowWithNothingToTakeTheKeysLeavesTheActivationWhereItIs) {
    area.activateWindow();
    QApplication::setActiveWindow(&area);
    form.Show();
    auto* box = form.findChild<QLineEdit*>();
    box->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([box] { return box->hasFocus(); }, 3000));
    TestForm legend(false);
    legend.attachTo(&area);
    legend.Show();
    EXPECT_TRUE(legend.Visible());
    EXPECT_EQ(area.activeSubWindow(), form.frame());
    QApplication::processEvents();
    EXPECT_TRUE(box->hasFocus());
}

TEST_F(MdiForms, AQueryUnloadCancelKeepsTheWindowAndExitClosesIt) {
    form.Show();
    form.refuseClose = true;
    form.frame()->close();
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(form.hidden, 0);

    form.refuseClose = false;
    form.setAllowClose(true);
    EXPECT_TRUE(form.frame()->close());
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(form.hidden, 0);
    EXPECT_EQ(form.queries, 2);
}

TEST_F(MdiForms, GeometryIsInTwips) {
    form.Show();
    form.Move(1500, 300, 6000, 4500);
    EXPECT_EQ(form.frame()->geometry(), QRect(100, 20, 400, 300));
    EXPECT_EQ(form.Left(), 1500);
    EXPECT_EQ(form.Top(), 300);
    EXPECT_EQ(form.Width(), 6000);
    EXPECT_EQ(form.Height(), 4500);
    EXPECT_LT(form.ScaleWidthTwips(), 6000); // the inside, without the frame
    form.Move(750, 750);
    EXPECT_EQ(form.frame()->geometry(), QRect(50, 50, 400, 300));
}

namespace {

// The same drawing on any picture box, in a user scale with y up.
void drawScene(PictureBox& box) {
    box.Scale(-2, 2, 2, -2);
    box.setBackColor(RGB(250, 250, 240));
    box.PSet(0.5, 0.5, vbRed);
    box.setDrawWidth(3);
    box.Line(-1.8, -1.8, 1.5, 1.2, vbBlue);
    box.setDrawWidth(1);
    box.Line(-1.5, 1.5, -0.5, 0.5, vbGreen, LineBox);
    box.Line(0.5, -0.5, 1.5, -1.5, vbMagenta, LineFilledBox);
    box.setFillStyle(vbFSSolid);
    box.setFillColor(vbYellow);
    box.Circle(0, 0, 0.7, vbBlack);
    box.CurrentX = -1.9;
    box.CurrentY = 1.9;
    box.Print("Fern");
    QImage stamp(10, 6, QImage::Format_RGB32);
    stamp.fill(qRgb(0, 128, 128));
    box.PaintPicture(stamp, 1.2, 1.8);
    box.setForeColor(vbBlack);
    Polygon(box, std::vector<QPoint>{{10, 70}, {30, 50}, {40, 75}});
    box.setFillColor(vbCyan);
    FloodFill(box, 60, 40, vbBlack); // inside the circle
    box.setDrawMode(vbInvert);
    box.Line(-2, 0, 2, 0.3);
    box.setDrawMode(vbCopyPen);
}

} // namespace

TEST(WorkPicture, AHiddenPictureAndAShownOneDrawTheSame) {
    PictureBox hidden;
    hidden.setPixelSize(120, 80);

    QWidget window;
    window.resize(200, 150);
    PictureBox shown(&window);
    shown.setGeometry(10, 10, 120, 80);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_FALSE(hidden.isVisible());
    EXPECT_TRUE(shown.isVisible());

    drawScene(hidden);
    drawScene(shown);
    ASSERT_EQ(hidden.Image().size(), QSize(120, 80));
    EXPECT_EQ(shown.Image(), hidden.Image());
    EXPECT_EQ(shown.Point(0, 0), hidden.Point(0, 0));
    EXPECT_EQ(hidden.Point(0.02, -0.02), RGB(0, 255, 255)); // flood-filled disc
    // The window shows what the image holds.
    shown.Refresh();
    EXPECT_EQ(shown.grab().toImage().convertToFormat(QImage::Format_RGB32), shown.Image());
}
