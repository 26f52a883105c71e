// Digit texts and the bracketed-operator evaluator.

#include "vectext.h"
#include "vectesting.h"

#include "appinfo.h"
#include "frame_testing.h"

#include <QTest>

#include <limits>

using namespace vecmath;

// This lets the variable tables be a test column. The macro has to stand at global scope and
// before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(QList<vecmath::ExpressionVariable>)

namespace {
// One text serves every kind of failure; only the returned status tells them apart.
const QString kMessage = QStringLiteral("Unable to compute! Invalid expression!");
}

// The digit-text tests check returned values, while the evaluator tests also check the text, which
// the functions rewrite in place, and the message boxes. The evaluator and the variable tests
// catch those boxes with ScriptedDialogs.
class TestExpression : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all tests. The failure message carries the application's name as its title,
    // so evaluate needs it set.
    void initTestCase() { frame::InitAppInfo(frame::Program::Arrowlab); }

    void hexToNumber_data();
    void hexToNumber();
    void binaryToNumber_data();
    void binaryToNumber();
    void evaluate_data();
    void evaluate();
    void variables_data();
    void variables();
    void applyOperatorAlone();
};

void TestExpression::hexToNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    QTest::newRow("FF") << "FF" << 255;
    QTest::newRow("0A") << "0A" << 10;
    QTest::newRow("lower case is no digit") << "a" << 0;
    // G counts as 0 but still takes a place, so the 1 before it is worth 16.
    QTest::newRow("other characters keep their place") << "1G" << 16;
    QTest::newRow("blank in the middle") << "1 0" << 256;
    QTest::newRow("a colour") << "FF8000" << 0xFF8000;
    QTest::newRow("largest") << "7FFFFFFF" << 0x7FFFFFFF;
    // 8·16^7 does not fit: that digit is skipped and the rest still counts.
    QTest::newRow("overflowing digit skipped") << "80000001" << 1;
    // The first F would be 15 * 16^7 = 4026531840, above 2147483647, so it is dropped and the
    // seven others give 0x0FFFFFFF.
    QTest::newRow("all F") << "FFFFFFFF" << 0x0FFFFFFF;
    QTest::newRow("empty") << "" << 0;
    // Only the last eight digits fit. The place value of the first ones, up to 16^399, is beyond
    // even a double, so skipping must also work there.
    QTest::newRow("very long") << QString(400, QLatin1Char('1')) << 0x11111111;
}

void TestExpression::hexToNumber()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    // There is no status to check here: unreadable or overflowing digits only lower the value.
    QCOMPARE(HexToNumber(text), value);
}

void TestExpression::binaryToNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<MathStatus>("status");
    QTest::addColumn<int>("value");

    QTest::newRow("101") << "101" << MathStatus::Ok << 5;
    // Each digit is a yes or no: 9 and 2 both count as 1, giving 2 + 1 = 3.
    QTest::newRow("any non-zero digit is one") << "92" << MathStatus::Ok << 3;
    QTest::newRow("leading zeros") << "0000110" << MathStatus::Ok << 6;
    QTest::newRow("31 places") << QString(31, QLatin1Char('1')) << MathStatus::Ok << 0x7FFFFFFF;
    QTest::newRow("zeros beyond 31 places") << QString(40, QLatin1Char('0')) + "1" << MathStatus::Ok << 1;
    // A 1 in the 32nd place is 2^31, one more than a signed 32-bit integer holds. The row above
    // shows that zeros in front do not count towards that limit.
    QTest::newRow("32 places") << "1" + QString(31, QLatin1Char('0')) << MathStatus::Overflow << 0;
    QTest::newRow("not a digit") << "10b1" << MathStatus::InvalidArgument << 0;
    QTest::newRow("empty") << "" << MathStatus::Ok << 0;
}

void TestExpression::binaryToNumber()
{
    QFETCH(QString, text);
    QFETCH(MathStatus, status);
    QFETCH(int, value);
    const MathResult<int32_t> r = BinaryToNumber(text);
    QCOMPARE(r.status, status);
    QCOMPARE(r.value, value);
}

void TestExpression::evaluate_data()
{
    // The result column is what the text holds after the call, also on failure, when it shows how
    // far the evaluation got.
    QTest::addColumn<QString>("text");
    QTest::addColumn<MathStatus>("status");
    QTest::addColumn<QString>("result");

    const MathStatus ok = MathStatus::Ok;
    const MathStatus invalid = MathStatus::InvalidArgument;
    QTest::newRow("multiplication first") << "2[+]3[*]4" << ok << "14.000";
    QTest::newRow("brackets") << "(2[+]3)[*]4" << ok << "20.000";
    // (2^3)^2 = 64; grouping from the right would give 2^9 = 512.
    QTest::newRow("power left to right") << "2[^]3[^]2" << ok << "64.000";
    // (10 - 2) - 3 = 5; grouping from the right would give 11.
    QTest::newRow("subtraction left to right") << "10[-]2[-]3" << ok << "5.000";
    QTest::newRow("three decimals") << "1[/]3" << ok << "0.333";
    // Each step writes its result back with three decimals, so 1/3 becomes 0.333 and 0.333 * 3 is
    // 0.999, not 1.
    QTest::newRow("rounded at every step") << "1[/]3[*]3" << ok << "0.999";
    QTest::newRow("division before multiplication") << "8[*]2[/]4" << ok << "4.000";
    // Only a bracketed minus is an operator; a bare one is a sign. -1.5 * -2 gives 3.000, and
    // 3.000 minus -1 gives 4.000.
    QTest::newRow("negative operands") << "-1.5[*]-2[-]-1" << ok << "4.000";
    QTest::newRow("nested brackets") << "((1[+]2)[*](3[-]1))[^]2" << ok << "36.000";
    QTest::newRow("deep brackets") << "((((((7))))))[+]1" << ok << "8.000";
    // An evaluator that called itself for each bracket would need 20000 nested calls here and
    // could run out of stack.
    QTest::newRow("very deep brackets") << QString(20000, QLatin1Char('(')) + "1" + QString(20000, QLatin1Char(')')) + "[+]1"
                                        << ok << "2.000";
    // Each group must end at its own closing bracket: 2 * 4 * 6 = 48. Matching the first opening
    // with the last closing one would mix the groups.
    QTest::newRow("brackets side by side") << "(1[+]1)[*](2[+]2)[*](3[+]3)" << ok << "48.000";
    QTest::newRow("lone number") << "2.5" << ok << "2.500";
    QTest::newRow("square root") << "16[^]0.5" << ok << "4.000";
    // Operands are read by their leading numeric part.
    QTest::newRow("text after digits") << "2abc[+]3" << ok << "5.000";
    QTest::newRow("exponent") << "1.5e1[*]2" << ok << "30.000";
    QTest::newRow("second point ends it") << "1.2.3[+]1" << ok << "2.200";

    QTest::newRow("division by zero") << "5[/]0" << MathStatus::DivisionByZero << "5[/]0";
    QTest::newRow("zero to a negative power") << "0[^]-1" << MathStatus::DivisionByZero << "0[^]-1";
    QTest::newRow("no real power") << "-8[^]0.5" << invalid << "-8[^]0.5";
    // 1e60 is beyond the float range, so the step is refused and its operands stay in the text.
    QTest::newRow("too large") << "1e30[*]1e30" << MathStatus::Overflow << "1e30[*]1e30";
    QTest::newRow("operator first") << "[+]3" << invalid << "[+]3";
    QTest::newRow("operator last") << "3[*]" << invalid << "3[*]";
    QTest::newRow("operators side by side") << "2[+][*]3" << invalid << "2[+][*]3";
    // Blanks beside an operator make the step invalid, although letters after the digits, as in
    // 2abc, are let through.
    QTest::newRow("blanks around operator") << "2 [+] 3" << invalid << "2 [+] 3";
    // The steps done before the failing one stay done.
    QTest::newRow("fails part way") << "2[*]3[+]4[/]0" << MathStatus::DivisionByZero << "2[*]3[+]4[/]0";
    // The product is done first and stands as 6.000; the second multiplication lacks its right
    // operand and ends the work there.
    QTest::newRow("fails after a step") << "2[*]3[-]4[*]" << invalid << "6.000[-]4[*]";
    QTest::newRow("unclosed bracket") << "(2[+]3" << invalid << "(2[+]3";
    QTest::newRow("bracket closed first") << ")2[+]3(" << invalid << ")2[+]3(";
    // The brackets are removed before the empty content is refused, so nothing remains of the
    // text.
    QTest::newRow("empty brackets") << "()" << invalid << "";
    QTest::newRow("empty") << "" << invalid << "";
    QTest::newRow("unknown operator") << "2[%]3" << invalid << "2[%]3";
    QTest::newRow("unknown variable") << "[x][+]1" << invalid << "[x][+]1";
    QTest::newRow("not a number") << "abc" << invalid << "abc";
    // A group that fails leaves its text, and the rest goes on with it.
    QTest::newRow("failing group") << "(5[/]0)[+]1" << MathStatus::DivisionByZero << "5[/]0[+]1";
    // The group's brackets go and its text stays. 2[+]1 is left uncomputed as well, since a
    // failure ends the evaluation before the additions.
    QTest::newRow("failing group, rest computed") << "(4[+])[*]2[+]1" << invalid << "4[+][*]2[+]1";
    QTest::newRow("failing inner group") << "((1[/]0)[+]1)[*]2" << MathStatus::DivisionByZero
                                         << "1[/]0[+]1[*]2";
}

void TestExpression::evaluate()
{
    QFETCH(QString, text);
    QFETCH(MathStatus, status);
    QFETCH(QString, result);

    // The dialogs object has to exist before the evaluation so that it can catch the message box.
    frame::testing::ScriptedDialogs dialogs;
    QCOMPARE(EvaluateExpression(text), status);
    QCOMPARE(text, result);
    if (status == MathStatus::Ok) {
        QVERIFY(dialogs.messages.isEmpty());
    } else {
        // Exactly one message, also when a group fails and the text around it then fails too.
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].prompt, kMessage);
        QCOMPARE(dialogs.messages[0].icon(), int(frame::vbExclamation));
        QCOMPARE(dialogs.messages[0].title, frame::AppInfo().AppName);
    }
}

void TestExpression::variables_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<ExpressionVariable>>("table");
    QTest::addColumn<int>("count");
    QTest::addColumn<MathStatus>("status");
    QTest::addColumn<QString>("result");

    // A value enters the text with one decimal: 2.24 becomes 2.2, and 2.2 * 2 is 4.400 rather than
    // 4.480.
    const QList<ExpressionVariable> mass{{QStringLiteral("m"), 2.24f}};
    // -0.25 goes in as -0.3, the half rounded away from zero, which is why 3.0 times it gives
    // -0.900 below.
    const QList<ExpressionVariable> two{{QStringLiteral("m"), 3.0f}, {QStringLiteral("v"), -0.25f}};
    QTest::newRow("one decimal") << "[m][*]2" << mass << 1 << MathStatus::Ok << "4.400";
    QTest::newRow("used twice") << "[m][+][m]" << mass << 1 << MathStatus::Ok << "4.400";
    QTest::newRow("negative value") << "[m][*][v]" << two << 2 << MathStatus::Ok << "-0.900";
    QTest::newRow("in brackets") << "([m][+]1)[*][v]" << two << 2 << MathStatus::Ok << "-1.200";
    // With a count of 1 only m is replaced. The text keeps its 3.0 although the evaluation then
    // fails on v.
    QTest::newRow("beyond the count") << "[m][*][v]" << two << 1 << MathStatus::InvalidArgument << "3.0[*][v]";
    // The count is limited to the size of the table, so 5 does not read past its one entry.
    QTest::newRow("count beyond the table") << "[m][*]2" << mass << 5 << MathStatus::Ok << "4.400";
    // An infinite value is not put into the text, so the name stays there and fails as an unknown
    // variable would.
    QTest::newRow("infinite value")
        << "[m][*]2" << QList<ExpressionVariable>{{QStringLiteral("m"), std::numeric_limits<float>::infinity()}} << 1
        << MathStatus::InvalidArgument << "[m][*]2";
}

void TestExpression::variables()
{
    QFETCH(QString, text);
    QFETCH(QList<ExpressionVariable>, table);
    QFETCH(int, count);
    QFETCH(MathStatus, status);
    QFETCH(QString, result);

    frame::testing::ScriptedDialogs dialogs;
    QCOMPARE(EvaluateWithVariables(text, table, int16_t(count)), status);
    QCOMPARE(text, result);
    QCOMPARE(dialogs.messages.size(), status == MathStatus::Ok ? 0 : 1);
}

// On its own the operator pass shows nothing and touches only its own operator.
void TestExpression::applyOperatorAlone()
{
    frame::testing::ScriptedDialogs dialogs;
    // Called directly, the pass knows no precedence: it computes 1 + 2 and 3 + 4 and leaves the
    // multiplication between them for a later pass.
    QString text = QStringLiteral("1[+]2[*]3[+]4");
    QCOMPARE(ApplyOperator(text, QLatin1Char('+')), MathStatus::Ok);
    QCOMPARE(text, QStringLiteral("3.000[*]7.000"));
    // An operator that does not occur is no failure; the text stays as it is.
    QCOMPARE(ApplyOperator(text, QLatin1Char('/')), MathStatus::Ok);
    QCOMPARE(text, QStringLiteral("3.000[*]7.000"));

    text = QStringLiteral("6[/]0");
    QCOMPARE(ApplyOperator(text, QLatin1Char('/')), MathStatus::DivisionByZero);
    // A character that is no operator is refused even though the text does not contain it.
    QCOMPARE(ApplyOperator(text, QLatin1Char('%')), MathStatus::InvalidArgument);
    QCOMPARE(text, QStringLiteral("6[/]0"));
    QVERIFY(dialogs.messages.isEmpty());
}

QTEST_GUILESS_MAIN(TestExpression)
#include "tst_expression.moc"
