/*
 * Moves the default options and colours between the shared program state and the INI file.
 * ReadSettings and WriteSettings use the same sections, keys and colour text, so what one writes
 * the other can read back. Both take the colour keys from the class names in the state, which must
 * be filled in first.
 */
#include "settings.h"

#include "inifile.h"
#include "numbers.h"
#include "platform/process.h"
#include "shellvalues.h"

namespace arrowlab {
namespace {
const QString kOptions = QStringLiteral("Arrowlab");
const QString kColors = QStringLiteral("Arrowlab - Default Colors");
// Entry i belongs to DefaultWindowOptions slot i + 1 and to kOptionDefaults entry i, so the two
// arrays must stay in the same order.
const char* const kOptionKeys[4] = {"PVector", "ShowComp", "ShowCoord", "ShowMAxis"};
constexpr int16_t kOptionDefaults[4] = {0, 0, 0, 1};
}  // namespace

QString SettingsFile() { return frame::platform::ResolvePath(frame::platform::AppPath(), QStringLiteral("ARROWLAB.INI")); }

ColorTriple ColorFromText(const QString& text)
{
    const qsizetype first = text.indexOf(QLatin1Char(','));
    // Without a first comma there is no search for a second. "10,20" gives red 10, green 20 and an
    // empty blue part.
    const qsizetype second = first < 0 ? -1 : text.indexOf(QLatin1Char(','), first + 1);
    const QString red = first < 0 ? text : text.left(first);
    const QString green = first < 0 ? QString() : (second < 0 ? text.mid(first + 1) : text.mid(first + 1, second - first - 1));
    const QString blue = second < 0 ? QString() : text.mid(second + 1);
    return ColorTriple{ColorPartHeld(frame::Val(red)), ColorPartHeld(frame::Val(green)), ColorPartHeld(frame::Val(blue))};
}

QString ColorToText(const ColorTriple& c)
{
    return QStringLiteral("%1,%2,%3").arg(c.R).arg(c.G).arg(c.B);
}

void ReadSettings()
{
    ProgramState& s = state();
    const QString file = SettingsFile();
    for (int i = 0; i < 4; ++i) {
        const int32_t v = frame::ReadIniInt(kOptions, QString::fromLatin1(kOptionKeys[i]), kOptionDefaults[i], file);
        // A value other than 0 or 1 counts as missing: ShowMAxis=2 gives 1, ShowComp=2 gives 0.
        s.DefaultWindowOptions[static_cast<std::size_t>(i + 1)] = (v == 0 || v == 1) ? static_cast<int16_t>(v) : kOptionDefaults[i];
    }
    // Classes count from 1, so the table has one extra entry and slot 0 stays a default
    // ColorTriple.
    s.ClassColorTable.assign(VectorClassCount + 1, ColorTriple{});
    for (int c = 1; c <= VectorClassCount; ++c) {
        const auto i = static_cast<std::size_t>(c);
        // The class name itself is the key, so a renamed class no longer finds its saved colour.
        // The built-in colour is passed as text, so defaults and stored values go through the same
        // parsing.
        const QString text = frame::ReadIniString(kColors, s.VectorClassNames[i], ColorToText(s.BuiltInClassColors[i]), file);
        s.ClassColorTable[i] = ColorFromText(text);
    }
    s.DefaultBackColor = ColorFromText(frame::ReadIniString(kColors, QStringLiteral("BackColor"), QStringLiteral("255,255,255"), file));
    s.DefaultAxisColor = ColorFromText(frame::ReadIniString(kColors, QStringLiteral("AxisColor"), QStringLiteral("0,0,0"), file));
}

void WriteSettings()
{
    const ProgramState& s = state();
    const QString file = SettingsFile();
    for (int i = 0; i < 4; ++i) {
        const bool on = s.DefaultWindowOptions[static_cast<std::size_t>(i + 1)] != 0;
        frame::WriteIniString(kOptions, QString::fromLatin1(kOptionKeys[i]), on ? QStringLiteral("1") : QStringLiteral("0"), file);
    }
    for (int c = 1; c <= VectorClassCount; ++c) {
        const auto i = static_cast<std::size_t>(c);
        // A table not yet filled, or too short for this class, falls back to the built-in colour
        // instead of being read past its end.
        const ColorTriple color = i < s.ClassColorTable.size() ? s.ClassColorTable[i] : s.BuiltInClassColors[i];
        frame::WriteIniString(kColors, s.VectorClassNames[i], ColorToText(color), file);
    }
    frame::WriteIniString(kColors, QStringLiteral("BackColor"), ColorToText(s.DefaultBackColor), file);
    frame::WriteIniString(kColors, QStringLiteral("AxisColor"), ColorToText(s.DefaultAxisColor), file);
}

}  // namespace arrowlab
