/*
 * Translates files byte by byte through a fixed table or its inverse, and writes and checks the
 * header that ties a data file to its program. Both directions run through one copy routine, which
 * reports failure as true and drops the target from the profile cache. Validation decodes into a
 * temporary copy, compares its header keys with AppInfo and removes the copy. Writing goes the
 * other way: a plain header is built first and then encoded to its destination. The writer and the
 * checker must agree on key names and on the section.
 */
#include "scrambler.h"

#include "appinfo.h"
#include "dialogs.h"
#include "frmstatus.h"
#include "inifile.h"
#include "numbers.h"
#include "platform/process.h"
#include "platform/profile.h"
#include "platform/windows.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace frame {
namespace {

using Table = std::array<uint8_t, 256>;

// The stored form of each byte value. Fixed for good: every data file of the set and
// every program that reads one depend on it.
constexpr Table kEncode = {
    0x1B, 0xBA, 0xD2, 0xF1, 0x02, 0x12, 0xC5, 0x98, 0x25, 0xAA, 0x01, 0x18, 0x62, 0x06, 0xD1, 0x96,
    0x8B, 0xAC, 0xC6, 0xE6, 0x76, 0x68, 0x00, 0x7D, 0x03, 0x65, 0x9B, 0x5E, 0xD3, 0xD5, 0xC0, 0xEF,
    0xE8, 0x2F, 0xF8, 0x1D, 0xB3, 0x94, 0x86, 0x4F, 0x49, 0xA8, 0x3E, 0x6C, 0x7A, 0x58, 0x7B, 0xC7,
    0x4E, 0x43, 0x3C, 0x55, 0x9E, 0xF3, 0x9C, 0x89, 0x54, 0xEA, 0xFC, 0x74, 0xBB, 0x6B, 0x15, 0x70,
    0x8D, 0x50, 0xEC, 0x38, 0x24, 0xA9, 0xA5, 0x05, 0xF5, 0x5F, 0xC8, 0x7C, 0x6F, 0xFE, 0x2C, 0x8A,
    0x35, 0x47, 0xF9, 0x8C, 0xD6, 0x1F, 0x5A, 0xCC, 0x2A, 0xC1, 0xD4, 0x23, 0xA1, 0xC4, 0x22, 0xA6,
    0xAE, 0x73, 0xE2, 0x0B, 0xFB, 0x42, 0x0D, 0x39, 0xC2, 0x45, 0xA2, 0x71, 0xDC, 0xC3, 0x97, 0x87,
    0x19, 0x32, 0xEB, 0xD9, 0x85, 0x51, 0xAD, 0x0E, 0x7E, 0xF6, 0x3B, 0x41, 0x5B, 0x0F, 0x92, 0x36,
    0x28, 0x59, 0xE3, 0xA0, 0xE7, 0x52, 0x57, 0x0C, 0x5C, 0x34, 0x53, 0xB1, 0x67, 0xB0, 0xFF, 0x17,
    0xE0, 0xCB, 0x63, 0x88, 0x26, 0x37, 0xDB, 0xA3, 0xB6, 0xC9, 0x8E, 0xAF, 0xDA, 0x4D, 0x91, 0xF0,
    0x11, 0x2B, 0xFD, 0x40, 0x0A, 0x7F, 0x9F, 0x78, 0xF2, 0xDF, 0x84, 0xFA, 0xED, 0x66, 0xE9, 0x20,
    0x10, 0xA4, 0x80, 0x8F, 0x21, 0x3F, 0x48, 0xB2, 0xD0, 0x29, 0x14, 0xBE, 0x1E, 0xDE, 0x4C, 0x99,
    0xDD, 0x1A, 0x9D, 0xB7, 0x61, 0x27, 0xB4, 0x46, 0xCE, 0xBD, 0x56, 0x81, 0x3D, 0x44, 0x93, 0xE4,
    0xF4, 0x07, 0xB5, 0x13, 0xBC, 0x1C, 0x09, 0xB8, 0x6E, 0x30, 0xD7, 0x04, 0x3A, 0xE5, 0x4A, 0x90,
    0x72, 0x6D, 0x2E, 0x16, 0xA7, 0x60, 0xD8, 0xBF, 0xCF, 0x9A, 0xEE, 0x2D, 0x83, 0xAB, 0x08, 0xF7,
    0x69, 0x79, 0x75, 0x33, 0x82, 0x64, 0xE1, 0x77, 0x4B, 0x5D, 0x6A, 0xCA, 0x31, 0xCD, 0x95, 0xB9,
};

// Swaps index and value: if t[65] is 50, then r[50] becomes 65. The result is a full inverse only
// when t has no repeated value, which isPermutation checks.
constexpr Table inverseOf(const Table& t)
{
    Table r{};
    for (size_t i = 0; i < t.size(); ++i) r[t[i]] = static_cast<uint8_t>(i);
    return r;
}

// With 256 entries and 256 possible values, the absence of a duplicate already proves that every
// value occurs once.
constexpr bool isPermutation(const Table& t)
{
    std::array<bool, 256> seen{};
    for (const uint8_t v : t) {
        if (seen[v]) return false;
        seen[v] = true;
    }
    return true;
}

// Only the lower half is checked, since text bytes are those below 128; a higher byte may be
// stored as 26.
constexpr bool keepsEndMarkOutOfText(const Table& t)
{
    for (size_t b = 0; b < 128; ++b) {
        if (t[b] == 26) return false;
    }
    return true;
}

// These checks run at compile time, so an edit to the table that breaks decoding does not build.
static_assert(isPermutation(kEncode), "every byte needs exactly one stored form");
static_assert(keepsEndMarkOutOfText(kEncode), "no text byte may be stored as the end-of-file mark");

constexpr Table kDecode = inverseOf(kEncode);

// The pointer is a GUI application's; the command-line tool runs without one.
void setPointer(platform::ScreenPointer pointer)
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) platform::SetScreenPointer(pointer);
}

// Canonical paths see through links and relative names. Both files must exist, because the
// canonical path of a missing file is empty and two missing files would compare equal.
bool sameFile(const QString& a, const QString& b)
{
    const QFileInfo ia(a), ib(b);
    return ia.exists() && ib.exists() && ia.canonicalFilePath() == ib.canonicalFilePath();
}

// The status window counts in 32 bits; lengths beyond 2147483647 are shown as that limit.
int32_t clampedCount(qint64 n) { return static_cast<int32_t>(std::min<qint64>(n, std::numeric_limits<int32_t>::max())); }

// Copies source to target through the table, byte for byte; true when any step failed.
// Every step runs even after a failure, so the target always exists afterwards.
bool copyThrough(const QString& source, const QString& target, const Table& table, const QString& statusText)
{
    setPointer(platform::ScreenPointer::Hourglass);
    bool failed = false;
    QFile in(platform::ResolvePathCase(source));
    QFile out(platform::ResolvePathCase(target));
    if (sameFile(in.fileName(), out.fileName())) {
        failed = true;  // opening the target would empty the source before it is read
    } else {
        if (!in.open(QIODevice::ReadOnly)) failed = true;
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) failed = true;
    }

    const qint64 length = in.isOpen() ? in.size() : 0;
    // Read once, so that a status window opened here is also closed below, even if FrameMode
    // changes during the copy.
    const int16_t mode = frameState().FrameMode;
    const bool progress = !statusText.isEmpty() && mode != FrameStarting && mode != FrameValidating;
    if (progress) ShowStatusWindow(statusText, clampedCount(length));

    if (in.isOpen()) {
        QByteArray buffer(64 * 1024, Qt::Uninitialized);
        qint64 done = 0;
        for (;;) {
            const qint64 n = in.read(buffer.data(), buffer.size());
            if (n < 0) failed = true;
            if (n <= 0) break;
            auto* bytes = reinterpret_cast<uint8_t*>(buffer.data());
            for (qint64 i = 0; i < n; ++i) bytes[i] = table[bytes[i]];
            if (progress) {
                // Reports each multiple of 128 bytes passed in this block, starting with the first
                // one above done. With done = 65536 and n = 300 the marks are 65664 and 65792; the
                // call after the loop reports the full length.
                for (qint64 mark = (done / 128 + 1) * 128; mark <= done + n; mark += 128)
                    UpdateStatusProgress(clampedCount(mark));
            }
            done += n;
            // A failed write does not stop the loop; the rest is still read and progress runs to
            // its end.
            if (out.isOpen() && out.write(buffer.constData(), n) != n) failed = true;
        }
        // Catches a source that grew or shrank during the copy.
        if (done != length) failed = true;
        in.close();
    }

    if (progress) {
        UpdateStatusProgress(clampedCount(length));
        CloseStatusWindow();
    }
    if (out.isOpen()) {
        // QFile buffers its writes, so an error such as a full disk may appear only here.
        if (!out.flush()) failed = true;
        out.close();
    }
    // A copy of the same size written within one tick of the file times would look
    // unchanged to the profile cache.
    platform::FlushProfileFile(out.fileName());
    setPointer(platform::ScreenPointer::Default);
    return failed;
}

QString programFile(const QString& name) { return QDir(platform::AppPath()).filePath(name); }

// The header keys in their order; stops at the first that fails.
bool headerPasses(const QString& file, const QString& section, const QString& validation, const QString& fileID)
{
    const AppInfoRecord& app = AppInfo();
    // A missing key reads as "ERR", which fails the comparison unless that very text is expected.
    const auto read = [&](const char* key) { return ReadIniString(section, QLatin1String(key), QStringLiteral("ERR"), file); };
    if (read("AppID") != app.AppID) return false;
    if (read("AppName") != app.AppName) return false;
    const double version = Val(read("AppVersion"));
    // Accepts files from version 1.0 up to, but not including, the next whole version: a program
    // at 2.5 takes 1.0 to below 3.0. A later minor version of the same major number therefore
    // still passes.
    if (!(version >= 1.0 && version < std::floor(app.AppVersion + 1.0f))) return false;
    if (read("AppAuthor") != app.AppAuthor) return false;
    if (read("AppDisclaimer") != app.AppDisclaimer) return false;
    if (read("FileID") != fileID) return false;
    return read("Validation") == validation;
}

}  // namespace

uint8_t FileScrambler::EncodeChar(uint8_t c) { return kEncode[c]; }
uint8_t FileScrambler::DecodeChar(uint8_t c) { return kDecode[c]; }

bool DecodeFileCopy(const QString& source, const QString& target, const QString& statusText)
{
    return copyThrough(source, target, kDecode, statusText);
}

bool EncodeFileCopy(const QString& source, const QString& target, const QString& statusText)
{
    return copyThrough(source, target, kEncode, statusText);
}

// The temporary copy is gone when this returns, so a caller that wants the contents must decode
// the file again. A failed decode and a header mismatch both give -3; a directory or an empty path
// counts as missing.
int16_t ValidateDataFile(const QString& path, const QString& validation, const QString& section,
                         const QString& fileID, bool alreadyPlain)
{
    const QString title = AppInfo().AppName;
    const QString validateCopy = programFile(QStringLiteral("VALIDATE.TMP"));
    RemoveFile(validateCopy);

    const QFileInfo info(platform::ResolvePathCase(path));
    if (path.isEmpty() || !info.exists() || info.isDir()) {
        MsgBox(path + QStringLiteral(" is missing. You may have to re-run this application's setup program."),
               vbOKOnly | vbCritical, title);
        return -2;
    }

    QString plain = path;
    bool valid = true;
    if (!alreadyPlain) {
        plain = validateCopy;
        // DecodeFileCopy returns true on failure, hence the negation.
        valid = !DecodeFileCopy(path, plain);
        if (valid) FlushIniFile(plain);
    }
    // The header is not read after a failed decode, when the copy may be incomplete.
    valid = valid && headerPasses(plain, section, validation, fileID);

    if (!valid)
        MsgBox(path + QStringLiteral(" is corrupt. You may have to re-run this application's setup program."),
               vbOKOnly | vbCritical, title);
    // With alreadyPlain, plain is the caller's own file and must not be removed.
    if (!alreadyPlain) {
        RemoveFile(plain);
        platform::FlushProfileFile(plain);  // frees the parsed copy at once
    }
    return valid ? 0 : -3;
}

// Whatever path held before is lost in both modes: the plain way removes the file first, the
// scrambled way truncates it while encoding. Data must be added after this call.
void WriteValidationHeader(const QString& path, const QString& section, const QString& validation,
                           const QString& fileID, bool scramble)
{
    const AppInfoRecord& app = AppInfo();
    const QString target = scramble ? programFile(QStringLiteral("CRVALID.TMP")) : path;
    RemoveFile(target);
    FlushIniFile(target);
    // headerPasses reads these same keys back; a key renamed or left out here makes every new file
    // fail validation.
    WriteIniString(section, QStringLiteral("AppID"), app.AppID, target);
    WriteIniString(section, QStringLiteral("AppName"), app.AppName, target);
    WriteIniString(section, QStringLiteral("AppVersion"), FormatNumber(app.AppVersion, QStringLiteral("0.0##")), target);
    WriteIniString(section, QStringLiteral("AppAuthor"), app.AppAuthor, target);
    WriteIniString(section, QStringLiteral("AppDisclaimer"), app.AppDisclaimer, target);
    WriteIniString(section, QStringLiteral("FileID"), fileID, target);
    WriteIniString(section, QStringLiteral("Validation"), validation, target);
    // Must come before encoding, which reads the file's bytes directly and not through the INI
    // functions.
    FlushIniFile(target);
    if (scramble) EncodeFileCopy(target, path);
}

}  // namespace frame
