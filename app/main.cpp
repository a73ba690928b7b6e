#include "common/Constants.h"
#include "common/config/Config.h"
#include "common/config/LanguageChoice.h"
#include "common/config/UiLanguage.h"
#include "common/platform/AlreadyRunMessage.h"
#include "common/platform/CrashHandler.h"
#include "common/platform/DataDirLock.h"
#include "common/platform/QuitSignalWatcher.h"
#include "common/platform/SingleInstanceGuard.h"
#include "common/utility/LogHelper.h"
#include "db/DbOperator.h"
#include "device/DevInfo.h"
#include "device/hid/WireLog.h"
#include "presentation/FontSubstitutes.h"
#include "res/ResourceInit.h"
#include "sync/DataDirMoveJournal.h"
#include "sync/SyncWorkCopy.h"
#include "ui/MainWindow.h"
#include "ui/NoticeBox.h"
#include "ui/ScreenFit.h"
#include "ui/SetDataDirDlg.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTranslator>

namespace {

void loadFonts()
{
    const QStringList missing = FontSubstitutes::install();
    if (!missing.isEmpty())
        qDebug() << "[ERR] fonts not installed:" << missing.join(QStringLiteral(", "));
}

// Loads the configuration on first use. The translator must outlive the event loop.
void installTranslation(QTranslator &translator)
{
    const LanguageChoice choice = LanguageChoice::choose(*CfgSingleton(), QLocale::system().language());
    setUiLanguage(choice.language);
    if (QFile::exists(choice.translationFile) &&
        translator.load(choice.translationFile, QString(), QString(), QString()))
        QCoreApplication::installTranslator(&translator);
}

void applyStyleSheet(QApplication &app)
{
    QFile file(QStringLiteral(":/res/qss/qsstest.qss"));
    if (file.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(file.readAll()));
}

// Failure is reported and start-up goes on: the settings then simply stay in memory.
void ensureDataLocation()
{
    const QString location = Config::appLocalDataDir();
    if (QDir().mkpath(location))
        return;
    NoticeBox::show(QMessageBox::Critical, QCoreApplication::translate("main", "Permission denied"),
                    QCoreApplication::translate("main", "Please relaunch the software with administrator privileges"),
                    QStringLiteral("OK"));
    qDebug().noquote() << QStringLiteral("permission denied") << location;
}

void writeStartLog()
{
    const QString dataDir = CfgSingleton()->getDataDir();
    // The log of this run lives in the data directory it starts with.
    LogSingleton()->setFile(LogHelper::fileIn(dataDir));
    LogSingleton()->writeLog(QStringLiteral("Kelvo Zevuvuz start."));
    LogSingleton()->writeLog(QStringLiteral("Data dir:") + dataDir);
    LogSingleton()->writeLog(QStringLiteral("Data dir exists : ") + QString::number(QDir(dataDir).exists() ? 1 : 0));
}

// The program still starts without its records (the data directory can be set anew); the
// user is told why the window is empty.
void openRecordStore()
{
    DbSingleton()->setDataDirectory(CfgSingleton()->getDataDir());
    if (DbSingleton()->openDatabase())
        return;
    const QString path = QDir::toNativeSeparators(DbSingleton()->databasePath());
    LogSingleton()->writeLog(QStringLiteral("Database could not be opened: ") + path);
    NoticeBox::show(QMessageBox::Critical, QCoreApplication::translate("main", "Records unavailable"),
                    QCoreApplication::translate("main", "The record database %1 could not be opened.").arg(path),
                    QStringLiteral("OK"));
}

} // namespace

int main(int argc, char *argv[])
{
    // The scaling policy is read when the application object is made.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling, false);

    QApplication app(argc, argv);
    app.setApplicationName(QString::fromLatin1(kz::ApplicationName));
    app.setApplicationVersion(QStringLiteral(KZ_VERSION_TEXT));
    const SingleInstanceGuard instanceGuard(Config::appLocalDataDir());

    // DEVINFO travels in queued signals between the device threads and the windows; it is
    // registered before any device object exists.
    registerDeviceMetaTypes();

    CrashHandler::install(QCoreApplication::applicationDirPath(), Config::appLocalDataDir());
    // Lets the start-up tests check the crash report end to end; see README.md.
    if (qEnvironmentVariableIsSet("KELVO_CRASH_TEST"))
        CrashHandler::crashOnPurpose(qgetenv("KELVO_CRASH_TEST"));

    initKzResources();
    loadFonts();
    QTranslator translator;
    installTranslation(translator);

    const AlreadyRunMessage alreadyRun;
    if (instanceGuard.isAnotherRunning()) {
        NoticeBox::show(QMessageBox::Information, alreadyRun.title, alreadyRun.text, AlreadyRunMessage::okText());
        return 0;
    }
    // Without the strategies every download of the device layer ends at once, unsuccessful.

    // From here on a stop request waits for the event loop and ends it normally.
    QuitSignalWatcher quitSignals;
    QObject::connect(&quitSignals, &QuitSignalWatcher::quitRequested, &app, &QCoreApplication::quit);

    applyStyleSheet(app);
    // Every window and dialog opens inside the screen's available area.
    ScreenFit::install();
    ensureDataLocation();
    // Held until the program ends: no kelvo-cli move of the data directory runs meanwhile. A move
    // cut off earlier is settled first, and the data are where it left them.
    QString dataDir = CfgSingleton()->getDataDir();
    QString settledNote;
    QString settleError;
    if (!DataDirMoveJournal::settle(&dataDir, &settledNote, &settleError)) {
        NoticeBox::show(
            QMessageBox::Critical, QCoreApplication::translate("main", "Records unavailable"),
            QCoreApplication::translate("main", "The data directory cannot be used now: %1").arg(settleError),
            QStringLiteral("OK"));
        return 1;
    }
    CfgSingleton()->setDataDir(dataDir);
    writeStartLog();
    if (!settledNote.isEmpty())
        LogSingleton()->writeLog(settledNote);
    // Copies of download folders that killed "kelvo-cli sync" runs left in the data directory.
    const int staleCopies = SyncWorkCopy::removeStale(CfgSingleton()->getDataDir());
    if (staleCopies > 0)
        LogSingleton()->writeLog(QStringLiteral("Removed %1 stale sync work copies.").arg(staleCopies));
    // No record database yet: the first use, where the data directory is chosen and earlier
    // device folders can be taken in before the window opens.
    const bool firstUse = !QFileInfo::exists(CfgSingleton()->getDataDir() + QLatin1Char('/') + kz::DbFileName);

    MainWindow *window = nullptr;
    const auto openWindow = [&window] {
        if (window)
            return;
        // The first-use dialog may have chosen another data directory: that one is held now.
        QString chosen = CfgSingleton()->getDataDir();
        QString note;
        QString error;
        if (chosen != DataDirLock::process().directory()) {
            if (DataDirMoveJournal::settle(&chosen, &note, &error))
                CfgSingleton()->setDataDir(chosen);
            const QString line = error.isEmpty() ? note : error;
            if (!line.isEmpty())
                LogSingleton()->writeLog(line);
        }
        openRecordStore();
        if (CfgSingleton()->getWireLog())
            WireLog::instance().start(WireLog::fileIn(CfgSingleton()->getDataDir()));
        DownloadOptions options;
        options.dataDirectory = CfgSingleton()->getDataDir();
        options.chineseEdition = CfgSingleton()->isChineseEdition();
        options.archiveLimit = qint64(CfgSingleton()->getArchiveLimitMiB()) * 1024 * 1024;
        window = new MainWindow(options);
        window->show();
    };
    SetDataDirDlg *firstUseDialog = nullptr;
    if (firstUse) {
        firstUseDialog = new SetDataDirDlg;
        QObject::connect(firstUseDialog, &SetDataDirDlg::done, &app, openWindow);
        // Closing it without a choice keeps the data directory as it is.
        QObject::connect(firstUseDialog, &QDialog::rejected, &app, openWindow);
        firstUseDialog->show();
    } else {
        openWindow();
    }
    const int code = app.exec();

    if (!CfgSingleton()->saveConfig())
        LogSingleton()->writeLog(QStringLiteral("Settings could not be saved to ") + Config::settingsFile());
    qDebug().noquote() << QStringLiteral("CfgSingleton.getDataDir() : ") + CfgSingleton()->getDataDir();
    delete window;
    delete firstUseDialog;
    return code;
}
