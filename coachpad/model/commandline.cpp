/*
 * Turns the player's command line into its script path, section number and switches. The script
 * span is found first and cut out, and the section and switches are then searched for only in what
 * remains, so text inside the path cannot act as an option.
 */
#include "commandline.h"

#include "numbers.h"

#include <algorithm>

namespace coachpad {
namespace {

int find(const QString& line, const char* marker, int from = 0)
{
    return line.indexOf(QLatin1String(marker), from, Qt::CaseInsensitive);
}

}  // namespace

QString JoinCommandLine(const QStringList& arguments) { return arguments.join(QLatin1Char(' ')); }

PlayerCommandLine ParsePlayerCommandLine(const QString& line)
{
    PlayerCommandLine result;
    QString outside = line;  // the line without the script span, for the switches

    const int open = find(line, "[T]");
    if (open >= 0) {
        result.hasScript = true;
        const int start = open + 3;
        const int close = find(line, "[/T]", start);
        // For "[T]a.txt[/T]" start is 3 and close is 8, giving "a.txt", and the span ends at 12.
        int end = close;
        int spanEnd = close + 4;
        if (close < 0) {
            end = static_cast<int>(line.size());
            for (const char* marker : {"[T]", "[S]", "[/S]"}) {
                const int at = find(line, marker, start);
                if (at >= 0) end = std::min(end, at);
            }
            // With no closing marker the cut stops at the marker found, so a following "[S]2[/S]"
            // stays in the remaining text and is still read.
            spanEnd = end;
        }
        result.scriptPath = line.mid(start, end - start);
        if (close < 0) {
            while (result.scriptPath.endsWith(QLatin1Char(' ')) || result.scriptPath.endsWith(QLatin1Char('\t')))
                result.scriptPath.chop(1);
        }
        // A blank in place of the span keeps the text on either side apart.
        outside = line.left(open) + QLatin1Char(' ') + line.mid(spanEnd);
    }

    const int s = find(outside, "[S]");
    if (s >= 0) {
        const int e = find(outside, "[/S]", s + 3);
        // An unclosed "[S]" leaves the section unset.
        if (e >= 0) {
            const double value = frame::Val(outside.mid(s + 3, e - s - 3));
            result.section = frame::ToInt16(value);
        }
    }

    result.grid = find(outside, "/GRID") >= 0;
    result.debug = find(outside, "/DEBUG") >= 0;
    result.noDecode = find(outside, "/NODECODE") >= 0;
    return result;
}

}  // namespace coachpad
