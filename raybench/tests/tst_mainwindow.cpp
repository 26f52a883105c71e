// The main window: menus, status line, the maximised rule, closing, the Window menu.

#include "appinfo.h"
#include "frame_testing.h"
#include "helpers.h"
#include "platform/helpengine.h"
#include "raybench.h"
#include "state.h"
#include "statusbar.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTextBrowser>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <memory>

using namespace raybench;
using frame::testing::EndRecorder;
using frame::testing::RecordingHelpEngine;
using frame::testing::ScriptedDialogs;
using frame::testing::TempProgramFolder;

namespace {

// A child window that can refuse to close, and tells when it is asked.
class Child : public QWidget {
public:
    // Read at each close request, so a test can set it after the window is already on screen.
    bool refuse = false;
    // Runs before the answer is given, also when the close is then refused. Left empty, it is
    // skipped.
    std::function<void()> onClose;

protected:
    // QMdiSubWindow asks its inner widget to close first and stays open if the event is ignored.
    // That makes this the place where one child can hold up the main window's close.
    void closeEvent(QCloseEvent* event) override
    {
        if (onClose) onClose();
        if (refuse)
            event->ignore();
        else
            event->accept();
    }
};

// The MDI area takes ownership of the sub window, which in turn owns the Child. A sub window that
// addSubWindow makes itself is deleted on close, so the returned pointer and the one put in child
// are good until then; hold them in a QPointer if the window may close before they are used.
QMdiSubWindow* addChild(Raybench& w, const QString& title, Child** child = nullptr)
{
    auto* c = new Child;
    c->setWindowTitle(title);
    c->resize(200, 150);
    QMdiSubWindow* sub = w.mdiArea()->addSubWindow(c);
    sub->show();
    if (child) *child = c;
    return sub;
}

// One menu entry as menuTree compares it. A separator has the caption "-", and an entry without a
// shortcut has an empty QKeySequence, which is what {} gives in the tables below.
struct MenuItem {
    QString name;
    QString caption;
    QKeySequence shortcut;
};

// Reads the entries in menu order, separators included, so a moved or missing separator shows up
// as a difference like any other.
QList<MenuItem> itemsOf(const QMenu* menu)
{
    QList<MenuItem> items;
    for (const QAction* a : menu->actions()) {
        // These entries depend on which child windows are open, so they are left out of the
        // comparison with the fixed table.
        if (a->objectName().startsWith(QLatin1String("mnuWindowList"))) continue;  // the window list
        items << MenuItem{a->objectName(), a->isSeparator() ? QStringLiteral("-") : a->text(), a->shortcut()};
    }
    return items;
}

}  // namespace

// Lets the list travel through a test data column, which addColumn and QFETCH need. The macro has
// to stand at global scope, after the type and before its first use.
Q_DECLARE_METATYPE(QList<MenuItem>)

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each data row, so no row sees
    // settings left by the one before. HelpFile is set last, after the resets and once the new
    // folder exists to give its path.
    void init()
    {
        ResetState();
        frame::ResetFrameState();
        frame::InitAppInfo(frame::Program::Raybench);
        folder = std::make_unique<TempProgramFolder>();
        frame::frameState().HelpFile = folder->file(QStringLiteral("RAYBENCH.HLP"));
    }
    // Runs after each row, also when a check failed and the test returned early.
    void cleanup()
    {
        folder.reset();
        frame::ResetFrameState();
    }

    void menuTree_data();
    void menuTree();
    void menusShownAtStart();
    void helpItemsCallTheHelpEngine_data();
    void helpItemsCallTheHelpEngine();
    void fileEditingTopicOpensFromHelp();
    void laterCommandsDoNothingYet();
    void statusText_data();
    void statusText();
    void statusTextWithoutMainWindow();
    void statusBarLook();
    void aboutWritesTheStatusLine();
    void alwaysMaximized();
    void childRefusingStopsTheClose();
    void exitClosesChildrenFirstAndEnds();
    void toolbarFollowsTheSetting_data();
    void toolbarFollowsTheSetting();
    void windowMenuArranges();
    void windowMenuListsChildren();

private:
    // Replaced in init() for each row and dropped in cleanup(). The help path tests compare
    // against comes from it.
    std::unique_ptr<TempProgramFolder> folder;
};

// Each row is one menu: its object name, its title and its entries from top to bottom. The column
// names must match the QFETCH names in menuTree().
void TestMainWindow::menuTree_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QList<MenuItem>>("items");
    const auto ctrl = [](Qt::Key k) { return QKeySequence(Qt::CTRL | k); };

    QTest::newRow("Raybench") << "mnuRaybench" << "&Raybench"
                              << QList<MenuItem>{{"mnuExperimenter", "&Experimenter", ctrl(Qt::Key_E)},
                                                 {"mnuGame", "&Game", ctrl(Qt::Key_G)},
                                                 {"mnuOptions", "&Options...", {}},
                                                 {"mnuSeparator1", "-", {}},
                                                 {"mnuExit", "&Exit", {}}};
    QTest::newRow("Window") << "mnuWindow" << "&Window"
                            << QList<MenuItem>{{"mnuCascade", "&Cascade", {}},
                                               {"mnuTileH", "&Tile Horizontally", {}},
                                               {"mnuTileV", "&Tile Vertically", {}},
                                               {"mnuArrangeIcons", "&Arrange Icons", {}}};
    QTest::newRow("Help") << "mnuHelp" << "&Help"
                          << QList<MenuItem>{{"mnuHelpTopics", "&Help Topics", {}},
                                             {"mnuContents", "&Contents", {}},
                                             {"mnuSearchforHelpon", "&Search for Help on...", {}},
                                             {"mnuRefractionIndexTable", "&Index of Refraction Table", {}},
                                             {"mnuHelponHelp", "&How to Use Help...", {}},
                                             {"mnuSeparator2", "-", {}},
                                             {"mnuAboutRaybench", "&About Raybench...", {}}};
    // The menu is mnuExperiment, while mnuExperimenter is the entry in the Raybench menu with the
    // same caption. In the same way mnuGameMenu is the menu and mnuGame the entry, so a lookup by
    // name must pick the right one.
    QTest::newRow("Experimenter")
        << "mnuExperiment" << "&Experimenter"
        << QList<MenuItem>{{"mnuDrawMirror", "Draw &Mirror", ctrl(Qt::Key_M)},
                           {"mnuDrawTriangle", "Draw &Triangle", ctrl(Qt::Key_T)},
                           {"mnuDrawQuad", "Draw &Quadrilateral", ctrl(Qt::Key_Q)},
                           {"mnuDrawPolygon", "Draw &Polygon", ctrl(Qt::Key_P)},
                           {"mnuReflectiveBorder", "&Insert Reflective Border", ctrl(Qt::Key_I)},
                           {"mnuExSep1", "-", {}},
                           {"mnuRunExperiment", "&Run Experiment...", ctrl(Qt::Key_R)},
                           {"mnuMainRefractionIndex", "Set Main Index of Refraction", {}},
                           {"mnuExSep2", "-", {}},
                           {"mnuSendtoBack", "Send to &Back...", ctrl(Qt::Key_B)},
                           {"mnuBringtoFront", "Bring to &Front...", ctrl(Qt::Key_F)},
                           {"mnuDeleteObject", "&Delete Object...", ctrl(Qt::Key_D)},
                           {"mnuRotateObject", "Rotate Ob&ject...", ctrl(Qt::Key_J)},
                           {"mnuEditVertices", "Edit &Vertices...", ctrl(Qt::Key_V)},
                           {"mnuShiftObject", "&Shift Object", ctrl(Qt::Key_S)},
                           {"mnuSetRefractionIndex", "Set Inde&x of Refraction", ctrl(Qt::Key_X)},
                           {"mnuExSep3", "-", {}},
                           {"mnuNewExperiment", "&New Experiment", ctrl(Qt::Key_N)},
                           {"mnuOpenExperiment", "&Open Experiment...", ctrl(Qt::Key_O)},
                           {"mnuSaveExperimentAs", "Save Experiment &As...", ctrl(Qt::Key_A)}};
    QTest::newRow("Game") << "mnuGameMenu" << "&Game"
                          << QList<MenuItem>{{"mnuGOpenGame", "&Open Game...", {}},
                                             {"mnuGSeparator1", "-", {}},
                                             {"mnuGRotateObject", "Rotate Ob&ject...", {}},
                                             {"mnuGShiftObject", "&Shift Object...", {}},
                                             {"mnuGSetRefractionIndex", "Set Inde&x of Refraction...", {}},
                                             {"mnuGMainRefractionIndex", "&Set Main Index of Refraction...", {}},
                                             {"mnuGSeparator2", "-", {}},
                                             {"mnuViewScore", "&View score...", {}}};
}

void TestMainWindow::menuTree()
{
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(QList<MenuItem>, items);
    Raybench w;
    auto* m = w.findChild<QMenu*>(menu);
    QVERIFY(m);
    QCOMPARE(m->title(), caption);
    const QList<MenuItem> actual = itemsOf(m);
    // The sizes are compared first because a failed QCOMPARE leaves the function. The loop below
    // can then index both lists with the same i.
    QCOMPARE(actual.size(), items.size());
    for (int i = 0; i < items.size(); ++i) {
        QCOMPARE(actual[i].name, items[i].name);
        QCOMPARE(actual[i].caption, items[i].caption);
        QCOMPARE(actual[i].shortcut, items[i].shortcut);
        // The entry must also be found from the main window by name, since the other tests and
        // their triggers reach the actions that way.
        QVERIFY2(w.findChild<QAction*>(items[i].name), qPrintable(items[i].name));
    }
}

void TestMainWindow::menusShownAtStart()
{
    Raybench w;
    // The menu bar in its order; the Experimenter and Game menus wait for their windows.
    QStringList bar;
    // The names are read from the actions on the bar, and the loops below look up the menus by the
    // same names. A menu and its menuAction therefore have to carry one name.
    for (QAction* a : w.menuBar()->actions()) bar << a->objectName();
    QCOMPARE(bar, (QStringList{"mnuRaybench", "mnuWindow", "mnuHelp", "mnuExperiment", "mnuGameMenu"}));
    for (const char* hidden : {"mnuExperiment", "mnuGameMenu"}) {
        // The menu's action is asked, not the QMenu, because a QMenu widget counts as visible just
        // while it is popped up.
        QAction* a = w.findChild<QMenu*>(QLatin1String(hidden))->menuAction();
        QVERIFY(!a->isVisible());
        QVERIFY(!a->isEnabled());
    }
    for (const char* shown : {"mnuRaybench", "mnuWindow", "mnuHelp"})
        QVERIFY(w.findChild<QMenu*>(QLatin1String(shown))->menuAction()->isVisible());

    // Hidden entries are dropped here. Of the seven entries in the Help table, Help Topics, the
    // separator and About are what the user sees.
    QStringList visibleHelp;
    for (QAction* a : w.mnuHelp->actions()) {
        if (a->isVisible()) visibleHelp << (a->isSeparator() ? QStringLiteral("-") : a->text());
    }
    QCOMPARE(visibleHelp, (QStringList{"&Help Topics", "-", "&About Raybench..."}));
    QVERIFY(w.findChild<QAction*>("mnuHelpTopics")->isEnabled());
    QVERIFY(!w.findChild<QAction*>("mnuContents")->isEnabled());
}

// Each row names a menu entry and the command and data number it must hand to the help engine. The
// refraction table is the one row whose data is not zero.
void TestMainWindow::helpItemsCallTheHelpEngine_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("command");
    QTest::addColumn<uint>("data");
    QTest::newRow("Help Topics") << "mnuHelpTopics" << 11 << 0u;
    QTest::newRow("Contents") << "mnuContents" << 3 << 0u;
    QTest::newRow("Search") << "mnuSearchforHelpon" << 257 << 0u;
    QTest::newRow("Refraction table") << "mnuRefractionIndexTable" << 1 << 17u;
    QTest::newRow("How to Use Help") << "mnuHelponHelp" << 4 << 0u;
}

void TestMainWindow::helpItemsCallTheHelpEngine()
{
    QFETCH(QString, item);
    QFETCH(int, command);
    QFETCH(uint, data);
    // Declared before the window, so it is in place while the window is built and is destroyed
    // after it.
    RecordingHelpEngine help;
    Raybench w;
    QAction* a = w.findChild<QAction*>(item);
    QVERIFY(a);
    // QAction::trigger() does nothing on a disabled action. Contents starts disabled, so without
    // this step its row would record no call.
    frame::ShowControl(a);  // the hidden items act the same once shown
    a->trigger();
    QCOMPARE(help.calls.size(), 1);
    QCOMPARE(help.calls[0].command, command);
    QCOMPARE(help.calls[0].data, data);
    QCOMPARE(help.calls[0].file, folder->file(QStringLiteral("RAYBENCH.HLP")));
}

// The saved files point the user to the help file for editing them: the shipped help has
// that topic, found through Help Topics and opened from the finder.
void TestMainWindow::fileEditingTopicOpensFromHelp()
{
    // SET_STAGE_DIR is a macro the build supplies; as a string literal it joins with the path
    // after it. This test reads the staged help file instead of a path in the temporary folder.
    const QString shipped = QStringLiteral(SET_STAGE_DIR "/raybench/RAYBENCH.HLP");
    QVERIFY(QFile::exists(shipped));
    // Overrides the path from init(), and does so before the menu entry that uses it is triggered.
    frame::frameState().HelpFile = shipped;
    Raybench w;
    w.show();
    w.findChild<QAction*>(QStringLiteral("mnuHelpTopics"))->trigger();
    frame::platform::HelpWindow* help = frame::platform::CurrentHelpWindow();
    QVERIFY(help);
    // The help window may be gone by the end of the test. The guard turns null if it is deleted,
    // so the cleanup below neither closes nor deletes it twice.
    QPointer<QWidget> guard(help);
    // Typed in lower case and cut short, yet it must bring up the topic whose title starts with
    // "Editing experiment": the search ignores case and accepts part of a title.
    help->searchField()->setText(QStringLiteral("editing experiment"));
    // Checked before item(0) is used, which is null for an empty list.
    QVERIFY(help->topicList()->count() >= 1);
    QCOMPARE(help->topicList()->item(0)->text(), QStringLiteral("Editing experiment and game files"));
    QTest::keyClick(help->searchField(), Qt::Key_Return);
    QVERIFY(!help->noteLabel()->isVisible());  // the topic was there to open
    QVERIFY(help->browser()->verticalScrollBar()->value() > 0);  // scrolled down to it

    // What it tells: the keys of both kinds of file, their ranges, whole pixels, closed
    // outlines, and the centre and size computed again.
    const auto topic = std::find_if(help->topics().begin(), help->topics().end(),
                                    [](const frame::platform::HelpTopic& t) { return t.context == 19; });
    // Guards the use of topic-> in the loop below. The topic is found by its context number, apart
    // from the title search above.
    QVERIFY(topic != help->topics().end());
    for (const char* key : {"FileID", "NumObjects", "WindowWidth", "WindowHeight", "MainRefractionIndex", "ExDescription",
                            "Game", "TimerInterval", "RequiredIterations", "NumIterations", "AllowSetRefractionIndex",
                            "TargetRadius", "GameDescription", "NumVertices", "RefractionIndex", "CenterX", "CenterY",
                            "MaxWidth", "ObjectType", "X(1)", "Y(1)", "NumberIterations", "Start", "To1", "whole pixels",
                            "crossing itself", "computed again", "2 to 36", "6 to 20"})
        QVERIFY2(topic->text.contains(QLatin1String(key)), key);
    // Closing may already delete the window. In that case data() is null and the delete does
    // nothing.
    if (guard) guard->close();
    delete guard.data();
}

// Triggers the menu commands that are not on the skip list and checks that they stay quiet: no
// message box, no help call and no change to the status line.
void TestMainWindow::laterCommandsDoNothingYet()
{
    ScriptedDialogs dialogs;
    RecordingHelpEngine help;
    Raybench w;
    for (QAction* a : w.findChildren<QAction*>()) {
        // findChildren searches the whole tree, so it also returns actions that Qt makes for
        // itself, actions that open a menu, and separators. None of these is a command to try.
        if (!a->objectName().startsWith(QLatin1String("mnu")) || a->menu() || a->isSeparator()) continue;
        // The prefix mnuHelp covers both mnuHelpTopics and mnuHelponHelp. The other entries with
        // an effect are named one by one; a command that gains a visible effect has to be added
        // here.
        if (a->objectName().startsWith(QLatin1String("mnuHelp")) || a->objectName() == QLatin1String("mnuContents") ||
            a->objectName() == QLatin1String("mnuSearchforHelpon") ||
            a->objectName() == QLatin1String("mnuRefractionIndexTable") ||
            a->objectName() == QLatin1String("mnuAboutRaybench") || a->objectName() == QLatin1String("mnuOptions") ||
            a->objectName() == QLatin1String("mnuExit") || a->objectName() == QLatin1String("mnuExperimenter") ||
            a->objectName() == QLatin1String("mnuNewExperiment") || a->objectName() == QLatin1String("mnuOpenExperiment") ||
            a->objectName() == QLatin1String("mnuSaveExperimentAs"))
            continue;
        if (a->objectName() == QLatin1String("mnuGame")) continue;  // opens the Game window
        a->trigger();
    }
    QVERIFY(dialogs.messages.isEmpty());
    QVERIFY(help.calls.isEmpty());
    // Still the text from the start, so none of the triggered commands wrote to the status line.
    QCOMPARE(w.lblStatus->text(), QStringLiteral(" Welcome to Raybench!! By Vaskorin."));
}

// The rule in the rows: exactly "Def" is shown as " Ready", and other text is shown unchanged
// behind one added blank. So "def" gives " def", and " x" gives "  x" with two blanks.
void TestMainWindow::statusText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Def means Ready") << "Def" << " Ready";
    QTest::newRow("case counts") << "def" << " def";
    QTest::newRow("Def inside a text") << "Def " << " Def ";
    QTest::newRow("empty") << "" << " ";
    QTest::newRow("hint") << "Drawing Mirror: Click 2 places. Press 'Esc' to Cancel. (0/2)"
                          << " Drawing Mirror: Click 2 places. Press 'Esc' to Cancel. (0/2)";
    QTest::newRow("leading blank kept") << " x" << "  x";
}

void TestMainWindow::statusText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    Raybench w;
    QCOMPARE(w.lblStatus->text(), QStringLiteral(" Welcome to Raybench!! By Vaskorin."));
    SetStatusText(text);
    QCOMPARE(w.lblStatus->text(), shown);
    // A second write must start from the text again and not from what is shown, or "def" would
    // grow from " def" to "  def".
    SetStatusText(text);  // written again, also when unchanged
    QCOMPARE(w.lblStatus->text(), shown);
}

void TestMainWindow::statusTextWithoutMainWindow()
{
    { Raybench w; }
    // A window existed and was destroyed just before, so this shows that the shared pointer is
    // cleared with it. SetStatusText takes no window and must cope with there being none.
    QVERIFY(!frame::frameState().MainForm);
    SetStatusText(QStringLiteral("Def"));  // nothing to write, nothing breaks
}

void TestMainWindow::statusBarLook()
{
    Raybench w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    StatusBar* bar = w.picStatusBar;
    // At 96 dpi a pixel is 15 twips, and 400 / 15 = 26.67 is rounded up to 27.
    QCOMPARE(bar->height(), 27);  // 400 twips
    const QRect label = w.lblStatus->geometry();
    QCOMPARE(label.topLeft(), QPoint(11, 5));
    // The right margin equals the left one: with the label at x = 11, a bar 1000 wide leaves it
    // 978.
    QCOMPARE(label.width(), bar->width() - 2 * label.left());

    // The label's coordinates are used directly as image pixels, which holds at a device pixel
    // ratio of 1.
    const QImage img = bar->grab().toImage();
    const int l = label.left(), t = label.top(), wd = label.width(), h = label.height();
    const QRgb dark = qRgb(128, 128, 128), white = qRgb(255, 255, 255), grey = qRgb(192, 192, 192);
    // Dark above and left, white below and right make the label look sunken. Each line is sampled
    // at its middle, away from the corners where two colours meet. The top line lies one row above
    // the label, while the others run inside its edges.
    QCOMPARE(img.pixel(l + wd / 2, t - 1), dark);       // Line1, top
    QCOMPARE(img.pixel(l + 1, t + h / 2), dark);        // Line2, left
    QCOMPARE(img.pixel(l + wd / 2, t + h - 1), white);  // Line3, bottom
    QCOMPARE(img.pixel(l + wd - 1, t + h / 2), white);  // Line4, right
    // The bar itself is raised: white above and left, dark grey right and below.
    QCOMPARE(img.pixel(bar->width() / 2, 0), white);
    QCOMPARE(img.pixel(0, bar->height() / 2), white);
    QCOMPARE(img.pixel(bar->width() - 1, bar->height() / 2), dark);
    QCOMPARE(img.pixel(bar->width() / 2, bar->height() - 1), dark);
    // Between the bar's edge and the label at x = 11, so this is the plain background.
    QCOMPARE(img.pixel(3, bar->height() / 2), grey);

    // Wider window, wider status line.
    const int before = w.lblStatus->width();
    // The bar is resized directly and made 100 narrower. The label has to lose the same 100, as
    // its margins stay fixed.
    bar->resize(bar->width() - 100, bar->height());
    QCOMPARE(w.lblStatus->width(), before - 100);
    // QRect::right() is left + width - 1, so the line must end on the label's last column after
    // the resize too.
    QCOMPARE(w.Line[0]->geometry().right(), w.lblStatus->geometry().left() + w.lblStatus->width() - 1);
}

void TestMainWindow::aboutWritesTheStatusLine()
{
    Raybench w;
    w.show();
    QString duringBox;
    bool boxSeen = false;
    // Must be queued before the trigger, which does not return while the modal box is open; the
    // timer fires inside the box's own event loop. The results are stored and checked later,
    // because a failed check in here would leave just the lambda.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        boxSeen = box && box->objectName() == QLatin1String("frmAbout");
        duringBox = w.lblStatus->text();
        // Whatever modal box is up gets closed, so a wrong one makes the test fail instead of
        // hanging it.
        if (box) box->close();
    });
    w.findChild<QAction*>("mnuAboutRaybench")->trigger();
    QVERIFY(boxSeen);
    QCOMPARE(duringBox, QStringLiteral(" About Raybench."));
    QCOMPARE(w.lblStatus->text(), QStringLiteral(" Ready"));
}

void TestMainWindow::alwaysMaximized()
{
    ScriptedDialogs dialogs;
    Raybench w;
    // The window is already marked as maximised before it is first shown.
    QVERIFY(w.isMaximized());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::qWait(20);
    QVERIFY(dialogs.messages.isEmpty());

    // Restored by the user (as a window manager does it, on the platform window):
    // refused and maximised again, every time.
    for (int round = 1; round <= 2; ++round) {
        w.windowHandle()->setWindowStates(Qt::WindowNoState);
        // The state change arrives through the event loop, so the check keeps processing events
        // until the message is there. The count equals the round: one message for each refused
        // restore.
        QTRY_COMPARE(dialogs.messages.size(), round);
        const frame::MessageBoxCall& m = dialogs.messages.last();
        QCOMPARE(m.prompt, QStringLiteral("Raybench must run maximized!!"));
        QCOMPARE(m.title, QStringLiteral("Raybench"));
        QCOMPARE(m.style, frame::vbInformation | frame::vbSystemModal);
        QVERIFY(w.isMaximized());
        // The guard must be down again afterwards; the second round shows that a later restore is
        // still noticed.
        QVERIFY(!w.ResizeGuard);
        QTest::qWait(20);
        // Maximising again changes the window state too. The count after a short wait shows that
        // this did not bring up a second message.
        QCOMPARE(dialogs.messages.size(), round);
        QCOMPARE(w.frameGeometry(), w.screen()->availableGeometry());
    }

    // Minimising is accepted silently, and so is coming back from it.
    w.windowHandle()->setWindowStates(Qt::WindowMinimized);
    QTRY_VERIFY(w.isMinimized());
    w.windowHandle()->setWindowStates(Qt::WindowMaximized);
    QTRY_VERIFY(!w.isMinimized());
    QTest::qWait(20);
    QVERIFY(w.isMaximized());
    // Still the two messages from the two rounds, so minimising and coming back added none.
    QCOMPARE(dialogs.messages.size(), 2);
}

// First agrees to close and Game then refuses. The main window has to stay open and registered,
// with no help quit sent and no program end recorded.
void TestMainWindow::childRefusingStopsTheClose()
{
    EndRecorder ends;
    RecordingHelpEngine help;
    Raybench w;
    w.show();
    Child* first = nullptr;
    Child* refusing = nullptr;
    // A QPointer, because this sub window agrees to close and may be deleted during w.close().
    QPointer<QMdiSubWindow> firstSub = addChild(w, "First", &first);
    addChild(w, "Game", &refusing);
    refusing->refuse = true;

    QVERIFY(!w.close());
    QVERIFY(w.isVisible());
    QVERIFY(!ends.ended());
    QVERIFY(help.calls.isEmpty());
    QCOMPARE(frame::frameState().MainForm.data(), &w);
    QCOMPARE(w.mdiArea()->subWindowList().size(), 1);  // the one that agreed is gone
    // Accepts both outcomes: already deleted, or closed and waiting for deletion.
    QVERIFY(!firstSub || !firstSub->isVisible());
}

void TestMainWindow::exitClosesChildrenFirstAndEnds()
{
    EndRecorder ends;
    RecordingHelpEngine help;
    Raybench w;
    w.show();
    Child* child = nullptr;
    addChild(w, "Experimenter", &child);
    QStringList order;
    // Notes how many help calls had been made at the moment the child was asked. A count of 0
    // proves that the children close before the help engine is told to quit.
    child->onClose = [&] { order << QStringLiteral("child closed, help calls %1").arg(help.calls.size()); };

    w.findChild<QAction*>("mnuExit")->trigger();
    QCOMPARE(order, QStringList{"child closed, help calls 0"});
    QVERIFY(!w.isVisible());
    // The window object still lives on the stack here, so it was the close that cleared the
    // pointer and not the destructor.
    QVERIFY(!frame::frameState().MainForm);
    QCOMPARE(help.calls.size(), 1);
    QCOMPARE(help.calls[0].command, 2);  // quit
    QCOMPARE(help.calls[0].data, 0u);
    // The end is recorded exactly once, with exit code 0.
    QCOMPARE(ends.codes, QList<int>{0});
}

// Zero hides the toolbar and other values show it, negative ones included, so the setting is not
// compared with 1.
void TestMainWindow::toolbarFollowsTheSetting_data()
{
    QTest::addColumn<int>("showToolbar");
    QTest::addColumn<bool>("shown");
    QTest::newRow("0 hides") << 0 << false;
    QTest::newRow("1 shows") << 1 << true;
    QTest::newRow("2 shows") << 2 << true;
    QTest::newRow("-1 shows") << -1 << true;
}

void TestMainWindow::toolbarFollowsTheSetting()
{
    QFETCH(int, showToolbar);
    QFETCH(bool, shown);
    // Set before the window is built, so it holds whenever the window reads it. The cast narrows
    // to 16 bits, which the values in the rows fit.
    state().Options.ShowToolbar = static_cast<int16_t>(showToolbar);
    Raybench w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.picToolbar->isVisible(), shown);
    QCOMPARE(w.picToolbar->isEnabled(), shown);
    QVERIFY(!w.picToolbarPic->isVisible());
    QCOMPARE(w.lblStatus->text(), QStringLiteral(" Welcome to Raybench!! By Vaskorin."));
    // Without the strip the workspace starts right under the menu bar.
    const int top = w.mdiArea()->mapTo(&w, QPoint(0, 0)).y() - w.menuBar()->height();
    // The distance from the bottom of the menu bar to the workspace: 31 pixels with the toolbar,
    // none without it.
    QCOMPARE(top, shown ? 31 : 0);
}

void TestMainWindow::windowMenuArranges()
{
    Raybench w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QList<QMdiSubWindow*> subs;
    for (const char* title : {"A", "B", "C"}) subs << addChild(w, QString::fromLatin1(title));
    // Makes B active, so tiling vertically has to place B, C, A from left to right.
    w.mdiArea()->setActiveSubWindow(subs[1]);
    const QRect area = w.mdiArea()->viewport()->rect();

    w.findChild<QAction*>("mnuTileV")->trigger();
    int left = 0;
    for (QMdiSubWindow* s : {subs[1], subs[2], subs[0]}) {  // the active window first
        QCOMPARE(s->geometry().top(), 0);
        QCOMPARE(s->geometry().height(), area.height());
        QCOMPARE(s->geometry().left(), left);
        // right() is the last column inside the window, so the next one starts at right() + 1.
        // Ending at the full width proves that there is no gap or overlap, also when the width
        // does not divide by three.
        left = s->geometry().right() + 1;
    }
    QCOMPARE(left, area.width());

    w.findChild<QAction*>("mnuTileH")->trigger();
    int top = 0;
    QList<QMdiSubWindow*> byTop = subs;
    // Sorted by position because the test sets no rule for which window comes on top; it asks that
    // the three fill the height without a gap.
    std::sort(byTop.begin(), byTop.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
    for (QMdiSubWindow* s : byTop) {
        QCOMPARE(s->geometry().left(), 0);
        QCOMPARE(s->geometry().width(), area.width());
        QCOMPARE(s->geometry().top(), top);
        top = s->geometry().bottom() + 1;
    }
    QCOMPARE(top, area.height());

    w.findChild<QAction*>("mnuCascade")->trigger();
    QList<QPoint> corners;
    for (QMdiSubWindow* s : subs) corners << s->pos();
    // Sorted by x, the y values must rise as well, so each window lies further right and further
    // down than the one before.
    std::sort(corners.begin(), corners.end(), [](QPoint a, QPoint b) { return a.x() < b.x(); });
    QVERIFY(corners[0].x() < corners[1].x() && corners[1].x() < corners[2].x());
    QVERIFY(corners[0].y() < corners[1].y() && corners[1].y() < corners[2].y());

    // Minimised windows line up along the bottom.
    subs[0]->showMinimized();
    subs[2]->showMinimized();
    // Moved out of line first, so that Arrange Icons has something to put right.
    subs[0]->move(100, 50);
    subs[2]->move(300, 80);
    w.findChild<QAction*>("mnuArrangeIcons")->trigger();
    // The row starts at the left edge and sits on the bottom: in an area 600 high, a minimised
    // window 30 high goes to y = 570. The next one begins where the first ends.
    QCOMPARE(subs[0]->pos(), QPoint(0, area.height() - subs[0]->height()));
    QCOMPARE(subs[2]->pos(), QPoint(subs[0]->width(), area.height() - subs[2]->height()));
    QVERIFY(!subs[1]->isMinimized());
}

void TestMainWindow::windowMenuListsChildren()
{
    Raybench w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QList<QMdiSubWindow*> subs{addChild(w, "Experimenter"), addChild(w, "Game")};
    w.mdiArea()->setActiveSubWindow(subs[1]);

    // The list is brought up to date when the menu is about to show. Emitting the signal does that
    // without popping the menu up.
    emit w.mnuWindow->aboutToShow();
    QStringList texts;
    QList<QAction*> listed;
    for (QAction* a : w.mnuWindow->actions()) {
        // Skips the fixed entries, and a separator that carries the list's prefix.
        if (!a->objectName().startsWith(QLatin1String("mnuWindowList")) || a->isSeparator()) continue;
        texts << a->text() + (a->isChecked() ? QStringLiteral(" *") : QString());
        // Used right below, before the next aboutToShow, which may replace these actions.
        listed << a;
    }
    QCOMPARE(texts, (QStringList{"&1 Experimenter", "&2 Game *"}));
    listed[0]->trigger();
    QCOMPARE(w.mdiArea()->activeSubWindow(), subs[0]);

    // Shown again after a window closed: the list follows.
    subs[0]->close();
    // Lets events posted by the close run before the list is read again.
    QCoreApplication::processEvents();
    emit w.mnuWindow->aboutToShow();
    texts.clear();
    for (QAction* a : w.mnuWindow->actions()) {
        if (a->objectName().startsWith(QLatin1String("mnuWindowList")) && !a->isSeparator()) texts << a->text();
    }
    // The numbers follow the present list: Game was entry 2 and moves up to 1.
    QCOMPARE(texts, QStringList{"&1 Game"});
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
