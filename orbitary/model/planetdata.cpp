#include "planetdata.h"

#include "appinfo.h"
#include "colortext.h"
#include "dialogs.h"
#include "inifile.h"
#include "numbers.h"
#include "scrambler.h"
#include "solar.h"
#include "vecmath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orbitary {
namespace {

// The built-in planets, in the data file's units (degrees, days). A is the mean of the
// greatest and least distances that the information window states for the planet; the
// area is that of the ellipse, so that each orbit closes in its period. The Earth's period
// is the sidereal year, the time it takes to come back to the same longitude.
struct BuiltInPlanet {
    const char* name;
    frame::ColorRef color;
    double A, e, I, Asc, W, PeriodDays, StartLongDegrees;
};

// Degrees, minutes and seconds to decimal degrees: dms(11, 14, 44.6) is 11 + 0.23333 + 0.01239 =
// 11.24572.
constexpr double dms(double degrees, double minutes, double seconds) { return degrees + minutes / 60.0 + seconds / 3600.0; }

const BuiltInPlanet BuiltInPlanetData[9] = {
    {"Mercury", frame::RGB(128, 128, 128), 57.8, 0.205635, 7.0049, 48.284, 77.394, 87.969, dms(11, 14, 44.6)},
    {"Venus", frame::RGB(128, 128, 0), 108.6, 0.006756, 3.3947, 76.644, 131.44, 224.701, dms(1, 26, 33.2)},
    {"Earth", frame::RGB(0, 255, 255), 149.3, 0.016756, 0, 0, 102.85, 365.256, 96.9842},
    {"Mars", frame::RGB(255, 0, 0), 227.7, 0.093323, 1.8497, 49.529, 335.959, 686.98, dms(304, 49, 15.5)},
    {"Jupiter", frame::RGB(128, 128, 0), 778.1, 0.048418, 1.3048, 100.437, 15.682, 4332.59, dms(267, 19, 6.7)},
    {"Saturn", frame::RGB(255, 255, 0), 1430.7, 0.052353, 2.4856, 113.597, 90.609, 10759.2, dms(354, 49, 17.8)},
    {"Uranus", frame::RGB(0, 0, 255), 2872.7, 0.0472639, 0.7733, 74.072, 176.633, 30684.8, dms(300, 16, 29.1)},
    {"Neptune", frame::RGB(0, 0, 128), 4498.15, 0.008309, 1.7702, 131.733, 2.46, 60190.5, dms(295, 8, 37.3)},
    {"Pluto", frame::RGB(128, 0, 128), 5874.1, 0.254018, 17.1199, 110.335, 224.662, 90465, dms(240, 44, 33.5)},
};

// The largest side a window can have, in pixels: the scale must stay a number at any size.
constexpr double LargestWindowSide = 32767.0;

// A value that goes into a Single: nothing when it does not fit.
std::optional<float> toSingle(double value)
{
    if (!vecmath::FitsSingle(value)) return std::nullopt;
    return static_cast<float>(value);
}

struct DateParts {
    int16_t month;
    int16_t day;
    int32_t year;
};

// Reads month/day/year; the year is everything after the second slash. Each part must fit its
// integer type, and the month must be 1 to 12 because the month lengths are looked up by it.
std::optional<DateParts> parseDate(const QString& text)
{
    const qsizetype first = text.indexOf(QLatin1Char('/'));
    if (first < 0) return std::nullopt;
    const qsizetype second = text.indexOf(QLatin1Char('/'), first + 1);
    if (second < 0) return std::nullopt;
    const auto month = frame::ToInt16(frame::Val(text.left(first)));
    const auto day = frame::ToInt16(frame::Val(text.mid(first + 1, second - first - 1)));
    const auto year = frame::ToInt32(frame::Val(text.mid(second + 1)));
    if (!month || !day || !year || *month < 1 || *month > 12) return std::nullopt;
    return DateParts{*month, *day, *year};
}

// name,first,last,days per tick
std::optional<ViewEntry> parseView(const QString& text, int16_t planets)
{
    // A missing comma passes -1 down the chain, so one test of c3 covers all three. The name ends
    // at the first comma and cannot contain one: "Inner Planets,1,4,1" gives planets 1 to 4 at one
    // day per tick.
    const qsizetype c1 = text.indexOf(QLatin1Char(','));
    const qsizetype c2 = c1 < 0 ? -1 : text.indexOf(QLatin1Char(','), c1 + 1);
    const qsizetype c3 = c2 < 0 ? -1 : text.indexOf(QLatin1Char(','), c2 + 1);
    if (c3 < 0) return std::nullopt;
    const auto first = frame::ToInt16(frame::Val(text.mid(c1 + 1, c2 - c1 - 1)));
    const auto last = frame::ToInt16(frame::Val(text.mid(c2 + 1, c3 - c2 - 1)));
    const auto steps = frame::ToInt16(frame::Val(text.mid(c3 + 1)));
    if (!first || !last || !steps) return std::nullopt;
    // The system steps and scales only what a view's range and speed allow.
    if (*first < 1 || *first > *last || *last > planets || *steps < 1) return std::nullopt;
    return ViewEntry{text.left(c1), *first, *last, *steps};
}

}  // namespace

bool clsSolar::LoadPlanetData(const QString& From)
{
    // Counted before and after: the author's message runs the event loop, and a window
    // that looks then must look again once the load is over.
    ++dataGeneration_;
    bool loaded = true;
    if (From == QLatin1String("Default")) {
        LoadBuiltInData();
    } else {
        QString tempFile;
        loaded = LoadDataFile(From, tempFile);
        if (!loaded) RefuseDataFile(From, tempFile);
    }
    ++dataGeneration_;
    return loaded;
}

bool clsSolar::LoadDataFile(const QString& From, QString& tempFile)
{
    const QString appName = frame::AppInfo().AppName;
    frame::frameState().FrameMode = frame::FrameValidating;
    const int16_t valid =
        frame::ValidateDataFile(From, frame::PlanetDataValidation(), appName, QLatin1String(PlanetDataFileID));
    frame::frameState().FrameMode = frame::FrameRunning;
    if (valid != 0) return false;

    tempFile = frame::MakeTempFile(QStringLiteral("orb"));
    if (tempFile.isEmpty()) return false;
    // An empty status text: orbitary shows no progress window.
    if (frame::DecodeFileCopy(From, tempFile, QString())) return false;

    const QString err = QStringLiteral("ERR");
    const QString header = QLatin1String(PlanetDataFileID);
    const auto read = [&](const QString& section, const QString& key) {
        return frame::ReadIniString(section, key, err, tempFile);
    };

    const QString dateText = read(header, QStringLiteral("Date"));
    if (dateText == err) return false;
    const std::optional<DateParts> date = parseDate(dateText);
    if (!date) return false;

    const QString createdBy = read(header, QStringLiteral("CreatedBy"));
    if (createdBy == err) return false;

    const int32_t count = frame::ReadIniInt(header, QStringLiteral("NPlanets"), 32600, tempFile);
    if (count < 1 || count > 3600) return false;
    // The new set is read beside the one loaded, which stays until the file is accepted;
    // the new planets take their pictures only then.
    std::vector<std::unique_ptr<clsPlanet>> planets;
    std::vector<int16_t> icons;
    for (int16_t n = 1; n <= count; ++n) {
        const QString section = QStringLiteral("Planet ") + QString::number(n);
        planets.push_back(std::make_unique<clsPlanet>(*this));
        clsPlanet& planet = *planets.back();
        const QString name = read(section, QStringLiteral("Name"));
        if (name == err) return false;
        planet.Name = name;
        const QString colorText = read(section, QStringLiteral("Color"));
        if (colorText == err) return false;
        const std::optional<frame::ColorRef> color = frame::ParseColor(colorText);
        if (!color) return false;
        planet.Color = *color;
        // A missing Icon reads as 360, beyond the pictures: refused like any value above 299.
        const int32_t icon = frame::ReadIniInt(section, QStringLiteral("Icon"), 360, tempFile);
        if (icon > 299 || icon < std::numeric_limits<int16_t>::min()) return false;
        icons.push_back(static_cast<int16_t>(icon));

        double values[8];
        static const char* const keys[8] = {"A", "e", "I", "Asc", "W", "Area", "Period", "StartLong"};
        for (int k = 0; k < 8; ++k) {
            const QString text = read(section, QLatin1String(keys[k]));
            if (text == err) return false;
            values[k] = frame::Val(text);
        }
        PlanetRecord r;
        const std::optional<float> A = toSingle(values[0]), e = toSingle(values[1]),
                                   I = toSingle(values[2] * vecmath::DegToRad),
                                   Asc = toSingle(values[3] * vecmath::DegToRad),
                                   W = toSingle(values[4] * vecmath::DegToRad), Area = toSingle(values[5]),
                                   Period = toSingle(values[6] / 365.0),
                                   StartLong = toSingle(values[7] * vecmath::DegToRad);
        if (!A || !e || !I || !Asc || !W || !Area || !Period || !StartLong) return false;
        // The distance divides by 1 + e cos, which only |e| < 1 keeps from 0, and the step by
        // the distance; the step and the date jump divide by the period.
        if (!(*A > 0.0f) || !(std::fabs(*e) < 1.0f) || *Period == 0.0f) return false;
        // The far end of the orbit is a distance the planet reaches.
        if (!toSingle(static_cast<double>(*A) * (1.0 + std::fabs(static_cast<double>(*e))))) return false;
        const double periodDays = frame::RoundHalfEven(static_cast<double>(*Period) * 365.0);
        if (periodDays == 0.0 || !frame::ToInt32(periodDays)) return false;
        const std::optional<float> rate = toSingle(static_cast<double>(*Area) / static_cast<double>(*Period));
        if (!rate) return false;
        r.A = *A;
        r.e = *e;
        r.I = *I;
        r.Asc = *Asc;
        r.W = *W;
        r.Area = *Area;
        r.Period = *Period;
        r.Rate = *rate;
        r.StartLong = *StartLong;
        state().PlanetExchange = r;
        planet.SetPlanetData();
        planet.theta = r.StartLong;
    }

    std::vector<ViewEntry> views;
    for (int v = 1; v <= std::numeric_limits<int16_t>::max(); ++v) {
        const QString text = read(QStringLiteral("Views"), QStringLiteral("View") + QString::number(v));
        if (text == err) break;
        const std::optional<ViewEntry> view = parseView(text, static_cast<int16_t>(count));
        if (!view) return false;
        views.push_back(*view);
    }
    if (views.empty()) return false;

    // Checked in place; the set loaded before comes back when the new one cannot be stepped.
    const int16_t planetsBefore = NPlanets, viewsBefore = NViews;
    planets_.swap(planets);
    views_.swap(views);
    NPlanets = static_cast<int16_t>(count);
    NViews = static_cast<int16_t>(views_.size());
    if (!steppable()) {
        planets_.swap(planets);
        views_.swap(views);
        NPlanets = planetsBefore;
        NViews = viewsBefore;
        return false;
    }
    // The old planets give back their pictures before the new ones take theirs: both sets
    // may use the same elements.
    planets.clear();
    for (int16_t n = 1; n <= NPlanets; ++n) Planet(n)->SetIcon(icons[static_cast<std::size_t>(n - 1)]);
    Day = 0;
    start_ = CalendarDate{date->month, date->day, date->year};
    NormalizeDate(start_);
    current_ = start_;
    NewView();
    frame::RemoveFile(tempFile);
    frame::MsgBox(QStringLiteral("This planetary data file has data from ") + QString::number(date->month) +
                      QLatin1Char('/') + QString::number(date->day) + QLatin1Char('/') + QString::number(date->year) +
                      QStringLiteral(". The author is ") + createdBy + QLatin1Char('.'),
                  frame::vbInformation, appName);
    return true;
}

bool clsSolar::steppable() const
{
    for (int16_t v = 1; v <= NViews; ++v) {
        if (!toSingle(ScaleFor(LargestWindowSide, ViewExtent(v)))) return false;
    }
    // Every planet keeps to the date whichever view is shown: it steps at the largest days
    // per tick of all the views.
    int16_t steps = 0;
    for (const ViewEntry& view : views_)
        if (view.Steps > steps) steps = view.Steps;
    for (int16_t i = 1; i <= NPlanets; ++i) {
        const clsPlanet& p = *Planet(i);
        const PlanetRecord& r = p.record();
        // The planet moves fastest where it is nearest the Sun: at W, or opposite it when
        // e is negative. The step starts from the starting longitude or from within a turn.
        const double from = std::max(std::fabs(static_cast<double>(r.StartLong)), 2.0 * vecmath::Pi);
        for (const float nearest : {r.W, static_cast<float>(r.W + vecmath::Pi)})
            if (!toSingle(from + std::fabs(p.ThetaPrime(nearest)) / 365.0 * steps)) return false;
    }
    return true;
}

void clsSolar::RefuseDataFile(const QString& From, const QString& tempFile)
{
    if (!tempFile.isEmpty()) frame::RemoveFile(tempFile);
    // A data set already loaded stays, and so does the stored choice that names it; with
    // none yet (at start-up) the built-in data take its place, for this start and the next.
    const bool noneLoaded = planets_.empty();
    if (noneLoaded) WriteDataSource(QStringLiteral("Default"));
    const QString appName = frame::AppInfo().AppName;
    frame::MsgBox(From + QStringLiteral(" is mostly likely NOT a Orbitary Planetary Data File. There is a "
                                        "possibility that it is corrupt. Unable to load file."),
                  frame::vbExclamation, appName);
    if (noneLoaded) LoadBuiltInData();
}

void clsSolar::LoadBuiltInData()
{
    Day = 0;
    start_ = CalendarDate{1, 1, 1996};
    current_ = start_;
    ClearPlanets();
    for (int n = 0; n < 9; ++n) {
        const BuiltInPlanet& b = BuiltInPlanetData[n];
        PlanetRecord r;
        r.A = static_cast<float>(b.A);
        r.e = static_cast<float>(b.e);
        r.I = static_cast<float>(b.I * vecmath::DegToRad);
        r.Asc = static_cast<float>(b.Asc * vecmath::DegToRad);
        r.W = static_cast<float>(b.W * vecmath::DegToRad);
        r.Area = static_cast<float>(vecmath::Pi * b.A * b.A * std::sqrt(1.0 - b.e * b.e));
        r.Period = static_cast<float>(b.PeriodDays / 365.0);
        r.Rate = r.Area / r.Period;
        r.StartLong = static_cast<float>(b.StartLongDegrees * vecmath::DegToRad);
        state().PlanetExchange = r;
        auto planet = std::make_unique<clsPlanet>(*this);
        planet->Name = QString::fromLatin1(b.name);
        planet->Color = b.color;
        planet->SetPlanetData();
        planet->theta = r.StartLong;
        planet->SetIcon(static_cast<int16_t>(201 + n));
        planets_.push_back(std::move(planet));
    }
    NPlanets = 9;
    views_ = {ViewEntry{QStringLiteral("Inner Planets"), 1, 4, 1}, ViewEntry{QStringLiteral("Outer Planets"), 5, 9, 30}};
    NViews = 2;
    NewView();
}

}  // namespace orbitary
