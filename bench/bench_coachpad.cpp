// Showing a page of 20 elements (background with dots, texts, pictures, lines, boxes,
// circles, animations; the page cleared and its controls given back first) against a
// plain clear of the page image.

#include "appinfo.h"
#include "coachpadmain.h"
#include "platform/process.h"
#include "state.h"
#include "tutor.h"
#include "tutorial.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

// Measures how long a full page change takes, with clearing the page canvas as the yardstick. The
// setup writes a picture and a page script to a temporary folder and points the program's shared
// state at them, so the measured call works from real files. The page window made there serves
// both benchmarks and is deleted at the end.
class BenchCoachpad : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        frame::platform::SetAppPath(dir_.path());
        coachpad::SetAppInfo();
        coachpad::ShowPageWindow();
        QImage(24, 24, QImage::Format_RGB32).save(dir_.filePath(QStringLiteral("PIC.PNG")));
        // The trailing slash is added by hand because QTemporaryDir::path() returns the folder
        // without one.
        coachpad::state().ScriptFolder = dir_.path() + QLatin1Char('/');
        QByteArray page = "[Page]\r\nBackGrd=(0,0,40);150;(255,255,255);\r\n";
        for (int i = 1; i <= 6; ++i)
            page += "T" + QByteArray::number(i) + "=A line of text that wraps within its label here;20;" +
                    QByteArray::number(40 * i) + ";250;10;0;0;0;Arial;(255,255,255);\r\n";
        for (int i = 1; i <= 3; ++i) page += "P" + QByteArray::number(i) + "=PIC.PNG;" + QByteArray::number(300 + 40 * i) + ";50;\r\n";
        // Odd lines carry B;F; and even ones leave both fields empty, so both forms are measured.
        for (int i = 1; i <= 4; ++i)
            page += "L" + QByteArray::number(i) + "=(255,255,0);300;" + QByteArray::number(100 + 30 * i) + ";580;" +
                    QByteArray::number(110 + 30 * i) + ";1;" + (i % 2 ? "B;F;" : ";;") + "\r\n";
        for (int i = 1; i <= 4; ++i) page += "C" + QByteArray::number(i) + "=(128,128,128);450;300;" + QByteArray::number(20 * i) + ";\r\n";
        page += "A1=Always;1;MOVE REPEAT;100;340;50;350;50;360;50;\r\nA2=Wait 500;2;MOVE;200;380;60;\r\n";
        const QString file = dir_.filePath(QStringLiteral("PAGE.TXT"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(page);
        // Closing flushes the text to disk before the page is read from it.
        f.close();
        coachpad::state().WorkingCopy = file;
    }

    void baselineClearPage()
    {
        frame::Canvas& canvas = coachpad::PageWindow()->canvas();
        QBENCHMARK { canvas.Cls(); }
    }

    void displayPageOf20Elements()
    {
        coachpad::clsTutorial& t = coachpad::Tutorial();
        // The reset belongs to the measured work: from the second round on it clears the page
        // shown by the round before.
        QBENCHMARK {
            t.ResetTutorial();
            t.Section().Page().DisplayPage(QStringLiteral("Page"));
        }
        // Still 7 after many rounds, so labels do not pile up from one showing to the next.
        QCOMPARE(coachpad::PageWindow()->lbl.size(), 7);
    }

    void cleanupTestCase()
    {
        delete coachpad::PageWindow();
        frame::platform::SetAppPath(QString());
    }

private:
    QTemporaryDir dir_;
};

QTEST_MAIN(BenchCoachpad)
#include "bench_coachpad.moc"
