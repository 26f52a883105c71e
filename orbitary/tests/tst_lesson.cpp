// The lesson that orbitary starts agrees with orbitary: its table of distances and years
// is the model's, as the page says; its astronomical unit, and its picture of the window's
// date label, are those of the program.

#include "orbitaryfixture.h"

#include <QRegularExpression>
#include <QtTest>

using namespace orbitary;
using namespace orbitary::testing;

namespace {

// One text element of a lesson page: its words and where it stands.
struct PageText {
    QString text;
    int x = 0;
    int y = 0;
};

// The text elements of a page of the lesson's plain source, in their order.
QList<PageText> pageTexts(int page)
{
    QFile source(QStringLiteral(SET_SOURCE_DIR "/content/orbitary/TUTORIAL/ORBITARY.TSF"));
    if (!source.open(QIODevice::ReadOnly)) return {};
    const QString header = QStringLiteral("[Section 1 - Page %1]").arg(page);
    static const QRegularExpression element(QStringLiteral("^T\\d+=([^;]*);(\\d+);(\\d+);"));
    QList<PageText> texts;
    bool inPage = false;
    for (const QByteArray& raw : source.readAll().split('\n')) {
        const QString line = QString::fromLatin1(raw).trimmed();
        if (line.startsWith(QLatin1Char('['))) inPage = line == header;
        if (!inPage) continue;
        const QRegularExpressionMatch m = element.match(line);
        if (m.hasMatch()) texts.append({m.captured(1), m.captured(2).toInt(), m.captured(3).toInt()});
    }
    return texts;
}

QString textAt(const QList<PageText>& texts, int x, int y)
{
    for (const PageText& t : texts)
        if (t.x == x && t.y == y) return t.text;
    return {};
}

}  // namespace

class TestLesson : public QObject {
    Q_OBJECT

    // The built-in data at their start.
    std::unique_ptr<ShellFixture> fx;
    clsSolar* solar = nullptr;
    FakeHost* host = nullptr;

private slots:
    void init()
    {
        fx = std::make_unique<ShellFixture>();
        solar = fx->system.get();
        host = &fx->host;
    }
    void cleanup() { fx.reset(); }

    // The table of the planets in numbers: nearest and farthest distance, year and
    // stretch of each built-in planet as the model has them, and the page says so.
    void distancesAreTheModels()
    {
        const QList<PageText> texts = pageTexts(8);
        QVERIFY(!texts.isEmpty());
        QVERIFY2(texts[1].text.contains(QLatin1String("Orbitary's model computes them")), qPrintable(texts[1].text));
        int rows = 0;
        for (int16_t i = 1; i <= 9; ++i) {
            const QString name = solar->GetPlanetName(i);
            int y = -1;
            for (const PageText& t : texts)
                if (t.x == 40 && t.text == name) y = t.y;
            QVERIFY2(y >= 0, qPrintable(name));
            const PlanetRecord& r = solar->Planet(i)->record();
            const auto format = [](double v, const char* f) { return frame::FormatNumber(v, QLatin1String(f)); };
            const QString want[4] = {format(double(r.A) * (1.0 - r.e), "0.0"), format(double(r.A) * (1.0 + r.e), "0.0"),
                                     format(double(r.Period) * 365.0, "0.0"), format(r.e, "0.000")};
            const int columns[4] = {150, 260, 370, 480};
            for (int c = 0; c < 4; ++c)
                QVERIFY2(textAt(texts, columns[c], y) == want[c],
                         qPrintable(name + QStringLiteral(": %1 on the page, %2 in the model").arg(textAt(texts, columns[c], y), want[c])));
            ++rows;
        }
        QCOMPARE(rows, 9);
    }

    // Wherever the lesson tells what an AU is, it is 149.6 million km.
    void astronomicalUnit()
    {
        static const QRegularExpression told(QStringLiteral("mean distance from the Sun, about ([0-9.]+) million km"));
        int said = 0;
        for (int page = 1; page <= 11; ++page) {
            for (const PageText& t : pageTexts(page)) {
                const QRegularExpressionMatch m = told.match(t.text);
                if (!m.hasMatch()) continue;
                QCOMPARE(m.captured(1), QStringLiteral("149.6"));
                ++said;
            }
        }
        QCOMPARE(said, 2);
    }

    // The picture of the window shows the date label as the program shows it at the start.
    void windowPictureShowsTheStartingDate()
    {
        static const QRegularExpression date(QStringLiteral("^\\d+/\\d+/\\d+$"));
        QStringList dates;
        for (const PageText& t : pageTexts(6))
            if (date.match(t.text).hasMatch()) dates << t.text;
        QCOMPARE(dates, QStringList{host->dateLabel});
        QCOMPARE(host->dateLabel, QStringLiteral("1/1/1996"));
    }
};

QTEST_MAIN(TestLesson)
#include "tst_lesson.moc"
