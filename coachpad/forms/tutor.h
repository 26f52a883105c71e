#pragma once
// The page window: a 600 x 440 pixel page that keeps its drawing, the Back, Main Menu
// and Next buttons in the bottom-right corner, and the control arrays that the pool
// lends from (labels, pictures and animation timers; element 0 of each the template).

#include "animation.h"
#include "canvaswidget.h"
#include "controlpool.h"

#include <QList>
#include <QPointer>
#include <QTimer>

class QLabel;
class QPushButton;

namespace coachpad {

// A timer of the page window's array: enabled while its animation runs or waits to
// start, disabled once it has finished. An interval of 0 leaves an enabled timer idle.
class PoolTimer : public QObject {
    Q_OBJECT
public:
    PoolTimer(int16_t index, QObject* parent);
    int16_t Index() const { return index_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    int Interval() const { return interval_; }
    void SetInterval(int ms);  // held within 0..65535
    QString Tag;               // the animation's script
    bool IsTicking() const { return timer_.isActive(); }

signals:
    void Timer(int16_t index);

private:
    void update();
    int16_t index_;
    bool enabled_ = false;
    int interval_ = 0;
    QTimer timer_;
};

class Tutor : public frame::CanvasWidget, public PoolHost {
    Q_OBJECT
public:
    explicit Tutor(QWidget* parent = nullptr);
    ~Tutor() override;

    QWidget* picCommands = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdMainMenu = nullptr;
    QPushButton* cmdNext = nullptr;

    // The control arrays; a null entry is an element that is not loaded.
    QList<QPointer<QLabel>> img;
    QList<QPointer<QLabel>> lbl;
    QList<QPointer<PoolTimer>> tim;
    QLabel* imgElement(int index) const;
    QLabel* lblElement(int index) const;
    PoolTimer* timElement(int index) const;

    clsControls& ControlPools() { return pools_; }

    QObject* LoadElement(int16_t kind, int16_t index) override;
    void UnloadElement(int16_t kind, int16_t index) override;

    // The shared Timer handler of the animation timers.
    void tim_Timer(int16_t index);
    const AnimationState* animationState(int index) const;

    // The Unload handler: runs once, when the window is closed or the player unloads it.
    void Unload();
    bool IsUnloaded() const { return unloaded_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    template <typename T>
    static T* element(const QList<QPointer<T>>& list, int index);
    void placeCommands();

    clsControls pools_{this};
    QList<AnimationState> animations_;  // by timer number
    bool unloaded_ = false;
};

// The player's page window while it exists.
Tutor* PageWindow();
void setPageWindow(Tutor* window);

}  // namespace coachpad
