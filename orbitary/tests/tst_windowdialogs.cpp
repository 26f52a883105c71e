// The settings dialog and the information window opened from the main window's menus and
// picture popup: the tab each opens on, the timer around the dialog, and what OK and Cancel
// leave of the pause state and the speed.

#include "dialogwiring.h"
#include "orbitaryfixture.h"
#include "properties.h"
#include "showinfo.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest>

#include <functional>

using namespace orbitary;
using namespace orbitary::testing;

namespace {

// Runs the step on the settings dialog once it is up, modal, and records its tab and the
// timer's state while it is open.
struct DialogAnswer {
    int tab = -1;
    bool timerEnabled = true;
    bool seen = false;
};

void whenDialogOpens(Orbitary& w, DialogAnswer& answer, std::function<void(Properties&)> step)
{
    QTimer::singleShot(0, [&w, &answer, step] {
        auto* dialog = qobject_cast<Properties*>(QApplication::activeModalWidget());
        if (!dialog) return;
        answer.seen = true;
        answer.tab = dialog->sstabProperties->currentIndex();
        answer.timerEnabled = w.timerOrbitary->Enabled();
        step(*dialog);
    });
}

void pressOK(Properties& d) { d.cmdOK->click(); }
void pressCancel(Properties& d) { d.cmdCancel->click(); }

}  // namespace

class TestWindowDialogs : public QObject {
    Q_OBJECT

private slots:
    void menuItemsOpenTheirTabs_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("tab");
        QTest::newRow("Set Viewpoint") << "mnuOrbitarySetVP" << 0;
        QTest::newRow("Set Speed") << "mnuOrbitarySpeed" << 1;
        QTest::newRow("Go to Date") << "mnuOrbitaryGotoDate" << 2;
        QTest::newRow("Load Planetary Data") << "mnuOrbitaryLoadData" << 3;
    }

    void menuItemsOpenTheirTabs()
    {
        QFETCH(QString, item);
        QFETCH(int, tab);
        MainWindowFixture f;
        Orbitary& w = *f.window;
        InstallDialogs(w);
        auto* action = w.findChild<QAction*>(item);
        QVERIFY(action && action->isEnabled());
        DialogAnswer answer;
        whenDialogOpens(w, answer, pressCancel);
        action->trigger();
        QVERIFY(answer.seen);
        QCOMPARE(answer.tab, tab);
        QVERIFY(!answer.timerEnabled);
        QVERIFY(w.timerOrbitary->Enabled());
    }

    // During start-up's hold the window is up before its system: the items open nothing.
    void nothingOpensBeforeTheSystem()
    {
        OrbitaryTestEnvironment env;
        Orbitary w;
        w.show();
        InstallDialogs(w);
        DialogAnswer answer;
        whenDialogOpens(w, answer, pressCancel);
        w.mnuOrbitarySpeed->trigger();
        w.mnuOrbitaryInfoOn->trigger();
        QCoreApplication::processEvents();
        QVERIFY(!answer.seen);
        QCOMPARE(ShowInfo::Current(), nullptr);
    }

    // OK and Cancel leave the pause state as it was, running or paused.
    void pauseStateKept_data()
    {
        QTest::addColumn<bool>("paused");
        QTest::addColumn<bool>("ok");
        QTest::newRow("running, OK") << false << true;
        QTest::newRow("running, Cancel") << false << false;
        QTest::newRow("paused, OK") << true << true;
        QTest::newRow("paused, Cancel") << true << false;
    }

    void pauseStateKept()
    {
        QFETCH(bool, paused);
        QFETCH(bool, ok);
        MainWindowFixture f;
        Orbitary& w = *f.window;
        InstallDialogs(w);
        w.chkPause->setChecked(paused);
        DialogAnswer answer;
        whenDialogOpens(w, answer, [ok](Properties& d) {
            d.hsbSpeed->setValue(20);
            ok ? pressOK(d) : pressCancel(d);
        });
        w.mnuOrbitarySpeed->trigger();
        QVERIFY(answer.seen);
        QCOMPARE(w.chkPause->isChecked(), paused);
        QCOMPARE(w.mnuOrbitaryPause->isChecked(), paused);
        QCOMPARE(w.timerOrbitary->Enabled(), !paused);
        QCOMPARE(w.timerOrbitary->Interval(), ok ? 20 : 1);
    }

    // The far right of the speed bar stops time without pausing, and the next opening
    // shows it stopped.
    void stoppedSpeed()
    {
        MainWindowFixture f;
        Orbitary& w = *f.window;
        InstallDialogs(w);
        DialogAnswer answer;
        whenDialogOpens(w, answer, [](Properties& d) {
            d.hsbSpeed->setValue(d.hsbSpeed->maximum());
            pressOK(d);
        });
        w.mnuOrbitarySpeed->trigger();
        QCOMPARE(w.timerOrbitary->Interval(), 0);
        QVERIFY(w.timerOrbitary->Enabled());
        QVERIFY(!w.chkPause->isChecked());
        const int32_t day = f.solar().Day;
        QTest::qWait(50);
        QCOMPARE(f.solar().Day, day);

        QString label;
        whenDialogOpens(w, answer, [&label](Properties& d) {
            label = d.lblSpeedV->text();
            pressCancel(d);
        });
        w.mnuOrbitarySpeed->trigger();
        QCOMPARE(label, QStringLiteral("Time will be NOT be incremented."));
    }

    // Go to Date through the window: the date label shows the date jumped to.
    void goToDate()
    {
        MainWindowFixture f;
        Orbitary& w = *f.window;
        InstallDialogs(w);
        w.chkPause->setChecked(true);
        DialogAnswer answer;
        whenDialogOpens(w, answer, [](Properties& d) {
            d.txtDateM->setText(QStringLiteral("7"));
            d.txtDateD->setText(QStringLiteral("4"));
            d.txtDateY->setText(QStringLiteral("1997"));
            pressOK(d);
        });
        QTest::mouseDClick(w.lblCurrentDate, Qt::LeftButton);
        QCOMPARE(answer.tab, 2);
        QCOMPARE(w.lblCurrentDate->text(), QStringLiteral("7/4/1997"));
    }

    // Load Data and Save Settings rebuilds the Planets menu with view 1 checked.
    void loadDataRebuildsTheMenu()
    {
        MainWindowFixture f;
        Orbitary& w = *f.window;
        InstallDialogs(w);
        const QString example = copyExampleDataFile(f.env.folder);
        DialogAnswer answer;
        whenDialogOpens(w, answer, [&example](Properties& d) {
            d.optDataFile->setChecked(true);
            d.txtDataFile->setText(example);
            d.cmdLoadSave->click();
        });
        w.mnuPlanetsView[2]->trigger();
        w.mnuOrbitaryLoadData->trigger();
        QVERIFY(answer.seen);
        QCOMPARE(f.solar().NPlanets, int16_t(5));
        QCOMPARE(w.mnuPlanetsView.size(), 1 + f.solar().NViews);
        QVERIFY(w.mnuPlanetsView[1]->isChecked());
        QCOMPARE(w.lblViewpoint->text(), QStringLiteral("(3.00,4.00,5.00)"));
        QCOMPARE(w.lblCurrentDate->text(), QStringLiteral("1/1/2000"));
    }

    // Information opens one window owned by the main window; the popup of a planet's
    // picture opens it on the Planets tab with that planet.
    void informationWindow()
    {
        MainWindowFixture f;
        Orbitary& w = *f.window;
        InstallDialogs(w);
        QVERIFY(w.mnuOrbitaryInfoOn->isEnabled());
        w.mnuOrbitaryInfoOn->trigger();
        ShowInfo* info = ShowInfo::Current();
        QVERIFY(info && info->isVisible());
        QCOMPARE(info->parentWidget(), &w);
        QVERIFY(w.timerOrbitary->Enabled());

        QTimer::singleShot(0, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            menu->defaultAction()->trigger();
            menu->close();
        });
        QTest::mousePress(w.img(3), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(ShowInfo::Current(), info);
        QCOMPARE(info->sstabInfo->currentIndex(), int(ShowInfo::TabPlanets));
        QCOMPARE(info->cmbPlanet->currentText(), QStringLiteral("Earth"));
        // The animation runs on while it is open, and the live values follow.
        const QString longitude = info->lblLongitudeV->text();
        QTRY_VERIFY(info->lblLongitudeV->text() != longitude);

        // Closing the main window takes the information window with it.
        QPointer<ShowInfo> guard = info;
        f.window.reset();
        QVERIFY(guard.isNull());
    }
};

QTEST_MAIN(TestWindowDialogs)
#include "tst_windowdialogs.moc"
