/*
 * Ties menu items and popup entries to the windows and dialogs that serve them. Calling a getter
 * opens nothing: it hands back a callable for the receiver to run later, and none of those
 * returned here is empty.
 */
#include "shellcommands.h"

#include "chviewpoint.h"
#include "frmapply3d.h"
#include "frmoptions.h"
#include "movevector.h"
#include "runtutorial.h"
#include "scalarm.h"
#include "selectapp.h"
#include "tutorial.h"
#include "twovectoroperations.h"
#include "vectorprop.h"
#include "windowprop.h"

namespace arrowlab {

MenuCommand NewApplicationCommand() { return &NewApplication; }
MenuCommand TutorialCommand() { return RunTutorial; }
// MenuCommand takes no arguments, so a lambda fixes the operation for the routine these four
// commands share.
MenuCommand AngleBetweenCommand() { return [] { RunTwoVectorOperation(TwoVectorOperation::AngleBetween); }; }
MenuCommand ComponentsAlongCommand() { return [] { RunTwoVectorOperation(TwoVectorOperation::ComponentsAlong); }; }
MenuCommand CrossProductsCommand() { return [] { RunTwoVectorOperation(TwoVectorOperation::CrossProducts); }; }
MenuCommand DotProductsCommand() { return [] { RunTwoVectorOperation(TwoVectorOperation::DotProducts); }; }
MenuCommand OptionsCommand() { return ShowOptions; }

MenuCommand VectorPropertiesDialog() { return ShowVectorProp; }
MenuCommand MoveVectorDialog() { return ShowMoveVector; }
MenuCommand ScalarMultipleDialog() { return ShowScalarM; }
MenuCommand WindowPropertiesDialog() { return ShowWindowProp; }
MenuCommand ChangeViewpointDialog() { return ShowChViewPoint; }

std::function<VectorWindow*()> New3DWindowFactory()
{
    // Every call makes a new window with no parent passed, which leaves its ownership to the
    // caller.
    return [] { return new frmApply3d; };
}

void InitTutorialTables() { InitTutorialTitles(); }

}  // namespace arrowlab
