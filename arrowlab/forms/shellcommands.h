#pragma once
// The main-menu commands whose windows and dialogs live in files of their own. Each
// returns the command to run, or an empty function while its window is not built; the
// main window keeps the menu item of an empty command disabled. Switching a command on
// is one line here.

#include <functional>

namespace arrowlab {

using MenuCommand = std::function<void()>;

MenuCommand NewApplicationCommand();  // Select Application, then a new vector window
MenuCommand TutorialCommand();        // the built-in tutorial (both menu items)
MenuCommand AngleBetweenCommand();
MenuCommand ComponentsAlongCommand();
MenuCommand CrossProductsCommand();
MenuCommand DotProductsCommand();
MenuCommand OptionsCommand();  // the Options dialog

// Start-up's table step for the tutorial's lesson titles.
void InitTutorialTables();

}  // namespace arrowlab
