/*
 * Shared plumbing for the kelvo-cli subcommands. A registry collects a factory from each command
 * and builds a fresh set sorted by name. The base class helpers parse a command's arguments, open
 * the record store and check a stored device or a check-type code. Each helper reports failure by
 * returning false after writing one line, "kelvo-cli NAME: ...", on err, and the caller turns that
 * false into an exit code. A file-local flag records whether --data-dir chose this run's
 * directory, and storeFailure replaces any store error with the unreachable-server line while the
 * server store does not answer.
 */
#include "cli/CliCommand.h"

#include "db/DbOperator.h"
#include "records/CheckType.h"

#include <algorithm>

namespace {
// File-local and false until setDataDirOverridden is called; dataDirOverridden only reads it.
bool overridden = false;
} // namespace

// Scans args only up to "--" for a long option whose name before any '=' matches, and returns it
// without its value: name "colour" with args {"--colour=red"} gives "--colour". When none matches,
// the name is taken as a short option, so "x" from "-xy" gives "-x".
QString cli::optionAsTyped(const QString &name, const QStringList &args)
{
    for (const QString &arg : args) {
        // Everything after "--" is positional, so the unknown option cannot be there.
        if (arg == QLatin1String("--"))
            break;
        // Only the part before '=' is compared, so "--colour=red" matches "colour"; the returned
        // text drops the value.
        if (arg.startsWith(QLatin1String("--")) && arg.mid(2).section(QLatin1Char('='), 0, 0) == name)
            return arg.section(QLatin1Char('='), 0, 0);
    }
    // A short option, or one of several run together ("-xy").
    return QLatin1Char('-') + name;
}

QString cli::serverUnreachable()
{
    return QStringLiteral("The record server cannot be reached");
}

QString cli::storeFailure(const QString &why)
{
    const DbOperator *db = DbSingleton();
    // While the store is on a server that no longer answers, the unreachable line is returned
    // whatever why says.
    return db->isOnServer() && !db->serverReachable() ? serverUnreachable() : why;
}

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
    // A function-local static is built on its first call, so registrars that run during static
    // initialization of other source files can add to it whatever order those files initialize in.
    static CliCommandRegistry registry;
    return registry;
}

std::vector<std::unique_ptr<CliCommand>> CliCommandRegistry::create() const
{
    std::vector<std::unique_ptr<CliCommand>> commands;
    // Each call makes new instances, owned by the caller.
    for (const auto &factory : factories)
        commands.push_back(factory());
    // Sorting by name makes the order independent of the order in which the registrars ran.
    std::sort(commands.begin(), commands.end(),
              [](const std::unique_ptr<CliCommand> &a, const std::unique_ptr<CliCommand> &b) {
                  return a->name() < b->name();
              });
    return commands;
}

bool CliCommand::parseArguments(QCommandLineParser &parser, const QStringList &args, QTextStream &err,
                                int maxPositionals) const
{
    QString rejected;
    // QCommandLineParser takes the first element as the program name, so a name is put in front of
    // args.
    if (!parser.parse(QStringList{QStringLiteral("kelvo-cli")} + args)) {
        const QStringList unknown = parser.unknownOptionNames();
        // An unknown option is named as the user typed it; other parser errors, such as an option
        // missing its value, keep the parser's own text.
        rejected = unknown.isEmpty()
                       ? parser.errorText()
                       : QStringLiteral("unexpected argument ") + cli::optionAsTyped(unknown.first(), args);
    } else if (parser.positionalArguments().size() > maxPositionals) {
        // The first argument beyond the limit is named: with the default limit of 0, that is the
        // first plain argument.
        rejected = QStringLiteral("unexpected argument ") + parser.positionalArguments().at(maxPositionals);
    } else {
        return true;
    }
    // The parser's own reasons begin with a capital; here they follow a colon.
    if (!rejected.isEmpty())
        rejected[0] = rejected[0].toLower();
    // One line naming the fault, then the full synopsis, so the user sees the valid forms.
    err << "kelvo-cli " << name() << ": " << rejected << "\n" << usage() << "\n";
    return false;
}

bool CliCommand::openStore(QTextStream &err) const
{
    DbOperator *db = DbSingleton();
    if (db->openDatabase())
        return true;
    // For a server store, a failed open is reported as the server not answering rather than as a
    // path.
    if (db->isOnServer())
        err << "kelvo-cli " << name() << ": " << cli::serverUnreachable() << "\n";
    else
        err << "kelvo-cli " << name() << ": cannot open the database " << db->databasePath() << "\n";
    return false;
}

bool CliCommand::openStoreWithDevice(const QString &serialNumber, QTextStream &err) const
{
    if (!openStore(err))
        return false;
    // Asked only after the store has opened.
    if (DbSingleton()->isDeviceExist(serialNumber))
        return true;
    err << "kelvo-cli " << name() << ": no device " << serialNumber << " is stored\n";
    return false;
}

bool CliCommand::checkTypeArgument(const QString &text, int *type, QTextStream &err) const
{
    // toInt sets ok to false for text that is not a number, so "abc" is refused; a number is
    // accepted only when checkTypeInfo knows the code. *type is written even when the check fails.
    bool ok = false;
    *type = text.toInt(&ok);
    if (ok && checkTypeInfo(*type))
        return true;
    err << "kelvo-cli " << name() << ": unknown check type " << text << "\n";
    return false;
}
