#pragma once
// Stand-ins for the main window's input areas, the open word book and the word windows, for driving the word
// entry and search logic without widgets. The book fake writes its file on every change, as the program does, so a
// test can read back what a user would find on disk.

#include "wordbook/WordBookFile.h"
#include "wordbook/WordEditing.h"
#include "wordbook/WordEntryController.h"
#include "wordbook/WordSearchController.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace varnix::test {

class FakeInputAreas : public MainInputAreas {
public:
    QString hangul;   // Memo1
    QString phonetic; // Edit1
    int clears = 0;
    int hangulFocus = 0;
    QString hangulText() const override { return hangul; }
    QString phoneticText() const override { return phonetic; }
    void clearInputAreas() override {
        hangul.clear();
        phonetic.clear();
        ++clears;
    }
    // Areas whose caret stands at the end.
    void insertHangulText(const QString &text) override { hangul += text; }
    void insertPhoneticText(const QString &text) override { phonetic += text; }
    void focusHangulArea() override { ++hangulFocus; }
};

// The open book in memory, written to folder/fileName after every change.
class FakeBookEditor : public WordBookEditor {
public:
    QString folder;
    WordBook book;
    int selectedRow = -1;
    QList<std::pair<int, bool>> selections; // (row, click command run)
    QStringList playedSounds;
    bool writesOk = true;

    bool open(const QString &inFolder, const QString &fileName) {
        std::optional<WordBook> read = ReadWordBook(inFolder, fileName);
        if (!read)
            return false;
        folder = inFolder;
        book = *read;
        selectedRow = -1;
        return true;
    }

    const WordBook &openBook() const override { return book; }
    int selectedWordRow() const override { return selectedRow; }
    bool insertWord(int row, const WordEntry &word) override {
        if (book.fileName.isEmpty() || row < 0 || row > book.words.size())
            return false;
        book.words.insert(row, word);
        write();
        return true;
    }
    bool replaceWord(int row, const WordEntry &word) override {
        if (book.fileName.isEmpty() || row < 0 || row >= book.words.size())
            return false;
        book.words[row] = word;
        write();
        return true;
    }
    void selectWord(int row, bool runClick) override {
        selectedRow = row;
        selections.append({row, runClick});
    }
    bool playWordSound(const QString &soundFile) override {
        playedSounds.append(soundFile);
        return true;
    }

private:
    void write() {
        if (!WriteWordBookFile(folder + u'/' + book.fileName, book))
            writesOk = false;
    }
};

class FakeEntryView : public WordEntryView {
public:
    QHash<int, QString> texts;
    QHash<int, FieldStyle> styles;
    int focused = -1;
    bool caretAtEnd = false;
    int positions = -1; // the count given to setInsertPositions; -1 before
    int selectedPosition = -1;
    int closes = 0;

    QString fieldText(WordField f) const override { return texts.value(int(f)); }
    void setFieldText(WordField f, const QString &text) override { texts.insert(int(f), text); }
    void setFieldStyle(WordField f, const FieldStyle &style) override { styles.insert(int(f), style); }
    void focusField(WordField f, bool atEnd) override {
        focused = int(f);
        caretAtEnd = atEnd;
    }
    void setInsertPositions(int count) override {
        positions = count;
        selectedPosition = count > 0 ? 0 : -1;
    }
    int selectedInsertPosition() const override { return selectedPosition; }
    void closeDialog() override { ++closes; }
};

class FakeSearchView : public WordSearchView {
public:
    QString text;
    int focusRequests = 0;
    int itemIndex = -1;
    FieldStyle boxStyle;
    std::optional<bool> dictionary;
    int selectedRow = -1;
    bool buttonsEnabled = true;
    bool expanded = true; // until the window says otherwise
    std::optional<SearchDetail> detail;
    QString status;
    int closes = 0;

    QString searchText() const override { return text; }
    void setSearchText(const QString &t) override { text = t; }
    void focusSearchBox() override { ++focusRequests; }
    void showItemIndex(int index) override { itemIndex = index; }
    void setSearchBoxStyle(const FieldStyle &style) override { boxStyle = style; }
    void setDictionaryChecked(bool d) override { dictionary = d; }
    int selectedResultRow() const override { return selectedRow; }
    void setResultButtonsEnabled(bool enabled) override { buttonsEnabled = enabled; }
    bool detailExpanded() const override { return expanded; }
    void setDetailExpanded(bool e) override { expanded = e; }
    void showDetail(const SearchDetail &d) override { detail = d; }
    void clearDetail() override { detail = SearchDetail{}; }
    void setStatusText(const QString &t) override { status = t; }
    void closeWindow() override { ++closes; }
};

// The main window's side of "この単語を編集する": the 辞書 button switches the folder the menu shows, and a book is
// opened from that folder into the editor fake.
class FakeSearchHost : public WordSearchHost {
public:
    FakeSearchHost(QString &currentBookFolder, const QString &dictionaryFolder, FakeBookEditor &editor)
        : current_(currentBookFolder), dictionary_(dictionaryFolder), editor_(editor) {}

    bool dicDown = false;
    QStringList calls; // "dic", "open:<file>", "list", "edit"

    bool dictionaryButtonDown() const override { return dicDown; }
    void pressDictionaryButton() override {
        dicDown = true;
        current_ = dictionary_;
        calls.append(QStringLiteral("dic"));
    }
    bool openBookFile(const QString &fileName) override {
        calls.append(QStringLiteral("open:") + fileName);
        return editor_.open(current_, fileName);
    }
    void showWordList() override { calls.append(QStringLiteral("list")); }
    void editSelectedWord() override { calls.append(QStringLiteral("edit")); }

private:
    QString &current_;
    QString dictionary_;
    FakeBookEditor &editor_;
};

} // namespace varnix::test
