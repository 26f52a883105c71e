#pragma once
// The hidden forms that start-up loads: the popup menu holder and the pictures of the
// move-axis buttons.

namespace arrowlab {

void LoadHiddenForms();

}  // namespace arrowlab
