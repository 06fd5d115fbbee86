// libFuzzer entry for the gradient file reader: any bytes as a gradient file. What it reads is
// written back and read again unchanged.
#include "colouring/Gradient.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<gradient::FileData> d = gradient::readGradientData(bytes);
    if (!d) return 0;
    if (d->numColors < 2 || d->numColors > gradient::BaseCount) __builtin_trap();
    std::array<QString, gradient::BaseCount> thresholds;
    for (int i = 0; i < gradient::BaseCount; ++i)
        thresholds[std::size_t(i)] = gradient::thresholdText(d->thresholds[std::size_t(i)]);
    const std::optional<gradient::FileData> again =
        gradient::readGradientData(gradient::gradientFileText(d->numColors, d->colours, thresholds));
    if (!again || again->numColors != d->numColors || again->colours != d->colours) __builtin_trap();
    (void)gradient::buildGradient(d->colours, d->numColors);
    return 0;
}
