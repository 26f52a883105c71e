#pragma once
// The Edit Vertices dialog: lists one experiment object's vertices and lets the user type
// new coordinates for any of them. An edit whose new edges would cross another object or
// the object itself is refused and changes nothing.

#include <QDialog>

#include <cstdint>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace raybench {

class EditVertices : public QDialog {
    Q_OBJECT
public:
    // Opens at object preselected, or at object 1 when it is 0 (or not in the list).
    explicit EditVertices(int16_t preselected, QWidget* parent = nullptr);

    QLabel* lblObject = nullptr;
    QComboBox* cmbObjectNumbers = nullptr;
    QLabel* lblVertices = nullptr;
    QListWidget* lstVertices = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdHelp = nullptr;

    int16_t CurrentObject = 0;

    // Asks for new coordinates of vertex j (1-based) of the current object and moves it
    // there unless that is refused; what a double-click on line j - 1 does.
    void EditVertex(int j);

    // The dialog closes through OK.
    void reject() override;

private:
    void cmbObjectNumbersChange();
    void fillVertexList();
};

// Whether the new edge from (x1, y1) to (x2, y2), made by moving vertex j of object, crosses
// another experiment object (True, -1), another edge of the object itself (-2), or
// nothing (0). Leaves ExcludedObject = object.
int16_t EditedEdgeCrosses(int16_t object, int j, int16_t x1, int16_t y1, int16_t x2, int16_t y2);

}  // namespace raybench
