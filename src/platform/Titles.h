#pragma once

#include <QString>

class QWidget;

namespace platform {

// Qt reads "[*]" in a window title as the place of its own unsaved mark and shows it only while
// the window is marked modified. The program's titles have no such place: they show every
// character as written, also a name the user typed with "[*]" in it.
QString literalTitle(QString text);
// The title as written, from the title stored with literalTitle.
QString titleAsWritten(QString stored);
void setLiteralTitle(QWidget& window, const QString& text);

} // namespace platform
