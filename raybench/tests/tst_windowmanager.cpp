// Real processes on a desktop with a window manager: the staged raybench as a user meets
// it. A restored main window is maximised again after its message, under each manager; the
// context menu at the screen's right edge opens beside the pointer; the help window
// stays where the user put it, above the program's windows, while two dialogs ask for it.

#include "desktopfixture.h"

#include <QtTest>

using frame::testing::TestDesktop;

namespace {

const QString kMain = QStringLiteral("^Raybench$");
const QString kHelp = QStringLiteral("^Raybench Help$");

class Raybench : public raybench::testing::StagedRaybench {
public:
    using StagedRaybench::StagedRaybench;

    // The program's windows titled "Raybench" other than the main window: its boxes.
    QList<qulonglong> boxes() const
    {
        QList<qulonglong> ids = desktop_.windowsNamed(kMain);
        ids.removeAll(main);
        return ids;
    }

    // Draws a triangle in the Experimenter with three clicks, its index left at 1.33.
    bool drawTriangle(QPoint a, QPoint b, QPoint c)
    {
        if (!clickTriangle(a, b, c)) return false;
        if (!frame::testing::WaitUntil([this] { return !desktop_.windowsNamed(QStringLiteral("^Enter index of refraction$")).isEmpty(); }))
            return false;
        desktop_.key(QStringLiteral("Return"));
        return frame::testing::WaitUntil([this] { return desktop_.windowsNamed(QStringLiteral("^Enter index of refraction$")).isEmpty(); });
    }
};

}  // namespace

class TestWindowManager : public QObject {
    Q_OBJECT

private slots:
    void restoredMainWindowIsMaximisedAgain_data()
    {
        QTest::addColumn<int>("manager");
        for (const TestDesktop::Manager m : TestDesktop::Managers())
            QTest::newRow(qPrintable(TestDesktop::ManagerName(m))) << int(m);
    }

    // Restored with the window manager (its button sends the same request) on a desktop
    // without a panel: the message, then maximised again, inside the screen, every time;
    // not full-screen, its title bar kept.
    void restoredMainWindowIsMaximisedAgain()
    {
        QFETCH(int, manager);
        TestDesktop desktop{TestDesktop::Manager(manager)};
        QVERIFY2(desktop.ready(), qPrintable(desktop.error()));
        Raybench program(desktop);
        QVERIFY(program.start());
        const QRect screen(QPoint(0, 0), desktop.screenSize());
        QCOMPARE(desktop.workArea(), screen);  // no panel: the usable area is the monitor
        for (int round = 1; round <= 2; ++round) {
            const QString at = QStringLiteral("round %1").arg(round);
            desktop.setMaximized(program.main, false);
            QVERIFY2(frame::testing::WaitUntil([&] { return program.boxes().size() == 1; }), "no message");
            QVERIFY(frame::testing::WaitUntil([&] { return desktop.activeWindow() == program.boxes().value(0); }));
            desktop.key(QStringLiteral("Return"));
            QVERIFY(frame::testing::WaitUntil([&] { return program.boxes().isEmpty() && desktop.isMaximized(program.main); }));
            // It stays so: no second message, no restore coming after.
            QTest::qWait(1500);
            QVERIFY2(program.boxes().isEmpty(), qPrintable(at));
            QVERIFY(desktop.isMaximized(program.main));
            QVERIFY2(!desktop.property(program.main, QStringLiteral("_NET_WM_STATE")).contains(QLatin1String("FULLSCREEN")),
                     qPrintable(at));
            const QRect frame = desktop.frameGeometry(program.main);
            QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
            QVERIFY2(frame.top() < desktop.geometry(program.main).top(), "no title bar");
        }
    }

    // An object 20 px from the screen's right edge: its menu opens to the left of the
    // pointer, so that a second right-click there chooses no item.
    void contextMenuAtTheRightEdge()
    {
        TestDesktop desktop;
        QVERIFY2(desktop.ready(), qPrintable(desktop.error()));
        Raybench program(desktop);
        QVERIFY(program.start());
        const int right = desktop.screenSize().width() - 1;
        QVERIFY(program.openExperimenter());
        // Window, Tile Horizontally: the one Experimenter fills the workspace, and reaches
        // that far.
        QVERIFY(program.chooseFromMenu(QStringLiteral("alt+w"), QStringLiteral("Down")));
        desktop.key(QStringLiteral("Return"));
        QVERIFY(frame::testing::WaitUntil([&] { return desktop.screenshot().pixelColor(right - 8, 480) == QColor(0, 0, 255); }));
        QVERIFY(program.drawTriangle({right - 45, 480}, {right - 8, 480}, {right - 18, 530}));

        const QPoint pointer(right + 1 - 20, 497);
        desktop.click(pointer, 3);
        qulonglong menu = 0;
        QVERIFY(frame::testing::WaitUntil([&] {
            const QList<qulonglong> ids = program.popups();
            menu = ids.isEmpty() ? 0 : ids.last();
            return menu != 0;
        }));
        // Beside the pointer, on its left, once it is placed.
        QRect shown;
        frame::testing::WaitUntil([&] { return (shown = desktop.geometry(menu)).right() == pointer.x() - 1; }, 5000);
        QVERIFY2(!shown.contains(pointer), qPrintable(QStringLiteral("menu %1,%2 %3x%4").arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
        QCOMPARE(shown.right(), pointer.x() - 1);  // beside it, on its left
        QVERIFY(QRect(QPoint(0, 0), desktop.screenSize()).contains(shown));
        desktop.key(QStringLiteral("Escape"));
        QVERIFY(frame::testing::WaitUntil([&] { return program.popups().isEmpty(); }));
    }

    // Help put somewhere by the user stays there and above the main window while the
    // Rotation and the Edit Vertices dialogs, in turn, ask for it through their Help
    // buttons; neither would be covered by it.
    void helpKeepsItsPlaceOverTwoDialogs()
    {
        TestDesktop desktop;
        QVERIFY2(desktop.ready(), qPrintable(desktop.error()));
        Raybench program(desktop);
        QVERIFY(program.start());
        QVERIFY(program.openExperimenter());
        QVERIFY(program.drawTriangle({200, 200}, {300, 200}, {250, 260}));

        desktop.key(QStringLiteral("F1"));
        const qulonglong help = desktop.waitForWindow(kHelp);
        QVERIFY(help);
        // Moved once the window manager has placed it, as a user would.
        QVERIFY(desktop.waitForActive(kHelp));
        const QRect first = desktop.frameGeometry(help);
        desktop.tool(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), QString::number(help), QStringLiteral("640"),
                                                QStringLiteral("420")});
        QVERIFY(frame::testing::WaitUntil([&] { return desktop.frameGeometry(help) != first; }));
        const QRect placed = desktop.frameGeometry(help);
        // Nothing moves it on its own.
        const auto movedFrom = [&](const QRect& place) {
            return frame::testing::WaitUntil([&] { return desktop.frameGeometry(help) != place; }, 1000);
        };
        auto helpAboveMain = [&] {
            const QList<qulonglong> order = desktop.stackingOrder();
            return order.indexOf(help) > order.indexOf(program.main) && order.indexOf(program.main) >= 0;
        };
        // Back in the Experimenter: the help stays above the main window.
        desktop.click({100, 300});
        QVERIFY(frame::testing::WaitUntil([&] { return desktop.activeWindow() == program.main; }));
        QVERIFY(helpAboveMain());

        const struct {
            const char* open;
            const char* title;
            const char* close;
        } dialogs[] = {{"ctrl+j", "^Rotation$", "alt+d"}, {"ctrl+v", "^Edit Vertices\\.\\.\\.$", "alt+o"}};
        for (const auto& d : dialogs) {
            desktop.key(QString::fromLatin1(d.open));
            const qulonglong dialog = desktop.waitForWindow(QString::fromLatin1(d.title));
            QVERIFY2(dialog, d.title);
            QVERIFY(desktop.waitForActive(QString::fromLatin1(d.title)));
            desktop.key(QStringLiteral("alt+h"));
            QVERIFY(desktop.waitForActive(kHelp));
            QVERIFY(!movedFrom(placed));
            QVERIFY(!desktop.frameGeometry(help).intersects(desktop.frameGeometry(dialog)));
            // Back to the dialog, as the user clicks it, and closed with its button.
            desktop.tool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QString::number(dialog)});
            QVERIFY(desktop.waitForActive(QString::fromLatin1(d.title)));
            desktop.key(QString::fromLatin1(d.close));
            QVERIFY(frame::testing::WaitUntil([&] { return desktop.windowsNamed(QString::fromLatin1(d.title)).isEmpty(); }));
        }
        desktop.click({100, 300});
        QVERIFY(frame::testing::WaitUntil([&] { return desktop.activeWindow() == program.main; }));
        QVERIFY(!movedFrom(placed));
        QVERIFY(helpAboveMain());
    }
};

QTEST_MAIN(TestWindowManager)
#include "tst_windowmanager.moc"
