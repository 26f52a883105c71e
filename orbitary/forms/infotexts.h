#pragma once
// The texts of the information window's fact tabs, and the facts of the nine planets.

#include <QString>
#include <QStringList>

namespace orbitary {

QString SolarSystemText();
QString SunText();
QString AsteroidsText();
QString CometsText();
QString SpaceProgramText();
QString OrbitarySourcesText();
QString OrbitaryNotesText();

// The eleven fact lines of a planet named exactly as one of the nine; none for any
// other name.
QStringList PlanetFactLines(const QString& name);

}  // namespace orbitary
