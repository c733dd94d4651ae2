#pragma once
// What the windows of the two editors and the HTML table tool share: the modal tool window with its
// keyboard-layout rule, the 47 × 62 tool-bar buttons with their pictures, the glyph image, and the symbol list
// (a table view over SymbolRowsModel with the painting of the editors' lists).

#include "phonetic/TableEditing.h"
#include "platform/Platform.h"

#include <QDialog>
#include <QStyledItemDelegate>
#include <QTableView>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStatusBar;
class QToolButton;

namespace varnix {

struct Settings;
class SymbolRowsModel;

// A modal tool window: in the two-set keyboard mode the start-up keyboard layout while it is shown and the Korean
// layout again when it closes.
class TToolDialog : public QDialog {
    Q_OBJECT
public:
    TToolDialog(Platform &platform, const Settings &settings, const QString &caption, QWidget *parent);
    // Every way of closing (a "閉る" button, the close button, Esc) asks mayClose first.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    // Whether the window may close now (an editor asks about unsaved changes).
    virtual bool mayClose() { return true; }
    // Closes at once without asking: the user chose to end the program after a write.
    void closeForRestart();

    Platform &platform_;
    const Settings &settings_;

private:
    bool layoutRestored_ = false;
    bool forced_ = false;
};

// What the two new-file dialogs share: the table folder's existing files, the field for the new file's name with
// its note, "作る" and "ｷｬﾝｾﾙ", and the table folder in the status bar.
class TNewFileDialog : public TToolDialog {
    Q_OBJECT
public:
    // After "作る": the name of the file made and whether the user wants the editor to open it.
    QString createdName() const { return createdName_; }
    bool openRequested() const { return openRequested_; }

protected:
    TNewFileDialog(Platform &platform, const Settings &settings, const QString &caption, QWidget *parent);
    // The list of the folder's files matching the pattern beside the name field, its note and the two buttons.
    QGridLayout *buildNameSection(const QString &folder, const QString &pattern, const QString &listCaption,
                                  const QString &nameCaption, const QString &note);
    QStatusBar *buildFolderStatus(const QString &folder);
    // After "作る": a refusal or a failed write leaves the dialog open, anything else closes it.
    void finish(NewFileOutcome outcome, const QString &name);

    QListWidget *existingList_ = nullptr;
    QLineEdit *nameField_ = nullptr;
    QPushButton *makeButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;

private:
    QString createdName_;
    bool openRequested_ = false;
};

// A label showing its text as it is, bold when asked.
QLabel *PlainLabel(const QString &text, QWidget *parent, bool bold = false);

enum class ToolPicture { Close, Open, OverWrite, Save, New, Delete, Insert, Add, Make, Show };
QPixmap ToolPicturePixmap(ToolPicture picture);

// A 47 × 62 tool-bar button with its picture above the caption, at (left, top) of the parent.
QToolButton *MakeToolButton(QWidget *parent, const QString &objectName, const QString &caption, ToolPicture picture,
                            int left, int top = 2);

// Selects a font in a font list. A desktop font name the program maps to an installed family (GulimChe, Segoe UI,
// …) is added to the list when the list lacks it, since text in that font renders here. False when the font is
// neither listed nor mapped.
bool SelectFontItem(QComboBox *box, const QString &font);

// A glyph drawn centred on a coloured square inside a frame; grey when there is no glyph.
class TGlyphImage : public QWidget {
    Q_OBJECT
public:
    TGlyphImage(const QColor &background, const QColor &frame, int frameWidth, const QColor &text, QWidget *parent);
    // An empty glyph paints the image grey.
    void setGlyph(const QString &glyph, const QFont &font);
    QString glyph() const { return glyph_; }
    QFont glyphFont() const { return font_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor background_, frame_, text_;
    int frameWidth_;
    QString glyph_;
    QFont font_;
};

// Paints the editors' lists: a group's header line across the row; rows with "注" in the note on yellow; a selected
// row in the highlight colours while the list has the focus and on silver otherwise; each column in its font.
class SymbolListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static inline const QString JapaneseFontName = QStringLiteral("ＭＳ Ｐゴシック");

    SymbolListDelegate(const SymbolRowsModel &model, QObject *parent);

    struct CellLook {
        QColor background;
        QColor text;
        QString fontName;
        int fontSize = 12;
        bool centred = false;
    };
    CellLook cellLook(const QStyleOptionViewItem &option, const QModelIndex &index) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    void paintHeader(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    const SymbolRowsModel &model_;
};

// The list of a symbol database: whole-row single selection, grid lines, fixed rows, the column widths, a header
// line spanning the row for every group.
class TSymbolList : public QTableView {
    Q_OBJECT
public:
    TSymbolList(SymbolRowsModel &model, int rowHeight, QWidget *parent);
    SymbolRowsModel &symbolModel() const { return model_; }
    // The selected database row, -1 when none.
    int selectedSymbol() const;
    // Selects the row's line (-1 clears) and scrolls it into view.
    void selectSymbol(int symbolIndex);

Q_SIGNALS:
    // A row was clicked or chosen with the keyboard.
    void symbolChosen(int symbolIndex);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void applySpans();
    SymbolRowsModel &model_;
    bool selecting_ = false;
};

} // namespace varnix
