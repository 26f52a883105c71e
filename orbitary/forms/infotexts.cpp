/*
 * Builds the display strings of the information window from fixed English text and one table of
 * planet facts. The planet lines and the satellite total in the solar system text both read that
 * table, so a changed satellite count shows in both. The other texts are plain literals: a number
 * repeated there, such as the 9 planets, does not follow the table. Nothing here keeps state
 * between calls, and the functions can be called in any order.
 */
#include "infotexts.h"

#include <QByteArray>

#include <array>

namespace orbitary {

namespace {

// One row of the table, kept as text so that each value is shown just as it is written, with mixed
// forms such as "23h 56m 4s" or "12 42'". The pointers refer to string literals, which last as
// long as the program, so a row owns nothing and can be constexpr.
struct PlanetFacts {
    // The key that PlanetFactLines compares, as well as the name itself.
    const char* name;
    const char* position;
    // A bare number whose unit comes from the row's place in the table: days for the first four
    // planets, years for the rest.
    const char* period;
    // Days for the first two rows, whose label names the unit. Later rows write their units in the
    // text itself.
    const char* rotation;
    const char* density;
    const char* diameter;
    const char* gravity;
    // Has to be a plain whole number, because satelliteCount converts it. Text such as "22 known"
    // would convert to 0 and drop out of the total without any error.
    const char* satellites;
    // Shares one displayed line with the nearest distance, which is why twelve facts make eleven
    // lines.
    const char* farthest;
    const char* nearest;
    const char* fromEarth;
    const char* tilt;
    // Null for the Earth, the unit of this column. PlanetFactLines then writes a fixed mass in
    // tons instead.
    const char* mass;
};

// Mercury goes round the Sun in 88 days and turns on its axis in 59.
constexpr std::array<PlanetFacts, 9> Facts{{
    {"Mercury", "1st", "88", "59", "5.4", "4880", "0.38", "0", "69.7", "45.9", "45.1", "0", "0.06"},
    {"Venus", "2nd", "225", "243", "5.3", "12100", "0.90", "0", "109.4", "107.8", "40.2", "12 42'", "0.82"},
    {"Earth", "3rd", "365.25", "23h 56m 4s", "5.5", "12756", "1", "1", "152.1", "146.5", "NA", "23.5", nullptr},
    {"Mars", "4th", "687", "24h 37m", "3.9", "6794", "0.38", "2", "249.4", "206", "56.3", "25 12'", "0.11"},
    {"Jupiter", "5th", "11.9", "9h 56m", "1.3", "143200", "2.7", "16", "815.9", "740.3", "590.6", "3", "318"},
    {"Saturn", "6th", "29.5", "10h 40m", "0.7", "120000", "1.2", "22", "1509.6", "1351.8", "1200.6", "26 42'", "95"},
    {"Uranus", "7th", "84", "17h 14m", "1.3", "51800", "0.93", "15", "3009.5", "2735.9", "2575", "82", "14.5"},
    {"Neptune", "8th", "164", "17h 6m", "1.8", "49500", "1.2", "8", "4538.4", "4457.9", "4313", "29 36'", "17.2"},
    {"Pluto", "9th", "248", "6d 9h", "2", "2301", "0.03", "1", "7403", "4345.2", "4345.2", "62 24'", "0.002"},
}};

// The satellites that the planets' facts count, all together.
int satelliteCount()
{
    int count = 0;
    // Adds 0, 0, 1, 2, 16, 22, 15, 8 and 1 from Mercury to Pluto, which gives 65. The counts are
    // stored as text for display, so each is converted here.
    for (const PlanetFacts& f : Facts) count += QByteArray(f.satellites).toInt();
    return count;
}

}  // namespace

// Joined from three pieces, because the satellite total is worked out at run time while the rest
// is literal. Adding a row to the table changes that total but not the "9 planets" written in the
// sentence before it.
QString SolarSystemText()
{
    return QStringLiteral(
               "The solar system is the Sun and everything that moves around it.\n"
               "\n"
               "When the data that come with Orbitary were made (1996), astronomers counted 9 planets, ") +
           QString::number(satelliteCount()) +
           QStringLiteral(
               " satellites (moons) of the planets, and over 1000 comets whose orbits had "
               "been worked out.\n"
               "\n"
               "From the Sun outward:\n"
               "\n"
               "- The four inner planets: Mercury, Venus, Earth and Mars. They are small, rocky worlds "
               "close to the Sun.\n"
               "- The asteroid belt: many thousands of small rocky bodies between the orbits of Mars and "
               "Jupiter.\n"
               "- The five outer planets: the four giants Jupiter, Saturn, Uranus and Neptune, made mostly "
               "of gas and ice, and small, icy Pluto. Since 2006 astronomers call Pluto a dwarf planet.\n"
               "- A tenth planet beyond Pluto has been searched for since Pluto was found in 1930; none has "
               "been found, so it is only a hypothesis.\n"
               "- The comet cloud: far beyond the planets, up to about a light-year from the Sun, a huge "
               "cloud of icy bodies is thought to surround the solar system. Most comets come from it.");
}

// The ratio to the Earth agrees with the table: 1,392,000 km divided by the Earth's 12,756 km is
// about 109. If either diameter is edited, the ratio has to be worked out again by hand.
QString SunText()
{
    return QStringLiteral(
        "The Sun is a star, a ball of hot gas that makes its own light by nuclear fusion.\n"
        "\n"
        "- Period around the centre of the galaxy: about 230 million years.\n"
        "- Rotation at the poles: about 35 days.\n"
        "- Rotation at the equator: about 25 days. The Sun is not solid, so its parts turn at "
        "different speeds.\n"
        "- Density: 1.4 (water = 1).\n"
        "- Diameter: 1,392,000 km, 109 times the Earth's.\n"
        "- Surface temperature: about 5,500 degrees Celsius.\n"
        "- Surface gravity: 28 times the Earth's.\n"
        "- Number of planets: 9 (Pluto included, as it was in 1996).");
}

// The adjacent literals are joined by the compiler, so line breaks appear only where "\n" is
// written. A piece that continues a sentence needs its space at the end of the piece before it.
QString AsteroidsText()
{
    return QStringLiteral(
        "Asteroids are small rocky or metal bodies that orbit the Sun, most of them in the belt "
        "between Mars and Jupiter.\n"
        "\n"
        "The largest asteroid is Ceres, about 940 km across. It was the first to be found, in "
        "1801.\n"
        "\n"
        "Other asteroids are Pallas, Vesta, Juno, Hygiea, Eros, Gaspra and Ida.\n"
        "\n"
        "The space probe Galileo, on its way to Jupiter, flew past Gaspra in October 1991 and Ida "
        "in August 1993. Its pictures showed that Ida has a tiny moon of its own, Dactyl.\n"
        "\n"
        "Some asteroids cross the Earth's orbit. In March 1989 the asteroid 1989 FC passed about "
        "690,000 km from the Earth, less than twice as far as the Moon. It was only discovered "
        "after it had gone by.");
}

QString CometsText()
{
    return QStringLiteral(
        "Comets are balls of ice and dust a few kilometres across. Near the Sun the ice turns to "
        "gas, and the comet grows a glowing head and tails that point away from the Sun.\n"
        "\n"
        "The best-known periodic comet is Halley's Comet. It returns about every 76 years; it was "
        "last seen in 1986 and will be back in 2061.\n"
        "\n"
        "In July 1994 more than 20 pieces of Comet Shoemaker-Levy 9, torn apart by Jupiter's "
        "gravity two years before, crashed into Jupiter. They left dark marks in its clouds that "
        "were larger than the Earth.\n"
        "\n"
        "Other comets are Encke (which returns every 3.3 years), Swift-Tuttle (whose dust gives the "
        "Perseid meteors every August), Hyakutake and Hale-Bopp.\n"
        "\n"
        "A comet is named after its discoverers, up to three of them. It also gets a code of the "
        "year and half-month of its discovery: Hale-Bopp, found in July 1995, is C/1995 O1. "
        "P/ marks a periodic comet, C/ one that will not be back for a very long time.");
}

// Two lists in one text, parted by a heading line between blank lines. The Galileo entry repeats
// the two asteroids named in AsteroidsText, so the two texts have to be kept in agreement.
QString SpaceProgramText()
{
    return QStringLiteral(
        "The space shuttle\n"
        "\n"
        "- The orbiter is 37 m long with wings 24 m across. Its cargo bay is 18 m long and 4.6 m "
        "wide.\n"
        "- At lift-off the orbiter, its fuel tank and two booster rockets weigh about 2,000 tonnes.\n"
        "- It carries up to seven astronauts and orbits about 300 to 600 km above the Earth.\n"
        "- 1981: first flight, Columbia, on April 12.\n"
        "- 1986: Challenger was lost on January 28; flights started again in 1988.\n"
        "- 1990: Discovery launched the Hubble Space Telescope.\n"
        "- 2003: Columbia was lost on February 1.\n"
        "- 2011: the last flight, Atlantis, in July.\n"
        "\n"
        "Space probes\n"
        "\n"
        "- Mariner 2: Venus, 1962; the first probe to fly past another planet.\n"
        "- Mariner 4: Mars, 1965; the first close pictures of another planet.\n"
        "- Venera 7: Venus, 1970; the first signals from the surface of another planet.\n"
        "- Pioneer 10: Jupiter, 1973; the first through the asteroid belt.\n"
        "- Mariner 10: Venus and Mercury, 1974; the first to use one planet's gravity to reach "
        "another.\n"
        "- Viking 1 and 2: Mars, 1976; landers that worked for years.\n"
        "- Pioneer 11: Saturn, 1979; the first to reach Saturn.\n"
        "- Voyager 1: Jupiter, 1979, and Saturn, 1980.\n"
        "- Voyager 2: Jupiter, Saturn, Uranus (1986) and Neptune (1989); the only probe that has "
        "visited Uranus and Neptune.\n"
        "- Magellan: Venus, 1990 to 1994; mapped the surface through the clouds by radar.\n"
        "- Galileo: the asteroids Gaspra and Ida, then Jupiter from December 1995; the first "
        "probe to orbit Jupiter, and it dropped a probe into its atmosphere.");
}

QString OrbitarySourcesText()
{
    return QStringLiteral(
        "The orbital elements of the planets that come with Orbitary, for January 1, 1996, are "
        "taken from a yearly astronomical almanac. The facts about the Sun, the planets, the "
        "asteroids and the comets come from astronomy reference books and encyclopedias.");
}

// Names the settings tab and dialog in words, so renaming either one on screen calls for a change
// here too.
QString OrbitaryNotesText()
{
    return QStringLiteral(
        "New planetary data files are published every year, with the orbits and positions of the "
        "planets for a new starting date. Load one on the Data Source tab of Orbitary "
        "Properties.\n"
        "\n"
        "Each planet moves on an ellipse with the Sun at one focus, faster when it is near the Sun "
        "(Kepler's laws). Orbitary steps the planets one day at a time, or several days in a view "
        "that moves faster.\n"
        "\n"
        "The planets themselves are not to scale.\n"
        "Their orbits are to scale.");
}

// Searches the rows in turn and builds the lines from the first match. The comparison is exact and
// case-sensitive: "Mars" gives eleven lines, while "mars" or "Mars " gives none.
QStringList PlanetFactLines(const QString& name)
{
    // Runs by index rather than by element, because the row number also decides the units below.
    // The rows must therefore stay in order from the Sun outward.
    for (std::size_t n = 0; n < Facts.size(); ++n) {
        const PlanetFacts& f = Facts[n];
        if (name != QLatin1String(f.name)) continue;
        // Reads each byte as one character. The table holds plain ASCII; a degree sign saved as
        // UTF-8 would come out as two characters.
        const auto text = [](const char* value) { return QString::fromLatin1(value); };
        // Rows 0 to 3 are Mercury to Mars. The Earth, at row 2, has its orbital period labelled in
        // days but its rotation left without a unit, since 2 is not below 2.
        const bool inner = n < 4;
        const bool rotationInDays = n < 2;
        // The order of this list is the order of the lines a caller receives.
        return {
            QStringLiteral("Position from Sun: ") + text(f.position),
            (inner ? QStringLiteral("Orbital Period (days): ") : QStringLiteral("Orbital Period (years): ")) +
                text(f.period),
            (rotationInDays ? QStringLiteral("Rotational Period (days): ") : QStringLiteral("Rotational Period: ")) +
                text(f.rotation),
            QStringLiteral("Density (Water = 1): ") + text(f.density),
            QStringLiteral("Diameter of Planet (km): ") + text(f.diameter),
            QStringLiteral("Surface Gravity (Earth = 1): ") + text(f.gravity),
            QStringLiteral("Number of Satellites Known: ") + text(f.satellites),
            QStringLiteral("Dis. from Sun (millions of km): Max. ") + text(f.farthest) + QStringLiteral(" Min.: ") +
                text(f.nearest),
            QStringLiteral("Min. Distance from Earth (millions of km): ") + text(f.fromEarth),
            QStringLiteral("Tilt of Axis (degrees): ") + text(f.tilt),
            f.mass ? QStringLiteral("Mass (Earth = 1): ") + text(f.mass) : QStringLiteral("Mass: 6.5 sextrillion tons"),
        };
    }
    // An unknown or empty name is no error: the caller gets an empty list.
    return {};
}

}  // namespace orbitary
