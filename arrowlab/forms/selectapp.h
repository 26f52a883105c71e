#pragma once
// Select Application: the list of application kinds, and New Application, which opens a
// vector window of the chosen kind.

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace arrowlab {

class SelectApp : public QDialog {
    Q_OBJECT
public:
    explicit SelectApp(QWidget* parent = nullptr);

    QLabel* lblSelect = nullptr;
    QListWidget* lstApplications = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enableSelect();
    void select();
    void cancel();
};

// The menu command: Select Application, then the new window; nothing on Cancel.
void NewApplication();

}  // namespace arrowlab
