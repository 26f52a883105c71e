#pragma once
// Profile (INI) files on any path, read and written the way the programs' settings and
// data files expect:
//   - "[section]" lines open a section; "key=value" lines hold the values; lines that
//     start with ';' and lines without '=' are kept but hold no value.
//   - Section and key names match in any case; the first matching section and, in it,
//     the first matching key win.
//   - Blanks and tabs (only those) around names and values are trimmed, and one pair of
//     matching quotes ('...' or "...") around a value is removed.
//   - Bytes cross in the Windows-1252 code page (codepage.h), so every byte value except
//     the line end survives; lines end in LF or CRLF on reading, new lines are written
//     with CRLF, and every line that a write does not change stays byte for byte.
// Parsed files are cached by path: a read re-parses only when the file changed on disk
// (size, times or identity) or after a flush, so reading a large file key by key costs
// one parse. One thread only.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace frame::platform {

// Values (and defaults) come back cut to this many characters.
constexpr qsizetype ProfileValueMaxChars = 2047;

// The value of the key; the default when the file, the section or the key is missing.
// A key that is present with an empty value gives "".
QString ReadProfileString(const QString& section, const QString& key, const QString& defaultValue,
                          const QString& file);

// The leading whole number of the value (optional sign, then digits; 0 when the value
// does not start with one; wraps at 32 bits); the default when the key is missing.
int32_t ReadProfileInt(const QString& section, const QString& key, int32_t defaultValue, const QString& file);

// The names of the keys of the section in file order, each name once; empty when the
// section or the file is missing.
QStringList ReadProfileSectionKeys(const QString& section, const QString& file);

// Writes a value. The key's line is replaced in place; a new key goes to the end of its
// section and a new section to the end of the file, which is created when missing.
// A null key deletes the whole section, a null value deletes the key. A null section is a
// flush of the file. Returns false when the file could not be written.
bool WriteProfileString(const std::optional<QString>& section, const std::optional<QString>& key,
                        const std::optional<QString>& value, const QString& file);

// Drops the cached copy of the file, so the next read parses it again; an empty name
// drops every cached file.
void FlushProfileFile(const QString& file);

// How many times a file has been parsed since the program started (for tests and
// benchmarks of the cache).
int64_t ProfileParseCount();

}  // namespace frame::platform
