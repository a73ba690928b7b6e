#include "cli/CliCommand.h"
#include "db/DbOperator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Lists devices: with --stored, those the record store knows, most recently stored first.
class DevicesCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("devices"); }
    QString summary() const override { return QStringLiteral("list devices (--stored: those in the database)"); }
    QString usage() const override
    {
        return QStringLiteral("kelvo-cli [--data-dir DIR] devices --stored [--json]\n"
                              "Lists the stored devices, most recently stored first: serial number, model code,\n"
                              "versions and branch code.");
    }

    int run(const QStringList &args, QTextStream &out, QTextStream &err) override
    {
        bool stored = false;
        bool json = false;
        for (const QString &arg : args) {
            if (arg == QLatin1String("--stored")) {
                stored = true;
            } else if (arg == QLatin1String("--json")) {
                json = true;
            } else {
                err << "kelvo-cli devices: unknown option " << arg << "\n" << usage() << "\n";
                return cli::UsageError;
            }
        }
        if (!stored) {
            err << "kelvo-cli devices: only --stored is available\n" << usage() << "\n";
            return cli::UsageError;
        }
        return listStored(json, out, err);
    }

private:
    static int listStored(bool json, QTextStream &out, QTextStream &err)
    {
        DbOperator *db = DbSingleton();
        if (!db->openDatabase()) {
            err << "kelvo-cli devices: cannot open the database " << db->databasePath() << "\n";
            return cli::Failure;
        }
        QJsonArray array;
        for (const StoredDevice &device : db->allDevices()) {
            const DeviceInfo &info = device.info;
            if (json) {
                array.append(QJsonObject{{QStringLiteral("sn"), info.serialNumber()},
                                         {QStringLiteral("dispname"), device.dispname},
                                         {QStringLiteral("hwMajor"), info.hwMajor},
                                         {QStringLiteral("hwMinor"), info.hwMinor},
                                         {QStringLiteral("bootloaderVer"), info.bootloaderVer},
                                         {QStringLiteral("lockBit"), info.lockBit},
                                         {QStringLiteral("hardwareVer"), info.hardwareVer},
                                         {QStringLiteral("appVer"), qint64(info.appVer)},
                                         {QStringLiteral("languageVer"), qint64(info.languageVer)},
                                         {QStringLiteral("agreementVer"), info.agreementVer},
                                         {QStringLiteral("branchcode"), device.branchCode}});
            } else {
                out << info.serialNumber() << "  model=" << info.hwMajor << "  hwMinor=" << info.hwMinor
                    << "  hardwareVer=" << info.hardwareVer << "  appVer=" << info.appVer
                    << "  bootloaderVer=" << info.bootloaderVer << "  languageVer=" << info.languageVer
                    << "  agreementVer=" << info.agreementVer << "  branchcode=" << device.branchCode << "\n";
            }
        }
        if (json)
            out << QJsonDocument(array).toJson(QJsonDocument::Indented);
        return cli::Ok;
    }
};

KZ_REGISTER_CLI_COMMAND(DevicesCommand)
