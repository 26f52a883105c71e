/*
 * Edits the experiment's object list and single objects. List edits copy whole objects between the
 * cells of ExperimentScene, and since list order is drawing order, an object's cell decides what
 * covers it. Shifts build a moved copy first and store it only if every vertex fits, while PlaceOf
 * and RestorePlace let a caller take a move back. An object's number is its cell, so a number held
 * across a swap or deletion may name another object.
 */
#include "sceneedit.h"

#include "expfile.h"
#include "numbers.h"

#include <algorithm>
#include <cmath>

namespace raybench {
namespace {

// Two objects change places through the spare cell past the end of the list.
void swapObjects(int16_t a, int16_t b)
{
    // CopySceneObject keeps target vertex cells beyond the source's count, so after a swap only
    // cells 1..NumVertices are meaningful. With a equal to b the object ends as it was.
    ExperimentSceneRecord& scene = ExperimentScene();
    const int16_t n = scene.ObjectCount;
    const auto spare = static_cast<int16_t>(n + 1);
    scene.resize(spare);
    CopySceneObject(a, spare);
    CopySceneObject(b, a);
    CopySceneObject(spare, b);
    scene.resize(n);
}

}  // namespace

// This is a swap, not a rotation: SendToBack(3) on A, B, C gives C, B, A, so A ends on top.
void SendToBack(int16_t k)
{
    if (!ExperimentScene().valid(k)) return;
    swapObjects(1, k);
}

void BringToFront(int16_t k)
{
    ExperimentSceneRecord& scene = ExperimentScene();
    if (!scene.valid(k)) return;
    swapObjects(scene.ObjectCount, k);
}

void DeleteObject(int16_t k)
{
    ExperimentSceneRecord& scene = ExperimentScene();
    if (!scene.valid(k)) return;
    // Ascending order reads each object before its cell is overwritten: deleting 2 of 4 copies 3
    // to 2, then 4 to 3.
    for (int i = k + 1; i <= scene.ObjectCount; ++i) CopySceneObject(static_cast<int16_t>(i), static_cast<int16_t>(i - 1));
    scene.ObjectCount -= 1;
    scene.resize(scene.ObjectCount);
}

void InsertReflectiveBorder(int w, int h)
{
    ExperimentSceneRecord& scene = ExperimentScene();
    SceneObject border;
    border.RefractionIndex = 0.0f;
    border.NumVertices = 4;
    // The corners are the last pixels inside the area: 800 x 600 gives 799 and 599, centre (399.5,
    // 299.5) and MaxWidth 499. The upper limit keeps them within int16_t.
    const auto right = static_cast<int16_t>(std::clamp(w - 1, 0, 32766));
    const auto bottom = static_cast<int16_t>(std::clamp(h - 1, 0, 32766));
    border.X = {};
    border.Y = {};
    border.X[1] = 0, border.Y[1] = 0;
    border.X[2] = right, border.Y[2] = 0;
    border.X[3] = right, border.Y[3] = bottom;
    border.X[4] = 0, border.Y[4] = bottom;
    border.CenterX = static_cast<float>(right) / 2.0f;
    border.CenterY = static_cast<float>(bottom) / 2.0f;
    border.MaxWidth = static_cast<int16_t>(frame::RoundHalfEven(
        std::sqrt(static_cast<double>(border.CenterX) * border.CenterX + static_cast<double>(border.CenterY) * border.CenterY)));
    border.ObjectType = QStringLiteral("Reflective Quadrilateral (Border Mirror)");
    const int k = scene.append(border);
    // Left last in the list, the mirror's fill would be painted over the other objects.
    SendToBack(static_cast<int16_t>(k));
}

std::optional<SceneObject> ShiftedObject(const SceneObject& o, double dx, double dy)
{
    SceneObject shifted = o;
    // Whole or not at all: a vertex held at the edge of the range would fold the shape.
    auto moved = [](int16_t v, double d) -> std::optional<int16_t> {
        // Halves go to even, vertex by vertex: a shift of 0.5 leaves 10 at 10 but takes 11 to 12.
        // Fractions don't carry over between calls, so repeated shifts of 0.4 move nothing.
        const double r = frame::RoundHalfEven(static_cast<double>(v) + d);
        // The negated test also refuses NaN, which must not reach the cast.
        if (!(r >= FileLimits::MinCoordinate && r <= FileLimits::MaxCoordinate)) return std::nullopt;
        return static_cast<int16_t>(r);
    };
    for (int i = 1; i <= o.NumVertices && i <= MaxVertices; ++i) {
        const auto x = moved(o.X[size_t(i)], dx);
        const auto y = moved(o.Y[size_t(i)], dy);
        if (!x || !y) return std::nullopt;
        shifted.X[size_t(i)] = *x;
        shifted.Y[size_t(i)] = *y;
    }
    ComputeCenterAndMaxWidth(shifted);
    return shifted;
}

bool ShiftObjectBy(int16_t k, double dx, double dy)
{
    ExperimentSceneRecord& scene = ExperimentScene();
    if (!scene.valid(k)) return false;
    const std::optional<SceneObject> shifted = ShiftedObject(scene.at(k), dx, dy);
    if (!shifted) return false;
    scene.at(k) = *shifted;
    return true;
}

ObjectPlace PlaceOf(const SceneObject& o) { return ObjectPlace{o.X, o.Y, o.CenterX, o.CenterY, o.MaxWidth}; }

// NumVertices is not part of the place, so the object must still have the vertex count it had when
// the place was taken.
void RestorePlace(SceneObject& o, const ObjectPlace& place)
{
    o.X = place.X;
    o.Y = place.Y;
    o.CenterX = place.CenterX;
    o.CenterY = place.CenterY;
    o.MaxWidth = place.MaxWidth;
}

QString ObjectTypeText(float index, const QString& typeName)
{
    return (index == 0.0f ? QStringLiteral("Reflective ") : QStringLiteral("Transparent ")) + typeName;
}

void SetObjectIndex(SceneObject& o, float index)
{
    o.RefractionIndex = index;
    for (const QString& word : {QStringLiteral("Reflective "), QStringLiteral("Transparent ")}) {
        if (o.ObjectType.startsWith(word)) {
            o.ObjectType = ObjectTypeText(index, o.ObjectType.mid(word.size()));
            return;
        }
    }
    // A type without the word (a file edited by hand) is left as it reads.
}

int32_t RoundedValue(double v)
{
    // A value that ToInt32 can't convert becomes 0, which the caller can't tell from a typed 0.
    const auto r = frame::ToInt32(v);
    return r ? *r : 0;
}

}  // namespace raybench
