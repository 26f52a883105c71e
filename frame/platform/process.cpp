#include "process.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

#include <signal.h>
#include <unistd.h>

namespace frame::platform {
namespace {
QString appPathOverride;
std::function<void(int)> endHandler;
}  // namespace

QString AppPath()
{
    if (!appPathOverride.isEmpty()) return appPathOverride;
    return QCoreApplication::applicationDirPath();
}

void SetAppPath(const QString& folder) { appPathOverride = folder; }

QString ResolvePathCase(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (p.isEmpty() || QFileInfo::exists(p)) return p;
    const QFileInfo info(p);
    const QDir dir(ResolvePathCase(info.path()));
    const QString name = info.fileName();
    if (dir.exists()) {
        const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& entry : entries) {
            if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
        }
    }
    return dir.filePath(name);
}

QString ResolvePath(const QString& folder, const QString& name)
{
    QString f = folder;
    f.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString n = name;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (n.startsWith(QLatin1Char('/'))) n.remove(0, 1);
    if (!f.endsWith(QLatin1Char('/'))) f += QLatin1Char('/');
    return ResolvePathCase(f + n);
}

bool IsDriveRoot(const QString& folder)
{
    QString f = folder.trimmed();
    if (f.isEmpty()) return false;
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:[\\\\/]*$"));
    if (drive.match(f).hasMatch()) return true;
    f.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(f) == QStringLiteral("/");
}

namespace {

QString lockKey(const QString& program, const QString& folder)
{
    return program.toLower() + QLatin1Char('|') + QFileInfo(folder).absoluteFilePath();
}

// The held lock files' names for the signal handler, which may only call unlink: fixed
// buffers, each filled before the count that publishes it, and never freed. The count is
// a lock-free atomic, so a handler on any thread sees whole names only.
constexpr int MaxSignalLocks = 4;
char signalLockPaths[MaxSignalLocks][4096];
std::atomic<int> signalLockCount{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void removeLocksAndEnd(int signal)
{
    const int count = signalLockCount.load();
    for (int i = 0; i < count; ++i) ::unlink(signalLockPaths[i]);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// The locks this process holds, by program and folder. The handler forgets their names
// before they are given up: a lock file given up may soon be another process's.
struct HeldLocks {
    std::map<QString, std::unique_ptr<QLockFile>> byKey;
    ~HeldLocks() { signalLockCount.store(0); }
};

HeldLocks& heldLocks()
{
    static HeldLocks held;
    return held;
}

void rememberForSignals(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const int count = signalLockCount.load();
    if (count >= MaxSignalLocks || name.size() >= qsizetype(sizeof signalLockPaths[0])) return;
    std::memcpy(signalLockPaths[count], name.constData(), size_t(name.size()) + 1);
    signalLockCount.store(count + 1);
    // A program ended by the session or by kill leaves no lock behind either.
    for (const int s : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction action {};
        action.sa_handler = removeLocksAndEnd;
        sigemptyset(&action.sa_mask);
        ::sigaction(s, &action, nullptr);
    }
}

}  // namespace

QString SingleInstanceLockFile(const QString& program, const QString& folder)
{
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (base.isEmpty() || !QFileInfo(base).isDir()) base = QDir::tempPath();
    const QByteArray digest =
        QCryptographicHash::hash(lockKey(program, folder).toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return base + QStringLiteral("/teaching-set-") + program.toLower() + QLatin1Char('-') + QString::fromLatin1(digest) +
           QStringLiteral(".lock");
}

bool AcquireSingleInstance(const QString& program, const QString& folder)
{
    // One lock per program and folder, kept outside the program folder so that a
    // second instance touches no file of the program.
    auto& held = heldLocks().byKey;
    const QString key = lockKey(program, folder);
    if (held.count(key)) return true;

    const QString path = SingleInstanceLockFile(program, folder);
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);  // a lock is stale only when its process is gone
    if (!lock->tryLock(0)) return false;
    held.emplace(key, std::move(lock));
    rememberForSignals(path);
    return true;
}

void ReleaseSingleInstance()
{
    signalLockCount.store(0);
    heldLocks().byKey.clear();  // each lock is given up and its file removed as it goes
}

void EndProgram(int exitCode)
{
    // _Exit runs no destructor: the lock would outlive the program.
    ReleaseSingleInstance();
    if (endHandler) {
        endHandler(exitCode);
        return;
    }
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

void setEndProgramHandler(std::function<void(int)> handler) { endHandler = std::move(handler); }

}  // namespace frame::platform
