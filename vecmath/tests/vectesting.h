/*
 * Teaches Qt Test to carry FreeVector, Matrix and MathStatus in data tables and to print them when
 * a comparison fails. The toString overloads stand in namespace vecmath because QCOMPARE finds
 * them through the namespace of their argument. Each returns a qstrdup copy, which Qt Test
 * releases with delete[].
 */
#pragma once
// Shared by the vector maths tests: readable statuses and vectors in failure messages,
// and a comparison with an absolute tolerance.

#include "vecmath.h"

#include <QMetaType>
#include <QString>
#include <QTest>

#include <cmath>

// Needed by addColumn and QFETCH; these must stay at global scope, outside the namespace.
Q_DECLARE_METATYPE(vecmath::FreeVector)
Q_DECLARE_METATYPE(vecmath::Matrix)
Q_DECLARE_METATYPE(vecmath::MathStatus)

namespace vecmath {

inline char* toString(MathStatus s)
{
    switch (s) {
    case MathStatus::Ok: return qstrdup("Ok");
    case MathStatus::DivisionByZero: return qstrdup("DivisionByZero");
    case MathStatus::Overflow: return qstrdup("Overflow");
    case MathStatus::InvalidArgument: return qstrdup("InvalidArgument");
    case MathStatus::ShapeMismatch: return qstrdup("ShapeMismatch");
    }
    return qstrdup("?");
}

inline char* toString(const FreeVector& v)
{
    return qstrdup(QStringLiteral("(%1, %2, %3 | %4)").arg(v.X).arg(v.Y).arg(v.Z).arg(v.Length).toUtf8().constData());
}

inline char* toString(const Matrix& m)
{
    QString text = QStringLiteral("%1x%2 from %3:").arg(m.rows()).arg(m.columns()).arg(m.lowerBound());
    // Starts at the lower bound, so a row or column 0 is printed too.
    for (int i = m.lowerBound(); i <= m.rows(); ++i) {
        text += QStringLiteral(" [");
        for (int j = m.lowerBound(); j <= m.columns(); ++j) text += QStringLiteral(" %1").arg(m(i, j));
        text += QStringLiteral(" ]");
    }
    return qstrdup(text.toUtf8().constData());
}

}  // namespace vecmath

// The negated <= makes a NaN fail. QFAIL returns from the enclosing function, so use this directly
// in a test slot.
#define QCOMPARE_NEAR(actual, expected, tolerance)                                                        \
    do {                                                                                                  \
        const double a_ = (actual), e_ = (expected);                                                      \
        if (!(std::fabs(a_ - e_) <= (tolerance)))                                                         \
            QFAIL(qPrintable(QStringLiteral("%1 = %2, expected %3").arg(QLatin1String(#actual)).arg(a_, 0, 'g', 9).arg(e_, 0, 'g', 9))); \
    } while (false)
