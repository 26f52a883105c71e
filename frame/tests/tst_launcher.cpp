// Starting another program: real processes, in folders whose names a shell would split
// or expand, and the failures that must be reported.

#include "platform/launcher.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Starts a small shell script through StartProgram and reads back the arguments it was given. The
// script leaves them in args.txt in its own folder, so one awkward folder name tests the program
// path and the arguments together. Failures are judged by the returned bool alone.
class TestLauncher : public QObject {
    Q_OBJECT

    // A stand-in program that writes its arguments, one a line, beside itself.
    static QString writeStandIn(const QString& folder)
    {
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/stand-in");
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) return {};
        // The list is written under another name and then renamed, because waitForArguments reads
        // as soon as args.txt exists and could otherwise catch it half written.
        f.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/args.txt.part\"\n"
                "mv \"$(dirname \"$0\")/args.txt.part\" \"$(dirname \"$0\")/args.txt\"\n");
        f.close();
        // A newly created file is not executable, and without this bit the start itself would
        // fail.
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        return path;
    }

    static QStringList waitForArguments(const QString& folder)
    {
        QFile f(folder + QStringLiteral("/args.txt"));
        QElapsedTimer clock;
        clock.start();
        while (!f.exists() && clock.elapsed() < 10000) QTest::qWait(20);
        // After ten seconds without a file, this text makes the comparison fail with a readable
        // reason.
        if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("<no arguments written>")};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private slots:
    void argumentsArriveWhole_data()
    {
        QTest::addColumn<QString>("folderName");
        QTest::newRow("blank") << "Program Files";
        QTest::newRow("shell characters") << "a;b $(x) `y` & 'q' \"z\"";
    }

    void argumentsArriveWhole()
    {
        QFETCH(QString, folderName);
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/') + folderName;
        const QString program = writeStandIn(folder);
        QVERIFY(!program.isEmpty());
        // The folder name goes into an argument too, so blanks and quotes must survive there as
        // well.
        const QStringList args = {QStringLiteral("[T]") + folder + QStringLiteral("/X.TSF[/T]"), QStringLiteral("[S]1[/S]")};
        QVERIFY(frame::platform::StartProgram(program, args));
        QCOMPARE(waitForArguments(folder), args);
    }

    void failuresAreReported()
    {
        QTemporaryDir dir;
        QVERIFY(!frame::platform::StartProgram(dir.filePath(QStringLiteral("missing")), {}));
        const QString plain = dir.filePath(QStringLiteral("not-executable"));
        QFile f(plain);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        // The file exists and can be read, so the missing execute permission is the one reason to
        // refuse it.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QVERIFY(!frame::platform::StartProgram(plain, {}));
        QVERIFY(!frame::platform::StartProgram(dir.path(), {}));  // a folder
    }
};

QTEST_GUILESS_MAIN(TestLauncher)
#include "tst_launcher.moc"
