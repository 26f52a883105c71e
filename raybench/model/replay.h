#pragma once
// The replay of a run saved in an experiment file: the rays drawn again, step by step,
// from the file's [Running Experiment] section.

#include "pacing.h"

#include <QSize>
#include <QString>

#include <QPointF>

#include <functional>
#include <optional>

namespace raybench {

struct ReplayHooks {
    std::function<void(const QString&)> status;  // the status label, as given
    std::function<bool()> askClearRays;          // the question every 240 steps: true to clear
    std::function<void()> redrawScene;
    std::function<void()> redrawOutlines;        // every 120 steps
    std::function<void(float x1, float y1, float x2, float y2)> drawRay;
    std::function<void()> pause;                  // lets events run for a moment
    std::function<bool()> takeStopRequest;        // true (and cleared) after Esc
    // The Experimenter's drawing area: where the ray's way out is traced and drawn to.
    QSize workspace;
};

enum class ReplayEnd { Complete, Corrupt, Stopped };

// Replays the run saved in file. A missing or unreadable entry draws nothing for its
// step, except the last: a run whose ray left the workspace has no entry for that step,
// and its way out is drawn from the last hit to beyond the workspace's edge, in the
// direction the run took (traced again from the run's first segment, which the log
// holds). A log without that segment, or one the trace does not follow, ends at its last
// hit.
ReplayEnd SavedRunReplay(const QString& file, const ReplayHooks& hooks);

// The direction in which the saved run's ray left the workspace at its last step, traced
// again over ExperimentScene on a drawing of the given size; nothing when the log lacks
// the first segment or the trace departs from the logged hits.
std::optional<QPointF> SavedRunWayOut(const QString& file, QSize workspace);

}  // namespace raybench
