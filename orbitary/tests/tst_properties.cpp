// The settings dialog through its controls: the viewpoint, speed, date and data-source
// tabs, the checks of the boxes on leaving them and on OK, and what each way out applies.

#include "orbitaryfixture.h"
#include "helpers.h"
#include "numbers.h"
#include "properties.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

using namespace orbitary;
using namespace orbitary::testing;

namespace {

// Types into a box as a user does: click into it, replace what it holds.
void typeInto(QLineEdit* box, const QString& text)
{
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

void leaveTo(QWidget* next)
{
    QTest::mouseClick(next, Qt::LeftButton);
    QCoreApplication::processEvents();
}

QLineEdit* box(Properties& dialog, const QString& name) { return dialog.findChild<QLineEdit*>(name); }

// An option button takes a click on its circle or its caption.
void choose(QRadioButton* option) { QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2)); }

}  // namespace

class TestProperties : public QObject {
    Q_OBJECT

    std::unique_ptr<ShellFixture> fx;
    std::unique_ptr<Properties> dialog;

    Properties& open(int tab)
    {
        dialog = std::make_unique<Properties>(fx->shell);
        dialog->sstabProperties->setCurrentIndex(tab);
        dialog->show();
        if (!QTest::qWaitForWindowActive(dialog.get())) qWarning("the dialog did not become active");
        return *dialog;
    }
    QList<frame::MessageBoxCall>& messages() { return fx->env.dialogs.messages; }
    clsSolar& system() { return *fx->system; }

private slots:
    void init() { fx = std::make_unique<ShellFixture>(); }
    void cleanup()
    {
        dialog.reset();
        fx.reset();
    }

    // The dialog opens on the system's own values.
    void opensWithCurrentValues()
    {
        system().NextDay();
        fx->shell.interval = 250;
        Properties& d = open(Properties::TabSpeed);
        QCOMPARE(d.windowTitle(), QStringLiteral("Orbitary Properties"));
        QCOMPARE(d.sstabProperties->count(), 4);
        QCOMPARE(d.hsbSpeed->value(), 250);
        QCOMPARE(d.lblSpeedV->text(),
                 QStringLiteral("Time will be incremented every 250 milliseconds.\n(Depends on the speed of your computer.)"));
        QCOMPARE(d.txtDateM->text(), QStringLiteral("1"));
        QCOMPARE(d.txtDateD->text(), QStringLiteral("2"));
        QCOMPARE(d.txtDateY->text(), QStringLiteral("1996"));
        QCOMPARE(d.lblDateIntro->text(), QStringLiteral("Set the date to jump to below. The current date is 1/2/1996."));
        QCOMPARE(d.txtVP_X->text(), QStringLiteral("3"));
        QCOMPARE(d.txtVP_Y->text(), QStringLiteral("4"));
        QCOMPARE(d.txtVP_Z->text(), QStringLiteral("0.8"));
        QVERIFY(d.optOriginal->isChecked());
        QVERIFY(!d.txtDataFile->isEnabled());
        QVERIFY(!d.cmdBrowse->isEnabled());
        QCOMPARE(d.txtDataFile->palette().color(QPalette::Base), QColor(192, 192, 192));
    }

    // The keyboard starts in the first control of the tab opened on.
    void firstControlHasTheFocus_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("control");
        QTest::newRow("Viewpoint") << 0 << "txtVP_X";
        QTest::newRow("Speed") << 1 << "hsbSpeed";
        QTest::newRow("Date") << 2 << "txtDateM";
        QTest::newRow("Data Source") << 3 << "optOriginal";
    }

    void firstControlHasTheFocus()
    {
        QFETCH(int, tab);
        QFETCH(QString, control);
        Properties& d = open(tab);
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), control);
        if (tab == Properties::TabSpeed) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
            QCOMPARE(d.hsbSpeed->value(), 501);
        }
    }

    // The arrow keys move the speed bar's thumb the way they point: Left toward "Fastest"
    // at its left end, Right toward "Slowest" and "Stopped"; the other keys as a scroll
    // bar's, a page being its large change of 10.
    void speedBarKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("Right: slower") << int(Qt::Key_Right) << 100 << 101;
        QTest::newRow("Left: faster") << int(Qt::Key_Left) << 100 << 99;
        QTest::newRow("Left at the fastest") << int(Qt::Key_Left) << 1 << 1;
        QTest::newRow("Right into stopped") << int(Qt::Key_Right) << 500 << 501;
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 100 << 110;
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 100 << 90;
        QTest::newRow("Home") << int(Qt::Key_Home) << 250 << 1;
        QTest::newRow("End") << int(Qt::Key_End) << 250 << 501;
    }

    void speedBarKeys()
    {
        QFETCH(int, key);
        QFETCH(int, from);
        QFETCH(int, to);
        fx->shell.interval = from;
        Properties& d = open(Properties::TabSpeed);
        QCOMPARE(QApplication::focusWidget(), d.hsbSpeed);
        QTest::keyClick(d.hsbSpeed, Qt::Key(key));
        QCOMPARE(d.hsbSpeed->value(), to);
    }

    // Tab reaches the speed bar once its tab is chosen, and comes round to it from the
    // buttons; the bar shows that it has the keyboard.
    void tabReachesTheSpeedBar()
    {
        Properties& d = open(Properties::TabViewpoint);
        QTabBar* bar = d.sstabProperties->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(Properties::TabSpeed).center());
        QCOMPARE(d.sstabProperties->currentIndex(), int(Properties::TabSpeed));
        const QImage unfocused = d.hsbSpeed->grab().toImage();
        // Shift+Tab and Tab as a user presses them, from wherever the focus went.
        const auto press = [](Qt::KeyboardModifiers modifiers = {}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
            return QApplication::focusWidget();
        };
        QWidget* reached = nullptr;
        for (int i = 0; i < 6 && reached != d.hsbSpeed; ++i) reached = press();
        QCOMPARE(reached, d.hsbSpeed);
        QVERIFY(d.hsbSpeed->grab().toImage() != unfocused);
        // Round the dialog: the buttons, the tabs, and the bar again.
        QCOMPARE(press(), d.cmdOK);
        QCOMPARE(press(), d.cmdCancel);
        QCOMPARE(press(), d.cmdHelp);
        QCOMPARE(press(), bar);
        QCOMPARE(press(), d.hsbSpeed);
        QCOMPARE(press(Qt::ShiftModifier), bar);
        // Back on the bar, the arrow keys still move it.
        QCOMPARE(press(), d.hsbSpeed);
        QTest::keyClick(d.hsbSpeed, Qt::Key_Right);
        QCOMPARE(d.hsbSpeed->value(), 2);
    }

    // At 1 ms the label keeps its first caption; it changes only when the bar moves.
    void speedLabel_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("moveTo");
        QTest::addColumn<QString>("label");
        QTest::newRow("opened at 1") << 1 << 0 << "Time will be incremented every 1 millisecond(s).";
        QTest::newRow("moved to 1") << 5 << 1
                                    << "Time will be incremented every millisecond.\n(Depends on the speed of your computer.)";
        QTest::newRow("moved to 2") << 1 << 2
                                    << "Time will be incremented every 2 milliseconds.\n(Depends on the speed of your computer.)";
        QTest::newRow("stopped") << 1 << 501 << "Time will be NOT be incremented.";
        QTest::newRow("opened stopped") << 0 << 0 << "Time will be NOT be incremented.";
    }

    void speedLabel()
    {
        QFETCH(int, interval);
        QFETCH(int, moveTo);
        QFETCH(QString, label);
        fx->shell.interval = interval;
        Properties& d = open(Properties::TabSpeed);
        if (moveTo) d.hsbSpeed->setValue(moveTo);
        QCOMPARE(d.lblSpeedV->text(), label);
    }

    // The far right of the bar stops time: interval 0, and the next opening shows it.
    void stoppedSpeedAppliedByOK()
    {
        Properties& d = open(Properties::TabSpeed);
        QTest::keyClick(d.hsbSpeed, Qt::Key_End);
        QCOMPARE(d.hsbSpeed->value(), 501);
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(fx->shell.interval, 0);

        Properties& again = open(Properties::TabSpeed);
        QCOMPARE(again.hsbSpeed->value(), 501);
        QCOMPARE(again.lblSpeedV->text(), QStringLiteral("Time will be NOT be incremented."));
        again.hsbSpeed->setValue(40);
        QTest::mouseClick(again.cmdOK, Qt::LeftButton);
        QCOMPARE(fx->shell.interval, 40);
    }

    // Cancel applies nothing and checks nothing, whatever the tabs hold.
    void cancelAppliesNothing()
    {
        const CalendarDate before = system().CurrentDate();
        Properties& d = open(Properties::TabDate);
        typeInto(d.txtDateM, QStringLiteral("13"));
        d.hsbSpeed->setValue(300);
        d.txtVP_Y->setText(QStringLiteral("40"));
        QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(messages().isEmpty());
        QCOMPARE(fx->shell.interval, 1);
        QCOMPARE(system().VP_Y(), 4.0f);
        QVERIFY(system().CurrentDate() == before);
    }

    // The day limit of the month and year in the boxes, checked on leaving the day box.
    void dayLimit_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("problem");
        QTest::newRow("April 31") << "4" << "31" << "1996" << "The day must be between 1 and 30.";
        QTest::newRow("February 30, 1996") << "2" << "30" << "1996" << "The day must be between 1 and 29.";
        QTest::newRow("February 29, 1997") << "2" << "29" << "1997" << "The day must be between 1 and 28.";
        QTest::newRow("February 29, 1900") << "2" << "29" << "1900" << "";
        QTest::newRow("January 32") << "1" << "32" << "1996" << "The day must be between 1 and 31.";
        QTest::newRow("day 0") << "12" << "0" << "1996" << "The day must be between 1 and 31.";
        QTest::newRow("April 30") << "4" << "30" << "1996" << "";
        // The month as the jump rounds it: 2.4 is February.
        QTest::newRow("month 2.4") << "2.4" << "30" << "1997" << "The day must be between 1 and 28.";
    }

    void dayLimit()
    {
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, year);
        QFETCH(QString, problem);
        Properties& d = open(Properties::TabDate);
        typeInto(d.txtDateM, month);
        typeInto(d.txtDateY, year);
        typeInto(d.txtDateD, day);
        leaveTo(d.txtDateY);
        if (problem.isEmpty()) {
            QVERIFY(messages().isEmpty());
            QCOMPARE(QApplication::focusWidget(), d.txtDateY);
            return;
        }
        QCOMPARE(messages().size(), 1);
        QCOMPARE(messages()[0].prompt, problem);
        QCOMPARE(messages()[0].icon(), int(frame::vbExclamation));
        QCOMPARE(messages()[0].title, QStringLiteral("Orbitary"));
        QCOMPARE(QApplication::focusWidget(), d.txtDateD);
    }

    // Each box that OK can be reached from without leaving it: its message, its tab in
    // front, the focus back in it, and nothing applied.
    void badBoxStopsOK_data()
    {
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<int>("tab");
        QTest::newRow("month 13") << "txtDateM" << "13" << "The month must be between 1 and 12." << 2;
        QTest::newRow("month 0.4") << "txtDateM" << "0.4" << "The month must be between 1 and 12." << 2;
        QTest::newRow("day 32") << "txtDateD" << "32" << "The day must be between 1 and 31." << 2;
        QTest::newRow("X 10000") << "txtVP_X" << "10000" << "The coordinate must be between -9999 and 9999." << 0;
        QTest::newRow("Y -10000") << "txtVP_Y" << "-10000" << "The coordinate must be between -9999 and 9999." << 0;
        QTest::newRow("Z 1e5") << "txtVP_Z" << "1e5" << "The coordinate must be between -9999 and 9999." << 0;
        QTest::newRow("year 9e9") << "txtDateY" << "9e9" << "The year must be between -9999 and 99999." << 2;
    }

    void badBoxStopsOK()
    {
        QFETCH(QString, boxName);
        QFETCH(QString, text);
        QFETCH(QString, problem);
        QFETCH(int, tab);
        system().NextDay();
        const CalendarDate before = system().CurrentDate();
        Properties& d = open(tab);
        d.hsbSpeed->setValue(200);
        QLineEdit* bad = box(d, boxName);
        typeInto(bad, text);
        // The speed tab in front, the bad box left unchecked: OK finds it.
        d.sstabProperties->setCurrentIndex(Properties::TabSpeed);
        messages().clear();
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(messages().size(), 1);
        QCOMPARE(messages()[0].prompt, problem);
        QVERIFY(d.isVisible());
        QCOMPARE(d.sstabProperties->currentIndex(), tab);
        QCOMPARE(QApplication::focusWidget(), bad);
        QCOMPARE(fx->shell.interval, 1);
        QCOMPARE(system().VP_X(), 3.0f);
        QVERIFY(system().CurrentDate() == before);
    }

    // Enter in a viewpoint box is OK, and OK checks the box it comes from.
    void enterInViewpointBoxIsOK()
    {
        Properties& d = open(Properties::TabViewpoint);
        typeInto(d.txtVP_X, QStringLiteral("10000"));
        QTest::keyClick(d.txtVP_X, Qt::Key_Return);
        QCOMPARE(messages().size(), 1);
        QVERIFY(d.isVisible());
        typeInto(d.txtVP_X, QStringLiteral("7"));
        QTest::keyClick(d.txtVP_X, Qt::Key_Return);
        QCOMPARE(messages().size(), 1);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(system().VP_X(), 7.0f);
    }

    // Enter in a date box does nothing: the jump is made only by OK itself.
    void enterInDateBoxDiscarded()
    {
        Properties& d = open(Properties::TabDate);
        typeInto(d.txtDateY, QStringLiteral("1997"));
        QTest::keyClick(d.txtDateY, Qt::Key_Return);
        QVERIFY(d.isVisible());
        QCOMPARE(system().CurDateY(), 1996);
    }

    // Two bad boxes: the check of the one left moves the focus out of the other, which is
    // not a user leaving it. One message, the focus in the first box.
    void checksDoNotChase()
    {
        Properties& d = open(Properties::TabViewpoint);
        d.txtVP_Y->setText(QStringLiteral("20000"));
        typeInto(d.txtVP_X, QStringLiteral("10000"));
        leaveTo(d.txtVP_Y);
        QTest::qWait(50);
        QCOMPARE(messages().size(), 1);
        QCOMPARE(QApplication::focusWidget(), d.txtVP_X);
    }

    // The viewpoint is applied when X or Z moves by more than 0.01 or Y by more than 1,
    // with X and Y raised to 0.01 when they would put it on the z axis.
    void viewpointApplied_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("z");
        QTest::addColumn<QVector<float>>("expected");
        QTest::newRow("Y by 0.5 kept") << "" << "3" << "4.5" << "0.8" << QVector<float>{3.0f, 4.0f, 0.8f};
        QTest::newRow("Y by 2 applied") << "" << "3" << "6" << "0.8" << QVector<float>{3.0f, 6.0f, 0.8f};
        QTest::newRow("X by 0.005 kept") << "" << "3.005" << "4" << "0.8" << QVector<float>{3.0f, 4.0f, 0.8f};
        QTest::newRow("X by 0.02 applied") << "" << "3.02" << "4" << "0.8" << QVector<float>{3.02f, 4.0f, 0.8f};
        QTest::newRow("Z by 0.02 applied") << "" << "3" << "4" << "0.82" << QVector<float>{3.0f, 4.0f, 0.82f};
        QTest::newRow("X and Y 0") << "" << "0" << "0" << "0.8" << QVector<float>{0.01f, 0.01f, 0.8f};
        QTest::newRow("Z 0 left alone") << "" << "3" << "4" << "0" << QVector<float>{3.0f, 4.0f, 0.0f};
        QTest::newRow("Top View") << "cmdTopView" << "" << "" << "" << QVector<float>{0.01f, 0.01f, 5.0f};
        QTest::newRow("Side View") << "cmdSideView" << "" << "" << "" << QVector<float>{5.0f, 5.0f, 0.01f};
        QTest::newRow("Default View") << "cmdDefaultView" << "" << "" << "" << QVector<float>{3.0f, 4.0f, 5.0f};
    }

    void viewpointApplied()
    {
        QFETCH(QString, button);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, z);
        QFETCH(QVector<float>, expected);
        Properties& d = open(Properties::TabViewpoint);
        if (!button.isEmpty()) {
            QTest::mouseClick(d.findChild<QPushButton*>(button), Qt::LeftButton);
        } else {
            typeInto(d.txtVP_X, x);
            typeInto(d.txtVP_Y, y);
            typeInto(d.txtVP_Z, z);
        }
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        QVERIFY(messages().isEmpty());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(system().VP_X(), expected[0]);
        QCOMPARE(system().VP_Y(), expected[1]);
        QCOMPARE(system().VP_Z(), expected[2]);
    }

    // A viewpoint with more digits than the box takes is shown whole, so an untouched OK
    // keeps it; typing is limited to six characters.
    void longViewpointShownWhole()
    {
        system().ChangeVP(1.234567f, -2.5e-5f, 3.0f);
        Properties& d = open(Properties::TabViewpoint);
        QCOMPARE(d.txtVP_X->text(), QStringLiteral("1.234567"));
        QCOMPARE(d.txtVP_Y->text(), QStringLiteral("-2.5E-05"));
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        QCOMPARE(system().VP_X(), 1.234567f);
        QCOMPARE(system().VP_Y(), -2.5e-5f);

        Properties& again = open(Properties::TabViewpoint);
        typeInto(again.txtVP_Z, QStringLiteral("12345678"));
        QCOMPARE(again.txtVP_Z->text(), QStringLiteral("123456"));
        typeInto(again.txtDateY, QStringLiteral("1234567"));
        QCOMPARE(again.txtDateY->text(), QStringLiteral("12345"));
    }

    // The jump in days from the current date to the one typed, and the date it arrives at.
    void daysToTarget_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("days");
        QTest::newRow("a year on") << "1" << "1" << "1997" << 366;
        QTest::newRow("the day before") << "12" << "31" << "1995" << -1;
        QTest::newRow("leap day") << "2" << "29" << "1996" << 59;
        QTest::newRow("after February") << "3" << "1" << "1996" << 60;
        QTest::newRow("four years") << "1" << "1" << "2000" << 1461;
        QTest::newRow("1900 has a leap day") << "3" << "1" << "1900" << -35004;
        QTest::newRow("rounded day") << "1" << "2.5" << "1996" << 1;
    }

    void daysToTarget()
    {
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, year);
        QFETCH(int, days);
        QCOMPARE(system().CurrentDate(), (CalendarDate{1, 1, 1996}));
        const int32_t dayBefore = system().Day;
        Properties& d = open(Properties::TabDate);
        typeInto(d.txtDateM, month);
        typeInto(d.txtDateD, day);
        typeInto(d.txtDateY, year);
        QCOMPARE(d.DaysToTarget(), days);
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        QVERIFY(messages().isEmpty());
        QCOMPARE(system().Day - dayBefore, days);
        // The calendar arrives at the date typed, rounded.
        const int16_t wantDay = static_cast<int16_t>(frame::RoundHalfEven(frame::Val(day)));
        QCOMPARE(system().CurrentDate(), (CalendarDate{int16_t(month.toInt()), wantDay, year.toInt()}));
        QCOMPARE(fx->host.dateLabel, QString::number(system().CurDateM()) + '/' + QString::number(system().CurDateD()) +
                                         '/' + QString::number(system().CurDateY()));
    }

    // The current date again (the starting date untouched, or typed again a day on) makes
    // no jump and does not hold OK up.
    void sameDateNoJump_data()
    {
        QTest::addColumn<int>("daysOn");
        QTest::newRow("the start") << 0;
        QTest::newRow("a day on") << 1;
    }

    void sameDateNoJump()
    {
        QFETCH(int, daysOn);
        for (int i = 0; i < daysOn; ++i) system().NextDay();
        system().UpdatePlanetPos();
        const CalendarDate before = system().CurrentDate();
        Properties& d = open(Properties::TabDate);
        d.hsbSpeed->setValue(30);
        if (daysOn) typeInto(d.txtDateD, QString::number(before.Day));
        fx->host.clearMoves();
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        QVERIFY(messages().isEmpty());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(fx->shell.interval, 30);
        QVERIFY(system().CurrentDate() == before);
        for (int16_t element = 1; element <= 4; ++element) QCOMPARE(fx->host.moves(element), 0);
    }

    void dayNumber_data()
    {
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("d");
        QTest::addColumn<float>("y");
        QTest::addColumn<int>("n");
        QTest::newRow("1/1/1") << 1 << 1 << 1.0f << 366;
        QTest::newRow("1/1/0") << 1 << 1 << 0.0f << 0;
        QTest::newRow("12/31/-1") << 12 << 31 << -1.0f << -1;
        QTest::newRow("3/1/1996") << 3 << 1 << 1996.0f << (365 * 1996 + 499 - 1 + 31 + 28 + 1 + 1);
        // The fourth of the year is taken before rounding, the leap year after.
        QTest::newRow("year 1995.6") << 1 << 1 << 1995.6f << (365 * 1996 + 498 - 1 + 1);
    }

    void dayNumber()
    {
        QFETCH(int, m);
        QFETCH(int, d);
        QFETCH(float, y);
        QFETCH(int, n);
        QCOMPARE(Properties::DayNumber(int16_t(m), int16_t(d), y), n);
    }

    void todayFillsDateBoxes()
    {
        Properties& d = open(Properties::TabDate);
        const QDate today = QDate::currentDate();
        QTest::mouseClick(d.cmdToday, Qt::LeftButton);
        QCOMPARE(d.txtDateM->text(), QString::number(today.month()));
        QCOMPARE(d.txtDateD->text(), QString::number(today.day()));
        QCOMPARE(d.txtDateY->text(), QString::number(today.year()));
    }

    // Reset goes back to the starting date at once, without applying the other tabs.
    void resetToStartingDate()
    {
        system().StepMulti(40);
        Properties& d = open(Properties::TabDate);
        d.hsbSpeed->setValue(99);
        fx->host.clearMoves();
        QTest::mouseClick(d.cmdReset, Qt::LeftButton);
        QVERIFY(!d.isVisible());
        QCOMPARE(system().Day, 0);
        QVERIFY(system().CurrentDate() == system().StartingDate());
        QCOMPARE(fx->host.dateLabel, QStringLiteral("1/1/1996"));
        QVERIFY(fx->host.moves(1) > 0);
        QCOMPARE(fx->shell.interval, 1);
    }

    // The data-source tab shows the setting: a file path selects the file option.
    void dataSourceShown()
    {
        frame::WriteIniString(QStringLiteral("Orbitary"), QStringLiteral("DataSource"), QStringLiteral("C:/data/X.ORB"),
                              OrbitaryIniPath());
        Properties& d = open(Properties::TabDataSource);
        QVERIFY(d.optDataFile->isChecked());
        QCOMPARE(d.txtDataFile->text(), QStringLiteral("C:/data/X.ORB"));
        QVERIFY(d.txtDataFile->isEnabled());
        QVERIFY(d.cmdBrowse->isEnabled());
        choose(d.optOriginal);
        QVERIFY(!d.txtDataFile->isEnabled());
        QVERIFY(!d.cmdBrowse->isEnabled());
        QCOMPARE(d.txtDataFile->palette().color(QPalette::Base), QColor(192, 192, 192));
    }

    // Browse, then Load Data and Save Settings: the file is named in ORBITARY.INI and
    // loaded, view 1 and the viewpoint (3, 4, 5) chosen, the other tabs not applied.
    void loadDataFileAndSave()
    {
        const QString example = copyExampleDataFile(fx->env.folder);
        QVERIFY(QFile::exists(example));
        Properties& d = open(Properties::TabDataSource);
        d.hsbSpeed->setValue(77);
        choose(d.optDataFile);
        fx->env.dialogs.fileDialogAnswers << example;
        QTest::mouseClick(d.cmdBrowse, Qt::LeftButton);
        QCOMPARE(fx->env.dialogs.fileDialogs.size(), 1);
        const frame::FileDialogCall call = fx->env.dialogs.fileDialogs[0].call;
        QVERIFY(!fx->env.dialogs.fileDialogs[0].saveDialog);
        QCOMPARE(call.title, QStringLiteral("Open Orbitary Planetary Data"));
        QCOMPARE(call.filter, QStringLiteral("Orbitary Data (*.ORB)|*.ORB|All Files (*.*)|*.*"));
        QCOMPARE(call.flags, 2136068);
        QVERIFY(call.fileName.isEmpty());
        QCOMPARE(d.txtDataFile->text(), example);

        fx->host.checkedView = 0;
        QTest::mouseClick(d.cmdLoadSave, Qt::LeftButton);
        QVERIFY(!d.isVisible());
        QCOMPARE(ReadDataSource(), example);
        QCOMPARE(messages().size(), 1);  // the file's author
        QCOMPARE(system().NPlanets, int16_t(5));
        QCOMPARE(system().GetPlanetName(5), QStringLiteral("Comet Encke"));
        QCOMPARE(system().View, int16_t(1));
        QCOMPARE(fx->host.checkedView, int16_t(1));
        QCOMPARE(fx->host.dateLabel, QStringLiteral("1/1/2000"));
        QCOMPARE(fx->host.viewpointLabel, QStringLiteral("(3.00,4.00,5.00)"));
        QCOMPARE(fx->shell.interval, 1);

        // And back to the built-in planets.
        Properties& again = open(Properties::TabDataSource);
        QVERIFY(again.optDataFile->isChecked());
        choose(again.optOriginal);
        QTest::mouseClick(again.cmdLoadSave, Qt::LeftButton);
        QCOMPARE(ReadDataSource(), QStringLiteral("Default"));
        QCOMPARE(system().NPlanets, int16_t(9));
        QCOMPARE(fx->host.dateLabel, QStringLiteral("1/1/1996"));
    }

    // INNER.ORB loaded, then a damaged copy of it chosen: one message, INNER.ORB's planets
    // still shown where they were, the view and viewpoint kept, and ORBITARY.INI still
    // names INNER.ORB.
    void damagedFileLeavesWhatWasLoaded()
    {
        const QString example = copyExampleDataFile(fx->env.folder);
        const QString broken = damagedCopy(fx->env.folder, example, QStringLiteral("BROKEN.ORB"), "flipped");
        Properties& d = open(Properties::TabDataSource);
        choose(d.optDataFile);
        d.txtDataFile->setText(example);
        QTest::mouseClick(d.cmdLoadSave, Qt::LeftButton);
        QCOMPARE(system().NPlanets, int16_t(5));
        system().SetView(3);
        system().ChangeVP(1.0f, 2.0f, 3.0f);
        system().StepMulti(10);
        const QString date = fx->host.dateLabel;
        messages().clear();

        Properties& again = open(Properties::TabDataSource);
        QCOMPARE(again.txtDataFile->text(), example);
        again.txtDataFile->setText(broken);
        QTest::mouseClick(again.cmdLoadSave, Qt::LeftButton);
        QVERIFY(!again.isVisible());
        QCOMPARE(messages().size(), 1);
        QCOMPARE(messages()[0].prompt, broken + QStringLiteral(" is mostly likely NOT a Orbitary Planetary Data File. "
                                                               "There is a possibility that it is corrupt. Unable to load file."));
        QCOMPARE(ReadDataSource(), example);
        QCOMPARE(system().NPlanets, int16_t(5));
        QCOMPARE(system().GetPlanetName(5), QStringLiteral("Comet Encke"));
        QCOMPARE(system().View, int16_t(3));
        QVERIFY(fx->host.PictureShown(9));  // the comet's picture
        QCOMPARE(fx->host.dateLabel, date);
        QCOMPARE(fx->host.viewpointLabel, QStringLiteral("(1.00,2.00,3.00)"));
    }

    // A cancelled Browse leaves the box as it was; a name typed without its extension
    // finds the data file.
    void browse()
    {
        const QString example = copyExampleDataFile(fx->env.folder);
        Properties& d = open(Properties::TabDataSource);
        choose(d.optDataFile);
        d.txtDataFile->setText(QStringLiteral("kept"));
        fx->env.dialogs.fileDialogAnswers << std::nullopt;
        QTest::mouseClick(d.cmdBrowse, Qt::LeftButton);
        QCOMPARE(d.txtDataFile->text(), QStringLiteral("kept"));
        QVERIFY(messages().isEmpty());

        fx->env.dialogs.fileDialogAnswers << fx->env.folder.file(QStringLiteral("INNER"));
        QTest::mouseClick(d.cmdBrowse, Qt::LeftButton);
        QCOMPARE(d.txtDataFile->text(), example);
    }

    // Help opens the topic of the tab in front.
    void helpPerTab_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("context");
        QTest::newRow("Viewpoint") << 0 << 13;
        QTest::newRow("Speed") << 1 << 12;
        QTest::newRow("Date") << 2 << 10;
        QTest::newRow("Data Source") << 3 << 11;
    }

    void helpPerTab()
    {
        QFETCH(int, tab);
        QFETCH(int, context);
        frame::testing::RecordingHelpEngine help;
        Properties& d = open(tab);
        QTest::mouseClick(d.cmdHelp, Qt::LeftButton);
        QCOMPARE(help.calls.size(), 1);
        QCOMPARE(help.calls[0].command, int32_t(frame::HELP_CONTEXT));
        QCOMPARE(help.calls[0].data, uint32_t(context));
        QCOMPARE(frame::HelpContextOf(&d), context);
        QVERIFY(d.isVisible());
    }
};

QTEST_MAIN(TestProperties)
#include "tst_properties.moc"
