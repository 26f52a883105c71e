#include "inifile.h"

#include "appinfo.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/process.h"
#include "platform/profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace frame {
namespace {

// '*' and '?' only, in any case: the brackets and other signs of richer patterns are
// ordinary characters in file names here.
bool matchesPattern(const QString& name, const QString& pattern)
{
    qsizetype n = 0, p = 0, starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == QLatin1Char('?') || pattern[p].toCaseFolded() == name[n].toCaseFolded())) {
            ++p;
            ++n;
        } else if (starP >= 0) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == QLatin1Char('*')) ++p;
    return p == pattern.size();
}

bool isReadOnly(const QFileInfo& info) { return !(info.permissions() & QFileDevice::WriteOwner); }

QString unifiedSeparators(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

}  // namespace

int32_t ReadIniInt(const QString& section, const QString& key, int16_t defaultValue, const QString& file)
{
    return platform::ReadProfileInt(section, key, defaultValue, file);
}

QString ReadIniString(const QString& section, const QString& key, const QString& defaultValue, const QString& file)
{
    return platform::ReadProfileString(section, key, defaultValue, file);
}

void WriteIniString(const QString& section, const QString& key, const QString& value, const QString& file)
{
    platform::WriteProfileString(section, key, value, file);
}

void FlushIniFile(const QString& file)
{
    platform::LetEventsRun();
    platform::WriteProfileString(std::nullopt, std::nullopt, std::nullopt, file);
}

void RemoveFile(const QString& path)
{
    const QString p = unifiedSeparators(path);
    const qsizetype slash = p.lastIndexOf(QLatin1Char('/'));
    const QString name = p.mid(slash + 1);
    if (name.isEmpty()) return;

    if (!name.contains(QLatin1Char('*')) && !name.contains(QLatin1Char('?'))) {
        const QString target = platform::ResolvePathCase(p);
        const QFileInfo info(target);
        if (info.isDir() && !info.isSymLink()) return;
        QFile file(target);
        if (info.exists() && isReadOnly(info)) file.setPermissions(file.permissions() | QFileDevice::WriteOwner);
        file.remove();
        return;
    }

    // With a pattern the read-only files stay: only their attribute step is skipped.
    const QString folder = slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : p.left(slash);
    const QDir dir(platform::ResolvePathCase(folder));
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        if (!matchesPattern(entry, name)) continue;
        const QFileInfo info(dir.filePath(entry));
        if (!info.isSymLink() && isReadOnly(info)) continue;
        QFile::remove(dir.filePath(entry));
    }
}

QString MakeTempFile(const QString& prefix)
{
    const QDir dir(platform::AppPath());
    if (!dir.exists()) return {};
    QString stem = prefix.left(3).toUpper();
    stem.remove(QLatin1Char('/'));
    stem.remove(QLatin1Char('\\'));

    // Names are case-blind on the system the programs were made for: a name taken in any
    // case is taken.
    QSet<QString> taken;
    for (const QString& entry : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        taken.insert(entry.toUpper());

    const double now = platform::ClockSeconds();
    const uint32_t start = std::isfinite(now) ? static_cast<uint32_t>(std::fmod(std::fabs(now) * 1000.0, 65536.0)) : 1;
    for (uint32_t i = 0; i < 0x10000; ++i) {
        const uint32_t unique = (start + i) & 0xFFFF;
        if (unique == 0) continue;
        const QString name = stem + QString::number(unique, 16).toUpper() + QStringLiteral(".TMP");
        if (taken.contains(name)) continue;
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            file.close();
            return file.fileName();
        }
        if (!file.exists()) return {};  // the folder takes no new files
    }
    return {};
}

bool IsBetween(double value, double bound1, double bound2, bool inclusive)
{
    const double lo = std::min(bound1, bound2), hi = std::max(bound1, bound2);
    return inclusive ? (value >= lo && value <= hi) : (value > lo && value < hi);
}

void Pause(double seconds)
{
    // NaN would never be reached: treat it as no time at all.
    const double wanted = seconds > 0.0 ? seconds : 0.0;
    const double start = platform::ClockSeconds();
    for (;;) {
        const double remaining = wanted - (platform::ClockSeconds() - start);
        // Short waits, so that a program that begins to end is noticed soon.
        const int ms = remaining > 0.0 ? static_cast<int>(std::clamp(std::ceil(remaining * 1000.0), 1.0, 50.0)) : 0;
        platform::WaitForEvents(ms);
        if (frameState().FrameMode == FrameEnding) return;
        if (platform::ClockSeconds() - start >= wanted) return;
    }
}

// Codes stay within the 256 characters of the set's code page: a shift past either end
// wraps round. A character's code is its byte in that code page.
namespace {
QChar shifted(QChar c, int n)
{
    const auto code = static_cast<unsigned char>(platform::ToAnsi(QStringView(&c, 1)).at(0));
    const char byte = static_cast<char>((code + n) & 0xFF);
    return platform::FromAnsi(QByteArrayView(&byte, 1)).at(0);
}
}  // namespace

QChar CharShiftUp(QChar c, int16_t n) { return shifted(c, n); }
QChar CharShiftDown(QChar c, int16_t n) { return shifted(c, -n); }

}  // namespace frame
