#pragma once
// Profile (INI) files and file helpers of the frame. Every settings and data file of the
// set is read and written through these. Texts cross in the Windows-1252 code page, so
// every byte survives.

#include <QString>

#include <cstdint>

namespace frame {

// The value of the key as a number: the default when the key (or the file) is missing,
// 0 when the value does not start with a number.
int32_t ReadIniInt(const QString& section, const QString& key, int16_t defaultValue, const QString& file);
// The value of the key, cut at 2047 characters; the default when the key is missing.
QString ReadIniString(const QString& section, const QString& key, const QString& defaultValue, const QString& file);
// Writes the value (creating the file and section when missing).
void WriteIniString(const QString& section, const QString& key, const QString& value, const QString& file);
// Lets pending events run, then drops the cached copy of the file.
void FlushIniFile(const QString& file);

// Deletes every file the path names; the last component may hold the wildcards '*' and
// '?', matched in any case. A single named file is deleted even when read-only; a pattern
// leaves read-only files alone. Every error is ignored; an empty path deletes nothing.
void RemoveFile(const QString& path);
// Creates a new empty file in the program folder named from the prefix's first three
// characters, a hexadecimal number and ".TMP"; returns its full path, "" on failure.
QString MakeTempFile(const QString& prefix);

bool IsBetween(double value, double bound1, double bound2, bool inclusive = false);
// Lets events run until the seconds have passed or the program is ending.
void Pause(double seconds);
// The character n codes further up (down); codes wrap within 0..255.
QChar CharShiftUp(QChar c, int16_t n);
QChar CharShiftDown(QChar c, int16_t n);

}  // namespace frame
