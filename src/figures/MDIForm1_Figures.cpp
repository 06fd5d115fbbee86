// The initial figures of the deterministic drawing and the pixel-image step, on the main window.
#include "engine/DeterministicLinks.h"
#include "engine/EngineNeighbours.h"
#include "figures/FigureGeometry.h"
#include "figures/frmCircle.h"
#include "figures/frmLine.h"
#include "figures/frmPolygon.h"
#include "figures/frmPolygonDesign.h"
#include "figures/frmRectangle.h"
#include "figures/frmTriangle.h"
#include "figures/PixelStep.h"
#include "fractal_window/FractalView.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/Gdi.h"
#include "platform/Pictures.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

using namespace platform;

namespace {

// The pen, fill and width settings a figure drawing changes, put back afterwards.
struct SavedPen {
    // The box is borrowed, not owned. It has to outlive this object, because the destructor writes
    // to it.
    PictureBox* box;
    int width, style, fillStyle;
    ColorLong fore, fill;
    // The settings are read at construction, so the object must be made before the first setPen or
    // setFill on that box.
    explicit SavedPen(PictureBox* b)
        : box(b), width(b->DrawWidth()), style(b->DrawStyle()), fillStyle(b->FillStyle()),
          fore(b->ForeColor()), fill(b->FillColor()) {}
    ~SavedPen() {
        box->setDrawWidth(width);
        box->setDrawStyle(style);
        box->setFillStyle(fillStyle);
        box->setForeColor(fore);
        box->setFillColor(fill);
    }
};

// The work picture holds nothing but the background; a placed picture lies under the figure in
// the window only.
void prepareWorkPicture(frmFractal& fr) {
    // levelStep takes this picture as the source of the next step, so anything left in it would be
    // mapped along with the figure.
    fr.picImage3->clearPicture();
    fr.picImage3->setBackColor(fr.picfractal->BackColor());
    // The flag is tested instead of the present visibility because DrawDetWindowFigure hides
    // picPaste for kinds below 6 before it gets here. ResetDeterministic records the flag before
    // it draws.
    if (fr.HasPlacedPicture) {
        const QPoint at = fr.picPaste->pos();
        fr.picfractal->PaintPicture(fr.picPaste->Image(), fr.picfractal->userX(at.x()),
                                    fr.picfractal->userY(at.y()));
    }
}

// The bounds, and with them the pixel transform, may change here. Callers that need pixel points
// therefore compute them after this call.
void fit(float xmin, float xmax, float ymin, float ymax, bool margin) {
    main_window().SetUpDeterministicWindow(xmin, xmax, ymin, ymax, margin);
}

// Both pictures get the same figure, drawn by the same call.
template <class F> void onBoth(frmFractal& fr, F&& draw) {
    // The callable runs twice, so it must not use up what it captures. Pixel points taken from
    // picfractal's transform are drawn unchanged into picImage3, which matches only while both
    // boxes have the same size and scale.
    draw(*fr.picfractal);
    draw(*fr.picImage3);
}

void setPen(PictureBox& box, ColorLong colour, int width) {
    box.setForeColor(colour);
    box.setDrawWidth(width);
    // The style is set to solid each time, so a caller that wants another style has to set it
    // after this call.
    box.setDrawStyle(vbSolid);
}

void setFill(PictureBox& box, bool filled, ColorLong fill) {
    box.setFillStyle(filled ? vbFSSolid : vbFSTransparent);
    box.setFillColor(fill);
}

// A figure drawn with the GDI calls: filled, the polygon in the fill colour edged by the pen;
// else the outline, closed by repeating the first point.
void drawPolygonFigure(PictureBox& box, const std::vector<QPoint>& points, bool filled, ColorLong fill,
                       ColorLong line, int width) {
    // The fill is set for both cases. Polyline draws with the pen alone, so the fill does not show
    // in an outline.
    setFill(box, true, fill);
    setPen(box, line, width);
    if (filled) {
        Polygon(box, points);
        return;
    }
    std::vector<QPoint> closed = points;
    // front() needs at least one point. P0, P1, P2 become P0, P1, P2, P0, which gives the three
    // edges of a triangle.
    closed.push_back(points.front());
    Polyline(box, closed);
}

int roundedPixels(double pixels) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    // This is the rule roundedPixel follows, so sizes and corners round alike.
    return static_cast<int>(std::nearbyint(pixels));
}

// What both pixel steps take alike: the maps (k -1 all of them, else map k alone), level 0 in the
// work picture, the new level's picture in the window's scale, and the progress bar.
figures::PixelStep levelStep(const Globals& G, frmFractal& fr, std::int16_t k) {
    figures::PixelStep st;
    st.background = fr.picImage2->BackColor();
    // World units per pixel: a scale width of 2 over 500 pixels gives 0.004. The lower limit of 1
    // prevents a division by zero when the box has no width.
    st.pixelSize = fr.picImage2->ScaleWidth() / std::max(1, fr.picImage2->pixelWidth());
    const IfsRecord& ifs = G.CurrentIfs;
    // Whatever MapCount holds, the loop stays within 0 to MaxMaps; a negative count gives an empty
    // map list.
    const int count = std::clamp<int>(ifs.MapCount, 0, IfsRecord::MaxMaps);
    for (int i = 0; i < count; ++i)
        st.maps.push_back(figures::AffineMap{ifs.A[i], ifs.B[i], ifs.C[i], ifs.D[i], ifs.E[i], ifs.F[i]});
    st.onlyMap = k;
    // The step holds pointers to the boxes' own images, not copies. Both callers give the boxes
    // new pictures only after the step has returned.
    st.source = &fr.picImage3->Image();
    st.level = &fr.picImage->Image();
    st.levelBackground = fr.picImage->BackColor();
    // The picture's top left corner is the smallest x and the largest y, since world y grows
    // upwards and pixel rows grow downwards.
    st.xLeft = G.FractalXMin;
    st.yTop = G.FractalYMax;
    st.target = fr.picImage->pixelTransform();
    // The callback stays in st after this function returns. It refers to the form itself, which
    // must therefore live as long as the step.
    st.progress = [&fr](int value) { fr.pgrIterate->setValue(value); };
    return st;
}

} // namespace

void MDIForm1::RestoreFractalScale() {
    Globals& G = globals;
    // Takes the bounds back from the UndoZoom values and shows them in the text boxes. It makes no
    // call to rescale or redraw the pictures; DrawDetWindowFigure uses it when a figure is
    // cancelled.
    G.FractalXMin = G.UndoZoomXMin;
    G.FractalXMax = G.UndoZoomXMax;
    G.FractalYMin = G.UndoZoomYMin;
    G.FractalYMax = G.UndoZoomYMax;
    frmfunctions& t = frmfunctions::get();
    // The text boxes are not in the order of the bounds: 0 is the y maximum, 1 the y minimum, 2
    // the x minimum and 3 the x maximum.
    t.txtWin[2]->setText(fractalview::format000(G.FractalXMin));
    t.txtWin[3]->setText(fractalview::format000(G.FractalXMax));
    t.txtWin[1]->setText(fractalview::format000(G.FractalYMin));
    t.txtWin[0]->setText(fractalview::format000(G.FractalYMax));
}

QString MDIForm1::PictureName() {
    FileRequest request;
    request.filter =
        QStringLiteral("Images (*.gif; *.png; *.jpg; *.jpeg; *.bmp)|*.bmp; *.gif; *.jpg; *.jpeg; *.png|"
                       "GIF images (*.gif)|*.gif|PNG images (*.png)|*.png|"
                       "JPG images (*.jpg; *.jpeg)|*.jpg; *.jpeg|bitmap images (*.bmp)|*.bmp");
    request.initialFolder = ImageFolderSet == 0 ? ProgramFolder : ImageFolder;
    request.title = QStringLiteral("Open Image File");
    const std::optional<FileAnswer> answer = fileDialog(request);
    // Three results are possible: this marker when the dialog is cancelled, an empty string when
    // the answer has no name, and otherwise the file name. The caller stays silent on the first
    // and shows a message on the second.
    if (!answer) return QStringLiteral("zzcancelzz");
    const QString name = answer->fileName.trimmed();
    if (!name.isEmpty()) {
        // The folder is remembered only for a name that is not empty, so a cancelled dialog leaves
        // the next starting folder as it was.
        ImageFolder = QFileInfo(name).absolutePath();
        ImageFolderSet = 1;
    }
    return name;
}

void MDIForm1::ResetDetFigure(std::int16_t kind) {
    // Kind 3 ticks item 3 and clears the others. Kind -1 is stored as -1 but ticks item 0.
    globals.InitialFigure = kind;
    for (std::size_t i = 0; i < mnuDrawAddFigure.size(); ++i)
        mnuDrawAddFigure[i]->setChecked(static_cast<int>(i) == (kind == -1 ? 0 : kind));
}

void MDIForm1::ResetDeterministic() {
    frmFractal& fr = frmFractal::get();
    // The visibility has to be read before the drawing, which can hide picPaste;
    // prepareWorkPicture relies on this flag afterwards.
    fr.HasPlacedPicture = fr.picPaste->isVisible();
    fr.picfractal->clearPicture();
    fr.picfractal->Cls();
    bool fitWindow = true;
    fr.DrawDetFigure(fitWindow);
    // The copy is taken before FractalGridAxesFP runs, so nothing that call draws in the window
    // gets into picImage2. IterateOverlay starts the window's display from picImage2. copy() makes
    // the pixels independent of later drawing in the window.
    fr.picImage2->Image() = fr.picfractal->Image().copy();
    fr.FractalGridAxesFP();
    fr.picCount->Cls();
    globals.IterationLevel = 0;
    det_links::setEnabled(mnuZoom, true);
    det_links::setEnabled(mnuDrawZoom, true);
    fr.picCount->Print(QStringLiteral(" 0"));
    InitialSetShown = true;
}

void MDIForm1::DesignWinScale(float& xmin, float& xmax, float& ymin, float& ymax) {
    Globals& G = globals;
    const PolygonRecord polygon = G.InitialPolygon;
    std::vector<MapBoxRecord> boxes;
    const int n = det_links::tableMapCount();
    for (int i = 0; i < n && i <= IfsRecord::MaxMaps; ++i) {
        BoundingBoxes(i);
        // The entry is read straight after BoundingBoxes(i), so the list holds what that call left
        // for the map.
        boxes.push_back(G.MapBoxes[static_cast<std::size_t>(i)]);
    }
    const figures::Box b = figures::designWindowBox(polygon, boxes);
    xmin = b.xmin;
    xmax = b.xmax;
    ymin = b.ymin;
    ymax = b.ymax;
}

void MDIForm1::DrawInitialSetFilled() {
    Globals& G = globals;
    frmFractal& fr = frmFractal::get();
    frmPolygonFIll2& dialog = frmPolygonFIll2::get();
    const bool borderVisible = dialog.optVisible->isChecked();
    // List entry 0 stands for 1 pixel, entry 4 for 5 pixels.
    const int borderWidth = dialog.cmbThickness->currentIndex() + 1;
    const PolygonRecord polygon = G.InitialPolygon;
    prepareWorkPicture(fr);
    // The points are in pixels of the window's present scale, so the window must have been fitted
    // before this method is called.
    const figures::Strokes strokes = figures::fillStrokes(polygon, fr.picfractal->pixelTransform());
    {
        SavedPen a(fr.picfractal), b(fr.picImage3);
        onBoth(fr, [&](PictureBox& box) {
            setFill(box, true, G.FilledPolyFillColor);
            setPen(box, G.FilledPolyBorderColor, borderWidth);
            // This has to follow setPen, which sets the style to solid and would bring an
            // invisible border back.
            box.setDrawStyle(borderVisible ? vbSolid : vbInvisible);
        });
        // Thirty strokes at most, as the stroke table holds.
        const int count = std::min<int>(static_cast<int>(strokes.counts.size()), 30);
        onBoth(fr, [&](PictureBox& box) {
            // Each count takes its points from where the stroke before it ended: counts 4, 3, 5
            // use points 0-3, 4-6 and 7-11. Cutting the count therefore drops only the last
            // strokes.
            PolyPolygon(box, strokes.points.data(), strokes.counts.data(), count);
        });
        levelsStartAgain();
    }
    // This stands after the block because the SavedPen destructor would otherwise put the earlier
    // style back over it.
    fr.picImage3->setDrawStyle(vbSolid);
}

// Clears the shape flags, asks the dialog if wanted, fits the window, draws, and finally records
// bounds and kind. A return from inside the switch skips the recording, though the shape flags are
// already cleared by then.
void MDIForm1::DrawDetWindowFigure(std::int16_t kind, bool showDialog, bool fitWindow, bool& cancelled) {
    Globals& G = globals;
    frmFractal& fr = frmFractal::get();

    // The margin: 2.5 % of the window's width in pixels, in world units, from the window as it is now.
    const double widthPixels =
        std::nearbyint(fr.picfractal->ScaleX(fr.picfractal->ScaleWidth(), vbUser, vbPixels));
    // With a window 500 pixels and 4 units wide, 2.5 % is 12.5 pixels, cut to 12, which makes a
    // margin of 0.096 units.
    const float m =
        static_cast<float>(fr.picfractal->ScaleX(std::floor(0.025 * widthPixels), vbPixels, vbUser));

    G.SquareFigure = 0;
    G.VerticalLineFigure = false;
    G.FigureIsUnitLine = false;
    G.HorizontalLineFigure = false;
    G.LineDialogFigure = false;
    cancelled = false;
    if (kind < 6) fr.picPaste->hide();

    const auto cancel = [&] {
        RestoreFractalScale();
        cancelled = true;
    };
    // The kind's dialog when asked for, shown modally: only OK goes on, anything else cancels.
    const auto confirmed = [&](FigureDialog& dialog) {
        // Without the dialog the figure is drawn from the values that the forms and Globals still
        // hold.
        if (!showDialog) return true;
        runModal(dialog);
        if (G.DialogResult == 1) return true;
        cancel();
        return false;
    };
    // The window fitted around the figure's box and the margin.
    const auto fitAround = [&](const figures::Box& b) {
        // A figure from 0 to 1 with a margin of 0.05 gets the bounds -0.05 to 1.05.
        if (fitWindow) fit(b.xmin - m, b.xmax + m, b.ymin - m, b.ymax + m, true);
    };
    // The figure drawn into the window and the work picture, whose pens are put back afterwards.
    const auto drawOnBoth = [&](const auto& draw) {
        SavedPen a(fr.picfractal), b(fr.picImage3);
        // The preparation must come before the drawing: it clears the work picture, and a placed
        // picture painted into the window later would cover the figure.
        prepareWorkPicture(fr);
        onBoth(fr, draw);
    };

    switch (kind) {
    case 0:
    case 1: {
        // The two dialogs are different types, so both are cast to their common base to let the
        // conditional yield one reference.
        if (!confirmed(kind == 0 ? static_cast<FigureDialog&>(frmPolygonDesign::get())
                                 : static_cast<FigureDialog&>(frmPolygonFIll2::get())))
            return;
        if (fitWindow) {
            float xmin, xmax, ymin, ymax;
            DesignWinScale(xmin, xmax, ymin, ymax);
            // Nothing to frame (no point and no map): the window keeps its bounds.
            if (!(xmin <= xmax && ymin <= ymax)) {
                // The negated test also catches NaN bounds, since any ordered comparison with NaN
                // is false.
                xmin = G.FractalXMin;
                xmax = G.FractalXMax;
                ymin = G.FractalYMin;
                ymax = G.FractalYMax;
            }
            // No further margin is asked for, because designWindowBox has already widened the box.
            fit(xmin, xmax, ymin, ymax, false);
        }
        if (kind == 0) {
            DrawInitialSet();
            // The flags follow the kind stored in the polygon record; the vertices themselves are
            // not examined.
            switch (G.InitialPolygon.kind) {
            case 2:
                G.SquareFigure = 1;
                break;
            case 3:
                G.VerticalLineFigure = true;
                G.FigureIsUnitLine = true;
                break;
            case 4:
                G.FigureIsUnitLine = true;
                G.HorizontalLineFigure = true;
                break;
            default:
                break;
            }
        } else {
            DrawInitialSetFilled();
            if (G.InitialPolygon.kind == 2) G.SquareFigure = 2;
        }
        break;
    }
    case 2: {
        frmLine& d = frmLine::get();
        if (!confirmed(d)) return;
        // The end points may be given in either order, so X1 = 3 and X2 = 1 still give a box from
        // 1 to 3.
        fitAround({std::min(d.X1, d.X2), std::max(d.X1, d.X2), std::min(d.Y1, d.Y2), std::max(d.Y1, d.Y2)});
        const int width = d.cmbWidth->currentIndex() + 1;
        drawOnBoth([&](PictureBox& box) {
            box.setDrawWidth(width);
            box.Line(d.X1, d.Y1, d.X2, d.Y2, G.LineFigureColor);
        });
        G.LineDialogFigure = true;
        break;
    }
    case 3: {
        frmTriangle& d = frmTriangle::get();
        if (!confirmed(d)) return;
        std::vector<QPoint> points;
        if (!d.optGeneral->isChecked()) {
            const float x = d.CornerX, y = d.CornerY, w = d.TriWidth, h = d.TriHeight;
            fitAround({x, x + w, y, y + h});
            // The conversion has to come after fitAround, because the points must match the bounds
            // the figure is drawn in.
            const QPoint corner = figures::roundedPixel(fr.picfractal->pixelTransform(), x, y);
            const int wp = roundedPixels(fr.picfractal->ScaleX(w, vbUser, vbPixels));
            // Pixel y grows downwards, so the height changes sign: at 100 pixels per unit a height
            // of 2 becomes -200, and adding it to the corner goes up.
            const int hp = roundedPixels(fr.picfractal->ScaleY(h, vbUser, vbPixels));
            points = d.optEquil->isChecked() ? figures::equilateralTriangle(corner, wp, hp)
                                             : figures::rightTriangle(corner, wp, hp);
        } else {
            const auto& tv = G.TriangleVertices;
            // The array holds x and y in turn, so the even entries give the x range and the odd
            // ones the y range.
            fitAround({std::min({tv[0], tv[2], tv[4]}), std::max({tv[0], tv[2], tv[4]}),
                       std::min({tv[1], tv[3], tv[5]}), std::max({tv[1], tv[3], tv[5]})});
            const PixelTransform t = fr.picfractal->pixelTransform();
            for (int i = 0; i < 3; ++i)
                points.push_back(figures::roundedPixel(t, tv[2 * i], tv[2 * i + 1]));
        }
        const bool filled = d.optFilled->isChecked();
        drawOnBoth([&](PictureBox& box) {
            drawPolygonFigure(box, points, filled, G.TriangleFillColor, G.TriangleLineColor, d.thickness());
        });
        break;
    }
    case 4: {
        frmRectangle& d = frmRectangle::get();
        if (!confirmed(d)) return;
        const float x = d.CornerX, y = d.CornerY, w = d.RectWidth, h = d.RectHeight;
        fitAround({x, x + w, y, y + h});
        const bool outline = d.optOutline->isChecked();
        drawOnBoth([&](PictureBox& box) {
            box.setDrawWidth(d.thickness());
            // The filled box goes first so that the border drawn next lies on top of it.
            if (!outline) box.Line(x, y, x + w, y + h, G.RectFillColor, LineFilledBox);
            box.Line(x, y, x + w, y + h, G.RectLineColor, LineBox);
        });
        break;
    }
    case 5: {
        frmPolygon& d = frmPolygon::get();
        if (!confirmed(d)) return;
        // When the side count is out of range, the return below leaves cancelled false, so the
        // caller cannot tell it from a drawn figure by that flag.
        const int n = d.sides();
        // No side count chosen: nothing is drawn and nothing recorded.
        if (n < 3 || n > 9) return;
        const float x = d.VertexX, y = d.VertexY, w = d.BaseWidth;
        fitAround(figures::regularPolygonBox(x, y, w, n));
        const QPoint first = figures::roundedPixel(fr.picfractal->pixelTransform(), x, y);
        const int wp = roundedPixels(fr.picfractal->ScaleX(w, vbUser, vbPixels));
        const std::vector<QPoint> points = figures::regularPolygonPixels(first, wp, n);
        const bool outline = d.optOutline->isChecked();
        drawOnBoth([&](PictureBox& box) {
            drawPolygonFigure(box, points, !outline, G.RegPolyFillColor, G.RegPolyLineColor, d.thickness());
        });
        break;
    }
    case 6: {
        frmCircle& d = frmCircle::get();
        if (!confirmed(d)) return;
        const float r = d.Radius;
        // A centre x of 1 and a radius of 2 give the x range -1 to 3.
        fitAround({d.CenterX - r, d.CenterX + r, d.CenterY - r, d.CenterY + r});
        // The dialog keeps its Filled / Outline choice in its preview's fill style.
        const bool filled = d.picColor->FillStyle() == vbFSSolid;
        drawOnBoth([&](PictureBox& box) {
            setFill(box, filled, G.CircleFillColor);
            setPen(box, G.CircleLineColor, d.thickness());
            box.Circle(d.CenterX, d.CenterY, r, G.CircleLineColor);
        });
        break;
    }
    case 7: {
        QImage picture;
        if (showDialog) {
            FigurePictureFile = PictureName();
            if (FigurePictureFile == QLatin1String("zzcancelzz")) {
                cancel();
                return;
            }
            if (FigurePictureFile.isEmpty()) {
                MsgBox(QStringLiteral("Error selecting file."), vbExclamation, QStringLiteral("Error"));
                cancel();
                return;
            }
            // A file the image library cannot read is refused before anything changes.
            const LoadedPicture loaded = loadPicture(FigurePictureFile);
            if (!loaded.ok()) {
                MsgBox(QStringLiteral("Cannot read the picture file ") +
                           QDir::toNativeSeparators(FigurePictureFile) + QStringLiteral("\r\n") +
                           loaded.error,
                       vbExclamation, QStringLiteral("Error"));
                cancel();
                return;
            }
            picture = loaded.image;
        }
        // The kind is set ahead of the calls below, so they already see kind 7 if they look at it.
        G.InitialFigure = 7;
        det_links::setscale(true);
        if (fitWindow) fit(G.FractalXMin, G.FractalXMax, G.FractalYMin, G.FractalYMax, false);
        if (!showDialog) {
            fr.picfractal->PaintPicture(fr.picPaste->Image(), G.PicPasteX, G.PicPasteY);
        } else {
            fr.picfractal->clearPicture();
            fr.picfractal->Cls();
            fr.picImagePaste->setPixelSize(picture.width(), picture.height());
            fr.picImagePaste->setPicture(picture);
            // The picture floats in the fractal window until the user places it.
            fr.PasteIsBackground = false;
            engine::nb::pasteToFractal();
            if (mnuDrawDetColorItems.size() == 2) {
                // IteratePixels reads item 0 as the choice of the IFS colour scheme. With it
                // cleared, the next step uses LevelColours::Image instead of map colours.
                mnuDrawDetColorItems[0]->setChecked(false);
                mnuDrawDetColorItems[1]->setChecked(true);
            }
        }
        break;
    }
    case 8: {
        // Chosen from the menu, Edit > Paste takes the clipboard picture into the fractal window;
        // with nothing pasted, nothing changes. Redrawn, it is painted at its place again.
        if (showDialog && !pasteIntoFractalWindow()) {
            cancel();
            return;
        }
        if (!showDialog) {
            fr.picfractal->PaintPicture(fr.picPaste->Image(), G.PicPasteX, G.PicPasteY);
            // Here the picture itself is the figure, so the window's content becomes the source of
            // the next step. The copy keeps later drawing in the window out of it.
            fr.picImage3->Image() = fr.picfractal->Image().copy();
        }
        break;
    }
    default:
        // A kind outside 0 to 8, such as -1, draws nothing but still passes through the recording
        // below.
        break;
    }

    // The bounds are taken after any fitting, so they are the ones the figure was drawn in.
    G.FigureXMin = G.FractalXMin;
    G.FigureXMax = G.FractalXMax;
    G.FigureYMin = G.FractalYMin;
    G.FigureYMax = G.FractalYMax;
    G.InitialFigure = kind;
    // Whichever kind it is and whoever asked for it, the figure drawn afresh is level 0 again, as
    // the design polygon's outline always was.
    levelsStartAgain();
    fr.picfractal->Refresh();
}

void MDIForm1::IteratePixels(std::int16_t k) {
    Globals& G = globals;
    frmFractal& fr = frmFractal::get();

    figures::PixelStep st = levelStep(G, fr, k);
    fr.picImage4->clearPicture();
    fr.picImage4->Cls();
    // For kinds 7 and 8 the picture is the figure, so it is not laid under the new level as a
    // backdrop.
    if (fr.HasPlacedPicture && G.InitialFigure < 7) {
        const QPoint at = fr.picPaste->pos();
        fr.picImage4->PaintPicture(fr.picPaste->Image(), fr.picImage4->userX(at.x()),
                                   fr.picImage4->userY(at.y()));
    }

    st.tiling.enabled = det_links::tilingOptionsVisible();
    if (st.tiling.enabled) {
        det_links::readTiling(st.tiling);
        st.background = fr.picImage3->BackColor();
        // This second clearing removes a placed picture painted above, so the tiling step starts
        // with an empty picImage4.
        fr.picImage4->clearPicture();
        fr.picImage4->Cls();
    } else {
        const bool ifsScheme = mnuDrawDetColorItems.size() == 2 && mnuDrawDetColorItems[0]->isChecked();
        const int scheme = det_links::checkedColourScheme();
        const int option = det_links::gradientOption();
        // The gradient options 1 to 5 of the IFS colour scheme.
        constexpr figures::LevelColours Gradients[] = {
            figures::LevelColours::Vertical, figures::LevelColours::Horizontal, figures::LevelColours::Radial,
            figures::LevelColours::FixedPoint, figures::LevelColours::Random};
        st.colours = figures::LevelColours::Map;
        // Map colours are the default. Without the IFS scheme the source picture's colours win,
        // and a gradient needs scheme 1 with an option from 1 to 5; option 3 takes entry 2,
        // Radial.
        if (!ifsScheme)
            st.colours = figures::LevelColours::Image;
        else if (scheme == 1 && option >= 1 && option <= 5)
            st.colours = Gradients[static_cast<std::size_t>(option - 1)];
        if (st.colours != figures::LevelColours::Map && st.colours != figures::LevelColours::Image) {
            det_links::readGradient(st.gradient);
            st.gradient.attractorXMin = G.AttractorXMin;
            st.gradient.attractorXMax = G.AttractorXMax;
            st.gradient.attractorYMin = G.AttractorYMin;
            st.gradient.attractorYMax = G.AttractorYMax;
            if (st.colours == figures::LevelColours::FixedPoint) {
                for (int i = 0; i < G.CurrentIfs.MapCount; ++i) {
                    const IfsRecord& f = G.CurrentIfs;
                    // The fixed point solves x = Ax + By + E and y = Cx + Dy + F, and det is the
                    // determinant of that system. With A = D = 0.5, B = C = 0, E = 0.5 and F = 0,
                    // det is 0.25 and the point is (1, 0).
                    const double det = (1.0 - f.A[i]) * (1.0 - f.D[i]) - f.B[i] * f.C[i];
                    // A map such as a pure shift (A = D = 1, B = C = 0) has no single fixed point
                    // and is left out. The lists can thus be shorter than the map count, and their
                    // positions need not match map numbers.
                    if (det == 0) continue;
                    st.gradient.fixedX.push_back(
                        static_cast<float>((f.E[i] * (1.0 - f.D[i]) + f.B[i] * f.F[i]) / det));
                    st.gradient.fixedY.push_back(
                        static_cast<float>((f.C[i] * f.E[i] + f.F[i] * (1.0 - f.A[i])) / det));
                }
            }
        }
    }

    const int count = static_cast<int>(st.maps.size());
    std::vector<ColorLong> colours = det_links::mapColours(count);
    st.mapColours = colours.data();
    // The step gets a pointer to the flag, so a key change handled in DoEvents is visible to it
    // while it runs.
    st.shiftCtrlHeld = &G.ShiftCtrlHeld;
    st.random = &G.GameRandomSource;
    st.display = &fr.picImage4->Image();
    st.yieldAndTestStop = [&] {
        DoEvents();
        // Colour boxes changed during the yield count for the rows after it.
        const std::vector<ColorLong> now = det_links::mapColours(count);
        // The new colours are written into the existing elements because st.mapColours points at
        // them; replacing the vector's storage would leave that pointer dangling.
        std::copy(now.begin(), now.end(), colours.begin());
        return G.StopIterating;
    };
    // On false the method leaves before the pictures are exchanged, so picImage3 remains the
    // source and the window's picture is not replaced.
    if (!figures::iteratePixels(st)) return;

    if (st.tiling.enabled) {
        // Tiling swaps the roles of the two results: picImage4 becomes the next source and
        // picImage is shown. Otherwise picImage is the next source and picImage4, with any placed
        // picture, is shown.
        fr.picImage3->setPicture(fr.picImage4->Image());
        fr.picfractal->setPicture(fr.picImage->Image());
    } else {
        fr.picImage3->setPicture(fr.picImage->Image());
        fr.picfractal->setPicture(fr.picImage4->Image());
    }
    fr.picfractal->Refresh();
}

void MDIForm1::IterateOverlay(std::int16_t k, std::int16_t L) {
    Globals& G = globals;
    frmFractal& fr = frmFractal::get();

    figures::PixelStep st = levelStep(G, fr, k);
    // Level L takes the colour box of map L - 1; the hundred boxes are used again from the first
    // beyond the hundredth level.
    const int box = ((std::max<int>(L, 1) - 1) % 100);
    // One colour more than the box number is requested, so that the wanted one is the last in the
    // list.
    const std::vector<ColorLong> boxes = det_links::mapColours(box + 1);
    const ColorLong levelColour = boxes[static_cast<std::size_t>(box)];
    // If the two menu items do not exist, the level colour is used, whereas IteratePixels then
    // falls back to the picture's colours.
    const bool useLevelColour = mnuDrawDetColorItems.size() < 2 || mnuDrawDetColorItems[0]->isChecked();
    st.yieldAndTestStop = [&G] {
        DoEvents();
        return G.StopIterating;
    };
    if (!figures::iterateOverlay(st, fr.picMask->Image(), useLevelColour, levelColour)) return;

    // The next level grows from the newest one alone; the display lays it over the earlier ones.
    fr.picImage3->setPicture(fr.picImage->Image());
    for (PictureBox* target : {fr.picImage4, fr.picfractal}) {
        // Only the window is reset to picImage2 first; picImage4 keeps its content and gathers the
        // new level on top.
        if (target == fr.picfractal) target->setPicture(fr.picImage2->Image());
        // vbMergePaint ORs the inverted mask into the target: black mask pixels turn it white,
        // white ones leave it alone. The vbSrcAnd call then puts the level's colours on the
        // whitened places, while white in the level changes nothing. The order matters, as the AND
        // needs the white ground.
        target->PaintPicture(fr.picMask->Image(), G.FractalXMin, G.FractalYMax, -1, -1, QRect(),
                             vbMergePaint);
        target->PaintPicture(fr.picImage->Image(), G.FractalXMin, G.FractalYMax, -1, -1, QRect(), vbSrcAnd);
    }
    fr.picfractal->Refresh();
}
