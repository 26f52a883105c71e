#pragma once
// The 3D addition kind's sum, kept in its Resultant.

#include "vectorlist.h"

namespace arrowlab {

// Every vector but the Resultants summed in single precision, x, y and z; the last
// class-2 vector takes the sum as its components and keeps tip = tail + components (its
// tail stays, so a moved Resultant stays whole), or a Resultant from the origin is
// appended when there is none.
void UpdateResultant3D(VectorList& list);

}  // namespace arrowlab
