#pragma once
// The trigger-key engine shared by every phonetic field: a key typed in such a field (the trigger) opens a popup
// with the up to nine candidates the candidate file lists for it, or inserts a lone candidate at once; the chosen
// character goes into the field that triggered.
//
// The engine holds the tables loaded once at start-up, the ten-slot candidate buffer and the number of the
// field that receives the next pick. Fields and the popup are windows: they plug in through the two small
// interfaces below, so the decisions here run and are tested without any window.

#include <QChar>
#include <QList>
#include <QObject>
#include <QString>

#include <array>

namespace varnix {

class Platform;
struct Settings;

// The fields that can receive a candidate.
enum PhoneticTargetId : int {
    NoPhoneticTarget = -1,
    MainWindowTarget = 1,   // the main window's phonetic area Edit1
    RegistrationTarget = 2, // the phonetic field of the word registration dialog
    EditDialogTarget = 3,   // the phonetic field of the word edit dialog
    SearchBoxTarget = 4,    // the search box while it searches the phonetic column
    PadWindowTarget = 5,    // the PAD window's input field on its phonetic page
};
inline constexpr int PhoneticTargetCount = 6; // ids 1 to 5; 0 is unused

// One line of the candidate file as the engine keeps it: 0 for an empty key or slot.
struct CandidateEntry {
    char16_t key = 0;
    std::array<char16_t, 9> candidates{};
    bool operator==(const CandidateEntry &) const = default;
};

// What the symbol database says about one candidate character.
struct SymbolInfo {
    char16_t code = 0;
    QString japaneseName;
    QString englishName; // "#$" escapes already decoded
    QString note;
    bool operator==(const SymbolInfo &) const = default;
};

// Slots 1 to 10 at indexes 0 to 9; 0 is an empty slot. Slot 10 holds the trigger itself when PhTriRevFlg is on.
using CandidateBuffer = std::array<char16_t, 10>;

// A text field that receives chosen candidates. Implemented by each window for its field.
class PhoneticField {
public:
    virtual ~PhoneticField() = default;
    virtual bool isEmpty() const = 0;
    // Replaces the selection by the text, or inserts it at the caret when nothing is selected.
    virtual void replaceSelection(const QString &text) = 0;
    // Makes the text the field's whole text with the caret at its end.
    virtual void setWholeText(const QString &text) = 0;
    virtual void giveFocus() = 0;
    // The field as the platform knows it (its caret is asked for where the popup goes).
    virtual QObject *fieldObject() const = 0;
};

class PhoneticEngine;

// Opens the candidate popup over the current target's field. The popup reads the engine's buffer, inserts
// through InsertIntoTarget and is modal while it lives.
class CandidatePopupView {
public:
    virtual ~CandidatePopupView() = default;
    virtual void runCandidatePopup(PhoneticEngine &engine) = 0;
};

class PhoneticEngine {
public:
    PhoneticEngine(Platform &platform, Settings &settings) : platform_(platform), settings_(settings) {}
    PhoneticEngine(const PhoneticEngine &) = delete;
    PhoneticEngine &operator=(const PhoneticEngine &) = delete;

    // --- Tables ------------------------------------------------------------------------------------------------
    // Loads the candidate file PhCandFile and, for its candidates, the symbol database PhUDBFile from the table
    // folder. Missing files give empty tables: then no key is a trigger and every key types normally.
    void LoadPhoneticTables(const QString &tableFolder);
    // Frees the tables (at the end of the program).
    void FreePhoneticTables();
    const QList<CandidateEntry> &candidateTable() const { return candidateTable_; }
    const QList<SymbolInfo> &symbolInfoTable() const { return symbolInfoTable_; }

    // --- Decisions -----------------------------------------------------------------------------------------------
    // Whether the first entry for the character has at least one candidate.
    bool IsTrigger(QChar character) const;
    // Fills slots 1 to 9 from the entries for the character (a repeated key: the last entry wins); slot 10 is
    // emptied.
    void LookupCandidates(QChar character);
    // The common entry of every phonetic field: true when the key was taken as a trigger (the caller then
    // discards the key press), false when it types as usual.
    bool HandleTriggerKey(QChar character, int target);
    // Inserts a lone candidate directly (PhOneInpFlg) or runs the popup.
    void OfferCandidates();
    // Puts text into the field of the current target.
    void InsertIntoTarget(const QString &text);
    // which = 0 the Japanese name, 1 the English name, 2 the note of the character; empty for 0 or unknown.
    QString SymbolInfoText(int which, QChar character) const;

    const CandidateBuffer &candidateBuffer() const { return buffer_; }
    int phoneticTarget() const { return target_; }

    // --- Wiring --------------------------------------------------------------------------------------------------
    // A window registers its field for its target number while the field lives (nullptr unregisters).
    void setField(int target, PhoneticField *field);
    PhoneticField *field(int target) const;
    void setPopupView(CandidatePopupView *view) { popupView_ = view; }
    CandidatePopupView *popupView() const { return popupView_; }

    Platform &platform() const { return platform_; }
    Settings &settings() const { return settings_; }

private:
    Platform &platform_;
    Settings &settings_;
    QList<CandidateEntry> candidateTable_;
    QList<SymbolInfo> symbolInfoTable_;
    CandidateBuffer buffer_{};
    int target_ = NoPhoneticTarget;
    std::array<PhoneticField *, PhoneticTargetCount> fields_{};
    CandidatePopupView *popupView_ = nullptr;
};

// Parses the lines of a candidate file into engine entries: every ten-field line with a non-empty key, in
// file order. A field that is not four characters long is an empty slot.
QList<CandidateEntry> ParseCandidateEntries(const QStringList &lines);

// The point size at which the letter "M" in the font reaches the height or the width limit, counting up from 8.
int FitFontSize(const Platform &platform, const QString &fontName, int charset, int maxHeight, int maxWidth);

} // namespace varnix
