// The Experimenter menu's commands: draw commands and their waits, the polygon's side
// prompt, the reflective border, Run Experiment, the main index, and the commands that
// act on an object by its number.

#include "tst_experimenter_fixture.h"

#include "expfile.h"
#include "inifile.h"
#include "sceneedit.h"

#include <QAction>
#include <QMenu>

using namespace rbtest;
using frame::testing::MsgBoxExAnswer;

namespace {

// Run Experiment shows this text with the exclamation style, while the commands that act on an
// existing object show it with the information style, so the tests compare prompt and style
// separately.
const QString kNoObjects = QStringLiteral("There aren't any objects!!");
const QString kSides = QStringLiteral("The number of side must be between 3 and 36!!");

// The objects' labels in list order.
QStringList order()
{
    // Object numbers start at 1 and run up to and including ObjectCount, while the returned list
    // starts at 0: object 3 is found at index 2. Tests that compare or remove entries have to
    // shift by one.
    QStringList labels;
    for (int i = 1; i <= ExperimentScene().ObjectCount; ++i) labels << ExperimentScene().at(i).ObjectType;
    return labels;
}

}  // namespace

// The tests share one pattern: queue the dialog answers, post the steps that must happen while a
// command waits, call the command, then compare the recorded prompts, the scene, the status line
// and pixels. The order matters because a command runs to its end inside the call, so nothing can
// be supplied after it has started.
class TestExperimentMenu : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row. Rows therefore
    // start with an empty scene, mode 0 and new dialog records, which is why tests may read
    // msgBoxExRequests.first() as the first prompt of their own row.
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void experimenterItemOpensTheWindow();
    // Qt Test finds a table by name: the slot name plus "_data". Renaming one of the pair without
    // the other leaves QFETCH with no data to read.
    void drawCommands_data();
    void drawCommands();
    void drawCommandEndsByEscape();
    void polygonSides_data();
    void polygonSides();
    void polygonCancelEndsADrawingInProgress();
    void reflectiveBorder();
    void runExperiment();
    void mainRefractionIndex_data();
    void mainRefractionIndex();
    void objectNumbers_data();
    void objectNumbers();
    void reorderAndDelete_data();
    void reorderAndDelete();
    void objectCommandsOnlyWhenIdle();
    void shiftRoundsAndMoves();
    void refusedShiftRestoresExactly();
    void setRefractionIndex();
    void objectTypeFollowsItsIndex();
    void dialogCommandsNeedObjects();

private:
    // The names are the object names of the menu actions. findChild returns null for a name that
    // does not exist, and the callers use the result at once, so a renamed action must be renamed
    // here too.
    QAction* item(const char* name) const { return f.main->findChild<QAction*>(QString::fromLatin1(name)); }
    // n labelled objects in a row, none overlapping.
    void objects(int n)
    {
        // Objects stand 80 pixels apart and are 50 wide, which leaves a gap of 30. Object 1 spans
        // x 40 to 90, object 2 spans 120 to 170, and with five objects the last one ends at 410.
        // All lie between y 30 and 70, so the area below stays free for marks and clicks.
        for (int i = 1; i <= n; ++i)
            f.addObject({{40 + 80 * (i - 1), 30}, {90 + 80 * (i - 1), 30}, {65 + 80 * (i - 1), 70}}, 1.5f,
                        QStringLiteral("o%1").arg(i));
    }

    // One fixture serves the whole run; setUp and tearDown renew its contents. Scene and editor
    // state are global and not part of it, so they too are reset there.
    Fixture f;
};

void TestExperimentMenu::experimenterItemOpensTheWindow()
{
    f.ex->subWindow()->close();
    // The closed window is deleted by a deferred event, and no event loop runs here to deliver it.
    // Without this line TheExperimenter() would still return the old window in the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!TheExperimenter());
    item("mnuExperimenter")->trigger();
    QVERIFY(TheExperimenter());
    Experimenter* first = TheExperimenter();
    item("mnuExperimenter")->trigger();
    // The same pointer shows that choosing the item again reuses the open window instead of making
    // a second one.
    QCOMPARE(TheExperimenter(), first);
}

void TestExperimentMenu::drawCommands_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QList<QPoint>>("clicks");
    QTest::addColumn<QString>("type");
    QTest::newRow("mirror") << "mnuDrawMirror" << "Drawing Mirror: Click 2 places. Press 'Esc' to Cancel. (0/2)"
                            << QList<QPoint>{{40, 40}, {140, 40}} << "Reflective Mirror";
    QTest::newRow("triangle") << "mnuDrawTriangle" << "Drawing Triangle: Click 3 places. Press 'Esc' to Cancel. (0/3)"
                              << QList<QPoint>{{40, 40}, {140, 40}, {90, 100}} << "Transparent Triangle";
    QTest::newRow("quadrilateral") << "mnuDrawQuad"
                                   << "Drawing Quadrilateral: Click 4 places. Press 'Esc' to Cancel. (0/4)"
                                   << QList<QPoint>{{40, 40}, {140, 40}, {140, 100}, {40, 100}} << "Transparent Quadrilateral";
}

void TestExperimentMenu::drawCommands()
{
    QFETCH(QString, name);
    QFETCH(QString, status);
    QFETCH(QList<QPoint>, clicks);
    QFETCH(QString, type);
    // Queued before the drawing starts, because the index is asked for while the command is still
    // waiting. An index of 1.5 makes the closed shapes "Transparent"; the mirror row expects
    // "Reflective" although it carries the same answer.
    f.dialogs->msgBoxExAnswers = {MsgBoxExAnswer{1, QStringLiteral("1.5")}};
    // Started while another child window is active: the Experimenter comes to the front
    // with the drawing buttons off.
    auto* other = new QWidget;
    QMdiSubWindow* sub = f.main->mdiArea()->addSubWindow(other);
    sub->show();
    f.main->mdiArea()->setActiveSubWindow(sub);
    QString during;
    bool buttonsOff = false;
    bool crosshair = false;
    // Posted before the command is triggered, so it runs on the first event turn of the command's
    // wait. It records what it sees instead of checking there, since a failed QVERIFY returns from
    // the enclosing function, which here would be the lambda and not the test. The captured locals
    // stay valid because trigger() returns after the last click.
    f.post([&] {
        during = f.status();
        buttonsOff = true;
        for (int i = 3; i <= 7; ++i) buttonsOff = buttonsOff && !f.toolbar()->ButtonEnabled(i);
        crosshair = f.ex->cursor().shape() == Qt::CrossCursor && f.main->mdiArea()->activeSubWindow() == f.ex->subWindow();
        for (const QPoint& p : clicks) f.click(p.x(), p.y());
    });
    f.main->findChild<QAction*>(name)->trigger();  // returns when the drawing has ended
    QCOMPARE(during, QStringLiteral(" ") + status);
    // The request record is not wiped when a drawing ends, so the vertex count can still be read
    // here.
    QCOMPARE(state().DrawRequest.DrawVertexCount, double(clicks.size()));
    QVERIFY(buttonsOff);
    QVERIFY(crosshair);
    QCOMPARE(ExperimentScene().ObjectCount, int16_t(1));
    QCOMPARE(ExperimentScene().at(1).ObjectType, type);
    QCOMPARE(state().EditorMode, int16_t(0));
    // Button 7 comes back as well because the scene now holds an object; after a cancelled drawing
    // in an empty scene it stays off.
    for (int i = 3; i <= 7; ++i) QVERIFY(f.toolbar()->ButtonEnabled(i));
    QCOMPARE(f.ex->cursor().shape(), Qt::ArrowCursor);
}

void TestExperimentMenu::drawCommandEndsByEscape()
{
    // One of three vertices is placed before Esc, so the cancel has a started shape to drop. No
    // index answer is queued, as the drawing never gets that far.
    f.post([&] {
        f.click(40, 40);
        f.esc();
    });
    DrawTriangleCommand();
    QCOMPARE(state().EditorMode, int16_t(0));
    QCOMPARE(ExperimentScene().ObjectCount, int16_t(0));
    for (int i = 3; i <= 6; ++i) QVERIFY(f.toolbar()->ButtonEnabled(i));
    QVERIFY(!f.toolbar()->ButtonEnabled(7));  // still no objects
}

void TestExperimentMenu::polygonSides_data()
{
    // An answer is the number of the pressed button and the text in the input box. The rows use 1
    // for OK, 2 for Cancel and 3 for Help. Answers are used up in order, one for each time the
    // prompt appears.
    QTest::addColumn<QList<MsgBoxExAnswer>>("answers");
    QTest::addColumn<int>("rangeMessages");
    QTest::addColumn<double>("sides");  // 0: cancelled
    QTest::newRow("3") << QList<MsgBoxExAnswer>{{1, "3"}} << 0 << 3.0;
    QTest::newRow("36") << QList<MsgBoxExAnswer>{{1, "36"}} << 0 << 36.0;
    QTest::newRow("2 then 5") << QList<MsgBoxExAnswer>{{1, "2"}, {1, "5"}} << 1 << 5.0;
    QTest::newRow("37 then 4") << QList<MsgBoxExAnswer>{{1, "37"}, {1, "4"}} << 1 << 4.0;
    // Fractions are refused, not rounded, even when they lie within 3 to 36. The values 4.5 and
    // 6.5 would become the valid 4 and 6 if halves went to the even number, so these rows would
    // catch a rounding step placed before the check.
    QTest::newRow("4.5 then 5") << QList<MsgBoxExAnswer>{{1, "4.5"}, {1, "5"}} << 1 << 5.0;
    QTest::newRow("6.5 then 6.5 then 6") << QList<MsgBoxExAnswer>{{1, "6.5"}, {1, "6.5"}, {1, "6"}} << 2 << 6.0;
    QTest::newRow("35.9 then 3") << QList<MsgBoxExAnswer>{{1, "35.9"}, {1, "3"}} << 1 << 3.0;
    QTest::newRow("Help with 2 gets the message") << QList<MsgBoxExAnswer>{{3, "2"}, {1, "3"}} << 1 << 3.0;
    QTest::newRow("Cancel") << QList<MsgBoxExAnswer>{{2, {}}} << 0 << 0.0;
    // The text is checked before the button. Cancel with "2" in the box first gets the range
    // message and the prompt again; Cancel with an empty box then leaves without a message.
    QTest::newRow("Cancel with 2 gets the message first") << QList<MsgBoxExAnswer>{{2, "2"}, {2, {}}} << 1 << 0.0;
}

void TestExperimentMenu::polygonSides()
{
    QFETCH(QList<MsgBoxExAnswer>, answers);
    QFETCH(int, rangeMessages);
    QFETCH(double, sides);
    f.dialogs->msgBoxExAnswers = answers;
    QString during;
    // In the Cancel rows no wait begins, so this step stays queued and during stays empty. It
    // still refers to locals of this function, which is harmless because tearDown destroys the
    // context, and the step with it, before it delivers any posted events.
    f.post([&] {
        during = f.status();
        f.esc();
    });
    item("mnuDrawPolygon")->trigger();
    const frame::MsgBoxExRequestRecord& r = f.dialogs->msgBoxExRequests.first();
    QCOMPARE(r.Prompt, QStringLiteral("Enter the number of sides the object, you are going to draw, has (3-36):"));
    QCOMPARE(r.Title, QStringLiteral("Enter number of sides"));
    QCOMPARE(r.InputText, QStringLiteral("6"));
    QCOMPARE(r.ButtonCount, int16_t(3));
    // Each refused answer gives one message and a new prompt, so "6.5, 6.5, 6" must count 2.
    QCOMPARE(f.dialogs->messages.size(), rangeMessages);
    for (const auto& m : f.dialogs->messages) {
        QCOMPARE(m.prompt, kSides);
        QCOMPARE(m.style, int(frame::vbInformation | frame::vbSystemModal));
    }
    QCOMPARE(state().EditorMode, int16_t(0));
    for (int i = 3; i <= 6; ++i) QVERIFY(f.toolbar()->ButtonEnabled(i));
    if (sides == 0.0) {
        QVERIFY(during.isEmpty());  // nothing waited
        return;
    }
    // QString::number drops the decimals of a whole double, so 5.0 reads "5" in the prompt and in
    // the type name.
    const QString n = QString::number(sides);
    QCOMPARE(state().DrawRequest.DrawVertexCount, sides);
    QCOMPARE(state().DrawRequest.DrawPrompt, QStringLiteral("Drawing Polygon:  Click ") + n + QStringLiteral(" places. Press 'Esc' to Cancel."));
    QCOMPARE(state().DrawRequest.DrawTypeName, QStringLiteral("Polygon - ") + n);
    // The stored prompt has two spaces after "Polygon:" while the status line shows one, has a
    // leading space and ends with the click count. The two texts are therefore spelled out
    // separately.
    QCOMPARE(during, QStringLiteral(" Drawing Polygon: Click ") + n + QStringLiteral(" places. Press 'Esc' to Cancel. (0/") + n + ")");
}

void TestExperimentMenu::polygonCancelEndsADrawingInProgress()
{
    // A triangle half drawn, then Draw Polygon cancelled: both commands end, and the
    // clicked points do not come back as vertices of the next object.
    f.post([&] {
        f.click(20, 150);
        f.click(60, 150);
        f.dialogs->msgBoxExAnswers = {MsgBoxExAnswer{2, {}}};
        // This call is nested: it runs inside the wait of the DrawTriangleCommand below.
        // Cancelling it must also set the mode back to 0, or the outer command would go on waiting
        // for its third click.
        DrawPolygonCommand();
    });
    DrawTriangleCommand();
    QCOMPARE(state().EditorMode, int16_t(0));
    QCOMPARE(f.ex->DrawPointCount, int16_t(0));
    QCOMPARE(f.pixel(20, 150), SceneColors::Background);
    f.dialogs->msgBoxExAnswers = {MsgBoxExAnswer{1, QStringLiteral("1.5")}};
    f.post([&] {
        f.click(100, 50);
        f.click(150, 120);
        f.click(60, 130);
    });
    DrawTriangleCommand();
    QCOMPARE(ExperimentScene().ObjectCount, int16_t(1));
    const SceneObject& o = ExperimentScene().at(1);
    // Vertex arrays are read from index 1. Points left over from the cancelled triangle would show
    // up here as 20 and 60 in front of the new 100, 150 and 60.
    QCOMPARE(QList<int>({o.X[1], o.X[2], o.X[3]}), QList<int>({100, 150, 60}));
}

void TestExperimentMenu::reflectiveBorder()
{
    const int w = f.ex->canvas().PixelWidth();
    const int h = f.ex->canvas().PixelHeight();
    item("mnuReflectiveBorder")->trigger();
    QCOMPARE(ExperimentScene().ObjectCount, int16_t(1));
    // A copy, because the scene is cleared further down while b describes the first border.
    const SceneObject b = ExperimentScene().at(1);
    QCOMPARE(b.ObjectType, QStringLiteral("Reflective Quadrilateral (Border Mirror)"));
    QCOMPARE(QList<int>({b.X[1], b.Y[1], b.X[2], b.Y[2], b.X[3], b.Y[3], b.X[4], b.Y[4]}),
             QList<int>({0, 0, w - 1, 0, w - 1, h - 1, 0, h - 1}));
    QCOMPARE(b.CenterX, (w - 1) / 2.0f);
    QCOMPARE(f.pixel(0, 10), SceneColors::MirrorOutline);
    // The border runs through the last pixel column and row, w - 1 and h - 1. With w and h it
    // would fall outside the canvas and this corner would keep another colour.
    QCOMPARE(f.pixel(w - 1, h - 1), SceneColors::MirrorOutline);

    // With objects the border goes under them; object 1 becomes the last one.
    ExperimentScene().clear();
    objects(2);
    InsertReflectiveBorderCommand();
    // The border takes number 1 and the former object 1 moves to the end, while the others keep
    // their numbers: o1, o2 becomes border, o2, o1. A second border does the same to the first,
    // giving border, o2, o1, border.
    QCOMPARE(order(), QStringList({"Reflective Quadrilateral (Border Mirror)", "o2", "o1"}));
    InsertReflectiveBorderCommand();
    QCOMPARE(ExperimentScene().ObjectCount, int16_t(4));
    QCOMPARE(order().count(QStringLiteral("Reflective Quadrilateral (Border Mirror)")), 2);

    // Only while idle.
    state().EditorMode = -1;
    InsertReflectiveBorderCommand();
    QCOMPARE(ExperimentScene().ObjectCount, int16_t(4));
}

void TestExperimentMenu::runExperiment()
{
    item("mnuRunExperiment")->trigger();
    QCOMPARE(f.dialogs->messages.size(), 1);
    QCOMPARE(f.dialogs->messages[0].prompt, kNoObjects);
    QCOMPARE(f.dialogs->messages[0].style, int(frame::vbExclamation));
    QCOMPARE(state().EditorMode, int16_t(0));
    QVERIFY(!f.go());

    objects(1);
    state().EditorMode = -1;  // Run does not test the mode
    // No step is posted, so this also shows that Run returns at once. It leaves mode 3 and the
    // open Go window behind for the ray to be drawn later, unlike the draw commands, which wait
    // for their clicks.
    item("mnuRunExperiment")->trigger();
    QCOMPARE(state().EditorMode, int16_t(3));
    QVERIFY(f.go());
    QCOMPARE(f.status(), QStringLiteral(" Draw your ray of light to begin running your experiment."));
    for (int i = 3; i <= 7; ++i) QVERIFY(!f.toolbar()->ButtonEnabled(i));
    QCOMPARE(f.ex->cursor().shape(), Qt::CrossCursor);
    QCOMPARE(f.main->mdiArea()->activeSubWindow(), f.ex->subWindow());
}

void TestExperimentMenu::mainRefractionIndex_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    // Both ends of the range, 1 and 32767, are accepted. In this row the index alone proves
    // little, since a cleared scene already has 1; the missing message tells acceptance from
    // refusal.
    QTest::newRow("1") << "1" << true;
    QTest::newRow("32767") << "32767" << true;
    QTest::newRow("1.33") << "1.33" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("0.5") << "0.5" << false;
    QTest::newRow("40000") << "40000" << false;
}

void TestExperimentMenu::mainRefractionIndex()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    state().EditorMode = 1;  // not tested
    f.dialogs->msgBoxExAnswers = {MsgBoxExAnswer{1, text}};
    item("mnuMainRefractionIndex")->trigger();
    const frame::MsgBoxExRequestRecord& r = f.dialogs->msgBoxExRequests.first();
    QCOMPARE(r.Prompt, QStringLiteral("Enter the index of refraction for the places without objects (1-32767):"));
    QCOMPARE(r.Title, QStringLiteral("Enter Main Index of Refraction"));
    QCOMPARE(r.InputText, QString());
    QCOMPARE(r.ButtonCount, int16_t(2));
    QCOMPARE(r.Button1Caption + r.Button2Caption, QStringLiteral("&OK&Cancel"));
    // A refused index ends the command after one message, unlike the polygon prompt, which asks
    // until the number fits.
    QCOMPARE(f.dialogs->msgBoxExRequests.size(), 1);  // never asked again
    QCOMPARE(ExperimentScene().MainRefractionIndex, accepted ? text.toFloat() : 1.0f);
    QCOMPARE(f.dialogs->messages.size(), accepted ? 0 : 1);
    if (!accepted) QCOMPARE(f.dialogs->messages[0].prompt, QStringLiteral("Invalid Index of Refraction!!"));

    // The box holds a valid 5, but the button is Cancel, so the index from the first part must
    // survive.
    f.dialogs->msgBoxExAnswers = {MsgBoxExAnswer{2, QStringLiteral("5")}};
    MainRefractionIndexCommand();
    QCOMPARE(ExperimentScene().MainRefractionIndex, accepted ? text.toFloat() : 1.0f);
}

void TestExperimentMenu::objectNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("deleted");  // 0: nothing
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("-1") << "-1" << 0;
    QTest::newRow("6 of 5") << "6" << 0;
    // Object numbers are rounded before the range check: 0.4 becomes 0 and is ignored, 2.6 becomes
    // 3 and is taken. Numbers out of range end the command without a message.
    QTest::newRow("0.4") << "0.4" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("2.6 means 3") << "2.6" << 3;
    QTest::newRow("5") << "5" << 5;
}

void TestExperimentMenu::objectNumbers()
{
    QFETCH(QString, text);
    QFETCH(int, deleted);
    objects(5);
    f.dialogs->msgBoxExAnswers = {MsgBoxExAnswer{1, text}};
    item("mnuDeleteObject")->trigger();
    const frame::MsgBoxExRequestRecord& r = f.dialogs->msgBoxExRequests.first();
    QCOMPARE(r.Prompt, QStringLiteral("Enter the number of the object you want to delete (1-5):"));
    QCOMPARE(r.Title, QStringLiteral("Delete Object..."));
    QCOMPARE(r.InputText, QString());
    QVERIFY(f.dialogs->messages.isEmpty());
    QStringList expected{"o1", "o2", "o3", "o4", "o5"};
    if (deleted) expected.removeAt(deleted - 1);
    QCOMPARE(order(), expected);
}

void TestExperimentMenu::reorderAndDelete_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("after");
    // Sending to back swaps two objects instead of moving the rest along. Object 3 changes places
    // with object 1, so o2 stays second; a shift would have given o3, o1, o2.
    QTest::newRow("send 3 of 5 to back") << "mnuSendtoBack" << 5 << "3"
                                         << "Enter the number of the object you want to send to back (1-5):"
                                         << "Send to Back..." << QStringList{"o3", "o2", "o1", "o4", "o5"};
    // The same swap with the last object: o2 and o5 change places, and o3 and o4 keep their
    // numbers.
    QTest::newRow("bring 2 of 5 to front") << "mnuBringtoFront" << 5 << "2"
                                           << "Enter the number of the object you want to bring to the front (1-5):"
                                           << "Bring to Front..." << QStringList{"o1", "o5", "o3", "o4", "o2"};
    QTest::newRow("delete 2 of 4") << "mnuDeleteObject" << 4 << "2"
                                   << "Enter the number of the object you want to delete (1-4):" << "Delete Object..."
                                   << QStringList{"o1", "o3", "o4"};
}

void TestExperimentMenu::reorderAndDelete()
{
    QFETCH(QString, name);
    QFETCH(int, count);
    QFETCH(QString, number);
    QFETCH(QString, prompt);
    QFETCH(QString, title);
    QFETCH(QStringList, after);
    objects(count);
    // A stray line below the objects, drawn on the canvas but unknown to the scene. A full redraw
    // wipes it, so the background colour at (100, 200) proves that the command repainted.
    f.ex->canvas().Line(10, 200, 300, 200, SceneColors::Ray);
    f.dialogs->msgBoxExAnswers = {MsgBoxExAnswer{1, number}};
    f.main->findChild<QAction*>(name)->trigger();
    QCOMPARE(f.dialogs->msgBoxExRequests.first().Prompt, prompt);
    QCOMPARE(f.dialogs->msgBoxExRequests.first().Title, title);
    QCOMPARE(order(), after);
    QCOMPARE(int(ExperimentScene().ObjectCount), after.size());
    QCOMPARE(f.pixel(100, 200), SceneColors::Background);  // redrawn
}

void TestExperimentMenu::objectCommandsOnlyWhenIdle()
{
    // The scene is empty during these calls. A command that looked for objects before testing the
    // mode would show the "no objects" message, so the empty message list also fixes the order of
    // the two tests.
    for (int mode : {1, 3, -1}) {
        state().EditorMode = static_cast<int16_t>(mode);
        for (const char* name : {"mnuSendtoBack", "mnuBringtoFront", "mnuDeleteObject", "mnuShiftObject",
                                 "mnuSetRefractionIndex", "mnuRotateObject", "mnuEditVertices", "mnuReflectiveBorder"})
            item(name)->trigger();
    }
    QVERIFY(f.dialogs->msgBoxExRequests.isEmpty());
    QVERIFY(f.dialogs->messages.isEmpty());
    // Idle without objects: the message, and no prompt.
    state().EditorMode = 0;
    // The border command is left out because it works on an empty scene. Rotate and Edit Vertices
    // have their own test, as they open real dialogs.
    for (const char* name : {"mnuSendtoBack", "mnuBringtoFront", "mnuDeleteObject", "mnuShiftObject", "mnuSetRefractionIndex"})
        item(name)->trigger();
    QCOMPARE(f.dialogs->messages.size(), 5);
    for (const auto& m : f.dialogs->messages) {
        QCOMPARE(m.prompt, kNoObjects);
        QCOMPARE(m.style, int(frame::vbInformation));
    }
    QVERIFY(f.dialogs->msgBoxExRequests.isEmpty());
}

void TestExperimentMenu::shiftRoundsAndMoves()
{
    f.addObject({{101, 40}, {160, 40}, {130, 90}}, 1.5f, QStringLiteral("a"));
    f.addObject({{300, 40}, {360, 40}, {330, 90}}, 1.5f, QStringLiteral("b"));
    f.dialogs->msgBoxExAnswers = {MsgBoxExAnswer{1, "1"}, MsgBoxExAnswer{1, "0.5"}, MsgBoxExAnswer{1, "0"}};
    ShiftObjectCommand();
    QCOMPARE(f.dialogs->msgBoxExRequests[1].Prompt, QStringLiteral("Enter the shift for the x-coordinates:"));
    QCOMPARE(f.dialogs->msgBoxExRequests[2].Prompt, QStringLiteral("Enter the shift for the y-coordinates:"));
    QCOMPARE(f.dialogs->msgBoxExRequests[2].Title, QStringLiteral("Shift Object..."));
    const SceneObject& a = ExperimentScene().at(1);
    // Halves go to the even neighbour, so the same shift of 0.5 moves this vertex by one pixel and
    // leaves the next one where it was.
    QCOMPARE(a.X[1], int16_t(102));  // 101.5 to even
    QCOMPARE(a.X[2], int16_t(160));  // 160.5 to even

    // A shift by 100 down: picked and hinted at its new place, found by the ray step.
    f.dialogs->msgBoxExAnswers = {MsgBoxExAnswer{1, "2"}, MsgBoxExAnswer{1, "0"}, MsgBoxExAnswer{1, "100"}};
    ShiftObjectCommand();
    // The centre is the mean of the vertices and has to move with them; here it is 470 / 3, about
    // 156.7.
    QCOMPARE(ExperimentScene().at(2).CenterY, (140.0f + 140.0f + 190.0f) / 3.0f);
    QCOMPARE(ObjectAt(330, 150), int16_t(2));
    QCOMPARE(ObjectAt(330, 50), int16_t(0));
    QCOMPARE(f.pixel(330, 150), SceneColors::TransparentFill);
    QCOMPARE(f.pixel(330, 50), SceneColors::Background);

    // Cancel at the second prompt changes nothing.
    f.dialogs->msgBoxExAnswers = {MsgBoxExAnswer{1, "2"}, MsgBoxExAnswer{1, "5"}, MsgBoxExAnswer{2, {}}};
    ShiftObjectCommand();
    QCOMPARE(ExperimentScene().at(2).X[1], int16_t(300));
}

void TestExperimentMenu::refusedShiftRestoresExactly()
{
    f.addObject({{100, 40}, {160, 40}, {130, 90}}, 1.5f, QStringLiteral("a"));
    f.addObject({{201, 41}, {263, 44}, {229, 97}}, 1.5f, QStringLiteral("b"));
    const SceneObject before = ExperimentScene().at(2);
    bool shiftedVisible = false;
    // Runs while the message is being shown, the one moment when the object is at its refused
    // place. By then the move must be in the scene and on the canvas, with the old spot at (231,
    // 60) already cleared.
    f.dialogs->onMessage = [&](const frame::MessageBoxCall&) {
        shiftedVisible = ExperimentScene().at(2).X[1] == 131 && f.pixel(231, 60) == SceneColors::Background;
    };
    // The x shift gives 201 - 70.4 = 130.6, rounded to 131, which puts b across object a (x 100 to
    // 160). The y shift of 0.3 rounds away: 41.3 becomes 41. The fractions make sure that rounding
    // is involved in the move that has to be undone.
    f.dialogs->msgBoxExAnswers = {MsgBoxExAnswer{1, "2"}, MsgBoxExAnswer{1, "-70.4"}, MsgBoxExAnswer{1, "0.3"}};
    ShiftObjectCommand();
    QCOMPARE(f.dialogs->messages.size(), 1);
    QCOMPARE(f.dialogs->messages[0].prompt,
             QStringLiteral("The object cannot intersect any other objects. Raybench will move it back to its original position."));
    QCOMPARE(f.dialogs->messages[0].style, int(frame::vbExclamation));
    QVERIFY(shiftedVisible);
    const SceneObject& after = ExperimentScene().at(2);
    QCOMPARE(after.X, before.X);
    QCOMPARE(after.Y, before.Y);
    QCOMPARE(after.CenterX, before.CenterX);
    QCOMPARE(after.CenterY, before.CenterY);
    QCOMPARE(after.MaxWidth, before.MaxWidth);
    QCOMPARE(f.pixel(231, 60), SceneColors::TransparentFill);
}

void TestExperimentMenu::setRefractionIndex()
{
    f.addObject({{100, 40}, {160, 40}, {130, 90}}, 1.5f, QStringLiteral("Transparent Triangle"));
    f.dialogs->msgBoxExAnswers = {MsgBoxExAnswer{1, "1"}, MsgBoxExAnswer{1, "0"}};
    item("mnuSetRefractionIndex")->trigger();
    QCOMPARE(f.dialogs->msgBoxExRequests[0].Prompt,
             QStringLiteral("Enter the number of the object that you want to have its index of refraction changed (1-1):"));
    QCOMPARE(f.dialogs->msgBoxExRequests[0].Title, QStringLiteral("Set Object's Refraction Index..."));
    QCOMPARE(f.dialogs->msgBoxExRequests[1].Prompt,
             QStringLiteral("Enter the index of refraction of the object you just specified (0 = Mirror, 1-32767 = Transparent "
                            "Object):"));
    QCOMPARE(f.dialogs->msgBoxExRequests[1].Title, QStringLiteral("Enter index of refraction"));
    const SceneObject& o = ExperimentScene().at(1);
    QCOMPARE(o.RefractionIndex, 0.0f);
    QCOMPARE(o.ObjectType, QStringLiteral("Reflective Triangle"));
    // One point inside and one on the top edge: a new index must repaint both fill and outline in
    // the mirror colours.
    QCOMPARE(f.pixel(130, 60), SceneColors::MirrorFill);
    QCOMPARE(f.pixel(130, 40), SceneColors::MirrorOutline);

    // Refused once, without a second prompt.
    f.dialogs->msgBoxExRequests.clear();
    // 0.5 lies in the gap between 0, which means mirror, and 1, the lowest transparent index. The
    // refusal must leave the 0 set above.
    f.dialogs->msgBoxExAnswers = {MsgBoxExAnswer{1, "1"}, MsgBoxExAnswer{1, "0.5"}};
    SetRefractionIndexCommand();
    QCOMPARE(f.dialogs->msgBoxExRequests.size(), 2);
    QCOMPARE(f.dialogs->messages.size(), 1);
    QCOMPARE(f.dialogs->messages[0].prompt,
             QStringLiteral("Invalid Index of Refraction. Index of Refraction must be between 1 and 32767 or 0."));
    QCOMPARE(o.RefractionIndex, 0.0f);
}

// The type's word follows a changed index, in the hint and in the saved file.
void TestExperimentMenu::objectTypeFollowsItsIndex()
{
    f.addObject({{100, 40}, {160, 40}, {160, 90}, {100, 90}}, 0.0f, QStringLiteral("Reflective Quadrilateral"));
    f.addObject({{300, 40}, {360, 40}, {330, 90}}, 1.5f, QStringLiteral("Transparent Triangle"));
    // Two commands share this list and take two answers each: object 1 gets 1.5, then object 2
    // gets 0. The first word of the type changes while the shape word stays.
    f.dialogs->msgBoxExAnswers = {MsgBoxExAnswer{1, "1"}, MsgBoxExAnswer{1, "1.5"}, MsgBoxExAnswer{1, "2"},
                                  MsgBoxExAnswer{1, "0"}};
    SetRefractionIndexCommand();
    SetRefractionIndexCommand();
    f.move(130, 60);
    QCOMPARE(f.status(), QStringLiteral(" This is object #1, Transparent Quadrilateral. Index of Refraction: 1.5"));
    f.move(330, 60);
    QCOMPARE(f.status(), QStringLiteral(" This is object #2, Reflective Triangle. Index of Refraction: 0"));
    const QString file = f.folder->file(QStringLiteral("TYPES.EXP"));
    f.dialogs->answers = {frame::vbNo};  // no game support
    QVERIFY(SaveExperimentFile(file, {6000, 4500}));
    // Read back from the file itself, with an empty default, so a missing key fails the comparison
    // too.
    QCOMPARE(frame::ReadIniString(QStringLiteral("Object1"), QStringLiteral("ObjectType"), QString(), file),
             QStringLiteral("Transparent Quadrilateral"));
    QCOMPARE(frame::ReadIniString(QStringLiteral("Object2"), QStringLiteral("ObjectType"), QString(), file),
             QStringLiteral("Reflective Triangle"));
}

void TestExperimentMenu::dialogCommandsNeedObjects()
{
    item("mnuRotateObject")->trigger();
    item("mnuEditVertices")->trigger();
    QCOMPARE(f.dialogs->messages.size(), 2);
    QCOMPARE(f.dialogs->messages[0].prompt, kNoObjects);
    QCOMPARE(f.dialogs->messages[1].prompt, kNoObjects);
    objects(1);
    // With an object the dialogs open; each is closed by its own button.
    QStringList opened;
    // Must be called before the menu item is triggered, because the modal dialog blocks that call;
    // the timer then fires inside the dialog's own event loop. The dialog's name is noted before
    // the click closes it. If no dialog is open, the name is missing from the list and the
    // comparison below fails.
    auto closeWith = [&](const char* button) {
        QTimer::singleShot(0, f.context.get(), [&opened, button] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog) return;
            opened << dialog->objectName();
            if (auto* b = dialog->findChild<QPushButton*>(QString::fromLatin1(button))) b->click();
        });
    };
    closeWith("cmdDone");
    item("mnuRotateObject")->trigger();
    closeWith("cmdOK");
    item("mnuEditVertices")->trigger();
    QCOMPARE(opened, (QStringList{QStringLiteral("Rotation"), QStringLiteral("EditVertices")}));
    // Still the two messages from the empty scene: with an object present the dialogs open without
    // one.
    QCOMPARE(f.dialogs->messages.size(), 2);
}

// The test class is declared in this source file, so its generated moc code has to be included
// here, after the class.
QTEST_MAIN(TestExperimentMenu)
#include "tst_experimentmenu.moc"
