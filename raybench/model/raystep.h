#pragma once
// One step of a ray through the objects of a scene: the nearest edge it meets, the red
// segment up to it, and the next direction by reflection or Snell's law. The Experimenter
// and the game share the step; they differ in the list, the surface and the hooks.

#include "scene.h"

#include <cstdint>
#include <functional>

namespace raybench {

// Where a step reads the media's colours and draws its segments.
class RaySurface {
public:
    static constexpr frame::ColorRef NoColor = -1;
    virtual ~RaySurface() = default;
    // The colour of the pixel at whole coordinates, NoColor outside.
    virtual frame::ColorRef colorAt(int x, int y) const = 0;
    // A red ray segment between two points in pixels.
    virtual void drawRaySegment(float x1, float y1, float x2, float y2) = 0;
};

struct RayState {
    float& startX;
    float& startY;
    float& nextX;
    float& nextY;
};

struct RayStepSetup {
    const ObjectList& objects;
    float mainRefractionIndex = 1.0f;
    float escapeLengths = 200.0f;  // a ray that meets nothing is drawn this many directions long
    // The nearest hit was chosen; the ray is still the one of this step.
    std::function<void(float sx, float sy, float hx, float hy)> onHit;
    // The ray meets nothing; it is drawn to (ex, ey).
    std::function<void(float sx, float sy, float ex, float ey)> onEscape;
    // Right after each red segment is drawn.
    std::function<void()> afterSegment;
};

enum class RayStepResult { Left, Hit };

// Moves the ray by one boundary (or out of the workspace).
RayStepResult RayStep(const RayStepSetup& setup, RayState ray, RaySurface& surface);

// The Experimenter's step: ExperimentScene's objects and ray; when logHits, each hit is
// written as "To" + n into the run log file's "Running Experiment" section.
// Returns true when the ray left the workspace.
bool TraceRayStep(RaySurface& surface, bool logHits, const QString& runLogFile, int16_t& runLogEntryCount);

}  // namespace raybench
