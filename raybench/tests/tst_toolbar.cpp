// The toolbar on the real main window: its buttons, their pictures, the release-inside
// rule, the menu items they trigger, the tips and "Ready" texts, and the rules by which
// buttons are switched.

#include "appinfo.h"
#include "frame_testing.h"
#include "platform/windows.h"
#include "raybench.h"
#include "scene.h"
#include "state.h"
#include "statusbar.h"
#include "toolbar.h"
#include "toolbarcommands.h"
#include "twips.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace raybench;
using frame::testing::TempProgramFolder;

namespace {

// A horizontal mirror 20 pixels wide at y 10. The tests add it mainly so that the experiment has
// an object, which is what lets the Run button be enabled.
SceneObject mirror(int x)
{
    SceneObject o;
    o.NumVertices = 2;
    o.X[1] = static_cast<int16_t>(x);
    o.Y[1] = 10;
    o.X[2] = static_cast<int16_t>(x + 20);
    o.Y[2] = 10;
    // Has to follow the vertices, since the centre and the bounding circle are computed from them.
    ComputeCenterAndMaxWidth(o);
    o.ObjectType = QStringLiteral("Reflective Mirror");
    return o;
}

// Counts the triggers of every named menu item of the window, with the items' own
// commands taken off, so that a click shows which item it reached and nothing else runs.
class ItemCounter {
public:
    // Takes over the items that exist at this moment; an action created later keeps its own
    // command and is not counted. The toolbar's own handling of a click is left alone.
    explicit ItemCounter(QWidget* window)
    {
        for (QAction* a : window->findChildren<QAction*>()) {
            // Unnamed actions could not be told apart in the map, and an action with a submenu is
            // just a heading.
            if (a->objectName().isEmpty() || a->menu()) continue;
            // Null receiver and method drop every connection of this signal. This must come before
            // the connect below, or the counting would be removed too.
            QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
            const QString name = a->objectName();
            // The connection lives as long as the action, not the counter, while the lambda uses
            // the counter. No item may therefore be triggered once the counter has gone out of
            // scope.
            QObject::connect(a, &QAction::triggered, a, [this, name] {
                counts[name] += 1;
                // Runs inside the trigger, after the count, so a test can look at the toolbar's
                // state at the very moment a command would run.
                if (onTrigger) onTrigger(name);
            });
        }
    }
    // An item gets its entry on its first trigger, so an empty map means that no named item was
    // reached.
    QMap<QString, int> counts;
    std::function<void(const QString&)> onTrigger;
};

}  // namespace

// Each test, and each row of a data table, starts with a new main window, an empty experiment and
// the buttons as they are at load. Tests that need the drawing buttons call
// ShowExperimenterButtons() themselves, after adding an object if Run must be enabled.
class TestToolbar : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        ResetState();
        frame::ResetFrameState();
        frame::InitAppInfo(frame::Program::Raybench);
        ExperimentScene() = ExperimentSceneRecord{};
        folder = std::make_unique<TempProgramFolder>();
        // Set after ResetState() and before the window is built, so that the window loads with
        // this option on.
        state().Options.ShowToolbar = 1;
        window = std::make_unique<Raybench>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        toolbar = MainToolbar();
        QVERIFY(toolbar);
    }
    void cleanup()
    {
        // The window goes first, while its program folder and the shared records still exist.
        window.reset();
        folder.reset();
        // The override pointer belongs to the application, not to the window. The help button test
        // ends with the arrow still set, which would otherwise carry over into the next test.
        frame::platform::SetScreenPointer(frame::platform::ScreenPointer::Default);
        ExperimentScene() = ExperimentSceneRecord{};
        frame::ResetFrameState();
    }

    void buttonsAsTheMainWindowLoads();
    void pictures();
    void buttonReachesItsMenuItem_data();
    void buttonReachesItsMenuItem();
    void runButtonHasItsOwnCommand();
    void helpButtonOnlyChangesThePointer();
    void releaseInsideOnly_data();
    void releaseInsideOnly();
    void disabledButtonDoesNothing();
    void pointInControl_data();
    void pointInControl();
    void tips_data();
    void tips();
    void readyOverStripAndStatusBar_data();
    void readyOverStripAndStatusBar();
    void switchingRules();

private:
    QString status() const { return window->lblStatus->text(); }

    std::unique_ptr<TempProgramFolder> folder;
    std::unique_ptr<Raybench> window;
    // Owned by the window; every init fetches it again.
    Toolbar* toolbar = nullptr;
};

void TestToolbar::buttonsAsTheMainWindowLoads()
{
    using frame::platform::TwipsToPixelsX;
    using frame::platform::TwipsToPixelsY;
    // Left edges in twips. At 15 twips to a pixel, button 1 has 456 / 15 = 30.4, so x 30; the top
    // 48 gives 3, the width 288 gives 19 and the height 264 gives 17.6, rounded to 18.
    const int lefts[Toolbar::ButtonCount] = {96,   456,  924,  1380, 1740, 2100, 2556, 3024, 3480,
                                             3840, 4200, 4560, 4920, 5280, 5736, 6096, 6456};
    QCOMPARE(toolbar->parentWidget(), window->picToolbar);
    QCOMPARE(toolbar->geometry(), window->picToolbar->rect());
    for (int i = 0; i < Toolbar::ButtonCount; ++i) {
        ToolbarButton* b = window->findChild<ToolbarButton*>(QStringLiteral("imgToolbar%1").arg(i));
        QVERIFY(b);
        // The lookup by object name and the accessor must lead to the same widget.
        QCOMPARE(b, toolbar->imgToolbar(i));
        QCOMPARE(b->geometry(), QRect(TwipsToPixelsX(lefts[i]), TwipsToPixelsY(48), TwipsToPixelsX(288),
                                      TwipsToPixelsY(264)));
        // Only the first three until the Experimenter is active.
        const bool on = i <= 2;
        // The toolbar's own record of a button and the state of the widget are checked separately,
        // since either could change without the other.
        QCOMPARE(toolbar->ButtonVisible(i), on);
        QCOMPARE(toolbar->ButtonEnabled(i), on);
        QCOMPARE(b->isVisible(), on);
        QCOMPARE(b->isEnabled(), on);
    }
}

void TestToolbar::pictures()
{
    // Without an object Run would be disabled and show its grey picture, and the comparison with
    // the up picture at the end of the loop would fail for button 7.
    ExperimentScene().append(mirror(10));
    ShowExperimenterButtons();
    QSet<size_t> subjects;
    for (int i = 0; i < Toolbar::ButtonCount; ++i) {
        const QImage up = toolbar->imgToolbarU(i).toImage();
        const QImage down = toolbar->imgToolbarD(i).toImage();
        // The picture fills the button inside its one-pixel border.
        QCOMPARE(up.size(), toolbar->imgToolbar(i)->size() - QSize(2, 2));
        // With a button of 19 x 18 pixels both pictures are 17 x 16.
        QCOMPARE(down.size(), up.size());
        QVERIFY(up != down);
        QVERIFY(toolbar->disabledPicture(i).toImage() != up);
        // The pressed picture is the up subject one pixel right and down.
        QCOMPARE(down.copy(2, 2, 14, 13), up.copy(1, 1, 14, 13));
        // Every button has a subject of its own.
        QImage subject = up.copy(1, 1, up.width() - 2, up.height() - 2);
        // The set holds one hash for each distinct picture. Two buttons with the same subject
        // would share an entry and leave the set smaller than ButtonCount.
        subjects.insert(qHashBits(subject.constBits(), size_t(subject.sizeInBytes())));
        // What the button shows: up, down while pressed, and the grey picture when disabled.
        ToolbarButton* b = toolbar->imgToolbar(i);
        // Equal cache keys mean the button shows this very pixmap, not just one that looks the
        // same. The next check covers what is really painted, without the border.
        QCOMPARE(b->shownPicture().cacheKey(), toolbar->imgToolbarU(i).cacheKey());
        QCOMPARE(b->grab().toImage().copy(1, 1, up.width(), up.height()), up);
    }
    QCOMPARE(subjects.size(), Toolbar::ButtonCount);
    toolbar->SetButtonEnabled(5, false);
    QCOMPARE(toolbar->imgToolbar(5)->shownPicture().cacheKey(), toolbar->disabledPicture(5).cacheKey());
}

void TestToolbar::buttonReachesItsMenuItem_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("statusText");
    // The text expected when a click itself sets none. The menu commands are disconnected in this
    // test, so the texts of the first two rows must come from the toolbar's click handling.
    // Buttons 2 and 7 have no row because they trigger no menu item; they have tests of their own.
    const QString unchanged = QStringLiteral(" Welcome to Raybench!! By Vaskorin.");
    QTest::newRow("0 Experimenter") << 0 << "mnuExperimenter"
                                    << " This is the experimenter. You can find out what light will do.";
    QTest::newRow("1 Game") << 1 << "mnuGame"
                            << " This is the game. Here, you will use what you know about reflection and refraction.";
    QTest::newRow("3 triangle") << 3 << "mnuDrawTriangle" << unchanged;
    QTest::newRow("4 quadrilateral") << 4 << "mnuDrawQuad" << unchanged;
    QTest::newRow("5 polygon") << 5 << "mnuDrawPolygon" << unchanged;
    QTest::newRow("6 mirror") << 6 << "mnuDrawMirror" << unchanged;
    QTest::newRow("8 send to back") << 8 << "mnuSendtoBack" << unchanged;
    QTest::newRow("9 bring to front") << 9 << "mnuBringtoFront" << unchanged;
    QTest::newRow("10 delete") << 10 << "mnuDeleteObject" << unchanged;
    QTest::newRow("11 rotate") << 11 << "mnuRotateObject" << unchanged;
    QTest::newRow("12 edit vertices") << 12 << "mnuEditVertices" << unchanged;
    QTest::newRow("13 shift") << 13 << "mnuShiftObject" << unchanged;
    QTest::newRow("14 new") << 14 << "mnuNewExperiment" << unchanged;
    QTest::newRow("15 open") << 15 << "mnuOpenExperiment" << unchanged;
    QTest::newRow("16 save") << 16 << "mnuSaveExperimentAs" << unchanged;
}

void TestToolbar::buttonReachesItsMenuItem()
{
    QFETCH(int, button);
    QFETCH(QString, item);
    QFETCH(QString, statusText);
    // With an object stored and the buttons shown, every button in the table is visible and
    // enabled.
    ExperimentScene().append(mirror(10));
    ShowExperimenterButtons();
    ItemCounter counter(window.get());
    // The command runs with the button up again: a draw command waits inside it.
    bool downDuringCommand = true;
    ToolbarButton* b = toolbar->imgToolbar(button);
    // The flag starts as true, so the test also fails if no item is triggered at all.
    counter.onTrigger = [&](const QString&) { downDuringCommand = b->isDown(); };
    QSignalSpy clicked(toolbar, &Toolbar::buttonClicked);

    QTest::mouseClick(b, Qt::LeftButton);

    // The whole map is compared, so a second trigger or a trigger of another item fails as well.
    QCOMPARE(counter.counts, (QMap<QString, int>{{item, 1}}));
    QVERIFY(!downDuringCommand);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().first().toInt(), button);
    // The toolbar's table of item names must agree with the item the click really reached.
    QCOMPARE(QString::fromLatin1(ToolbarMenuItem(button)), item);
    QCOMPARE(status(), statusText);
}

void TestToolbar::runButtonHasItsOwnCommand()
{
    // Run starts the ray placement itself, without the menu command's test for objects.
    ExperimentScene().append(mirror(10));
    ShowExperimenterButtons();
    ItemCounter counter(window.get());
    QSignalSpy clicked(toolbar, &Toolbar::buttonClicked);
    QTest::mouseClick(toolbar->imgToolbar(7), Qt::LeftButton);
    // No menu item is triggered, yet the signal still reports the click, so the run does not come
    // through the menu.
    QVERIFY(counter.counts.isEmpty());
    QCOMPARE(clicked.count(), 1);
}

void TestToolbar::helpButtonOnlyChangesThePointer()
{
    // Button 2 is among the three that are on from the start, so the Experimenter's buttons need
    // not be shown.
    ItemCounter counter(window.get());
    QTest::mouseClick(toolbar->imgToolbar(2), Qt::LeftButton);
    QVERIFY(counter.counts.isEmpty());
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::UpArrowCursor);
    // Set, not stacked: the next pointer the program sets replaces it.
    frame::platform::SetScreenPointer(frame::platform::ScreenPointer::Hourglass);
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    frame::platform::SetScreenPointer(frame::platform::ScreenPointer::Default);
    // Two pointers were set, yet a single return to the default leaves no override. Had they been
    // stacked, one would remain here.
    QVERIFY(!QGuiApplication::overrideCursor());
    // Clicking the button again still works the same.
    QTest::mouseClick(toolbar->imgToolbar(2), Qt::LeftButton);
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::UpArrowCursor);
}

void TestToolbar::releaseInsideOnly_data()
{
    // The mouse button travels as an int and is cast back in the test.
    QTest::addColumn<int>("mouseButton");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<bool>("acts");
    // The button is 19 x 18 pixels.
    QTest::newRow("inside") << int(Qt::LeftButton) << QPoint(9, 9) << true;
    QTest::newRow("right mouse button inside") << int(Qt::RightButton) << QPoint(9, 9) << true;
    // Positions count from 0, so (18, 17) is the last pixel of the button. Together with the
    // border rows this gives the accepted range: x from 1 to 18 and y from 1 to 17. Zero is
    // already outside.
    QTest::newRow("last pixel inside") << int(Qt::LeftButton) << QPoint(18, 17) << true;
    QTest::newRow("left border") << int(Qt::LeftButton) << QPoint(0, 9) << false;
    QTest::newRow("top border") << int(Qt::LeftButton) << QPoint(9, 0) << false;
    QTest::newRow("at its width") << int(Qt::LeftButton) << QPoint(19, 9) << false;
    QTest::newRow("at its height") << int(Qt::LeftButton) << QPoint(9, 18) << false;
    QTest::newRow("far outside") << int(Qt::LeftButton) << QPoint(60, 40) << false;
    QTest::newRow("above and left") << int(Qt::LeftButton) << QPoint(-3, -2) << false;
}

void TestToolbar::releaseInsideOnly()
{
    QFETCH(int, mouseButton);
    QFETCH(QPoint, release);
    QFETCH(bool, acts);
    ShowExperimenterButtons();
    ItemCounter counter(window.get());
    // Button 8 does not depend on stored objects, so the scene can stay empty.
    ToolbarButton* b = toolbar->imgToolbar(8);
    const auto button = Qt::MouseButton(mouseButton);

    QTest::mousePress(b, button, {}, QPoint(9, 9));
    QVERIFY(b->isDown());
    QCOMPARE(b->shownPicture().cacheKey(), toolbar->imgToolbarD(8).cacheKey());
    QCOMPARE(b->grab().toImage().copy(1, 1, b->width() - 2, b->height() - 2), toolbar->imgToolbarD(8).toImage());
    // The release goes to the pressed button whatever its position, as with a real mouse held
    // down. The position is relative to the button, so (-3, -2) lies above and to the left of it.
    QTest::mouseRelease(b, button, {}, release);

    // The up picture comes back wherever the button is released.
    QVERIFY(!b->isDown());
    QCOMPARE(b->shownPicture().cacheKey(), toolbar->imgToolbarU(8).cacheKey());
    // value() gives 0 for an item without an entry, which covers the rows that must not act.
    QCOMPARE(counter.counts.value(QStringLiteral("mnuSendtoBack")), acts ? 1 : 0);
    // The pressed button stays recorded as the hit test control, even when the release was outside
    // and nothing was triggered.
    QCOMPARE(HitTestControl().data(), static_cast<QWidget*>(b));
}

void TestToolbar::disabledButtonDoesNothing()
{
    ShowExperimenterButtons();
    // Turns buttons 3 to 7 off but leaves them visible, so the click below really lands on a
    // disabled button.
    DisableDrawingButtons();
    ItemCounter counter(window.get());
    ToolbarButton* b = toolbar->imgToolbar(3);
    QVERIFY(b->isVisible());
    QTest::mouseClick(b, Qt::LeftButton);
    QVERIFY(counter.counts.isEmpty());
    QVERIFY(!b->isDown());
    // A hidden button cannot be reached: the click lands on the strip.
    HideExperimenterButtons();
    // The click is sent to the strip itself at the place where button 10 would be.
    QTest::mouseClick(toolbar, Qt::LeftButton, {}, toolbar->imgToolbar(10)->geometry().center());
    QVERIFY(counter.counts.isEmpty());
}

void TestToolbar::pointInControl_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    // True means x and y count from the control's own corner, false from that of its container.
    QTest::addColumn<bool>("relative");
    QTest::addColumn<bool>("inside");
    // The control is 19 x 18 pixels at (30, 3).
    QTest::newRow("inside, own coordinates") << 1.0 << 1.0 << true << true;
    QTest::newRow("own left edge") << 0.0 << 5.0 << true << false;
    QTest::newRow("own right edge") << 19.0 << 5.0 << true << false;
    // The test works with fractions: 18.9 is still below the width 19 and 17.9 below the height
    // 18, while exactly 19 or 18 is outside.
    QTest::newRow("just inside the right edge") << 18.9 << 17.9 << true << true;
    QTest::newRow("own bottom edge") << 5.0 << 18.0 << true << false;
    QTest::newRow("inside, container coordinates") << 31.0 << 4.0 << false << true;
    // In container coordinates the control's position is taken off first: 31 - 30 = 1 is inside,
    // 30 - 30 = 0 and 49 - 30 = 19 are not.
    QTest::newRow("container left edge") << 30.0 << 4.0 << false << false;
    QTest::newRow("container right edge") << 49.0 << 4.0 << false << false;
    QTest::newRow("own coordinates taken as container ones") << 5.0 << 5.0 << false << false;
}

void TestToolbar::pointInControl()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, relative);
    QFETCH(bool, inside);
    // Set by hand here; in use, a press on a button records it.
    HitTestControl() = toolbar->imgToolbar(1);
    // The numbers in the table hold for this geometry only, so it is checked before they are used.
    QCOMPARE(toolbar->imgToolbar(1)->geometry(), QRect(30, 3, 19, 18));
    QCOMPARE(PointInControl(x, y, relative), inside);
    // Without a control no point is inside, not even those of the rows that were inside a moment
    // ago. It also leaves the shared pointer empty.
    HitTestControl() = nullptr;
    QVERIFY(!PointInControl(x, y, relative));
}

void TestToolbar::tips_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("tip");
    // The position in this list is the button's index, so the order must follow the toolbar.
    const char* tips[Toolbar::ButtonCount] = {
        "Experimenter",
        "Game",
        "Shows you the help for each thing you click.",
        "Inserts a triangle.",
        "Inserts a quadrilateral.",
        "Draws free form shape.",
        "Draws a mirror.",
        "Runs the experiment.",
        "Sends an object to the back.",
        "Brings an object to the front.",
        "Deletes an object.",
        "Rotates an object.",
        "Edit an object's vertices.",
        "Shifts or moves an object.",
        "Starts a new experiment.",
        "Opens a saved experiment.",
        "Saves the current experiment to disk.",
    };
    for (int i = 0; i < Toolbar::ButtonCount; ++i) QTest::addRow("%d", i) << i << QString::fromLatin1(tips[i]);
}

void TestToolbar::tips()
{
    QFETCH(int, button);
    QFETCH(QString, tip);
    // A disabled button shows no tip, so Run needs an object for its row.
    ExperimentScene().append(mirror(10));
    ShowExperimenterButtons();
    ToolbarButton* b = toolbar->imgToolbar(button);
    QTest::mouseMove(b, QPoint(5, 5));
    // The status line puts a space before its text. The check is repeated for a while because the
    // tip need not be there as soon as the move returns.
    QTRY_COMPARE(status(), QStringLiteral(" ") + tip);

    // A drawing's text stays while the mouse passes over the toolbar.
    for (int16_t mode : {int16_t(1), int16_t(3), int16_t(-1)}) {
        // Any of these modes other than 0 must hold the text, the negative one included.
        SetStatusText(QStringLiteral("Drawing Mirror: Click 2 places. Press 'Esc' to Cancel. (1/2)"));
        state().EditorMode = mode;
        // Two different points make sure that the mouse really moves, in the first round after (5,
        // 5) and in later ones after (6, 6).
        QTest::mouseMove(b, QPoint(8, 8));
        QTest::mouseMove(b, QPoint(6, 6));
        // This checks that nothing changes, so waiting for a match would prove nothing: pending
        // events are handled first, then the text is compared once.
        QCoreApplication::processEvents();
        QCOMPARE(status(), QStringLiteral(" Drawing Mirror: Click 2 places. Press 'Esc' to Cancel. (1/2)"));
    }
}

void TestToolbar::readyOverStripAndStatusBar_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("empty part of the toolbar") << "toolbar";
    QTest::newRow("a hidden button's place") << "hidden";
    QTest::newRow("a disabled button") << "disabled";
    QTest::newRow("status bar") << "bar";
    QTest::newRow("status line") << "line";
}

void TestToolbar::readyOverStripAndStatusBar()
{
    QFETCH(QString, where);
    QWidget* target = toolbar;
    // To the right of the last button, which begins at 6456 twips, about pixel 430, and is 19
    // pixels wide.
    QPoint at(600, 20);
    // Nothing has shown the Experimenter's buttons yet, so the place of button 12 is empty strip.
    if (where == QLatin1String("hidden")) at = toolbar->imgToolbar(12)->geometry().center();
    if (where == QLatin1String("disabled")) {
        // Run without objects: a disabled button has no tip.
        ShowExperimenterButtons();
        QVERIFY(!toolbar->ButtonEnabled(7));
        at = toolbar->imgToolbar(7)->geometry().center();
    }
    if (where == QLatin1String("bar")) target = window->picStatusBar, at = QPoint(3, 3);
    if (where == QLatin1String("line")) target = window->lblStatus, at = QPoint(40, 5);
    // Guards the fixed points above: one outside its target would test nothing.
    QVERIFY(target->rect().contains(at));

    SetStatusText(QStringLiteral("Draw your ray of light to begin running your experiment."));
    // With a mode other than 0 the prompt must survive the mouse; the same kind of move with mode
    // 0 then brings "Ready".
    state().EditorMode = 3;
    QTest::mouseMove(target, at);
    QTest::mouseMove(target, at + QPoint(1, 0));
    QCoreApplication::processEvents();
    QCOMPARE(status(), QStringLiteral(" Draw your ray of light to begin running your experiment."));

    state().EditorMode = 0;
    // A third point, so that this is again a real move.
    QTest::mouseMove(target, at + QPoint(2, 0));
    QTRY_COMPARE(status(), QStringLiteral(" Ready"));
}

void TestToolbar::switchingRules()
{
    // Writes one character for each button, from 0 on: '-' hidden, 'E' enabled, 'd' visible but
    // disabled. Hidden is tested first, so the string does not tell whether a hidden button is
    // enabled.
    auto enabled = [this] {
        QString s;
        for (int i = 0; i < Toolbar::ButtonCount; ++i)
            s += !toolbar->ButtonVisible(i) ? QLatin1Char('-') : toolbar->ButtonEnabled(i) ? QLatin1Char('E') : QLatin1Char('d');
        return s;
    };
    // Activated with an empty experiment: everything but Run.
    ShowExperimenterButtons();
    QCOMPARE(enabled(), QStringLiteral("EEEEEEEdEEEEEEEEE"));
    // Drawing: 3 to 7 off; when it ends Run stays off without objects.
    DisableDrawingButtons();
    // The literal is split after button 7, the last of the group that drawing turns off.
    QCOMPARE(enabled(), QStringLiteral("EEEddddd" "EEEEEEEEE"));
    EnableDrawingButtons();
    QCOMPARE(enabled(), QStringLiteral("EEEEEEEdEEEEEEEEE"));
    // An object stored: Run on.
    ExperimentScene().append(mirror(10));
    EnableRunButtonWithObjects();
    QCOMPARE(enabled(), QStringLiteral("EEEEEEEEEEEEEEEEE"));
    DisableDrawingButtons();
    EnableDrawingButtons();
    QCOMPARE(enabled(), QStringLiteral("EEEEEEEEEEEEEEEEE"));
    // Nothing takes Run away when the last object goes.
    ExperimentScene() = ExperimentSceneRecord{};
    // The call only ever turns Run on; with an empty scene it leaves the button as it is.
    EnableRunButtonWithObjects();
    QCOMPARE(enabled(), QStringLiteral("EEEEEEEEEEEEEEEEE"));
    // Activated again while the Run Window is open: no drawing buttons.
    ExperimentScene().append(mirror(10));
    HideExperimenterButtons();
    QCOMPARE(enabled(), QStringLiteral("EEE--------------"));
    // With true, buttons 3 to 7 appear but stay disabled, Run included, although an object is
    // stored.
    ShowExperimenterButtons(true);
    QCOMPARE(enabled(), QStringLiteral("EEEddddd" "EEEEEEEEE"));
    HideExperimenterButtons();
    // The plain call after hiding enables the group again, so nothing of the earlier true is
    // remembered.
    ShowExperimenterButtons();
    QCOMPARE(enabled(), QStringLiteral("EEEEEEEEEEEEEEEEE"));
    // The widgets follow.
    QVERIFY(toolbar->imgToolbar(16)->isVisible());
    HideExperimenterButtons();
    QVERIFY(!toolbar->imgToolbar(16)->isVisible());
    // Hiding a button disables its widget as well.
    QVERIFY(!toolbar->imgToolbar(16)->isEnabled());
}

QTEST_MAIN(TestToolbar)
#include "tst_toolbar.moc"
