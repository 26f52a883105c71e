// The information window: its tabs, the facts and elements of a planet, the live values
// on its timer, and a new data set loaded while it is open.

#include "helpers.h"
#include "infotexts.h"
#include "numbers.h"
#include "orbitaryfixture.h"
#include "showinfo.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <cmath>

using namespace orbitary;
using namespace orbitary::testing;

namespace {

QStringList lines(const QListWidget* list)
{
    QStringList all;
    for (int i = 0; i < list->count(); ++i) all << list->item(i)->text();
    return all;
}

QStringList entries(const QComboBox* combo)
{
    QStringList all;
    for (int i = 0; i < combo->count(); ++i) all << combo->itemText(i);
    return all;
}

// Two planets: one named as no known planet, and the Earth.
QByteArray ceresAndEarthBody()
{
    // The numbers after each name are the major axis, the eccentricity and the period in days. The
    // view line gives a name, the first and last planet and the days per tick, so view 1 covers
    // planets 1 to 2 at one day a tick. The Earth is number 2 here, not 3, which lets a test tell
    // a lookup by name from one by number.
    return "[Orbitary Planetary Data File]\r\nDate=1/1/2001\r\nCreatedBy=a test\r\nNPlanets=2\r\n" +
           planetSection(1, "Ceres", 413.7, 0.0758, 1680.0) + planetSection(2, "Earth", 149.6, 0.0167, 365.25) +
           "[Views]\r\nView1=Both,1,2,1\r\n";
}

}  // namespace

// Tests of the information window against a running shell. Each test opens the window through
// open(), drives the planetary system through system(), and reads the window's own widgets. What
// the window refreshes on its timer is awaited with the QTRY macros, while what it does at once is
// compared directly.
class TestShowInfo : public QObject {
    Q_OBJECT

    std::unique_ptr<ShellFixture> fx;
    // The reference holds only for the running test, since each test has its own fixture.
    clsSolar& system() { return *fx->system; }

    // With the defaults no tab is asked for and no planet is chosen. A window that is not exposed
    // in time only gives a warning, so the checks still run. The reference is dead once the window
    // is closed.
    ShowInfo& open(int tab = -1, int16_t planet = 0)
    {
        ShowInfo* window = ShowInfo::Open(fx->shell, tab, planet);
        if (!QTest::qWaitForWindowExposed(window)) qWarning("the window was not shown");
        return *window;
    }

private slots:
    // Qt Test calls this before each test function, and before each data row of planetFacts, so no
    // row sees the window or data set of another.
    void init() { fx = std::make_unique<ShellFixture>(); }
    // The old fixture goes before init() builds the next. Left to the assignment in init(), the
    // new one would be constructed while the old one still existed.
    void cleanup() { fx.reset(); }

    void tabsAndOwner()
    {
        ShowInfo& w = open();
        QCOMPARE(w.windowTitle(), QStringLiteral("Orbitary Information"));
        QCOMPARE(w.sstabInfo->count(), 7);
        QCOMPARE(w.sstabInfo->tabText(3), QStringLiteral("&Asteriods"));
        QCOMPARE(w.parentWidget(), fx->shell.window.get());
        QVERIFY(w.txtOrbitaryNotes->toPlainText().endsWith(
            QStringLiteral("The planets themselves are not to scale.\nTheir orbits are to scale.")));
        QCOMPARE(entries(w.cmbPlanet),
                 (QStringList{"Mercury", "Venus", "Earth", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"}));
        // Each entry carries its planet number, which counts from 1 while the list counts from 0:
        // the Earth at index 2 carries 3.
        QCOMPARE(w.cmbPlanet->itemData(2).toInt(), 3);
        // One window: opening again brings the same one forward, on the tab and planet asked.
        QCOMPARE(ShowInfo::Open(fx->shell, ShowInfo::TabPlanets, 4), &w);
        QCOMPARE(w.sstabInfo->currentIndex(), int(ShowInfo::TabPlanets));
        QCOMPARE(w.cmbPlanet->currentText(), QStringLiteral("Mars"));
    }

    // OK closes and destroys the window and gives it back its previous owner.
    void okCloses()
    {
        // A QPointer turns null when its object is destroyed. A plain pointer would dangle and
        // could not show that the window is gone.
        QPointer<ShowInfo> w = &open();
        QTest::mouseClick(w->cmdOK, Qt::LeftButton);
        // Polling runs the event loop, so a deletion deferred until after the click can still take
        // place.
        QTRY_VERIFY(w.isNull());
        QCOMPARE(ShowInfo::Current(), nullptr);
    }

    void nothingSelectedShowsZeros()
    {
        ShowInfo& w = open(ShowInfo::TabPlanets);
        QCOMPARE(w.cmbPlanet->currentIndex(), -1);
        // Runs the event loop for a moment, giving the timer a chance to write something other
        // than the zeros.
        QTest::qWait(20);
        QCOMPARE(w.lblLongitudeV->text(), QStringLiteral("0"));
        QCOMPARE(w.lblDistanceFromSunV->text(), QStringLiteral("0"));
        QCOMPARE(w.lstPlanetInfo->count(), 0);
    }

    // The known planets' eleven fact lines, then every planet's six element lines.
    void planetFacts_data()
    {
        QTest::addColumn<int>("planet");
        // 17 is eleven fact lines and six element lines.
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("expected");  // lines that must be there, in order
        QTest::newRow("Mercury: 88 days around the Sun, 59 to turn")
            << 1 << 17
            << QStringList{"Position from Sun: 1st", "Orbital Period (days): 88", "Rotational Period (days): 59",
                           "Inclination (degrees): 7.0049"};
        // The area agrees with the axis and eccentricity listed above it: pi * 149.3 * 149.3 *
        // sqrt(1 - 0.0168 * 0.0168) is 70017.8.
        QTest::newRow("Earth") << 3 << 17
                               << QStringList{"Orbital Period (days): 365.25", "Rotational Period: 23h 56m 4s",
                                              "Dis. from Sun (millions of km): Max. 152.1 Min.: 146.5",
                                              "Min. Distance from Earth (millions of km): NA",
                                              "Mass: 6.5 sextrillion tons",
                                              "Lenght of Major Axis (millions of km): 149.3",
                                              "Eccentricity: 0.0168", "Inclination (degrees): 0.0000",
                                              "Longitude of Ascension Node (degrees): 0.000",
                                              "Argument of Periapsis (degrees): 102.850",
                                              "Total Area of Planet's Orbit (millions of km\u00B2): 70017.8"};
        QTest::newRow("Jupiter in years") << 5 << 17
                                          << QStringList{"Orbital Period (years): 11.9", "Rotational Period: 9h 56m",
                                                         "Mass (Earth = 1): 318"};
        QTest::newRow("Pluto") << 9 << 17
                               << QStringList{"Position from Sun: 9th", "Tilt of Axis (degrees): 62 24'",
                                              "Mass (Earth = 1): 0.002",
                                              "Lenght of Major Axis (millions of km): 5874.1",
                                              "Argument of Periapsis (degrees): 224.662",
                                              "Total Area of Planet's Orbit (millions of km\u00B2): 104845208.0"};
    }

    void planetFacts()
    {
        QFETCH(int, planet);
        QFETCH(int, count);
        QFETCH(QStringList, expected);
        ShowInfo& w = open(ShowInfo::TabPlanets, int16_t(planet));
        const QStringList shown = lines(w.lstPlanetInfo);
        QCOMPARE(shown.size(), count);
        // Each search starts after the previous match, so the expected lines must appear in this
        // order, though others may stand between them. A match at row 1 makes the next search
        // begin at row 2, and no row can serve twice.
        qsizetype from = 0;
        for (const QString& line : expected) {
            const qsizetype at = shown.indexOf(line, from);
            QVERIFY2(at >= 0, qPrintable(line + QStringLiteral(" in\n") + shown.join('\n')));
            from = at + 1;
        }
    }

    // A name that is not exactly one of the nine gets only the element lines.
    void unknownNamesGetElementsOnly()
    {
        // The data file is written first and its path stored in the ini file, because
        // ReadDataSource() below takes the source from there.
        frame::WriteIniString(QStringLiteral("Orbitary"), QStringLiteral("DataSource"),
                              writeDataFile(fx->env.folder, QStringLiteral("CERES.ORB"), ceresAndEarthBody()),
                              OrbitaryIniPath());
        // The fixture's system already holds a data set, so the new one is loaded explicitly,
        // before the window opens and fills its list.
        system().LoadPlanetData(ReadDataSource());
        ShowInfo& w = open(ShowInfo::TabPlanets, 1);
        const QStringList shown = lines(w.lstPlanetInfo);
        QCOMPARE(shown.size(), 6);
        QCOMPARE(shown[0], QStringLiteral("Lenght of Major Axis (millions of km): 413.7"));
        QCOMPARE(shown[1], QStringLiteral("Eccentricity: 0.0758"));
        w.SelectPlanet(2);
        // The Earth gets its facts although it is planet 2 in this set: they go by name, not by
        // number.
        QCOMPARE(w.lstPlanetInfo->count(), 17);
    }

    // The live values follow the planet as the system steps, and the longitude wraps
    // from 360 to 0.
    void liveValuesFollowTheSystem()
    {
        ShowInfo& w = open(ShowInfo::TabPlanets, 1);
        clsPlanet* mercury = system().Planet(1);
        // 0.01 radian short of a full turn is about 359.43 degrees, so the label must read above
        // 359 before the step.
        mercury->theta = static_cast<float>(2.0 * 3.14159254358979) - 0.01f;
        // Brings the radius in line with the theta just set; the expected distance below is read
        // only after this.
        system().UpdatePlanetPos();
        const QString radius = frame::FormatNumber(mercury->radius(), QStringLiteral("0.000"));
        // The label changes on the timer, so it is awaited. Once the longitude has caught up, the
        // distance must be current too.
        QTRY_COMPARE(w.lblLongitudeV->text(), frame::FormatNumber(mercury->theta * 57.29578151924189, "0.000"));
        QCOMPARE(w.lblDistanceFromSunV->text(), radius);
        QVERIFY(w.lblLongitudeV->text().toDouble() > 359.0);

        // Mercury moves about 4.1 degrees a day on average (360 / 88), so one day carries it past
        // 360 to a few degrees.
        system().StepOne();
        QVERIFY(mercury->theta < 0.1f);
        QTRY_VERIFY(w.lblLongitudeV->text().toDouble() < 6.0);
        QCOMPARE(w.lblLongitudeV->text(), frame::FormatNumber(mercury->theta * 57.29578151924189, "0.000"));
        QVERIFY(w.lblDistanceFromSunV->text() != radius);
    }

    // A data set loaded while the window is open: the list is filled again, the planet
    // chosen stays chosen where one of its name remains, and none is chosen otherwise.
    void dataLoadedWhileOpen()
    {
        ShowInfo& w = open(ShowInfo::TabPlanets, 3);
        // The author's message comes while the file is half read; the window looks then.
        fx->env.dialogs.onMessage = [](const frame::MessageBoxCall&) { QTest::qWait(20); };
        system().LoadPlanetData(copyExampleDataFile(fx->env.folder));
        QTRY_COMPARE(entries(w.cmbPlanet), (QStringList{"Mercury", "Venus", "Earth", "Mars", "Comet Encke"}));
        QCOMPARE(w.cmbPlanet->currentText(), QStringLiteral("Earth"));
        QCOMPARE(w.lstPlanetInfo->count(), 17);
        // Copies planet 3 of the new set into state().PlanetExchange, so it must precede the
        // reading of A. The list must show the axis of the loaded file, not that of the set before
        // it.
        system().GetPlanetData(3);
        QVERIFY(lines(w.lstPlanetInfo)
                    .contains(QStringLiteral("Lenght of Major Axis (millions of km): ") +
                              frame::SingleToText(state().PlanetExchange.A)));

        // Comet Encke is planet 5; the built-in set's planet 5 is Jupiter.
        w.SelectPlanet(5);
        // The longitude must first be something other than 0, or the zeros at the end would prove
        // nothing.
        QTRY_VERIFY(w.lblLongitudeV->text() != QStringLiteral("0"));
        system().LoadPlanetData(QStringLiteral("Default"));
        QTRY_COMPARE(w.cmbPlanet->count(), 9);
        // Number 5 exists in the new set as well, but under another name, so the choice is dropped
        // instead of passing to Jupiter.
        QCOMPARE(w.cmbPlanet->currentIndex(), -1);
        QCOMPARE(w.lstPlanetInfo->count(), 0);
        QTest::qWait(20);
        QCOMPARE(w.lblLongitudeV->text(), QStringLiteral("0"));
        QCOMPARE(w.lblDistanceFromSunV->text(), QStringLiteral("0"));
    }

    // Forty years of the inner planets, then the outer ones chosen: the window gives every
    // planet's longitude at the date shown, the starting date.
    void longitudesAreThoseOfTheDateShown()
    {
        ShowInfo& w = open(ShowInfo::TabPlanets, 1);
        // The ten extra days are the leap days of 1996, 2000 and so on to 2032, which makes 14610
        // days.
        const int32_t days = 40 * 365 + 10;  // to 1/1/2036
        for (int32_t d = 0; d < days; ++d) system().StepOne();
        QCOMPARE(fx->host.dateLabel, QStringLiteral("1/1/2036"));
        // Choosing a view sets the system back to its starting date, including the planets outside
        // that view.
        system().SetView(2);
        QCOMPARE(fx->host.dateLabel, QStringLiteral("1/1/1996"));
        for (int16_t i = 1; i <= 9; ++i) {
            w.SelectPlanet(i);
            // StartLong is in radians; the factor turns it into degrees, as for the label.
            const QString start =
                frame::FormatNumber(system().Planet(i)->record().StartLong * 57.29578151924189, QStringLiteral("0.000"));
            // There is no waiting here: SelectPlanet() must write the longitude itself, not leave
            // it to the next tick.
            QVERIFY2(w.lblLongitudeV->text() == start,
                     qPrintable(system().GetPlanetName(i) + QLatin1Char(' ') + w.lblLongitudeV->text() + " against " + start));
        }
    }

    // The solar system tab counts the satellites that the planets' facts count.
    void satelliteCountFollowsTheFacts()
    {
        int counted = 0;
        const QString label = QStringLiteral("Number of Satellites Known: ");
        // Planets without a satellite line add nothing to the sum, and toInt() gives 0 for text
        // that is not a number.
        for (const char* name : {"Mercury", "Venus", "Earth", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"})
            for (const QString& line : PlanetFactLines(QString::fromLatin1(name)))
                if (line.startsWith(label)) counted += line.mid(label.size()).toInt();
        // Fixing the total keeps the comparison below from passing on two equally wrong counts.
        QCOMPARE(counted, 65);
        const QRegularExpression said(QStringLiteral("counted 9 planets, (\\d+) satellites"));
        const QRegularExpressionMatch m = said.match(SolarSystemText());
        QVERIFY2(m.hasMatch(), qPrintable(SolarSystemText()));
        QCOMPARE(m.captured(1).toInt(), counted);
    }

    void helpAndAbout()
    {
        // Stands in place before the click, so that it receives the help call.
        frame::testing::RecordingHelpEngine help;
        ShowInfo& w = open(ShowInfo::TabOrbitary);
        QTest::mouseClick(w.cmdHelp, Qt::LeftButton);
        QCOMPARE(help.calls.size(), 1);
        QCOMPARE(help.calls[0].command, int32_t(frame::HELP_CONTEXT));
        QCOMPARE(help.calls[0].data, uint32_t(9));
        QCOMPARE(frame::HelpContextOf(&w), 9);

        QString shown;
        // Queued before the click because the About box is modal and holds up mouseClick() until
        // it closes. The timer fires in the box's own event loop, notes its class and closes it.
        // If no box opens during the click, shown stays empty and the comparison fails.
        QTimer::singleShot(0, [&] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                shown = box->metaObject()->className();
                box->close();
            }
        });
        QTest::mouseClick(w.cmdAbout, Qt::LeftButton);
        QCOMPARE(shown, QStringLiteral("frame::frmAbout"));
    }
};

// Widgets need a QApplication, which this macro creates. The moc file is included below because
// the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestShowInfo)
#include "tst_showinfo.moc"
