// The object context menu: its items, chosen with the mouse on the real popup, acting on
// the picked object, with the refusals of the shift, the index prompt and the dialogs.

#include "appinfo.h"
#include "editvertices.h"
#include "frame_testing.h"
#include "geometry.h"
#include "helpers.h"
#include "popupmenus.h"
#include "raybench.h"
#include "rotation.h"
#include "scene.h"
#include "scenefixtures.h"
#include "state.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace raybench;
using frame::testing::MsgBoxExAnswer;
using frame::testing::RecordingHelpEngine;
using frame::testing::ScriptedDialogs;
using frame::testing::TempProgramFolder;

namespace {

using Points = QList<QPoint>;

// The tag ends up as the last word of the type text and is the object's identity in these tests:
// it travels with the object when the scene is reordered, while its position in the scene does
// not.
SceneObject makeObject(const Points& points, int tag, float index = 1.5f)
{
    return raybench::testing::MakeObject(points, index, QStringLiteral("Transparent Triangle %1").arg(tag));
}

// n small triangles side by side, told apart by their type text's number.
void rowOfObjects(int n)
{
    ExperimentScene() = ExperimentSceneRecord{};
    // Neighbours stand 20 pixels apart: object 1 spans x = 40 to 60, object 2 spans 80 to 100,
    // object 3 spans 120 to 140. The shift and vertex tests depend on these exact places for what
    // crosses and what does not.
    for (int i = 1; i <= n; ++i) {
        const int x = 40 * i;
        ExperimentScene().append(makeObject({{x, 100}, {x + 20, 100}, {x + 10, 115}}, i));
    }
}

// The tags from the first object to the last, each parsed from the last word of the type text.
// This still works after an index change, which replaces only the first word.
QList<int> order()
{
    QList<int> out;
    for (int i = 1; i <= ExperimentScene().ObjectCount; ++i)
        out << ExperimentScene().at(i).ObjectType.section(QLatin1Char(' '), -1).toInt();
    return out;
}

// Object and vertex numbers both start at 1, so the loop runs up to and including NumVertices and
// never reads slot 0.
Points verticesOf(int k)
{
    Points out;
    const SceneObject& o = ExperimentScene().at(k);
    for (int i = 1; i <= o.NumVertices; ++i) out << QPoint(o.X[size_t(i)], o.Y[size_t(i)]);
    return out;
}

// A popup is a top-level widget of its own, so it is looked for there by object name. The
// visibility test matters because a menu object can exist while it is not popped up.
QMenu* openMenu()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible() && m->objectName() == QLatin1String("mnuChangeObject"))
            return m;
    return nullptr;
}

// Runs the check on the menu once it has popped up, then picks the item with the mouse
// button given (or closes the menu with Esc when there is no item).
void whenMenuOpens(const QString& item, Qt::MouseButton button = Qt::LeftButton,
                   std::function<void(QMenu*)> check = {})
{
    // Must be called before the menu is opened. The tests check results as soon as the opening
    // call returns, so the menu has to be answered from a timer that fires while that call is
    // still running.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, item, button, check] {
        QMenu* menu = openMenu();
        if (!menu) return;
        // Stopped before anything else, because the check or the click may process events, and
        // another tick would then act on the menu a second time. The timer is deleted later, not
        // here, since this lambda is running from its signal and belongs to that connection.
        timer->stop();
        timer->deleteLater();
        if (check) check(menu);
        if (item.isEmpty()) {
            QTest::keyClick(menu, Qt::Key_Escape);
            return;
        }
        QAction* action = menu->findChild<QAction*>(item);
        QVERIFY(action);
        // A click at the item's place, not a trigger of the action, so the menu's own handling of
        // the mouse button takes part. The row that uses the right button depends on this.
        QTest::mouseClick(menu, button, {}, menu->actionGeometry(action).center());
    });
    timer->start();
}

// Acts on the modal dialog of type T once it is open.
template <class T>
void whenModal(std::function<void(T*)> act)
{
    // Like whenMenuOpens, this is armed before the call that leads to the dialog. While no modal
    // widget is open, or one of another type is, the cast gives null and the timer keeps polling,
    // so it can wait through the context menu that comes first.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog) return;
        timer->stop();
        timer->deleteLater();
        act(dialog);
    });
    timer->start();
}

}  // namespace

// Each test sets up a scene, queues the scripted answers, arms a timer for the menu and if needed
// one for a dialog, and then opens the menu. Answers and timers must be in place before choose(),
// because everything up to the closing of the last dialog happens inside it.
class TestContextMenu : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and each data row, so all of them begin with a new window. setIndex
    // needs that: it expects the welcome text still on the status line after most answers.
    void init()
    {
        ResetState();
        frame::ResetFrameState();
        frame::InitAppInfo(frame::Program::Raybench);
        folder = std::make_unique<TempProgramFolder>();
        window = std::make_unique<Raybench>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        dialogs = std::make_unique<ScriptedDialogs>();
        ExperimentScene() = ExperimentSceneRecord{};
    }
    // Releases in the reverse of the order in init: the dialogs, then the window, then the folder.
    // The members are declared so that their destruction would follow the same order.
    void cleanup()
    {
        dialogs.reset();
        window.reset();
        folder.reset();
        ExperimentScene() = ExperimentSceneRecord{};
        frame::ResetFrameState();
    }

    void theMenu();
    void dismissedMenuDoesNothing();
    void secondClickAtTheRightEdgeChoosesNothing();
    void reorderAndDelete_data();
    void reorderAndDelete();
    void shift_data();
    void shift();
    void refusedShiftIsVisibleThenUndone();
    void setIndex_data();
    void setIndex();
    void setIndexHelpAsksAgain();
    void rotateOpensAtThePickedObject();
    void editVerticesOpensAtThePickedObject();

private:
    // Arms the answer first and then opens the menu for the object, numbered from 1. An empty item
    // closes the menu with Esc.
    void choose(int16_t object, const QString& item, Qt::MouseButton button = Qt::LeftButton)
    {
        whenMenuOpens(item, button);
        ShowObjectContextMenu(object, window->mapToGlobal(QPoint(200, 200)));
    }
    // The label's text as shown, including the blank that statusLineText puts in front, hence "
    // Ready" in the expected values.
    QString status() const { return window->lblStatus->text(); }

    std::unique_ptr<TempProgramFolder> folder;
    std::unique_ptr<Raybench> window;
    std::unique_ptr<ScriptedDialogs> dialogs;
};

void TestContextMenu::theMenu()
{
    rowOfObjects(2);
    QStringList names;
    QStringList captions;
    QString title;
    QString formName;
    QString formCaption;
    // Starts as true so that the test fails if the check on the open menu never ran.
    bool formShown = true;
    whenMenuOpens(QString(), Qt::LeftButton, [&](QMenu* menu) {
        title = menu->title();
        // Separators are actions too and would appear here as extra entries, so the exact lists
        // below also establish that the menu has none. The values are gathered while the menu is
        // open and compared after it has closed.
        for (QAction* a : menu->actions()) {
            names << a->objectName();
            captions << a->text();
        }
        QWidget* form = menu->parentWidget();
        formName = form->objectName();
        formCaption = form->windowTitle();
        formShown = form->isVisible();
    });
    ShowObjectContextMenu(1, window->mapToGlobal(QPoint(100, 100)));
    QCOMPARE(title, QStringLiteral("&mnuChangeObject"));
    QCOMPARE(names, (QStringList{"mnuSendtoBack", "mnuBringtoFront", "mnuDeleteObject", "mnuRotateObject",
                                 "mnuEditVertices", "mnuShiftObject", "mnuSetRefractionIndex"}));
    QCOMPARE(captions, (QStringList{"Send to &Back...", "Bring to &Front...", "&Delete Object...", "Rotate Ob&ject...",
                                    "Edit &Vertices...", "&Shift Object...", "Set Index of Refraction..."}));
    QCOMPARE(formName, QStringLiteral("PopupMenus"));
    QCOMPARE(formCaption, QStringLiteral("frmPopupMenus"));
    QVERIFY(!formShown);
}

void TestContextMenu::dismissedMenuDoesNothing()
{
    rowOfObjects(3);
    choose(2, QString());
    QCOMPARE(order(), (QList<int>{1, 2, 3}));
    QVERIFY(dialogs->messages.isEmpty());
    QVERIFY(dialogs->msgBoxExRequests.isEmpty());
}

// Near the screen's right edge the menu opens to the left of the pointer: a second
// right-click without a move lands beside the menu, not on "Send to Back...".
void TestContextMenu::secondClickAtTheRightEdgeChoosesNothing()
{
    rowOfObjects(3);
    const QRect area = window->screen()->availableGeometry();
    // QRect::right() is the last column inside the area, so 1 is added to get the edge itself.
    // With an area from 0 to 1023 the pointer is at x = 1004, which leaves too little room for the
    // menu on its right.
    const QPoint pointer(area.right() + 1 - 20, area.top() + 200);
    QString under;
    bool opened = false;
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [&, timer] {
        QMenu* menu = openMenu();
        if (!menu) return;
        timer->stop();
        timer->deleteLater();
        opened = true;
        // Read before the click, which may close the menu. Beside the menu actionAt gives null and
        // the text stays empty; otherwise the text names the item that was hit.
        if (QAction* a = menu->actionAt(menu->mapFromGlobal(pointer))) under = a->text();
        QTest::mouseClick(menu, Qt::RightButton, {}, menu->mapFromGlobal(pointer));
        // The menu has to be closed in any case, or the call that opened it would not return.
        if (menu->isVisible()) QTest::keyClick(menu, Qt::Key_Escape);
    });
    timer->start();
    ShowObjectContextMenu(3, pointer);
    // Without this the test would also pass if the menu had never appeared, since the order and
    // the empty text would be the same.
    QVERIFY(opened);
    QCOMPARE(order(), (QList<int>{1, 2, 3}));
    QCOMPARE(under, QString());
}

void TestContextMenu::reorderAndDelete_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("picked");
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("mouseButton");
    QTest::addColumn<QList<int>>("after");
    // The picked object changes places with the first one and the others stay: 1 2 3 4 5 becomes 3
    // 2 1 4 5. Moving it and closing the gap would give 3 1 2 4 5. Bringing to the front likewise
    // exchanges it with the last, so 2 and 5 swap in the next row.
    QTest::newRow("send 3 of 5 to back") << 5 << 3 << "mnuSendtoBack" << int(Qt::LeftButton) << QList<int>{3, 2, 1, 4, 5};
    QTest::newRow("bring 2 of 5 to front") << 5 << 2 << "mnuBringtoFront" << int(Qt::LeftButton)
                                           << QList<int>{1, 5, 3, 4, 2};
    QTest::newRow("delete 2 of 4") << 4 << 2 << "mnuDeleteObject" << int(Qt::LeftButton) << QList<int>{1, 3, 4};
    QTest::newRow("delete the only one") << 1 << 1 << "mnuDeleteObject" << int(Qt::LeftButton) << QList<int>{};
    // Items are chosen with either mouse button.
    QTest::newRow("right button chooses too") << 3 << 3 << "mnuSendtoBack" << int(Qt::RightButton)
                                              << QList<int>{3, 2, 1};
}

void TestContextMenu::reorderAndDelete()
{
    QFETCH(int, count);
    QFETCH(int, picked);
    QFETCH(QString, item);
    QFETCH(int, mouseButton);
    QFETCH(QList<int>, after);
    rowOfObjects(count);
    choose(static_cast<int16_t>(picked), item, Qt::MouseButton(mouseButton));
    QCOMPARE(order(), after);
    QCOMPARE(int(ExperimentScene().ObjectCount), int(after.size()));
    // Objects are counted from 1 and element 0 is a filler, so the container is one longer than
    // the count. After the only object is deleted, the count is 0 and the size 1.
    QCOMPARE(ExperimentScene().Objects.size(), size_t(after.size() + 1));
    // No confirmation, not even for a delete.
    QVERIFY(dialogs->messages.isEmpty());
    QVERIFY(dialogs->msgBoxExRequests.isEmpty());
}

void TestContextMenu::shift_data()
{
    QTest::addColumn<QList<MsgBoxExAnswer>>("answers");
    QTest::addColumn<int>("asked");
    QTest::addColumn<Points>("after");
    QTest::addColumn<QString>("message");
    // Object 2 is the triangle (80, 100), (100, 100), (90, 115); object 3 lies 40 pixels right.
    const Points start{{80, 100}, {100, 100}, {90, 115}};
    const QString refused = QStringLiteral(
        "The object cannot intersect any other objects. Raybench will move it back to its original position.");
    QTest::newRow("down by 50") << QList<MsgBoxExAnswer>{{1, QStringLiteral("0")}, {1, QStringLiteral("50")}} << 2
                                << Points{{80, 150}, {100, 150}, {90, 165}} << QString();
    // The sum is rounded, not the shift. For y, 100 - 0.5 = 99.5 goes to 100 and 115 - 0.5 = 114.5
    // goes to 114; a shift rounded first would be 0 and leave 115. For x, 80.5, 100.5 and 90.5 all
    // go back down to the even number.
    QTest::newRow("halves to even") << QList<MsgBoxExAnswer>{{1, QStringLiteral("0.5")}, {1, QStringLiteral("-0.5")}}
                                    << 2 << Points{{80, 100}, {100, 100}, {90, 114}} << QString();
    QTest::newRow("empty texts shift by 0") << QList<MsgBoxExAnswer>{{1, QString()}, {1, QString()}} << 2 << start
                                            << QString();
    // Moves the triangle to (110, 105), (130, 105), (120, 120). Its top edge then cuts the left
    // edge of object 3, which runs from (120, 100) to (130, 115), near x = 123.
    QTest::newRow("onto the next object is refused")
        << QList<MsgBoxExAnswer>{{1, QStringLiteral("30")}, {1, QStringLiteral("5")}} << 2 << start << refused;
    // Button 2 wins over the typed text, and the y prompt is not shown.
    QTest::newRow("cancel at x") << QList<MsgBoxExAnswer>{{2, QStringLiteral("50")}} << 1 << start << QString();
    // The x shift of 50 was already accepted, yet nothing moves: the shift is applied only when
    // both prompts were answered with OK.
    QTest::newRow("cancel at y") << QList<MsgBoxExAnswer>{{1, QStringLiteral("50")}, {2, QStringLiteral("5")}} << 2
                                 << start << QString();
}

void TestContextMenu::shift()
{
    QFETCH(QList<MsgBoxExAnswer>, answers);
    QFETCH(int, asked);
    QFETCH(Points, after);
    QFETCH(QString, message);
    rowOfObjects(3);
    const SceneObject before = ExperimentScene().at(2);
    dialogs->msgBoxExAnswers = answers;
    choose(2, QStringLiteral("mnuShiftObject"));

    QCOMPARE(dialogs->msgBoxExRequests.size(), asked);
    const QString prompts[2] = {QStringLiteral("Enter the shift for the x-coordinates:"),
                                QStringLiteral("Enter the shift for the y-coordinates:")};
    for (int i = 0; i < asked; ++i) {
        const auto& r = dialogs->msgBoxExRequests[i];
        QCOMPARE(r.Prompt, prompts[i]);
        QCOMPARE(r.Title, QStringLiteral("Shift Object..."));
        QCOMPARE(r.ShowInput, int16_t(-1));
        QCOMPARE(r.InputText, QString());
        QCOMPARE(r.ButtonCount, int16_t(2));
        QCOMPARE(r.Button1Caption, QStringLiteral("&OK"));
        QCOMPARE(r.Button2Caption, QStringLiteral("&Cancel"));
    }
    QCOMPARE(verticesOf(2), after);
    const SceneObject& o = ExperimentScene().at(2);
    if (message.isEmpty()) {
        QVERIFY(dialogs->messages.isEmpty());
        // Recomputes centre and width from the vertices as they are now. A shift that moved the
        // vertices but left the derived values stale would fail here.
        SceneObject expected = o;
        ComputeCenterAndMaxWidth(expected);
        QCOMPARE(o.CenterX, expected.CenterX);
        QCOMPARE(o.CenterY, expected.CenterY);
        QCOMPARE(o.MaxWidth, expected.MaxWidth);
    } else {
        QCOMPARE(dialogs->messages.size(), 1);
        QCOMPARE(dialogs->messages[0].prompt, message);
        QCOMPARE(dialogs->messages[0].icon(), int(frame::vbExclamation));
        QCOMPARE(dialogs->messages[0].title, QStringLiteral("Raybench"));
        // Put back exactly.
        QCOMPARE(o.X, before.X);
        QCOMPARE(o.Y, before.Y);
        QCOMPARE(o.CenterX, before.CenterX);
        QCOMPARE(o.CenterY, before.CenterY);
        QCOMPARE(o.MaxWidth, before.MaxWidth);
    }
}

void TestContextMenu::refusedShiftIsVisibleThenUndone()
{
    rowOfObjects(3);
    dialogs->msgBoxExAnswers = {{1, QStringLiteral("30")}, {1, QStringLiteral("5")}};
    Points whileAsked;
    bool crossedWhileAsked = false;
    // Runs while the refusal is being shown, the only moment at which the moved position can be
    // observed. The object is therefore moved first, tested in place, and put back only after the
    // message.
    dialogs->onMessage = [&](const frame::MessageBoxCall&) {
        whileAsked = verticesOf(2);
        crossedWhileAsked = ObjectCrossesOthers(2);
    };
    choose(2, QStringLiteral("mnuShiftObject"));
    QCOMPARE(whileAsked, (Points{{110, 105}, {130, 105}, {120, 120}}));
    QVERIFY(crossedWhileAsked);
    QCOMPARE(verticesOf(2), (Points{{80, 100}, {100, 100}, {90, 115}}));
    QVERIFY(!ObjectCrossesOthers(2));
}

void TestContextMenu::setIndex_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("index");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("statusText");
    const QString invalid =
        QStringLiteral("Invalid Index of Refraction. Index of Refraction must be between 1 and 32767 or 0.");
    const QString welcome = QStringLiteral(" Welcome to Raybench!! By Vaskorin.");
    // An accepted or refused value leaves the status line alone, so the welcome text remains. Only
    // the cancel row expects the idle text.
    QTest::newRow("the offered 1.33") << 1 << "1.33" << 1.33f << QString() << welcome;
    QTest::newRow("0 makes a mirror") << 1 << "0" << 0.0f << QString() << welcome;
    QTest::newRow("1") << 1 << "1" << 1.0f << QString() << welcome;
    QTest::newRow("32767") << 1 << "32767" << 32767.0f << QString() << welcome;
    // An empty text reads as 0, which is a valid index, so OK on an emptied box turns the object
    // into a mirror and gives no refusal.
    QTest::newRow("empty text counts as 0") << 1 << "" << 0.0f << QString() << welcome;
    QTest::newRow("leading number") << 1 << "2.4 glass" << 2.4f << QString() << welcome;
    // The valid values are 0 and the range 1 to 32767 with both ends included. This row falls in
    // the gap between 0 and 1, the next two just outside on either side; all three keep the old
    // 1.5.
    QTest::newRow("0.5 refused") << 1 << "0.5" << 1.5f << invalid << welcome;
    QTest::newRow("-1 refused") << 1 << "-1" << 1.5f << invalid << welcome;
    QTest::newRow("32768 refused") << 1 << "32768" << 1.5f << invalid << welcome;
    QTest::newRow("cancel") << 2 << "2" << 1.5f << QString() << " Ready";
}

void TestContextMenu::setIndex()
{
    QFETCH(int, button);
    QFETCH(QString, text);
    QFETCH(float, index);
    QFETCH(QString, message);
    QFETCH(QString, statusText);
    rowOfObjects(3);
    dialogs->msgBoxExAnswers = {{int16_t(button), text}};
    choose(3, QStringLiteral("mnuSetRefractionIndex"));

    // Asked once, refusal or not.
    QCOMPARE(dialogs->msgBoxExRequests.size(), 1);
    const auto& r = dialogs->msgBoxExRequests[0];
    QCOMPARE(r.Prompt, QStringLiteral("Enter the index of refraction of the object you just drawn (0 = Mirror, "
                                      "1-32767 = Transparent Object):"));
    QCOMPARE(r.Title, QStringLiteral("Enter index of refraction"));
    QCOMPARE(r.ShowInput, int16_t(-1));
    QCOMPARE(r.InputText, QStringLiteral("1.33"));
    QCOMPARE(r.ButtonCount, int16_t(3));
    QCOMPARE(r.Button1Caption, QStringLiteral("OK"));
    QCOMPARE(r.Button2Caption, QStringLiteral("Cancel"));
    QCOMPARE(r.Button3Caption, QStringLiteral("Help"));

    QCOMPARE(ExperimentScene().at(3).RefractionIndex, index);
    // The type's word follows the index; the shape stays.
    QCOMPARE(ExperimentScene().at(3).ObjectType,
             index == 0.0f ? QStringLiteral("Reflective Triangle 3") : QStringLiteral("Transparent Triangle 3"));
    // The neighbour keeps its index, so the change reached the picked object only.
    QCOMPARE(ExperimentScene().at(2).RefractionIndex, 1.5f);
    if (message.isEmpty()) {
        QVERIFY(dialogs->messages.isEmpty());
    } else {
        QCOMPARE(dialogs->messages.size(), 1);
        QCOMPARE(dialogs->messages[0].prompt, message);
        QCOMPARE(dialogs->messages[0].icon(), int(frame::vbInformation));
        QCOMPARE(dialogs->messages[0].title, QStringLiteral("Raybench"));
    }
    QCOMPARE(status(), statusText);
}

void TestContextMenu::setIndexHelpAsksAgain()
{
    rowOfObjects(1);
    RecordingHelpEngine help;
    frame::frameState().HelpFile = folder->file(QStringLiteral("RAYBENCH.HLP"));
    // Button 3 is Help. The 7 typed along with it is dropped: the prompt returns with 1.33, and
    // only the text given with OK counts, so the index ends as 2.
    dialogs->msgBoxExAnswers = {{3, QStringLiteral("7")}, {3, QString()}, {1, QStringLiteral("2")}};
    choose(1, QStringLiteral("mnuSetRefractionIndex"));
    QCOMPARE(dialogs->msgBoxExRequests.size(), 3);
    // Each time with the offered value again.
    for (const auto& r : dialogs->msgBoxExRequests) QCOMPARE(r.InputText, QStringLiteral("1.33"));
    QCOMPARE(help.calls.size(), 2);
    QCOMPARE(help.calls[0].command, int32_t(frame::HELP_CONTENTS));
    QCOMPARE(ExperimentScene().at(1).RefractionIndex, 2.0f);
}

void TestContextMenu::rotateOpensAtThePickedObject()
{
    // Object 2 turned by 90 degrees would cross object 3: Done asks, Yes undoes the turn.
    ExperimentScene() = ExperimentSceneRecord{};
    ExperimentScene().append(makeObject({{10, 10}, {30, 10}, {20, 25}}, 1));
    // A bar of 40 by 4 pixels centred on (100, 100). Lying flat it ends at y = 102, clear of
    // object 3, which starts at y = 112. Upright it covers x = 98 to 102 and y = 80 to 120 and so
    // runs through object 3.
    ExperimentScene().append(makeObject({{80, 98}, {120, 98}, {120, 102}, {80, 102}}, 2));
    ExperimentScene().append(makeObject({{95, 112}, {105, 112}, {105, 118}, {95, 118}}, 3));
    const Points bar = verticesOf(2);
    int openedAt = 0;
    bool closedAfterYes = false;
    Points turned;
    dialogs->answers = {frame::vbYes};
    // Two timers are now waiting, this one for the dialog and the one in choose() for the menu.
    // This one finds nothing until the menu item has opened the dialog.
    whenModal<Rotation>([&](Rotation* dlg) {
        openedAt = dlg->CurrentObject;
        // The combo box counts from 0 and CurrentObject from 1, so object 2 is row 1.
        QCOMPARE(dlg->cmbObject->currentIndex(), 1);
        dlg->hsbRotation->setValue(90);
        // Read before Done is clicked: moving the scroll bar already turns the object in the
        // scene, and the Yes answer will undo it.
        turned = verticesOf(2);
        QTest::mouseClick(dlg->cmdDone, Qt::LeftButton);
        closedAfterYes = !dlg->isVisible();
    });
    choose(2, QStringLiteral("mnuRotateObject"));
    QCOMPARE(openedAt, 2);
    // An offset (dx, dy) from the centre becomes (-dy, dx). The first corner (80, 98) has the
    // offset (-20, -2), which turns into (2, -20) and gives (102, 80).
    QCOMPARE(turned, (Points{{102, 80}, {102, 120}, {98, 120}, {98, 80}}));
    QVERIFY(closedAfterYes);
    QCOMPARE(dialogs->messages.size(), 1);
    QCOMPARE(dialogs->messages[0].prompt,
             QStringLiteral("There cannot be any intersections. Revert back to original rotation?"));
    QCOMPARE(verticesOf(2), bar);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestContextMenu::editVerticesOpensAtThePickedObject()
{
    rowOfObjects(3);
    const Points before = verticesOf(2);
    int openedAt = 0;
    QStringList lines;
    // Vertex 2 of object 2 moved into object 3: refused, nothing changes.
    dialogs->msgBoxExAnswers = {{1, QStringLiteral("135")}, {1, QStringLiteral("105")}};
    whenModal<EditVertices>([&](EditVertices* dlg) {
        openedAt = dlg->CurrentObject;
        for (int i = 0; i < dlg->lstVertices->count(); ++i) lines << dlg->lstVertices->item(i)->text();
        // Called directly with the vertex number, counted from 1, so no list row has to be
        // selected. The scripted answers serve its prompts, and OK then closes the dialog so that
        // choose() can return.
        dlg->EditVertex(2);
        QTest::mouseClick(dlg->cmdOK, Qt::LeftButton);
    });
    choose(2, QStringLiteral("mnuEditVertices"));
    QCOMPARE(openedAt, 2);
    QCOMPARE(lines, (QStringList{"(80,100)", "(100,100)", "(90,115)"}));
    QCOMPARE(dialogs->messages.size(), 1);
    QCOMPARE(dialogs->messages[0].prompt, QStringLiteral("The object may not intersect any OTHER OBJECT and also itself!!"));
    QCOMPARE(verticesOf(2), before);
    QVERIFY(!QApplication::activeModalWidget());
}

// Supplies main() with a QApplication, which the windows and menus need. The moc file is included
// after it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestContextMenu)
#include "tst_contextmenu.moc"
