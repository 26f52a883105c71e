#pragma once
// Enter Vectors: two vectors A and B typed for one of the main menu's operations.

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace arrowlab {

class Input2Vectors : public QDialog {
    Q_OBJECT
public:
    explicit Input2Vectors(QWidget* parent = nullptr);

    QGroupBox* fraV1 = nullptr;
    QGroupBox* fraV2 = nullptr;
    QLineEdit* txtV1X = nullptr;
    QLineEdit* txtV1Y = nullptr;
    QLineEdit* txtV1Z = nullptr;
    QLineEdit* txtV2X = nullptr;
    QLineEdit* txtV2Y = nullptr;
    QLineEdit* txtV2Z = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void done(int result) override;

private:
    void cmdOKClick();

    bool accepted_ = false;
};

// Shows Enter Vectors modally, captioned with DialogResult and with DialogHelpContext
// as its help. DialogResult becomes "OK", with VectorA and VectorB (and their Lengths),
// or "Cancel".
void ShowInput2Vectors();

}  // namespace arrowlab
