/*
 * Moves the on/off settings between state().Options and the settings file. Both directions go
 * through a pair of helpers that fix the section and keep values within 16 bits. The SaveOptions
 * value in memory decides whether a write goes beyond its own key.
 */
#include "raybenchoptions.h"

#include "inifile.h"
#include "platform/process.h"
#include "state.h"

#include <algorithm>

namespace raybench {
namespace {

int16_t readSetting(const QString& key, int16_t defaultValue, const QString& file)
{
    // A hand-edited number outside the 16-bit range must not stop the program: it is
    // held at the nearest end of the range, which keeps its on/off meaning for every test.
    const int32_t v = frame::ReadIniInt(kOptionsSection, key, defaultValue, file);
    // 65537 is held at 32767. A bare cast would wrap it to 1 and switch on a setting that is
    // tested with == 1.
    return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX));
}

void writeSetting(const QString& key, int16_t value, const QString& file)
{
    frame::WriteIniString(kOptionsSection, key, QString::number(value), file);
}

}  // namespace

QString settingsFilePath()
{
    return frame::platform::ResolvePath(frame::platform::AppPath(), QStringLiteral("RAYBENCH.INI"));
}

void readRaybenchOptions()
{
    const QString file = settingsFilePath();
    RaybenchOptions& o = state().Options;
    // A fresh struct supplies the fallbacks, so the defaults are kept only in its member
    // initialisers.
    const RaybenchOptions defaults;
    o.SaveOptions = readSetting(kKeySaveOptions, defaults.SaveOptions, file);
    o.ShowToolbar = readSetting(kKeyShowToolbar, defaults.ShowToolbar, file);
    o.SaveExInfo = readSetting(kKeySaveExInfo, defaults.SaveExInfo, file);
    o.RunSlow = readSetting(kKeyRunSlow, defaults.RunSlow, file);
    o.ShowWelcome = readSetting(kKeyShowWelcome, defaults.ShowWelcome, file);
    o.AskDefaultGame = readSetting(kKeyAskDefaultGame, defaults.AskDefaultGame, file);
}

void writeRaybenchOptions(OptionsWriteSet set)
{
    const QString file = settingsFilePath();
    const RaybenchOptions& o = state().Options;
    // Written before the test, so that turning saving off is itself remembered; the other keys
    // then keep what the file holds.
    writeSetting(kKeySaveOptions, o.SaveOptions, file);
    if (!o.saveOptionsOn()) return;
    writeSetting(kKeyShowToolbar, o.ShowToolbar, file);
    writeSetting(kKeySaveExInfo, o.SaveExInfo, file);
    writeSetting(kKeyRunSlow, o.RunSlow, file);
    if (set == OptionsWriteSet::OnOK) {
        writeSetting(kKeyShowWelcome, o.ShowWelcome, file);
        writeSetting(kKeyAskDefaultGame, o.AskDefaultGame, file);
    }
}

}  // namespace raybench
