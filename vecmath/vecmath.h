#pragma once
// Vector, matrix and quadratic arithmetic shared by arrowlab and orbitary.
//
// Arithmetic is single precision: every component, length, matrix element, sum and root
// is a float. Expressions that mix floats are evaluated in double and rounded to float
// where the result is stored; matrix sums are accumulated in a float, one product at a
// time in index order.
//
// How failures are reported
// -------------------------
// A routine that can fail returns a MathStatus, or a MathResult<T> that carries one next
// to its value. The status says what went wrong:
//   DivisionByZero   a divisor was zero (a zero vector length, a singular matrix);
//   Overflow         a result does not fit in a float (or, for Distance2D, a double);
//   InvalidArgument  an input is NaN or infinite, or lies outside the routine's domain
//                    (ArcCos/ArcSin of |x| > 1);
//   ShapeMismatch    matrix bounds the routine cannot work on (not square, the inner
//                    dimensions of a product differ, a minor's row or column outside A).
// On failure a MathResult's value is zero (a zero vector) and means nothing, and the
// in/out arguments (NormalizeVector's and UpdateLength's vector, InvertMatrix's matrix)
// are left exactly as they were. Nothing throws, and no routine converts an
// out-of-range value or divides by zero.
//
// SolveQuadratic alone keeps its errors to itself: it answers code 2 instead.

#include "vecstatus.h"

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace vecmath {

// The angle constants of the programs. Their results depend on these exact values.
inline constexpr double Pi = 3.14159254358979;
inline constexpr double DegToRad = 0.017453291908832165;  // Pi / 180
inline constexpr double RadToDeg = 57.29578151924189;     // 180 / Pi

// The value can be held by a Single: a finite number no larger in magnitude than the
// largest float. A value beyond it (a typed 1E40, an overflowing result) is not rounded
// into range.
bool FitsSingle(double value);

// ---------------------------------------------------------------------------------------
// Vectors

struct FreeVector {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    // The magnitude of X, Y, Z as last set by UpdateLength or by a routine that builds a
    // new vector; not kept up to date by itself.
    float Length = 0.0f;

    friend bool operator==(const FreeVector&, const FreeVector&) = default;
};

// v.Length = |(X, Y, Z)|.
MathStatus UpdateLength(FreeVector& v);
// X1·X2 + Y1·Y2 + Z1·Z2.
MathResult<float> DotProduct(const FreeVector& a, const FreeVector& b);
// a × b, with its Length.
MathResult<FreeVector> CrossProduct(const FreeVector& a, const FreeVector& b);
// s·v, with its Length.
MathResult<FreeVector> ScaleVector(const FreeVector& v, float s);
// a + b, with its Length.
MathResult<FreeVector> SumVector(const FreeVector& a, const FreeVector& b);
// Divides X, Y, Z by the stored Length and keeps that Length; a vector whose stored
// Length is 0 becomes (0, 0, 0).
MathStatus NormalizeVector(FreeVector& v);
// v turned by degrees in the X-Y plane (counter-clockwise for a y axis pointing up);
// Z becomes 0; with its Length.
MathResult<FreeVector> RotateVector2D(const FreeVector& v, float degrees);

// ---------------------------------------------------------------------------------------
// Angles

// The angle between a and b in radians, from their stored lengths. A zero length is
// DivisionByZero.
MathResult<float> AngleBetween(const FreeVector& a, const FreeVector& b);
// Arc cosine in radians, atan(-x / sqrt(1 - x²)) + 1.5708. At x = 1 it is 0 and at x = -1
// it is Pi, also for x a rounding error beyond (|x| ≤ 1 + 1e-5): the cosine of parallel
// and opposite vectors. InvalidArgument further out.
MathResult<float> ArcCos(float x);
// Arc sine in radians, atan(x / sqrt(1 - x²)); ±Pi/2 at x = ±1, with the same slack as
// ArcCos.
MathResult<float> ArcSin(float x);
// Distance between two points, in double.
MathResult<double> Distance2D(double x1, double y1, double x2, double y2);
// Direction of (x, y) in degrees: in (-90, 90) for x > 0, in (90, 270) for x < 0, and 270
// whenever x = 0.
MathResult<float> DirectionAngle(float x, float y);

// ---------------------------------------------------------------------------------------
// Matrices

// A two-dimensional float array indexed (row, column). Its bounds run from lowerBound()
// (0 or 1, the same for both dimensions) to rows() and columns(). The routines below work
// on indices 1..rows() and 1..columns(): a row or column 0 is ignored and never written.
class Matrix {
public:
    Matrix() = default;  // no elements
    // All elements 0. A lowerBound other than 0 is taken as 1.
    Matrix(int rows, int columns, int lowerBound = 1);
    // Bounds from 1; rows shorter than the longest are padded with zeros.
    Matrix(std::initializer_list<std::initializer_list<float>> rowsFrom1);

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    int lowerBound() const { return lowerBound_; }
    bool contains(int row, int column) const;

    // The element at (row, column), which must be within the bounds.
    float& operator()(int row, int column);
    float operator()(int row, int column) const;

    friend bool operator==(const Matrix&, const Matrix&) = default;

private:
    std::size_t indexOf(int row, int column) const;

    int rows_ = 0;
    int columns_ = 0;
    int lowerBound_ = 1;
    std::vector<float> elements_;
};

// target = source's elements 1..rows, 1..columns, with bounds from 1.
void CopyMatrix(const Matrix& source, Matrix& target);
// MatrixResult = a · b, bounds (1..a.rows(), 1..b.columns()); a.columns() must equal
// b.rows(). A point passes as a one-row or a one-column matrix.
MathStatus MatrixProduct(const Matrix& a, const Matrix& b);
// MatrixResult = a without the given row and column, bounds from 1.
MathStatus MatrixMinor(const Matrix& a, int16_t row, int16_t column);
// Determinant of a square matrix of order 1 or more (order 1: its only element).
MathResult<float> Determinant(const Matrix& a);
// Replaces a square matrix of order 2 or more by its inverse, with bounds from 1. A
// singular matrix (determinant 0) is DivisionByZero, a matrix with a NaN or infinite
// element InvalidArgument; either way a is left unchanged.
MathStatus InvertMatrix(Matrix& a);
// Shows the elements 1..rows, 1..columns in an information box titled with the program's
// name: each element followed by a tab, each row by a carriage return.
void ShowMatrix(const Matrix& a);

// ---------------------------------------------------------------------------------------
// Quadratic

// Solves a·t² + b·t + c = 0. Answers 0 for two distinct real roots, 1 for one double root
// and 2 for no real root or an arithmetic error (a = 0 included). The roots go to
// QuadRoot1 (the larger for a > 0) and QuadRoot2; a root that cannot be computed, and both
// roots when there is none, keep their previous values.
int16_t SolveQuadratic(float a, float b, float c);

// ---------------------------------------------------------------------------------------
// Results left by the routines

struct VecmathState {
    // Result of MatrixProduct and MatrixMinor (empty after a failed one). Read it right
    // after the call, or copy it with CopyMatrix: any other matrix routine may change it.
    Matrix MatrixResult;
    // Roots of the last SolveQuadratic.
    float QuadRoot1 = 0.0f;
    float QuadRoot2 = 0.0f;
};

VecmathState& vecmathState();
// Back to an empty MatrixResult and zero roots; for tests.
void ResetVecmathState();

}  // namespace vecmath
