#pragma once
// The popup menus of the vector windows, held by one hidden form. The items only leave
// values behind in the exchange variables (DialogMode, PopupResult, DialogResult and
// their own check marks); the window that opened the popup applies them afterwards.
//
// The dialogs that the items open are reached through the functions below, one per
// dialog, which default to the dialogs' entry points (shellcommands.h).

#include <QObject>

#include <functional>

class QAction;
class QMenu;
class QPoint;

namespace arrowlab {

class PMenu : public QObject {
    Q_OBJECT
public:
    PMenu();
    ~PMenu() override;

    QMenu* mnuVectorProp = nullptr;
    QAction* mnuVProperties = nullptr;
    QAction* mnuVectorDelete = nullptr;
    QAction* mnuVPropMove = nullptr;
    QAction* mnuVPropScalarM = nullptr;

    QMenu* mnuGraphProperties = nullptr;
    QAction* mnuWindowProperties = nullptr;
    QAction* mnuChViewPoint = nullptr;
    QMenu* mnuGraphPropOptions = nullptr;
    QAction* mnuPositionV = nullptr;
    QAction* mnuShowComp = nullptr;
    QAction* mnuShowCoord = nullptr;
    QAction* mnuShowMAxis = nullptr;
    QAction* mnuAddNewVector = nullptr;

    // The modal dialogs, each for the current exchange values.
    std::function<void()> showVectorProperties;
    std::function<void()> showMoveVector;
    std::function<void()> showScalarMultiple;
    std::function<void()> showWindowProperties;
    std::function<void()> showChangeViewpoint;

    // Window Properties through its function (nothing while it is not built).
    void runWindowProperties();

    // Pops the menu up at the global position and returns when it has closed (with the
    // chosen item's action run); the item chosen, or null.
    QAction* Exec(QMenu* menu, const QPoint& at);
    // Tests pick an item in place of the user: when set, Exec calls it instead of
    // showing the menu.
    std::function<QAction*(QMenu*, const QPoint&)> runMenu;
};

// The popup menus; made by start-up (LoadHiddenForms) or on first use.
PMenu& Popups();
void UnloadPopups();

}  // namespace arrowlab
