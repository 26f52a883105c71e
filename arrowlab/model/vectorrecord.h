#pragma once
// One arrow of a vector window.

#include <cstdint>

namespace arrowlab {

// Kept by every operation that changes a vector: tip = tail + (X, Y, Z) and
// Length = |(X, Y, Z)|. A 2D window keeps Z, TailZ and TipZ at 0.
struct VectorRecord {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    float Length = 0.0f;
    int16_t Class = 0;
    float TailX = 0.0f;
    float TailY = 0.0f;
    float TailZ = 0.0f;
    float TipX = 0.0f;
    float TipY = 0.0f;
    float TipZ = 0.0f;
};

}  // namespace arrowlab
