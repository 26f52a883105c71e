// The status window's percentage bar, read back from its picture.

#include "appinfo.h"
#include "canvaswidget.h"
#include "colors.h"
#include "frmstatus.h"
#include "twips.h"

#include <QLabel>
#include <QTest>

#include <memory>

using namespace frame;

namespace {

constexpr ColorRef kWhite = RGB(255, 255, 255);
constexpr ColorRef kBar = 0x800000;

const Canvas& picture() { return StatusWindow()->picStatus->canvas(); }

// What the bar shows: the last bar column, and the box round the text's pixels (white
// under the bar, dark blue beside it).
struct Reading {
    int barEnd = -1;  // the last column that is dark blue on its first row; -1 for none
    QRect ink;
    bool otherColours = false;
    bool inkUnderBar = false;
    bool inkBesideBar = false;
};

Reading read(const Canvas& c)
{
    Reading r;
    for (int x = 0; x < c.PixelWidth(); ++x)
        if (c.PixelColor(x, 0) == kBar) r.barEnd = x;
    for (int y = 0; y < c.PixelHeight(); ++y) {
        for (int x = 0; x < c.PixelWidth(); ++x) {
            const ColorRef p = c.PixelColor(x, y);
            if (p != kWhite && p != kBar) r.otherColours = true;
            const bool under = x <= r.barEnd;
            if (p == (under ? kWhite : kBar)) {
                r.ink |= QRect(x, y, 1, 1);
                (under ? r.inkUnderBar : r.inkBesideBar) = true;
            }
        }
    }
    return r;
}

void verifyCentredText(const Canvas& c, const Reading& r, const QString& text)
{
    QVERIFY2(!r.ink.isEmpty(), qPrintable(text));
    const double centreX = r.ink.left() + r.ink.width() / 2.0;
    const double centreY = r.ink.top() + r.ink.height() / 2.0;
    QVERIFY2(std::abs(centreX - c.PixelWidth() / 2.0) <= 2.0, qPrintable(QString::number(centreX)));
    QVERIFY2(std::abs(centreY - c.PixelHeight() / 2.0) <= 3.0, qPrintable(QString::number(centreY)));
    // The text's pixels span about its measured width: "100%" is told from "50%".
    QVERIFY2(std::abs(r.ink.width() - c.TextWidth(text)) <= 3.0,
             qPrintable(QStringLiteral("%1: ink %2, text %3").arg(text).arg(r.ink.width()).arg(c.TextWidth(text))));
}

}  // namespace

class TestStatus : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void loadsFromAppInfoOwnedByMainWindow();
    void halfwayShowsHalfBarAndInvertedText();
    void aboveTotalShowsFullBar();
    void zeroShowsNoBar();
    void emptyTotalDrawsNothingAndCloses();
    void updateWithoutWindowIsHarmless();

private:
    std::unique_ptr<QWidget> main_;
};

void TestStatus::init()
{
    ResetFrameState();
    InitAppInfo(Program::Arrowlab);
    main_ = std::make_unique<QWidget>();
    main_->setObjectName(QStringLiteral("mainForm"));
    frameState().MainForm = main_.get();
}

void TestStatus::cleanup()
{
    CloseStatusWindow();
    main_.reset();
    ResetFrameState();
}

void TestStatus::loadsFromAppInfoOwnedByMainWindow()
{
    ShowStatusWindow(QStringLiteral("Reading Tutorial Data File..."), 1000);
    frmStatus* w = StatusWindow();
    QVERIFY(w);
    QVERIFY(w->isVisible());
    const AppInfoRecord& info = AppInfo();
    QCOMPARE(w->windowTitle(), info.AppName);
    QCOMPARE(w->lblAppName->text(), info.AppName);
    QCOMPARE(w->lblVersion->text(), info.AppVersionText);
    QCOMPARE(w->lblAuthor->text(), info.AppCopyright + QStringLiteral("By ") + info.AppAuthor);
    QCOMPARE(w->lblDisclaimer->text(), info.AppDisclaimer);
    QCOMPARE(w->lblStatus->text(), QStringLiteral("Reading Tutorial Data File..."));
    QVERIFY(w->lblStatus->font().bold());
    QCOMPARE(w->parentWidget(), main_.get());
    QVERIFY(w->isWindow());
    QCOMPARE(StatusTotal(), 1000);
    QCOMPARE(LeftTwips(w->picStatus), 300);
    QCOMPARE(TopTwips(w->picStatus), 2205);  // 2200 twips is 146.7 pixels
    QCOMPARE(w->picStatus->canvas().ScaleMode(), int16_t(vbPixels));
    QVERIFY(w->rect().contains(w->picStatus->geometry()));  // the whole bar shows

    // A second show reuses the window.
    ShowStatusWindow(QStringLiteral("Writing to File..."), 10);
    QCOMPARE(StatusWindow(), w);
    QCOMPARE(w->lblStatus->text(), QStringLiteral("Writing to File..."));

    QPointer<frmStatus> guard(w);
    CloseStatusWindow();
    QVERIFY(!guard);
    QVERIFY(!StatusWindow());
    QCOMPARE(StatusTotal(), 0);
}

void TestStatus::halfwayShowsHalfBarAndInvertedText()
{
    ShowStatusWindow(QStringLiteral("Reading File..."), 128);
    UpdateStatusProgress(64);
    const Canvas& c = picture();
    const Reading r = read(c);
    QVERIFY(!r.otherColours);
    // The left half is the bar, the right half the white ground.
    QVERIFY2(std::abs(r.barEnd - c.PixelWidth() / 2) <= 1, qPrintable(QString::number(r.barEnd)));
    QCOMPARE(c.PixelColor(2, c.PixelHeight() - 1), kBar);
    QCOMPARE(c.PixelColor(c.PixelWidth() - 3, c.PixelHeight() - 1), kWhite);
    // "50%" straddles the bar's end: its covered part shows white on blue.
    QVERIFY(r.inkUnderBar);
    QVERIFY(r.inkBesideBar);
    verifyCentredText(c, r, QStringLiteral("50%"));
}

void TestStatus::aboveTotalShowsFullBar()
{
    ShowStatusWindow(QStringLiteral("Reading File..."), 128);
    UpdateStatusProgress(300);
    const Canvas& c = picture();
    const Reading r = read(c);
    QCOMPARE(r.barEnd, c.PixelWidth() - 1);  // clipped at the edge
    QVERIFY(!r.inkBesideBar);
    verifyCentredText(c, r, QStringLiteral("100%"));
}

void TestStatus::zeroShowsNoBar()
{
    ShowStatusWindow(QStringLiteral("Reading File..."), 128);  // draws 0 %
    const Canvas& c = picture();
    const Reading r = read(c);
    QVERIFY(!r.otherColours);
    QVERIFY(!r.inkUnderBar);
    // The text is the only dark blue; nothing of a bar at the left edge.
    QVERIFY(r.ink.left() > 10);
    verifyCentredText(c, r, QStringLiteral("0%"));

    // A small count rounds to a whole percent: 1 of 128 is "1%".
    UpdateStatusProgress(1);
    const Reading one = read(picture());
    verifyCentredText(picture(), one, QStringLiteral("1%"));
}

void TestStatus::emptyTotalDrawsNothingAndCloses()
{
    ShowStatusWindow(QStringLiteral("Reading File..."), 0);
    QVERIFY(StatusWindow());
    const Canvas& c = picture();
    QCOMPARE(read(c).ink, QRect());
    QCOMPARE(read(c).barEnd, -1);
    UpdateStatusProgress(5);
    QCOMPARE(read(picture()).barEnd, -1);
    CloseStatusWindow();
    QVERIFY(!StatusWindow());
}

void TestStatus::updateWithoutWindowIsHarmless()
{
    UpdateStatusProgress(10);
    CloseStatusWindow();
    QVERIFY(!StatusWindow());
    QCOMPARE(StatusTotal(), 0);

    // Without a main window the status window stands alone.
    frameState().MainForm = nullptr;
    ShowStatusWindow(QStringLiteral("x"), 4);
    QVERIFY(!StatusWindow()->parentWidget());
}

QTEST_MAIN(TestStatus)
#include "tst_status.moc"
