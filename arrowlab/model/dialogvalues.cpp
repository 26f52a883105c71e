/*
 * Converts field text to colour parts, and numbers to Singles or field text. The functions keep no
 * state, and both formatters pass NaN and infinity on to FormatValue.
 */
#include "dialogvalues.h"

#include "numbers.h"
#include "shellvalues.h"
#include "vectext.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace arrowlab {

ColorTriple SplitColorHex(frame::ColorRef color)
{
    // For 0x30201 the text is "30201": red takes "01", green "02" and blue the lone "3". Digits
    // beyond the sixth are ignored.
    QString hex = QString::number(static_cast<uint32_t>(color), 16).toUpper();
    // The next part: the last two digits, then the text less those two (empty once
    // fewer than three digits were left).
    auto takePart = [&hex]() -> int16_t {
        if (hex.isEmpty()) return 0;
        const int16_t part = static_cast<int16_t>(vecmath::HexToNumber(hex.right(2)));
        hex = hex.size() < 3 ? QString() : hex.left(hex.size() - 2);
        return part;
    };
    ColorTriple c;
    c.R = takePart();
    c.G = takePart();
    c.B = takePart();
    return c;
}

int PreviewColorPart(const QString& text) { return ColorPartHeld(frame::Val(text)); }

frame::ColorRef PreviewColor(const QString& red, const QString& green, const QString& blue)
{
    return frame::RGB(PreviewColorPart(red), PreviewColorPart(green), PreviewColorPart(blue));
}

float ToSingleHeld(double value)
{
    // The clamp must precede the cast, since converting a double outside float's range is
    // undefined. NaN would pass through the clamp unchanged, so it is answered first.
    constexpr double most = std::numeric_limits<float>::max();
    if (std::isnan(value)) return 0.0f;
    return static_cast<float>(std::clamp(value, -most, most));
}

QString TooLargeFieldText(const QString& field) { return field + QStringLiteral(" is too large."); }

QString FormatMagnitude(double value)
{
    if (!std::isfinite(value)) return FormatValue(value);
    // Halves away from zero at the sixth decimal, as the number format rounds.
    const double scaled = std::floor(std::fabs(value) * 1e6 + 0.5);
    // Below 9e15 the scaled value is still an exact whole number in a double; larger magnitudes
    // skip the scaling.
    QString text = scaled < 9e15 ? QString::number(scaled / 1e6, 'f', 6) : QString::number(std::fabs(value), 'f', 6);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.startsWith(QStringLiteral("0."))) text.remove(0, 1);
    // A negative value that rounds to nothing, such as -0.0000001, gets no minus sign.
    const bool negative = value < 0 && text != QStringLiteral(".");
    return negative ? QLatin1Char('-') + text : text;
}

QString DoubleToText(double value)
{
    // Also catches negative zero, which would otherwise be written "-0".
    if (value == 0.0) return QStringLiteral("0");
    if (!std::isfinite(value)) return FormatValue(value);
    QString text = QString::number(value, 'g', 15);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e >= 0) text[e] = QLatin1Char('E');
    return text;
}

}  // namespace arrowlab
