/*
 * Checks createDir: a nested path is made together with its missing parents, and a second call on
 * it passes quietly. When a regular file already stands at the path, the file is left as it is and
 * the call only logs one critical message naming the path.
 */
#include "common/utility/FileUtil.h"

#include <QtTest>

class TestFileUtil : public QObject
{
    Q_OBJECT
private:
    // The scratch folder lives as long as the test object, so the paths made here never meet those
    // of another run.
    QTemporaryDir dir;

private slots:
    void createsMissingParents()
    {
        const QString path = dir.filePath("a/b/c");
        createDir(path);
        QVERIFY(QFileInfo(path).isDir());
        createDir(path); // an existing directory is left alone, silently
    }

    void regularFileInTheWayIsTraced()
    {
        const QString path = dir.filePath("plain.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // "[ERR]" directly followed by "[0x<8 hex digits>][<source file>][<line>]", then the items.
        QTest::ignoreMessage(
            QtCriticalMsg,
            QRegularExpression("^\\[ERR\\]\\[0x[0-9A-F]{8}\\]\\[[^\\]]*FileUtil\\.cpp\\]\\[\\d+\\] create dir, " +
                               QRegularExpression::escape(path) + "$"));
        createDir(path);
        // The failed call neither replaces the file nor throws. The critical message matched above
        // is its only trace.
        QVERIFY(QFileInfo(path).isFile());
    }
};

QTEST_GUILESS_MAIN(TestFileUtil)
#include "tst_fileutil.moc"
