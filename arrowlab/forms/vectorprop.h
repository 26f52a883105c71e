#pragma once
// Vector Properties (also New Vector): the tail, tip, components and class of
// SelectedVector, edited for the vector window to write back or append.

#include <QDialog>
#include <QSet>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace arrowlab {

class VectorProp : public QDialog {
    Q_OBJECT
public:
    explicit VectorProp(QWidget* parent = nullptr);

    // Fills the class list and the fields from SelectedVector (also Undo).
    void ShowVectorFields();
    // The magnitude and components from the two points.
    void RecomputeFromPoints();

    QLabel* lblVectorProp = nullptr;
    QGroupBox* fraStartingPoint = nullptr;
    QGroupBox* fraEndingPoint = nullptr;
    QGroupBox* fraVector = nullptr;
    QLineEdit* txtSP_X = nullptr;
    QLineEdit* txtSP_Y = nullptr;
    QLineEdit* txtSP_Z = nullptr;
    QLineEdit* txtEP_X = nullptr;
    QLineEdit* txtEP_Y = nullptr;
    QLineEdit* txtEP_Z = nullptr;
    QLineEdit* txtX = nullptr;
    QLineEdit* txtY = nullptr;
    QLineEdit* txtZ = nullptr;
    QLabel* lblSP_X = nullptr;
    QLabel* lblSP_Y = nullptr;
    QLabel* lblSP_Z = nullptr;
    QLabel* lblEP_X = nullptr;
    QLabel* lblEP_Y = nullptr;
    QLabel* lblEP_Z = nullptr;
    QLabel* lblX = nullptr;
    QLabel* lblY = nullptr;
    QLabel* lblZ = nullptr;
    QLabel* lblVectorClass = nullptr;
    QComboBox* cmbVectorClass = nullptr;
    QLabel* lblMagnitude = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdUndo = nullptr;

    void done(int result) override;

private:
    void componentChanged(QLineEdit* start, QLineEdit* component, QLineEdit* end);
    void showMagnitude(double m);
    void cmdOKClick();

    // Set while the dialog writes its own fields: their change handlers then do nothing.
    bool busy_ = false;
    // The magnitude the label shows, which OK stores as the Length.
    double magnitude_ = 0.0;
    // The fields the dialog last worked out from others (an end point from a typed
    // component, the components from typed points); the rest hold what was typed or shown.
    QSet<const QLineEdit*> derived_;
    bool accepted_ = false;
};

// Shows Vector Properties modally: DialogMode False for SelectedVector (editable when
// DialogResult is True, its class fixed when EditRestricted is True), True for a new
// vector of a class in AllowedClasses; ActiveDimension 2 keeps Z fixed. OK writes
// SelectedVector and leaves DialogMode; Cancel sets DialogMode to False.
void ShowVectorProp();

}  // namespace arrowlab
