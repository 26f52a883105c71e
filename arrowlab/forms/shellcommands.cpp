#include "shellcommands.h"

#include "runtutorial.h"
#include "tutorial.h"

namespace arrowlab {

MenuCommand NewApplicationCommand() { return {}; }
MenuCommand TutorialCommand() { return RunTutorial; }
MenuCommand AngleBetweenCommand() { return {}; }
MenuCommand ComponentsAlongCommand() { return {}; }
MenuCommand CrossProductsCommand() { return {}; }
MenuCommand DotProductsCommand() { return {}; }
MenuCommand OptionsCommand() { return {}; }

void InitTutorialTables() { InitTutorialTitles(); }

}  // namespace arrowlab
