/*
 * Holds the phonetic tables and turns a typed trigger key into candidates for the field that typed
 * it. LoadPhoneticTables reads the candidate file, then takes from the symbol database one row for
 * each distinct candidate. HandleTriggerKey checks the key, fills the ten-slot buffer, records the
 * target and offers the candidates. The candidate either goes straight into the field or the popup
 * view inserts it later through InsertIntoTarget. Fields register by target number, and an
 * unregistered target receives nothing.
 */
#include "phonetic/PhoneticEngine.h"

#include "core/SafeFile.h"
#include "core/Settings.h"
#include "core/ULib.h"
#include "phonetic/CandidateFile.h"
#include "phonetic/SymbolDatabase.h"
#include "platform/Platform.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace varnix {

QList<CandidateEntry> ParseCandidateEntries(const QStringList &lines) {
    // One entry per line of the file; lines that fill none leave empty entries at the end.
    QList<CandidateEntry> table(lines.size());
    qsizetype next = 0;
    for (const QString &line : lines) {
        const QStringList fields = SplitCommaText(line);
        // Lines without exactly ten fields or with an empty key are skipped and fill no entry.
        if (fields.size() != 10 || fields.at(0).isEmpty())
            continue;
        CandidateEntry &entry = table[next++];
        entry.key = CandidateKeyCharacter(fields.at(0));
        // A field that is not four hex digits is an empty slot; lower-case digits are read as well.
        for (int j = 0; j < 9; ++j)
            entry.candidates[size_t(j)] = CandidateCode(fields.at(j + 1)).value_or(char16_t(0));
    }
    return table;
}

void PhoneticEngine::LoadPhoneticTables(const QString &tableFolder) {
    // The old tables are freed first, so a failed read leaves empty tables rather than stale ones.
    FreePhoneticTables();
    if (const std::optional<TextFileLines> file = ReadCandidateLines(tableFolder, settings_.PhCandFile))
        candidateTable_ = ParseCandidateEntries(file->lines);

    // The distinct candidates, each the first time it is met.
    QList<char16_t> wanted;
    // seen only removes duplicates; wanted keeps first-met order, which becomes the order of
    // symbolInfoTable_.
    QHash<char16_t, bool> seen;
    for (const CandidateEntry &entry : std::as_const(candidateTable_)) {
        for (char16_t c : entry.candidates) {
            if (c == 0 || seen.contains(c))
                continue;
            seen.insert(c, true);
            wanted.append(c);
        }
    }
    // Without any candidate, the database is not read at all.
    if (wanted.isEmpty())
        return;

    const std::optional<QString> dbPath = ExistingFileInFolder(tableFolder, settings_.PhUDBFile);
    if (!dbPath)
        return;
    const std::optional<TextFileLines> db = Read8BitTextFile(*dbPath);
    if (!db)
        return;
    // One pass over the database keeps the first row of every code: the same answer FindSymbolRow gives for
    // each character, without splitting the file once per candidate.
    QHash<char16_t, SymbolRowInfo> firstRows;
    for (const QString &line : db->lines) {
        const QStringList fields = SplitCommaText(line);
        // Only rows with six fields and a four-hex-digit code in the second field count.
        if (fields.size() != 6 || !IsHex4(fields.at(1)))
            continue;
        const char16_t code = char16_t(HexToCode(fields.at(1)));
        if (!firstRows.contains(code))
            firstRows.insert(code, SymbolRowInfo{fields.at(2), fields.at(3), fields.at(4), fields.at(5)});
    }
    // A candidate without a database row gets no SymbolInfo, and SymbolInfoText then returns empty
    // for it.
    for (char16_t c : std::as_const(wanted)) {
        const auto it = firstRows.constFind(c);
        if (it == firstRows.constEnd())
            continue;
        symbolInfoTable_.append(SymbolInfo{c, it->japaneseName, DecodeHexEscapes(it->englishName), it->note});
    }
}

void PhoneticEngine::FreePhoneticTables() {
    candidateTable_.clear();
    symbolInfoTable_.clear();
}

bool PhoneticEngine::IsTrigger(QChar character) const {
    for (const CandidateEntry &entry : candidateTable_) {
        if (entry.key != character.unicode())
            continue;
        // Only the first entry for a key counts.
        for (char16_t c : entry.candidates)
            if (c != 0)
                return true;
        // The first entry for the key decides: if all its slots are empty, later entries for the
        // same key are not looked at.
        return false;
    }
    return false;
}

void PhoneticEngine::LookupCandidates(QChar character) {
    // Clearing first empties slot 10 and leaves every slot at 0 when no entry matches.
    buffer_.fill(0);
    for (const CandidateEntry &entry : candidateTable_) {
        // There is no break, so each later match overwrites the earlier one. Only indexes 0 to 8
        // are copied.
        if (entry.key == character.unicode())
            std::copy(entry.candidates.begin(), entry.candidates.end(), buffer_.begin());
    }
}

bool PhoneticEngine::HandleTriggerKey(QChar character, int target) {
    if (!IsTrigger(character))
        return false;
    LookupCandidates(character);
    // Slot 10 offers the trigger character itself, so it can still be typed through the popup.
    if (settings_.PhTriRevFlg)
        buffer_[9] = character.unicode();
    // The target is set before the offer, because both the direct insert and the popup insert into
    // target_.
    target_ = target;
    OfferCandidates();
    return true;
}

void PhoneticEngine::OfferCandidates() {
    const QString single = SingleNonBlankChar(buffer_);
    // The shortcut applies only when PhOneInpFlg is on and SingleNonBlankChar returns something.
    if (settings_.PhOneInpFlg && !single.isEmpty()) {
        InsertIntoTarget(single);
        return;
    }
    // Without a popup view nothing is shown, yet HandleTriggerKey still reports the key as taken.
    if (popupView_)
        popupView_->runCandidatePopup(*this);
}

void PhoneticEngine::InsertIntoTarget(const QString &text) {
    PhoneticField *target = field(target_);
    if (!target)
        return;
    // An empty main window field gets the text as its whole content, with no focus call. Every
    // other case replaces the selection and gives the field focus.
    if (target_ == MainWindowTarget && target->isEmpty()) {
        target->setWholeText(text);
        return;
    }
    target->replaceSelection(text);
    target->giveFocus();
}

QString PhoneticEngine::SymbolInfoText(int which, QChar character) const {
    if (character.unicode() == 0)
        return QString();
    for (const SymbolInfo &info : symbolInfoTable_) {
        if (info.code != character.unicode())
            continue;
        switch (which) {
        case 0: return info.japaneseName;
        case 1: return info.englishName;
        case 2: return info.note;
        default: return QString();
        }
    }
    return QString();
}

void PhoneticEngine::setField(int target, PhoneticField *f) {
    // Ids 0, NoPhoneticTarget and anything from PhoneticTargetCount up are ignored, so no such
    // slot is ever set.
    if (target > 0 && target < PhoneticTargetCount)
        fields_[size_t(target)] = f;
}

PhoneticField *PhoneticEngine::field(int target) const {
    if (target > 0 && target < PhoneticTargetCount)
        return fields_[size_t(target)];
    return nullptr;
}

int FitFontSize(const Platform &platform, const QString &fontName, int charset, int maxHeight, int maxWidth) {
    // A font whose metrics never grow would otherwise count forever.
    constexpr int largest = 400;
    // Counting stops at the first size where the height or the width reaches its limit. If size 8
    // already reaches one, 8 is returned, so the result can reach a limit rather than stay below
    // it.
    int size = 8;
    QSize extent = platform.textExtent(FontSpec{fontName, size, charset}, u"M"_s);
    while (extent.height() < maxHeight && extent.width() < maxWidth && size < largest) {
        ++size;
        extent = platform.textExtent(FontSpec{fontName, size, charset}, u"M"_s);
    }
    return size;
}

} // namespace varnix
