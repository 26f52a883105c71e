// Window, control and help helpers, and the platform pieces under them.

#include "appinfo.h"
#include "frame_testing.h"
#include "helpers.h"
#include "platform/clock.h"
#include "platform/helpengine.h"
#include "platform/process.h"
#include "platform/windows.h"
#include "maximisedwindow.h"
#include "restoredwindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QWindow>
#include <QtTest>

using namespace frame;
using namespace frame::testing;

// Checks the window, control, list, pointer, path and help helpers, mostly by calling one on a
// small widget and reading the result back. Geometry and list cases are table-driven: a _data slot
// supplies rows to the slot of the same name without the suffix. Help requests go to a recording
// engine, which has to exist before a help call is made, and init() resets the shared frame state
// before each row. Checks that depend on the window manager are retried, since its answers arrive
// later.
class TestWindowHelpers : public QObject {
    Q_OBJECT

private slots:
    void init() { ResetFrameState(); }

    // A main window restored from maximised: its frame inside the usable area, whatever the
    // window manager's frame; one of the size it was maximised from becomes a smaller one.
    void restoredGeometry_data()
    {
        QTest::addColumn<QRect>("client");
        // Margins are added around the client rectangle, so decorated makes an 800 x 600 client
        // 802 x 625 outside.
        QTest::addColumn<QMargins>("frame");  // left, top, right, bottom
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("expected");
        const QRect screen(0, 0, 1280, 1024);
        const QMargins decorated(1, 20, 1, 5);
        QTest::newRow("fits: kept") << QRect(100, 100, 800, 600) << decorated << screen << QRect(100, 100, 800, 600);
        QTest::newRow("title bar above the screen: moved down")
            << QRect(0, 0, 800, 600) << decorated << screen << QRect(1, 20, 800, 600);
        // The framed bottom would be 500 + 600 + 5 = 1105, which is 81 below the screen's 1024, so
        // the top goes from 500 to 419.
        QTest::newRow("bottom below the screen: moved up")
            << QRect(100, 500, 800, 600) << decorated << screen << QRect(100, 419, 800, 600);
        // The framed right edge would be 700 + 800 + 1 = 1501, 221 too far, so the left goes from
        // 700 to 479.
        QTest::newRow("right edge off the screen: moved left")
            << QRect(700, 100, 800, 600) << decorated << screen << QRect(479, 100, 800, 600);
        // The area begins at 30 and the title bar takes 20, which puts the client at 50.
        QTest::newRow("a panel at the top: below it")
            << QRect(0, 0, 800, 600) << decorated << QRect(0, 30, 1280, 994) << QRect(1, 50, 800, 600);
        // Three quarters of 1280 x 1024 is 960 x 768, and an eighth on each side, 160 and 128,
        // centres it.
        QTest::newRow("the screen's size: three quarters, centred")
            << screen << decorated << screen << QRect(160, 128, 960, 768);
        QTest::newRow("the maximised geometry and frame, as told at first")
            << QRect(0, 19, 1280, 1005) << QMargins(0, 19, 0, 0) << screen << QRect(160, 128, 960, 768);
        // Client and frame together fill the screen, 1270 + 5 + 5 = 1280 and 977 + 42 + 5 = 1024,
        // so this counts as the maximised size although the client alone is smaller.
        QTest::newRow("the maximised client inside its frame, as a restore may give it back")
            << QRect(5, 42, 1270, 977) << QMargins(5, 42, 5, 5) << screen << QRect(160, 128, 960, 768);
        QTest::newRow("no window manager: no frame") << screen << QMargins() << screen << QRect(160, 128, 960, 768);
        // Too much width alone is enough for the smaller size; the height of 500 would have
        // fitted.
        QTest::newRow("wider than the screen") << QRect(-20, 40, 1400, 500) << decorated << screen
                                               << QRect(160, 128, 960, 768);
        // Even 960 x 768 is too large once 400 is added each way. The client gets what the frame
        // leaves: 1280 - 400 = 880 by 1024 - 400 = 624.
        QTest::newRow("a frame of a quarter of the screen: the client shrinks")
            << QRect(160, 128, 960, 768) << QMargins(200, 200, 200, 200) << screen << QRect(200, 200, 880, 624);
    }

    void restoredGeometry()
    {
        QFETCH(QRect, client);
        QFETCH(QMargins, frame);
        QFETCH(QRect, area);
        QFETCH(QRect, expected);
        const QRect got = RestoredGeometry(client, frame, area);
        QCOMPARE(got, expected);
        // Holds for all rows whatever their expected value: the window with its frame lies inside
        // the usable area.
        QVERIFY(area.contains(got.marginsAdded(frame)));
    }

    // A main window that maximises itself returns, restored, to three quarters of the usable
    // area, centred: never to the monitor's size, whatever it had before.
    void maximisedWindowsNormalGeometry()
    {
        QWidget window;
        // Four pixels beyond the monitor on each side, a size that must not survive as the normal
        // geometry.
        window.setGeometry(QRect(QPoint(-4, -4), window.screen()->size() + QSize(8, 8)));
        auto* sizing = new MaximisedMainWindow(&window);
        sizing->Maximise();
        const QRect area = window.screen()->availableGeometry();
        // An eighth, three quarters and an eighth make up the whole, with integer division
        // rounding down.
        const QRect normal(area.x() + area.width() / 8, area.y() + area.height() / 8, area.width() * 3 / 4,
                           area.height() * 3 / 4);
        // Before the window is shown, geometry() already gives the normal size while the state is
        // maximised.
        QCOMPARE(window.geometry(), normal);
        QVERIFY(window.isMaximized());
        window.show();
        QTRY_COMPARE(window.frameGeometry(), area);
        // The state is changed on the QWindow beneath the widget, so the change reaches the widget
        // from outside.
        window.windowHandle()->setWindowStates(Qt::WindowNoState);  // as a window manager restores it
        QTRY_VERIFY(!window.isMaximized());
        QTRY_COMPARE(window.geometry(), normal);
    }

    void clientHeightTolerance_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("client");
        QTest::addColumn<int>("wanted");
        QTest::addColumn<int>("expectedPixels");
        QTest::newRow("pixels, one short: unchanged") << int(ScaleMode::Pixels) << 439 << 440 << 439;
        QTest::newRow("pixels, two short: unchanged") << int(ScaleMode::Pixels) << 438 << 440 << 438;
        QTest::newRow("pixels, three short: grows by 3") << int(ScaleMode::Pixels) << 437 << 440 << 440;
        QTest::newRow("pixels, shrinks") << int(ScaleMode::Pixels) << 300 << 200 << 200;
        // 2685 twips are 179 pixels, one away from the present 180, so the size stays.
        QTest::newRow("twips, within two pixels") << int(ScaleMode::Twips) << 180 << 2685 << 180;
        // 2700 twips are 180 pixels, 27 more than the present 153, so the form grows.
        QTest::newRow("twips, grows") << int(ScaleMode::Twips) << 153 << 2700 << 180;
    }

    void clientHeightTolerance()
    {
        QFETCH(int, scale);
        QFETCH(int, client);
        QFETCH(int, wanted);
        QFETCH(int, expectedPixels);
        QWidget form;
        form.resize(200, client);
        SetClientHeight(&form, static_cast<int16_t>(wanted), static_cast<ScaleMode>(scale));
        QCOMPARE(form.height(), expectedPixels);
        // Setting the height must leave the width alone.
        QCOMPARE(form.width(), 200);
        // The same row is run again for the width, so both setters have to keep the same
        // tolerance.
        form.resize(client, 100);
        SetClientWidth(&form, static_cast<int16_t>(wanted), static_cast<ScaleMode>(scale));
        QCOMPARE(form.width(), expectedPixels);
    }

    void centreOnScreen()
    {
        const int sw = platform::ScreenWidthPixels();
        const int sh = platform::ScreenHeightPixels();
        QWidget small;
        small.resize(200, 100);
        CenterForm(&small);
        QCOMPARE(small.pos(), QPoint((sw - 200) / 2, (sh - 100) / 2));
        QWidget huge;
        huge.resize(sw + 400, sh + 200);
        CenterForm(&huge);
        // A form larger than the screen is centred too and neither moved to the edge nor shrunk:
        // half of the extra 400 and 200 lies off the left and top.
        QCOMPARE(huge.pos(), QPoint(-200, -100));
        QCOMPARE(huge.size(), QSize(sw + 400, sh + 200));
    }

    void hideAndShowControls()
    {
        QWidget form;
        auto* button = new QPushButton(&form);
        // A child is visible only when its window is, so without this ShowControl could not make
        // the button visible.
        form.show();
        HideControl(button);
        QVERIFY(!button->isVisible() && !button->isEnabled());
        ShowControl(button);
        QVERIFY(button->isVisible() && button->isEnabled());
    }

    void topmostAndOwner()
    {
        QWidget owner;
        QWidget other;
        auto* window = new QWidget(nullptr, Qt::Tool);
        window->resize(120, 80);
        window->move(40, 50);
        window->show();
        // Qt hides a window when its flags are changed, so the visibility and size are checked as
        // well as the flag.
        MakeTopmost(window);
        QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(window->isVisible());
        QCOMPARE(window->size(), QSize(120, 80));
        // SetWindowOwner returns the previous owner: none at first, then owner, then other.
        QCOMPARE(SetWindowOwner(window, &owner), nullptr);
        // With an owner the window must stay a top-level one, at its place on the screen, and not
        // become a child inside the owner.
        QVERIFY(window->isWindow());
        QCOMPARE(window->pos(), QPoint(40, 50));
        QCOMPARE(SetWindowOwner(window, &other), &owner);
        QCOMPARE(SetWindowOwner(window, nullptr), &other);
        // The window was made without a parent and ends without an owner, so the test deletes it
        // itself.
        delete window;
    }

    void listMoves_data()
    {
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("selectedAfter");
        QTest::newRow("up from the middle") << true << 1 << QStringList{"b", "a", "c"} << 0;
        // Wrapping is not a swap of the ends, which would give c, b, a. The first item goes to the
        // bottom and the others move up by one.
        QTest::newRow("up from the top wraps") << true << 0 << QStringList{"b", "c", "a"} << 2;
        QTest::newRow("down from the middle") << false << 1 << QStringList{"a", "c", "b"} << 2;
        QTest::newRow("down from the bottom wraps") << false << 2 << QStringList{"c", "a", "b"} << 0;
    }

    void listMoves()
    {
        QFETCH(bool, up);
        QFETCH(int, selected);
        QFETCH(QStringList, after);
        QFETCH(int, selectedAfter);
        QListWidget list;
        list.addItems({"a", "b", "c"});
        list.setCurrentRow(selected);
        up ? ListMoveUp(&list) : ListMoveDown(&list);
        QStringList texts;
        for (int i = 0; i < list.count(); ++i) texts << list.item(i)->text();
        QCOMPARE(texts, after);
        // The selection follows the moved item to its new row.
        QCOMPARE(list.currentRow(), selectedAfter);
    }

    void busyPointerReplacesRatherThanStacks()
    {
        using namespace platform;
        // Qt keeps override cursors on a stack, where three settings would need three restores.
        // The helper must replace the pointer, so that one return to Default clears it.
        SetScreenPointer(ScreenPointer::Hourglass);
        SetScreenPointer(ScreenPointer::Hourglass);
        SetScreenPointer(ScreenPointer::Hourglass);
        // Without an override Qt returns null here, so this comes before the pointer is followed.
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        SetScreenPointer(ScreenPointer::Default);  // one call restores, however often it was set
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
        QCOMPARE(CurrentScreenPointer(), ScreenPointer::Default);
    }

    void twipsConvertAtFifteenPerPixel()
    {
        using namespace platform;
        QCOMPARE(TwipsToPixelsX(300), 20);
        QCOMPARE(TwipsToPixelsY(4500), 300);
        // 1300 / 15 is 86.67, which is rounded to 87 and not cut to 86.
        QCOMPARE(TwipsToPixelsX(1300), 87);
        QCOMPARE(PixelsToTwipsY(180), 2700);
    }

    void pathsResolveInAnyCase()
    {
        TempProgramFolder folder;
        QCOMPARE(platform::AppPath(), folder.path());
        folder.write(QStringLiteral("Raybench.Hlp"), "x");
        // The name comes back as it is spelt on the disk, not as it was asked for.
        QCOMPARE(platform::ResolvePath(folder.path(), QStringLiteral("RAYBENCH.HLP")), folder.file(QStringLiteral("Raybench.Hlp")));
        // A leading backslash is dropped and does not end up in the file name.
        QCOMPARE(platform::ResolvePath(folder.path(), QStringLiteral("\\Raybench.Hlp")), folder.file(QStringLiteral("Raybench.Hlp")));
        // With no match the given name is joined to the folder unchanged, which yields a usable
        // path for a file that does not exist yet.
        QCOMPARE(platform::ResolvePath(folder.path(), QStringLiteral("NEW.INI")), folder.file(QStringLiteral("NEW.INI")));
    }

    void helpCommandsReachTheEngine()
    {
        RecordingHelpEngine engine;
        // ShowHelp takes no file name; the engine receives the one held in the frame state.
        frameState().HelpFile = QStringLiteral("/opt/set/RAYBENCH.HLP");
        ShowHelp(HELP_CONTEXT, 17);
        ShowHelp(HELP_QUIT, 0);
        QCOMPARE(engine.calls.size(), 2);
        QCOMPARE(engine.calls[0].file, QStringLiteral("/opt/set/RAYBENCH.HLP"));
        // The engine sees the plain command numbers, 1 for HELP_CONTEXT and 2 for HELP_QUIT.
        QCOMPARE(engine.calls[0].command, 1);
        QCOMPARE(engine.calls[0].data, 17u);
        QCOMPARE(engine.calls[1].command, 2);
    }

    void f1OpensTheContextOfTheControlOrItsWindow()
    {
        RecordingHelpEngine engine;
        frameState().HelpFile = QStringLiteral("RAYBENCH.HLP");
        InstallHelpKey();
        QWidget form;
        SetHelpContext(&form, 5);
        auto* withContext = new QLineEdit(&form);
        SetHelpContext(withContext, 17);
        // This field has no context of its own, so F1 in it has to fall back to the form's 5.
        auto* without = new QLineEdit(&form);
        form.show();
        // Focus and keys need a window that is really on the screen, so the test waits for it.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        withContext->setFocus();
        QTest::keyClick(withContext, Qt::Key_F1);
        without->setFocus();
        QTest::keyClick(without, Qt::Key_F1);
        QCOMPARE(engine.calls.size(), 2);
        QCOMPARE(engine.calls[0].command, 1);
        QCOMPARE(engine.calls[0].data, 17u);
        QCOMPARE(engine.calls[1].data, 5u);
    }
};

// The macro builds main() around the class, so this file becomes a test program of its own.
QTEST_MAIN(TestWindowHelpers)
#include "tst_windowhelpers.moc"
