#pragma once
// Source files of the older products, written for the tests line by line in their code pages through iconv
// (not through the program's own codec), and a ConvertProgress that records what the window would show.

#include "wordbook/WordBookConverter.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <iconv.h>

namespace varnix::test {

// The bytes of a text in an iconv code page ("CP949", "UTF-8", "UTF-16LE", …); empty when it does not fit.
inline QByteArray inCodePage(const char *codePage, const QString &text) {
    const QByteArray utf8 = text.toUtf8();
    iconv_t cd = iconv_open(codePage, "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    QByteArray out(utf8.size() * 4 + 16, '\0');
    char *in = const_cast<char *>(utf8.constData());
    size_t inLeft = size_t(utf8.size());
    char *dst = out.data();
    size_t outLeft = size_t(out.size());
    const size_t r = iconv(cd, &in, &inLeft, &dst, &outLeft);
    iconv(cd, nullptr, nullptr, &dst, &outLeft);
    iconv_close(cd);
    if (r == size_t(-1))
        return {};
    out.truncate(out.size() - qsizetype(outLeft));
    return out;
}

struct SourceLine {
    const char *codePage;
    QString text;
};

// Lines in their code pages, CR LF after each.
inline QByteArray sourceFile(const QList<SourceLine> &lines) {
    QByteArray out;
    for (const SourceLine &line : lines) {
        out += inCodePage(line.codePage, line.text);
        out += "\r\n";
    }
    return out;
}

class RecordingProgress : public ConvertProgress {
public:
    QStringList generated; // the generated-files list as the window shows it
    QStringList lastLines; // the progress box
    int starts = 0;

    void conversionStarted() override {
        ++starts;
        generated.clear();
    }
    void fileStarted(const QString &outputName) override {
        generated.append(outputName);
        lastLines.clear();
    }
    void fileWritten(const QStringList &lines) override { lastLines = lines; }
};

} // namespace varnix::test
