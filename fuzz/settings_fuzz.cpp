// Feeds arbitrary bytes to the settings reader: it must neither crash nor loop, and whatever it
// reads must write back into a file that it reads again in full.
#include "shell/SettingsFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ShellState s;
    for (int k = 0; k < ShellState::MapColorCount; ++k)
        s.BuiltInMapColors[k] = k;
    const settings::MainWindowBox mainWindow{0, 0, 18000, 12000};
    settings::readSettings(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)),
                           mainWindow, s);

    ShellState again;
    const auto report = settings::readSettings(settings::settingsText(s), mainWindow, again);
    if (report.invalid || again.SettingsDefaulted) std::abort();
    return 0;
}
