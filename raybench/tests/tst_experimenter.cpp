// The Experimenter window: drawing objects with the mouse under the crossing rules, the
// index prompt, picking and its hints, Esc and "R", ray placement, activation and
// closing, also while a handler waits.

#include "tst_experimenter_fixture.h"

#include "helpers.h"
#include "platform/windows.h"
#include "sceneedit.h"

#include <QAction>
#include <QMenu>

using namespace rbtest;
using frame::testing::MsgBoxExAnswer;

namespace {
// The two crossing messages differ in wording only by which words stand in capitals, OTHER OBJECT
// or ITSELF, so the tests compare the whole text to tell which rule refused the click.
const QString kInside = QStringLiteral("The object cannot be inside another object!!");
const QString kOther = QStringLiteral("The object may not intersect any OTHER OBJECT and also itself!!");
const QString kItself = QStringLiteral("The object may not intersect any other object and also ITSELF!!");
const QString kInvalidIndex =
    QStringLiteral("Invalid Index of Refraction. Index of Refraction must be between 1 and 32767 or 0.");
const QString kTrianglePrompt = QStringLiteral("Drawing Triangle: Click 3 places. Press 'Esc' to Cancel.");
}  // namespace

// Most tests drive the window through the fixture's mouse and key helpers, then check three
// things: the scene record, the status text and single pixels of the canvas. Dialogs are answered
// from lists, which must be filled before the click that opens the dialog, because that click
// returns only once the dialog is done.
class TestExperimenter : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after every test function, and again for every
    // data row, so each row of the data-driven tests has its own setup.
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void loadsAsDesigned();
    void activationShowsToolsAndMenu();
    void triangleByThreeClicks();
    void mirrorNeedsNoIndex();
    void clickOnADrawnPixelIsRefused();
    void crossingEdgesAreRefused_data();
    void crossingEdgesAreRefused();
    void indexTexts_data();
    void indexTexts();
    void helpAtIndexPromptOpensContents();
    void cancelAtIndexPrompt();
    void colorsReadBack();
    void pickingTopmostStrictlyInside();
    void pickHintOnMouseDown();
    void mouseMoveTexts();
    void escapeEndsDrawing();
    void escapeWithModifierDoesNothing();
    void rKeyRedraws();
    void rayPlacementRefusesCrossing();
    void closeUnloads();
    void closeDuringIndexPrompt();
    void closeWhileRunLoopWaits();
    void runExperimentEndsDrawingWithoutLeftoverPoints();
    void mainWindowGoesWithOpenWindows();

private:
    // Its member ex is a guarded pointer that turns null when the window is destroyed. The closing
    // tests rely on this to tell a window that is merely closed from one that is freed.
    Fixture f;
};

void TestExperimenter::loadsAsDesigned()
{
    // A value other than the expected 1.0 is set first, so the check after reopening proves that
    // loading resets the index.
    ExperimentScene().MainRefractionIndex = 2.0f;
    f.ex->close();
    // The closed window is deleted through a posted event. No event loop runs between these lines,
    // so the deletion has to be delivered by hand before a new window is opened.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f.ex = ShowExperimenter();
    QVERIFY(f.ex);
    QMdiSubWindow* sub = f.ex->subWindow();
    QVERIFY(sub);
    QCOMPARE(sub->windowTitle(), QStringLiteral("Experimenter"));
    QCOMPARE(sub->pos(), QPoint(0, 0));
    QCOMPARE(sub->size(), QSize(frame::platform::TwipsToPixelsX(7884), frame::platform::TwipsToPixelsY(4092)));
    QCOMPARE(frame::HelpContextOf(f.ex), 8);
    QCOMPARE(ExperimentScene().MainRefractionIndex, 1.0f);
    QCOMPARE(f.ex->RayClickCount, int16_t(0));
    QCOMPARE(f.ex->canvas().ScaleMode(), int16_t(frame::vbPixels));
    QCOMPARE(f.pixel(10, 10), SceneColors::Background);
    // At 15 twips to the pixel (1440 per inch at 96 dpi) the outer size in twips is the
    // subwindow's pixel size times 15.
    QCOMPARE(f.ex->OuterSizeTwips(), QSize(sub->width() * 15, sub->height() * 15));
    // Opened again, the same window comes to the front.
    QCOMPARE(ShowExperimenter(), f.ex.data());
    QCOMPARE(f.main->mdiArea()->subWindowList().size(), 1);
}

void TestExperimenter::activationShowsToolsAndMenu()
{
    Toolbar* tb = f.toolbar();
    QAction* menu = f.main->mnuExperiment->menuAction();
    // Checks an inclusive range of buttons against one expected state. It stops at the first
    // mismatch, so a failure names the range but not the button.
    auto buttons = [tb](int from, int to, bool visible, bool enabled) {
        for (int i = from; i <= to; ++i)
            if (tb->ButtonVisible(i) != visible || tb->ButtonEnabled(i) != enabled) return false;
        return true;
    };
    // Buttons 3 to 16 come and go with the Experimenter, while 0 to 2 stay visible throughout.
    // Button 7 is left out of both ranges because it is shown but stays disabled until the scene
    // holds an object.
    QVERIFY(buttons(3, 6, true, true));
    QVERIFY(buttons(8, 16, true, true));
    QVERIFY(tb->ButtonVisible(7) && !tb->ButtonEnabled(7));  // no objects yet
    QVERIFY(menu->isVisible() && menu->isEnabled());

    // Another child window becomes active: the tools go.
    auto* other = new QWidget;
    // The MDI area takes ownership of the subwindow, and the subwindow of the widget, so neither
    // needs deleting here.
    QMdiSubWindow* sub = f.main->mdiArea()->addSubWindow(other);
    sub->show();
    f.main->mdiArea()->setActiveSubWindow(sub);
    QVERIFY(buttons(3, 16, false, false));
    QVERIFY(!menu->isVisible() && !menu->isEnabled());
    QVERIFY(tb->ButtonVisible(0) && tb->ButtonVisible(1) && tb->ButtonVisible(2));

    // Back, now with an object: Run is enabled too.
    f.addObject({{10, 10}, {60, 10}, {30, 50}}, 1.5f);
    // Activating the Experimenter again works out the button states afresh. The range 3 to 16 now
    // includes button 7, as the scene has one object.
    f.ex->TakeFocus();
    QVERIFY(buttons(3, 16, true, true));
    QVERIFY(menu->isVisible());
}

void TestExperimenter::triangleByThreeClicks()
{
    f.beginTriangle();
    // The first value is the number of the button pressed, in the order of the captions OK,
    // Cancel, Help. The third click opens the prompt inside its own handler, so the answer must be
    // in place before it.
    f.dialogs->msgBoxExAnswers = {MsgBoxExAnswer{1, QStringLiteral("1.5")}};
    // Switched off by hand so that the check further down proves that completing an object enables
    // it.
    f.toolbar()->SetButtonEnabled(7, false);
    f.click(100, 50);
    QCOMPARE(f.status(), QStringLiteral(" ") + kTrianglePrompt + QStringLiteral(" (1/3)"));
    QCOMPARE(f.pixel(100, 50), frame::RGB(0, 0, 0));
    f.click(150, 120);
    QCOMPARE(f.status(), QStringLiteral(" ") + kTrianglePrompt + QStringLiteral(" (2/3)"));
    QCOMPARE(f.ex->DrawPointCount, int16_t(2));
    f.click(60, 130);

    QVERIFY(f.dialogs->messages.isEmpty());
    QCOMPARE(f.dialogs->msgBoxExRequests.size(), 1);
    const frame::MsgBoxExRequestRecord& r = f.dialogs->msgBoxExRequests.first();
    QCOMPARE(r.Prompt, QStringLiteral("Enter the index of refraction of the object you just drawn (0 = Mirror, 1-32767 = "
                                      "Transparent Object):"));
    QCOMPARE(r.Title, QStringLiteral("Enter index of refraction"));
    // True is -1 in this code's 16-bit flags, not 1; StopRequested follows the same convention.
    QCOMPARE(r.ShowInput, int16_t(-1));
    QCOMPARE(r.InputText, QStringLiteral("1.33"));
    QCOMPARE(r.ButtonCount, int16_t(3));
    QCOMPARE(r.Button1Caption + r.Button2Caption + r.Button3Caption, QStringLiteral("OKCancelHelp"));

    ExperimentSceneRecord& scene = ExperimentScene();
    QCOMPARE(scene.ObjectCount, int16_t(1));
    const SceneObject& o = scene.at(1);
    QCOMPARE(o.NumVertices, int16_t(3));
    QCOMPARE(o.RefractionIndex, 1.5f);
    QCOMPARE(o.ObjectType, QStringLiteral("Transparent Triangle"));
    // Vertex arrays count from 1, and the vertices keep the order of the clicks.
    QCOMPARE(QList<int>({o.X[1], o.Y[1], o.X[2], o.Y[2], o.X[3], o.Y[3]}), QList<int>({100, 50, 150, 120, 60, 130}));
    // The centre is the mean of the vertices: (100 + 150 + 60) / 3 = 103.33 and (50 + 120 + 130) /
    // 3 = 100.
    QCOMPARE(o.CenterX, 310.0f / 3.0f);
    QCOMPARE(o.CenterY, 100.0f);
    // Farthest vertex from (103, 100): (60, 130) at 52.4.
    QCOMPARE(o.MaxWidth, int16_t(52));

    QCOMPARE(state().EditorMode, int16_t(0));
    QCOMPARE(f.ex->DrawPointCount, int16_t(0));
    QCOMPARE(f.status(), QStringLiteral(" Ready"));
    QVERIFY(f.toolbar()->ButtonEnabled(7));
    QCOMPARE(f.pixel(103, 100), SceneColors::TransparentFill);
}

void TestExperimenter::mirrorNeedsNoIndex()
{
    // A mirror is complete after two clicks and takes index 0 without asking. Its centre is (90,
    // 40), the middle of the line, so MaxWidth is half the length of 100.
    f.beginMirror();
    f.click(40, 40);
    f.click(140, 40);
    QVERIFY(f.dialogs->msgBoxExRequests.isEmpty());
    QCOMPARE(ExperimentScene().ObjectCount, int16_t(1));
    const SceneObject& o = ExperimentScene().at(1);
    QCOMPARE(o.RefractionIndex, 0.0f);
    QCOMPARE(o.ObjectType, QStringLiteral("Reflective Mirror"));
    QCOMPARE(o.MaxWidth, int16_t(50));
    QCOMPARE(f.pixel(90, 40), SceneColors::MirrorOutline);
    // One pixel below the line is still background: the mirror is a thin line with no fill.
    QCOMPARE(f.pixel(90, 41), SceneColors::Background);
}

// A vertex may only be placed on a free spot. A refused click shows a message and leaves the count
// of points alone, so the user can go on with the same drawing.
void TestExperimenter::clickOnADrawnPixelIsRefused()
{
    f.beginMirror();
    f.click(50, 50);
    f.click(50, 50);  // the first vertex's black dot
    QCOMPARE(f.dialogs->messages.size(), 1);
    QCOMPARE(f.dialogs->messages[0].prompt, kInside);
    QCOMPARE(f.dialogs->messages[0].style, int(frame::vbInformation));
    QCOMPARE(f.dialogs->messages[0].title, QStringLiteral("Raybench"));
    QCOMPARE(f.ex->DrawPointCount, int16_t(1));
    QCOMPARE(ExperimentScene().ObjectCount, int16_t(0));

    // Inside an object's fill and on a ray too.
    f.addObject({{200, 20}, {260, 20}, {230, 80}}, 1.5f);
    f.click(230, 40);
    // This line is painted straight on the canvas and is not part of the scene, so only the colour
    // of the pixel can cause the refusal.
    f.ex->canvas().Line(300, 10, 300, 100, SceneColors::Ray);
    f.click(300, 50);
    QCOMPARE(f.dialogs->messages.size(), 3);
    QCOMPARE(f.ex->DrawPointCount, int16_t(1));
    // A free place completes the mirror.
    f.click(50, 120);
    // The two objects are the triangle added directly and the mirror, whose second vertex is the
    // click at (50, 120) and not one of the three refused ones.
    QCOMPARE(ExperimentScene().ObjectCount, int16_t(2));
}

void TestExperimenter::crossingEdgesAreRefused_data()
{
    QTest::addColumn<double>("count");
    QTest::addColumn<QList<QPoint>>("obstacle");  // a mirror, when given
    QTest::addColumn<QList<QPoint>>("clicks");
    QTest::addColumn<QString>("message");

    // The fourth click closes the shape with an edge from (100,100) back to (10,10). That edge
    // meets the second one, from (100,10) to (10,100), at (55,55).
    QTest::newRow("closing edge crosses the object itself")
        << 4.0 << QList<QPoint>{} << QList<QPoint>{{10, 10}, {100, 10}, {10, 100}, {100, 100}} << kItself;
    // The edge from (140,80) to (200,40) passes x = 170 at y = 60, within the mirror's span of 0
    // to 100.
    QTest::newRow("last edge crosses another object")
        << 3.0 << QList<QPoint>{{170, 0}, {170, 100}} << QList<QPoint>{{100, 20}, {140, 80}, {200, 40}} << kOther;
    // The mirror ends at y = 55. The edge from (150,80) to (200,60) passes x = 170 at y = 72 and
    // misses it, but the closing edge back to (100,20) passes at y = 48 and hits it.
    QTest::newRow("closing edge crosses another object")
        << 3.0 << QList<QPoint>{{170, 0}, {170, 55}} << QList<QPoint>{{100, 20}, {150, 80}, {200, 60}} << kOther;
    // Only four of five vertices are clicked, so no closing edge is involved. The edge from
    // (100,60) to (50,0) cuts the first edge, at y = 10, near x = 58.
    QTest::newRow("middle edge crosses the object itself")
        << 5.0 << QList<QPoint>{} << QList<QPoint>{{10, 10}, {100, 10}, {100, 60}, {50, 0}} << kItself;
    // The second of three clicks is refused already: its edge passes x = 170 at y = 27. Edges are
    // checked as they are drawn, not only when the shape is closed.
    QTest::newRow("middle edge crosses another object")
        << 3.0 << QList<QPoint>{{170, 0}, {170, 100}} << QList<QPoint>{{100, 20}, {200, 30}} << kOther;
}

void TestExperimenter::crossingEdgesAreRefused()
{
    QFETCH(double, count);
    QFETCH(QList<QPoint>, obstacle);
    QFETCH(QList<QPoint>, clicks);
    QFETCH(QString, message);
    if (!obstacle.isEmpty()) f.addObject({obstacle[0], obstacle[1]}, 0.0f, QStringLiteral("Reflective Mirror"));
    const int16_t before = ExperimentScene().ObjectCount;
    f.beginDrawing(count, QStringLiteral("Drawing"), QStringLiteral("Polygon"));
    for (const QPoint& p : clicks) f.click(p.x(), p.y());
    // Exactly one message means that the earlier clicks went through and that a refused click
    // reports once, even if several of its edges would cross something.
    QCOMPARE(f.dialogs->messages.size(), 1);
    QCOMPARE(f.dialogs->messages[0].prompt, message);
    QCOMPARE(f.dialogs->messages[0].style, int(frame::vbInformation));
    // The refused vertex is not kept, but the ones before it are, and the mode stays 1, so the
    // drawing can go on with another place.
    QCOMPARE(f.ex->DrawPointCount, int16_t(clicks.size() - 1));
    QCOMPARE(ExperimentScene().ObjectCount, before);
    QCOMPARE(state().EditorMode, int16_t(1));
    QVERIFY(f.dialogs->msgBoxExRequests.isEmpty());
}

void TestExperimenter::indexTexts_data()
{
    // In the rows that are not accepted, index is 2, the value of the second answer, as the first
    // text never reaches the object.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<float>("index");
    QTest::newRow("0: a mirror") << "0" << true << 0.0f;
    QTest::newRow("1") << "1" << true << 1.0f;
    QTest::newRow("32767") << "32767" << true << 32767.0f;
    QTest::newRow("1.5") << "1.5" << true << 1.5f;
    QTest::newRow("empty counts as 0") << "" << true << 0.0f;
    QTest::newRow("no number counts as 0") << "glass" << true << 0.0f;
    // Values between 0 and 1 are refused although 0 itself is valid, so the allowed range has a
    // gap. Together with -1 and 32768 this tests both sides of it.
    QTest::newRow("0.5") << "0.5" << false << 2.0f;
    QTest::newRow("-1") << "-1" << false << 2.0f;
    QTest::newRow("32768") << "32768" << false << 2.0f;
}

void TestExperimenter::indexTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(float, index);
    f.beginTriangle();
    // The second answer is used only if the first text is refused and the prompt comes again.
    f.dialogs->msgBoxExAnswers = {MsgBoxExAnswer{1, text}, MsgBoxExAnswer{1, QStringLiteral("2")}};
    f.click(100, 50);
    f.click(150, 120);
    f.click(60, 130);
    QCOMPARE(f.dialogs->msgBoxExRequests.size(), accepted ? 1 : 2);
    QCOMPARE(f.dialogs->messages.size(), accepted ? 0 : 1);
    if (!accepted) {
        QCOMPARE(f.dialogs->messages[0].prompt, kInvalidIndex);
        QCOMPARE(f.dialogs->messages[0].style, int(frame::vbInformation));
        // The repeated prompt offers the default 1.33 again and not the text that was refused.
        QCOMPARE(f.dialogs->msgBoxExRequests[1].InputText, QStringLiteral("1.33"));
    }
    QCOMPARE(ExperimentScene().ObjectCount, int16_t(1));
    const SceneObject& o = ExperimentScene().at(1);
    QCOMPARE(o.RefractionIndex, index);
    // The index decides the name: 0 turns the same three clicks into a reflective object.
    QCOMPARE(o.ObjectType, index == 0.0f ? QStringLiteral("Reflective Triangle") : QStringLiteral("Transparent Triangle"));
}

void TestExperimenter::helpAtIndexPromptOpensContents()
{
    f.beginTriangle();
    // Help, button 3, must neither end the drawing nor count as an answer. The prompt comes back,
    // and the second answer completes the object.
    f.dialogs->msgBoxExAnswers = {MsgBoxExAnswer{3, {}}, MsgBoxExAnswer{1, QStringLiteral("1.2")}};
    f.click(100, 50);
    f.click(150, 120);
    f.click(60, 130);
    QCOMPARE(f.help->calls.size(), 1);
    QCOMPARE(f.help->calls[0].command, int32_t(frame::HELP_CONTENTS));
    QCOMPARE(f.dialogs->msgBoxExRequests.size(), 2);
    QCOMPARE(ExperimentScene().at(1).RefractionIndex, 1.2f);
}

void TestExperimenter::cancelAtIndexPrompt()
{
    const int existing = f.addObject({{300, 20}, {380, 20}, {340, 90}}, 1.5f, QStringLiteral("Transparent Triangle"));
    f.beginTriangle();
    f.dialogs->msgBoxExAnswers = {MsgBoxExAnswer{2, {}}};
    // Set by hand so that the cursor check below proves that cancelling removes it.
    f.ex->SetCrosshair(true);
    f.click(100, 50);
    f.click(150, 120);
    f.click(60, 130);
    QCOMPARE(ExperimentScene().ObjectCount, int16_t(existing));
    QCOMPARE(state().EditorMode, int16_t(0));
    QCOMPARE(f.ex->DrawPointCount, int16_t(0));
    QCOMPARE(f.status(), QStringLiteral(" Ready"));
    QVERIFY(!f.ex->testAttribute(Qt::WA_SetCursor));
    // The drawn lines are gone.
    QCOMPARE(f.pixel(100, 50), SceneColors::Background);
    // This is the exact middle of the first edge, from (100,50) to (150,120), so it shows that the
    // lines went as well as the dots.
    QCOMPARE(f.pixel(125, 85), SceneColors::Background);

    // Back to editing: a right-click on the existing object opens its menu, and the
    // object commands act.
    bool menuOpened = false;
    // The menu runs its own event loop inside the mouse press, which returns only when the menu
    // closes. The timer must therefore be started before the press; it fires inside that loop,
    // notes the menu and closes it.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible() &&
                                                       menu->objectName() == QLatin1String("mnuChangeObject")) {
                menuOpened = true;
                menu->close();
            }
    });
    QTest::mousePress(f.ex, Qt::RightButton, Qt::NoModifier, QPoint(340, 45));
    QVERIFY(menuOpened);
    QCOMPARE(f.status(), QStringLiteral(" This is object #1, Transparent Triangle. Index of Refraction: 1.5"));
    // The delete command asks through the same kind of prompt, so the count of requests reaches 2:
    // the cancelled index prompt and this one.
    f.dialogs->msgBoxExAnswers = {MsgBoxExAnswer{1, QStringLiteral("1")}};
    DeleteObjectCommand();
    QCOMPARE(f.dialogs->msgBoxExRequests.size(), 2);
    QCOMPARE(ExperimentScene().ObjectCount, int16_t(existing - 1));

    // A new drawing starts afresh: its first click is vertex 1.
    f.beginTriangle();
    f.click(100, 50);
    QCOMPARE(f.ex->DrawPointCount, int16_t(1));
    QCOMPARE(f.status(), QStringLiteral(" ") + kTrianglePrompt + QStringLiteral(" (1/3)"));
}

void TestExperimenter::colorsReadBack()
{
    // Transparent: cyan inside, black outline; a mirror: blue inside, yellow outline.
    f.beginTriangle();
    // The answers are used in order, one for each triangle: 1.5 makes the first transparent, 0
    // makes the second a mirror.
    f.dialogs->msgBoxExAnswers = {MsgBoxExAnswer{1, QStringLiteral("1.5")}, MsgBoxExAnswer{1, QStringLiteral("0")}};
    f.click(20, 20);
    f.click(120, 20);
    f.click(70, 100);
    f.beginTriangle();
    f.click(220, 20);
    f.click(320, 20);
    f.click(270, 100);
    QCOMPARE(ExperimentScene().ObjectCount, int16_t(2));
    QCOMPARE(f.pixel(70, 50), SceneColors::TransparentFill);
    QCOMPARE(f.pixel(70, 20), SceneColors::TransparentOutline);
    QCOMPARE(f.pixel(270, 50), SceneColors::MirrorFill);
    QCOMPARE(f.pixel(270, 20), SceneColors::MirrorOutline);
    QCOMPARE(ExperimentScene().at(2).ObjectType, QStringLiteral("Reflective Triangle"));
    // The redraw gives the same picture.
    const QImage drawn = f.ex->canvas().Image().copy();
    f.ex->Redraw();
    QCOMPARE(f.ex->canvas().Image(), drawn);
}

// Picking goes by distance from the centre, with MaxWidth as the radius, not by the drawn shape.
// The circles overlap here: (125,100) is 5 from both centres, while (105,100) is 15 from the first
// and 25 from the second.
void TestExperimenter::pickingTopmostStrictlyInside()
{
    f.addObject({{100, 100}, {140, 100}}, 0.0f, QStringLiteral("Reflective Mirror"));  // centre (120,100), radius 20
    f.addObject({{110, 100}, {150, 100}}, 0.0f, QStringLiteral("Reflective Mirror"));  // centre (130,100), radius 20
    QCOMPARE(ExperimentScene().at(1).MaxWidth, int16_t(20));
    QCOMPARE(ObjectAt(125, 100), int16_t(2));   // in both: the higher number
    QCOMPARE(ObjectAt(105, 100), int16_t(1));   // only the first
    // The point is an end of the second mirror itself, yet it is not picked, because a distance of
    // 20 is not less than 20. At 149.5 the distance is 19.5 and the object is found.
    QCOMPARE(ObjectAt(150, 100), int16_t(0));   // exactly MaxWidth from the second centre
    QCOMPARE(ObjectAt(149.5f, 100), int16_t(2));
    QCOMPARE(ObjectAt(300, 200), int16_t(0));
}

void TestExperimenter::pickHintOnMouseDown()
{
    f.addObject({{100, 60}, {160, 60}, {130, 120}}, 1.5f, QStringLiteral("Transparent Triangle"));
    // The context menu that pops up is closed again without a choice.
    QTimer closer;
    // The timer repeats because more than one press in this test opens a menu, and each press
    // blocks until its menu is closed.
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    });
    closer.start();
    f.press(130, 80);
    QCOMPARE(f.status(), QStringLiteral(" This is object #1, Transparent Triangle. Index of Refraction: 1.5"));
    QCOMPARE(state().PickedObject, int16_t(0));  // back to 0 when the menu has closed
    // Any button picks; a place without an object changes nothing.
    f.main->lblStatus->setText(QStringLiteral("x"));
    QTest::mousePress(f.ex, Qt::RightButton, Qt::NoModifier, QPoint(130, 80));
    QVERIFY(f.status().startsWith(QStringLiteral(" This is object #1")));
    f.main->lblStatus->setText(QStringLiteral("x"));
    f.press(400, 200);
    QCOMPARE(f.status(), QStringLiteral("x"));
}

// The text depends on the mode first and on the object under the mouse second: only outside
// drawing and ray placement does an object's hint appear.
void TestExperimenter::mouseMoveTexts()
{
    f.addObject({{100, 60}, {160, 60}, {130, 120}}, 1.5f, QStringLiteral("Transparent Triangle"));
    f.move(300, 150);
    QCOMPARE(f.status(), QStringLiteral(" This is the experimenter. You can find out what light will do."));
    f.move(130, 80);
    QCOMPARE(f.status(), QStringLiteral(" This is object #1, Transparent Triangle. Index of Refraction: 1.5"));
    state().EditorMode = -1;
    f.move(131, 80);
    QCOMPARE(f.status(), QStringLiteral(" This is object #1, Transparent Triangle. Index of Refraction: 1.5"));
    f.beginTriangle();
    f.move(12, 34);
    // The counter stands at 0 as nothing has been clicked yet; the position follows the mouse.
    QCOMPARE(f.status(), QStringLiteral(" ") + kTrianglePrompt + QStringLiteral(" (0/3) Cursor Pos: (12,34)"));
    state().EditorMode = 3;
    // The point is the centre of the object, yet the ray prompt is shown, so mode 3 goes before
    // the object's hint.
    f.move(130, 80);
    QCOMPARE(f.status(), QStringLiteral(" Draw your ray of light to begin running your experiment. Cursor Pos: (130,80)"));
}

void TestExperimenter::escapeEndsDrawing()
{
    f.beginTriangle();
    f.ex->SetCrosshair(true);
    f.click(100, 50);
    f.click(150, 120);
    // The ray exists only as pixels. Esc repaints from the scene, which does not contain it, so it
    // vanishes along with the unfinished edges.
    f.ex->canvas().Line(300, 10, 300, 100, SceneColors::Ray);
    f.esc();
    QCOMPARE(state().EditorMode, int16_t(0));
    QCOMPARE(f.ex->DrawPointCount, int16_t(0));
    QCOMPARE(state().StopRequested, int16_t(-1));
    QCOMPARE(f.status(), QStringLiteral(" Ready"));
    QVERIFY(!f.ex->testAttribute(Qt::WA_SetCursor));
    QCOMPARE(f.pixel(100, 50), SceneColors::Background);
    QCOMPARE(f.pixel(300, 50), SceneColors::Background);

    // Idle: the same redraw, and the flag stays up.
    f.main->lblStatus->setText(QStringLiteral("x"));
    // With no drawing under way Esc still repaints and sets the status. The flag is left at -1, so
    // code that starts a loop cannot count on finding it at 0.
    f.esc();
    QCOMPARE(f.status(), QStringLiteral(" Ready"));
    QCOMPARE(state().StopRequested, int16_t(-1));
}

void TestExperimenter::escapeWithModifierDoesNothing()
{
    f.beginTriangle();
    f.click(100, 50);
    // Esc counts only without Shift, Ctrl or Alt. The drawing keeps its mode and its point after
    // each try, and no stop is requested.
    for (Qt::KeyboardModifier m : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        f.esc(m);
        QCOMPARE(state().EditorMode, int16_t(1));
        QCOMPARE(f.ex->DrawPointCount, int16_t(1));
        QCOMPARE(state().StopRequested, int16_t(0));
    }
}

// The painted ray serves as a probe: it is not in the scene, so it disappears exactly when the
// picture is redrawn. The "x" key shows that other keys leave it alone, and Shift does not matter
// for "R", unlike for Esc.
void TestExperimenter::rKeyRedraws()
{
    f.ex->canvas().Line(10, 10, 200, 10, SceneColors::Ray);
    f.key(f.ex, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QCOMPARE(f.pixel(50, 10), SceneColors::Ray);
    f.key(f.ex, Qt::Key_R, Qt::NoModifier, QStringLiteral("r"));
    QCOMPARE(f.pixel(50, 10), SceneColors::Background);
    f.ex->canvas().Line(10, 10, 200, 10, SceneColors::Ray);
    f.key(f.ex, Qt::Key_R, Qt::ShiftModifier, QStringLiteral("R"));
    QCOMPARE(f.pixel(50, 10), SceneColors::Background);
}

void TestExperimenter::rayPlacementRefusesCrossing()
{
    f.addObject({{200, 20}, {200, 150}}, 0.0f, QStringLiteral("Reflective Mirror"));
    RunExperimentCommand();
    QCOMPARE(state().EditorMode, int16_t(3));
    f.click(100, 80);
    QCOMPARE(f.pixel(100, 80), SceneColors::Ray);
    QCOMPARE(f.ex->RayClickCount, int16_t(1));
    // The ray at y = 80 would meet the mirror at (200,80). The second point is dropped and the
    // next point stays at 0, but the start at (100,80) is kept, so one more valid click is enough.
    f.click(300, 80);  // across the mirror
    QCOMPARE(f.dialogs->messages.size(), 1);
    QCOMPARE(f.dialogs->messages[0].prompt, QStringLiteral("The light ray may not intersect any OTHER OBJECT and also itself!!"));
    QCOMPARE(ExperimentScene().RayNextX, 0.0f);
    QCOMPARE(ExperimentScene().RayNextY, 0.0f);
    QCOMPARE(f.ex->RayClickCount, int16_t(1));
    QVERIFY(!f.go()->cmdGo->isEnabled());

    // Again a second point for the same start: the loop starts and waits; Stop ends it.
    bool waited = false;
    // Queued before the click, because the click starts the loop and returns only after Stop. The
    // findings go into a variable: a QVERIFY in here would leave only the lambda and could skip
    // the press on Stop.
    f.post([&] {
        waited = f.go() && f.go()->cmdGo->isEnabled() && f.go()->cmdStep->isEnabled() && f.pixel(120, 80) == SceneColors::Ray &&
                 f.status() == QStringLiteral(" Running Experiment...");
        // Clicks while the loop waits change nothing on screen.
        const QImage before = f.ex->canvas().Image().copy();
        f.click(150, 150);
        waited = waited && f.ex->canvas().Image() == before;
        f.clickButton(f.go()->cmdStop);
    });
    f.click(150, 80);
    QVERIFY(waited);
    // The start comes from the first click, made before the refused one. The ray between the
    // points, visible at (120,80) while the loop waited, is gone after Stop.
    QCOMPARE(ExperimentScene().RayStartX, 100.0f);
    QCOMPARE(ExperimentScene().RayNextX, 150.0f);
    QCOMPARE(state().EditorMode, int16_t(0));
    QCOMPARE(f.ex->RayClickCount, int16_t(0));
    QVERIFY(!f.go());
    QCOMPARE(f.pixel(120, 80), SceneColors::Background);
}

void TestExperimenter::closeUnloads()
{
    f.addObject({{100, 60}, {160, 60}, {130, 120}}, 1.5f);
    RunExperimentCommand();
    QVERIFY(f.go());
    // Closing empties the scene, ends the mode, closes the Go window and hides the tools at once.
    // The window object itself is freed only when its posted deletion is delivered.
    f.ex->subWindow()->close();
    QCOMPARE(ExperimentScene().ObjectCount, int16_t(0));
    QCOMPARE(state().EditorMode, int16_t(0));
    QCOMPARE(f.status(), QStringLiteral(" Ready"));
    QVERIFY(!f.go());
    QVERIFY(!TheExperimenter());
    QVERIFY(!f.main->mnuExperiment->menuAction()->isVisible());
    for (int i = 3; i <= 16; ++i) QVERIFY(!f.toolbar()->ButtonVisible(i));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!f.ex);
    QVERIFY(f.main->mdiArea()->subWindowList().isEmpty());
}

void TestExperimenter::closeDuringIndexPrompt()
{
    f.beginTriangle();
    QPointer<Experimenter> ex = f.ex;
    // Runs inside the handler of the third click, while the prompt is open. The handler goes on in
    // the window's own code afterwards, so the object must outlive it even though it is already
    // closed.
    f.dialogs->onMsgBoxEx = [&](frame::MsgBoxExRequestRecord&) {
        ex->subWindow()->close();
        // A turn of the event loop inside the prompt does not free the window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(ex);
    };
    f.dialogs->msgBoxExAnswers = {MsgBoxExAnswer{1, QStringLiteral("1.5")}};
    f.click(100, 50);
    f.click(150, 120);
    f.click(60, 130);
    QVERIFY(ex);  // alive until its handler has returned
    // The prompt was answered with OK and a valid index, yet no object is added, as the window had
    // been closed in the meantime.
    QCOMPARE(ExperimentScene().ObjectCount, int16_t(0));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!ex);
}

void TestExperimenter::closeWhileRunLoopWaits()
{
    f.addObject({{300, 20}, {380, 20}, {340, 90}}, 1.5f);
    RunExperimentCommand();
    QPointer<Experimenter> ex = f.ex;
    bool closedAlive = false;
    // Closes the window from inside the running loop without pressing Stop. The accessor must
    // report no Experimenter at once, while the object stays alive for the loop still on the
    // stack.
    f.post([&] {
        ex->subWindow()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        closedAlive = !ex.isNull() && !TheExperimenter();
    });
    f.click(100, 80);
    f.click(150, 80);  // the loop runs inside this click and ends when the window closes
    QVERIFY(closedAlive);
    QVERIFY(ex);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!ex);
    QCOMPARE(state().EditorMode, int16_t(0));
    // A new Experimenter starts afresh.
    f.ex = ShowExperimenter();
    QVERIFY(f.ex);
    QCOMPARE(f.ex->RayClickCount, int16_t(0));
}

void TestExperimenter::runExperimentEndsDrawingWithoutLeftoverPoints()
{
    f.addObject({{300, 20}, {380, 20}, {340, 90}}, 1.5f);
    f.beginTriangle();
    // Two of three vertices are placed and then abandoned by the Run command, which must drop the
    // points and erase their dots.
    f.click(20, 150);
    f.click(60, 150);
    RunExperimentCommand();
    QCOMPARE(f.ex->DrawPointCount, int16_t(0));
    QCOMPARE(f.pixel(20, 150), SceneColors::Background);
    UnloadGoWindow();
    QCOMPARE(state().EditorMode, int16_t(0));
    // The next triangle has exactly the three vertices clicked for it.
    f.beginTriangle();
    f.dialogs->msgBoxExAnswers = {MsgBoxExAnswer{1, QStringLiteral("1.5")}};
    f.click(100, 50);
    f.click(150, 120);
    f.click(60, 130);
    QCOMPARE(ExperimentScene().ObjectCount, int16_t(2));
    QCOMPARE(ExperimentScene().at(2).NumVertices, int16_t(3));
    // A leftover point would show up here as 20 in place of 100, as it would be stored ahead of
    // the new clicks.
    QCOMPARE(ExperimentScene().at(2).X[1], int16_t(100));
}

void TestExperimenter::mainWindowGoesWithOpenWindows()
{
    f.addObject({{300, 20}, {380, 20}, {340, 90}}, 1.5f);
    RunExperimentCommand();
    QVERIFY(f.go());
    // Destroying the main window takes its child windows with it directly, so the pointer is null
    // here without delivering posted deletions. The mode and the scene must be cleared on this
    // path too, not just when the window is closed by itself.
    f.main.reset();
    QVERIFY(!f.ex);
    QVERIFY(!TheExperimenter());
    QVERIFY(!TheGoWindow());
    QCOMPARE(state().EditorMode, int16_t(0));
    QCOMPARE(ExperimentScene().ObjectCount, int16_t(0));
}

// Creates the application object that widgets need and runs the tests. The moc file has to be
// included below it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestExperimenter)
#include "tst_experimenter.moc"
