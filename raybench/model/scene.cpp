/*
 * Holds the object list and the one experiment scene, and gives access to its objects by number.
 * Objects and vertices both count from 1, so arrays carry one extra cell at index 0. The centre
 * and radius are stored values: nothing here updates them when vertices change, so
 * ComputeCenterAndMaxWidth has to run again after such an edit.
 */
#include "scene.h"

#include "geometry.h"
#include "numbers.h"

#include <cmath>

namespace raybench {

void ObjectList::clear()
{
    Objects.assign(1, SceneObject{});
    ObjectCount = 0;
}

void ObjectList::resize(int count)
{
    // A count of 3 gives four cells, and a negative count leaves cell 0 alone. ObjectCount is not
    // touched, which is why valid() tests both the count and the array size.
    Objects.resize(static_cast<size_t>(count < 0 ? 1 : count + 1));
}

int ObjectList::append(const SceneObject& object)
{
    ++ObjectCount;
    // Grows only when needed: after resize(10) on an empty list, the first ten appends fill cells
    // that already exist.
    if (Objects.size() < static_cast<size_t>(ObjectCount) + 1) Objects.resize(static_cast<size_t>(ObjectCount) + 1);
    at(ObjectCount) = object;
    return ObjectCount;
}

ExperimentSceneRecord& ExperimentScene()
{
    // Created at the first call and shared by every caller, so a change made through the reference
    // is seen by the next ray step.
    static ExperimentSceneRecord scene;
    return scene;
}

QVariant GetObjectValue(int16_t objectNumber, const QString& key)
{
    const ExperimentSceneRecord& scene = ExperimentScene();
    // The bound is the array size, not ObjectCount, so a cell past the count can still be read.
    if (objectNumber < 0 || static_cast<size_t>(objectNumber) >= scene.Objects.size()) return {};
    const SceneObject& o = scene.at(objectNumber);
    if (key.isEmpty()) return {};
    const QChar first = key[0].toUpper();
    auto vertex = [&](const std::array<int16_t, MaxVertices + 1>& cells) -> QVariant {
        // "X12" reads cell 12 of X, while "X37" gives an invalid QVariant because the cells end at
        // 36.
        const double k = frame::Val(key.mid(1));
        const auto cell = frame::ToInt16(k);
        if (!cell || *cell < 0 || *cell > MaxVertices) return {};
        return QVariant::fromValue<int16_t>(cells[static_cast<size_t>(*cell)]);
    };
    if (first == QLatin1Char('I')) return QVariant::fromValue(o.RefractionIndex);
    if (first == QLatin1Char('N')) return QVariant::fromValue<int16_t>(o.NumVertices);
    if (first == QLatin1Char('X')) return vertex(o.X);
    if (first == QLatin1Char('Y')) return vertex(o.Y);
    // Any key starting with C other than "CX" gives the y of the centre.
    if (first == QLatin1Char('C'))
        return QVariant::fromValue(key.compare(QLatin1String("CX"), Qt::CaseInsensitive) == 0 ? o.CenterX : o.CenterY);
    if (first == QLatin1Char('M')) return QVariant::fromValue<int16_t>(o.MaxWidth);
    if (first == QLatin1Char('T')) return o.ObjectType;
    return {};
}

void CopySceneObject(int16_t from, int16_t to)
{
    ExperimentSceneRecord& scene = ExperimentScene();
    if (from < 0 || to < 0) return;
    const size_t need = static_cast<size_t>(std::max(from, to)) + 1;
    // Growing comes before the reference to the target is taken, since a resize can move the
    // cells. ObjectCount stays as it was.
    if (scene.Objects.size() < need) scene.Objects.resize(need);
    const SceneObject source = scene.at(from);
    SceneObject& target = scene.at(to);
    target.RefractionIndex = source.RefractionIndex;
    target.NumVertices = source.NumVertices;
    for (int k = 1; k <= source.NumVertices && k <= MaxVertices; ++k) {
        target.X[static_cast<size_t>(k)] = source.X[static_cast<size_t>(k)];
        target.Y[static_cast<size_t>(k)] = source.Y[static_cast<size_t>(k)];
    }
    target.CenterX = source.CenterX;
    target.CenterY = source.CenterY;
    target.MaxWidth = source.MaxWidth;
    target.ObjectType = source.ObjectType;
}

// The centre is the mean of the vertices, not the centre of area. RayStep skips an object whose
// centre lies MaxWidth or more from the ray's line, so a stale radius can make rays miss it.
// Corners (0,0), (10,0), (10,10) and (0,10) give centre (5,5) and, from a distance of about 7.07,
// a MaxWidth of 7.
void ComputeCenterAndMaxWidth(SceneObject& o)
{
    const int n = o.NumVertices;
    if (n <= 0) {
        o.CenterX = o.CenterY = 0.0f;
        o.MaxWidth = 0;
        return;
    }
    float sx = 0.0f, sy = 0.0f;
    for (int k = 1; k <= n; ++k) {
        sx += o.X[static_cast<size_t>(k)];
        sy += o.Y[static_cast<size_t>(k)];
    }
    o.CenterX = sx / static_cast<float>(n);
    o.CenterY = sy / static_cast<float>(n);
    // The vertex farthest from the centre gives the radius, in whole pixels.
    std::vector<float> distances(static_cast<size_t>(n) + 1, 0.0f);
    // Distances are measured from the centre rounded to whole pixels, while CenterX and CenterY
    // keep their fractions.
    const auto cx = static_cast<int16_t>(frame::RoundHalfEven(o.CenterX));
    const auto cy = static_cast<int16_t>(frame::RoundHalfEven(o.CenterY));
    for (int k = 1; k <= n; ++k)
        distances[static_cast<size_t>(k)] =
            static_cast<float>(PixelDistance(cx, cy, o.X[static_cast<size_t>(k)], o.Y[static_cast<size_t>(k)]));
    const int far = IndexOfMax(distances, static_cast<int16_t>(n));
    o.MaxWidth = far > 0 ? static_cast<int16_t>(frame::RoundHalfEven(distances[static_cast<size_t>(far)])) : 0;
}

}  // namespace raybench
