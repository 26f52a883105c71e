#pragma once
// Edits of the experiment's object list: reordering, deleting, shifting, borders.

#include "scene.h"

#include <cstdint>
#include <optional>

namespace raybench {

// Objects k and 1 change places (k lies under every other object afterwards).
void SendToBack(int16_t k);
// Objects k and ObjectCount change places.
void BringToFront(int16_t k);
// Removes object k; the objects above it move down one place.
void DeleteObject(int16_t k);
// Adds a mirror along the edges of a W x H drawing area and puts it under every object.
void InsertReflectiveBorder(int w, int h);
// The object moved by (dx, dy), each coordinate rounded, with its centre and MaxWidth
// recomputed; nothing when a vertex would leave the coordinates a file stores.
std::optional<SceneObject> ShiftedObject(const SceneObject& object, double dx, double dy);
// Moves experiment object k by (dx, dy) as ShiftedObject does; false, with the object
// unchanged, when the shift is refused.
bool ShiftObjectBy(int16_t k, double dx, double dy);

// The parts of an object that a refused move must give back.
struct ObjectPlace {
    std::array<int16_t, MaxVertices + 1> X{};
    std::array<int16_t, MaxVertices + 1> Y{};
    float CenterX = 0.0f;
    float CenterY = 0.0f;
    int16_t MaxWidth = 0;
};
ObjectPlace PlaceOf(const SceneObject& o);
void RestorePlace(SceneObject& o, const ObjectPlace& place);

// "Reflective " or "Transparent " and the shape word.
QString ObjectTypeText(float index, const QString& typeName);
// Gives an object a new index; its type's "Reflective" or "Transparent" word follows
// the index, the shape word after it stays.
void SetObjectIndex(SceneObject& object, float index);

// Whole numbers typed into prompts: the text's leading number rounded, halves to even.
int32_t RoundedValue(double v);

}  // namespace raybench
