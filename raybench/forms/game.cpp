#include "game.h"
#include "scenewindows.h"

#include "dialogs.h"
#include "gowindow.h"

#include "raybench.h"

#include "gamecommands.h"
#include "helpers.h"
#include "programicon.h"
#include "platform/process.h"
#include "platform/windows.h"
#include "scenedraw.h"
#include "state.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace raybench {
namespace {

QPointer<Game> gameWindow;

constexpr int kHelpContext = 18;

// The open dialog of a game file, through the frame's dialogs: it starts in the program
// folder and the file must exist. An empty name when it was cancelled.
QString openGameFileDialog()
{
    frame::FileDialogCall call;
    call.title = QStringLiteral("Open Game");
    call.initialDir = frame::platform::AppPath();
    call.filter = GameFileFilter();
    call.flags = 6144;
    return frame::dialogs().openFileName(call).value_or(QString());
}

int gameModifiers(Qt::KeyboardModifiers modifiers)
{
    int m = 0;
    if (modifiers & Qt::ShiftModifier) m |= GameShift;
    if (modifiers & Qt::ControlModifier) m |= GameCtrl;
    if (modifiers & Qt::AltModifier) m |= GameAlt;
    return m;
}

}  // namespace

GamePicture::GamePicture(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GamePicture::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void GamePicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), frame::ToQColor(SceneColors::Background));
    p.drawImage(0, 0, picture_);
}

void GamePicture::mousePressEvent(QMouseEvent* event) { event->accept(); }
void GamePicture::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void GamePicture::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
void GamePicture::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

Game::Game(Raybench* main) : frame::CanvasWidget(nullptr, SceneColors::Background), main_(main)
{
    setObjectName(QStringLiteral("Game"));
    setWindowTitle(QStringLiteral("Game"));
    ClearScene(canvas());
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    setFocusPolicy(Qt::StrongFocus);
    // Hovering tells what lies under the mouse.
    setMouseTracking(true);

    picTarget = new GamePicture(this);
    picTarget->setObjectName(QStringLiteral("picTarget"));
    picTarget->hide();

    picDrag = new GamePicture(this);
    picDrag->setObjectName(QStringLiteral("picDrag"));
    // The mouse keeps talking to the window beneath the drag image.
    picDrag->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame::HideControl(picDrag);

    GameTimer = new QTimer(this);
    GameTimer->setObjectName(QStringLiteral("GameTimer"));
    GameTimer->setInterval(1000);
    connect(GameTimer, &QTimer::timeout, this, &Game::gameTimerTick);

    sub_ = main_->mdiArea()->addSubWindow(this);
    sub_->setAttribute(Qt::WA_DeleteOnClose);
    connect(main_->mdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* active) {
        // A window of its own (a message box) takes no child's place: the menu stays.
        if (active) setGameMenu(active == sub_);
    });
    connectGameMenu();
}

Game::~Game()
{
    if (gameWindow == this) gameWindow = nullptr;
}

void Game::load()
{
    // 1.
    setWindowIcon(frame::ProgramIcon());
    GameScene().MainRefractionIndex = 1.0f;
    sub_->move(0, 0);
    // 2.
    setGameMenu(true);
    // 3.
    SeedGameRandom();
    StartGame(*this, 0);
    // 4.
    frame::SetHelpContext(this, kHelpContext);
}

void Game::setGameMenu(bool active)
{
    QAction* menu = main_->mnuGameMenu->menuAction();
    if (active)
        frame::ShowControl(menu);
    else
        frame::HideControl(menu);
}

void Game::connectGameMenu()
{
    auto item = [this](const char* name, auto command) {
        if (QAction* a = main_->findChild<QAction*>(QString::fromLatin1(name)))
            connect(a, &QAction::triggered, this, command);
    };
    item("mnuGOpenGame", [this] { OpenGameCommand(*this); });
    item("mnuGRotateObject", [this] { GameRotateObjectCommand(*this); });
    item("mnuGShiftObject", [this] { GameShiftObjectCommand(*this); });
    item("mnuGSetRefractionIndex", [this] { GameSetRefractionIndexCommand(*this); });
    item("mnuGMainRefractionIndex", [this] { GameMainRefractionIndexCommand(*this); });
    item("mnuViewScore", [] { ViewScoreCommand(); });
}

frame::Canvas& Game::gameCanvas() { return canvas(); }

// The canvas reports what each drawing call changes; a whole redraw is shown at once.
void Game::sceneRedrawn() { Refresh(); }

void Game::applyGameSettings(const GameFileSettings& settings)
{
    const int width = frame::platform::TwipsToPixelsX(settings.window.WindowWidth);
    const int height = frame::platform::TwipsToPixelsY(settings.window.WindowHeight);
    if (width > 0 && height > 0 && !sub_->isMaximized() && !sub_->isMinimized()) {
        sub_->resize(UsableOuterSize(sub_, QSize(width, height)));
        // The client area follows the frame at once, also while the window is hidden, so
        // the game places its target on the new size.
        resize(sub_->contentsRect().size());
    }
    // A new game starts its own second.
    if (settings.timerOn)
        GameTimer->start();
    else
        GameTimer->stop();
    for (const char* name : {"mnuGSetRefractionIndex", "mnuGMainRefractionIndex"}) {
        if (QAction* a = main_->findChild<QAction*>(QString::fromLatin1(name))) a->setEnabled(settings.allowIndex);
    }
}

void Game::showTarget(const QRect& place, const QImage& picture)
{
    picTarget->setGeometry(place);
    picTarget->setPicture(picture);
    picTarget->show();
}

void Game::showGameWindow()
{
    sub_->show();
    if (main_->mdiArea()->activeSubWindow() != sub_) main_->mdiArea()->setActiveSubWindow(sub_);
}

void Game::setStatusText(const QString& text) { SetStatusText(text); }

bool Game::askDefaultGame() const { return state().Options.askDefaultGameOn(); }

QString Game::chooseGameFile()
{
    GamePause pause;
    return openGameFileDialog();
}

void Game::gameTimerTick()
{
    const bool dragging = Drag.DragObject > 0;
    if (!GameTimerTick(*this) || !dragging) return;
    // The time-out's box took the mouse from a drag whose release will not come: the
    // drag ends, and the object stays where the new round drew it.
    Drag.DragObject = 0;
    hideDragImage();
}

void Game::hideDragImage()
{
    picDrag->setPicture(QImage());
    picDrag->move(frame::platform::ScreenWidthPixels(), frame::platform::ScreenHeightPixels());
    picDrag->hide();
}

bool Game::QueryClose()
{
    // A second close while "End current game?" is open waits for that answer.
    if (unloading_) return false;
    unloading_ = true;
    const bool end = AskEndCurrentGame();
    unloading_ = false;
    return end;
}

void Game::closeEvent(QCloseEvent* event)
{
    if (unloading_) {
        event->ignore();
        return;
    }
    const bool agreed = frame::MayClose(this, *this);
    unloading_ = true;
    const bool end = agreed && EndGameOnClose(*this, true);
    unloading_ = false;
    if (!end) {
        event->ignore();
        return;
    }
    GameTimer->stop();
    setGameMenu(false);
    UnloadGoWindow();
    event->accept();
}

void Game::keyPressEvent(QKeyEvent* event)
{
    // The letter typed alone or with Shift; with Ctrl or Alt it is a control key.
    const QString text = event->text();
    const bool typed = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (typed && (text == QLatin1String("R") || text == QLatin1String("r"))) {
        RedrawGameWithOverlay(*this);
        return;
    }
    frame::CanvasWidget::keyPressEvent(event);
}

void Game::keyReleaseEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers held = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if (event->key() == Qt::Key_Escape && !event->isAutoRepeat() && !(event->modifiers() & held)) {
        RedrawGameWithOverlay(*this);
        unsetCursor();
        SetStatusText(QStringLiteral("Def"));
        state().StopRequested = -1;
        return;
    }
    frame::CanvasWidget::keyReleaseEvent(event);
}

void Game::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    if (!BeginGameDrag(*this, Drag, at.x(), at.y())) return;
    picDrag->setGeometry(Drag.ImageLeft, Drag.ImageTop, Drag.ImageSize, Drag.ImageSize);
    picDrag->setPicture(GameDragImage(Drag));
    picDrag->show();
    picDrag->raise();
    picDrag->setEnabled(false);
}

void Game::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    const GameDragMove move = MoveGameDrag(*this, Drag, event->buttons() == Qt::LeftButton,
                                           gameModifiers(event->modifiers()), at.x(), at.y());
    if (move == GameDragMove::Hover) return;
    picDrag->move(Drag.ImageLeft, Drag.ImageTop);
    if (move == GameDragMove::Turned) picDrag->setPicture(GameDragImage(Drag));
}

void Game::mouseReleaseEvent(QMouseEvent*)
{
    unsetCursor();
    hideDragImage();
    // The window may close inside the shot's boxes; it is deleted only after this returns.
    DropGameDrag(*this, Drag);
}

Game* ShowGame(Raybench* main)
{
    if (gameWindow) {
        gameWindow->showGameWindow();
        return gameWindow;
    }
    if (!main) return nullptr;
    auto* game = new Game(main);
    gameWindow = game;
    QPointer<Game> alive(game);
    game->load();
    return alive.data();
}

Game* GameWindow() { return gameWindow.data(); }

}  // namespace raybench
