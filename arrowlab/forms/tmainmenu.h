#pragma once
// TMainMenu: the tutorial's chooser. One check box per lesson in a scrolled frame; Run
// hands the choice to the run (DialogResult True and TutorialChosen), Quit or the close
// box ends it (DialogResult False).

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QScrollBar>

namespace arrowlab {

class TMainMenu : public QDialog {
    Q_OBJECT
public:
    explicit TMainMenu(QWidget* parent = nullptr);

    QLabel* lblSelectTutorial = nullptr;
    QWidget* picTutorials = nullptr;
    QWidget* picTScroll = nullptr;
    QList<QCheckBox*> chkTutorials;  // lesson i at i - 1
    QScrollBar* vsbTScroll = nullptr;
    QPushButton* cmdRun = nullptr;
    QPushButton* cmdQuit = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void updateRun();
    void run();
};

}  // namespace arrowlab
