#pragma once
// The player's own window routines.

class QWidget;

namespace coachpad {

// The program's icon on the form.
void SetFormIcon(QWidget* form);
// Width and height of the screen area not taken by task bars, in twips.
double UsableScreenWidth();
double UsableScreenHeight();
// Centres the form in the usable screen area.
void CenterFormInUsableArea(QWidget* form);

}  // namespace coachpad
