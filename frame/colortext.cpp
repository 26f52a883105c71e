#include "colortext.h"

#include "numbers.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace frame {

std::optional<ColorRef> ParseColor(const QString& text)
{
    const qsizetype c1 = text.indexOf(QLatin1Char(','));
    if (c1 < 0) return std::nullopt;
    const qsizetype c2 = text.indexOf(QLatin1Char(','), c1 + 1);
    if (c2 < 0) return std::nullopt;
    // The characters from the second up to the first comma: none when the text starts with it.
    const auto red = ToInt16(Val(text.mid(1, std::max<qsizetype>(0, c1 - 1))));
    const auto green = ToInt16(Val(text.mid(c1 + 1, c2 - c1 - 1)));
    const QString rest = text.mid(c2 + 1);
    const auto blue = ToInt16(Val(rest.left(rest.size() - 1)));
    if (!red || !green || !blue) return std::nullopt;
    const int64_t colour = int64_t(*red) + 256 * int64_t(*green) + 65536 * int64_t(*blue);
    if (colour < std::numeric_limits<int32_t>::min() || colour > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<ColorRef>(colour);
}

}  // namespace frame
