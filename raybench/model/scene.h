#pragma once
// The objects of a raybench scene and the two object lists.

#include "colors.h"

#include <QString>
#include <QVariant>

#include <array>
#include <cstdint>
#include <vector>

namespace raybench {

constexpr int MaxVertices = 36;

struct SceneObject {
    float RefractionIndex = 0.0f;  // 0: a mirror
    int16_t NumVertices = 0;
    std::array<int16_t, MaxVertices + 1> X{};  // vertices 1..NumVertices; cell 0 unused
    std::array<int16_t, MaxVertices + 1> Y{};
    float CenterX = 0.0f;
    float CenterY = 0.0f;
    int16_t MaxWidth = 0;
    QString ObjectType;

    bool isMirror() const { return RefractionIndex == 0.0f; }
};

// An object list: Objects[1..ObjectCount]; cell 0 holds nothing. Drawing order is list
// order, so the last object lies on top.
struct ObjectList {
    std::vector<SceneObject> Objects = std::vector<SceneObject>(1);
    int16_t ObjectCount = 0;

    SceneObject& at(int i) { return Objects[static_cast<size_t>(i)]; }
    const SceneObject& at(int i) const { return Objects[static_cast<size_t>(i)]; }
    bool valid(int i) const { return i >= 1 && i <= ObjectCount && static_cast<size_t>(i) < Objects.size(); }
    // Empties the list.
    void clear();
    // Sizes the array to cells 0..count, keeping what fits.
    void resize(int count);
    // Appends an object and returns its number.
    int append(const SceneObject& object);
};

struct ExperimentSceneRecord : ObjectList {
    float MainRefractionIndex = 1.0f;
    float RayStartX = 0.0f;
    float RayStartY = 0.0f;
    float RayNextX = 0.0f;
    float RayNextY = 0.0f;
};

ExperimentSceneRecord& ExperimentScene();

// Drawing colours: the ray step tells media apart by reading these back.
namespace SceneColors {
constexpr frame::ColorRef Background = frame::RGB(0, 0, 255);
constexpr frame::ColorRef TransparentFill = frame::RGB(0, 255, 255);
constexpr frame::ColorRef MirrorFill = frame::RGB(0, 0, 255);
constexpr frame::ColorRef TransparentOutline = frame::RGB(0, 0, 0);
constexpr frame::ColorRef MirrorOutline = frame::RGB(255, 255, 0);
constexpr frame::ColorRef Ray = frame::RGB(255, 0, 0);
}  // namespace SceneColors

// One field of an experiment object, chosen by the first letter of the key; an
// invalid QVariant when the object or the vertex does not exist.
QVariant GetObjectValue(int16_t objectNumber, const QString& key);

// Copies an experiment object from one slot to another; vertex cells of the target
// beyond the source's count keep their values.
void CopySceneObject(int16_t from, int16_t to);

// The centre and the bounding radius of an object from its vertices.
void ComputeCenterAndMaxWidth(SceneObject& object);

}  // namespace raybench
