#pragma once
// What the planetary system needs of the window that shows it: the persistent drawing in
// the window's user scale (Sun at the origin, y up, one unit per pixel), the picture
// elements of the planets (element 0 holds the Sun), the two labels, the Planets menu and
// the animation timer. The window implements it; headless tests use a small fake.

#include "colors.h"

#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace frame {
class Canvas;
}

namespace orbitary {

class OrbitaryHost {
public:
    virtual ~OrbitaryHost() = default;

    virtual frame::Canvas& Surface() = 0;
    // The picture of an icon resource (200 is the Sun, 201 to 209 the planets); a null
    // image for an icon that has none.
    virtual QImage IconPicture(int16_t icon) const = 0;

    // Picture elements. Loading an element that exists already keeps it; a loaded
    // element shows the icon's picture and starts invisible and disabled.
    virtual void LoadPicture(int16_t element, int16_t icon) = 0;
    virtual void UnloadPicture(int16_t element) = 0;
    virtual bool PictureLoaded(int16_t element) const = 0;
    // Visible and enabled, or invisible and disabled.
    virtual void SetPictureShown(int16_t element, bool shown) = 0;
    virtual bool PictureShown(int16_t element) const = 0;
    // Size in window units, and a move of its top-left corner in window units.
    virtual QSizeF PictureSize(int16_t element) const = 0;
    virtual void MovePicture(int16_t element, float left, float top) = 0;
    // Front or back of the window's z-order.
    virtual void SetPictureOnTop(int16_t element, bool front) = 0;

    virtual void ShowCurrentDate(const QString& text) = 0;
    virtual void ShowViewpoint(const QString& text) = 0;
    // The Planets menu holds one item per view name; none leaves "(No Views)".
    virtual void SetViewItems(const QStringList& names) = 0;
    virtual void CheckViewItem(int16_t view) = 0;
    virtual void EnableAnimation() = 0;
};

}  // namespace orbitary
