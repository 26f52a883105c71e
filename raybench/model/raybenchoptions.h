#pragma once
// raybench's six on/off settings and their file, RAYBENCH.INI in the program folder.

#include <QString>

#include <cstdint>

namespace raybench {

// Each setting is 0 (off) or 1 (on) as the program writes it; a hand-edited file may
// hold other numbers, so every reader applies its own test below.
struct RaybenchOptions {
    int16_t RunSlow = 0;
    int16_t SaveExInfo = 0;
    int16_t ShowToolbar = 1;
    int16_t SaveOptions = 1;
    int16_t ShowWelcome = 1;
    int16_t AskDefaultGame = 1;

    bool runSlowOn() const { return RunSlow == 1; }
    bool saveExInfoOn() const { return SaveExInfo == 1; }
    bool showToolbarOn() const { return ShowToolbar != 0; }
    bool saveOptionsOn() const { return SaveOptions == 1; }
    bool showWelcomeOn() const { return ShowWelcome != 0; }
    bool askDefaultGameOn() const { return AskDefaultGame == 1; }
};

// Section and keys of the settings file.
inline const QString kOptionsSection = QStringLiteral("Raybench");
inline const QString kKeyRunSlow = QStringLiteral("Run Slow");
inline const QString kKeySaveExInfo = QStringLiteral("Save Info");
inline const QString kKeyShowToolbar = QStringLiteral("Show Toolbar");
inline const QString kKeySaveOptions = QStringLiteral("Save Options");
inline const QString kKeyShowWelcome = QStringLiteral("Show Welcome");
inline const QString kKeyAskDefaultGame = QStringLiteral("Ask to Use Default Game");

// The program folder's RAYBENCH.INI.
QString settingsFilePath();

// Reads the six settings into state().Options; a missing file or key gives the default.
void readRaybenchOptions();

// Which keys a closing Options dialog stores: its OK button stores all six, every
// close (OK included) stores all but "Show Welcome" and "Ask to Use Default Game".
// With "Save Options" off only "Save Options" itself is written.
enum class OptionsWriteSet { OnOK, OnClose };
void writeRaybenchOptions(OptionsWriteSet set);

}  // namespace raybench
