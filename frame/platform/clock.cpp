/*
 * Sends time queries and waits to the installed clock source, or to a built-in one based on
 * QElapsedTimer and the Qt event loop. The free functions look the source up on each call, so a
 * replacement takes effect from the next call on.
 */
#include "clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <thread>

namespace frame::platform {
namespace {

class SystemClock final : public ClockSource {
public:
    SystemClock() { timer_.start(); }
    double now() override { return static_cast<double>(timer_.nsecsElapsed()) / 1e9; }
    void waitForEvents(int maxMs) override
    {
        // A timer wakes the blocked dispatcher when nothing else arrives in time.
        QTimer wake;
        wake.setSingleShot(true);
        wake.start(maxMs < 0 ? 0 : maxMs);
        // Returns after the first batch of events, which may be well before maxMs; callers waiting
        // for a set time must check the clock again.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    void sleep(int ms) override
    {
        if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }

private:
    QElapsedTimer timer_;  // monotonic: unaffected by midnight or clock changes
};

ClockSource* installed = nullptr;

}  // namespace

ClockSource& clock()
{
    // Starts counting at the first call of clock(), even when another source is installed.
    static SystemClock system;
    return installed ? *installed : system;
}

void setClockSource(ClockSource* source) { installed = source; }

double ClockSeconds() { return clock().now(); }
void WaitForEvents(int maxMs) { clock().waitForEvents(maxMs); }
void SleepMs(int ms) { clock().sleep(ms); }

void LetEventsRun() { QCoreApplication::processEvents(); }

}  // namespace frame::platform
