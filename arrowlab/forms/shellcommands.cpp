#include "shellcommands.h"

#include "frmoptions.h"
#include "runtutorial.h"
#include "tutorial.h"
#include "twovectoroperations.h"

namespace arrowlab {

MenuCommand NewApplicationCommand() { return {}; }
MenuCommand TutorialCommand() { return RunTutorial; }
MenuCommand AngleBetweenCommand() { return [] { RunTwoVectorOperation(TwoVectorOperation::AngleBetween); }; }
MenuCommand ComponentsAlongCommand() { return [] { RunTwoVectorOperation(TwoVectorOperation::ComponentsAlong); }; }
MenuCommand CrossProductsCommand() { return [] { RunTwoVectorOperation(TwoVectorOperation::CrossProducts); }; }
MenuCommand DotProductsCommand() { return [] { RunTwoVectorOperation(TwoVectorOperation::DotProducts); }; }
MenuCommand OptionsCommand() { return ShowOptions; }

void InitTutorialTables() { InitTutorialTitles(); }

}  // namespace arrowlab
