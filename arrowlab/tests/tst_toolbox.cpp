// The tool box: its buttons follow ToolBoxCommands within its timer's tick, and a press
// reaches the active vector window's tag, or nowhere when there is none.

#include "arrowlabfixture.h"
#include "vectorwindowbase.h"

#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

using namespace arrowlab;
using arrowlab::testing::ShellFixture;

namespace {
class Window : public QObject, public VectorWindowLink {
public:
    bool QueryUnload() override { return true; }
};

QStringList captions(const ToolBox& box)
{
    QStringList out;
    for (int i = 1; i <= box.LoadedButtonCount; ++i) out << box.button(i)->text();
    return out;
}
}  // namespace

class TestToolBox : public QObject {
    Q_OBJECT

private slots:
    void emptyWithoutCommands()
    {
        ShellFixture f;
        ToolBox* box = CurrentToolBox();
        QVERIFY(box);
        QCOMPARE(box->LoadedButtonCount, int16_t(0));
        QCOMPARE(box->height(), 0);
        QCOMPARE(box->windowTitle(), QStringLiteral("Tool Box"));
        QVERIFY(!box->cmdToolBoxTemplate->isVisible());
        QVERIFY(!box->cmdToolBoxTemplate->isEnabled());
    }

    // The palette sits inside the client area, below the menu bar, where it covers neither the
    // menus nor the buttons that a maximised vector window puts at the menu bar's right end.
    void placedBelowTheMenuBar()
    {
        ShellFixture f;
        ToolBox* box = CurrentToolBox();
        const int clientTop = f.main->mdiArea()->mapToGlobal(QPoint(0, 0)).y();
        QTRY_COMPARE_WITH_TIMEOUT(box->frameGeometry().top(), clientTop + frame::platform::TwipsToPixelsY(600), 200);
        QCOMPARE(box->frameGeometry().right(), frame::platform::ScreenWidthPixels() - 1);

        state().ToolBoxCommands = {QStringLiteral("Axis Properties"), QStringLiteral("Re-Calculate")};
        state().ToolBoxCommandCount = 2;
        f.open2D()->parentWidget()->showMaximized();
        QTRY_COMPARE_WITH_TIMEOUT(box->LoadedButtonCount, int16_t(2), 200);
        const QRect bar(f.main->menuBar()->mapToGlobal(QPoint(0, 0)), f.main->menuBar()->size());
        QVERIFY(!box->frameGeometry().intersects(bar));
    }

    void buttonsFollowTheCommands()
    {
        ShellFixture f;
        ToolBox* box = CurrentToolBox();
        ProgramState& s = state();
        s.ToolBoxCommands = {QStringLiteral("Axis Properties"), QStringLiteral("Run"), QStringLiteral("Step"), QStringLiteral("Reset")};
        s.ToolBoxCommandCount = 4;
        QTRY_COMPARE_WITH_TIMEOUT(box->LoadedButtonCount, int16_t(4), 200);
        QCOMPARE(captions(*box), s.ToolBoxCommands);
        const int h = frame::platform::TwipsToPixelsY(360);
        QCOMPARE(box->height(), 4 * h);
        // 1600 twips wide, or as wide as its caption needs beside the window manager's
        // buttons; the buttons fill the width.
        QCOMPARE(box->width(), std::max(frame::platform::TwipsToPixelsX(1600),
                                        frame::platform::CaptionWidthPixels(box->windowTitle())));
        for (int i = 1; i <= 4; ++i) {
            QCOMPARE(box->button(i)->geometry(), QRect(0, (i - 1) * h, box->width(), h));
            QVERIFY(box->button(i)->isEnabled());
        }

        // A kind disables a button; the same captions leave it so.
        box->button(4)->setEnabled(false);
        QTest::qWait(120);
        QVERIFY(!box->button(4)->isEnabled());

        // One caption changed: rebuilt, all enabled again.
        s.ToolBoxCommands = {QStringLiteral("Axis Properties"), QStringLiteral("Re-Calculate")};
        s.ToolBoxCommandCount = 2;
        QTRY_COMPARE_WITH_TIMEOUT(captions(*box), s.ToolBoxCommands, 200);
        QCOMPARE(box->height(), 2 * h);

        s.ToolBoxCommands = {QStringLiteral("Axis Properties"), QStringLiteral("Change Mass")};
        QTRY_COMPARE_WITH_TIMEOUT(captions(*box), s.ToolBoxCommands, 200);

        s.ToolBoxCommands.clear();
        s.ToolBoxCommandCount = 0;
        QTRY_COMPARE_WITH_TIMEOUT(box->LoadedButtonCount, int16_t(0), 200);
        QCOMPARE(box->height(), 0);
    }

    void pressesQueueOnTheActiveWindow()
    {
        ShellFixture f;
        ToolBox* box = CurrentToolBox();
        state().ToolBoxCommands = {QStringLiteral("Axis Properties"), QStringLiteral("Re-Calculate")};
        state().ToolBoxCommandCount = 2;
        box->RebuildToolBox();
        Window w;
        state().ActiveVectorWindow = &w;
        box->button(2)->click();
        box->button(1)->click();
        QCOMPARE(w.Tag, QStringLiteral("TBCLICK:2;TBCLICK:1;"));
    }

    void pressWithoutAWindowIsDropped()
    {
        ShellFixture f;
        ToolBox* box = CurrentToolBox();
        state().ToolBoxCommands = {QStringLiteral("Axis Properties")};
        state().ToolBoxCommandCount = 1;
        box->RebuildToolBox();
        box->button(1)->click();  // none was ever active
        {
            Window closed;
            state().ActiveVectorWindow = &closed;
        }
        QVERIFY(!state().ActiveVectorWindow);
        box->button(1)->click();  // the last active one is gone
    }
};

QTEST_MAIN(TestToolBox)
#include "tst_toolbox.moc"
