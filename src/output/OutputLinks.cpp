#include "output/OutputLinks.h"

#include "design_window/frmDesign.h"

namespace output_links {

void PasteTo(platform::PictureBox* floating, const QString& window) {
    frmDesign::get().PasteTo(floating, window);
}

void showMovieCreator() {}


} // namespace output_links
