#pragma once
// Colour texts of the data files and tutorial scripts: "(" + red + "," + green + "," +
// blue + ")", decimal parts.

#include "colors.h"

#include <QString>

#include <optional>

namespace frame {

// red + 256 * green + 65536 * blue of the text, each part read as a number and rounded
// to a 16-bit integer; the parts are not limited to 0..255. The first character is
// skipped whatever it is, and so is the last one of the blue part. Nothing when the text
// has fewer than two commas or a part does not fit.
std::optional<ColorRef> ParseColor(const QString& text);

}  // namespace frame
