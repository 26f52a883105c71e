#pragma once
// Gives the main window its settings dialog and information window: the one place that
// knows both the window and the two dialogs.

namespace orbitary {

class Orbitary;

void InstallDialogs(Orbitary& window);

}  // namespace orbitary
