#pragma once
// The planetary system: the planets, the views into which the data group them, the
// calendar with its day counter, the stepping of time, and the viewpoint with its
// projection and sky. One instance exists while the main window shows it.

#include "planet.h"
#include "state.h"
#include "vecmath.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace orbitary {

class OrbitaryHost;

// A view shows the planets First..Last with its own days per tick.
struct ViewEntry {
    QString Name;
    int16_t First = 1;
    int16_t Last = 1;
    int16_t Steps = 1;
};

struct CalendarDate {
    int16_t Month = 1;
    int16_t Day = 1;
    int32_t Year = 1996;
    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// Days in a month; February has 29 in every year divisible by 4. 0 outside 1..12.
int16_t MonthLength(int16_t month, int32_t year);
// A day number before the first or past the last of its month becomes the day it counts
// to in the months before or after; a month outside 1..12 is left as it is.
void NormalizeDate(CalendarDate& date);
// month/day/year as the date label shows it.
QString DateText(const CalendarDate& date);

class clsSolar {
public:
    // The whole construction sequence: the Sun's picture, the data named by DataSource in
    // ORBITARY.INI, view 1, the viewpoint (3, 4, 0.8), and the animation enabled.
    explicit clsSolar(OrbitaryHost& host);
    ~clsSolar();
    clsSolar(const clsSolar&) = delete;
    clsSolar& operator=(const clsSolar&) = delete;

    OrbitaryHost& host() const { return host_; }

    int16_t View = 1;
    int32_t Day = 0;
    int16_t NViews = 0;
    int16_t NPlanets = 0;

    // ---- Views ----
    int16_t ViewsSteps(int16_t v) const;
    int16_t GetViewL(int16_t v) const;
    int16_t GetViewU(int16_t v) const;
    QString GetViewName(int16_t v) const;
    // Days per tick that the planets step now (0 while their pictures are re-placed).
    int16_t CurrentStepDays() const { return stepOverride_ ? 0 : ViewsSteps(View); }
    void SetView(int16_t n, bool justSet = false);
    // Planet i is one that the current view shows.
    bool InView(int16_t i) const;
    void NewView();

    // ---- Planets ----
    clsPlanet* Planet(int16_t i) const;
    void GetPlanetData(int16_t i) const;
    QString GetPlanetName(int16_t i) const;
    float GetPlanetLong(int16_t i) const;
    float GetPlanetRadius(int16_t i) const;
    // The first planet shown by picture element k (its Icon - 200 is k); 0 when none is.
    int16_t PlanetOfPicture(int16_t element) const;

    // ---- Calendar ----
    int16_t CurDateM() const { return current_.Month; }
    int16_t CurDateD() const { return current_.Day; }
    int32_t CurDateY() const { return current_.Year; }
    CalendarDate CurrentDate() const { return current_; }
    CalendarDate StartingDate() const { return start_; }
    void NextDay();
    void PreviousDay();
    void ShowCurrentDate() const;

    // ---- Stepping ----
    void StepOne();
    void StepMulti(int32_t n);
    void ResetDate(bool justSet = false);
    void UpdatePlanetPos();
    void ShowEnableImgs();
    void DrawOrbits() const;

    // ---- Viewpoint, projection and sky ----
    float VP_X() const { return viewpoint_.X; }
    float VP_Y() const { return viewpoint_.Y; }
    float VP_Z() const { return viewpoint_.Z; }
    void ChangeVP(float x, float y, float z);
    void MoveVP(float x, float y);
    void Projection(float x, float y, float z) const;
    // Fits the current view's largest orbit, far end included, into the window.
    void CalcRatio();
    // The farthest a planet of view v goes from the Sun: the largest A (1 + |e|).
    float ViewExtent(int16_t v) const;
    // Pixels per unit that put a distance of extent 1.06 times within half the side.
    static double ScaleFor(double side, float extent);
    void ClearOrbitary();
    // Rows 1..3: d toward the viewpoint, e1 the screen's x axis, e2 its y axis.
    const vecmath::Matrix& ViewMatrix() const { return viewMatrix_; }

    // ---- Data ----
    // "Default" for the built-in planets, otherwise the path of a planetary data file.
    // A file that cannot be used is refused: the data set loaded before stays, and with
    // none loaded yet the built-in data are loaded and made the stored choice. True when
    // From was loaded.
    bool LoadPlanetData(const QString& From);
    // Counts the data sets loaded, so that a window listing the planets can tell when
    // its list is out of date.
    int32_t DataGeneration() const { return dataGeneration_; }

private:
    void LoadBuiltInData();
    bool LoadDataFile(const QString& From, QString& tempFile);
    void RefuseDataFile(const QString& From, const QString& tempFile);
    // Every view has a scale and every planet a finite step at the largest days per
    // tick of the views.
    bool steppable() const;
    void ClearPlanets();
    void BuildViewMatrix();
    const ViewEntry* ViewAt(int16_t v) const;

    OrbitaryHost& host_;
    std::vector<std::unique_ptr<clsPlanet>> planets_;
    std::vector<ViewEntry> views_;
    CalendarDate current_{1, 0, 1996};
    CalendarDate start_{1, 0, 1996};
    bool stepOverride_ = false;
    int32_t dataGeneration_ = 0;

    vecmath::FreeVector viewpoint_;
    float axisDistance_ = 0.0f;  // the viewpoint's distance from the z axis
    vecmath::Matrix viewMatrix_{3, 3, 0};
};

// The running system, while one exists.
clsSolar* CurrentSystem();

// ORBITARY.INI in the program folder, and its one key.
QString OrbitaryIniPath();
QString ReadDataSource();
void WriteDataSource(const QString& source);

}  // namespace orbitary
