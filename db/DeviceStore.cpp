/*
 * Keeps one tb_device row per serial number and reads rows back as StoredDevice values. Each
 * method takes a statement from the calling thread's connections, binds its values, and resets the
 * statement before returning so it can run again. A statement that cannot be made gives false or
 * an empty result, the same as no match.
 */
#include "db/DeviceStore.h"

#include "db/DbConnections.h"
#include "db/SqlDialect.h"
#include "db/Statement.h"

namespace {

// Reads the current row of any select * on tb_device by column name. Each number is narrowed to
// the width of its DeviceInfo field; appVer and languageVer are read as 64-bit first so a value
// above the signed 32-bit range comes back whole.
StoredDevice deviceFromRow(const Statement &row)
{
    StoredDevice device;
    device.info.sn = row.value(QStringLiteral("sn")).toString().toLatin1();
    device.dispname = row.value(QStringLiteral("dispname")).toString();
    device.info.hwMajor = quint8(row.value(QStringLiteral("hwMajor")).toInt());
    device.info.hwMinor = quint8(row.value(QStringLiteral("hwMinor")).toInt());
    device.info.bootloaderVer = quint16(row.value(QStringLiteral("bootloaderVer")).toInt());
    device.info.lockBit = quint8(row.value(QStringLiteral("lockBit")).toInt());
    device.info.hardwareVer = qint16(row.value(QStringLiteral("hardwareVer")).toInt());
    device.info.appVer = quint32(row.value(QStringLiteral("appVer")).toLongLong());
    device.info.languageVer = quint32(row.value(QStringLiteral("languageVer")).toLongLong());
    device.info.agreementVer = quint16(row.value(QStringLiteral("agreementVer")).toInt());
    device.branchCode = row.value(QStringLiteral("branchcode")).toString();
    return device;
}

} // namespace

bool DeviceStore::exists(const QString &serialNumber)
{
    // Counts instead of fetching: a failed query and an unknown serial number both give false.
    Statement *query = connections.statement(QStringLiteral("select count(*) from tb_device where sn = ?"));
    if (!query)
        return false;
    query->bind(0, serialNumber);
    const bool found = query->firstRow("query device exist failed: ") && query->integer(0) > 0;
    query->reset();
    return found;
}

bool DeviceStore::insert(const DeviceInfo &info, const QString &branchCode)
{
    // Replaces any row with the same sn, so a device downloaded again keeps one row with its
    // latest details.
    const QString sql = connections.dialect().once([](const SqlDialect &dialect) {
        return dialect.replaceSql(QStringLiteral("tb_device"),
                                  {QStringLiteral("sn"), QStringLiteral("hwMajor"), QStringLiteral("hwMinor"),
                                   QStringLiteral("bootloaderVer"), QStringLiteral("lockBit"),
                                   QStringLiteral("hardwareVer"), QStringLiteral("appVer"),
                                   QStringLiteral("languageVer"), QStringLiteral("agreementVer"),
                                   QStringLiteral("dispname"), QStringLiteral("branchCode")},
                                  {QStringLiteral("sn")});
    });
    Statement *query = connections.statement(sql);
    if (!query)
        return false;
    const QString sn = info.serialNumber();
    // sn is bound twice, as the key and as dispname, so the stored display name is the serial
    // number. appVer and languageVer go in as 64-bit values, so an unsigned value above 2^31 is
    // not bound as a negative 32-bit number.
    query->bindAll({sn, info.hwMajor, info.hwMinor, info.bootloaderVer, info.lockBit, info.hardwareVer,
                    qlonglong(info.appVer), qlonglong(info.languageVer), info.agreementVer, sn, branchCode});
    return query->run("insert device info failed. errorinfo: ");
}

QVector<StoredDevice> DeviceStore::all()
{
    QVector<StoredDevice> devices;
    // The dialect supplies the ordering expression for the database in use.
    Statement *query = connections.statement(
        QStringLiteral("select * from tb_device order by %1").arg(connections.dialect().newestFirst()));
    if (!query)
        return devices;
    for (bool row = query->firstRow("select all devices failed : "); row; row = query->next())
        devices.append(deviceFromRow(*query));
    query->reset();
    return devices;
}

bool DeviceStore::query(const QString &serialNumber, StoredDevice *device)
{
    Statement *query = connections.statement(QStringLiteral("select * from tb_device where sn = ?"));
    if (!query)
        return false;
    query->bind(0, serialNumber);
    const bool found = query->firstRow("query device error: ");
    // device may be null to ask only whether the row is there.
    if (found && device)
        *device = deviceFromRow(*query);
    query->reset();
    return found;
}

QVector<int> DeviceStore::modelCodes()
{
    QVector<int> codes;
    // One code per stored device, duplicates kept: two devices of one model give the same hwMajor
    // twice.
    Statement *query = connections.statement(QStringLiteral("select hwMajor from tb_device"));
    if (!query)
        return codes;
    for (bool row = query->firstRow("query error: "); row; row = query->next())
        codes.append(int(query->integer(0)));
    query->reset();
    return codes;
}
