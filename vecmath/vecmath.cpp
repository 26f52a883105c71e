/*
 * Evaluates vector, angle and quadratic formulas in double from float inputs, then narrows the
 * results to float through toSingle or singleResult, which report a value that does not fit.
 * Distance2D alone stays in double throughout. Routines that build a vector end in makeVector,
 * which also sets its Length, whereas NormalizeVector and AngleBetween trust the stored Length, so
 * it must be current before they are called. AngleBetween feeds DotProduct into ArcCos.
 * SolveQuadratic leaves its roots in the single VecmathState, where the next solve may overwrite
 * them.
 */
#include "vecmath.h"

#include "vecsingle.h"

#include <cmath>
#include <limits>
#include <utility>

namespace vecmath {

bool FitsSingle(double value)
{
    // Compares in double, before any narrowing: 3.4028235e38 would round to the largest float but
    // is still refused.
    return std::isfinite(value) && std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max());
}

using detail::isFinite;
using detail::singleResult;
using detail::toSingle;

namespace {

// Leaves Length out, since it may be stale; routines that read Length check it themselves.
bool finiteComponents(const FreeVector& v) { return isFinite(v.X) && isFinite(v.Y) && isFinite(v.Z); }

// A new vector from double components, with its Length.
MathResult<FreeVector> makeVector(double x, double y, double z)
{
    FreeVector r;
    // Stops at the first component that does not fit. r is local, so a half-filled vector never
    // reaches the caller.
    for (auto [value, field] : {std::pair{x, &r.X}, std::pair{y, &r.Y}, std::pair{z, &r.Z}}) {
        const MathStatus s = toSingle(value, *field);
        if (s != MathStatus::Ok) return MathResult<FreeVector>::failure(s);
    }
    // Components that fit can still have a length that does not, such as (3e38, 3e38, 0).
    const MathStatus s = UpdateLength(r);
    if (s != MathStatus::Ok) return MathResult<FreeVector>::failure(s);
    return MathResult<FreeVector>::success(r);
}

// How far beyond ±1 a cosine or sine may lie and still be taken as ±1: a few float
// rounding steps of a dot product divided by two lengths.
constexpr double kUnitSlack = 1e-5;

}  // namespace

// ---------------------------------------------------------------------------------------
// Vectors

MathStatus UpdateLength(FreeVector& v)
{
    if (!finiteComponents(v)) return MathStatus::InvalidArgument;
    // Squared as floats, components above about 1.8e19 would overflow; in double even 3e38
    // squared, 9e76, is far from the limit.
    const double x = v.X, y = v.Y, z = v.Z;
    return toSingle(std::sqrt(x * x + y * y + z * z), v.Length);
}

MathResult<float> DotProduct(const FreeVector& a, const FreeVector& b)
{
    if (!finiteComponents(a) || !finiteComponents(b)) return MathResult<float>::failure(MathStatus::InvalidArgument);
    // The cast on the first factor makes each product a double one, which holds the product of two
    // floats exactly.
    return singleResult(double(a.X) * b.X + double(a.Y) * b.Y + double(a.Z) * b.Z);
}

MathResult<FreeVector> CrossProduct(const FreeVector& a, const FreeVector& b)
{
    if (!finiteComponents(a) || !finiteComponents(b))
        return MathResult<FreeVector>::failure(MathStatus::InvalidArgument);
    // The order of the factors fixes the sign: exchanging a and b negates all three components.
    return makeVector(double(a.Y) * b.Z - double(a.Z) * b.Y, double(a.Z) * b.X - double(a.X) * b.Z,
                      double(a.X) * b.Y - double(a.Y) * b.X);
}

MathResult<FreeVector> ScaleVector(const FreeVector& v, float s)
{
    if (!finiteComponents(v) || !isFinite(s)) return MathResult<FreeVector>::failure(MathStatus::InvalidArgument);
    // The new length comes from the scaled components, not from v.Length, so a stale length in v
    // does no harm.
    return makeVector(double(s) * v.X, double(s) * v.Y, double(s) * v.Z);
}

MathResult<FreeVector> SumVector(const FreeVector& a, const FreeVector& b)
{
    if (!finiteComponents(a) || !finiteComponents(b))
        return MathResult<FreeVector>::failure(MathStatus::InvalidArgument);
    return makeVector(double(a.X) + b.X, double(a.Y) + b.Y, double(a.Z) + b.Z);
}

MathStatus NormalizeVector(FreeVector& v)
{
    if (!finiteComponents(v) || !isFinite(v.Length)) return MathStatus::InvalidArgument;
    // Must come before the divisions, which have no value for a zero length.
    if (v.Length == 0.0f) {
        v.X = v.Y = v.Z = 0.0f;
        return MathStatus::Ok;
    }
    // All three first, so that a failure leaves v as it was.
    float x = 0.0f, y = 0.0f, z = 0.0f;
    // Length is not set to 1, so a second call divides again: (3, 4, 0) with Length 5 becomes
    // (0.6, 0.8, 0), then (0.12, 0.16, 0).
    const double length = v.Length;
    for (auto [value, out] : {std::pair{v.X / length, &x}, std::pair{v.Y / length, &y}, std::pair{v.Z / length, &z}}) {
        const MathStatus s = toSingle(value, *out);
        if (s != MathStatus::Ok) return s;
    }
    v.X = x;
    v.Y = y;
    v.Z = z;
    return MathStatus::Ok;
}

MathResult<FreeVector> RotateVector2D(const FreeVector& v, float degrees)
{
    // Z is not checked because it is never read; even a NaN there is replaced by 0.
    if (!isFinite(v.X) || !isFinite(v.Y) || !isFinite(degrees))
        return MathResult<FreeVector>::failure(MathStatus::InvalidArgument);
    float r = 0.0f;
    // The angle is rounded to float before the sine and cosine are taken, so the results depend on
    // this step.
    const MathStatus s = toSingle(degrees * DegToRad, r);
    if (s != MathStatus::Ok) return MathResult<FreeVector>::failure(s);
    const double c = std::cos(double(r)), sn = std::sin(double(r));
    return makeVector(c * v.X - sn * v.Y, sn * v.X + c * v.Y, 0.0);
}

// ---------------------------------------------------------------------------------------
// Angles

MathResult<float> AngleBetween(const FreeVector& a, const FreeVector& b)
{
    if (!isFinite(a.Length) || !isFinite(b.Length)) return MathResult<float>::failure(MathStatus::InvalidArgument);
    const MathResult<float> dot = DotProduct(a, b);
    if (!dot) return dot;
    const double lengths = double(a.Length) * b.Length;
    // In double the product of two nonzero floats cannot vanish, so it is 0 only if one of the
    // lengths is.
    if (lengths == 0.0) return MathResult<float>::failure(MathStatus::DivisionByZero);
    // Rounding can leave this a step beyond ±1, which ArcCos accepts. Stale lengths can push it
    // further out, and ArcCos then answers InvalidArgument.
    const MathResult<float> cosine = singleResult(dot.value / lengths);
    if (!cosine) return cosine;
    return ArcCos(cosine.value);
}

MathResult<float> ArcCos(float x)
{
    if (!isFinite(x) || std::fabs(double(x)) > 1.0 + kUnitSlack)
        return MathResult<float>::failure(MathStatus::InvalidArgument);
    // The formula has no value at ±1; parallel and opposite vectors land there.
    if (x >= 1.0f) return MathResult<float>::success(0.0f);
    if (x <= -1.0f) return MathResult<float>::success(static_cast<float>(Pi));
    const double xd = x;
    // For 0.5: atan(-0.5 / 0.8660) = -0.5236, plus 1.5708 gives 1.0472. The root cannot be 0,
    // since x lies strictly between -1 and 1 here and its square is taken in double.
    return singleResult(std::atan(-xd / std::sqrt(1.0 - xd * xd)) + 1.5708);
}

MathResult<float> ArcSin(float x)
{
    if (!isFinite(x) || std::fabs(double(x)) > 1.0 + kUnitSlack)
        return MathResult<float>::failure(MathStatus::InvalidArgument);
    // As in ArcCos, the ends are answered first because the divisor below would be 0 there.
    if (x >= 1.0f) return MathResult<float>::success(static_cast<float>(Pi / 2));
    if (x <= -1.0f) return MathResult<float>::success(static_cast<float>(-Pi / 2));
    const double xd = x;
    return singleResult(std::atan(xd / std::sqrt(1.0 - xd * xd)));
}

MathResult<double> Distance2D(double x1, double y1, double x2, double y2)
{
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return MathResult<double>::failure(MathStatus::InvalidArgument);
    const double dx = x1 - x2, dy = y1 - y2;
    const double d = std::sqrt(dx * dx + dy * dy);
    // One check at the end is enough: an overflowing difference or square becomes infinite and
    // stays so through the sum and the root.
    if (!std::isfinite(d)) return MathResult<double>::failure(MathStatus::Overflow);
    return MathResult<double>::success(d);
}

MathResult<float> DirectionAngle(float x, float y)
{
    if (!isFinite(x) || !isFinite(y)) return MathResult<float>::failure(MathStatus::InvalidArgument);
    if (x == 0.0f) return MathResult<float>::success(270.0f);
    float a = 0.0f;
    // y / x cannot overflow in double, even for the largest float over the smallest. The arc
    // tangent lies between -90 and 90 degrees.
    const MathStatus s = toSingle(RadToDeg * std::atan(double(y) / double(x)), a);
    if (s != MathStatus::Ok) return MathResult<float>::failure(s);
    // The quotient loses the sign of x, so (-3, -3) gives 45 like (3, 3); adding 180 makes it 225.
    if (x < 0.0f) return singleResult(double(a) + 180.0);
    return MathResult<float>::success(a);
}

// ---------------------------------------------------------------------------------------
// Quadratic

int16_t SolveQuadratic(float a, float b, float c)
{
    VecmathState& state = vecmathState();
    // Returns before either root is touched.
    if (!isFinite(a) || !isFinite(b) || !isFinite(c)) return 2;

    // Every failed step is noted and skipped; a failure turns a root-finding answer into 2.
    bool failed = false;
    float d = 0.0f;
    if (toSingle(double(b) * b - 4.0 * a * c, d) != MathStatus::Ok) {
        // Going on with 0 leads to the double-root branch below, while failed keeps the answer at
        // 2.
        d = 0.0f;
        failed = true;
    }
    const double twoA = 2.0 * a;
    const auto root = [&](double numerator, float& out) {
        // Only a = 0 gets here, as doubling a nonzero float in double cannot give 0. The root is
        // left unwritten.
        if (twoA == 0.0) {
            failed = true;
            return;
        }
        if (toSingle(numerator / twoA, out) != MathStatus::Ok) failed = true;
    };

    if (d > 0.0f) {
        const double sq = std::sqrt(double(d));
        // For 1, -3, 2: d = 9 - 8 = 1, so the roots are (1 + 3) / 2 = 2 and (3 - 1) / 2 = 1. A
        // negative a makes the first root the smaller one.
        root(sq - b, state.QuadRoot1);
        root(-double(b) - sq, state.QuadRoot2);
        return failed ? 2 : 0;
    }
    if (d < 0.0f) return 2;
    root(-double(b), state.QuadRoot1);
    state.QuadRoot2 = state.QuadRoot1;
    return failed ? 2 : 1;
}

// ---------------------------------------------------------------------------------------
// Results left by the routines

VecmathState& vecmathState()
{
    // Created on the first call and shared by all callers, with no locking around later reads and
    // writes.
    static VecmathState state;
    return state;
}

// Assigns into the existing object, so references obtained earlier from vecmathState() stay valid
// and see the cleared values.
void ResetVecmathState() { vecmathState() = VecmathState{}; }

}  // namespace vecmath
