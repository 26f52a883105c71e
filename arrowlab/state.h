#pragma once
// arrowlab's program-wide state: the fixed tables of application kinds and vector
// classes, the display settings, the active-window variables and the variables through
// which the modal dialogs and popups exchange data with the vector windows.
//
// Exchange values that hold different types at different times are QVariants. Where
// such a value is True or False it holds the 16-bit numbers -1 and 0 (vbTrue, vbFalse),
// so that True, 3 and 4 of DialogMode compare alike; IsTrueValue and IsFalseValue read
// them. Texts ("OK", "Cancel", "Reset") are QStrings.

#include "vecmath.h"
#include "vectorrecord.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <cstdint>
#include <vector>

namespace arrowlab {

inline constexpr int16_t vbTrue = -1;
inline constexpr int16_t vbFalse = 0;

// The exchange values' True and False.
inline QVariant TrueValue() { return QVariant::fromValue<int16_t>(vbTrue); }
inline QVariant FalseValue() { return QVariant::fromValue<int16_t>(vbFalse); }
// A number equal to -1 (or a bool true) is True; an empty value, a text or another
// number is not.
bool IsTrueValue(const QVariant& v);
// A number equal to 0 (or a bool false) is False; so is an empty value.
bool IsFalseValue(const QVariant& v);
// v holds exactly this text (case-sensitive).
bool IsText(const QVariant& v, const QString& text);

inline constexpr int ApplicationKindCount = 7;
inline constexpr int VectorClassCount = 10;

// A colour as three 16-bit parts, each meant to be 0 to 255.
struct ColorTriple {
    int16_t R = 0;
    int16_t G = 0;
    int16_t B = 0;
    friend bool operator==(const ColorTriple&, const ColorTriple&) = default;
};

// A dynamically typed array with indices 0 to UBound(); reading an index beyond it
// gives an empty value, writing one grows the array.
class DynamicArray {
public:
    // Indices 0 to upperBound, all empty; -1 leaves no element.
    void Redim(int upperBound);
    int UBound() const { return static_cast<int>(items_.size()) - 1; }
    QVariant value(int i) const;
    void set(int i, const QVariant& v);
    void clear() { items_.clear(); }

private:
    std::vector<QVariant> items_;
};

struct ProgramState {
    // ---- Fixed tables, filled once by Main; index 0 unused ----
    std::array<QString, ApplicationKindCount + 1> ApplicationKindNames;
    std::array<QString, VectorClassCount + 1> VectorClassNames;
    std::array<ColorTriple, VectorClassCount + 1> BuiltInClassColors;

    // ---- Display settings (ARROWLAB.INI); index 0 unused ----
    // 1 Position Vectors, 2 Show Components, 3 Show Coordinates, 4 Show Move Axis Buttons;
    // each 0 or 1.
    std::array<int16_t, 5> DefaultWindowOptions{0, 0, 0, 0, 1};
    std::vector<ColorTriple> ClassColorTable = std::vector<ColorTriple>(VectorClassCount + 1);
    ColorTriple DefaultBackColor{255, 255, 255};
    ColorTriple DefaultAxisColor{0, 0, 0};

    // ---- Active window ----
    // The vector window activated last; empty once that window has closed.
    QPointer<QObject> ActiveVectorWindow;
    int16_t ActiveDimension = 0;  // 2 or 3: the kind of window activated last

    // ---- Vector windows made by New Application; slots are never reused ----
    QList<QPointer<QObject>> VectorWindows2D;
    QList<QPointer<QObject>> VectorWindows3D;
    int16_t VectorWindowCount2D = 0;
    int16_t VectorWindowCount3D = 0;

    // ---- Tool box ----
    QStringList ToolBoxCommands;  // captions top to bottom (button i is element i - 1)
    int16_t ToolBoxCommandCount = 0;

    // ---- Dialog exchange variables ----
    // Outcome of the current modal step: the 0-based kind index or -1 (Select
    // Application), "OK"/"Cancel" (Enter Vectors, Window Properties), the caption for
    // Enter Vectors before it opens, True/False (tutorial chooser, graph popup's
    // Properties, may-edit flag of the vector popup).
    QVariant DialogResult;
    // Elements 1 to 3: viewpoint X, Y, Z; or element 1 alone: the button pressed in the
    // last MsgBoxExInput.
    DynamicArray DialogValues;
    // What the vector popup asked for: False Properties, True Add New Vector, 3 Move,
    // 4 Scalar Multiple.
    QVariant DialogMode;
    // True after the popup's Delete; after Change Viewpoint False, 6 (Reset) or True.
    QVariant PopupResult;
    bool EditRestricted = false;  // the dialog about to open keeps some fields fixed
    VectorRecord SelectedVector;   // the vector shown in Vector Properties
    vecmath::FreeVector VectorA;   // the typed-in vectors; VectorA also the shift of a move
    vecmath::FreeVector VectorB;
    double ScalarFactor = 0.0;       // factor of a scalar multiple
    int32_t DialogHelpContext = 0;   // help context of the Enter Vectors dialog
    // Window Properties' values: 1..12 (2D) or 1..15 (3D, Options); see the dialog.
    DynamicArray WindowSettings;
    // Element c True: class c may be chosen in Vector Properties (0 to 10).
    DynamicArray AllowedClasses;
};

ProgramState& state();
// Back to the state before start-up, the tables filled again; for tests.
void ResetState();

// Fill the fixed tables.
void InitApplicationKinds();
void InitVectorClasses();
void InitClassColors();

}  // namespace arrowlab
