#pragma once
// Change Viewpoint: the point a 3D window is seen from, exchanged through DialogValues
// 1 to 3; the outcome is left in PopupResult.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace arrowlab {

class ChViewPoint : public QDialog {
    Q_OBJECT
public:
    explicit ChViewPoint(QWidget* parent = nullptr);

    // Fills the three fields from DialogValues 1 to 3 (also Undo).
    void ShowViewpointValues();

    QLabel* lblChViewPoint = nullptr;
    QLineEdit* txtX = nullptr;
    QLineEdit* txtY = nullptr;
    QLineEdit* txtZ = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdUndo = nullptr;

    void done(int result) override;

private:
    void fieldsChanged();
    void finish(const QString& outcome);

    bool accepted_ = false;
};

// Shows Change Viewpoint modally for DialogValues 1 to 3 (X, Y, Z). PopupResult becomes
// "OK" (DialogValues 1 to 3 then hold the three texts typed), "Cancel" or "Reset".
void ShowChViewPoint();

}  // namespace arrowlab
