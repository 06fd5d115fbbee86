#pragma once

#include "design_ops/PolygonRecord.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QIODevice;

// Polygon files (.gon): one line "x , y" per entry of a polygon, in entry order, and nothing else.
// A lift marker is the entry (1000, 1000).
namespace polygonfile {

// The entries of a polygon file laid over a copy of `base` (whose kind is kept). Blank lines are
// skipped; "(" and ")" are ignored; each other line is split at its first comma and both parts are
// read by their leading numbers. Reading ends after the 110th entry; a file without entries gives
// a polygon of none. Nothing (nullopt) when a line read has no comma or a number beyond the range
// of a Single, or when the file cannot be read.
std::optional<PolygonRecord> read(QIODevice& in, const PolygonRecord& base);
std::optional<PolygonRecord> read(const QByteArray& bytes, const PolygonRecord& base);

// A number as the runtime prints it into a text file: a blank unless negative, the shortest text
// of up to 7 significant digits without a zero before the point, then a blank (0.5 is " .5 ").
QString numberText(float value);
// The whole file: entries 1 .. count, lines ended by CR LF.
QByteArray text(const PolygonRecord& polygon);

struct WriteResult {
    bool ok = false;
    QString error; // why not, for the user
};
// Writes the file whole or not at all (an existing file is replaced only by a complete one).
WriteResult write(const QString& fileName, const PolygonRecord& polygon);

} // namespace polygonfile
