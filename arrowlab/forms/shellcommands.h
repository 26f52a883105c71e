#pragma once
// The main-menu commands whose windows and dialogs live in files of their own. Each
// returns the command to run, or an empty function while its window is not built; the
// main window keeps the menu item of an empty command disabled. Switching a command on
// is one line here.

#include <functional>

class QWidget;

namespace arrowlab {

class VectorWindow;

using MenuCommand = std::function<void()>;

MenuCommand NewApplicationCommand();  // Select Application, then a new vector window
MenuCommand TutorialCommand();        // the built-in tutorial (both menu items)
MenuCommand AngleBetweenCommand();
MenuCommand ComponentsAlongCommand();
MenuCommand CrossProductsCommand();
MenuCommand DotProductsCommand();
MenuCommand OptionsCommand();  // the Options dialog

// The modal dialogs of the vector windows' popups, each shown for the current exchange
// values (state.h); empty while the dialog is not built.
MenuCommand VectorPropertiesDialog();  // VectorProp: SelectedVector, DialogMode
MenuCommand MoveVectorDialog();        // MoveVector: VectorA
MenuCommand ScalarMultipleDialog();    // ScalarM: ScalarFactor
MenuCommand WindowPropertiesDialog();  // WindowProp: WindowSettings, DialogResult
MenuCommand ChangeViewpointDialog();   // ChViewPoint: DialogValues, PopupResult

// Makes a 3D vector window for the kind DialogResult + 1; empty while it is not built.
std::function<VectorWindow*()> New3DWindowFactory();

// Start-up's table step for the tutorial's lesson titles.
void InitTutorialTables();

}  // namespace arrowlab
