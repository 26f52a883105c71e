/*
 * Checks that a script belongs to this player, and reads its header and its numbering. Scripts are
 * profile files, so values are looked up by section and key, with a default that marks a missing
 * key. CheckScriptHeader decodes a scrambled script into a temporary copy first; the header and
 * counting functions read the file they are given as it stands, so they need the plain form.
 * CheckScriptHeader and UnscrambleFile return true on failure, not on success.
 */
#include "script.h"

#include "appinfo.h"
#include "inifile.h"
#include "numbers.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "platform/windows.h"
#include "scrambler.h"
#include "state.h"
#include "vecmath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <limits>

namespace coachpad {

namespace {
const QString kErr = QStringLiteral("ERR");
}

bool CheckScriptHeader(const QString& path, const QString& section, const QString& fileID,
                       const QString& validation, bool plain)
{
    const QString resolved = frame::platform::ResolvePathCase(path);
    const QFileInfo info(resolved);
    if (path.isEmpty() || !info.isFile()) return true;

    QString file = resolved;
    if (!plain) {
        file = frame::MakeTempFile(QStringLiteral("tmp"));
        if (file.isEmpty()) return true;
        // The temporary file exists from here on, so both ways out below have to remove it.
        if (UnscrambleFile(resolved, file)) {
            frame::RemoveFile(file);
            return true;
        }
        // The copy was written outside the profile reader, so anything held for this path must be
        // dropped before the first read.
        FlushIni(file);
    }

    const frame::PlayerInfoRecord& player = PlayerInfo();
    const auto read = [&](const char* key) { return frame::ReadIniString(section, QLatin1String(key), kErr, file); };
    // After the first mismatch no further keys are read. A missing key comes back as ERR and so
    // does not match the player's value.
    bool passed = read("AppID") == player.PlayerID;
    passed = passed && read("AppName") == player.PlayerTitle;
    if (passed) {
        const double v = frame::Val(read("AppVersion"));
        // For a player version of 1.4 the range is 1 <= v < 2: a script with 1.9 passes, one with
        // 2.0 does not.
        passed = std::floor(player.PlayerVersion) <= v && v < std::floor(player.PlayerVersion + 1.0f);
    }
    passed = passed && read("AppAuthor") == player.PlayerAuthor;
    passed = passed && read("AppDisclaimer") == player.PlayerDisclaimer;
    passed = passed && read("FileID").toUpper() == fileID.toUpper();
    passed = passed && read("Validation") == validation;

    if (!plain) {
        frame::RemoveFile(file);
        FlushIni(file);
    }
    return !passed;
}

bool UnscrambleFile(const QString& source, const QString& target)
{
    // No progress window: the player shows none.
    return frame::DecodeFileCopy(frame::platform::ResolvePathCase(source), target, QString());
}

void FlushIni(const QString& file) { frame::FlushIniFile(file); }

QString ScriptFolderOf(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const int last = static_cast<int>(p.lastIndexOf(QLatin1Char('/')));
    if (last > 0) return p.left(last + 1);
    // A bare name (or one right under the root) is looked for in the current folder.
    QString here = QDir::currentPath();
    // The root folder already ends in "/", so adding one blindly would double it.
    if (!here.endsWith(QLatin1Char('/'))) here += QLatin1Char('/');
    return here;
}

// All three values are read before the checks, so Name or Author may hold the marker ERR; look at
// error before using them. A version of 0 is accepted, while -1.2 rounds to -1 and counts as
// missing.
TutorialHeader ReadTutorialHeader(const QString& file)
{
    TutorialHeader h;
    const QString section = QStringLiteral("Tutorial");
    h.Name = frame::ReadIniString(section, QStringLiteral("Name"), kErr, file);
    const QString version = frame::ReadIniString(section, QStringLiteral("Version"), QStringLiteral("-1"), file);
    h.Author = frame::ReadIniString(section, QStringLiteral("Author"), kErr, file);
    // A version beyond a Single's range reads as 0, as text without a number does.
    const double value = frame::Val(version);
    h.Version = vecmath::FitsSingle(value) ? static_cast<float>(value) : 0.0f;

    // A version that is empty or no number at all is as missing as one that reads -1.
    const bool versionMissing = frame::LeadingNumberLength(version) == 0 ||
                                frame::RoundHalfEven(static_cast<double>(h.Version)) == -1.0;
    if (h.Name == kErr)
        h.error = QStringLiteral("Name");
    else if (versionMissing)
        h.error = QStringLiteral("Version");
    else if (h.Author == kErr)
        h.error = QStringLiteral("Author");
    return h;
}

QString SectionKey(int n) { return QStringLiteral("Section ") + QString::number(n); }

QString PageKey(int n, int m) { return SectionKey(n) + QStringLiteral(" - Page ") + QString::number(m); }

int16_t CountSections(const QString& file)
{
    int16_t n = 0;
    // With sections 1, 2 and 4 the count is 2. The limit is tested before the read, so ++n cannot
    // overflow.
    while (n < std::numeric_limits<int16_t>::max() &&
           frame::ReadIniString(SectionKey(n + 1), QStringLiteral("Name"), kErr, file) != kErr)
        ++n;
    return n;
}

// A page is recognised by its T1 key alone: a page that holds just pictures ends the count, and
// the pages after it are not counted.
int16_t CountPages(const QString& file, int n)
{
    int16_t m = 0;
    while (m < std::numeric_limits<int16_t>::max() &&
           frame::ReadIniString(PageKey(n, m + 1), QStringLiteral("T1"), kErr, file) != kErr)
        ++m;
    return m;
}

}  // namespace coachpad
