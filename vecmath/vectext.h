#pragma once
// Digit texts to numbers, and the evaluator of expressions written with bracketed
// operators: 2[+]3[*]4, (2[+]3)[*]4, [m][*]2 with m a variable.
//
// An expression holds numbers (plain decimal text, point as separator, leading minus
// allowed), the operators "[^]", "[/]", "[*]", "[-]" and "[+]", parentheses for grouping
// and variables "[name]". An operand runs from just after the nearest blank or "]" on the
// left of its operator to just before the next blank or "[" on the right, and is read by
// its leading numeric part (so "2abc" is 2). The operators are applied one kind at a time
// in the order ^ / * - +, each kind from left to right, and every intermediate result is
// rounded to three decimals.
//
// Failures are reported as in vecmath.h: a MathStatus. EvaluateExpression and
// EvaluateWithVariables also show "Unable to compute! Invalid expression!" once, titled
// with the program's name, and leave the text as far as it got. Invalid are: unbalanced
// parentheses, an operator without an operand on either side, a division by zero, a
// result beyond float range, a power without a real value, and anything that does not
// end as a single number.

#include "vecstatus.h"

#include <QChar>
#include <QList>
#include <QString>

#include <cstdint>

namespace vecmath {

// The value of a hexadecimal text. Digits 0-9 and A-F (upper case only) count by their
// place from the right; any other character counts 0 but keeps its place. A digit whose
// addition would overflow 32 bits is skipped. Never fails.
int32_t HexToNumber(const QString& text);

// The value of a binary text: a digit other than 0 counts as 1 in its place from the
// right. A character that is not a digit is InvalidArgument; more than 31 places of value
// is Overflow.
MathResult<int32_t> BinaryToNumber(const QString& text);

struct ExpressionVariable {
    QString Name;
    float Value = 0.0f;
};

// Computes every use of one operator (one of ^ / * - +), left to right, in place. No
// message; on failure the text keeps the uses computed so far.
MathStatus ApplyOperator(QString& text, QChar op);

// Computes the expression in place; on success the text is the result formatted "0.000".
MathStatus EvaluateExpression(QString& text);

// Substitutes the first count variables of table, each "[Name]" by its value formatted
// "0.0", then computes the expression as EvaluateExpression does.
MathStatus EvaluateWithVariables(QString& text, const QList<ExpressionVariable>& table, int16_t count);

}  // namespace vecmath
