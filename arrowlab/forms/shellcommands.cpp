#include "shellcommands.h"

<<<<<<< HEAD
#include "runtutorial.h"
#include "tutorial.h"

namespace arrowlab {

MenuCommand NewApplicationCommand() { return {}; }
MenuCommand TutorialCommand() { return RunTutorial; }
=======
#include "selectapp.h"

namespace arrowlab {

MenuCommand NewApplicationCommand() { return &NewApplication; }
MenuCommand TutorialCommand() { return {}; }
>>>>>>> 01e1eed
MenuCommand AngleBetweenCommand() { return {}; }
MenuCommand ComponentsAlongCommand() { return {}; }
MenuCommand CrossProductsCommand() { return {}; }
MenuCommand DotProductsCommand() { return {}; }
MenuCommand OptionsCommand() { return {}; }

<<<<<<< HEAD
void InitTutorialTables() { InitTutorialTitles(); }
=======
MenuCommand VectorPropertiesDialog() { return {}; }
MenuCommand MoveVectorDialog() { return {}; }
MenuCommand ScalarMultipleDialog() { return {}; }
MenuCommand WindowPropertiesDialog() { return {}; }
MenuCommand ChangeViewpointDialog() { return {}; }

std::function<VectorWindow*()> New3DWindowFactory() { return {}; }

void InitTutorialTables() {}
>>>>>>> 01e1eed

}  // namespace arrowlab
