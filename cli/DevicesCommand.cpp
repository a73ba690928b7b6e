/*
 * The devices subcommand lists monitors from one of two sources, chosen by --stored. Without it,
 * the HID library must be loaded; a DeviceManager over the default candidates is refreshed once
 * and each attached device is described. With --stored, the record store is opened and each stored
 * device is listed with its version fields. Either listing writes one text line per device or
 * collects one JSON array that is written after the loop. Both return Ok once listing starts; only
 * a missing HID library or a store that will not open gives Failure.
 */
#include "cli/CliCommand.h"
#include "db/DbOperator.h"
#include "device/DeviceManager.h"
#include "device/KelvoDevice.h"
#include "device/hid/HidApi.h"
#include "records/DevFilter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Lists devices: the monitors attached now (one refresh of the device manager), or with
// --stored those the record store knows, most recently stored first.
class DevicesCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("devices"); }
    QString summary() const override
    {
        return QStringLiteral("list attached monitors (--stored: the devices in the database)");
    }
    QString usage() const override
    {
        return QStringLiteral("kelvo-cli [--data-dir DIR] devices [--stored] [--json]\n"
                              "Without --stored: finds the attached monitors once, as the program does, and prints\n"
                              "one line per monitor: display name, serial number, model name, version, branch code.\n"
                              "With --stored: lists the stored devices, most recently stored first: serial number,\n"
                              "model code, versions and branch code.");
    }

    int run(const QStringList &args, QTextStream &out, QTextStream &err) override
    {
        QCommandLineParser parser;
        // Two value-less flags, which may be combined.
        parser.addOptions({{QStringLiteral("stored"), QString()}, {QStringLiteral("json"), QString()}});
        if (!parseArguments(parser, args, err))
            return cli::UsageError;
        const bool stored = parser.isSet(QStringLiteral("stored"));
        const bool json = parser.isSet(QStringLiteral("json"));
        // --stored picks the source; --json only picks the format.
        return stored ? listStored(json, out, err) : listAttached(json, out, err);
    }

private:
    static int listAttached(bool json, QTextStream &out, QTextStream &err)
    {
        // Without the HID library no monitor can be found, so this reports Failure with a hint
        // rather than printing an empty list.
        if (!HidApi::instance().isLoaded()) {
            err << "kelvo-cli devices: no USB HID library could be loaded (install libhidapi-hidraw0 or set "
                << HidApi::LibraryEnvVar << ")\n";
            return cli::Failure;
        }
        DeviceManager manager(DeviceManager::defaultCandidates(), false);
        manager.refreshNow();
        QJsonArray array;
        for (const std::shared_ptr<KelvoDevice> &device : manager.devices()) {
            const int type = device->devInfo().deviceType;
            // The model name comes from the device type code together with the serial number and
            // branch code.
            const QString model = DevFilter::modelName(type, device->serialNumber(), device->branchCode());
            if (json) {
                // JSON carries both the model name and its numeric code; the text line shows only
                // the name.
                array.append(QJsonObject{{QStringLiteral("displayName"), device->displayName()},
                                         {QStringLiteral("sn"), device->serialNumber()},
                                         {QStringLiteral("model"), model},
                                         {QStringLiteral("modelCode"), type},
                                         {QStringLiteral("version"), device->version()},
                                         {QStringLiteral("branchcode"), device->branchCode()}});
            } else {
                out << device->displayName() << "  sn=" << device->serialNumber() << "  model=" << model
                    << "  version=" << device->version() << "  branchcode=" << device->branchCode() << "\n";
            }
        }
        // Written once after the loop, so with no devices JSON mode prints an empty array while
        // text mode prints nothing; both exit Ok.
        if (json)
            out << QJsonDocument(array).toJson(QJsonDocument::Indented);
        return cli::Ok;
    }

    // Not static, since openStore uses name() for its message.
    int listStored(bool json, QTextStream &out, QTextStream &err) const
    {
        if (!openStore(err))
            return cli::Failure;
        DbOperator *db = DbSingleton();
        QJsonArray array;
        // Listed in the order allDevices returns.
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
                // In the text line, "model=" shows hwMajor, the same value JSON names hwMajor.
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
