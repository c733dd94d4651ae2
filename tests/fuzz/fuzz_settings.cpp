// The settings reader on any file: never crashes, and what it read is written and read back unchanged.

#include "core/Settings.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const varnix::DecodedText decoded = varnix::Decode8BitText(varnix::fuzz::bytes(data, size));
    const QStringList lines = varnix::SplitLines(decoded.text);
    varnix::Settings settings;
    varnix::ApplySettingLines(settings, lines);
    (void)varnix::ReadSettingValue(lines, QStringLiteral("MainLeft"));
    const QStringList written = varnix::SettingLines(settings);
    varnix::Settings back;
    varnix::ApplySettingLines(back, written);
    if (varnix::SettingLines(back) != written)
        std::abort();
    return 0;
}
