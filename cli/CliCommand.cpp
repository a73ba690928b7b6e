#include "cli/CliCommand.h"

#include "db/DbOperator.h"
#include "records/CheckType.h"

#include <algorithm>

namespace {
bool overridden = false;
} // namespace

bool cli::dataDirOverridden()
{
    return overridden;
}

void cli::setDataDirOverridden(bool value)
{
    overridden = value;
}

CliCommandRegistry &CliCommandRegistry::instance()
{
    static CliCommandRegistry registry;
    return registry;
}

std::vector<std::unique_ptr<CliCommand>> CliCommandRegistry::create() const
{
    std::vector<std::unique_ptr<CliCommand>> commands;
    for (const auto &factory : factories)
        commands.push_back(factory());
    std::sort(commands.begin(), commands.end(),
              [](const std::unique_ptr<CliCommand> &a, const std::unique_ptr<CliCommand> &b) {
                  return a->name() < b->name();
              });
    return commands;
}

bool CliCommand::openStore(QTextStream &err) const
{
    DbOperator *db = DbSingleton();
    if (db->openDatabase())
        return true;
    err << "kelvo-cli " << name() << ": cannot open the database " << db->databasePath() << "\n";
    return false;
}

bool CliCommand::openStoreWithDevice(const QString &serialNumber, QTextStream &err) const
{
    if (!openStore(err))
        return false;
    if (DbSingleton()->isDeviceExist(serialNumber))
        return true;
    err << "kelvo-cli " << name() << ": no device " << serialNumber << " is stored\n";
    return false;
}

bool CliCommand::checkTypeArgument(const QString &text, int *type, QTextStream &err) const
{
    bool ok = false;
    *type = text.toInt(&ok);
    if (ok && checkTypeInfo(*type))
        return true;
    err << "kelvo-cli " << name() << ": unknown check type " << text << "\n";
    return false;
}
