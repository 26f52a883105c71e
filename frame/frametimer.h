#pragma once
// A window's timer as the programs use it: enabled or not, with an interval in
// milliseconds, where an interval of 0 means no ticks at all (a bare QTimer of interval 0
// would tick on every turn of the event loop). Enabled and interval are independent: a
// timer enabled at interval 0 stays enabled and starts ticking when it gets an interval.

#include <QObject>
#include <QTimer>

namespace frame {

class FrameTimer : public QObject {
    Q_OBJECT

public:
    explicit FrameTimer(QObject* parent = nullptr);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    int Interval() const { return interval_; }
    // Below 0 counts as 0.
    void SetInterval(int ms);
    // True when ticks are coming: enabled with an interval above 0.
    bool Ticking() const { return timer_.isActive(); }

signals:
    void Timer();

private:
    void apply();

    QTimer timer_;
    bool enabled_ = false;
    int interval_ = 0;
};

}  // namespace frame
