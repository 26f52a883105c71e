// One ray step on a scene of 50 objects, and a whole redraw of that scene, each against
// the cheapest drawing it contains: a 200-pixel line, and clearing the canvas. The game
// draws and steps through the same painter on its own list.

#include "experimenter.h"
#include "game.h"
#include "raystep.h"
#include "scene.h"
#include "scenedraw.h"
#include "scenewindows.h"

#include <QApplication>
#include <QTest>

#include <memory>

using namespace raybench;

namespace {

// The Game window's drawing without the window.
class BenchGameHost : public GameHost {
public:
    frame::Canvas& gameCanvas() override { return canvas; }
    void applyGameSettings(const GameFileSettings&) override {}
    void showTarget(const QRect&, const QImage&) override {}
    void setStatusText(const QString&) override {}
    bool askDefaultGame() const override { return false; }
    QString chooseGameFile() override { return {}; }
    frame::Canvas canvas{QSize(1000, 500), SceneColors::Background};
};

}  // namespace

class BenchRayStep : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A mirror border round 1000 x 500 pixels and a grid of 50 glass and mirror
        // triangles: the ray bounces for ever.
        ExperimentSceneRecord& scene = ExperimentScene();
        scene.clear();
        auto add = [&](std::initializer_list<QPoint> vertices, float index) {
            SceneObject o;
            o.RefractionIndex = index;
            o.NumVertices = static_cast<int16_t>(vertices.size());
            int k = 1;
            for (const QPoint& p : vertices) {
                o.X[size_t(k)] = static_cast<int16_t>(p.x());
                o.Y[size_t(k)] = static_cast<int16_t>(p.y());
                ++k;
            }
            ComputeCenterAndMaxWidth(o);
            o.ObjectType = QStringLiteral("Transparent Triangle");
            scene.append(o);
        };
        add({{0, 0}, {999, 0}, {999, 499}, {0, 499}}, 0.0f);
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 10 && scene.ObjectCount < 50; ++col) {
                const int x = 30 + col * 96, y = 30 + row * 92;
                add({{x, y}, {x + 50, y + 10}, {x + 20, y + 55}}, (row + col) % 3 == 0 ? 0.0f : 1.5f);
            }
        QCOMPARE(scene.ObjectCount, int16_t(50));
        canvas_ = std::make_unique<frame::Canvas>(QSize(1000, 500), SceneColors::Background);
        DrawScene(*canvas_, scene);
        startRay();
        // The same objects in the game's list; its target far away.
        static_cast<ObjectList&>(GameScene()) = scene;
        GameScene().TargetX = GameScene().TargetY = -1000.0f;
        RedrawGameScene(gameHost_);
        startGameRay();
    }

    static void startGameRay()
    {
        GameSceneRecord& g = GameScene();
        g.RayStartX = g.BeamStartX = 12;
        g.RayStartY = g.BeamStartY = 17;
        g.RayNextX = g.BeamNextX = 13;
        g.RayNextY = g.BeamNextY = 17.37f;
    }

    static void startRay()
    {
        ExperimentSceneRecord& scene = ExperimentScene();
        scene.RayStartX = 12;
        scene.RayStartY = 17;
        scene.RayNextX = 13;
        scene.RayNextY = 17.37f;
    }

    void baselineLine200()
    {
        CanvasRaySurface surface(*canvas_);
        QBENCHMARK { surface.drawRaySegment(20, 240, 220, 260); }
    }

    void traceRayStep50Objects()
    {
        CanvasRaySurface surface(*canvas_);
        int16_t entries = 0;
        QBENCHMARK {
            // The line of a step is the rounded one, so a ray may slip out at a corner
            // of the border now and then: it starts again.
            if (TraceRayStep(surface, false, QString(), entries)) startRay();
        }
    }

    void traceGameRayStep50Objects()
    {
        QBENCHMARK {
            if (TraceGameRayStep(gameHost_.gameCanvas()) == GameRayStepResult::Left) startGameRay();
        }
    }

    void baselineClear()
    {
        QBENCHMARK { canvas_->Cls(); }
    }

    void drawScene50Objects()
    {
        QBENCHMARK { DrawScene(*canvas_, ExperimentScene()); }
    }

    void drawGameScene50Objects()
    {
        QBENCHMARK { RedrawGameScene(gameHost_); }
    }

    void redrawSceneOfTheWindow()
    {
        // The Experimenter's whole redraw: the drawing, one turn of the event loop and
        // the repaint of the window.
        Experimenter window;
        window.resize(1000, 500);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QBENCHMARK { RedrawScene(&window); }
    }

private:
    std::unique_ptr<frame::Canvas> canvas_;
    BenchGameHost gameHost_;
};

QTEST_MAIN(BenchRayStep)
#include "bench_raystep.moc"
