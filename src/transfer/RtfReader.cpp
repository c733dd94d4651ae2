/*
 * Parses RTF bytes into an RtfDocument of paragraph blocks and table-row blocks in one forward
 * pass. ReadRtf checks for the "{\rtf" prefix and sends anything else to a plain-text split.
 * Parser::run walks the bytes: braces go to openGroup and closeGroup, backslashes to
 * controlSequence, and other bytes to addByte. Each group's character, paragraph and destination
 * state lives in state_, pushed onto stack_ at '{' and restored at '}'. The font table, colour
 * table, code page and the row being built are shared by all groups. Text bytes wait in
 * pendingBytes_ until a brace or control word decodes them as one run; equal-format runs are then
 * merged and collected into blocks by endParagraph, endCell and endRow.
 */
#include "transfer/RtfReader.h"

#include "core/TextCodec.h"
#include "transfer/RtfSyntax.h"

#include <QFile>
#include <QHash>

#include <algorithm>

namespace varnix {

using namespace Qt::StringLiterals;

namespace {

using namespace rtf;

// Deeper groups than this are read as skipped: no document of ours nests more than a few levels.
constexpr int kMaxDepth = 512;
// A row holds at most this many cells; further cells join the last one.
constexpr int kMaxCells = 64;
// \fs counts half-points, so this default is a 12-point size once currentFormat divides it by 2.
constexpr int kDefaultHalfPoints = 24;

// Where the bytes and control words of the current group go: shown text, the font table, the
// colour table, or nowhere.
enum class Destination { Text, FontTable, ColorTable, Skip };
// Raw bytes appear literally in the file; Escaped ones come from \'hh. The two kinds are decoded
// with different code pages.
enum class ByteKind { Raw, Escaped };

// Character formatting of the current group: copied onto the stack at '{', restored at '}', and
// reset by \plain.
struct CharState {
    int font = -1; // -1: the default font
    int halfPoints = kDefaultHalfPoints;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int color = 0; // index into the colour table; 0 is the default colour
};

// Paragraph formatting, reset by \pard and copied into each RtfParagraph by takeParagraph; lengths
// are in twips.
struct ParaState {
    RtfAlignment alignment = RtfAlignment::Left;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstLineIndent = 0;
    QList<RtfTabStop> tabStops;
    // Set by \tqr, \tqc or \tqdec and used by the next \tx or \tb, which then sets it back to
    // Left.
    RtfTabStop::Kind nextTabKind = RtfTabStop::Left;
    // Set by \intbl; while it is true, endParagraph puts the paragraph into the current cell
    // instead of the document.
    bool inTable = false;
};

// Everything a closing brace restores.
struct GroupState {
    CharState chr;
    ParaState para;
    Destination destination = Destination::Text;
    // Inside \upr: its ANSI text is skipped and the destination resumes in its \ud part.
    bool inUpr = false;
    Destination uprResume = Destination::Text;
    int unicodeSkip = 1; // \uc: fallback characters after each \u
};

// Control words that switch a character property on (no parameter or not 0) or off (0).
const QHash<QByteArray, bool CharState::*> kCharFlags = {
    {"b", &CharState::bold},        {"i", &CharState::italic},      {"strike", &CharState::strike},
    {"ul", &CharState::underline},  {"uld", &CharState::underline}, {"uldb", &CharState::underline},
    {"ulw", &CharState::underline},
};
// Lengths clamped by twips() to 0..31680; \fi is handled apart because it may be negative.
const QHash<QByteArray, int ParaState::*> kParaLengths = {
    {"sb", &ParaState::spaceBefore},
    {"sa", &ParaState::spaceAfter},
    {"li", &ParaState::leftIndent},
    {"ri", &ParaState::rightIndent},
};
const QHash<QByteArray, RtfAlignment> kAlignments = {{"ql", RtfAlignment::Left},
                                                     {"qc", RtfAlignment::Center},
                                                     {"qr", RtfAlignment::Right},
                                                     {"qj", RtfAlignment::Justify}};
// Tab-stop kinds; a stop not preceded by one of these words is Left.
const QHash<QByteArray, RtfTabStop::Kind> kTabKinds = {
    {"tqr", RtfTabStop::Right}, {"tqc", RtfTabStop::Center}, {"tqdec", RtfTabStop::Decimal}};

// One \fonttbl entry; its \fcharset is what textCodePage turns into the code page for \'hh bytes
// in that font.
struct FontEntry {
    QString name;
    int charset = 1;
};

// One \colortbl entry, with red in bits 16–23, green in bits 8–15 and blue in bits 0–7. An entry
// closed by ';' without any colour word stays default, and \cf naming it shows no colour.
struct ColorEntry {
    bool isDefault = true;
    quint32 rgb = 0;
};

// Holds the input by reference, so the byte array must outlive the parser.
class Parser {
public:
    explicit Parser(const QByteArray &input) : in_(input) {}

    RtfDocument run() {
        const qsizetype size = in_.size();
        while (pos_ < size && !finished_) {
            const char c = in_.at(pos_);
            if (c == '{') {
                ++pos_;
                openGroup();
            } else if (c == '}') {
                ++pos_;
                closeGroup();
            } else if (c == '\\') {
                ++pos_;
                controlSequence();
            } else if (c == '\r' || c == '\n' || c == '\0') {
                ++pos_; // line breaks of the file are not text
            } else if (c == '\t') {
                ++pos_;
                if (!skipFallback())
                    appendText(u"\t"_s);
            } else {
                ++pos_;
                addByte(c, ByteKind::Raw);
            }
        }
        // Pending bytes are decoded before finishDocument closes the last paragraph; otherwise
        // they would be lost.
        flushBytes();
        finishDocument();
        doc_.codePage = documentCodePage_;
        return std::move(doc_);
    }

private:
    // --- Groups ----------------------------------------------------------------------------------------------
    void openGroup() {
        // Pending bytes were read under the outer group's font and destination, so they are
        // decoded before the state is pushed. A fallback count or a pending \* does not survive a
        // brace.
        flushBytes();
        fallbackLeft_ = 0;
        starPending_ = false;
        stack_.append(state_);
        ++depth_;
        // Beyond kMaxDepth the group is skipped. depth_ still counts, so the matching closing
        // braces pop the right states.
        if (depth_ > kMaxDepth)
            state_.destination = Destination::Skip;
    }

    void closeGroup() {
        flushBytes();
        fallbackLeft_ = 0;
        starPending_ = false;
        // The last font entry may end without ';', so it is committed when its group closes;
        // commitFont does nothing when no entry is open.
        if (state_.destination == Destination::FontTable)
            commitFont();
        if (stack_.isEmpty()) {
            finished_ = true; // the document's closing brace: whatever follows is not part of it
            return;
        }
        state_ = stack_.takeLast();
        --depth_;
        // An empty stack after popping means the \rtf group itself closed. In "{\rtf1 x}", '{'
        // pushes the initial state, '}' pops it, and parsing stops.
        if (stack_.isEmpty())
            finished_ = true;
    }

    // --- Control words and symbols --------------------------------------------------------------------------
    void controlSequence() {
        // A backslash before a non-letter is a control symbol. Otherwise the letters form the
        // word, an optional signed number is its parameter, and one following space is a delimiter
        // consumed here.
        const qsizetype size = in_.size();
        if (pos_ >= size)
            return;
        const char c = in_.at(pos_);
        if (!isLetter(c)) {
            ++pos_;
            controlSymbol(c);
            return;
        }
        const qsizetype start = pos_;
        while (pos_ < size && isLetter(in_.at(pos_)))
            ++pos_;
        // No control word is longer than 32 letters; a longer one is unknown anyway.
        const QByteArray word = in_.mid(start, std::min<qsizetype>(pos_ - start, 33));
        bool hasParam = false;
        int param = 0;
        // A '-' counts as a sign only when a digit follows; otherwise it stays in the input and is
        // read next as text.
        if (pos_ < size &&
            (isDigit(in_.at(pos_)) || (in_.at(pos_) == '-' && pos_ + 1 < size && isDigit(in_.at(pos_ + 1))))) {
            const bool negative = in_.at(pos_) == '-';
            if (negative)
                ++pos_;
            qint64 value = 0;
            while (pos_ < size && isDigit(in_.at(pos_))) {
                // Digits past the eleventh are consumed but no longer added, so value cannot
                // overflow. The clamp then fits it into int: \fs99999999999 gives 2147483647,
                // which \fs caps at 3276.
                if (value < 100000000000LL)
                    value = value * 10 + (in_.at(pos_) - '0');
                ++pos_;
            }
            value = std::clamp<qint64>(negative ? -value : value, -2147483647LL, 2147483647LL);
            param = int(value);
            hasParam = true;
        }
        if (pos_ < size && in_.at(pos_) == ' ')
            ++pos_;
        controlWord(word, hasParam, param);
    }

    void controlSymbol(char c) {
        if (c == '\'') {
            const qsizetype size = in_.size();
            const int high = pos_ < size ? hexValue(in_.at(pos_)) : -1;
            const int low = pos_ + 1 < size ? hexValue(in_.at(pos_ + 1)) : -1;
            // A \' without two hex digits adds nothing, and the characters after it are read
            // normally.
            if (high < 0 || low < 0)
                return;
            pos_ += 2;
            // \'e9 gives high 14 and low 9, so one byte 14*16+9 = 0xE9.
            addByte(char(high * 16 + low), ByteKind::Escaped);
            return;
        }
        if (c == '\\' || c == '{' || c == '}') {
            addByte(c, ByteKind::Raw);
            return;
        }
        flushBytes();
        // \* makes the next control word switch its group to Skip, unless that word is one that is
        // read as text (see controlWord).
        if (c == '*') {
            starPending_ = true;
            return;
        }
        if (skipFallback())
            return;
        switch (c) {
        case '~': appendText(QString(QChar(0x00A0))); break;
        case '_': appendText(QString(QChar(0x2011))); break;
        case '\r':
        // A backslash before a line break in the file ends the paragraph, as \par does.
        case '\n': endParagraph(); break;
        default: break; // \- (optional hyphen), \| , \: and the others show nothing
        }
    }

    void controlWord(const QByteArray &word, bool hasParam, int param) {
        flushBytes();
        const bool star = starPending_;
        starPending_ = false;
        if (word == "bin") {
            // Binary data: its bytes are skipped whatever they look like.
            if (hasParam && param > 0)
                pos_ = std::min<qsizetype>(in_.size(), pos_ + param);
            return;
        }
        if (state_.destination == Destination::Skip) {
            // Of an \upr group the Unicode part is the one to read.
            if (word == "ud" && state_.inUpr && depth_ <= kMaxDepth)
                state_.destination = state_.uprResume;
            return;
        }
        if (skipFallback())
            return;
        if (word == "fonttbl") {
            state_.destination = Destination::FontTable;
            return;
        }
        if (word == "colortbl") {
            state_.destination = Destination::ColorTable;
            // A new colour table replaces any earlier one, so \cf indexes count entries of the
            // latest table.
            colors_.clear();
            colorEntry_ = {};
            return;
        }
        if (word == "upr") {
            state_.inUpr = true;
            state_.uprResume = state_.destination;
            state_.destination = Destination::Skip;
            return;
        }
        // These groups keep their current destination even after \*, because star has already been
        // consumed here.
        if (word == "ud" || word == "fldrslt" || word == "field" || word == "pntext")
            return; // read as text
        // \* before any other word skips the group, whether the word is known or not.
        if (isSkippedDestination(word) || star) {
            state_.destination = Destination::Skip;
            return;
        }
        switch (state_.destination) {
        case Destination::FontTable: fontTableWord(word, param); return;
        case Destination::ColorTable: colorTableWord(word, param); return;
        case Destination::Skip: return;
        case Destination::Text: break;
        }
        textWord(word, hasParam, param);
    }

    // on is true for a bare word or a non-zero parameter: \b turns bold on, \b0 turns it off, and
    // \b2 turns it on.
    void textWord(const QByteArray &word, bool hasParam, int param) {
        CharState &chr = state_.chr;
        ParaState &para = state_.para;
        const bool on = !hasParam || param != 0;
        if (const QChar special = specialCharacter(word); !special.isNull()) {
            appendText(QString(special));
        } else if (word == "u" && hasParam) {
            int code = param < 0 ? param + 65536 : param;
            if (code < 0 || code > 0xFFFF)
                code = 0xFFFD;
            appendText(QString(QChar(char16_t(code))));
            // The next unicodeSkip characters are the fallback for readers without Unicode, and
            // skipFallback drops them.
            fallbackLeft_ = state_.unicodeSkip;
        } else if (word == "uc") {
            state_.unicodeSkip = std::clamp(param, 0, 16);
        } else if (word == "par") {
            endParagraph();
        } else if (word == "pard") {
            // \pard also clears the tab stops and table membership.
            para = ParaState{};
        } else if (word == "plain") {
            chr = CharState{};
        } else if (const auto flag = kCharFlags.constFind(word); flag != kCharFlags.constEnd()) {
            chr.*(flag.value()) = on;
        } else if (word == "ulnone") {
            chr.underline = false;
        } else if (word == "fs") {
            // A missing or non-positive size falls back to 24 half-points; the cap of 3276
            // half-points is 1638 points.
            chr.halfPoints = hasParam && param > 0 ? std::min(param, 3276) : kDefaultHalfPoints;
        } else if (word == "f") {
            // \f without a number goes back to the \deff font.
            chr.font = hasParam ? param : -1;
        } else if (word == "cf") {
            // Negative indexes become 0, the default colour.
            chr.color = std::max(param, 0);
        } else if (const auto alignment = kAlignments.constFind(word); alignment != kAlignments.constEnd()) {
            para.alignment = alignment.value();
        } else if (const auto length = kParaLengths.constFind(word); length != kParaLengths.constEnd()) {
            para.*(length.value()) = twips(param);
        } else if (word == "fi") {
            // A first-line indent may be negative (a hanging indent), so it is clamped to ±31680
            // instead of going through twips().
            para.firstLineIndent = std::clamp(param, -31680, 31680);
        } else if (const auto kind = kTabKinds.constFind(word); kind != kTabKinds.constEnd()) {
            para.nextTabKind = kind.value();
        } else if (word == "tx" || word == "tb") {
            // At most 64 stops are kept; a \tx beyond them still resets nextTabKind.
            if (para.tabStops.size() < 64)
                para.tabStops.append({twips(param), para.nextTabKind});
            para.nextTabKind = RtfTabStop::Left;
        } else if (word == "intbl") {
            para.inTable = true;
        } else if (word == "trowd") {
            // The \cellx edges stay until the next \trowd, so rows without their own \trowd reuse
            // them.
            cellEdges_.clear();
        } else if (word == "cellx") {
            if (cellEdges_.size() < kMaxCells)
                cellEdges_.append(twips(param));
        } else if (word == "cell") {
            endCell();
        } else if (word == "row") {
            endRow();
        } else if (word == "ansicpg") {
            // Only a code page the codec knows is taken; an unknown \ansicpg leaves the current
            // one.
            if (CodePage::iconvName(param))
                documentCodePage_ = param;
        } else if (word == "ansi") {
            documentCodePage_ = 1252;
        } else if (word == "pc") {
            // When the codec lacks the DOS code page, 1252 is used instead.
            documentCodePage_ = CodePage::iconvName(437) ? 437 : 1252;
        } else if (word == "pca") {
            documentCodePage_ = CodePage::iconvName(850) ? 850 : 1252;
        } else if (word == "deff") {
            // The font used while chr.font is -1, for both the family name and the code page.
            defaultFont_ = param;
        }
        // Every other control word changes nothing that is shown.
    }

    // Negative lengths become 0.
    static int twips(int value) { return std::clamp(value, 0, 31680); } // at most 22 inches

    // --- Font and colour tables -----------------------------------------------------------------------------
    void fontTableWord(const QByteArray &word, int param) {
        // Each \fN starts a new entry, committing the previous one first in case it had no ';'.
        // Its charset starts at 1 until \fcharset sets it.
        if (word == "f") {
            commitFont();
            fontNumber_ = param;
            fontCharset_ = 1;
        } else if (word == "fcharset") {
            fontCharset_ = param;
        }
    }

    // The name is decoded with the font's charset when any high byte came from \'hh; otherwise it
    // is decoded as raw text, UTF-8 when valid, else the document code page.
    void commitFont() {
        if (fontNumber_ == kNoFont)
            return;
        QString name = fontNameEscaped_ ? decodeEscaped(fontCodePage(fontCharset_), fontNameBytes_)
                                        : decodeRaw(documentCodePage_, fontNameBytes_);
        name = name.trimmed();
        if (name.endsWith(u';'))
            name.chop(1);
        // Past 4096 entries only numbers already present are overwritten; a repeated number always
        // replaces its earlier entry.
        if (fonts_.size() < 4096 || fonts_.contains(fontNumber_))
            fonts_.insert(fontNumber_, FontEntry{name.trimmed(), fontCharset_});
        // Clearing fontNumber_ makes bytes before the next \f be ignored and makes a second commit
        // a no-op.
        fontNumber_ = kNoFont;
        fontNameBytes_.clear();
        fontNameEscaped_ = false;
    }

    void colorTableWord(const QByteArray &word, int param) {
        // Each component is clamped to 0..255 and shifted into place: \red255\green128\blue0 gives
        // 0xFF8000.
        const quint32 value = quint32(std::clamp(param, 0, 255));
        if (word == "red")
            colorEntry_.rgb = (colorEntry_.rgb & 0x00FFFF) | (value << 16);
        else if (word == "green")
            colorEntry_.rgb = (colorEntry_.rgb & 0xFF00FF) | (value << 8);
        else if (word == "blue")
            colorEntry_.rgb = (colorEntry_.rgb & 0xFFFF00) | value;
        else
            return;
        // Only a colour word marks the entry as set; any other word leaves it default.
        colorEntry_.isDefault = false;
    }

    // --- Text -----------------------------------------------------------------------------------------------
    // Fallback characters after a \u are skipped: bytes, \'hh, control symbols and words, up to the next brace.
    bool skipFallback() {
        if (fallbackLeft_ <= 0)
            return false;
        // Each call uses up one fallback slot; callers return early when it reports true.
        --fallbackLeft_;
        return true;
    }

    // Bytes of text. A run of them is decoded as a whole, so that the two bytes of a double-byte character stay
    // together; ASCII bytes join any run (a trail byte may be "\\" or a letter).
    void addByte(char c, ByteKind kind) {
        // A byte counts as a fallback character before its destination is considered.
        if (skipFallback())
            return;
        const bool high = uchar(c) >= 0x80;
        switch (state_.destination) {
        case Destination::Skip: return;
        case Destination::FontTable:
            if (c == ';') {
                commitFont();
                return;
            }
            // Bytes before the entry's \f, and bytes past 256, are dropped. A single escaped high
            // byte is enough to make the whole name decode with the font's code page.
            if (fontNumber_ != kNoFont && fontNameBytes_.size() < 256) {
                fontNameBytes_.append(c);
                fontNameEscaped_ = fontNameEscaped_ || (high && kind == ByteKind::Escaped);
            }
            return;
        case Destination::ColorTable:
            // Each ';' closes a colour entry; a ';' with no colour words before it adds a default
            // entry. The table holds at most 4096 entries.
            if (c == ';' && colors_.size() < 4096) {
                colors_.append(colorEntry_);
                colorEntry_ = {};
            }
            return;
        case Destination::Text: break;
        }
        // Only high bytes fix a run's kind. A raw high byte after escaped ones, or the reverse,
        // starts a new run, because the two kinds decode with different code pages.
        if (high) {
            if (pendingKind_ && *pendingKind_ != kind)
                flushBytes();
            pendingKind_ = kind;
        }
        pendingBytes_.append(c);
    }

    // Decodes the whole pending run in one call: escaped bytes with the current font's code page,
    // raw bytes as UTF-8 or the document code page. Every state change calls it first, so bytes
    // get the format that was in force when they were read.
    void flushBytes() {
        if (pendingBytes_.isEmpty())
            return;
        const QByteArray bytes = pendingBytes_;
        const bool escaped = pendingKind_ == ByteKind::Escaped;
        pendingBytes_.clear();
        pendingKind_.reset();
        appendText(escaped ? decodeEscaped(textCodePage(), bytes) : decodeRaw(documentCodePage_, bytes));
    }

    // A charset that maps to 0 falls back to the document code page.
    int fontCodePage(int charset) const {
        const int codePage = CharsetCodePage(charset);
        return codePage ? codePage : documentCodePage_;
    }

    // Uses the current font, or the \deff font when none is set; a font missing from the table
    // uses the document code page.
    int textCodePage() const {
        const int font = state_.chr.font >= 0 ? state_.chr.font : defaultFont_;
        const auto it = fonts_.constFind(font);
        return it == fonts_.constEnd() ? documentCodePage_ : fontCodePage(it->charset);
    }

    // A font missing from the table gives an empty family. A colour is set only for an index
    // inside the table whose entry had colour words, so \cf0 and indexes out of range give none.
    RtfCharFormat currentFormat() const {
        const CharState &chr = state_.chr;
        RtfCharFormat format;
        const int font = chr.font >= 0 ? chr.font : defaultFont_;
        format.fontFamily = fonts_.value(font).name;
        format.pointSize = chr.halfPoints / 2.0;
        format.bold = chr.bold;
        format.italic = chr.italic;
        format.underline = chr.underline;
        format.strike = chr.strike;
        if (chr.color > 0 && chr.color < colors_.size() && !colors_.at(chr.color).isDefault) {
            format.hasColor = true;
            format.color = colors_.at(chr.color).rgb;
        }
        return format;
    }

    // Text of the document. CR, LF and CR LF inside it (written as \u13 and \u10) end the paragraph; other
    // control characters but the tab are dropped.
    void appendText(const QString &text) {
        if (state_.destination != Destination::Text)
            return;
        QString piece;
        const auto flushPiece = [&] {
            if (!piece.isEmpty())
                appendToRun(piece);
            piece.clear();
        };
        for (const QChar ch : text) {
            const char16_t u = ch.unicode();
            if (u == u'\n' && lastWasCr_) {
                lastWasCr_ = false;
                continue;
            }
            lastWasCr_ = u == u'\r';
            if (u == u'\r' || u == u'\n') {
                flushPiece();
                endParagraph();
                // endParagraph clears lastWasCr_, so it is set again here after a CR.
                lastWasCr_ = u == u'\r';
                continue;
            }
            if (u < 0x20 && u != u'\t')
                continue;
            piece.append(ch);
        }
        flushPiece();
    }

    // Adjacent text of equal format merges into the last run; any format change starts a new run.
    void appendToRun(const QString &text) {
        const RtfCharFormat format = currentFormat();
        if (!runs_.isEmpty() && runs_.last().format == format)
            runs_.last().text += text;
        else
            runs_.append(RtfRun{text, format});
    }

    RtfParagraph takeParagraph() {
        const ParaState &para = state_.para;
        RtfParagraph paragraph;
        // runs_ is cleared after the move, so the next paragraph starts from an empty list.
        paragraph.runs = std::move(runs_);
        runs_.clear();
        paragraph.alignment = para.alignment;
        paragraph.spaceBefore = para.spaceBefore;
        paragraph.spaceAfter = para.spaceAfter;
        paragraph.leftIndent = para.leftIndent;
        paragraph.rightIndent = para.rightIndent;
        paragraph.firstLineIndent = para.firstLineIndent;
        // The paragraph takes the formatting in force when it ends, so a \qc read before its \par
        // centres it.
        paragraph.tabStops = para.tabStops;
        return paragraph;
    }

    void endParagraph() {
        lastWasCr_ = false;
        // In a table, paragraphs gather in cell_ until \cell.
        if (state_.para.inTable) {
            cell_.paragraphs.append(takeParagraph());
            return;
        }
        RtfBlock block;
        block.paragraph = takeParagraph();
        doc_.blocks.append(std::move(block));
    }

    void endCell() {
        // With 64 cells already in the row, the paragraphs of a 65th \cell are appended to cell
        // 64.
        if (rowCells_.size() >= kMaxCells) {
            // Too many cells: the rest of the row joins the last cell.
            RtfCell &last = rowCells_.last();
            last.paragraphs += std::move(cell_.paragraphs);
            last.paragraphs.append(takeParagraph());
            cell_ = {};
            return;
        }
        cell_.paragraphs.append(takeParagraph());
        // The cell takes the \cellx edge at its own position; cells past the edges read get 0.
        cell_.rightEdge = cellEdges_.value(rowCells_.size(), 0);
        rowCells_.append(std::move(cell_));
        cell_ = {};
    }

    void endRow() {
        // Text after the last \cell, or paragraphs without a \cell, form one more cell; a \row
        // right after a \cell adds none.
        if (!runs_.isEmpty() || !cell_.paragraphs.isEmpty())
            endCell();
        // A \row with no cells adds no block.
        if (rowCells_.isEmpty())
            return;
        RtfBlock block;
        block.cells = std::move(rowCells_);
        rowCells_.clear();
        doc_.blocks.append(std::move(block));
    }

    void finishDocument() {
        // A row or paragraph the document did not close still shows.
        if (!rowCells_.isEmpty() || !cell_.paragraphs.isEmpty()) {
            if (!runs_.isEmpty())
                endCell();
            endRow();
        }
        if (!runs_.isEmpty()) {
            // inTable is cleared so that the remaining runs become an ordinary paragraph, not a
            // cell that nothing would collect.
            state_.para.inTable = false;
            endParagraph();
        }
    }

    // Marks that no font entry is open. \fN clamps its number to ±2147483647, so no font number
    // can equal this value.
    static constexpr int kNoFont = -2147483647 - 1;

    const QByteArray &in_;
    qsizetype pos_ = 0;
    bool finished_ = false;
    int depth_ = 0;
    QList<GroupState> stack_;
    GroupState state_;
    // Set by \* and cleared by the next control word or brace.
    bool starPending_ = false;
    int fallbackLeft_ = 0;

    // Stays 1252 unless \ansicpg, \pc or \pca sets another; run() copies it into the document at
    // the end.
    int documentCodePage_ = 1252;
    int defaultFont_ = 0;
    QHash<int, FontEntry> fonts_;
    int fontNumber_ = kNoFont;
    int fontCharset_ = 1;
    QByteArray fontNameBytes_;
    bool fontNameEscaped_ = false;
    QList<ColorEntry> colors_;
    ColorEntry colorEntry_;

    // Text bytes read since the last control word or brace, decoded together by flushBytes.
    QByteArray pendingBytes_;
    std::optional<ByteKind> pendingKind_; // of the high bytes among them
    bool lastWasCr_ = false;

    RtfDocument doc_;
    QList<RtfRun> runs_;
    // The cell being filled; rowCells_ holds the finished cells of the current row and cellEdges_
    // holds the \cellx positions of its definition.
    RtfCell cell_;
    QList<RtfCell> rowCells_;
    QList<int> cellEdges_;
};

// Each line becomes one paragraph block; an empty line gives a block with no runs, so blank lines
// are kept.
RtfDocument readPlainText(const QByteArray &bytes) {
    RtfDocument doc;
    for (const QString &line : SplitLines(Decode8BitText(bytes).text)) {
        RtfBlock block;
        if (!line.isEmpty())
            block.paragraph.runs.append(RtfRun{line, RtfCharFormat{}});
        doc.blocks.append(std::move(block));
    }
    return doc;
}

} // namespace

// Leading spaces, tabs and line breaks are skipped before the "{\rtf" check. The parser reads the
// bytes from that point, while plain text keeps all of the bytes.
RtfDocument ReadRtf(const QByteArray &bytes) {
    qsizetype start = 0;
    while (start < bytes.size() &&
           (bytes.at(start) == ' ' || bytes.at(start) == '\r' || bytes.at(start) == '\n' || bytes.at(start) == '\t'))
        ++start;
    if (!bytes.mid(start, 5).startsWith("{\\rtf"))
        return readPlainText(bytes);
    const QByteArray document = bytes.mid(start);
    return Parser(document).run();
}

// Once the file opens it is always read, whether or not it is RTF.
std::optional<RtfDocument> ReadRtfFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return ReadRtf(file.readAll());
}

} // namespace varnix
