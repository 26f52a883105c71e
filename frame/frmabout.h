#pragma once
// The about box, which also serves as the start-up splash.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace frame {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    // Loads the box from AppInfo. While the frame is starting it shows itself at once
    // as the splash: no caption, no OK button, on top of other windows.
    explicit frmAbout(QWidget* parent = nullptr);

    bool isSplash() const { return splash_; }

    QLabel* picAppIcon = nullptr;
    QLabel* lblAppName = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblAuthor = nullptr;
    QLabel* lblCompany = nullptr;
    QLabel* lblCompanyInfo = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QFrame* fraDivider = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool splash_ = false;
};

// The Help menu's About command: the about box, modal.
void ShowAboutBox(QWidget* parent);

}  // namespace frame
