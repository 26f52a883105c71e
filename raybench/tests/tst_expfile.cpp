// Experiment and game files: writing, reading back, refusing bad files.

#include "dialogs.h"
#include "expfile.h"
#include "frame_testing.h"
#include "geometry.h"
#include "inifile.h"
#include "raystep.h"
#include "scenedraw.h"
#include "canvas.h"

#include <QFile>
#include "scenefixtures.h"

#include <QtTest>

using namespace raybench;
using raybench::testing::MakeObject;
using namespace frame::testing;

namespace {

// A valid experiment file as text; each row of the table below spoils one line.
QByteArray goodFile()
{
    // The marker is the name followed by the 32 bytes 0xA0 to 0xBF, so its last byte sits right
    // before the line end; the row "marker byte changed" finds it by that ending.
    QByteArray id = "Raybench";
    for (int c = 160; c <= 191; ++c) id += char(c);
    // Tests find lines here by their exact text, so a value changed here has to be changed there
    // too. The stored CenterX, 123.75, differs from the vertices' mean, (100 + 150 + 120) / 3 =
    // 123.33, which lets a test tell a stored centre from a computed one. CenterY is 80 either
    // way.
    return "[Main]\r\nFileID=" + id +
           "\r\nNumObjects=1\r\nWindowWidth=6000\r\nWindowHeight=4500\r\nMainRefractionIndex=1\r\n"
           "ExDescription=Prism\r\n"
           "[Object1]\r\nNumVertices=3\r\nRefractionIndex=1.5\r\nCenterX=123.75\r\nCenterY=80\r\nMaxWidth=40\r\n"
           "ObjectType=Transparent Triangle\r\nX(1)=100\r\nY(1)=50\r\nX(2)=150\r\nY(2)=100\r\nX(3)=120\r\nY(3)=90\r\n";
}

}  // namespace

class TestExpFile : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and before each row of a data-driven one, so
    // objects left in the global records do not reach the next test.
    void init()
    {
        ExperimentScene() = ExperimentSceneRecord{};
        GameScene() = GameSceneRecord{};
    }

    void writtenExperimentReadsBack()
    {
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        dialogs.answers = {frame::vbNo};  // no game support
        ExperimentSceneRecord& scene = ExperimentScene();
        scene.MainRefractionIndex = 1.33f;
        scene.append(MakeObject({{100, 100}, {200, 100}, {150, 180}}, 1.5f, QStringLiteral("Transparent Triangle")));
        scene.append(MakeObject({{300, 50}, {380, 60}}, 0.0f, QStringLiteral("Reflective Mirror")));
        scene.append(MakeObject({{-20, 300}, {40, 300}, {40, 360}, {-20, 360}}, -2.0f, QStringLiteral("Transparent Quadrilateral")));
        // A copy, not a reference: scene refers to the global record, which is emptied before
        // reading, and the comparison needs the values from before.
        const ExperimentSceneRecord saved = scene;
        const QString file = folder.file(QStringLiteral("TEST.EXP"));
        QVERIFY(SaveExperimentFile(file, {40000, 4500}));  // wider than a file may say: saved at the limit

        scene = ExperimentSceneRecord{};
        ExperimentWindowSize window;
        QVERIFY(ReadExperimentFile(file, window));
        // The reader refuses a window of 40000 twips, as the table of bad files shows for the
        // height, so the saver has to cut the width down or its own file would not open again.
        QCOMPARE(window.WindowWidth, FileLimits::MaxWindowTwips);
        QCOMPARE(window.WindowHeight, 4500);
        QCOMPARE(scene.ObjectCount, saved.ObjectCount);
        QCOMPARE(scene.MainRefractionIndex, 1.33f);
        // Objects and vertices are both counted from 1 up to and including the count, so the loops
        // start at 1 and end with <=.
        for (int i = 1; i <= saved.ObjectCount; ++i) {
            const SceneObject& a = saved.at(i);
            const SceneObject& b = scene.at(i);
            QCOMPARE(b.NumVertices, a.NumVertices);
            QCOMPARE(b.RefractionIndex, a.RefractionIndex);
            QCOMPARE(b.ObjectType, a.ObjectType);
            QCOMPARE(b.MaxWidth, a.MaxWidth);
            // Centre and size come from the vertices, not from what the file says.
            QCOMPARE(b.CenterX, a.CenterX);
            QCOMPARE(b.CenterY, a.CenterY);
            for (int k = 1; k <= a.NumVertices; ++k) {
                QCOMPARE(b.X[size_t(k)], a.X[size_t(k)]);
                QCOMPARE(b.Y[size_t(k)], a.Y[size_t(k)]);
            }
        }
        // The description was shown on reading.
        QCOMPARE(dialogs.messages.last().prompt, QStringLiteral("Experiment Description: \rExperiment1"));
        QCOMPARE(frame::ReadIniString(QStringLiteral("Main"), QStringLiteral("Game"), QString(), file), QStringLiteral("0"));
        QVERIFY(!QFile::exists(file + QStringLiteral(".saving")));
    }

    void emptyExperimentSavesAndOpens()
    {
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        const QString file = folder.file(QStringLiteral("EMPTY.EXP"));
        QVERIFY(SaveExperimentFile(file, {6000, 4500}));
        for (const auto& m : dialogs.messages) QVERIFY(!m.prompt.contains(QStringLiteral("game")));  // not offered
        // With an object already in the scene, the count of 0 below shows that reading replaces
        // the scene instead of adding to it.
        ExperimentScene().append(MakeObject({{1, 1}, {5, 5}}, 0.0f, QStringLiteral("Reflective Mirror")));
        ExperimentWindowSize window;
        QVERIFY(ReadExperimentFile(file, window));
        QCOMPARE(ExperimentScene().ObjectCount, int16_t(0));
        GameFileSettings settings;
        // An experiment may be empty but a game may not: the file that just opened is refused by
        // the game reader.
        QVERIFY(!ReadGameFile(file, settings));  // nothing to play with
    }

    // A save starts in a separate .saving file, so a failure at that stage must return false and
    // leave the old experiment as it was, byte for byte.
    void failedSaveKeepsTheOldFile()
    {
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        const QString file = folder.write(QStringLiteral("OLD.EXP"), goodFile());
        // The new file cannot be created: its name is taken by a folder.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("OLD.EXP.saving")));
        ExperimentScene().append(MakeObject({{1, 1}, {5, 5}}, 0.0f, QStringLiteral("Reflective Mirror")));
        QVERIFY(!SaveExperimentFile(file, {6000, 4500}));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), goodFile());
    }

    // A row replaces the text in "from" with the text in "to". The first row has an empty "from"
    // and stands for the unspoiled file; with the others, reading must fail.
    void badFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::newRow("good") << QByteArray() << QByteArray();
        QTest::newRow("marker changed") << QByteArray("Raybench") << QByteArray("RayBench");
        QTest::newRow("marker byte changed") << QByteArray("\xBF\r\n") << QByteArray("\xBE\r\n");
        QTest::newRow("no objects counted") << QByteArray("NumObjects=1") << QByteArray("NumObjects=2");
        QTest::newRow("window width 0") << QByteArray("WindowWidth=6000") << QByteArray("WindowWidth=0");
        QTest::newRow("window too tall") << QByteArray("WindowHeight=4500") << QByteArray("WindowHeight=40000");
        QTest::newRow("main index below 1") << QByteArray("MainRefractionIndex=1") << QByteArray("MainRefractionIndex=0.9");
        QTest::newRow("main index garbage") << QByteArray("MainRefractionIndex=1") << QByteArray("MainRefractionIndex=abc");
        QTest::newRow("one vertex") << QByteArray("NumVertices=3") << QByteArray("NumVertices=1");
        QTest::newRow("37 vertices") << QByteArray("NumVertices=3") << QByteArray("NumVertices=37");
        // The search text matches the object's line alone, because the main index is written as 1
        // without the .5. A value of 0.5 is refused, while -3 is accepted in a later test.
        QTest::newRow("index 0.5") << QByteArray("RefractionIndex=1.5") << QByteArray("RefractionIndex=0.5");
        QTest::newRow("index too large") << QByteArray("RefractionIndex=1.5") << QByteArray("RefractionIndex=40000");
        // A missing centre is an error even though the reader works the centre out from the
        // vertices and drops the stored value.
        QTest::newRow("no centre") << QByteArray("CenterX=123.75\r\n") << QByteArray();
        QTest::newRow("no type") << QByteArray("ObjectType=Transparent Triangle") << QByteArray("ObjectType=");
        QTest::newRow("type Error") << QByteArray("ObjectType=Transparent Triangle") << QByteArray("ObjectType=Error");
        QTest::newRow("missing vertex") << QByteArray("Y(3)=90\r\n") << QByteArray();
        // 32767 still fits a 16-bit integer, so an overflow check would not catch it; the reader
        // needs a tighter limit for coordinates.
        QTest::newRow("vertex out of range") << QByteArray("X(2)=150") << QByteArray("X(2)=32767");
        // Here "to" repeats the first three characters of "from", and its length marks the place
        // to cut: the file ends in the middle of the second vertex's key.
        QTest::newRow("truncated") << QByteArray("X(2)=150") << QByteArray("X(2");
        QTest::newRow("garbage") << QByteArray("[Main]") << QByteArray("\x01\x02\xFF garbage [[[");
    }

    void badFilesAreRefused()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        QByteArray text = goodFile();
        if (!from.isEmpty()) {
            // Guards the table: if the good file's text changed and the row did not, the
            // replacement would do nothing and the row would test an unspoiled file.
            QVERIFY(text.contains(from));
            if (QByteArray(QTest::currentDataTag()) == "truncated")
                text.truncate(text.indexOf(from) + to.size());
            else
                text.replace(from, to);
        }
        const QString file = folder.write(QStringLiteral("BAD.EXP"), text);
        // The scene starts with one object so that a refusal has something to clear away;
        // otherwise the count of 0 below would hold even if the reader did nothing.
        ExperimentScene().append(MakeObject({{1, 1}, {5, 5}}, 0.0f, QStringLiteral("Reflective Mirror")));
        ExperimentWindowSize window;
        const bool good = from.isEmpty();
        QCOMPARE(ReadExperimentFile(file, window), good);
        if (good) {
            QCOMPARE(ExperimentScene().ObjectCount, int16_t(1));
            QCOMPARE(ExperimentScene().at(1).CenterX, 370.0f / 3.0f);  // the vertices' mean, not the stored 123.75
            QCOMPARE(ExperimentScene().at(1).ObjectType, QStringLiteral("Transparent Triangle"));
        } else {
            // Refused: nothing half-read is left behind.
            QCOMPARE(ExperimentScene().ObjectCount, int16_t(0));
            // Size 1 is the empty state: slot 0 stays in the list because objects are numbered
            // from 1.
            QCOMPARE(ExperimentScene().Objects.size(), size_t(1));
        }
    }

    void negativeIndexIsAcceptedAndDescriptionIsWhole()
    {
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        QByteArray text = goodFile();
        text.replace("RefractionIndex=1.5", "RefractionIndex=-3");
        text.replace("ExDescription=Prism", "ExDescription=A prism  of glass");
        const QString file = folder.write(QStringLiteral("NEG.EXP"), text);
        ExperimentWindowSize window;
        QVERIFY(ReadExperimentFile(file, window));
        QCOMPARE(ExperimentScene().at(1).RefractionIndex, -3.0f);
        QCOMPARE(dialogs.messages.last().prompt, QStringLiteral("Experiment Description: \rA prism  of glass"));
    }

    void descriptionsKeepTheirBlanks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("read");
        QTest::newRow("two blanks") << QStringLiteral("Mirror  test here") << QStringLiteral("Mirror  test here");
        QTest::newRow("many blanks") << QStringLiteral("a     b") << QStringLiteral("a     b");
        // Blanks at the end are the exception: they are gone after reading, while blanks inside
        // the text stay.
        QTest::newRow("trailing blanks") << QStringLiteral("Prism   ") << QStringLiteral("Prism");
    }

    // Saved and opened again, the experiment's and the game's descriptions read as typed.
    void descriptionsKeepTheirBlanks()
    {
        QFETCH(QString, typed);
        QFETCH(QString, read);
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        // Experiment description, then the game's: seconds, boundaries twice, radius, description.
        dialogs.msgBoxExAnswers = {{1, typed}, {1, QStringLiteral("0")}, {1, QStringLiteral("6")}, {1, QStringLiteral("24")},
                                   {1, QStringLiteral("9")}, {1, typed}};
        dialogs.answers = {frame::vbYes, frame::vbYes};  // game support, index changes allowed
        ExperimentScene().append(MakeObject({{10, 10}, {60, 10}, {60, 60}}, 1.5f, QStringLiteral("Transparent  Triangle")));
        const QString file = folder.file(QStringLiteral("BLANKS.EXP"));
        QVERIFY(SaveExperimentFile(file, {6000, 4500}));
        ExperimentScene() = ExperimentSceneRecord{};
        ExperimentWindowSize window;
        QVERIFY(ReadExperimentFile(file, window));
        QCOMPARE(dialogs.messages.last().prompt, QStringLiteral("Experiment Description: \r") + read);
        QCOMPARE(ExperimentScene().at(1).ObjectType, QStringLiteral("Transparent  Triangle"));
        GameFileSettings settings;
        // One file serves both readers. The game part is there because game support was answered
        // with Yes, and this call fills the game record, not the experiment's.
        QVERIFY(ReadGameFile(file, settings));
        QCOMPARE(GameScene().GameDescription, read);
        QCOMPARE(dialogs.messages.last().prompt, QStringLiteral("Game Description: ") + read);
    }

    // A file whose vertices were moved by hand, its centre and size left: the ray meets
    // the block where its vertices are.
    void staleCentreAndSizeAreRecomputed()
    {
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        QByteArray text = goodFile();
        text.replace("NumVertices=3", "NumVertices=4");
        text.replace("X(1)=100\r\nY(1)=50\r\nX(2)=150\r\nY(2)=100\r\nX(3)=120\r\nY(3)=90\r\n",
                     "X(1)=300\r\nY(1)=200\r\nX(2)=400\r\nY(2)=200\r\nX(3)=400\r\nY(3)=300\r\nX(4)=300\r\nY(4)=300\r\n");
        text.replace("MaxWidth=40", "MaxWidth=5");  // CenterX, CenterY stay at (123.75, 80)
        const QString file = folder.write(QStringLiteral("EDITED.EXP"), text);
        ExperimentWindowSize window;
        QVERIFY(ReadExperimentFile(file, window));
        const SceneObject& o = ExperimentScene().at(1);
        QCOMPARE(o.CenterX, 350.0f);
        QCOMPARE(o.CenterY, 250.0f);
        // The block is a square from (300,200) to (400,300), so its corners lie 50 from the centre
        // in both directions: sqrt(50*50 + 50*50) = 70.7, stored as 71. MaxWidth is thus the
        // distance from the centre to a corner, not the full width of 100.
        QCOMPARE(o.MaxWidth, int16_t(71));
        ExperimentSceneRecord& scene = ExperimentScene();
        // The ray points straight down from (350,100), so it has to meet the top edge at y = 200.
        // The stored centre, (123.75, 80), is nowhere near that path.
        scene.RayStartX = 350;
        scene.RayStartY = 100;
        scene.RayNextX = 350;
        scene.RayNextY = 110;
        frame::Canvas canvas(QSize(640, 480), SceneColors::Background);
        // The surface for tracing is built on this canvas, so the scene is drawn on it first.
        DrawScene(canvas, scene);
        CanvasRaySurface surface(canvas);
        int16_t count = 0;
        QVERIFY(!TraceRayStep(surface, false, QString(), count));
        QCOMPARE(QPointF(scene.RayStartX, scene.RayStartY), QPointF(350, 200));
    }

    void gameReaderDefaults()
    {
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        const QString file = folder.write(QStringLiteral("PLAIN.EXP"), goodFile());
        GameFileSettings settings;
        QVERIFY(ReadGameFile(file, settings));
        const GameSceneRecord& g = GameScene();
        // The good file has none of these keys, not even Game, and is still accepted; these are
        // the values the reader fills in for missing ones.
        QCOMPARE(g.TimerInterval, int16_t(30));
        QCOMPARE(g.RequiredIterations, int16_t(6));
        QCOMPARE(g.NumIterations, int16_t(24));
        QCOMPARE(g.AllowSetRefractionIndex, int16_t(1));
        QCOMPARE(g.TargetRadius, int16_t(6));
        QCOMPARE(g.GameDescription, QStringLiteral("NO DESCRIPTION"));
        QVERIFY(settings.timerOn && settings.allowIndex);
        QCOMPARE(g.ObjectCount, int16_t(1));
        QCOMPARE(dialogs.messages.last().prompt,
                 QStringLiteral("Raybench cannot find the description of this game, but it will continue."));

        QByteArray text = goodFile();
        text.replace("ExDescription=Prism", "ExDescription=Prism\r\nGame=1\r\nTimerInterval=0.5\r\nRequiredIterations=4.5\r\n"
                                             "AllowSetRefractionIndex=0\r\nGameDescription=Level 2");
        const QString game = folder.write(QStringLiteral("LEVEL.GAM"), text);
        QVERIFY(ReadGameFile(game, settings));
        // The half is dropped: 0.5 becomes 0, and with an interval of 0 the timer is off. Likewise
        // 4.5 becomes 4 iterations, where rounding halves up would give 5.
        QCOMPARE(GameScene().TimerInterval, int16_t(0));
        QVERIFY(!settings.timerOn);
        QCOMPARE(GameScene().RequiredIterations, int16_t(4));
        QVERIFY(!settings.allowIndex);
        QCOMPARE(dialogs.messages.last().prompt, QStringLiteral("Game Description: Level 2"));

        // A missing Game key and Game=1 were both accepted above. The value 2 is refused, and the
        // object left by the previous read has to go as well.
        text.replace("Game=1", "Game=2");
        const QString noSupport = folder.write(QStringLiteral("NOSUP.GAM"), text);
        QVERIFY(!ReadGameFile(noSupport, settings));
        QCOMPARE(dialogs.messages.last().title, QStringLiteral("Raybench - Game Support Not Found!!"));
        QCOMPARE(GameScene().ObjectCount, int16_t(0));
    }

    void exampleExperimentOpensWithItsRun()
    {
        ScriptedDialogs dialogs;
        const QString file = QStringLiteral(SET_SOURCE_DIR "/content/raybench/EXAMPLE.EXP");
        ExperimentWindowSize window;
        QVERIFY(ReadExperimentFile(file, window));
        QCOMPARE(ExperimentScene().ObjectCount, int16_t(3));
        QVERIFY(ExperimentScene().at(1).ObjectType.startsWith(QStringLiteral("Transparent")));
        QVERIFY(ExperimentScene().at(3).isMirror());
        const QString run = QStringLiteral("Running Experiment");
        QCOMPARE(frame::ReadIniInt(run, QStringLiteral("NumberIterations"), 0, file), 7);
        float x = 0, y = 0;
        QVERIFY(ParsePointText(frame::ReadIniString(run, QStringLiteral("Start"), QString(), file), x, y));
        // The run counts 7 iterations, but the points asked for are Start and To1 to To6. Here x
        // and y are just a place to parse into.
        for (int k = 1; k <= 6; ++k)
            QVERIFY(ParsePointText(frame::ReadIniString(run, QStringLiteral("To%1").arg(k), QString(), file), x, y));
    }

    // Points are kept in files as text, so writer and parser have to agree on the form: brackets,
    // a comma without a blank, no trailing zeros, so 150.0 is written as 150. A text with a single
    // number is refused.
    void pointTexts()
    {
        QCOMPARE(PointText(150.0f, 50.25f), QStringLiteral("(150,50.25)"));
        float x = 0, y = 0;
        QVERIFY(ParsePointText(QStringLiteral("(12.5,-3)"), x, y));
        QCOMPARE(x, 12.5f);
        QCOMPARE(y, -3.0f);
        QVERIFY(!ParsePointText(QStringLiteral("(12.5)"), x, y));
        QCOMPARE(CorruptFileMessage(QStringLiteral("/x/A.EXP")),
                 QStringLiteral("The file, /x/A.EXP, is corrupt. Raybench is unable to read it."));
    }
};

QTEST_MAIN(TestExpFile)
#include "tst_expfile.moc"
