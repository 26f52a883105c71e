#pragma once
// The persistent drawing surface of a window or picture box, with the form drawing
// methods the programs use (Line, Circle, PSet, Point, Print, Cls, Scale ...).
//
// A Canvas owns a QImage (Format_RGB32) that covers the client area. Everything drawn
// stays in the image until it is cleared; reading a pixel back reads the image. There is
// no antialiasing anywhere, so colours read back are exactly the colours drawn.
//
// The image keeps the largest size the client area has had: a window made smaller keeps
// the drawing beyond its new edges and shows it again when it grows, and programs that
// read their media back from the pixels (the ray step) still find them. Drawing, clearing
// and reading work on the whole kept image; the scale (ScaleWidth, ScaleHeight, the user
// scale) and PixelWidth/PixelHeight are those of the client area.
// CanvasWidget (canvaswidget.h) shows a Canvas in a window; model code and tests draw on
// a bare Canvas. Text needs a QGuiApplication (fonts); everything else works without one.
//
// Coordinates of the drawing methods are in the current scale (ScaleMode): pixels, twips
// (15 to a pixel) or a user scale set by Scale() or the Scale* setters, which may run
// leftward or upward (negative ScaleWidth or ScaleHeight). A point is turned into a pixel
// by rounding to the nearest whole pixel, halves to the even one, the same for drawing
// and for Point(). FillPolygon and PixelColor take device pixels whatever the scale.
//
// Pixel rules, all exact:
// - Line: both end points are drawn, one pixel per step along the longer axis, each
//   within half a pixel of the true line; a line and its reverse cover the same pixels,
//   so a line drawn twice in xor mode is gone. DrawWidth 1 is one pixel wide; wider pens
//   have round ends centred on the line. DrawStyle other than solid applies to width 1
//   only (wider pens draw solid), and the pattern starts at the first point.
// - Box and FilledBox: both corners are inside (a box from (0,0) to (9,9) covers 10 x 10
//   pixels).
// - Circle of radius r round the pixel (cx, cy) covers cx - r .. cx + r (2r + 1 pixels).
// - FillPolygon: a pixel is filled when its centre lies inside the polygon, so a square
//   with corners (0,0) and (10,10) fills the 10 x 10 pixels 0..9 (the rule of polygon
//   regions).
// - Outlines and fills touch each pixel once, also where a filled shape's rim meets its
//   inside, so a combining drawing mode acts on every pixel of a shape exactly once.
// Lines, boxes, circles, PSet and polygon fills combine with the image by DrawMode;
// Print always copies, as text output ignores the mode.
//
// Every call paints straight into the image (a 100-pixel line or an arrow head takes
// about a microsecond); the changed pixels are reported to the changed handler.

#include "colors.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QPainter;
class QPen;

namespace frame {

// A font as text on the drawings is drawn: without antialiasing, and laid out with the
// hinted advances that match its glyphs. Without antialiasing the glyphs snap to whole
// pixels; placed at unhinted, fractional advances they stand unevenly ("Me asure",
// "astrono mical").
QFont DrawingFont(const QFont& font);

// Scale modes, numbered as the ScaleMode property.
enum CanvasScaleMode : int16_t {
    vbUser = 0,
    vbTwips = 1,
    vbPixels = 3,
};

// Drawing modes, numbered as the DrawMode property: how the pen P combines with the
// pixel D already there.
enum CanvasDrawMode : int16_t {
    vbBlackness = 1,     // 0
    vbNotMergePen = 2,   // NOT (P OR D)
    vbMaskNotPen = 3,    // (NOT P) AND D
    vbNotCopyPen = 4,    // NOT P
    vbMaskPenNot = 5,    // P AND (NOT D)
    vbInvert = 6,        // NOT D
    vbXorPen = 7,        // P XOR D
    vbNotMaskPen = 8,    // NOT (P AND D)
    vbMaskPen = 9,       // P AND D
    vbNotXorPen = 10,    // NOT (P XOR D)
    vbNop = 11,          // D
    vbMergeNotPen = 12,  // (NOT P) OR D
    vbCopyPen = 13,      // P
    vbMergePenNot = 14,  // P OR (NOT D)
    vbMergePen = 15,     // P OR D
    vbWhiteness = 16,    // all ones
};

// Line styles, numbered as the DrawStyle property.
enum CanvasDrawStyle : int16_t {
    vbSolid = 0,
    vbDash = 1,
    vbDot = 2,
    vbDashDot = 3,
    vbDashDotDot = 4,
    vbInvisible = 5,
    vbInsideSolid = 6,  // drawn as solid
};

// Fill styles, numbered as the FillStyle property (the hatched styles are not provided).
enum CanvasFillStyle : int16_t {
    vbFSSolid = 0,
    vbFSTransparent = 1,
};

class Canvas {
public:
    // The button-face grey that a window has until the program sets its BackColor.
    static constexpr ColorRef DefaultBackColor = RGB(192, 192, 192);

    // A surface of the given pixel size filled with the back colour. Defaults as a new
    // form: ForeColor black, FillColor black, FillStyle transparent, DrawWidth 1,
    // DrawStyle solid, DrawMode copy-pen, ScaleMode twips, CurrentX = CurrentY = 0.
    explicit Canvas(QSize pixels = QSize(), ColorRef backColor = DefaultBackColor);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // ---- The surface ----
    // The kept image: at least the client size, and as large as the client area has been.
    const QImage& Image() const { return image_; }
    // For direct pixel work; call MarkChanged with the pixels touched afterwards.
    QImage& MutableImage() { return image_; }
    // The client area.
    int PixelWidth() const { return client_.width(); }
    int PixelHeight() const { return client_.height(); }
    QSize PixelSize() const { return client_; }
    // New client size. The kept image only grows (in each direction to the largest size
    // so far); the part that is new to it gets the back colour, and nothing is discarded.
    void Resize(QSize pixels);
    // Called with the pixels changed by every drawing call (the widget repaints them).
    void SetChangedHandler(std::function<void(const QRect&)> handler) { changed_ = std::move(handler); }
    void MarkChanged(const QRect& pixels);

    // ---- Colours, pen and font ----
    ColorRef BackColor() const { return backColor_; }
    // Setting the back colour clears the drawing (as Cls).
    void SetBackColor(ColorRef color);
    ColorRef ForeColor() const { return foreColor_; }
    void SetForeColor(ColorRef color) { foreColor_ = color; }
    ColorRef FillColor() const { return fillColor_; }
    void SetFillColor(ColorRef color) { fillColor_ = color; }
    int16_t FillStyle() const { return fillStyle_; }
    void SetFillStyle(int16_t style);  // vbFSSolid or vbFSTransparent; others ignored
    int16_t DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(int16_t width);  // below 1 counts as 1
    int16_t DrawStyle() const { return drawStyle_; }
    void SetDrawStyle(int16_t style);  // 0..6; others ignored
    int16_t DrawMode() const { return drawMode_; }
    void SetDrawMode(int16_t mode);  // 1..16; others ignored
    const QFont& Font() const { return font_; }
    void SetFont(const QFont& font);  // always drawn as DrawingFont() makes it

    // ---- Current position (in scale units) ----
    float CurrentX() const { return currentX_; }
    float CurrentY() const { return currentY_; }
    void SetCurrentX(float x) { currentX_ = x; }
    void SetCurrentY(float y) { currentY_ = y; }

    // ---- Scale ----
    int16_t ScaleMode() const { return scaleMode_; }
    // vbPixels and vbTwips put the origin at the top left; vbUser keeps the coordinate
    // system in force as the user scale. Other values are ignored.
    void SetScaleMode(int16_t mode);
    float ScaleLeft() const;
    float ScaleTop() const;
    float ScaleWidth() const;
    float ScaleHeight() const;
    // Each setter switches to the user scale, keeping the other three values; a width or
    // height of 0 is ignored. A user scale keeps its values when the canvas is resized.
    void SetScaleLeft(float left);
    void SetScaleTop(float top);
    void SetScaleWidth(float width);
    void SetScaleHeight(float height);
    // The user scale whose top-left corner is (x1, y1) and bottom-right (x2, y2);
    // ignored when x1 = x2 or y1 = y2.
    void Scale(float x1, float y1, float x2, float y2);
    // Scale units to client pixels (unrounded) and back.
    double ToPixelX(double x) const;
    double ToPixelY(double y) const;
    double FromPixelX(double px) const;
    double FromPixelY(double py) const;
    // Signed size of one pixel in scale units.
    double UnitsPerPixelX() const;
    double UnitsPerPixelY() const;

    // ---- Drawing (scale units; an omitted colour means ForeColor) ----
    // Fills the image with the back colour; CurrentX = CurrentY = 0.
    void Cls();
    // Line (x1, y1)-(x2, y2); the current position becomes (x2, y2).
    void Line(double x1, double y1, double x2, double y2, std::optional<ColorRef> color = {});
    // Line -(x2, y2): from the current position.
    void LineTo(double x2, double y2, std::optional<ColorRef> color = {});
    // Line ... , B: the outline in the colour; with FillStyle solid the inside in
    // FillColor. The current position becomes (x2, y2).
    void Box(double x1, double y1, double x2, double y2, std::optional<ColorRef> color = {});
    // Line ... , BF: the box filled with the colour (DrawWidth and FillStyle do not
    // matter). The current position becomes (x2, y2).
    void FilledBox(double x1, double y1, double x2, double y2, std::optional<ColorRef> color = {});
    // Circle (x, y), radius: the radius is measured along x. aspect < 1 flattens the
    // circle (vertical radius = radius * aspect), aspect > 1 makes it tall (vertical
    // radius = radius, horizontal = radius / aspect). With FillStyle solid the inside is
    // FillColor. The current position becomes (x, y).
    void Circle(double x, double y, double radius, std::optional<ColorRef> color = {}, double aspect = 1.0);
    // One dot of DrawWidth; the current position becomes (x, y).
    void PSet(double x, double y, std::optional<ColorRef> color = {});
    // The colour at (x, y); -1 outside the kept image.
    ColorRef Point(double x, double y) const;
    // Text in ForeColor with its top-left corner at the current position. With newLine
    // the position moves to the left edge (ScaleLeft) of the next line, otherwise to the
    // end of the text on the same line.
    void Print(const QString& text, bool newLine = true);
    // Size of a line of text in scale units (never negative).
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;

    // ---- Device-pixel work ----
    // The polygon through the points (device pixels), filled with FillColor by the rule
    // unless FillStyle is transparent; no outline. Fewer than 3 points fill nothing.
    void FillPolygon(const QPoint* points, int count, Qt::FillRule rule);
    // The colour of a pixel; -1 outside the kept image.
    ColorRef PixelColor(int x, int y) const;

private:
    bool beginPaint(QPainter& painter);
    void plotLine(QPoint a, QPoint b, ColorRef color);
    void paintFilledShape(const QRect& bounds, const std::function<void(QPainter&)>& draw);
    QPen penFor(ColorRef color) const;
    QRect pixelRect(double x1, double y1, double x2, double y2) const;
    void captureUserScale();

    QImage image_;
    QSize client_;
    std::function<void(const QRect&)> changed_;
    ColorRef backColor_;
    ColorRef foreColor_ = 0;
    ColorRef fillColor_ = 0;
    int16_t fillStyle_ = vbFSTransparent;
    int16_t drawWidth_ = 1;
    int16_t drawStyle_ = vbSolid;
    int16_t drawMode_ = vbCopyPen;
    QFont font_;
    float currentX_ = 0.0f;
    float currentY_ = 0.0f;
    int16_t scaleMode_ = vbTwips;
    float userLeft_ = 0.0f;
    float userTop_ = 0.0f;
    float userWidth_ = 1.0f;
    float userHeight_ = 1.0f;
};

}  // namespace frame
