#pragma once
// The information window: seven tabs of facts about the solar system, the Sun and the
// planets, with the selected planet's longitude and distance from the Sun read from the
// running system every 5 ms. Modeless; the animation keeps running while it is open.

#include <QDialog>

#include <cstdint>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QTimer;

namespace orbitary {

class OrbitaryShell;

class ShowInfo : public QDialog {
    Q_OBJECT

public:
    enum Tab { TabSolarSystem = 0, TabSun = 1, TabPlanets = 2, TabAsteroids = 3, TabComets = 4, TabSpaceProgram = 5,
               TabOrbitary = 6 };

    // Loads the window: owned by the shell's window, the planet list filled from the system.
    explicit ShowInfo(OrbitaryShell& shell);
    ~ShowInfo() override;

    // The one information window: made when none is open, shown and brought to the front;
    // tab and planet (1-based) chosen when given.
    static ShowInfo* Open(OrbitaryShell& shell, int tab = -1, int16_t planet = 0);
    static ShowInfo* Current();

    // Lists planet i's facts: the known planets' fact lines, then every planet's elements.
    void ShowPlanetFacts(int16_t i);
    // Selects the list entry of planet i (none for 0 or a planet not listed).
    void SelectPlanet(int16_t i);

    QTabWidget* sstabInfo = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdHelp = nullptr;
    QTextEdit* txtSolarSystem = nullptr;
    QTextEdit* txtSun = nullptr;
    QComboBox* cmbPlanet = nullptr;
    QListWidget* lstPlanetInfo = nullptr;
    QLabel* lblLongitudeV = nullptr;
    QLabel* lblDistanceFromSunV = nullptr;
    QTimer* Timer1 = nullptr;
    QTextEdit* txtAsteriods = nullptr;
    QTextEdit* txtComets = nullptr;
    QTextEdit* txtSpaceProgram = nullptr;
    QTextEdit* txtOrbitarySources = nullptr;
    QTextEdit* txtOrbitaryNotes = nullptr;
    QPushButton* cmdAbout = nullptr;

    void done(int result) override;

private:
    QWidget* buildTextTab(QTextEdit*& box, const char* name, const QString& text);
    QWidget* buildPlanetsTab();
    QWidget* buildOrbitaryTab();
    void fillPlanetList();
    void planetClicked(int index);
    void tick();

    OrbitaryShell& shell_;
    QWidget* previousOwner_ = nullptr;
    int32_t listedGeneration_ = -1;  // the data set the planet list was filled from
};

}  // namespace orbitary
