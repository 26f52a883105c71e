#pragma once
// The extended message and input box: a word-wrapped prompt, an optional (masked) input
// field and one to three buttons with the caller's captions.

#include "msgboxex.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {

class frmMsgBoxEx : public QDialog {
    Q_OBJECT
public:
    // Loads the box for the request: the layout follows the prompt's height. The box
    // writes InputText on every change of the field and Result when a button closes it.
    explicit frmMsgBoxEx(MsgBoxExRequestRecord& request, QWidget* parent = nullptr);

    QLabel* lblPrompt = nullptr;
    QLineEdit* txtInput = nullptr;
    QPushButton* cmd1 = nullptr;
    QPushButton* cmd2 = nullptr;
    QPushButton* cmd3 = nullptr;

public slots:
    // Esc and the window's close request do nothing: only the buttons close the box.
    void reject() override {}

private:
    void press(int16_t button);

    MsgBoxExRequestRecord& request_;
};

}  // namespace frame
