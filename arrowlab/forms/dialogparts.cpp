/*
 * Supplies the shared building blocks of dialogs: two widgets with behaviour of their own, and
 * functions that create and place standard controls. A created control is handed to its parent,
 * which owns and deletes it under Qt's rules, and gets an object name and a place given in twips.
 */
#include "dialogparts.h"

#include "dialogframe.h"
#include "programicon.h"
#include "twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace arrowlab {

// The zero delay runs selectAll from the event loop, after the press being handled. The field is
// the timer's context, so nothing is called if it is deleted first.
void SelectingEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // A mouse press places the cursor after the focus arrives: select once it has.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

ColorPreview::ColorPreview(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setColor(0);
}

void ColorPreview::setColor(frame::ColorRef color)
{
    color_ = color;
    QPalette p = palette();
    // The colour lives in the palette's Window role, which is painted because the constructor
    // turned on autoFillBackground.
    p.setColor(QPalette::Window, frame::ToQColor(color));
    setPalette(p);
    update();
}

void ColorPreview::mouseDoubleClickEvent(QMouseEvent* event)
{
    QFrame::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

namespace dialogparts {

void MakeFixedDialog(QDialog* dialog, const char* name, const QString& caption, int clientWidth, int clientHeight)
{
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setWindowTitle(caption);
    frame::SetDialogFrame(dialog, frame::ControlBox::Shown);
    dialog->setWindowIcon(frame::ProgramIcon());
    dialog->setFixedSize(frame::platform::TwipsToPixelsX(clientWidth), frame::platform::TwipsToPixelsY(clientHeight));
}

QLabel* Label(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    // Wrapping lets a long text use several lines of its fixed rectangle instead of being cut off
    // at the right.
    label->setWordWrap(true);
    frame::PlaceTwips(label, left, top, width, height);
    return label;
}

QLineEdit* Field(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height)
{
    auto* field = new QLineEdit(text, parent);
    field->setObjectName(QString::fromLatin1(name));
    frame::PlaceTwips(field, left, top, width, height);
    return field;
}

SelectingEdit* SelectingField(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
                              int height)
{
    auto* field = new SelectingEdit(text, parent);
    field->setObjectName(QString::fromLatin1(name));
    frame::PlaceTwips(field, left, top, width, height);
    return field;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                    int height)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then press the
    // focused one. With this off, Enter goes to the button the dialog makes its default, such as
    // cmdOK in ChViewPoint.
    button->setAutoDefault(false);
    frame::PlaceTwips(button, left, top, width, height);
    return button;
}

QGroupBox* Frame(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                 int height)
{
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    frame::PlaceTwips(box, left, top, width, height);
    return box;
}

void EnableWithLabel(QWidget* control, QWidget* label, bool enabled)
{
    control->setEnabled(enabled);
    // The label may be null for a control that has none.
    if (label) label->setEnabled(enabled);
}

}  // namespace dialogparts
}  // namespace arrowlab
