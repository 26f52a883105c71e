// The planetary system: calendar, views and stepping, on the built-in data and on a
// small data set of our own.

#include "infotexts.h"
#include "orbitaryfixture.h"
#include "properties.h"

#include <QDate>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>
#include <tuple>

using namespace orbitary;
using namespace orbitary::testing;

namespace {

constexpr double TwoPi = 6.28318508717958;

// The greatest and least distance from the Sun that the information window states.
std::pair<double, double> factDistances(const QString& name)
{
    static const QRegularExpression line(QStringLiteral("^Dis\\. from Sun \\(millions of km\\): Max\\. ([0-9.]+) Min\\.: ([0-9.]+)$"));
    for (const QString& fact : PlanetFactLines(name)) {
        const QRegularExpressionMatch m = line.match(fact);
        if (m.hasMatch()) return {m.captured(1).toDouble(), m.captured(2).toDouble()};
    }
    return {0.0, 0.0};
}

// Days between two dates of the calendar, whose years are all Gregorian here.
qint64 daysBetween(const CalendarDate& a, int month, int day, int year)
{
    return QDate(year, month, day).daysTo(QDate(a.Year, a.Month, a.Day));
}

}  // namespace

class TestSolar : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test and each data row. The system is not built here because
    // its data source and window size must be settled before its constructor runs.
    void init()
    {
        env = std::make_unique<OrbitaryTestEnvironment>();
        host = std::make_unique<FakeHost>();
    }
    void cleanup()
    {
        // The system holds a reference to the host, so it goes first; the environment with its
        // folder goes last.
        solar.reset();
        host.reset();
        env.reset();
    }

    void builtInData()
    {
        solar = std::make_unique<clsSolar>(*host);
        QVERIFY(env->dialogs.messages.isEmpty());
        QCOMPARE(solar->NPlanets, int16_t(9));
        QCOMPARE(solar->NViews, int16_t(2));
        QCOMPARE(host->viewItems, QStringList({"Inner Planets", "Outer Planets"}));
        QCOMPARE(host->checkedView, int16_t(1));
        QVERIFY(host->animationEnabled);
        QCOMPARE(host->dateLabel, QStringLiteral("1/1/1996"));
        QCOMPARE(solar->Day, 0);
        QCOMPARE(host->viewpointLabel, QStringLiteral("(3.00,4.00,0.80)"));
        const QStringList names = {"Mercury", "Venus", "Earth", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"};
        for (int16_t i = 1; i <= 9; ++i) {
            QCOMPARE(solar->GetPlanetName(i), names[i - 1]);
            QCOMPARE(solar->Planet(i)->Icon(), int16_t(200 + i));
        }
        QCOMPARE(solar->GetPlanetLong(1), static_cast<float>(11.245722222222222 * vecmath::DegToRad));
        QVERIFY(qAbs(solar->GetPlanetLong(1) * vecmath::RadToDeg - 11.245722) < 1e-5);
        QCOMPARE(solar->Planet(3)->Color, frame::RGB(0, 255, 255));
        // The Earth's year is the sidereal one.
        solar->GetPlanetData(3);
        QCOMPARE(state().PlanetExchange.Period, static_cast<float>(365.256 / 365.0));
        // View 1 shows the inner planets, the outer ones are hidden.
        for (int16_t i = 1; i <= 4; ++i) QVERIFY(host->PictureShown(i));
        for (int16_t i = 5; i <= 9; ++i) QVERIFY(!host->PictureShown(i));
    }

    void nextDay_data()
    {
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("after1");
        QTest::addColumn<QString>("after2");
        QTest::newRow("leap year") << 2 << 28 << 1996 << "2/29/1996" << "3/1/1996";
        QTest::newRow("common year") << 2 << 28 << 1997 << "3/1/1997" << "3/2/1997";
        // The Gregorian calendar has no 2/29/1900. This row pins the program's own rule, so
        // replacing its arithmetic with QDate would fail here.
        QTest::newRow("1900 counts as a leap year") << 2 << 28 << 1900 << "2/29/1900" << "3/1/1900";
        QTest::newRow("new year") << 12 << 31 << 1999 << "1/1/2000" << "1/2/2000";
        QTest::newRow("thirty days") << 4 << 30 << 2001 << "5/1/2001" << "5/2/2001";
        // Day 0 is a valid start, the day before January 1; the built-in data begins on 1/0/1996.
        QTest::newRow("January 0") << 1 << 0 << 1996 << "1/1/1996" << "1/2/1996";
    }

    void nextDay()
    {
        QFETCH(int, m);
        QFETCH(int, d);
        QFETCH(int, y);
        QFETCH(QString, after1);
        QFETCH(QString, after2);
        loadDate(m, d, y);
        solar->NextDay();
        solar->ShowCurrentDate();
        QCOMPARE(host->dateLabel, after1);
        // Day counts from the loaded starting date, not from the start of the year or month.
        QCOMPARE(solar->Day, 1);
        solar->NextDay();
        solar->ShowCurrentDate();
        QCOMPARE(host->dateLabel, after2);
        QCOMPARE(solar->Day, 2);
    }

    void previousDay_data()
    {
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("before");
        QTest::newRow("old year") << 1 << 1 << 1996 << "12/31/1995";
        QTest::newRow("into a leap February") << 3 << 1 << 1996 << "2/29/1996";
        QTest::newRow("into a common February") << 3 << 1 << 1997 << "2/28/1997";
        QTest::newRow("within a month") << 7 << 15 << 2000 << "7/14/2000";
        // A starting date past its month's end stands for the day it counts to.
        QTest::newRow("from February 30") << 2 << 30 << 1997 << "3/1/1997";
        QTest::newRow("from January 0") << 1 << 0 << 1996 << "12/30/1995";
    }

    void previousDay()
    {
        QFETCH(int, m);
        QFETCH(int, d);
        QFETCH(int, y);
        QFETCH(QString, before);
        loadDate(m, d, y);
        solar->PreviousDay();
        solar->ShowCurrentDate();
        QCOMPARE(host->dateLabel, before);
        QCOMPARE(solar->Day, -1);
    }

    // A data file's starting date past its month's end, or before its first day, starts the
    // calendar on the day it counts to: the label shows a date that exists.
    void startDateThatDoesNotExist_data()
    {
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("shown");
        QTest::newRow("February 30") << 2 << 30 << 1997 << "3/2/1997";
        QTest::newRow("April 31") << 4 << 31 << 2001 << "5/1/2001";
        QTest::newRow("January 0") << 1 << 0 << 2000 << "12/31/1999";
        QTest::newRow("March -1 of a leap year") << 3 << -1 << 1996 << "2/28/1996";
    }

    void startDateThatDoesNotExist()
    {
        QFETCH(int, m);
        QFETCH(int, d);
        QFETCH(int, y);
        QFETCH(QString, shown);
        loadDate(m, d, y);
        QCOMPARE(host->dateLabel, shown);
        QCOMPARE(DateText(solar->StartingDate()), shown);
        QCOMPARE(solar->Day, 0);
    }

    // A tick moves the date and the view's planets by the view's days per tick.
    void tickStepsTheView()
    {
        loadSmallSet();
        solar->SetView(2);
        QCOMPARE(host->dateLabel, QStringLiteral("2/28/1996"));
        host->clearMoves();
        solar->StepOne();
        QCOMPARE(host->dateLabel, QStringLiteral("3/29/1996"));
        QCOMPARE(solar->Day, 30);
        QCOMPARE(host->moves(1), 0);  // not in view 2
        QCOMPARE(host->moves(2), 1);
        // Planet 2 is a circle of one year: 30 days are 30/365 of a turn.
        QVERIFY(qAbs(solar->GetPlanetLong(2) - 30.0 / 365.0 * 6.28318508717958) < 1e-5);
        // Planet 1 keeps to the date out of sight: 30 days of its motion.
        QVERIFY(!host->PictureShown(1));
        const clsPlanet* inner = solar->Planet(1);
        QVERIFY(qAbs(inner->theta - inner->ThetaPrime(0.0f) / 365.0 * 30.0) < 1e-5);
    }

    void stepMultiCalls_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("planet");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("calls");
        QTest::addColumn<QString>("date");
        // view 1: one day per tick; view 2: 30 days per tick; planet 1 has 88 days, planet 2 365.
        QTest::newRow("45 at 30 a tick: 1.5 rounds to 2") << 2 << 2 << 45 << 2 << "4/13/1996";
        // Halves round to the even number: 75/30 = 2.5 gives 2 calls, while 105/30 = 3.5 gives 4.
        // The date still advances by the exact 75 days.
        QTest::newRow("75 at 30 a tick: 2.5 rounds to 2") << 2 << 2 << 75 << 2 << "5/13/1996";
        QTest::newRow("105 at 30 a tick: 3.5 rounds to 4") << 2 << 2 << 105 << 4 << "6/12/1996";
        // Planets only step forward, so going back 10 days takes 88 - 10 = 78 calls, while the
        // date does go back.
        QTest::newRow("back 10 of 88") << 1 << 1 << -10 << 78 << "2/18/1996";
        // 269 days are three turns of 88 plus 5, so 5 calls are enough.
        QTest::newRow("forward whole turns skipped") << 1 << 1 << 88 * 3 + 5 << 5 << "11/23/1996";
        // 186 days back are two turns plus 10, which again leaves 88 - 10 = 78 calls.
        QTest::newRow("back whole turns skipped") << 1 << 1 << -(88 * 2 + 10) << 78 << "8/26/1995";
        QTest::newRow("0: one whole revolution") << 1 << 1 << 0 << 88 << "2/28/1996";
        // 365/30 is about 12.17, rounded to 12 calls; the date stays put.
        QTest::newRow("0 at 30 a tick") << 2 << 2 << 0 << 12 << "2/28/1996";
    }

    void stepMultiCalls()
    {
        QFETCH(int, view);
        QFETCH(int, planet);
        QFETCH(int, days);
        QFETCH(int, calls);
        QFETCH(QString, date);
        loadSmallSet();
        solar->SetView(static_cast<int16_t>(view));
        host->clearMoves();
        solar->StepMulti(days);
        QCOMPARE(host->moves(static_cast<int16_t>(planet)), calls);
        QCOMPARE(host->dateLabel, date);
        // Day follows the days asked for, not calls times step: the first row makes 2 calls of 30
        // days but must report 45.
        QCOMPARE(solar->Day, days);
    }

    // A jump forward by whole revolutions leaves a planet where it was.
    void jumpByWholeTurnsKeepsLongitude()
    {
        loadSmallSet();
        solar->SetView(1);
        const float start = solar->GetPlanetLong(1);
        solar->StepMulti(88 * 5);
        // The start is 0 here, and QCOMPARE's float tolerance is relative, so only an exact 0
        // passes.
        QCOMPARE(solar->GetPlanetLong(1), start);
    }

    // Choosing a view resets the date, redraws, and hides the planets outside it;
    // choosing it again still resets.
    void setViewResetsTheDate()
    {
        loadSmallSet();
        solar->SetView(1);
        solar->StepOne();
        solar->StepOne();
        QCOMPARE(host->dateLabel, QStringLiteral("3/1/1996"));
        const float moved = solar->GetPlanetLong(1);
        // Proves the planet really left its start; otherwise the zero expected after the reset
        // would show nothing.
        QVERIFY(moved != 0.0f);
        host->canvas.Cls();
        solar->SetView(1);
        QCOMPARE(host->dateLabel, QStringLiteral("2/28/1996"));
        QCOMPARE(solar->Day, 0);
        QCOMPARE(solar->GetPlanetLong(1), 0.0f);
        QCOMPARE(host->canvas.BackColor(), frame::RGB(0, 0, 0));  // the sky was redrawn
        solar->SetView(2);
        QVERIFY(!host->PictureShown(1));
        QVERIFY(host->PictureShown(2));
    }

    // From the built-in start, day by day back across months and years, the calendar gives
    // the dates a calendar gives (these years keep the leap rule every four years), and a
    // jump forward from there comes back to each day.
    void builtInCalendarBackAndForth()
    {
        solar = std::make_unique<clsSolar>(*host);
        QCOMPARE(host->dateLabel, QStringLiteral("1/1/1996"));
        const QDate start(1996, 1, 1);
        for (int back = 1; back <= 3 * 366; ++back) {
            solar->PreviousDay();
            const QDate want = start.addDays(-back);
            QCOMPARE(solar->CurrentDate(), (CalendarDate{int16_t(want.month()), int16_t(want.day()), want.year()}));
            QCOMPARE(solar->Day, -back);
        }
        solar->ShowCurrentDate();
        QCOMPARE(host->dateLabel, QStringLiteral("12/29/1992"));
        solar->StepMulti(3 * 366);
        QCOMPARE(host->dateLabel, QStringLiteral("1/1/1996"));
    }

    // Go to Date from the start, in each view: the label reads the date, and the Earth
    // stands where running time day by day puts it, to within half a tick of the view. The
    // Earth of 1/1/2096 is within a few degrees of where the sky has it (100.6).
    void goToDateShowsTheDateAndTheEarthThere_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("year");
        for (int view = 1; view <= 2; ++view) {
            const QByteArray v = view == 1 ? "inner, " : "outer, ";
            for (const auto& [m, d, y] : {std::tuple{1, 1, 1900}, {1, 1, 1950}, {7, 1, 1975}, {1, 1, 2050}, {1, 1, 2096}})
                QTest::newRow(v + QByteArray::number(m) + '/' + QByteArray::number(d) + '/' + QByteArray::number(y))
                    << view << m << d << y;
        }
    }

    void goToDateShowsTheDateAndTheEarthThere()
    {
        QFETCH(int, view);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, year);
        const int32_t days = Properties::DayNumber(int16_t(month), int16_t(day), float(year)) -
                             Properties::DayNumber(1, 1, 1996);
        const QString date = QStringLiteral("%1/%2/%3").arg(month).arg(day).arg(year);

        // Time run day by day, from the start to the date; back to the start from it.
        solar = std::make_unique<clsSolar>(*host);
        const clsPlanet* earth = solar->Planet(3);
        double running = 0.0;
        if (days > 0) {
            for (int32_t d = 0; d < days; ++d) solar->StepOne();
            QCOMPARE(host->dateLabel, date);
            running = earth->theta;
        }

        solar->SetView(int16_t(view));
        const int16_t s = solar->ViewsSteps(solar->View);
        solar->StepMulti(days);
        QCOMPARE(host->dateLabel, date);
        const double jumped = earth->theta;
        const double halfATick = earth->ThetaPrime(earth->theta) / 365.0 * s / 2.0;
        if (days < 0) {
            // Where time run from the date comes back to the start: the days left over after
            // the last whole tick are those the Earth still lacks.
            const int32_t ticks = -days / s;
            for (int32_t t = 0; t < ticks; ++t) solar->StepOne();
            const double short_ = earth->ThetaPrime(earth->theta) / 365.0 * (-days - ticks * s);
            running = earth->record().StartLong - short_;
            const double back = std::fabs(std::remainder(double(earth->theta) - running, TwoPi));
            QVERIFY2(back <= halfATick, qPrintable(QStringLiteral("%1 degrees from the start, half a tick is %2")
                                                       .arg(back * vecmath::RadToDeg).arg(halfATick * vecmath::RadToDeg)));
        } else {
            const double apart = std::fabs(std::remainder(jumped - running, TwoPi));
            QVERIFY2(apart <= halfATick, qPrintable(QStringLiteral("%1 degrees apart, half a tick is %2")
                                                        .arg(apart * vecmath::RadToDeg).arg(halfATick * vecmath::RadToDeg)));
        }
        // In the outer view the rounding to whole ticks checked above may add up to 15 days.
        if (year == 2096 && view == 1) {
            const double sky = 100.6 * vecmath::DegToRad;
            const double off = std::fabs(std::remainder(jumped - sky, TwoPi)) * vecmath::RadToDeg;
            QVERIFY2(off < 5.0, qPrintable(QStringLiteral("the Earth at %1 degrees").arg(jumped * vecmath::RadToDeg)));
        }
    }

    // Every planet keeps to the date shown, whichever view is chosen: 40 years of the inner
    // planets, then the outer ones, and every planet is back at the starting date; a tick
    // and a reset move every planet, though only the view's pictures move.
    void everyPlanetKeepsToTheDate()
    {
        solar = std::make_unique<clsSolar>(*host);
        float start[10] = {};
        for (int16_t i = 1; i <= 9; ++i) start[i] = solar->Planet(i)->record().StartLong;
        const int32_t days = Properties::DayNumber(1, 1, 2036) - Properties::DayNumber(1, 1, 1996);
        for (int32_t d = 0; d < days; ++d) solar->StepOne();
        QCOMPARE(host->dateLabel, QStringLiteral("1/1/2036"));
        for (int16_t i = 1; i <= 9; ++i) QVERIFY2(solar->GetPlanetLong(i) != start[i], qPrintable(solar->GetPlanetName(i)));
        solar->SetView(2);
        QCOMPARE(host->dateLabel, QStringLiteral("1/1/1996"));
        for (int16_t i = 1; i <= 9; ++i) QCOMPARE(solar->GetPlanetLong(i), start[i]);

        host->clearMoves();
        solar->StepOne();
        for (int16_t i = 1; i <= 9; ++i) QVERIFY2(solar->GetPlanetLong(i) != start[i], qPrintable(solar->GetPlanetName(i)));
        for (int16_t i = 1; i <= 4; ++i) QCOMPARE(host->moves(i), 0);
        for (int16_t i = 5; i <= 9; ++i) QCOMPARE(host->moves(i), 1);
        solar->ResetDate();
        for (int16_t i = 1; i <= 9; ++i) QCOMPARE(solar->GetPlanetLong(i), start[i]);
        for (int16_t i = 1; i <= 4; ++i) QVERIFY(!host->PictureShown(i));
    }

    // The scale fits the view's largest orbit into the smaller side of the window.
    void ratioFollowsTheSmallerSide_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("side");
        QTest::newRow("wide") << 800 << 600 << 600;
        QTest::newRow("tall") << 500 << 900 << 500;
    }

    void ratioFollowsTheSmallerSide()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, side);
        host->setSize(width, height);
        solar = std::make_unique<clsSolar>(*host);
        // The far ends of the orbits: Pluto's outside, Mars's inside.
        solar->SetView(2);
        QCOMPARE(state().PixelsPerUnit, static_cast<float>(side / (2.12 * (5874.1f * (1.0f + 0.254018f)))));
        solar->SetView(1);
        QCOMPARE(state().PixelsPerUnit, static_cast<float>(side / (2.12 * (227.7f * (1.0f + 0.093323f)))));
    }

    // Seen from straight above, every point of every orbit of the view lies in the window,
    // the far ends of the eccentric ones included.
    void orbitsFitTheWindowFromAbove_data()
    {
        QTest::addColumn<QByteArray>("body");  // empty: the built-in data
        QTest::addColumn<bool>("example");     // the example data file that ships
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("outer planets, wide") << QByteArray() << false << 2 << 800 << 600;
        QTest::newRow("outer planets, tall") << QByteArray() << false << 2 << 500 << 900;
        QTest::newRow("inner planets") << QByteArray() << false << 1 << 800 << 600;
        QTest::newRow("Comet Encke alone") << QByteArray() << true << 3 << 800 << 600;
        // Planet 1 reaches farthest, on the side opposite W.
        QTest::newRow("negative e") << smallDataBody().replace("e=0.1\r\n", "e=-0.6\r\n").replace("A=300\r\n", "A=50\r\n")
                                    << false << 1 << 640 << 480;
    }

    void orbitsFitTheWindowFromAbove()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, example);
        QFETCH(int, view);
        QFETCH(int, width);
        QFETCH(int, height);
        host->setSize(width, height);
        QString source = QStringLiteral("Default");
        if (example) source = copyExampleDataFile(env->folder);
        if (!body.isEmpty()) source = writeDataFile(env->folder, QStringLiteral("FIT.ORB"), body);
        frame::WriteIniString(QStringLiteral("Orbitary"), QStringLiteral("DataSource"), source, OrbitaryIniPath());
        solar = std::make_unique<clsSolar>(*host);
        QCOMPARE(ReadDataSource(), source);
        solar->SetView(static_cast<int16_t>(view));
        solar->ChangeVP(0.01f, 0.01f, 5.0f);  // the settings dialog's Top View
        const double k = state().PixelsPerUnit;
        double reach = 0.0;
        for (int16_t i = solar->GetViewL(solar->View); i <= solar->GetViewU(solar->View); ++i) {
            for (const OrbitPoint& q : solar->Planet(i)->orbitPoints()) {
                solar->Projection(q.x, q.y, q.z);
                const ProjectedPointRecord p = state().ProjectedPoint;
                QVERIFY2(std::fabs(k * p.u) <= width / 2.0 && std::fabs(k * p.v) <= height / 2.0,
                         qPrintable(solar->GetPlanetName(i) + QStringLiteral(" at ") + QString::number(k * p.u) +
                                    QLatin1Char(',') + QString::number(k * p.v)));
                reach = std::max(reach, std::hypot(k * p.u, k * p.v));
            }
        }
        // The scale is no smaller than it must be: the largest orbit still fills the window.
        QVERIFY2(reach > std::min(width, height) / 2.0 * 0.85, qPrintable(QString::number(reach)));
    }

    // Stepped day by day, the Earth is nearest the Sun in early January and farthest in
    // early July, every year.
    void earthNearestInJanuaryFarthestInJuly()
    {
        solar = std::make_unique<clsSolar>(*host);
        QCOMPARE(solar->ViewsSteps(solar->View), int16_t(1));
        struct Extremes {
            float least = 1e30f, greatest = 0.0f;
            CalendarDate nearest, farthest;
        };
        QMap<int32_t, Extremes> years;
        for (;;) {
            solar->StepOne();
            if (solar->CurDateY() >= 2000) break;
            const float r = solar->GetPlanetRadius(3);
            Extremes& y = years[solar->CurDateY()];
            if (r < y.least) {
                y.least = r;
                y.nearest = solar->CurrentDate();
            }
            if (r > y.greatest) {
                y.greatest = r;
                y.farthest = solar->CurrentDate();
            }
        }
        QCOMPARE(years.size(), 4);
        for (auto it = years.cbegin(); it != years.cend(); ++it) {
            const qint64 fromJanuary3 = daysBetween(it->nearest, 1, 3, it.key());
            const qint64 fromJuly4 = daysBetween(it->farthest, 7, 4, it.key());
            QVERIFY2(std::abs(fromJanuary3) <= 10, qPrintable(QStringLiteral("%1: nearest %2 days from 3 January")
                                                                 .arg(it.key()).arg(fromJanuary3)));
            QVERIFY2(std::abs(fromJuly4) <= 10, qPrintable(QStringLiteral("%1: farthest %2 days from 4 July")
                                                              .arg(it.key()).arg(fromJuly4)));
        }
    }

    // Over one period of daily steps each built-in planet keeps to the greatest and least
    // distances that its fact line states, within 1 %, and reaches both.
    void distancesKeepToTheFacts()
    {
        solar = std::make_unique<clsSolar>(*host);
        QCOMPARE(solar->ViewsSteps(solar->View), int16_t(1));
        for (int16_t i = 1; i <= 9; ++i) {
            clsPlanet* p = solar->Planet(i);
            const auto [factMax, factMin] = factDistances(p->Name);
            QVERIFY2(factMax > 0.0 && factMin > 0.0, qPrintable(p->Name));
            const int days = static_cast<int>(std::lround(p->record().Period * 365.0));
            double least = p->radius(), greatest = p->radius();
            for (int d = 0; d < days; ++d) {
                p->StepOne();
                least = std::min(least, double(p->radius()));
                greatest = std::max(greatest, double(p->radius()));
            }
            const QString got = p->Name + QStringLiteral(": %1 to %2 against %3 to %4").arg(least).arg(greatest).arg(factMin).arg(factMax);
            QVERIFY2(least >= factMin * 0.99 && greatest <= factMax * 1.01, qPrintable(got));
            QVERIFY2(least <= factMin * 1.01 && greatest >= factMax * 0.99, qPrintable(got));
        }
    }

    // Pluto, stepped day by day, comes inside Neptune's orbit for some years around each
    // perihelion and at no other time (the real one was from 1979 to 1999).
    void plutoInsideNeptuneAroundPerihelion()
    {
        solar = std::make_unique<clsSolar>(*host);
        clsPlanet* pluto = solar->Planet(9);
        QCOMPARE(pluto->Name, QStringLiteral("Pluto"));
        const float neptune = solar->Planet(8)->record().A;
        const double period = pluto->record().Period * 365.0;
        // One period and a little more from the start in 1996, so that a whole stretch
        // inside Neptune's orbit lies among the days stepped.
        const int days = static_cast<int>(period) + 40 * 365;
        std::vector<float> r(static_cast<std::size_t>(days));
        for (int d = 0; d < days; ++d) {
            pluto->StepOne();
            r[static_cast<std::size_t>(d)] = pluto->radius();
        }
        const auto nearest = std::min_element(r.begin(), r.end()) - r.begin();
        const double fifteenYears = 15 * 365.25;
        int inside = 0, insideAroundNearest = 0;
        for (int d = 0; d < days; ++d) {
            if (r[static_cast<std::size_t>(d)] >= neptune) continue;
            ++inside;
            // The perihelia lie a period apart.
            const double fromPerihelion = std::fabs(std::remainder(d - double(nearest), period));
            QVERIFY2(fromPerihelion <= fifteenYears,
                     qPrintable(QStringLiteral("day %1 inside, %2 days from a perihelion").arg(d).arg(fromPerihelion)));
            if (std::abs(d - nearest) <= fifteenYears) ++insideAroundNearest;
        }
        QVERIFY(inside > 0);
        // Some years on either side of the perihelion.
        QVERIFY2(insideAroundNearest > 2 * 5 * 365, qPrintable(QString::number(insideAroundNearest)));
        // The model's perihelion before the start falls in 1989, as the real one did.
        const double previous = double(nearest) - period;
        QVERIFY2(previous > -9 * 365.25 && previous < -5 * 365.25, qPrintable(QString::number(previous)));
    }

    // A jump to 1/1/2026 puts every planet where running time day by day puts it, to within
    // the motion of half a tick: whole revolutions are skipped by their real length, and
    // only the rest's rounding to whole ticks is left.
    void goToDateLandsWhereTimeRuns()
    {
        // The built-in planets at their starting date, all in one view of one day a tick.
        solar = std::make_unique<clsSolar>(*host);
        QByteArray body = "[Orbitary Planetary Data File]\r\nDate=1/1/1996\r\nCreatedBy=a test\r\nNPlanets=9\r\n";
        const auto number = [](double v) { return QByteArray::number(v, 'g', 17); };
        for (int16_t i = 1; i <= 9; ++i) {
            const PlanetRecord r = solar->Planet(i)->record();
            body += "[Planet " + QByteArray::number(i) + "]\r\nName=" + solar->GetPlanetName(i).toLatin1() +
                    "\r\nColor=(255,255,255)\r\nIcon=" + QByteArray::number(200 + i) + "\r\nA=" + number(r.A) +
                    "\r\ne=" + number(r.e) + "\r\nI=" + number(r.I * vecmath::RadToDeg) + "\r\nAsc=" +
                    number(r.Asc * vecmath::RadToDeg) + "\r\nW=" + number(r.W * vecmath::RadToDeg) + "\r\nArea=" +
                    number(r.Area) + "\r\nPeriod=" + number(r.Period * 365.0) + "\r\nStartLong=" +
                    number(r.StartLong * vecmath::RadToDeg) + "\r\n";
        }
        body += "[Views]\r\nView1=All,1,9,1\r\n";
        solar.reset();
        load(body, 9);

        int32_t days = 0;
        while (solar->CurrentDate() != CalendarDate{1, 1, 2026}) {
            solar->StepOne();
            ++days;
        }
        QCOMPARE(days, Properties::DayNumber(1, 1, 2026) - Properties::DayNumber(1, 1, 1996));
        float running[10] = {};
        for (int16_t i = 1; i <= 9; ++i) running[i] = solar->GetPlanetLong(i);

        solar->SetView(1);
        solar->StepMulti(days);
        QCOMPARE(host->dateLabel, QStringLiteral("1/1/2026"));
        for (int16_t i = 1; i <= 9; ++i) {
            const clsPlanet* p = solar->Planet(i);
            const double apart = std::fabs(std::remainder(double(p->theta) - running[i], TwoPi));
            const double halfATick = p->ThetaPrime(p->theta) / 365.0 * solar->ViewsSteps(solar->View) / 2.0;
            QVERIFY2(apart <= halfATick, qPrintable(p->Name + QStringLiteral(": %1 degrees apart, half a tick is %2")
                                                                 .arg(apart * vecmath::RadToDeg)
                                                                 .arg(halfATick * vecmath::RadToDeg)));
        }
    }

private:
    // The small data set with its starting date moved.
    void loadDate(int m, int d, int y)
    {
        QByteArray body = smallDataBody();
        body.replace("Date=2/28/1996", "Date=" + QByteArray::number(m) + '/' + QByteArray::number(d) + '/' +
                                           QByteArray::number(y));
        load(body);
    }
    void loadSmallSet() { load(smallDataBody()); }
    void load(const QByteArray& body, int planets = 2)
    {
        const QString path = writeDataFile(env->folder, QStringLiteral("SMALL.ORB"), body);
        frame::WriteIniString(QStringLiteral("Orbitary"), QStringLiteral("DataSource"), path, OrbitaryIniPath());
        solar = std::make_unique<clsSolar>(*host);
        QCOMPARE(solar->NPlanets, int16_t(planets));
        env->dialogs.messages.clear();
    }

    // Declaration order matters: members are destroyed in reverse, the same order as in cleanup.
    std::unique_ptr<OrbitaryTestEnvironment> env;
    std::unique_ptr<FakeHost> host;
    std::unique_ptr<clsSolar> solar;
};

// The fake host replaces the window, so no GUI application object is needed.
QTEST_GUILESS_MAIN(TestSolar)
#include "tst_solar.moc"
