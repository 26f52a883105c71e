// Vector Properties (and New Vector), Move Vector and Scalar Multiple, driven through
// their controls with the exchange values a vector window leaves.

#include "arrowlabfixture.h"
#include "movevector.h"
#include "numbers.h"
#include "scalarm.h"
#include "vectorprop.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace arrowlab;
using arrowlab::testing::messageMismatch;
using arrowlab::testing::OnNextModal;
using arrowlab::testing::ShellFixture;

namespace {

// Builds a 2D record from its tail and its components and derives the tip and length from them:
// vector(1, 1, 3, 4, 2) has its tip at (4, 5) and length 5. The Z values stay as VectorRecord sets
// them.
VectorRecord vector(float tx, float ty, float x, float y, int16_t cls)
{
    VectorRecord v;
    v.TailX = tx;
    v.TailY = ty;
    v.X = x;
    v.Y = y;
    v.TipX = tx + x;
    v.TipY = ty + y;
    v.Length = std::sqrt(x * x + y * y);
    v.Class = cls;
    return v;
}

// Makes exactly the listed classes selectable. The index is the class number, and 10 is the last
// index rather than the count, so the loop covers eleven entries. All are set to False first, so
// nothing from an earlier test stays selectable.
void allow(std::initializer_list<int> classes)
{
    DynamicArray& a = state().AllowedClasses;
    a.Redim(10);
    for (int c = 0; c <= 10; ++c) a.set(c, FalseValue());
    for (int c : classes) a.set(c, TrueValue());
}

// The Properties item of a 2D window's vector popup on an editable vector.
void openProperties2D(const VectorRecord& v)
{
    // The dialog takes its input from this shared state, so everything it depends on is set here.
    // DialogMode False means editing the selected vector, where True asks for a new one;
    // DialogResult True together with EditRestricted false makes it editable.
    ProgramState& s = state();
    s.SelectedVector = v;
    s.DialogMode = FalseValue();
    s.DialogResult = TrueValue();
    s.EditRestricted = false;
    s.ActiveDimension = 2;
    allow({1, 2});
}

// Returns the entries in list order, so a comparison with it checks the order as well as the
// names.
QStringList items(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

}  // namespace

class TestVectorDialogs : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test and again for every data row, so each one gets a new
    // fixture.
    void init() { shell = std::make_unique<ShellFixture>(false); }
    // Destroys the fixture before the next one is built, so two never exist at once.
    void cleanup() { shell.reset(); }

    void propertiesShowTheSelectedVector()
    {
        openProperties2D(vector(1, 1, 3, 4, 2));
        // The state has to be ready before this line, because the constructor fills the fields:
        // the dialog isn't shown in this test, yet its texts are checked.
        VectorProp d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Vector Properties"));
        QCOMPARE(frame::HelpContextOf(&d), 20);
        QCOMPARE(d.txtSP_X->text(), QStringLiteral("1"));
        // The end point is the tail plus the component, 1 + 4.
        QCOMPARE(d.txtEP_Y->text(), QStringLiteral("5"));
        QCOMPARE(d.txtX->text(), QStringLiteral("3"));
        QCOMPARE(d.lblMagnitude->text(), QStringLiteral("Magnitude: 5"));
        QCOMPARE(items(d.cmbVectorClass), (QStringList{"Normal", "Resultant"}));
        QCOMPARE(d.cmbVectorClass->currentText(), QStringLiteral("Resultant"));
        QVERIFY(d.cmbVectorClass->isEnabled());
        // A 2D window keeps Z fixed.
        for (QLineEdit* z : {d.txtSP_Z, d.txtEP_Z, d.txtZ}) QVERIFY(!z->isEnabled());
        // Shows that Z is fixed because of the 2D window and not because the whole dialog is
        // disabled.
        QVERIFY(d.txtSP_X->isEnabled());
    }

    void componentsMoveTheEndAndPointsTheComponents()
    {
        openProperties2D(vector(1, 1, 0, 0, 1));
        VectorProp d;
        d.show();
        d.txtX->setText(QStringLiteral("3"));
        QCOMPARE(d.txtEP_X->text(), QStringLiteral("4"));
        QCOMPARE(d.lblMagnitude->text(), QStringLiteral("Magnitude: 3."));
        d.txtEP_X->setText(QStringLiteral("6"));
        QCOMPARE(d.txtX->text(), QStringLiteral("5"));
        QCOMPARE(d.lblMagnitude->text(), QStringLiteral("Magnitude: 5."));
        d.txtEP_X->setText(QStringLiteral("1"));
        QCOMPARE(d.txtX->text(), QStringLiteral("0"));
        QCOMPARE(d.lblMagnitude->text(), QStringLiteral("Magnitude: ."));
        d.txtEP_Y->setText(QStringLiteral("2x"));  // read as 2
        QCOMPARE(d.txtY->text(), QStringLiteral("1"));
        QCOMPARE(d.lblMagnitude->text(), QStringLiteral("Magnitude: 1."));
        d.txtSP_X->setText(QStringLiteral("0.5"));
        QCOMPARE(d.txtX->text(), QStringLiteral("0.5"));
        QCOMPARE(d.lblMagnitude->text(), QStringLiteral("Magnitude: 1.118034"));
    }

    // A typed component moves the end point and the magnitude with it, written as a
    // typed point writes it; OK stores the magnitude shown as the Length.
    void componentsGiveTheMagnitude_data()
    {
        QTest::addColumn<bool>("newVector");
        QTest::addColumn<QStringList>("typed");  // field, text, field, text, ...
        QTest::addColumn<QStringList>("end");
        QTest::addColumn<QString>("magnitude");
        QTest::addColumn<float>("length");
        QTest::newRow("start (1, 1), components 3 and 4")
            << false << QStringList{"txtX", "3", "txtY", "4"} << QStringList{"4", "5", "0"} << "Magnitude: 5." << 5.0f;
        QTest::newRow("new vector 1, 2, 3") << true << QStringList{"txtX", "1", "txtY", "2", "txtZ", "3"}
                                            << QStringList{"1", "2", "3"} << "Magnitude: 3.741657"
                                            << std::sqrt(14.0f);
        QTest::newRow("a component after an end point")
            << false << QStringList{"txtEP_X", "4", "txtY", "-4"} << QStringList{"4", "-3", "0"} << "Magnitude: 5."
            << 5.0f;
        QTest::newRow("a fraction") << false << QStringList{"txtX", "0.5"} << QStringList{"1.5", "1", "0"}
                                    << "Magnitude: .5" << 0.5f;
        QTest::newRow("back to nothing") << false << QStringList{"txtX", "3", "txtX", "0"}
                                         << QStringList{"1", "1", "0"} << "Magnitude: ." << 0.0f;
    }
    void componentsGiveTheMagnitude()
    {
        QFETCH(bool, newVector);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, end);
        QFETCH(QString, magnitude);
        QFETCH(float, length);
        openProperties2D(vector(1, 1, 0, 0, 1));
        if (newVector) {
            state().DialogMode = TrueValue();
            state().ActiveDimension = 3;
        }
        QString shown;
        OnNextModal<VectorProp>([&](VectorProp* d) {
            for (qsizetype i = 0; i + 1 < typed.size(); i += 2) d->findChild<QLineEdit*>(typed[i])->setText(typed[i + 1]);
            QCOMPARE((QStringList{d->txtEP_X->text(), d->txtEP_Y->text(), d->txtEP_Z->text()}), end);
            shown = d->lblMagnitude->text();
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        });
        ShowVectorProp();
        QCOMPARE(shown, magnitude);
        QCOMPARE(state().SelectedVector.Length, length);
        QCOMPARE(state().SelectedVector.TipX, float(frame::Val(end[0])));
    }

    // A typed number beyond a Single is refused by its field's name; one worked out from
    // numbers that fit is a result too large to be shown. Either way the dialog stays open
    // with what was typed and the vector is not changed.
    void beyondASingleIsRefused_data()
    {
        QTest::addColumn<int>("dimension");
        QTest::addColumn<QStringList>("typed");  // field, text, ...
        QTest::addColumn<QString>("message");   // empty: accepted
        const QString tooLarge = QStringLiteral("The result is too large to be shown.");
        QTest::newRow("start X 1E40") << 2 << QStringList{"txtSP_X", "1E40"} << "Starting Point's X is too large.";
        QTest::newRow("end Y -1E40") << 2 << QStringList{"txtEP_Y", "-1E40"} << "Ending Point's Y is too large.";
        QTest::newRow("component X 1E40") << 2 << QStringList{"txtX", "1E40"} << "Vector Components' X is too large.";
        QTest::newRow("component Y 1E400") << 2 << QStringList{"txtY", "1E400"} << "Vector Components' Y is too large.";
        QTest::newRow("3D, component Z 1E40") << 3 << QStringList{"txtZ", "1E40"} << "Vector Components' Z is too large.";
        QTest::newRow("3D, start Z 1E40") << 3 << QStringList{"txtSP_Z", "1E40"} << "Starting Point's Z is too large.";
        QTest::newRow("component X 3.4E38") << 2 << QStringList{"txtSP_X", "0", "txtX", "3.4E38"} << "";
        QTest::newRow("start and component that fit, their end not")
            << 2 << QStringList{"txtSP_X", "3E38", "txtX", "3E38"} << tooLarge;
        QTest::newRow("components that fit, their magnitude not")
            << 2 << QStringList{"txtX", "3E38", "txtY", "3E38"} << tooLarge;
    }
    void beyondASingleIsRefused()
    {
        QFETCH(int, dimension);
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        const VectorRecord before = vector(1, 1, 3, 4, 1);
        openProperties2D(before);
        state().ActiveDimension = int16_t(dimension);
        VectorProp d;
        d.show();
        for (qsizetype i = 0; i + 1 < typed.size(); i += 2) d.findChild<QLineEdit*>(typed[i])->setText(typed[i + 1]);
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        const auto& messages = shell->dialogs.messages;
        if (message.isEmpty()) {
            QVERIFY(messages.isEmpty());
            QVERIFY(!d.isVisible());
            QCOMPARE(state().SelectedVector.X, 3.4e38f);
            QCOMPARE(state().SelectedVector.Length, 3.4e38f);
            return;
        }
        QCOMPARE(messageMismatch(shell->dialogs, message, frame::vbInformation), QString());
        QVERIFY(d.isVisible());
        for (qsizetype i = 0; i + 1 < typed.size(); i += 2)
            QCOMPARE(d.findChild<QLineEdit*>(typed[i])->text(), typed[i + 1]);
        const VectorRecord& v = state().SelectedVector;
        QCOMPARE((QList<float>{v.TailX, v.TailY, v.TipX, v.TipY, v.X, v.Y, v.Length}),
                 (QList<float>{before.TailX, before.TailY, before.TipX, before.TipY, before.X, before.Y, before.Length}));
    }

    // The magnitude stays on its one line: as digits while they fit, else in exponent form.
    void hugeMagnitudeOnOneLine_data()
    {
        QTest::addColumn<QString>("endX");
        QTest::addColumn<QString>("shown");
        QTest::newRow("digits that fit") << "1E20" << "Magnitude: 100000000000000000000.";
        QTest::newRow("too many digits") << "1E35" << "Magnitude: 1E+35";
        QTest::newRow("beyond a Single") << "1E300" << "Magnitude: 1E+300";
    }
    void hugeMagnitudeOnOneLine()
    {
        QFETCH(QString, endX);
        QFETCH(QString, shown);
        openProperties2D(vector(0, 0, 3, 4, 1));
        VectorProp d;
        d.show();
        d.txtEP_X->setText(endX);
        QCOMPARE(d.lblMagnitude->text(), shown);
        QVERIFY(!d.lblMagnitude->wordWrap());
        QVERIFY(d.lblMagnitude->fontMetrics().horizontalAdvance(d.lblMagnitude->text()) <= d.lblMagnitude->width());
        // Clear of the buttons beside it.
        QVERIFY(!d.lblMagnitude->geometry().intersects(d.cmdCancel->geometry()));
        QVERIFY(!d.lblMagnitude->geometry().intersects(d.cmdOK->geometry()));
    }

    void okStoresTheFieldsAndTheLengthOfTheComponents()
    {
        openProperties2D(vector(1, 1, 0, 0, 2));
        state().DialogMode = FalseValue();
        OnNextModal<VectorProp>([](VectorProp* d) {
            d->txtX->setText(QStringLiteral("3"));
            d->txtY->setText(QStringLiteral("4"));
            // The first entry is Normal, class 1, so the stored class has to change from the 2 the
            // vector started with.
            d->cmbVectorClass->setCurrentIndex(0);
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        });
        // Blocks until the OK click set up above has closed the dialog; only then does the state
        // hold the result.
        ShowVectorProp();
        const VectorRecord& v = state().SelectedVector;
        QCOMPARE(v.X, 3.0f);
        QCOMPARE(v.Y, 4.0f);
        // The typed components moved the tip to 1 + 3 = 4 and 1 + 4 = 5, while the tail stayed
        // where it was.
        QCOMPARE(v.TipX, 4.0f);
        QCOMPARE(v.TipY, 5.0f);
        QCOMPARE(v.TailX, 1.0f);
        // The label still read "Magnitude: 0": the length comes from the components.
        QCOMPARE(v.Length, 5.0f);
        QCOMPARE(v.Class, int16_t(1));
        QVERIFY(IsFalseValue(state().DialogMode));
    }

    void cancelAndCloseBoxLeaveTheVector_data()
    {
        QTest::addColumn<bool>("newVector");
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("properties, Cancel") << false << false;
        QTest::newRow("properties, close box") << false << true;
        QTest::newRow("new vector, Cancel") << true << false;
        QTest::newRow("new vector, close box") << true << true;
    }
    // Types a 9 and then leaves without OK, for an existing vector and for a new one. The typed
    // value must not reach the selected vector in either case.
    void cancelAndCloseBoxLeaveTheVector()
    {
        QFETCH(bool, newVector);
        QFETCH(bool, closeBox);
        openProperties2D(vector(1, 2, 3, 4, 2));
        state().DialogMode = newVector ? TrueValue() : FalseValue();
        OnNextModal<VectorProp>([closeBox](VectorProp* d) {
            d->txtX->setText(QStringLiteral("9"));
            if (closeBox)
                d->close();
            else
                QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
        });
        ShowVectorProp();
        // False: the window neither appends a record nor takes the typed 9.
        QVERIFY(IsFalseValue(state().DialogMode));
        // A new vector starts by clearing the selected record, and cancelling does not bring the
        // old one back, so zeros are expected there. When editing, the record keeps its X of 3 and
        // its tip at 1 + 3 = 4.
        QCOMPARE(state().SelectedVector.X, newVector ? 0.0f : 3.0f);
        QCOMPARE(state().SelectedVector.TipX, newVector ? 0.0f : 4.0f);
    }

    void readOnlyVectorAndFixedClass()
    {
        openProperties2D(vector(0, 0, 1, 1, 3));  // class 3 is not offered
        // The opposite of what openProperties2D sets for an editable vector, so both values are
        // changed after the call and before the dialog is built.
        state().DialogResult = FalseValue();
        state().EditRestricted = true;
        VectorProp d;
        // Frames and labels are checked along with the fields, as they have to be greyed out too.
        // The object name tells which one failed.
        for (QWidget* w : std::initializer_list<QWidget*>{d.fraStartingPoint, d.txtSP_X, d.txtEP_Y, d.txtX,
                                                           d.lblMagnitude, d.cmbVectorClass, d.lblVectorClass})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        // OK stays usable on a vector that can only be looked at.
        QVERIFY(d.cmdOK->isEnabled());
        // The vector's own class is still shown.
        QCOMPARE(items(d.cmbVectorClass), (QStringList{"Normal", "Resultant", "Initial Velocity"}));
        QCOMPARE(d.cmbVectorClass->currentText(), QStringLiteral("Initial Velocity"));
    }

    // The class number is what the record should hold after OK without a choice being made: the
    // lowest allowed class, or 1 if the list is empty.
    void newVectorStartsFromAClearedRecord_data()
    {
        QTest::addColumn<QList<int>>("allowed");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<int>("cls");
        QTest::newRow("first allowed") << QList<int>{4, 9} << QStringList{"Initial Position", "Force"} << 4;
        QTest::newRow("none allowed") << QList<int>{} << QStringList{} << 1;
    }
    void newVectorStartsFromAClearedRecord()
    {
        QFETCH(QList<int>, allowed);
        QFETCH(QStringList, list);
        QFETCH(int, cls);
        ProgramState& s = state();
        s.SelectedVector = vector(7, 7, 7, 7, 0);  // left from an earlier vector, no valid class
        s.DialogMode = TrueValue();
        s.ActiveDimension = 3;
        DynamicArray& a = s.AllowedClasses;
        // Only the allowed entries are set after this, so the list check also depends on the
        // others counting as not allowed straight after Redim.
        a.Redim(10);
        for (int c : allowed) a.set(c, TrueValue());
        OnNextModal<VectorProp>([list](VectorProp* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("New Vector"));
            QCOMPARE(d->lblVectorProp->text(), QStringLiteral("Set the properties of the new vector."));
            QCOMPARE(d->lblMagnitude->text(), QStringLiteral("Magnitude: 0"));
            QCOMPARE(d->txtSP_X->text(), QStringLiteral("0"));
            QCOMPARE(items(d->cmbVectorClass), list);
            QVERIFY(d->txtZ->isEnabled());  // a 3D window
            // Start Z 1 and component 2 put the tip at Z 3. Only the component counts for the
            // length, which is therefore 2.
            d->txtSP_Z->setText(QStringLiteral("1"));
            d->txtZ->setText(QStringLiteral("2"));
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        });
        ShowVectorProp();
        const VectorRecord& v = s.SelectedVector;
        // The test never touches the class box, so this is the class the dialog chose itself.
        QCOMPARE(v.Class, int16_t(cls));
        // The record held 7 everywhere before, so a 0 here proves that it was cleared.
        QCOMPARE(v.TailX, 0.0f);
        QCOMPARE(v.TipZ, 3.0f);
        QCOMPARE(v.Length, 2.0f);
        QVERIFY(IsTrueValue(s.DialogMode));  // the window appends the record
    }

    // Changes an end point, which also changes the component linked to it, and the class, then
    // expects one click on Undo to restore them all.
    void undoBringsBackTheVector()
    {
        openProperties2D(vector(1, 1, 3, 4, 2));
        VectorProp d;
        d.txtEP_X->setText(QStringLiteral("10"));
        d.cmbVectorClass->setCurrentIndex(0);
        QTest::mouseClick(d.cmdUndo, Qt::LeftButton);
        QCOMPARE(d.txtEP_X->text(), QStringLiteral("4"));
        QCOMPARE(d.txtX->text(), QStringLiteral("3"));
        // Undo also restores the opening form of the label, "5", without the decimal point that an
        // edit leaves behind.
        QCOMPARE(d.lblMagnitude->text(), QStringLiteral("Magnitude: 5"));
        QCOMPARE(d.cmbVectorClass->currentText(), QStringLiteral("Resultant"));
    }

    // ---- Move Vector and Scalar Multiple ----

    void moveGivesTheShift_data()
    {
        QTest::addColumn<int>("dimension");
        QTest::addColumn<float>("z");
        QTest::newRow("2D keeps Z at 0") << 2 << 0.0f;
        QTest::newRow("3D") << 3 << 2.0f;
    }
    void moveGivesTheShift()
    {
        QFETCH(int, dimension);
        QFETCH(float, z);
        state().ActiveDimension = int16_t(dimension);
        // Mode 3 stands for the move here and must survive OK; the cancel test further down
        // expects 0 instead.
        state().DialogMode = QVariant::fromValue<int16_t>(3);
        bool zEnabled = true;
        OnNextModal<MoveVector>([&zEnabled](MoveVector* d) {
            zEnabled = d->txtZ->isEnabled() && d->lblZ->isEnabled();
            d->txtX->setText(QStringLiteral("2x"));
            d->txtY->setText(QStringLiteral("-1.5"));
            // Setting the text works even on a disabled field, so in the 2D row a 2 does stand in
            // the box and the result must still have Z 0.
            d->txtZ->setText(QStringLiteral("2"));
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        });
        ShowMoveVector();
        // The box and its label must both be enabled in 3D. The combined flag can't tell which one
        // is off in 2D.
        QCOMPARE(zEnabled, dimension == 3);
        const vecmath::FreeVector& shift = state().VectorA;
        QCOMPARE(shift.X, 2.0f);
        QCOMPARE(shift.Y, -1.5f);
        QCOMPARE(shift.Z, z);
        // The length belongs to the shift as stored: sqrt(6.25) = 2.5 in 2D, and sqrt(10.25) in
        // 3D, where Z adds 4.
        QCOMPARE(shift.Length, std::sqrt(4.0f + 2.25f + z * z));
        QCOMPARE(state().DialogMode.toInt(), 3);
    }

    // The box opens with 1, the factor that changes nothing, and takes at most four characters.
    // "2x" is read by its leading number, giving 2, and mode 4 is kept after OK.
    void scalarGivesTheFactor()
    {
        state().DialogMode = QVariant::fromValue<int16_t>(4);
        OnNextModal<ScalarM>([](ScalarM* d) {
            QCOMPARE(d->txtScalarM->text(), QStringLiteral("1"));
            QCOMPARE(d->txtScalarM->maxLength(), 4);
            QCOMPARE(frame::HelpContextOf(d), 22);
            d->txtScalarM->setText(QStringLiteral("2x"));
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        });
        ShowScalarM();
        QCOMPARE(state().ScalarFactor, 2.0);
        QCOMPARE(state().DialogMode.toInt(), 4);
    }

    void moveAndScalarBeyondASingle_data()
    {
        QTest::addColumn<bool>("scalar");
        QTest::addColumn<int>("dimension");
        QTest::addColumn<QStringList>("typed");  // X, Y, Z of the shift, or the factor
        QTest::addColumn<QString>("message");   // empty: accepted
        QTest::newRow("shift X 1E40") << false << 2 << QStringList{"1E40", "0", "0"} << "Shift's X is too large.";
        QTest::newRow("shift Y -1E39") << false << 2 << QStringList{"0", "-1E39", "0"} << "Shift's Y is too large.";
        QTest::newRow("3D, shift Z 1E40") << false << 3 << QStringList{"0", "0", "1E40"} << "Shift's Z is too large.";
        QTest::newRow("2D, the fixed Z") << false << 2 << QStringList{"1", "0", "1E40"} << "";
        QTest::newRow("shift 3.4E38") << false << 2 << QStringList{"3.4E38", "0", "0"} << "";
        QTest::newRow("factor 1E40") << true << 2 << QStringList{"1E40"} << "The factor is too large.";
        QTest::newRow("factor 9E99") << true << 2 << QStringList{"9E99"} << "The factor is too large.";
        QTest::newRow("factor 3E38") << true << 2 << QStringList{"3E38"} << "";
    }
    void moveAndScalarBeyondASingle()
    {
        QFETCH(bool, scalar);
        QFETCH(int, dimension);
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        ProgramState& s = state();
        s.ActiveDimension = int16_t(dimension);
        s.DialogMode = QVariant::fromValue<int16_t>(scalar ? 4 : 3);
        s.VectorA = vecmath::FreeVector{};
        s.ScalarFactor = 0.0;
        bool stayed = false;
        QStringList kept;
        auto check = [&](QDialog* d, QPushButton* ok, QPushButton* cancel, std::initializer_list<QLineEdit*> boxes) {
            QTest::mouseClick(ok, Qt::LeftButton);
            stayed = d->isVisible();
            for (QLineEdit* box : boxes) kept << box->text();
            if (stayed) QTest::mouseClick(cancel, Qt::LeftButton);
        };
        if (scalar) {
            OnNextModal<ScalarM>([&](ScalarM* d) {
                d->txtScalarM->setText(typed[0]);
                check(d, d->cmdOK, d->cmdCancel, {d->txtScalarM});
            });
            ShowScalarM();
        } else {
            OnNextModal<MoveVector>([&](MoveVector* d) {
                d->txtX->setText(typed[0]);
                d->txtY->setText(typed[1]);
                d->txtZ->setText(typed[2]);
                check(d, d->cmdOK, d->cmdCancel, {d->txtX, d->txtY, d->txtZ});
            });
            ShowMoveVector();
        }
        const auto& messages = shell->dialogs.messages;
        QCOMPARE(kept, typed);
        if (message.isEmpty()) {
            QVERIFY(messages.isEmpty());
            QVERIFY(!stayed);
            if (scalar)
                QCOMPARE(s.ScalarFactor, frame::Val(typed[0]));
            else
                QCOMPARE(s.VectorA.X, float(frame::Val(typed[0])));
            return;
        }
        QCOMPARE(messageMismatch(shell->dialogs, message, frame::vbInformation), QString());
        QVERIFY(stayed);
        // Cancelled after the refusal: nothing for the window to apply.
        QCOMPARE(s.DialogMode.toInt(), 0);
        QCOMPARE(s.VectorA.X, 0.0f);
        QCOMPARE(s.ScalarFactor, 0.0);
    }

    void moveAndScalarCancelled_data()
    {
        QTest::addColumn<bool>("scalar");
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("move, Cancel") << false << false;
        QTest::newRow("move, close box") << false << true;
        QTest::newRow("scalar, Cancel") << true << false;
        QTest::newRow("scalar, close box") << true << true;
    }
    // Cancels either dialog, by button or by close box, after a 3 has been typed. The mode must
    // drop to 0 and the typed number must not reach the shared state.
    void moveAndScalarCancelled()
    {
        QFETCH(bool, scalar);
        QFETCH(bool, closeBox);
        ProgramState& s = state();
        s.ActiveDimension = 2;
        s.DialogMode = QVariant::fromValue<int16_t>(scalar ? 4 : 3);
        // Shift and factor are cleared first, so a 3 that slipped through would be seen below and
        // a value from an earlier test can't be mistaken for one.
        s.VectorA = vecmath::FreeVector{};
        s.ScalarFactor = 0.0;
        // Shared by both dialogs. The Cancel button is passed in because each dialog class has its
        // own.
        auto finish = [closeBox](QDialog* d, QPushButton* cancel) {
            if (closeBox)
                d->close();
            else
                QTest::mouseClick(cancel, Qt::LeftButton);
        };
        if (scalar) {
            // Capturing by reference is fine because the Show call below runs the handler while
            // these locals still exist.
            OnNextModal<ScalarM>([&](ScalarM* d) {
                d->txtScalarM->setText(QStringLiteral("3"));
                finish(d, d->cmdCancel);
            });
            ShowScalarM();
        } else {
            OnNextModal<MoveVector>([&](MoveVector* d) {
                d->txtX->setText(QStringLiteral("3"));
                finish(d, d->cmdCancel);
            });
            ShowMoveVector();
        }
        // The window applies nothing for mode 0.
        QCOMPARE(s.DialogMode.toInt(), 0);
        QCOMPARE(s.VectorA.X, 0.0f);
        QCOMPARE(s.ScalarFactor, 0.0);
    }

private:
    // Held by pointer so that init() and cleanup() can build and destroy it around each test,
    // instead of once for the whole class.
    std::unique_ptr<ShellFixture> shell;
};

QTEST_MAIN(TestVectorDialogs)
#include "tst_vectordialogs.moc"
