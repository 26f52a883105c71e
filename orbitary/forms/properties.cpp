/*
 * Builds the modal settings dialog's four tabs, fills them from the running system, checks what
 * the user types and applies the result. The constructor creates every control and then loads the
 * current values, keeping a text copy of the viewpoint and date boxes so that untouched values
 * skip the checks. Leaving one of those boxes runs a delayed check through the event filter, and
 * OK checks all six again before it moves the viewpoint, sets the timer interval and jumps to the
 * date, in that order. The data source tab and the date reset bypass OK: they act at once and
 * close the dialog. The system pointer may be null, in which case the dialog still opens and
 * closes but applies nothing to a system.
 */
#include "properties.h"

#include "appinfo.h"
#include "dialogframe.h"
#include "dialogs.h"
#include "helpers.h"
#include "numbers.h"
#include "orbitaryhost.h"
#include "orbitaryshell.h"
#include "programicon.h"
#include "scrollbarkeys.h"
#include "solar.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QValidator>
#include <QVBoxLayout>

#include <cmath>

namespace orbitary {
namespace {

// The scroll bar position that means no ticks. It lies one past the longest real interval, so
// positions 1 to 500 are milliseconds and 501 is translated to and from the shell's interval of 0.
constexpr int SpeedStopped = 501;
// The limit is inclusive at both ends: 9999 and -9999 pass, 9999.5 does not.
constexpr float CoordinateLimit = 9999.0f;
// The year box holds five characters: the years it can hold as plain digits. Beyond them
// (an exponent typed) the jump would count days for ever.
constexpr double LowestYear = -9999.0;
constexpr double HighestYear = 99999.0;

// Indexed by month number, so element 0 is only padding. February is always 28 here; code that
// uses the table adds the leap day itself.
constexpr int16_t MonthTable[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Limits what is typed into a box, not what the dialog puts there: a viewpoint of more
// digits than the box takes is shown whole, so that OK does not read a cut-off number.
class TypedLength : public QValidator {
public:
    // The validator never answers Intermediate: text is either short enough or the keystroke is
    // refused. Whether the text is a number is left to the later checks.
    TypedLength(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}
    State validate(QString& input, int&) const override { return input.size() > limit_ ? Invalid : Acceptable; }

private:
    int limit_;
};

// The box owns its validator, so both are deleted together with the parent widget.
QLineEdit* makeBox(const char* name, int limit, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setValidator(new TypedLength(limit, box));
    return box;
}

QPushButton* makeButton(const char* name, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QLabel* makeLabel(const QString& text, QWidget* parent, bool wrap = false)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(wrap);
    return label;
}

void message(const QString& text) { frame::MsgBox(text, frame::vbExclamation, frame::AppInfo().AppName); }

double wholeYear(const QLineEdit* box) { return frame::RoundHalfEven(frame::Val(box->text())); }

// The month as the jump will take it, 0 when it is not one of the twelve.
int16_t boxMonth(const QLineEdit* box)
{
    // Rounding comes before the range test, so 2.5 counts as month 2 and 3.5 as month 4, while 0.4
    // rounds to 0 and yields the "no month" answer.
    const double m = frame::RoundHalfEven(frame::Val(box->text()));
    return m >= 1.0 && m <= 12.0 ? static_cast<int16_t>(m) : int16_t(0);
}

// A value for which ToInt16 has no result becomes 0 instead of stopping the calculation.
int16_t boxInt16(const QLineEdit* box) { return frame::ToInt16(frame::Val(box->text())).value_or(0); }

}  // namespace

QString ShowOpenDialog(const QString& filter, const QString& defaultExtension, const QString& title)
{
    constexpr int openFlags = 2136068;  // no read-only box, path and file must exist, long names
    frame::FileDialogCall call;
    call.title = title;
    call.initialDir = QDir::currentPath();
    call.filter = filter;
    call.flags = openFlags;
    const std::optional<QString> chosen = frame::dialogs().openFileName(call);
    if (!chosen) return {};
    // A name typed without its extension means the default one.
    if (!QFileInfo::exists(*chosen) && QFileInfo(*chosen).suffix().isEmpty() && !defaultExtension.isEmpty()) {
        // The extended name is used only if that file exists. Otherwise the name goes back exactly
        // as chosen, and it is for the caller to find out whether it can be loaded.
        const QString withExtension = *chosen + QLatin1Char('.') + defaultExtension;
        if (QFileInfo::exists(withExtension)) return withExtension;
    }
    return *chosen;
}

// The system pointer is read from the shell once, here, and kept for the life of the dialog. It
// can be null before start-up has created the system, which is why the handlers test it before
// use.
Properties::Properties(OrbitaryShell& shell, QWidget* parent)
    : QDialog(parent), shell_(shell), system_(shell.System())
{
    setObjectName(QStringLiteral("Properties"));
    setWindowTitle(QStringLiteral("Orbitary Properties"));
    frame::SetDialogFrame(this, frame::ControlBox::Shown);

    sstabProperties = new QTabWidget(this);
    sstabProperties->setObjectName(QStringLiteral("sstabProperties"));
    sstabProperties->setUsesScrollButtons(false);
    // The order of these four calls must match the Tab enum. Its values are used as tab indexes
    // when a failed box is brought forward and when the first focus is chosen, and the help
    // contexts are listed in the same order.
    sstabProperties->addTab(buildViewpointTab(), QStringLiteral("&Viewpoint"));
    sstabProperties->addTab(buildSpeedTab(), QStringLiteral("&Speed"));
    sstabProperties->addTab(buildDateTab(), QStringLiteral("&Date"));
    sstabProperties->addTab(buildDataSourceTab(), QStringLiteral("&Data Source"));

    cmdOK = makeButton("cmdOK", QStringLiteral("&OK"), this);
    // Enter in a viewpoint box therefore presses OK. The date boxes are the exception, because the
    // event filter swallows the key there.
    cmdOK->setDefault(true);
    cmdCancel = makeButton("cmdCancel", QStringLiteral("&Cancel"), this);
    cmdHelp = makeButton("cmdHelp", QStringLiteral("&Help"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sstabProperties);
    layout->addLayout(buttons);
    // The window follows the layout's size hint and cannot be resized by the user, so a label that
    // grows would change the size of the whole dialog.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOK, &QPushButton::clicked, this, &Properties::cmdOKClick);
    // Cancel leaves without looking at the boxes.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, &Properties::cmdHelpClick);

    // Must come last: it writes into controls from all four tabs, which do not exist until the
    // build functions have run.
    load();
}

QWidget* Properties::buildViewpointTab()
{
    // Created without a parent because addTab hands the page to the tab widget, which then owns
    // it.
    auto* page = new QWidget;
    auto* intro = makeLabel(QStringLiteral("Set the point from which you will view the solar system."), page, true);

    auto* frame = new QGroupBox(QStringLiteral("Viewpoint Coordinates"), page);
    txtVP_X = makeBox("txtVP_X", 6, frame);
    txtVP_Y = makeBox("txtVP_Y", 6, frame);
    txtVP_Z = makeBox("txtVP_Z", 6, frame);
    auto* form = new QFormLayout(frame);
    form->addRow(QStringLiteral("X-Coordinate:"), txtVP_X);
    form->addRow(QStringLiteral("Y-Coordinate:"), txtVP_Y);
    form->addRow(QStringLiteral("Z-Coordinate:"), txtVP_Z);

    cmdTopView = makeButton("cmdTopView", QStringLiteral("&Top View"), page);
    cmdSideView = makeButton("cmdSideView", QStringLiteral("&Side View"), page);
    cmdDefaultView = makeButton("cmdDefaultView", QStringLiteral("&Default View"), page);
    auto* views = new QVBoxLayout;
    views->addWidget(cmdTopView);
    views->addWidget(cmdSideView);
    views->addWidget(cmdDefaultView);
    views->addStretch(1);

    auto* row = new QHBoxLayout;
    row->addWidget(frame, 1);
    row->addLayout(views);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(intro);
    layout->addLayout(row);
    layout->addStretch(1);

    // Routes the boxes' focus changes through the dialog's event filter, which is what starts the
    // check when the user leaves one.
    for (QLineEdit* box : {txtVP_X, txtVP_Y, txtVP_Z}) box->installEventFilter(this);
    // The three view buttons only fill the boxes; the viewpoint itself does not move until OK. The
    // presets use 0.01 instead of 0, which keeps X and Y from both being zero.
    connect(cmdTopView, &QPushButton::clicked, this,
            [this] { setViewpointBoxes(QStringLiteral("0.01"), QStringLiteral("0.01"), QStringLiteral("5")); });
    connect(cmdSideView, &QPushButton::clicked, this,
            [this] { setViewpointBoxes(QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("0.01")); });
    connect(cmdDefaultView, &QPushButton::clicked, this,
            [this] { setViewpointBoxes(QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")); });
    return page;
}

QWidget* Properties::buildSpeedTab()
{
    auto* page = new QWidget;
    auto* intro = makeLabel(QStringLiteral("Set the speed at which the date is incremented. (Note that putting the "
                                           "scroll bar on the very right will stop time.)"),
                            page, true);
    hsbSpeed = new frame::ValueScrollBar(Qt::Horizontal, page);
    hsbSpeed->setObjectName(QStringLiteral("hsbSpeed"));
    // The range has to end at the stopped position, since both loading and OK compare the thumb's
    // value with it.
    hsbSpeed->setRange(1, SpeedStopped);
    hsbSpeed->setPageStep(10);
    hsbSpeed->setSingleStep(1);
    hsbSpeed->setValue(1);
    // Its arrow keys move the thumb the way they point: Left toward "Fastest" at its left
    // end, Right toward "Slowest".

    auto* ends = new QHBoxLayout;
    ends->addWidget(makeLabel(QStringLiteral("Fastest"), page), 0, Qt::AlignTop);
    ends->addStretch(1);
    auto* slowEnd = new QVBoxLayout;
    auto* slowest = makeLabel(QStringLiteral("Slowest"), page);
    auto* stopped = makeLabel(QStringLiteral("Stopped"), page);
    slowest->setAlignment(Qt::AlignRight);
    stopped->setAlignment(Qt::AlignRight);
    slowEnd->addWidget(slowest);
    slowEnd->addWidget(stopped);
    ends->addLayout(slowEnd);

    lblSpeedV = makeLabel(QStringLiteral("Time will be incremented every 1 millisecond(s)."), page, true);
    lblSpeedV->setObjectName(QStringLiteral("lblSpeedV"));
    // Room for two lines is reserved because the running text has a line break and the stopped
    // text has none. Without it the fixed-size dialog could change height while the thumb is
    // dragged.
    lblSpeedV->setMinimumHeight(lblSpeedV->fontMetrics().lineSpacing() * 2);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(intro);
    layout->addWidget(hsbSpeed);
    layout->addLayout(ends);
    layout->addWidget(lblSpeedV);
    layout->addStretch(1);

    // Set only on a change, so that opening at 1 keeps the caption above.
    connect(hsbSpeed, &QScrollBar::valueChanged, this, [this](int value) { lblSpeedV->setText(SpeedText(value)); });
    return page;
}

QWidget* Properties::buildDateTab()
{
    auto* page = new QWidget;
    // This date only fills the label until loading replaces it with the system's current date; it
    // stays when there is no system.
    lblDateIntro = makeLabel(DateIntroText(CalendarDate{12, 31, 1996}), page, true);
    lblDateIntro->setObjectName(QStringLiteral("lblDateIntro"));
    auto* intro = lblDateIntro;

    auto* frame = new QGroupBox(QStringLiteral("New Date"), page);
    txtDateM = makeBox("txtDateM", 5, frame);
    txtDateD = makeBox("txtDateD", 5, frame);
    txtDateY = makeBox("txtDateY", 5, frame);
    auto* form = new QFormLayout(frame);
    form->addRow(QStringLiteral("Month:"), txtDateM);
    form->addRow(QStringLiteral("Day:"), txtDateD);
    form->addRow(QStringLiteral("Year:"), txtDateY);

    cmdReset = makeButton("cmdReset", QStringLiteral("&Reset to Starting Date"), page);
    cmdToday = makeButton("cmdToday", QStringLiteral("&Today"), page);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdReset);
    buttons->addWidget(cmdToday);
    buttons->addStretch(1);

    auto* row = new QHBoxLayout;
    row->addWidget(frame, 1);
    row->addLayout(buttons);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(intro);
    layout->addLayout(row);
    layout->addStretch(1);

    // These boxes get the same leaving check as the coordinates, and the filter also intercepts
    // Enter in them.
    for (QLineEdit* box : {txtDateM, txtDateD, txtDateY}) box->installEventFilter(this);
    connect(cmdReset, &QPushButton::clicked, this, &Properties::cmdResetClick);
    connect(cmdToday, &QPushButton::clicked, this, &Properties::cmdTodayClick);
    return page;
}

QWidget* Properties::buildDataSourceTab()
{
    auto* page = new QWidget;
    auto* frame = new QGroupBox(QStringLiteral("Planetary Data Source"), page);
    // Both radio buttons have the group box as parent, which makes them exclusive: checking one
    // unchecks the other.
    optOriginal = new QRadioButton(QStringLiteral("&Data that came with Orbitary (January 1, 1996)"), frame);
    optOriginal->setObjectName(QStringLiteral("optOriginal"));
    optDataFile = new QRadioButton(QStringLiteral("&Planetary Data File:"), frame);
    optDataFile->setObjectName(QStringLiteral("optDataFile"));
    txtDataFile = new QLineEdit(frame);
    txtDataFile->setObjectName(QStringLiteral("txtDataFile"));
    txtDataFile->setMinimumWidth(txtDataFile->fontMetrics().averageCharWidth() * 40);
    cmdBrowse = makeButton("cmdBrowse", QStringLiteral("&Browse..."), frame);

    auto* fileRow = new QHBoxLayout;
    fileRow->addSpacing(20);
    fileRow->addWidget(txtDataFile, 1);
    fileRow->addWidget(cmdBrowse);
    auto* inner = new QVBoxLayout(frame);
    inner->addWidget(optOriginal);
    inner->addWidget(optDataFile);
    inner->addLayout(fileRow);

    cmdLoadSave = makeButton("cmdLoadSave", QStringLiteral("&Load Data and Save Settings"), page);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(cmdLoadSave);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(frame);
    layout->addLayout(buttonRow);
    layout->addStretch(1);

    optOriginal->setChecked(true);
    // The clicked signal comes from the user only, not from setChecked. Code that selects a button
    // itself must call dataSourceClicked afterwards, as the end of this function and
    // ShowDataSource do.
    connect(optOriginal, &QRadioButton::clicked, this, &Properties::dataSourceClicked);
    connect(optDataFile, &QRadioButton::clicked, this, &Properties::dataSourceClicked);
    connect(cmdBrowse, &QPushButton::clicked, this, &Properties::cmdBrowseClick);
    connect(cmdLoadSave, &QPushButton::clicked, this, &Properties::cmdLoadSaveClick);
    dataSourceClicked();
    return page;
}

// Copies the system's state into the controls. With no system the date and viewpoint boxes stay
// empty, and the empty texts are recorded as loaded, so OK accepts them unchanged.
void Properties::load()
{
    setWindowIcon(frame::ProgramIcon());
    const int interval = shell_.AnimationInterval();
    // An interval of 0 means stopped time and is shown at the far right; other intervals are used
    // directly as the position. OK makes the reverse translation.
    hsbSpeed->setValue(interval == 0 ? SpeedStopped : interval);
    ShowDataSource();
    if (system_) {
        lblDateIntro->setText(DateIntroText(system_->CurrentDate()));
        txtDateM->setText(QString::number(system_->CurDateM()));
        txtDateD->setText(QString::number(system_->CurDateD()));
        txtDateY->setText(QString::number(system_->CurDateY()));
        txtVP_X->setText(frame::SingleToText(system_->VP_X()));
        txtVP_Y->setText(frame::SingleToText(system_->VP_Y()));
        txtVP_Z->setText(frame::SingleToText(system_->VP_Z()));
    }
    // The order X, Y, Z, month, day, year is shared with boxProblem, which uses the same index to
    // find a box's loaded text. Change both lists together.
    const QLineEdit* boxes[6] = {txtVP_X, txtVP_Y, txtVP_Z, txtDateM, txtDateD, txtDateY};
    for (int i = 0; i < 6; ++i) loadedText_[i] = boxes[i]->text();
    // Done after the texts are in, so that the window is centred at its final size.
    adjustSize();
    frame::CenterForm(this);
}

QString Properties::DateIntroText(const CalendarDate& current)
{
    return QStringLiteral("Set the date to jump to below. The current date is ") + DateText(current) +
           QLatin1Char('.');
}

// Position 1 reads "every millisecond" without a number; position 25 reads "every 25
// milliseconds".
QString Properties::SpeedText(int value)
{
    if (value == SpeedStopped) return QStringLiteral("Time will be NOT be incremented.");
    return QStringLiteral("Time will be incremented every ") +
           (value == 1 ? QStringLiteral("millisecond") : QString::number(value) + QStringLiteral(" milliseconds")) +
           QStringLiteral(".\n(Depends on the speed of your computer.)");
}

void Properties::setViewpointBoxes(const QString& x, const QString& y, const QString& z)
{
    txtVP_X->setText(x);
    txtVP_Y->setText(y);
    txtVP_Z->setText(z);
}

// ---- Data source ----

void Properties::ShowDataSource()
{
    // The stored choice is either the word "Default", for the built-in data, or the path of a data
    // file. Everything other than that exact word is shown as a path.
    const QString source = ReadDataSource();
    if (source == QLatin1String("Default")) {
        optOriginal->setChecked(true);
    } else {
        optDataFile->setChecked(true);
        txtDataFile->setText(source);
    }
    dataSourceClicked();
}

// Brings the path box and the Browse button in line with the selected radio button. It reads the
// button state rather than taking an argument, so it can be called at any time once the tab is
// built.
void Properties::dataSourceClicked()
{
    const bool file = optDataFile->isChecked();
    txtDataFile->setEnabled(file);
    cmdBrowse->setEnabled(file);
    QPalette palette = txtDataFile->palette();
    // The normal colour comes from the application's palette, not from the box, whose own palette
    // may still hold the grey set by an earlier call.
    const QColor background = file ? QApplication::palette().color(QPalette::Active, QPalette::Base) : QColor(192, 192, 192);
    // All three groups are set because a disabled box is painted from the Disabled group and an
    // enabled one from Active or Inactive, depending on whether its window has the focus.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, background);
    txtDataFile->setPalette(palette);
}

void Properties::cmdBrowseClick()
{
    const QString chosen = ShowOpenDialog(QStringLiteral("Orbitary Data (*.ORB)|*.ORB|All Files (*.*)|*.*"),
                                          QStringLiteral("ORB"), QStringLiteral("Open Orbitary Planetary Data"));
    // An empty answer means the user cancelled, and the path already in the box is kept.
    if (!chosen.isEmpty()) txtDataFile->setText(chosen);
}

void Properties::cmdLoadSaveClick()
{
    // The same word that ShowDataSource looks for; the two must stay equal or the built-in choice
    // would come back as a file path.
    const QString source = optOriginal->isChecked() ? QStringLiteral("Default") : txtDataFile->text();
    // A refused file leaves the data set that is loaded, and the stored choice that names it.
    if (system_ && !system_->LoadPlanetData(source)) {
        accept();
        return;
    }
    // Stored only after loading has succeeded, or when there is no system to load into.
    WriteDataSource(source);
    if (system_) {
        // New data starts from view 1 and the viewpoint 3, 4, 5, the same one the Default View
        // button offers. The menu's check mark is set separately through the host.
        system_->host().CheckViewItem(1);
        system_->SetView(1, true);
        system_->ChangeVP(3.0f, 4.0f, 5.0f);
    }
    accept();
}

// ---- Date ----

int32_t Properties::DayNumber(int16_t m, int16_t d, float y)
{
    // Each year counts 365 days plus one for every fourth year. January 1, 1996 is 728540 + 499 -
    // 1 + 1 = 729039, and December 31, 1995 is 728175 + 498 + 334 + 31 = 729038, so the numbers
    // run on without a gap.
    const double Y = frame::RoundHalfEven(y);
    const bool leap = std::fmod(Y, 4.0) == 0.0;
    double n = 365.0 * Y + std::floor(static_cast<double>(y) / 4.0);
    // The division by four already counts this year's own leap day, which has not happened yet in
    // January and February. It is taken off here and given back below from March on: February 29,
    // 1996 is 729098 and March 1 is 729099.
    if (leap) n -= 1.0;
    // Adds the full months before m. The second condition keeps the index inside the table even
    // for a month number above 12.
    for (int month = 1; month < m && month <= 12; ++month) n += MonthTable[month];
    if (leap && m > 2) n += 1.0;
    n += d;
    // A day count for which ToInt32 has no result becomes 0.
    return frame::ToInt32(n).value_or(0);
}

int32_t Properties::DaysToTarget() const
{
    if (!system_) return 0;
    // The box texts are read as they stand, without a check, so callers should have them validated
    // first, as OK does.
    const auto year = static_cast<float>(frame::Val(txtDateY->text()));
    const int64_t target = DayNumber(boxInt16(txtDateM), boxInt16(txtDateD), year);
    const int64_t current =
        DayNumber(system_->CurDateM(), system_->CurDateD(), static_cast<float>(system_->CurDateY()));
    // Subtracted in 64 bits before narrowing. For years the box check accepts, the difference
    // stays around 40 million days at most, which fits easily.
    return static_cast<int32_t>(target - current);
}

void Properties::cmdTodayClick()
{
    // Fills the boxes from the computer's clock; the jump itself waits for OK.
    const QDate today = QDate::currentDate();
    txtDateM->setText(QString::number(today.month()));
    txtDateD->setText(QString::number(today.day()));
    txtDateY->setText(QString::number(today.year()));
}

void Properties::cmdResetClick()
{
    // Acts on the system directly and closes, so edits made on the other tabs are dropped.
    if (system_) system_->ResetDate();
    accept();
}

// ---- Checking the boxes ----

QString Properties::boxProblem(const QLineEdit* box) const
{
    // Indexes 0 to 2 are the coordinates and 3 to 5 the date, in the order of loadedText_. The
    // tests on index below rely on that split.
    const QLineEdit* boxes[6] = {txtVP_X, txtVP_Y, txtVP_Z, txtDateM, txtDateD, txtDateY};
    int index = 0;
    while (index < 6 && boxes[index] != box) ++index;
    // A box that is not one of the six has no rule and so no problem.
    if (index == 6) return {};
    // The date is the system's own while all three boxes hold it; a coordinate each.
    const bool unchanged = index < 3 ? box->text() == loadedText_[index]
                                     : txtDateM->text() == loadedText_[3] && txtDateD->text() == loadedText_[4] &&
                                           txtDateY->text() == loadedText_[5];
    // Lets a value through that came from the system even if it breaks the limits for typed input.
    // Once one date box is edited, all three are checked, because a changed month can make an
    // untouched day impossible.
    if (unchanged) return {};

    const double value = frame::Val(box->text());
    if (index < 3) {
        if (value < -CoordinateLimit || value > CoordinateLimit)
            return QStringLiteral("The coordinate must be between -9999 and 9999.");
        return {};
    }
    if (box == txtDateM) {
        if (value < 1.0 || value > 12.0) return QStringLiteral("The month must be between 1 and 12.");
        return {};
    }
    if (box == txtDateD) {
        // The month as the jump takes it, so that the day is checked against that month.
        const int16_t m = boxMonth(txtDateM);
        // Without a valid month there is no day limit to compare with; the month box reports its
        // own problem.
        if (m == 0) return {};
        int16_t limit = MonthTable[m];
        // February gets 29 days whenever the year divides by four, centuries included, which is
        // the same rule DayNumber counts by. For 1900 the limit is therefore 29.
        if (m == 2 && std::fmod(wholeYear(txtDateY), 4.0) == 0.0) limit = 29;
        if (value < 1.0 || value > limit)
            return QStringLiteral("The day must be between 1 and ") + QString::number(limit) + QLatin1Char('.');
        return {};
    }
    const double year = wholeYear(txtDateY);
    // Written as a negated "inside" test so that a year that is not a number fails as well.
    if (!(year >= LowestYear && year <= HighestYear)) return QStringLiteral("The year must be between -9999 and 99999.");
    return {};
}

bool Properties::checkBox(QLineEdit* box)
{
    const QString problem = boxProblem(box);
    if (problem.isEmpty()) return true;
    // The message and the focus moves below make the boxes lose focus again: those are
    // not a user leaving a box.
    checking_ = true;
    // The flag stays set while the message is up and until the focus is back in the box; otherwise
    // the focus changes it causes would queue further checks and messages.
    message(problem);
    const bool viewpoint = box == txtVP_X || box == txtVP_Y || box == txtVP_Z;
    // The tab is switched first, because a box on a hidden page cannot take the focus.
    sstabProperties->setCurrentIndex(viewpoint ? TabViewpoint : TabDate);
    box->setFocus(Qt::OtherFocusReason);
    checking_ = false;
    return false;
}

void Properties::boxLeft(QLineEdit* box)
{
    // Runs a moment after the focus left, so the dialog may have been closed or another message
    // may have opened in between; in both cases the check is dropped.
    if (checking_ || !isVisible()) return;
    checkBox(box);
}

bool Properties::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box) return QDialog::eventFilter(watched, event);

    if (event->type() == QEvent::KeyPress && (box == txtDateM || box == txtDateD || box == txtDateY)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Consuming the key keeps it from reaching the dialog, where it would press OK.
            QApplication::beep();
            return true;
        }
    }

    if (event->type() == QEvent::FocusOut && !checking_) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // The dialog losing the keyboard to another window is not leaving the box.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
        // OK checks every box itself; Cancel leaves without checking.
        QWidget* next = QApplication::focusWidget();
        // The focus widget is already the new one when this event arrives, which makes it possible
        // to tell where the user is going.
        if (next == cmdOK || next == cmdCancel) return false;
        // Checked once the focus has settled, so that the message does not run inside the
        // focus change and the press that caused it.
        QTimer::singleShot(0, this, [this, box] { boxLeft(box); });
    }
    return QDialog::eventFilter(watched, event);
}

void Properties::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The keyboard starts in the first control of the tab the dialog was opened on.
    QWidget* first = txtVP_X;
    switch (sstabProperties->currentIndex()) {
    case TabSpeed: first = hsbSpeed; break;
    case TabDate: first = txtDateM; break;
    // Focus goes to the selected radio button, so arriving on this tab does not change the choice.
    case TabDataSource: first = optOriginal->isChecked() ? optOriginal : optDataFile; break;
    default: break;
    }
    // Repeated on each showing, and it follows whichever tab the caller selected beforehand.
    first->setFocus(Qt::OtherFocusReason);
}

// ---- Buttons ----

void Properties::cmdHelpClick()
{
    static constexpr int contexts[4] = {13, 12, 10, 11};
    const int tab = sstabProperties->currentIndex();
    // With no current tab the index is -1, and the help falls back to the first tab's topic.
    const int context = contexts[tab >= 0 && tab < 4 ? tab : 0];
    frame::SetHelpContext(this, context);
    frame::ShowHelp(frame::HELP_CONTEXT, static_cast<uint32_t>(context));
}

void Properties::cmdOKClick()
{
    // OK and its shortcut are reached without leaving a box: every box is checked again.
    for (QLineEdit* box : {txtVP_X, txtVP_Y, txtVP_Z, txtDateM, txtDateD, txtDateY})
        if (!checkBox(box)) return;
    // Without a system there is nothing to apply to, so OK just closes the dialog once the boxes
    // have passed.
    if (!system_) {
        accept();
        return;
    }

    const auto x = static_cast<float>(frame::Val(txtVP_X->text()));
    const auto y = static_cast<float>(frame::Val(txtVP_Y->text()));
    const auto z = static_cast<float>(frame::Val(txtVP_Z->text()));
    // Y counts as changed only beyond 1, X and Z beyond 0.01.
    if (std::fabs(system_->VP_X() - x) > 0.01 || std::fabs(system_->VP_Y() - y) > 1.0 ||
        std::fabs(system_->VP_Z() - z) > 0.01) {
        // X and Y never both 0: the view straight down the z axis has no screen axes.
        for (QLineEdit* box : {txtVP_X, txtVP_Y})
            if (std::fabs(frame::Val(box->text())) <= 0.01) box->setText(QStringLiteral("0.01"));
        // The boxes are read again instead of reusing x, y and z, because the loop above may have
        // replaced a near-zero X or Y with 0.01.
        system_->ChangeVP(static_cast<float>(frame::Val(txtVP_X->text())),
                          static_cast<float>(frame::Val(txtVP_Y->text())),
                          static_cast<float>(frame::Val(txtVP_Z->text())));
    }

    // Applied on every OK, changed or not.
    shell_.SetAnimationInterval(hsbSpeed->value() == SpeedStopped ? 0 : hsbSpeed->value());

    // Compared by value, not by text, so "01" for month 1 is no change. From December 31, 1996 to
    // January 1, 1997 the step is 729405 - 729404 = 1 day; an earlier date gives a negative step.
    if (frame::Val(txtDateM->text()) != system_->CurDateM() || frame::Val(txtDateD->text()) != system_->CurDateD() ||
        frame::Val(txtDateY->text()) != system_->CurDateY())
        system_->StepMulti(DaysToTarget());
    accept();
}

}  // namespace orbitary
