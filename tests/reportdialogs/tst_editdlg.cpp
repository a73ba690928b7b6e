// The patient dialog: the limits of each edition, the remarks counter and limit, what OK writes
// back (weight in tenths of a kilogram), Cancel, and Restore.
#include "res/ResourceInit.h"
#include "ui/report/EditDlg.h"
#include "ui/report/PlainTextEditWithLimit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

namespace {

// Weight 655 is in tenths of a kilogram and shows as 65.5. The 10-character remarks make the
// counter start at "10/…".
ReportUser patient()
{
    ReportUser user;
    user.flowid = "20260304100100K0";
    user.medicalId = "M7";
    user.name = "Ann Lee";
    user.sex = 1;
    user.birthday = QDate(1950, 2, 3);
    user.remarks = "chest pain";
    user.height = 168;
    user.weight = 655;
    return user;
}

} // namespace

class TestEditDlg : public QObject
{
    Q_OBJECT

    template <typename T> static T *field(const EditDlg &dialog, const char *name)
    {
        // findChild returns nullptr when no child has that type and name. Q_ASSERT stops only
        // debug builds, so a release build goes on with the null pointer.
        T *found = dialog.findChild<T *>(name);
        Q_ASSERT(found);
        return found;
    }

private slots:
    void initTestCase() { initKzResources(); }
    void editionLimits_data();
    void editionLimits();
    void remarksStayWithinTheLimit();
    void okWritesBack();
    void cancelWritesNothing();
    void restoreBringsBackTheSynchronisedPatient();
    void unknownStaysUnknown();
};

void TestEditDlg::editionLimits_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("remarks");
    QTest::addColumn<int>("patientId");
    QTest::addColumn<bool>("bodyShown");
    // The constructor's number picks the edition. Here 1 and 3 allow 150 remark and 24 id
    // characters and hide height and weight, while 2 allows 130 and 6 and shows them.
    QTest::newRow("English") << 1 << 150 << 24 << false;
    QTest::newRow("French") << 3 << 150 << 24 << false;
    QTest::newRow("Simplified Chinese edition") << 2 << 130 << 6 << true;
}

void TestEditDlg::editionLimits()
{
    QFETCH(int, language);
    EditDlg dialog(language);
    ReportUser user = patient();
    // The first argument is the record OK writes into; the second is the copy Restore fills the
    // fields from.
    dialog.setData(&user, user);
    // isVisible stays false until the dialog itself is shown, so the edition's show/hide checks
    // need this.
    dialog.show();
    QTEST(dialog.remarksLimit(), "remarks");
    QTEST(dialog.patientIdLimit(), "patientId");
    QTEST(field<QSpinBox>(dialog, "spinHeight")->isVisible(), "bodyShown");
    QTEST(field<QDoubleSpinBox>(dialog, "spinWeight")->isVisible(), "bodyShown");
    QFETCH(int, remarks);
    QCOMPARE(field<QLabel>(dialog, "lblRemardHint")->text(), QStringLiteral("10/%1").arg(remarks));
    QCOMPARE(field<QComboBox>(dialog, "comboxSex")->itemText(0), QStringLiteral("Male"));
    QCOMPARE(field<QComboBox>(dialog, "comboxSex")->itemText(1), QStringLiteral("Female"));
    QCOMPARE(field<QDateEdit>(dialog, "dateeditBirthday")->displayFormat(), QStringLiteral("M/d/yyyy"));
    QCOMPARE(field<QDateEdit>(dialog, "dateeditBirthday")->maximumDate(), QDate::currentDate());
    QCOMPARE(field<QPushButton>(dialog, "btnRestore")->toolTip(),
             QStringLiteral("Restore data that was last synchronized"));
    // A longer id is cut by the line edit.
    QTest::keyClicks(field<QLineEdit>(dialog, "editPatientID"), QString(30, 'x'));
    QFETCH(int, patientId);
    // "M7" plus 30 typed characters exceeds either limit, so the text ends exactly at the limit.
    QCOMPARE(field<QLineEdit>(dialog, "editPatientID")->text().size(), patientId);
}

void TestEditDlg::remarksStayWithinTheLimit()
{
    PlainTextEditWithLimit edit;
    edit.setLimit(150);
    QSignalSpy warn(&edit, &PlainTextEditWithLimit::sigWarn);
    QSignalSpy noWarn(&edit, &PlainTextEditWithLimit::sigNoWarn);

    // Pasted text beyond the limit is cut where it went in.
    edit.setPlainText(QString(140, 'a'));
    QCOMPARE(warn.count(), 0);
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(10);
    edit.setTextCursor(cursor);
    edit.insertPlainText(QString(20, 'b'));
    // Only 10 of the 20 b's fit (140 + 10 = 150). The rest is dropped at the cursor, the 130 later
    // a's stay, and sigWarn fires once for the cut.
    QCOMPARE(edit.toPlainText(), QString(10, 'a') + QString(10, 'b') + QString(130, 'a'));
    QCOMPARE(warn.count(), 1);

    // Typing at the limit adds nothing.
    edit.moveCursor(QTextCursor::End);
    QTest::keyClicks(&edit, "zz");
    QCOMPARE(edit.toPlainText().size(), 150);
    QVERIFY(!edit.toPlainText().contains('z'));
    // Typing at the limit is refused without a second sigWarn.
    QCOMPARE(warn.count(), 1);

    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.toPlainText().size(), 149);
    // Backspace takes the text below the limit, which emits sigNoWarn.
    QCOMPARE(noWarn.count(), 1);
}

void TestEditDlg::okWritesBack()
{
    // Edition 2 shows height and weight, so both can be written back.
    EditDlg dialog(2);
    ReportUser user = patient();
    dialog.setData(&user, patient());
    QSignalSpy updated(&dialog, &EditDlg::updateUser);
    field<QLineEdit>(dialog, "editName")->setText("Ann Lee-Hart");
    field<QComboBox>(dialog, "comboxSex")->setCurrentIndex(0);
    field<QDateEdit>(dialog, "dateeditBirthday")->setDate(QDate(1951, 5, 6));
    field<QSpinBox>(dialog, "spinHeight")->setValue(170);
    field<QDoubleSpinBox>(dialog, "spinWeight")->setValue(72.0);
    field<PlainTextEditWithLimit>(dialog, "editRemarks")->setPlainText("no pain");
    // The counter follows edits: "no pain" is 7 of 130 characters.
    QCOMPARE(field<QLabel>(dialog, "lblRemardHint")->text(), QStringLiteral("7/130"));
    field<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();

    QCOMPARE(updated.count(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(user.name, QStringLiteral("Ann Lee-Hart"));
    QCOMPARE(user.sex, 0);
    QCOMPARE(user.birthday, QDate(1951, 5, 6));
    QCOMPARE(user.height, 170);
    // The spin box's 72.0 kg is stored as 720 tenths.
    QCOMPARE(user.weight, 720); // 72 kg
    QCOMPARE(user.remarks, QStringLiteral("no pain"));
    // flowid is not among the edited fields and keeps its value.
    QCOMPARE(user.flowid, patient().flowid);
}

void TestEditDlg::cancelWritesNothing()
{
    EditDlg dialog(1);
    ReportUser user = patient();
    dialog.setData(&user, patient());
    QSignalSpy updated(&dialog, &EditDlg::updateUser);
    field<QLineEdit>(dialog, "editName")->setText("Somebody else");
    field<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
    // Cancel rejects the dialog, emits no updateUser and leaves the record passed to setData
    // untouched.
    QCOMPARE(updated.count(), 0);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(user.name, patient().name);
}

void TestEditDlg::restoreBringsBackTheSynchronisedPatient()
{
    EditDlg dialog(2);
    ReportUser user = patient();
    user.name = "Typed name";
    user.weight = 900;
    // The synchronised copy differs from the record in name, weight (655 against 900) and remarks
    // (empty), so each field shows which source it came from.
    ReportUser synchronised = patient();
    synchronised.remarks.clear();
    dialog.setData(&user, synchronised);
    field<PlainTextEditWithLimit>(dialog, "editRemarks")->setPlainText("typed remark");
    field<QPushButton>(dialog, "btnRestore")->click();
    QCOMPARE(field<QLineEdit>(dialog, "editName")->text(), QStringLiteral("Ann Lee"));
    // 655 tenths of a kilogram read back as 65.5 kg.
    QCOMPARE(field<QDoubleSpinBox>(dialog, "spinWeight")->value(), 65.5);
    // Remarks are the report's own: no monitor delivers them.
    QCOMPARE(field<PlainTextEditWithLimit>(dialog, "editRemarks")->toPlainText(), QStringLiteral("typed remark"));
    QCOMPARE(user.name, QStringLiteral("Typed name")); // nothing written before OK
}

// A patient whose gender and birth date nobody knows: the fields say "not set", and OK with only a
// name typed keeps both unknown instead of storing Male and a made-up date.
void TestEditDlg::unknownStaysUnknown()
{
    EditDlg dialog(1);
    ReportUser user;
    // −1 marks an unknown sex, which the combo box shows as no selection (index −1).
    user.sex = -1;
    dialog.setData(&user, user);
    QCOMPARE(field<QComboBox>(dialog, "comboxSex")->currentIndex(), -1);
    // Without a valid birthday the date edit shows "not set" instead of a date.
    QCOMPARE(field<QDateEdit>(dialog, "dateeditBirthday")->text(), QStringLiteral("not set"));
    field<QLineEdit>(dialog, "editName")->setText("Cy Doe");
    field<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(user.name, QStringLiteral("Cy Doe"));
    QCOMPARE(user.sex, -1);
    // OK with only the name typed keeps the sex at −1 and the birthday invalid.
    QVERIFY(!user.birthday.isValid());
}

QTEST_MAIN(TestEditDlg)
#include "tst_editdlg.moc"
