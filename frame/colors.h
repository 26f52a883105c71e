#pragma once
// Colour numbers as the programs store and compare them: red + 256 * green + 65536 * blue
// (0x00BBGGRR), so &H800000 is dark blue. Qt's QRgb is 0xAARRGGBB; every conversion
// between the two goes through these helpers and nowhere else.

#include <QColor>
#include <QRgb>

#include <algorithm>
#include <cstdint>

namespace frame {

using ColorRef = int32_t;

// The programs' RGB(): each part is limited to 0..255.
constexpr ColorRef RGB(int red, int green, int blue)
{
    return static_cast<ColorRef>(std::clamp(red, 0, 255) | (std::clamp(green, 0, 255) << 8) |
                                 (std::clamp(blue, 0, 255) << 16));
}

constexpr int RedOf(ColorRef c) { return c & 0xFF; }
constexpr int GreenOf(ColorRef c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(ColorRef c) { return (c >> 16) & 0xFF; }

// Opaque Qt colour of a colour number; bits above the blue byte are ignored.
constexpr QRgb ToQRgb(ColorRef c)
{
    return 0xFF000000u | (static_cast<QRgb>(RedOf(c)) << 16) | (static_cast<QRgb>(GreenOf(c)) << 8) |
           static_cast<QRgb>(BlueOf(c));
}

// Colour number of a Qt colour; alpha is dropped.
constexpr ColorRef FromQRgb(QRgb rgb)
{
    return RGB(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
               static_cast<int>(rgb & 0xFF));
}

inline QColor ToQColor(ColorRef c) { return QColor::fromRgb(ToQRgb(c)); }
inline ColorRef FromQColor(const QColor& color) { return FromQRgb(color.rgb()); }

}  // namespace frame
