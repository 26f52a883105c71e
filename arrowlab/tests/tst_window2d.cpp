// The 2D vector window of the addition kind on the real window: loading, drawing with
// the mouse, the Resultant, body and end drags, the origin and the move-axis buttons,
// the command timer, keys, and closing while running.

#include "arrowlabfixture.h"
#include "settings.h"
#include "vectorlist.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>

#include <cmath>

using namespace arrowlab;
using arrowlab::testing::ShellFixture;
using arrowlab::testing::leftDrag;
using arrowlab::testing::mouse;

namespace {
// The bound is inclusive, and a NaN on either side makes the comparison false, so a broken
// coordinate fails the check. The default of 0.3 window units leaves room for positions that come
// from the mouse.
bool near(float a, float b, float tolerance = 0.3f) { return std::fabs(a - b) <= tolerance; }
}  // namespace

class TestWindow2D : public QObject {
    Q_OBJECT

private slots:
    void newWindowOfTheAdditionKind()
    {
        ShellFixture f;
        frmApply2d* w = f.open2D(1);
        QCOMPARE(w->windowTitle(), QStringLiteral("Vectors - 2D"));
        QCOMPARE(w->Kind, int16_t(1));
        QCOMPARE(w->XMin, -50.0);
        QCOMPARE(w->XMax, 50.0);
        QCOMPARE(w->YMin, -30.0);
        QCOMPARE(w->YMax, 30.0);
        // The first paint made the Resultant, of length 0 at the origin.
        QCOMPARE(w->VectorCount(), 1);
        QCOMPARE(w->Vector(1).Class, ClassResultant);
        QCOMPARE(w->Vector(1).Length, 0.0f);
        for (int flag : {AllowNewVector, AllowBodyMove, AllowEndDrag, AllowOriginMove, AllowVectorPopup, AllowGraphPopup})
            QVERIFY(w->Flag(flag));
        QVERIFY(w->Flag(ShowMoveButtons));
        QVERIFY(!w->Flag(ShowComponents));
        QCOMPARE(state().ActiveVectorWindow.data(), w);
        QCOMPARE(state().ActiveDimension, int16_t(2));
        QCOMPARE(frame::HelpContextOf(w), 9);
        // The tool box shows the kind's captions within its tick.
        QTRY_COMPARE_WITH_TIMEOUT(CurrentToolBox()->LoadedButtonCount, int16_t(2), 300);
        QCOMPARE(CurrentToolBox()->button(1)->text(), QStringLiteral("Axis Properties"));
        QCOMPARE(CurrentToolBox()->button(2)->text(), QStringLiteral("Re-Calculate"));

        // The axes are drawn in the axis colour, with a tick at 45 and none at the range end.
        const frame::Canvas& c = w->canvas();
        QCOMPARE(c.Point(20, 0), 0);
        QCOMPARE(c.Point(45, 0.0), 0);
        // 6 / PixelsPerUnitY is six pixels expressed in window units, so the probe lies 4.8 pixels
        // above the axis. The same height at 47.5 must be background, which proves that the hit at
        // 45 is a tick and not a thick axis line.
        QCOMPARE(c.Point(45, 6 / w->PixelsPerUnitY * 0.8), 0);
        QCOMPARE(c.Point(47.5, 6 / w->PixelsPerUnitY * 0.8), frame::RGB(255, 255, 255));
        QCOMPARE(c.Point(10, 10), frame::RGB(255, 255, 255));
    }

    void defaultOptionsReachTheNewWindow()
    {
        ShellFixture f;
        // The defaults have to be in place before open2D. They turn ShowComponents on and
        // ShowMoveButtons off, the reverse of what newWindowOfTheAdditionKind finds, so a window
        // that ignored them would fail here.
        state().DefaultWindowOptions = {0, 1, 1, 1, 0};
        state().DefaultBackColor = ColorTriple{0, 0, 128};
        frmApply2d* w = f.open2D(1);
        QVERIFY(w->Flag(TailsAtOrigin));
        QVERIFY(w->Flag(ShowComponents));
        QVERIFY(w->Flag(ShowCoordinates));
        QVERIFY(!w->Flag(ShowMoveButtons));
        for (QLabel* b : w->imgScrollAxis) QVERIFY(!b->isVisible());
        QCOMPARE(w->canvas().Point(10, 10), frame::RGB(0, 0, 128));
    }

    // Colour parts beyond 0..255 in the settings file are held to it: drawn as the swatch
    // shows them, not wrapped into the next part (300 would draw 44 and carry 1).
    void settingsColoursBeyondARangeAreDrawnHeld()
    {
        ShellFixture f;
        f.folder.write(QStringLiteral("ARROWLAB.INI"),
                       "[Arrowlab - Default Colors]\r\nResultant=300,-5\r\nBackColor=300,300,300\r\n");
        ReadSettings();
        frmApply2d* w = f.open2D(1);
        CreateVector(w->VectorList, 0, 10, 20, 10, ClassNormal);
        w->Paint();
        QCOMPARE(w->Vector(1).Class, ClassResultant);
        QCOMPARE(w->Vector(1).TipX, 20.0f);
        const frame::Canvas& c = w->canvas();
        QCOMPARE(c.Point(12, 0), frame::RGB(255, 0, 0));    // the Resultant, on the x axis
        QCOMPARE(c.Point(12, 10), frame::RGB(0, 0, 0));     // the Normal vector above it
        QCOMPARE(c.Point(-20, 20), frame::RGB(255, 255, 255));
    }

    void ctrlDragDrawsANormalVector()
    {
        ShellFixture f;
        frmApply2d* w = f.open2D(1);
        QList<int16_t> messages;
        w->onMessage = [&](int16_t n) { messages << n; };
        leftDrag(*w, 0, 0, 3, 4, Qt::ControlModifier);
        QCOMPARE(w->VectorCount(), 2);
        const VectorRecord& v = w->Vector(2);
        QCOMPARE(v.Class, ClassNormal);
        QVERIFY(near(v.TailX, 0) && near(v.TailY, 0));
        QVERIFY(near(v.TipX, 3) && near(v.TipY, 4));
        QVERIFY(messages.contains(MsgNewVector));
        // The Resultant follows at the paint after the drag.
        const VectorRecord& r = w->Vector(1);
        // The sum has a single term, so the Resultant is compared with v itself. Comparing with 3
        // and 4 would not do, because the drag reaches them only within the tolerance.
        QCOMPARE(r.X, v.X);
        QCOMPARE(r.Y, v.Y);
        // Both lie on one line; the list's order is the drawing order, so the black
        // Normal vector covers the red Resultant drawn before it.
        QCOMPARE(w->canvas().Point(1.5, 2.0), 0);
    }

    void resultantOfTwoVectorsAndItsBodyMove()
    {
        ShellFixture f;
        frmApply2d* w = f.open2D(1);
        // The arguments are the tail and then the tip, which gives <3,4> and <1,-2>. Their sum is
        // <4,2>, with length sqrt(16 + 4).
        CreateVector(w->VectorList, 0, 0, 3, 4, ClassNormal);
        CreateVector(w->VectorList, 0, 0, 1, -2, ClassNormal);
        w->Paint();
        // This is a copy, so it does not follow the list; it has to be read again after the drag
        // below.
        VectorRecord r = w->Vector(1);
        QCOMPARE(r.Class, ClassResultant);
        QCOMPARE(r.X, 4.0f);
        QCOMPARE(r.Y, 2.0f);
        QCOMPARE(r.Length, std::sqrt(20.0f));
        QCOMPARE(r.TipX, 4.0f);
        QCOMPARE(r.TipY, 2.0f);

        // Grabbed at (2, 1) on its body and moved by (1, 1): its tail is at (1, 1) and
        // the next paint puts its tip at (5, 3).
        leftDrag(*w, 2.0f, 1.0f, 3.0f, 2.0f);
        r = w->Vector(1);
        QVERIFY(near(r.TailX, 1, 0.2f) && near(r.TailY, 1, 0.2f));
        QVERIFY(near(r.TipX, 5, 0.2f) && near(r.TipY, 3, 0.2f));
        QCOMPARE(r.X, 4.0f);
        QCOMPARE(r.Y, 2.0f);
        QCOMPARE(w->DragMode, int16_t(0));

        // A later drag that starts on nothing moves no vector.
        const VectorList before = w->VectorList;
        leftDrag(*w, -30, 20, -20, 10);
        QCOMPARE(w->VectorList.size(), before.size());
        for (std::size_t i = 0; i < before.size(); ++i) QCOMPARE(w->VectorList[i].TailX, before[i].TailX);
    }

    void endDrag()
    {
        ShellFixture f;
        frmApply2d* w = f.open2D(1);
        CreateVector(w->VectorList, 10, 10, 20, 10, ClassNormal);
        w->Paint();
        // The press lands on the tip at (20, 10), so only that end follows the mouse. X, Y and
        // Length must then be derived from the new ends, which is why they are compared with v's
        // own fields and not with round numbers.
        leftDrag(*w, 20, 10, 25, 15);
        const VectorRecord& v = w->Vector(2);
        QVERIFY(near(v.TipX, 25) && near(v.TipY, 15));
        QCOMPARE(v.TailX, 10.0f);
        QCOMPARE(v.X, v.TipX - v.TailX);
        QCOMPARE(v.Length, std::hypot(v.X, v.Y));
        // The Resultant's ends are not dragged: a press on its tip moves its body.
        const VectorRecord r = w->Vector(1);
        QCOMPARE(r.TipX, v.X);
        // The Resultant starts with its tail at the origin, so a body move by (5, 5) puts the tail
        // near (5, 5). Its components stay equal to v's, whereas an end drag would have left the
        // tail alone and changed X and Y.
        leftDrag(*w, r.TipX, r.TipY, r.TipX + 5, r.TipY + 5);
        QVERIFY(near(w->Vector(1).TailX, 5) && near(w->Vector(1).TailY, 5));
        QCOMPARE(w->Vector(1).X, v.X);
        QCOMPARE(w->Vector(1).Y, v.Y);
    }

    void originDragAndMoveAxisButtons()
    {
        ShellFixture f;
        frmApply2d* w = f.open2D(1);
        // Dragging the origin by (3, 2) shifts the ranges the other way: x goes from -50..50 to
        // -53..47 and y from -30..30 to -32..28. The width must still be 100, since the drag moves
        // the view and does not scale it.
        leftDrag(*w, 0, 0, 3, 2);
        QVERIFY(!w->Flag(OriginDragging));
        QVERIFY(std::fabs(w->XMin - -53) < 0.3 && std::fabs(w->XMax - 47) < 0.3);
        QVERIFY(std::fabs(w->YMin - -32) < 0.3 && std::fabs(w->YMax - 28) < 0.3);
        QCOMPARE(w->XMax - w->XMin, 100.0);

        // A second window is used because the first one's ranges are already shifted by the drag.
        frmApply2d* fresh = f.open2D(1);
        QLabel* right = fresh->imgScrollAxis[0];
        QVERIFY(right->isVisible());
        // The button needs both a press and a release inside it. One such click on button 0 raises
        // both x limits by 5, from -50..50 to -45..55.
        QTest::mousePress(right, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(right, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(fresh->XMin, -45.0);
        QCOMPARE(fresh->XMax, 55.0);
        // A release outside the button changes nothing.
        QTest::mousePress(right, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(right, Qt::LeftButton, {}, QPoint(right->width() + 4, 5));
        QCOMPARE(fresh->XMin, -45.0);
        // Button 3 works on the y range and lowers both limits by 5, from -30..30 to -35..25.
        QTest::mousePress(fresh->imgScrollAxis[3], Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(fresh->imgScrollAxis[3], Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(fresh->YMin, -35.0);
        QCOMPARE(fresh->YMax, 25.0);
    }

    void hoverTexts()
    {
        ShellFixture f;
        frmApply2d* w = f.open2D(1);
        CreateVector(w->VectorList, 0, 10, 10, 15, ClassNormal);
        w->Paint();
        // The vector runs from (0, 10) to (10, 15), so at x = 6 its line passes through y = 10 + 6
        // / 2 = 13, and the pointer is on it.
        mouse(*w, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, 6, 13);
        QCOMPARE(f.main->lblStatus->text(),
                 QStringLiteral("  Normal Vector # 2: <10,5> -- Start: (0,10), End: (10,15)"));
        // Only the leading digits are compared, because the decimals depend on which pixel the
        // point falls on.
        QVERIFY(f.main->lblCurPos->text().startsWith(QLatin1String("  (6.")));
        mouse(*w, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, -30, 20);
        QCOMPARE(f.main->lblStatus->text(), QStringLiteral("  ") + w->HintText);
    }

    void commandTimerDrainsTheTag()
    {
        ShellFixture f;
        frmApply2d* w = f.open2D(1);
        QList<double> delivered;
        w->onMessage = [&](int16_t n) {
            if (n != MsgToolBoxButton) return;
            delivered << w->MessageArg1.toDouble();
            // A press made while the items run is dropped with them.
            w->Tag += QStringLiteral("TBCLICK:9;");
        };
        // Two items are queued in one string, so a single drain has to split it and deliver both
        // in order.
        w->Tag = QStringLiteral("TBCLICK:2;TBCLICK:2;");
        QTRY_VERIFY_WITH_TIMEOUT(w->Tag.isEmpty() && delivered.size() == 2, 600);
        // The extra wait gives the command timer time to run again. Had the item appended by the
        // handler survived, a 9 would follow the two 2s in the list.
        QTest::qWait(450);
        QCOMPARE(delivered, (QList<double>{2, 2}));
        QVERIFY(w->Tag.isEmpty());

        // Tool box presses reach the active window.
        delivered.clear();
        // This handler only records and adds nothing to the Tag, unlike the one it replaces.
        w->onMessage = [&](int16_t n) {
            if (n == MsgToolBoxButton) delivered << w->MessageArg1.toDouble();
        };
        QTRY_COMPARE_WITH_TIMEOUT(CurrentToolBox()->LoadedButtonCount, int16_t(2), 300);
        CurrentToolBox()->button(2)->click();
        // The click itself only queues text in the window's Tag; the message arrives later, when
        // the command timer drains it. That is why the Tag can be checked at once and the delivery
        // has to be polled.
        QCOMPARE(w->Tag, QStringLiteral("TBCLICK:2;"));
        QTRY_COMPARE_WITH_TIMEOUT(delivered, QList<double>{2}, 600);
    }

    void closingWhileRunningIsRefused()
    {
        ShellFixture f;
        frmApply2d* w = f.open2D(1);
        // The QPointer turns null when the subwindow is destroyed, which lets the test observe the
        // deletion without touching a dangling pointer.
        QPointer<QMdiSubWindow> sub = f.main->mdiArea()->subWindowList().last();
        QTRY_COMPARE_WITH_TIMEOUT(state().ToolBoxCommandCount, int16_t(2), 300);
        w->SetFlag(Running, true);
        // close() returns false when the close event is refused. The fixture records the message
        // box, so its text, style and title can be checked afterwards.
        QVERIFY(!sub->close());
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(f.dialogs.messages[0].prompt, QStringLiteral("Can't quit while running application."));
        QCOMPARE(f.dialogs.messages[0].style, int(frame::vbExclamation | frame::vbSystemModal));
        QCOMPARE(f.dialogs.messages[0].title, QStringLiteral("Arrowlab"));
        w->SetFlag(Running, false);
        QVERIFY(sub->close());
        // The subwindow is deleted later from the event loop and not inside close(), so this has
        // to poll before the state left behind is checked.
        QTRY_VERIFY(!sub);
        QCOMPARE(state().ToolBoxCommandCount, int16_t(0));
        QVERIFY(!state().ActiveVectorWindow);
        QTRY_COMPARE_WITH_TIMEOUT(CurrentToolBox()->LoadedButtonCount, int16_t(0), 300);
    }

    void closingOneWindowLeavesTheNextItsButtons()
    {
        ShellFixture f;
        frmApply2d* first = f.open2D(1);
        frmApply2d* second = f.open2D(1);
        QCOMPARE(state().ActiveVectorWindow.data(), second);
        QTRY_COMPARE_WITH_TIMEOUT(CurrentToolBox()->LoadedButtonCount, int16_t(2), 300);
        // The closing window empties the tool box before the next one is activated,
        // which then brings its own captions back.
        f.main->mdiArea()->activeSubWindow()->close();
        QTRY_COMPARE(state().ActiveVectorWindow.data(), first);
        QCOMPARE(state().ToolBoxCommandCount, int16_t(2));
        QTRY_COMPARE_WITH_TIMEOUT(CurrentToolBox()->LoadedButtonCount, int16_t(2), 300);
    }

    // The hint a window wrote goes with it; the welcome text is left alone.
    void closingAWindowClearsItsHint()
    {
        ShellFixture f;
        frmApply2d* w = f.open2D(1);
        QCOMPARE(f.main->lblStatus->text(), WelcomeStatusText());
        f.main->mdiArea()->activeSubWindow()->close();
        QCOMPARE(f.main->lblStatus->text(), WelcomeStatusText());
        w = f.open2D(1);
        mouse(*w, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, 20.0f, 20.0f);
        QVERIFY(f.main->lblStatus->text().contains(QStringLiteral("addition of vectors")));
        f.main->mdiArea()->activeSubWindow()->close();
        QCOMPARE(f.main->lblStatus->text().trimmed(), QString());
    }

    void runningWindowIgnoresPressesButHovers()
    {
        ShellFixture f;
        frmApply2d* w = f.open2D(1);
        w->SetFlag(Running, true);
        // Outside a run this drag would add a vector and the next one would move the origin, to an
        // XMin near -53. With Running set, the count stays at the lone Resultant and XMin stays at
        // -50.
        leftDrag(*w, 0, 0, 3, 4, Qt::ControlModifier);
        QCOMPARE(w->VectorCount(), 1);
        leftDrag(*w, 0, 0, 3, 2);
        QCOMPARE(w->XMin, -50.0);
    }

    void keysPaintAndOpenTheGraphPopup()
    {
        ShellFixture f;
        frmApply2d* w = f.open2D(1);
        // The green pixel is put on the canvas outside any paint, so it can only turn white again
        // if the P key really repaints.
        w->canvas().PSet(10, 10, frame::RGB(0, 255, 0));
        QTest::keyClick(w, Qt::Key_P);
        QCOMPARE(w->canvas().Point(10, 10), frame::RGB(255, 255, 255));
        bool opened = false;
        // The watcher is set up before the key press, so that it is already waiting when the menu
        // opens.
        arrowlab::testing::whenMenuOpens(QStringLiteral("mnuGraphProperties"), QString(), [&](QMenu*) { opened = true; });
        QTest::keyClick(w, Qt::Key_Return);
        QVERIFY(opened);
    }

    // The tick labels of the x axis that a window of this width writes, and whether two
    // of them come closer than a pixel or run into a move-axis button. Where a label is
    // written is read back from the picture: its digits in the axis colour.
    void narrowWindowsThinTheirTickLabels_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("every");  // every how many labels are written
        QTest::newRow("designed width") << 440 << 1;
        QTest::newRow("tiled beside three others") << 320 << 2;
        QTest::newRow("very narrow") << 150 << 4;
    }
    void narrowWindowsThinTheirTickLabels()
    {
        QFETCH(int, width);
        QFETCH(int, every);
        ShellFixture f;
        frmApply2d* w = f.open2D(1);
        QMdiSubWindow* sub = f.main->mdiArea()->subWindowList().last();
        sub->resize(width, 420);
        QTest::qWait(10);
        w->Paint();
        const frame::Canvas& c = w->canvas();
        QList<QRect> written;
        QList<int> values;
        for (int p = -45; p <= 45; p += 5) {
            if (p == 0) continue;
            // The label alone, printed where the window prints it, on a blank surface of
            // the same scale: it is written when all of its digits show in the window.
            const QString label = QString::number(p);
            frame::Canvas alone(c.PixelSize(), frame::RGB(255, 255, 255));
            alone.SetFont(c.Font());
            alone.Scale(c.ScaleLeft(), c.ScaleTop(), c.ScaleLeft() + c.ScaleWidth(), c.ScaleTop() + c.ScaleHeight());
            alone.SetCurrentX(float(p - c.TextWidth(label) / 2));
            alone.SetCurrentY(float(-10.0 / w->PixelsPerUnitY));
            alone.Print(label);
            QRect ink;
            bool shown = true;
            for (int x = 0; x < c.PixelWidth(); ++x)
                for (int y = 0; y < c.PixelHeight(); ++y) {
                    if (alone.PixelColor(x, y) != 0) continue;
                    ink |= QRect(x, y, 1, 1);
                    shown = shown && c.PixelColor(x, y) == 0;
                }
            QVERIFY(!ink.isEmpty());
            if (!shown) continue;
            written << ink;
            values << p;
        }
        for (int i = 1; i < written.size(); ++i)
            QVERIFY2(!written[i - 1].adjusted(-1, -1, 1, 1).intersects(written[i]),
                     qPrintable(QStringLiteral("%1 and %2").arg(values[i - 1]).arg(values[i])));
        for (QLabel* b : w->imgScrollAxis) {
            const QRect button = b->geometry().translated(-w->ClientRect().topLeft());
            for (const QRect& r : written) QVERIFY(!r.intersects(button));
        }
        // Every second, fourth, ... label, counted from the origin; those beside the
        // buttons may be left out besides.
        for (int p : values) QCOMPARE(p / 5 % every, 0);
        QVERIFY(values.size() >= 18 / every - 2);
    }

    void tinyAndHugeWindowsDoNotFail()
    {
        ShellFixture f;
        frmApply2d* w = f.open2D(1);
        CreateVector(w->VectorList, 1, 1, 4, 5, ClassNormal);
        w->SetFlag(ShowCoordinates, true);
        w->SetFlag(ShowComponents, true);
        QMdiSubWindow* sub = f.main->mdiArea()->subWindowList().last();
        sub->resize(40, 30);  // a client area of nothing
        QTest::qWait(10);
        w->Paint();
        sub->resize(440, 420);
        // These limits fit in a float but their squares do not: 1e60 is beyond its largest value
        // of about 3.4e38, and 1e-60 underflows to 0. Paint has to get through such a scale
        // without failing.
        w->XMin = -1e30;
        w->XMax = 1e30;
        w->YMin = -1e-30;
        w->YMax = 1e-30;
        w->Paint();
        // A step of 0.3 over a range of 100 asks for about 333 ticks in a window at most 440
        // pixels wide, less than 1.5 pixels apart.
        w->XStep = 0.3f;
        w->XMin = -50;
        w->XMax = 50;
        w->YMin = -30;
        w->YMax = 30;
        w->Paint();
        QCOMPARE(w->canvas().Point(10, 0), 0);  // the axis is still drawn
    }
};

// QTEST_MAIN supplies main() and the application object. The .moc include after it is needed
// because a Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestWindow2D)
#include "tst_window2d.moc"
