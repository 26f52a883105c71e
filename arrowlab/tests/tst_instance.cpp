// Real processes: a second arrowlab started while one runs ends at once and silently.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestInstance : public QObject {
    Q_OBJECT

    static QStringList listing(const QString& folder)
    {
        QStringList out;
        for (const QFileInfo& fi : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            out << fi.fileName() + QLatin1Char(' ') + QString::number(fi.size()) + QLatin1Char(' ') +
                       fi.lastModified().toString(Qt::ISODateWithMs);
        return out;
    }

private slots:
    void secondInstanceEndsAtOnceTouchingNothing()
    {
        const QString exe = QStringLiteral(SET_STAGE_DIR "/arrowlab/arrowlab");
        QVERIFY2(QFile::exists(exe), qPrintable(exe));
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("arrowlab"));
        QVERIFY(QFile::copy(exe, copy));
        QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::ExeOwner);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

        QProcess first;
        first.setProcessEnvironment(env);
        first.setWorkingDirectory(dir.path());
        first.start(copy, {});
        QVERIFY(first.waitForStarted(10000));
        QTest::qWait(2500);  // past the splash: the first instance is running
        QCOMPARE(first.state(), QProcess::Running);
        const QStringList before = listing(dir.path());

        QProcess second;
        second.setProcessEnvironment(env);
        second.setWorkingDirectory(dir.path());
        QElapsedTimer timer;
        timer.start();
        second.start(copy, {});
        QVERIFY(second.waitForFinished(10000));
        // Well under what a start with its splash hold takes, even on a loaded machine.
        QVERIFY2(timer.elapsed() < 4000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(listing(dir.path()), before);
        QCOMPARE(first.state(), QProcess::Running);

        first.kill();
        first.waitForFinished(5000);
    }
};

QTEST_MAIN(TestInstance)
#include "tst_instance.moc"
