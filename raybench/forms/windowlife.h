#pragma once
// Keeps a window alive while one of its handlers is still on the stack: handlers of the
// Experimenter and the Run Window wait in loops that let events run, and a close that
// arrives meanwhile must not free the window under them. A close then only hides the
// window; it is deleted when the outermost handler has returned.

#include <QPointer>
#include <QWidget>

namespace raybench {

class WindowLife {
public:
    // window: what is deleted (the MDI subwindow). Its delete-on-close is taken over.
    void attach(QWidget* window);

    // Held by every handler that may let events run.
    class Busy {
    public:
        explicit Busy(WindowLife& life) : life_(life) { ++life_.depth_; }
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        WindowLife& life_;
    };

    // The window was closed: deleted now when no handler runs, else when the last ends.
    void closed();
    bool busy() const { return depth_ > 0; }

private:
    QPointer<QWidget> window_;
    int depth_ = 0;
    bool pendingDelete_ = false;
};

}  // namespace raybench
