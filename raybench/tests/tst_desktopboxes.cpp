// Real processes on desktops of their own, under each window manager of the set: raybench's
// message boxes, input boxes and dialogs are fixed-size modal dialogs of the main window with
// a title bar that shows their caption, a user moves them by it, they have the keyboard when
// they open, and what is typed into an input box replaces its default. A box the program
// waits for is never hidden alone. Driven by real keys and clicks through xdotool.

#include "desktopfixture.h"
#include "inifile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

using frame::testing::TestDesktop;
using frame::testing::WaitUntil;

namespace {

// What the window manager and the program say against the window being a titled, fixed-size
// modal dialog of its owner that a user can move ("" = nothing).
QString boxProblems(const TestDesktop& desk, qulonglong box, qulonglong owner)
{
    QStringList problems;
    const QStringList types = desk.windowTypes(box);
    if (types.value(0) != QLatin1String("_NET_WM_WINDOW_TYPE_DIALOG")) problems << QStringLiteral("declared ") + types.join(QLatin1Char(' '));
    if (!desk.property(box, QStringLiteral("_NET_WM_STATE")).contains(QLatin1String("_NET_WM_STATE_MODAL")))
        problems << QStringLiteral("not modal");
    if (desk.transientFor(box) != owner) problems << QStringLiteral("not a dialog of the main window");
    // A title bar: a frame higher on top than at its sides.
    const QMargins frame = desk.frameExtents(box);
    if (frame.top() < 10 || frame.top() <= frame.left()) problems << QStringLiteral("no title bar: frame %1,%2,%3,%4").arg(frame.left()).arg(frame.top()).arg(frame.right()).arg(frame.bottom());
    const QString actions = desk.property(box, QStringLiteral("_NET_WM_ALLOWED_ACTIONS"));
    if (!actions.contains(QLatin1String("_NET_WM_ACTION_MOVE"))) problems << QStringLiteral("cannot be moved: ") + actions;
    // A fixed size: nothing to maximise or resize. (Some managers offer minimise to every
    // dialog; the program makes that harmless.)
    for (const char* offered : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"}) {
        if (actions.contains(QLatin1String(offered))) problems << QStringLiteral("offers ") + QLatin1String(offered);
    }
    const QString hints = desk.property(box, QStringLiteral("WM_NORMAL_HINTS"));
    const QRegularExpressionMatch lo = QRegularExpression(QStringLiteral("minimum size: (\\d+) by (\\d+)")).match(hints);
    const QRegularExpressionMatch hi = QRegularExpression(QStringLiteral("maximum size: (\\d+) by (\\d+)")).match(hints);
    if (!lo.hasMatch() || !hi.hasMatch() || lo.captured(1) != hi.captured(1) || lo.captured(2) != hi.captured(2))
        problems << QStringLiteral("not of a fixed size: ") + hints.simplified();
    return problems.join(QStringLiteral("; "));
}

class Raybench : public raybench::testing::StagedRaybench {
public:
    using StagedRaybench::StagedRaybench;

    // A window with the title other than the main window, once it is the active one.
    qulonglong waitForBox(const QString& title, int timeoutMs = 10000) const
    {
        const QRegularExpression re(title);
        qulonglong box = 0;
        WaitUntil(
            [&] {
                const qulonglong active = desktop_.activeWindow();
                box = active != main && re.match(desktop_.windowTitle(active)).hasMatch() ? active : 0;
                return box != 0;
            },
            timeoutMs);
        return box;
    }

    bool waitUntilGone(qulonglong box, int timeoutMs = 10000) const
    {
        return WaitUntil([&] { return !desktop_.windowsNamed(QStringLiteral(".*")).contains(box); }, timeoutMs);
    }

    // In the Experimenter, a triangle drawn: its index box is open.
    qulonglong drawTriangle() const
    {
        if (!clickTriangle({100, 250}, {300, 120}, {400, 280})) return 0;
        return waitForBox(QStringLiteral("^Enter index of refraction$"));
    }
};

}  // namespace

class TestDesktopBoxes : public QObject {
    Q_OBJECT

private slots:
    void boxesAreTitledDialogsWithTheKeyboard_data() { TestDesktop::AddManagerRows(); }
    void boxesAreTitledDialogsWithTheKeyboard()
    {
        QFETCH(TestDesktop::Manager, manager);
        TestDesktop desk(manager);
        QVERIFY2(desk.ready(), qPrintable(desk.error()));
        Raybench rb(desk);
        QVERIFY(rb.start());

        // A message box (Rotate Object without objects), active as it opens: Esc answers it.
        QVERIFY(rb.openExperimenter());
        desk.key(QStringLiteral("ctrl+j"));
        const qulonglong message = rb.waitForBox(QStringLiteral("^Raybench$"));
        QVERIFY(message);
        QCOMPARE(boxProblems(desk, message, rb.main), QString());
        QVERIFY(desk.moveByTitleBar(message, {-60, 40}));
        desk.key(QStringLiteral("Escape"));
        QVERIFY(rb.waitUntilGone(message));

        // The extended input box, asking for the index of the triangle just drawn. Without a
        // control box it closes only through its buttons: the window manager's close
        // (Alt+F4) leaves it waiting.
        const qulonglong index = rb.drawTriangle();
        QVERIFY(index);
        QCOMPARE(boxProblems(desk, index, rb.main), QString());
        QVERIFY(desk.moveByTitleBar(index, {-60, 40}));
        desk.key(QStringLiteral("alt+F4"));
        QVERIFY(!rb.waitUntilGone(index, 1000));
        QCOMPARE(desk.activeWindow(), index);
        desk.key(QStringLiteral("Return"));
        QVERIFY(rb.waitUntilGone(index));

        // A dialog of raybench's own, closed by its own button, not by the window manager's.
        desk.key(QStringLiteral("ctrl+j"));
        const qulonglong rotation = rb.waitForBox(QStringLiteral("^Rotation$"));
        QVERIFY(rotation);
        QCOMPARE(boxProblems(desk, rotation, rb.main), QString());
        QVERIFY(desk.moveByTitleBar(rotation, {-60, 40}));
        desk.key(QStringLiteral("alt+F4"));
        QVERIFY(!rb.waitUntilGone(rotation, 1000));
        QCOMPARE(desk.activeWindow(), rotation);
        desk.key(QStringLiteral("alt+d"));
        QVERIFY(rb.waitUntilGone(rotation));

        // The message that the main window, restored by the window manager, must run
        // maximised: Enter answers it.
        desk.setMaximized(rb.main, false);
        const qulonglong restore = rb.waitForBox(QStringLiteral("^Raybench$"));
        QVERIFY(restore);
        QCOMPARE(boxProblems(desk, restore, rb.main), QString());
        QVERIFY(desk.moveByTitleBar(restore, {-60, 40}));
        desk.key(QStringLiteral("Return"));
        QVERIFY(rb.waitUntilGone(restore));
    }

    // A minimise request on a box that the program waits for, or on the main window behind
    // it (what a pager sends): the box stays on the screen, or the program goes with it; the
    // program brought back shows the box in front, with the keyboard, and Enter answers it.
    void waitingBoxIsNeverHiddenAlone_data()
    {
        QTest::addColumn<TestDesktop::Manager>("manager");
        QTest::addColumn<bool>("minimiseTheBox");
        for (const TestDesktop::Manager m : TestDesktop::Managers()) {
            const QString name = TestDesktop::ManagerName(m);
            QTest::newRow(qPrintable(name + QStringLiteral(", the box"))) << m << true;
            QTest::newRow(qPrintable(name + QStringLiteral(", the main window"))) << m << false;
        }
    }
    void waitingBoxIsNeverHiddenAlone()
    {
        QFETCH(TestDesktop::Manager, manager);
        QFETCH(bool, minimiseTheBox);
        TestDesktop desk(manager);
        QVERIFY2(desk.ready(), qPrintable(desk.error()));
        Raybench rb(desk);
        QVERIFY(rb.start());
        QVERIFY(rb.chooseFromMenu(QStringLiteral("alt+r"), QStringLiteral("o")));
        const qulonglong options = rb.waitForBox(QStringLiteral("^Options\\.\\.\\.$"));
        QVERIFY(options);

        desk.minimize(minimiseTheBox ? options : rb.main);
        // Once the window manager has answered: on the screen with its owner, or minimised
        // with it, and so for a while; never the box hidden while the main window shows.
        enum class Outcome { None, Stayed, WentWithIt, HiddenAlone };
        const auto outcome = [&] {
            const bool box = desk.isShown(options);
            const bool owner = desk.isShown(rb.main);
            if (box && owner) return Outcome::Stayed;
            if (!box && !owner && desk.isMinimized(rb.main)) return Outcome::WentWithIt;
            return owner ? Outcome::HiddenAlone : Outcome::None;
        };
        Outcome settled = Outcome::None;
        QElapsedTimer steady;
        QVERIFY2(WaitUntil([&] {
                     const Outcome now = outcome();
                     if (now != settled) steady.start();
                     settled = now;
                     return (now == Outcome::Stayed || now == Outcome::WentWithIt) && steady.elapsed() >= 1500;
                 }),
                 settled == Outcome::HiddenAlone ? "the box is hidden alone" : "the minimise did not settle");
        if (settled == Outcome::WentWithIt) desk.activate(rb.main);
        QVERIFY(WaitUntil([&] { return desk.isShown(options) && desk.isShown(rb.main) && desk.activeWindow() == options; }));
        const QList<qulonglong> order = desk.stackingOrder();
        QVERIFY(order.indexOf(options) > order.indexOf(rb.main));
        desk.key(QStringLiteral("Return"));
        QVERIFY(rb.waitUntilGone(options));
    }

    void typedIndexReplacesTheDefault()
    {
        TestDesktop desk;
        QVERIFY2(desk.ready(), qPrintable(desk.error()));
        Raybench rb(desk);
        QVERIFY(rb.start());
        QVERIFY(rb.openExperimenter());
        const qulonglong index = rb.drawTriangle();
        QVERIFY(index);
        desk.type(QStringLiteral("1.5"));
        desk.key(QStringLiteral("Return"));
        QVERIFY(rb.waitUntilGone(index));

        // Saved as raybench1.exp in the program folder, without game support.
        desk.key(QStringLiteral("ctrl+a"));
        QVERIFY(rb.waitForBox(QStringLiteral("^Save Experiment As$")));
        desk.key(QStringLiteral("Return"));
        QVERIFY(rb.waitForBox(QStringLiteral("^Enter description:$")));
        desk.key(QStringLiteral("Return"));
        QVERIFY(rb.waitForBox(QStringLiteral("^Raybench - Add Game Support$")));
        desk.key(QStringLiteral("n"));
        const QString saved = rb.folder() + QStringLiteral("/raybench1.exp");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(saved), 10000);
        QCOMPARE(frame::ReadIniString(QStringLiteral("Object1"), QStringLiteral("RefractionIndex"), QString(), saved),
                 QStringLiteral("1.5"));
    }
};

QTEST_MAIN(TestDesktopBoxes)
#include "tst_desktopboxes.moc"
