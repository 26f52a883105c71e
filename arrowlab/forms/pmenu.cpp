/*
 * Builds the two popup menus of the vector windows and turns a chosen item into values in the
 * shared program state. An item's handler sets DialogMode where its dialog needs one, runs the
 * dialog with the tool box hidden, and for the graph menu's window and viewpoint dialogs
 * translates the text answer into a plain value. Exec() shows a menu, and the caller then reads
 * what was left behind. One PMenu serves all callers through Popups() until UnloadPopups() drops
 * it.
 */
#include "pmenu.h"

#include "menus.h"
#include "popupmenu.h"
#include "shell.h"
#include "shellcommands.h"
#include "state.h"

#include <QAction>
#include <QMenu>

#include <memory>

namespace arrowlab {

namespace {
// Owns the one PMenu. References from Popups() end with UnloadPopups(); a later Popups() builds a
// new object, with its check marks clear and its dialog functions back at their defaults.
std::unique_ptr<PMenu> holder;

using frame::addItem;
using frame::addSeparator;

QAction* addCheck(QMenu* menu, const char* name, const QString& caption)
{
    QAction* item = addItem(menu, name, caption);
    item->setCheckable(true);  // each toggles its own mark
    return item;
}

// A modal dialog of the shell: the tool box hidden while it is open.
void runModal(const std::function<void()>& dialog)
{
    // The tool box is hidden and shown again even when no dialog function is set; the test below
    // is needed because calling an empty std::function throws.
    HideToolBox();
    if (dialog) dialog();
    ShowToolBox();
    FocusMainWindow();
}
}  // namespace

PMenu::PMenu()
{
    setObjectName(QStringLiteral("PMenu"));
    // The handlers below capture this and read these members when an item is triggered, so a
    // function replaced after construction is the one that runs.
    showVectorProperties = VectorPropertiesDialog();
    showMoveVector = MoveVectorDialog();
    showScalarMultiple = ScalarMultipleDialog();
    showWindowProperties = WindowPropertiesDialog();
    showChangeViewpoint = ChangeViewpointDialog();

    mnuVectorProp = new QMenu(tr("&Vector Properties"));
    mnuVectorProp->setObjectName(QStringLiteral("mnuVectorProp"));
    mnuVProperties = addItem(mnuVectorProp, "mnuVProperties", tr("&Properties..."));
    addSeparator(mnuVectorProp, "mnuVPropSep1");
    mnuVectorDelete = addItem(mnuVectorProp, "mnuVectorDelete", tr("&Delete"));
    mnuVPropMove = addItem(mnuVectorProp, "mnuVPropMove", tr("&Move..."));
    mnuVPropScalarM = addItem(mnuVectorProp, "mnuVPropScalarM", tr("&Scalar Multiple..."));

    // The same dialog serves Add New Vector; DialogMode tells the two uses apart, false here and
    // true there.
    connect(mnuVProperties, &QAction::triggered, this, [this] {
        state().DialogMode = FalseValue();
        runModal(showVectorProperties);
    });
    connect(mnuVectorDelete, &QAction::triggered, this, [] { state().PopupResult = TrueValue(); });
    // The mode is written before the dialog runs because a cancelled dialog puts 0 in DialogMode;
    // written afterwards, the 3 would wipe out the cancel. Scalar Multiple follows the same order
    // with 4.
    connect(mnuVPropMove, &QAction::triggered, this, [this] {
        state().DialogMode = 3;
        runModal(showMoveVector);
    });
    connect(mnuVPropScalarM, &QAction::triggered, this, [this] {
        state().DialogMode = 4;
        runModal(showScalarMultiple);
    });

    mnuGraphProperties = new QMenu(tr("&Graph Properties"));
    mnuGraphProperties->setObjectName(QStringLiteral("mnuGraphProperties"));
    mnuWindowProperties = addItem(mnuGraphProperties, "mnuWindowProperties", tr("&Properties..."));
    mnuChViewPoint = addItem(mnuGraphProperties, "mnuChViewPoint", tr("&Change Viewpoint..."));
    // Starts both hidden and disabled, so a window that offers a viewpoint has to switch on both
    // before opening the popup.
    mnuChViewPoint->setVisible(false);
    mnuChViewPoint->setEnabled(false);
    addSeparator(mnuGraphProperties, "mnuGraphPropSep1");
    mnuGraphPropOptions = mnuGraphProperties->addMenu(tr("&Options"));
    mnuGraphPropOptions->setObjectName(QStringLiteral("mnuGraphPropOptions"));
    mnuGraphPropOptions->menuAction()->setObjectName(QStringLiteral("mnuGraphPropOptions"));
    mnuPositionV = addCheck(mnuGraphPropOptions, "mnuPositionV", tr("&Position Vectors"));
    mnuShowComp = addCheck(mnuGraphPropOptions, "mnuShowComp", tr("Sho&w Components"));
    mnuShowCoord = addCheck(mnuGraphPropOptions, "mnuShowCoord", tr("&Show Coordinates"));
    mnuShowMAxis = addCheck(mnuGraphPropOptions, "mnuShowMAxis", tr("Show &Move Axis Buttons"));
    mnuShowMAxis->setEnabled(false);
    addSeparator(mnuGraphProperties, "mnuGraphPropSep2");
    mnuAddNewVector = addItem(mnuGraphProperties, "mnuAddNewVector", tr("&Add New Vector..."));

    connect(mnuWindowProperties, &QAction::triggered, this, [this] {
        runModal(showWindowProperties);
        ProgramState& s = state();
        // Only the text "Cancel" becomes false; any other content of DialogResult counts as
        // confirmed.
        s.DialogResult = IsText(s.DialogResult, QStringLiteral("Cancel")) ? FalseValue() : TrueValue();
    });
    connect(mnuChViewPoint, &QAction::triggered, this, [this] {
        runModal(showChangeViewpoint);
        ProgramState& s = state();
        // Three outcomes share PopupResult: "Cancel" gives false, "Reset" gives 6, and anything
        // else gives true.
        if (IsText(s.PopupResult, QStringLiteral("Cancel")))
            s.PopupResult = FalseValue();
        else if (IsText(s.PopupResult, QStringLiteral("Reset")))
            s.PopupResult = 6;
        else
            s.PopupResult = TrueValue();
    });
    connect(mnuAddNewVector, &QAction::triggered, this, [this] {
        state().DialogMode = TrueValue();
        runModal(showVectorProperties);
    });
}

PMenu::~PMenu()
{
    // The two top menus are made without a parent, so they are deleted here. The Options submenu
    // belongs to the graph menu and goes with it.
    delete mnuVectorProp;
    delete mnuGraphProperties;
}

void PMenu::runWindowProperties()
{
    // Calls the dialog directly: the tool box is not hidden here, and DialogResult keeps what the
    // dialog wrote instead of being turned into true or false.
    if (showWindowProperties) showWindowProperties();
}

QAction* PMenu::Exec(QMenu* menu, const QPoint& at)
{
    if (runMenu) return runMenu(menu, at);
    return frame::ShowPopupMenu(menu, at);
}

PMenu& Popups()
{
    if (!holder) holder = std::make_unique<PMenu>();
    return *holder;
}

void UnloadPopups() { holder.reset(); }

}  // namespace arrowlab
