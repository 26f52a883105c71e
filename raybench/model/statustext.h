#pragma once
// The text the status line shows for a status text.

#include <QString>

namespace raybench {

// One blank, then the text; "Def" (exactly) stands for the idle text "Ready".
QString statusLineText(const QString& text);

// What the status line shows from start-up until the first status text.
inline const QString kWelcomeStatusText = QStringLiteral(" Welcome to Raybench!! By Vaskorin.");

}  // namespace raybench
