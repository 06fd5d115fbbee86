#include "output/OutputLinks.h"

#include "engine/EngineNeighbours.h"

namespace output_links {

void PasteTo(platform::PictureBox*, const QString& window) {
    // The fractal window's placing is served by the engine's stand-in until the design window's
    // paste machinery takes both windows; the design window has no placing yet.
    if (window == QLatin1String("frmfractal")) engine::nb::pasteToFractal();
}

void showMovieCreator() {}


} // namespace output_links
