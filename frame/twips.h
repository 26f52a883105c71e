#pragma once
// Placing controls by their designed places and sizes, given in twips.

#include "platform/windows.h"

#include <QWidget>

namespace frame {

inline void PlaceTwips(QWidget* w, int left, int top, int width, int height)
{
    using namespace platform;
    w->setGeometry(TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(width), TwipsToPixelsY(height));
}

inline void MoveTwips(QWidget* w, int left, int top)
{
    using namespace platform;
    w->move(TwipsToPixelsX(left), TwipsToPixelsY(top));
}

inline int LeftTwips(const QWidget* w) { return platform::PixelsToTwipsX(w->x()); }
inline int TopTwips(const QWidget* w) { return platform::PixelsToTwipsY(w->y()); }
inline int WidthTwips(const QWidget* w) { return platform::PixelsToTwipsX(w->width()); }
inline int HeightTwips(const QWidget* w) { return platform::PixelsToTwipsY(w->height()); }

// A fixed-dialog form has no resizable border; its client area is its designed outer
// size less a caption and border of this many twips.
constexpr int DialogFrameWidthTwips = 90;
constexpr int DialogFrameHeightTwips = 405;

// Sizes a fixed dialog by its designed outer size.
inline void SetDesignedOuterSize(QWidget* form, int widthTwips, int heightTwips)
{
    using namespace platform;
    form->resize(TwipsToPixelsX(widthTwips - DialogFrameWidthTwips),
                 TwipsToPixelsY(heightTwips - DialogFrameHeightTwips));
}

}  // namespace frame
