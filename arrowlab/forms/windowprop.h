#pragma once
// Window Properties: a vector window's ranges, tick steps, background and axis colours,
// edited through WindowSettings (elements 1 to 15) for the caller to apply.

#include <QDialog>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace arrowlab {

class ColorPreview;

class WindowProp : public QDialog {
    Q_OBJECT
public:
    explicit WindowProp(QWidget* parent = nullptr);

    // Fills the fields from WindowSettings and enables them for the caller (also Undo).
    void ShowWindowSettings();

    QLabel* lblWindowProp = nullptr;
    QLineEdit* txtXMin = nullptr;
    QLineEdit* txtXMax = nullptr;
    QLineEdit* txtXStep = nullptr;
    QLineEdit* txtYMin = nullptr;
    QLineEdit* txtYMax = nullptr;
    QLineEdit* txtYStep = nullptr;
    QLineEdit* txtZMin = nullptr;
    QLineEdit* txtZMax = nullptr;
    QLineEdit* txtZStep = nullptr;
    QLabel* lblXMin = nullptr;
    QLabel* lblXMax = nullptr;
    QLabel* lblXStep = nullptr;
    QLabel* lblYMin = nullptr;
    QLabel* lblYMax = nullptr;
    QLabel* lblYStep = nullptr;
    QLabel* lblZMin = nullptr;
    QLabel* lblZMax = nullptr;
    QLabel* lblZStep = nullptr;
    QWidget* Line1 = nullptr;
    QGroupBox* fraBackColor = nullptr;
    QGroupBox* fraAxisColor = nullptr;
    ColorPreview* picBackColor = nullptr;
    ColorPreview* picAxisColor = nullptr;
    QLineEdit* txtBackColorR = nullptr;
    QLineEdit* txtBackColorG = nullptr;
    QLineEdit* txtBackColorB = nullptr;
    QLineEdit* txtAxisColorR = nullptr;
    QLineEdit* txtAxisColorG = nullptr;
    QLineEdit* txtAxisColorB = nullptr;
    QPushButton* cmdBackColorCH = nullptr;
    QPushButton* cmdAxisColorCH = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdUndo = nullptr;

    // OK and Cancel through their buttons; any other close leaves "Cancel".
    void done(int result) override;

private:
    void cmdOKClick();
    void cmdResetClick();
    void changeColor(bool background);
    void updatePreviews();

    // The box of each WindowSettings element, 1 to 15.
    std::array<QLineEdit*, 16> boxes_{};
    bool accepted_ = false;
};

// Shows Window Properties modally for the current WindowSettings, EditRestricted and
// PopupResult; the outcome is in DialogResult ("OK" or "Cancel") and, after OK, in
// WindowSettings 1 to 15.
void ShowWindowProp();

}  // namespace arrowlab
