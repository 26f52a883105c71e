#pragma once
// The pieces arrowlab's dialogs are built from: controls placed by their designed
// twips, a text box that selects its text when it gets the focus, and a colour preview.

#include "colors.h"

#include <QDialog>
#include <QFrame>
#include <QLineEdit>

class QGroupBox;
class QLabel;
class QPushButton;

namespace arrowlab {

// A text box whose whole text is selected when it gets the focus, however it got it.
class SelectingEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override;
};

// A picture box showing one colour; a double click stands for its Change... button.
class ColorPreview : public QFrame {
    Q_OBJECT
public:
    explicit ColorPreview(QWidget* parent = nullptr);
    void setColor(frame::ColorRef color);
    frame::ColorRef color() const { return color_; }

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    frame::ColorRef color_ = 0;
};

namespace dialogparts {

// A fixed-border dialog with the program's icon and this client size in twips.
void MakeFixedDialog(QDialog* dialog, const char* name, const QString& caption, int clientWidth, int clientHeight);

QLabel* Label(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height);
QLineEdit* Field(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
                 int height = 285);
SelectingEdit* SelectingField(QWidget* parent, const char* name, const QString& text, int left, int top,
                              int width, int height = 285);
QPushButton* Button(QWidget* parent, const char* name, const QString& caption, int left, int top, int width = 1215,
                    int height = 375);
QGroupBox* Frame(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                 int height);

// Enables or disables a control together with its label.
void EnableWithLabel(QWidget* control, QWidget* label, bool enabled);

}  // namespace dialogparts
}  // namespace arrowlab
