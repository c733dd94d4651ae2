#pragma once
// Word book files written byte by byte for the tests (independently of the program's writer), and a recording
// WordBookHost.

#include "tests/support/TestFiles.h"
#include "wordbook/WordBookFile.h"
#include "wordbook/WordBookHost.h"

#include <QAbstractItemModel>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace varnix::test {

// One word line as the format writes it, fields given as they stand in the file.
inline QString wordLine(const QStringList &fields) {
    QString line;
    for (int i = 0; i < fields.size(); ++i) {
        if (i)
            line += QLatin1Char(',');
        line += QLatin1Char('"') + fields[i] + QLatin1Char('"');
    }
    return line;
}

// A word book file of a header and word lines (each given as its seven file fields), CR LF after every line.
inline bool writeBook(const QString &folder, const QString &fileName, const QString &title, const QString &group,
                      const QList<QStringList> &words, const QString &soundFolder = QString()) {
    QString text =
        title + QStringLiteral("\r\n") + group + QStringLiteral("\r\n") + soundFolder + QStringLiteral("\r\n");
    for (const QStringList &w : words)
        text += wordLine(w) + QStringLiteral("\r\n");
    return writeBytes(folder + QLatin1Char('/') + fileName, utf16le(text));
}

// Seven fields from a foreign word and a Japanese meaning, the rest empty.
inline QStringList simpleWord(const QString &foreign, const QString &japanese, const QString &color = QString(),
                              const QString &phonetic = QString(), const QString &sound = QString()) {
    return {foreign, phonetic, QString(), japanese, QString(), sound, color};
}

// Five words "w1" … "w5" meaning "意味1" … "意味5".
inline QList<QStringList> fiveWords() {
    QList<QStringList> words;
    for (int i = 1; i <= 5; ++i)
        words.append(simpleWord(QStringLiteral("w") + QString::number(i), QStringLiteral("意味") + QString::number(i)));
    return words;
}

// Status panel 1 for a folder and its word total.
inline QString folderStatus(const QString &folder, int total) {
    return QStringLiteral("●単語帳フォルダ　") + folder + QStringLiteral("　・・・　[") + QString::number(total) +
           QLatin1Char(']');
}

// The texts of one column of a list model, row by row.
inline QStringList columnTexts(const QAbstractItemModel &model, int column) {
    QStringList out;
    for (int r = 0; r < model.rowCount(); ++r)
        out.append(model.index(r, column).data().toString());
    return out;
}

// The foreign words of a book's file on disk, in file order.
inline QStringList foreignWordsInFile(const QString &folder, const QString &fileName) {
    QStringList out;
    if (auto book = ReadWordBook(folder, fileName))
        for (const WordEntry &w : book->words)
            out.append(w.foreignWord);
    return out;
}

class RecordingHost : public WordBookHost {
public:
    struct Put {
        QString area; // "phonetic" or "hangul"
        QString text;
        Placement placement;
        bool takeFocus;
        bool operator==(const Put &) const = default;
    };
    QList<Put> puts;
    int hangulFocus = 0;
    QString status[2];

    void putPhoneticText(const QString &text, Placement placement, bool takeFocus) override {
        puts.append({QStringLiteral("phonetic"), text, placement, takeFocus});
    }
    void putHangulText(const QString &text, Placement placement, bool takeFocus) override {
        puts.append({QStringLiteral("hangul"), text, placement, takeFocus});
    }
    void focusHangulArea() override { ++hangulFocus; }
    void setStatusText(int panel, const QString &text) override {
        if (panel == 0 || panel == 1)
            status[panel] = text;
    }
};

} // namespace varnix::test
