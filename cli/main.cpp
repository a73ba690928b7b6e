#include "app/Config.h"
#include "common/Constants.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    app.setApplicationName(QString::fromLatin1(kz::ApplicationName));
    QTextStream(stdout) << "kelvo-cli " << KZ_VERSION_TEXT << "\n";
    return 0;
}
