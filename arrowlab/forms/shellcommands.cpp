#include "shellcommands.h"

namespace arrowlab {

MenuCommand NewApplicationCommand() { return {}; }
MenuCommand TutorialCommand() { return {}; }
MenuCommand AngleBetweenCommand() { return {}; }
MenuCommand ComponentsAlongCommand() { return {}; }
MenuCommand CrossProductsCommand() { return {}; }
MenuCommand DotProductsCommand() { return {}; }
MenuCommand OptionsCommand() { return {}; }

void InitTutorialTables() {}

}  // namespace arrowlab
