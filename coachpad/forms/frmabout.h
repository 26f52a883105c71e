#pragma once
// The player's about box, which also serves as its start-up splash. Every line is always
// shown and the box keeps its designed size.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace coachpad {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    // Loads and fills the box; while the frame is starting it shows itself at once as
    // the splash: no caption, no OK button, on top.
    explicit frmAbout(QWidget* parent = nullptr);
    bool isSplash() const { return splash_; }

    QLabel* picAppIcon = nullptr;
    QLabel* lblAppName = nullptr;
    QLabel* lblAppVersion = nullptr;
    QLabel* lblAppAuthor = nullptr;
    QLabel* lblAppCompany = nullptr;
    QLabel* lblAppCompanyInfo = nullptr;
    QLabel* lblAppDisclaimer = nullptr;
    QFrame* fraDivider = nullptr;
    QPushButton* cmdOK = nullptr;

private:
    bool splash_ = false;
};

// Fills the about-box controls of the form, found by their names.
void FillAboutBox(QWidget* form);

}  // namespace coachpad
