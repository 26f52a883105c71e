#pragma once
// The program's clock and its waits. The clock counts seconds continuously from an
// arbitrary origin and never wraps (not at midnight either), so an elapsed time is
// always a plain difference.

#include <memory>

namespace frame::platform {

class ClockSource {
public:
    virtual ~ClockSource() = default;
    // Seconds on a continuous clock.
    virtual double now() = 0;
    // Blocks until an event arrives or maxMs milliseconds pass, then runs pending events.
    virtual void waitForEvents(int maxMs) = 0;
    // Blocks the thread for ms milliseconds without running events.
    virtual void sleep(int ms) = 0;
};

// The clock in use; tests replace it with a controllable one.
ClockSource& clock();
// Installs a clock (nullptr restores the system clock). Not owned.
void setClockSource(ClockSource* source);

double ClockSeconds();
void WaitForEvents(int maxMs);
void SleepMs(int ms);

// Lets pending events run once, without waiting.
void LetEventsRun();

}  // namespace frame::platform
