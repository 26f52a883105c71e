#pragma once
// A Game window stand-in for the game's tests: a canvas of the window's inner size,
// recorded calls, and scripted file choices and typed numbers.

#include "canvas.h"
#include "game.h"
#include "scenedraw.h"
#include "scenefixtures.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <optional>

namespace gametest {

class TestGameHost : public raybench::GameHost {
public:
    // An outer size in twips gives an inner size without the borders and the caption.
    static QSize innerSize(const raybench::ExperimentWindowSize& w)
    {
        return {w.WindowWidth / 15 - 8, w.WindowHeight / 15 - 27};
    }

    TestGameHost() { raybench::ClearScene(canvas); }

    frame::Canvas& gameCanvas() override { return canvas; }
    void canvasChanged() override { ++changes; }
    void applyGameSettings(const raybench::GameFileSettings& settings) override
    {
        applied << settings;
        const QSize size = innerSize(settings.window);
        if (size != canvas.PixelSize()) {
            canvas.Resize(size);
            canvas.Cls();
        }
    }
    void showTarget(const QRect& place, const QImage& picture) override
    {
        targets << place;
        targetPicture = picture;
    }
    void showGameWindow() override { ++shown; }
    void setStatusText(const QString& text) override { statusTexts << text; }
    bool askDefaultGame() const override { return askDefault; }
    QString chooseGameFile() override
    {
        ++fileDialogs;
        if (onFileDialog) onFileDialog();
        return files.isEmpty() ? QString() : files.takeFirst();
    }
    bool askNumber(const QString& prompt, const QString& title, double& value) override
    {
        prompts << prompt;
        promptTitles << title;
        if (onPrompt) onPrompt();
        const std::optional<double> answer = numbers.isEmpty() ? std::nullopt : numbers.takeFirst();
        if (!answer) return false;
        value = *answer;
        return true;
    }

    frame::Canvas canvas{QSize(522, 247), raybench::SceneColors::Background};
    int changes = 0;
    int shown = 0;
    QList<raybench::GameFileSettings> applied;
    QList<QRect> targets;
    QImage targetPicture;
    QStringList statusTexts;
    bool askDefault = true;
    QStringList files;  // the file dialog's answers; an empty name (or none left) is Cancel
    int fileDialogs = 0;
    std::function<void()> onFileDialog;
    QList<std::optional<double>> numbers;  // typed numbers; nullopt (or none left) is Cancel
    QStringList prompts;
    QStringList promptTitles;
    std::function<void()> onPrompt;
};

inline frame::ColorRef rgb(const QImage& image, int x, int y) { return frame::FromQRgb(image.pixel(x, y)); }
inline frame::ColorRef rgb(const frame::Canvas& canvas, int x, int y) { return canvas.PixelColor(x, y); }

// The whole canvas in one colour, as a window full of glass or of rays would be.
inline void fillCanvas(frame::Canvas& canvas, frame::ColorRef color)
{
    canvas.FilledBox(0, 0, canvas.PixelWidth() - 1, canvas.PixelHeight() - 1, color);
}

// An object of the given vertices with its centre and MaxWidth computed.
inline raybench::SceneObject makeObject(std::initializer_list<QPoint> vertices, float index,
                                        const QString& type = QStringLiteral("Test Object"))
{
    return raybench::testing::MakeObject(vertices, index, type);
}

// The built-in game on the host's window, as StartGame puts it in force.
inline void loadDefaultGame(TestGameHost& host) { host.applyGameSettings(raybench::LoadDefaultGame()); }

// The round's beam, and the game ray reset to it.
inline void setBeam(float sx, float sy, float nx, float ny)
{
    raybench::GameSceneRecord& g = raybench::GameScene();
    g.RayStartX = g.BeamStartX = sx;
    g.RayStartY = g.BeamStartY = sy;
    g.RayNextX = g.BeamNextX = nx;
    g.RayNextY = g.BeamNextY = ny;
}

// A game file as text: [Main] with the given extra keys and one section per object.
inline QByteArray gameFileText(const QList<raybench::SceneObject>& objects, const QByteArray& mainKeys = "Game=1\r\n")
{
    QByteArray id = "Raybench";
    for (int c = 160; c <= 191; ++c) id += char(c);
    QByteArray text = "[Main]\r\nFileID=" + id + "\r\nNumObjects=" + QByteArray::number(objects.size()) +
                      "\r\nWindowWidth=7950\r\nWindowHeight=4110\r\nMainRefractionIndex=1\r\n" + mainKeys +
                      "GameDescription=A test game\r\n";
    int i = 0;
    for (const raybench::SceneObject& o : objects) {
        text += "[Object" + QByteArray::number(++i) + "]\r\nNumVertices=" + QByteArray::number(o.NumVertices) +
                "\r\nRefractionIndex=" + QByteArray::number(o.RefractionIndex) +
                "\r\nCenterX=" + QByteArray::number(static_cast<int>(o.CenterX)) +
                "\r\nCenterY=" + QByteArray::number(static_cast<int>(o.CenterY)) +
                "\r\nMaxWidth=" + QByteArray::number(o.MaxWidth) + "\r\nObjectType=" + o.ObjectType.toLatin1() + "\r\n";
        for (int k = 1; k <= o.NumVertices; ++k)
            text += "X(" + QByteArray::number(k) + ")=" + QByteArray::number(o.X[size_t(k)]) + "\r\nY(" +
                    QByteArray::number(k) + ")=" + QByteArray::number(o.Y[size_t(k)]) + "\r\n";
    }
    return text;
}

}  // namespace gametest
