/*
 * Plays a tutorial from its script file. OpenTutorial checks the script, makes a plain working
 * copy and reads everything else from that copy, then either plays one section or loops through
 * title page, menu and section. ViewSection draws a page through DisplayPage and then runs events
 * itself until a handler leaves a command in state().NavCommand. Failures end in EndTutorial,
 * which can return to its caller, so code after such a call must return or check state().Ended
 * before going on.
 */
#include "tutorial.h"

#include "appinfo.h"
#include "dialogs.h"
#include "helpers.h"
#include "inifile.h"
#include "mainmenu.h"
#include "numbers.h"
#include "pageformat.h"
#include "pagepaint.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "script.h"
#include "state.h"
#include "tutor.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

namespace coachpad {

namespace {
// Made by the first call of Tutorial() and kept until resetTutorial, after which references handed
// out earlier are no longer valid.
std::unique_ptr<clsTutorial> tutorial;

// Passed as the default when a name is read, so getting it back means the key is missing. A
// section really named ERR would count as missing too.
const QString kErr = QStringLiteral("ERR");

bool debugOn() { return state().DebugMessages; }

void debugMessage(const QString& text)
{
    if (debugOn()) PlayerMessage(text, frame::vbExclamation);
}

// A binary copy: every byte as it is on disk.
bool copyPlain(const QString& source, const QString& target)
{
    QFile in(frame::platform::ResolvePathCase(source));
    QFile out(target);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QByteArray bytes = in.readAll();
    // Success needs a read without error, every byte written and a good flush; a full disk may
    // show up only in the last two.
    const bool ok = in.error() == QFileDevice::NoError && out.write(bytes) == bytes.size() && out.flush();
    out.close();
    FlushIni(target);
    return ok;
}

// A label laid out as an auto-sized, word-wrapping label of the given width; width 0
// takes the text's own width, up to the page's right edge.
void layoutLabel(QLabel* label, int x, int y, int width)
{
    // With wrapping off, the size hint is the text's one-line width. On a 600 pixel page, a 200
    // pixel text at x = 450 gets min(200, 150) = 150 and wraps. Wrapping must be on again before
    // heightForWidth is asked. The limits of 1 cover an x at or beyond the right edge, where the
    // remaining width is zero or negative.
    int w = width;
    if (w <= 0) {
        label->setWordWrap(false);
        w = std::min(label->sizeHint().width(), std::max(1, PageWidth - x));
        label->setWordWrap(true);
    }
    w = std::max(1, w);
    label->setGeometry(x, y, w, std::max(1, label->heightForWidth(w)));
}

}  // namespace

void PlayerMessage(const QString& text, int icon) { frame::MsgBox(text, icon, PlayerInfo().PlayerTitle); }

clsTutorial& Tutorial()
{
    if (!tutorial) tutorial = std::make_unique<clsTutorial>();
    return *tutorial;
}

void resetTutorial() { tutorial.reset(); }

clsSection& clsTutorial::Section()
{
    if (!section_) section_ = std::make_unique<clsSection>();
    return *section_;
}

clsPage& clsSection::Page()
{
    if (!page_) page_ = std::make_unique<clsPage>();
    return *page_;
}

void clsTutorial::OpenTutorial(const QString& FN, std::optional<int16_t> startSection)
{
    ProgramState& s = state();
    const QString program = frame::platform::AppPath();

    // 1. Script copies are made and removed in the program folder only.
    s.ScriptFolder = ScriptFolderOf(FN);
    // Clears leftovers before the new copy is made; run later, the mask could match the copy in
    // use.
    frame::RemoveFile(QDir(program).filePath(QStringLiteral("TSF*.TMP")));

    // 2.
    s.WorkingCopy = frame::MakeTempFile(QStringLiteral("tsf"));

    // 3.
    const frame::PlayerInfoRecord& player = PlayerInfo();
    // A true result means the script was refused.
    if (CheckScriptHeader(FN, player.PlayerTitle, ScriptFileID, player.PlayerValidation, s.NoDecode)) {
        const QString text = s.NoDecode ? QStringLiteral(" is either no a tutorial script file or corrupt. ")
                                        : QStringLiteral(" is either not a tutorial script file or corrupt. ");
        PlayerMessage(FN + text + QStringLiteral("Please re-install the program that Coachpad came with."),
                      frame::vbCritical);
        EndTutorial();
        return;
    }
    // A script that cannot be copied (no working copy, disk full, no permission) is
    // reported, never played as empty pages.
    const bool copyFailed = s.WorkingCopy.isEmpty() ||
                            (s.NoDecode ? !copyPlain(FN, s.WorkingCopy) : UnscrambleFile(FN, s.WorkingCopy));
    // The two copy routines report in opposite senses: copyPlain returns true on success, hence
    // the negation, while a true from UnscrambleFile counts as failure. An empty working copy name
    // is tested first, so neither runs without a target.
    if (copyFailed) {
        FileCorrupt();
        return;
    }
    FlushIni(s.WorkingCopy);

    // 4.
    const TutorialHeader header = ReadTutorialHeader(s.WorkingCopy);
    Name = header.Name;
    Version = header.Version;
    Author = header.Author;
    if (!header.error.isEmpty()) {
        debugMessage(QStringLiteral("Tutorial Script File CORRUPT! Error: No ") + header.error +
                     QStringLiteral(" for Tutorial."));
        FileCorrupt();
        return;
    }

    // 5.
    NSections = CountSections(s.WorkingCopy);
    if (NSections == 0) {
        debugMessage(QStringLiteral("Tutorial Script File CORRUPT! Error: No Sections found in Tutorial"));
        FileCorrupt();
        return;
    }

    Tutor* page = PageWindow();
    // 6. One section asked for: play it, then leave.
    if (startSection && *startSection <= NSections) {
        // There is no menu to return to here, so the button leaves the player. A number above
        // NSections, such as 7 in a tutorial of 5, does not come this way but goes on to the menu.
        if (page) page->cmdMainMenu->setText(QStringLiteral("&Quit"));
        Section().ViewSection(*startSection);
        return;
    }

    // 7. Title page, menu, section, until the user quits.
    if (page) page->cmdMainMenu->setText(QStringLiteral("&Main Menu"));
    while (!s.Ended) {
        // The window is fetched anew on each round because it may have gone meanwhile, and the
        // title is set again because ViewSection added the section's name to it.
        if ((page = PageWindow())) page->setWindowTitle(player.PlayerTitle + QStringLiteral(" - ") + Name);
        ShowTitlePage();
        const int16_t chosen = ChooseSection();
        // ChooseSection returns 0 only after EndTutorial, so this test has to stand before
        // ViewSection, which expects a real section number.
        if (s.Ended) return;
        Section().ViewSection(chosen);
    }
}

// Empties the page window for the next page: wipes the drawing and gives all lent controls back to
// the pool. The header fields and the current section stay as they are.
void clsTutorial::ResetTutorial()
{
    Tutor* page = PageWindow();
    if (!page) return;
    page->canvas().Cls();
    page->ControlPools().FreeAll();
    if (state().ShowGrid) PaintGrid(page->canvas());
}

// The clean-up has to come before EndPlayer, since a real end does not come back. The working copy
// goes first, then the page window is unloaded and hidden.
void clsTutorial::EndTutorial()
{
    ProgramState& s = state();
    if (!s.WorkingCopy.isEmpty()) {
        frame::RemoveFile(s.WorkingCopy);
        FlushIni(s.WorkingCopy);
    }
    if (Tutor* page = PageWindow()) {
        page->Unload();
        page->hide();
    }
    EndPlayer();
}

void clsTutorial::UnexpectedError()
{
    PlayerMessage(QStringLiteral("An unexpected error occured! Unable to continue with the tutorial."), frame::vbCritical);
    EndTutorial();
}

void clsTutorial::FileCorrupt()
{
    PlayerMessage(QStringLiteral("The tutorial script file is corrupt! Unable to continue with the tutorial."),
                  frame::vbCritical);
    EndTutorial();
}

void clsTutorial::ShowTitlePage()
{
    ResetTutorial();
    Tutor* page = PageWindow();
    if (!page) return;
    frame::Canvas& c = page->canvas();
    const QFont plain = PageFont(QStringLiteral("MS Sans Serif"), 10, false, false, false);
    QFont bold = plain;
    bold.setBold(true);
    // The page keeps the last page's background; black text on a dark one could not be
    // read, so the text turns white there.
    const frame::ColorRef back = c.BackColor();
    // Weighted brightness from 0 to 255, as the weights add up to 1000. Pure blue gives 114 * 255
    // / 1000 = 29 and so white text; a grey of 128 gives 128, which is no longer below the limit,
    // and so black text.
    const int luminance = (299 * frame::RedOf(back) + 587 * frame::GreenOf(back) + 114 * frame::BlueOf(back)) / 1000;
    c.SetForeColor(luminance < 128 ? frame::RGB(255, 255, 255) : frame::RGB(0, 0, 0));
    c.SetCurrentX(20);
    c.SetCurrentY(20);
    for (const auto& [label, value] : TitlePageLines()) {
        c.SetFont(bold);
        // The label is printed without ending the line, so that the value follows it; the value
        // ends the line. The pen is then set back to the left margin with a gap of 10.
        c.Print(label, false);
        c.SetFont(plain);
        c.Print(value, true);
        c.SetCurrentX(20);
        c.SetCurrentY(c.CurrentY() + 10);
    }
}

QList<QPair<QString, QString>> clsTutorial::TitlePageLines() const
{
    const bool several = Author.contains(QLatin1String("and"), Qt::CaseInsensitive);
    return {
        {QStringLiteral("Name of Tutorial: "), Name},
        {QStringLiteral("Tutorial Version: "), frame::FormatNumber(Version, QStringLiteral("0.00"))},
        {QStringLiteral("Tutorial Author") + (several ? QStringLiteral("s") : QString()) + QStringLiteral(": "), Author},
        {QStringLiteral("Number of Sections: "), QString::number(NSections)},
    };
}

// Rows must match section numbers one to one, because the menu returns its row plus 1. That is why
// a section without a name ends the tutorial instead of being left out of the list.
int16_t clsTutorial::ChooseSection()
{
    ProgramState& s = state();
    MainMenu menu(PageWindow());
    for (int i = 1; i <= NSections; ++i) {
        const QString name = frame::ReadIniString(SectionKey(i), QStringLiteral("Name"), kErr, s.WorkingCopy);
        if (name == kErr) {
            UnexpectedError();
            return 0;
        }
        menu.lstSections->addItem(name);
    }
    // Cleared so that the number from the previous round cannot pass for a new choice.
    s.ChosenSection = 0;
    menu.exec();
    if (s.ChosenSection == 0) {
        EndTutorial();
        return 0;
    }
    return s.ChosenSection;
}

// Pages count from 1 to NPages. Going back from the first page, going on from the last one or
// pressing Main Menu returns to OpenTutorial, which decides what follows.
void clsSection::ViewSection(int16_t n)
{
    ProgramState& s = state();
    clsTutorial& t = Tutorial();

    // 1.
    Name = frame::ReadIniString(SectionKey(n), QStringLiteral("Name"), kErr, s.WorkingCopy);
    if (Name == kErr) {
        t.FileCorrupt();
        return;
    }
    // 2.
    Tutor* page = PageWindow();
    if (page)
        page->setWindowTitle(PlayerInfo().PlayerTitle + QStringLiteral(" - ") + t.Name + QStringLiteral(": ") + Name);
    // 3. A page without T1 ends the section.
    NPages = CountPages(s.WorkingCopy, n);
    if (NPages == 0) {
        debugMessage(QStringLiteral("Tutorial Script File CORRUPT! No Pages in SECTION #") + QString::number(n));
        t.FileCorrupt();
        return;
    }
    // 4.
    if (page) {
        page->cmdBack->setText(QStringLiteral("&Finish"));
        page->cmdNext->setText(QStringLiteral("&Next >>"));
    }
    int i = 1;
    for (;;) {
        // 5.
        t.ResetTutorial();
        Page().DisplayPage(PageKey(n, i));
        // DisplayPage ends the tutorial on a corrupt page, and then there is nothing to wait for.
        if (s.Ended) return;
        // Cleared after the page is drawn, so a command left from before cannot turn the new page
        // at once.
        s.NavCommand = NavNone;

        // 6. Wait for a button, letting events (and the animations) run.
        for (;;) {
            frame::platform::WaitForEvents(20);
            // Handlers run during the wait and may have ended the program, so this is tested
            // before anything else is touched.
            if (s.Ended) return;
            if (frame::frameState().FrameMode == frame::FrameEnding) {
                t.EndTutorial();
                return;
            }
            if (s.NavCommand != NavNone) break;
        }

        // 7.
        page = PageWindow();
        switch (s.NavCommand) {
        case NavBack:
            if (i == 1) return;
            --i;
            if (page) {
                if (i == 1) page->cmdBack->setText(QStringLiteral("&Finish"));
                // After a step back there is at least one page ahead, so Finish has to give way to
                // Next.
                page->cmdNext->setText(QStringLiteral("&Next >>"));
            }
            break;
        case NavMainMenu:
            return;
        // Any command other than Back and Main Menu counts as Next. With three pages, Next on page
        // 2 moves to page 3 and changes the caption to Finish; pressing it again returns.
        default:  // Next
            if (i == NPages) return;
            ++i;
            if (page) {
                if (i == NPages) page->cmdNext->setText(QStringLiteral("&Finish"));
                page->cmdBack->setText(QStringLiteral("<< &Back"));
            }
            break;
        }
    }
}

// The whole page is read and checked before anything is drawn, so a corrupt element never leaves
// half a page on show. Background and grid come first, animations last, when the pictures they act
// on are in place.
void clsPage::DisplayPage(const QString& pageSection)
{
    ProgramState& s = state();
    const PageReadResult r = ReadPage(pageSection, s.WorkingCopy);
    if (r.corrupt) {
        debugMessage(CorruptElementMessage(pageSection, r.corruptKey, r.corruptValue));
        Tutorial().FileCorrupt();
        return;
    }
    Tutor* page = PageWindow();
    if (!page) return;
    frame::Canvas& canvas = page->canvas();
    clsControls& pool = page->ControlPools();

    PaintBackground(canvas, r.page.background);
    // ResetTutorial has already painted a grid, but the background has been painted since, so it
    // is drawn again.
    if (s.ShowGrid) PaintGrid(canvas);

    for (const TextElement& t : r.page.texts) {
        auto* label = qobject_cast<QLabel*>(pool.GetFreeCtrl(CtrlLabel));
        // The cast gives null when the pool lends no label; that text is then left out and the
        // rest of the page still appears.
        if (!label) continue;
        label->setText(t.text);
        label->setFont(PageFont(t.font, t.size, t.bold, t.underline, t.italic));
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, frame::ToQColor(t.color));
        pal.setColor(QPalette::Disabled, QPalette::WindowText, frame::ToQColor(t.color));
        label->setPalette(pal);
        // Comes after the text and font, because the measured width and height depend on both.
        layoutLabel(label, t.x, t.y, t.width);
        frame::ShowControl(label);
    }
    for (const PictureElement& p : r.page.pictures) {
        // A picture that cannot be loaded still takes its number and shows nothing.
        auto* image = qobject_cast<QLabel*>(pool.GetFreeCtrl(CtrlImage));
        if (!image) continue;
        image->move(p.x, p.y);
        // Picture files are looked up from the original script's folder, not from where the
        // working copy lies.
        const QPixmap pm(frame::platform::ResolvePath(s.ScriptFolder, p.file));
        if (!pm.isNull()) {
            image->setPixmap(pm);
            image->resize(pm.size());
        }
        frame::ShowControl(image);
    }
    for (const LineElement& l : r.page.lines) PaintLine(canvas, l);
    for (const CircleElement& c : r.page.circles) PaintCircle(canvas, c);
    for (const AnimationElement& a : r.page.animations) {
        auto* timer = qobject_cast<PoolTimer*>(pool.GetFreeCtrl(CtrlTimer));
        if (!timer) continue;
        // Interval and script are in place before the timer is enabled, so its first tick finds
        // both. Ticks arrive only once ViewSection lets events run, when all the page's animations
        // have been set up.
        timer->SetInterval(a.interval);
        timer->Tag = a.script;
        timer->SetEnabled(true);
    }
}

}  // namespace coachpad
