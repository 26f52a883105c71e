#pragma once
// The Options dialog: the default options of new vector windows, the colour of each
// vector class and, through Window Properties, the default background and axis colours.

#include <QDialog>

#include <vector>

#include "state.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace arrowlab {

class ColorPreview;

class frmOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmOptions(QWidget* parent = nullptr);

    // Fills the check boxes, the class list and the working colours (Load).
    void ShowOptionValues();
    // The check boxes and the working colours become the program's settings.
    void CommitOptions();

    QGroupBox* fraDefWinOpt = nullptr;
    QCheckBox* chkPVector = nullptr;
    QCheckBox* chkShowComp = nullptr;
    QCheckBox* chkShowCoord = nullptr;
    QCheckBox* chkShowMAxis = nullptr;
    QPushButton* cmdChAxisColors = nullptr;
    QPushButton* cmdChDefColors = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdSave = nullptr;
    QListWidget* lstColor = nullptr;
    QGroupBox* fraColors = nullptr;
    ColorPreview* picColor = nullptr;
    QLineEdit* txtColorR = nullptr;
    QLineEdit* txtColorG = nullptr;
    QLineEdit* txtColorB = nullptr;
    QPushButton* cmdColorCH = nullptr;

    // The class colours as edited so far, indexed by class number.
    const std::vector<ColorTriple>& workingColors() const { return working_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void cmdChDefColorsClick();
    void cmdChAxisColorsClick();
    void cmdColorCHClick();
    void lstColorClick();
    void colorFieldChanged(int part);
    void updateSwatch();
    int16_t selectedClass() const;

    std::vector<ColorTriple> working_;
    // Set while the dialog writes the colour fields itself.
    bool writingFields_ = false;
};

// Shows the Options dialog modally with the tool box hidden, as the main menu does.
void ShowOptions();

}  // namespace arrowlab
