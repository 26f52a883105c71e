#pragma once
// raybench's main window: the always-maximised MDI frame with its menus, the toolbar
// strip along the top and the status bar along the bottom.

#include "maximisedwindow.h"
#include "mdiwindows.h"

#include <QMainWindow>

#include <array>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QTimer;

namespace raybench {

class StatusBar;

class Raybench : public QMainWindow {
    Q_OBJECT
public:
    explicit Raybench(QWidget* parent = nullptr);
    ~Raybench() override;

    QMdiArea* mdiArea() const { return mdi_; }

    // The child windows' arrangements of the Window menu.
    enum Arrangement {
        Cascade = frame::MdiCascade,
        TileHorizontal = frame::MdiTileHorizontal,
        TileVertical = frame::MdiTileVertical,
        ArrangeIcons = frame::MdiArrangeIcons,
    };
    void Arrange(int arrangement);

    // Shows the toolbar strip when "Show Toolbar" is on, hides and disables it otherwise.
    void applyToolbarSetting();

    // True while the window's own code changes its size or state.
    bool ResizeGuard = false;

    QWidget* picToolbar = nullptr;
    QWidget* picToolbarPic = nullptr;
    StatusBar* picStatusBar = nullptr;
    QLabel* lblStatus = nullptr;
    std::array<QWidget*, 4> Line{};  // Line1 to Line4, the sunken frame around lblStatus
    QTimer* Timer1 = nullptr;        // starts the welcome tour once after start-up

    QMenu* mnuRaybench = nullptr;
    QMenu* mnuWindow = nullptr;
    QMenu* mnuHelp = nullptr;
    QMenu* mnuExperiment = nullptr;
    QMenu* mnuGameMenu = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildWindowList();
    void keepMaximized();
    bool formResize();
    void unload();
    void aboutRaybench();
    void timer1Tick();

    QMdiArea* mdi_ = nullptr;
    frame::MaximisedMainWindow* sizing_ = nullptr;  // its maximise, and the restore refused
    frame::MdiWindowList windowList_;
};

// Writes the status line of the main window: one blank, then the text, where "Def"
// stands for "Ready". Does nothing while there is no main window.
void SetStatusText(const QString& text);

}  // namespace raybench
