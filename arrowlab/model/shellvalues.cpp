/*
 * Turns numbers into display text and into the small integers that colours are drawn with. Both
 * FormatValue overloads end in one template, which writes a number's shortest digits in fixed
 * point and then rounds that text, so no binary error enters the rounding. On the colour side,
 * ColorPartHeld narrows what ToInt16Held has already rounded and held to 16 bits. No state is kept
 * between calls.
 */
#include "shellvalues.h"

#include "numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace arrowlab {
namespace {

// Rounds the fixed-point text of a magnitude to three decimals, halves up.
QString roundDecimalText(std::string digits)
{
    std::string whole = digits;
    std::string frac;
    if (const auto point = digits.find('.'); point != std::string::npos) {
        whole = digits.substr(0, point);
        frac = digits.substr(point + 1);
    }
    if (whole.empty()) whole = "0";
    bool carry = false;
    // Only the fourth decimal decides the rounding; the digits after it are cut unread.
    if (frac.size() > 3) {
        carry = frac[3] >= '5';
        frac.resize(3);
    }
    // Add the carry from the last kept decimal upwards.
    std::string all = whole + frac;
    // The carry runs leftwards through the nines and stops at the first other digit. "9.9996"
    // becomes "9999" with a carry, then "0000" with the carry still set, and the next step makes
    // it "10000".
    for (auto i = all.size(); carry && i-- > 0;) {
        if (all[i] == '9') {
            all[i] = '0';
        } else {
            ++all[i];
            carry = false;
        }
    }
    if (carry) all.insert(all.begin(), '1');
    // Split from the right, because an inserted 1 lengthens the whole part: "10000" with three
    // decimals gives "10" and "000".
    whole = all.substr(0, all.size() - frac.size());
    frac = all.substr(all.size() - frac.size());
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    std::string out = whole;
    if (!frac.empty()) out += "." + frac;
    return QString::fromStdString(out);
}

template <typename T>
QString formatValue(T number)
{
    if (std::isnan(number)) return QStringLiteral("NaN");
    if (std::isinf(number)) return number < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    // Leaving before the sign is added keeps -0.0004 from showing as "-0".
    if (std::fabs(static_cast<double>(number)) < 0.0005) return QStringLiteral("0");
    // The shortest digits that read back as the same value, written out in fixed point.
    char buffer[64];
    // The overload follows T: 0.1f gives "1e-01", while the same value widened to double would
    // bring a long tail of digits.
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(number), std::chars_format::scientific);
    const std::string sci(buffer, r.ptr);
    const auto e = sci.find('e');
    std::string digits;
    for (char ch : sci.substr(0, e))
        if (ch != '.') digits += ch;
    const int exponent = std::stoi(sci.substr(e + 1));
    // digits = d1 d2 d3 ..., the value d1.d2d3... x 10^exponent.
    std::string fixed;
    // 0.0123 has digits "123" and exponent -2, which gives "0." + "0" + "123".
    if (exponent < 0) {
        fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        // 1234.5 has digits "12345" and exponent 3, so four digits stand before the point; 1e5 has
        // the single digit "1" and is filled up with five zeros.
        const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= wholeDigits)
            fixed = digits + std::string(wholeDigits - digits.size(), '0');
        else
            fixed = digits.substr(0, wholeDigits) + "." + digits.substr(wholeDigits);
    }
    const QString magnitude = roundDecimalText(fixed);
    return number < 0 ? QLatin1Char('-') + magnitude : magnitude;
}

}  // namespace

QString FormatValue(double number) { return formatValue(number); }
QString FormatValue(float number) { return formatValue(number); }

frame::ColorRef ColorFromTriple(const ColorTriple& c)
{
    const int64_t value = int64_t(c.R) + 256 * int64_t(c.G) + 65536 * int64_t(c.B);
    return static_cast<frame::ColorRef>(value & 0xFFFFFF);
}

int16_t ToInt16Held(double value)
{
    // NaN fails both range tests below and would reach the cast, whose result is undefined for it.
    if (std::isnan(value)) return 0;
    const double r = frame::RoundHalfEven(value);
    if (r <= std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
    if (r >= std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(r);
}

int16_t ColorPartHeld(double value) { return std::clamp<int16_t>(ToInt16Held(value), 0, 255); }

}  // namespace arrowlab
