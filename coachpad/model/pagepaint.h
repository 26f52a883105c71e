#pragma once
// Drawing a page's background, grid, lines, boxes and circles on the page window's
// canvas (pixel scale). Labels and pictures are controls and lie above all of these.

#include "canvas.h"
#include "pageformat.h"

#include <QFont>

namespace coachpad {

// Fills the page with the background colour and scatters its dots (random places from
// the frame's random source, seeded from the time of day).
void PaintBackground(frame::Canvas& canvas, const PageBackground& background);
// A grey line every 10 pixels, both ways.
void PaintGrid(frame::Canvas& canvas);
void PaintLine(frame::Canvas& canvas, const LineElement& line);
void PaintCircle(frame::Canvas& canvas, const CircleElement& circle);
// Background, lines and circles of a page, in the order a page shows them; with grid,
// the grid right after the background so that it shows.
void PaintPage(frame::Canvas& canvas, const PageContent& page, bool grid);

// The font a page names, with the faces installed here standing in for the names the
// scripts use ("Arial", "Times New Roman", "Courier New", "MS Sans Serif").
QFont PageFont(const QString& name, double size, bool bold, bool underline, bool italic);

}  // namespace coachpad
