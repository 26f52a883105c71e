// Placeholder until the profile layer lands.
#include "inifile.h"

namespace frame {
int32_t ReadIniInt(const QString&, const QString&, int16_t d, const QString&) { return d; }
QString ReadIniString(const QString&, const QString&, const QString& d, const QString&) { return d; }
void WriteIniString(const QString&, const QString&, const QString&, const QString&) {}
void FlushIniFile(const QString&) {}
void RemoveFile(const QString&) {}
QString MakeTempFile(const QString&) { return {}; }
bool IsBetween(double v, double a, double b, bool inclusive)
{
    const double lo = a < b ? a : b, hi = a < b ? b : a;
    return inclusive ? (v >= lo && v <= hi) : (v > lo && v < hi);
}
void Pause(double) {}
QChar CharShiftUp(QChar c, int16_t n) { return QChar(c.unicode() + n); }
QChar CharShiftDown(QChar c, int16_t n) { return QChar(c.unicode() - n); }
}  // namespace frame
