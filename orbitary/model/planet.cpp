#include "planet.h"

#include "canvas.h"
#include "orbitaryhost.h"
#include "solar.h"
#include "vecmath.h"

#include <cmath>

namespace orbitary {
namespace {

constexpr double HalfPi = vecmath::Pi / 2.0;
constexpr double TwoPi = vecmath::Pi * 2.0;

// Within this many pixels of the Sun a planet behind it is hidden, and an orbit
// segment behind it is not drawn.
constexpr double HiddenBehindSun = 20.0;
constexpr double NearSun = 15.0;

}  // namespace

clsPlanet::clsPlanet(clsSolar& system) : system_(system) { points_.reserve(64); }

clsPlanet::~clsPlanet()
{
    // The Sun's element belongs to the window; every other element goes with its planet.
    if (PictureElement() > 0) system_.host().UnloadPicture(PictureElement());
}

void clsPlanet::SetPlanetData()
{
    record_ = state().PlanetExchange;
    BuildOrbitPoints();
}

void clsPlanet::GetPlanetData() const { state().PlanetExchange = record_; }

void clsPlanet::SetIcon(int16_t n)
{
    icon_ = n;
    if (PictureElement() >= 0) system_.host().LoadPicture(PictureElement(), n);
}

void clsPlanet::HideImg()
{
    if (PictureElement() >= 0) system_.host().SetPictureShown(PictureElement(), false);
}

void clsPlanet::ShowImg()
{
    if (PictureElement() >= 0) system_.host().SetPictureShown(PictureElement(), true);
}

float clsPlanet::PlanetRadiusAt(float t) const
{
    // W is the longitude of perihelion, as the tables give it: the distance is least there.
    const double e = record_.e;
    return static_cast<float>(record_.A * (1.0 - e * e) / (1.0 + e * std::cos(static_cast<double>(t) - record_.W)));
}

OrbitPoint clsPlanet::PlanetPosition(float r, float t) const
{
    // The quarter turn makes cos(phi) zero at t = Asc, where z is therefore 0; 90 degrees later z
    // reaches r sin(I).
    const float phi = static_cast<float>(static_cast<double>(t) - record_.Asc - HalfPi);
    const double rs = r * std::sin(static_cast<double>(phi));
    const double rc = r * std::cos(static_cast<double>(phi));
    const double rcI = rc * std::cos(static_cast<double>(record_.I));
    // Only the length is foreshortened by the inclination; the direction is t itself.
    const float rho = static_cast<float>(std::sqrt(rs * rs + rcI * rcI));
    OrbitPoint p;
    p.x = static_cast<float>(rho * std::cos(static_cast<double>(t)));
    p.y = static_cast<float>(rho * std::sin(static_cast<double>(t)));
    p.z = static_cast<float>(rc * std::sin(static_cast<double>(record_.I)));
    return p;
}

void clsPlanet::BuildOrbitPoints()
{
    points_.clear();
    // t runs 0, 0.1, ..., 6.2 in single steps: 63 points; DrawOrbits closes the gap.
    for (float t = 0.0f; t <= 6.283185f; t += 0.1f) points_.push_back(PlanetPosition(PlanetRadiusAt(t), t));
}

// Equal areas: a sweep of Rate per year at radius r turns by 2 Rate / r^2, so the planet is faster
// near the Sun.
double clsPlanet::ThetaPrime(float t) const
{
    const double r = PlanetRadiusAt(t);
    return 2.0 * record_.Rate / (r * r);
}

void clsPlanet::StepOne()
{
    PlacePicture(Advance());
}

float clsPlanet::Advance()
{
    const double w = ThetaPrime(theta);
    const int16_t s = system_.CurrentStepDays();
    const float t = static_cast<float>(theta + w / 365.0 * s);
    float next = static_cast<float>(t - std::floor(t / TwoPi) * TwoPi);
    // Keep [0, 2 pi) also where the division rounds across a whole turn, and where a step
    // is so long that the product misses by turns: then the exact remainder.
    if (next < 0.0f) next = static_cast<float>(next + TwoPi);
    if (!(next >= 0.0f)) next = static_cast<float>(std::fmod(std::fmod(static_cast<double>(t), TwoPi) + TwoPi, TwoPi));
    if (static_cast<double>(next) >= TwoPi) next = 0.0f;
    theta = next;
    return t;
}

void clsPlanet::PlacePicture(float t)
{
    const int16_t element = PictureElement();
    if (element < 0) return;
    const OrbitPoint p = PlanetPosition(PlanetRadiusAt(t), t);
    system_.Projection(p.x, p.y, p.z);
    const ProjectedPointRecord pp = state().ProjectedPoint;
    OrbitaryHost& host = system_.host();
    const double k = state().PixelsPerUnit;
    const QSizeF size = host.PictureSize(element);
    host.MovePicture(element, static_cast<float>(k * pp.u - size.width() / 2.0),
                     static_cast<float>(k * pp.v + size.height() / 2.0));
    const double fromSun = std::sqrt(static_cast<double>(pp.u) * pp.u + static_cast<double>(pp.v) * pp.v) * k;
    if (pp.depth < 0.0f && fromSun < HiddenBehindSun) {
        host.SetPictureShown(element, false);
        return;
    }
    host.SetPictureOnTop(element, pp.depth >= 0.0f);
    if (!host.PictureShown(element)) host.SetPictureShown(element, true);
}

void clsPlanet::DrawOrbits() const
{
    if (points_.empty()) return;
    frame::Canvas& canvas = system_.host().Surface();
    const double k = state().PixelsPerUnit;
    // Returned by value, because the next Projection call overwrites the shared point.
    const auto project = [this, k](const OrbitPoint& p) {
        system_.Projection(p.x, p.y, p.z);
        return state().ProjectedPoint;
    };
    const auto near = [k](const ProjectedPointRecord& q) {
        return std::sqrt(static_cast<double>(q.u) * q.u + static_cast<double>(q.v) * q.v) * k <= NearSun;
    };

    ProjectedPointRecord previous = project(points_.front());
    ProjectedPointRecord beforeLast = previous;
    ProjectedPointRecord current = previous;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        current = project(points_[i]);
        if (!(near(current) && near(previous) && current.depth < 0.0f))
            canvas.Line(k * current.u, k * current.v, k * previous.u, k * previous.v, Color);
        beforeLast = previous;
        previous = current;
    }
    const ProjectedPointRecord first = project(points_.front());
    if (current.depth > 0.0f || (!near(current) && !near(beforeLast)))
        canvas.Line(k * current.u, k * current.v, k * first.u, k * first.v, Color);
}

}  // namespace orbitary
