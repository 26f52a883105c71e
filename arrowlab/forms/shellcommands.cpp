#include "shellcommands.h"

#include "frmoptions.h"
#include "runtutorial.h"
#include "selectapp.h"
#include "tutorial.h"
#include "twovectoroperations.h"

namespace arrowlab {

MenuCommand NewApplicationCommand() { return &NewApplication; }
MenuCommand TutorialCommand() { return RunTutorial; }
MenuCommand AngleBetweenCommand() { return [] { RunTwoVectorOperation(TwoVectorOperation::AngleBetween); }; }
MenuCommand ComponentsAlongCommand() { return [] { RunTwoVectorOperation(TwoVectorOperation::ComponentsAlong); }; }
MenuCommand CrossProductsCommand() { return [] { RunTwoVectorOperation(TwoVectorOperation::CrossProducts); }; }
MenuCommand DotProductsCommand() { return [] { RunTwoVectorOperation(TwoVectorOperation::DotProducts); }; }
MenuCommand OptionsCommand() { return ShowOptions; }

MenuCommand VectorPropertiesDialog() { return {}; }
MenuCommand MoveVectorDialog() { return {}; }
MenuCommand ScalarMultipleDialog() { return {}; }
MenuCommand WindowPropertiesDialog() { return {}; }
MenuCommand ChangeViewpointDialog() { return {}; }

std::function<VectorWindow*()> New3DWindowFactory() { return {}; }

void InitTutorialTables() { InitTutorialTitles(); }

}  // namespace arrowlab
