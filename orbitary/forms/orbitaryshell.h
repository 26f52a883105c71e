#pragma once
// What the settings dialog and the information window need of the main window: the
// system object it shows, its animation timer's interval, and the window itself as the
// owner of the information window. The dialogs never touch the pause state: the main
// window suspends its timer around the settings dialog and gives it back afterwards.

class QWidget;

namespace orbitary {

class clsSolar;

class OrbitaryShell {
public:
    virtual ~OrbitaryShell() = default;

    // The running system; null until start-up has created it.
    virtual clsSolar* System() const = 0;
    // Milliseconds between two ticks; 0 means no ticks at all (time stopped).
    virtual int AnimationInterval() const = 0;
    virtual void SetAnimationInterval(int ms) = 0;
    virtual QWidget* ShellWindow() const = 0;
};

}  // namespace orbitary
