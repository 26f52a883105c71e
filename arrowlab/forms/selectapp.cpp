/*
 * Lets the user pick an application kind and opens a window for it in the workspace.
 * NewApplication runs the SelectApp dialog, which answers through DialogResult with the zero-based
 * list row, or -1 when it is cancelled. A valid row becomes a one-based kind, whose name decides
 * between a 2D and a 3D window. The window is counted, listed, wrapped in a sub-window and moved
 * clear of the tool box. The tool box is hidden while this goes on and shown again on both ways
 * out after the dialog.
 */
#include "selectapp.h"

#include "arrowlab.h"
#include "dialogframe.h"
#include "frmapply2d.h"
#include "helpers.h"
#include "programicon.h"
#include "shell.h"
#include "shellcommands.h"
#include "state.h"
#include "toolbox.h"
#include "twips.h"
#include "windowplace.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>

namespace arrowlab {

SelectApp::SelectApp(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SelectApp"));
    setWindowTitle(QStringLiteral("Select Application"));
    frame::SetDialogFrame(this, frame::ControlBox::Shown);
    setWindowIcon(frame::ProgramIcon());
    setFixedSize(frame::platform::TwipsToPixelsX(4800), frame::platform::TwipsToPixelsY(3300));

    lblSelect = new QLabel(QStringLiteral("Select an application of vectors you want to explore. Press 'F1' for help."), this);
    lblSelect->setObjectName(QStringLiteral("lblSelect"));
    lblSelect->setWordWrap(true);
    frame::PlaceTwips(lblSelect, 120, 120, 4560, 480);

    lstApplications = new QListWidget(this);
    lstApplications->setObjectName(QStringLiteral("lstApplications"));
    frame::PlaceTwips(lstApplications, 120, 660, 3060, 2400);
    // Both are watched because key events reach the list itself, while mouse events go to its
    // viewport.
    lstApplications->installEventFilter(this);
    lstApplications->viewport()->installEventFilter(this);

    cmdSelect = new QPushButton(QStringLiteral("&Select"), this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    frame::PlaceTwips(cmdSelect, 3360, 660, 1320, 375);
    cmdSelect->setEnabled(false);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    frame::PlaceTwips(cmdCancel, 3360, 1140, 1320, 375);
    cmdCancel->setDefault(true);  // Enter cancels until an item is clicked

    connect(cmdSelect, &QPushButton::clicked, this, &SelectApp::select);
    connect(cmdCancel, &QPushButton::clicked, this, &SelectApp::cancel);
    connect(lstApplications, &QListWidget::itemClicked, this, [this] {
        enableSelect();
        cmdCancel->setDefault(false);
        cmdSelect->setDefault(true);
    });
    connect(lstApplications, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (item) {
            lstApplications->setCurrentItem(item);
            // click() does nothing on a disabled button, so Select is enabled first; the double
            // click then takes the same path through select().
            cmdSelect->setEnabled(true);
            cmdSelect->click();
        } else {
            cmdSelect->setEnabled(false);
        }
    });

    // Load.
    const ProgramState& s = state();
    // Names are numbered from 1 and list rows from 0, so row 0 shows name 1. NewApplication adds
    // the 1 back.
    for (int k = 1; k <= ApplicationKindCount; ++k) lstApplications->addItem(s.ApplicationKindNames[static_cast<std::size_t>(k)]);
    frame::CenterForm(this);
}

void SelectApp::enableSelect()
{
    // An item can be current without being selected, for instance after Ctrl+click clears it, so
    // both are tested.
    const bool selected = lstApplications->currentItem() && lstApplications->currentItem()->isSelected();
    cmdSelect->setEnabled(selected);
}

bool SelectApp::eventFilter(QObject* watched, QEvent* event)
{
    // A key or mouse button released over the list enables Select exactly when an item
    // is selected.
    if ((watched == lstApplications || watched == lstApplications->viewport()) &&
        (event->type() == QEvent::KeyRelease || event->type() == QEvent::MouseButtonRelease))
        enableSelect();
    return QDialog::eventFilter(watched, event);
}

void SelectApp::select()
{
    // With no current item the dialog stays open and DialogResult is unchanged.
    if (!lstApplications->currentItem()) return;
    state().DialogResult = QVariant::fromValue<int16_t>(static_cast<int16_t>(lstApplications->currentRow()));
    accept();
}

void SelectApp::cancel()
{
    state().DialogResult = QVariant::fromValue<int16_t>(-1);
    // Names the base class on purpose: plain reject() is overridden below to call cancel(), and
    // the two would call each other without end.
    QDialog::reject();
}

// Esc arrives here rather than at the Cancel button, so it too has to leave -1.
void SelectApp::reject() { cancel(); }

void SelectApp::closeEvent(QCloseEvent* event)
{
    state().DialogResult = QVariant::fromValue<int16_t>(-1);
    QDialog::closeEvent(event);
}

namespace {

// Moves a new window wholly inside the workspace and, where there is room, clear of the
// tool box, which floats over the workspace's top right corner.
void placeInWorkspace(QMdiArea* area, QMdiSubWindow* sub)
{
    // A maximized or minimized window keeps the place the workspace gave it.
    if (sub->isMaximized() || sub->isMinimized()) return;
    QWidget* viewport = area->viewport();
    QList<QRect> others;
    for (QMdiSubWindow* other : area->subWindowList())
        if (other != sub && other->isVisible() && !other->isMinimized()) others << other->geometry();
    // Stays empty when there is no tool box, leaving no area to avoid.
    QRect avoid;
    if (ToolBox* box = CurrentToolBox()) {
        // As tall as its most buttons: the new window's kind may give it more than it has now.
        const QRect most = box->FrameWith(MostToolBoxButtons);
        // The tool box frame is in global coordinates and the sub-windows are in the viewport's,
        // so its corner is mapped before the two are used together.
        avoid = QRect(viewport->mapFromGlobal(most.topLeft()), most.size());
    }
    sub->move(NewWindowPlace(viewport->rect(), sub->size(), others, avoid, sub->pos()));
}

}  // namespace

void NewApplication()
{
    Arrowlab* main = MainWindow();
    if (!main) return;
    // 1.
    HideToolBox();
    {
        // The dialog is a child of the main window. If that is destroyed while the dialog runs,
        // the QPointer turns null and the delete does nothing instead of freeing it twice.
        QPointer<SelectApp> dialog = new SelectApp(main);
        dialog->exec();
        delete dialog.data();
    }
    ProgramState& s = state();
    // 2.
    const int choice = s.DialogResult.toInt();
    // Takes in the -1 of a cancel and any number past the list. The tool box was hidden above, so
    // this early return has to show it again.
    if (choice < 0 || choice >= ApplicationKindCount) {
        ShowToolBox();
        return;
    }
    // 3. The new window reads the choice from DialogResult as it loads.
    const int kind = choice + 1;
    // Stays null when a 3D kind is chosen and no 3D factory is set; nothing is then counted or
    // added, and only the closing steps run.
    VectorWindow* window = nullptr;
    // The kind's name alone picks the window type, so renaming a kind to gain or lose "3D" changes
    // which window opens.
    if (s.ApplicationKindNames[static_cast<std::size_t>(kind)].contains(QLatin1String("3D"))) {
        if (const auto make3D = New3DWindowFactory()) {
            window = make3D();
            ++s.VectorWindowCount3D;
            s.VectorWindows3D << window;
        }
    } else {
        window = new frmApply2d;
        ++s.VectorWindowCount2D;
        s.VectorWindows2D << window;
    }
    if (window) {
        // The window's designed outer size, given before the workspace places it: placed at a
        // smaller size and grown afterwards it would reach past the workspace's edge.
        auto* sub = new QMdiSubWindow;
        // The sub-window takes ownership of the vector window, so closing it deletes both through
        // WA_DeleteOnClose.
        sub->setWidget(window);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setWindowIcon(window->windowIcon());
        sub->resize(frame::platform::TwipsToPixelsX(6504), frame::platform::TwipsToPixelsY(6072));
        main->mdiArea()->addSubWindow(sub);
        window->show();
        // Runs after the sub-window has been added and shown, so its size and the position given
        // by the workspace can be read. It is already in the area's list by then, which is why
        // placeInWorkspace skips it among the others.
        placeInWorkspace(main->mdiArea(), sub);
        main->mdiArea()->setActiveSubWindow(sub);
    }
    // 4.
    ShowToolBox();
    FocusMainWindow();
}

}  // namespace arrowlab
