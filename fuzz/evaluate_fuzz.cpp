// libFuzzer entry point: any bytes typed or pasted into a number field.
#include "common/Evaluator.h"
#include "common/Module1.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Evaluator evaluator;
    float value = 0;
    if (evaluator.Evaluate(text, value) && !std::isfinite(value))
        __builtin_trap(); // a value the drawing code would choke on
    // The same text the way the dialogs hand it over, and read as a fraction field.
    const QString qtext = QString::fromUtf8(text.data(), qsizetype(size));
    if (evaluator.Evaluate(qtext, value) && !std::isfinite(value)) __builtin_trap();
    if (!std::isfinite(Module1::FractionValue(qtext))) __builtin_trap();
    const int at = size ? int(data[0] % (qtext.size() + 1)) : 0;
    const int key = size > 1 ? data[1] : '0';
    Module1::ValidFractionKey(qtext, at, int(qtext.size()) - at, key);
    Module1::ValidSignedKey(qtext, at, 1, key);
    Module1::ValidUnsignedKey(qtext, at, 0, key);
    return 0;
}
