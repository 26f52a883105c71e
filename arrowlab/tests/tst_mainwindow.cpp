// The main window: the menu tree, the help items, the status bar, the restore question,
// the tool box following the window's state, About, and closing all or nothing.

#include "arrowlabfixture.h"
#include "statusbar.h"
#include "vectorwindowbase.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <functional>

using namespace arrowlab;
using arrowlab::testing::ShellFixture;

namespace {

// A vector window stand-in that may refuse to close.
class Child : public QWidget, public VectorWindowLink {
public:
    bool refuse = false;
    // Counts calls from the close event and from outside alike, so one attempt to close may raise
    // it more than once; tests should check for at least one.
    int asked = 0;
    bool QueryUnload() override
    {
        ++asked;
        return !refuse;
    }

protected:
    // Sends the close event through QueryUnload, so a direct question and a real close give the
    // same answer. Ignoring the event makes Qt's close() return false and keeps the widget open.
    void closeEvent(QCloseEvent* event) override
    {
        if (QueryUnload())
            event->accept();
        else
            event->ignore();
    }
};

// The subwindow becomes the parent of the new Child and so owns it; callers must not delete it.
// The Child's address is handed out only when a caller wants to set refuse or read asked.
QMdiSubWindow* addChild(Arrowlab& w, Child** child = nullptr)
{
    auto* c = new Child;
    c->resize(200, 150);
    QMdiSubWindow* sub = w.mdiArea()->addSubWindow(c);
    sub->show();
    if (child) *child = c;
    return sub;
}

// The defaults let a table row name only what differs: {"mnuWindowSep1", "-", {}} is an enabled,
// visible entry without a shortcut.
struct MenuItem {
    QString name;
    QString caption;
    QKeySequence shortcut;
    bool enabled = true;
    bool visible = true;
};

// Reads a menu into the same form as the expected tables. Window list entries are skipped because
// they depend on which windows are open, and a separator gets the caption "-" so that it can be
// written as a row.
QList<MenuItem> itemsOf(const QMenu* menu)
{
    QList<MenuItem> items;
    for (const QAction* a : menu->actions()) {
        if (a->objectName().startsWith(QLatin1String("mnuWindowList"))) continue;
        items << MenuItem{a->objectName(), a->isSeparator() ? QStringLiteral("-") : a->text(), a->shortcut(),
                          a->isEnabled(), a->isVisible()};
    }
    return items;
}

// Searches the whole object tree under the main window by object name. An unknown name gives null,
// and the callers use the result at once, so the name must exist.
QAction* item(Arrowlab& w, const char* name) { return w.findChild<QAction*>(QString::fromLatin1(name)); }

}  // namespace

// Lets addColumn and QFETCH carry the list in a QVariant. The macro specialises a Qt template, so
// it has to stand outside the anonymous namespace and before its first use in the test class.
Q_DECLARE_METATYPE(QList<MenuItem>)

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void menuTree_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QList<MenuItem>>("items");
        const auto ctrl = [](Qt::Key k) { return QKeySequence(Qt::CTRL | k); };
        // Enabled at start: the commands whose windows exist; the rest wait for theirs.
        QTest::newRow("Arrowlab") << "mnuArrowlab" << "&Arrowlab"
                                  << QList<MenuItem>{{"mnuArrowlabNewApp", "&New Application...", ctrl(Qt::Key_N)},
                                                     {"mnuArrowlabTutorial", "&Tutorial...", ctrl(Qt::Key_T), true},
                                                     {"mnuArrowlabSep1", "-", {}},
                                                     {"mnuAngleBetween", "&Angle Between...", {}, true},
                                                     {"mnuCompAlong", "Co&mponents Along...", {}, true},
                                                     {"mnuCrossProducts", "&Cross Products...", {}, true},
                                                     {"mnuDotProduct", "&Dot Products...", {}, true},
                                                     {"mnuArrowlabSep2", "-", {}},
                                                     {"mnuArrowlabOptions", "&Options...", {}, true},
                                                     {"mnuArrowlabSep3", "-", {}},
                                                     {"mnuArrowlabExit", "&Exit", ctrl(Qt::Key_Q)}};
        QTest::newRow("Window") << "mnuWindow" << "&Window"
                                << QList<MenuItem>{{"mnuWindowArrangeIcons", "&Arrange Icons", {}},
                                                   {"mnuWindowCascade", "&Cascade", {}},
                                                   {"mnuWindowTileH", "Tile &Horizontally", {}},
                                                   {"mnuWindowTileV", "Tile &Vertically", {}},
                                                   {"mnuWindowSep1", "-", {}},
                                                   {"mnuWindowToolBox", "Tool &Box", ctrl(Qt::Key_B)}};
        QTest::newRow("Help") << "mnuHelp" << "&Help"
                              << QList<MenuItem>{{"mnuHelpTopics", "&Help Topics", {}},
                                                 {"mnuHelpContents", "&Contents", {}, false, false},
                                                 {"mnuHelpSearch", "&Search for Help on...", {}, false, false},
                                                 {"mnuHelpOnHelp", "&How to Use Help", {}, false, false},
                                                 {"mnuHelpSep1", "-", {}},
                                                 {"mnuHelpTutorial", "&Vector Tutorial", {}, true},
                                                 {"mnuHelpSep2", "-", {}},
                                                 {"mnuHelpAbout", "&About...", {}}};
    }
    void menuTree()
    {
        QFETCH(QString, menu);
        QFETCH(QString, caption);
        QFETCH(QList<MenuItem>, items);
        ShellFixture f;
        const auto* m = f.main->findChild<QMenu*>(menu);
        QVERIFY(m);
        QCOMPARE(m->title(), caption);
        // Finding the menu by name does not show that it hangs in the bar, so its action is looked
        // up there too.
        QVERIFY(f.main->menuBar()->actions().contains(m->menuAction()));
        const QList<MenuItem> actual = itemsOf(m);
        // A failed comparison leaves the function, so the loop below cannot index past the end of
        // the shorter list.
        QCOMPARE(actual.size(), items.size());
        for (int i = 0; i < items.size(); ++i) {
            // A named array, because constData() points into it and must stay valid through the
            // checks that follow. It puts the item's name into the failure message.
            const QByteArray where = items[i].name.toLatin1();
            QVERIFY2(actual[i].name == items[i].name, where.constData());
            QVERIFY2(actual[i].caption == items[i].caption, where.constData());
            QVERIFY2(actual[i].shortcut == items[i].shortcut, where.constData());
            // For separators the name, caption and shortcut are compared, but not the enabled and
            // visible states.
            if (items[i].caption == QLatin1String("-")) continue;
            QVERIFY2(actual[i].enabled == items[i].enabled, where.constData());
            QVERIFY2(actual[i].visible == items[i].visible, where.constData());
        }
    }

    void menuBarOrderAndTitle()
    {
        ShellFixture f;
        QCOMPARE(f.main->windowTitle(), QStringLiteral("Arrowlab"));
        QStringList titles;
        for (QAction* a : f.main->menuBar()->actions()) titles << a->text();
        // Comparing the complete list checks the order and also that no further menu has been
        // added.
        QCOMPARE(titles, (QStringList{"&Arrowlab", "&Window", "&Help"}));
        QCOMPARE(frame::frameState().MainForm.data(), f.main.data());
    }

    void helpItems()
    {
        ShellFixture f;
        item(*f.main, "mnuHelpTopics")->trigger();
        QCOMPARE(f.help.calls.size(), 1);
        // The cast gives both sides the same type, which QCOMPARE requires.
        QCOMPARE(f.help.calls[0].command, int32_t(frame::HELP_FINDER));
        QCOMPARE(f.help.calls[0].file, f.folder.file(QStringLiteral("ARROWLAB.HLP")));
    }

    void statusText()
    {
        ShellFixture f;
        QLabel* label = f.main->lblStatus;
        QCOMPARE(label->text(), WelcomeStatusText());
        QVERIFY(WelcomeStatusText().startsWith(QLatin1String("  ")));
        QVERIFY(WelcomeStatusText().contains(QLatin1String("Arrowlab")));
        QVERIFY(WelcomeStatusText().contains(QLatin1String("By Vaskorin")));
        QVERIFY(WelcomeStatusText().contains(QLatin1String("Tutorial")));
        // Ordinary text is shown behind two spaces, while the text "Def" brings back the welcome
        // line. Sending "Def" twice checks that repeating it changes nothing.
        SetStatusText(QStringLiteral("Move the origin to its new position."));
        QCOMPARE(label->text(), QStringLiteral("  Move the origin to its new position."));
        SetStatusText(QStringLiteral("Def"));
        QCOMPARE(label->text(), WelcomeStatusText());
        SetStatusText(QStringLiteral("Def"));
        QCOMPARE(label->text(), WelcomeStatusText());

        // Both numbers are rounded to three decimals and padded: 3.14159 becomes 3.142 and -2.5
        // becomes -2.500. A new bar shows two decimals until the first call.
        SetCursorPosition(3.14159, -2.5);
        QCOMPARE(f.main->lblCurPos->text(), QStringLiteral("  (3.142,-2.500)"));
    }

    void statusBarPanesAfterResize_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("wide") << 1200;
        QTest::newRow("narrow") << 500;
    }
    void statusBarPanesAfterResize()
    {
        QFETCH(int, width);
        StatusBar bar;
        bar.show();
        bar.resize(width, bar.height());
        const int l = bar.lblStatus->x();
        // The right pane must end as far from the right edge as the left pane starts from the left
        // edge. With a margin of 4 and a width of 1200 it would end at 1196.
        QCOMPARE(bar.lblCurPos->x() + bar.lblCurPos->width(), width - l);
        // The position pane has a least width, which must hold in the 500 pixel row as well.
        QVERIFY(bar.lblCurPos->width() >= frame::platform::TwipsToPixelsX(1150));
        QCOMPARE(bar.lblCurPos->text(), QStringLiteral("  (0.00,0.00)"));
        // Each pane keeps its four lines: top and left grey, bottom and right white.
        for (int pane = 0; pane < 2; ++pane) {
            const QLabel* label = pane == 0 ? bar.lblStatus : bar.lblCurPos;
            const QRect r = label->geometry();
            // The lines are stored four to a pane, with the top one first and the right one last:
            // pane 0 has its top at 0 and its right at 3, pane 1 at 4 and 7.
            const QWidget* top = bar.Line[std::size_t(pane * 4)];
            const QWidget* right = bar.Line[std::size_t(pane * 4 + 3)];
            // QRect built from two points includes both of them, so equal y values describe a line
            // one pixel high, just above the label.
            QCOMPARE(top->geometry(), QRect(QPoint(r.x() + 1, r.y() - 1), QPoint(r.x() + r.width() - 1, r.y() - 1)));
            QCOMPARE(right->x(), r.x() + r.width() - 1);
            QCOMPARE(top->palette().color(QPalette::Window), QColor(128, 128, 128));
            QCOMPARE(right->palette().color(QPalette::Window), QColor(255, 255, 255));
        }
    }

    void restoreQuestion()
    {
        ShellFixture f;
        QVERIFY(f.mainUp);
        QVERIFY(f.main->isMaximized());
        QCOMPARE(f.dialogs.messages.size(), 0);

        // No: maximised again, asked once. Restored as a window manager does it, on the
        // platform window.
        f.dialogs.answers = {frame::vbNo};
        f.main->windowHandle()->setWindowStates(Qt::WindowNoState);
        // The state change travels through the window system and arrives later, so the check has
        // to poll instead of comparing at once.
        QTRY_COMPARE(f.dialogs.messages.size(), 1);
        const frame::MessageBoxCall& q = f.dialogs.messages[0];
        QCOMPARE(q.prompt, QStringLiteral("It is suggested that you run Arrowlab maximized. Are you sure you want "
                                          "to Restore it?"));
        QCOMPARE(q.style, int(frame::vbYesNo | frame::vbQuestion | frame::vbDefaultButton2 | frame::vbSystemModal));
        QCOMPARE(q.title, QStringLiteral("Arrowlab"));
        QVERIFY(f.main->isMaximized());
        QTRY_COMPARE(f.main->frameGeometry(), f.main->screen()->availableGeometry());
        // Maximising again causes more state and resize events. The short wait lets them arrive,
        // so that a second question raised by them would show up in the count.
        QTest::qWait(20);
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.main->isMaximized());

        // Yes: stays normal, smaller than the screen; a later resize of the normal window
        // asks again.
        f.dialogs.answers = {frame::vbYes};
        f.main->windowHandle()->setWindowStates(Qt::WindowNoState);
        QTRY_COMPARE(f.dialogs.messages.size(), 2);
        QTRY_VERIFY(!f.main->isMaximized() && f.main->width() < f.main->screen()->availableGeometry().width());
        QTest::qWait(20);
        QCOMPARE(f.dialogs.messages.size(), 2);
        f.dialogs.answers = {frame::vbYes};
        f.main->resize(640, 480);
        // Compared without polling: the question has to be asked inside the resize call itself,
        // which is why the answer is put in place beforehand.
        QCOMPARE(f.dialogs.messages.size(), 3);
    }

    void toolBoxFollowsMinimising()
    {
        ShellFixture f;
        QVERIFY(CurrentToolBox());
        QVERIFY(CurrentToolBox()->isVisible());
        f.main->showMinimized();
        // There is no wait between the state change and the check, so the tool box must be hidden
        // by the time showMinimized returns.
        QVERIFY(!CurrentToolBox()->isVisible());
        f.main->showMaximized();
        QVERIFY(CurrentToolBox()->isVisible());
        // The menu brings it back after the user closed it.
        CurrentToolBox()->close();
        QVERIFY(!CurrentToolBox()->isVisible());
        item(*f.main, "mnuWindowToolBox")->trigger();
        QVERIFY(CurrentToolBox()->isVisible());
    }

    void aboutWritesTheStatusLine()
    {
        ShellFixture f;
        QStringList seen;
        // Queued before the trigger, because About runs its own modal loop and trigger does not
        // return until the box closes. The timer fires inside that loop, reads the status line and
        // closes the box; without it the test would hang.
        QTimer::singleShot(0, [&] {
            seen << f.main->lblStatus->text();
            if (QWidget* box = QApplication::activeModalWidget()) box->close();
        });
        item(*f.main, "mnuHelpAbout")->trigger();
        // Expecting exactly one entry also proves that the timer ran before the trigger returned.
        QCOMPARE(seen, QStringList{QStringLiteral("  Shows the About Box.")});
        QCOMPARE(f.main->lblStatus->text(), WelcomeStatusText());
    }

    void oneRunningWindowKeepsEveryWindowOpen()
    {
        ShellFixture f;
        Child* first = nullptr;
        Child* running = nullptr;
        QMdiSubWindow* a = addChild(*f.main, &first);
        QMdiSubWindow* b = addChild(*f.main, &running);
        running->refuse = true;
        QVERIFY(!f.main->close());
        // This window was willing to close, yet it must stay because the other one refused. The
        // refusal has to be known before any window is closed.
        QVERIFY(a->isVisible());
        QVERIFY(b->isVisible());
        QCOMPARE(f.main->mdiArea()->subWindowList().size(), 2);
        QVERIFY(!f.ends.ended());
        QVERIFY(f.main->isVisible());
        QCOMPARE(frame::frameState().MainForm.data(), f.main.data());
    }

    void exitClosesTheWindowsAndEnds()
    {
        ShellFixture f;
        Child* child = nullptr;
        // A QPointer turns null when the subwindow is destroyed, so the check after Exit can
        // accept either a deleted or a hidden window.
        QPointer<QMdiSubWindow> sub = addChild(*f.main, &child);
        // Two files in the program's folder: Exit has to remove the one with the temporary name
        // and leave the ordinary one alone.
        f.folder.write(QStringLiteral("TSF1A2B.TMP"), "x");
        f.folder.write(QStringLiteral("keep.txt"), "x");
        item(*f.main, "mnuArrowlabExit")->trigger();
        QVERIFY(child->asked >= 1);
        QVERIFY(!sub || !sub->isVisible());
        // One entry in the list means the program was ended once, with code 0.
        QCOMPARE(f.ends.codes, QList<int>{0});
        QVERIFY(!frame::frameState().MainForm);
        QVERIFY(!CurrentToolBox());
        QVERIFY(!f.help.calls.isEmpty());
        QCOMPARE(f.help.calls.last().command, int32_t(frame::HELP_QUIT));
        QVERIFY(!QFile::exists(f.folder.file(QStringLiteral("TSF1A2B.TMP"))));
        QVERIFY(QFile::exists(f.folder.file(QStringLiteral("keep.txt"))));
    }

    void windowMenuArranges_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("cascade") << "mnuWindowCascade";
        QTest::newRow("tile horizontally") << "mnuWindowTileH";
        QTest::newRow("tile vertically") << "mnuWindowTileV";
    }
    void windowMenuArranges()
    {
        QFETCH(QString, name);
        ShellFixture f;
        QMdiSubWindow* a = addChild(*f.main);
        QMdiSubWindow* b = addChild(*f.main);
        // Both windows start in the same tiny rectangle, so a command that did nothing would fail
        // both the size check and the check that they lie apart.
        a->setGeometry(0, 0, 20, 20);
        b->setGeometry(0, 0, 20, 20);
        f.main->findChild<QAction*>(name)->trigger();
        // Both windows stay inside the area, apart and of a usable size.
        const QRect area = f.main->mdiArea()->viewport()->rect();
        for (QMdiSubWindow* w : {a, b}) {
            // Just the top left corner has to lie in the area; a cascaded window may reach beyond
            // the right or lower edge.
            QVERIFY(area.contains(w->geometry().topLeft()));
            QVERIFY(w->width() >= 100 && w->height() >= 60);
        }
        QVERIFY(a->geometry() != b->geometry());
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
