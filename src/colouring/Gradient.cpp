/*
 * Turns a few base colours into a strip of blended ones, and writes and reads the text file that
 * keeps them. The file holds the number of colours in use, then one line per base colour with red,
 * green, blue and a threshold. Reading is all or nothing: a line that does not parse refuses the
 * whole file, while colour components out of range are only clamped. Thresholds travel as text and
 * become numbers when written.
 */
#include "colouring/Gradient.h"

#include "colouring/PaletteFile.h"
#include "platform/Color.h"

#include <QFile>
#include <QStringList>

#include <cmath>

namespace gradient {

BaseColours defaultBaseColours() {
    return {platform::RGB(255, 0, 0),  platform::RGB(255, 128, 0), platform::RGB(255, 255, 128),
            platform::RGB(0, 192, 0),  platform::RGB(0, 0, 255),   platform::RGB(128, 0, 128),
            platform::RGB(192, 0, 192)};
}

// Red sits in the lowest byte: 33023 is 128 * 256 + 255, which gives red 255, green 128 and blue
// 0.
void GetRGBColors(std::int32_t colour, std::int32_t& red, std::int32_t& green, std::int32_t& blue) {
    red = colour & 255;
    green = (colour / 256) & 255;
    blue = (colour / 65536) & 255;
}

int stepsFor(int numColors) {
    const int k = numColors - 1;
    // Strips from one base colour to the next: 5 colours leave 4 sections of 45. A single colour
    // has no section, and the test avoids dividing by zero.
    return k <= 0 ? 180 : static_cast<int>(std::nearbyint(180.0 / k));
}

Strips buildGradient(const BaseColours& base, int numColors) {
    // A count out of range means that all base colours are used.
    if (numColors < 2 || numColors > BaseCount) numColors = BaseCount;
    Strips strips{};
    const int k = numColors - 1;
    const int steps = stepsFor(numColors);
    for (int s = 1; s <= k; ++s) {
        std::int32_t r1, g1, b1, r2, g2, b2;
        GetRGBColors(base[static_cast<std::size_t>(s - 1)], r1, g1, b1);
        GetRGBColors(base[static_cast<std::size_t>(s)], r2, g2, b2);
        // Both ends are included, so a section's last strip is written again by the next section's
        // first, with the same base colour. The last section ends at index k * steps, hence the
        // bounds test below.
        for (int j = 0; j <= steps; ++j) {
            // The fraction is held as a Single; the mix is computed from that rounded value.
            const float f = static_cast<float>(double(j) / steps);
            auto mix = [f](std::int32_t c1, std::int32_t c2) {
                // Floor rounds down in falling sections too: halfway from 255 to 0 is 127.5,
                // stored as 127.
                return static_cast<int>(std::floor(c1 + (c2 - c1) * double(f)));
            };
            const int index = (s - 1) * steps + j;
            if (index < StripCount)
                strips[static_cast<std::size_t>(index)] =
                    platform::RGB(mix(r1, r2), mix(g1, g2), mix(b1, b2));
        }
    }
    return strips;
}

QString thresholdText(const QString& boxText) {
    const double v = palette::leadingNumber(boxText);
    // This form uses a point for decimals and no grouping, so a threshold never adds a comma to
    // its line.
    return QString::number(v, 'g', 15);
}

QByteArray gradientFileText(int numColors, const BaseColours& colours,
                            const std::array<QString, BaseCount>& thresholds) {
    QByteArray out = QByteArray::number(numColors) + "\r\n";
    // Every base colour is written, even those past numColors, because the reader insists on a
    // line for each.
    for (int i = 0; i < BaseCount; ++i) {
        std::int32_t r, g, b;
        GetRGBColors(colours[static_cast<std::size_t>(i)], r, g, b);
        out += QStringLiteral("%1,%2,%3,%4\r\n")
                   .arg(r)
                   .arg(g)
                   .arg(b)
                   .arg(thresholdText(thresholds[static_cast<std::size_t>(i)]))
                   .toLatin1();
    }
    return out;
}

namespace {

// The fields of a line: split at commas, blanks around each skipped, quotes removed.
QStringList fieldsOf(const QString& line) {
    QStringList fields;
    // The split comes first, so a comma inside quotes still separates fields. Quotes are removed
    // only as a pair.
    for (QString f : line.split(QLatin1Char(','))) {
        f = f.trimmed();
        if (f.size() >= 2 && f.startsWith(QLatin1Char('"')) && f.endsWith(QLatin1Char('"')))
            f = f.mid(1, f.size() - 2);
        fields << f;
    }
    return fields;
}

// A whole number field: a number in the 16-bit range, rounded half to even.
std::optional<int> wholeField(const QString& field) {
    bool ok = false;
    const double v = field.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    // With the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. The range is tested after
    // rounding, so 32767.4 passes and 32767.5 does not.
    const double r = std::nearbyint(v);
    if (r < -32768.0 || r > 32767.0) return std::nullopt;
    return static_cast<int>(r);
}

} // namespace

std::optional<FileData> readGradientFile(const QString& fileName) {
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    // At most 65536 bytes are read; anything after them is ignored.
    return readGradientData(f.read(1 << 16));
}

std::optional<FileData> readGradientData(const QByteArray& data) {
    QStringList lines = QString::fromLatin1(data).split(QLatin1Char('\n'));
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    // Lines after the eighth are ignored, including the empty one that a final line break leaves.
    if (lines.size() < 8) return std::nullopt;
    FileData d;
    const QStringList first = fieldsOf(lines[0]);
    const auto n = wholeField(first.value(0));
    if (!n || *n < 2 || *n > BaseCount) return std::nullopt;
    d.numColors = *n;
    for (int i = 0; i < BaseCount; ++i) {
        const QStringList fields = fieldsOf(lines[i + 1]);
        // Fields after the fourth are ignored.
        if (fields.size() < 4) return std::nullopt;
        int rgb[3];
        for (int c = 0; c < 3; ++c) {
            const auto v = wholeField(fields[c]);
            if (!v) return std::nullopt;
            // Components beyond 0 .. 255 are held at the nearest end.
            rgb[c] = *v < 0 ? 0 : (*v > 255 ? 255 : *v);
        }
        d.colours[static_cast<std::size_t>(i)] = platform::RGB(rgb[0], rgb[1], rgb[2]);
        // The threshold is kept as found, without a check that it is a number.
        d.thresholds[static_cast<std::size_t>(i)] = fields[3];
    }
    return d;
}

QString withTxtExtension(const QString& name) {
    QString n = name.trimmed();
    // The test ignores case, so "a.TXT" stays, while "a.dat" becomes "a.dat.txt" and a blank name
    // becomes ".txt".
    if (n.right(4).toLower() != QLatin1String(".txt")) n += QLatin1String(".txt");
    return n;
}

} // namespace gradient
