/*
 * Saves and loads experiments as INI files, with general values in a Main section and one numbered
 * section for each object. SaveExperimentFile lets WriteExperimentFile and, if the user wants a
 * game, WriteGameSupport fill a side file, which is then renamed to the real name.
 * ReadExperimentFile and ReadGameFile share readHead and readObjects but fill separate scene
 * records, and each clears its record when it refuses a file. Saving and loading both open message
 * boxes on the way, so they need a user at the screen.
 */
#include "expfile.h"

#include "dialogs.h"
#include "inifile.h"
#include "msgboxex.h"
#include "numbers.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace raybench {
namespace {

const QString kMain = QStringLiteral("Main");
const QString kProduct = QStringLiteral("Raybench");
const QString kGameTitle = QStringLiteral("Raybench - Add Game Support");

// Sections count from 1 like the objects: the third object is in section Object3. Writer and
// reader both take the name from here.
QString objectSection(int i) { return QStringLiteral("Object") + QString::number(i); }
// Up to 15 significant digits without trailing zeros, so 30.0 is written as 30.
QString number(double v) { return QString::number(v, 'g', 15); }

// Asks for a number through the extended box until it lies in [low, high].
double askNumber(const QString& prompt, double low, double high, const QString& refusal)
{
    // The loop ends only with an accepted number; there is no way to cancel. Both limits are
    // themselves accepted, and a NaN would fail both comparisons and be asked for again.
    for (;;) {
        const QString text = frame::ShowMessageBoxEx(prompt, kGameTitle, true, QString(), 1, QStringLiteral("&OK"));
        const double v = frame::Val(text);
        if (v >= low && v <= high) return v;
        frame::MsgBox(refusal, frame::vbExclamation, kProduct);
    }
}

// ok turns true only after the last check. While it is false, object may be half filled and must
// not be used.
struct ReadObjectResult {
    bool ok = false;
    SceneObject object;
};

// Reads one object section and stops at the first value it refuses. The limits are tested on the
// wide int32_t values, before these are narrowed to the scene's int16_t fields.
ReadObjectResult readObject(const QString& file, int i)
{
    ReadObjectResult r;
    const QString section = objectSection(i);
    SceneObject& o = r.object;
    // A missing key gives 0 and is refused. The upper limit also bounds the vertex loop below,
    // which writes cells 1 to NumVertices.
    const int32_t vertices = frame::ReadIniInt(section, QStringLiteral("NumVertices"), 0, file);
    if (vertices < 2 || vertices > MaxVertices) return r;
    o.NumVertices = static_cast<int16_t>(vertices);
    // Values strictly between 0 and 1, such as 0.5, are refused, as are those above
    // MaxRefractionIndex. A missing key counts as 0 and passes. The isfinite test is needed for
    // NaN, which slips through the comparisons.
    const float index = static_cast<float>(
        frame::Val(ReadBufferedText(section, QStringLiteral("RefractionIndex"), QStringLiteral("0"), file, 64)));
    if ((index > 0.0f && index < 1.0f) || index > FileLimits::MaxRefractionIndex || !std::isfinite(index)) return r;
    o.RefractionIndex = index;
    // The default 32767 is returned for a missing key and then goes through the same range check
    // as a stored value.
    const int32_t cx = frame::ReadIniInt(section, QStringLiteral("CenterX"), 32767, file);
    const int32_t cy = frame::ReadIniInt(section, QStringLiteral("CenterY"), 32767, file);
    auto coordinate = [](int32_t v) { return v >= FileLimits::MinCoordinate && v <= FileLimits::MaxCoordinate; };
    if (!coordinate(cx) || !coordinate(cy)) return r;
    o.CenterX = static_cast<float>(cx);
    o.CenterY = static_cast<float>(cy);
    const int32_t width = frame::ReadIniInt(section, QStringLiteral("MaxWidth"), 32767, file);
    if (width < 0 || width > FileLimits::MaxCoordinate) return r;
    o.MaxWidth = static_cast<int16_t>(width);
    // "Error" is the default that marks a missing key, so an object whose type really reads
    // "Error" is refused too.
    o.ObjectType = ReadBufferedText(section, QStringLiteral("ObjectType"), QStringLiteral("Error"), file, 512);
    if (o.ObjectType == QLatin1String("Error") || o.ObjectType.isEmpty()) return r;
    // One vertex out of range refuses the object, and through readObjects the whole file.
    for (int k = 1; k <= vertices; ++k) {
        const int32_t x = frame::ReadIniInt(section, QStringLiteral("X(%1)").arg(k), 32767, file);
        const int32_t y = frame::ReadIniInt(section, QStringLiteral("Y(%1)").arg(k), 32767, file);
        if (!coordinate(x) || !coordinate(y)) return r;
        o.X[size_t(k)] = static_cast<int16_t>(x);
        o.Y[size_t(k)] = static_cast<int16_t>(y);
    }
    // The stored centre and size only passed their checks: a file edited by hand may have
    // moved the vertices without them, and the ray and picking go by the circle.
    ComputeCenterAndMaxWidth(o);
    r.ok = true;
    return r;
}

// The part both readers share: marker, count, window size, main index and the objects
// (the objects after the description, which the callers handle in between).
struct Head {
    int16_t count = 0;
    ExperimentWindowSize window;
    float mainIndex = 1.0f;
};

// Fills head step by step, so after false it may hold a mixture and the callers leave it unused.
// minCount is 0 for experiments and 1 for games.
bool readHead(const QString& file, Head& head, int mainIndexBuffer, int minCount)
{
    if (frame::ReadIniString(kMain, QStringLiteral("FileID"), QStringLiteral("Error"), file) != ExperimentFileID())
        return false;
    // A missing count reads as 0, which passes for an experiment but not for a game. 32767 is the
    // largest value the cast to int16_t can keep.
    const int32_t count = frame::ReadIniInt(kMain, QStringLiteral("NumObjects"), 0, file);
    if (count < minCount || count > 32767) return false;
    head.count = static_cast<int16_t>(count);
    // Missing sizes read as 0 and fail the lower limit of 1, so here a missing key does refuse the
    // file.
    head.window.WindowWidth = frame::ReadIniInt(kMain, QStringLiteral("WindowWidth"), 0, file);
    if (head.window.WindowWidth < 1 || head.window.WindowWidth > FileLimits::MaxWindowTwips) return false;
    head.window.WindowHeight = frame::ReadIniInt(kMain, QStringLiteral("WindowHeight"), 0, file);
    if (head.window.WindowHeight < 1 || head.window.WindowHeight > FileLimits::MaxWindowTwips) return false;
    // Unlike an object's index, the main one may not be 0, so a missing key is refused. A NaN is
    // refused as well, since it fails both comparisons.
    head.mainIndex = static_cast<float>(frame::Val(
        ReadBufferedText(kMain, QStringLiteral("MainRefractionIndex"), QStringLiteral("0"), file, mainIndexBuffer)));
    return head.mainIndex >= 1.0f && head.mainIndex <= FileLimits::MaxRefractionIndex;
}

// Collects the objects in a list of its own and hands them over only when all were read; after a
// failure the caller's old objects are still there. The callers pass a whole scene record, but the
// final assignment replaces only its ObjectList part, so the fields that the record itself adds
// keep their values.
bool readObjects(const QString& file, int count, ObjectList& into)
{
    ObjectList list;
    list.resize(count);
    list.ObjectCount = static_cast<int16_t>(count);
    for (int i = 1; i <= count; ++i) {
        ReadObjectResult r = readObject(file, i);
        if (!r.ok) return false;
        list.at(i) = r.object;
    }
    into = list;
    return true;
}

}  // namespace

// The marker is the product name followed by the 32 characters with codes 160 to 191, 40 in all.
// WriteExperimentFile stores it and readHead compares it exactly, so any change here makes files
// saved before unreadable.
QString ExperimentFileID()
{
    QString id = kProduct;
    for (int c = 160; c <= 191; ++c) id += QChar(c);
    return id;
}

// Only builds the text. The two readers return false without showing it, which leaves that to
// their callers.
QString CorruptFileMessage(const QString& file)
{
    return QStringLiteral("The file, ") + file + QStringLiteral(", is corrupt. Raybench is unable to read it.");
}

// Reads a text value as if into a buffer of bufferSize characters, one of them kept for the
// terminator: a size of 64 gives at most 63 characters.
QString ReadBufferedText(const QString& section, const QString& key, const QString& defaultValue, const QString& file,
                         int bufferSize)
{
    // The whole value, blanks inside it kept (a description may hold two in a row), cut
    // only to what the buffer holds, and without the blanks it ended with.
    QString value = frame::ReadIniString(section, key, defaultValue, file).left(bufferSize - 1);
    // Keeps only what stands before the first null character, as a C string would.
    value = value.section(QChar(0), 0, 0);
    // Trimming comes after the cut, so blanks that the cut leaves at the end go too: with a size
    // of 5, "abc def" becomes "abc " and then "abc". Blanks at the start stay.
    qsizetype end = value.size();
    while (end > 0 && (value[end - 1] == QLatin1Char(' ') || value[end - 1] == QLatin1Char('\t'))) --end;
    return value.left(end);
}

QString PointText(float x, float y)
{
    return QLatin1Char('(') + frame::SingleToText(x) + QLatin1Char(',') + frame::SingleToText(y) + QLatin1Char(')');
}

// Takes what PointText writes. In "(12,7)" the bracket is at 0 and the comma at 3, so Val gets
// "12" and "7)". Without a bracket, open is -1 and the first number starts at the beginning, so
// "12,7" works too. Only a missing comma gives false, and x and y are then left alone.
bool ParsePointText(const QString& text, float& x, float& y)
{
    const qsizetype open = text.indexOf(QLatin1Char('('));
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 0) return false;
    x = static_cast<float>(frame::Val(text.mid(open + 1, comma - open - 1)));
    y = static_cast<float>(frame::Val(text.mid(comma + 1)));
    return true;
}

// Writes the experiment scene under the given name and asks for the description half way through.
// The result tells whether the file could be read back, not what the user answered.
bool WriteExperimentFile(const QString& file, ExperimentWindowSize window)
{
    const ExperimentSceneRecord& scene = ExperimentScene();
    frame::WriteIniString(kMain, QStringLiteral("FileID"), ExperimentFileID(), file);
    // The REM entries are ordinary keys for people who open the file in an editor; neither reader
    // asks for them.
    frame::WriteIniString(kMain, QStringLiteral("REM1"),
                          QStringLiteral("******Do not delete any lines in this Raybench information file."), file);
    frame::WriteIniString(kMain, QStringLiteral("REM2"),
                          QStringLiteral("******If you do so, be careful or you might make the file corrupt."), file);
    frame::WriteIniString(kMain, QStringLiteral("REM3"),
                          QStringLiteral("******The Raybench Help file has some information on editing this file."), file);
    frame::WriteIniString(kMain, QStringLiteral("NumObjects"), QString::number(scene.ObjectCount), file);
    // A window larger than the readers take is saved at their limit.
    const int32_t width = std::clamp<int32_t>(window.WindowWidth, 1, FileLimits::MaxWindowTwips);
    const int32_t height = std::clamp<int32_t>(window.WindowHeight, 1, FileLimits::MaxWindowTwips);
    frame::WriteIniString(kMain, QStringLiteral("WindowWidth"), QString::number(width), file);
    frame::WriteIniString(kMain, QStringLiteral("WindowHeight"), QString::number(height), file);
    frame::WriteIniString(kMain, QStringLiteral("MainRefractionIndex"), frame::SingleToText(scene.MainRefractionIndex), file);
    const QString description =
        frame::ShowMessageBoxEx(QStringLiteral("Enter a description of this experiment:"), QStringLiteral("Enter description:"),
                                true, QStringLiteral("Experiment1"), 1, QStringLiteral("OK"));
    frame::WriteIniString(kMain, QStringLiteral("ExDescription"), description, file);
    for (int i = 1; i <= scene.ObjectCount && scene.valid(i); ++i) {
        const SceneObject& o = scene.at(i);
        const QString section = objectSection(i);
        frame::WriteIniString(section, QStringLiteral("NumVertices"), QString::number(o.NumVertices), file);
        frame::WriteIniString(section, QStringLiteral("RefractionIndex"), frame::SingleToText(o.RefractionIndex), file);
        // The centre may be written with a fraction, but readObject reads it as a whole number,
        // just for its range check, and then computes it again from the vertices.
        frame::WriteIniString(section, QStringLiteral("CenterX"), frame::SingleToText(o.CenterX), file);
        frame::WriteIniString(section, QStringLiteral("CenterY"), frame::SingleToText(o.CenterY), file);
        frame::WriteIniString(section, QStringLiteral("MaxWidth"), QString::number(o.MaxWidth), file);
        frame::WriteIniString(section, QStringLiteral("ObjectType"), o.ObjectType, file);
        for (int k = 1; k <= o.NumVertices && k <= MaxVertices; ++k) {
            frame::WriteIniString(section, QStringLiteral("X(%1)").arg(k), QString::number(o.X[size_t(k)]), file);
            frame::WriteIniString(section, QStringLiteral("Y(%1)").arg(k), QString::number(o.Y[size_t(k)]), file);
        }
    }
    // The defaults of the check below, an empty text and -1, can equal neither the marker nor a
    // real count, so a missing key gives false. 0 would not do as a default, because an empty
    // experiment has that count.
    frame::FlushIniFile(file);
    // The profile layer reports nothing; reading the marker and the count back tells
    // whether the file was really written.
    return frame::ReadIniString(kMain, QStringLiteral("FileID"), QString(), file) == ExperimentFileID() &&
           frame::ReadIniInt(kMain, QStringLiteral("NumObjects"), -1, file) == scene.ObjectCount;
}

// Adds the game settings to a file that already holds the experiment. Each answer is written as
// soon as it is given.
bool WriteGameSupport(const QString& file)
{
    // ReadGameFile holds TimerInterval to the same 0 to 300. Widen both together, or files could
    // be saved that it then refuses; the same goes for the limits of NumIterations and
    // TargetRadius.
    const double seconds = askNumber(QStringLiteral("Enter the number of seconds (0-300) the player has to hit the target "
                                                    "before it moves (0 = no moving of the target):"),
                                     0, 300, QStringLiteral("Invalid Number of Seconds!!"));
    frame::WriteIniString(kMain, QStringLiteral("TimerInterval"), number(seconds), file);
    const double required = askNumber(QStringLiteral("Enter the number of object boundaries the light ray has to hit before "
                                                     "hitting the target (4-50):"),
                                      4, 100, QStringLiteral("Invalid Entry!!"));
    frame::WriteIniString(kMain, QStringLiteral("RequiredIterations"), number(required), file);
    const double boundaries = askNumber(
        QStringLiteral("Enter the number of object boundaries the light ray can hit before it fades away (6-72):"), 6, 72,
        QStringLiteral("Invalid Entry!!"));
    frame::WriteIniString(kMain, QStringLiteral("NumIterations"), number(boundaries), file);
    const int allow = frame::MsgBox(
        QStringLiteral("Do you want to allow the player to change the refraction index of an object?"),
        frame::vbYesNo | frame::vbQuestion, kGameTitle);
    // Stored as 1 or 0, the only two values ReadGameFile accepts for this key.
    frame::WriteIniString(kMain, QStringLiteral("AllowSetRefractionIndex"), allow == frame::vbYes ? QStringLiteral("1") : QStringLiteral("0"), file);
    const double radius = askNumber(QStringLiteral("Enter the radius (in pixels) of the circular target (6-20):"), 6, 20,
                                    QStringLiteral("Invalid Entry!!"));
    frame::WriteIniString(kMain, QStringLiteral("TargetRadius"), number(radius), file);
    const QString description =
        frame::ShowMessageBoxEx(QStringLiteral("Enter a description of this game:"), QStringLiteral("Enter description:"), true,
                                QStringLiteral("Game Set #1: Level 1"), 1, QStringLiteral("OK"));
    frame::WriteIniString(kMain, QStringLiteral("GameDescription"), description, file);
    frame::FlushIniFile(file);
    frame::MsgBox(QStringLiteral("Game Support Added."), frame::vbInformation, kProduct);
    // The default is a control character and not an empty text, so a description the user left
    // empty still counts as written.
    return frame::ReadIniString(kMain, QStringLiteral("GameDescription"), QStringLiteral("\x01"), file) != QStringLiteral("\x01");
}

// Returns true only when the writing and the rename both succeeded. After a failure the side file
// is removed.
bool SaveExperimentFile(const QString& file, ExperimentWindowSize window)
{
    // Everything goes into a new file first; the old one is replaced only by a complete one.
    const QString fresh = file + QStringLiteral(".saving");
    // A side file left behind by a save that broke off has to go first, or its old keys could mix
    // with the new ones.
    frame::RemoveFile(fresh);
    frame::FlushIniFile(fresh);
    bool ok = WriteExperimentFile(fresh, window);
    if (ok) {
        // An empty experiment cannot be played as a game: it is not offered.
        const bool game = ExperimentScene().ObjectCount > 0 &&
                          frame::MsgBox(QStringLiteral("Do you want Raybench to add code to your save file that allows it to "
                                                       "be run as a game?"),
                                        frame::vbYesNo | frame::vbQuestion, kGameTitle) == frame::vbYes;
        frame::WriteIniString(kMain, QStringLiteral("Game"), game ? QStringLiteral("1") : QStringLiteral("0"), fresh);
        if (game) ok = WriteGameSupport(fresh);
        frame::FlushIniFile(fresh);
    }
    // Reached with ok still true only if each part written was read back. On POSIX systems rename
    // replaces an existing file in one step, so the name refers to either the old contents or the
    // new.
    if (ok) ok = std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(file).constData()) == 0;
    if (!ok) QFile::remove(fresh);
    // The rename went past the profile layer, so that layer is told about the name whose contents
    // changed. This runs after a failure too.
    frame::FlushIniFile(file);
    return ok;
}

// Loads into the experiment scene, and a refused file leaves that scene cleared, not as it was
// before. window is set once the head has passed, so it may have changed even when the result is
// false.
bool ReadExperimentFile(const QString& file, ExperimentWindowSize& window)
{
    ExperimentSceneRecord& scene = ExperimentScene();
    Head head;
    // An experiment saved without objects opens empty.
    if (!readHead(file, head, 512, 0)) {
        scene.clear();
        return false;
    }
    window = head.window;
    scene.MainRefractionIndex = head.mainIndex;
    const QString description = ReadBufferedText(kMain, QStringLiteral("ExDescription"), QStringLiteral("Error"), file, 512);
    // A missing or empty description does not stop the load. The message appears before the
    // objects are read, so the user may see a description and the file still be refused.
    if (description == QLatin1String("Error") || description.isEmpty())
        frame::MsgBox(QStringLiteral("Raybench was not able to retrieve the experiment description, but it will continue."),
                      frame::vbInformation, kProduct);
    else
        frame::MsgBox(QStringLiteral("Experiment Description: ") + QLatin1Char('\r') + description, frame::vbOKOnly, kProduct);
    // readObjects leaves the old objects in place when it fails. Without the clear they would stay
    // next to the new file's MainRefractionIndex.
    if (!readObjects(file, head.count, scene)) {
        scene.clear();
        return false;
    }
    return true;
}

// Loads into the game scene and never writes to the experiment scene itself. Values go into the
// record as they pass their checks, so every failure has to leave through refuse, which clears it.
// settings is not reset and may be partly filled after false.
bool ReadGameFile(const QString& file, GameFileSettings& settings)
{
    GameSceneRecord& game = GameScene();
    Head head;
    auto refuse = [&] {
        game.clear();
        return false;
    };
    if (!readHead(file, head, 64, 1)) return refuse();  // a game needs objects to play with
    settings.window = head.window;
    game.MainRefractionIndex = head.mainIndex;
    const int32_t support = frame::ReadIniInt(kMain, QStringLiteral("Game"), 0, file);
    if (support != 0 && support != 1) {
        frame::MsgBox(QStringLiteral("Raybench cannot find game support in the file you wanted to load. Load the file in the "
                                     "experimenter and then save it again. Answer 'yes' when you are asked if you want game "
                                     "support."),
                      frame::vbExclamation, QStringLiteral("Raybench - Game Support Not Found!!"));
        return refuse();
    }
    // For this and the next four settings, a missing key takes a default that passes its own check
    // (30, 6, 24, 1 and 6). Only a value that is present and out of range refuses the file.
    const int32_t timer = frame::ReadIniInt(kMain, QStringLiteral("TimerInterval"), 30, file);
    if (timer < 0 || timer > 300) return refuse();
    game.TimerInterval = static_cast<int16_t>(timer);
    // An interval of 0 means that the target does not move, so the timer stays off; 1 to 300 turn
    // it on.
    settings.timerOn = timer >= 1;
    const int32_t required = frame::ReadIniInt(kMain, QStringLiteral("RequiredIterations"), 6, file);
    if (required < 3 || required > 100) return refuse();
    const int32_t iterations = frame::ReadIniInt(kMain, QStringLiteral("NumIterations"), 24, file);
    if (iterations < 6 || iterations > 72) return refuse();
    const int32_t allow = frame::ReadIniInt(kMain, QStringLiteral("AllowSetRefractionIndex"), 1, file);
    if (allow != 0 && allow != 1) return refuse();
    game.RequiredIterations = static_cast<int16_t>(required);
    game.NumIterations = static_cast<int16_t>(iterations);
    game.AllowSetRefractionIndex = static_cast<int16_t>(allow);
    settings.allowIndex = allow == 1;
    const int32_t radius = frame::ReadIniInt(kMain, QStringLiteral("TargetRadius"), 6, file);
    if (radius < 6 || radius > 20) return refuse();
    game.TargetRadius = static_cast<int16_t>(radius);
    // The buffer is twice that of an experiment's description, so up to 1023 characters are kept.
    const QString description =
        ReadBufferedText(kMain, QStringLiteral("GameDescription"), QStringLiteral("Error"), file, 1024);
    // Unlike an experiment's description, this one is stored in the scene, with a fixed text in
    // place of a missing or empty one.
    if (description == QLatin1String("Error") || description.isEmpty()) {
        game.GameDescription = QStringLiteral("NO DESCRIPTION");
        frame::MsgBox(QStringLiteral("Raybench cannot find the description of this game, but it will continue."),
                      frame::vbInformation, kProduct);
    } else {
        game.GameDescription = description;
        frame::MsgBox(QStringLiteral("Game Description: ") + description, frame::vbOKOnly, kProduct);
    }
    if (!readObjects(file, head.count, game)) return refuse();
    return true;
}

// One record for the whole program, made at the first call and kept until the end, so references
// to it stay valid. Loading another game overwrites it in place.
GameSceneRecord& GameScene()
{
    static GameSceneRecord scene;
    return scene;
}

}  // namespace raybench
