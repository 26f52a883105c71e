#include "arrowlab.h"

#include "appinfo.h"
#include "dialogs.h"
#include "frmabout.h"
#include "helpers.h"
#include "inifile.h"
#include "mdiwindows.h"
#include "menus.h"
#include "platform/process.h"
#include "platform/windows.h"
#include "programicon.h"
#include "shell.h"
#include "shellcommands.h"
#include "statusbar.h"
#include "vectorwindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

namespace arrowlab {

namespace {

using frame::addItem;
using frame::addMenu;
using frame::addSeparator;

// An item whose command lives elsewhere: disabled while that command is not built.
QAction* addCommand(QMenu* menu, const char* name, const QString& caption, const MenuCommand& command,
                    const QKeySequence& shortcut = {})
{
    QAction* item = addItem(menu, name, caption, shortcut);
    item->setEnabled(static_cast<bool>(command));
    if (command) QObject::connect(item, &QAction::triggered, item, [command] { command(); });
    return item;
}

QKeySequence ctrl(Qt::Key key) { return QKeySequence(Qt::CTRL | key); }

}  // namespace

Arrowlab::Arrowlab(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Arrowlab"));
    setWindowTitle(QStringLiteral("Arrowlab"));

    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("body"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    mdi_ = new QMdiArea(body);
    mdi_->setObjectName(QStringLiteral("mdiArea"));
    mdi_->setBackground(QColor(128, 128, 128));  // the application workspace colour
    column->addWidget(mdi_, 1);
    picStatus = new StatusBar(body);
    lblStatus = picStatus->lblStatus;
    lblCurPos = picStatus->lblCurPos;
    column->addWidget(picStatus);
    setCentralWidget(body);
    // Activate and Deactivate of the vector windows follow the MDI activation.
    connect(mdi_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        VectorWindow* now = sub ? qobject_cast<VectorWindow*>(sub->widget()) : nullptr;
        if (activeWindow_ && activeWindow_ != now) activeWindow_->DeactivateSteps();
        if (now && now != activeWindow_) now->ActivateSteps();
        activeWindow_ = now;
    });

    buildMenus();

    // Load.
    // 1.
    setWindowIcon(frame::ProgramIcon());
    frame::SetHelpContext(this, 0);
    // 2. Maximised over the whole screen, as the window's own change. Made normal by the
    // user later, it asks (keepRestored).
    sizing_ = new frame::MaximisedMainWindow(this, [this] { return keepRestored(); });
    ResizeGuard = true;
    if (QScreen* s = screen()) setGeometry(s->geometry());
    maximizeOwn();
    ResizeGuard = false;
    // 3. Main restores the pointer once the start-up is done.
    frame::platform::SetScreenPointer(frame::platform::ScreenPointer::Hourglass);
    // 4.
    frame::ShowControl(findChild<QAction*>(QStringLiteral("mnuHelpTopics")));
    // 5. The status bar lays out its panes whenever its width changes.
    // 6.
    frame::frameState().MainForm = this;
}

Arrowlab::~Arrowlab()
{
    // The MDI area announces its windows' going while the base class deletes it, after
    // this window's own members are gone.
    disconnect(mdi_, nullptr, this, nullptr);
    if (frame::frameState().MainForm == this) frame::frameState().MainForm = nullptr;
}

void Arrowlab::buildMenus()
{
    QMenuBar* bar = menuBar();

    mnuArrowlab = addMenu(bar, "mnuArrowlab", tr("&Arrowlab"));
    addCommand(mnuArrowlab, "mnuArrowlabNewApp", tr("&New Application..."), NewApplicationCommand(), ctrl(Qt::Key_N));
    addCommand(mnuArrowlab, "mnuArrowlabTutorial", tr("&Tutorial..."), TutorialCommand(), ctrl(Qt::Key_T));
    addSeparator(mnuArrowlab, "mnuArrowlabSep1");
    addCommand(mnuArrowlab, "mnuAngleBetween", tr("&Angle Between..."), AngleBetweenCommand());
    addCommand(mnuArrowlab, "mnuCompAlong", tr("Co&mponents Along..."), ComponentsAlongCommand());
    addCommand(mnuArrowlab, "mnuCrossProducts", tr("&Cross Products..."), CrossProductsCommand());
    addCommand(mnuArrowlab, "mnuDotProduct", tr("&Dot Products..."), DotProductsCommand());
    addSeparator(mnuArrowlab, "mnuArrowlabSep2");
    addCommand(mnuArrowlab, "mnuArrowlabOptions", tr("&Options..."), OptionsCommand());
    addSeparator(mnuArrowlab, "mnuArrowlabSep3");
    QAction* exit = addItem(mnuArrowlab, "mnuArrowlabExit", tr("&Exit"), ctrl(Qt::Key_Q));
    connect(exit, &QAction::triggered, this, &QWidget::close);

    mnuWindow = addMenu(bar, "mnuWindow", tr("&Window"));
    frame::AddArrangementItems(mnuWindow,
                               {
                                   {"mnuWindowArrangeIcons", "&Arrange Icons", ArrangeIcons},
                                   {"mnuWindowCascade", "&Cascade", Cascade},
                                   {"mnuWindowTileH", "Tile &Horizontally", TileHorizontal},
                                   {"mnuWindowTileV", "Tile &Vertically", TileVertical},
                               },
                               [this](int arrangement) { Arrange(arrangement); });
    addSeparator(mnuWindow, "mnuWindowSep1");
    QAction* toolBox = addItem(mnuWindow, "mnuWindowToolBox", tr("Tool &Box"), ctrl(Qt::Key_B));
    connect(toolBox, &QAction::triggered, this, [] {
        ShowToolBox();
        FocusMainWindow();
    });
    connect(mnuWindow, &QMenu::aboutToShow, this, &Arrowlab::buildWindowList);

    mnuHelp = addMenu(bar, "mnuHelp", tr("&Help"));
    const struct {
        const char* name;
        const char* caption;
        int32_t command;
    } helpItems[] = {
        {"mnuHelpTopics", "&Help Topics", frame::HELP_FINDER},
        {"mnuHelpContents", "&Contents", frame::HELP_INDEX},
        {"mnuHelpSearch", "&Search for Help on...", frame::HELP_KEY},
        {"mnuHelpOnHelp", "&How to Use Help", frame::HELP_HELPONHELP},
    };
    for (const auto& h : helpItems) {
        QAction* item = addItem(mnuHelp, h.name, tr(h.caption));
        const int32_t command = h.command;
        connect(item, &QAction::triggered, this, [command] { frame::ShowHelp(command, 0); });
        // Designed hidden; Load shows the topics finder alone.
        frame::HideControl(item);
    }
    addSeparator(mnuHelp, "mnuHelpSep1");
    addCommand(mnuHelp, "mnuHelpTutorial", tr("&Vector Tutorial"), TutorialCommand());
    addSeparator(mnuHelp, "mnuHelpSep2");
    QAction* about = addItem(mnuHelp, "mnuHelpAbout", tr("&About..."));
    connect(about, &QAction::triggered, this, &Arrowlab::about);
}

void Arrowlab::buildWindowList() { windowList_.Rebuild(mnuWindow, mdi_); }

void Arrowlab::Arrange(int arrangement) { frame::ArrangeMdiWindows(mdi_, arrangement); }

void Arrowlab::maximizeOwn() { sizing_->Maximise(); }

bool Arrowlab::keepRestored()
{
    // 1. Made normal by the user: asked whether to keep it so. On No the sizing maximises
    // it again, and the events of that change, until the window system has answered it,
    // ask nothing; on Yes it fits the normal window on the screen.
    if (ResizeGuard) return true;
    const int answer =
        frame::MsgBox(QStringLiteral("It is suggested that you run Arrowlab maximized. Are you sure you want to "
                                     "Restore it?"),
                      frame::vbYesNo | frame::vbQuestion | frame::vbDefaultButton2 | frame::vbSystemModal,
                      frame::AppInfo().AppName);
    return answer != frame::vbNo;
}

void Arrowlab::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) formResize();
}

void Arrowlab::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!(windowState() & Qt::WindowMinimized)) ShowToolBox();
}

void Arrowlab::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    formResize();
}

void Arrowlab::formResize()
{
    // 1. is the sizing's (keepRestored). 2.
    if (isVisible()) {
        if (windowState() & Qt::WindowMinimized)
            HideToolBox();
        else
            ShowToolBox();
    }
}

void Arrowlab::closeEvent(QCloseEvent* event)
{
    // The vector windows close first, all or none: one that is running keeps every
    // window open.
    if (!frame::CloseMdiChildren(mdi_)) {
        event->ignore();
        return;
    }
    event->accept();
    unload();
}

void Arrowlab::unload()
{
    frame::frameState().MainForm = nullptr;
    UnloadToolBox();
    frame::ShowHelp(frame::HELP_QUIT, 0);
    frame::RemoveFile(frame::platform::AppPath() + QStringLiteral("/*.tmp"));
    frame::platform::EndProgram(0);
}

void Arrowlab::about()
{
    SetStatusText(QStringLiteral("Shows the About Box."));
    frame::ShowAboutBox(this);
    SetStatusText(QStringLiteral("Def"));
}

}  // namespace arrowlab
