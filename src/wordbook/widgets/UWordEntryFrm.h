#pragma once
// The two word entry dialogs: "単語登録" (TRegFrm) adds a word to the open book at its end or above a chosen number,
// "単語編集" (TModFrm) changes the selected word. Both show the same six fields with the same input aids: the
// palette window (the registration dialog is palette host 2, the edit dialog host 3), the trigger keys in the
// phonetic field, the Korean composer in the foreign-word field in the two-set keyboard mode, the pronunciation
// button and the sound-file buttons. They differ only in their caption and bottom bar. The logic is
// WordEntryController's.

#include "hangul/SorelEngine.h"
#include "wordbook/WordEntryController.h"
#include "wordbook/widgets/WordWindows.h"

#include <QDialog>

#include <array>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace varnix {

class InsertPositionModel;
class WidgetPaletteField;

class TWordEntryFrm : public QDialog, public WordEntryView {
    Q_OBJECT
public:
    static constexpr int RowPitch = 45;
    static constexpr int FirstRowTop = 10;
    static constexpr int LabelLeft = 4;
    static constexpr int FieldLeft = 140;
    static constexpr int FieldWidth = 450; // at the smallest width; the fields grow with the dialog
    static constexpr int NoteWidth = 475;
    static constexpr int NoteHeight = 100;
    static constexpr int SoundWidth = 180;
    static constexpr int DialogFontPixels = 21;

    TWordEntryFrm(WordEntryController::Mode mode, const WordWindowServices &services, QWidget *mainWindow);
    ~TWordEntryFrm() override;

    WordEntryController &controller() { return *controller_; }
    // The field of a word field.
    QWidget *field(WordField which) const { return fields_[size_t(which)]; }

    // --- WordEntryView -------------------------------------------------------------------------------------
    QString fieldText(WordField which) const override;
    void setFieldText(WordField which, const QString &text) override;
    void setFieldStyle(WordField which, const FieldStyle &style) override;
    void focusField(WordField which, bool caretAtEnd) override;
    void setInsertPositions(int count) override;
    int selectedInsertPosition() const override;
    void closeDialog() override;

    void done(int result) override;

    // Controls, by their names.
    std::array<QLabel *, WordFieldEditCount> Labels{};
    QLineEdit *Edit1 = nullptr;      // foreign word
    QLineEdit *Edit2 = nullptr;      // phonetic symbols
    QLineEdit *Edit3 = nullptr;      // katakana
    QLineEdit *Edit4 = nullptr;      // Japanese
    QPlainTextEdit *Memo1 = nullptr; // note
    QLineEdit *Edit5 = nullptr;      // sound file
    QPushButton *PronounceBtn = nullptr;
    QPushButton *RefBtn = nullptr;  // "参照"
    QPushButton *PlayBtn = nullptr; // "再生"
    QPushButton *SorelBtn = nullptr;
    QLabel *NoLabel = nullptr;
    QComboBox *ComboBox1 = nullptr; // insert positions
    QLabel *AboveLabel = nullptr;
    QPushButton *InsertBtn = nullptr;  // "挿入"
    QPushButton *AddBtn = nullptr;     // "追加 (F4)"
    QPushButton *ReflectBtn = nullptr; // "反映 (F4)"
    QPushButton *CancelBtn = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildFields();
    void buildBottomBar();
    void layoutControls();
    void SorelBtnClick();
    bool Edit1KeyDown(QKeyEvent *event);
    void Edit1KeyUp(QKeyEvent *event);
    WordField fieldOf(const QObject *object) const;

    WordWindowServices services_;
    std::unique_ptr<WordEntryController> controller_;
    std::array<QWidget *, WordFieldEditCount> fields_{};
    InsertPositionModel *positions_ = nullptr;
    QWidget *bottomBar_ = nullptr;
    std::unique_ptr<WidgetPaletteField> paletteField_;
    std::optional<PaletteHostScope> paletteHost_;
    bool shown_ = false;
    bool closed_ = false;
};

class TRegFrm : public TWordEntryFrm {
    Q_OBJECT
public:
    TRegFrm(const WordWindowServices &services, QWidget *mainWindow)
        : TWordEntryFrm(WordEntryController::Mode::Register, services, mainWindow) {}
};

class TModFrm : public TWordEntryFrm {
    Q_OBJECT
public:
    TModFrm(const WordWindowServices &services, QWidget *mainWindow)
        : TWordEntryFrm(WordEntryController::Mode::Edit, services, mainWindow) {}
};

} // namespace varnix
