#pragma once
// The built-in tutorial from the menu: screen check, the data file validated and decoded
// into a temporary copy, the chooser and the page window in turn, then the clean-up.

namespace arrowlab {

void RunTutorial();

}  // namespace arrowlab
