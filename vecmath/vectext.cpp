#include "vectext.h"

#include "vecsingle.h"

#include "appinfo.h"
#include "dialogs.h"
#include "numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vecmath {

using detail::toSingle;

int32_t HexToNumber(const QString& text)
{
    int64_t sum = 0;
    double place = 1.0;  // 16^(i-1); a double, since it outgrows any integer
    for (qsizetype i = text.size() - 1; i >= 0; --i, place *= 16.0) {
        const char16_t c = text[i].unicode();
        int digit = 0;
        if (c >= u'0' && c <= u'9') digit = c - u'0';
        else if (c >= u'A' && c <= u'F') digit = c - u'A' + 10;
        if (digit == 0) continue;
        const double next = double(sum) + digit * place;
        if (next <= double(std::numeric_limits<int32_t>::max())) sum = static_cast<int64_t>(next);
    }
    return static_cast<int32_t>(sum);
}

MathResult<int32_t> BinaryToNumber(const QString& text)
{
    int64_t sum = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {  // i places from the right
        const char16_t c = text[n - 1 - i].unicode();
        if (c < u'0' || c > u'9') return MathResult<int32_t>::failure(MathStatus::InvalidArgument);
        if (c == u'0') continue;
        if (i >= 31) return MathResult<int32_t>::failure(MathStatus::Overflow);
        sum += int64_t{1} << i;
        if (sum > std::numeric_limits<int32_t>::max()) return MathResult<int32_t>::failure(MathStatus::Overflow);
    }
    return MathResult<int32_t>::success(static_cast<int32_t>(sum));
}

namespace {

const QString kInvalidExpression = QStringLiteral("Unable to compute! Invalid expression!");

bool endsOperand(QChar c, QChar bracket) { return c == QLatin1Char(' ') || c == bracket; }

// The number a whole text stands for (blanks around it allowed); nothing when any other
// text is left over.
bool wholeNumber(const QString& text, float& value)
{
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1] == QLatin1Char(' ') || text[end - 1] == QLatin1Char('\t'))) --end;
    const QString trimmedRight = text.left(end);
    if (trimmedRight.isEmpty() || frame::LeadingNumberLength(trimmedRight) != trimmedRight.size()) return false;
    return toSingle(frame::Val(trimmedRight), value) == MathStatus::Ok;
}

// An expression without parentheses: every operator, then the single number left.
MathStatus evaluateFlat(QString& text)
{
    for (const char op : {'^', '/', '*', '-', '+'}) {
        const MathStatus s = ApplyOperator(text, QLatin1Char(op));
        if (s != MathStatus::Ok) return s;
    }
    float value = 0.0f;
    if (!wholeNumber(text, value)) return MathStatus::InvalidArgument;
    text = frame::FormatNumber(value, QStringLiteral("0.000"));
    return MathStatus::Ok;
}

bool balanced(const QString& text)
{
    int depth = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char('(')) ++depth;
        else if (c == QLatin1Char(')') && --depth < 0) return false;
    }
    return depth == 0;
}

MathStatus reported(MathStatus status)
{
    if (status != MathStatus::Ok)
        frame::MsgBox(kInvalidExpression, frame::vbExclamation, frame::AppInfo().AppName);
    return status;
}

}  // namespace

MathStatus ApplyOperator(QString& text, QChar op)
{
    if (op != QLatin1Char('^') && op != QLatin1Char('/') && op != QLatin1Char('*') && op != QLatin1Char('-') &&
        op != QLatin1Char('+'))
        return MathStatus::InvalidArgument;
    const QString mark = QLatin1Char('[') + op + QLatin1Char(']');
    // Nothing before an operand that was just replaced holds the operator any more.
    for (qsizetype p = text.indexOf(mark), left = 0; p >= 0; p = text.indexOf(mark, left)) {
        left = p;
        while (left > 0 && !endsOperand(text[left - 1], QLatin1Char(']'))) --left;
        const qsizetype rightStart = p + mark.size();
        qsizetype rightEnd = rightStart;
        while (rightEnd < text.size() && !endsOperand(text[rightEnd], QLatin1Char('['))) ++rightEnd;
        // An operator at either end of the text, or next to a blank or another bracket,
        // has nothing to work on.
        if (left == p || rightEnd == rightStart) return MathStatus::InvalidArgument;

        const double x = frame::Val(text.mid(left, p - left));
        float y = 0.0f;
        if (const MathStatus s = toSingle(frame::Val(text.mid(rightStart, rightEnd - rightStart)), y);
            s != MathStatus::Ok)
            return s;
        double r = 0.0;
        switch (op.toLatin1()) {
        case '^':
            if (x == 0.0 && y < 0.0f) return MathStatus::DivisionByZero;
            r = std::pow(x, double(y));
            break;
        case '/':
            if (y == 0.0f) return MathStatus::DivisionByZero;
            r = x / y;
            break;
        case '*': r = x * y; break;
        case '-': r = x - y; break;
        default: r = x + y; break;
        }
        float result = 0.0f;
        if (const MathStatus s = toSingle(r, result); s != MathStatus::Ok) return s;
        text = text.left(left) + frame::FormatNumber(result, QStringLiteral("0.000")) + text.mid(rightEnd);
    }
    return MathStatus::Ok;
}

MathStatus EvaluateExpression(QString& text)
{
    if (!balanced(text)) return reported(MathStatus::InvalidArgument);
    // Innermost groups first, leftmost first: the order of evaluating each group as it
    // closes, without a call per nesting level. A group that fails leaves its text in
    // place and the rest goes on with it; the first failure is the one reported.
    MathStatus first = MathStatus::Ok;
    for (qsizetype close = text.indexOf(QLatin1Char(')')), open = 0; close >= 0;
         close = text.indexOf(QLatin1Char(')'), open)) {
        open = text.lastIndexOf(QLatin1Char('('), close);
        QString group = text.mid(open + 1, close - open - 1);
        const MathStatus s = evaluateFlat(group);
        if (first == MathStatus::Ok) first = s;
        text.replace(open, close - open + 1, group);
    }
    const MathStatus s = evaluateFlat(text);
    return reported(first != MathStatus::Ok ? first : s);
}

MathStatus EvaluateWithVariables(QString& text, const QList<ExpressionVariable>& table, int16_t count)
{
    const qsizetype used = std::min<qsizetype>(std::max<qsizetype>(count, 0), table.size());
    for (qsizetype i = 0; i < used; ++i) {
        if (!std::isfinite(table[i].Value)) return reported(MathStatus::InvalidArgument);
    }
    for (qsizetype i = 0; i < used; ++i) {
        const QString mark = QLatin1Char('[') + table[i].Name + QLatin1Char(']');
        const QString value = frame::FormatNumber(table[i].Value, QStringLiteral("0.0"));
        // Each replacement removes one bracket pair and adds none, so this ends.
        for (qsizetype p = text.indexOf(mark); p >= 0; p = text.indexOf(mark)) text.replace(p, mark.size(), value);
    }
    return EvaluateExpression(text);
}

}  // namespace vecmath
