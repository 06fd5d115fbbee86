#pragma once

#include "designers/lattice/ComplexBase.h"
#include "engine/ChaosGame.h"
#include "platform/Color.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// The base-representation drawing of a complex base b: no random choices, but the numbers
// 1, 2, 3, ... written with 22 binary digits, each giving the point c1 b + c2 b^2 + ... + c22 b^22
// of its digits. After 2^22 points every such sum has been drawn once.
namespace lattice {

constexpr int PlotDigits = 22;
constexpr std::int32_t FullPlotCount = std::int32_t(1) << PlotDigits;
// The hit counts cover at most 500 x 500 cells of the window, so their memory stays fixed.
constexpr int HitCells = 500;

// The pixel-count colour scale: thresholds t(1) .. t(6) (t(0) = 0) and base colours 0 .. 6.
struct CountScale {
    std::array<std::int32_t, 7> thresholds{};
    std::array<platform::ColorLong, 7> colours{};
    int numColors = 7; // 0 is read as 7

    // The colour of a cell hit c times (c >= 1): the blend of the two colours of the first band
    // whose threshold c does not exceed, else the last colour.
    platform::ColorLong colourFor(int c) const;
};

// What one call of the drawing fixes before its loop.
struct PlotRun {
    std::int32_t limit = 0;
    float xmin = 0, ymin = 0;
    float sx = 0, sy = 0; // cells per world unit
    CountScale scale;
    platform::ColorLong mapColour = 0;
    bool byMapColour = true; // else by hit count; the yield may change it
    // The fractal picture and its two companions.
    std::array<engine::PlotTarget, 3> targets;
    // Tested before every point; only a yield can clear it.
    const bool* keepGoing = nullptr;
    // Called after every 100 points of the call; it may refresh the targets and the colour choice.
    std::function<void(PlotRun&)> yield;
};

// The counter, the powers of the base and the hit counts: kept from one drawing to the next so
// that a drawing continues where the last one stopped.
class ComplexPlot {
  public:
    ComplexPlot() : m_hits(std::size_t(HitCells) * HitCells, 0) {}

    // Digits 1 .. 22; digit 22 is the least significant.
    std::array<bool, PlotDigits + 1> BaseDigits{};
    // b^k for k = 0 .. 32.
    std::array<double, 33> PowerRe{}, PowerIm{};

    // The powers of the base given by the two numbers in the given form (r may be negative).
    void ComputePowers(BaseForm form, float first, float second);
    // All digits cleared and every hit count 0.
    void startOver();
    // The counter moved on by one (wrapping from all digits set to none) and the sum of the powers
    // its digits select.
    void nextPoint(float& x, float& y);
    // The hit count of cell (column, row), 0 .. 499 each.
    std::int16_t hits(int column, int row) const { return m_hits[cell(column, row)]; }

    // Points until keepGoing is cleared or pointCount reaches run.limit; pointCount counts on.
    void plot(PlotRun& run, std::int32_t& pointCount);

  private:
    static std::size_t cell(int column, int row) { return std::size_t(column) * HitCells + std::size_t(row); }
    std::vector<std::int16_t> m_hits;
};

// The point count a drawing stops at: all 2^22 points when count is 0, else count more.
std::int32_t plotLimit(std::int32_t count, std::int32_t pointCount);

} // namespace lattice
