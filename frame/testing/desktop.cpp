/*
 * Runs programs on a private X display and drives and inspects them from outside. The TestDesktop
 * constructor starts Xvfb and, if asked, a window manager; programs, tools and screenshots then
 * get their display from environment(). Queries parse the text that xprop, xwininfo and xdotool
 * print, so a failed tool shows up as an empty, zero or default result, not as an error. Window
 * managers act on requests in their own time, which is why effects are awaited by polling with
 * WaitUntil. StagedCopy gives a program a folder of its own to run in.
 */
#include "desktop.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace frame::testing {

// Stops at the first failure and leaves the files copied so far. QFile::copy does not overwrite,
// so a file already present at the target counts as a failure too.
bool CopyStage(const QString& stageFolder, const QString& to, const QStringList& names)
{
    const QDir stage(stageFolder);
    QStringList sources;
    if (names.isEmpty()) {
        // The iterator yields files, hidden ones included, and no folders, so an empty folder of
        // the stage is not recreated.
        QDirIterator it(stageFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) sources << it.next();
    } else {
        for (const QString& name : names) sources << stage.filePath(name);
    }
    for (const QString& source : sources) {
        // The path relative to the stage is kept: sub/a.txt of the stage lands in sub/a.txt under
        // the target, and mkpath makes the folder first because copy would not.
        const QString target = QDir(to).filePath(stage.relativeFilePath(source));
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target) ||
            !QFile::setPermissions(target, QFile::permissions(source)))
            return false;
    }
    return true;
}

// The time limit is tested between checks, so a slow condition can overrun it. The pause is qWait,
// which keeps the test's own events running.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        if (condition()) return true;
        QTest::qWait(100);
    }
    // One last check covers a condition that came true during the final pause, and a timeout of 0,
    // which never enters the loop.
    return condition();
}

StagedCopy::StagedCopy(const QString& program, const QStringList& names, const QString& subfolder)
    : program_(program)
{
    folder_ = subfolder.isEmpty() ? dir_.path() : QDir(dir_.path()).filePath(subfolder);
    // The chain stops at the first step that fails, so nothing is copied without a valid temporary
    // folder. The last test catches a list of names that leaves out the executable itself.
    ok_ = dir_.isValid() && QDir().mkpath(folder_) &&
          CopyStage(QStringLiteral(SET_STAGE_DIR "/") + program, folder_, names) && QFile::exists(executable());
}

QString StagedCopy::filePath(const QString& name) const { return QDir(folder_).filePath(name); }

bool StagedCopy::write(const QString& name, const QByteArray& bytes) const
{
    const QString path = filePath(name);
    if (!QDir().mkpath(QFileInfo(path).path())) return false;
    QFile f(path);
    // WriteOnly truncates, so an existing file is replaced as a whole; a short write counts as
    // failure.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QProcess* StagedCopy::start(TestDesktop& desktop, const QStringList& arguments) const
{
    // The program runs in its staged folder, and the desktop, not this copy, owns the process. The
    // copy must outlive the run, since its temporary folder holds the executable.
    return desktop.start(executable(), arguments, folder_);
}

QString TestDesktop::ManagerName(Manager manager)
{
    switch (manager) {
    case Manager::None: return QStringLiteral("none");
    case Manager::Openbox: return QStringLiteral("openbox");
    case Manager::Metacity: return QStringLiteral("metacity");
    case Manager::Xfwm4: return QStringLiteral("xfwm4");
    }
    return {};
}

void TestDesktop::AddManagerRows()
{
    // Meant for a test's data function: one row per entry of Managers(), named after the manager,
    // with the value in the column "manager".
    QTest::addColumn<Manager>("manager");
    for (const Manager m : Managers()) QTest::newRow(qPrintable(ManagerName(m))) << m;
}

namespace {

// What a process wrote on its error output, for a failure message.
QString errorsOf(QProcess* p)
{
    if (!p) return {};
    // Reading drains the channel, so a second call reports only newer output. The last 600
    // characters are kept, the part nearest to the failure.
    const QString text = QString::fromLocal8Bit(p->readAllStandardError()).trimmed();
    return text.isEmpty() ? QString() : QStringLiteral(" (") + text.right(600) + QLatin1Char(')');
}

// Ends a process and, when it leads a process group of its own, everything it started.
void stop(QProcess* p, bool group)
{
    if (!p || p->state() == QProcess::NotRunning) return;
    // Taken before the waits: processId() is 0 once the process has ended, and the last kill still
    // needs the number.
    const pid_t pid = static_cast<pid_t>(p->processId());
    // A negative number signals a whole process group. That fits the manager because its child
    // calls setsid(), which makes its pid the group's number as well. The test on pid matters:
    // kill with 0 would signal the test's own group.
    if (group && pid > 0) ::kill(-pid, SIGTERM);
    p->terminate();
    if (!p->waitForFinished(3000)) {
        if (group && pid > 0) ::kill(-pid, SIGKILL);
        p->kill();
        p->waitForFinished(3000);
    }
    if (group && pid > 0) ::kill(-pid, SIGKILL);  // what the leader left behind
}

}  // namespace

TestDesktop::TestDesktop(Manager manager, QSize screen) : manager_kind_(manager), screen_(screen)
{
    // A desktop start can fail on a loaded machine (a display taken between choosing and
    // binding it, a manager that lost a race for the screen): once more before giving up.
    QString first;
    for (int attempt = 0; attempt < 2; ++attempt) {
        error_.clear();
        if (startServer() && (manager == Manager::None || startManager())) {
            ready_ = true;
            return;
        }
        if (attempt == 0) first = error_;
        // Clears away both processes, so that the second attempt begins with a new server and
        // perhaps another display number.
        stopServer();
    }
    // Reached only when both attempts failed; the message keeps both reasons, as they may differ.
    error_ = first + QStringLiteral("; again: ") + error_;
}

bool TestDesktop::startServer()
{
    xvfb_ = std::make_unique<QProcess>();
    // -displayfd lets Xvfb choose a free display, so several tests can run at once.
    xvfb_->start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                  QStringLiteral("%1x%2x24").arg(screen_.width()).arg(screen_.height()), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp")});
    if (!xvfb_->waitForStarted(10000)) {
        error_ = QStringLiteral("Xvfb did not start: ") + xvfb_->errorString();
        return false;
    }
    QByteArray number;
    QElapsedTimer clock;
    clock.start();
    // The number arrives on descriptor 1, the server's standard output, and may come in pieces;
    // the newline marks it as complete. The loop also ends when Xvfb exits, so a failed start does
    // not use up the 30 seconds.
    while (!number.contains('\n') && clock.elapsed() < 30000 && xvfb_->state() == QProcess::Running) {
        xvfb_->waitForReadyRead(200);
        number += xvfb_->readAllStandardOutput();
    }
    number = number.trimmed();
    if (number.isEmpty()) {
        error_ = QStringLiteral("Xvfb gave no display") + errorsOf(xvfb_.get());
        return false;
    }
    // "12" and its newline become ":12". environment() hands this value out, so the manager and
    // the programs can start only after this point.
    display_ = QLatin1Char(':') + QString::fromLatin1(number);
    return true;
}

bool TestDesktop::startManager()
{
    const QString name = ManagerName(manager_kind_);
    manager_ = std::make_unique<QProcess>();
    QProcessEnvironment env = environment();
    // No accessibility bus, no settings daemon: the manager's defaults, the same every run.
    env.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    env.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    manager_->setProcessEnvironment(env);
    // Its own process group, so that its session bus and helpers end with it.
    manager_->setChildProcessModifier([] { ::setsid(); });
    // metacity and xfwm4 want a session bus; a private one ends with them.
    const QString bus = QStringLiteral("dbus-run-session");
    const QString dashes = QStringLiteral("--");
    switch (manager_kind_) {
    case Manager::Openbox: manager_->start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")}); break;
    case Manager::Metacity: manager_->start(bus, {dashes, QStringLiteral("metacity"), QStringLiteral("--no-composite")}); break;
    case Manager::Xfwm4: manager_->start(bus, {dashes, QStringLiteral("xfwm4"), QStringLiteral("--compositor=off")}); break;
    case Manager::None: return true;
    }
    if (!manager_->waitForStarted(10000)) {
        error_ = name + QStringLiteral(" did not start: ") + manager_->errorString();
        return false;
    }
    // The manager is ready once it has announced itself on the root window and publishes
    // the usable area (what placing a window needs of it).
    const bool up = WaitUntil(
        [&] {
            // An ended manager ends the wait at once instead of after 30 seconds; the state test
            // behind the wait tells this case from a manager that is up.
            if (manager_->state() != QProcess::Running) return true;
            const QString root = tool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK"),
                                                                QStringLiteral("_NET_WORKAREA")});
            return root.contains(QLatin1String("window id")) && root.contains(QLatin1String("_NET_WORKAREA(CARDINAL)"));
        },
        30000);
    if (up && manager_->state() == QProcess::Running) return true;
    error_ = name + (manager_->state() == QProcess::Running ? QStringLiteral(" did not take the screen")
                                                            : QStringLiteral(" ended at its start")) +
             errorsOf(manager_.get()) + errorsOf(xvfb_.get());
    return false;
}

void TestDesktop::stopServer()
{
    // The manager goes first, while its display still exists. It is stopped as a group, whereas
    // Xvfb was started in the test's own group and is signalled alone. Either pointer may be null
    // after a failed start, which stop() accepts.
    stop(manager_.get(), true);
    stop(xvfb_.get(), false);
    manager_.reset();
    xvfb_.reset();
}

TestDesktop::~TestDesktop()
{
    // Programs are killed without being asked to close, and before the server goes, so that none
    // is left running without its display. Pointers returned by start() are invalid from here on.
    for (auto& p : programs_) {
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(5000);
        }
    }
    programs_.clear();
    stopServer();
}

QProcessEnvironment TestDesktop::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display_);
    // Makes Qt programs use X11, whatever platform the calling session has set.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Both variables belong to the session the test was started from: the first names the
    // credentials of its display, the second could draw a toolkit to its Wayland desktop instead
    // of this one.
    env.remove(QStringLiteral("XAUTHORITY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // A private runtime folder keeps sockets made here apart from those of the user's session.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    return env;
}

// Ownership stays in programs_, and the returned pointer holds until the desktop is destroyed. A
// program that failed to start is kept and returned as well, so the caller has to look at its
// state.
QProcess* TestDesktop::start(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    auto p = std::make_unique<QProcess>();
    p->setProcessEnvironment(environment());
    if (!workingFolder.isEmpty()) p->setWorkingDirectory(workingFolder);
    p->start(program, arguments);
    p->waitForStarted(10000);
    programs_.push_back(std::move(p));
    return programs_.back().get();
}

// Empty text can mean that the tool did not start, ran out of time or printed nothing; the exit
// code and the error output are not looked at. The setters ignore the result altogether.
QString TestDesktop::tool(const QString& program, const QStringList& arguments, int timeoutMs) const
{
    QProcess p;
    p.setProcessEnvironment(environment());
    p.start(program, arguments);
    if (!p.waitForStarted(5000)) return {};
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(2000);
        return {};
    }
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

QList<qulonglong> TestDesktop::windowsNamed(const QString& titlePattern) const
{
    return search(QStringLiteral("--name"), titlePattern);
}

QList<qulonglong> TestDesktop::windowsOfClass(const QString& classPattern) const
{
    return search(QStringLiteral("--class"), classPattern);
}

// The pattern is a regular expression read by xdotool, and unmapped windows are left out. No match
// prints nothing and gives an empty list; lines that are not decimal numbers are skipped.
QList<qulonglong> TestDesktop::search(const QString& by, const QString& pattern) const
{
    QList<qulonglong> ids;
    const QString out = tool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"), by, pattern});
    for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qulonglong id = line.trimmed().toULongLong(&ok);
        if (ok) ids << id;
    }
    return ids;
}

// 0 when no window is active or the tool fails, as empty text does not convert; windowTitle()
// accepts that 0.
qulonglong TestDesktop::activeWindow() const
{
    return tool(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}).toULongLong();
}

QList<qulonglong> TestDesktop::stackingOrder() const
{
    // "_NET_CLIENT_LIST_STACKING(WINDOW): window id # 0x400007, 0x600007"
    QList<qulonglong> ids;
    const QString out = tool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    // The property lists windows from bottom to top, so the last id is the topmost window. The
    // line above gives 4194311 and 6291463, the decimal form of the ids that xdotool prints.
    // Without a manager the list is empty.
    for (auto it = hex.globalMatch(out); it.hasNext();) ids << it.next().captured(0).toULongLong(nullptr, 16);
    return ids;
}

QString TestDesktop::windowTitle(qulonglong id) const
{
    if (id == 0) return {};
    return tool(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), QString::number(id)});
}

qulonglong TestDesktop::waitForWindow(const QString& titlePattern, int timeoutMs) const
{
    qulonglong found = 0;
    WaitUntil(
        [&] {
            const QList<qulonglong> ids = windowsNamed(titlePattern);
            // When several windows match, the last one listed is taken; 0 stands for none and is
            // also the result after a timeout.
            found = ids.isEmpty() ? 0 : ids.last();
            return found != 0;
        },
        timeoutMs);
    return found;
}

bool TestDesktop::waitForActive(const QString& titlePattern, int timeoutMs) const
{
    // This pattern is read by Qt, the one of waitForWindow by xdotool, so a pattern used for both
    // must mean the same in each. With no active window the title is empty, and a pattern that
    // matches empty text succeeds at once.
    const QRegularExpression re(titlePattern);
    return WaitUntil([&] { return re.match(windowTitle(activeWindow())).hasMatch(); }, timeoutMs);
}

QString TestDesktop::property(qulonglong id, const QString& name) const
{
    const QString out = tool(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(id), name});
    // xprop answers in words when the window lacks the property or the server does not know the
    // name. Both become empty text, so that callers parse real values only.
    if (out.contains(QLatin1String("not found")) || out.contains(QLatin1String("no such atom"))) return {};
    return out;
}

// The client area in root coordinates, without the manager's frame. A label that is not found
// reads as 0, so an unknown window gives an empty rectangle at the origin.
QRect TestDesktop::geometry(qulonglong id) const
{
    const QString out = tool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(id)});
    auto field = [&out](const char* label) {
        const QRegularExpression re(QString::fromLatin1(label) + QStringLiteral(":\\s*(-?\\d+)"));
        return re.match(out).captured(1).toInt();
    };
    return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"));
}

QStringList TestDesktop::windowTypes(qulonglong id) const
{
    // "_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_DIALOG, _NET_WM_WINDOW_TYPE_NORMAL"
    const QString out = property(id, QStringLiteral("_NET_WM_WINDOW_TYPE"));
    const qsizetype equals = out.indexOf(QLatin1Char('='));
    if (equals < 0) return {};
    QStringList types = out.mid(equals + 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString& t : types) t = t.trimmed();
    return types;
}

qulonglong TestDesktop::transientFor(qulonglong id) const
{
    // "WM_TRANSIENT_FOR(WINDOW): window id # 0x400007"
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("# (0x[0-9a-fA-F]+)")).match(property(id, QStringLiteral("WM_TRANSIENT_FOR")));
    // The pattern needs the "# " before the number, so an unset property gives 0, as for a window
    // without an owner.
    return m.hasMatch() ? m.captured(1).toULongLong(nullptr, 16) : 0;
}

QMargins TestDesktop::frameExtents(qulonglong id) const
{
    // left, right, top, bottom as the manager publishes them
    const QString extents = property(id, QStringLiteral("_NET_FRAME_EXTENTS"));
    const QRegularExpression re(QStringLiteral("=\\s*(\\d+),\\s*(\\d+),\\s*(\\d+),\\s*(\\d+)"));
    const QRegularExpressionMatch m = re.match(extents);
    if (!m.hasMatch()) return {};
    // QMargins takes left, top, right, bottom, hence the order 1, 3, 2, 4: "= 4, 5, 24, 6" becomes
    // QMargins(4, 24, 5, 6). A window without the property has zero margins.
    return QMargins(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(2).toInt(), m.captured(4).toInt());
}

// With those margins a client of 300 x 200 at (100, 100) has a frame of 309 x 230 at (96, 76).
QRect TestDesktop::frameGeometry(qulonglong id) const { return geometry(id).marginsAdded(frameExtents(id)); }

bool TestDesktop::isShown(qulonglong id) const
{
    const QString info = tool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(id)});
    // A manager may keep a minimised window mapped, so the map state alone does not settle it.
    return info.contains(QLatin1String("Map State: IsViewable")) && !isMinimized(id);
}

bool TestDesktop::isMinimized(qulonglong id) const
{
    return property(id, QStringLiteral("WM_STATE")).contains(QLatin1String("Iconic"));
}

void TestDesktop::minimize(qulonglong id) const
{
    // The request is sent without waiting for the manager; poll isMinimized() before relying on
    // it. The same holds for activate() and waitForActive().
    tool(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QString::number(id)});
}

void TestDesktop::activate(qulonglong id) const
{
    tool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QString::number(id)});
}

QRect TestDesktop::workArea() const
{
    const QString out = tool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")});
    const QRegularExpression re(QStringLiteral("=\\s*(-?\\d+),\\s*(-?\\d+),\\s*(\\d+),\\s*(\\d+)"));
    const QRegularExpressionMatch m = re.match(out);
    // Without a manager nobody publishes the area, and the whole screen counts as usable. With
    // several desktops the property holds four numbers for each, and the match takes the first
    // four.
    if (!m.hasMatch()) return QRect(QPoint(0, 0), screen_);
    return QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
}

bool TestDesktop::isMaximized(qulonglong id) const
{
    const QString state = property(id, QStringLiteral("_NET_WM_STATE"));
    // Both states are needed; one alone is a window maximised in a single direction.
    return state.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_VERT")) &&
           state.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_HORZ"));
}

void TestDesktop::setMaximized(qulonglong id, bool maximized) const
{
    tool(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-r"), QString::number(id), QStringLiteral("-b"),
                                    (maximized ? QStringLiteral("add") : QStringLiteral("remove")) +
                                        QStringLiteral(",maximized_vert,maximized_horz")});
}

namespace {

// Does not go through tool(), which decodes the output as text and trims it and would spoil the
// PNG bytes. A tool that cannot start or overruns 20 seconds gives a null image.
QImage importShot(const QProcessEnvironment& env, const QString& window)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("import"), {QStringLiteral("-window"), window, QStringLiteral("png:-")});
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished(2000);
        return {};
    }
    return QImage::fromData(p.readAllStandardOutput(), "PNG");
}

}  // namespace

QImage TestDesktop::screenshot() const { return importShot(environment(), QStringLiteral("root")); }

QImage TestDesktop::windowShot(qulonglong id) const { return importShot(environment(), QString::number(id)); }

void TestDesktop::key(const QString& keys) const
{
    // Keys go to the window that has the focus, so wait for the right one to be active first.
    // Modifiers still held down are released for the stroke.
    tool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys});
}

void TestDesktop::type(const QString& text) const
{
    tool(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
}

void TestDesktop::moveMouse(QPoint root) const
{
    tool(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(root.x()), QString::number(root.y())});
}

void TestDesktop::click(QPoint root, int button) const
{
    // xdotool clicks wherever the pointer is, so the move has to come first. Button 1 is the left,
    // 2 the middle and 3 the right one.
    moveMouse(root);
    tool(QStringLiteral("xdotool"), {QStringLiteral("click"), QString::number(button)});
}

void TestDesktop::drag(QPoint from, QPoint to) const
{
    moveMouse(from);
    tool(QStringLiteral("xdotool"), {QStringLiteral("mousedown"), QStringLiteral("1")});
    // Window managers start a move once the pointer has gone a few pixels with the button
    // held, and follow it motion by motion.
    constexpr int steps = 8;
    // Multiplying before dividing makes the last step land exactly on the target: a way of 100
    // pixels passes 13 (12.5 rounded) and 25 and ends at 800 / 8 = 100.
    for (int i = 1; i <= steps; ++i) moveMouse(from + (to - from) * i / steps);
    tool(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")});
}

bool TestDesktop::moveByTitleBar(qulonglong id, QPoint by) const
{
    const QRect before = geometry(id);
    const QRect frame = frameGeometry(id);
    // Half the top margin below the frame's top is the middle of the title bar: a frame at y 76
    // with a top margin of 24 is gripped at y 88.
    const QPoint grip(frame.center().x(), frame.top() + frameExtents(id).top() / 2);
    drag(grip, grip + by);
    // The client must end up displaced by exactly the distance asked. A manager that snaps the
    // window to an edge or holds it back makes this false after 5 seconds.
    return WaitUntil([&] { return geometry(id).topLeft() == before.topLeft() + by; }, 5000);
}

}  // namespace frame::testing
