/*
 * Keeps arrow records consistent while they are added, scaled, moved and summed, and does the
 * arithmetic behind the hit test, the axis ticks and the tool box tags. UpdateFromEnds takes tail
 * and tip as given, UpdateFromComponents takes tail and components; each works out the rest.
 * Scaling and moving build a changed copy and return nothing when a part leaves the single range,
 * whereas the resultant's sum is held at the range's end. Nothing is stored outside the arguments.
 */
#include "vectorlist.h"

#include "dialogvalues.h"
#include "numbers.h"
#include "vecmath.h"

#include <cmath>
#include <limits>

namespace arrowlab {

namespace {

bool fits(double v) { return vecmath::FitsSingle(v); }

// Squared in double, since a component of 1e30 squares to 1e60, far beyond a float.
double exactLength(float x, float y, float z) { return std::sqrt(double(x) * x + double(y) * y + double(z) * z); }

float lengthOf(float x, float y, float z) { return ToSingleHeld(exactLength(x, y, z)); }

// The tip and length of a vector whose tail and components fit, when they fit too.
std::optional<VectorRecord> withTipAndLength(VectorRecord r)
{
    // These tests must come before UpdateFromComponents, which holds an overflowing tip or length
    // at the range's end. The result would then look finite to FitsSingle although the tip is no
    // longer tail plus components.
    if (!fits(double(r.TailX) + r.X) || !fits(double(r.TailY) + r.Y) || !fits(double(r.TailZ) + r.Z) ||
        !fits(exactLength(r.X, r.Y, r.Z)))
        return std::nullopt;
    UpdateFromComponents(r);
    if (!FitsSingle(r)) return std::nullopt;
    return r;
}

}  // namespace

void UpdateFromEnds(VectorRecord& v)
{
    v.X = v.TipX - v.TailX;
    v.Y = v.TipY - v.TailY;
    v.Z = v.TipZ - v.TailZ;
    v.Length = lengthOf(v.X, v.Y, v.Z);
}

void UpdateFromComponents(VectorRecord& v)
{
    // The single sum is used whenever it is finite; the double one counts only after an overflow.
    v.TipX = HeldSingle(v.TailX + v.X, double(v.TailX) + v.X);
    v.TipY = HeldSingle(v.TailY + v.Y, double(v.TailY) + v.Y);
    v.TipZ = HeldSingle(v.TailZ + v.Z, double(v.TailZ) + v.Z);
    v.Length = lengthOf(v.X, v.Y, v.Z);
}

float HeldSingle(float single, double exact) { return std::isfinite(single) ? single : ToSingleHeld(exact); }

bool FitsSingle(const VectorRecord& v)
{
    for (float part : {v.X, v.Y, v.Z, v.Length, v.TailX, v.TailY, v.TailZ, v.TipX, v.TipY, v.TipZ})
        if (!std::isfinite(part)) return false;
    return true;
}

// Components (3, 4) with the tail at (1, 1) and factor 2 become (6, 8), the tip (7, 9) and the
// length 10. A negative factor turns the arrow round its tail.
std::optional<VectorRecord> ScaledVector(const VectorRecord& v, double factor)
{
    const double x = v.X * factor;
    const double y = v.Y * factor;
    const double z = v.Z * factor;
    // Checked before the casts, because converting a double beyond the float range is undefined.
    if (!fits(x) || !fits(y) || !fits(z)) return std::nullopt;
    VectorRecord r = v;
    r.X = static_cast<float>(x);
    r.Y = static_cast<float>(y);
    r.Z = static_cast<float>(z);
    return withTipAndLength(r);
}

// Shifts both ends alike, so components and Length are copied and not worked out again.
std::optional<VectorRecord> MovedVector(const VectorRecord& v, float dx, float dy, float dz)
{
    const double ends[] = {double(v.TailX) + dx, double(v.TailY) + dy, double(v.TailZ) + dz,
                           double(v.TipX) + dx,  double(v.TipY) + dy,  double(v.TipZ) + dz};
    for (double e : ends)
        if (!fits(e)) return std::nullopt;
    VectorRecord r = v;
    r.TailX += dx;
    r.TailY += dy;
    r.TailZ += dz;
    r.TipX += dx;
    r.TipY += dy;
    r.TipZ += dz;
    // Also catches a component or Length that was already infinite or NaN in v, which the test of
    // the ends does not look at.
    if (!FitsSingle(r)) return std::nullopt;
    return r;
}

void AppendVector2D(VectorList& list, float tailX, float tailY, float tipX, float tipY, int16_t cls)
{
    VectorRecord v;
    v.TailX = tailX;
    v.TailY = tailY;
    v.TipX = tipX;
    v.TipY = tipY;
    v.Class = cls;
    UpdateFromEnds(v);
    list.push_back(v);
}

void CreateVector(VectorList& list, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t cls)
{
    AppendVector2D(list, x1, y1, x2, y2, cls);
}

void DeleteVector(VectorList& list, int n)
{
    if (n < 1 || n > static_cast<int>(list.size())) return;
    list.erase(list.begin() + (n - 1));
}

void PositionVectors(VectorList& list)
{
    for (VectorRecord& v : list) {
        // A vector already at the origin keeps its tip as it stands. For the others, tail (2, 1)
        // with components (3, 4) moves the tip from (5, 5) to (3, 4); Length stays valid because
        // the components do not change.
        if (v.TailX == 0.0f && v.TailY == 0.0f && v.TailZ == 0.0f) continue;
        v.TailX = v.TailY = v.TailZ = 0.0f;
        v.TipX = v.X;
        v.TipY = v.Y;
        v.TipZ = v.Z;
    }
}

bool IsNearVector(double x, double y, const VectorRecord& v, double t)
{
    // The line through the tail along the vector: A·x + B·y + C = 0. The constant is
    // kept exact: rounded, a short vector in a zoomed window is never near.
    const double a = v.Y;
    const double b = -v.X;
    const double c = -double(v.Y) * v.TailX + double(v.X) * v.TailY;
    // Without a direction there is no line, and the division below would be 0 by 0.
    if (a == 0.0 && b == 0.0) {
        const auto d = vecmath::Distance2D(x, y, v.TailX, v.TailY);
        return d.status == vecmath::MathStatus::Ok && d.value < t / 2.0;
    }
    // Distance to the endless line, which is why x is limited separately below. For an arrow from
    // (0, 0) to (4, 0) and the point (2, 1), it is |-4| / 4 = 1.
    const double d = std::fabs(a * x + b * y + c) / std::sqrt(a * a + b * b);
    const double lo = std::min(v.TailX, v.TipX);
    const double hi = std::max(v.TailX, v.TipX);
    return d <= t && x >= lo - t && x <= hi + t;
}

bool DrawableRange(double minimum, double maximum)
{
    if (!std::isfinite(minimum) || !std::isfinite(maximum) || !(maximum > minimum)) return false;
    const double farthest = std::max(std::fabs(minimum), std::fabs(maximum));
    // From 1000 to 1000.5 is refused, as 0.5 is not above 1000.5 · 0.001; from 1000 to 1002
    // passes.
    return farthest <= MostRangeEnd && maximum - minimum > RangeWidthShare * farthest;
}

bool DrawableStep(double step) { return std::isfinite(step) && std::fabs(step) <= MostRangeEnd; }

// The outer values use the step as given, the walk between them the rounded one. For -10 to 10 and
// step 2.5, s is 2, the indexes are -5 and 5, and the walk goes from -12 to 12; the test in the
// loop leaves -8, -6, -4, -2, 2, 4, 6, 8.
QList<int16_t> AxisTicks(double minimum, double maximum, float step)
{
    QList<int16_t> ticks;
    const double s = frame::RoundHalfEven(step);
    // Written as a negation so that a NaN step is turned away too.
    if (!(s >= 1.0) || !std::isfinite(minimum) || !std::isfinite(maximum)) return ticks;
    const double lowIndex = std::trunc(frame::RoundHalfEven(minimum) / s);
    const double highIndex = std::trunc(frame::RoundHalfEven(maximum) / s);
    const double first = frame::RoundHalfEven(double(step) * lowIndex);
    const double last = frame::RoundHalfEven(double(step) * highIndex);
    constexpr double lo16 = std::numeric_limits<int16_t>::min();
    constexpr double hi16 = std::numeric_limits<int16_t>::max();
    if (first < lo16 || first > hi16 || last < lo16 || last > hi16) return ticks;
    // Bounds the loop: step 1 from -3000 to 3000 would make 6000 steps and gives no ticks.
    if ((last - first) / s > 4096) return ticks;
    for (double p = first; p <= last; p += s) {
        if (p > minimum && p < maximum && p != 0.0 && p >= lo16 && p <= hi16) ticks << static_cast<int16_t>(p);
    }
    return ticks;
}

// Four labels 20 pixels wide, placed 15 apart and numbered 1 to 4, collide at k = 1; k = 2 leaves
// numbers 2 and 4 with 10 pixels between them.
QList<bool> ThinTickLabels(const QList<QRectF>& labels, const QList<int>& numbers, const QList<QRectF>& obstacles)
{
    const qsizetype n = labels.size();
    QList<bool> free(n, true);
    for (qsizetype i = 0; i < n; ++i)
        for (const QRectF& o : obstacles)
            if (labels[i].intersects(o)) free[i] = false;
    QList<bool> drawn(n, false);
    for (int64_t k = 1;; k *= 2) {
        const QRectF* last = nullptr;
        bool apart = true;
        for (qsizetype i = 0; i < n; ++i) {
            // Each pass decides every label afresh. A label without an entry in numbers reads as 0
            // and so stays in for every k.
            drawn[i] = free[i] && numbers.value(i) % k == 0;
            if (!drawn[i]) continue;
            // Comparing with the last drawn label is enough only because the labels come in order
            // along the axis.
            if (last && last->adjusted(-1, -1, 1, 1).intersects(labels[i])) apart = false;
            last = &labels[i];
        }
        // Beyond the count one label at most is left: nothing can run into it.
        if (apart || k > n) return drawn;
    }
}

QList<double> TagButtonNumbers(const QString& tag)
{
    QList<double> numbers;
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = tag.indexOf(QLatin1Char(';'), start);
        // Text after the last ";" is not read: "TBCLICK:3;TBCLICK:4" yields one number.
        if (end < 0) break;
        const QString item = tag.mid(start, end - start);
        start = end + 1;
        const qsizetype colon = item.indexOf(QLatin1Char(':'));
        const QString key = colon < 0 ? item : item.left(colon);
        if (key != QLatin1String("TBCLICK")) continue;
        // An item without a colon still adds an entry, read from an empty text.
        numbers << frame::Val(colon < 0 ? QString() : item.mid(colon + 1));
    }
    return numbers;
}

void UpdateResultant2D(VectorList& list)
{
    float sumX = 0.0f;
    float sumY = 0.0f;
    // Summed alongside so that HeldSingle has a finite value to fall back on when a single sum
    // overflows.
    double exactX = 0.0;
    double exactY = 0.0;
    VectorRecord* resultant = nullptr;
    for (VectorRecord& v : list) {
        if (v.Class == ClassResultant) {
            // No break here: the last Resultant wins, and earlier ones are neither summed nor
            // changed. The pointer stays valid because the list grows only on the path where none
            // was found.
            resultant = &v;
            continue;
        }
        sumX += v.X;
        sumY += v.Y;
        exactX += v.X;
        exactY += v.Y;
    }
    sumX = HeldSingle(sumX, exactX);
    sumY = HeldSingle(sumY, exactY);
    if (!resultant) {
        AppendVector2D(list, 0.0f, 0.0f, sumX, sumY, ClassResultant);
        return;
    }
    resultant->X = sumX;
    resultant->Y = sumY;
    // Cleared before the update, so that TipZ and Length follow from it. With sums (3, 4) and the
    // tail at (1, 1), the tip becomes (4, 5) and the length 5.
    resultant->Z = 0.0f;
    UpdateFromComponents(*resultant);
}

}  // namespace arrowlab
