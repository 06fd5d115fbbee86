#pragma once

#include <QString>

class QWidget;

namespace platform {
class PictureBox;
}

// What the printing, saving and clipboard commands ask of windows of other subsystems, in one
// place. Calls whose window is not built yet do nothing.
namespace output_links {

// The picture held by the window's picImagePaste floats over that window ("frmfractal" or
// "frmdesign"), fitted with its aspect ratio kept, ready to be placed by the user.
void PasteTo(platform::PictureBox* floating, const QString& window);

// The movie creator window, shown modeless.
void showMovieCreator();

} // namespace output_links
