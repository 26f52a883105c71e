// Decoding a 1 MB data file against plain copies of the same file.

#include "appinfo.h"
#include "scrambler.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

class BenchScrambler : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        source_ = dir_.filePath(QStringLiteral("DATA.DAT"));
        target_ = dir_.filePath(QStringLiteral("DATA.TMP"));
        QByteArray bytes(1024 * 1024, Qt::Uninitialized);
        // The fixed seed gives the same bytes in every run, so timings can be compared between
        // runs.
        QRandomGenerator random(1);
        for (char& c : bytes) c = static_cast<char>(random.bounded(256));
        QFile f(source_);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The destructor of f closes the file at the end of this method, before a benchmark reads
        // it.
        f.write(bytes);
        frame::frameState().FrameMode = frame::FrameValidating;  // no progress window
    }

    void baselineFileCopy()
    {
        // QFile::copy refuses to overwrite, so the target of the round before has to go first; the
        // removal is timed too.
        QBENCHMARK {
            QFile::remove(target_);
            QVERIFY(QFile::copy(source_, target_));
        }
    }

    void baselineReadWrite()
    {
        QBENCHMARK {
            QFile in(source_), out(target_);
            QVERIFY(in.open(QIODevice::ReadOnly));
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(out.write(in.readAll()), in.size());
        }
    }

    void decode()
    {
        // DecodeFileCopy returns a value that must convert to false here; a true one fails the
        // benchmark.
        QBENCHMARK {
            QVERIFY(!frame::DecodeFileCopy(source_, target_));
        }
    }

private:
    QTemporaryDir dir_;
    QString source_;
    QString target_;
};

QTEST_GUILESS_MAIN(BenchScrambler)
#include "bench_scrambler.moc"
