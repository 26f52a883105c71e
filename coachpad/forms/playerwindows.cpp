/*
 * Gives forms the program's icon and centres them in the free screen area, reckoning in twips and
 * going back to pixels just for the move.
 */
#include "playerwindows.h"

#include "platform/windows.h"
#include "programicon.h"

#include <QWidget>

namespace coachpad {

using namespace frame::platform;

void SetFormIcon(QWidget* form)
{
    if (form) form->setWindowIcon(frame::ProgramIcon());
}

double UsableScreenWidth() { return static_cast<double>(UsableScreenWidthPixels()) * TwipsPerPixelX; }

double UsableScreenHeight() { return static_cast<double>(UsableScreenHeightPixels()) * TwipsPerPixelY; }

void CenterFormInUsableArea(QWidget* form)
{
    if (!form) return;
    // The outer size, title bar and borders included, so the whole window is centred.
    const QSize outer = form->frameGeometry().size();
    const double left = (UsableScreenWidth() - PixelsToTwipsX(outer.width())) / 2.0;
    const double top = (UsableScreenHeight() - PixelsToTwipsY(outer.height())) / 2.0;
    form->move(TwipsToPixelsX(left), TwipsToPixelsY(top));
}

}  // namespace coachpad
