#pragma once
// The main window's toolbar: 17 picture buttons, numbered 0 to 16, along the top of the
// main window. Each button shows its up picture, and its down picture while a mouse
// button is held on it; it acts only when the mouse button is released inside it.
// Windows and commands enable, disable, show and hide buttons by number; a click
// reports its number and runs the button's command (toolbarcommands.h).

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <array>

namespace raybench {

class Toolbar;

// One picture button, imgToolbar0 to imgToolbar16.
class ToolbarButton : public QWidget {
    Q_OBJECT
public:
    ToolbarButton(int index, Toolbar* toolbar);

    int index() const { return index_; }
    // True while a mouse button pressed on it is held.
    bool isDown() const { return down_; }
    // The picture the button shows now.
    const QPixmap& shownPicture() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int index_;
    Toolbar* toolbar_;
    bool down_ = false;
};

class Toolbar : public QWidget {
    Q_OBJECT
public:
    static constexpr int ButtonCount = 17;

    // Made inside the toolbar strip, which it fills.
    explicit Toolbar(QWidget* parent = nullptr);

    void SetButtonEnabled(int index, bool on);
    bool ButtonEnabled(int index) const;
    void SetButtonVisible(int index, bool on);
    bool ButtonVisible(int index) const;

    ToolbarButton* imgToolbar(int index) const;
    // The buttons' up and down pictures, and the picture a disabled button shows.
    const QPixmap& imgToolbarU(int index) const { return up_[size_t(index)]; }
    const QPixmap& imgToolbarD(int index) const { return down_[size_t(index)]; }
    const QPixmap& disabledPicture(int index) const { return disabled_[size_t(index)]; }

    // The status line tip of each button.
    static QString ButtonTip(int index);

    // Mouse moves over the status bar and its line show "Ready" while the program is idle.
    void AttachStatusBar(QWidget* statusBar, QWidget* statusLine);

    // The released button's command; called by the button.
    void buttonReleasedInside(int index);

signals:
    // A button was pressed and released inside itself; its command runs right after.
    void buttonClicked(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::array<ToolbarButton*, ButtonCount> buttons_{};
    std::array<bool, ButtonCount> enabled_{};
    std::array<bool, ButtonCount> visible_{};
    std::array<QPixmap, ButtonCount> up_;
    std::array<QPixmap, ButtonCount> down_;
    std::array<QPixmap, ButtonCount> disabled_;
    QPointer<QWidget> statusBar_;
    QPointer<QWidget> statusLine_;
};

// The main window's toolbar, or nullptr while there is no main window.
Toolbar* MainToolbar();

// The control that PointInControl tests.
QPointer<QWidget>& HitTestControl();
// True when (x, y) lies strictly inside HitTestControl; with relative, x and y count from
// the control's own top left corner (as its own mouse events give them).
bool PointInControl(double x, double y, bool relative);

// The rules by which the Experimenter and the commands switch buttons, on the main
// window's toolbar (nothing without one).
// The Experimenter became active: buttons 3 to 16 shown and enabled, the Run button (7)
// only when there are objects. With drawingHeld (the Run Window is open) buttons 3 to 7
// stay disabled, so activating the Experimenter during a run gives no drawing buttons.
void ShowExperimenterButtons(bool drawingHeld = false);
// The Experimenter was deactivated or closed: buttons 3 to 16 disabled and hidden.
void HideExperimenterButtons();
// A drawing or a run starts: buttons 3 to 7 disabled.
void DisableDrawingButtons();
// A drawing or a run has ended: buttons 3 to 6 enabled, and 7 when there are objects.
void EnableDrawingButtons();
// An object was stored or the scene redrawn: the Run button enabled when there are
// objects. Nothing disables it when the last object goes.
void EnableRunButtonWithObjects();

}  // namespace raybench
