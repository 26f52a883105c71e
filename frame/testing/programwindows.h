#pragma once
// The visible windows of one program on a test desktop, told by their X class name (the
// executable's name): its splash, main window and open popup menus alike, whatever their
// titles. Waits on them are waits for a condition.

#include "desktop.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace frame::testing {

inline QList<qulonglong> VisibleWindowsOf(const TestDesktop& desktop, const QString& classname)
{
    QList<qulonglong> ids;
    const QString out = desktop.tool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                                  QStringLiteral("--classname"), classname});
    for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qulonglong id = line.trimmed().toULongLong(&ok);
        if (ok) ids << id;
    }
    return ids;
}

// Waits until the program shows one window only, titled exactly so (its splash gone, no
// menu open); that window, or 0 when it did not come in time.
inline qulonglong WaitForOnlyWindow(const TestDesktop& desktop, const QString& classname, const QString& title,
                                    int timeoutMs = 15000)
{
    qulonglong only = 0;
    WaitUntil(
        [&] {
            const QList<qulonglong> shown = VisibleWindowsOf(desktop, classname);
            only = shown.size() == 1 && desktop.windowTitle(shown[0]) == title ? shown[0] : 0;
            return only != 0;
        },
        timeoutMs);
    return only;
}

// Waits until the program shows a window beside the one given (a menu it opened).
inline bool WaitUntilAnotherWindow(const TestDesktop& desktop, const QString& classname, qulonglong window,
                                   int timeoutMs = 15000)
{
    return WaitUntil(
        [&] {
            const QList<qulonglong> shown = VisibleWindowsOf(desktop, classname);
            return shown.size() > 1 && shown.contains(window);
        },
        timeoutMs);
}

}  // namespace frame::testing
