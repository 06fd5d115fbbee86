#pragma once

// Layout sizes of forms are given in twips; the screen is taken at 96 dpi.
namespace platform {

inline constexpr int TwipsPerPixel = 15;

constexpr int twipsToPixels(double twips) { return static_cast<int>(twips / TwipsPerPixel + (twips >= 0 ? 0.5 : -0.5)); }
constexpr double pixelsToTwips(double pixels) { return pixels * TwipsPerPixel; }

} // namespace platform
