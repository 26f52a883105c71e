/*
 * Edits a working copy of the program's settings and copies it into the shared state only when OK
 * or Save is pressed. ShowOptionValues loads the check boxes and working_ from state(); selecting
 * a class fills the three colour fields, and each change in a field goes back into working_ for
 * that class. CommitOptions then replaces the shared values, and Save also writes the settings
 * out. The default background and axis colours bypass the working copy: they travel through the
 * shared WindowSettings array and DialogResult to the Window Properties dialog and back.
 */
#include "frmoptions.h"

#include "appinfo.h"
#include "colordialog.h"
#include "dialogparts.h"
#include "dialogvalues.h"
#include "helpers.h"
#include "numbers.h"
#include "settings.h"
#include "shell.h"
#include "shellvalues.h"
#include "twips.h"
#include "windowprop.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace arrowlab {
namespace {

using namespace dialogparts;

// The dialog's outer heights, collapsed and with the colour section shown.
constexpr int kCollapsedOuterHeight = 2838;
// Leaves room for the colour section, whose list and frame both end at 4260 twips (3000 + 1260 and
// 2940 + 1320), plus the window frame. A control placed lower needs a larger value.
constexpr int kExpandedOuterHeight = 4728;
constexpr int kClientWidth = 6255;

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption, int top)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    frame::PlaceTwips(box, 180, top, 2820, 285);
    return box;
}

// Takes the height with the window frame included and subtracts that frame, because setFixedSize
// sizes only the client area.
void setOuterHeight(QWidget* dialog, int outerTwips)
{
    dialog->setFixedSize(frame::platform::TwipsToPixelsX(kClientWidth),
                         frame::platform::TwipsToPixelsY(outerTwips - frame::DialogFrameHeightTwips));
}

}  // namespace

frmOptions::frmOptions(QWidget* parent) : QDialog(parent)
{
    // The dialog opens collapsed: the client area is 2400 twips high and the colour controls start
    // at 2940, so they exist from the start but lie below the visible part.
    MakeFixedDialog(this, "frmOptions", tr("Options"), kClientWidth, 2400);

    fraDefWinOpt = Frame(this, "fraDefWinOpt", tr("&Default Window Options"), 120, 120, 3135, 1800);
    chkPVector = checkBox(fraDefWinOpt, "chkPVector", tr("&Position Vectors"), 330);
    chkShowComp = checkBox(fraDefWinOpt, "chkShowComp", tr("Sho&w Components"), 690);
    chkShowCoord = checkBox(fraDefWinOpt, "chkShowCoord", tr("Show &Coordinates"), 1050);
    chkShowMAxis = checkBox(fraDefWinOpt, "chkShowMAxis", tr("Show &Move Axis Buttons"), 1410);

    constexpr int buttonLeft = 3480;
    constexpr int buttonWidth = 2655;
    cmdOK = Button(this, "cmdOK", tr("&OK"), buttonLeft, 120, buttonWidth);
    cmdOK->setDefault(true);
    cmdCancel = Button(this, "cmdCancel", tr("&Cancel"), buttonLeft, 540, buttonWidth);
    cmdSave = Button(this, "cmdSave", tr("&Save"), buttonLeft, 960, buttonWidth);
    cmdChAxisColors = Button(this, "cmdChAxisColors", tr("C&hange Axis Colors..."), buttonLeft, 1440, buttonWidth);
    cmdChDefColors = Button(this, "cmdChDefColors", tr("Change &Default Colors>>"), buttonLeft, 1860, buttonWidth);

    // The colour section, below the collapsed height.
    lstColor = new QListWidget(this);
    lstColor->setObjectName(QStringLiteral("lstColor"));
    lstColor->setSortingEnabled(true);
    frame::PlaceTwips(lstColor, 120, 3000, 3135, 1260);
    fraColors = Frame(this, "fraColors", tr("Colors"), buttonLeft, 2940, buttonWidth, 1320);
    // Disabled, along with everything inside it, until a class is selected, since a colour typed
    // before then would belong to no class.
    fraColors->setEnabled(false);
    picColor = new ColorPreview(fraColors);
    picColor->setObjectName(QStringLiteral("picColor"));
    frame::PlaceTwips(picColor, 120, 270, 1050, 570);
    Label(fraColors, "lblColorR", tr("Red:"), 1290, 300, 660, 255);
    Label(fraColors, "lblColorG", tr("Green:"), 1290, 630, 660, 255);
    Label(fraColors, "lblColorB", tr("Blue:"), 1290, 960, 660, 255);
    txtColorR = SelectingField(fraColors, "txtColorR", QString(), 1980, 270, 555);
    txtColorG = SelectingField(fraColors, "txtColorG", QString(), 1980, 600, 555);
    txtColorB = SelectingField(fraColors, "txtColorB", QString(), 1980, 930, 555);
    cmdColorCH = Button(fraColors, "cmdColorCH", tr("Change..."), 120, 930, 1050, 330);

    // The order fixes the part number handed to colorFieldChanged: 0 red, 1 green, 2 blue.
    QLineEdit* fields[] = {txtColorR, txtColorG, txtColorB};
    for (int part = 0; part < 3; ++part) {
        fields[part]->setMaxLength(3);
        // textChanged also fires when code sets the text, which is how a colour picked in the
        // colour dialog reaches working_.
        connect(fields[part], &QLineEdit::textChanged, this, [this, part] { colorFieldChanged(part); });
    }
    // After the selection has moved: a mouse press makes the row current before it selects
    // it, and the class is found from the selected row.
    connect(lstColor, &QListWidget::itemSelectionChanged, this, &frmOptions::lstColorClick);
    connect(picColor, &ColorPreview::doubleClicked, cmdColorCH, &QPushButton::click);
    connect(cmdColorCH, &QPushButton::clicked, this, &frmOptions::cmdColorCHClick);
    connect(cmdChDefColors, &QPushButton::clicked, this, &frmOptions::cmdChDefColorsClick);
    connect(cmdChAxisColors, &QPushButton::clicked, this, &frmOptions::cmdChAxisColorsClick);
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        CommitOptions();
        accept();
    });
    // The commit must come before WriteSettings, which is passed nothing and so cannot see edits
    // still held in the dialog.
    connect(cmdSave, &QPushButton::clicked, this, [this] {
        CommitOptions();
        WriteSettings();
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Load.
    ShowOptionValues();
    frame::SetHelpContext(this, 16);
    frame::CenterForm(this);
}

void frmOptions::ShowOptionValues()
{
    const ProgramState& s = state();
    chkPVector->setChecked(s.DefaultWindowOptions[1] != 0);
    chkShowComp->setChecked(s.DefaultWindowOptions[2] != 0);
    chkShowCoord->setChecked(s.DefaultWindowOptions[3] != 0);
    chkShowMAxis->setChecked(s.DefaultWindowOptions[4] != 0);
    // One entry more than there are classes, so that a class number, counted from 1, is the index;
    // entry 0 is unused.
    working_.assign(VectorClassCount + 1, ColorTriple{});
    lstColor->clear();
    for (int c = 1; c <= VectorClassCount; ++c) {
        const auto i = static_cast<size_t>(c);
        lstColor->addItem(s.VectorClassNames[i]);
        // A colour table too short for a class falls back to the built-in colour: with 4 entries,
        // classes 1 to 3 come from the table and class 4 onwards from the built-in set.
        working_[i] = i < s.ClassColorTable.size() ? s.ClassColorTable[i] : s.BuiltInClassColors[i];
    }
    lstColor->setCurrentRow(-1);
}

void frmOptions::CommitOptions()
{
    ProgramState& s = state();
    s.DefaultWindowOptions[1] = chkPVector->isChecked() ? 1 : 0;
    s.DefaultWindowOptions[2] = chkShowComp->isChecked() ? 1 : 0;
    s.DefaultWindowOptions[3] = chkShowCoord->isChecked() ? 1 : 0;
    s.DefaultWindowOptions[4] = chkShowMAxis->isChecked() ? 1 : 0;
    // Copies the whole table, so after a commit it has an entry for each class, including those
    // that were showing a built-in colour.
    s.ClassColorTable = working_;
}

// Returns 0 when no class is selected, which cannot be mistaken for a class because their numbers
// start at 1. If two classes shared a name, the lower number would be returned.
int16_t frmOptions::selectedClass() const
{
    // The list is sorted: its rows are not class numbers, so the class is found by name.
    const QListWidgetItem* item = lstColor->currentItem();
    if (!item || !item->isSelected()) return 0;
    const ProgramState& s = state();
    for (int c = 1; c <= VectorClassCount; ++c)
        if (s.VectorClassNames[static_cast<size_t>(c)] == item->text()) return static_cast<int16_t>(c);
    return 0;
}

void frmOptions::lstColorClick()
{
    const int16_t c = selectedClass();
    if (c == 0) return;
    const ColorTriple& color = working_[static_cast<size_t>(c)];
    // The setText calls below trigger colorFieldChanged. The flag lets it repaint the swatch but
    // not store, so merely selecting a class never alters its colour.
    writingFields_ = true;
    txtColorR->setText(QString::number(color.R));
    txtColorG->setText(QString::number(color.G));
    txtColorB->setText(QString::number(color.B));
    writingFields_ = false;
    fraColors->setEnabled(true);
}

void frmOptions::colorFieldChanged(int part)
{
    // Runs before the early returns, so the swatch follows the fields even while the dialog fills
    // them or no class is selected.
    updateSwatch();
    if (writingFields_) return;
    const int16_t c = selectedClass();
    if (c == 0) return;
    const QLineEdit* fields[] = {txtColorR, txtColorG, txtColorB};
    // Held to 0..255 as the swatch shows it, so the arrows are drawn in the colour previewed.
    const int16_t value = ColorPartHeld(frame::Val(fields[part]->text()));
    ColorTriple& color = working_[static_cast<size_t>(c)];
    (part == 0 ? color.R : part == 1 ? color.G : color.B) = value;
}

void frmOptions::updateSwatch()
{
    picColor->setColor(PreviewColor(txtColorR->text(), txtColorG->text(), txtColorB->text()));
}

void frmOptions::cmdColorCHClick()
{
    frame::ColorDialogCall call;
    call.title = tr("Select Vector Color");
    call.initialColor = PreviewColor(txtColorR->text(), txtColorG->text(), txtColorB->text());
    call.flags = frame::cdlCCRGBInit | frame::cdlCCFullOpen;
    // A cancelled dialog leaves the fields as they are.
    const std::optional<frame::ColorRef> chosen = frame::ShowColorDialog(call);
    if (!chosen) return;
    // writingFields_ is false here, so each field whose text changes stores its part in the
    // selected class and repaints the swatch.
    const ColorTriple parts = SplitColorHex(*chosen);
    txtColorR->setText(QString::number(parts.R));
    txtColorG->setText(QString::number(parts.G));
    txtColorB->setText(QString::number(parts.B));
}

void frmOptions::cmdChDefColorsClick()
{
    const int outer = frame::HeightTwips(this) + frame::DialogFrameHeightTwips;
    // The current height tells whether the dialog is collapsed; no flag is kept. The tolerance
    // absorbs rounding between twips and pixels: at 15 twips per pixel it is 22.5 twips, far below
    // the 1890 that separate the two heights.
    if (outer - kCollapsedOuterHeight <= 1.5 * frame::platform::TwipsPerPixelY) {
        cmdChDefColors->setText(tr("Change Default Colors<<"));
        setOuterHeight(this, kExpandedOuterHeight);
    } else {
        cmdChDefColors->setText(tr("Change Default Colors>>"));
        setOuterHeight(this, kCollapsedOuterHeight);
    }
}

void frmOptions::cmdChAxisColorsClick()
{
    ProgramState& s = state();
    DynamicArray& w = s.WindowSettings;
    // Slots 7 to 9 carry the background's red, green and blue and slots 10 to 12 the axis
    // colour's. The reading back below must use the same slots.
    w.Redim(15);
    w.set(7, QVariant::fromValue<int16_t>(s.DefaultBackColor.R));
    w.set(8, QVariant::fromValue<int16_t>(s.DefaultBackColor.G));
    w.set(9, QVariant::fromValue<int16_t>(s.DefaultBackColor.B));
    w.set(10, QVariant::fromValue<int16_t>(s.DefaultAxisColor.R));
    w.set(11, QVariant::fromValue<int16_t>(s.DefaultAxisColor.G));
    w.set(12, QVariant::fromValue<int16_t>(s.DefaultAxisColor.B));
    // Shared state, raised for this one call and lowered straight after so that it does not stay
    // on for later windows.
    s.EditRestricted = true;
    ShowWindowProp();
    s.EditRestricted = false;
    // In force at once: Cancel of this dialog does not take the new colours back.
    if (!IsText(s.DialogResult, QStringLiteral("Cancel"))) {
        auto part = [&w](int i) { return ToInt16Held(w.value(i).toDouble()); };
        s.DefaultBackColor = ColorTriple{part(7), part(8), part(9)};
        s.DefaultAxisColor = ColorTriple{part(10), part(11), part(12)};
    }
    // DialogResult is shared with other dialogs, so the text of this outcome is not left behind
    // for the next reader.
    s.DialogResult = QVariant::fromValue<int16_t>(0);
}

void frmOptions::keyPressEvent(QKeyEvent* event)
{
    // Esc presses Save, not Cancel.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Handled before the base class, whose own Escape handling would reject the dialog and
        // drop the edits.
        event->accept();
        cmdSave->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ShowOptions()
{
    HideToolBox();
    {
        // The inner block destroys the dialog before the tool box returns and the main window
        // takes the focus. The result of exec is not needed, because the buttons have already
        // committed or dropped the edits.
        frmOptions dialog(frame::frameState().MainForm.data());
        dialog.exec();
    }
    ShowToolBox();
    FocusMainWindow();
}

}  // namespace arrowlab
