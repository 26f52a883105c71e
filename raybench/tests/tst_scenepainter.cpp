// The Game window draws its scene, its ray lines and its drag image with the very pixels
// of the Experimenter's painter, since the ray step reads those pixels back.

#include "appinfo.h"
#include "canvas.h"
#include "frame_testing.h"
#include "game.h"
#include "platform/random.h"
#include "raybench.h"
#include "scenedraw.h"
#include "scenefixtures.h"
#include "state.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QRandomGenerator>
#include <QtTest>

#include <memory>

using namespace raybench;
using namespace frame::testing;

namespace {

// Pixels where two drawings differ, within the first one's size.
int differences(const QImage& a, const QImage& b)
{
    // The count is one-sided: a pixel of the first image that lies outside the second counts as
    // different, but extra pixels of a larger second image go unnoticed. Where sizes matter,
    // compare them separately, as the drag image test does.
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!b.valid(x, y) || a.pixel(x, y) != b.pixel(x, y)) ++n;
    return n;
}

// Random objects of 2 to 8 vertices (overlaps do not matter to a painter).
ObjectList randomObjects(QRandomGenerator& random, QSize area, int count)
{
    ObjectList list;
    for (int i = 0; i < count; ++i) {
        // bounded(7) gives 0 to 6, hence 2 to 8 vertices.
        const int n = 2 + random.bounded(7);
        const QPoint centre(random.bounded(area.width()), random.bounded(area.height()));
        QList<QPoint> vertices;
        // The upper bound is exclusive, so offsets run from -60 to 60. A centre near an edge can
        // put vertices outside the window, which also exercises clipping.
        for (int k = 0; k < n; ++k) vertices << centre + QPoint(random.bounded(-60, 61), random.bounded(-60, 61));
        list.append(testing::MakeObject(vertices, random.bounded(3) == 0 ? 0.0f : 1.5f));
    }
    return list;
}

}  // namespace

class TestScenePainter : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        ResetState();
        frame::ResetFrameState();
        frame::InitAppInfo(frame::Program::Raybench);
        // The scene record is shared by the whole process, so it is emptied before and after each
        // test.
        GameScene() = GameSceneRecord{};
        folder = std::make_unique<TempProgramFolder>();
        dialogs = std::make_unique<ScriptedDialogs>();
        SeedGameRandom();
        frame::platform::SeedRandom(7);
        main = std::make_unique<Raybench>();
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        main->findChild<QAction*>(QStringLiteral("mnuGame"))->trigger();  // the default game
        game = GameWindow();
        QVERIFY(game);
        // A tick between drawing and comparing could change the canvas, so the tests do all
        // drawing themselves.
        game->GameTimer->stop();
    }
    void cleanup()
    {
        // The window is looked up again because init may have stopped before setting the member.
        // Deleting the sub window takes the game inside it along, while the main window, dialogs
        // and folder still exist.
        if (Game* g = GameWindow()) delete g->subWindow();
        main.reset();
        dialogs.reset();
        folder.reset();
        GameScene() = GameSceneRecord{};
        frame::ResetFrameState();
    }

    void gameSceneHasTheExperimentersPixels()
    {
        frame::CanvasWidget& window = *game;
        const QSize size = window.canvas().PixelSize();
        // An unsized or tiny canvas would let the comparison pass with hardly a pixel compared.
        QVERIFY(size.width() > 200 && size.height() > 100);
        QRandomGenerator random(12);
        for (int round = 0; round < 10; ++round) {
            // The cast replaces just the object list; the beam and ray fields of the record keep
            // their values.
            static_cast<ObjectList&>(GameScene()) = randomObjects(random, size, 30);
            RedrawGameScene(*game);
            frame::Canvas expected(size, SceneColors::Background);
            DrawScene(expected, GameScene());
            QCOMPARE(differences(expected.Image(), window.canvas().Image()), 0);
        }
    }

    void gameRayLinesHaveTheExperimentersPixels()
    {
        frame::CanvasWidget& window = *game;
        const QSize size = window.canvas().PixelSize();
        GameSceneRecord& g = GameScene();
        g.clear();
        // The beam's dot off the window, so only the ray line is drawn.
        g.BeamStartX = g.BeamStartY = -100.0f;
        QRandomGenerator random(5);
        for (int i = 0; i < 200; ++i) {
            // Start points fall on hundredths of a pixel: a width of 400 gives 0.00 to 399.99.
            // Fractions matter because both painters must round them alike.
            const float x1 = float(random.bounded(size.width() * 100)) / 100.0f;
            const float y1 = float(random.bounded(size.height() * 100)) / 100.0f;
            // Short segments and ones that run far out of the window.
            const float reach = i % 2 ? 30.0f : 3000.0f;
            // The random factor lies from -1 up to but not including 1, so the end is at most
            // reach pixels away on each axis, in either direction.
            const float x2 = x1 + float(random.generateDouble() * 2 - 1) * reach;
            const float y2 = y1 + float(random.generateDouble() * 2 - 1) * reach;
            g.RayStartX = x1, g.RayStartY = y1, g.RayNextX = x2, g.RayNextY = y2;
            // The redraw comes first so that the line of the previous round is gone before the
            // overlay draws the next one.
            RedrawGameScene(*game);
            GameOverlay(*game);
            frame::Canvas expected(size, SceneColors::Background);
            // The ray's coordinates are window pixels, so the reference canvas must count in
            // pixels before the line is drawn.
            expected.SetScaleMode(frame::vbPixels);
            expected.Line(x1, y1, x2, y2, SceneColors::Ray);
            QVERIFY2(differences(expected.Image(), window.canvas().Image()) == 0,
                     qPrintable(QStringLiteral("(%1,%2)-(%3,%4)").arg(x1).arg(y1).arg(x2).arg(y2)));
        }
    }

    void dragImageShowsTheObjectAsTheSceneDoes()
    {
        QRandomGenerator random(3);
        const QSize size = static_cast<frame::CanvasWidget&>(*game).canvas().PixelSize();
        for (int i = 0; i < 40; ++i) {
            // One object alone, away from the edges so its whole image lies on the window.
            ObjectList one = randomObjects(random, QSize(size.width() - 200, size.height() - 200), 1);
            SceneObject& o = one.at(1);
            // Vertices count from 1. The centre lies in 0 to width - 201, the offset adds -60 to
            // 60 and this shift 100, so x ends between 40 and width - 41; y works the same way.
            for (int k = 1; k <= o.NumVertices; ++k) o.X[size_t(k)] += 100, o.Y[size_t(k)] += 100;
            // The vertices were moved directly, and the press position and the expected image size
            // below both depend on the centre and MaxWidth.
            ComputeCenterAndMaxWidth(o);
            static_cast<ObjectList&>(GameScene()) = one;
            RedrawGameScene(*game);
            frame::Canvas scene(size, SceneColors::Background);
            DrawScene(scene, GameScene());

            const QPoint at(qRound(o.CenterX), qRound(o.CenterY));
            QTest::mousePress(game, Qt::LeftButton, {}, at);
            QCOMPARE(game->Drag.DragObject, int16_t(1));
            const QImage image = game->picDrag->picture();
            const QPoint origin(game->Drag.DragOriginX, game->Drag.DragOriginY);
            // The image is the square around the bounding circle, whose radius is MaxWidth: a
            // radius of 37 gives 74 x 74 pixels.
            QCOMPARE(image.size(), QSize(2 * o.MaxWidth, 2 * o.MaxWidth));
            QCOMPARE(differences(image, scene.Image().copy(QRect(origin, image.size()))), 0);
            game->Drag.DragObject = 0;  // no drop, no shot
            QTest::mouseRelease(game, Qt::RightButton, {}, at);
        }
    }

private:
    // Members are destroyed in reverse order, so the main window goes before the dialogs and the
    // folder, as in cleanup.
    std::unique_ptr<TempProgramFolder> folder;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<Raybench> main;
    // Not owned here: it goes with its sub window and is valid only between init and cleanup.
    Game* game = nullptr;
};

QTEST_MAIN(TestScenePainter)
#include "tst_scenepainter.moc"
