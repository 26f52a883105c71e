// Reading a large profile file key by key against one parse of it: with the parsed copy
// cached, 5000 reads should cost little more than the one parse.

#include "inifile.h"
#include "platform/profile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <utility>
#include <vector>

// The three benchmarks share one file and one key list, both built once in initTestCase: raw
// reading, a single parse, then every key in turn.
class BenchProfile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        file_ = dir_.filePath(QStringLiteral("LARGE.INI"));
        // 100 sections of 50 keys, about 200 bytes a line: 1 MB.
        QByteArray text;
        const QByteArray filler(180, 'x');
        for (int s = 0; s < 100; ++s) {
            const QByteArray section = "Section" + QByteArray::number(s);
            text += "[" + section + "]\r\n";
            for (int k = 0; k < 50; ++k) {
                const QByteArray key = "Key" + QByteArray::number(k);
                // Each value ends in its own running number, so no two are equal and none is
                // empty: key 3 of section 2 ends in 103. The lines come to 190 to 194 bytes.
                text += key + " = " + filler + QByteArray::number(s * 50 + k) + "\r\n";
                keys_.emplace_back(QString::fromLatin1(section), QString::fromLatin1(key));
            }
        }
        QFile f(file_);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
        // Closed here so that buffered bytes are on disk before the benchmarks open the file.
        f.close();
        qInfo("profile file: %lld bytes, %zu keys", static_cast<long long>(text.size()), keys_.size());
    }

    void baselineReadBytes()
    {
        QBENCHMARK {
            QFile f(file_);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll().size(), QFileInfo(file_).size());
        }
    }

    void parseOnce()
    {
        // The flush drops the parsed copy, so every round pays for a parse and not for a cached
        // lookup.
        QBENCHMARK {
            frame::FlushIniFile(file_);
            QVERIFY(!frame::ReadIniString(QStringLiteral("Section0"), QStringLiteral("Key0"), {}, file_).isEmpty());
        }
    }

    void readKeysOneByOne()
    {
        // Counted from after the flush and set anew in each round, so the check below sees the
        // last round alone.
        int64_t parses = 0;
        QBENCHMARK {
            frame::FlushIniFile(file_);
            const int64_t before = frame::platform::ProfileParseCount();
            for (const auto& [section, key] : keys_)
                QVERIFY(!frame::ReadIniString(section, key, {}, file_).isEmpty());
            parses = frame::platform::ProfileParseCount() - before;
        }
        // A parse for each read would give 5000 here.
        QCOMPARE(parses, 1);
    }

private:
    QTemporaryDir dir_;
    QString file_;
    std::vector<std::pair<QString, QString>> keys_;
};

QTEST_GUILESS_MAIN(BenchProfile)
#include "bench_profile.moc"
