#pragma once
// The main window's side of the word entry dialogs and the word search: its two input areas, the open word book
// of its word book page, the "辞書" button and the word list, and the commands "単語登録" (F4), "単語編集" (F5) and
// "単語帳検索" (F6). The main window owns one.

#include "wordbook/WordEditing.h"
#include "wordbook/WordSearchController.h"

#include <QObject>
#include <QPointer>

namespace varnix {

struct AppContext;
class TMainFrm;
class TSearchFrm;
struct WordWindowServices;

class MainWordWindows : public QObject, public MainInputAreas, public WordBookEditor, public WordSearchHost {
    Q_OBJECT
public:
    MainWordWindows(AppContext &context, TMainFrm &window);
    ~MainWordWindows() override;

    // Commands.
    void RegWordExecute();
    void ModWordExecute();
    void SearchWordExecute();
    // The open search window, or nullptr.
    TSearchFrm *searchWindow() const;
    WordWindowPlaces &places() { return places_; }
    // What the word windows are given.
    WordWindowServices services();

    // --- MainInputAreas ------------------------------------------------------------------------------------
    QString hangulText() const override;
    QString phoneticText() const override;
    void clearInputAreas() override;
    void insertHangulText(const QString &text) override;
    void insertPhoneticText(const QString &text) override;
    void focusHangulArea() override;

    // --- WordBookEditor ------------------------------------------------------------------------------------
    const WordBook &openBook() const override;
    int selectedWordRow() const override;
    bool insertWord(int row, const WordEntry &word) override;
    bool replaceWord(int row, const WordEntry &word) override;
    void selectWord(int row, bool runClick) override;
    bool playWordSound(const QString &soundFile) override;

    // --- WordSearchHost ------------------------------------------------------------------------------------
    bool dictionaryButtonDown() const override;
    void pressDictionaryButton() override;
    bool openBookFile(const QString &fileName) override;
    void showWordList() override;
    void editSelectedWord() override;

private:
    AppContext &ctx_;
    TMainFrm &frm_;
    WordWindowPlaces places_;
    QPointer<TSearchFrm> search_;
};

} // namespace varnix
