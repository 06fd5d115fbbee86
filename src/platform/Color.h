#pragma once

#include <QColor>
#include <QRgb>

#include <cstdint>

// Colours travel through the program as RGB longs: red + 256 green + 65536 blue.
namespace platform {

using ColorLong = std::int32_t;

constexpr ColorLong RGB(int r, int g, int b) { return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16); }
constexpr int redOf(ColorLong c) { return c & 0xFF; }
constexpr int greenOf(ColorLong c) { return (c >> 8) & 0xFF; }
constexpr int blueOf(ColorLong c) { return (c >> 16) & 0xFF; }

// The 32-bit pixel value of a colour in a QImage of format RGB32/ARGB32.
constexpr QRgb pixelOf(ColorLong c) { return 0xFF000000u | (QRgb(redOf(c)) << 16) | (QRgb(greenOf(c)) << 8) | QRgb(blueOf(c)); }
constexpr ColorLong colorOfPixel(QRgb p) { return RGB(int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)); }

inline QColor toQColor(ColorLong c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }
inline ColorLong fromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

inline constexpr ColorLong vbBlack = 0x000000;
inline constexpr ColorLong vbWhite = 0xFFFFFF;
inline constexpr ColorLong vbRed = 0x0000FF;
inline constexpr ColorLong vbGreen = 0x00FF00;
inline constexpr ColorLong vbBlue = 0xFF0000;
inline constexpr ColorLong vbYellow = 0x00FFFF;
inline constexpr ColorLong vbMagenta = 0xFF00FF;
inline constexpr ColorLong vbCyan = 0xFFFF00;

} // namespace platform
