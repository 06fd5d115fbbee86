// Feeds arbitrary bytes to the settings reader: it must neither crash nor loop, and whatever it
// reads must write back into a file that it reads again in full.
#include "shell/SettingsFile.h"

#include <cstdint>
#include <cstdlib>

namespace {
const settings::BuiltInColors& builtInColours() {
    static const settings::BuiltInColors colours = [] {
        settings::BuiltInColors c;
        for (int k = 0; k < ShellState::MapColorCount; ++k)
            c.map[k] = k;
        return c;
    }();
    return colours;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const settings::MainWindowBox mainWindow{0, 0, 18000, 12000};
    settings::Values values;
    settings::readSettings(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)),
                           mainWindow, builtInColours(), values);

    settings::Values again;
    const auto report = settings::readSettings(settings::settingsText(values), mainWindow, builtInColours(), again);
    if (report.invalid || report.defaulted) std::abort();
    return 0;
}
