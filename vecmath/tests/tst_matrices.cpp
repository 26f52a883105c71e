// Matrix products, minors, determinants and inverses.

#include "vecmath.h"
#include "vectesting.h"

#include "appinfo.h"
#include "frame_testing.h"

#include <QTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

using namespace vecmath;

namespace {

// The same elements 1..n with bounds from 0, and a junk row and column 0 that the
// routines must ignore.
Matrix fromZero(const Matrix& m)
{
    // rows() and columns() are the highest indices, so with a lower bound of 0 the matrix has one
    // row and one column more than m. The loops include both ends, and m(0, j) or m(i, 0) is never
    // read.
    Matrix z(m.rows(), m.columns(), 0);
    for (int i = 0; i <= m.rows(); ++i)
        for (int j = 0; j <= m.columns(); ++j) z(i, j) = (i == 0 || j == 0) ? 99.0f : m(i, j);
    return z;
}

// Same bounds and the same bits in every element (so NaN equals NaN).
bool identical(const Matrix& a, const Matrix& b)
{
    // The bounds are compared first, so the loops below stay within both matrices.
    if (a.rows() != b.rows() || a.columns() != b.columns() || a.lowerBound() != b.lowerBound()) return false;
    for (int i = a.lowerBound(); i <= a.rows(); ++i)
        for (int j = a.lowerBound(); j <= a.columns(); ++j) {
            // Comparing bytes rather than using == makes a NaN equal to itself, and also tells 0
            // from -0.
            const float x = a(i, j), y = b(i, j);
            if (std::memcmp(&x, &y, sizeof x) != 0) return false;
        }
    return true;
}

// The expected matrix must start at index 1, as the one under test has to. The sizes are checked
// before the elements, because a mismatch returns here and keeps the loops from reading outside.
void compareNear(const Matrix& actual, const Matrix& expected, double tolerance)
{
    QCOMPARE(actual.lowerBound(), 1);
    QCOMPARE(actual.rows(), expected.rows());
    QCOMPARE(actual.columns(), expected.columns());
    for (int i = 1; i <= expected.rows(); ++i)
        for (int j = 1; j <= expected.columns(); ++j) QCOMPARE_NEAR(actual(i, j), expected(i, j), tolerance);
}

// Rotations serve as test input because their inverse is known without computing it: the same turn
// by the opposite angle.
Matrix rotationAboutZ(double degrees)
{
    const float c = float(std::cos(degrees * DegToRad)), s = float(std::sin(degrees * DegToRad));
    return Matrix{{c, -s, 0}, {s, c, 0}, {0, 0, 1}};
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

}  // namespace

// The routines for products and minors return only a status and leave their matrix in the shared
// vecmathState().MatrixResult, so those tests read it there. InvertMatrix instead changes its
// argument in place.
class TestMatrices : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test and every data row, so no row sees the MatrixResult
    // left by another.
    void init() { ResetVecmathState(); }

    void determinant_data();
    void determinant();
    void determinantRefuses_data();
    void determinantRefuses();
    void invert_data();
    void invert();
    void invertRefusesAndKeepsTheMatrix_data();
    void invertRefusesAndKeepsTheMatrix();
    void product_data();
    void product();
    void productMayReadItsOwnResult();
    void minorAndCopy();
    void showMatrix();
};

void TestMatrices::determinant_data()
{
    QTest::addColumn<Matrix>("a");
    QTest::addColumn<float>("expected");

    QTest::newRow("order 1") << Matrix{{-7}} << -7.0f;
    QTest::newRow("2x2") << Matrix{{3, 8}, {4, 6}} << -14.0f;
    // Expanded along the first row: 6 * (-14 - 40) - 1 * (28 - 10) + 1 * (32 + 4) = -324 - 18 + 36
    // = -306.
    QTest::newRow("3x3") << Matrix{{6, 1, 1}, {4, -2, 5}, {2, 8, 7}} << -306.0f;
    QTest::newRow("3x3 identity") << Matrix{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}} << 1.0f;
    QTest::newRow("4x4") << Matrix{{1, 0, 2, -1}, {3, 0, 0, 5}, {2, 1, 4, -3}, {1, 0, 5, 0}} << 30.0f;
    // -3 + 12 - 9 = 0. QCOMPARE's tolerance is relative, so an expected 0 has to be met exactly.
    QTest::newRow("singular 3x3") << Matrix{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}} << 0.0f;
    QTest::newRow("zero row") << Matrix{{0, 0, 1}, {0, 0, 0}, {2, 3, 4}} << 0.0f;
    // The 99s in row and column 0 must not enter the sum, so the value is the one of the plain 3x3
    // above.
    QTest::newRow("3x3 from index 0") << fromZero(Matrix{{6, 1, 1}, {4, -2, 5}, {2, 8, 7}}) << -306.0f;
}

void TestMatrices::determinant()
{
    QFETCH(Matrix, a);
    QFETCH(float, expected);
    const MathResult<float> d = Determinant(a);
    QCOMPARE(d.status, MathStatus::Ok);
    QCOMPARE(d.value, expected);
}

void TestMatrices::determinantRefuses_data()
{
    QTest::addColumn<Matrix>("a");
    QTest::addColumn<MathStatus>("status");

    QTest::newRow("not square") << Matrix{{1, 2, 3}, {4, 5, 6}} << MathStatus::ShapeMismatch;
    QTest::newRow("empty") << Matrix() << MathStatus::ShapeMismatch;
    // This matrix has an element (0, 0) but none from index 1 on, so it counts as empty.
    QTest::newRow("only row and column 0") << Matrix(0, 0, 0) << MathStatus::ShapeMismatch;
    QTest::newRow("not a number") << Matrix{{1, 2}, {kNaN, 4}} << MathStatus::InvalidArgument;
    // The product 9e76 does not fit a float.
    QTest::newRow("too large") << Matrix{{3e38f, 0}, {0, 3e38f}} << MathStatus::Overflow;
}

void TestMatrices::determinantRefuses()
{
    QFETCH(Matrix, a);
    QFETCH(MathStatus, status);
    const MathResult<float> d = Determinant(a);
    QCOMPARE(d.status, status);
    // A refusal also gives the value 0, so the status alone tells it from a singular matrix.
    QCOMPARE(d.value, 0.0f);
}

void TestMatrices::invert_data()
{
    QTest::addColumn<Matrix>("a");
    QTest::addColumn<Matrix>("inverse");

    // The determinant is 4 * 6 - 7 * 2 = 10, so the inverse is {6, -7}, {-2, 4} divided by 10.
    QTest::newRow("2x2") << Matrix{{4, 7}, {2, 6}} << Matrix{{0.6f, -0.7f}, {-0.2f, 0.4f}};
    QTest::newRow("2x2 diagonal") << Matrix{{2, 0}, {0, -4}} << Matrix{{0.5f, 0}, {0, -0.25f}};
    // The determinant is -24 + 40 - 15 = 1, which makes every element of the inverse a whole
    // number.
    QTest::newRow("3x3") << Matrix{{1, 2, 3}, {0, 1, 4}, {5, 6, 0}} << Matrix{{-24, 18, 5}, {20, -15, -4}, {-5, 4, 1}};
    QTest::newRow("rotation gives its transpose") << rotationAboutZ(30) << rotationAboutZ(-30);
    QTest::newRow("from index 0, bounds from 1 after")
        << fromZero(Matrix{{1, 2, 3}, {0, 1, 4}, {5, 6, 0}}) << Matrix{{-24, 18, 5}, {20, -15, -4}, {-5, 4, 1}};
}

void TestMatrices::invert()
{
    QFETCH(Matrix, a);
    QFETCH(Matrix, inverse);
    QCOMPARE(InvertMatrix(a), MathStatus::Ok);
    compareNear(a, inverse, 1e-5);
}

void TestMatrices::invertRefusesAndKeepsTheMatrix_data()
{
    QTest::addColumn<Matrix>("a");
    QTest::addColumn<MathStatus>("status");

    QTest::newRow("singular 2x2") << Matrix{{1, 2}, {2, 4}} << MathStatus::DivisionByZero;
    QTest::newRow("singular 3x3") << Matrix{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}} << MathStatus::DivisionByZero;
    // A camera basis whose side and up rows vanished.
    QTest::newRow("zero rows") << Matrix{{0, 0, 1}, {0, 0, 0}, {0, 0, 0}} << MathStatus::DivisionByZero;
    // The third argument is the lower bound, not a value to fill with.
    QTest::newRow("all zero, from index 0") << Matrix(3, 3, 0) << MathStatus::DivisionByZero;
    // The determinant is a tiny non-zero float whose reciprocal does not fit.
    QTest::newRow("nearly singular") << Matrix{{1e-20f, 0}, {0, 1e-20f}} << MathStatus::Overflow;
    QTest::newRow("not a number") << Matrix{{1, 0, 0}, {0, kNaN, 0}, {0, 0, 1}} << MathStatus::InvalidArgument;
    // Infinite input is refused as invalid, whereas Overflow is kept for finite input whose result
    // does not fit.
    QTest::newRow("infinite") << Matrix{{kInf, 0}, {0, 1}} << MathStatus::InvalidArgument;
    QTest::newRow("not square") << Matrix{{1, 2, 3}, {4, 5, 6}} << MathStatus::ShapeMismatch;
    // InvertMatrix refuses order 1, although Determinant accepts it.
    QTest::newRow("order 1") << Matrix{{5}} << MathStatus::ShapeMismatch;
}

void TestMatrices::invertRefusesAndKeepsTheMatrix()
{
    QFETCH(Matrix, a);
    QFETCH(MathStatus, status);
    const Matrix before = a;
    QCOMPARE(InvertMatrix(a), status);
    // QCOMPARE would not do here: in the NaN row an unchanged matrix would still differ from its
    // copy.
    if (!identical(a, before)) {
        // toString hands over an array allocated with new[], so it is held by a pointer that frees
        // it with delete[].
        const std::unique_ptr<char[]> text(toString(a));
        QFAIL(text.get());
    }
}

void TestMatrices::product_data()
{
    QTest::addColumn<Matrix>("a");
    QTest::addColumn<Matrix>("b");
    QTest::addColumn<MathStatus>("status");
    QTest::addColumn<Matrix>("expected");

    const Matrix m{{1, 2, 3}, {4, 5, 6}, {7, 8, 10}};
    // The columns give 1 - 7 = -6, 2 - 8 = -6 and 3 - 10 = -7.
    QTest::newRow("row times matrix") << Matrix{{1, 0, -1}} << m << MathStatus::Ok << Matrix{{-6, -6, -7}};
    QTest::newRow("matrix times column") << m << Matrix{{1}, {0}, {-1}} << MathStatus::Ok << Matrix{{-2}, {-2}, {-3}};
    QTest::newRow("2x3 times 3x2") << Matrix{{1, 2, 3}, {4, 5, 6}} << Matrix{{7, 8}, {9, 10}, {11, 12}} << MathStatus::Ok
                                   << Matrix{{58, 64}, {139, 154}};
    QTest::newRow("from index 0") << fromZero(Matrix{{1, 0, -1}}) << fromZero(m) << MathStatus::Ok
                                  << Matrix{{-6, -6, -7}};
    // On any refusal the expected MatrixResult is an empty matrix, not the previous one.
    QTest::newRow("inner sizes differ") << Matrix{{1, 2, 3}} << Matrix{{1, 2}, {3, 4}} << MathStatus::ShapeMismatch
                                        << Matrix();
    QTest::newRow("empty") << Matrix() << Matrix() << MathStatus::ShapeMismatch << Matrix();
    QTest::newRow("sum too large") << Matrix{{3e38f, 3e38f}} << Matrix{{1}, {1}} << MathStatus::Overflow << Matrix();
}

void TestMatrices::product()
{
    QFETCH(Matrix, a);
    QFETCH(Matrix, b);
    QFETCH(MathStatus, status);
    QFETCH(Matrix, expected);

    vecmathState().MatrixResult = Matrix{{42}};  // a stale result must not survive
    QCOMPARE(MatrixProduct(a, b), status);
    QCOMPARE(vecmathState().MatrixResult, expected);
}

// The result may be fed back in: it is built aside before MatrixResult is replaced.
void TestMatrices::productMayReadItsOwnResult()
{
    // Two quarter turns take (1, 0, 0) to (-1, 0, 0). The cosine of 90 degrees is not exactly 0 in
    // floating point, hence the small tolerance.
    const Matrix turn = rotationAboutZ(90);
    QCOMPARE(MatrixProduct(Matrix{{1, 0, 0}}, turn), MathStatus::Ok);
    QCOMPARE(MatrixProduct(vecmathState().MatrixResult, turn), MathStatus::Ok);
    compareNear(vecmathState().MatrixResult, Matrix{{-1, 0, 0}}, 1e-6);

    // A reference, so InvertMatrix works directly on the shared result matrix and must cope with
    // its argument living there.
    Matrix& result = vecmathState().MatrixResult;
    result = Matrix{{2, 0}, {0, 4}};
    QCOMPARE(InvertMatrix(result), MathStatus::Ok);
    // The tolerance can be 0 because 4 / 8 and 2 / 8 are exact in binary.
    compareNear(result, Matrix{{0.5f, 0}, {0, 0.25f}}, 0);
}

void TestMatrices::minorAndCopy()
{
    const Matrix m{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    QCOMPARE(MatrixMinor(m, 2, 3), MathStatus::Ok);
    // The extra parentheses keep the preprocessor from splitting the macro's argument at the
    // commas inside the braces.
    QCOMPARE(vecmathState().MatrixResult, (Matrix{{1, 2}, {7, 8}}));
    QCOMPARE(MatrixMinor(fromZero(m), 1, 1), MathStatus::Ok);
    QCOMPARE(vecmathState().MatrixResult, (Matrix{{5, 6}, {8, 9}}));
    // Row 4 does not exist. The failed call also empties MatrixResult, so the minor from the step
    // before is gone.
    QCOMPARE(MatrixMinor(m, 4, 1), MathStatus::ShapeMismatch);
    QCOMPARE(vecmathState().MatrixResult, Matrix());
    QCOMPARE(MatrixMinor(Matrix{{1}}, 1, 1), MathStatus::ShapeMismatch);

    // The target starts as 1x1 and must take on the size of the source, with bounds from 1.
    // Copying a matrix onto itself must then leave it whole.
    Matrix target{{0}};
    CopyMatrix(fromZero(m), target);
    QCOMPARE(target, m);
    CopyMatrix(target, target);
    QCOMPARE(target, m);
}

void TestMatrices::showMatrix()
{
    // Needed before ShowMatrix, because the expected title is the application's name.
    frame::InitAppInfo(frame::Program::Arrowlab);
    frame::testing::ScriptedDialogs dialogs;
    ShowMatrix(fromZero(Matrix{{1, -2.5f}, {0.125f, 1e10f}}));
    QCOMPARE(dialogs.messages.size(), 1);
    // A tab follows every element, the last one of a row too, and each row ends in a carriage
    // return. The 99s of row and column 0 are not shown.
    QCOMPARE(dialogs.messages[0].prompt, QStringLiteral("1\t-2.5\t\r0.125\t1E+10\t\r"));
    QCOMPARE(dialogs.messages[0].icon(), int(frame::vbInformation));
    QCOMPARE(dialogs.messages[0].title, frame::AppInfo().AppName);
}

QTEST_GUILESS_MAIN(TestMatrices)
#include "tst_matrices.moc"
