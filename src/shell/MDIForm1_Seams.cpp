// Parts of the start-up and exit whose own code is built elsewhere: the settings file and the
// recent-files list. Until then the program runs on default settings and remembers no files.
#include "shell/MDIForm1.h"

void MDIForm1::ReadSettings() {}

void MDIForm1::WriteSettings() {}

void MDIForm1::addRecentFile(const QString&) {}
