#pragma once

#include <QString>

// A file name offered in a save dialog, made from a name the user gave (an IFS's, with its
// extension): the characters a file name cannot hold ("/" and NUL) become "_", and a name the
// system keeps for a folder ("." or "..") is spelled with "_" too. Nothing else changes.
QString offeredFileName(const QString& name);
