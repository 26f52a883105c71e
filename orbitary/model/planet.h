#pragma once
// One planet: its name, orbit colour, orbital elements, current longitude, the picture
// that shows it and the polygon of its orbit. The planet advances by the law of equal
// areas, one step at a time, on a Kepler ellipse with the Sun at a focus.

#include "colors.h"
#include "state.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orbitary {

class clsSolar;

struct OrbitPoint {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

class clsPlanet {
public:
    // The planet belongs to the system, which gives it its projection, scale, current
    // view and the window's pictures.
    explicit clsPlanet(clsSolar& system);
    ~clsPlanet();
    clsPlanet(const clsPlanet&) = delete;
    clsPlanet& operator=(const clsPlanet&) = delete;

    QString Name;
    frame::ColorRef Color = 0;
    float theta = 0.0f;  // current longitude, radians, in [0, 2 pi) after every step

    // PlanetExchange in, and the orbit polygon rebuilt; theta is left alone.
    void SetPlanetData();
    void GetPlanetData() const;

    int16_t Icon() const { return icon_; }
    // Takes the picture element Icon - 200 (element 0 is the Sun's) and gives it the
    // icon's picture, invisible. Below 200 the planet has no picture.
    void SetIcon(int16_t n);
    // The picture element, or -1 when the planet has none.
    int16_t PictureElement() const { return icon_ >= 200 ? static_cast<int16_t>(icon_ - 200) : int16_t(-1); }

    void HideImg();
    void ShowImg();

    // Angular speed in radians per year at longitude t.
    double ThetaPrime(float t) const;
    float radius() const { return PlanetRadiusAt(theta); }
    void ResetDate() { theta = record_.StartLong; }
    // Advances by the current view's days per tick and re-places the picture.
    void StepOne();
    // Advances by the current view's days per tick and leaves the picture alone: a planet
    // outside the view keeps time with the date while it is not shown. Gives the longitude
    // reached before it is brought back into one turn.
    float Advance();
    void DrawOrbits() const;

    const PlanetRecord& record() const { return record_; }
    const std::vector<OrbitPoint>& orbitPoints() const { return points_; }

    float PlanetRadiusAt(float t) const;
    OrbitPoint PlanetPosition(float r, float t) const;

private:
    void BuildOrbitPoints();
    // Puts the picture where longitude t is seen from the viewpoint.
    void PlacePicture(float t);

    clsSolar& system_;
    int16_t icon_ = 0;
    PlanetRecord record_;
    std::vector<OrbitPoint> points_;
};

}  // namespace orbitary
