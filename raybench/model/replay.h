#pragma once
// The replay of a run saved in an experiment file: the rays drawn again, step by step,
// from the file's [Running Experiment] section.

#include "pacing.h"

#include <QString>

#include <functional>

namespace raybench {

struct ReplayHooks {
    std::function<void(const QString&)> status;  // the status label, as given
    std::function<bool()> askClearRays;          // the question every 240 steps: true to clear
    std::function<void()> redrawScene;
    std::function<void()> redrawOutlines;        // every 120 steps
    std::function<void(float x1, float y1, float x2, float y2)> drawRay;
    std::function<void()> pause;                  // lets events run for a moment
    std::function<bool()> takeStopRequest;        // true (and cleared) after Esc
};

enum class ReplayEnd { Complete, Corrupt, Stopped };

// Replays the run saved in file. A missing or unreadable entry draws nothing for its
// step (a run whose ray left the workspace has no entry for its last step).
ReplayEnd SavedRunReplay(const QString& file, const ReplayHooks& hooks);

}  // namespace raybench
