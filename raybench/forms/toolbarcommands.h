#pragma once
// What the toolbar's buttons do. The buttons that repeat a menu command trigger that
// menu item of the main window by its name, so a button and its menu item always do the
// same.

namespace raybench {

// Runs the command of toolbar button index (0 to 16).
void ToolbarCommand(int index);
// The name of the main window's menu item that button index triggers, or nullptr for
// the help button and numbers outside the toolbar.
const char* ToolbarMenuItem(int index);

}  // namespace raybench
