#pragma once
// Numbers typed or read from files, and the fixed formats they are shown in. Every
// program reads and rounds numbers through these, so that a typed "1.5e1abc" means the
// same everywhere.

#include <QString>

#include <cstdint>
#include <optional>

namespace frame {

// The value of a text's leading numeric part: leading blanks and tabs skipped, then an
// optional sign, digits with at most one decimal point, and an optional exponent
// (E or D, optional sign, digits). 0 when the text does not start with a number.
double Val(const QString& text);
// The length of that leading numeric part including the skipped blanks; 0 when none.
int LeadingNumberLength(const QString& text);

// Rounds to the nearest whole number, halves to the even one.
double RoundHalfEven(double value);

// Whole numbers of a given width, rounded halves to even; nothing when the value is not
// finite or does not fit.
std::optional<int16_t> ToInt16(double value);
std::optional<int32_t> ToInt32(double value);

// Formats a number with a fixed pattern of the form "0.00", "0.0##", "#0.000" or "0":
// the zeros after the point are always shown, the hashes only when not zero; halves
// are rounded away from zero, as the programs' number formats do.
QString FormatNumber(double value, const QString& pattern);

// A single-precision value as the programs write it into files and messages: up to 7
// significant digits, a full stop as decimal separator, no blanks ("2.5", "123.75", "1E+07").
QString SingleToText(float value);

}  // namespace frame
