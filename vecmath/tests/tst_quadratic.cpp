// The quadratic solver: its answer codes and the roots it leaves.

#include "vecmath.h"
#include "vectesting.h"

#include <QTest>

#include <cmath>

using namespace vecmath;

class TestQuadratic : public QObject {
    Q_OBJECT

private slots:
    void init() { ResetVecmathState(); }

    void quadratic_data();
    void quadratic();
    void arithmeticErrorsAnswerTwo();
};

void TestQuadratic::quadratic_data()
{
    QTest::addColumn<float>("a");
    QTest::addColumn<float>("b");
    QTest::addColumn<float>("c");
    QTest::addColumn<int>("code");
    QTest::addColumn<float>("root1");
    QTest::addColumn<float>("root2");

    // A code of 2 leaves the roots as they were: 7 and 8.
    QTest::newRow("two roots") << 1.0f << -3.0f << 2.0f << 0 << 2.0f << 1.0f;
    QTest::newRow("two roots, a < 0") << -2.0f << 0.0f << 8.0f << 0 << -2.0f << 2.0f;
    QTest::newRow("double root") << 1.0f << 2.0f << 1.0f << 1 << -1.0f << -1.0f;
    QTest::newRow("double root at 0") << 3.0f << 0.0f << 0.0f << 1 << 0.0f << 0.0f;
    QTest::newRow("no real root") << 1.0f << 0.0f << 1.0f << 2 << 7.0f << 8.0f;
    QTest::newRow("a = 0") << 0.0f << 2.0f << 1.0f << 2 << 7.0f << 8.0f;
    QTest::newRow("not a number") << 1.0f << std::nanf("") << 1.0f << 2 << 7.0f << 8.0f;
    // The first root fits, the second overflows and keeps its old value.
    QTest::newRow("root too large") << 1e-39f << 1.0f << 0.0f << 2 << 0.0f << 8.0f;
}

void TestQuadratic::quadratic()
{
    QFETCH(float, a);
    QFETCH(float, b);
    QFETCH(float, c);
    QFETCH(int, code);
    QFETCH(float, root1);
    QFETCH(float, root2);

    vecmathState().QuadRoot1 = 7;
    vecmathState().QuadRoot2 = 8;
    QCOMPARE(int(SolveQuadratic(a, b, c)), code);
    QCOMPARE_NEAR(vecmathState().QuadRoot1, root1, 1e-6);
    QCOMPARE_NEAR(vecmathState().QuadRoot2, root2, 1e-6);
}

void TestQuadratic::arithmeticErrorsAnswerTwo()
{
    // b² - 4ac does not fit in a float: the solver goes on with 0 but answers 2.
    QCOMPARE(int(SolveQuadratic(1, 3e38f, 1)), 2);
    // 0·t² + 0·t + 1: nothing to divide by.
    QCOMPARE(int(SolveQuadratic(0, 0, 1)), 2);
    QCOMPARE(int(SolveQuadratic(0, 0, 0)), 2);
}

QTEST_GUILESS_MAIN(TestQuadratic)
#include "tst_quadratic.moc"
