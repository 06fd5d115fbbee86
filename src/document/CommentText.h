#pragma once

#include "document/IfsRecord.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// Comments as the comment dialog edits them: free text, one text line per stored comment line,
// stored back as lines of the form "; text" no wider than the comment width.
namespace comments {

// The width of a text as the dialog measures it (twips).
using Measure = std::function<double(const QString&)>;

// The text the dialog starts with: every stored line without what precedes its first ";" and
// without the spaces around the rest, each followed by a line break ("\n").
QString textOf(const IfsRecord& ifs);

// The comment lines a text is stored as (each already begins with "; "), at most 20; empty lines
// are skipped and long lines are broken at the last space that keeps the piece within width.
QStringList linesOf(const QString& text, const Measure& measure, double width);

// Stores the text into the record: the lines and their count. Returns true when it has comments.
bool store(IfsRecord& ifs, const QString& text, const Measure& measure, double width);

} // namespace comments

// The names of the list entries as the "Add IFS to List As" dialog shows them: columns of ten,
// top to bottom, then left to right.
namespace namelayout {

// The width of a name: the widths of its characters added one at a time, the running sum
// rounded to a whole number (half to even) after every addition.
int nameWidth(const QString& name, const std::function<double(QChar)>& charWidth);

struct Place {
    int left = 0, top = 0, width = 0;
};
// Places of names 0 .. n-1, the first at (left0, top0), rows rowHeight apart, columns the widest
// name plus 200 apart.
std::vector<Place> places(const std::vector<int>& widths, int left0, int top0, int rowHeight);

} // namespace namelayout
