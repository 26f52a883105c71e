#pragma once
// The tool box: a small palette of command buttons whose captions the active window's
// application kind chooses (ToolBoxCommands). A press travels to the active vector
// window as the text "TBCLICK:i;" appended to its tag.

#include <QList>
#include <QRect>
#include <QWidget>

#include <cstdint>

class QPushButton;
class QTimer;

namespace arrowlab {

class ToolBox : public QWidget {
    Q_OBJECT
public:
    explicit ToolBox(QWidget* owner);

    // Builds the buttons from ToolBoxCommands and fits the palette round them.
    void RebuildToolBox();
    // Button i (1 to the count), or null when not built.
    QPushButton* button(int i) const;
    // Its frame on the screen as it would stand with the given number of buttons.
    QRect FrameWith(int buttons) const;
    int16_t LoadedButtonCount = 0;
    bool RebuildingToolBox = false;

    QPushButton* cmdToolBoxTemplate = nullptr;  // element 0: hidden, disabled
    QTimer* Timer1 = nullptr;                   // checks every 50 ms for new captions

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void timer1Tick();
    void placeInClientArea();

    QList<QPushButton*> buttons_;
    QPoint placedAt_;  // where it last placed itself; the user may move it elsewhere
};

// The most buttons an application kind gives the tool box.
inline constexpr int MostToolBoxButtons = 4;

// The tool box while it exists.
ToolBox* CurrentToolBox();

}  // namespace arrowlab
