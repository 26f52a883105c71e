/*
 * Stores single-precision matrices in one flat row-by-row array and computes products, minors,
 * determinants and inverses on them. The routines work on rows and columns from 1 up, even when a
 * matrix also has a row and column 0. Shape and finiteness are checked before any arithmetic, and
 * sums go through toSingle, so an out-of-range value ends the routine with a status. Product and
 * minor leave their answer in the shared MatrixResult, which the next such call replaces, whereas
 * inversion overwrites its argument.
 */
#include "vecmath.h"

#include "vecsingle.h"

#include "appinfo.h"
#include "dialogs.h"

#include <QtGlobal>

#include <algorithm>

namespace vecmath {

using detail::toSingle;

// ---------------------------------------------------------------------------------------
// Matrix

Matrix::Matrix(int rows, int columns, int lowerBound)
    : rows_(std::max(rows, 0)), columns_(std::max(columns, 0)), lowerBound_(lowerBound == 0 ? 0 : 1)
{
    // An upper bound counts as an index, not a size, so lower bound 0 adds a row and a column:
    // Matrix(2, 3, 0) holds 3 * 4 = 12 elements, Matrix(2, 3) holds 6.
    const auto span = [this](int upper) { return static_cast<std::size_t>(std::max(upper - lowerBound_ + 1, 0)); };
    elements_.assign(span(rows_) * span(columns_), 0.0f);
}

Matrix::Matrix(std::initializer_list<std::initializer_list<float>> rowsFrom1)
{
    // The longest row sets the width and shorter rows keep zeros at their end: {{1, 2}, {3}}
    // becomes 2 by 2 with element (2, 2) equal to 0.
    std::size_t widest = 0;
    for (const auto& row : rowsFrom1) widest = std::max(widest, row.size());
    *this = Matrix(static_cast<int>(rowsFrom1.size()), static_cast<int>(widest));
    int i = 1;
    for (const auto& row : rowsFrom1) {
        int j = 1;
        for (float value : row) (*this)(i, j++) = value;
        ++i;
    }
}

bool Matrix::contains(int row, int column) const
{
    return row >= lowerBound_ && row <= rows_ && column >= lowerBound_ && column <= columns_;
}

std::size_t Matrix::indexOf(int row, int column) const
{
    // Q_ASSERT_X disappears when Qt's asserts are disabled, so callers must keep indexes within
    // contains() themselves.
    Q_ASSERT_X(contains(row, column), "vecmath::Matrix", "index outside the matrix's bounds");
    const auto width = static_cast<std::size_t>(columns_ - lowerBound_ + 1);
    // With lower bound 0 and 3 columns the width is 4, so (1, 2) lands at 1 * 4 + 2 = 6.
    return static_cast<std::size_t>(row - lowerBound_) * width + static_cast<std::size_t>(column - lowerBound_);
}

float& Matrix::operator()(int row, int column) { return elements_[indexOf(row, column)]; }

float Matrix::operator()(int row, int column) const { return elements_[indexOf(row, column)]; }

namespace {

// Elements in row 0 or column 0 are not examined, matching the arithmetic, which never reads them.
bool allFinite(const Matrix& a)
{
    for (int i = 1; i <= a.rows(); ++i)
        for (int j = 1; j <= a.columns(); ++j)
            if (!detail::isFinite(a(i, j))) return false;
    return true;
}

bool isSquare(const Matrix& a) { return a.rows() >= 1 && a.rows() == a.columns(); }

// a without the given row and column; the caller has checked that both exist.
Matrix minorOf(const Matrix& a, int row, int column)
{
    Matrix m(a.rows() - 1, a.columns() - 1);
    int target = 1;
    for (int i = 1; i <= a.rows(); ++i) {
        if (i == row) continue;
        int k = 1;
        for (int j = 1; j <= a.columns(); ++j) {
            if (j == column) continue;
            m(target, k++) = a(i, j);
        }
        ++target;
    }
    return m;
}

// Determinant of a square matrix with finite elements, expanded along row 1. Works on
// locals only, so that a caller may pass MatrixResult itself.
MathStatus determinantOf(const Matrix& a, float& out)
{
    const int n = a.rows();
    // Reached from InvertMatrix, whose minors of a 2 by 2 matrix are single elements.
    if (n == 1) {
        out = a(1, 1);
        return MathStatus::Ok;
    }
    if (n == 2) return toSingle(double(a(1, 1)) * a(2, 2) - double(a(1, 2)) * a(2, 1), out);
    float sum = 0.0f;
    for (int i = 1; i <= n; ++i) {
        float minor = 0.0f;
        // Each level recurses on n minors, so the work grows factorially: n = 10 takes 10!/2 =
        // 1,814,400 two-by-two determinants.
        const MathStatus s = determinantOf(minorOf(a, 1, i), minor);
        if (s != MathStatus::Ok) return s;
        const double term = double(a(1, i)) * minor;
        // The signs alternate from plus at column 1. The running sum is rounded to float at each
        // term, so a partial sum beyond float range gives Overflow even if later terms would
        // cancel it.
        const MathStatus t = toSingle(i % 2 == 1 ? sum + term : sum - term, sum);
        if (t != MathStatus::Ok) return t;
    }
    out = sum;
    return MathStatus::Ok;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Matrix routines

void CopyMatrix(const Matrix& source, Matrix& target)
{
    // The copy always starts at index 1, so a row or column 0 in source is dropped. Filling a
    // local first also lets source and target be the same matrix.
    Matrix copy(source.rows(), source.columns());
    for (int i = 1; i <= source.rows(); ++i)
        for (int j = 1; j <= source.columns(); ++j) copy(i, j) = source(i, j);
    target = std::move(copy);
}

MathStatus MatrixProduct(const Matrix& a, const Matrix& b)
{
    Matrix& result = vecmathState().MatrixResult;
    // Failure empties MatrixResult so that no earlier answer is mistaken for this one; if an
    // operand is MatrixResult itself, it is lost too.
    const auto fail = [&result](MathStatus s) {
        result = Matrix();
        return s;
    };
    if (a.rows() < 1 || a.columns() < 1 || b.columns() < 1 || a.columns() != b.rows())
        return fail(MathStatus::ShapeMismatch);
    if (!allFinite(a) || !allFinite(b)) return fail(MathStatus::InvalidArgument);

    // Built aside: a or b may be MatrixResult itself.
    Matrix product(a.rows(), b.columns());
    for (int i = 1; i <= a.rows(); ++i) {
        for (int k = 1; k <= b.columns(); ++k) {
            float sum = 0.0f;
            for (int j = 1; j <= b.rows(); ++j) {
                const MathStatus s = toSingle(sum + double(a(i, j)) * b(j, k), sum);
                if (s != MathStatus::Ok) return fail(s);
            }
            product(i, k) = sum;
        }
    }
    result = std::move(product);
    return MathStatus::Ok;
}

MathStatus MatrixMinor(const Matrix& a, int16_t row, int16_t column)
{
    Matrix& result = vecmathState().MatrixResult;
    // At least two rows and columns are required, so the minor keeps at least one element. The
    // matrix need not be square.
    if (a.rows() < 2 || a.columns() < 2 || row < 1 || row > a.rows() || column < 1 || column > a.columns()) {
        result = Matrix();
        return MathStatus::ShapeMismatch;
    }
    result = minorOf(a, row, column);
    return MathStatus::Ok;
}

MathResult<float> Determinant(const Matrix& a)
{
    if (!isSquare(a)) return MathResult<float>::failure(MathStatus::ShapeMismatch);
    if (!allFinite(a)) return MathResult<float>::failure(MathStatus::InvalidArgument);
    float d = 0.0f;
    const MathStatus s = determinantOf(a, d);
    if (s != MathStatus::Ok) return MathResult<float>::failure(s);
    return MathResult<float>::success(d);
}

MathStatus InvertMatrix(Matrix& a)
{
    if (!isSquare(a) || a.rows() < 2) return MathStatus::ShapeMismatch;
    if (!allFinite(a)) return MathStatus::InvalidArgument;
    float d = 0.0f;
    if (const MathStatus s = determinantOf(a, d); s != MathStatus::Ok) return s;
    if (d == 0.0f) return MathStatus::DivisionByZero;
    float reciprocal = 0.0f;
    // A nonzero determinant can still be too small to invert: 1e-40 would need 1e40, beyond float
    // range, and gives Overflow.
    if (const MathStatus s = toSingle(1.0 / d, reciprocal); s != MathStatus::Ok) return s;

    // The adjugate divided by the determinant, built aside so that a failure leaves a
    // as it was.
    const int n = a.rows();
    Matrix inverse(n, n);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            float minor = 0.0f;
            if (const MathStatus s = determinantOf(minorOf(a, i, j), minor); s != MathStatus::Ok) return s;
            float element = 0.0f;
            if (const MathStatus s = toSingle(double(minor) * reciprocal, element); s != MathStatus::Ok) return s;
            // Indexes are swapped because the adjugate is the transposed cofactor matrix. For {{4,
            // 7}, {2, 6}} the determinant is 10; at i = 1, j = 2 the minor 2 gives 0.2, stored
            // negated as -0.2 in (2, 1).
            inverse(j, i) = (i + j) % 2 == 1 ? -element : element;
        }
    }
    a = std::move(inverse);
    return MathStatus::Ok;
}

void ShowMatrix(const Matrix& a)
{
    QString text;
    for (int i = 1; i <= a.rows(); ++i) {
        for (int j = 1; j <= a.columns(); ++j) {
            // Up to seven significant digits are shown, and upper case turns an exponent such as
            // 1e+10 into 1E+10.
            text += QString::number(double(a(i, j)), 'g', 7).toUpper();
            text += QLatin1Char('\t');
        }
        text += QLatin1Char('\r');
    }
    frame::MsgBox(text, frame::vbInformation, frame::AppInfo().AppName);
}

}  // namespace vecmath
