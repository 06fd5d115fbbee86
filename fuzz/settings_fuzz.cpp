// Feeds arbitrary bytes to the settings reader: it must neither crash nor loop, and whatever it
// reads must write back into a file that it reads again in full.
#include "shell/SettingsFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    settings::BuiltInColors builtIn;
    for (int k = 0; k < ShellState::MapColorCount; ++k)
        builtIn.map[k] = k;
    const settings::MainWindowBox mainWindow{0, 0, 18000, 12000};
    settings::Values values;
    settings::readSettings(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)),
                           mainWindow, builtIn, values);

    settings::Values again;
    const auto report = settings::readSettings(settings::settingsText(values), mainWindow, builtIn, again);
    if (report.invalid || report.defaulted) std::abort();
    return 0;
}
