#pragma once
// The status window: progress of a long file operation.

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>

class QLabel;
class QTimer;

namespace frame {

class CanvasWidget;

class frmStatus : public QWidget {
    Q_OBJECT
public:
    // Loads the window from AppInfo, centred on the screen, shows it and makes the
    // main window its owner.
    frmStatus();
    // Gives the window its previous owner back and hides it; the caller deletes it.
    void Unload();

    QLabel* picAppIcon = nullptr;
    QLabel* lblAppName = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblAuthor = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QLabel* lblStatus = nullptr;
    CanvasWidget* picStatus = nullptr;
    QTimer* Timer1 = nullptr;

private:
    QPointer<QWidget> previousOwner_;
};

// Shows the window (loading it when needed) with the status text and draws 0 % of total.
void ShowStatusWindow(const QString& statusText, int32_t total);
// Draws the bar for count out of the total; nothing when the window is not shown.
void UpdateStatusProgress(int32_t count);
// Draws 100 %, unloads the window and sets the total back to 0.
void CloseStatusWindow();

// The count that stands for 100 %.
int32_t& StatusTotal();
// The window while it is loaded, else nullptr.
frmStatus* StatusWindow();

}  // namespace frame
