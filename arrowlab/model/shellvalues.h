#pragma once
// The number and colour forms that the whole of arrowlab shows and draws with.

#include "colors.h"
#include "state.h"

#include <QString>

namespace arrowlab {

// The display form of a number: "0" below 0.0005 in magnitude, otherwise fixed point
// with at most three decimals, trailing zeros and a trailing point dropped. Rounding
// works on the number's shortest decimal form, halves away from zero, so a Single
// holding 1.0005 shows as "1.001" although its binary value lies just below.
QString FormatValue(double number);
QString FormatValue(float number);
inline QString FormatValue(int number) { return FormatValue(static_cast<double>(number)); }

// R + 256·G + 65536·B without overflow; the three low bytes are the colour.
frame::ColorRef ColorFromTriple(const ColorTriple& c);

// A number rounded to the nearest 16-bit integer, halves to even, held to the range
// ends; 0 for a value that is not a number.
int16_t ToInt16Held(double value);

// A colour part as it is shown and drawn: rounded as ToInt16Held, held to 0..255.
int16_t ColorPartHeld(double value);

}  // namespace arrowlab
