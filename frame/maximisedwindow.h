#pragma once
// A program's main window that runs maximised: its own maximise, and its answer when the
// user makes it a normal window (a window manager's restore, a resize of the normal window).
// Both go through the window manager, which answers some time later: until the answer has
// arrived, the events of the change are the window's own and ask nothing.

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace frame {

class MaximisedMainWindow final : public QObject {
public:
    // userRestored runs when the user has made the window normal and says whether it stays
    // so (true: it is fitted on the screen) or is maximised again (false). Without it, a
    // window restored from maximised stays normal and is fitted, and nothing is asked.
    explicit MaximisedMainWindow(QWidget* window, std::function<bool()> userRestored = {});

    // The window's own maximise: its normal geometry becomes three quarters of the usable
    // area, centred (or what it had, fitted on the screen, when that is smaller), so that a
    // restore brings back a window smaller than the screen and the window never asks for
    // the monitor's size, which window managers of the GNOME lineage take as a request for
    // fullscreen; then it asks to be maximised, de-minimised.
    void Maximise();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Pending { None, Maximised, Fitted };
    bool screenSized() const;
    void keepNormal();
    void fit();
    void takeAreaWithoutManager();

    QPointer<QWidget> window_;
    std::function<bool()> userRestored_;
    Pending pending_ = Pending::None;
    bool asking_ = false;
    bool maximisedBeforeMinimised_ = false;  // maximised the last time it was not minimised
};

}  // namespace frame
