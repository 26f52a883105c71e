#include "process.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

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

// Corrects the parent folders first, by recursion, then the last name. With /data/Set/A.ini on
// disk, /data/set/a.INI first becomes /data/Set, then finds A.ini. Without a match the name stays
// as written, under the corrected folder.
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

// Leading separators of the name are dropped, so "/data" and "\sub\a.ini" give /data/sub/a.ini.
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
    // cleanPath also reduces forms such as "/data/.." to "/".
    return QDir::cleanPath(f) == QStringLiteral("/");
}

namespace {

QString lockKey(const QString& program, const QString& folder)
{
    return program.toLower() + QLatin1Char('|') + QFileInfo(folder).absoluteFilePath();
}

// The held locks' files and sockets for the signal handler, which may only call unlink:
// fixed buffers, each filled before the count that publishes it, and never freed. The
// count is a lock-free atomic, so a handler on any thread sees whole names only.
constexpr int MaxSignalPaths = 8;  // a lock file and its socket for each of four locks
char signalPaths[MaxSignalPaths][4096];
std::atomic<int> signalPathCount{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void removeLocksAndEnd(int signal)
{
    const int count = signalPathCount.load();
    for (int i = 0; i < count; ++i) ::unlink(signalPaths[i]);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// A lock and the server that hears later starts; the server belongs to the application
// object, so that it closes (and removes its socket) while the event loop still exists.
struct HeldLock {
    std::unique_ptr<QLockFile> lock;
    QPointer<QLocalServer> server;
    ~HeldLock() { delete server.data(); }
};

// The locks this process holds, by program and folder. The handler forgets their names
// before they are given up: a lock file given up may soon be another process's.
struct HeldLocks {
    std::map<QString, HeldLock> byKey;
    ~HeldLocks() { signalPathCount.store(0); }
};

HeldLocks& heldLocks()
{
    static HeldLocks held;
    return held;
}

void rememberForSignals(const QStringList& paths)
{
    for (const QString& path : paths) {
        const QByteArray name = QFile::encodeName(path);
        const int count = signalPathCount.load();
        if (count >= MaxSignalPaths || name.size() >= qsizetype(sizeof signalPaths[0])) continue;
        std::memcpy(signalPaths[count], name.constData(), size_t(name.size()) + 1);
        signalPathCount.store(count + 1);
    }
    // A program ended by the session or by kill leaves no lock behind either. A signal that
    // the program was started with ignored (nohup) stays ignored: the starter asked for it.
    for (const int s : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction current {};
        if (::sigaction(s, nullptr, &current) != 0) continue;
        if (!(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = removeLocksAndEnd;
        sigemptyset(&action.sa_mask);
        ::sigaction(s, &action, nullptr);
    }
}

// Hears the later starts of the program. A connection is let go at its first byte that
// differs from the request, or when it has said nothing whole for a few seconds; only the
// whole request calls the handler.
QLocalServer* listenForFrontRequests(const QString& path, std::function<void()> onFrontRequest)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || !onFrontRequest) return nullptr;
    auto* server = new QLocalServer(app);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(path);  // left by a holder that crashed: the lock is ours now
    if (!server->listen(path)) {
        delete server;
        return nullptr;
    }
    QObject::connect(server, &QLocalServer::newConnection, server, [server, onFrontRequest] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            auto heard = std::make_shared<QByteArray>();
            auto letGo = [socket] {
                socket->abort();
                socket->deleteLater();
            };
            QTimer::singleShot(5000, socket, letGo);
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, heard, letGo, onFrontRequest] {
                const QByteArray request = FrontRequest();
                *heard += socket->read(request.size() - heard->size() + 1);
                if (!request.startsWith(*heard)) {
                    letGo();
                } else if (*heard == request) {
                    letGo();
                    QTimer::singleShot(0, QCoreApplication::instance(), onFrontRequest);
                }
            });
        }
    });
    return server;
}

// Tells the running instance to come to the front; it may be gone or not listening, and
// a refused start waits for it no longer than a moment.
void askToFront(const QString& path)
{
    QLocalSocket socket;
    socket.connectToServer(path, QIODevice::WriteOnly);
    if (!socket.waitForConnected(2000)) return;
    socket.write(FrontRequest());
    socket.waitForBytesWritten(2000);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(2000);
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

QString SingleInstanceSocket(const QString& program, const QString& folder)
{
    QString path = SingleInstanceLockFile(program, folder);
    path.chop(int(qstrlen(".lock")));
    return path + QStringLiteral(".front");
}

QByteArray FrontRequest() { return QByteArrayLiteral("teaching-set: to the front\n"); }

bool AcquireSingleInstance(const QString& program, const QString& folder, std::function<void()> onFrontRequest)
{
    // One lock per program and folder, kept outside the program folder so that a
    // second instance touches no file of the program.
    auto& held = heldLocks().byKey;
    const QString key = lockKey(program, folder);
    if (held.count(key)) return true;

    const QString path = SingleInstanceLockFile(program, folder);
    const QString socket = SingleInstanceSocket(program, folder);
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);  // a lock is stale only when its process is gone
    if (!lock->tryLock(0)) {
        askToFront(socket);
        return false;
    }
    HeldLock& entry = held[key];
    entry.lock = std::move(lock);
    entry.server = listenForFrontRequests(socket, std::move(onFrontRequest));
    rememberForSignals(entry.server ? QStringList{path, socket} : QStringList{path});
    return true;
}

void ReleaseSingleInstance()
{
    signalPathCount.store(0);
    heldLocks().byKey.clear();  // each server closes and each lock is given up, their files removed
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
