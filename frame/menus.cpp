/*
 * Creates menu entries through Qt's own calls and then names them; the menu or menu bar owns what
 * is returned, so callers must not hold it beyond that owner.
 */
#include "menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace frame {

QAction* addItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty()) item->setShortcut(shortcut);
    return item;
}

QAction* addSeparator(QMenu* menu, const char* name)
{
    QAction* item = menu->addSeparator();
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

QMenu* addMenu(QMenuBar* bar, const char* name, const QString& caption)
{
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    // QMenu and its menuAction() are separate objects, so each needs the name.
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

}  // namespace frame
