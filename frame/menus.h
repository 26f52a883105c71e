#pragma once
// Building menus whose items, separators and menus carry their names as objectName, so
// that code and tests find them by name.

#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;

namespace frame {

QAction* addItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut = {});
QAction* addSeparator(QMenu* menu, const char* name);
// The menu and its action in the bar both carry the name.
QMenu* addMenu(QMenuBar* bar, const char* name, const QString& caption);

}  // namespace frame
