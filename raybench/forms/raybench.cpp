/*
 * Builds the program's main window, keeps it maximised and shuts the program down when it closes.
 * The constructor stacks toolbar strip, MDI workspace and status bar in one column, builds the
 * menus, applies the sizing and the toolbar setting, and last registers the window as MainForm,
 * through which SetStatusText and the Options dialog reach it. Menus for the Experimenter and the
 * Game are made here but start hidden. Closing asks the child windows first; only when all have
 * closed does unload end the program.
 */
#include "raybench.h"

#include "experimentcommands.h"
#include "filecommands.h"
#include "game.h"
#include "toolbar.h"

#include "appinfo.h"
#include "dialogs.h"
#include "frmabout.h"
#include "helpers.h"
#include "mdiwindows.h"
#include "menus.h"
#include "options.h"
#include "platform/process.h"
#include "platform/windows.h"
#include "programicon.h"
#include "state.h"
#include "statusbar.h"
#include "statustext.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>

namespace raybench {

using frame::platform::TwipsToPixelsX;
using frame::platform::TwipsToPixelsY;

namespace {

using frame::addItem;
using frame::addMenu;
using frame::addSeparator;

QKeySequence ctrl(Qt::Key key) { return QKeySequence(Qt::CTRL | key); }

}  // namespace

Raybench::Raybench(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Raybench"));
    setWindowTitle(QStringLiteral("Raybench"));

    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("body"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    const QColor grey(192, 192, 192);
    picToolbar = new QWidget(body);
    picToolbar->setObjectName(QStringLiteral("picToolbar"));
    picToolbar->setFixedHeight(TwipsToPixelsY(470));
    picToolbar->setAutoFillBackground(true);
    QPalette toolbarPalette = picToolbar->palette();
    toolbarPalette.setColor(QPalette::Window, grey);
    picToolbar->setPalette(toolbarPalette);
    column->addWidget(picToolbar);
    // The toolbar is made before the status bar, so it gets the bar and its label later through
    // AttachStatusBar.
    auto* toolbar = new Toolbar(picToolbar);  // fills the strip

    // Holds the toolbar buttons' pictures; never shown.
    picToolbarPic = new QWidget(body);
    picToolbarPic->setObjectName(QStringLiteral("picToolbarPic"));
    picToolbarPic->setFixedHeight(TwipsToPixelsY(470));
    frame::HideControl(picToolbarPic);
    column->addWidget(picToolbarPic);

    mdi_ = new QMdiArea(body);
    mdi_->setObjectName(QStringLiteral("mdiArea"));
    mdi_->setBackground(QColor(128, 128, 128));  // the application workspace colour
    // The stretch of 1 gives the workspace the height that the strips above and below leave over.
    column->addWidget(mdi_, 1);

    picStatusBar = new StatusBar(body);
    // These are the status bar's own label and line, kept here so that SetStatusText can write to
    // the label directly.
    lblStatus = picStatusBar->lblStatus;
    Line = picStatusBar->Line;
    column->addWidget(picStatusBar);
    toolbar->AttachStatusBar(picStatusBar, lblStatus);
    setCentralWidget(body);

    // Only set up here, not started. Once started it fires a single time after about 1 ms, from
    // the event loop, so the tour begins after the code that started the timer has returned to
    // that loop.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(1);
    connect(Timer1, &QTimer::timeout, this, &Raybench::timer1Tick);

    // Has to come before the Load steps, which look up mnuHelpTopics by its object name.
    buildMenus();

    // Load.
    // 1.
    setWindowIcon(frame::ProgramIcon());
    // 2. Maximised from the start; restored by the user, it answers with formResize.
    sizing_ = new frame::MaximisedMainWindow(this, [this] { return formResize(); });
    // The guard makes formResize return at once, so the size changes below cannot bring up its
    // message during construction.
    ResizeGuard = true;
    hide();
    setWindowState(Qt::WindowNoState);
    // Reaches 60 twips past the screen on every side: the origin is -60 and the size has 120
    // added. At 15 twips to a pixel that is 4 pixels past each edge.
    setGeometry(TwipsToPixelsX(-60), TwipsToPixelsY(-60), frame::platform::ScreenWidthPixels() + TwipsToPixelsX(120),
                frame::platform::ScreenHeightPixels() + TwipsToPixelsY(120));
    keepMaximized();
    ResizeGuard = false;
    // 3. and 5. The status bar lays out its line and frame whenever its width changes.
    // 4.
    frame::ShowControl(findChild<QAction*>(QStringLiteral("mnuHelpTopics")));
    // 6.
    applyToolbarSetting();
    // 7. The Experimenter's buttons appear while it is active.
    for (int i = 3; i < Toolbar::ButtonCount; ++i) {
        toolbar->SetButtonVisible(i, false);
        toolbar->SetButtonEnabled(i, false);
    }
    // 8.
    frame::platform::SetScreenPointer(frame::platform::ScreenPointer::Default);
    // Until this is set, SetStatusText and the Options dialog's toolbar update find no main window
    // and do nothing.
    frame::frameState().MainForm = this;
}

Raybench::~Raybench()
{
    // Clears the pointer only while it still names this window; after unload it is null already.
    if (frame::frameState().MainForm == this) frame::frameState().MainForm = nullptr;
}

// Creates every menu, then connects. Items given no handler on the spot, such as mnuExperimenter
// and the Experimenter and Game commands, only have their names and captions set here. The object
// names matter, as the constructor finds mnuHelpTopics by its name.
void Raybench::buildMenus()
{
    QMenuBar* bar = menuBar();

    mnuRaybench = addMenu(bar, "mnuRaybench", tr("&Raybench"));
    addItem(mnuRaybench, "mnuExperimenter", tr("&Experimenter"), ctrl(Qt::Key_E));
    QAction* game = addItem(mnuRaybench, "mnuGame", tr("&Game"), ctrl(Qt::Key_G));
    connect(game, &QAction::triggered, this, [this] { ShowGame(this); });
    QAction* options = addItem(mnuRaybench, "mnuOptions", tr("&Options..."));
    connect(options, &QAction::triggered, this, [this] {
        // The dialog is modal and lives only for this call. It writes each click straight into the
        // settings, so nothing is read back from it after exec.
        raybench::Options dialog(this);
        dialog.exec();
    });
    addSeparator(mnuRaybench, "mnuSeparator1");
    QAction* exit = addItem(mnuRaybench, "mnuExit", tr("&Exit"));
    connect(exit, &QAction::triggered, this, &QWidget::close);

    mnuWindow = addMenu(bar, "mnuWindow", tr("&Window"));
    frame::AddArrangementItems(mnuWindow,
                               {
                                   {"mnuCascade", "&Cascade", Cascade},
                                   {"mnuTileH", "&Tile Horizontally", TileHorizontal},
                                   {"mnuTileV", "&Tile Vertically", TileVertical},
                                   {"mnuArrangeIcons", "&Arrange Icons", ArrangeIcons},
                               },
                               [this](int arrangement) { Arrange(arrangement); });
    // The window list is rebuilt each time the menu is about to open, so it follows children
    // opened or closed since the last time.
    connect(mnuWindow, &QMenu::aboutToShow, this, &Raybench::buildWindowList);

    mnuHelp = addMenu(bar, "mnuHelp", tr("&Help"));
    // Each row holds an item's name, its caption and the two arguments for ShowHelp; the
    // refraction table, for example, opens help context 17.
    const struct {
        const char* name;
        const char* caption;
        int32_t command;
        uint32_t data;
    } helpItems[] = {
        {"mnuHelpTopics", "&Help Topics", frame::HELP_FINDER, 0},
        {"mnuContents", "&Contents", frame::HELP_INDEX, 0},
        {"mnuSearchforHelpon", "&Search for Help on...", frame::HELP_KEY, 0},
        {"mnuRefractionIndexTable", "&Index of Refraction Table", frame::HELP_CONTEXT, 17},
        {"mnuHelponHelp", "&How to Use Help...", frame::HELP_HELPONHELP, 0},
    };
    for (const auto& h : helpItems) {
        QAction* item = addItem(mnuHelp, h.name, tr(h.caption));
        // The values are copied because the table is local: the handler runs long after this
        // function has returned, when a reference to the row would dangle.
        const int32_t command = h.command;
        const uint32_t data = h.data;
        connect(item, &QAction::triggered, this, [command, data] { frame::ShowHelp(command, data); });
        // Designed hidden; the Load handler shows the topics finder alone.
        frame::HideControl(item);
    }
    addSeparator(mnuHelp, "mnuSeparator2");
    QAction* about = addItem(mnuHelp, "mnuAboutRaybench", tr("&About Raybench..."));
    connect(about, &QAction::triggered, this, &Raybench::aboutRaybench);

    // Shown while the Experimenter window is active.
    mnuExperiment = addMenu(bar, "mnuExperiment", tr("&Experimenter"));
    addItem(mnuExperiment, "mnuDrawMirror", tr("Draw &Mirror"), ctrl(Qt::Key_M));
    addItem(mnuExperiment, "mnuDrawTriangle", tr("Draw &Triangle"), ctrl(Qt::Key_T));
    addItem(mnuExperiment, "mnuDrawQuad", tr("Draw &Quadrilateral"), ctrl(Qt::Key_Q));
    addItem(mnuExperiment, "mnuDrawPolygon", tr("Draw &Polygon"), ctrl(Qt::Key_P));
    addItem(mnuExperiment, "mnuReflectiveBorder", tr("&Insert Reflective Border"), ctrl(Qt::Key_I));
    addSeparator(mnuExperiment, "mnuExSep1");
    addItem(mnuExperiment, "mnuRunExperiment", tr("&Run Experiment..."), ctrl(Qt::Key_R));
    addItem(mnuExperiment, "mnuMainRefractionIndex", tr("Set Main Index of Refraction"));
    addSeparator(mnuExperiment, "mnuExSep2");
    addItem(mnuExperiment, "mnuSendtoBack", tr("Send to &Back..."), ctrl(Qt::Key_B));
    addItem(mnuExperiment, "mnuBringtoFront", tr("Bring to &Front..."), ctrl(Qt::Key_F));
    addItem(mnuExperiment, "mnuDeleteObject", tr("&Delete Object..."), ctrl(Qt::Key_D));
    addItem(mnuExperiment, "mnuRotateObject", tr("Rotate Ob&ject..."), ctrl(Qt::Key_J));
    addItem(mnuExperiment, "mnuEditVertices", tr("Edit &Vertices..."), ctrl(Qt::Key_V));
    addItem(mnuExperiment, "mnuShiftObject", tr("&Shift Object"), ctrl(Qt::Key_S));
    addItem(mnuExperiment, "mnuSetRefractionIndex", tr("Set Inde&x of Refraction"), ctrl(Qt::Key_X));
    addSeparator(mnuExperiment, "mnuExSep3");
    addItem(mnuExperiment, "mnuNewExperiment", tr("&New Experiment"), ctrl(Qt::Key_N));
    addItem(mnuExperiment, "mnuOpenExperiment", tr("&Open Experiment..."), ctrl(Qt::Key_O));
    addItem(mnuExperiment, "mnuSaveExperimentAs", tr("Save Experiment &As..."), ctrl(Qt::Key_A));
    // Hiding the menu's own action takes the whole menu off the bar, while its items stay in place
    // for the time it is shown.
    frame::HideControl(mnuExperiment->menuAction());

    // Shown while the Game window is active.
    mnuGameMenu = addMenu(bar, "mnuGameMenu", tr("&Game"));
    addItem(mnuGameMenu, "mnuGOpenGame", tr("&Open Game..."));
    addSeparator(mnuGameMenu, "mnuGSeparator1");
    addItem(mnuGameMenu, "mnuGRotateObject", tr("Rotate Ob&ject..."));
    addItem(mnuGameMenu, "mnuGShiftObject", tr("&Shift Object..."));
    addItem(mnuGameMenu, "mnuGSetRefractionIndex", tr("Set Inde&x of Refraction..."));
    addItem(mnuGameMenu, "mnuGMainRefractionIndex", tr("&Set Main Index of Refraction..."));
    addSeparator(mnuGameMenu, "mnuGSeparator2");
    addItem(mnuGameMenu, "mnuViewScore", tr("&View score..."));
    frame::HideControl(mnuGameMenu->menuAction());

    // These come last, when all the menus and their items exist under the window they are given.
    ConnectExperimentMenu(this);
    ConnectFileCommands(this);
}

void Raybench::buildWindowList() { windowList_.Rebuild(mnuWindow, mdi_); }

void Raybench::Arrange(int arrangement) { frame::ArrangeMdiWindows(mdi_, arrangement); }

// Called at start and again whenever the Options dialog closes. The strip shares a column with the
// workspace, so showing or hiding it changes the height left for the child windows.
void Raybench::applyToolbarSetting()
{
    if (state().Options.showToolbarOn())
        frame::ShowControl(picToolbar);
    else
        frame::HideControl(picToolbar);
}

// Needs sizing_, which the constructor creates just before its first call.
void Raybench::keepMaximized() { sizing_->Maximise(); }

bool Raybench::formResize()
{
    // Made normal by the user: refused, and maximised again once this returns. The sizing
    // keeps the events of the message and of the maximise from asking again.
    if (ResizeGuard) return true;
    // Set before the message, since a message box handles events while it is open and the
    // setGeometry below causes a resize itself; either could otherwise enter this function a
    // second time.
    ResizeGuard = true;
    frame::MsgBox(QStringLiteral("Raybench must run maximized!!"), frame::vbInformation | frame::vbSystemModal,
                  QStringLiteral("Raybench"));
    // The normal size given to the window before it is maximised again: at 15 twips to a pixel,
    // 648 by 488 pixels placed at -4, -4.
    setGeometry(TwipsToPixelsX(-60), TwipsToPixelsY(-60), TwipsToPixelsX(9720), TwipsToPixelsY(7320));
    ResizeGuard = false;
    return false;
}

void Raybench::closeEvent(QCloseEvent* event)
{
    // The child windows close first, all or none: one that refuses keeps the whole
    // program as it was.
    if (!frame::CloseMdiChildren(mdi_)) {
        event->ignore();
        return;
    }
    // Reached only when every child has closed; unload then ends the program, so nothing that must
    // still happen may be put after it.
    event->accept();
    unload();
}

// The order matters: MainForm is cleared first, so that a SetStatusText during the shutdown does
// nothing, help is told to quit while the program still runs, and EndProgram comes last with exit
// code 0.
void Raybench::unload()
{
    frame::frameState().MainForm = nullptr;
    frame::ShowHelp(frame::HELP_QUIT, 0);
    frame::platform::EndProgram(0);
}

void Raybench::aboutRaybench()
{
    SetStatusText(QStringLiteral("About Raybench."));
    frame::ShowAboutBox(this);
    // Set once ShowAboutBox has returned, replacing the text put up before it.
    SetStatusText(QStringLiteral("Def"));
}

void Raybench::timer1Tick() { RunWelcomeTour(); }

void SetStatusText(const QString& text)
{
    // Without a registered main window the text is dropped, so callers need not check for one. The
    // label gets what statusLineText makes of the text, not the raw argument.
    if (auto* main = qobject_cast<Raybench*>(frame::frameState().MainForm.data())) {
        main->lblStatus->setText(statusLineText(text));
    }
}

}  // namespace raybench
