/*
 * Turns the semicolon-separated values of a page section into texts, lines and pictures, and steps
 * through the pages of the chosen lessons. The play loop hands its host nothing but a section
 * name, the same kind of name ReadTutorialPage takes to build a page. One state object, reached
 * through Tutorial(), holds the titles, check boxes and divisors; its TutorialGoBack flag is how
 * one lesson tells the next to open at its last page. TutorialChosen must be filled before
 * PlayChosenLessons, which returns at once when no box is set.
 */
#include "tutorial.h"

#include "inifile.h"
#include "numbers.h"

#include <cmath>

namespace arrowlab {

namespace {

struct Lesson {
    const char* title;
    QStringList pages;
};

const std::array<Lesson, TutorialCount>& lessons()
{
    // Built on the first call and kept, so the page lists handed out by reference stay valid. Row
    // i belongs to lesson i + 1. The doubled ampersand is Qt's way to show one where a single "&"
    // would mark a shortcut key.
    static const std::array<Lesson, TutorialCount> table{{
        {"Introduction to Vectors", {QStringLiteral("T1S1"), QStringLiteral("T1S2")}},
        {"Components && Magnitude", {QStringLiteral("T2S1")}},
        {"Unit Vector Notation", {QStringLiteral("T3S1")}},
        {"Vector Addition", {QStringLiteral("T4S1")}},
        {"Vector Addition - Properties", {QStringLiteral("T5S1")}},
        {"Multiplication by Scalars", {QStringLiteral("T6S1")}},
        {"Dot Products", {QStringLiteral("T7S1")}},
        {"Cross Products", {QStringLiteral("T8S1")}},
    }};
    return table;
}

// The marker of a missing key: a key can be told from an empty one.
const QString kMissing = QStringLiteral("ERR");

// The default applies only to an absent field. An empty field that has its ";" is present and
// counts as 0, so "Hi;10;20;;;" gives a size of 0, later raised to 1, and not the default 9.
double number(const TutorialField& f, double absentValue)
{
    return f.absent() ? absentValue : f.number;
}

bool flag(const TutorialField& f) { return !f.absent() && f.number != 0.0; }

int16_t whole(double value, int16_t fallback)
{
    const std::optional<int16_t> v = frame::ToInt16(frame::RoundHalfEven(value));
    return v ? *v : fallback;
}

}  // namespace

const QStringList& TutorialPages(int lesson)
{
    static const QStringList none;
    if (lesson < 1 || lesson > TutorialCount) return none;
    return lessons()[static_cast<std::size_t>(lesson - 1)].pages;
}

TutorialState& Tutorial()
{
    static TutorialState state;
    return state;
}

// Assigns into the same object, so references from Tutorial() stay valid, but the titles are
// emptied too and need InitTutorialTitles again.
void ResetTutorialState() { Tutorial() = TutorialState{}; }

void InitTutorialTitles()
{
    for (int i = 1; i <= TutorialCount; ++i)
        Tutorial().TutorialTitles[static_cast<std::size_t>(i)] =
            QString::fromLatin1(lessons()[static_cast<std::size_t>(i - 1)].title);
}

void ClearTutorialChosen() { Tutorial().TutorialChosen.fill(0); }

void MeasureScreen(int widthPx, int heightPx)
{
    TutorialState& t = Tutorial();
    // A screen without size keeps the divisors of 1024 x 768.
    const double w = widthPx > 0 ? widthPx : 1024.0;
    const double h = heightPx > 0 ? heightPx : 768.0;
    // Below 768 pixels of height fonts shrink less than pictures. At 600 the height divisor is
    // 1.28 but the font divisor 0.8 * 1.28 = 1.024, so a 9 point text becomes floor(8.79) = 8
    // points and not 7.
    t.FontDivisor = static_cast<float>(h >= 768.0 ? 768.0 / h : 0.8 * 768.0 / h);
    t.HeightDivisor = static_cast<float>(768.0 / h);
    t.WidthDivisor = static_cast<float>(1024.0 / w);
}

// ---------------------------------------------------------------------------------------
// Page format

frame::ColorRef ParseTutorialColour(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    const auto part = [&](int i) -> int {
        if (i >= parts.size()) return 0;
        // The last part is "the rest", commas and all.
        const QString t = i == 2 ? parts.mid(2).join(QLatin1Char(',')) : parts[i];
        const double v = frame::RoundHalfEven(frame::Val(t));
        // Clamped while still a double, because casting one beyond the range of int is undefined.
        // "300, 127.5, -4" gives 255, 128 and 0.
        return v < 0.0 ? 0 : v > 255.0 ? 255 : static_cast<int>(v);
    };
    return frame::RGB(part(0), part(1), part(2));
}

std::vector<TutorialField> SplitTutorialFields(const QString& value, int count)
{
    // All fields start absent and are filled from the front, so they can only be missing at the
    // end: a present third field implies the first two.
    std::vector<TutorialField> fields(static_cast<std::size_t>(count > 0 ? count : 0));
    qsizetype from = 0;
    for (int k = 1; k <= count; ++k) {
        const qsizetype end = value.indexOf(QLatin1Char(';'), from);
        // Text behind the last ";" is not a field. "a;5;7" yields two fields, and a text key
        // written that way is left out for want of its third.
        if (end < 0) break;
        TutorialField& f = fields[static_cast<std::size_t>(k - 1)];
        f.text = value.mid(from, end - from);
        from = end + 1;
        // The kind depends on the position alone, whatever the key family. The raw text is kept
        // for each kind, which lets a line read its colour from field 1.
        if (k == 1 || k == 9) {
            f.kind = TutorialField::Kind::Text;
        } else if (k == 10) {
            f.kind = TutorialField::Kind::Colour;
            f.colour = ParseTutorialColour(f.text);
        } else {
            f.kind = TutorialField::Kind::Number;
            f.number = frame::Val(f.text);
        }
    }
    return fields;
}

bool TutorialPictureScaled(const QString& section, int index)
{
    if (section.size() >= 2 && section[1] == QLatin1Char('7')) return index == 4;
    if (section.size() >= 2 && section[1] == QLatin1Char('8')) return index == 2;
    return true;
}

TutorialPage ReadTutorialPage(const QString& section, const QString& dataFile, float fontDivisor)
{
    TutorialPage page;
    const auto read = [&](QChar family, int n) {
        return frame::ReadIniString(section, QString(family) + QString::number(n), kMissing, dataFile);
    };

    for (int n = 1;; ++n) {
        // An empty value differs from the marker, so it only skips its own number: with T2 empty,
        // T3 is still read.
        const QString value = read(QLatin1Char('T'), n);
        if (value == kMissing) break;
        const std::vector<TutorialField> f = SplitTutorialFields(value, 10);
        if (f[0].absent() || f[1].absent() || f[2].absent()) continue;
        TutorialText t;
        t.Text = f[0].text;
        t.X = static_cast<float>(f[1].number);
        t.Y = static_cast<float>(f[2].number);
        t.Width = static_cast<float>(number(f[3], 0.0));
        // A divisor of zero or below would give an infinite or negative size; 1 leaves the size as
        // written.
        const double divisor = fontDivisor > 0.0f ? fontDivisor : 1.0f;
        const double size = std::floor(number(f[4], 9.0) / divisor);
        // Held to 1..1000 before the cast, so the value fits 16 bits and a font never gets size 0.
        t.Size = size >= 1.0 && size <= 1000.0 ? static_cast<int16_t>(size) : int16_t(size > 1000.0 ? 1000 : 1);
        t.Bold = flag(f[5]);
        t.Underline = flag(f[6]);
        t.Italic = flag(f[7]);
        if (!f[8].absent()) t.FontName = f[8].text;
        if (!f[9].absent()) t.Color = f[9].colour;
        page.Texts.push_back(t);
    }

    for (int n = 1;; ++n) {
        const QString value = read(QLatin1Char('L'), n);
        if (value == kMissing) break;
        const std::vector<TutorialField> f = SplitTutorialFields(value, 8);
        if (f[0].absent() || f[1].absent() || f[2].absent() || f[3].absent() || f[4].absent()) continue;
        TutorialLine l;
        l.Color = ParseTutorialColour(f[0].text);
        l.X1 = static_cast<float>(f[1].number);
        l.Y1 = static_cast<float>(f[2].number);
        l.X2 = static_cast<float>(f[3].number);
        l.Y2 = static_cast<float>(f[4].number);
        // A width that does not convert to 16 bits becomes 1; the next line holds the rest to
        // 1..50, so 0 gives 1 and 300 gives 50.
        const int16_t pen = whole(number(f[5], 1.0), 1);
        l.PenWidth = pen < 1 ? int16_t(1) : pen > 50 ? int16_t(50) : pen;
        l.Box = flag(f[6]);
        // Filling has a meaning only for a box, so the flag is dropped on a plain line.
        l.Fill = l.Box && flag(f[7]);
        page.Lines.push_back(l);
    }

    for (int n = 1;; ++n) {
        const QString value = read(QLatin1Char('P'), n);
        if (value == kMissing) break;
        const std::vector<TutorialField> f = SplitTutorialFields(value, 4);
        // A name of blanks counts as no name, though the field is present. A name that passes is
        // stored untrimmed.
        if (f[0].absent() || f[0].text.trimmed().isEmpty() || f[1].absent() || f[2].absent()) continue;
        TutorialPicture p;
        p.FileName = f[0].text;
        p.X = static_cast<float>(f[1].number);
        p.Y = static_cast<float>(f[2].number);
        // Stricter than flag(): only exactly 1 shows the picture, while -1, 2 or an absent field
        // leaves it hidden.
        p.Visible = !f[3].absent() && f[3].number == 1.0;
        // Passes the key's number, not the position in page.Pictures, so a skipped key does not
        // shift which picture is scaled.
        p.Scaled = TutorialPictureScaled(section, n);
        page.Pictures.push_back(p);
    }
    return page;
}

// ---------------------------------------------------------------------------------------
// Playing the chosen lessons

namespace {

// Done covers leaving a lesson at either end; TutorialGoBack tells the caller which one.
enum class LessonEnd { Done, BackToChooser };

LessonEnd playLesson(int lesson, TutorialPageHost& host)
{
    TutorialState& t = Tutorial();
    const QStringList& pages = TutorialPages(lesson);
    if (pages.isEmpty()) return LessonEnd::Done;
    qsizetype page = 0;
    // Entered backwards from a later lesson. The flag must be used up here: left at -1, it would
    // make the caller turn back again when this lesson ends with Next.
    if (t.TutorialGoBack == -1) {
        t.TutorialGoBack = 0;
        page = pages.size() - 1;
    }
    for (;;) {
        host.ClearTutorialPage();
        if (host.ShowTutorialPage(pages[page])) return LessonEnd::BackToChooser;
        switch (host.WaitTutorialButton()) {
        case 3:
            // Next moves within the lesson while pages remain; the break leaves only the switch,
            // and the loop shows the new page. On the last page the lesson ends with the flag at
            // 0, which sends the caller forward.
            if (page + 1 < pages.size()) {
                ++page;
                break;
            }
            host.ClearTutorialPage();
            return LessonEnd::Done;
        case 1:
            if (page > 0) {
                --page;
                break;
            }
            t.TutorialGoBack = -1;
            host.ClearTutorialPage();
            return LessonEnd::Done;
        default:  // Main Menu, or a wait ended by the end of the run
            host.ClearTutorialPage();
            return LessonEnd::BackToChooser;
        }
    }
}

bool chosen(int lesson) { return Tutorial().TutorialChosen[static_cast<std::size_t>(lesson)] != 0; }

}  // namespace

void PlayChosenLessons(TutorialPageHost& host)
{
    TutorialState& t = Tutorial();
    int lesson = 1;
    while (lesson <= TutorialCount) {
        if (!chosen(lesson)) {
            ++lesson;
            continue;
        }
        // TutorialQuit is looked at between lessons, not between pages.
        if (playLesson(lesson, host) == LessonEnd::BackToChooser || t.TutorialQuit == -1) return;
        if (t.TutorialGoBack == -1) {
            // Searches down for a chosen lesson. With 2 and 5 chosen, Previous on the first page
            // of 5 passes 4 and 3 and stops at 2.
            int before = lesson - 1;
            while (before >= 1 && !chosen(before)) --before;
            if (before < 1) return;
            lesson = before;
            // The flag stays at -1 here on purpose, so that playLesson opens the earlier lesson at
            // its last page.
            continue;
        }
        ++lesson;
    }
}

}  // namespace arrowlab
