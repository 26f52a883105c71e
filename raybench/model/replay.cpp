/*
 * Steps through the numbered end points of a saved run and joins each to the last known point
 * through the caller's hooks. Each hook is tested before use, so a caller may leave any of them
 * empty.
 */
#include "replay.h"

#include "dialogs.h"
#include "expfile.h"
#include "inifile.h"

namespace raybench {
namespace {
const QString kRun = QStringLiteral("Running Experiment");
}

ReplayEnd SavedRunReplay(const QString& file, const ReplayHooks& hooks)
{
    float x = 0.0f, y = 0.0f;
    const bool haveStart = ParsePointText(ReadBufferedText(kRun, QStringLiteral("Start"), QString(), file, 36), x, y);
    const int32_t n = frame::ReadIniInt(kRun, QStringLiteral("NumberIterations"), 0, file);
    // A missing count reads as 0 and ends here too, before any hook is called.
    if (n <= 0) {
        frame::MsgBox(QStringLiteral("Part of the saved experiment is corrupt. Raybench is unable to restore original experiment."),
                      frame::vbInformation | frame::vbSystemModal, QStringLiteral("Raybench"));
        return ReplayEnd::Corrupt;
    }
    // Without a readable start, the first readable point draws nothing and only becomes the start
    // of the next ray.
    bool havePrevious = haveStart;
    for (int32_t i = 1; i <= n; ++i) {
        if (hooks.status)
            hooks.status(QStringLiteral("Re-Playing Experiment... Press 'Esc' to Stop. Iteration #") + QString::number(i) +
                         QStringLiteral(" out of ") + QString::number(n));
        if (i % 120 == 0) {
            // Step 120 redraws only the outlines; step 240 first asks, and a yes redraws the scene
            // before the outlines.
            if (i % 240 == 0 && hooks.askClearRays && hooks.askClearRays() && hooks.redrawScene) hooks.redrawScene();
            if (hooks.redrawOutlines) hooks.redrawOutlines();
        }
        float nx = 0.0f, ny = 0.0f;
        const bool have =
            ParsePointText(ReadBufferedText(kRun, QStringLiteral("To") + QString::number(i), QString(), file, 36), nx, ny);
        if (have) {
            if (havePrevious && hooks.drawRay) hooks.drawRay(x, y, nx, ny);
            x = nx;
            y = ny;
            havePrevious = true;
        }
        if (hooks.pause) hooks.pause();
        // Tested after the pause, so a stop requested while it lasts takes effect before the next
        // step.
        if (hooks.takeStopRequest && hooks.takeStopRequest()) return ReplayEnd::Stopped;
    }
    return ReplayEnd::Complete;
}

}  // namespace raybench
