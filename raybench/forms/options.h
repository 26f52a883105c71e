#pragma once
// The Options dialog: the six settings as check boxes, stored when the dialog closes.

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace raybench {

class Options : public QDialog {
    Q_OBJECT
public:
    explicit Options(QWidget* parent = nullptr);

    QCheckBox* chkRunSlow = nullptr;
    QCheckBox* chkSaveExInfo = nullptr;
    QCheckBox* chkShowToolbar = nullptr;
    QCheckBox* chkSaveOptions = nullptr;
    QCheckBox* chkShowWelcome = nullptr;
    QCheckBox* chkAskDefaultGame = nullptr;
    QPushButton* cmdOK = nullptr;

    // Closes through OK or through the close box; both store the settings.
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void cmdOKClick();
    void unload();

    bool closingByOK_ = false;
    bool unloaded_ = false;
};

}  // namespace raybench
