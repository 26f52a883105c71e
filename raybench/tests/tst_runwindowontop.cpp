// The Run Window opens above the Experimenter and stays there while the run goes on,
// whatever the Experimenter's size: after the tour, after opening the example (a wide
// Experimenter), and maximised.

#include "tst_experimenter_fixture.h"

#include "filecommands.h"
#include "platform/windows.h"

#include <QFile>
#include <QtTest>

using namespace rbtest;
using frame::testing::FakeClock;
using frame::testing::MsgBoxExAnswer;

namespace {

const QString kExample = QStringLiteral(SET_SOURCE_DIR "/content/raybench/EXAMPLE.EXP");
bool maximised = false;  // the Experimenter was maximised by the test

// The window the user sees at the middle of the Run Window: it is on top when that is
// the Run Window itself.
bool runWindowOnTop(const Fixture& f)
{
    // A maximised Experimenter stays so, and the Run Window keeps its own small frame.
    if (f.ex && f.ex->subWindow()->isMaximized() != maximised) return false;
    if (f.go() && f.go()->subWindow() && (f.go()->subWindow()->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))) return false;
    GoWindow* go = f.go();
    if (!go || !go->subWindow() || !go->subWindow()->isVisible()) return false;
    QMdiSubWindow* sub = go->subWindow();
    QWidget* viewport = f.main->mdiArea()->viewport();
    const QPoint centre = sub->geometry().center();
    QWidget* seen = viewport->childAt(centre);
    while (seen && seen->parentWidget() != viewport) seen = seen->parentWidget();
    return seen == sub;
}

}  // namespace

class TestRunWindowOnTop : public QObject {
    Q_OBJECT
    Fixture f;

private slots:
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void staysAboveTheExperimenter_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("enlarged Experimenter") << QStringLiteral("enlarged");
        QTest::newRow("after the tour") << QStringLiteral("tour");
        QTest::newRow("after opening the example") << QStringLiteral("example");
        QTest::newRow("maximised Experimenter") << QStringLiteral("maximised");
    }

    void staysAboveTheExperimenter()
    {
        QFETCH(QString, before);
        maximised = before == QLatin1String("maximised");
        const QString example = f.folder->file(QStringLiteral("EXAMPLE.EXP"));
        QFile::copy(kExample, example);
        if (before == QLatin1String("tour")) {
            FakeClock clock;
            RunWelcomeTour();
            QVERIFY(!TheExperimenter());
            f.ex = ShowExperimenter();
            f.dialogs->answers.clear();
            f.ex->subWindow()->resize(760, 500);
        } else if (before == QLatin1String("enlarged")) {
            f.ex->subWindow()->resize(760, 500);
        } else if (before == QLatin1String("example")) {
            f.dialogs->fileDialogAnswers << example;
            f.dialogs->answers = {frame::vbOK, frame::vbNo};  // the description; no re-run
            OpenExperimentCommand();
            QCOMPARE(ExperimentScene().ObjectCount, int16_t(3));
        } else if (before == QLatin1String("maximised")) {
            f.ex->subWindow()->showMaximized();
        }
        QVERIFY(f.ex);
        if (ExperimentScene().ObjectCount == 0)
            f.addObject({{300, 150}, {380, 150}, {340, 220}}, 1.5f, QStringLiteral("Transparent Triangle"));
        f.addBorder();  // the ray stays in the workspace

        RunExperimentCommand();
        QVERIFY(f.go());
        // The Experimenter covers the Run Window's place.
        QVERIFY(f.ex->subWindow()->geometry().contains(f.go()->subWindow()->geometry().center()));
        QVERIFY(runWindowOnTop(f));

        bool onTopWaiting = false, onTopRunning = false, onTopAfterBatch = false;
        f.whenWaiting([&] {
            onTopWaiting = runWindowOnTop(f);
            f.dialogs->msgBoxExAnswers.prepend(MsgBoxExAnswer{1, QStringLiteral("2")});
            f.clickButton(f.go()->cmdGo);  // the Experimenter takes the focus
            onTopRunning = runWindowOnTop(f);
            f.whenWaiting([&] {
                onTopAfterBatch = runWindowOnTop(f);
                f.clickButton(f.go()->cmdStop);
            });
        });
        // The ray, placed by two clicks clear of the objects; the run goes on inside.
        f.click(20, 10);
        f.click(21, 10);
        QVERIFY(onTopWaiting);
        QVERIFY(onTopRunning);
        QVERIFY(onTopAfterBatch);
        QVERIFY(!f.go());
        // Without the Run Window an activated window follows a maximised one again.
        QVERIFY(!f.main->mdiArea()->testOption(QMdiArea::DontMaximizeSubWindowOnActivation));
        QCOMPARE(f.ex->subWindow()->isMaximized(), maximised);
    }

    void staysAboveWhenTheExperimenterIsActivatedAgain()
    {
        maximised = false;
        f.ex->subWindow()->resize(760, 500);
        f.addObject({{300, 150}, {380, 150}, {340, 220}}, 1.5f, QStringLiteral("Transparent Triangle"));
        RunExperimentCommand();
        QVERIFY(runWindowOnTop(f));
        // The user clicks the Run Window, then the Experimenter's frame.
        f.main->mdiArea()->setActiveSubWindow(f.go()->subWindow());
        f.main->mdiArea()->setActiveSubWindow(f.ex->subWindow());
        QVERIFY(runWindowOnTop(f));
        f.ex->subWindow()->raise();
        QVERIFY(runWindowOnTop(f));
        QCOMPARE(f.main->mdiArea()->activeSubWindow(), f.ex->subWindow());  // the Experimenter keeps the focus
        f.clickButton(f.go()->cmdStop);
    }
};

QTEST_MAIN(TestRunWindowOnTop)
#include "tst_runwindowontop.moc"
