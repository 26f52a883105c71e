#pragma once
// Tutorial script files: the identity check, the block-wise decoding into a plain copy,
// and the reading of the tutorial header, its sections and their pages.

#include <QString>

#include <cstdint>

namespace coachpad {

// The file kind that the identity section of every script names.
inline const QString ScriptFileID = QStringLiteral("Tutorial Script File");

// True when the file at path FAILS the identity check of the player: the keys of the
// section, in order, against the player's values (AppVersion from the player's whole
// version up to the next, FileID in any case). A scrambled file is decoded into a
// temporary file of the program folder for the check and that file is removed again.
// Shows no message.
bool CheckScriptHeader(const QString& path, const QString& section, const QString& fileID,
                       const QString& validation, bool plain);

// Writes the decoded form of source to target. True when any step failed.
bool UnscrambleFile(const QString& source, const QString& target);

// Makes the next profile reads of the file see what is on disk.
void FlushIni(const QString& file);

// The folder of the script's path, ending in "/"; the current folder for a bare name.
QString ScriptFolderOf(const QString& path);

// The [Tutorial] header. error names the first missing value ("Name", "Version",
// "Author"), empty when all three are there.
struct TutorialHeader {
    QString Name;
    float Version = 0.0f;
    QString Author;
    QString error;
};
TutorialHeader ReadTutorialHeader(const QString& file);

// "Section " + n, and "Section " + n + " - Page " + m.
QString SectionKey(int n);
QString PageKey(int n, int m);

// Sections are numbered from 1 without gaps; the first without "Name" ends the list.
int16_t CountSections(const QString& file);
// Pages of section n: the first page without a T1 element ends the list.
int16_t CountPages(const QString& file, int n);

}  // namespace coachpad
