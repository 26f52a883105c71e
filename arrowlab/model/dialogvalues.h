#pragma once
// The number and colour forms that arrowlab's dialogs read and write in their fields.

#include "colors.h"
#include "state.h"

#include <QString>

namespace arrowlab {

// A colour split back into its parts the way the colour buttons do it: the colour
// number written as upper-case hexadecimal without leading zeros, then two digits at a
// time from the right for red, green and blue (a part with no digits left is 0).
ColorTriple SplitColorHex(frame::ColorRef color);

// One part of a preview colour from a field's text: its leading number rounded to a
// whole number (halves to even), held to 0..255.
int PreviewColorPart(const QString& text);
frame::ColorRef PreviewColor(const QString& red, const QString& green, const QString& blue);

// A number as a Single: beyond the Single range it is held to the range end.
float ToSingleHeld(double value);

// The refusal of a typed number that a Single cannot hold, naming the field that holds
// it ("Vector A's X is too large.").
QString TooLargeFieldText(const QString& field);

// The magnitude form "#.######": at most six decimals, no zero before the point, the
// point always written ("." for 0, "5." for 5, ".5" for one half).
QString FormatMagnitude(double value);

// A Double as the dialogs write a computed field: up to fifteen significant digits, no
// trailing zeros, exponent form "1E+20" for very large and small numbers.
QString DoubleToText(double value);

}  // namespace arrowlab
