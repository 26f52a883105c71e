// Real processes on a desktop of their own with openbox: raybench's message boxes, input
// boxes and dialogs are dialogs of the main window that the window manager offers no
// minimise or maximise and cannot resize, and what is typed into an input box replaces
// its default. Driven by real keys and clicks through xdotool.

#include "desktopfixture.h"
#include "inifile.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

using frame::testing::TestDesktop;

namespace {

// What the window manager and the program say about a box, as problems found ("" = none).
QString boxProblems(const TestDesktop& desk, qulonglong box, qulonglong owner)
{
    QStringList problems;
    const QString actions = desk.property(box, QStringLiteral("_NET_WM_ALLOWED_ACTIONS"));
    if (!actions.contains(QLatin1String("_NET_WM_ACTION_MOVE"))) problems << QStringLiteral("no actions: ") + actions;
    for (const char* offered : {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
                                "_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_FULLSCREEN"}) {
        if (actions.contains(QLatin1String(offered))) problems << QStringLiteral("offers ") + QLatin1String(offered);
    }
    const QString hints = desk.property(box, QStringLiteral("WM_NORMAL_HINTS"));
    const QRegularExpression minimum(QStringLiteral("minimum size: (\\d+) by (\\d+)"));
    const QRegularExpression maximum(QStringLiteral("maximum size: (\\d+) by (\\d+)"));
    const QRegularExpressionMatch lo = minimum.match(hints);
    const QRegularExpressionMatch hi = maximum.match(hints);
    if (!lo.hasMatch() || !hi.hasMatch() || lo.captured(1) != hi.captured(1) || lo.captured(2) != hi.captured(2))
        problems << QStringLiteral("not of a fixed size: ") + hints.simplified();
    const QString transient = desk.property(box, QStringLiteral("WM_TRANSIENT_FOR"));
    const QRegularExpressionMatch of = QRegularExpression(QStringLiteral("# (0x[0-9a-f]+)")).match(transient);
    if (!of.hasMatch() || of.captured(1).toULongLong(nullptr, 16) != owner)
        problems << QStringLiteral("not a dialog of the main window: ") + transient;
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
        frame::testing::WaitUntil(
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
        return frame::testing::WaitUntil([&] { return !desktop_.windowsNamed(QStringLiteral(".*")).contains(box); }, timeoutMs);
    }

    // The Experimenter with a triangle drawn in it: its index box is open.
    qulonglong drawTriangle() const
    {
        desktop_.key(QStringLiteral("ctrl+e"));
        QTest::qWait(500);
        clickTriangle({100, 250}, {300, 120}, {400, 280});
        return waitForBox(QStringLiteral("^Enter index of refraction$"));
    }
};

}  // namespace

class TestDesktopBoxes : public QObject {
    Q_OBJECT

private slots:
    void boxesOfferNoMinimiseOrMaximise()
    {
        TestDesktop desk;
        QVERIFY2(desk.ready(), qPrintable(desk.error()));
        Raybench rb(desk);
        QVERIFY(rb.start());

        // A message box: Rotate Object without objects.
        desk.key(QStringLiteral("ctrl+e"));
        QTest::qWait(500);
        desk.key(QStringLiteral("ctrl+j"));
        const qulonglong message = rb.waitForBox(QStringLiteral("^Raybench$"));
        QVERIFY(message);
        QCOMPARE(boxProblems(desk, message, rb.main), QString());
        // Asked to minimise anyway, it stays in front of the window that waits for it.
        desk.tool(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QString::number(message)});
        QTest::qWait(300);
        QVERIFY(desk.windowsNamed(QStringLiteral("^Raybench$")).contains(message));
        QVERIFY(!desk.property(message, QStringLiteral("_NET_WM_STATE")).contains(QLatin1String("HIDDEN")));
        desk.key(QStringLiteral("Return"));
        QVERIFY(rb.waitUntilGone(message));

        // The extended input box, asking for the index of the triangle just drawn.
        const qulonglong index = rb.drawTriangle();
        QVERIFY(index);
        QCOMPARE(boxProblems(desk, index, rb.main), QString());
        // Without a control box it closes only through its buttons: the window manager's
        // close (Alt+F4) leaves it waiting.
        desk.key(QStringLiteral("alt+F4"));
        QTest::qWait(300);
        QCOMPARE(desk.activeWindow(), index);
        desk.key(QStringLiteral("Return"));
        QVERIFY(rb.waitUntilGone(index));

        const qulonglong rotation = [&] {
            desk.key(QStringLiteral("ctrl+j"));
            return rb.waitForBox(QStringLiteral("^Rotation$"));
        }();
        QVERIFY(rotation);
        QCOMPARE(boxProblems(desk, rotation, rb.main), QString());
        desk.key(QStringLiteral("alt+F4"));
        QTest::qWait(300);
        QCOMPARE(desk.activeWindow(), rotation);
        desk.key(QStringLiteral("alt+d"));
        QVERIFY(rb.waitUntilGone(rotation));

        const qulonglong options = [&] {
            desk.key(QStringLiteral("alt+r"));
            QTest::qWait(300);
            desk.key(QStringLiteral("o"));
            return rb.waitForBox(QStringLiteral("^Options\\.\\.\\.$"));
        }();
        QVERIFY(options);
        QCOMPARE(boxProblems(desk, options, rb.main), QString());
        // Minimising the main window takes the dialog with it; restoring it brings the
        // dialog back in front.
        auto iconic = [&desk](qulonglong id) {
            return desk.property(id, QStringLiteral("WM_STATE")).contains(QLatin1String("Iconic"));
        };
        desk.tool(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QString::number(rb.main)});
        QTRY_VERIFY(iconic(rb.main) && iconic(options));
        desk.tool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QString::number(rb.main)});
        QTRY_VERIFY(!iconic(rb.main) && !iconic(options));
        QTRY_COMPARE(desk.activeWindow(), options);
        desk.key(QStringLiteral("Return"));
        QVERIFY(rb.waitUntilGone(options));
    }

    void typedIndexReplacesTheDefault()
    {
        TestDesktop desk;
        QVERIFY2(desk.ready(), qPrintable(desk.error()));
        Raybench rb(desk);
        QVERIFY(rb.start());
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
