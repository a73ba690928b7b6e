#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <memory>
#include <vector>

// Exit codes of kelvo-cli.
namespace cli {
constexpr int Ok = 0;
constexpr int Failure = 1;
constexpr int UsageError = 2;

// Whether --data-dir chose the data directory of this run (set by main before run()).
bool dataDirOverridden();
void setDataDirOverridden(bool value);

// The one line for a server store that does not answer.
QString serverUnreachable();
// Why a command that used the record store failed: that line when the store is on a server that
// no longer answers (stopped or cut off midway), why otherwise.
QString storeFailure(const QString &why);

// An unknown option of QCommandLineParser::unknownOptionNames() as it was typed ("--colour").
QString optionAsTyped(const QString &name, const QStringList &args);
} // namespace cli

// One subcommand of kelvo-cli: a thin front over the core libraries. The global options
// (--data-dir) are already applied when run() is called; args holds what follows the name.
class CliCommand
{
public:
    virtual ~CliCommand() = default;
    virtual QString name() const = 0;
    virtual QString summary() const = 0; // one line for --help
    virtual QString usage() const = 0;   // the full synopsis for "kelvo-cli help NAME"
    virtual int run(const QStringList &args, QTextStream &out, QTextStream &err) = 0;

protected:
    // Reads args, what follows the command's name, into parser, which holds the command's
    // options; at most maxPositionals plain arguments are taken. False, after one line naming
    // what is wrong and the synopsis on err, for an unknown option, an option without its value
    // or an argument too many: a usage error.
    bool parseArguments(QCommandLineParser &parser, const QStringList &args, QTextStream &err,
                        int maxPositionals = 0) const;
    // Opens the record store; false after one line on err ("kelvo-cli NAME: cannot open ...").
    bool openStore(QTextStream &err) const;
    // The same, and the device must be stored ("kelvo-cli NAME: no device SN is stored").
    bool openStoreWithDevice(const QString &serialNumber, QTextStream &err) const;
    // A --type value: the code of one check type; false after one line on err otherwise.
    bool checkTypeArgument(const QString &text, int *type, QTextStream &err) const;
};

// Subcommands register themselves from their own source file with KZ_REGISTER_CLI_COMMAND.
class CliCommandRegistry
{
public:
    using Factory = std::function<std::unique_ptr<CliCommand>()>;
    static CliCommandRegistry &instance();
    void add(Factory factory) { factories.push_back(std::move(factory)); }
    std::vector<std::unique_ptr<CliCommand>> create() const;

private:
    std::vector<Factory> factories;
};

template <typename T> struct CliCommandRegistrar
{
    CliCommandRegistrar()
    {
        CliCommandRegistry::instance().add([] { return std::unique_ptr<CliCommand>(new T); });
    }
};

#define KZ_REGISTER_CLI_COMMAND(Class) static CliCommandRegistrar<Class> kzCliRegistrar##Class;
