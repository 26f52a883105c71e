#pragma once
// The Rotation dialog: turns one experiment object about its centre with a scroll bar.
// The shape is always computed from the vertices the object had when it was selected,
// so turning back to 0 gives them back exactly; a turned object that crosses another is
// found when the user leaves it or presses Done, and can then be reverted.

#include "scene.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace raybench {

class Rotation : public QDialog {
    Q_OBJECT
public:
    // Opens at object preselected, or at object 1 when it is 0 (or not in the list).
    explicit Rotation(int16_t preselected, QWidget* parent = nullptr);

    QLabel* lblObject = nullptr;
    QComboBox* cmbObject = nullptr;
    QLabel* lblRotation = nullptr;
    QScrollBar* hsbRotation = nullptr;
    QLabel* lblRotationAngle = nullptr;
    QPushButton* cmdDone = nullptr;
    QPushButton* cmdHelp = nullptr;

    int16_t CurrentObject = 0;
    int16_t PivotX = 0;
    int16_t PivotY = 0;
    // Each vertex minus the pivot at rotation 0, cells 1 to NumVertices. Wider than the
    // coordinates, so that a far vertex of a scene read from a file cannot overflow.
    std::array<int32_t, MaxVertices + 1> VertexOffsetsX{};
    std::array<int32_t, MaxVertices + 1> VertexOffsetsY{};
    // True while the dialog itself moves its combo or scroll bar.
    bool SuppressEvents = false;

    // The dialog closes only through Done.
    void reject() override;

private:
    void cmbObjectClick();
    void hsbRotationChange(int value);
    void cmdDoneClick();
    // Steps 3 and 4 of an object change: the bar back to 0 and the selected object taken
    // as the new shape at rotation 0.
    void takeSelectedObject();
    void restoreShape();
    bool askRevert();
};

}  // namespace raybench
