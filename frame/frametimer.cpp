#include "frametimer.h"

namespace frame {

FrameTimer::FrameTimer(QObject* parent) : QObject(parent)
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &FrameTimer::Timer);
}

void FrameTimer::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    apply();
}

void FrameTimer::SetInterval(int ms)
{
    interval_ = ms < 0 ? 0 : ms;
    apply();
}

void FrameTimer::apply()
{
    if (enabled_ && interval_ > 0) {
        // Restarting an active timer would push its next tick back; change it only when needed.
        if (!timer_.isActive() || timer_.interval() != interval_) timer_.start(interval_);
    } else {
        timer_.stop();
    }
}

}  // namespace frame
