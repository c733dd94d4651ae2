// Runs a fuzz target over every file of a corpus folder (and over a few fixed inputs), so that the suite
// replays the corpus on every build without libFuzzer.

#include <QByteArray>
#include <QDirIterator>
#include <QFile>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

int main(int argc, char *argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const QByteArray fixed[] = {QByteArray(), QByteArray("\0", 1), QByteArray("\xFF\xFE"), QByteArray("\xEF\xBB\xBF"),
                                QByteArray("\"\"\",,,#$#$0023$0041\r\n\n\r")};
    for (const QByteArray &input : fixed)
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(input.constData()), size_t(input.size()));
    int files = 0;
    QDirIterator it(QString::fromLocal8Bit(argv[1]), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray input = file.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(input.constData()), size_t(input.size()));
        ++files;
    }
    if (files == 0) {
        std::fprintf(stderr, "no corpus files in %s\n", argv[1]);
        return 1;
    }
    std::printf("replayed %d corpus files\n", files);
    return 0;
}
