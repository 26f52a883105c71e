#pragma once
// The program's folder, single-instance detection, the drive-root test and ending the
// program at once.

#include <QByteArray>
#include <QString>

#include <functional>

namespace frame::platform {

// The program folder: the executable's folder unless a test pointed it elsewhere.
QString AppPath();
void SetAppPath(const QString& folder);  // empty restores the executable's folder

// Joins a name to a folder; when the file does not exist as written, a file of the
// same name in any case is looked for in that folder (names are case-blind on the
// system the programs were made for). Backslashes count as separators.
QString ResolvePath(const QString& folder, const QString& name);
QString ResolvePathCase(const QString& path);

// True for "/" and for a drive root such as "C:\" or "c:/".
bool IsDriveRoot(const QString& folder);

// True when this process is the only running instance of the program in that folder.
// The lock is held until the process ends, and its file goes with it: on EndProgram, on
// a return from main and on a terminating signal. A lock whose process is gone (it
// crashed) is taken over. A second call in one process returns true.
// While the lock is held, a later start that it refuses may ask this instance to come to
// the front: onFrontRequest then runs on the event loop. A refused start asks the running
// instance so before it returns false; it touches no file and leaves the lock as it was.
// A signal that was ignored when the lock was taken (a start under nohup) stays ignored.
bool AcquireSingleInstance(const QString& program, const QString& folder,
                           std::function<void()> onFrontRequest = {});
// The lock file of the program and folder: "teaching-set-<program>-<digest>.lock" in the
// runtime folder (XDG_RUNTIME_DIR, else the temporary folder).
QString SingleInstanceLockFile(const QString& program, const QString& folder);
// The local socket on which the lock's holder hears a later start: the lock file's name
// with ".front" in place of ".lock", in the same folder, open to this user only.
QString SingleInstanceSocket(const QString& program, const QString& folder);
// The one request a refused start sends on that socket; the holder answers no other.
QByteArray FrontRequest();
// Gives up every lock this process holds and removes their files.
void ReleaseSingleInstance();

// Ends the process at once: no further event, unload handler or exit handler runs; the
// single-instance lock is given up first. Tests install a handler that records the call
// instead; callers return right after.
void EndProgram(int exitCode = 0);
void setEndProgramHandler(std::function<void(int)> handler);  // empty restores

}  // namespace frame::platform
