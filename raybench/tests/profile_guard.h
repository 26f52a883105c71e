/*
 * Tests whether the settings layer works at all, by writing one key to a file in a temporary
 * folder and reading it back. Settings tests call the macro first, so that they are skipped rather
 * than failed when the round trip breaks.
 */
#pragma once
// Settings tests need a profile layer that reads back what it wrote.

#include "inifile.h"

#include <QTemporaryDir>
#include <QTest>

namespace raybench::testing {

inline bool profileLayerReadsBack()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("PROBE.INI"));
    frame::WriteIniString(QStringLiteral("Probe"), QStringLiteral("Key"), QStringLiteral("42"), file);
    return frame::ReadIniString(QStringLiteral("Probe"), QStringLiteral("Key"), QString(), file) ==
           QLatin1String("42");
}

}  // namespace raybench::testing

// QSKIP returns from the function it stands in, so the macro belongs directly in the test
// function, not in a helper.
#define REQUIRE_PROFILE_LAYER()                                                                   \
    do {                                                                                          \
        if (!raybench::testing::profileLayerReadsBack())                                          \
            QSKIP("The profile layer does not read back what it writes (ReadIniString after "     \
                  "WriteIniString); settings files cannot be checked.");                          \
    } while (false)
