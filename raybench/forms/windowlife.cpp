/*
 * Closing hides the window and either queues its delete or, while Busy guards are counted, sets a
 * flag that the last guard's destructor turns into one.
 */
#include "windowlife.h"

namespace raybench {

void WindowLife::attach(QWidget* window)
{
    window_ = window;
    if (window) window->setAttribute(Qt::WA_DeleteOnClose, false);
}

WindowLife::Busy::~Busy()
{
    if (--life_.depth_ == 0 && life_.pendingDelete_) {
        life_.pendingDelete_ = false;
        if (life_.window_) life_.window_->deleteLater();
    }
}

void WindowLife::closed()
{
    if (!window_) return;
    window_->hide();
    if (depth_ > 0)
        pendingDelete_ = true;
    else
        window_->deleteLater();
}

}  // namespace raybench
