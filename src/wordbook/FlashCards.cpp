/*
 * Turns a word book into the text of a tab-separated flash-card file, and reads such files back
 * into tables and then into new word books. Export goes from ExportFlashCards through exportField
 * for each field, one line per word after the header lines. Import goes through ParseFlashCards:
 * it decodes the text, reads the header, guesses the separator when none is given, splits the
 * records and strips HTML when the file declares it. GuessFieldMapping and GroupFromTags then
 * shape the proposal, and ImportFlashCards maps columns onto fields. fieldOf and setFieldOf tie
 * field numbers 0–6 to WordEntry members in the order of kFieldNames, so an exported column index
 * is the same number the mapping uses.
 */
#include "wordbook/FlashCards.h"

#include "core/SafeFile.h"
#include "core/TextCodec.h"
#include "wordbook/SoundFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <utility>

using namespace Qt::StringLiterals;

namespace varnix {

namespace {

// The form in which a word's fields hold a line break. Export turns it into a real line break, and
// import turns real line breaks back into it.
const QString kLineBreak = u"#$0D"_s;

// The columns in the order of a word's fields, as the word list names them.
const std::array<QString, WordFieldCount> kFieldNames{u"韓国語"_s, u"発音記号"_s,     u"発音カナ"_s, u"日本語"_s,
                                                      u"備考"_s,   u"音声ファイル"_s, u"文字色"_s};

// Field numbers follow kFieldNames. Any number other than 0–5 reads the text colour, so callers
// keep to 0..WordFieldCount-1.
QString fieldOf(const WordEntry &word, int field) {
    switch (field) {
    case 0: return word.foreignWord;
    case 1: return word.phoneticSymbols;
    case 2: return word.phoneticKana;
    case 3: return word.japanese;
    case 4: return word.note;
    case 5: return word.soundFile;
    default: return word.textColor;
    }
}

// The writing counterpart of fieldOf, with the same numbering. Any number other than 0–5 writes
// the text colour.
void setFieldOf(WordEntry &word, int field, const QString &text) {
    switch (field) {
    case 0: word.foreignWord = text; break;
    case 1: word.phoneticSymbols = text; break;
    case 2: word.phoneticKana = text; break;
    case 3: word.japanese = text; break;
    case 4: word.note = text; break;
    case 5: word.soundFile = text; break;
    default: word.textColor = text; break;
    }
}

// A held line break ("#$0D", or a real one) as the file's line break.
QString withRealLineBreaks(const QString &text) {
    // CR LF is folded first so that it gives one LF, not two; then lone CRs and held breaks become
    // LF. For example, "a\r\nb#$0Dc" gives "a\nb\nc".
    QString out = text;
    out.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n').replace(kLineBreak, u"\n"_s);
    return out;
}

// Uses the same folding as withRealLineBreaks, but LF then becomes the held form, so "a\r\nb"
// gives "a#$0Db". Text already holding only the held form comes back unchanged.
QString withHeldLineBreaks(const QString &text) {
    QString out = text;
    out.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n').replace(u"\n"_s, kLineBreak);
    return out;
}

// A field as the file holds it: quoted when it would otherwise be read differently (a line that starts with "#"
// would be a header line).
QString exportField(const QString &text, bool firstOnLine = false) {
    // A tab, a quote or a line break would split or end the field when parseRecords reads it back
    // with the tab separator. A leading "#" matters only for the first field of a line, because
    // ParseFlashCards takes lines starting with "#" at the top as header lines.
    const bool quote = text.contains(u'\t') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r') ||
                       (firstOnLine && text.startsWith(u'#'));
    if (!quote)
        return text;
    // Inner quotes are doubled, since parseRecords reads "" inside a quoted field as one quote.
    // For example, say "hi" becomes "say ""hi""" with the outer quotes added.
    QString out = text;
    out.replace(u"\""_s, u"\"\""_s);
    return u'"' + out + u'"';
}

// A header value cannot span lines or hold the separator.
QString headerValue(const QString &text) {
    // Held breaks are made real first so that they too become blanks: "a#$0Db" gives "a b".
    QString out = withRealLineBreaks(text);
    out.replace(u'\n', u' ').replace(u'\t', u' ');
    return out;
}

// Flash-card programs cut tags at blanks.
QString groupAsTag(const QString &group) {
    // The group is trimmed, then each run of whitespace, including the ideographic space U+3000,
    // becomes one underscore: "unit  one" gives "unit_one". An empty group gives an empty tag.
    static const QRegularExpression blanks(u"[\\s\\x{3000}]+"_s);
    QString tag = group.trimmed();
    tag.replace(blanks, u"_"_s);
    return tag;
}

// Names are matched after trimming and lower-casing. Tab and space are also accepted as the raw
// character, compared untrimmed because trimming would remove them. Any other single character is
// taken as it stands. Anything else gives a null QChar, which the caller treats as no separator
// given.
QChar separatorFromHeader(const QString &value) {
    const QString name = value.trimmed().toLower();
    if (name == u"tab" || value == u"\t")
        return u'\t';
    if (name == u"comma" || name == u",")
        return u',';
    if (name == u"semicolon" || name == u";")
        return u';';
    if (name == u"pipe" || name == u"|")
        return u'|';
    if (name == u"colon" || name == u":")
        return u':';
    if (name == u"space" || value == u" ")
        return u' ';
    return value.size() == 1 ? value.at(0) : QChar();
}

// Without a header the first record tells: the separator it uses most, outside quotes.
QChar guessSeparator(QStringView body) {
    // Only the first record is scanned, up to the first line break outside quotes. Each quote
    // toggles the quoted state.
    int tabs = 0, commas = 0, semicolons = 0;
    bool quoted = false;
    for (QChar ch : body) {
        if (ch == u'"')
            quoted = !quoted;
        else if (!quoted && (ch == u'\n' || ch == u'\r'))
            break;
        else if (!quoted && ch == u'\t')
            ++tabs;
        else if (!quoted && ch == u',')
            ++commas;
        else if (!quoted && ch == u';')
            ++semicolons;
    }
    // Ties favour tab over comma, and comma over semicolon, so a line with two tabs and two commas
    // counts as tab-separated. A line with none of the three falls back to tab.
    if (tabs > 0 && tabs >= commas && tabs >= semicolons)
        return u'\t';
    if (commas > 0 && commas >= semicolons)
        return u',';
    if (semicolons > 0)
        return u';';
    return u'\t';
}

// The records of the body: fields cut at the separator, a field starting with a quote runs to its closing quote
// (line breaks and separators inside it belong to it, "" is one quote). Empty lines make no record.
QList<QStringList> parseRecords(QStringView body, QChar separator) {
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool fieldBegun = false; // the field being read has begun (a quote opened it, or a character)
    bool lineBegun = false;  // the record has something: a character or a separator
    const qsizetype size = body.size();
    qsizetype i = 0;
    while (i < size) {
        const QChar ch = body.at(i);
        // A quote opens a quoted field only at the start of a field; a quote met later is an
        // ordinary character. Inside a quoted field, CR and CR LF both become LF. An unclosed
        // quote runs to the end of the body.
        if (ch == u'"' && !fieldBegun) {
            fieldBegun = lineBegun = true;
            ++i;
            while (i < size) {
                const QChar c = body.at(i);
                if (c == u'"') {
                    if (i + 1 < size && body.at(i + 1) == u'"') {
                        field += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                if (c == u'\r') {
                    field += u'\n';
                    i += (i + 1 < size && body.at(i + 1) == u'\n') ? 2 : 1;
                    continue;
                }
                field += c;
                ++i;
            }
            continue; // what follows the closing quote up to the separator is kept as it stands
        }
        // The separator ends a field even when the field is empty, so "a,,b" split at ',' gives
        // three fields with the middle one empty. Setting lineBegun makes a line that holds only a
        // separator still count as a record.
        if (ch == separator) {
            row.append(std::exchange(field, QString()));
            fieldBegun = false;
            lineBegun = true;
            ++i;
            continue;
        }
        // CR LF counts as one break. A line with nothing on it leaves lineBegun false and adds no
        // record, so blank lines between records are skipped.
        if (ch == u'\n' || ch == u'\r') {
            i += (ch == u'\r' && i + 1 < size && body.at(i + 1) == u'\n') ? 2 : 1;
            if (lineBegun) {
                row.append(std::exchange(field, QString()));
                rows.append(std::exchange(row, QStringList()));
            }
            fieldBegun = lineBegun = false;
            continue;
        }
        field += ch;
        fieldBegun = lineBegun = true;
        ++i;
    }
    // The last record need not end with a line break.
    if (lineBegun) {
        row.append(field);
        rows.append(row);
    }
    return rows;
}

// Numeric references may be decimal or hexadecimal after "#x". Zero, values beyond U+10FFFF,
// surrogate halves and unknown names all give an empty text, and the caller then keeps the
// reference as written.
QString decodeEntity(const QString &name) {
    static const QHash<QString, QString> named = {{u"amp"_s, u"&"_s},   {u"lt"_s, u"<"_s},   {u"gt"_s, u">"_s},
                                                  {u"quot"_s, u"\""_s}, {u"apos"_s, u"'"_s}, {u"nbsp"_s, u"\u00A0"_s}};
    if (name.startsWith(u'#')) {
        bool ok = false;
        const uint code =
            name.startsWith(u"#x"_s, Qt::CaseInsensitive) ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok, 10);
        if (ok && code > 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF)) {
            const char32_t ch = code;
            return QString::fromUcs4(&ch, 1);
        }
        return {};
    }
    return named.value(name);
}

// An HTML field as plain text: line breaks for <br> and the ends of blocks, no other tags, entities decoded.
QString htmlToText(const QString &html) {
    static const QRegularExpression breaks(u"<br\\s*/?>|</(div|p|li)\\s*>"_s,
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tags(u"<[^>]*>"_s);
    static const QRegularExpression entity(u"&(#[0-9]+|#[xX][0-9A-Fa-f]+|[A-Za-z]+);"_s);
    QString text = html;
    // Source line breaks count as blanks in HTML, so they become spaces before <br> and the
    // closing div, p and li tags become the only line breaks. Traced: "a\n<br>b</p>" becomes "a
    // \nb\n", then the trailing break is chopped, giving "a \nb".
    text.replace(u"\r\n"_s, u"\n"_s).replace(u'\n', u' ');
    text.replace(breaks, u"\n"_s);
    // Tags are removed after the breaks are made and before entities are decoded, so a decoded
    // "&lt;" cannot be taken for a tag.
    text.remove(tags);
    QString out;
    qsizetype last = 0;
    // The text is rebuilt from the pieces between matches, because each match decodes differently.
    // An entity that decodes to nothing is kept as written.
    for (auto it = entity.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString decoded = decodeEntity(match.captured(1));
        out += QStringView(text).mid(last, match.capturedStart() - last);
        out += decoded.isEmpty() ? match.captured() : decoded;
        last = match.capturedEnd();
    }
    out += QStringView(text).mid(last);
    // Closing block tags at the end of a field would otherwise leave trailing line breaks.
    while (out.endsWith(u'\n'))
        out.chop(1);
    return out;
}

bool isColorText(const QString &text) {
    // Only "#" followed by exactly six hex digits passes; ImportFlashCards clears any other colour
    // text.
    static const QRegularExpression color(u"^#[0-9A-Fa-f]{6}$"_s);
    return color.match(text).hasMatch();
}

// "[sound:a.mp3]" as flash-card programs write a sound field, down to a bare file name. Until nothing changes, so
// that a name read once reads the same again.
QString soundName(const QString &text) {
    static const QRegularExpression sound(u"^\\s*\\[sound:(.*)\\]\\s*$"_s);
    QString name = text;
    // Each pass strips one [sound:…] wrapper and applies BareSoundFileName. The loop ends on the
    // first pass that changes nothing, so feeding the result back in returns it unchanged.
    for (;;) {
        const QRegularExpressionMatch match = sound.match(name);
        const QString next = BareSoundFileName(match.hasMatch() ? match.captured(1) : name);
        if (next == name)
            return name;
        name = next; // always shorter
    }
}

int fieldForColumnName(const QString &name) {
    // The name is trimmed and lower-cased, then compared first with this program's own column
    // names, so a file it exported maps back field for field. After that it is compared with
    // common alternative names. A result of -1 means no field.
    const QString key = name.trimmed().toLower();
    for (int field = 0; field < WordFieldCount; ++field)
        if (key == kFieldNames[size_t(field)])
            return field;
    static const QHash<QString, int> others = {
        {u"外国語"_s, 0},   {u"front"_s, 0},   {u"korean"_s, 0}, {u"word"_s, 0}, {u"表"_s, 0},       {u"ipa"_s, 1},
        {u"phonetic"_s, 1}, {u"reading"_s, 2}, {u"読み"_s, 2},   {u"back"_s, 3}, {u"japanese"_s, 3}, {u"meaning"_s, 3},
        {u"裏"_s, 3},       {u"意味"_s, 3},    {u"notes"_s, 4},  {u"note"_s, 4}, {u"メモ"_s, 4},     {u"sound"_s, 5},
        {u"audio"_s, 5},    {u"color"_s, 6},   {u"colour"_s, 6}};
    return others.value(key, -1);
}

bool isTagsName(const QString &name) {
    const QString key = name.trimmed().toLower();
    // Both this program's tag column name and the usual English names count.
    return key == TagsColumnName() || key == u"tags" || key == u"tag";
}

} // namespace

QString WordFieldName(int field) {
    // Any number outside 0..WordFieldCount-1 gives an empty name.
    return field >= 0 && field < WordFieldCount ? kFieldNames[size_t(field)] : QString();
}

QString TagsColumnName() {
    return u"タグ"_s;
}

QByteArray ExportFlashCards(const WordBook &book) {
    QStringList columns;
    for (int field = 0; field < WordFieldCount; ++field)
        columns.append(WordFieldName(field));
    columns.append(TagsColumnName());

    QString text;
    // The header declares tab and plain text, so ParseFlashCards reading the file back neither
    // guesses the separator nor strips HTML.
    text += u"#separator:tab\n#html:false\n"_s;
    // A book without a title writes no deck line, and SuggestedTitle then falls back to the file
    // name.
    if (!book.title.isEmpty())
        text += u"#deck:"_s + headerValue(book.title) + u'\n';
    // The header counts columns from 1, so the tags column after the seven fields is 8.
    text += u"#tags column:"_s + QString::number(WordFieldCount + 1) + u'\n';
    text += u"#columns:"_s + columns.join(u'\t') + u'\n';
    // Every word carries the same tag, so it is built and quoted once.
    const QString tag = exportField(groupAsTag(book.group));
    for (const WordEntry &word : book.words) {
        for (int field = 0; field < WordFieldCount; ++field) {
            // Held line breaks become real ones, which forces quoting. Each field is followed by a
            // tab and the tag closes the line, so every line has eight fields even when trailing
            // fields are empty.
            text += exportField(withRealLineBreaks(fieldOf(word, field)), field == 0);
            text += u'\t';
        }
        text += tag;
        text += u'\n';
    }
    // No byte-order mark is added, so the importer must recognise the text as valid UTF-8.
    return text.toUtf8();
}

bool WriteFlashCardFile(const QString &path, const WordBook &book, QString *error) {
    return WriteFileAtomically(path, ExportFlashCards(book), error);
}

int FlashCardTable::columnCount() const {
    // The count starts from the number of names so that named columns with no data still count. In
    // a ragged file, the widest row decides.
    qsizetype count = columnNames.size();
    for (const QStringList &row : rows)
        count = qMax(count, row.size());
    return int(count);
}

QString FlashCardTable::columnCaption(int column) const {
    // Captions count from 1, as the "#tags column:" header does, while the column index counts
    // from 0.
    const QString number = QString::number(column + 1);
    if (column >= 0 && column < columnNames.size() && !columnNames[column].trimmed().isEmpty())
        return number + u": "_s + columnNames[column].trimmed();
    return number;
}

FlashCardTable ParseFlashCards(QByteArrayView bytes) {
    FlashCardTable table;
    const QString text = Decode8BitText(bytes.toByteArray()).text;
    QStringView rest(text);
    QString columnsValue;
    bool separatorGiven = false;
    // The header: "#key:value" lines at the top. Other lines starting with "#" there are comments.
    while (rest.startsWith(u'#')) {
        // Each header line ends at LF, and a trailing CR is dropped so CR LF files read alike. A
        // line without a colon is skipped as a comment. The key is trimmed and lower-cased, but
        // the value is kept untrimmed so that a raw tab or space separator survives.
        qsizetype end = rest.indexOf(u'\n');
        QStringView line = end < 0 ? rest : rest.left(end);
        rest = end < 0 ? QStringView() : rest.mid(end + 1);
        if (line.endsWith(u'\r'))
            line.chop(1);
        const qsizetype colon = line.indexOf(u':');
        if (colon < 0)
            continue;
        const QString key = line.mid(1, colon - 1).trimmed().toString().toLower();
        const QString value = line.mid(colon + 1).toString();
        if (key == u"separator") {
            const QChar separator = separatorFromHeader(value);
            // An unrecognised separator value is ignored, and the separator is then guessed as if
            // none had been given.
            if (!separator.isNull()) {
                table.separator = separator;
                separatorGiven = true;
            }
        } else if (key == u"html") {
            table.html = value.trimmed().compare(u"true"_s, Qt::CaseInsensitive) == 0;
        } else if (key == u"columns") {
            // The names are kept and split only later, after the whole header is read, because a
            // later "#separator:" line or the guess still sets the separator they are split by.
            columnsValue = value;
        } else if (key == u"tags column") {
            bool ok = false;
            const int column = value.trimmed().toInt(&ok);
            // The header counts from 1. Zero, negative numbers and non-numbers leave tagsColumn at
            // -1.
            if (ok && column >= 1)
                table.tagsColumn = column - 1;
        } else if (key == u"deck") {
            table.deck = value.trimmed();
        }
    }
    // The guess looks only at the body after the header, so header lines cannot sway it.
    if (!separatorGiven)
        table.separator = guessSeparator(rest);
    if (!columnsValue.isEmpty()) {
        // Names are split like a record, so quoted names may hold the separator; only the first
        // record counts.
        const QList<QStringList> names = parseRecords(columnsValue, table.separator);
        if (!names.isEmpty())
            table.columnNames = names.first();
    }
    table.rows = parseRecords(rest, table.separator);
    // Only a file declaring "#html:true" has its fields turned into plain text; in any other file,
    // markup stays as written.
    if (table.html) {
        for (QStringList &row : table.rows)
            for (QString &field : row)
                field = htmlToText(field);
    }
    return table;
}

std::optional<FlashCardTable> ReadFlashCardFile(const QString &path) {
    QByteArray bytes;
    // A failed read gives nullopt. A read that succeeds always gives a table, possibly one with no
    // rows.
    if (!ReadWholeFile(path, bytes))
        return std::nullopt;
    return ParseFlashCards(bytes);
}

FlashCardTable WithFirstRowAsNames(FlashCardTable table) {
    // With no rows, the column names are left as they were.
    if (!table.rows.isEmpty())
        table.columnNames = table.rows.takeFirst();
    return table;
}

FieldMapping GuessFieldMapping(const FlashCardTable &table) {
    FieldMapping mapping;
    mapping.tagsColumn = table.tagsColumn;
    bool named = false;
    for (int column = 0; column < table.columnNames.size(); ++column) {
        const QString &name = table.columnNames[column];
        if (column == table.tagsColumn)
            continue;
        // A column named as tags becomes the tags column only when the header named none, and it
        // never fills a word field.
        if (isTagsName(name)) {
            if (mapping.tagsColumn < 0)
                mapping.tagsColumn = column;
            continue;
        }
        const int field = fieldForColumnName(name);
        // The first column naming a field wins; later columns with the same field are ignored.
        if (field >= 0 && mapping.columns[size_t(field)] < 0) {
            mapping.columns[size_t(field)] = column;
            named = true;
        }
    }
    // When no name matched a field, including when there are no names, the first two columns other
    // than the tags column become the word (field 0) and the meaning (field 3). For example, with
    // tags in column 0 and three columns, columns 1 and 2 are taken.
    if (!named) {
        const int count = table.columnCount();
        for (int column = 0, field = 0; column < count && field < 2; ++column) {
            if (column == mapping.tagsColumn)
                continue;
            mapping.columns[field == 0 ? 0 : 3] = column; // the word, then its meaning
            ++field;
        }
    }
    return mapping;
}

QString GroupFromTags(const FlashCardTable &table, int tagsColumn) {
    if (tagsColumn < 0)
        return {};
    QHash<QString, int> counts;
    QString best;
    int bestCount = 0;
    // A row too short for the tags column, or with blank tags, is skipped. The whole trimmed text
    // counts as one value. The strict > keeps whichever value first reached the highest count:
    // rows a, b, b, a give b.
    for (const QStringList &row : table.rows) {
        if (tagsColumn >= row.size())
            continue;
        const QString tags = row[tagsColumn].trimmed();
        if (tags.isEmpty())
            continue;
        const int count = ++counts[tags];
        if (count > bestCount) {
            best = tags;
            bestCount = count;
        }
    }
    return best;
}

QString SuggestedTitle(const FlashCardTable &table, const QString &filePath) {
    const QString deck = table.deck.trimmed(); // whole: a title of the program's own may hold "::"
    // Without a deck, the file name minus only its last suffix is used: "words.v2.txt" gives
    // "words.v2".
    return deck.isEmpty() ? QFileInfo(filePath).completeBaseName() : deck;
}

WordBook ImportFlashCards(const FlashCardTable &table, const FieldMapping &mapping, const QString &title,
                          const QString &group) {
    WordBook book;
    book.title = title;
    book.group = group;
    book.words.reserve(table.rows.size());
    for (const QStringList &row : table.rows) {
        WordEntry word;
        for (int field = 0; field < WordFieldCount; ++field) {
            const int column = mapping.columns[size_t(field)];
            // A field with no column, or whose column is missing from a short row, stays empty.
            // Every row still makes one word, even an empty one.
            if (column < 0 || column >= row.size())
                continue;
            // Real line breaks go back to the held form, reversing the export.
            QString text = withHeldLineBreaks(row[column]);
            if (field == 5)
                text = soundName(text);
            else if (field == 6 && !isColorText(text))
                text.clear();
            setFieldOf(word, field, text);
        }
        book.words.append(word);
    }
    return book;
}

QString FreeWordBookFileName(const QString &folder, const QString &title) {
    QString base;
    for (QChar ch : title) {
        // Control characters and the characters Windows forbids in file names become '_'.
        const bool forbidden = ch.unicode() < 0x20 || QStringView(u"/\\:*?\"<>|").contains(ch);
        base += forbidden ? u'_' : ch;
    }
    // The name is trimmed and cut to 100 characters before leading dots are stripped, so ".x"
    // becomes "x". A title that leaves nothing falls back to the default name.
    base = base.trimmed().left(100);
    while (base.startsWith(u'.'))
        base.remove(0, 1);
    if (base.isEmpty())
        base = u"単語帳"_s;
    const QDir dir(folder);
    QString name = base + u".utx"_s;
    // Numbering starts at 2, and each candidate is checked in the folder: if "A.utx" and "A
    // (2).utx" exist, the result is "A (3).utx".
    for (int n = 2; dir.exists(name); ++n)
        name = base + u" ("_s + QString::number(n) + u").utx"_s;
    return name;
}

} // namespace varnix
