#include "shellforms.h"

#include "pmenu.h"

namespace arrowlab {

// The move-axis pictures are drawn on demand (movebuttons.h); the popups are made here.
void LoadHiddenForms() { Popups(); }

}  // namespace arrowlab
