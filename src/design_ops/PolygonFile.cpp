#include "design_ops/PolygonFile.h"

#include "common/Module1.h"

#include <QBuffer>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

namespace polygonfile {

namespace {

// No line of a polygon file is anywhere near this long; a longer one is not a polygon file.
constexpr std::size_t MaxLineLength = 4096;

// The leading number of a text as a Single; nothing when it does not fit one.
std::optional<float> singleOf(const QString& text) {
    const double v = Module1::leadingNumber(text);
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) return std::nullopt;
    return static_cast<float>(v);
}

// One entry from a line that is not blank.
bool readEntry(QString line, float& x, float& y) {
    line.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    const qsizetype comma = line.indexOf(QLatin1Char(','));
    if (comma < 0) return false;
    const auto vx = singleOf(line.left(comma));
    const auto vy = singleOf(line.mid(comma + 1));
    if (!vx || !vy) return false;
    x = *vx;
    y = *vy;
    return true;
}

} // namespace

std::optional<PolygonRecord> read(QIODevice& in, const PolygonRecord& base) {
    PolygonRecord p = base;
    int count = 0;
    std::array<char, MaxLineLength + 1> buffer;
    // Reading stops at the 110th entry: whatever follows is not read at all.
    while (count < PolygonRecord::MaxEntries && !in.atEnd()) {
        const qint64 length = in.readLine(buffer.data(), qint64(buffer.size()));
        if (length < 0) return std::nullopt;
        const QByteArray chunk = QByteArray::fromRawData(buffer.data(), qsizetype(length));
        // A line cut by the limit: not a polygon file.
        if (!chunk.endsWith('\n') && !in.atEnd()) return std::nullopt;
        // A line may also end in a lone CR (old Macintosh files).
        for (const QByteArray& part : chunk.split('\r')) {
            const QString line = QString::fromLatin1(part).trimmed();
            if (line.isEmpty()) continue;
            if (count == PolygonRecord::MaxEntries) break;
            float x = 0, y = 0;
            if (!readEntry(line, x, y)) return std::nullopt;
            ++count;
            p.x[static_cast<std::size_t>(count)] = x;
            p.y[static_cast<std::size_t>(count)] = y;
        }
    }
    p.count = static_cast<std::int16_t>(count);
    return p;
}

std::optional<PolygonRecord> read(const QByteArray& bytes, const PolygonRecord& base) {
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    if (!buffer.open(QIODevice::ReadOnly)) return std::nullopt;
    return read(buffer, base);
}

QString numberText(float value) {
    const double v = value == 0 ? 0.0 : double(value); // no "-0"
    QString digits = QString::number(v, 'g', 7).toUpper();
    if (digits.startsWith(QLatin1String("0.")))
        digits.remove(0, 1);
    else if (digits.startsWith(QLatin1String("-0.")))
        digits.remove(1, 1);
    return (v >= 0 ? QStringLiteral(" ") : QString()) + digits + QLatin1Char(' ');
}

QByteArray text(const PolygonRecord& polygon) {
    QByteArray out;
    const int n = std::clamp<int>(polygon.count, 0, PolygonRecord::MaxEntries);
    for (int k = 1; k <= n; ++k) {
        const auto i = static_cast<std::size_t>(k);
        out += (numberText(polygon.x[i]) + QLatin1Char(',') + numberText(polygon.y[i])).toLatin1();
        out += "\r\n";
    }
    return out;
}

WriteResult write(const QString& fileName, const PolygonRecord& polygon) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return {false, file.errorString()};
    const QByteArray bytes = text(polygon);
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return {false, error};
    }
    if (!file.commit()) return {false, file.errorString()};
    return {true, QString()};
}

} // namespace polygonfile
