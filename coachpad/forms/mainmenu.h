#pragma once
// The main menu: the tutorial's sections in a list, View Section and Quit.

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace coachpad {

class MainMenu : public QDialog {
    Q_OBJECT
public:
    explicit MainMenu(QWidget* parent = nullptr);

    QLabel* lblMainMenu = nullptr;
    QListWidget* lstSections = nullptr;
    QPushButton* cmdViewSection = nullptr;
    QPushButton* cmdQuit = nullptr;

    void lstSections_Click();
    void lstSections_DblClick();
    void cmdViewSection_Click();
    void cmdQuit_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;  // Esc: as closing the window

private:
    bool closingFromCode_ = false;
};

}  // namespace coachpad
