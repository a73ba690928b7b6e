/*
 * Prints the record tree that the window shows: each stored device, its check-type nodes and the
 * user nodes under them. The store is opened and a RecordTree is built from the database and the
 * configured language. The tree is printed either as indented text or as JSON. Text output carries
 * only labels. JSON adds serials, model and branch codes, type codes, kinds, icons, counts and
 * user ids.
 */
#include "cli/CliCommand.h"
#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "presentation/RecordTreeBuilder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Prints the record tree the window shows: devices, their type nodes and user nodes with counts.
class TreeCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("tree"); }
    QString summary() const override { return QStringLiteral("print the device/type/user tree of the window"); }
    QString usage() const override
    {
        return QStringLiteral("kelvo-cli [--data-dir DIR] tree [--json]\n"
                              "Prints every stored device (newest first) with the measurement-type nodes its model\n"
                              "has and the user nodes under them, labelled and counted as the window shows them.\n"
                              "The Multi Test node follows the language setting of config.ini, as in the window.");
    }

    int run(const QStringList &args, QTextStream &out, QTextStream &err) override
    {
        QCommandLineParser parser;
        parser.addOption({QStringLiteral("json"), QString()});
        if (!parseArguments(parser, args, err))
            return cli::UsageError;
        const bool json = parser.isSet(QStringLiteral("json"));
        // Unlike the report and trend commands, no device is required here; the whole store is
        // read.
        if (!openStore(err))
            return cli::Failure;
        const RecordTree tree = RecordTreeBuilder(*DbSingleton(), CfgSingleton()->getLanguage()).build();
        if (json) {
            // The indented JSON bytes go to the stream directly, and the text listing is skipped.
            out << QJsonDocument(toJson(tree)).toJson(QJsonDocument::Indented);
            return cli::Ok;
        }
        // Text form indents devices by none, types by two spaces and users by four. Types of kinds
        // without users simply have no lines under them.
        for (const RecordTree::Device &device : tree.devices) {
            out << device.displayName << "\n";
            for (const RecordTree::Type &type : device.types) {
                out << "  " << type.label << "\n";
                for (const RecordTree::User &user : type.users)
                    out << "    " << user.label << "\n";
            }
        }
        return cli::Ok;
    }

private:
    // Builds one JSON object per device with a nested "types" array. The nesting follows the
    // tree's device, type and user order.
    static QJsonArray toJson(const RecordTree &tree)
    {
        QJsonArray devices;
        for (const RecordTree::Device &device : tree.devices) {
            QJsonArray types;
            for (const RecordTree::Type &type : device.types) {
                // The users array is built for every type but attached only to TypeWithUsersNode
                // types, so other kinds have no "users" key at all.
                QJsonArray users;
                for (const RecordTree::User &user : type.users)
                    users.append(QJsonObject{{QStringLiteral("userId"), user.userId},
                                             {QStringLiteral("label"), user.label},
                                             {QStringLiteral("count"), user.count}});
                QJsonObject node{{QStringLiteral("checkType"), type.checkType},
                                 {QStringLiteral("kind"), int(type.kind)},
                                 {QStringLiteral("label"), type.label},
                                 {QStringLiteral("icon"), type.icon},
                                 {QStringLiteral("count"), type.count}};
                if (type.kind == RecordTree::TypeWithUsersNode)
                    node.insert(QStringLiteral("users"), users);
                types.append(node);
            }
            devices.append(QJsonObject{{QStringLiteral("serial"), device.serialNumber},
                                       {QStringLiteral("label"), device.displayName},
                                       {QStringLiteral("model"), device.modelCode},
                                       {QStringLiteral("branchCode"), device.branchCode},
                                       {QStringLiteral("types"), types}});
        }
        return devices;
    }
};

KZ_REGISTER_CLI_COMMAND(TreeCommand)
