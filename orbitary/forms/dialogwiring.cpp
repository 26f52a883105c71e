/*
 * Hands the main window two callbacks, one for the settings dialog and one for the information
 * window. Both share one shell adapter through a shared pointer, so it lives as long as a callback
 * holds it. Without a solar system neither opens anything.
 */
#include "dialogwiring.h"

#include "orbitary.h"
#include "orbitaryshell.h"
#include "properties.h"
#include "showinfo.h"

#include <QPointer>
#include <QTabWidget>

#include <memory>

namespace orbitary {
namespace {

// The main window seen through the dialogs' shell interface.
class WindowShell : public OrbitaryShell {
public:
    explicit WindowShell(Orbitary& window) : window_(&window) {}

    clsSolar* System() const override { return window_ ? window_->System() : nullptr; }
    int AnimationInterval() const override { return window_ ? window_->timerOrbitary->Interval() : 0; }
    void SetAnimationInterval(int ms) override
    {
        if (window_) window_->timerOrbitary->SetInterval(ms);
    }
    QWidget* ShellWindow() const override { return window_.data(); }

private:
    // Turns null when the window is destroyed; the accessors then answer null or 0.
    QPointer<Orbitary> window_;
};

}  // namespace

void InstallDialogs(Orbitary& window)
{
    auto shell = std::make_shared<WindowShell>(window);
    // The window suspends its timer around this; the dialog goes with every way out.
    window.SetSettingsDialog([shell, &window](int tab) {
        if (!shell->System()) return;
        // exec runs its own event loop, in which the parent may be destroyed and take the dialog
        // along. The guarded pointer is then null, and deleting null does nothing.
        QPointer<Properties> dialog = new Properties(*shell, &window);
        dialog->sstabProperties->setCurrentIndex(tab);
        dialog->exec();
        delete dialog.data();
    });
    window.SetInformationWindow([shell](int tab, int16_t planet) {
        if (!shell->System()) return;
        ShowInfo::Open(*shell, tab, planet);
    });
}

}  // namespace orbitary
