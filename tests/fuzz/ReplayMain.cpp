// Feeds every file of the folders (or files) on the command line to the fuzz target it is
// linked with, as libFuzzer would, so that CTest replays the seed corpus and every kept crasher
// in the normal and the sanitizer builds. A folder that does not exist holds no input; no input
// at all is a failure, since it means the corpus was not made.

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

bool replay(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return false;
    }
    const QByteArray content = file.readAll();
    // A fault shows on stderr with the input that caused it.
    std::fprintf(stderr, "%s\n", qPrintable(path));
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(content.constData()), size_t(content.size()));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    LLVMFuzzerInitialize(&argc, &argv);
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        const QString root = QFile::decodeName(argv[i]);
        QStringList paths;
        if (QFileInfo(root).isFile()) {
            paths << root;
        } else {
            QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext())
                paths << it.next();
        }
        paths.sort();
        for (const QString &path : qAsConst(paths)) {
            if (!replay(path))
                return 1;
            ++count;
        }
        std::printf("%s: %d inputs\n", argv[i], int(paths.size()));
    }
    if (count == 0) {
        std::fprintf(stderr, "no input to replay\n");
        return 1;
    }
    std::printf("replayed %d inputs\n", count);
    return 0;
}
