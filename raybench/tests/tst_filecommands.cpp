// New, Open with the saved-run replay, Save As, and the welcome tour.

#include "tst_experimenter_fixture.h"

#include "expfile.h"
#include "filecommands.h"
#include "inifile.h"
#include "raybenchmain.h"

#include <QFile>
#include <cmath>
#include <QMdiSubWindow>
#include <QtTest>

using namespace rbtest;
using frame::testing::FakeClock;

namespace {

const QString kExample = QStringLiteral(SET_SOURCE_DIR "/content/raybench/EXAMPLE.EXP");

// The copy keeps the name EXAMPLE.EXP because the welcome tour looks for that file in the program
// folder. Working on a copy also leaves the example in the source tree untouched.
QString copyExample(const frame::testing::TempProgramFolder& folder)
{
    const QString target = folder.file(QStringLiteral("EXAMPLE.EXP"));
    QFile::copy(kExample, target);
    return target;
}

// The example's ray ends on its mirror (450,60)-(520,20) at this hit, coming from the one
// before; mirrored about the mirror's line it leaves toward the right edge.
bool reflectedOffTheMirrorIsDrawn(const Fixture& f)
{
    const QPointF before(476.9224, 100), hit(489.4279, 37.4698);
    const QPointF d = hit - before;
    // The unit vector w runs along the mirror. Mirroring keeps the part of d along w and turns the
    // rest round. With d = (12.5, -62.5) the part along w is 41.9, which gives r = (60.2, 21.0):
    // the ray comes in going up and leaves to the right and slightly down. Dividing by the length
    // then makes k a distance in pixels.
    const QPointF w(70.0 / std::hypot(70.0, 40.0), -40.0 / std::hypot(70.0, 40.0));
    const double along = d.x() * w.x() + d.y() * w.y();
    QPointF r = 2 * along * w - d;
    r /= std::hypot(r.x(), r.y());
    for (int k : {15, 40, 80}) {
        const QPointF p = hit + k * r;
        const int x = int(std::lround(p.x())), y = int(std::lround(p.y()));
        // The ray runs to the right and the distances grow, so once a point is past the right edge
        // the later ones are too.
        if (x >= f.ex->canvas().PixelWidth()) break;
        // The pixel or one beside it: the line's pixels round either way.
        bool red = false;
        // The line is flat, falling about a third of a pixel for each pixel across, so rounding
        // shifts it up or down and the neighbours above and below are the ones to look at.
        for (int dy = -1; dy <= 1; ++dy) red = red || f.pixel(x, y + dy) == SceneColors::Ray;
        if (!red) return false;
    }
    return true;
}

// Searches the messages recorded so far, so false means the text has not been shown up to this
// point.
bool asked(const frame::testing::ScriptedDialogs& d, const QString& text)
{
    for (const auto& m : d.messages)
        if (m.prompt.contains(text)) return true;
    return false;
}

}  // namespace

class TestFileCommands : public QObject {
    Q_OBJECT
    Fixture f;

private slots:
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void openReplaysTheSavedRun()
    {
        FakeClock clock;  // the replay's pauses pass at once
        const QString file = copyExample(*f.folder);
        f.dialogs->fileDialogAnswers << file;
        f.dialogs->answers = {frame::vbOK, frame::vbYes};  // the description, then "re-run?"
        int redAtTheEnd = -1;
        bool wayOut = false;
        // The red pixels have to be counted while the closing message is up: the workspace is
        // cleared after it, and once the command returns there are none left to look at.
        f.dialogs->onMessage = [&](const frame::MessageBoxCall& call) {
            if (call.prompt.startsWith(QStringLiteral("Click 'OK' to clear workspace"))) {
                redAtTheEnd = f.redPixels();
                wayOut = reflectedOffTheMirrorIsDrawn(f);
            }
        };
        state().StopRequested = -1;  // a stale Esc from before must not cut the replay short
        OpenExperimentCommand();
        QCOMPARE(ExperimentScene().ObjectCount, int16_t(3));
        QVERIFY(asked(*f.dialogs, QStringLiteral("Do you want to re-run the saved experiment?")));
        QVERIFY2(redAtTheEnd > 100, qPrintable(QString::number(redAtTheEnd)));  // the rays were drawn again
        QVERIFY(wayOut);  // up to the ray's way out, off the mirror
        QCOMPARE(f.redPixels(), 0);  // and cleared after the closing message
        QVERIFY(f.status().startsWith(QStringLiteral("Re-Playing Experiment... Press 'Esc' to Stop. Iteration #7 out of 7")));
        QCOMPARE(f.dialogs->fileDialogs.size(), 1);
        QCOMPARE(f.dialogs->fileDialogs[0].call.flags, 6144);
        QCOMPARE(f.dialogs->fileDialogs[0].call.initialDir, f.folder->path());
    }

    void escStopsTheReplay()
    {
        FakeClock clock;
        const QString file = copyExample(*f.folder);
        f.dialogs->fileDialogAnswers << file;
        f.dialogs->answers = {frame::vbOK, frame::vbYes};
        f.dialogs->onMessage = [&](const frame::MessageBoxCall& call) {
            // Esc is posted while the re-run question is being answered, so it is already waiting
            // when the replay starts. That sets it apart from the stale request in the test above,
            // which the replay must ignore.
            if (call.prompt.startsWith(QStringLiteral("Do you want to re-run"))) f.postEsc();
        };
        OpenExperimentCommand();
        QVERIFY(!asked(*f.dialogs, QStringLiteral("Click 'OK' to clear workspace")));
        // The stop request has to be cleared again, or it would still be set for whatever runs
        // next.
        QCOMPARE(state().StopRequested, int16_t(0));
        QCOMPARE(f.status(), QStringLiteral(" Ready"));  // Esc in the Experimenter ends it
    }

    void openRefusesACorruptFileAndCancelChangesNothing()
    {
        f.addObject({{40, 40}, {90, 40}, {60, 80}}, 1.5f);
        // Cancel in the dialog after Yes: the experiment stays.
        f.dialogs->answers = {frame::vbYes};
        OpenExperimentCommand();
        QCOMPARE(ExperimentScene().ObjectCount, int16_t(1));
        const QString bad = f.folder->write(QStringLiteral("BAD.EXP"), "[Main]\r\nFileID=nothing\r\n");
        f.dialogs->answers = {frame::vbYes};
        f.dialogs->fileDialogAnswers << bad;
        OpenExperimentCommand();
        // After a refused file the scene is empty. Cancel, by contrast, comes before any reading
        // and keeps the old object.
        QCOMPARE(ExperimentScene().ObjectCount, int16_t(0));
        QCOMPARE(f.dialogs->messages.last().prompt, CorruptFileMessage(bad));
        QCOMPARE(f.dialogs->messages.last().style, int(frame::vbInformation | frame::vbSystemModal));
    }

    void newAsksOnlyWithObjects()
    {
        // Starting from a mode other than 0 shows that the command resets it even when the scene
        // is empty and no question is asked.
        state().EditorMode = 3;
        NewExperimentCommand();
        QVERIFY(f.dialogs->messages.isEmpty());
        QCOMPARE(state().EditorMode, int16_t(0));
        QCOMPARE(f.status(), QStringLiteral(" Ready"));
        f.addObject({{40, 40}, {90, 40}, {60, 80}}, 1.5f);
        f.dialogs->answers = {frame::vbNo};
        NewExperimentCommand();
        QCOMPARE(ExperimentScene().ObjectCount, int16_t(1));
        f.dialogs->answers = {frame::vbYes};
        NewExperimentCommand();
        QCOMPARE(ExperimentScene().ObjectCount, int16_t(0));
        // The point (60,60) lies inside the triangle, which at y = 60 spans x from 50 to 75, so
        // the background colour here shows that the drawing is gone and not just the record.
        QCOMPARE(f.pixel(60, 60), SceneColors::Background);
    }

    void saveAsWritesWhatOpenReads()
    {
        f.addObject({{40, 40}, {90, 40}, {60, 80}}, 1.5f, QStringLiteral("Transparent Triangle"));
        const QString file = f.folder->file(QStringLiteral("MINE.EXP"));
        f.dialogs->fileDialogAnswers << file;
        f.dialogs->answers = {frame::vbNo};  // no game support
        SaveExperimentAsCommand();
        QCOMPARE(f.dialogs->fileDialogs[0].call.fileName, QStringLiteral("raybench1.exp"));
        QCOMPARE(f.dialogs->fileDialogs[0].call.flags, 2050);
        ExperimentScene().clear();
        ExperimentWindowSize size;
        QVERIFY(ReadExperimentFile(file, size));
        QCOMPARE(ExperimentScene().ObjectCount, int16_t(1));
        QCOMPARE(size.WindowWidth, f.ex->OuterSizeTwips().width());
    }

    // A file may ask for a window of 1 by 1 twips: it opens with its title bar and some
    // workspace, not as a window too small to see.
    void aTinyWindowSizeOpensAUsableWindow()
    {
        QByteArray text;
        {
            QFile example(kExample);
            QVERIFY(example.open(QIODevice::ReadOnly));
            text = example.readAll();
        }
        // The edit works on raw bytes, since the marker in the file holds bytes above 127 that a
        // text conversion could change. The replaced stretch runs from the key to just before the
        // carriage return, so the line end stays.
        for (const QByteArray& key : {QByteArray("WindowWidth="), QByteArray("WindowHeight=")}) {
            const qsizetype at = text.indexOf(key);
            QVERIFY(at >= 0);
            text.replace(at, text.indexOf('\r', at) - at, key + "1");
        }
        const QString file = f.folder->write(QStringLiteral("TINY.EXP"), text);
        f.dialogs->fileDialogAnswers << file;
        f.dialogs->answers = {frame::vbOK, frame::vbNo};  // the description; no re-run
        OpenExperimentCommand();
        QCOMPARE(ExperimentScene().ObjectCount, int16_t(3));
        QMdiSubWindow* sub = f.ex->subWindow();
        QVERIFY(sub && sub->isVisible());
        QVERIFY2(f.ex->width() >= 24 && f.ex->height() >= 24,
                 qPrintable(QStringLiteral("%1 x %2").arg(f.ex->width()).arg(f.ex->height())));
        // The sub-window's top margin holds its title bar, so this asks for 24 pixels of height
        // below it.
        QVERIFY(sub->height() >= sub->contentsMargins().top() + 24);
        QVERIFY(sub->width() >= sub->minimumSizeHint().width());
    }

    void welcomeTourAndDeclining_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("stored");
        // ERR is the default the test passes when it reads the setting back, so it means the key
        // was not written; answering No has to store 0.
        QTest::newRow("yes keeps the tour") << int(frame::vbYes) << "ERR";
        QTest::newRow("no turns it off") << int(frame::vbNo) << "0";
    }

    void welcomeTourAndDeclining()
    {
        QFETCH(int, answer);
        QFETCH(QString, stored);
        FakeClock clock;
        copyExample(*f.folder);
        bool reflected = false;
        f.dialogs->onMessage = [&](const frame::MessageBoxCall& call) {
            // The answer is set when the question appears; set earlier, it could be used up by a
            // message the tour shows before.
            if (call.title == QStringLiteral("Raybench - Show Welcome Screen")) f.dialogs->answers = {answer};
            if (call.prompt.startsWith(QStringLiteral("Click 'OK' to clear workspace"))) {
                // The tour opens an Experimenter of its own, so the fixture's pointer is refreshed
                // before its canvas is read.
                f.ex = TheExperimenter();
                reflected = f.ex && reflectedOffTheMirrorIsDrawn(f);
            }
        };
        RunWelcomeTour();
        QVERIFY(reflected);  // the tour's ray is seen leaving its mirror
        const auto& m = f.dialogs->messages;
        QCOMPARE(m.first().title, QStringLiteral("Raybench - Welcome"));
        QVERIFY(m.first().prompt.endsWith(QString(36, QLatin1Char(' ')) + QStringLiteral("Vaskorin")));
        QCOMPARE(m.last().style, int(frame::vbYesNo | frame::vbQuestion | frame::vbDefaultButton2));
        QVERIFY(!TheExperimenter());  // closed after the replay
        QCOMPARE(frame::ReadIniString(QStringLiteral("Raybench"), QStringLiteral("Show Welcome"), QStringLiteral("ERR"),
                                      f.folder->file(QStringLiteral("RAYBENCH.INI"))),
                 stored);
    }

    // The program folder holds no copy of the example here. A missing file gets the same message
    // as a damaged one, and the tour stops there without asking about the welcome screen.
    void tourWithoutTheExampleEndsAtTheCorruptMessage()
    {
        RunWelcomeTour();
        const QString path = f.folder->file(QStringLiteral("EXAMPLE.EXP"));
        QCOMPARE(f.dialogs->messages.last().prompt, CorruptFileMessage(path));
        QVERIFY(!asked(*f.dialogs, QStringLiteral("welcome screen to be shown")));
    }
};

QTEST_MAIN(TestFileCommands)
#include "tst_filecommands.moc"
