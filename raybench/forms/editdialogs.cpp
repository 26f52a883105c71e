#include "editdialogs.h"

#include "editvertices.h"
#include "raybench.h"
#include "raybenchmain.h"
#include "rotation.h"

#include "appinfo.h"

#include <QApplication>
#include <QPointer>

namespace raybench {
namespace {

QWidget* owner()
{
    if (QWidget* w = frame::frameState().MainForm.data()) return w;
    if (QWidget* w = MainWindow()) return w;
    return QApplication::activeWindow();
}

// Modal; held by a guard, since closing the owner during the dialog's loop deletes it.
template <class Dialog>
void showModally(int16_t preselected)
{
    QPointer<Dialog> dialog = new Dialog(preselected, owner());
    dialog->exec();
    delete dialog.data();
}

}  // namespace

void ShowRotationDialog(int16_t preselected) { showModally<Rotation>(preselected); }

void ShowEditVerticesDialog(int16_t preselected) { showModally<EditVertices>(preselected); }

}  // namespace raybench
