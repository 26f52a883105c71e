#pragma once
// The pictures of the move-axis buttons: a normal and a pressed look for each of the four
// directions. Buttons 0 and 1 (the ends of the x axis) are upright, 16 x 23 pixels;
// buttons 2 and 3 (the ends of the y axis) lie, 23 x 16 pixels.

#include <QPixmap>

namespace arrowlab {

// Picture 2i is button i's normal look, 2i + 1 its pressed look (0 to 7).
QPixmap MoveButtonPicture(int picture);

}  // namespace arrowlab
