#pragma once
// Answers the colour dialog from a script and records every call; installs itself
// while it lives.

#include "colordialog.h"

#include <QList>

#include <optional>

namespace frame::testing {

class ScriptedColorDialog : public ColorDialogProvider {
public:
    ScriptedColorDialog() { setColorDialogProvider(this); }
    ~ScriptedColorDialog() override { setColorDialogProvider(nullptr); }
    ScriptedColorDialog(const ScriptedColorDialog&) = delete;
    ScriptedColorDialog& operator=(const ScriptedColorDialog&) = delete;

    // The next answer (nullopt = cancelled); cancelled when the queue is dry.
    std::optional<ColorRef> chooseColor(const ColorDialogCall& call) override
    {
        calls << call;
        if (answers.isEmpty()) return std::nullopt;
        return answers.takeFirst();
    }

    QList<ColorDialogCall> calls;
    QList<std::optional<ColorRef>> answers;
};

}  // namespace frame::testing
