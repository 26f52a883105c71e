#pragma once
// arrowlab's main window: the MDI frame holding the vector windows, with its menus and
// the two-pane status bar along the bottom.

#include "maximisedwindow.h"
#include "mdiwindows.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;

namespace arrowlab {

class StatusBar;
class VectorWindow;

class Arrowlab : public QMainWindow {
    Q_OBJECT
public:
    explicit Arrowlab(QWidget* parent = nullptr);
    ~Arrowlab() override;

    QMdiArea* mdiArea() const { return mdi_; }

    // The child windows' arrangements of the Window menu.
    enum Arrangement { Cascade = 0, TileHorizontal = 1, TileVertical = 2, ArrangeIcons = 3 };
    void Arrange(int arrangement);

    // True while the window's own code changes its size or state.
    bool ResizeGuard = false;

    StatusBar* picStatus = nullptr;
    QLabel* lblStatus = nullptr;
    QLabel* lblCurPos = nullptr;

    QMenu* mnuArrowlab = nullptr;
    QMenu* mnuWindow = nullptr;
    QMenu* mnuHelp = nullptr;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildWindowList();
    void maximizeOwn();
    bool keepRestored();
    void formResize();
    void unload();
    void about();

    QMdiArea* mdi_ = nullptr;
    frame::MaximisedMainWindow* sizing_ = nullptr;  // its maximise, and the restore question
    frame::MdiWindowList windowList_;
    QPointer<VectorWindow> activeWindow_;
};

}  // namespace arrowlab
