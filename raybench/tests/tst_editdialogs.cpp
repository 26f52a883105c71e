// The Rotation and Edit Vertices dialogs on the experiment's objects: turning from the
// shape at rotation 0, the crossing question at Done and at an object change, and vertex
// edits with their refusals.

#include "appinfo.h"
#include "editvertices.h"
#include "frame_testing.h"
#include "geometry.h"
#include "helpers.h"
#include "numbers.h"
#include "rotation.h"
#include "scene.h"
#include "scenefixtures.h"
#include "sceneedit.h"
#include "state.h"
#include "twips.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <cstdlib>
#include <memory>

using namespace raybench;
using frame::testing::MsgBoxExAnswer;
using frame::testing::RecordingHelpEngine;
using frame::testing::ScriptedDialogs;

namespace {

using Points = QList<QPoint>;

// The object is built by the shared fixture under a fixed label; the refraction index defaults to
// 1.5, and the tests here leave it at that because the dialogs under test deal only with shape and
// position.
SceneObject makeObject(const Points& points, float index = 1.5f)
{
    return raybench::testing::MakeObject(points, index, QStringLiteral("Transparent Polygon"));
}

// Replaces the whole experiment with the given outlines. Assigning a fresh record first drops what
// an earlier scene left, so the outlines are numbered from 1 in list order: in setScene({kBar,
// kUnderBar}) the bar is object 1 and the shape under it object 2.
void setScene(const QList<Points>& objects)
{
    ExperimentScene() = ExperimentSceneRecord{};
    for (const Points& p : objects) ExperimentScene().append(makeObject(p));
}

// Reads the outline back from the live scene, so a test sees what a dialog has written there. Both
// the object number k and the X and Y arrays count from 1, while the returned list counts from 0:
// vertex 3 is element 2.
Points verticesOf(int k)
{
    Points out;
    const SceneObject& o = ExperimentScene().at(k);
    for (int i = 1; i <= o.NumVertices; ++i) out << QPoint(o.X[size_t(i)], o.Y[size_t(i)]);
    return out;
}

// Corners run clockwise on the screen from the top left, so edge 1-2 is the top, 2-3 the right
// side, 3-4 the bottom, and the closing edge 4-1 the left side. The expected crossings further
// down depend on this order.
const Points kSquare{{100, 100}, {110, 100}, {110, 110}, {100, 110}};
// A bar 40 x 4 round (100, 100); turned by 90 it runs from y 80 to y 120.
const Points kBar{{80, 98}, {120, 98}, {120, 102}, {80, 102}};
// Under the bar: clear of it at rotation 0, crossed by it at 90.
const Points kUnderBar{{95, 112}, {105, 112}, {105, 118}, {95, 118}};
// Far enough right to stay clear of the bar and the square in these tests. Its corners average to
// (210, 55), the pivot expected once the Rotation dialog changes to it.
const Points kFarTriangle{{200, 50}, {220, 50}, {210, 65}};

// The same question is expected at Done and at an object change, so both tests compare with this
// one text.
const QString kRevert = QStringLiteral("There cannot be any intersections. Revert back to original rotation?");

}  // namespace

// The dialogs work directly on the global experiment scene. A test fills the scene, queues its
// answers in the scripted dialogs, works the widgets, and then compares the scene's vertices and
// the recorded questions. Answers have to be queued before the action that asks, since the
// question comes up inside that action.
class TestEditDialogs : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each data row. The scene and
    // the frame state are global, so without the reset one row would start from the shapes and
    // settings of the row before.
    void init()
    {
        ResetState();
        frame::ResetFrameState();
        frame::InitAppInfo(frame::Program::Raybench);
        ExperimentScene() = ExperimentSceneRecord{};
        // A new recorder for each row starts with no messages, requests or answers, which is why
        // the tests can compare absolute counts such as one message or two requests.
        dialogs = std::make_unique<ScriptedDialogs>();
    }
    // Runs after a failed check too, so a test that stops half way does not hand its scene or its
    // unused answers to the next one.
    void cleanup()
    {
        dialogs.reset();
        ExperimentScene() = ExperimentSceneRecord{};
    }

    // Qt Test pairs a slot ending in _data with the slot of the same name without it and calls
    // that slot once per row. Renaming one of the two without the other breaks the pairing.
    void rotationLoad_data();
    void rotationLoad();
    void rotationOpensOnAnOverlapWithoutAsking();
    void turning_data();
    void turning();
    void turningBackRestoresExactly();
    void turningWithTheKeys_data();
    void turningWithTheKeys();
    void doneWithACrossing_data();
    void doneWithACrossing();
    void objectChangeWithACrossing();
    void noMakesTheTurnedShapeTheNewZero();
    void onlyTheirButtonsCloseTheDialogs();
    void helpButtons();

    void editVerticesLoad();
    void vertexEdits_data();
    void vertexEdits();
    void vertexEditAsksForBothCoordinates();
    void cancelEndsTheEdit_data();
    void cancelEndsTheEdit();
    void doubleClickEditsThatLine();
    void editedEdgeCrossesSkipsTheReplacedEdges();

private:
    std::unique_ptr<ScriptedDialogs> dialogs;
};

// ---- Rotation ----

void TestEditDialogs::rotationLoad_data()
{
    QTest::addColumn<int>("preselected");
    QTest::addColumn<int>("object");
    QTest::newRow("no preselection: object 1") << 0 << 1;
    QTest::newRow("preselected 3") << 3 << 3;
    // The scene has three objects, so 7 names none of them and the dialog falls back to object 1,
    // as it does for 0.
    QTest::newRow("preselected outside the list") << 7 << 1;
}

void TestEditDialogs::rotationLoad()
{
    QFETCH(int, preselected);
    QFETCH(int, object);
    setScene({kBar, kUnderBar, kFarTriangle});
    // The argument is an object number counted from 1, with 0 for no choice. The combo counts from
    // 0, hence the comparison with object - 1 below.
    Rotation dlg(static_cast<int16_t>(preselected));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Rotation"));
    QVERIFY(!(dlg.windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(dlg.palette().color(QPalette::Window), QColor(192, 192, 192));
    // The expected position goes through the same twips conversion as the program's own units, so
    // no pixel count is fixed here.
    QCOMPARE(dlg.pos(), QPoint(frame::platform::TwipsToPixelsX(2268), frame::platform::TwipsToPixelsY(2556)));
    QCOMPARE(frame::HelpContextOf(&dlg), 13);
    // Widgets are looked up by object name here, so the names set by the dialog are part of what
    // this test holds it to, besides the captions.
    QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("lblObject"))->text(), QStringLiteral("Object:"));
    QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("lblRotation"))->text(), QStringLiteral("Rotation (degrees):"));
    QCOMPARE(dlg.findChild<QPushButton*>(QStringLiteral("cmdDone"))->text(), QStringLiteral("&Done"));
    QCOMPARE(dlg.findChild<QPushButton*>(QStringLiteral("cmdHelp"))->text(), QStringLiteral("&Help"));
    // The bar spans one whole turn either way and opens at 0 whatever way the object lies: the
    // angle is relative to the shape the dialog found, not a stored property of the object.
    auto* bar = dlg.findChild<QScrollBar*>(QStringLiteral("hsbRotation"));
    QCOMPARE(bar->minimum(), -360);
    QCOMPARE(bar->maximum(), 360);
    QCOMPARE(bar->pageStep(), 5);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("lblRotationAngle"))->text(), QStringLiteral("0"));

    auto* combo = dlg.findChild<QComboBox*>(QStringLiteral("cmbObject"));
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemText(0), QStringLiteral("Number 1"));
    QCOMPARE(combo->itemText(2), QStringLiteral("Number 3"));
    QCOMPARE(combo->currentIndex(), object - 1);
    QCOMPARE(dlg.CurrentObject, object);
    const SceneObject& o = ExperimentScene().at(object);
    // The pivot is the object's centre rounded to whole pixels, halves going to the even
    // neighbour. The offsets are then taken from this rounded pivot, so they are whole numbers and
    // pivot plus offset gives back each vertex without loss. For the bar, vertex 1 at (80, 98)
    // with pivot (100, 100) has the offset (-20, -2).
    QCOMPARE(dlg.PivotX, static_cast<int16_t>(frame::RoundHalfEven(o.CenterX)));
    QCOMPARE(dlg.PivotY, static_cast<int16_t>(frame::RoundHalfEven(o.CenterY)));
    for (int i = 1; i <= o.NumVertices; ++i) {
        QCOMPARE(dlg.VertexOffsetsX[size_t(i)], o.X[size_t(i)] - dlg.PivotX);
        QCOMPARE(dlg.VertexOffsetsY[size_t(i)], o.Y[size_t(i)] - dlg.PivotY);
    }
}

void TestEditDialogs::rotationOpensOnAnOverlapWithoutAsking()
{
    // A scene read from a file may already overlap: opening asks nothing.
    setScene({kSquare, {{105, 90}, {105, 120}}});
    // Confirms the premise: the mirror at x 105 runs from y 90 to 120, through the square's top
    // edge at y 100 and its bottom edge at y 110. Without a real overlap the missing question
    // would prove nothing.
    QVERIFY(ObjectCrossesOthers(1));
    Rotation dlg(0);
    dlg.show();
    QVERIFY(dialogs->messages.isEmpty());
    QCOMPARE(verticesOf(1), kSquare);
}

// Each row gives the angle set on the bar, the vertices expected from it, and the label and bar
// value left afterwards. The last two differ from the angle only at a whole turn.
void TestEditDialogs::turning_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<Points>("after");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("bar");
    // A mirror from (90, 100) to (110, 100): offsets (-10, 0) and (10, 0).
    QTest::newRow("0") << 0 << Points{{90, 100}, {110, 100}} << "0" << 0;
    // y grows downwards: a positive angle turns clockwise, (10, 0) goes below the pivot.
    QTest::newRow("90") << 90 << Points{{100, 90}, {100, 110}} << "90" << 90;
    QTest::newRow("-90") << -90 << Points{{100, 110}, {100, 90}} << "-90" << -90;
    QTest::newRow("180") << 180 << Points{{110, 100}, {90, 100}} << "180" << 180;
    // The offset (10, 0) becomes (7.07, 7.07) and is rounded per coordinate to (7, 7), giving
    // (107, 107). At 30 degrees it becomes (8.66, 5), giving (109, 105).
    QTest::newRow("45") << 45 << Points{{93, 93}, {107, 107}} << "45" << 45;
    QTest::newRow("30") << 30 << Points{{91, 95}, {109, 105}} << "30" << 30;
    // A full turn snaps the bar and its label back to 0.
    QTest::newRow("360") << 360 << Points{{90, 100}, {110, 100}} << "0" << 0;
    QTest::newRow("-360") << -360 << Points{{90, 100}, {110, 100}} << "0" << 0;
}

void TestEditDialogs::turning()
{
    QFETCH(int, angle);
    QFETCH(Points, after);
    QFETCH(QString, label);
    QFETCH(int, bar);
    setScene({{{90, 100}, {110, 100}}});
    const SceneObject before = ExperimentScene().at(1);
    Rotation dlg(0);
    dlg.show();
    // Setting the value goes the same way as a user's drag, through the bar's change signal. In
    // the row for 0 the bar is there already and Qt sends no signal, so that row checks the shape
    // as opened.
    dlg.hsbRotation->setValue(angle);
    QCOMPARE(verticesOf(1), after);
    QCOMPARE(dlg.lblRotationAngle->text(), label);
    QCOMPARE(dlg.hsbRotation->value(), bar);
    // Nothing is tested or recomputed while turning.
    QCOMPARE(ExperimentScene().at(1).CenterX, before.CenterX);
    QCOMPARE(ExperimentScene().at(1).CenterY, before.CenterY);
    QCOMPARE(ExperimentScene().at(1).MaxWidth, before.MaxWidth);
    QVERIFY(dialogs->messages.isEmpty());
}

// Rounding to whole pixels shortens or bends the shape a little at most angles: the square's
// offset (-5, -5) is 7.07 long, but at 45 degrees it becomes (0, -7). Turning from one rounded
// shape to the next would carry such losses along; working from the offsets taken at rotation 0
// does not, so 0 must give the very same vertices.
void TestEditDialogs::turningBackRestoresExactly()
{
    setScene({kSquare, kFarTriangle});
    Rotation dlg(0);
    dlg.show();
    for (int a : {45, 17, -133, 359, 0}) dlg.hsbRotation->setValue(a);
    QCOMPARE(verticesOf(1), kSquare);
    dlg.hsbRotation->setValue(45);
    // The corners land on the axes through the pivot (105, 105), 7.07 away and rounded to 7: the
    // top left corner (100, 100) goes to (105, 98).
    QCOMPARE(verticesOf(1), (Points{{105, 98}, {112, 105}, {105, 112}, {98, 105}}));
    dlg.hsbRotation->setValue(0);
    QCOMPARE(verticesOf(1), kSquare);
}

void TestEditDialogs::turningWithTheKeys_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("angle");
    QTest::addColumn<Points>("after");
    // The mirror (90, 100) to (110, 100) turns about (100, 100).
    const Points flat{{90, 100}, {110, 100}};
    // One degree moves the mirror's ends by only 0.17 pixels, which rounds away. The vertices stay
    // as they were, and this row shows the turn through the bar and its label alone. The same
    // holds for the 0.35 pixels of two degrees in the next row.
    QTest::newRow("right arrow: 1 degree clockwise") << QList<int>{Qt::Key_Right} << 1 << Points{{90, 100}, {110, 100}};
    QTest::newRow("left arrow: 1 degree back") << QList<int>{Qt::Key_Left, Qt::Key_Left} << -2 << flat;
    QTest::newRow("page down: 5 degrees, 18 times") << QList<int>(18, Qt::Key_PageDown) << 90
                                                    << Points{{100, 90}, {100, 110}};
    // Nine steps of 5 make -45. The end with offset (10, 0) rises to (107, 93), since y grows
    // downwards and a negative angle turns anticlockwise.
    QTest::newRow("page up: 5 degrees back") << QList<int>(9, Qt::Key_PageUp) << -45 << Points{{93, 107}, {107, 93}};
    // The bar's ends are a whole turn: it snaps back to 0, the shape as it was.
    QTest::newRow("end: a whole turn") << QList<int>{Qt::Key_Right, Qt::Key_End} << 0 << flat;
    QTest::newRow("home: a whole turn back") << QList<int>{Qt::Key_Home} << 0 << flat;
}

// From the keyboard as from the mouse: Tab from the object list reaches the bar, which shows
// that it has the keyboard, and its keys turn the object.
void TestEditDialogs::turningWithTheKeys()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, angle);
    QFETCH(Points, after);
    setScene({{{90, 100}, {110, 100}}});
    Rotation dlg(0);
    dlg.show();
    // Keyboard focus is given only to an active window; without the wait, focusWidget() could
    // still be null or belong elsewhere.
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QCOMPARE(QApplication::focusWidget(), dlg.cmbObject);
    // Taken while the object list still has the focus. The picture after Tab must differ from it
    // with the value unchanged at 0, so the difference can come only from the way the bar shows
    // its focus.
    const QImage unfocused = dlg.hsbRotation->grab().toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dlg.hsbRotation);
    QVERIFY(dlg.hsbRotation->grab().toImage() != unfocused);
    // The keys go to whichever widget has the focus at that moment, not to the bar by name, so a
    // bar that lost the focus after a key would fail the row.
    for (int k : keys) QTest::keyClick(QApplication::focusWidget(), Qt::Key(k));
    QCOMPARE(dlg.hsbRotation->value(), angle);
    QCOMPARE(dlg.lblRotationAngle->text(), QString::number(angle));
    QCOMPARE(verticesOf(1), after);
    // On to the buttons, and round to the list again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dlg.cmdDone);
}

void TestEditDialogs::doneWithACrossing_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<Points>("after");
    // The bar at 90 degrees: an offset (x, y) becomes (-y, x), so (-20, -2) becomes (2, -20) and
    // vertex 1 lands on (102, 80). The bar now spans x 98 to 102 down to y 120, across the shape
    // that lies from y 112 to 118.
    const Points turned{{102, 80}, {102, 120}, {98, 120}, {98, 80}};
    QTest::newRow("No keeps the dialog and the turn") << int(frame::vbNo) << false << turned;
    QTest::newRow("Yes restores and closes") << int(frame::vbYes) << true << kBar;
}

void TestEditDialogs::doneWithACrossing()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(Points, after);
    setScene({kBar, kUnderBar});
    Rotation dlg(0);
    dlg.show();
    dlg.hsbRotation->setValue(90);
    // The crossing exists already, yet nothing has been asked: the question waits for Done.
    QVERIFY(dialogs->messages.isEmpty());
    QVERIFY(ObjectCrossesOthers(1));
    dialogs->answers = {answer};
    QTest::mouseClick(dlg.cmdDone, Qt::LeftButton);
    QCOMPARE(dialogs->messages.size(), 1);
    QCOMPARE(dialogs->messages[0].prompt, kRevert);
    QCOMPARE(dialogs->messages[0].buttons(), int(frame::vbYesNo));
    QCOMPARE(dialogs->messages[0].icon(), int(frame::vbQuestion));
    QCOMPARE(dialogs->messages[0].title, QStringLiteral("Raybench"));
    QCOMPARE(dlg.isVisible(), !closed);
    // A dialog that has not been closed still has the result it was created with, 0, so this also
    // shows that No did not accept or reject it.
    QCOMPARE(dlg.result(), closed ? int(QDialog::Accepted) : 0);
    QCOMPARE(verticesOf(1), after);

    // Without a crossing Done closes at once.
    if (!closed) {
        // After a No at Done the zero position is still the shape the dialog opened with, so 0
        // brings the bar back. A No at an object change is different: there the turned shape
        // becomes the new zero. The message count stays at 1, the question from before.
        dlg.hsbRotation->setValue(0);
        QTest::mouseClick(dlg.cmdDone, Qt::LeftButton);
        QCOMPARE(dialogs->messages.size(), 1);
        QVERIFY(!dlg.isVisible());
        QCOMPARE(verticesOf(1), kBar);
    }
}

// The three blocks share one scene and run in order, each with a dialog of its own. The first ends
// with the bar restored by Yes, the second by turning it back by hand, so each following block
// starts from the bar lying flat.
void TestEditDialogs::objectChangeWithACrossing()
{
    setScene({kBar, kUnderBar, kFarTriangle});
    const Points turned{{102, 80}, {102, 120}, {98, 120}, {98, 80}};
    {
        // Yes: the object being left gets its shape back; the new one is taken.
        Rotation dlg(0);
        dlg.show();
        dlg.hsbRotation->setValue(90);
        dialogs->answers = {frame::vbYes};
        dlg.cmbObject->setCurrentIndex(2);
        QCOMPARE(dialogs->messages.size(), 1);
        QCOMPARE(dialogs->messages[0].prompt, kRevert);
        // The restore must hit the object being left, number 1, although the combo already points
        // at number 3 when the question comes up.
        QCOMPARE(verticesOf(1), kBar);
        QCOMPARE(dlg.CurrentObject, 3);
        QCOMPARE(dlg.hsbRotation->value(), 0);
        QCOMPARE(dlg.PivotX, 210);
        QCOMPARE(dlg.PivotY, 55);
    }
    // The recorder lives for the whole test, so it is emptied between the blocks to let each count
    // its own questions.
    dialogs->messages.clear();
    {
        // No: the combo stays, the bar shows 0 and turning goes on from the turned shape.
        Rotation dlg(0);
        dlg.show();
        dlg.hsbRotation->setValue(90);
        dialogs->answers = {frame::vbNo};
        dlg.cmbObject->setCurrentIndex(1);
        QCOMPARE(dialogs->messages.size(), 1);
        // The combo goes back to the first entry without asking a second time; the single message
        // above covers that as well.
        QCOMPARE(dlg.cmbObject->currentIndex(), 0);
        QCOMPARE(dlg.CurrentObject, 1);
        QCOMPARE(dlg.hsbRotation->value(), 0);
        QCOMPARE(dlg.lblRotationAngle->text(), QStringLiteral("0"));
        // The bar is at 0 but the vertices are the turned ones: putting the bar back must not turn
        // the object with it. From there -90 leads to the flat bar, which shows that the offsets
        // were taken anew from the turned shape.
        QCOMPARE(verticesOf(1), turned);
        dlg.hsbRotation->setValue(-90);
        QCOMPARE(verticesOf(1), (Points{{80, 98}, {120, 98}, {120, 102}, {80, 102}}));
    }
    dialogs->messages.clear();
    {
        // No crossing: the other object is taken without a question.
        Rotation dlg(0);
        dlg.show();
        // At 20 degrees the bar's lowest corner, offset (20, 2), comes to (118, 109), still above
        // the other shape's top edge at y 112. The object is turned, but it crosses nothing.
        dlg.hsbRotation->setValue(20);
        dlg.cmbObject->setCurrentIndex(2);
        QVERIFY(dialogs->messages.isEmpty());
        QCOMPARE(dlg.CurrentObject, 3);
        QCOMPARE(dlg.hsbRotation->value(), 0);
    }
}

void TestEditDialogs::noMakesTheTurnedShapeTheNewZero()
{
    // After a No at an object change, a Yes at Done gives back the turned shape, not the
    // one the dialog opened with.
    setScene({kBar, kUnderBar});
    const Points turned{{102, 80}, {102, 120}, {98, 120}, {98, 80}};
    Rotation dlg(0);
    dlg.show();
    dlg.hsbRotation->setValue(90);
    // The answers are used in order: No for the object change, Yes for Done.
    dialogs->answers = {frame::vbNo, frame::vbYes};
    dlg.cmbObject->setCurrentIndex(1);
    // Ten degrees on from the new zero the bar still crosses the shape below it, so Done has a
    // reason to ask. The vertices have changed as well, (102, 80) having moved to (105, 81), so
    // the restore is visible.
    dlg.hsbRotation->setValue(10);
    QVERIFY(verticesOf(1) != turned);
    QTest::mouseClick(dlg.cmdDone, Qt::LeftButton);
    QCOMPARE(dialogs->messages.size(), 2);
    QVERIFY(!dlg.isVisible());
    // Yes closes the dialog on the zero shape without testing it again: this one still crosses the
    // shape below.
    QCOMPARE(verticesOf(1), turned);
}

void TestEditDialogs::onlyTheirButtonsCloseTheDialogs()
{
    setScene({kSquare});
    Rotation rotation(0);
    rotation.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rotation));
    // QDialog normally rejects and closes on Escape, so the dialog has to hold that back itself.
    // close() is tried separately because it comes by way of the close event, and it returns false
    // when that event is refused.
    QTest::keyClick(&rotation, Qt::Key_Escape);
    QVERIFY(rotation.isVisible());
    QVERIFY(!rotation.close());
    QVERIFY(rotation.isVisible());

    EditVertices edit(0);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QTest::keyClick(&edit, Qt::Key_Escape);
    QVERIFY(edit.isVisible());
    QTest::mouseClick(edit.cmdOK, Qt::LeftButton);
    QVERIFY(!edit.isVisible());
    QCOMPARE(edit.result(), int(QDialog::Accepted));
}

// Both dialogs are to open the same help topic, context 13. The recorder has to exist before the
// clicks so that the requests end up in its list.
void TestEditDialogs::helpButtons()
{
    setScene({kSquare});
    RecordingHelpEngine help;
    frame::frameState().HelpFile = QStringLiteral("/somewhere/RAYBENCH.HLP");
    Rotation rotation(0);
    EditVertices edit(0);
    rotation.show();
    edit.show();
    QTest::mouseClick(rotation.cmdHelp, Qt::LeftButton);
    QTest::mouseClick(edit.cmdHelp, Qt::LeftButton);
    QCOMPARE(help.calls.size(), 2);
    for (const auto& call : help.calls) {
        QCOMPARE(call.command, int32_t(frame::HELP_CONTEXT));
        QCOMPARE(call.data, 13u);
    }
    QCOMPARE(frame::HelpContextOf(&edit), 13);
}

// ---- Edit Vertices ----

void TestEditDialogs::editVerticesLoad()
{
    setScene({kSquare, kFarTriangle});
    EditVertices dlg(2);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Edit Vertices..."));
    QVERIFY(!(dlg.windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(dlg.pos(), QPoint(frame::platform::TwipsToPixelsX(2868), frame::platform::TwipsToPixelsY(1656)));
    QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("lblVertices"))->text(),
             QStringLiteral("Vertices (Double-click to change):"));
    QCOMPARE(dlg.findChild<QPushButton*>(QStringLiteral("cmdOK"))->text(), QStringLiteral("&OK"));
    QCOMPARE(dlg.lstVertices->palette().color(QPalette::Base), QColor(Qt::white));
    auto* combo = dlg.findChild<QComboBox*>(QStringLiteral("cmbObjectNumbers"));
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(1), QStringLiteral("Number 2"));
    QCOMPARE(combo->currentIndex(), 1);
    QCOMPARE(dlg.CurrentObject, 2);
    // Reads the list afresh at each call, so the same helper serves before and after the change of
    // object. Line i shows vertex i + 1.
    auto lines = [&dlg] {
        QStringList out;
        for (int i = 0; i < dlg.lstVertices->count(); ++i) out << dlg.lstVertices->item(i)->text();
        return out;
    };
    QCOMPARE(lines(), (QStringList{"(200,50)", "(220,50)", "(210,65)"}));
    combo->setCurrentIndex(0);
    QCOMPARE(dlg.CurrentObject, 1);
    QCOMPARE(lines(), (QStringList{"(100,100)", "(110,100)", "(110,110)", "(100,110)"}));

    EditVertices first(0);
    QCOMPARE(first.CurrentObject, 1);
    QCOMPARE(first.lstVertices->count(), 4);
}

// Each row moves one vertex of object 1, counted from 1, to the typed x and y. An empty message
// means that the edit is accepted; otherwise "moved" is the old place of the vertex.
void TestEditDialogs::vertexEdits_data()
{
    QTest::addColumn<QList<Points>>("scene");
    QTest::addColumn<int>("vertex");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QPoint>("moved");  // where the vertex is afterwards

    const QString none;
    // The three refusals differ only in their capitals, which tell what the new edges ran into:
    // another object, the object itself, or one of each. The comparison is exact, so the capitals
    // matter.
    const QString other = QStringLiteral("The object may not intersect any OTHER OBJECT and also itself!!");
    const QString both = QStringLiteral("The object may not intersect any OTHER OBJECT and also ITSELF!!");
    const QString itself = QStringLiteral("The object may not intersect any other object and also ITSELF!!");
    const QString invalid = QStringLiteral("Invalid Coordinates!!");
    const int info = frame::vbInformation;
    const int excl = frame::vbExclamation;
    const QList<Points> squareAlone{kSquare, kFarTriangle};
    // A short mirror below the square's lower left corner.
    const QList<Points> squareAndShortMirror{kSquare, {{98, 115}, {104, 115}}};
    // A mirror right of the square, from y 90 to y 120.
    const QList<Points> squareAndTallMirror{kSquare, {{130, 90}, {130, 120}}};
    // From the new place (120, 120), the edge to vertex 6 cuts the bottom edge 4-5 at about (103,
    // 110), and the edge to vertex 2 cuts edge 3-4 at about (113, 107). Two crossings of the same
    // kind still give a single message.
    const QList<Points> hexagon{{{100, 100}, {110, 100}, {115, 105}, {110, 110}, {100, 110}, {95, 105}}};

    QTest::newRow("out to the left") << squareAlone << 1 << "95" << "105" << none << 0 << QPoint(95, 105);
    // The new edge from vertex 4 at (100, 110) to (120, 105) passes x 110 at y 107.5, through the
    // square's right side.
    QTest::newRow("through its own edge") << squareAlone << 1 << "120" << "105" << itself << info << QPoint(100, 100);
    QTest::newRow("both new edges through another object")
        << squareAndTallMirror << 3 << "140" << "110" << other << info << QPoint(110, 110);
    // Only the edge back to vertex 1 hits the mirror, at (102.5, 115). The edge from vertex 3
    // passes y 115 at about x 105.6, beyond the mirror's end at 104.
    QTest::newRow("one new edge through another object")
        << squareAndShortMirror << 4 << "103" << "118" << other << info << QPoint(100, 110);
    // The edge from vertex 4 meets the mirror at (102.5, 115); the edge to vertex 2 cuts the
    // square's bottom side at (107.5, 110).
    QTest::newRow("one through another object, one through itself")
        << squareAndShortMirror << 1 << "105" << "120" << both << info << QPoint(100, 100);
    QTest::newRow("both new edges through itself") << hexagon << 1 << "120" << "120" << itself << info << QPoint(100, 100);
    QTest::newRow("largest coordinate") << squareAlone << 2 << "32666" << "100" << none << 0 << QPoint(32666, 100);
    QTest::newRow("x above the largest") << squareAlone << 2 << "32667" << "100" << invalid << excl << QPoint(110, 100);
    // The range is tested on the number as typed, before rounding: 32666.5 would round to the even
    // 32666 and pass. In the same way -0.1 below would round to 0, but is refused.
    QTest::newRow("y above the largest") << squareAlone << 2 << "110" << "32666.5" << invalid << excl << QPoint(110, 100);
    QTest::newRow("negative x") << squareAlone << 1 << "-5" << "105" << invalid << excl << QPoint(100, 100);
    QTest::newRow("negative y") << squareAlone << 1 << "100" << "-0.1" << invalid << excl << QPoint(100, 100);
    QTest::newRow("empty texts count as 0") << squareAlone << 1 << "" << "" << none << 0 << QPoint(0, 0);
    // The number at the start of the text counts and the letters after it are dropped. Both halves
    // then go down to the even neighbour, 96.5 to 96 and 104.5 to 104.
    QTest::newRow("halves to even") << squareAlone << 1 << "96.5" << "104.5abc" << none << 0 << QPoint(96, 104);
    QTest::newRow("a mirror's end") << QList<Points>{{{10, 10}, {50, 10}}} << 2 << "50" << "40" << none << 0
                                    << QPoint(50, 40);
}

void TestEditDialogs::vertexEdits()
{
    QFETCH(QList<Points>, scene);
    QFETCH(int, vertex);
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, message);
    QFETCH(int, icon);
    QFETCH(QPoint, moved);
    setScene(scene);
    const SceneObject before = ExperimentScene().at(1);
    EditVertices dlg(1);
    dlg.show();
    // The first value of an answer is the button pressed, 1 for OK and 2 for Cancel; the second is
    // the text left in the box. The x box comes first.
    dialogs->msgBoxExAnswers = {MsgBoxExAnswer{1, x}, MsgBoxExAnswer{1, y}};

    dlg.EditVertex(vertex);

    // Both boxes come up even in the rows where x is out of range: the check waits until y has
    // been entered.
    QCOMPARE(dialogs->msgBoxExRequests.size(), 2);
    const SceneObject& o = ExperimentScene().at(1);
    QCOMPARE(QPoint(o.X[size_t(vertex)], o.Y[size_t(vertex)]), moved);
    // With the edited vertex taken out of both lists, the rest must be equal, so neither an
    // accepted nor a refused edit may disturb another vertex.
    Points others = verticesOf(1);
    Points othersBefore;
    for (int i = 1; i <= before.NumVertices; ++i) othersBefore << QPoint(before.X[size_t(i)], before.Y[size_t(i)]);
    others.removeAt(vertex - 1);
    othersBefore.removeAt(vertex - 1);
    QCOMPARE(others, othersBefore);
    if (message.isEmpty()) {
        QVERIFY(dialogs->messages.isEmpty());
        // The pick circle and the ray filter follow the new vertices.
        SceneObject expected = o;
        ComputeCenterAndMaxWidth(expected);
        QCOMPARE(o.CenterX, expected.CenterX);
        QCOMPARE(o.CenterY, expected.CenterY);
        QCOMPARE(o.MaxWidth, expected.MaxWidth);
        // Shows that the edit really moved the centre. Otherwise the comparisons above would also
        // pass if the new vertices had changed nothing.
        QVERIFY(o.CenterX != before.CenterX || o.CenterY != before.CenterY);
        QCOMPARE(dlg.lstVertices->item(vertex - 1)->text(), QStringLiteral("(%1,%2)").arg(moved.x()).arg(moved.y()));
    } else {
        QCOMPARE(dialogs->messages.size(), 1);
        QCOMPARE(dialogs->messages[0].prompt, message);
        QCOMPARE(dialogs->messages[0].icon(), icon);
        QCOMPARE(dialogs->messages[0].title, QStringLiteral("Raybench"));
        QCOMPARE(o.CenterX, before.CenterX);
        QCOMPARE(o.CenterY, before.CenterY);
        QCOMPARE(o.MaxWidth, before.MaxWidth);
    }
    QCOMPARE(dlg.lstVertices->count(), o.NumVertices);
}

void TestEditDialogs::vertexEditAsksForBothCoordinates()
{
    setScene({kSquare});
    EditVertices dlg(0);
    dialogs->msgBoxExAnswers = {MsgBoxExAnswer{1, QStringLiteral("95")}, MsgBoxExAnswer{1, QStringLiteral("105")}};
    dlg.EditVertex(1);
    QCOMPARE(dialogs->msgBoxExRequests.size(), 2);
    const QString what[2] = {QStringLiteral("X"), QStringLiteral("Y")};
    for (int i = 0; i < 2; ++i) {
        const auto& r = dialogs->msgBoxExRequests[i];
        QCOMPARE(r.Prompt, QStringLiteral("Enter the new %1-coordinate of the vertice (Make sure it doesn't intersect "
                                          "with other vertices):")
                               .arg(what[i]));
        QCOMPARE(r.Title, QStringLiteral("Enter %1-Coordinate").arg(what[i]));
        QCOMPARE(r.ShowInput, int16_t(-1));
        // The box opens empty instead of offering the present coordinate. As an empty text counts
        // as 0, pressing OK straight away does not keep the old value.
        QCOMPARE(r.InputText, QString());
        QCOMPARE(r.ButtonCount, int16_t(2));
        QCOMPARE(r.Button1Caption, QStringLiteral("&OK"));
        QCOMPARE(r.Button2Caption, QStringLiteral("&Cancel"));
    }
}

// The answers carry usable numbers along with button 2, so the rows show that the button decides
// and the text is ignored.
void TestEditDialogs::cancelEndsTheEdit_data()
{
    QTest::addColumn<QList<MsgBoxExAnswer>>("answers");
    QTest::addColumn<int>("asked");
    QTest::newRow("cancel at x") << QList<MsgBoxExAnswer>{{2, QStringLiteral("95")}} << 1;
    QTest::newRow("cancel at y") << QList<MsgBoxExAnswer>{{1, QStringLiteral("95")}, {2, QStringLiteral("105")}} << 2;
}

void TestEditDialogs::cancelEndsTheEdit()
{
    QFETCH(QList<MsgBoxExAnswer>, answers);
    QFETCH(int, asked);
    setScene({kSquare});
    EditVertices dlg(0);
    dialogs->msgBoxExAnswers = answers;
    dlg.EditVertex(1);
    QCOMPARE(dialogs->msgBoxExRequests.size(), asked);
    QVERIFY(dialogs->messages.isEmpty());
    // For a cancel at y this also means that the x already confirmed, 95, was not written: the
    // vertex changes only once both coordinates are in.
    QCOMPARE(verticesOf(1), kSquare);
}

void TestEditDialogs::doubleClickEditsThatLine()
{
    setScene({kSquare});
    EditVertices dlg(0);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    dialogs->msgBoxExAnswers = {MsgBoxExAnswer{1, QStringLiteral("115")}, MsgBoxExAnswer{1, QStringLiteral("95")}};
    QListWidget* list = dlg.lstVertices;
    // The rectangle is in viewport coordinates, which is why the mouse events go to the list's
    // viewport and not to the list. Item 1 is the second line, that of vertex 2.
    const QRect line2 = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line2.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, line2.center());
    QCOMPARE(dialogs->msgBoxExRequests.size(), 2);
    QCOMPARE(verticesOf(1), (Points{{100, 100}, {115, 95}, {110, 110}, {100, 110}}));
    QCOMPARE(list->item(1)->text(), QStringLiteral("(115,95)"));
    // Below the last line there is nothing to edit.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, list->viewport()->height() - 3));
    QCOMPARE(dialogs->msgBoxExRequests.size(), 2);
}

// The arguments are the object, the vertex being moved, and the two ends of the new edge. The
// result is 0 for no crossing, -1 for another object and -2 for the object itself.
void TestEditDialogs::editedEdgeCrossesSkipsTheReplacedEdges()
{
    // The old edges at the vertex being moved do not count; the others do.
    setScene({kSquare, kFarTriangle});
    // The segment (120, 105)-(100, 100) runs through edge 2-3: that edge is replaced when
    // vertex 2 or 3 moves, and counts when vertex 4 moves.
    QCOMPARE(EditedEdgeCrosses(1, 2, 120, 105, 100, 100), int16_t(0));
    // The call also leaves the number of the edited object in the shared state.
    QCOMPARE(state().ExcludedObject, int16_t(1));
    QCOMPARE(EditedEdgeCrosses(1, 3, 120, 105, 100, 100), int16_t(0));
    QCOMPARE(EditedEdgeCrosses(1, 4, 120, 105, 100, 100), int16_t(-2));
    // Vertex 1's replaced edges are the closing one (4-1) and 1-2.
    QCOMPARE(EditedEdgeCrosses(1, 1, 105, 95, 105, 115), int16_t(-2));
    QCOMPARE(EditedEdgeCrosses(1, 1, 95, 105, 115, 105), int16_t(-2));
    QCOMPARE(EditedEdgeCrosses(1, 1, 95, 103, 103, 95), int16_t(0));
    // Another object is found before the object itself.
    QCOMPARE(EditedEdgeCrosses(1, 4, 105, 105, 215, 45), int16_t(-1));
}

// Supplies a main() with a QApplication, which the widgets need. The moc file is included after it
// because the test class is declared in this source file, not in a header.
QTEST_MAIN(TestEditDialogs)
#include "tst_editdialogs.moc"
