// The main window: start-up state, pause, mouse turning, resizing, the Planets menu, the
// picture popup, the help items, the tutorial start and closing.

#include "orbitaryfixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QtTest>

using namespace orbitary;
using namespace orbitary::testing;

namespace {

// Chooses the popup's Information item (or closes the popup) once it is open.
void answerPopup(bool choose)
{
    QTimer::singleShot(0, [choose] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        if (choose && menu->defaultAction() && menu->defaultAction()->isEnabled()) menu->defaultAction()->trigger();
        menu->close();
    });
}

QStringList planetItems(const Orbitary& w)
{
    QStringList names;
    for (qsizetype i = 1; i < w.mnuPlanetsView.size(); ++i) names << w.mnuPlanetsView[i]->text();
    return names;
}

}  // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void startsRunningOnViewOne()
    {
        MainWindowFixture f;
        Orbitary& w = *f.window;
        QCOMPARE(w.windowTitle(), QStringLiteral("Orbitary"));
        QCOMPARE(w.lblCurrentDate->text(), QStringLiteral("1/1/1996"));
        QCOMPARE(w.lblViewpoint->text(), QStringLiteral("(3.00,4.00,0.80)"));
        QVERIFY(w.timerOrbitary->Enabled());
        QCOMPARE(w.timerOrbitary->Interval(), 1);
        QVERIFY(!w.chkPause->isChecked());
        QCOMPARE(planetItems(w), QStringList({"Inner Planets", "Outer Planets"}));
        QVERIFY(w.mnuPlanetsView[1]->isChecked());
        QVERIFY(!w.mnuPlanetsView[0]->isVisible());
        QCOMPARE(frame::frameState().MainForm.data(), &w);
        // A bare window: the settings dialog and the information window are installed apart.
        for (QAction* a : {w.mnuOrbitaryLoadData, w.mnuOrbitaryGotoDate, w.mnuOrbitarySpeed, w.mnuOrbitarySetVP,
                           w.mnuOrbitaryInfoOn, w.mnuPMnuInfoOn})
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
        QVERIFY(w.mnuHelpTopics->isVisible() && w.mnuHelpTopics->isEnabled());
        for (QAction* a : {w.mnuHelpContents, w.mnuHelpSearch, w.mnuHelpHelp}) QVERIFY(!a->isVisible());
        // The sky: black, the inner planets' pictures on it, the Sun's element never shown.
        QCOMPARE(w.Surface().BackColor(), frame::RGB(0, 0, 0));
        for (int16_t i = 1; i <= 4; ++i) QVERIFY(w.img(i)->isVisible());
        QVERIFY(!w.img(0)->isVisible());
        // Ticks move the calendar.
        QTRY_VERIFY(f.solar().Day > 3);
    }

    // Shown during start-up before the system exists, the window has no date or
    // viewpoint to show yet: neither label shows until the system fills it.
    void labelsShowOnlyOnceFilled()
    {
        OrbitaryTestEnvironment env;
        frame::testing::RecordingHelpEngine help;
        frame::testing::EndRecorder end;
        Orbitary w;
        w.setWindowState(Qt::WindowNoState);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(!w.lblCurrentDate->isVisible());
        QVERIFY(!w.lblViewpoint->isVisible());
        w.CreateSystem();
        QVERIFY(w.lblCurrentDate->isVisible());
        QVERIFY(w.lblViewpoint->isVisible());
        QCOMPARE(w.lblViewpoint->text(), QStringLiteral("(3.00,4.00,0.80)"));
    }

    void pauseBoxAndMenuAgree()
    {
        MainWindowFixture f;
        Orbitary& w = *f.window;
        w.mnuOrbitaryPause->trigger();
        QVERIFY(w.chkPause->isChecked());
        QVERIFY(w.mnuOrbitaryPause->isChecked());
        QVERIFY(!w.timerOrbitary->Enabled());
        const int32_t day = f.solar().Day;
        QTest::qWait(30);
        QCOMPARE(f.solar().Day, day);
        QTest::mouseClick(w.chkPause, Qt::LeftButton);
        QVERIFY(!w.chkPause->isChecked());
        QVERIFY(!w.mnuOrbitaryPause->isChecked());
        QVERIFY(w.timerOrbitary->Enabled());
    }

    // Ticked, the Pause box shows a tick, dark marks within its white box; cleared, the box
    // is white throughout. The caption is light on the black sky.
    void pauseBoxShowsItsTick()
    {
        MainWindowFixture f;
        QCheckBox* box = f.window->chkPause;
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect inside = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).adjusted(2, 2, -2, -2);
        QVERIFY(inside.width() > 3 && inside.height() > 3);
        const auto count = [](const QImage& image, const QRect& area, auto&& is) {
            int n = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) n += is(image.pixelColor(x, y)) ? 1 : 0;
            return n;
        };
        const auto dark = [](const QColor& c) { return c.lightness() < 100; };
        const auto white = [](const QColor& c) { return c == QColor(Qt::white); };

        box->setChecked(false);
        const QImage clear = box->grab().toImage();
        QCOMPARE(count(clear, inside, dark), 0);
        QVERIFY(count(clear, inside, white) > inside.width() * inside.height() / 2);

        box->setChecked(true);
        const QImage ticked = box->grab().toImage();
        QVERIFY2(count(ticked, inside, dark) >= 4, "no tick in the box");
        QVERIFY(count(ticked, inside, white) > 0);

        const QRect caption(inside.right() + 4, 0, box->width() - inside.right() - 4, box->height());
        QVERIFY(count(ticked, caption, [](const QColor& c) { return c.lightness() > 200; }) > 0);
        QCOMPARE(ticked.pixelColor(box->width() - 1, box->height() - 1), QColor(Qt::black));
    }

    // Restored from maximised, the window is a normal one within the screen's usable area,
    // not the size it was maximised from; maximised again, it fills the area.
    void restoredWindowFitsTheScreen()
    {
        MainWindowFixture f;
        Orbitary& w = *f.window;
        const QRect area = w.screen()->availableGeometry();
        w.setGeometry(area);
        w.showMaximized();
        QCoreApplication::processEvents();
        w.showNormal();
        QCoreApplication::processEvents();
        QVERIFY(!w.isMaximized());
        QVERIFY(area.contains(w.frameGeometry()));
        QVERIFY(w.width() < area.width() && w.height() < area.height());
        // The sky follows the new size.
        QCOMPARE(w.Surface().PixelSize(), w.picOrbitary->size());
    }

    void mouseTurnKeepsThePauseState_data()
    {
        QTest::addColumn<bool>("paused");
        QTest::newRow("paused") << true;
        QTest::newRow("running") << false;
    }

    // A press stops the ticks, the release turns the view and gives the timer back its
    // state: paused stays paused.
    void mouseTurnKeepsThePauseState()
    {
        QFETCH(bool, paused);
        MainWindowFixture f;
        Orbitary& w = *f.window;
        w.chkPause->setChecked(paused);
        const QString before = w.lblViewpoint->text();
        QTest::mousePress(w.picOrbitary, Qt::LeftButton, {}, f.skyPoint(300, 200));
        QVERIFY(!w.timerOrbitary->Enabled());
        const int32_t day = f.solar().Day;
        QTest::qWait(20);
        QCOMPARE(f.solar().Day, day);
        QTest::mouseRelease(w.picOrbitary, Qt::LeftButton, {}, f.skyPoint(300, 200));
        QVERIFY(w.lblViewpoint->text() != before);
        QCOMPARE(w.timerOrbitary->Enabled(), !paused);
        QCOMPARE(w.chkPause->isChecked(), paused);
    }

    // A release at the centre keeps the viewpoint, one in a corner turns it by 30 degrees.
    void releaseAtTheCentreKeepsTheViewpoint()
    {
        MainWindowFixture f(QSize(801, 601));
        Orbitary& w = *f.window;
        w.chkPause->setChecked(true);
        QTest::mouseClick(w.picOrbitary, Qt::LeftButton, {}, f.skyPoint(0, 0));
        QCOMPARE(w.lblViewpoint->text(), QStringLiteral("(3.00,4.00,0.80)"));
    }

    // A click on a label keeps the view where it is.
    void labelsKeepTheirClicks()
    {
        MainWindowFixture f;
        Orbitary& w = *f.window;
        QTest::mouseClick(w.lblViewpoint, Qt::LeftButton);
        QTest::mouseClick(w.lblCurrentDate, Qt::LeftButton);
        QCOMPARE(w.lblViewpoint->text(), QStringLiteral("(3.00,4.00,0.80)"));
        QVERIFY(w.timerOrbitary->Enabled());
    }

    // A resize rebuilds the scale and the sky and keeps the viewpoint.
    void resizeKeepsTheViewpoint()
    {
        MainWindowFixture f(QSize(1000, 700));
        Orbitary& w = *f.window;
        w.chkPause->setChecked(true);
        QTest::mouseClick(w.picOrbitary, Qt::LeftButton, {}, f.skyPoint(-250, 100));
        const float x = f.solar().VP_X(), y = f.solar().VP_Y(), z = f.solar().VP_Z();
        const QString label = w.lblViewpoint->text();
        const float ratio = state().PixelsPerUnit;
        const QImage sky = w.Surface().Image().copy();
        f.resizeClient(QSize(600, 900));
        QCOMPARE(w.picOrbitary->canvas().PixelSize(), QSize(600, 900));
        QCOMPARE(f.solar().VP_X(), x);
        QCOMPARE(f.solar().VP_Y(), y);
        QCOMPARE(f.solar().VP_Z(), z);
        QCOMPARE(w.lblViewpoint->text(), label);
        // Tall: the scale follows the width.
        QCOMPARE(state().PixelsPerUnit, static_cast<float>(600 / (2.12 * (227.7f * (1.0f + 0.093323f)))));
        QVERIFY(state().PixelsPerUnit != ratio);
        QCOMPARE(w.Surface().ScaleLeft(), -300.0f);
        QCOMPARE(w.Surface().ScaleTop(), 450.0f);
        QVERIFY(w.Surface().Image().copy(0, 0, 600, 700) != sky.copy(0, 0, 600, 700));
        // The Sun's picture sits in the middle of the new sky.
        QVERIFY(w.Surface().PixelColor(300, 450) != frame::RGB(0, 0, 0));
        QVERIFY(!w.timerOrbitary->Enabled());
    }

    void choosingAViewChecksItAndResets()
    {
        MainWindowFixture f;
        Orbitary& w = *f.window;
        QTRY_VERIFY(f.solar().Day > 0);
        w.mnuPlanetsView[2]->trigger();
        QVERIFY(!w.mnuPlanetsView[1]->isChecked());
        QVERIFY(w.mnuPlanetsView[2]->isChecked());
        QCOMPARE(f.solar().View, int16_t(2));
        w.chkPause->setChecked(true);
        w.mnuPlanetsView[2]->trigger();  // again: still checked, date back to the start
        QVERIFY(w.mnuPlanetsView[2]->isChecked());
        QCOMPARE(w.lblCurrentDate->text(), QStringLiteral("1/1/1996"));
        // The outer planets show (one may stand behind the Sun's picture), the inner not.
        int outerShown = 0;
        for (int16_t k = 1; k <= 9; ++k) {
            if (k <= 4) QVERIFY(!w.img(k)->isVisible());
            else outerShown += w.img(k)->isVisible() ? 1 : 0;
        }
        QVERIFY(outerShown >= 4);
    }

    // A data set of many views replaced by one of two leaves two items, not the extras.
    void planetsMenuFollowsTheData()
    {
        MainWindowFixture f;
        Orbitary& w = *f.window;
        QByteArray views = "[Views]\r\n";
        for (int v = 1; v <= 14; ++v) views += "View" + QByteArray::number(v) + "=View " + QByteArray::number(v) + ",1,2,1\r\n";
        QByteArray body = smallDataBody();
        body = body.left(body.indexOf("[Views]")) + views;
        const QString path = writeDataFile(f.env.folder, QStringLiteral("MANY.ORB"), body);
        f.solar().LoadPlanetData(path);
        QCOMPARE(planetItems(w).size(), 14);
        QCOMPARE(w.mnuOrbitaryPlanets->actions().size(), 15);
        f.solar().LoadPlanetData(QStringLiteral("Default"));
        QCOMPARE(planetItems(w), QStringList({"Inner Planets", "Outer Planets"}));
        QCOMPARE(w.mnuOrbitaryPlanets->actions().size(), 3);
        w.SetViewItems({});
        QVERIFY(w.mnuPlanetsView[0]->isVisible());
        QVERIFY(!w.mnuPlanetsView[0]->isEnabled());
    }

    // A time of 0 ms between ticks means time stands still, the pause box unchanged.
    void intervalZeroStopsTime()
    {
        MainWindowFixture f;
        Orbitary& w = *f.window;
        w.timerOrbitary->SetInterval(0);
        const int32_t day = f.solar().Day;
        QTest::qWait(50);
        QCOMPARE(f.solar().Day, day);
        QVERIFY(!w.chkPause->isChecked());
        QVERIFY(w.timerOrbitary->Enabled());
        w.timerOrbitary->SetInterval(1);
        QTRY_VERIFY(f.solar().Day > day);
    }

    // The popup's Information opens the window for the first planet that the picture
    // shows, found by its icon; the Sun's picture opens the Sun's tab.
    void popupSelectsThePlanetOfThePicture()
    {
        MainWindowFixture f;
        Orbitary& w = *f.window;
        QByteArray body = smallDataBody();
        body.replace("Icon=201", "Icon=207");
        body.replace("Icon=202", "Icon=203");
        f.solar().LoadPlanetData(writeDataFile(f.env.folder, QStringLiteral("ICONS.ORB"), body));
        f.solar().SetView(1);
        QList<QPair<int, int>> opened;
        bool timerDuringPopup = true;
        w.SetInformationWindow([&](int tab, int16_t planet) { opened.append({tab, planet}); });
        QVERIFY(w.mnuPMnuInfoOn->isEnabled());
        QTimer::singleShot(0, [&] { timerDuringPopup = w.timerOrbitary->Enabled(); });
        answerPopup(true);
        QTest::mousePress(w.img(3), Qt::LeftButton, {}, QPoint(5, 7));
        QCOMPARE(opened, (QList<QPair<int, int>>{{2, 2}}));
        QVERIFY(!timerDuringPopup);
        QVERIFY(w.timerOrbitary->Enabled());
        answerPopup(true);
        w.PicturePopup(7, w.mapToGlobal(QPoint(100, 100)));
        answerPopup(true);
        w.PicturePopup(0, w.mapToGlobal(QPoint(100, 100)));
        QCOMPARE(opened, (QList<QPair<int, int>>{{2, 2}, {2, 1}, {1, 0}}));
        // Closed without a choice: nothing opens.
        answerPopup(false);
        w.PicturePopup(3, w.mapToGlobal(QPoint(100, 100)));
        QCOMPARE(opened.size(), 3);
        // The menu item opens the window as it is.
        w.mnuOrbitaryInfoOn->trigger();
        QCOMPARE(opened.last(), (QPair<int, int>{-1, 0}));
        QVERIFY(w.timerOrbitary->Enabled());
    }

    // The popup opens with its default item, Information, active: the first Enter chooses it.
    void popupEnterChoosesInformation()
    {
        MainWindowFixture f;
        Orbitary& w = *f.window;
        QList<QPair<int, int>> opened;
        w.SetInformationWindow([&](int tab, int16_t planet) { opened.append({tab, planet}); });
        QAction* active = nullptr;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            active = menu->activeAction();
            QTest::keyClick(menu, Qt::Key_Return);
            if (menu->isVisible()) menu->close();
        });
        QTest::mousePress(w.img(3), Qt::LeftButton, {}, QPoint(5, 7));
        QCOMPARE(active, w.mnuPMnuInfoOn);
        QCOMPARE(opened, (QList<QPair<int, int>>{{2, 3}}));
    }

    void popupOpensAtTheMouse()
    {
        MainWindowFixture f;
        Orbitary& w = *f.window;
        QPoint shownAt;
        bool itemUnderPointer = true;
        const QPoint at = w.img(2)->mapToGlobal(QPoint(6, 9));
        QTimer::singleShot(0, [&] {
            if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                shownAt = popup->pos();
                itemUnderPointer = popup->actionAt(popup->mapFromGlobal(at)) != nullptr;
                popup->close();
            }
        });
        QTest::mousePress(w.img(2), Qt::LeftButton, {}, QPoint(6, 9));
        QVERIFY(!shownAt.isNull());
        // The rest of a click on a picture turns nothing.
        QTest::mouseRelease(w.img(2), Qt::LeftButton, {}, QPoint(6, 9));
        QTest::mouseDClick(w.img(2), Qt::LeftButton, {}, QPoint(6, 9));
        QCOMPARE(w.lblViewpoint->text(), QStringLiteral("(3.00,4.00,0.80)"));
        QVERIFY2((shownAt - at).manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(shownAt.x()).arg(shownAt.y())));
        // Beside the pointer, not with Information under it: a second press would choose it.
        QVERIFY(!itemUnderPointer);
    }

    // The settings dialog opens modal on its tab with the timer stopped, and the timer gets
    // its state back afterwards; the label double-clicks open their tabs.
    void settingsOpenWithTheTimerStopped()
    {
        MainWindowFixture f;
        Orbitary& w = *f.window;
        QList<QPair<int, bool>> opened;
        w.SetSettingsDialog([&](int tab) { opened.append({tab, w.timerOrbitary->Enabled()}); });
        for (QAction* a : {w.mnuOrbitaryLoadData, w.mnuOrbitaryGotoDate, w.mnuOrbitarySpeed, w.mnuOrbitarySetVP})
            QVERIFY(a->isEnabled());
        w.mnuOrbitarySetVP->trigger();
        w.mnuOrbitarySpeed->trigger();
        w.mnuOrbitaryGotoDate->trigger();
        w.mnuOrbitaryLoadData->trigger();
        QTest::mouseDClick(w.lblCurrentDate, Qt::LeftButton);
        QTest::mouseDClick(w.lblViewpoint, Qt::LeftButton);
        QCOMPARE(opened, (QList<QPair<int, bool>>{{0, false}, {1, false}, {2, false}, {3, false}, {2, false}, {0, false}}));
        QVERIFY(w.timerOrbitary->Enabled());
        w.chkPause->setChecked(true);
        w.mnuOrbitarySpeed->trigger();
        QVERIFY(!w.timerOrbitary->Enabled());
        QVERIFY(w.chkPause->isChecked());
    }

    void helpItems_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("command");
        QTest::newRow("topics") << "mnuHelpTopics" << int(frame::HELP_FINDER);
        QTest::newRow("contents") << "mnuHelpContents" << int(frame::HELP_INDEX);
        QTest::newRow("search") << "mnuHelpSearch" << int(frame::HELP_KEY);
        QTest::newRow("how to") << "mnuHelpHelp" << int(frame::HELP_HELPONHELP);
    }

    void helpItems()
    {
        QFETCH(QString, item);
        QFETCH(int, command);
        MainWindowFixture f;
        frame::frameState().HelpFile = f.env.folder.file(QStringLiteral("ORBITARY.HLP"));
        QAction* a = f.window->findChild<QAction*>(item);
        QVERIFY(a);
        a->setEnabled(true);
        a->trigger();
        QCOMPARE(f.help.calls.size(), 1);
        QCOMPARE(f.help.calls[0].command, command);
        QCOMPARE(f.help.calls[0].data, 0u);
    }

    // The staged help file has the topics that the dialogs and the information window open.
    void helpFileHasItsTopics()
    {
        QFile file(QStringLiteral(SET_STAGE_DIR "/orbitary/ORBITARY.HLP"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        for (const char* topic : {"contents", "9", "10", "11", "12", "13"})
            QVERIFY2(text.contains(QByteArray("<a name=\"") + topic + "\">"), topic);
    }

    void tutorialStartsThePlayer()
    {
        MainWindowFixture f;
        f.window->mnuHelpTutorial->trigger();
        QCOMPARE(f.starter.calls.size(), 1);
        const QString folder = f.env.folder.path();
        QCOMPARE(f.starter.calls[0].program, folder + QStringLiteral("/TUTORIAL/coachpad"));
        QCOMPARE(f.starter.calls[0].arguments,
                 QStringList({"[T]" + folder + "/TUTORIAL/ORBITARY.TSF[/T]", "[S]1[/S]"}));
        QVERIFY(f.env.dialogs.messages.isEmpty());
    }

    void tutorialThatCannotStart()
    {
        MainWindowFixture f;
        f.starter.result = false;
        f.window->mnuHelpTutorial->trigger();
        QCOMPARE(f.env.dialogs.messages.size(), 1);
        const frame::MessageBoxCall m = f.env.dialogs.messages[0];
        QCOMPARE(m.prompt, QStringLiteral("Unable to start Coachpad to run the Orbitary Tutorial."));
        QCOMPARE(m.icon(), int(frame::vbCritical));
        QCOMPARE(m.title, QStringLiteral("Orbitary - Tutorial"));
    }

    void exitUnloads()
    {
        MainWindowFixture f;
        f.window->mnuOrbitaryExit->trigger();
        QVERIFY(f.end.ended());
        QVERIFY(frame::frameState().MainForm.isNull());
        QCOMPARE(f.help.calls.size(), 1);
        QCOMPARE(f.help.calls[0].command, int(frame::HELP_QUIT));
        QVERIFY(!f.window->timerOrbitary->Enabled());
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
