// One timer tick of the built-in data in the inner planets' view (the calendar step, every
// planet's step, and the projection and move of the picture of each planet the view shows)
// against a bare loop over the view's planets' arithmetic.

#include "appinfo.h"
#include "canvas.h"
#include "orbitaryhost.h"
#include "solar.h"
#include "state.h"

#include <QTemporaryDir>
#include <QTest>

#include "platform/process.h"

#include <cmath>
#include <memory>

using namespace orbitary;

namespace {

// A host that keeps what a window keeps, without a window.
class BareHost : public OrbitaryHost {
public:
    // The canvas is as large as the window's picture area would be, and its units match its
    // pixels: 1280 units across 1280 pixels, with the origin in the middle and y growing upwards.
    BareHost() : canvas(QSize(1280, 1024))
    {
        canvas.SetScaleMode(frame::vbPixels);
        canvas.Scale(-640, 512, 640, -512);
    }
    frame::Canvas& Surface() override { return canvas; }
    QImage IconPicture(int16_t) const override { return {}; }
    // A newly loaded picture starts hidden and stays so until SetPictureShown turns it on.
    void LoadPicture(int16_t element, int16_t) override { shown[element] = false; }
    void UnloadPicture(int16_t) override {}
    bool PictureLoaded(int16_t) const override { return true; }
    void SetPictureShown(int16_t element, bool s) override { shown[element] = s; }
    bool PictureShown(int16_t element) const override { return shown[element]; }
    QSizeF PictureSize(int16_t) const override { return QSizeF(32, 32); }
    void MovePicture(int16_t element, float left, float top) override
    {
        lefts[element] = left;
        tops[element] = top;
    }
    void SetPictureOnTop(int16_t element, bool front) override { fronts[element] = front; }
    void ShowCurrentDate(const QString& text) override { date = text; }
    void ShowViewpoint(const QString&) override {}
    void SetViewItems(const QStringList&) override {}
    void CheckViewItem(int16_t) override {}
    void EnableAnimation() override {}

    frame::Canvas canvas;
    // These arrays stand in for the pictures' own state. They are indexed by element number
    // without a bounds check, so an element must lie in 0 to 99.
    bool shown[100] = {};
    bool fronts[100] = {};
    float lefts[100] = {};
    float tops[100] = {};
    QString date;
};

}  // namespace

class BenchOrbitaryTick : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(folder_.isValid());
        // The application path is set before the program info and clsSolar are created, so both
        // run with the temporary folder in place.
        frame::platform::SetAppPath(folder_.path());
        frame::InitAppInfo(frame::Program::Orbitary);
        host_ = std::make_unique<BareHost>();
        solar_ = std::make_unique<clsSolar>(*host_);
    }
    void cleanupTestCase()
    {
        // solar_ was built on a reference to the host, so it has to go first.
        solar_.reset();
        host_.reset();
        frame::platform::SetAppPath(QString());
    }

    void tick()
    {
        // Nothing is reset between rounds: each tick goes on from the state the previous one left.
        QBENCHMARK { solar_->StepOne(); }
    }

    // The same planets' arithmetic: speed, distance, position and projection, in doubles,
    // with no picture, label or calendar.
    void bareLoop()
    {
        struct P {
            double A, e, I, Asc, W, Rate, theta;
        } planets[4];
        for (int16_t i = 1; i <= 4; ++i) {
            solar_->GetPlanetData(i);
            // GetPlanetData hands its result over in this one shared record, so the values are
            // copied out before the next planet is asked for.
            const PlanetRecord& r = state().PlanetExchange;
            planets[i - 1] = {r.A, r.e, r.I, r.Asc, r.W, r.Rate, solar_->GetPlanetLong(i)};
        }
        const double d[3] = {0.5925, 0.79, 0.158}, e1[3] = {-0.8, 0.6, 0}, e2[3] = {-0.126, -0.168, 0.977};
        double sink = 0;
        QBENCHMARK {
            for (P& p : planets) {
                // Polar equation of an ellipse about its focus. With A = 1 and e = 0.2 the radius
                // is 0.96 / 0.8 = 1.2 at t = W and 0.96 / 1.2 = 0.8 half a turn later.
                const auto radius = [&p](double t) { return p.A * (1 - p.e * p.e) / (1 - p.e * std::cos(t - p.W)); };
                const double r0 = radius(p.theta);
                // Equal areas in equal times: the angle step shrinks with the square of the
                // radius, so twice the distance gives a quarter of the step.
                const double t = p.theta + 2 * p.Rate / (r0 * r0) / 365.0;
                const double r = radius(t), phi = t - p.Asc - 1.5707963;
                const double rho = std::hypot(r * std::sin(phi), r * std::cos(phi) * std::cos(p.I));
                const double x = rho * std::cos(t), y = rho * std::sin(t), z = r * std::cos(phi) * std::sin(p.I);
                // The projection's results are summed into sink, which is checked after the loop,
                // so that the compiler cannot drop the arithmetic.
                sink += d[0] * x + d[1] * y + d[2] * z + e1[0] * x + e1[1] * y + e2[0] * x + e2[1] * y + e2[2] * z;
                // p is a reference, so the next round starts from this angle, kept within one
                // turn.
                p.theta = std::fmod(t, 6.2831853);
            }
        }
        QVERIFY(sink != 0.5);
    }

private:
    QTemporaryDir folder_;
    std::unique_ptr<BareHost> host_;
    std::unique_ptr<clsSolar> solar_;
};

QTEST_GUILESS_MAIN(BenchOrbitaryTick)
#include "bench_orbitary_tick.moc"
