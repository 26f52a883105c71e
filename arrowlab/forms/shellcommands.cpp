#include "shellcommands.h"

#include "runtutorial.h"
#include "selectapp.h"
#include "tutorial.h"

namespace arrowlab {

MenuCommand NewApplicationCommand() { return &NewApplication; }
MenuCommand TutorialCommand() { return RunTutorial; }
MenuCommand AngleBetweenCommand() { return {}; }
MenuCommand ComponentsAlongCommand() { return {}; }
MenuCommand CrossProductsCommand() { return {}; }
MenuCommand DotProductsCommand() { return {}; }
MenuCommand OptionsCommand() { return {}; }

MenuCommand VectorPropertiesDialog() { return {}; }
MenuCommand MoveVectorDialog() { return {}; }
MenuCommand ScalarMultipleDialog() { return {}; }
MenuCommand WindowPropertiesDialog() { return {}; }
MenuCommand ChangeViewpointDialog() { return {}; }

std::function<VectorWindow*()> New3DWindowFactory() { return {}; }

void InitTutorialTables() { InitTutorialTitles(); }

}  // namespace arrowlab
