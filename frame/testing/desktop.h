#pragma once
// A desktop of its own for tests of real processes: an Xvfb display with, when asked, a
// window manager on it (openbox, metacity or xfwm4), and the X tools (xdotool, xprop,
// xwininfo, wmctrl, import) that look at and drive its windows the way a user would.
// Everything ends with the object.

#include <QImage>
#include <QMargins>
#include <QMetaType>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

namespace frame::testing {

// Copies a staged program's folder into another (only the named files of it when names are
// given), subfolders and run bits kept; false when a file could not be copied.
bool CopyStage(const QString& stageFolder, const QString& to, const QStringList& names = {});

// Lets events run until the condition holds; false when it still does not after the time.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 15000);

class TestDesktop;

// A staged program (its stage folder's name: "raybench", "orbitary") copied into a
// temporary folder of its own, only the named files of it when names are given, so a run
// leaves nothing behind. The copy lies in a subfolder of that name when one is given (a
// folder name a shell would split). It goes with the object.
class StagedCopy {
public:
    explicit StagedCopy(const QString& program, const QStringList& names = {}, const QString& subfolder = {});
    StagedCopy(const StagedCopy&) = delete;
    StagedCopy& operator=(const StagedCopy&) = delete;

    bool ok() const { return ok_; }
    QString folder() const { return folder_; }
    QString filePath(const QString& name) const;
    QString executable() const { return filePath(program_); }
    // Writes a file into the copy (settings, data); false when it could not.
    bool write(const QString& name, const QByteArray& bytes) const;
    // Starts the copy's program on the desktop, in the copy's folder.
    QProcess* start(TestDesktop& desktop, const QStringList& arguments = {}) const;

private:
    QTemporaryDir dir_;
    QString program_;
    QString folder_;
    bool ok_ = false;
};

class TestDesktop {
public:
    enum class Manager { None, Openbox, Metacity, Xfwm4 };
    // The window managers a test of window-manager behaviour runs under, one row each.
    static QList<Manager> Managers() { return {Manager::Openbox, Manager::Metacity, Manager::Xfwm4}; }
    static QString ManagerName(Manager manager);
    // For a Qt Test _data() function: a column "manager" with one row per manager, named by it.
    static void AddManagerRows();

    explicit TestDesktop(Manager manager = Manager::Openbox, QSize screen = QSize(1280, 1024));
    ~TestDesktop();
    TestDesktop(const TestDesktop&) = delete;
    TestDesktop& operator=(const TestDesktop&) = delete;

    // Xvfb is up (and the window manager, when asked for, manages the screen). When not,
    // error() says what failed, with what Xvfb and the manager wrote.
    bool ready() const { return ready_; }
    QString error() const { return error_; }
    Manager manager() const { return manager_kind_; }
    QString display() const { return display_; }  // ":N"
    QSize screenSize() const { return screen_; }

    // The environment for a program on this desktop: DISPLAY, the xcb platform, no
    // XAUTHORITY of the caller's and a runtime folder of the desktop's own.
    QProcessEnvironment environment() const;
    QString runtimeFolder() const { return runtime_.path(); }  // where their locks go

    // Starts a program on the desktop; the desktop kills it at the end if still running.
    QProcess* start(const QString& program, const QStringList& arguments, const QString& workingFolder = QString());

    // Runs an X tool on the desktop and gives its standard output, trimmed ("" on failure).
    QString tool(const QString& program, const QStringList& arguments, int timeoutMs = 10000) const;

    // Window ids (decimal, as xdotool gives them) of the visible windows whose title
    // matches the regular expression, and of the active window (0 when none).
    QList<qulonglong> windowsNamed(const QString& titlePattern) const;
    // The visible windows of a program by its window class ("^raybench$"): its splash and
    // popups too, which have no title.
    QList<qulonglong> windowsOfClass(const QString& classPattern) const;
    qulonglong activeWindow() const;
    // The managed windows from the bottom to the top, as the window manager stacks them.
    QList<qulonglong> stackingOrder() const;
    QString windowTitle(qulonglong id) const;
    // Waits up to timeoutMs for a visible window with a matching title; 0 when none came.
    qulonglong waitForWindow(const QString& titlePattern, int timeoutMs = 15000) const;
    // Waits until the active window's title matches; true when it did in time.
    bool waitForActive(const QString& titlePattern, int timeoutMs = 15000) const;

    // xprop's text of one property of a window ("" when missing), e.g. "_NET_WM_ALLOWED_ACTIONS".
    QString property(qulonglong id, const QString& name) const;
    // The window's types as it declares them (_NET_WM_WINDOW_TYPE), first the one a window
    // manager reads: "_NET_WM_WINDOW_TYPE_DIALOG", ...
    QStringList windowTypes(qulonglong id) const;
    // The window it is transient for (WM_TRANSIENT_FOR); 0 when none.
    qulonglong transientFor(qulonglong id) const;
    // The window's frame-less geometry in root coordinates, from xwininfo.
    QRect geometry(qulonglong id) const;
    // The widths of the frame that the window manager put around the client (its title bar
    // on top), as it publishes them (_NET_FRAME_EXTENTS); none when it gives it no frame.
    QMargins frameExtents(qulonglong id) const;
    // The top-level frame around the client (the client itself when it has none): its
    // geometry in root coordinates.
    QRect frameGeometry(qulonglong id) const;
    // Mapped and not minimised: on the screen, unless another window covers it.
    bool isShown(qulonglong id) const;
    // Minimised by the window manager (iconic).
    bool isMinimized(qulonglong id) const;
    // Asks for the window to be minimised, as a pager does (a WM_CHANGE_STATE message), or
    // to be brought back and made the active window (_NET_ACTIVE_WINDOW).
    void minimize(qulonglong id) const;
    void activate(qulonglong id) const;

    // The screen's usable area as the window manager publishes it (_NET_WORKAREA of the
    // current desktop); the whole screen without a manager.
    QRect workArea() const;
    // The window manager holds the window maximised both ways (_NET_WM_STATE).
    bool isMaximized(qulonglong id) const;
    // Asks the window manager to maximise or restore the window, as its title bar's
    // button does (wmctrl).
    void setMaximized(qulonglong id, bool maximized) const;

    // The whole screen as the user sees it.
    QImage screenshot() const;
    // One window's contents as they show on the screen (quicker than the whole screen).
    QImage windowShot(qulonglong id) const;

    // Input as a user gives it: xdotool key names ("alt+g", "Tab", "Right").
    void key(const QString& keys) const;
    void type(const QString& text) const;
    void moveMouse(QPoint root) const;
    void click(QPoint root, int button = 1) const;
    // Presses the first button at one place, moves the pointer to another in a few steps
    // and lets go there, as a user drags a window by its title bar.
    void drag(QPoint from, QPoint to) const;
    // Drags the window by the middle of its title bar, as a user moves it; true once it has
    // gone along by that much.
    bool moveByTitleBar(qulonglong id, QPoint by) const;

private:
    QList<qulonglong> search(const QString& by, const QString& pattern) const;
    bool startServer();
    bool startManager();
    void stopServer();

    Manager manager_kind_;
    bool ready_ = false;
    QString error_;
    QString display_;
    QSize screen_;
    // The programs' runtime folder (their single-instance locks): gone with the desktop, so
    // a program killed at the end of a test leaves nothing behind.
    QTemporaryDir runtime_;
    std::unique_ptr<QProcess> xvfb_;
    std::unique_ptr<QProcess> manager_;
    std::vector<std::unique_ptr<QProcess>> programs_;
};

}  // namespace frame::testing

Q_DECLARE_METATYPE(frame::testing::TestDesktop::Manager)
