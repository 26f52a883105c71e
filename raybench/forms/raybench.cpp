#include "raybench.h"

#include "appinfo.h"
#include "frmabout.h"
#include "helpers.h"
#include "programicon.h"

#include <QMdiArea>
#include <QMenuBar>

namespace raybench {

Raybench::Raybench(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Raybench"));
    setWindowTitle(QStringLiteral("Raybench"));
    setWindowIcon(frame::ProgramIcon());
    mdi_ = new QMdiArea(this);
    mdi_->setObjectName(QStringLiteral("mdiArea"));
    mdi_->setBackground(QColor(128, 128, 128));
    setCentralWidget(mdi_);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction* contents = help->addAction(tr("&Contents"));
    contents->setObjectName(QStringLiteral("mnuHelpContents"));
    connect(contents, &QAction::triggered, this, [] { frame::ShowHelp(frame::HELP_INDEX, 0); });
    help->addSeparator();
    QAction* about = help->addAction(tr("&About..."));
    about->setObjectName(QStringLiteral("mnuAbout"));
    connect(about, &QAction::triggered, this, [this] { frame::ShowAboutBox(this); });

    frame::frameState().MainForm = this;
}

Raybench::~Raybench()
{
    frame::ShowHelp(frame::HELP_QUIT, 0);
    if (frame::frameState().MainForm == this) frame::frameState().MainForm = nullptr;
}

}  // namespace raybench
