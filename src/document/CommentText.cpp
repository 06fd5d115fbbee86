#include "document/CommentText.h"

#include <algorithm>
#include <cmath>

namespace {

QString trimRight(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return s.left(n);
}

// Where a line wider than the width is broken: after the last space that keeps the first part
// within the width. A line with no such space (one long word) is broken after the last
// character that fits, and after at least one character, so that every step makes progress.
qsizetype breakPosition(const QString& line, const comments::Measure& measure, double width) {
    for (qsizetype j = line.size(); j >= 1; --j)
        if (line.at(j - 1) == QLatin1Char(' ') && measure(line.left(j)) <= width) return j;
    qsizetype j = line.size() - 1;
    while (j > 1 && measure(line.left(j)) > width)
        --j;
    return std::max<qsizetype>(j, 1);
}

} // namespace

namespace comments {

QString textOf(const IfsRecord& ifs) {
    QString text;
    const int count = std::clamp<int>(ifs.CommentCount, 0, IfsRecord::MaxComments);
    for (int k = 1; k <= count; ++k) {
        QString line = ifs.Comments[static_cast<size_t>(k)].trimmed();
        const qsizetype semicolon = line.indexOf(QLatin1Char(';'));
        if (semicolon >= 0) line = line.mid(semicolon + 1);
        text += line.trimmed() + QLatin1Char('\n');
    }
    return text;
}

QStringList linesOf(const QString& givenText, const Measure& measure, double width) {
    QStringList lines;
    QString text = givenText;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QString bare = text;
    bare.remove(QLatin1Char('\n'));
    if (bare.trimmed().isEmpty()) return lines;
    const QStringList paragraphs = (trimRight(text) + QLatin1Char('\n')).split(QLatin1Char('\n'));
    // The split leaves an empty piece after the final line break.
    for (qsizetype p = 0; p + 1 < paragraphs.size() && lines.size() < IfsRecord::MaxComments; ++p) {
        QString line = paragraphs[p];
        if (line.isEmpty()) continue;
        while (!line.isEmpty() && measure(line) > width) {
            const qsizetype j = breakPosition(line, measure, width);
            if (lines.size() < IfsRecord::MaxComments) lines << QStringLiteral("; ") + line.left(j);
            line = trimRight(line.mid(j));
        }
        if (!line.isEmpty() && lines.size() < IfsRecord::MaxComments) lines << QStringLiteral("; ") + line;
    }
    return lines;
}

bool store(IfsRecord& ifs, const QString& text, const Measure& measure, double width) {
    const QStringList lines = linesOf(text, measure, width);
    for (qsizetype k = 0; k < lines.size(); ++k)
        ifs.setComment(static_cast<int>(k + 1), lines[k]);
    ifs.CommentCount = static_cast<std::int16_t>(lines.size());
    return !lines.isEmpty();
}

} // namespace comments

namespace namelayout {

int nameWidth(const QString& name, const std::function<double(QChar)>& charWidth) {
    double sum = 0;
    for (QChar c : name)
        sum = std::nearbyint(sum + charWidth(c)); // the default rounding mode: half to even
    return static_cast<int>(sum);
}

std::vector<Place> places(const std::vector<int>& widths, int left0, int top0, int rowHeight) {
    std::vector<Place> result;
    if (widths.empty()) return result;
    const int column = *std::max_element(widths.begin(), widths.end()) + 200;
    for (size_t i = 0; i < widths.size(); ++i) {
        const int n = static_cast<int>(i);
        result.push_back(Place{left0 + column * (n / 10), top0 + (n % 10) * rowHeight, widths[i]});
    }
    return result;
}

} // namespace namelayout
