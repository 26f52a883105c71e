#pragma once
// Storing a double result as a float without converting an out-of-range value. Internal
// to the library.

#include "vecmath.h"
#include "vecstatus.h"

#include <cmath>

namespace vecmath::detail {

inline bool isFinite(float v) { return std::isfinite(v); }

// Ok and out = value rounded to float when it fits; otherwise the failure and out untouched.
inline MathStatus toSingle(double value, float& out)
{
    if (std::isnan(value)) return MathStatus::InvalidArgument;
    if (!FitsSingle(value)) return MathStatus::Overflow;
    out = static_cast<float>(value);
    return MathStatus::Ok;
}

inline MathResult<float> singleResult(double value)
{
    float out = 0.0f;
    const MathStatus s = toSingle(value, out);
    return s == MathStatus::Ok ? MathResult<float>::success(out) : MathResult<float>::failure(s);
}

}  // namespace vecmath::detail
