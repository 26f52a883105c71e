#include "vectoroperations.h"

#include "dialogs.h"
#include "shellvalues.h"

#include <cmath>

namespace arrowlab {
namespace {

using vecmath::FreeVector;

QString vectorText(const FreeVector& v)
{
    return QLatin1Char('<') + FormatValue(v.X) + QLatin1Char(',') + FormatValue(v.Y) + QLatin1Char(',') +
           FormatValue(v.Z) + QLatin1Char('>');
}

OperationMessage result(const QString& text) { return {text, frame::vbInformation}; }
OperationMessage refusal(const QString& text) { return {text, frame::vbExclamation}; }
OperationMessage tooLarge() { return result(TooLargeToShowText()); }

// Below this the magnitude of B counts as 0 for a component along it.
constexpr double kLeastAlongLength = 1000.0 / 3.402823e38;
// Below this a magnitude counts as 0 for an angle: the product of two lengths would
// underflow.
const double kLeastAngleLength = std::pow(3.402823e38 / 1000.0, -0.5);
// The float cosine of parallel vectors can land a step or two below 1, which the arc
// cosine turns into some hundredths of a degree. Vectors whose sine (from the cross
// product, in double) is below this are parallel or opposite to well within the three
// decimals an angle is shown with.
constexpr double kParallelSine = 1e-6;

double lengthOf(const FreeVector& v) { return std::sqrt(double(v.X) * v.X + double(v.Y) * v.Y + double(v.Z) * v.Z); }

// The dot product in single precision, or in double where the Single one runs beyond
// the range on the way to a result that fits (an angle, a component along a long vector).
double dotProduct(const FreeVector& a, const FreeVector& b)
{
    if (const auto d = vecmath::DotProduct(a, b)) return d.value;
    return double(a.X) * b.X + double(a.Y) * b.Y + double(a.Z) * b.Z;
}

// A stored length, or the length worked out in double where it was beyond a Single.
double storedOrExactLength(const FreeVector& v) { return std::isfinite(v.Length) ? double(v.Length) : lengthOf(v); }

double sineBetween(const FreeVector& a, const FreeVector& b)
{
    const double x = double(a.Y) * b.Z - double(a.Z) * b.Y;
    const double y = double(a.Z) * b.X - double(a.X) * b.Z;
    const double z = double(a.X) * b.Y - double(a.Y) * b.X;
    return std::sqrt(x * x + y * y + z * z) / (lengthOf(a) * lengthOf(b));
}

}  // namespace

QString TooLargeToShowText() { return QStringLiteral("The result is too large to be shown."); }

QString OperationCaption(TwoVectorOperation op)
{
    switch (op) {
    case TwoVectorOperation::DotProducts: return QStringLiteral("Take the dot product of vectors A and B");
    case TwoVectorOperation::CrossProducts: return QStringLiteral("Take the cross product of vectors A and B");
    case TwoVectorOperation::ComponentsAlong: return QStringLiteral("Find the component of vector A along vector B");
    case TwoVectorOperation::AngleBetween: return QStringLiteral("Find the angle between the vectors A and B");
    }
    // Reached only by a value outside the enumeration. Without a default label, compilers can warn
    // when a new operation lacks its case.
    return {};
}

int32_t OperationHelpContext(TwoVectorOperation op)
{
    // The numbers are written out per operation, so reordering the enumeration does not change
    // them.
    switch (op) {
    case TwoVectorOperation::DotProducts: return 28;
    case TwoVectorOperation::CrossProducts: return 27;
    case TwoVectorOperation::ComponentsAlong: return 26;
    case TwoVectorOperation::AngleBetween: return 25;
    }
    return 0;
}

OperationMessage TwoVectorResult(TwoVectorOperation op, const FreeVector& a, const FreeVector& b)
{
    const QString va = vectorText(a);
    const QString vb = vectorText(b);
    switch (op) {
    case TwoVectorOperation::DotProducts: {
        const auto d = vecmath::DotProduct(a, b);
        if (!d) return tooLarge();
        return result(QStringLiteral("The dot product of vector ") + va + QStringLiteral(" and vector ") + vb +
                      QStringLiteral(" is ") + FormatValue(d.value) + QLatin1Char('.'));
    }
    case TwoVectorOperation::CrossProducts: {
        FreeVector c;
        if (const auto cross = vecmath::CrossProduct(a, b)) {
            c = cross.value;
        } else {
            // The components may fit where their length does not.
            const double x = double(a.Y) * b.Z - double(a.Z) * b.Y;
            const double y = double(a.Z) * b.X - double(a.X) * b.Z;
            const double z = double(a.X) * b.Y - double(a.Y) * b.X;
            if (!vecmath::FitsSingle(x) || !vecmath::FitsSingle(y) || !vecmath::FitsSingle(z)) return tooLarge();
            c = FreeVector{float(x), float(y), float(z), 0.0f};
        }
        return result(QStringLiteral("The cross product of vector ") + va + QStringLiteral(" and vector ") + vb +
                      QStringLiteral(" is ") + vectorText(c) + QLatin1Char('.'));
    }
    case TwoVectorOperation::ComponentsAlong: {
        if (!(double(b.Length) > kLeastAlongLength))
            return refusal(QStringLiteral(
                "You can't find the component of a vector along a vector with a magnitude of 0!!"));
        const double c = dotProduct(a, b) / storedOrExactLength(b);
        if (!vecmath::FitsSingle(c)) return tooLarge();
        return result(QStringLiteral("The component of vector ") + va + QStringLiteral(" along vector ") + vb +
                      QStringLiteral(" has a length of ") + FormatValue(float(c)) + QStringLiteral(" units."));
    }
    case TwoVectorOperation::AngleBetween: {
        if (!(double(a.Length) > kLeastAngleLength) || !(double(b.Length) > kLeastAngleLength))
            return refusal(QStringLiteral("You can't find the angle between two vectors when one of both of the "
                                          "vectors have a magnitude of 0!!"));
        const double d = dotProduct(a, b);
        const double cosineExact = d / (storedOrExactLength(a) * storedOrExactLength(b));
        if (!std::isfinite(cosineExact)) return tooLarge();
        float cosine = float(cosineExact);
        if (sineBetween(a, b) < kParallelSine) cosine = d < 0 ? -1.0f : 1.0f;
        const auto radians = vecmath::ArcCos(cosine);
        if (!radians) return tooLarge();
        const float degrees = float(double(radians.value) * vecmath::RadToDeg);
        return result(QStringLiteral("The angle between vector ") + va + QStringLiteral(" and vector ") + vb +
                      QStringLiteral(" is ") + FormatValue(degrees) + QStringLiteral("\u00B0."));
    }
    }
    return {};
}

}  // namespace arrowlab
