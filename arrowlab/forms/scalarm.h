#pragma once
// Scalar Multiple: the factor a vector is multiplied by, left in ScalarFactor.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace arrowlab {

class ScalarM : public QDialog {
    Q_OBJECT
public:
    explicit ScalarM(QWidget* parent = nullptr);

    QLabel* lblScalarM = nullptr;
    QLabel* lblFactor = nullptr;
    QLineEdit* txtScalarM = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void done(int result) override;

private:
    void cmdOKClick();

    bool accepted_ = false;
};

// Shows Scalar Multiple modally. OK leaves the factor in ScalarFactor; Cancel sets
// DialogMode to 0.
void ShowScalarM();

}  // namespace arrowlab
