#pragma once
// The vectors of a window and the arithmetic the windows share: the list operations,
// the hit test, the tick values of an axis, the tool box command queue and the sum that
// the addition kinds keep in their Resultant.

#include "vectorrecord.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace arrowlab {

// Vector classes the windows treat specially.
inline constexpr int16_t ClassNormal = 1;
inline constexpr int16_t ClassResultant = 2;

// The window's vectors; list order is drawing order. Numbers passed in are 1-based.
using VectorList = std::vector<VectorRecord>;

// Appends the vector from (x1, y1) to (x2, y2) of the class.
void CreateVector(VectorList& list, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t cls);
// Appends the vector from tail to tip (Z parts 0) of the class.
void AppendVector2D(VectorList& list, float tailX, float tailY, float tipX, float tipY, int16_t cls);
// Removes vector n (1 to the count); the rest move down. Other n do nothing.
void DeleteVector(VectorList& list, int n);
// Every tail not at the origin goes there, the tip to the components.
void PositionVectors(VectorList& list);
// Components and Length again from tail and tip.
void UpdateFromEnds(VectorRecord& v);
// Tip and Length again from tail and components.
void UpdateFromComponents(VectorRecord& v);

// Every component, end and the length is a number within the Single range.
bool FitsSingle(const VectorRecord& v);
// The vector multiplied by the factor (its tail stays), or moved by the shift (its
// components stay), with tip and length again; nothing when a part of the result would
// not fit a Single: a vector with an infinite part could never be drawn or reached again.
std::optional<VectorRecord> ScaledVector(const VectorRecord& v, double factor);
std::optional<VectorRecord> MovedVector(const VectorRecord& v, float dx, float dy, float dz);
// A value worked out in single precision, or where that ran beyond the range (a sum or a
// product the window computes itself), the value worked out in double held at the range's
// end: a computed vector stays one the window can draw and reach.
float HeldSingle(float single, double exact);

// True when (x, y) is within t of the vector's line and between its ends in x (with t
// to spare); a zero vector only within t/2 of its tail.
bool IsNearVector(double x, double y, const VectorRecord& v, double t);

// Ranges and steps the 2D window can draw: its window units are Singles, so the ends
// and steps lie within MostRangeEnd of 0, and a range is wider than RangeWidthShare of
// its end farthest from 0 (narrower, its ends would round to nearly the same Single).
inline constexpr double MostRangeEnd = 1e30;
inline constexpr double RangeWidthShare = 1e-3;
bool DrawableRange(double minimum, double maximum);
bool DrawableStep(double step);

// The tick values of one axis: the step rounded to a whole number (halves to even), the
// values from step·(min \ s) to step·(max \ s) in steps of s, only those strictly inside
// the range and not 0. No ticks for a rounded step below 1, for values beyond 16 bits,
// and for more ticks than could ever be told apart on a screen.
QList<int16_t> AxisTicks(double minimum, double maximum, float step);

// Which tick labels of one axis to draw, given their drawn places (in pixels, in order
// along the axis) and their tick numbers (the tick value over the step): every k-th by
// number, k = 1, 2, 4, ..., the smallest k at which no two drawn labels come closer than a
// pixel; a label that would run into an obstacle (a move-axis button, a label of the other
// axis) is left out. A narrow window so keeps its labels apart.
QList<bool> ThinTickLabels(const QList<QRectF>& labels, const QList<int>& numbers, const QList<QRectF>& obstacles);

// The tool box presses in a tag text: each item up to ";", its key up to ":"; the
// numbers of the "TBCLICK" items in order. Other keys are skipped.
QList<double> TagButtonNumbers(const QString& tag);

// The addition kinds' sum: every vector but the Resultants summed in single precision;
// the last class-2 vector takes the sum (its tail stays), or a Resultant from the origin
// is appended when there is none.
void UpdateResultant2D(VectorList& list);

}  // namespace arrowlab
