/*
 * Maps each check type code to a RecordTable row and builds that type's SQL from it: the insert,
 * the views' select in one of five join forms, and the stored-state query. countSql, keySql and
 * keyedSql all start from selectSql's text and cut or rewrite it by searching for " order by", "
 * from " and the "X.col = ?" terms, so a change to a select's wording changes all three. Column
 * lists follow the layout from info() in layout order, which is the order the writers bind and
 * compare values in.
 */
#include "db/RecordTable.h"

#include "db/SqlDialect.h"

#include <QRegularExpression>
#include <QStringList>
#include <QVector>

#include <cstring>

// A linear search of a static table built on the first call; the pointer it returns points into
// that table and stays valid for the program's run. A code with no row gives nullptr.
const RecordTable *recordTable(int code)
{
    using F = RecordTable::SelectForm;
    // Each row gives, in member order: code, insert error text, tb_devCheck error text, whether a
    // foreign-key refusal is logged, select form and select error text.
    static const QVector<RecordTable> table{
        {CheckType::Ecg, "insert ecg error: ", "insert ecg dev check error: ", true, F::DeviceLevel,
         "query ecg data error: "},
        {CheckType::Oximeter, "insert oxi error: ", "insert oxi dev check error: ", true, F::DeviceLevel,
         "query ecg data error: "},
        {CheckType::Thermometer, "insert temp error: ", "insert temp dev check error: ", true, F::DeviceLevel,
         "query ecg data error: "},
        {CheckType::Pedometer, "insert pedo error: ", "insert pedo error: ", false, F::UserCheckFirst, "query error: "},
        {CheckType::DailyCheck, "insert dailycheck error: ", "insert dailycheck error: ", true, F::UserCheckFirst,
         "query error: "},
        {CheckType::SpotCheck, "insert spotcheck error: ", "insert spotcheck error: ", true, F::UserDevCheckFirst,
         "query spotcheck data failed. error message: "},
        {CheckType::SleepMonitor, "insert slm error: ", "insert slm dev check error: ", false, F::DeviceLevel,
         "query ecg data error: "},
        {CheckType::NibpUser, "insert nibp error: ", "insert nibp error: ", false, F::UserDevCheckFirst,
         "query nibp data failed. error message: "},
        {CheckType::Nibp, "insert nibp error: ", "insert nibp error: ", false, F::DeviceLevel,
         "query ecg data error: "},
        {CheckType::TravixDailyCheck, "insert marlin dailycheck error: ", "insert marlin dailycheck error: ", true,
         F::DeviceLevel, "query marlin dailycheck data error:"},
        {CheckType::Holter, "insert holter failed: ", "insert devcheck failed: ", false, F::Holter, "query error: "},
        {CheckType::Spo2Temp, "insert oxi error: ", "insert spo2temp dev check error: ", true, F::DeviceLevel,
         "query ecg data error: "},
        {CheckType::GlucoseUser, "insert glucose error: ", "insert glucose error: ", false, F::UserCheckFirst,
         "query error: "},
        {CheckType::Glucose, "insert glucose error: ", "insert glucose error: ", false, F::DeviceLevel,
         "query ecg data error: "},
        {CheckType::MultiTest, "insert multitest error: ", "insert multitest dev check error: ", false, F::MultiTest,
         "query error: "},
    };
    for (const RecordTable &row : table) {
        if (row.code == code)
            return &row;
    }
    return nullptr;
}

QString RecordTable::insertSql(const SqlDialect &dialect) const
{
    QStringList columns;
    QStringList key;
    // Multi-test rows are keyed by (checktime, dev_sn) and carry userid, so their layout values
    // start at bind index 3; every other type starts them at 2, after flowid and checktime.
    const bool multiTest = code == CheckType::MultiTest;
    if (multiTest) {
        key << QStringLiteral("checktime") << QStringLiteral("dev_sn");
        columns << key << QStringLiteral("userid");
    } else {
        key << QStringLiteral("flowid");
        columns << key << QStringLiteral("checktime");
    }
    // The layout's columns follow the key columns in layout order; insertRecords binds field i at
    // 2 + i for this reason.
    for (const RawField &field : info().layout.fields)
        columns << field.column;
    // A Holter recording already stored stays as it was.
    return code == CheckType::Holter ? dialect.insertIfAbsentSql(table(), columns, key)
                                     : dialect.replaceSql(table(), columns, key);
}

// Placeholders come in this order: serial number, check type, then the user when withUser. The
// Holter and MultiTest forms bind no check type, so their user is the second placeholder. The user
// term ends in a space because it sits directly before "order by".
QString RecordTable::selectSql(bool withUser) const
{
    const QString t = table();
    switch (selectForm) {
    case SelectForm::DeviceLevel:
        return QStringLiteral("select A.* from %1 as A, tb_devCheck as B where B.sn = ? and B.checkType = ? "
                              "and A.flowid = B.flowid order by A.checktime desc")
            .arg(t);
    case SelectForm::UserCheckFirst:
        return QStringLiteral("select A.userid, B.* from tb_check as A, %1 as B, tb_devCheck as C where C.sn = ? "
                              "and C.checkType = ? and A.flowid = B.flowid and B.flowid = C.flowid %2"
                              "order by B.checktime desc")
            .arg(t, withUser ? QStringLiteral("and A.userid = ? ") : QString());
    case SelectForm::UserDevCheckFirst:
        return QStringLiteral("select C.userid, B.* from tb_devCheck as A, %1 as B, tb_check as C where A.sn = ? "
                              "and A.checkType = ? and A.flowid = B.flowid and B.flowid = C.flowid %2"
                              "order by B.checktime desc")
            .arg(t, withUser ? QStringLiteral("and C.userid = ? ") : QString());
    case SelectForm::Holter:
        return QStringLiteral(
                   "select A.userid, B.* from tb_check as A, tb_holter as B, tb_devCheck as C where C.sn = ? "
                   "and A.flowid = B.flowid and B.flowid = C.flowid %1order by B.checktime desc")
            .arg(withUser ? QStringLiteral("and A.userid = ? ") : QString());
    case SelectForm::MultiTest:
        return QStringLiteral("SELECT T.* FROM tb_multitest as T WHERE T.dev_sn = ? %1ORDER BY T.checktime DESC")
            .arg(withUser ? QStringLiteral("AND T.userid = ? ") : QString());
    }
    // Reached only for a selectForm value outside the enum.
    return QString();
}

QString RecordTable::countSql() const
{
    // The views' select itself, so the two never disagree; without its order the join is
    // flattened into the count.
    QString rows = selectSql(false);
    // Every form selectSql builds has one " order by", so the count's subquery ends just before
    // it; -1 (not found) would leave the text whole.
    const int order = rows.lastIndexOf(QLatin1String(" order by"), -1, Qt::CaseInsensitive);
    if (order >= 0)
        rows.truncate(order);
    return QStringLiteral("select count(*) from (%1) as listed").arg(rows);
}

namespace {

// The alias of the type's own table in each select form.
QString keyAlias(RecordTable::SelectForm form)
{
    using F = RecordTable::SelectForm;
    switch (form) {
    case F::DeviceLevel:
        return QStringLiteral("A");
    case F::MultiTest:
        return QStringLiteral("T");
    default:
        return QStringLiteral("B");
    }
}

// The position of the last " order by" in a select, or -1 when there is none.
int orderAt(const QString &sql)
{
    return sql.lastIndexOf(QLatin1String(" order by"), -1, Qt::CaseInsensitive);
}

} // namespace

// Swaps the select list for the row key of the type's own table and keeps everything from " from "
// on, order included, so the keys come in the list's order and bind the same placeholders as
// selectSql(withUser). For example "select A.* from T as A, ..." becomes "select <rowKey of A>
// from T as A, ...".
QString RecordTable::keySql(const SqlDialect &dialect, bool withUser) const
{
    const QString rows = selectSql(withUser);
    const int from = rows.indexOf(QLatin1String(" from "), 0, Qt::CaseInsensitive);
    return QStringLiteral("select ") + dialect.rowKey(keyAlias(selectForm)) + rows.mid(from);
}

QString RecordTable::keyedSql(const SqlDialect &dialect, bool withUser, int keys) const
{
    QString rows = selectSql(withUser);
    // Ordering is dropped: the caller orders the rows by the keys it asked for, using row_key.
    rows.truncate(orderAt(rows));
    QStringList marks;
    for (int i = 0; i < keys; ++i)
        marks << QStringLiteral("?");
    // The rows are looked up by their keys: the terms of the list's device, type and user must
    // not steer the store to walk every row of the device instead (it knows no row counts).
    static const QRegularExpression listTerm(QStringLiteral("\\b([A-Z]\\.\\w+) = \\?"));
    QString unsteered;
    int from = 0;
    // Copies the text between matches unchanged and rewrites each match as the dialect's unindexed
    // form of the column followed by " = ?"; from marks the end of the last match so the tail can
    // be appended after the loop.
    for (auto match = listTerm.globalMatch(rows); match.hasNext();) {
        const QRegularExpressionMatch term = match.next();
        unsteered +=
            rows.mid(from, term.capturedStart() - from) + dialect.unindexed(term.captured(1)) + QStringLiteral(" = ?");
        from = term.capturedEnd();
    }
    rows = unsteered + rows.mid(from);
    // Each row says its key, so that the caller puts the rows in the order of its keys.
    const QString key = dialect.rowKey(keyAlias(selectForm));
    // Cutting the first seven characters removes "select " or "SELECT " alike; the key
    // placeholders are appended last, so they bind after the select's own. With keys = 3 the tail
    // is " and <key> in (?,?,?)".
    return QStringLiteral("select %1 as row_key, ").arg(key) + rows.mid(int(strlen("select "))) +
           QStringLiteral(" and %1 in (%2)").arg(key, marks.join(QLatin1Char(',')));
}

// Column 0 is checkType, 1 sn, 2 userid, 3 the type table's flowid and 4 onward the layout's
// fields; keyState reads it in that order. A key without a tb_devCheck row gives no row at all.
QString RecordTable::storedSql() const
{
    QStringList columns{QStringLiteral("d.checkType"), QStringLiteral("d.sn"), QStringLiteral("c.userid"),
                        QStringLiteral("t.flowid")};
    for (const RawField &field : info().layout.fields)
        columns << QStringLiteral("t.") + field.column;
    return QStringLiteral("select %1 from tb_devCheck as d left join tb_check as c on c.flowid = d.flowid "
                          "left join %2 as t on t.flowid = d.flowid where d.flowid = ?")
        .arg(columns.join(QStringLiteral(", ")), table());
}
