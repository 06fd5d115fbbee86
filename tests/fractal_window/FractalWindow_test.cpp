#include "fractal_window/FractalLinks.h"
#include "fractal_window/frmFractal.h"
#include "platform/ScrollBar.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

using namespace platform;

namespace {

// Shows the fractal window at a given inner size and lets the layout settle.
frmFractal& shownFractal(MDIForm1& main, int width = 500, int height = 560) {
    main.show();
    frmFractal& f = frmFractal::get();
    f.Show();
    f.frame()->resize(width + 8, height + 30);
    QApplication::processEvents();
    return f;
}

void setBoxes(float xmin, float xmax, float ymin, float ymax) {
    g().FractalXMin = xmin;
    g().FractalXMax = xmax;
    g().FractalYMin = ymin;
    g().FractalYMax = ymax;
    fractal_links::setTxtWinText(0, QString::number(ymax, 'f', 3));
    fractal_links::setTxtWinText(1, QString::number(ymin, 'f', 3));
    fractal_links::setTxtWinText(2, QString::number(xmin, 'f', 3));
    fractal_links::setTxtWinText(3, QString::number(xmax, 'f', 3));
}

} // namespace

using FractalWindowTest = ProgramFixture;

TEST_F(FractalWindowTest, ExistsOnceWithWorkPicturesOfTheSameSizeAndScale) {
    frmFractal& f = shownFractal(main());
    EXPECT_EQ(&f, &frmFractal::get());
    setBoxes(-1, 1, -1, 1);
    f.ScaleToGlobals(false);
    for (PictureBox* box : {f.picImage, f.picImage2, f.picImage3, f.picImage4, f.picMask}) {
        EXPECT_EQ(box->pixelWidth(), f.picfractal->pixelWidth());
        EXPECT_EQ(box->pixelHeight(), f.picfractal->pixelHeight());
        EXPECT_DOUBLE_EQ(box->ScaleLeft(), f.picfractal->ScaleLeft());
        EXPECT_DOUBLE_EQ(box->ScaleTop(), f.picfractal->ScaleTop());
        EXPECT_DOUBLE_EQ(box->ScaleWidth(), f.picfractal->ScaleWidth());
        EXPECT_DOUBLE_EQ(box->ScaleHeight(), f.picfractal->ScaleHeight());
    }
}
