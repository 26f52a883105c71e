/*
 * Works out what one timer tick of an animation does, without touching a control: the caller gets
 * back a step to carry out. A tick first tests the start condition, then on the first started tick
 * splits the script into AnimationState, and then takes one frame or position off Remaining.
 * Script and state belong to the caller and must be kept between ticks, since both are changed
 * here.
 */
#include "animation.h"

#include "numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace coachpad {
namespace {

// The first field of text and the text after it.
QString takeField(QString& text)
{
    const int end = static_cast<int>(text.indexOf(QLatin1Char(';')));
    // "7;MOVE;" gives "7" and leaves "MOVE;"; without a ";" the whole text is the field and
    // nothing is left.
    if (end < 0) {
        const QString all = text;
        text.clear();
        return all;
    }
    const QString field = text.left(end);
    text.remove(0, end + 1);
    return field;
}

int wholeOf(const QString& field)
{
    // Halves go to the even number: "2.5" gives 2, "3.5" gives 4. The clamp turns 40000 into
    // 32767, so the result fits an int16_t.
    const double v = frame::RoundHalfEven(frame::Val(field));
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::clamp(v, -32768.0, 32767.0));
}

// The number written between the condition's word and its ";".
double conditionNumber(const QString& script, int wordLength)
{
    // For "Wait 500;1;" the ";" is at 8 and the word takes 5, so 3 characters, "500", are read.
    const int end = static_cast<int>(script.indexOf(QLatin1Char(';')));
    return frame::Val(script.mid(wordLength, end < 0 ? -1 : end - wordLength));
}

void markStarted(QString& script)
{
    const int end = static_cast<int>(script.indexOf(QLatin1Char(';')));
    // Only the first field is replaced, so the others keep their places and later ticks skip the
    // condition.
    script = QStringLiteral("Always;") + (end < 0 ? QString() : script.mid(end + 1));
}

}  // namespace

AnimationStep AnimationTick(QString& script, int interval, AnimationState& state,
                            const std::function<bool(int)>& finished)
{
    AnimationStep step;

    if (script.startsWith(QLatin1String("Done A"))) {
        const double j = std::floor(conditionNumber(script, 6));
        // The range is checked before the cast; a number outside it is never asked about, and the
        // animation does not start.
        if (std::isfinite(j) && std::abs(j) < 32768.0 && finished(static_cast<int>(j))) markStarted(script);
    }
    if (script.startsWith(QLatin1String("Wait "))) {
        // Adds up intervals, not clock time: "Wait 500" at 200 ms reaches 600 and starts on the
        // third tick. The 64-bit sum stops at the int32_t maximum instead of overflowing.
        const int64_t elapsed = int64_t{state.Elapsed} + std::max(0, interval);
        state.Elapsed = static_cast<int32_t>(std::min<int64_t>(elapsed, std::numeric_limits<int32_t>::max()));
        if (conditionNumber(script, 5) <= state.Elapsed) markStarted(script);
    }
    if (!script.startsWith(QLatin1String("Always"))) return step;

    if (state.ImageNumber == 0) {
        QString rest = script;
        takeField(rest);  // the start condition
        const int image = wholeOf(takeField(rest));
        state.ImageNumber = static_cast<int16_t>(image);
        const QString mode = takeField(rest).toUpper();
        state.MoveMode = mode.contains(QLatin1String("MOVE"));
        state.Repeat = mode.contains(QLatin1String("REPEAT"));
        state.Frames = rest;
        state.Remaining = rest;
        // Picture 0 does not exist; the animation has started all the same.
        if (state.ImageNumber == 0) state.ImageNumber = -1;
    }
    step.image = state.ImageNumber;

    // A frame counts only with its ";". Finished therefore comes one tick after the last frame:
    // "a.bmp;b.bmp;" loads twice and finishes on the third tick.
    if (!state.Remaining.contains(QLatin1Char(';'))) {
        if (!state.Repeat) {
            step.kind = AnimationStep::Finished;
            return step;
        }
        state.Remaining = state.Frames;
        if (!state.Remaining.contains(QLatin1Char(';'))) return step;  // nothing to show, ever
    }

    if (state.MoveMode) {
        const QString x = takeField(state.Remaining);
        if (!state.Remaining.contains(QLatin1Char(';'))) {
            // An odd last number has no y: it is dropped without a move.
            state.Remaining.clear();
            return step;
        }
        const QString y = takeField(state.Remaining);
        step.kind = AnimationStep::Move;
        step.x = wholeOf(x);
        step.y = wholeOf(y);
        return step;
    }
    step.kind = AnimationStep::Load;
    step.file = takeField(state.Remaining);
    return step;
}

}  // namespace coachpad
