#pragma once

class QWidget;

namespace platform {

class PictureBox;

// The picture of `form` (a top-level window, or the form inside a child window) last pressed with
// a button, which its pop-up menu acts on: one for each window, null once that picture is gone or
// hidden.
PictureBox* pressedPicture(const QWidget* form);

} // namespace platform
