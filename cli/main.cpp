#include "cli/CliCommand.h"
#include "common/Constants.h"
#include "common/config/Config.h"
#include "common/config/LanguageChoice.h"
#include "common/config/UiLanguage.h"
#include "common/utility/LogHelper.h"
#include "db/DbOperator.h"
#include "db/ServerUrl.h"
#include "device/hid/WireLog.h"
#include "res/ResourceInit.h"
#include "sync/DataDirMoveJournal.h"
#include "sync/SyncWorkCopy.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTranslator>

#include <cstring>
#include <memory>

namespace {

void printHelp(QTextStream &out, const std::vector<std::unique_ptr<CliCommand>> &commands)
{
    out << "Usage: kelvo-cli [--data-dir DIR] [--store URL] <command> [options]\n"
           "       kelvo-cli --help | --version | help <command>\n\n"
           "Global options:\n"
           "  --data-dir DIR   use DIR as the data directory for this run (config.ini is not changed)\n"
           "  --wire-log       log every report exchanged with a monitor in wire.log of the data directory\n"
           "                   (as config.ini's wireLog=true does)\n"
           "  --store URL      keep the records on a PostgreSQL server for this run\n"
           "                   (postgresql://user@host:port/database; the password in ~/.pgpass);\n"
           "                   the data directory still holds the files\n\n"
           "Commands:\n";
    for (const auto &command : commands)
        out << "  " << command->name().leftJustified(12) << " " << command->summary() << "\n";
}

// Commands that paint (reports) need fonts and images, that is a QGuiApplication; it never shows
// a window, so it runs on the offscreen platform unless one is chosen.
bool paints(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "report") == 0 || std::strcmp(argv[i], "holter") == 0 ||
            std::strcmp(argv[i], "trend") == 0)
            return true;
    }
    return false;
}

// Commands that work on the SQLite file of the data directory itself; on a server store they
// would copy, check or move a file that does not hold the records.
bool needsStoreFile(const QString &command, const QStringList &args)
{
    static const char *const FileCommands[] = {"backup", "restore", "support-bundle", "maintain", "rebuild"};
    for (const char *file : FileCommands) {
        if (command == QLatin1String(file))
            return true;
    }
    return command == QLatin1String("data-dir") && !args.filter(QRegularExpression("^--move(=|$)")).isEmpty();
}

// The shown texts (record labels, CSV headers, reports, messages) in the language of the
// window, as config.ini sets it; the translator must outlive the command.
void installTranslation(QTranslator &translator)
{
    initKzResources();
    const LanguageChoice choice = LanguageChoice::of(*CfgSingleton(), QLocale::system().language());
    setUiLanguage(choice.language);
    if (translator.load(choice.translationFile, QString(), QString(), QString()))
        QCoreApplication::installTranslator(&translator);
}

} // namespace

int main(int argc, char *argv[])
{
    // Developer traces of the core (settings file, log size) would mix with the command's own
    // output; QT_LOGGING_RULES="default.debug=true" brings them back.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    std::unique_ptr<QCoreApplication> application;
    if (paints(argc, argv)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication &app = *application;
    app.setApplicationName(QString::fromLatin1(kz::ApplicationName));
    app.setApplicationVersion(QStringLiteral(KZ_VERSION_TEXT));

    QTextStream out(stdout);
    QTextStream err(stderr);
    const auto commands = CliCommandRegistry::instance().create();

    // The global options come before the command; everything from the command's name on is the
    // command's own.
    QCommandLineParser parser;
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    parser.addOptions({{QStringLiteral("help"), QString()},
                       {QStringLiteral("version"), QString()},
                       {QStringLiteral("data-dir"), QString(), QStringLiteral("DIR")},
                       {QStringLiteral("wire-log"), QString()},
                       {QStringLiteral("store"), QString(), QStringLiteral("URL")}});
    const bool parsed = parser.parse(app.arguments());
    if (parsed && parser.isSet(QStringLiteral("help"))) {
        printHelp(out, commands);
        return cli::Ok;
    }
    if (parsed && parser.isSet(QStringLiteral("version"))) {
        out << "kelvo-cli " << KZ_VERSION_TEXT << "\n";
        return cli::Ok;
    }
    const QString dataDir = parser.value(QStringLiteral("data-dir"));
    if (!parsed || (parser.isSet(QStringLiteral("data-dir")) && dataDir.isEmpty())) {
        const QStringList unknown = parser.unknownOptionNames();
        err << "kelvo-cli: unknown or incomplete option "
            << (unknown.isEmpty()
                    ? (parsed || !app.arguments().contains(QStringLiteral("--store")) ? QStringLiteral("--data-dir")
                                                                                      : QStringLiteral("--store"))
                    : cli::optionAsTyped(unknown.first(), app.arguments().mid(1)))
            << " (see kelvo-cli --help)\n";
        return cli::UsageError;
    }
    const QString storeUrl = parser.value(QStringLiteral("store"));
    if (parser.isSet(QStringLiteral("store")) && !ServerUrl::isServerUrl(storeUrl)) {
        err << "kelvo-cli: --store expects a server URL (postgresql://user@host:port/database)\n";
        return cli::UsageError;
    }
    QStringList args = parser.positionalArguments();
    if (args.isEmpty()) {
        printHelp(err, commands);
        return cli::UsageError;
    }

    const QString name = args.takeFirst();
    if (name == QLatin1String("help")) {
        if (args.isEmpty()) {
            printHelp(out, commands);
            return cli::Ok;
        }
        for (const auto &command : commands) {
            if (command->name() == args.first()) {
                out << command->usage() << "\n";
                return cli::Ok;
            }
        }
        err << "kelvo-cli: unknown command " << args.first() << " (see kelvo-cli --help)\n";
        return cli::UsageError;
    }
    for (const auto &command : commands) {
        if (command->name() != name)
            continue;
        // "kelvo-cli records --help" is what people type; every command answers it the same way
        // (but not to a "--help" after "--", which is a plain argument).
        if (args.mid(0, args.indexOf(QStringLiteral("--"))).contains(QLatin1String("--help"))) {
            out << command->usage() << "\n";
            return cli::Ok;
        }
        if (!storeUrl.isEmpty() && needsStoreFile(name, args)) {
            err << "kelvo-cli " << name
                << ": works on the database file of the data directory, not on a server store\n";
            return cli::Failure;
        }
        if (!dataDir.isEmpty()) {
            if (QFileInfo(dataDir).exists() && !QFileInfo(dataDir).isDir()) {
                err << "kelvo-cli: " << dataDir << " is not a directory\n";
                return cli::Failure;
            }
            overrideDataDir(dataDir);
            cli::setDataDirOverridden(true);
            if (!QFileInfo(dataDir).isDir()) {
                err << "kelvo-cli: cannot create the data directory " << dataDir << "\n";
                return cli::Failure;
            }
        }
        QTranslator translator;
        installTranslation(translator);
        // Held for the whole command: no move of the data directory runs meanwhile. A move cut off
        // earlier is settled first, and the data are where it left them.
        QString dataDirInUse = CfgSingleton()->getDataDir();
        QString note;
        QString error;
        if (!DataDirMoveJournal::settle(&dataDirInUse, &note, &error)) {
            err << "kelvo-cli: " << error << "\n";
            return cli::Failure;
        }
        CfgSingleton()->setDataDir(dataDirInUse);
        // The log of this run: in the data directory in use, made with its first line.
        LogSingleton()->setFile(LogHelper::fileIn(dataDirInUse));
        if (CfgSingleton()->getWireLog() || parser.isSet(QStringLiteral("wire-log")))
            WireLog::instance().start(WireLog::fileIn(dataDirInUse));
        if (!note.isEmpty()) {
            err << "kelvo-cli: " << note << "\n";
            LogSingleton()->writeLog(note);
        }
        // The record store opens the database of the data directory of this run.
        DbSingleton()->setDataDirectory(CfgSingleton()->getDataDir());
        if (!storeUrl.isEmpty()) {
            // Or on the server: reached once now, so that a server that is down is said in one line.
            DbSingleton()->setServerUrl(storeUrl);
            if (!DbSingleton()->openDatabase()) {
                err << "kelvo-cli " << name << ": " << cli::serverUnreachable() << "\n";
                return cli::Failure;
            }
        }
        // Copies of download folders that killed "sync" runs left in the data directory.
        SyncWorkCopy::removeStale(CfgSingleton()->getDataDir());
        return command->run(args, out, err);
    }
    err << "kelvo-cli: unknown command " << name << " (see kelvo-cli --help)\n";
    return cli::UsageError;
}
