#pragma once
// What orbitary's tests share: a host window stand-in that records what the system does
// to the picture elements, labels and menu, and planetary data files made on the fly.

#include "appinfo.h"
#include "canvas.h"
#include "frame_testing.h"
#include "helpers.h"
#include "inifile.h"
#include "orbitary.h"
#include "recordingstarter.h"
#include "numbers.h"
#include "orbitaryhost.h"
#include "orbitaryshell.h"
#include "planetdata.h"
#include "platform/random.h"
#include "scrambler.h"
#include "solar.h"
#include "state.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTest>
#include <QWidget>

#include <memory>

namespace orbitary::testing {

struct FakePicture {
    int16_t icon = 0;
    bool shown = false;
    bool front = true;
    float left = 0.0f;
    float top = 0.0f;
    int moves = 0;
};

class FakeHost : public OrbitaryHost {
public:
    // A client area of the given pixels in the window's scale: Sun at the centre, y up.
    explicit FakeHost(int width = 800, int height = 600) : canvas(QSize(width, height)) { setSize(width, height); }

    void setSize(int width, int height)
    {
        canvas.Resize(QSize(width, height));
        canvas.SetScaleMode(frame::vbPixels);
        canvas.Scale(-width / 2.0f, height / 2.0f, width / 2.0f, -height / 2.0f);
    }

    frame::Canvas& Surface() override { return canvas; }
    QImage IconPicture(int16_t icon) const override
    {
        if (icon < 200 || icon > 209) return {};
        QImage image(32, 32, QImage::Format_RGB32);
        image.fill(icon == 200 ? qRgb(255, 255, 0) : qRgb(0, 0, 255));
        return image;
    }
    void LoadPicture(int16_t element, int16_t icon) override
    {
        FakePicture& p = pictures[element];
        p.icon = icon;
        p.shown = false;
    }
    void UnloadPicture(int16_t element) override
    {
        if (element != 0) pictures.remove(element);
    }
    bool PictureLoaded(int16_t element) const override { return pictures.contains(element); }
    void SetPictureShown(int16_t element, bool shown) override
    {
        if (pictures.contains(element)) pictures[element].shown = shown;
    }
    bool PictureShown(int16_t element) const override { return pictures.value(element).shown; }
    QSizeF PictureSize(int16_t) const override { return QSizeF(32, 32); }
    void MovePicture(int16_t element, float left, float top) override
    {
        if (!pictures.contains(element)) return;
        FakePicture& p = pictures[element];
        p.left = left;
        p.top = top;
        ++p.moves;
    }
    void SetPictureOnTop(int16_t element, bool front) override
    {
        if (pictures.contains(element)) pictures[element].front = front;
    }
    void ShowCurrentDate(const QString& text) override { dateLabel = text; }
    void ShowViewpoint(const QString& text) override { viewpointLabel = text; }
    void SetViewItems(const QStringList& names) override { viewItems = names; }
    void CheckViewItem(int16_t view) override { checkedView = view; }
    void EnableAnimation() override { animationEnabled = true; }

    int moves(int16_t element) const { return pictures.value(element).moves; }
    void clearMoves()
    {
        for (FakePicture& p : pictures) p.moves = 0;
    }

    frame::Canvas canvas;
    QMap<int16_t, FakePicture> pictures;
    QString dateLabel;
    QString viewpointLabel;
    QStringList viewItems;
    int16_t checkedView = 0;
    bool animationEnabled = false;
};

// The body of a data file (everything after the header), one line per entry.
inline QByteArray planetSection(int n, const QByteArray& name, double A, double e, double periodDays,
                                const QByteArray& extra = {})
{
    const double area = 3.14159254358979 * A * A * std::sqrt(1.0 - e * e);
    return "[Planet " + QByteArray::number(n) + "]\r\nName=" + name + "\r\nColor=(255,255,255)\r\nIcon=" +
           QByteArray::number(200 + n) + "\r\nA=" + QByteArray::number(A, 'g', 10) + "\r\ne=" +
           QByteArray::number(e, 'g', 10) + "\r\nI=0\r\nAsc=0\r\nW=0\r\nArea=" + QByteArray::number(area, 'g', 12) +
           "\r\nPeriod=" + QByteArray::number(periodDays, 'g', 10) + "\r\nStartLong=0\r\n" + extra;
}

// A small valid data set: two planets, two views.
inline QByteArray smallDataBody()
{
    return "[Orbitary Planetary Data File]\r\nDate=2/28/1996\r\nCreatedBy=a test\r\nNPlanets=2\r\n" +
           planetSection(1, "Inner", 100.0, 0.1, 88.0) + planetSection(2, "Outer", 300.0, 0.0, 365.0) +
           "[Views]\r\nView1=Both,1,2,1\r\nView2=Outer by the month,2,2,30\r\n";
}

// Writes the body behind a header of orbitary's planetary files and scrambles the whole
// into the program folder; returns the scrambled file's path.
inline QString writeDataFile(const frame::testing::TempProgramFolder& folder, const QString& name,
                             const QByteArray& body, const QString& validation = frame::PlanetDataValidation())
{
    const QString plain = folder.file(name + QStringLiteral(".plain"));
    frame::WriteValidationHeader(plain, QStringLiteral("Orbitary"), validation, QLatin1String(PlanetDataFileID), false);
    {
        QFile f(plain);
        if (!f.open(QIODevice::Append)) return {};
        f.write(body);
    }
    frame::FlushIniFile(plain);
    const QString scrambled = folder.file(name);
    frame::EncodeFileCopy(plain, scrambled, QString());
    QFile::remove(plain);
    return scrambled;
}

// A damaged copy of a scrambled data file, beside it in the folder: "truncated" keeps the
// first half of its bytes, "flipped" breaks a byte of the [Views] section's name, "no
// planets" gives it NPlanets 0. Its header stays whole, so that only the body refuses it.
inline QString damagedCopy(const frame::testing::TempProgramFolder& folder, const QString& source, const QString& name,
                           const QByteArray& damage)
{
    const QString copy = folder.file(name);
    if (damage == "truncated") {
        QFile in(source);
        if (!in.open(QIODevice::ReadOnly)) return {};
        const QByteArray bytes = in.readAll();
        return folder.write(name, bytes.left(bytes.size() / 2));
    }
    const QString plain = folder.file(name + QStringLiteral(".plain"));
    frame::DecodeFileCopy(source, plain, QString());
    QByteArray text;
    {
        QFile f(plain);
        if (!f.open(QIODevice::ReadOnly)) return {};
        text = f.readAll();
    }
    if (damage == "flipped") text.replace("[Views]", "[Vi\xe5ws]");
    if (damage == "no planets") {
        const qsizetype at = text.indexOf("NPlanets=") + 9;
        qsizetype end = at;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        text.replace(at, end - at, "0");
    }
    folder.write(name + QStringLiteral(".plain"), text);
    frame::EncodeFileCopy(plain, copy, QString());
    QFile::remove(plain);
    return copy;
}

// The files of the folder whose names end in ".TMP", in any case.
inline QStringList tempFiles(const QString& folder)
{
    QStringList found;
    for (const QString& n : QDir(folder).entryList(QDir::Files))
        if (n.endsWith(QStringLiteral(".tmp"), Qt::CaseInsensitive)) found << n;
    return found;
}

// Orbitary's record and a seeded random source, a scripted message box and a fresh
// program folder, for one test.
struct OrbitaryTestEnvironment {
    OrbitaryTestEnvironment()
    {
        frame::ResetFrameState();
        frame::InitAppInfo(frame::Program::Orbitary);
        ResetProgramState();
        frame::platform::SeedRandom(7);
    }
    frame::testing::TempProgramFolder folder;
    frame::testing::ScriptedDialogs dialogs;
};

// The main window as the settings dialog and the information window see it: the system
// on a fake host, the timer's interval, and a plain window as the owner.
class FakeShell : public OrbitaryShell {
public:
    clsSolar* System() const override { return system; }
    int AnimationInterval() const override { return interval; }
    void SetAnimationInterval(int ms) override { interval = ms; }
    QWidget* ShellWindow() const override { return window.get(); }

    clsSolar* system = nullptr;
    int interval = 1;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
};

// The example data file copied into the program folder; its path.
inline QString copyExampleDataFile(const frame::testing::TempProgramFolder& folder)
{
    const QString copy = folder.file(QStringLiteral("INNER.ORB"));
    QFile::copy(QStringLiteral(SET_STAGE_DIR) + QStringLiteral("/orbitary/INNER.ORB"), copy);
    return copy;
}

// A running system with the built-in data behind a fake shell, for the dialogs' tests.
struct ShellFixture {
    ShellFixture() : system(std::make_unique<clsSolar>(host)) { shell.system = system.get(); }
    ~ShellFixture()
    {
        // The windows the test left open go before the system they read.
        shell.window.reset();
        system.reset();
    }

    OrbitaryTestEnvironment env;
    FakeHost host;
    std::unique_ptr<clsSolar> system;
    FakeShell shell;
};

// The main window up at a given client size, its system made, with the help engine and
// the program starter recorded and the program's end caught.
struct MainWindowFixture {
    explicit MainWindowFixture(QSize client = QSize(1000, 700))
    {
        window = std::make_unique<Orbitary>();
        window->setWindowState(Qt::WindowNoState);
        window->show();
        // The restore settles (the window fitted to the screen) before the test sizes it.
        if (!QTest::qWaitForWindowExposed(window.get())) qWarning("the main window was not shown");
        QCoreApplication::processEvents();
        resizeClient(client);
        window->CreateSystem();
    }
    ~MainWindowFixture() { window.reset(); }

    // Sizes the window so that its sky has the given pixels.
    void resizeClient(QSize client)
    {
        const QSize extra = window->size() - window->picOrbitary->size();
        window->resize(client + extra);
        QCoreApplication::processEvents();
    }
    clsSolar& solar() const { return *window->System(); }
    // A point of the sky in window units (Sun at the origin, y up) as a widget position.
    QPoint skyPoint(float x, float y) const
    {
        const frame::Canvas& c = window->picOrbitary->canvas();
        return window->picOrbitary->ClientRect().topLeft() +
               QPoint(static_cast<int>(std::lrint(c.ToPixelX(x))), static_cast<int>(std::lrint(c.ToPixelY(y))));
    }

    OrbitaryTestEnvironment env;
    frame::testing::RecordingHelpEngine help;
    frame::testing::RecordingStarter starter;
    frame::testing::EndRecorder end;
    std::unique_ptr<Orbitary> window;
};

}  // namespace orbitary::testing
