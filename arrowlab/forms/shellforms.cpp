#include "shellforms.h"

namespace arrowlab {

void LoadHiddenForms() {}

}  // namespace arrowlab
