// Planetary data files: the example that ships, and every way a file is
// refused (message, built-in data, ORBITARY.INI back to "Default", no copy left behind).

#include "orbitaryfixture.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <limits>

using namespace orbitary;
using namespace orbitary::testing;

namespace {

// Checks how clsSolar takes in a planetary data file. The data rows turn the small sound body into
// text with one or more changed values, a scrambled file is written from it, and its path goes
// into DataSource in the INI file. That entry has to be there before clsSolar is constructed,
// because the constructor does the loading. The tests then read the outcome from three places: the
// recorded message boxes, the fake host's pictures, view list and date label, and the solar object
// itself. Later tests call LoadPlanetData on a running object, where a refusal has to leave
// different things in place.
const QString refusalTail = QStringLiteral(
    " is mostly likely NOT a Orbitary Planetary Data File. There is a possibility that it is corrupt. Unable to load file.");

// Works on its own copy of the body and changes every occurrence of the pattern, so a pattern
// should carry enough text to hit only the intended line, as "Color=(255,255,255)\r\nIcon=201"
// does.
QByteArray replaced(QByteArray body, const QByteArray& from, const QByteArray& to)
{
    // If the small body is reworded and the pattern no longer occurs, the row would test an
    // undamaged file; the assertion stops that in a debug build.
    Q_ASSERT(body.contains(from));
    return body.replace(from, to);
}

// The body with one key of planet n set to a new value.
QByteArray withKey(QByteArray body, int n, const QByteArray& key, const QByteArray& value)
{
    // The search for the key begins at the section's heading but does not end with the section, so
    // planet n must have the key itself; otherwise a later planet's line would be taken.
    const qsizetype section = body.indexOf("[Planet " + QByteArray::number(n) + "]");
    // The line break in front and the "=" behind pin the key to a whole name at the start of a
    // line, so "A" does not match "Area" or "Asc". Adding 2 steps over the break; a failed search
    // gives -1 + 2 = 1, which the assertion below catches.
    const qsizetype at = body.indexOf("\r\n" + key + "=", section) + 2;
    Q_ASSERT(section >= 0 && at >= 2);
    // The value ends before its line break, which stays in place, so the following line is
    // untouched.
    const qsizetype end = body.indexOf("\r\n", at);
    return body.replace(at, end - at, key + "=" + value);
}

// The small set with planet 1 so near the Sun and so fast that one tick of a view of
// 32767 days overflows its longitude while 32766 days still fit: it moves
// FLT_MAX / 32766.5 radians a day (its distance 1E-15, its period one year), and planet
// 2 joins it in a view of the given days per tick.
QByteArray fastPlanetBody(int daysPerTick)
{
    // Rounded to a single first, so that the area is worked out from the distance a single can
    // hold and not from the exact 1E-15.
    const double r = static_cast<double>(1e-15f);
    // The law of equal areas solved for the area: the angle per year is 2 * area / r^2, and the
    // period is one year of 365 days. The aim is FLT_MAX / 32766.5, about 1.04E+34 radians a day,
    // which gives an area near 1.9E+6. The limit thus falls halfway between 32766 and 32767 days,
    // a margin of about 1.5E-5, far wider than the rounding of a single.
    const double area = std::numeric_limits<float>::max() / 32766.5 * 365.0 * r * r / 2.0;
    QByteArray body = smallDataBody();
    // With e at 0 the distance is the same at every longitude, so the speed is constant and the
    // overflow does not depend on where the planet stands. Seventeen digits carry the double
    // through text unchanged.
    for (const auto& [key, value] : {std::pair<QByteArray, QByteArray>{"A", "1E-15"}, {"e", "0"}, {"Period", "365"},
                                     {"Area", QByteArray::number(area, 'g', 17)}})
        body = withKey(body, 1, key, value);
    // A view line holds its name, first planet, last planet and days per tick. First becomes 1
    // here, since the original view would leave the fast planet out.
    return replaced(body, "View2=Outer by the month,2,2,30", "View2=Fast,1,2," + QByteArray::number(daysPerTick));
}

}  // namespace

// Only the environment is made for every test. Host and solar are made inside the tests, after the
// INI file names the data to load.
class TestPlanetData : public QObject {
    Q_OBJECT

private slots:
    void init() { env = std::make_unique<OrbitaryTestEnvironment>(); }
    void cleanup()
    {
        // Solar was built on a reference to the host, so it goes first. The environment, whose
        // folder holds the files, goes last. A test that stopped early may have left the first two
        // null, which reset() accepts.
        solar.reset();
        host.reset();
        env.reset();
    }

    // The example data file that ships in the stage folder loads: its author is named
    // and every orbit closes in its period.
    void exampleFileLoads()
    {
        const QString example = QStringLiteral(SET_STAGE_DIR) + QStringLiteral("/orbitary/INNER.ORB");
        QVERIFY2(QFile::exists(example), qPrintable(example));
        // The test works on a copy in the temporary folder, so the search for leftover files
        // further down looks only at what this test caused.
        const QString copy = env->folder.file(QStringLiteral("INNER.ORB"));
        QVERIFY(QFile::copy(example, copy));
        frame::WriteIniString(QStringLiteral("Orbitary"), QStringLiteral("DataSource"), copy, OrbitaryIniPath());
        host = std::make_unique<FakeHost>();
        solar = std::make_unique<clsSolar>(*host);
        QCOMPARE(env->dialogs.messages.size(), 1);
        QCOMPARE(env->dialogs.messages[0].prompt,
                 QStringLiteral("This planetary data file has data from 1/1/2000. The author is the Orbitary team."));
        QCOMPARE(env->dialogs.messages[0].icon(), int(frame::vbInformation));
        QCOMPARE(env->dialogs.messages[0].title, QStringLiteral("Orbitary"));
        QCOMPARE(solar->NPlanets, int16_t(5));
        QCOMPARE(solar->NViews, int16_t(3));
        QCOMPARE(host->viewItems.size(), 3);
        QCOMPARE(host->dateLabel, QStringLiteral("1/1/2000"));
        QCOMPARE(ReadDataSource(), copy);
        QVERIFY(tempFiles(env->folder.path()).isEmpty());
        for (int16_t i = 1; i <= 5; ++i) QVERIFY(solar->Planet(i)->Icon() >= 201 && solar->Planet(i)->Icon() <= 209);

        // Each planet's area matches its ellipse: one period of daily steps goes round once.
        for (int16_t i = 1; i <= solar->NPlanets; ++i) {
            clsPlanet* p = solar->Planet(i);
            // GetPlanetData hands its result over in the shared PlanetExchange record, so it is
            // copied out before the next planet overwrites it. The area counts because the speed
            // follows from area over period: a wrong one would make the planet close its orbit too
            // early or too late.
            solar->GetPlanetData(i);
            const PlanetRecord r = state().PlanetExchange;
            const double ellipse = 3.14159254358979 * double(r.A) * r.A * std::sqrt(1.0 - double(r.e) * r.e);
            QVERIFY2(qAbs(r.Area - ellipse) < ellipse * 1e-6, qPrintable(p->Name));
        }
        // Its Earth's year is the sidereal one: four years of daily steps come round to
        // within the motion of the days they miss of four whole turns.
        solar->SetView(1, true);
        clsPlanet* earth = solar->Planet(3);
        // Periods are held in years of 365 days, so 365.256 days becomes about 1.0007.
        QCOMPARE(earth->record().Period, static_cast<float>(365.256 / 365.0));
        const float start = earth->theta;
        for (int d = 0; d < 1461; ++d) earth->StepOne();
        // Four sidereal years are 1461.024 days, so 1461 steps miss 0.024 day, roughly 0.0004
        // radian for the Earth. ThetaPrime is per year, hence the division by 365.
        const double missed = std::fabs(1461.0 - 4 * 365.256) * earth->ThetaPrime(start) / 365.0;
        // std::remainder brings the difference to within half a turn of zero, so it does not
        // matter if the longitude wrapped past 0 between the two readings.
        QVERIFY(qAbs(std::remainder(double(earth->theta) - start, 6.28318508717958)) < missed + 1e-4);

        // Its four planets have the built-in planets' orbits, which only start elsewhere.
        PlanetRecord fromFile[5];
        // The records are copied before the next load, which replaces the planets they come from.
        // Index 0 stays unused, as planets count from 1.
        for (int16_t i = 1; i <= 4; ++i) fromFile[i] = solar->Planet(i)->record();
        solar->LoadPlanetData(QStringLiteral("Default"));
        for (int16_t i = 1; i <= 4; ++i) {
            const PlanetRecord& b = solar->Planet(i)->record();
            const PlanetRecord& x = fromFile[i];
            const QByteArray name = solar->GetPlanetName(i).toLatin1();
            QVERIFY2(x.A == b.A && x.e == b.e && x.I == b.I && x.Asc == b.Asc && x.W == b.W, name);
            // Area and period get a small tolerance, while the elements above must match exactly.
            QVERIFY2(qAbs(x.Area - b.Area) < b.Area * 1e-6 && qAbs(x.Period - b.Period) < 1e-6f, name);
        }
    }

    // Most rows damage the text and let it be scrambled properly, so the refusal must come from
    // reading the values. The raw rows at the end damage the scrambled file itself.
    void refused_data()
    {
        QTest::addColumn<QByteArray>("bytes");  // the whole scrambled file when "raw" is set
        QTest::addColumn<bool>("raw");
        QTest::addColumn<QString>("validation");
        const QString good = frame::PlanetDataValidation();
        const QByteArray body = smallDataBody();
        // For rows whose scrambling and validation are sound and only the body is wrong.
        const auto row = [&](const char* name, const QByteArray& b) { QTest::newRow(name) << b << false << good; };

        // The small set has two planets, so a view's range must satisfy 1 <= first <= last <= 2;
        // this row and the next two each break one part of that.
        row("view first 0", replaced(body, "View1=Both,1,2,1", "View1=Both,0,2,1"));
        row("view first after last", replaced(body, "View1=Both,1,2,1", "View1=Both,2,1,1"));
        row("view last beyond the planets", replaced(body, "View1=Both,1,2,1", "View1=Both,1,3,1"));
        row("days per tick 0", replaced(body, "View1=Both,1,2,1", "View1=Both,1,2,0"));
        row("days per tick negative", replaced(body, "View1=Both,1,2,1", "View1=Both,1,2,-3"));
        row("view without its third comma", replaced(body, "View1=Both,1,2,1", "View1=Both,1,2"));
        // 40000 is above 32767, the largest signed 16-bit number.
        row("view number beyond 16 bits", replaced(body, "View1=Both,1,2,1", "View1=Both,1,2,40000"));
        row("A 0", replaced(body, "A=100\r\n", "A=0\r\n"));
        row("A negative", replaced(body, "A=100\r\n", "A=-5\r\n"));
        row("A not a number", replaced(body, "A=100\r\n", "A=far\r\n"));
        // At e = 1 or -1 the factor 1 - e^2 is 0 and the ellipse has no area left. Values of 0.999
        // on either side still load, as the edge rows further down show.
        row("e 1", replaced(body, "e=0.1\r\n", "e=1\r\n"));
        row("e above 1", replaced(body, "e=0.1\r\n", "e=1.5\r\n"));
        row("e -1", replaced(body, "e=0.1\r\n", "e=-1\r\n"));
        row("e -255", replaced(body, "e=0.1\r\n", "e=-255\r\n"));
        // As a single, 1E-45 becomes the smallest positive value, about 1.4E-45, so a test for A
        // above 0 does not catch it. The area is left as it was, and dividing it by so small a
        // distance squared gives a step no single can hold.
        row("A 1E-45: the step overflows", replaced(body, "A=100\r\n", "A=1E-45\r\n"));
        // Area 0 keeps the planet still, so the step cannot be what overflows. The scale does: 100
        // pixels over 1E-37 is 1E+39, beyond the 3.4E+38 of a single. The planet needs a view of
        // its own, or the larger orbit would set the scale.
        row("A 1E-37 with area 0, alone in a view: the scale overflows",
            replaced(withKey(withKey(body, 1, "A", "1E-37"), 1, "Area", "0"), "View2=Outer by the month,2,2,30",
                     "View2=Inner alone,1,1,1"));
        // One day per tick more than the edge row that loads, so the two rows together fix the
        // limit exactly.
        row("a step that overflows only at 32767 days per tick", fastPlanetBody(32767));
        // A itself fits a single, but the farthest point is A(1 + e) = 3E+38 * 1.5 = 4.5E+38,
        // which does not.
        row("a distance beyond a single", withKey(withKey(body, 1, "A", "3E+38"), 1, "e", "0.5"));
        row("period 0", replaced(body, "Period=88\r\n", "Period=0\r\n"));
        // Being above zero is not enough: 0.4 rounds to 0 days and is refused just as 0 is.
        row("period rounding to no day", replaced(body, "Period=88\r\n", "Period=0.4\r\n"));
        row("number beyond a single", replaced(body, "A=100\r\n", "A=1E+39\r\n"));
        row("date without its second slash", replaced(body, "Date=2/28/1996", "Date=2/28"));
        row("date with dashes", replaced(body, "Date=2/28/1996", "Date=2-28-1996"));
        row("month 13", replaced(body, "Date=2/28/1996", "Date=13/1/1996"));
        row("month 0", replaced(body, "Date=2/28/1996", "Date=0/1/1996"));
        row("day beyond 16 bits", replaced(body, "Date=2/28/1996", "Date=2/40000/1996"));
        // 3000000000 is above 2147483647, the largest signed 32-bit number.
        row("year beyond 32 bits", replaced(body, "Date=2/28/1996", "Date=2/28/3000000000"));
        row("colour with one comma", replaced(body, "Color=(255,255,255)\r\nIcon=201", "Color=(255,255)\r\nIcon=201"));
        row("date missing", replaced(body, "Date=2/28/1996\r\n", ""));
        row("created-by missing", replaced(body, "CreatedBy=a test\r\n", ""));
        row("no planets", replaced(body, "NPlanets=2", "NPlanets=0"));
        row("planet count missing", replaced(body, "NPlanets=2\r\n", ""));
        row("3601 planets", replaced(body, "NPlanets=2", "NPlanets=3601"));
        row("icon missing", replaced(body, "Icon=202\r\n", ""));
        row("icon 300", replaced(body, "Icon=202", "Icon=300"));
        row("name missing", replaced(body, "Name=Outer\r\n", ""));
        // Renumbering the section leaves the count at 2 with no [Planet 2] to read.
        row("a planet's section missing", replaced(body, "[Planet 2]", "[Planet 3]"));
        // One view is still there, but views are numbered from 1 and the first is gone.
        row("only View2", replaced(body, "View1=Both,1,2,1\r\n", ""));
        row("no views", body.left(body.indexOf("[Views]")));
        // The body is sound in this row and the next, so only the validation string can cause the
        // refusal.
        QTest::newRow("wrong validation") << body << false << good.chopped(1) + QChar(0x41);
        QTest::newRow("AppValidation instead") << body << false << frame::AppInfoValues(frame::Program::Orbitary).AppValidation;
        // The bytes here are a marker and not file content: refused() recognises the word and cuts
        // a good file short instead.
        QTest::newRow("truncated file") << QByteArray("truncate") << true << good;
        QByteArray noise(3000, '\0');
        // The fixed seed gives the same 3000 bytes on every run, so a failure can be repeated.
        QRandomGenerator rng(42);
        for (char& c : noise) c = static_cast<char>(rng.bounded(256));
        QTest::newRow("random bytes") << noise << true << good;
        QTest::newRow("empty file") << QByteArray() << true << good;
    }

    void refused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, raw);
        QFETCH(QString, validation);
        QString path;
        if (!raw) {
            // The given validation string is written into the file, which is how the two
            // validation rows reach the loader.
            path = writeDataFile(env->folder, QStringLiteral("BAD.ORB"), bytes, validation);
        } else if (bytes == "truncate") {
            path = writeDataFile(env->folder, QStringLiteral("BAD.ORB"), smallDataBody());
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            const qint64 cut = f.size() - 200;  // the header and the first planet survive
            QVERIFY(f.resize(cut));
        } else {
            path = env->folder.write(QStringLiteral("BAD.ORB"), bytes);
        }
        frame::WriteIniString(QStringLiteral("Orbitary"), QStringLiteral("DataSource"), path, OrbitaryIniPath());

        host = std::make_unique<FakeHost>();
        solar = std::make_unique<clsSolar>(*host);

        // Must come before last() is used below, which needs a list that is not empty. The number
        // of messages is left open, since a file can draw a message of its own before the refusal,
        // as a missing one does.
        QVERIFY(!env->dialogs.messages.isEmpty());
        // A refused file is not described.
        for (const frame::MessageBoxCall& m : std::as_const(env->dialogs.messages))
            QVERIFY2(!m.prompt.startsWith(QStringLiteral("This planetary data file")), qPrintable(m.prompt));
        const frame::MessageBoxCall last = env->dialogs.messages.last();
        QCOMPARE(last.prompt, path + refusalTail);
        QCOMPARE(last.icon(), int(frame::vbExclamation));
        QCOMPARE(last.title, QStringLiteral("Orbitary"));
        // The built-in data, whole.
        QCOMPARE(solar->NPlanets, int16_t(9));
        QCOMPARE(solar->NViews, int16_t(2));
        QCOMPARE(host->viewItems, QStringList({"Inner Planets", "Outer Planets"}));
        QCOMPARE(host->dateLabel, QStringLiteral("1/1/1996"));
        QCOMPARE(solar->GetPlanetName(9), QStringLiteral("Pluto"));
        for (int16_t i = 1; i <= 4; ++i) QVERIFY(host->PictureShown(i));
        // At start-up there is no earlier set to fall back on, so the stored choice is changed
        // from the bad path to "Default" and the next start will not meet the same file.
        QCOMPARE(ReadDataSource(), QStringLiteral("Default"));
        QVERIFY2(tempFiles(env->folder.path()).isEmpty(), qPrintable(tempFiles(env->folder.path()).join(' ')));
        // The refused data set leaves no picture beyond the built-in ones.
        for (auto it = host->pictures.cbegin(); it != host->pictures.cend(); ++it) QVERIFY(it.key() <= 9);
    }

    // Files at the edges of what can be stepped load, and what they show stays a number
    // and the longitudes within one turn, in every view, ticking and jumping.
    void edgesLoadAndStayFinite_data()
    {
        QTest::addColumn<QByteArray>("body");
        const QByteArray body = smallDataBody();
        QTest::newRow("the fast planet at 32766 days per tick") << fastPlanetBody(32766);
        // The nearest distance is A(1 - e) = 100 * 0.001 = 0.1, where the planet moves fastest;
        // the next row puts that point on the opposite side.
        QTest::newRow("e just below 1") << replaced(body, "e=0.1\r\n", "e=0.999\r\n");
        QTest::newRow("e just above -1") << replaced(body, "e=0.1\r\n", "e=-0.999\r\n");
        // Small enough to strain the scale but still within it: 1000 pixels over 1E-30 is 1E+33.
        QTest::newRow("A 1E-30 with area 0") << withKey(withKey(body, 1, "A", "1E-30"), 1, "Area", "0");
        QTest::newRow("A 1E+36") << withKey(body, 1, "A", "1E+36");
    }

    void edgesLoadAndStayFinite()
    {
        QFETCH(QByteArray, body);
        const QString path = writeDataFile(env->folder, QStringLiteral("EDGE.ORB"), body);
        frame::WriteIniString(QStringLiteral("Orbitary"), QStringLiteral("DataSource"), path, OrbitaryIniPath());
        host = std::make_unique<FakeHost>();
        solar = std::make_unique<clsSolar>(*host);
        // The author's message, no refusal.
        QVERIFY2(env->dialogs.messages.size() == 1, qPrintable(env->dialogs.messages.last().prompt));
        QCOMPARE(solar->NPlanets, int16_t(2));
        // A failing QVERIFY2 returns only from the lambda, so the loop below goes on after it; the
        // failure is still recorded and the label tells which stage it belongs to.
        const auto check = [&](const char* when) {
            const QString at = QString::fromLatin1(when);
            // A scale of 0 would be finite too, yet would draw every orbit as a point, so both
            // conditions are needed.
            QVERIFY2(std::isfinite(state().PixelsPerUnit) && state().PixelsPerUnit > 0.0f, qPrintable(at));
            // Only the planets of the current view are looked at; the loop over the views brings
            // in the others.
            for (int16_t i = solar->GetViewL(solar->View); i <= solar->GetViewU(solar->View); ++i) {
                const float theta = solar->GetPlanetLong(i);
                QVERIFY2(theta >= 0.0f && double(theta) < 6.28318508717958, qPrintable(at + QString::number(theta)));
                QVERIFY2(std::isfinite(solar->GetPlanetRadius(i)), qPrintable(at));
                const FakePicture& pic = host->pictures[solar->Planet(i)->PictureElement()];
                QVERIFY2(std::isfinite(pic.left) && std::isfinite(pic.top), qPrintable(at));
            }
        };
        for (int16_t v = 1; v <= solar->NViews; ++v) {
            solar->SetView(v);
            check("shown");
            for (int tick = 0; tick < 3; ++tick) solar->StepOne();
            check("ticked");
            // A negative jump turns the longitudes backwards, where a plain remainder could leave
            // a value below 0; the check wants them back within 0 to one turn.
            solar->StepMulti(-400);
            check("jumped");
        }
    }

    // A file refused late in its reading, at start-up: only the refusal is shown; the
    // description of a file comes only once the file is accepted.
    void refusedFileIsNotDescribed()
    {
        // The view names planet 9 in a set of two. Planets and date are sound, so the loader has a
        // description at hand by the time it meets the fault.
        const QString path = writeDataFile(env->folder, QStringLiteral("LATE.ORB"),
                                           replaced(smallDataBody(), "View1=Both,1,2,1", "View1=Both,1,9,1"));
        frame::WriteIniString(QStringLiteral("Orbitary"), QStringLiteral("DataSource"), path, OrbitaryIniPath());
        host = std::make_unique<FakeHost>();
        solar = std::make_unique<clsSolar>(*host);
        // Exactly one message, which is stricter than refused(), where further ones may come
        // before the refusal.
        QCOMPARE(env->dialogs.messages.size(), 1);
        QCOMPARE(env->dialogs.messages[0].prompt, path + refusalTail);
        QCOMPARE(solar->NPlanets, int16_t(9));
    }

    // With a data set loaded, a damaged copy of its file is refused with one message and
    // changes nothing: the set, its date, its planets where they were, their pictures and
    // the stored choice stay; the set steps on.
    void refusalKeepsTheLoadedSet_data()
    {
        QTest::addColumn<QByteArray>("damage");
        QTest::newRow("truncated") << QByteArray("truncated");
        QTest::newRow("flipped bytes") << QByteArray("flipped");
        QTest::newRow("no planets") << QByteArray("no planets");
    }

    void refusalKeepsTheLoadedSet()
    {
        QFETCH(QByteArray, damage);
        // The damaged file is made from this sound copy, which stays whole as the set to load
        // first.
        const QString inner = copyExampleDataFile(env->folder);
        const QString broken = damagedCopy(env->folder, inner, QStringLiteral("BROKEN.ORB"), damage);
        QVERIFY(QFile::exists(broken));
        frame::WriteIniString(QStringLiteral("Orbitary"), QStringLiteral("DataSource"), inner, OrbitaryIniPath());
        host = std::make_unique<FakeHost>();
        solar = std::make_unique<clsSolar>(*host);
        QCOMPARE(solar->NPlanets, int16_t(5));
        // Moves the view, the date and the planets away from their state after loading; otherwise
        // a refusal that quietly reloaded or reset the set would look the same as one that changed
        // nothing.
        solar->SetView(2);
        solar->StepMulti(100);
        const QString date = host->dateLabel;
        float theta[6] = {};
        for (int16_t i = 1; i <= 5; ++i) theta[i] = solar->GetPlanetLong(i);
        // A copy by value, so later changes in the host do not reach it.
        const auto pictures = host->pictures;
        // Drops the description shown by the first load, so that the count below covers the
        // refused load alone.
        env->dialogs.messages.clear();

        QVERIFY(!solar->LoadPlanetData(broken));
        QCOMPARE(env->dialogs.messages.size(), 1);
        QCOMPARE(env->dialogs.messages[0].prompt, broken + refusalTail);
        // The choice stays on the good file, unlike a refusal at start-up, which sets it to
        // "Default".
        QCOMPARE(ReadDataSource(), inner);
        QCOMPARE(solar->NPlanets, int16_t(5));
        QCOMPARE(solar->NViews, int16_t(3));
        QCOMPARE(solar->GetPlanetName(5), QStringLiteral("Comet Encke"));
        QCOMPARE(host->viewItems.size(), 3);
        QCOMPARE(solar->View, int16_t(2));
        QCOMPARE(host->dateLabel, date);
        for (int16_t i = 1; i <= 5; ++i) QCOMPARE(solar->GetPlanetLong(i), theta[i]);
        // The keys are compared first because the lookup by [] in the next line would add a
        // picture that had gone missing instead of reporting it.
        QCOMPARE(host->pictures.keys(), pictures.keys());
        for (auto it = pictures.cbegin(); it != pictures.cend(); ++it) QCOMPARE(host->pictures[it.key()].shown, it->shown);
        QVERIFY(tempFiles(env->folder.path()).isEmpty());
        // The date label must move on with a tick, which shows that the kept set still works and
        // is not just still displayed.
        solar->StepOne();
        QVERIFY(host->dateLabel != date);
    }

    // A file that is not there: the validation's own message, then the refusal.
    void missingFile()
    {
        // Only the path is built; no file is written there.
        const QString path = env->folder.file(QStringLiteral("GONE.ORB"));
        frame::WriteIniString(QStringLiteral("Orbitary"), QStringLiteral("DataSource"), path, OrbitaryIniPath());
        host = std::make_unique<FakeHost>();
        solar = std::make_unique<clsSolar>(*host);
        QCOMPARE(env->dialogs.messages.size(), 2);
        QVERIFY(env->dialogs.messages[0].prompt.endsWith(QStringLiteral(" is missing. You may have to re-run this application's setup program.")));
        QCOMPARE(env->dialogs.messages[1].prompt, path + refusalTail);
        QCOMPARE(solar->NPlanets, int16_t(9));
    }

    // Loading a new data set over an old one replaces the planets and their pictures.
    void reloadReplacesThePlanets()
    {
        // No DataSource is written here, so the start-up load gives the nine built-in planets, and
        // picture 9 proves they are in place before the change.
        host = std::make_unique<FakeHost>();
        solar = std::make_unique<clsSolar>(*host);
        QVERIFY(host->PictureLoaded(9));
        const QString path = writeDataFile(env->folder, QStringLiteral("SMALL.ORB"), smallDataBody());
        solar->LoadPlanetData(path);
        QCOMPARE(solar->NPlanets, int16_t(2));
        QVERIFY(host->PictureLoaded(1) && host->PictureLoaded(2));
        // Pictures 3 and 9 belonged to planets the new set does not have, so they must be unloaded
        // and not merely hidden.
        QVERIFY(!host->PictureLoaded(3) && !host->PictureLoaded(9));
        QVERIFY(host->PictureLoaded(0));  // the Sun's stays
        QCOMPARE(host->viewItems, QStringList({"Both", "Outer by the month"}));
        QCOMPARE(solar->StartingDate(), (CalendarDate{2, 28, 1996}));
    }

private:
    // Declared in this order so that destruction, which runs in reverse, also takes solar before
    // host and host before env.
    std::unique_ptr<OrbitaryTestEnvironment> env;
    std::unique_ptr<FakeHost> host;
    std::unique_ptr<clsSolar> solar;
};

// Runs without a GUI application, so no display is needed. The moc output is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestPlanetData)
#include "tst_planetdata.moc"
