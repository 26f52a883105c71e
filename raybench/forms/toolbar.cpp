// Button states only; the picture buttons come with the toolbar's own work.
#include "toolbar.h"

#include "raybench.h"
#include "raybenchmain.h"

namespace raybench {

Toolbar::Toolbar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Toolbar"));
    enabled_.fill(true);
    visible_.fill(true);
}

void Toolbar::SetButtonEnabled(int index, bool on)
{
    if (index >= 0 && index < ButtonCount) enabled_[size_t(index)] = on;
}

bool Toolbar::ButtonEnabled(int index) const { return index >= 0 && index < ButtonCount && enabled_[size_t(index)]; }

void Toolbar::SetButtonVisible(int index, bool on)
{
    if (index >= 0 && index < ButtonCount) visible_[size_t(index)] = on;
}

bool Toolbar::ButtonVisible(int index) const { return index >= 0 && index < ButtonCount && visible_[size_t(index)]; }

Toolbar* MainToolbar()
{
    Raybench* w = MainWindow();
    return w ? w->findChild<Toolbar*>(QStringLiteral("Toolbar")) : nullptr;
}

}  // namespace raybench
