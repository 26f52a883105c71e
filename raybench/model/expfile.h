#pragma once
// Experiment and game files: INI text with [Main], one [Object<n>] per object and the
// run log [Running Experiment].

#include "gamescene.h"

#include <QString>

#include <cstdint>

namespace raybench {

// "Raybench" followed by the characters 160 to 191: marks a file as ours.
QString ExperimentFileID();

// Limits shared by the writer and the readers, so that what raybench saves it can open.
namespace FileLimits {
constexpr int MaxWindowTwips = 32767;
constexpr float MaxRefractionIndex = 32767.0f;
constexpr int MinCoordinate = -32768;
constexpr int MaxCoordinate = 32766;  // 32767 is what a missing vertex key reads as
}  // namespace FileLimits

struct ExperimentWindowSize {
    int32_t WindowWidth = 0;  // outer size in twips
    int32_t WindowHeight = 0;
};

// Writes [Main] (through "ExDescription", asked for here) and every object of the
// experiment. Returns false when the file could not be written.
bool WriteExperimentFile(const QString& file, ExperimentWindowSize window);
// Asks the five game settings and the description and writes them into [Main].
bool WriteGameSupport(const QString& file);
// The whole save: written to a new file that replaces the old one only when complete.
// Returns false (the old file untouched) when writing failed.
bool SaveExperimentFile(const QString& file, ExperimentWindowSize window);

// Reads an experiment into ExperimentScene; false at the first failed check. window
// receives the saved size when it was read.
bool ReadExperimentFile(const QString& file, ExperimentWindowSize& window);

struct GameFileSettings {
    ExperimentWindowSize window;
    bool timerOn = false;      // the one-second game timer runs
    bool allowIndex = true;    // the two index items of the Game menu are enabled
};
bool ReadGameFile(const QString& file, GameFileSettings& settings);

// The message shown for a refused file.
QString CorruptFileMessage(const QString& file);

// A text key read as the readers do it: the whole value, trailing blanks trimmed, cut to
// bufferSize - 1 characters.
QString ReadBufferedText(const QString& section, const QString& key, const QString& defaultValue, const QString& file,
                         int bufferSize);

// "(x,y)" of a run-log point.
QString PointText(float x, float y);
// x and y of a point text; false when it has no comma.
bool ParsePointText(const QString& text, float& x, float& y);

}  // namespace raybench
