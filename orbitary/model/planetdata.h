#pragma once
// Colour texts of the planetary data files: "(" + red + "," + green + "," + blue + ")".

#include "colors.h"

#include <QString>

#include <optional>

namespace orbitary {

// red + 256 * green + 65536 * blue of the text. The first character is skipped whatever
// it is, and so is the last one of the blue part. Nothing when the text has fewer than
// two commas or a part does not fit.
std::optional<frame::ColorRef> ParseColor(const QString& text);

// The file kind named in the data files' header.
inline constexpr char PlanetDataFileID[] = "Orbitary Planetary Data File";

}  // namespace orbitary
