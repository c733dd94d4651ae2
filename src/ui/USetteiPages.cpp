// The pages "単語帳", "全般", "フォント" and "ファイル" of the settings dialog.

#include "ui/USetteiFrm.h"

#include "core/DataFolders.h"
#include "core/Settings.h"
#include "platform/Platform.h"
#include "ui/QtULib.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace varnix {

namespace {

// Five check boxes of flags, numbered from `first`, one under the other; each box writes its flag in the form.
using FlagRows = std::array<std::pair<QString, bool *>, 5>;
// Each box is named CheckBox<first+i>, so first = 7 gives CheckBox7 to CheckBox11. The boxes start
// from the values the pointers point to, and each pointer must stay valid for as long as the page
// exists.
std::array<QCheckBox *, 5> flagBoxes(QWidget *page, QVBoxLayout *column, const FlagRows &rows, int first) {
    std::array<QCheckBox *, 5> boxes{};
    for (size_t i = 0; i < rows.size(); ++i) {
        auto *box = new QCheckBox(rows[i].first, page);
        box->setObjectName(u"CheckBox%1"_s.arg(first + int(i)));
        box->setChecked(*rows[i].second);
        // The connection is made after setChecked, so setting the starting state writes nothing.
        // With page as the context object, the connection ends when the page is destroyed.
        QObject::connect(box, &QCheckBox::toggled, page, [target = rows[i].second](bool on) { *target = on; });
        column->addWidget(box);
        boxes[i] = box;
    }
    return boxes;
}

// With auto-default off, a focused button does not take over Enter, so Enter still triggers the
// dialog's default "OK".
QPushButton *button(QWidget *parent, const QString &name, const QString &caption) {
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// An editable size box listing 9 … 60, showing the text it starts with.
QComboBox *sizeBox(QWidget *parent, const QString &name, const QString &accessibleName, const QString &text) {
    // NoInsert keeps typed sizes out of the list. The list is filled before setEditText, so the
    // box shows the given text even when that text is not one of the listed sizes.
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMaxVisibleItems(20);
    box->setCompleter(nullptr); // "3" must stay 3, not be completed to 30
    FillSizeList(box, 9, 60);
    box->setEditText(text);
    box->setFixedWidth(76);
    return box;
}

} // namespace

// The layout is installed on page itself, so every page built with it sizes its controls the same
// way.
QVBoxLayout *TSetteiFrm::pageColumn(QWidget *page) {
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(8, 8, 6, 8);
    column->setSpacing(6);
    return column;
}

// ------------------------------------------------------------------------------------------------------------
// 単語帳

QWidget *TSetteiFrm::buildBookPage() {
    // The flags are tied to form_ and wait for "OK". The sliders below read and write settings_
    // directly, so they take effect at once.
    auto *page = new QWidget;
    page->setObjectName(u"TabSheet1"_s);
    QVBoxLayout *column = pageColumn(page);
    const FlagRows flags = {{
        {u"リセットインプット　（ダブルクリック時に入力エリアをクリアする）"_s, &form_.ResetInputFlg},
        {u"最下行表示　（単語帳をロードしたとき最下行を表示する）"_s, &form_.LastVisibleFlg},
        {u"単語登録時コピー　（単語登録の際、主画面からコピーする）"_s, &form_.RegCopyFlg},
        {u"単語登録後クリア　（単語登録後、主画面をクリアする）"_s, &form_.RegClearFlg},
        {u"サンプル単語帳の更新不要　（バージョンアップ時）"_s, &form_.NoSampleFlg},
    }};
    BookChecks = flagBoxes(page, column, flags, 1);
    column->addSpacing(8);

    auto *appearance = new QHBoxLayout;
    appearance->addWidget(new QLabel(u"■単語リスト外観："_s, page));
    CheckBox6 = new QCheckBox(u"変更する"_s, page);
    CheckBox6->setObjectName(u"CheckBox6"_s);
    appearance->addWidget(CheckBox6);
    appearance->addStretch(1);
    column->addLayout(appearance);

    // The row height and the three font sizes, each a slider with its number beside it.
    auto *grid = new QGridLayout;
    grid->setContentsMargins(16, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    const struct {
        QString caption;
        int value;
        int min;
        int max;
    } bars[] = {
        {u"行間高さ"_s, settings_.LVLineHeight, SettingLimits::MinLineHeight, SettingLimits::MaxLineHeight},
        {u"外国語"_s, settings_.TnMainFontSize, SettingLimits::MinListFontSize, SettingLimits::MaxListFontSize},
        {u"発音記号"_s, settings_.TnSubFontSize, SettingLimits::MinListFontSize, SettingLimits::MaxListFontSize},
        {u"日本語"_s, settings_.TnJpFontSize, SettingLimits::MinListFontSize, SettingLimits::MaxListFontSize},
    };
    int row = 0;
    // Grid rows: 0 "[行間高さ]", 1 row height, 2 "[文字の大きさ]", 3 to 5 the three font sizes. Each heading
    // spans all three columns.
    grid->addWidget(new QLabel(u"[行間高さ]"_s, page), row++, 0, 1, 3);
    for (int i = 0; i < 4; ++i) {
        if (i == 1)
            grid->addWidget(new QLabel(u"[文字の大きさ]"_s, page), row++, 0, 1, 3);
        auto *slider = new QSlider(Qt::Horizontal, page);
        slider->setObjectName(u"TrackBar%1"_s.arg(i + 1));
        slider->setAccessibleName(bars[i].caption);
        // The range is set before the value because setValue clamps to the current range; with the
        // default 0 to 99 range a larger stored value would be cut off.
        slider->setRange(bars[i].min, bars[i].max);
        slider->setTickInterval(4);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setPageStep(4);
        slider->setValue(bars[i].value);
        // Every slider starts disabled, and CheckBox6 starts unchecked, so nothing can move until
        // "変更する" is ticked.
        slider->setEnabled(false);
        // The number comes from the slider after clamping, so a stored value outside the limits
        // shows as the nearest limit.
        auto *number = new QLabel(QString::number(slider->value()), page);
        number->setObjectName(u"TrackLabel%1"_s.arg(i + 1));
        number->setMinimumWidth(28);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The row-height row has no caption of its own because the "[行間高さ]" heading already names
        // it.
        if (i > 0)
            grid->addWidget(new QLabel(bars[i].caption, page), row, 0);
        grid->addWidget(slider, row, 1);
        grid->addWidget(number, row, 2);
        ++row;
        TrackBars[size_t(i)] = slider;
        TrackLabels[size_t(i)] = number;
        // The connection is made after setValue, so building the page does not call
        // TrackBarChange. The captured i selects the matching field in TrackBarChange's targets.
        connect(slider, &QSlider::valueChanged, this, [this, i](int value) { TrackBarChange(i, value); });
    }
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);

    Button1 = button(page, u"Button1"_s, u"初期値に戻す"_s);
    Button1->setEnabled(false);
    column->addWidget(Button1, 0, Qt::AlignRight);
    column->addStretch(1);

    connect(CheckBox6, &QCheckBox::toggled, this, &TSetteiFrm::CheckBox6Click);
    connect(Button1, &QPushButton::clicked, this, &TSetteiFrm::Button1Click);
    return page;
}

// Unchecking only disables the sliders and Button1; values already applied stay in settings_.
void TSetteiFrm::CheckBox6Click(bool checked) {
    for (QSlider *slider : TrackBars)
        slider->setEnabled(checked);
    Button1->setEnabled(checked);
}

// index follows the order of TrackBars: 0 row height, 1 foreign, 2 phonetic, 3 Japanese font size.
void TSetteiFrm::TrackBarChange(int index, int value) {
    // The word list follows at once; "ｷｬﾝｾﾙ" does not take it back.
    int *targets[] = {&settings_.LVLineHeight, &settings_.TnMainFontSize, &settings_.TnSubFontSize,
                      &settings_.TnJpFontSize};
    TrackLabels[size_t(index)]->setText(QString::number(value));
    // The label always updates. When the value equals what settings_ already holds, the word list
    // is not applied again.
    if (*targets[index] == value)
        return;
    *targets[index] = value;
    applier_.applyWordListAppearance();
}

// Resets all four values to their defaults and applies them to the word list in one step.
void TSetteiFrm::Button1Click() {
    const int defaults[] = {SettingsFormDefaults::LineHeight, SettingsFormDefaults::ListForeignSize,
                            SettingsFormDefaults::ListPhoneticSize, SettingsFormDefaults::ListJapaneseSize};
    for (int i = 0; i < 4; ++i) {
        // The blocker keeps setValue from calling TrackBarChange, which would reapply the word
        // list once per slider. That is why the labels are set by hand on the next line.
        const QSignalBlocker block(TrackBars[size_t(i)]);
        TrackBars[size_t(i)]->setValue(defaults[i]);
        TrackLabels[size_t(i)]->setText(QString::number(defaults[i]));
    }
    settings_.LVLineHeight = defaults[0];
    settings_.TnMainFontSize = defaults[1];
    settings_.TnSubFontSize = defaults[2];
    settings_.TnJpFontSize = defaults[3];
    // After all four fields are written, the word list is reapplied once.
    applier_.applyWordListAppearance();
}

// ------------------------------------------------------------------------------------------------------------
// 全般

QWidget *TSetteiFrm::buildGeneralPage() {
    // The flag boxes here are numbered from 7, following on from CheckBox1 to CheckBox6 on "単語帳".
    auto *page = new QWidget;
    page->setObjectName(u"TabSheet2"_s);
    QVBoxLayout *column = pageColumn(page);
    const FlagRows flags = {{
        {u"転送後クリア　（文字転送後入力エリアをクリアする）"_s, &form_.TransClearFlg},
        {u"システムテーブルを用いる（読み込み専用）"_s, &form_.SysTblFlg},
        {u"音声ファイルを再生する　（WindowsMediaPlayerを用い再生する）"_s, &form_.MediaPlayerFlg},
        {u"バージョンアップ時にユーザーテーブルも書換える"_s, &form_.TblOWFlg},
        {u"オート転送モード（転送対象を自動で判断する）"_s, &form_.AutoTransFlg},
    }};
    GeneralChecks = flagBoxes(page, column, flags, 7);
    column->addSpacing(14);

    column->addWidget(new QLabel(u"■すべての変更を初期値に戻す場合（頻繁に使っても結構です）"_s, page));
    Button2 = button(page, u"Button2"_s, u"設定ファイルを初期化する"_s);
    column->addWidget(Button2, 0, Qt::AlignLeft);
    column->addWidget(new QLabel(u"（上のボタンを押すと一旦終了します。再起動すると初期化されます）"_s, page));
    column->addSpacing(14);

    CheckBox12 = new QCheckBox(u"アンインストールする前に関連ファイルを削除する"_s, page);
    CheckBox12->setObjectName(u"CheckBox12"_s);
    column->addWidget(CheckBox12);
    Button3 = button(page, u"Button3"_s, u"すべてを削除する"_s);
    // Button3 stays disabled until CheckBox12 is ticked, a two-step guard before the deletion that
    // Button3Click still asks to confirm.
    Button3->setEnabled(false);
    column->addWidget(Button3, 0, Qt::AlignLeft);
    column->addWidget(new QLabel(u"（ボタンを押すと終了します。その後アンインストールを実行して下さい）"_s, page));
    column->addStretch(1);

    connect(Button2, &QPushButton::clicked, this, &TSetteiFrm::Button2Click);
    // toggled is connected straight to setEnabled, so unticking disables the button again.
    // CheckBox12 itself is not stored in form_.
    connect(CheckBox12, &QCheckBox::toggled, Button3, &QWidget::setEnabled);
    connect(Button3, &QPushButton::clicked, this, &TSetteiFrm::Button3Click);
    return page;
}

// ------------------------------------------------------------------------------------------------------------
// フォント

QWidget *TSetteiFrm::buildFontPage() {
    auto *page = new QWidget;
    page->setObjectName(u"TabSheet3"_s);
    QVBoxLayout *column = pageColumn(page);

    column->addWidget(new QLabel(u"■主画面のフォントボックス"_s, page));
    auto *listRow = new QHBoxLayout;
    listRow->setContentsMargins(16, 0, 0, 0);
    CheckBox13 = new QCheckBox(u"ハングルフォントのみ"_s, page);
    CheckBox13->setObjectName(u"CheckBox13"_s);
    CheckBox13->setChecked(form_.hangulFontsOnly);
    listRow->addWidget(CheckBox13);
    listRow->addWidget(new QLabel(u"リストアップする"_s, page));
    listRow->addStretch(1);
    column->addLayout(listRow);
    // The flag goes into form_ and, like the other flags, takes effect only through "OK".
    connect(CheckBox13, &QCheckBox::toggled, this, [this](bool on) { form_.hangulFontsOnly = on; });
    column->addSpacing(10);

    // The phonetic font: every installed font but the vertical ones; a name that is not installed shows the
    // default name, and only what the user picks or types counts.
    column->addWidget(new QLabel(u"■発音記号："_s, page));
    auto *fontRow = new QHBoxLayout;
    fontRow->setContentsMargins(16, 0, 0, 0);
    ComboBox1 = new QComboBox(page);
    ComboBox1->setObjectName(u"ComboBox1"_s);
    ComboBox1->setAccessibleName(u"発音記号フォント"_s);
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setMaxVisibleItems(20);
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboBox1->setMinimumContentsLength(16);
    FillFontList(ComboBox1, 0, 0, platform_);
    // The search uses settings_.UsrSubFont. When it fails, only the edit text changes, so no list
    // item is selected.
    if (!SelectComboItem(ComboBox1, settings_.UsrSubFont))
        ComboBox1->setEditText(SettingsFormDefaults::PhoneticFont);
    ComboBox2 = sizeBox(page, u"ComboBox2"_s, u"発音記号の文字サイズ"_s, form_.phoneticSizeText);
    Button4 = button(page, u"Button4"_s, u"初期値"_s);
    fontRow->addWidget(ComboBox1, 1);
    fontRow->addWidget(ComboBox2);
    fontRow->addWidget(Button4);
    column->addLayout(fontRow);
    // The text connections are made after the starting text is set, so setting up the boxes leaves
    // form_.phoneticFont and form_.phoneticSizeText as FormFromSettings made them.
    connect(ComboBox1, &QComboBox::currentTextChanged, this,
            [this](const QString &name) { form_.phoneticFont = name; });
    connect(ComboBox2, &QComboBox::editTextChanged, this,
            [this](const QString &text) { form_.phoneticSizeText = text; });
    // setEditText changes the line edit, so the text-change connections above copy both default
    // values into form_.
    connect(Button4, &QPushButton::clicked, this, [this] {
        ComboBox1->setEditText(SettingsFormDefaults::PhoneticFont);
        ComboBox2->setEditText(QString::number(SettingsFormDefaults::PhoneticFontSize));
    });
    column->addSpacing(10);

    // The fixed display sizes of the two input areas.
    column->addWidget(new QLabel(u"■主画面の入力エリア"_s, page));
    CheckBox14 = new QCheckBox(u"文字サイズを固定する"_s, page);
    CheckBox14->setObjectName(u"CheckBox14"_s);
    CheckBox14->setChecked(form_.sizeLock);
    auto *lockRow = new QHBoxLayout;
    lockRow->setContentsMargins(16, 0, 0, 0);
    lockRow->addWidget(CheckBox14);
    column->addLayout(lockRow);
    auto *sizes = new QGridLayout;
    sizes->setContentsMargins(40, 0, 0, 0);
    ComboBox3 = sizeBox(page, u"ComboBox3"_s, u"韓国語の文字サイズ"_s, form_.hangulDisplaySizeText);
    Button5 = button(page, u"Button5"_s, u"初期値"_s);
    ComboBox4 = sizeBox(page, u"ComboBox4"_s, u"発音記号の表示サイズ"_s, form_.phoneticDisplaySizeText);
    Button6 = button(page, u"Button6"_s, u"初期値"_s);
    sizes->addWidget(new QLabel(u"・韓国語："_s, page), 0, 0);
    sizes->addWidget(ComboBox3, 0, 1);
    sizes->addWidget(Button5, 0, 2);
    sizes->addWidget(new QLabel(u"・発音記号："_s, page), 1, 0);
    sizes->addWidget(ComboBox4, 1, 1);
    sizes->addWidget(Button6, 1, 2);
    sizes->setColumnStretch(3, 1);
    column->addLayout(sizes);
    connect(ComboBox3, &QComboBox::editTextChanged, this,
            [this](const QString &text) { form_.hangulDisplaySizeText = text; });
    connect(ComboBox4, &QComboBox::editTextChanged, this,
            [this](const QString &text) { form_.phoneticDisplaySizeText = text; });
    // As with Button4, the default goes into form_ through ComboBox3's editTextChanged connection;
    // Button6 does the same for ComboBox4.
    connect(Button5, &QPushButton::clicked, this,
            [this] { ComboBox3->setEditText(QString::number(SettingsFormDefaults::DisplayHangulSize)); });
    connect(Button6, &QPushButton::clicked, this,
            [this] { ComboBox4->setEditText(QString::number(SettingsFormDefaults::DisplayPhoneticSize)); });
    connect(CheckBox14, &QCheckBox::toggled, this, &TSetteiFrm::CheckBox14Click);
    // setChecked ran before this connection, so the call is needed once by hand to set the enabled
    // state of the two size rows from the starting flag.
    CheckBox14Click(form_.sizeLock);
    column->addSpacing(10);

    column->addWidget(new QLabel(u"※転送時の文字サイズは可変です。"_s, page));
    column->addStretch(1);

    // A size below 8 shows as 8 once it has been typed (not at every key: 12 starts with 1).
    for (QComboBox *box : {ComboBox2, ComboBox3, ComboBox4})
        connect(box->lineEdit(), &QLineEdit::editingFinished, this, [this, box] { sizeBoxFinished(box); });
    return page;
}

// Text that ParseFontSizeText rejects stays as typed. For a parsed size, the text is replaced only
// when its number reads differently from the trimmed text, so " 12 " is left alone.
void TSetteiFrm::sizeBoxFinished(QComboBox *box) {
    const std::optional<int> size = ParseFontSizeText(box->currentText());
    if (size && QString::number(*size) != box->currentText().trimmed())
        box->setEditText(QString::number(*size));
}

// Writes the flag to form_, then enables or disables both fixed-size boxes and their "初期値"
// buttons.
void TSetteiFrm::CheckBox14Click(bool checked) {
    form_.sizeLock = checked;
    for (QWidget *w : {static_cast<QWidget *>(ComboBox3), static_cast<QWidget *>(Button5),
                       static_cast<QWidget *>(ComboBox4), static_cast<QWidget *>(Button6)})
        w->setEnabled(checked);
}

// ------------------------------------------------------------------------------------------------------------
// ファイル

QWidget *TSetteiFrm::buildFilePage() {
    auto *page = new QWidget;
    page->setObjectName(u"TabSheet4"_s);
    QVBoxLayout *column = pageColumn(page);
    column->addWidget(new QLabel(u"１．発音記号"_s, page));

    auto *grid = new QGridLayout;
    grid->setContentsMargins(16, 0, 0, 0);
    // Starting values come from settings_; fallback is the name that "戻" restores and filter is
    // the pattern passed to the file chooser.
    const struct {
        QString caption;
        QString filter;
        QString fallback;
        QString value;
    } rows[] = {
        {u"記号DB"_s, u"記号データベース(DB*.csv)"_s, SettingsFormDefaults::SymbolDatabase, settings_.PhUDBFile},
        {u"候補ファイル"_s, u"候補ファイル(Cand*.csv)"_s, SettingsFormDefaults::CandidateFile, settings_.PhCandFile},
    };
    // These arrays hold addresses of the members, so one loop can fill Edit1/Edit2 and their
    // buttons by index.
    QLineEdit **fields[] = {&Edit1, &Edit2};
    QPushButton **browse[] = {&Button7, &Button9};
    QPushButton **back[] = {&Button8, &Button10};
    QString *targets[] = {&form_.symbolDatabase, &form_.candidateFile};
    for (int i = 0; i < 2; ++i) {
        auto *label = new QLabel(rows[i].caption, page);
        auto *field = new QLineEdit(rows[i].value, page);
        field->setObjectName(u"Edit%1"_s.arg(i + 1));
        field->setAccessibleName(rows[i].caption);
        label->setBuddy(field);
        platform_.setInputMethodMode(field, ImeMode::Disabled);
        // Buttons are numbered 7 + 2i and 8 + 2i: row 0 gets Button7/Button8, row 1 gets
        // Button9/Button10.
        auto *more = button(page, u"Button%1"_s.arg(7 + 2 * i), u"..."_s);
        more->setAccessibleName(rows[i].caption + u"を選ぶ"_s);
        more->setFixedWidth(36);
        auto *reset = button(page, u"Button%1"_s.arg(8 + 2 * i), u"戻"_s);
        reset->setAccessibleName(rows[i].caption + u"を初期値に戻す"_s);
        reset->setFixedWidth(36);
        grid->addWidget(label, i, 0);
        grid->addWidget(field, i, 1);
        grid->addWidget(more, i, 2);
        grid->addWidget(reset, i, 3);
        *fields[i] = field;
        *browse[i] = more;
        *back[i] = reset;
        // Every text change reaches form_, including those made by "戻" and by chooseTableFile
        // through setText.
        connect(field, &QLineEdit::textChanged, this, [target = targets[i]](const QString &text) { *target = text; });
        connect(more, &QPushButton::clicked, this,
                [this, field, filter = rows[i].filter] { chooseTableFile(field, filter); });
        // Using field as the context object ends the connection if the field is destroyed.
        connect(reset, &QPushButton::clicked, field, [field, name = rows[i].fallback] { field->setText(name); });
    }
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);
    column->addSpacing(16);

    column->addWidget(new QLabel(u"※参考："_s, page));
    auto *notes = new QVBoxLayout;
    notes->setContentsMargins(16, 0, 0, 0);
    notes->addWidget(new QLabel(u"・韓国語用の発音記号候補ファイル：　\"CandPhonetKo.csv\""_s, page));
    notes->addWidget(new QLabel(u"・詳細版の発音記号候補ファイル：　\"CandAll.csv\""_s, page));
    column->addLayout(notes);
    column->addStretch(1);
    return page;
}

// The chooser opens in ActiveTableFolder. Cancelling returns an empty path and leaves the field
// unchanged.
void TSetteiFrm::chooseTableFile(QLineEdit *field, const QString &filter) {
    const QString folder = folders_.ActiveTableFolder;
    // The dialog's caption is the filter's name ("記号データベース", "候補ファイル").
    const QString path = platform_.chooseOpenFile(filter.section(u'(', 0, 0), folder, filter);
    if (path.isEmpty())
        return;
    // The tables are read from the table folder by name only: a file elsewhere would not be found at the next
    // start.
    const QFileInfo chosen(path);
    // Both sides are canonicalised, so different spellings or linked paths of the same folder
    // count as equal.
    if (QFileInfo(chosen.absolutePath()).canonicalFilePath() != QFileInfo(folder).canonicalFilePath()) {
        platform_.showMessage(MessageKind::Warning, u"テーブルフォルダ\"%1\"の中のファイルを選んで下さい。"_s.arg(
                                                        QDir::toNativeSeparators(folder)));
        return;
    }
    // Only the bare file name is stored, which matches how the tables are looked up.
    field->setText(chosen.fileName());
}

} // namespace varnix
