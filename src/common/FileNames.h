#pragma once

#include <QString>

// A file name offered in a save dialog, made from a name the user gave (an IFS's) and the
// extension of the file: the characters a file name cannot hold ("/" and NUL) become "_", blanks
// around the name go (a save trims them), and leading dots go too, since a name starting with "."
// is hidden from every dialog. A name left empty is `fallback`. The save dialog then cuts the
// name to what the file system takes.
QString offeredFileName(const QString& name, const QString& extension, const QString& fallback);
