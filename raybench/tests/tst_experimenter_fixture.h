#pragma once
// A main window with an open Experimenter, scripted dialogs and small helpers that
// drive the real windows: clicks on the canvas, posted steps for the code that runs
// while a handler waits, and objects put straight into the scene.

#include "experimentcommands.h"
#include "experimenter.h"
#include "frame_testing.h"
#include "gowindow.h"
#include "raybench.h"
#include "scene.h"
#include "scenedraw.h"
#include "scenefixtures.h"
#include "state.h"
#include "toolbar.h"

#include "appinfo.h"
#include "colors.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace rbtest {

using namespace raybench;

struct Fixture {
    std::unique_ptr<frame::testing::TempProgramFolder> folder;
    std::unique_ptr<frame::testing::ScriptedDialogs> dialogs;
    std::unique_ptr<frame::testing::RecordingHelpEngine> help;
    std::unique_ptr<Raybench> main;
    QPointer<Experimenter> ex;
    QTimer watchdog;
    // Owns the posted steps: those a test left unused die with it.
    std::unique_ptr<QObject> context;

    // Runs f when the event loop next turns (inside a waiting handler, for instance).
    void post(std::function<void()> fn) { QMetaObject::invokeMethod(context.get(), std::move(fn), Qt::QueuedConnection); }

    void setUp()
    {
        ResetState();
        frame::ResetFrameState();
        frame::InitAppInfo(frame::Program::Raybench);
        ExperimentScene().clear();
        context = std::make_unique<QObject>();
        folder = std::make_unique<frame::testing::TempProgramFolder>();
        frame::frameState().HelpFile = folder->file(QStringLiteral("RAYBENCH.HLP"));
        dialogs = std::make_unique<frame::testing::ScriptedDialogs>();
        help = std::make_unique<frame::testing::RecordingHelpEngine>();
        main = std::make_unique<Raybench>();
        main->show();
        ex = ShowExperimenter();
        // A test that goes wrong inside a waiting handler must not hang: closing the
        // Experimenter ends every wait.
        watchdog.setSingleShot(true);
        watchdog.setInterval(60000);
        QObject::connect(&watchdog, &QTimer::timeout, [this] {
            qWarning("watchdog: ending the waits");
            state().EditorMode = 0;
            if (ex) ex->close();
        });
        watchdog.start();
    }

    void tearDown()
    {
        watchdog.stop();
        context.reset();
        if (ex && ex->subWindow()) ex->subWindow()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        main.reset();
        help.reset();
        dialogs.reset();
        folder.reset();
        ExperimentScene().clear();
        frame::ResetFrameState();
    }

    Toolbar* toolbar() const { return main->findChild<Toolbar*>(QStringLiteral("Toolbar")); }
    QString status() const { return main->lblStatus->text(); }
    frame::ColorRef pixel(int x, int y) const { return ex->canvas().PixelColor(x, y); }

    void click(int x, int y, Qt::MouseButton button = Qt::LeftButton) { QTest::mouseClick(ex, button, Qt::NoModifier, QPoint(x, y)); }
    void press(int x, int y) { QTest::mousePress(ex, Qt::LeftButton, Qt::NoModifier, QPoint(x, y)); }
    void move(int x, int y)
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(x, y), ex->mapToGlobal(QPointF(x, y)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(ex, &e);
    }
    void key(QWidget* w, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {})
    {
        QKeyEvent down(QEvent::KeyPress, k, mods, text);
        QCoreApplication::sendEvent(w, &down);
        QKeyEvent up(QEvent::KeyRelease, k, mods, text);
        QCoreApplication::sendEvent(w, &up);
    }
    void esc(Qt::KeyboardModifiers mods = Qt::NoModifier) { key(ex, Qt::Key_Escape, mods); }
    // Esc as it arrives while a handler runs: queued for the next event turn.
    void postEsc()
    {
        QCoreApplication::postEvent(ex, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        QCoreApplication::postEvent(ex, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
    }

    // Starts a drawing as a draw command does, without its wait.
    void beginDrawing(double count, const QString& prompt, const QString& typeName)
    {
        state().EditorMode = 1;
        state().DrawRequest = DrawRequestRecord{prompt, count, typeName};
    }
    void beginTriangle()
    {
        beginDrawing(3, QStringLiteral("Drawing Triangle: Click 3 places. Press 'Esc' to Cancel."), QStringLiteral("Triangle"));
    }
    void beginMirror()
    {
        beginDrawing(2, QStringLiteral("Drawing Mirror: Click 2 places. Press 'Esc' to Cancel."), QStringLiteral("Mirror"));
    }
    void beginQuad()
    {
        beginDrawing(4, QStringLiteral("Drawing Quadrilateral: Click 4 places. Press 'Esc' to Cancel."),
                     QStringLiteral("Quadrilateral"));
    }

    // An object put straight into the scene and drawn.
    int addObject(const std::vector<QPoint>& vertices, float index, const QString& type = QStringLiteral("Transparent Polygon"))
    {
        const int k = ExperimentScene().append(
            raybench::testing::MakeObject(QList<QPoint>(vertices.begin(), vertices.end()), index, type));
        ex->Redraw();
        return k;
    }

    // A mirror along the canvas edges: a ray inside bounces for ever.
    void addBorder()
    {
        const int w = ex->canvas().PixelWidth();
        const int h = ex->canvas().PixelHeight();
        addObject({{0, 0}, {w - 1, 0}, {w - 1, h - 1}, {0, h - 1}}, 0.0f, QStringLiteral("Reflective Quadrilateral (Border Mirror)"));
    }

    // Runs f once the run loop waits for a request (polled on a timer: steps posted from
    // a handler may run before the loop has gone on).
    void whenWaiting(std::function<void()> fn)
    {
        QTimer::singleShot(1, context.get(), [this, fn] {
            if (RunLoopActive() && state().RunRequest == 0 && status() == QStringLiteral(" Running Experiment..."))
                fn();
            else
                whenWaiting(fn);
        });
    }
    // Runs f while a batch runs (the batch must last a while: "Run Slow").
    void whenRunning(std::function<void()> fn)
    {
        QTimer::singleShot(1, context.get(), [this, fn] {
            if (status().contains(QStringLiteral("Iteration #")))
                fn();
            else
                whenRunning(fn);
        });
    }

    GoWindow* go() const { return TheGoWindow(); }
    void clickButton(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

    int redPixels() const
    {
        const QImage& image = ex->canvas().Image();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (ex->canvas().PixelColor(x, y) == SceneColors::Ray) ++n;
        return n;
    }
};

}  // namespace rbtest
