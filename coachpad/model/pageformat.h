#pragma once
// The page format: one script section whose keys describe the page. "BackGrd" sets the
// background; numbered keys T (text), P (picture), L (line or box), C (circle) and A
// (animation) are read from 1 up to the first missing number. Each value is a list of
// fields, each ended by ";". A colour field that cannot be read as a colour text takes
// the field's default: black for texts, lines, circles and dots, grey for the background.

#include "colors.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace coachpad {

// The texts before each ";" of the value; text after the last ";" is ignored.
QStringList SplitFields(const QString& value);

// The page's size in pixels.
constexpr int PageWidth = 600;
constexpr int PageHeight = 440;

struct PageBackground {
    frame::ColorRef color = frame::RGB(192, 192, 192);
    int dots = 0;
    frame::ColorRef dotColor = 0;
};

struct TextElement {
    QString text;
    int x = 0, y = 0, width = 0;
    double size = 10.0;
    bool bold = false, underline = false, italic = false;
    QString font = QStringLiteral("Arial");
    frame::ColorRef color = 0;
};

struct PictureElement {
    QString file;
    int x = 0, y = 0;
};

struct LineElement {
    frame::ColorRef color = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int width = 1;
    bool box = false;   // box field exactly "B"
    bool fill = false;  // fill field exactly "F" (boxes only)
};

struct CircleElement {
    frame::ColorRef color = 0;
    int x = 0, y = 0, radius = 0;
    int width = 1;
};

struct AnimationElement {
    QString script;    // the fields without the interval, each followed by ";"
    int interval = 0;  // milliseconds; 0 leaves the animation idle
};

struct PageContent {
    PageBackground background;
    QList<TextElement> texts;
    QList<PictureElement> pictures;
    QList<LineElement> lines;
    QList<CircleElement> circles;
    QList<AnimationElement> animations;
};

struct PageReadResult {
    PageContent page;
    bool corrupt = false;
    QString corruptKey;    // as written in the script: "T3", "BackGrd"
    QString corruptValue;
};

// Reads the page section of the file. An element with fewer fields than its kind needs
// makes the page corrupt; reading stops there.
PageReadResult ReadPage(const QString& section, const QString& file);

// The message that names a corrupt element of a page.
QString CorruptElementMessage(const QString& section, const QString& key, const QString& value);

}  // namespace coachpad
