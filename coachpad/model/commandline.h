#pragma once
// The player's command line: "[T]" script path "[/T]", optionally "[S]" section "[/S]",
// and the switches "/GRID", "/DEBUG" and "/NODECODE", all in any letter case.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace coachpad {

struct PlayerCommandLine {
    bool hasScript = false;
    QString scriptPath;              // as written on the line, not upper-cased
    std::optional<int16_t> section;  // only with both "[S]" and "[/S]"
    bool grid = false;
    bool debug = false;
    bool noDecode = false;
};

// The arguments the program was started with, as one line.
QString JoinCommandLine(const QStringList& arguments);

// Switches count only outside the "[T]...[/T]" span, so a path such as
// /opt/nodecode-demo/ switches nothing on. Without "[/T]" the path runs to the next
// marker or the end of the line, trailing blanks dropped.
PlayerCommandLine ParsePlayerCommandLine(const QString& line);

}  // namespace coachpad
