/*
 * Pops up the context menu of one experiment object and runs the chosen command on it.
 * ShowObjectContextMenu builds a PopupMenus form for a single use, waits for the choice and hands
 * the action to run, which finds the command by comparing action pointers. Sending to back,
 * bringing to front and deleting are followed by a redraw here; rotating, editing vertices and
 * shifting are left to the functions they call. Setting the index of refraction is handled in full
 * here, prompt and range check included.
 */
#include "popupmenus.h"

#include "editdialogs.h"
#include "experimentcommands.h"
#include "geometry.h"
#include "raybench.h"
#include "scene.h"
#include "sceneedit.h"
#include "scenewindows.h"

#include "dialogs.h"
#include "helpers.h"
#include "msgboxex.h"
#include "numbers.h"
#include "popupmenu.h"
#include "programicon.h"

#include <QMenu>
#include <QWidget>

namespace raybench {
namespace {

const QString kTitle = QStringLiteral("Raybench");

void redraw() { RedrawScene(ExperimenterWindow()); }

// The hidden form that holds the object context menu; never shown.
class PopupMenus : public QWidget {
public:
    PopupMenus()
    {
        setObjectName(QStringLiteral("PopupMenus"));
        setWindowTitle(QStringLiteral("frmPopupMenus"));
        setWindowIcon(frame::ProgramIcon());
        mnuChangeObject = new QMenu(QStringLiteral("&mnuChangeObject"), this);
        mnuChangeObject->setObjectName(QStringLiteral("mnuChangeObject"));
        // Items appear in the order of these calls. The form has no parent, so names that the main
        // window's Experimenter menu uses too, such as mnuDeleteObject, are not met by a findChild
        // on the main window.
        auto item = [this](const char* name, const QString& caption) {
            QAction* a = mnuChangeObject->addAction(caption);
            a->setObjectName(QString::fromLatin1(name));
            return a;
        };
        mnuSendtoBack = item("mnuSendtoBack", QStringLiteral("Send to &Back..."));
        mnuBringtoFront = item("mnuBringtoFront", QStringLiteral("Bring to &Front..."));
        mnuDeleteObject = item("mnuDeleteObject", QStringLiteral("&Delete Object..."));
        mnuRotateObject = item("mnuRotateObject", QStringLiteral("Rotate Ob&ject..."));
        mnuEditVertices = item("mnuEditVertices", QStringLiteral("Edit &Vertices..."));
        mnuShiftObject = item("mnuShiftObject", QStringLiteral("&Shift Object..."));
        mnuSetRefractionIndex = item("mnuSetRefractionIndex", QStringLiteral("Set Index of Refraction..."));
    }

    // The chosen item's command on object k.
    void run(QAction* chosen, int16_t k)
    {
        // Without a chosen action nothing runs and nothing is redrawn.
        if (!chosen) return;
        if (chosen == mnuSendtoBack) {
            SendToBack(k);
            redraw();
        } else if (chosen == mnuBringtoFront) {
            BringToFront(k);
            redraw();
        } else if (chosen == mnuDeleteObject) {
            DeleteObject(k);
            redraw();
        } else if (chosen == mnuRotateObject) {
            ShowRotationDialog(k);
        } else if (chosen == mnuEditVertices) {
            ShowEditVerticesDialog(k);
        } else if (chosen == mnuShiftObject) {
            shiftObject(k);
        } else if (chosen == mnuSetRefractionIndex) {
            setRefractionIndex(k);
        }
    }

    QMenu* mnuChangeObject = nullptr;
    QAction* mnuSendtoBack = nullptr;
    QAction* mnuBringtoFront = nullptr;
    QAction* mnuDeleteObject = nullptr;
    QAction* mnuRotateObject = nullptr;
    QAction* mnuEditVertices = nullptr;
    QAction* mnuShiftObject = nullptr;
    QAction* mnuSetRefractionIndex = nullptr;

private:
    static void shiftObject(int16_t k) { ShiftObjectPrompts(k); }

    static void setRefractionIndex(int16_t k)
    {
        // Only Help goes round again; Cancel, a refused number and an accepted one each end the
        // prompt.
        for (;;) {
            const QString text = frame::ShowMessageBoxEx(
                QStringLiteral("Enter the index of refraction of the object you just drawn (0 = Mirror, 1-32767 = "
                               "Transparent Object):"),
                QStringLiteral("Enter index of refraction"), true, QStringLiteral("1.33"), 3, QStringLiteral("OK"),
                QStringLiteral("Cancel"), QStringLiteral("Help"));
            const int16_t button = frame::MsgBoxExButton();
            // Buttons count from 1 in the order of their captions: 1 is OK, 2 Cancel, 3 Help.
            if (button == 3) {
                frame::ShowHelp(frame::HELP_CONTENTS, 0);
                continue;
            }
            if (button != 1) {
                redraw();
                SetStatusText(QStringLiteral("Def"));
                return;
            }
            const double v = frame::Val(text);
            // Zero and 1 to 32767 pass, so 0 and 1.33 are taken, while -1, 0.5 and 32768 get the
            // message and leave the object unchanged.
            if (v < 0.0 || (v > 0.0 && v < 1.0) || v > 32767.0) {
                frame::MsgBox(QStringLiteral("Invalid Index of Refraction. Index of Refraction must be between 1 and "
                                             "32767 or 0."),
                              frame::vbInformation, kTitle);
                return;
            }
            ExperimentSceneRecord& scene = ExperimentScene();
            // The number is checked before at() uses it; for an invalid k the scene is only
            // redrawn.
            if (scene.valid(k)) SetObjectIndex(scene.at(k), static_cast<float>(v));
            redraw();
            return;
        }
    }
};

}  // namespace

void ShowObjectContextMenu(int16_t object, QPoint globalPos)
{
    // The form owns the menu and its actions, so it has to live until run has compared the chosen
    // pointer with them.
    PopupMenus form;
    // The item's command runs once the menu has closed.
    QAction* chosen = frame::ShowPopupMenu(form.mnuChangeObject, globalPos);
    form.run(chosen, object);
}

}  // namespace raybench
