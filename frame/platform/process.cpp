/*
 * Answers where the program's files are and whether it already runs, and ends the process. Path
 * lookups turn backslashes into slashes, then match names without regard to case where the exact
 * one is absent. The folder override and the end handler are shared by the whole process.
 */
#include "process.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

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

bool AcquireSingleInstance(const QString& program, const QString& folder)
{
    // One lock per program and folder, kept outside the program folder so that a
    // second instance touches no file of the program.
    static std::map<QString, std::unique_ptr<QLockFile>> held;
    // Makes a relative and an absolute spelling of the folder give the same key.
    const QString canonical = QFileInfo(folder).absoluteFilePath();
    const QString key = program.toLower() + QLatin1Char('|') + canonical;
    if (held.count(key)) return true;

    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (base.isEmpty() || !QFileInfo(base).isDir()) base = QDir::tempPath();
    // The hash stands in for the folder, whose slashes cannot be in a file name.
    const QByteArray digest = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    const QString lockPath = base + QStringLiteral("/teaching-set-") + program.toLower() + QLatin1Char('-') +
                             QString::fromLatin1(digest) + QStringLiteral(".lock");
    auto lock = std::make_unique<QLockFile>(lockPath);
    lock->setStaleLockTime(0);  // a lock is stale only when its process is gone
    // Does not wait. False also when the lock file cannot be created.
    if (!lock->tryLock(0)) return false;
    // The static map keeps the lock object alive; destroying it would release the lock.
    held.emplace(key, std::move(lock));
    return true;
}

void EndProgram(int exitCode)
{
    if (endHandler) {
        endHandler(exitCode);
        return;
    }
    // _Exit need not write out buffered output, so it is flushed first.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

void setEndProgramHandler(std::function<void(int)> handler) { endHandler = std::move(handler); }

}  // namespace frame::platform
