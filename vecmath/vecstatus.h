#pragma once
// How the vector maths routines report a failed computation; see vecmath.h.

namespace vecmath {

enum class MathStatus {
    Ok,
    DivisionByZero,
    Overflow,
    InvalidArgument,
    ShapeMismatch,
};

// A value and the status of the computation that made it. The value is meaningful only
// when ok(); on failure it is T's zero.
template <typename T>
struct MathResult {
    T value{};
    MathStatus status = MathStatus::Ok;

    bool ok() const { return status == MathStatus::Ok; }
    explicit operator bool() const { return ok(); }

    static MathResult success(T v) { return {v, MathStatus::Ok}; }
    static MathResult failure(MathStatus s) { return {T{}, s}; }
};

}  // namespace vecmath
