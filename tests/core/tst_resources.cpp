/*
 * Checks the compiled-in resources once initKzResources has registered them. Every listed image
 * must decode to at least 24×24, a few must render as 32×32 icons, each stylesheet must exist and
 * contain a brace, and each translation file must load and translate the already-running text.
 * QTEST_MAIN is used because icons need a GUI application.
 */
#include "common/platform/AlreadyRunMessage.h"
#include "res/ResourceInit.h"

#include <QIcon>
#include <QImage>
#include <QTranslator>
#include <QtTest>

class TestResources : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before every other slot, so all resource paths below resolve.
    void initTestCase() { initKzResources(); }

    void imagesLoad_data()
    {
        QTest::addColumn<QString>("path");
        // Both the "://" and ":/" forms name the resource root, and both forms are used by the
        // application, so both are listed as written.
        const char *paths[] = {
            "://kelvo",
            "://res/logo/kelvo_logo_simple.png",
            "://res/logo/nostrel_logo2.png",
            "://res/logo_sorvan.png",
            "://res/node_multitest.png",
            "://res/rd70.png",
            "://res/travix_ex.png",
            ":/ecgDiff",
            ":/exlead1",
            ":/exlead2",
            ":/exlead3",
            ":/exlead4",
            ":/exlead5",
            ":/exlead6",
            ":/happy",
            ":/lead1",
            ":/lead2",
            ":/lead3",
            ":/lead4",
            ":/leadLumo",
            ":/lettle_quillon_logo",
            ":/nodata",
            ":/podHistory",
            ":/remove1",
            ":/res/chk_unchkecked.png",
            ":/res/chk_checked.png",
            ":/review1",
            ":/rollerBlue",
            ":/rollerGreen",
            ":/sad",
            ":/time",
            ":/timeDiff",
            ":/treeDaily",
            ":/treeEcg",
            ":/treeGlucose",
            ":/treeNibp",
            ":/treeOffline",
            ":/treeOnline",
            ":/treeOxi",
            ":/treePedo",
            ":/treeSlm",
            ":/treeTemp",
            ":/user",
            ":/usera2",
            ":/userb2",
            ":/voice1",
            ":/xdumper",
        };
        for (const char *path : paths)
            QTest::newRow(path) << QString::fromLatin1(path);
    }

    void imagesLoad()
    {
        QFETCH(QString, path);
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        // An image that decodes but is smaller than 24 pixels either way also fails.
        QVERIFY(image.width() >= 24 && image.height() >= 24);
    }

    void iconsRender()
    {
        for (const char *path : {":/treeOnline", ":/user", "://res/node_multitest.png"}) {
            const QIcon icon{QString::fromLatin1(path)};
            // The pixmap is null when the resource cannot be read or decoded.
            QVERIFY2(!icon.pixmap(32, 32).isNull(), path);
        }
    }

    void styleSheetsPresent_data()
    {
        QTest::addColumn<QString>("path");
        for (const char *name : {"qsstest", "mainwindow", "listwidget-mainwindow", "sync", "analyse", "reportviewer"})
            QTest::newRow(name) << QString(":/res/qss/%1.qss").arg(name);
    }

    void styleSheetsPresent()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A brace is the least sign of a stylesheet rule, so an empty or wrong file fails.
        QVERIFY(file.readAll().contains('{'));
    }

    void translationsCompiled_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("english") << "english"
                                 << "Kelvo Zevuvuz Pro is already running...";
        QTest::newRow("france") << "france"
                                << "Kelvo Zevuvuz Pro est déjà en cours d'exécution...";
        QTest::newRow("german") << "german"
                                << "Kelvo Zevuvuz Pro wird bereits ausgeführt...";
        QTest::newRow("italy") << "italy"
                               << "Kelvo Zevuvuz Pro è già in esecuzione...";
        QTest::newRow("spain") << "spain"
                               << "Kelvo Zevuvuz Pro ya se está ejecutando...";
    }

    void translationsCompiled()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        const QString path = "://translations/" + name + ".qm";
        // The single- and double-slash forms must reach the same compiled file.
        QVERIFY(QFile::exists(":/translations/" + name + ".qm"));
        QVERIFY(QFile::exists(path));
        QTranslator translator;
        // Loaded from the resource path as given, without searching other folders.
        QVERIFY(translator.load(path, QString(), QString(), QString()));
        // The translator is installed only for the compare, and the message is built after it so
        // that its text goes through the translator.
        QCoreApplication::installTranslator(&translator);
        QCOMPARE(AlreadyRunMessage().text, text);
        // The translator is removed before it leaves scope, so the next row starts from the source
        // strings again.
        QCoreApplication::removeTranslator(&translator);
    }
};

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
