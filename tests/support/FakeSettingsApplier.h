/*
 * Each overridden SettingsApplier hook appends one fixed string tag to calls and does nothing
 * else, so a test can compare that list against the expected sequence of updates.
 */
#pragma once
// A SettingsApplier for tests: records which windows the settings dialog told, in order.

#include "core/SettingsForm.h"

#include <QStringList>

namespace varnix::test {

class FakeSettingsApplier : public SettingsApplier {
public:
    // Holds one entry per hook call, keeping repeats; nothing in this class clears it, so entries
    // keep adding up for the object's lifetime.
    QStringList calls;

    // Tags are not the method names, e.g. applyTwoSetKeyboardColor records "twoSetColor" and
    // applyTimerIntervals records "timers", so expected lists must use these strings.
    void applyWordListAppearance() override { calls.append(QStringLiteral("wordListAppearance")); }
    void refillMainFontList() override { calls.append(QStringLiteral("mainFontList")); }
    void applyPhoneticFont() override { calls.append(QStringLiteral("phoneticFont")); }
    void applyInputAreaSizes() override { calls.append(QStringLiteral("inputAreaSizes")); }
    void applyPaletteColors() override { calls.append(QStringLiteral("paletteColors")); }
    void applyTwoSetKeyboardColor() override { calls.append(QStringLiteral("twoSetColor")); }
    void applyPhoneticKeyboardColor() override { calls.append(QStringLiteral("phoneticKeyboardColor")); }
    void applyCandidateColor() override { calls.append(QStringLiteral("candidateColor")); }
    void repaintWordList() override { calls.append(QStringLiteral("repaintWordList")); }
    void applyTimerIntervals() override { calls.append(QStringLiteral("timers")); }
};

} // namespace varnix::test
