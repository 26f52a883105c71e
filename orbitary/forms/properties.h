#pragma once
// The settings dialog: viewpoint, animation speed, a date to jump to and the planetary
// data source, on four tabs. OK applies the first three together; Reset to Starting Date
// and Load Data and Save Settings act at once and close the dialog.

#include <QDialog>
#include <QString>

#include <cstdint>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;

namespace orbitary {

class OrbitaryShell;
class clsSolar;
struct CalendarDate;

// The Open dialog as orbitary sets it up: the current folder, no name proposed, the file
// must exist. The name chosen, or an empty text when cancelled.
QString ShowOpenDialog(const QString& filter, const QString& defaultExtension, const QString& title);

class Properties : public QDialog {
    Q_OBJECT

public:
    enum Tab { TabViewpoint = 0, TabSpeed = 1, TabDate = 2, TabDataSource = 3 };

    // Loads the dialog from the system's current values; the caller picks the tab and
    // shows it modally.
    explicit Properties(OrbitaryShell& shell, QWidget* parent = nullptr);

    // A serial day count in the dialog's calendar (February 29 in every year divisible by 4).
    static int32_t DayNumber(int16_t m, int16_t d, float y);
    // Days from the current date to the one in the date boxes; negative for an earlier date.
    int32_t DaysToTarget() const;
    // The speed label's text for a scroll bar value.
    static QString SpeedText(int value);
    // The date tab's first line, ending with the current date as the date label shows it.
    static QString DateIntroText(const CalendarDate& current);

    QTabWidget* sstabProperties = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

    QLineEdit* txtVP_X = nullptr;
    QLineEdit* txtVP_Y = nullptr;
    QLineEdit* txtVP_Z = nullptr;
    QPushButton* cmdTopView = nullptr;
    QPushButton* cmdSideView = nullptr;
    QPushButton* cmdDefaultView = nullptr;

    QScrollBar* hsbSpeed = nullptr;
    QLabel* lblSpeedV = nullptr;

    QLabel* lblDateIntro = nullptr;  // ends with the current date
    QLineEdit* txtDateM = nullptr;
    QLineEdit* txtDateD = nullptr;
    QLineEdit* txtDateY = nullptr;
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdToday = nullptr;

    QRadioButton* optOriginal = nullptr;
    QRadioButton* optDataFile = nullptr;
    QLineEdit* txtDataFile = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QPushButton* cmdLoadSave = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildViewpointTab();
    QWidget* buildSpeedTab();
    QWidget* buildDateTab();
    QWidget* buildDataSourceTab();
    void load();

    void setViewpointBoxes(const QString& x, const QString& y, const QString& z);
    void ShowDataSource();
    void dataSourceClicked();
    void cmdTodayClick();
    void cmdResetClick();
    void cmdBrowseClick();
    void cmdLoadSaveClick();
    void cmdHelpClick();
    void cmdOKClick();

    // The check of one box on leaving it: empty when its value is fine, else the message.
    // What the dialog was loaded with is the system's own and passes: a coordinate box
    // that still holds it, the date boxes while all three still hold the date.
    QString boxProblem(const QLineEdit* box) const;
    // Shows the box's message, brings its tab forward and puts the focus back in it;
    // false when the box failed.
    bool checkBox(QLineEdit* box);
    void boxLeft(QLineEdit* box);

    OrbitaryShell& shell_;
    clsSolar* system_ = nullptr;
    QString loadedText_[6];  // X, Y, Z, month, day, year as loaded
    bool checking_ = false;  // a box's message is up: the focus moves it causes are ours
};

}  // namespace orbitary
