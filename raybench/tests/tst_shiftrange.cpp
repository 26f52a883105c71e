// Shifting an object by a typed amount, in the Experimenter and in the game: a shift
// that would take a vertex beyond what a file stores (-32768 to 32766) is refused as a
// whole, and an accepted one moves the object's centre and bounding circle with it.

#include "tst_experimenter_fixture.h"
#include "tst_gamefixture.h"

#include "gamecommands.h"
#include "sceneedit.h"

#include <QtTest>

#include <cmath>

using namespace rbtest;
using frame::testing::MsgBoxExAnswer;
using frame::testing::ScriptedDialogs;

namespace {

const QString kTooFar = QStringLiteral("The object cannot be shifted that far.");

// The triangle of these tests spans x 100..160 and y 40..90.
const std::vector<QPoint> kTriangle = {{100, 40}, {160, 40}, {130, 90}};

void sameObject(const SceneObject& a, const SceneObject& b)
{
    QCOMPARE(a.X, b.X);
    QCOMPARE(a.Y, b.Y);
    QCOMPARE(a.CenterX, b.CenterX);
    QCOMPARE(a.CenterY, b.CenterY);
    QCOMPARE(a.MaxWidth, b.MaxWidth);
}

void shiftCases()
{
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("huge") << 99999999.0 << 0.0 << false;
    QTest::newRow("huge up") << 0.0 << -1e300 << false;
    QTest::newRow("right edge of the range") << 32766.0 - 160 << 0.0 << true;
    QTest::newRow("one past the right edge") << 32767.0 - 160 << 0.0 << false;
    QTest::newRow("rounds past the right edge") << 32767.5 - 160 << 0.0 << false;  // 32767.5 to even is 32768
    QTest::newRow("top edge of the range") << 0.0 << -32768.0 - 40 << true;
    QTest::newRow("one past the top edge") << 0.0 << -32769.0 - 40 << false;
    QTest::newRow("far down and left") << -30000.0 << 30000.0 << true;
}

}  // namespace

class TestShiftRange : public QObject {
    Q_OBJECT
    Fixture f;

private slots:
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void experimenterShift_data() { shiftCases(); }
    void experimenterShift()
    {
        QFETCH(double, dx);
        QFETCH(double, dy);
        QFETCH(bool, accepted);
        const int k = f.addObject(kTriangle, 1.5f, QStringLiteral("Transparent Triangle"));
        const SceneObject before = ExperimentScene().at(k);
        f.dialogs->msgBoxExAnswers = {MsgBoxExAnswer{1, "1"}, MsgBoxExAnswer{1, QString::number(dx, 'g', 17)},
                                      MsgBoxExAnswer{1, QString::number(dy, 'g', 17)}};
        ShiftObjectCommand();
        const SceneObject& after = ExperimentScene().at(k);
        if (!accepted) {
            QCOMPARE(f.dialogs->messages.size(), 1);
            QCOMPARE(f.dialogs->messages[0].prompt, kTooFar);
            QCOMPARE(f.dialogs->messages[0].title, QStringLiteral("Raybench"));
            QCOMPARE(f.dialogs->messages[0].style, int(frame::vbExclamation));
            sameObject(after, before);
            QCOMPARE(f.pixel(130, 55), SceneColors::TransparentFill);  // still drawn where it was
            QCOMPARE(ObjectAt(130, 57), int16_t(k));
            return;
        }
        QVERIFY(f.dialogs->messages.isEmpty());
        QCOMPARE(after.X[2], int16_t(160 + dx));
        QCOMPARE(after.Y[1], int16_t(40 + dy));
        // The centre and the bounding circle went with the vertices.
        QVERIFY(std::abs(after.CenterX - (before.CenterX + dx)) < 0.01);
        QVERIFY(std::abs(after.CenterY - (before.CenterY + dy)) < 0.01);
        QCOMPARE(after.MaxWidth, before.MaxWidth);
        QCOMPARE(ObjectAt(130, 57), int16_t(0));
        QCOMPARE(ObjectAt(float(130 + dx), float(57 + dy)), int16_t(k));
        QCOMPARE(f.pixel(130, 55), SceneColors::Background);
    }

    void gameShift_data() { shiftCases(); }
    void gameShift()
    {
        QFETCH(double, dx);
        QFETCH(double, dy);
        QFETCH(bool, accepted);
        ScriptedDialogs dialogs;
        gametest::TestGameHost host;
        GameScene() = GameSceneRecord{};
        const SceneObject triangle = gametest::makeObject({{100, 40}, {160, 40}, {130, 90}}, 1.5f);
        GameScene().append(triangle);
        gametest::setBeam(500, 200, 510, 200);
        GameScene().HitCount = 0;
        host.numbers = {1, dx, dy};
        GameShiftObjectCommand(host);
        const SceneObject& after = GameScene().at(1);
        if (!accepted) {
            QCOMPARE(dialogs.messages.size(), 1);
            QCOMPARE(dialogs.messages[0].prompt, kTooFar);
            QCOMPARE(dialogs.messages[0].title, QStringLiteral("Raybench"));
            QCOMPARE(dialogs.messages[0].style, int(frame::vbExclamation));
            sameObject(after, triangle);
            QCOMPARE(GameScene().HitCount, int16_t(0));  // nothing changed, no shot
            return;
        }
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(after.X[2], int16_t(160 + dx));
        QVERIFY(std::abs(after.CenterX - (triangle.CenterX + dx)) < 0.01);
        QVERIFY(std::abs(after.CenterY - (triangle.CenterY + dy)) < 0.01);
        QCOMPARE(GameScene().HitCount, int16_t(1));
        GameScene() = GameSceneRecord{};
    }

    void gameShiftRecomputesTheCentre()
    {
        // The built-in triangle's centre is given, not the mean of its vertices; a shift
        // puts it at the mean of the moved vertices, where picking and the ray step look.
        ScriptedDialogs dialogs;
        gametest::TestGameHost host;
        GameScene() = GameSceneRecord{};
        gametest::loadDefaultGame(host);
        gametest::setBeam(500, 200, 510, 200);
        GameScene().at(1).MaxWidth = 5;  // a stale bounding circle
        host.numbers = {1, 10, 100};
        GameShiftObjectCommand(host);
        const SceneObject& o = GameScene().at(1);
        QCOMPARE(o.CenterX, (150.0f + 150.0f + 200.0f) / 3.0f);
        QCOMPARE(o.CenterY, (130.0f + 180.0f + 130.0f) / 3.0f);
        QCOMPARE(o.MaxWidth, int16_t(37));
        GameScene() = GameSceneRecord{};
    }
};

QTEST_MAIN(TestShiftRange)
#include "tst_shiftrange.moc"
