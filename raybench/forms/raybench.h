#pragma once
// raybench's main window.

#include <QMainWindow>

class QMdiArea;

namespace raybench {

class Raybench : public QMainWindow {
    Q_OBJECT
public:
    explicit Raybench(QWidget* parent = nullptr);
    ~Raybench() override;

    QMdiArea* mdiArea() const { return mdi_; }

private:
    QMdiArea* mdi_ = nullptr;
};

}  // namespace raybench
