// kelvo-devsim: writes device image folders for the simulated monitors (see docs/simulator.md).
#include "ImageGenerator.h"
#include "Rd70ImageMaker.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace {
// Usage errors end with 2 and a failed make ends with 1, so scripts can tell the two apart.
enum ExitCode
{
    Ok = 0,
    Failure = 1,
    UsageError = 2
};

// An option that is not given leaves *out at its default and counts as success. A bad value sets
// *error, leaves *out unchanged and returns false.
bool readInt(const QCommandLineParser &parser, const QString &name, int low, int high, int *out, QString *error)
{
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    if (!ok || value < low || value > high) {
        *error = QStringLiteral("--%1 must be a number from %2 to %3").arg(name).arg(low).arg(high);
        return false;
    }
    *out = value;
    return true;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("kelvo-devsim");
    // make-rd70 is dispatched before any parsing because its options differ; mid(2) drops the
    // program name and the subcommand.
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QLatin1String("make-rd70"))
        return runMakeRd70(app.arguments().mid(2));
    QTextStream out(stdout);
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Writes a device image folder for the simulated monitors.\n\n"
        "  kelvo-devsim make --model CODE --serial SN --out DIR [--users N] [--records N]\n"
        "                    [--holter-minutes M] [--seed S] [--branch-code TEXT] [--replace]");
    parser.addHelpOption();
    parser.addPositionalArgument("command", "make");
    parser.addOptions({
        {"model", "Model (device type) code.", "CODE"},
        {"serial", "Serial number, 1 to 12 characters.", "SN"},
        {"out", "Image folder to write (created; must be empty).", "DIR"},
        {"users", "Users in usr.dat and xusr.dat (default 2).", "N"},
        {"records", "Records per list file (default 5).", "N"},
        {"holter-minutes", "Length of the Holter recording (default 30, 0 for none).", "M"},
        {"seed", "Seed; the same seed gives the same image (default 1).", "S"},
        {"branch-code", "Branch code the monitor reports (default 13050001).", "TEXT"},
        {"sw-major", "Software version, major part (default 1).", "N"},
        {"sw-minor", "Software version, minor part (default 0).", "N"},
        {"replace", "Empty DIR first when it holds an earlier image."},
    });
    // Not process(): it ends a bad command line with the failure code, which is kept for a
    // make that went wrong.
    if (!parser.parse(app.arguments())) {
        err << "kelvo-devsim make: " << parser.errorText() << "\n";
        return UsageError;
    }
    if (parser.isSet("help")) {
        out << parser.helpText();
        return Ok;
    }

    const QStringList positional = parser.positionalArguments();
    // Exactly one positional argument, "make", is accepted; anything else is a usage error.
    if (positional.size() != 1 || positional.first() != "make") {
        err << "usage: kelvo-devsim make --model CODE --serial SN --out DIR [options] (see --help)\n";
        return UsageError;
    }
    // The other options have defaults in ImageOptions, but these three have none.
    if (!parser.isSet("model") || !parser.isSet("serial") || !parser.isSet("out")) {
        err << "kelvo-devsim make: --model, --serial and --out are required\n";
        return UsageError;
    }

    ImageOptions options;
    QString error;
    bool seedOk = true;
    // The seed is read first, but its error is reported only after the range checks. When the seed
    // is bad, its message is printed even if a range check failed too.
    if (parser.isSet("seed"))
        options.seed = parser.value("seed").toULongLong(&seedOk);
    // The chain stops at the first bad option, so only that option's range error is set.
    if (!readInt(parser, "model", 0, 255, &options.model, &error) ||
        !readInt(parser, "users", 0, 200, &options.users, &error) ||
        !readInt(parser, "records", 0, 10000, &options.records, &error) ||
        !readInt(parser, "holter-minutes", 0, 1440, &options.holterMinutes, &error) ||
        !readInt(parser, "sw-major", 0, 255, &options.swMajor, &error) ||
        !readInt(parser, "sw-minor", 0, 255, &options.swMinor, &error) || !seedOk) {
        err << "kelvo-devsim make: " << (seedOk ? error : QStringLiteral("--seed must be a number")) << "\n";
        return UsageError;
    }
    // Serial, folder and branch code are taken as given; nothing here checks their length or
    // content.
    options.serial = parser.value("serial");
    options.outDir = parser.value("out");
    if (parser.isSet("branch-code"))
        options.branchCode = parser.value("branch-code");
    options.replace = parser.isSet("replace");

    ImageGenerator generator(options);
    if (!generator.generate()) {
        err << "kelvo-devsim make: " << generator.errorString() << "\n";
        return Failure;
    }
    // The count is the length of the generator's list of written device files.
    out << "Wrote " << generator.deviceFiles().size() << " device files to " << options.outDir << "\n";
    return Ok;
}
