#pragma once
// Move Vector: the shift of a vector, left in VectorA for the vector window to apply.

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace arrowlab {

class MoveVector : public QDialog {
    Q_OBJECT
public:
    explicit MoveVector(QWidget* parent = nullptr);

    QLabel* lblMoveVector = nullptr;
    QGroupBox* fraShift = nullptr;
    QLineEdit* txtX = nullptr;
    QLineEdit* txtY = nullptr;
    QLineEdit* txtZ = nullptr;
    QLabel* lblZ = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void done(int result) override;

private:
    void cmdOKClick();

    bool accepted_ = false;
};

// Shows Move Vector modally (ActiveDimension 2 keeps Z at 0). OK leaves the shift in
// VectorA, with its Length; Cancel sets DialogMode to 0.
void ShowMoveVector();

}  // namespace arrowlab
