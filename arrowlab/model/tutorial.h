#pragma once
// The built-in tutorial: its lessons, the run's state, the page format of the decoded
// data file and the order in which the chosen lessons' pages are played.
//
// A page is one section of the data file with three numbered key families, each read
// from 1 upward until the first missing number: T1, T2, ... texts, L1, L2, ... lines and
// boxes, P1, P2, ... pictures. A value is a list of fields, each ended by ";".
// Coordinates are units of a 9600 x 6600 logical page.

#include "colors.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace arrowlab {

inline constexpr int TutorialCount = 8;
inline constexpr float TutorialPageWidth = 9600.0f;
inline constexpr float TutorialPageHeight = 6600.0f;

// A lesson's page sections, first to last; lessons count from 1.
const QStringList& TutorialPages(int lesson);

struct TutorialState {
    // Lesson titles, 1..TutorialCount; cell 0 unused.
    std::array<QString, TutorialCount + 1> TutorialTitles;
    // The chooser's check boxes by lesson (0 or 1), cells 1..14; cell 0 unused.
    std::array<int16_t, 15> TutorialChosen{};
    // The decoded copy of the data file while a run lasts.
    QString TutorialDataCopy;
    // The page button pressed: 0 none, 1 Previous, 2 Main Menu, 3 Next.
    int16_t TutorialButton = 0;
    // -1 after Previous on the first page of a lesson.
    int16_t TutorialGoBack = 0;
    // -1 ends the run.
    int16_t TutorialQuit = 0;
    float FontDivisor = 1.0f;
    float WidthDivisor = 1.0f;
    float HeightDivisor = 1.0f;
    // True from the start of a run to the end of its clean-up.
    bool Running = false;
};

TutorialState& Tutorial();
// Back to the state before start-up; for tests.
void ResetTutorialState();

void InitTutorialTitles();
void ClearTutorialChosen();

// The divisors for a screen of the given size in pixels: fonts and pictures were made
// for 1024 x 768.
void MeasureScreen(int widthPx, int heightPx);

// ---------------------------------------------------------------------------------------
// Page format

struct TutorialField {
    enum class Kind { Absent, Text, Number, Colour };
    Kind kind = Kind::Absent;
    QString text;           // Text: the field as written
    double number = 0.0;    // Number: its leading number, 0 when none
    frame::ColorRef colour = 0;

    bool absent() const { return kind == Kind::Absent; }
};

// Fields 1..count of a key's value (field k at index k - 1): the text before the k-th
// ";", as text for fields 1 and 9, as a colour for field 10 and as a number otherwise;
// absent once the value has no further ";".
std::vector<TutorialField> SplitTutorialFields(const QString& value, int count);

// "red, green, blue": each the leading number of its part, rounded; a missing part is 0.
frame::ColorRef ParseTutorialColour(const QString& text);

struct TutorialText {
    QString Text;
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;  // 0: printed in one line; above 0: a word-wrapped label this wide
    int16_t Size = 9;    // points, already divided by the font divisor
    bool Bold = false;
    bool Underline = false;
    bool Italic = false;
    QString FontName = QStringLiteral("Arial");
    frame::ColorRef Color = 0;  // printed texts only
};

struct TutorialLine {
    frame::ColorRef Color = 0;
    float X1 = 0.0f;
    float Y1 = 0.0f;
    float X2 = 0.0f;
    float Y2 = 0.0f;
    int16_t PenWidth = 1;  // pixels
    bool Box = false;
    bool Fill = false;
};

struct TutorialPicture {
    QString FileName;  // relative to the TUTORIAL folder
    float X = 0.0f;
    float Y = 0.0f;
    bool Visible = false;
    bool Scaled = true;  // its size is divided by the width and height divisors
};

struct TutorialPage {
    std::vector<TutorialText> Texts;
    std::vector<TutorialLine> Lines;
    std::vector<TutorialPicture> Pictures;
};

// The keys of a page section of the decoded data file, with the defaults of absent
// fields. A key that lacks a field without a default (a text's text or place, a line's
// colour or ends, a picture's name or place) is left out; its family goes on.
TutorialPage ReadTutorialPage(const QString& section, const QString& dataFile, float fontDivisor);

// Whether picture number index (from 1) of the page is scaled: on pages whose section
// name has "7" as its second character only the 4th is, on "8" only the 2nd.
bool TutorialPictureScaled(const QString& section, int index);

// ---------------------------------------------------------------------------------------
// Playing the chosen lessons

// The page window as the lessons see it.
class TutorialPageHost {
public:
    virtual ~TutorialPageHost() = default;
    virtual void ClearTutorialPage() = 0;
    // True when the run must stop (a picture file is missing).
    virtual bool ShowTutorialPage(const QString& section) = 0;
    // 1 Previous, 2 Main Menu, 3 Next.
    virtual int16_t WaitTutorialButton() = 0;
};

// Plays the lessons checked in TutorialChosen, 1 to 8, page by page; Previous and Next
// cross from one chosen lesson into the next. Returns when the chooser is to be shown
// again: after the last chosen lesson, Previous on the first one, Main Menu, or a page
// that cannot be shown.
void PlayChosenLessons(TutorialPageHost& host);

}  // namespace arrowlab
