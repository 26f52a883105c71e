#include "numbers.h"

#include <cmath>
#include <charconv>
#include <system_error>
#include <limits>

namespace frame {

int LeadingNumberLength(const QString& text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) ++i;
    // Counts digits on both sides of the point, so ".5" and "5." are numbers but "-." is not. Only
    // ASCII digits count, as isDigit() alone accepts those of other scripts.
    qsizetype digits = 0;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) ++i, ++digits;
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E') || text[i] == QLatin1Char('d') ||
                  text[i] == QLatin1Char('D'))) {
        // Looks ahead without moving i, so an exponent without digits is left out: "1.5e1abc"
        // gives 5, "1.5e+" gives 3.
        qsizetype j = i + 1;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-'))) ++j;
        qsizetype expDigits = 0;
        while (j < n && text[j].isDigit() && text[j].unicode() < 128) ++j, ++expDigits;
        if (expDigits > 0) i = j;
    }
    return static_cast<int>(i);
}

double Val(const QString& text)
{
    const int length = LeadingNumberLength(text);
    if (length == 0) return 0.0;
    QString number = text.left(length).trimmed();
    // std::from_chars knows only e as the exponent letter.
    for (QChar& c : number) {
        if (c == QLatin1Char('d') || c == QLatin1Char('D')) c = QLatin1Char('e');
    }
    // Parsed without the locale, so a full stop is always the decimal point; a value
    // beyond the range of a double comes back infinite, so range checks refuse it.
    QByteArray bytes = number.toLatin1();
    bool negative = false;
    // std::from_chars does not accept a leading plus, so the sign is taken off here and applied to
    // the result.
    if (bytes.startsWith('+') || bytes.startsWith('-')) {
        negative = bytes.startsWith('-');
        bytes.remove(0, 1);
    }
    double v = 0.0;
    const auto [end, ec] = std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), v);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        // Too small reads as 0, too large as infinity.
        const bool tiny = bytes.contains("e-") || bytes.contains("E-");
        v = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (ec != std::errc()) {
        v = 0.0;
    }
    return negative ? -v : v;
}

double RoundHalfEven(double value) { return std::nearbyint(value); }

std::optional<int16_t> ToInt16(double value)
{
    if (!std::isfinite(value)) return std::nullopt;
    // Rounded before the range check: 32767.4 becomes 32767 and fits, 32767.5 becomes 32768 and
    // does not, and -32768.5 goes to the even -32768 and fits.
    const double r = std::nearbyint(value);
    if (r < std::numeric_limits<int16_t>::min() || r > std::numeric_limits<int16_t>::max()) return std::nullopt;
    return static_cast<int16_t>(r);
}

std::optional<int32_t> ToInt32(double value)
{
    if (!std::isfinite(value)) return std::nullopt;
    const double r = std::nearbyint(value);
    if (r < std::numeric_limits<int32_t>::min() || r > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(r);
}

QString FormatNumber(double value, const QString& pattern)
{
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    const QString fraction = point < 0 ? QString() : pattern.mid(point + 1);
    const int maxDecimals = static_cast<int>(fraction.size());
    int minDecimals = 0;
    while (minDecimals < maxDecimals && fraction[minDecimals] == QLatin1Char('0')) ++minDecimals;

    // Round half away from zero at the largest number of decimals. A decimal half that
    // binary cannot hold (1.005) lies a few units of the last place below it: those count
    // as the half, and nothing more, so large values keep their last digit.
    const double scale = std::pow(10.0, maxDecimals);
    double scaled = std::fabs(value) * scale;
    scaled = std::floor(scaled + 0.5 + 1e-15 * scaled);
    QString text = QString::number(scaled / scale, 'f', maxDecimals);
    if (maxDecimals > minDecimals) {
        while (text.endsWith(QLatin1Char('0')) && text.size() - text.indexOf(QLatin1Char('.')) - 1 > minDecimals)
            text.chop(1);
        if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    }
    const bool integerZero = point == 0 || (point > 0 && !pattern.left(point).contains(QLatin1Char('0')));
    if (integerZero && text.startsWith(QStringLiteral("0.")) ) text.remove(0, 1);
    if (value < 0 && scaled != 0.0) text.prepend(QLatin1Char('-'));
    return text;
}

QString SingleToText(float value)
{
    // Negative zero compares equal too, so "-0" is not written.
    if (value == 0.0f) return QStringLiteral("0");
    QString text = QString::number(static_cast<double>(value), 'g', 7);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        // 1e+07 -> 1E+07, as the number is shown on the system the files come from.
        text[e] = QLatin1Char('E');
    }
    return text;
}

}  // namespace frame
