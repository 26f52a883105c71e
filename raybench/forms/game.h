#pragma once
// The Game window: the MDI child in which the game is played. It shows the game's
// drawing, the target and the drag image, carries the one-second game timer, turns
// mouse and key events into the game's drag and redraw calls, runs the Game menu's
// commands while it is active, and ends the game when it closes.

#include "canvaswidget.h"
#include "mdiwindows.h"
#include "game.h"
#include "gamedrag.h"

#include <QImage>

class QMdiSubWindow;
class QTimer;

namespace raybench {

class Raybench;

// A borderless picture box showing one picture: the target and the drag image.
class GamePicture : public QWidget {
    Q_OBJECT
public:
    explicit GamePicture(QWidget* parent);
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // A picture box takes the clicks made on it; they do not reach the window beneath.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};

class Game : public frame::CanvasWidget, public GameHost, public frame::CloseQuery {
    Q_OBJECT
public:
    explicit Game(Raybench* main);
    ~Game() override;

    // The MDI child window that holds this one.
    QMdiSubWindow* subWindow() const { return sub_; }

    // GameHost.
    frame::Canvas& gameCanvas() override;
    void sceneRedrawn() override;
    void applyGameSettings(const GameFileSettings& settings) override;
    void showTarget(const QRect& place, const QImage& picture) override;
    void showGameWindow() override;
    void setStatusText(const QString& text) override;
    bool askDefaultGame() const override;
    QString chooseGameFile() override;

    // Asked before the main window closes its children: "End current game?".
    bool QueryClose() override;

    GamePicture* picTarget = nullptr;
    GamePicture* picDrag = nullptr;
    QTimer* GameTimer = nullptr;  // one tick a second while the game has a time limit; stopped otherwise
    GameDrag Drag;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    friend Game* ShowGame(Raybench* main);
    void load();
    void setGameMenu(bool active);
    void connectGameMenu();
    void gameTimerTick();
    void hideDragImage();

    Raybench* main_ = nullptr;
    QMdiSubWindow* sub_ = nullptr;
    bool unloading_ = false;
};

// Shows the Game window; one that is not open yet is made, and its loading starts a game.
Game* ShowGame(Raybench* main);
// The open Game window, or nullptr.
Game* GameWindow();

}  // namespace raybench
