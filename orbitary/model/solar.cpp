/*
 * Keeps a set of planets in step with a calendar and draws them, with their orbits, stars and the
 * Sun, on the host's canvas as seen from a movable viewpoint. Planets and views are numbered from
 * 1, and the current view picks the range of planets to show and the days per tick. A change of
 * view sets the scale first, then draws and puts the date back to the start; a change of viewpoint
 * rebuilds the matrix before anything is projected. Planet records, projected points and the scale
 * pass through the shared program state, so a value must be read before the next call overwrites
 * it.
 */
#include "solar.h"

#include "appinfo.h"
#include "canvas.h"
#include "inifile.h"
#include "numbers.h"
#include "orbitaryhost.h"
#include "platform/process.h"
#include "platform/random.h"

#include <QPainter>

#include <cmath>
#include <cstdlib>

namespace orbitary {
namespace {

// Set by the constructor and not owning: the system belongs to whoever created it.
clsSolar* runningSystem = nullptr;

constexpr int16_t SunIcon = 200;
constexpr float SunCorner = 16.0f;  // a 32 x 32 picture centred on the origin
constexpr int StarCount = 1000;
constexpr frame::ColorRef Black = frame::RGB(0, 0, 0);
constexpr frame::ColorRef White = frame::RGB(255, 255, 255);

}  // namespace

clsSolar* CurrentSystem() { return runningSystem; }

QString OrbitaryIniPath() { return frame::platform::ResolvePath(frame::platform::AppPath(), QStringLiteral("ORBITARY.INI")); }

// A missing key reads as "Default", the name that LoadPlanetData takes for the built-in planets.
QString ReadDataSource()
{
    return frame::ReadIniString(frame::AppInfo().AppName, QStringLiteral("DataSource"), QStringLiteral("Default"),
                                OrbitaryIniPath());
}

void WriteDataSource(const QString& source)
{
    frame::WriteIniString(frame::AppInfo().AppName, QStringLiteral("DataSource"), source, OrbitaryIniPath());
}

int16_t MonthLength(int16_t month, int32_t year)
{
    static constexpr int16_t lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    if (month == 2 && year % 4 == 0) return 29;
    return lengths[month - 1];
}

// The order matters. The data must be loaded before SetView, which ignores a view that does not
// exist. SetView runs with justSet because there is no viewpoint yet to draw from; ChangeVP then
// builds the matrix and does the first drawing and placing of planets.
clsSolar::clsSolar(OrbitaryHost& host) : host_(host)
{
    runningSystem = this;
    host_.LoadPicture(0, SunIcon);
    const QSizeF sun = host_.PictureSize(0);
    // A picture is placed by its top left corner and y runs upward, so a 32 x 32 Sun goes to (-16,
    // 16) to be centred on the origin.
    host_.MovePicture(0, static_cast<float>(-sun.width() / 2.0), static_cast<float>(sun.height() / 2.0));
    LoadPlanetData(ReadDataSource());
    host_.CheckViewItem(1);
    SetView(1, true);
    ChangeVP(3.0f, 4.0f, 0.8f);
    host_.EnableAnimation();
}

clsSolar::~clsSolar()
{
    // The planets go while the host reference and the running system pointer still hold.
    ClearPlanets();
    // The pointer is cleared only if it still names this system, so one constructed later keeps
    // its place.
    if (runningSystem == this) runningSystem = nullptr;
}

void clsSolar::ClearPlanets()
{
    // Each planet gives back its picture as it goes.
    planets_.clear();
    // Loops up to NPlanets use Planet(i) without a null check, so this count must not exceed the
    // size of planets_.
    NPlanets = 0;
}

// ---- Views ----

const ViewEntry* clsSolar::ViewAt(int16_t v) const
{
    if (v < 1 || v > static_cast<int>(views_.size())) return nullptr;
    return &views_[static_cast<std::size_t>(v - 1)];
}

int16_t clsSolar::ViewsSteps(int16_t v) const
{
    const ViewEntry* view = ViewAt(v);
    return view ? view->Steps : int16_t(0);
}

// For an unknown view this gives 1 and GetViewU gives 0. That is an empty range: loops over the
// view do nothing and InView is false.
int16_t clsSolar::GetViewL(int16_t v) const
{
    const ViewEntry* view = ViewAt(v);
    return view ? view->First : int16_t(1);
}

int16_t clsSolar::GetViewU(int16_t v) const
{
    const ViewEntry* view = ViewAt(v);
    return view ? view->Last : int16_t(0);
}

QString clsSolar::GetViewName(int16_t v) const
{
    const ViewEntry* view = ViewAt(v);
    return view ? view->Name : QString();
}

// An unknown view number changes nothing. Otherwise the scale is refitted before the orbits are
// drawn, and time returns to the starting date.
void clsSolar::SetView(int16_t n, bool justSet)
{
    if (!ViewAt(n)) return;
    View = n;
    CalcRatio();
    for (int16_t i = 1; i <= NPlanets; ++i)
        if (i < GetViewL(View) || i > GetViewU(View)) Planet(i)->HideImg();
    if (!justSet) {
        ClearOrbitary();
        DrawOrbits();
    }
    ResetDate(justSet);
}

void clsSolar::NewView()
{
    // The names go out in the order of views_, so the first item is view 1.
    QStringList names;
    for (const ViewEntry& view : views_) names << view.Name;
    host_.SetViewItems(names);
}

// ---- Planets ----

clsPlanet* clsSolar::Planet(int16_t i) const
{
    if (i < 1 || i > static_cast<int>(planets_.size())) return nullptr;
    return planets_[static_cast<std::size_t>(i - 1)].get();
}

// The result goes into the shared PlanetExchange record. With no such planet the record keeps what
// it held before.
void clsSolar::GetPlanetData(int16_t i) const
{
    if (const clsPlanet* p = Planet(i)) p->GetPlanetData();
}

QString clsSolar::GetPlanetName(int16_t i) const
{
    const clsPlanet* p = Planet(i);
    return p ? p->Name : QString();
}

float clsSolar::GetPlanetLong(int16_t i) const
{
    const clsPlanet* p = Planet(i);
    return p ? p->theta : 0.0f;
}

float clsSolar::GetPlanetRadius(int16_t i) const
{
    const clsPlanet* p = Planet(i);
    return p ? p->radius() : 0.0f;
}

int16_t clsSolar::PlanetOfPicture(int16_t element) const
{
    for (int16_t i = 1; i <= NPlanets; ++i)
        if (Planet(i)->PictureElement() == element) return i;
    // Planet numbers start at 1, which leaves 0 free to mean none.
    return 0;
}

// ---- Calendar ----

void clsSolar::NextDay()
{
    ++Day;
    ++current_.Day;
    NormalizeDate(current_);
}

void clsSolar::PreviousDay()
{
    --Day;
    --current_.Day;
    NormalizeDate(current_);
}

void NormalizeDate(CalendarDate& date)
{
    // With a month outside 1..12 only the day number moves.
    if (date.Month < 1 || date.Month > 12) return;
    // Going back, the month changes first and the length of the month entered is added: 3/0/1996
    // becomes February with 0 + 29, so 2/29/1996.
    while (date.Day < 1) {
        if (date.Month == 1) {
            date.Month = 12;
            --date.Year;
        } else {
            --date.Month;
        }
        date.Day = static_cast<int16_t>(date.Day + MonthLength(date.Month, date.Year));
    }
    // Going forward, the length of the month being left is subtracted before the month changes:
    // 2/30/1996 becomes 30 - 29, so 3/1/1996.
    while (date.Day > MonthLength(date.Month, date.Year)) {
        date.Day = static_cast<int16_t>(date.Day - MonthLength(date.Month, date.Year));
        if (date.Month == 12) {
            date.Month = 1;
            ++date.Year;
        } else {
            ++date.Month;
        }
    }
}

QString DateText(const CalendarDate& date)
{
    return QString::number(date.Month) + QLatin1Char('/') + QString::number(date.Day) + QLatin1Char('/') +
           QString::number(date.Year);
}

void clsSolar::ShowCurrentDate() const { host_.ShowCurrentDate(DateText(current_)); }

// ---- Stepping ----

bool clsSolar::InView(int16_t i) const { return i >= GetViewL(View) && i <= GetViewU(View); }

void clsSolar::StepOne()
{
    const int16_t s = ViewsSteps(View);
    for (int16_t i = 0; i < s; ++i) NextDay();
    ShowCurrentDate();
    // Every planet keeps to the date; only the view's are shown.
    for (int16_t i = 1; i <= NPlanets; ++i) {
        clsPlanet* p = Planet(i);
        if (InView(i)) {
            p->StepOne();
        } else {
            p->Advance();
        }
    }
}

// Here n counts days, not ticks, and a negative n goes back. The calendar walks day by day, while
// each planet takes only the ticks left over after whole revolutions.
void clsSolar::StepMulti(int32_t n)
{
    const int16_t s = ViewsSteps(View);
    // Widened to 64 bits first, since the lowest 32-bit value has no positive counterpart in 32
    // bits.
    const int64_t days = std::llabs(static_cast<long long>(n));
    if (n > 0) {
        for (int64_t i = 0; i < days; ++i) NextDay();
    } else {
        for (int64_t i = 0; i < days; ++i) PreviousDay();
    }
    ShowCurrentDate();
    // The tick length is a divisor below, so a view without one ends here.
    if (s < 1) return;
    for (int16_t i = 1; i <= NPlanets; ++i) {
        clsPlanet* p = Planet(i);
        p->GetPlanetData();
        const double yearDays = static_cast<double>(state().PlanetExchange.Period) * 365.0;
        // A planet whose period rounds to no day has no revolutions to skip.
        const double rounded = frame::RoundHalfEven(yearDays);
        // Written as a negated comparison so that a NaN period is skipped too.
        if (!(std::fabs(rounded) >= 1.0) || std::fabs(rounded) > 2147483647.0) continue;
        // Whole revolutions are skipped by their own length, not by a whole number of days:
        // each rounded-off fraction would leave the planet behind where time running puts it.
        const double rest = std::fmod(static_cast<double>(days), yearDays);
        // Planets only step forward, so going back is done by completing the revolution. With a
        // period of 88 days and 1 day per tick, n = 100 leaves 12 ticks, and n = -100 gives 88 -
        // 12 = 76 ticks to the same place as 12 days back.
        const double calls = n > 0 ? rest / s : (yearDays - rest) / s;
        const double count = frame::RoundHalfEven(calls);
        if (InView(i)) {
            for (double k = 0; k < count; ++k) p->StepOne();
        } else {
            for (double k = 0; k < count; ++k) p->Advance();
        }
    }
}

void clsSolar::ResetDate(bool justSet)
{
    Day = 0;
    current_ = start_;
    ShowCurrentDate();
    // Every planet goes back, so that a view chosen later shows its planets at the date.
    for (int16_t i = 1; i <= NPlanets; ++i) Planet(i)->ResetDate();
    if (!justSet) UpdatePlanetPos();
}

// While the override is set, CurrentStepDays returns 0, so the planets' StepOne places their
// pictures anew without moving time. It must be cleared afterwards, or later ticks would move the
// date but not the planets.
void clsSolar::UpdatePlanetPos()
{
    stepOverride_ = true;
    for (int16_t i = GetViewL(View); i <= GetViewU(View); ++i)
        if (clsPlanet* p = Planet(i)) p->StepOne();
    stepOverride_ = false;
}

void clsSolar::ShowEnableImgs()
{
    for (int16_t i = GetViewL(View); i <= GetViewU(View); ++i)
        if (clsPlanet* p = Planet(i)) p->ShowImg();
}

void clsSolar::DrawOrbits() const
{
    for (int16_t i = GetViewL(View); i <= GetViewU(View); ++i)
        if (const clsPlanet* p = Planet(i)) p->DrawOrbits();
}

// ---- Viewpoint, projection and sky ----

void clsSolar::BuildViewMatrix()
{
    using namespace vecmath;
    FreeVector d = viewpoint_;
    // A viewpoint at the origin has no direction, and dividing by its length would fill the row
    // with NaN.
    if (viewpoint_.Length != 0.0f) {
        d.X = viewpoint_.X / viewpoint_.Length;
        d.Y = viewpoint_.Y / viewpoint_.Length;
        d.Z = viewpoint_.Z / viewpoint_.Length;
    }
    // On the z axis e1 and e2 have no direction: they stay zero and Projection takes its
    // shortcut.
    FreeVector e1 = CrossProduct(FreeVector{0.0f, 0.0f, 1.0f, 1.0f}, viewpoint_).value;
    NormalizeVector(e1);
    // The order of the factors makes e2 point upward. From (3, 4, 0.8), e1 is (-0.8, 0.6, 0) and
    // this product is (-0.48, -0.64, 5), which has a positive z.
    FreeVector e2 = CrossProduct(viewpoint_, e1).value;
    NormalizeVector(e2);
    const FreeVector rows[3] = {d, e1, e2};
    for (int r = 0; r < 3; ++r) {
        viewMatrix_(r + 1, 1) = rows[r].X;
        viewMatrix_(r + 1, 2) = rows[r].Y;
        viewMatrix_(r + 1, 3) = rows[r].Z;
    }
    axisDistance_ = static_cast<float>(std::sqrt(static_cast<double>(viewpoint_.X) * viewpoint_.X +
                                                 static_cast<double>(viewpoint_.Y) * viewpoint_.Y));
}

// The result is left in the shared ProjectedPoint, which the next call overwrites. The values are
// still in model units; the scale is not applied here.
void clsSolar::Projection(float x, float y, float z) const
{
    ProjectedPointRecord& p = state().ProjectedPoint;
    if (axisDistance_ > 1e-6f) {
        // The rows times the column, summed in a single in index order, as the
        // matrix product does.
        const vecmath::Matrix& m = viewMatrix_;
        float out[3];
        for (int r = 1; r <= 3; ++r) {
            float sum = 0.0f;
            sum += m(r, 1) * x;
            sum += m(r, 2) * y;
            sum += m(r, 3) * z;
            out[r - 1] = sum;
        }
        p.depth = out[0];
        p.u = out[1];
        p.v = out[2];
    } else {
        // Seen from below, the viewer's side is the one with negative z, so the depth changes
        // sign.
        p.depth = viewpoint_.Z < 0.0f ? -z : z;
        p.u = x;
        p.v = y;
    }
}

// A view with no planets gives 0. Each planet's record passes through PlanetExchange, so an
// earlier record there is lost. With A = 100 and e = 0.1 a planet reaches 110.
float clsSolar::ViewExtent(int16_t v) const
{
    float largest = 0.0f;
    for (int16_t i = GetViewL(v); i <= GetViewU(v); ++i) {
        if (const clsPlanet* p = Planet(i)) {
            p->GetPlanetData();
            const PlanetRecord& r = state().PlanetExchange;
            // The far end of the orbit; a negative e puts it on the other side, as far out.
            const float far = r.A * (1.0f + std::fabs(r.e));
            if (far > largest) largest = far;
        }
    }
    return largest;
}

// The extent must not be 0. A side of 600 and an extent of 300 give 600 / 636, about 0.943, so the
// farthest planet lies 283 pixels from the centre, within the 300 available.
double clsSolar::ScaleFor(double side, float extent)
{
    return side / (2.12 * static_cast<double>(extent));
}

void clsSolar::CalcRatio()
{
    const float largest = ViewExtent(View);
    const frame::Canvas& canvas = host_.Surface();
    // ScaleHeight is negative because y runs upward, so it is negated before the shorter side is
    // chosen.
    const double s = std::min(static_cast<double>(canvas.ScaleWidth()), -static_cast<double>(canvas.ScaleHeight()));
    // With nothing to fit, the former scale stays, which also avoids a division by zero.
    if (largest > 0.0f) state().PixelsPerUnit = static_cast<float>(ScaleFor(s, largest));
}

void clsSolar::ChangeVP(float x, float y, float z)
{
    viewpoint_ = vecmath::FreeVector{x, y, z, 0.0f};
    vecmath::UpdateLength(viewpoint_);
    host_.ShowViewpoint(QLatin1Char('(') + frame::FormatNumber(viewpoint_.X, QStringLiteral("0.00")) + QLatin1Char(',') +
                        frame::FormatNumber(viewpoint_.Y, QStringLiteral("0.00")) + QLatin1Char(',') +
                        frame::FormatNumber(viewpoint_.Z, QStringLiteral("0.00")) + QLatin1Char(')'));
    const QSizeF sun = host_.PictureSize(0);
    host_.MovePicture(0, static_cast<float>(-sun.width() / 2.0), static_cast<float>(sun.height() / 2.0));
    // The matrix must be ready before the orbits and planets are projected, and the sky goes down
    // before the orbits so that it does not cover them.
    BuildViewMatrix();
    ClearOrbitary();
    DrawOrbits();
    UpdatePlanetPos();
}

// Turns the viewpoint about the Sun toward the screen point (x, y), keeping its distance. The new
// position is worked out in the view's own axes and then carried back to world axes.
void clsSolar::MoveVP(float x, float y)
{
    using namespace vecmath;
    double phi;
    if (std::fabs(x) < 1e-6f) {
        phi = y < 0.0f ? 3.0 * Pi / 2.0 : Pi / 2.0;
    } else {
        phi = static_cast<double>(DirectionAngle(x, y).value) * DegToRad;
    }
    const frame::Canvas& canvas = host_.Surface();
    const double r = std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y);
    const double sw = canvas.ScaleWidth(), sh = canvas.ScaleHeight();
    const double D = std::sqrt(sw * sw + sh * sh);
    // The angle grows with the distance from the centre, 60 degrees for a whole diagonal. In an
    // 800 x 600 window the diagonal is 1000, so a corner, 500 away, turns the view by 30 degrees.
    const float alpha = D > 0.0 ? static_cast<float>((Pi / 3.0) * r / D) : 0.0f;
    const double len = viewpoint_.Length;

    Matrix column(3, 1);
    column(1, 1) = static_cast<float>(len * std::cos(static_cast<double>(alpha)));
    column(2, 1) = static_cast<float>(len * std::sin(static_cast<double>(alpha)) * std::cos(phi));
    column(3, 1) = static_cast<float>(len * std::sin(static_cast<double>(alpha)) * std::sin(phi));

    Matrix basis;
    CopyMatrix(viewMatrix_, basis);
    // Here the e1 and e2 rows of the view matrix are zero, so it has no inverse; this basis
    // matches the shortcut in Projection.
    if (axisDistance_ <= 1e-6f) {
        // On the z axis the picture shows x to the right and y up: turn in that basis.
        basis = Matrix{{0.0f, 0.0f, viewpoint_.Z < 0.0f ? -1.0f : 1.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}};
    }
    // If either step fails, the viewpoint stays as it was.
    if (InvertMatrix(basis) != MathStatus::Ok) return;
    if (MatrixProduct(basis, column) != MathStatus::Ok) return;
    const Matrix& world = vecmathState().MatrixResult;
    ChangeVP(world(1, 1), world(2, 1), world(3, 1));
}

void clsSolar::ClearOrbitary()
{
    frame::Canvas& canvas = host_.Surface();
    canvas.SetBackColor(Black);
    const double sw = canvas.ScaleWidth(), sh = canvas.ScaleHeight();
    const double sl = canvas.ScaleLeft(), st = canvas.ScaleTop();
    // The stars change with every redraw: the program's one random source, seeded once.
    for (int i = 0; i < StarCount; ++i) {
        // Two separate statements fix the order of the draws, so a given seed yields the same sky.
        const double q1 = frame::platform::Rnd();
        const double q2 = frame::platform::Rnd();
        // The height is negative and is added to the top edge: with a height of -600 and a top of
        // 300, q2 = 0.25 gives y = 150.
        canvas.PSet(frame::RoundHalfEven(q1 * sw + sl), frame::RoundHalfEven(q2 * sh + st), White);
    }
    const QImage sun = host_.IconPicture(SunIcon);
    if (!sun.isNull()) {
        const QPoint at(static_cast<int>(std::lround(canvas.ToPixelX(-SunCorner))),
                        static_cast<int>(std::lround(canvas.ToPixelY(SunCorner))));
        {
            // The inner block ends the painter before the canvas is told which area changed.
            QPainter painter(&canvas.MutableImage());
            painter.drawImage(at, sun);
        }
        canvas.MarkChanged(QRect(at, sun.size()));
    }
}

}  // namespace orbitary
