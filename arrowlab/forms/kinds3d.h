#pragma once
// The application kinds of the 3D window.

#include <cstdint>

namespace arrowlab {

class VectorWindow;

// Kind 2 "Vectors - 3D": the sum of the window's vectors kept in its Resultant.
void Addition3DKind(VectorWindow& w, int16_t message);

}  // namespace arrowlab
