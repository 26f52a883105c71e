/*
 * Builds the status line's text; "Def" comes out as " Ready".
 */
#include "statustext.h"

namespace raybench {

QString statusLineText(const QString& text)
{
    return QLatin1Char(' ') + (text == QLatin1String("Def") ? QStringLiteral("Ready") : text);
}

}  // namespace raybench
