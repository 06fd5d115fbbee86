#pragma once

class QMdiArea;

namespace platform {

// A child window of `area` restored from minimized comes back in the state it had before: maximized
// if it was, at its normal place and size if not, however it is restored (its icon's restore button,
// a double click on its icon's title, its system menu, a command of the program). Back at another
// size, a window would lay out afresh what it showed. Installed once by the main window; it lasts as
// long as the area.
void restoreChildWindowsAsTheyWere(QMdiArea* area);

} // namespace platform
