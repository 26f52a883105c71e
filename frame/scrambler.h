#pragma once
// Scrambled data files: INI text stored under a one-byte substitution, behind a header
// section that ties the file to the program that reads it. A reader validates the file,
// decodes it into a plain temporary copy in the program folder, reads that copy with the
// profile functions and removes it.

#include <QString>

#include <cstdint>

namespace frame {

// The set's substitution. DecodeChar(EncodeChar(c)) == c for every byte, and no byte
// below 128 encodes to 26, the end-of-file mark of text-mode reading.
class FileScrambler {
public:
    static uint8_t EncodeChar(uint8_t c);
    static uint8_t DecodeChar(uint8_t c);
};

// Writes the decoded (encoded) form of source to target, byte for byte. Shows progress in
// the status window unless FrameMode is 1 or 24 or the status text is empty. Returns true
// when any step failed (a source that cannot be opened leaves an empty target), false on
// success.
bool DecodeFileCopy(const QString& source, const QString& target,
                    const QString& statusText = QStringLiteral("Reading File..."));
bool EncodeFileCopy(const QString& source, const QString& target,
                    const QString& statusText = QStringLiteral("Writing to File..."));

// Checks the header section of the data file against the running program's AppInfo:
// 0 when valid, -2 when the file is missing, -3 when it is corrupt; in both failure cases
// the user has been told. The check decodes into VALIDATE.TMP in the program folder
// unless the file is already plain.
int16_t ValidateDataFile(const QString& path, const QString& validation, const QString& section,
                         const QString& fileID, bool alreadyPlain = false);

// Writes the header keys of the running program into a new file at path; with scramble
// the plain header is built in CRVALID.TMP in the program folder and path receives its
// scrambled form.
void WriteValidationHeader(const QString& path, const QString& section, const QString& validation,
                           const QString& fileID, bool scramble);

}  // namespace frame
