#pragma once
// A word book menu for the management dialogs' tests: records the commands and answers from a script.

#include "wordbook/BookMenuCommands.h"

#include <QStringList>

namespace varnix::test {

class FakeBookMenu : public BookMenuCommands {
public:
    QStringList calls; // "rebuild", "sort", "select:<name>", "open:<name>", "close"
    WordBook book;     // the open book

    void RebuildBookMenu() override {
        calls.append(QStringLiteral("rebuild"));
        book = WordBook{};
    }
    void SortMenuByGroup() override { calls.append(QStringLiteral("sort")); }
    bool SelectBookByFileName(const QString &fileName) override {
        calls.append(QStringLiteral("select:") + fileName);
        return true;
    }
    bool OpenWordBook(const QString &fileName) override {
        calls.append(QStringLiteral("open:") + fileName);
        return true;
    }
    void CloseWordBook() override {
        calls.append(QStringLiteral("close"));
        book = WordBook{};
    }
    const WordBook &OpenBook() const override { return book; }
};

} // namespace varnix::test
