#include "app/Config.h"
#include "common/Constants.h"
#include "common/utility/LogHelper.h"
#include "res/ResourceInit.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QString::fromLatin1(kz::ApplicationName));
    initKzResources();
    LogSingleton()->writeLog(QStringLiteral("Kelvo Zevuvuz start."));
    LogSingleton()->writeLog(QStringLiteral("Data dir:") + CfgSingleton()->getDataDir());
    LogSingleton()->writeLog(QStringLiteral("Data dir exists : ") + QString::number(QDir(CfgSingleton()->getDataDir()).exists() ? 1 : 0));
    QMainWindow window;
    window.show();
    const int code = app.exec();
    CfgSingleton()->saveConfig();
    return code;
}
