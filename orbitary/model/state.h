#pragma once
// orbitary's program-wide exchange values: the planet record passed between the system,
// the data loader and the planets, the last projected point and the current scale.

#include <cstdint>

namespace orbitary {

// Orbital data of one planet, in the model's units: millions of km, radians, years.
struct PlanetRecord {
    float A = 0.0f;          // semi-major axis
    float e = 0.0f;          // eccentricity
    float I = 0.0f;          // inclination of the orbit plane
    float Asc = 0.0f;        // longitude of the ascending node
    float W = 0.0f;          // longitude of perihelion, the least distance from the Sun
    float Area = 0.0f;       // area enclosed by the orbit
    float Period = 0.0f;     // orbital period
    float Rate = 0.0f;       // Area / Period
    float StartLong = 0.0f;  // longitude at the starting date
};

// A world point seen from the viewpoint: depth > 0 on the viewer's side of the plane
// through the Sun; u, v on the screen, before scaling.
struct ProjectedPointRecord {
    float depth = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
};

struct ProgramState {
    PlanetRecord PlanetExchange;
    ProjectedPointRecord ProjectedPoint;
    float PixelsPerUnit = 0.0f;  // pixels per million km, set for the current view
};

ProgramState& state();
// Back to the values before start-up; for tests.
void ResetProgramState();

}  // namespace orbitary
