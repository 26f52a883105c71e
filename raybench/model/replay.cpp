/*
 * Redraws a logged run by reading the entries "To1", "To2" and so on and handing each segment to
 * the caller's hooks. The last step may have no entry because the ray left the workspace;
 * SavedRunReplay then asks SavedRunWayOut for a direction, found by tracing the run again on a
 * private canvas. The file supplies only the log and ExperimentScene the objects, so the scene
 * must already hold the objects of that run.
 */
#include "replay.h"

#include "dialogs.h"
#include "expfile.h"
#include "inifile.h"
#include "numbers.h"
#include "raystep.h"
#include "scene.h"
#include "scenedraw.h"

#include <cmath>

namespace raybench {
namespace {

const QString kRun = QStringLiteral("Running Experiment");
// How far a traced hit may lie from the logged one (which has 7 significant digits).
constexpr double kTraceSlack = 0.05;

bool readPoint(const QString& file, int32_t k, float& x, float& y)
{
    return ParsePointText(ReadBufferedText(kRun, QStringLiteral("To") + QString::number(k), QString(), file, 36), x, y);
}

std::optional<float> readNumber(const QString& file, const QString& key)
{
    // An absent key yields the empty default and so nullopt, which keeps it apart from a logged
    // coordinate of 0.
    const QString text = frame::ReadIniString(kRun, key, QString(), file);
    if (text.isEmpty()) return std::nullopt;
    return static_cast<float>(frame::Val(text));
}

}  // namespace

std::optional<QPointF> SavedRunWayOut(const QString& file, QSize workspace)
{
    const int32_t n = frame::ReadIniInt(kRun, QStringLiteral("NumberIterations"), 0, file);
    if (n <= 0 || workspace.isEmpty()) return std::nullopt;
    const auto x1 = readNumber(file, QStringLiteral("InitialLightRayX1"));
    const auto y1 = readNumber(file, QStringLiteral("InitialLightRayY1"));
    const auto x2 = readNumber(file, QStringLiteral("InitialLightRayX2"));
    const auto y2 = readNumber(file, QStringLiteral("InitialLightRayY2"));
    if (!x1 || !y1 || !x2 || !y2) return std::nullopt;
    // The run as it was drawn: the scene, its red segments, the outlines every 120 steps;
    // the media are told by these colours.
    const ExperimentSceneRecord& scene = ExperimentScene();
    frame::Canvas canvas(workspace, SceneColors::Background);
    DrawScene(canvas, scene);
    CanvasRaySurface surface(canvas);
    float sx = *x1, sy = *y1, nx = *x2, ny = *y2;
    std::optional<QPointF> out;
    RayStepSetup setup{scene, scene.MainRefractionIndex, 200.0f, {}, {}, {}};
    setup.onEscape = [&](float ax, float ay, float ex, float ey) { out = QPointF(ex - ax, ey - ay); };
    for (int32_t i = 1; i <= n; ++i) {
        // Red segments can cover outline pixels that later steps read, so the outlines are
        // restored before the step, at the same counts as in SavedRunReplay.
        if (i % 120 == 0) DrawObjectOutlines(canvas, scene);
        // Leaving before step n contradicts the log: with n = 50, a ray that leaves at step 49
        // gives nothing.
        if (RayStep(setup, RayState{sx, sy, nx, ny}, surface) == RayStepResult::Left) return i == n ? out : std::nullopt;
        float lx = 0.0f, ly = 0.0f;
        // An entry that can't be read is passed over, so a gap in the log doesn't end the trace.
        if (readPoint(file, i, lx, ly) && std::hypot(double(lx) - sx, double(ly) - sy) > kTraceSlack) return std::nullopt;
    }
    return std::nullopt;  // the ray did not leave at the run's last step
}

ReplayEnd SavedRunReplay(const QString& file, const ReplayHooks& hooks)
{
    float x = 0.0f, y = 0.0f;
    const bool haveStart = ParsePointText(ReadBufferedText(kRun, QStringLiteral("Start"), QString(), file, 36), x, y);
    const int32_t n = frame::ReadIniInt(kRun, QStringLiteral("NumberIterations"), 0, file);
    if (n <= 0) {
        frame::MsgBox(QStringLiteral("Part of the saved experiment is corrupt. Raybench is unable to restore original experiment."),
                      frame::vbInformation | frame::vbSystemModal, QStringLiteral("Raybench"));
        return ReplayEnd::Corrupt;
    }
    // Without a readable Start the first hit only sets the position, and drawing begins with the
    // second.
    bool havePrevious = haveStart;
    for (int32_t i = 1; i <= n; ++i) {
        if (hooks.status)
            hooks.status(QStringLiteral("Re-Playing Experiment... Press 'Esc' to Stop. Iteration #") + QString::number(i) +
                         QStringLiteral(" out of ") + QString::number(n));
        if (i % 120 == 0) {
            if (i % 240 == 0 && hooks.askClearRays && hooks.askClearRays() && hooks.redrawScene) hooks.redrawScene();
            if (hooks.redrawOutlines) hooks.redrawOutlines();
        }
        float nx = 0.0f, ny = 0.0f;
        const bool have = readPoint(file, i, nx, ny);
        if (have) {
            // x and y stay at the last readable hit, so the next line spans a gap: with To3
            // missing, step 4 draws from hit 2 to hit 4.
            if (havePrevious && hooks.drawRay) hooks.drawRay(x, y, nx, ny);
            x = nx;
            y = ny;
            havePrevious = true;
        } else if (i == n && havePrevious && hooks.drawRay) {
            // The step at which the ray left: drawn from the last hit out past every edge.
            if (const auto d = SavedRunWayOut(file, hooks.workspace)) {
                const double length = std::hypot(d->x(), d->y());
                // Scales the way out to 2 x (width + height) pixels, which exceeds the diagonal:
                // for 800 x 600 that is 2800 against 1000, so a direction 200 long is multiplied
                // by 14.
                const double beyond = 2.0 * (hooks.workspace.width() + hooks.workspace.height()) / length;
                hooks.drawRay(x, y, static_cast<float>(x + beyond * d->x()), static_cast<float>(y + beyond * d->y()));
            }
        }
        // The pause comes first so that a key press can be handled before the stop flag is read. A
        // stop at step n returns Stopped, not Complete.
        if (hooks.pause) hooks.pause();
        if (hooks.takeStopRequest && hooks.takeStopRequest()) return ReplayEnd::Stopped;
    }
    return ReplayEnd::Complete;
}

}  // namespace raybench
