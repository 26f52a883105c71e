// Real processes on desktops with a window manager: what a user sees of arrowlab's windows
// there, which an offscreen test cannot show: under each manager of the set, Select
// Application is a titled dialog of the main window with the keyboard, and the tool box a
// palette of it whose title bar shows its caption whole; a box raised from the tool box
// opens centred on the main window.

#include "desktop.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using frame::testing::TestDesktop;
using frame::testing::WaitUntil;

namespace {

// The title bar of a window as the screen shows it.
QImage titleBar(const TestDesktop& desk, qulonglong id)
{
    const QRect frame = desk.frameGeometry(id);
    return desk.screenshot().copy(frame.left(), frame.top(), frame.width(), desk.frameExtents(id).top());
}

// The caption as the window manager draws it in the window's title bar with that text:
// the columns that change when the text is taken away (the window's own caption is given
// back afterwards). Null when nothing was drawn for it.
QImage captionAsDrawn(const TestDesktop& desk, qulonglong id, const QString& caption)
{
    const auto name = [&](const QString& text) {
        desk.tool(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(id), QStringLiteral("-f"), QStringLiteral("_NET_WM_NAME"),
                                            QStringLiteral("8u"), QStringLiteral("-set"), QStringLiteral("_NET_WM_NAME"), text});
    };
    const QString was = desk.windowTitle(id);
    const QImage before = titleBar(desk, id);
    QImage with = before;
    if (was != caption) {
        name(caption);
        WaitUntil([&] { return (with = titleBar(desk, id)) != before; }, 5000);
    }
    name(QStringLiteral(" "));
    QImage without;
    WaitUntil([&] { return (without = titleBar(desk, id)) != with; }, 5000);
    name(was);
    WaitUntil([&] { return titleBar(desk, id) == before; }, 5000);
    if (with.size() != without.size()) return {};
    int left = with.width();
    int right = -1;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) == without.pixel(x, y)) continue;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    return right < left ? QImage() : with.copy(left, 0, right - left + 1, with.height());
}

// The staged arrowlab on the desktop, its main window up, active and maximised, as a user
// first sees it. Keys sent sooner reach it while it still has its first size, and a box
// would be centred on that.
class StagedArrowlab {
public:
    explicit StagedArrowlab(TestDesktop& desk) : desk_(desk) {}

    bool start()
    {
        if (!copy_.ok()) return false;
        copy_.start(desk_);
        main = desk_.waitForWindow(QStringLiteral("^Arrowlab$"), 30000);
        // The splash gone too: until then it covers what opens at the screen's centre.
        return main && WaitUntil([&] {
                   return desk_.activeWindow() == main && desk_.isMaximized(main) &&
                          desk_.windowsOfClass(QStringLiteral("^arrowlab$")) == QList<qulonglong>{main};
               });
    }

    // New Application with the last kind of the list, Forces - 2D: the tool box shows its
    // three buttons (Axis Properties, Change Mass, Run). The tool box, 0 when it did not.
    qulonglong newForces() const
    {
        desk_.key(QStringLiteral("ctrl+n"));
        if (!desk_.waitForActive(QStringLiteral("^Select Application$"))) return 0;
        desk_.key(QStringLiteral("End"));
        desk_.key(QStringLiteral("alt+s"));
        if (!WaitUntil([&] { return desk_.windowsNamed(QStringLiteral("^Select Application$")).isEmpty(); })) return 0;
        // Without a vector window the tool box has no buttons and is not shown.
        const qulonglong box = desk_.waitForWindow(QStringLiteral("^Tool Box$"));
        if (!box || !WaitUntil([&] { return desk_.geometry(box).height() == 3 * kToolBoxButtonHeight; })) return 0;
        return box;
    }

    static constexpr int kToolBoxButtonHeight = 24;
    qulonglong main = 0;

private:
    TestDesktop& desk_;
    const frame::testing::StagedCopy copy_{QStringLiteral("arrowlab"), {QStringLiteral("arrowlab"), QStringLiteral("ARROWLAB.HLP")}};
};

}  // namespace

class TestDesktopRuns : public QObject {
    Q_OBJECT

private slots:
    void boxAndPaletteAreDeclaredForWhatTheyAre_data() { TestDesktop::AddManagerRows(); }
    void boxAndPaletteAreDeclaredForWhatTheyAre()
    {
        QFETCH(TestDesktop::Manager, manager);
        TestDesktop desk(manager);
        QVERIFY2(desk.ready(), qPrintable(desk.error()));
        StagedArrowlab program(desk);
        QVERIFY(program.start());

        // Select Application: a modal dialog of the main window with a title bar, active as
        // it opens, moved by its title bar; Esc cancels it.
        desk.key(QStringLiteral("ctrl+n"));
        QVERIFY(desk.waitForActive(QStringLiteral("^Select Application$")));
        const qulonglong select = desk.activeWindow();
        QCOMPARE(desk.windowTypes(select).value(0), QStringLiteral("_NET_WM_WINDOW_TYPE_DIALOG"));
        QVERIFY(desk.property(select, QStringLiteral("_NET_WM_STATE")).contains(QLatin1String("_NET_WM_STATE_MODAL")));
        QCOMPARE(desk.transientFor(select), program.main);
        QVERIFY2(desk.frameExtents(select).top() >= 10, "no title bar");
        const QRect before = desk.geometry(select);
        QVERIFY2(desk.moveByTitleBar(select, {-60, 40}),
                 qPrintable(QStringLiteral("from %1,%2 to %3,%4").arg(before.x()).arg(before.y())
                                .arg(desk.geometry(select).x()).arg(desk.geometry(select).y())));
        desk.key(QStringLiteral("Escape"));
        QVERIFY(WaitUntil([&] { return desk.windowsNamed(QStringLiteral("^Select Application$")).isEmpty(); }));

        // The tool box: a palette of the main window with its title bar and its caption whole:
        // drawn as its two words are drawn alone there, one after the other, not shortened.
        const qulonglong box = program.newForces();
        QVERIFY(box);
        QCOMPARE(desk.windowTypes(box).value(0), QStringLiteral("_NET_WM_WINDOW_TYPE_UTILITY"));
        QCOMPARE(desk.transientFor(box), program.main);
        QVERIFY2(desk.frameExtents(box).top() >= 10, "no title bar");
        const QImage caption = captionAsDrawn(desk, box, QStringLiteral("Tool Box"));
        const QImage first = captionAsDrawn(desk, box, QStringLiteral("Tool"));
        const QImage second = captionAsDrawn(desk, box, QStringLiteral("Box"));
        QVERIFY(!caption.isNull() && !first.isNull() && !second.isNull());
        QVERIFY2(caption.width() > first.width() + second.width(),
                 qPrintable(QStringLiteral("caption %1 pixels wide, its words %2 and %3").arg(caption.width()).arg(first.width()).arg(second.width())));
        QCOMPARE(caption.copy(0, 0, first.width(), caption.height()), first);
        QCOMPARE(caption.copy(caption.width() - second.width(), 0, second.width(), caption.height()), second);
    }

    // A refusal raised by a tool box button (Run with no net force) opens centred on the
    // main window, not in the screen's corner over the tool box; the tool box itself is a
    // palette of a fixed size.
    void refusalFromTheToolBoxIsCentred()
    {
        TestDesktop desk;
        QVERIFY2(desk.ready(), qPrintable(desk.error()));
        StagedArrowlab program(desk);
        QVERIFY(program.start());
        const qulonglong main = program.main;
        const qulonglong box = program.newForces();
        QVERIFY(box);
        const int buttonHeight = StagedArrowlab::kToolBoxButtonHeight;
        const QRect buttons = desk.geometry(box);
        // A palette of a fixed size that the window manager offers nothing to maximise or
        // resize.
        const QString actions = desk.property(box, QStringLiteral("_NET_WM_ALLOWED_ACTIONS"));
        QVERIFY2(!actions.isEmpty() && !actions.contains(QLatin1String("MAXIMIZE")) && !actions.contains(QLatin1String("RESIZE")),
                 qPrintable(actions));
        desk.click(QPoint(buttons.center().x(), buttons.top() + 2 * buttonHeight + buttonHeight / 2));

        qulonglong refusal = 0;
        QVERIFY(frame::testing::WaitUntil([&] {
            for (qulonglong id : desk.windowsNamed(QStringLiteral("^Arrowlab$")))
                if (id != main) refusal = id;
            return refusal != 0;
        }));
        const QRect shown = desk.frameGeometry(refusal);
        const QRect owner = desk.frameGeometry(main);
        const QRect palette = desk.frameGeometry(box);
        QVERIFY2(!shown.intersects(palette), qPrintable(QStringLiteral("box at %1,%2").arg(shown.x()).arg(shown.y())));
        QVERIFY2((shown.center() - owner.center()).manhattanLength() < 40,
                 qPrintable(QStringLiteral("box centred at %1,%2, main window at %3,%4")
                                .arg(shown.center().x()).arg(shown.center().y())
                                .arg(owner.center().x()).arg(owner.center().y())));
        desk.key(QStringLiteral("Return"));
        QVERIFY(frame::testing::WaitUntil([&] { return desk.windowsNamed(QStringLiteral("^Arrowlab$")).size() == 1; }));
    }
};

QTEST_MAIN(TestDesktopRuns)
#include "tst_desktop.moc"
