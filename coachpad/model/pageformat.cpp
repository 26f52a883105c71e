/*
 * Turns one section of a script into a PageContent: values arrive from the profile reader as text,
 * are cut into fields, padded with defaults, and converted to pixels, flags and colours. ReadPage
 * drives the rest and takes the background first, then texts, pictures, lines, circles and
 * animations. The first element with too few fields ends the reading; the result then names its
 * key and value and still holds what was read before it.
 */
#include "pageformat.h"

#include "colortext.h"
#include "inifile.h"
#include "numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace coachpad {
namespace {

// Handed to the profile reads as their default, so that getting it back means the key is missing.
const QString kErr = QStringLiteral("ERR");

// A whole number of pixels; out-of-range values are held at the 16-bit limits, as far
// as a control or a drawing can go.
int whole(const QString& field)
{
    const double v = frame::RoundHalfEven(frame::Val(field));
    // This test must come before the clamp: NaN would pass through it, and converting NaN to int
    // is undefined. A field of 40000 becomes 32767.
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::clamp(v, -32768.0, 32767.0));
}

frame::ColorRef colour(const QString& field, frame::ColorRef fallback = frame::RGB(0, 0, 0))
{
    return frame::ParseColor(field).value_or(fallback);
}

// Adds missing fields at the right end; a field that is present but empty stays empty. For a text,
// "One;20;30;" has 3 fields, and the other 7 are filled in, from width 0 and size 10 to Arial and
// black.
QStringList withDefaults(QStringList fields, const QStringList& defaults)
{
    while (fields.size() < defaults.size()) fields << defaults[fields.size()];
    return fields;
}

}  // namespace

QStringList SplitFields(const QString& value)
{
    // "One;20;30;" splits into four pieces, the last one empty, and leaves 3 fields. Without the
    // closing ";" the 30 is dropped and 2 remain, too few for a text. Qt returns one empty piece
    // for an empty value, so there is a piece to remove.
    QStringList fields = value.split(QLatin1Char(';'));
    fields.removeLast();  // after the last ";" (the whole value when there is none)
    return fields;
}

QString CorruptElementMessage(const QString& section, const QString& key, const QString& value)
{
    return QStringLiteral("Tutorial Script File CORRUPT! Error in SECTION: ") + section + QStringLiteral(" in LINE: ") +
           key + QLatin1Char('=') + value;
}

PageReadResult ReadPage(const QString& section, const QString& file)
{
    PageReadResult r;
    const auto corrupt = [&](const QString& key, const QString& value) {
        r.corrupt = true;
        r.corruptKey = key;
        r.corruptValue = value;
        return r;
    };

    const QString back = frame::ReadIniString(section, QStringLiteral("BackGrd"), kErr, file);
    if (back != kErr) {
        QStringList f = SplitFields(back);
        if (f.isEmpty()) return corrupt(QStringLiteral("BackGrd"), back);
        f = withDefaults(f, {QString(), QStringLiteral("0"), QStringLiteral("(0,0,0)")});
        r.page.background.color = colour(f[0], PageBackground{}.color);
        const double dots = std::floor(frame::Val(f[1]));
        // More dots than a page has pixels only repaints the same pixels.
        r.page.background.dots = std::isfinite(dots) ? static_cast<int>(std::clamp(dots, 0.0, 1.0e6)) : 0;
        r.page.background.dotColor = colour(f[2]);
    }

    // Each numbered kind: its letter, its minimum fields, and what to do with them.
    const auto readList = [&](QChar letter, int minimum, const auto& take) {
        // The numbers must run without gaps: with T1, T2 and T4 in the section, T4 is not read. A
        // value without any ";" has no fields, so it makes the page corrupt instead of ending the
        // list.
        for (int i = 1; i < std::numeric_limits<int16_t>::max(); ++i) {
            const QString key = letter + QString::number(i);
            const QString value = frame::ReadIniString(section, key, kErr, file);
            if (value == kErr) return true;
            const QStringList f = SplitFields(value);
            if (f.size() < minimum) {
                corrupt(key, value);
                return false;
            }
            take(f);
        }
        return true;
    };

    // The && chain stops at the first list that returns false, so a later kind cannot overwrite
    // corruptKey and corruptValue. The outcome itself travels in r.corrupt.
    const bool ok =
        readList(QLatin1Char('T'), 3, [&](QStringList f) {
            f = withDefaults(f, {QString(), QString(), QString(), QStringLiteral("0"), QStringLiteral("10"),
                                 QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                 QStringLiteral("Arial"), QStringLiteral("(0,0,0)")});
            TextElement t;
            t.text = f[0];
            t.x = whole(f[1]);
            t.y = whole(f[2]);
            t.width = whole(f[3]);
            t.size = frame::Val(f[4]);
            t.bold = frame::Val(f[5]) != 0.0;
            t.underline = frame::Val(f[6]) != 0.0;
            t.italic = frame::Val(f[7]) != 0.0;
            t.font = f[8];
            t.color = colour(f[9]);
            r.page.texts << t;
        }) &&
        readList(QLatin1Char('P'), 3, [&](const QStringList& f) {
            r.page.pictures << PictureElement{f[0], whole(f[1]), whole(f[2])};
        }) &&
        readList(QLatin1Char('L'), 5, [&](QStringList f) {
            f = withDefaults(f, {QString(), QString(), QString(), QString(), QString(), QStringLiteral("1"), QString(),
                                 QString()});
            LineElement l;
            l.color = colour(f[0]);
            l.x1 = whole(f[1]);
            l.y1 = whole(f[2]);
            l.x2 = whole(f[3]);
            l.y2 = whole(f[4]);
            l.width = whole(f[5]);
            l.box = f[6] == QLatin1String("B");
            l.fill = f[7] == QLatin1String("F");
            r.page.lines << l;
        }) &&
        readList(QLatin1Char('C'), 4, [&](QStringList f) {
            f = withDefaults(f, {QString(), QString(), QString(), QString(), QStringLiteral("1")});
            r.page.circles << CircleElement{colour(f[0]), whole(f[1]), whole(f[2]), whole(f[3]), whole(f[4])};
        }) &&
        readList(QLatin1Char('A'), 4, [&](const QStringList& f) {
            AnimationElement a;
            a.interval = whole(f[3]);
            // The interval is cut out of the middle: "a;b;c;100;d;" gives interval 100 and script
            // "a;b;c;d;".
            a.script = f[0] + QLatin1Char(';') + f[1] + QLatin1Char(';') + f[2] + QLatin1Char(';');
            for (int k = 4; k < f.size(); ++k) a.script += f[k] + QLatin1Char(';');
            r.page.animations << a;
        });
    (void)ok;
    return r;
}

}  // namespace coachpad
