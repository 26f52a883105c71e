#pragma once
// The application-information record and the frame's program-wide state.

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>

namespace frame {

struct AppInfoRecord {
    QString AppName;
    QString AppNameSuffix;
    QString AppAuthor;
    QString AppCompany;
    QString AppCompanyInfo;
    QString AppCopyright;
    float AppVersion = 0.0f;
    QString AppVersionText;
    QString AppVersionSuffix;
    QString AppDisclaimer;
    QString AppID;
    QString AppValidation;
};

// The programs that carry an application-information record. The tutorial player keeps
// its own record (PlayerInfoRecord); its entry here gives the identity its scripts carry,
// so that the data-file tool builds them like the others' files.
enum class Program { Raybench, Arrowlab, Orbitary, Coachpad };

// The running program's record: empty until InitAppInfo, then constant.
AppInfoRecord& AppInfo();
// Fills every field with the program's values.
void InitAppInfo(Program program);
// The values of a program, without installing them (the data-file tool uses them).
AppInfoRecord AppInfoValues(Program program);

// The tutorial player's identity values.
struct PlayerInfoRecord {
    QString PlayerTitle;
    QString PlayerTitleSuffix;
    QString PlayerID;
    float PlayerVersion = 0.0f;
    QString PlayerVersionText;
    QString PlayerAuthorPrefix;
    QString PlayerAuthor;
    QString PlayerCompanyLine;
    QString PlayerCompanyInfo;
    QString PlayerDisclaimer;
    QString PlayerValidation;
};
PlayerInfoRecord PlayerInfoValues();

// The validation text orbitary expects in its planetary data files, built character by
// character each time it is asked for.
QString PlanetDataValidation();
// The validation text that a program's reader expects in data files of the given kind:
// orbitary's planetary data files carry their own, every other file the program's
// AppValidation.
QString ExpectedValidation(Program program, const QString& fileID);

// "Version " + the version with two decimals + one blank.
QString FormatVersionText(float version);

// Phases of the frame: read by the about box and the data-file copies.
enum FrameModes : int16_t {
    FrameRunning = 0,
    FrameStarting = 1,
    FrameValidating = 24,
    FrameEnding = 1024,
};

struct FrameState {
    int16_t FrameMode = FrameRunning;
    QPointer<QWidget> MainForm;  // the main window while it exists
    QString HelpFile;            // the program's help file, set during start-up
};

FrameState& frameState();
// Back to the state before start-up; for tests.
void ResetFrameState();

}  // namespace frame
