/*
 * Edits the program state's WindowSettings in a modal dialog. ShowWindowSettings copies the array
 * into the text boxes through boxes_, whose indexes match the array's, and cmdOKClick checks the
 * entries and replaces the array in one step. Until then typing, Reset and the colour dialog touch
 * only the boxes, which is why Undo can simply load the array again. EditRestricted and
 * PopupResult decide which boxes are open, and the outcome goes back to the caller as text in
 * DialogResult.
 */
#include "windowprop.h"

#include "appinfo.h"
#include "colordialog.h"
#include "dialogparts.h"
#include "dialogs.h"
#include "dialogvalues.h"
#include "helpers.h"
#include "numbers.h"
#include "shellvalues.h"
#include "state.h"
#include "vectorlist.h"
#include "twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace arrowlab {
namespace {

using namespace dialogparts;

// A WindowSettings element as the range and step boxes show it; empty shows as 0.
QString formatted(const QVariant& v)
{
    if (v.typeId() == QMetaType::Float) return FormatValue(v.toFloat());
    return FormatValue(v.toDouble());
}

// A colour part as its box shows it: the value as it is, unformatted.
QString plain(const QVariant& v)
{
    // Unlike formatted(), this leaves the box blank for an empty element, because an invalid
    // QVariant converts to an empty string.
    if (v.typeId() == QMetaType::Float) return frame::SingleToText(v.toFloat());
    return v.toString();
}

// left, top and width are in twips, but the height is one real pixel, so the line stays thin at
// any screen scaling. A plain QWidget shows its palette's Window colour only with
// autoFillBackground on.
QWidget* solidLine(QWidget* parent, const char* name, int left, int top, int width, QColor color)
{
    auto* line = new QWidget(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setAutoFillBackground(true);
    QPalette p = line->palette();
    p.setColor(QPalette::Window, color);
    line->setPalette(p);
    line->setGeometry(frame::platform::TwipsToPixelsX(left), frame::platform::TwipsToPixelsY(top),
                      frame::platform::TwipsToPixelsX(width), 1);
    return line;
}

}  // namespace

WindowProp::WindowProp(QWidget* parent) : QDialog(parent)
{
    MakeFixedDialog(this, "WindowProp", tr("Window Properties"), 6495, 4710);
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    // Disabled captions in dark grey, so they stay readable on the grey form.
    grey.setColor(QPalette::Disabled, QPalette::WindowText, QColor(112, 112, 112));
    grey.setColor(QPalette::Disabled, QPalette::Text, QColor(112, 112, 112));
    setPalette(grey);

    lblWindowProp = Label(this, "lblWindowProp",
                          tr("Below are the properties of the window. You may change them to suit your needs."), 120,
                          120, 4800, 435);

    // Two columns of ranges and steps; the Z row below them is for 3D windows.
    constexpr int labelWidth = 1140;
    constexpr int boxWidth = 1020;
    constexpr int leftLabel = 120, leftBox = 1300, rightLabel = 2560, rightBox = 3740;
    constexpr int rows[] = {660, 1020, 1380, 1740, 2100};
    // The label and box arrive as references to the member pointers, so each call both creates the
    // widgets and stores them. The caption sits 30 twips below the top of its box to line up with
    // the text inside.
    auto pair = [&](QLabel*& label, QLineEdit*& box, const char* labelName, const char* boxName, const QString& caption,
                    int labelLeft, int boxLeft, int top, const QString& text = QStringLiteral("0")) {
        label = Label(this, labelName, caption, labelLeft, top + 30, labelWidth, 255);
        box = Field(this, boxName, text, boxLeft, top, boxWidth);
    };
    pair(lblXMin, txtXMin, "lblXMin", "txtXMin", tr("X Minimum:"), leftLabel, leftBox, rows[0]);
    pair(lblXMax, txtXMax, "lblXMax", "txtXMax", tr("X Maximum:"), leftLabel, leftBox, rows[1]);
    pair(lblXStep, txtXStep, "lblXStep", "txtXStep", tr("X Step:"), leftLabel, leftBox, rows[2]);
    pair(lblYMin, txtYMin, "lblYMin", "txtYMin", tr("Y Minimum:"), rightLabel, rightBox, rows[0]);
    pair(lblYMax, txtYMax, "lblYMax", "txtYMax", tr("Y Maximum:"), rightLabel, rightBox, rows[1]);
    pair(lblYStep, txtYStep, "lblYStep", "txtYStep", tr("Y Step:"), rightLabel, rightBox, rows[2]);
    // The Z boxes start with usable numbers because ShowWindowSettings fills them only from a
    // 15-element array, while OK stores them in any case.
    pair(lblZMin, txtZMin, "lblZMin", "txtZMin", tr("Z Minimum:"), leftLabel, leftBox, rows[3], QStringLiteral("-50"));
    pair(lblZMax, txtZMax, "lblZMax", "txtZMax", tr("Z Maximum:"), leftLabel, leftBox, rows[4], QStringLiteral("50"));
    pair(lblZStep, txtZStep, "lblZStep", "txtZStep", tr("Z Step:"), rightLabel, rightBox, rows[3], QStringLiteral("5"));
    // Z starts closed; ShowWindowSettings opens it when the settings carry a Z range.
    for (auto [box, label] : {std::pair{txtZMin, lblZMin}, {txtZMax, lblZMax}, {txtZStep, lblZStep}})
        EnableWithLabel(box, label, false);

    // The etched separator: a grey line with a white one just below it.
    Line1 = solidLine(this, "Line1", 120, 2520, 4640, QColor(128, 128, 128));
    auto* white = solidLine(this, "Line1Light", 120, 2520, 4640, Qt::white);
    // Moved by one pixel after placing: an offset given in twips could round to 0 or 2 pixels at
    // some scalings.
    white->move(white->x(), Line1->y() + 1);

    // Builds either colour group from the same layout; background selects the names, the captions
    // and the colour that Change edits.
    auto colorFrame = [&](QGroupBox*& fra, ColorPreview*& pic, QLineEdit*& r, QLineEdit*& g, QLineEdit*& b,
                          QPushButton*& change, bool background, int left) {
        const char* names[] = {"fraAxisColor", "picAxisColor", "txtAxisColorR", "txtAxisColorG", "txtAxisColorB",
                               "cmdAxisColorCH"};
        const char* backNames[] = {"fraBackColor", "picBackColor", "txtBackColorR", "txtBackColorG",
                                   "txtBackColorB", "cmdBackColorCH"};
        const char** n = background ? backNames : names;
        fra = Frame(this, n[0], background ? tr("Background Color") : tr("Axis Color"), left, 2700, 2280, 1860);
        pic = new ColorPreview(fra);
        pic->setObjectName(QString::fromLatin1(n[1]));
        frame::PlaceTwips(pic, 120, 300, 660, 1020);
        Label(fra, background ? "lblBackColorR" : "lblAxisColorR", tr("Red:"), 900, 330, 660, 255);
        Label(fra, background ? "lblBackColorG" : "lblAxisColorG", tr("Green:"), 900, 690, 660, 255);
        Label(fra, background ? "lblBackColorB" : "lblAxisColorB", tr("Blue:"), 900, 1050, 660, 255);
        r = Field(fra, n[2], QString(), 1560, 300, 600);
        g = Field(fra, n[3], QString(), 1560, 660, 600);
        b = Field(fra, n[4], QString(), 1560, 1020, 600);
        for (QLineEdit* box : {r, g, b}) {
            // Three characters still admit 999 or -99, so cmdOKClick has to check the range
            // itself.
            box->setMaxLength(3);
            // textChanged also fires for setText, so loading, Reset and the colour dialog refresh
            // the previews without calling updatePreviews themselves.
            connect(box, &QLineEdit::textChanged, this, &WindowProp::updatePreviews);
        }
        change = Button(fra, n[5], tr("Change..."), 900, 1410, 1260, 330);
        connect(change, &QPushButton::clicked, this, [this, background] { changeColor(background); });
        // A double click on the preview goes through the button, so both ways run the same
        // handler.
        connect(pic, &ColorPreview::doubleClicked, change, &QPushButton::click);
    };
    colorFrame(fraBackColor, picBackColor, txtBackColorR, txtBackColorG, txtBackColorB, cmdBackColorCH, true, 120);
    colorFrame(fraAxisColor, picAxisColor, txtAxisColorR, txtAxisColorG, txtAxisColorB, cmdAxisColorCH, false, 2520);

    constexpr int buttonLeft = 5040;
    cmdOK = Button(this, "cmdOK", tr("&OK"), buttonLeft, 120);
    cmdOK->setDefault(true);
    cmdCancel = Button(this, "cmdCancel", tr("&Cancel"), buttonLeft, 600);
    cmdReset = Button(this, "cmdReset", tr("&Reset"), buttonLeft, 1080);
    cmdUndo = Button(this, "cmdUndo", tr("&Undo"), buttonLeft, 1560);
    connect(cmdOK, &QPushButton::clicked, this, &WindowProp::cmdOKClick);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdReset, &QPushButton::clicked, this, &WindowProp::cmdResetClick);
    connect(cmdUndo, &QPushButton::clicked, this, &WindowProp::ShowWindowSettings);

    // The order here is the order of WindowSettings: 1 to 6 the X and Y ranges and steps, 7 to 9
    // the background colour, 10 to 12 the axis colour, 13 to 15 the Z range and step. Index 0 is a
    // placeholder because the settings count from 1. Loading, Reset and OK all rely on this order,
    // and the list must be filled after the boxes are created and before ShowWindowSettings runs.
    boxes_ = {nullptr,       txtXMin,       txtXMax,       txtXStep,      txtYMin,       txtYMax,
              txtYStep,      txtBackColorR, txtBackColorG, txtBackColorB, txtAxisColorR, txtAxisColorG,
              txtAxisColorB, txtZMin,       txtZMax,       txtZStep};

    // Load.
    frame::SetHelpContext(this, 21);
    ShowWindowSettings();
    frame::CenterForm(this);
}

void WindowProp::ShowWindowSettings()
{
    const ProgramState& s = state();
    const DynamicArray& w = s.WindowSettings;
    for (int i = 1; i <= 6; ++i) boxes_[i]->setText(formatted(w.value(i)));
    for (int i = 7; i <= 12; ++i) boxes_[i]->setText(plain(w.value(i)));
    // An upper bound of 15 is what marks settings with a Z range; with any other bound the Z boxes
    // keep their text and stay as they are.
    if (w.UBound() == 15) {
        for (int i = 13; i <= 15; ++i) boxes_[i]->setText(formatted(w.value(i)));
        EnableWithLabel(txtZMin, lblZMin, true);
        EnableWithLabel(txtZMax, lblZMax, true);
        EnableWithLabel(txtZStep, lblZStep, true);
    }
    // Comes after the Z boxes were opened, so that a restricted edit closes their range again. In
    // the other order Z Minimum and Z Maximum would stay editable.
    if (s.EditRestricted) {
        for (auto [box, label] : {std::pair{txtXMin, lblXMin}, {txtXMax, lblXMax}, {txtYMin, lblYMin},
                                  {txtYMax, lblYMax}, {txtZMin, lblZMin}, {txtZMax, lblZMax}})
            EnableWithLabel(box, label, false);
        // With PopupResult True a restricted edit leaves the steps as they were: X and Y open, and
        // Z open only if the settings have a Z range.
        if (!IsTrueValue(s.PopupResult)) {
            for (auto [box, label] : {std::pair{txtXStep, lblXStep}, {txtYStep, lblYStep}, {txtZStep, lblZStep}})
                EnableWithLabel(box, label, false);
        }
    }
    // setText emits textChanged only when the text differs, so a load that changes nothing would
    // otherwise leave the previews unset.
    updatePreviews();
}

void WindowProp::updatePreviews()
{
    // The colour boxes are connected while the groups are still being built, so a change must not
    // reach a preview that does not exist yet.
    if (!picBackColor || !picAxisColor) return;
    picBackColor->setColor(PreviewColor(txtBackColorR->text(), txtBackColorG->text(), txtBackColorB->text()));
    picAxisColor->setColor(PreviewColor(txtAxisColorR->text(), txtAxisColorG->text(), txtAxisColorB->text()));
}

void WindowProp::changeColor(bool background)
{
    QLineEdit* r = background ? txtBackColorR : txtAxisColorR;
    QLineEdit* g = background ? txtBackColorG : txtAxisColorG;
    QLineEdit* b = background ? txtBackColorB : txtAxisColorB;
    frame::ColorDialogCall call;
    call.title = background ? tr("Select Background Color") : tr("Select Axis Color");
    call.initialColor = PreviewColor(r->text(), g->text(), b->text());
    // cdlCCRGBInit makes the dialog start from initialColor; cdlCCFullOpen opens it with the
    // custom colour part showing.
    call.flags = frame::cdlCCRGBInit | frame::cdlCCFullOpen;
    // If no colour comes back, the initial one is used, so the boxes then receive the numbers of
    // the colour that was previewed.
    const frame::ColorRef chosen = frame::ShowColorDialog(call).value_or(call.initialColor);
    const ColorTriple parts = SplitColorHex(chosen);
    // Each setText updates the preview at once, so it passes through mixed colours until the blue
    // part is written.
    r->setText(QString::number(parts.R));
    g->setText(QString::number(parts.G));
    b->setText(QString::number(parts.B));
}

void WindowProp::cmdResetClick()
{
    // In the order of boxes_ from index 1, hence values[i - 1] below: box 4, Y Minimum, takes
    // values[3], "-30". The Z boxes are not part of the list and keep their text.
    const char* values[] = {"-50", "50", "5", "-30", "30", "5", "255", "255", "255", "0", "0", "0"};
    for (int i = 1; i <= 12; ++i) boxes_[i]->setText(QString::fromLatin1(values[i - 1]));
}

void WindowProp::cmdOKClick()
{
    ProgramState& s = state();
    const QString title = frame::AppInfo().AppName;
    auto val = [](const QLineEdit* box) { return frame::Val(box->text()); };
    if (!s.EditRestricted) {
        // Equal ends are refused too, since a range from 5 to 5 has no width to scale to the
        // window. -50 to 50 with a step of 5 passes.
        if (val(txtXMax) <= val(txtXMin) || val(txtYMax) <= val(txtYMin) || val(txtXStep) <= 0 ||
            val(txtYStep) <= 0) {
            frame::MsgBox(tr("Each maximum must be greater than its minimum, and each step must be greater than 0!"),
                          frame::vbExclamation, title);
            // Returning before accept() keeps the dialog open with the entries as typed and
            // WindowSettings unchanged; the later refusals do the same.
            return;
        }
        // The window draws in Singles: ranges beyond them would come out half drawn.
        if (!DrawableRange(val(txtXMin), val(txtXMax)) || !DrawableRange(val(txtYMin), val(txtYMax)) ||
            !DrawableStep(val(txtXStep)) || !DrawableStep(val(txtYStep))) {
            frame::MsgBox(tr("The window cannot draw these ranges. Each minimum, maximum and step must lie between "
                             "-1E+30 and 1E+30, and each range must be wider than a thousandth of its end farthest "
                             "from 0."),
                          frame::vbExclamation, title);
            return;
        }
    }
    // The colour boxes are open to every caller, and a part beyond 0..255 would be drawn
    // as another colour than the one previewed: both colours are checked on every path.
    const std::pair<std::array<const QLineEdit*, 3>, QString> colors[] = {
        {{txtBackColorR, txtBackColorG, txtBackColorB},
         tr("The Red, Green, and Blue parts of the background color must be between 0 and 255!")},
        {{txtAxisColorR, txtAxisColorG, txtAxisColorB},
         tr("The Red, Green, and Blue parts of the axis color must be between 0 and 255!")}};
    for (const auto& [parts, refusal] : colors) {
        for (const QLineEdit* part : parts) {
            // Both ends are allowed: 0 and 255 pass, -1 and 256 are refused. The first bad part
            // ends the check, so the user sees one message at a time.
            if (val(part) < 0 || val(part) > 255) {
                frame::MsgBox(refusal, frame::vbExclamation, title);
                return;
            }
        }
    }
    // Built apart and assigned whole, so the stored settings never hold a mix of old and new
    // values. It has 15 elements whatever the size of the array that was loaded, and each is the
    // number read from its box, not the text.
    DynamicArray settings;
    settings.Redim(15);
    for (int i = 1; i <= 15; ++i) settings.set(i, val(boxes_[i]));
    s.WindowSettings = settings;
    s.DialogResult = QStringLiteral("OK");
    // Must be set before accept(), which calls done(); with the flag still false, done() would
    // overwrite "OK" with "Cancel".
    accepted_ = true;
    accept();
}

void WindowProp::done(int result)
{
    // Cancel, Escape and the title bar's close button all pass through done() in QDialog, so this
    // one test reports each of them as "Cancel".
    if (!accepted_) state().DialogResult = QStringLiteral("Cancel");
    QDialog::done(result);
}

void ShowWindowProp()
{
    // A new dialog for each call, so it loads the current settings and no box keeps an entry from
    // an earlier showing. exec() returns once it is closed, and the caller then finds the outcome
    // in DialogResult.
    WindowProp dialog(frame::frameState().MainForm.data());
    dialog.exec();
}

}  // namespace arrowlab
