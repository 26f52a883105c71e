/*
 * Shows one tutorial page at a time and waits for the reader's button. ShowTutorialPage turns a
 * section into canvas drawing plus label widgets, which stay until ClearTutorialPage removes them.
 * WaitTutorialButton then handles events until a button stores its code in the shared
 * TutorialButton, or until TutorialQuit turns -1 or the program ends. Positions depend on the
 * scale that layOut sets, so the window has to be laid out before a page is shown.
 */
#include "tutorialpage.h"

#include "appinfo.h"
#include "canvaswidget.h"
#include "dialogs.h"
#include "helpers.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "platform/windows.h"
#include "programicon.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cmath>

namespace arrowlab {

namespace {

constexpr int kHelpContext = 8;
constexpr frame::ColorRef kWhite = frame::RGB(255, 255, 255);

int twipsX(int twips) { return frame::platform::TwipsToPixelsX(twips); }
int twipsY(int twips) { return frame::platform::TwipsToPixelsY(twips); }

}  // namespace

void ShowMissingTutorialFiles()
{
    frame::MsgBox(QStringLiteral("One or more of Arrowlab Tutorial files are missing or corrupt. Unable to continue "
                                 "Tutorial without those files. Please re-run Arrowlab Setup."),
                  frame::vbExclamation | frame::vbSystemModal, frame::AppInfo().AppName);
    Tutorial().TutorialQuit = -1;
}

QFont TutorialControlFont()
{
    QFont f = QApplication::font();
    f.setPointSizeF(7.8);
    f.setBold(true);
    return f;
}

T::T(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("T"));
    setWindowIcon(frame::ProgramIcon());
    frame::SetHelpContext(this, kHelpContext);

    page_ = new frame::CanvasWidget(this, kWhite);
    page_->setObjectName(QStringLiteral("picPage"));

    picControls = new QWidget(this);
    picControls->setObjectName(QStringLiteral("picControls"));
    picControls->setFont(TutorialControlFont());
    picControls->setAutoFillBackground(true);
    const auto button = [this](const char* name, const QString& caption, int16_t code) {
        auto* b = new QPushButton(caption, picControls);
        b->setObjectName(QString::fromLatin1(name));
        b->resize(twipsX(2000), twipsY(500));
        // The click only leaves its code here; the loop in WaitTutorialButton picks it up and
        // resets it.
        connect(b, &QPushButton::clicked, this, [code] { Tutorial().TutorialButton = code; });
        return b;
    };
    cmdPrevious = button("cmdPrevious", tr("&Previous"), 1);
    cmdMainMenu = button("cmdMainMenu", tr("&Main Menu"), 2);
    cmdNext = button("cmdNext", tr("&Next"), 3);
    setWindowState(Qt::WindowMaximized);
}

void T::showEvent(QShowEvent* event)
{
    // Always maximised; without a window manager to do it, take the screen's work area.
    if (QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    QWidget::showEvent(event);
}

void T::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void T::layOut()
{
    const int barHeight = twipsY(924);
    const int w = width();
    // At least one pixel, so a window lower than the bar does not give the page a zero or negative
    // height.
    const int pageHeight = std::max(height() - barHeight, 1);
    picControls->setGeometry(0, pageHeight, w, barHeight);
    const int bw = cmdPrevious->width(), bh = cmdPrevious->height();
    const int top = (barHeight - bh) / 2;
    // The three left edges leave four equal gaps of (w - 3 * bw) / 4: with w = 1800 and bw = 200
    // the buttons start at 300, 800 and 1300, and each gap is 300.
    cmdPrevious->move((w - bw) / 4 - bw / 2, top);
    cmdMainMenu->move((w - bw) / 2, top);
    cmdNext->move((3 * w - bw) / 4, top);
    page_->setGeometry(0, 0, w, pageHeight);
    page_->canvas().Scale(0, 0, TutorialPageWidth, TutorialPageHeight);
}

void T::closeEvent(QCloseEvent* event)
{
    // The wait loop of the page runs inside the menu command: the window must outlive
    // it, so closing only ends the run and hides the window.
    event->ignore();
    // Ends the loop in WaitTutorialButton, which returns 0 if no button was pressed.
    Tutorial().TutorialQuit = -1;
    hide();
}

QPoint T::pagePixel(float x, float y) const
{
    const frame::Canvas& c = page_->canvas();
    return {static_cast<int>(std::lround(c.ToPixelX(x))), static_cast<int>(std::lround(c.ToPixelY(y)))};
}

int T::pageWidthPixels(float width) const
{
    const double perPixel = page_->canvas().UnitsPerPixelX();
    // Without a usable scale the result is 0, which avoids dividing by zero; ShowTutorialPage
    // raises it to 1. At 8 units per pixel a width of 4000 gives 500.
    return perPixel > 0.0 ? static_cast<int>(std::lround(width / perPixel)) : 0;
}

void T::ClearTutorialPage()
{
    page_->canvas().SetBackColor(kWhite);
    // A QPointer turns null when its label is deleted elsewhere, so no label is deleted twice.
    for (const QPointer<QLabel>& l : labels_) delete l.data();
    for (const QPointer<QLabel>& p : pictures_) delete p.data();
    labels_.clear();
    pictures_.clear();
    shown_.clear();
}

// Returns true when a picture cannot be shown: the user has been told, TutorialQuit is -1, and the
// text, lines and earlier pictures stay on the page.
bool T::ShowTutorialPage(const QString& section)
{
    frame::Canvas& canvas = page_->canvas();
    canvas.SetBackColor(kWhite);
    shown_ = section;
    const TutorialState& t = Tutorial();
    const TutorialPage content = ReadTutorialPage(section, t.TutorialDataCopy, t.FontDivisor);

    for (const TutorialText& text : content.Texts) {
        QFont f(text.FontName);
        f.setBold(text.Bold);
        f.setItalic(text.Italic);
        f.setUnderline(text.Underline);
        f.setStrikeOut(false);
        // Text without a width is printed straight onto the canvas in its own colour at 90% of its
        // size (10 gives 9.0); text with a width becomes a word-wrapped label at full size.
        if (text.Width <= 0.0f) {
            f.setPointSizeF(0.9 * text.Size);
            canvas.SetFont(f);
            canvas.SetForeColor(text.Color);
            canvas.SetCurrentX(text.X);
            canvas.SetCurrentY(text.Y);
            canvas.Print(text.Text);
            continue;
        }
        f.setPointSize(text.Size);
        auto* label = new QLabel(page_);
        label->setObjectName(QStringLiteral("lblT"));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setFont(f);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
        label->setText(text.Text);
        const int w = std::max(pageWidthPixels(text.Width), 1);
        // heightForWidth depends on the font, the wrapping and the text, so the geometry is set
        // after them.
        label->setGeometry(QRect(pagePixel(text.X, text.Y), QSize(w, label->heightForWidth(w))));
        // A child made while its parent is already visible stays hidden until it is shown.
        label->show();
        labels_.append(label);
    }

    // Drawn after the printed text, so a filled box covers it; the labels are child widgets and
    // stay above the canvas.
    for (const TutorialLine& line : content.Lines) {
        canvas.SetDrawWidth(line.PenWidth);
        if (line.Box && line.Fill)
            canvas.FilledBox(line.X1, line.Y1, line.X2, line.Y2, line.Color);
        else if (line.Box)
            canvas.Box(line.X1, line.Y1, line.X2, line.Y2, line.Color);
        else
            canvas.Line(line.X1, line.Y1, line.X2, line.Y2, line.Color);
    }
    canvas.SetDrawWidth(1);

    const QString folder = frame::platform::AppPath() + QStringLiteral("/TUTORIAL");
    for (const TutorialPicture& picture : content.Pictures) {
        const QString path = frame::platform::ResolvePath(folder, picture.FileName);
        // A picture that is there but cannot be read is as good as missing.
        QPixmap pixmap;
        if (!QFileInfo(path).isFile() || !pixmap.load(path)) {
            ShowMissingTutorialFiles();
            return true;
        }
        auto* image = new QLabel(page_);
        image->setObjectName(QStringLiteral("imgT"));
        image->setPixmap(pixmap);
        QSize size = pixmap.size();
        // Divisors of 1.5 and 2 turn a 300 x 200 picture into 200 x 100; the test for positive
        // values guards the divisions.
        if (picture.Scaled && t.WidthDivisor > 0.0f && t.HeightDivisor > 0.0f)
            size = QSize(static_cast<int>(std::lround(size.width() / double(t.WidthDivisor))),
                         static_cast<int>(std::lround(size.height() / double(t.HeightDivisor))));
        image->setScaledContents(true);
        image->setGeometry(QRect(pagePixel(picture.X, picture.Y), size));
        image->setVisible(picture.Visible);
        // Pictures that start hidden are listed too, so an index in pictures_ matches the one in
        // content.Pictures.
        pictures_.append(image);
    }
    return false;
}

int16_t T::WaitTutorialButton()
{
    TutorialState& t = Tutorial();
    // Drops a click left over from before the wait, which would otherwise end it at once.
    t.TutorialButton = 0;
    while (t.TutorialButton == 0) {
        // A closed page window or a program that ends stops the wait as Main Menu would.
        if (t.TutorialQuit == -1 || frame::frameState().FrameMode == frame::FrameEnding) break;
        // Clicks are handled during this call; without it the loop would spin and no button could
        // set TutorialButton.
        frame::platform::WaitForEvents(50);
    }
    const int16_t pressed = t.TutorialButton;
    t.TutorialButton = 0;
    return pressed;
}

}  // namespace arrowlab
