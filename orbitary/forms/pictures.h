#pragma once
// orbitary's pictures, by icon resource number: 101 the program, 200 the Sun, 201 to 209
// Mercury to Pluto. Drawn here, small and clear on a black sky.

#include <QImage>

#include <cstdint>

namespace orbitary {

// A 32 x 32 picture with a transparent ground; a null image for a number without one.
QImage OrbitaryPicture(int16_t icon);

}  // namespace orbitary
