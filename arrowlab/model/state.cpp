/*
 * Holds the one ProgramState that the program shares, along with the tests and the growing array
 * used on its loosely typed values. ResetState replaces the contents and refills the name and
 * colour tables through state(), so references to the state object itself stay valid across a
 * reset.
 */
#include "state.h"

namespace arrowlab {

bool IsTrueValue(const QVariant& v)
{
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    if (v.typeId() == QMetaType::QString || !v.isValid()) return false;
    bool ok = false;
    const double d = v.toDouble(&ok);
    // Among numbers only -1 counts as true; 1 does not. A value such as 5, or any text, is
    // therefore neither true nor false, and the two tests are not opposites.
    return ok && d == -1.0;
}

bool IsFalseValue(const QVariant& v)
{
    // An unset value counts as false.
    if (!v.isValid()) return true;
    if (v.typeId() == QMetaType::Bool) return !v.toBool();
    if (v.typeId() == QMetaType::QString) return false;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok && d == 0.0;
}

bool IsText(const QVariant& v, const QString& text)
{
    return v.typeId() == QMetaType::QString && v.toString() == text;
}

void DynamicArray::Redim(int upperBound)
{
    // Bounds are inclusive, so an upper bound of 4 gives five empty items. A bound of -1 or less
    // gives an empty array, and old contents are dropped in every case.
    items_.assign(static_cast<std::size_t>(std::max(upperBound + 1, 0)), QVariant());
}

QVariant DynamicArray::value(int i) const
{
    if (i < 0 || i > UBound()) return {};
    return items_[static_cast<std::size_t>(i)];
}

void DynamicArray::set(int i, const QVariant& v)
{
    if (i < 0) return;
    // Writing past the end grows the array, and any items skipped over are left as invalid
    // variants.
    if (i > UBound()) items_.resize(static_cast<std::size_t>(i) + 1);
    items_[static_cast<std::size_t>(i)] = v;
}

namespace {
ProgramState& instance()
{
    // Built on the first call, so code that runs during static initialisation can already use it.
    static ProgramState s;
    return s;
}
}  // namespace

ProgramState& state() { return instance(); }

void ResetState()
{
    instance() = ProgramState{};
    InitApplicationKinds();
    InitClassColors();
    InitVectorClasses();
    ProgramState& s = instance();
    // Must follow InitClassColors, which fills the colours copied here.
    for (int c = 1; c <= VectorClassCount; ++c) s.ClassColorTable[static_cast<std::size_t>(c)] = s.BuiltInClassColors[static_cast<std::size_t>(c)];
}

void InitApplicationKinds()
{
    // A reference, so the names land directly in the shared state; entry 0 is not set, as kinds
    // count from 1.
    auto& names = state().ApplicationKindNames;
    names[1] = QStringLiteral("Vectors - 2D");
    names[2] = QStringLiteral("Vectors - 3D");
    names[3] = QStringLiteral("Acceleration - 2D");
    names[4] = QStringLiteral("Acceleration - 3D");
    names[5] = QStringLiteral("Projectile Motion - 2D");
    names[6] = QStringLiteral("Cross Products - 3D");
    names[7] = QStringLiteral("Forces - 2D");
}

void InitVectorClasses()
{
    auto& names = state().VectorClassNames;
    names[1] = QStringLiteral("Normal");
    names[2] = QStringLiteral("Resultant");
    names[3] = QStringLiteral("Initial Velocity");
    names[4] = QStringLiteral("Initial Position");
    names[5] = QStringLiteral("Initial Acceleration");
    names[6] = QStringLiteral("Inclined Plane");
    names[7] = QStringLiteral("Weight");
    names[8] = QStringLiteral("Friction");
    names[9] = QStringLiteral("Force");
    names[10] = QStringLiteral("Cross Product");
}

void InitClassColors()
{
    auto& c = state().BuiltInClassColors;
    const ColorTriple black{0, 0, 0}, red{255, 0, 0}, blue{0, 0, 255}, green{0, 255, 0}, magenta{255, 0, 255};
    c[1] = black;
    c[2] = red;
    c[3] = blue;
    c[4] = green;
    c[5] = magenta;
    c[6] = black;
    c[7] = magenta;
    c[8] = magenta;
    c[9] = magenta;
    c[10] = red;
}

}  // namespace arrowlab
