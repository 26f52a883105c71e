#pragma once
// The kinds that move a ball (acceleration 2D and 3D, projectile motion, forces) and the
// cross-product kind. Each is a message handler like the addition kinds
// (applicationkinds.h); what they need of the window beyond the messages goes through
// its KindView (kindview.h), so the same handler runs in a 2D window, a 3D window or a
// test's window.

#include "vectorrecord.h"

#include <QList>
#include <QObject>

#include <cstdint>
#include <memory>
#include <vector>

namespace arrowlab {

class KindView;
class VectorWindow;

inline constexpr int16_t ClassInitialVelocity = 3;
inline constexpr int16_t ClassInitialPosition = 4;
inline constexpr int16_t ClassInitialAcceleration = 5;
inline constexpr int16_t ClassForce = 9;
inline constexpr int16_t ClassCrossProduct = 10;

// The run variables of one window, kept beside it as a child object.
class KindRunState : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    VectorRecord SavedVelocity;
    VectorRecord SavedPosition;
    float RunTime = 0.0f;
    // Set by the first start: before it there is nothing to restore.
    bool Saved = false;
    int16_t ObjectMass = 1;
    // The path of the current run as last worked out, for the view and the vectors in
    // PathKey (see KindView::PathViewKey).
    struct PathPoint {
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
    };
    QList<double> PathKey;
    std::vector<PathPoint> PathDots;
    // The view made for a window that offers none of its own (the 2D window).
    std::shared_ptr<KindView> Adapter;
};

// The window's run variables, made on first use.
KindRunState& RunStateOf(VectorWindow& w);

void Acceleration2DKind(VectorWindow& w, int16_t message);
void Acceleration3DKind(VectorWindow& w, int16_t message);
void ProjectileMotionKind(VectorWindow& w, int16_t message);
void CrossProductsKind(VectorWindow& w, int16_t message);
void ForcesKind(VectorWindow& w, int16_t message);

// The least real time a step of a run takes, in seconds: the ball moves at the pace of
// the time it shows, for the first RunPacedSeconds of real time of the run.
inline constexpr double RunStepSeconds = 0.05;
inline constexpr double RunPacedSeconds = 10.0;

}  // namespace arrowlab
