#pragma once
// Every operation the program asks of its desktop, behind one interface, so that the logic builds and runs
// without the window system. platform/linux/ implements it for a Linux desktop; tests/support/FakePlatform
// records calls and scripts answers.
//
// This header may include Qt Core only: the logic library includes it.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace varnix {

// An opaque handle of a top-level window of another application (an X11 window id on Linux); 0 is none.
using WindowHandle = quint64;

// Virtual key numbers the program speaks in (the desktop's classic key numbering).
namespace vk {
constexpr int Shift = 16;
constexpr int Control = 17;
constexpr int CapsLock = 20;
constexpr int Digit0 = 0x30; // '0' … '9' are 0x30 … 0x39 on the main keyboard row
constexpr int V = 86;
} // namespace vk

enum class MessageKind { Information, Warning, Error };

// What a text field asks of the input method while it has the focus. Hiragana: the desktop's own (Japanese) input
// method, with the program's Korean composer off.
enum class ImeMode { Disabled, HangulHalfWidth, HangulFullWidth, Hiragana };

// A font as the settings and dialogs describe it: family name, size in points, charset number.
struct FontSpec {
    QString family;
    int pointSize = 0;
    int charset = 0;
    bool bold = false;
    bool italic = false;
    bool operator==(const FontSpec &) const = default;
};

// Clipboard content: the plain text and, for the rich-text modes, further formats by MIME type.
struct ClipboardContent {
    QString text;
    QList<std::pair<QString, QByteArray>> formats; // e.g. {"text/rtf", …}, {"text/html", …}
    bool operator==(const ClipboardContent &) const = default;
};

class Platform : public QObject {
    Q_OBJECT
public:
    ~Platform() override = default;

    // --- Process -------------------------------------------------------------------------------------------
    // Takes the single-instance lock; false when another running copy holds it.
    [[nodiscard]] virtual bool acquireSingleInstanceLock() = 0;
    virtual void releaseSingleInstanceLock() = 0;
    // Absolute paths of the three locations the data folders are built from.
    virtual QString applicationDataFolder() const = 0;
    virtual QString documentsFolder() const = 0;
    virtual QString programsFolder() const = 0;

    // --- Keyboard layout and input method ------------------------------------------------------------------
    // Eight hex digits; "00000412" while the Korean composer is on.
    virtual QString activeKeyboardLayout() const = 0;
    virtual void activateKeyboardLayout(const QString &layoutId) = 0;
    // The major version the layout switch depends on; the Linux desktop always allows it.
    virtual int osMajorVersion() const = 0;
    // The input-method request of a text field (a QWidget passed as QObject). A field asking for Hangul
    // (half- or full-width) is a Hangul field: while the Korean layout is active, typing in it composes Hangul.
    virtual void setInputMethodMode(QObject *field, ImeMode mode) = 0;
    // Finishes the syllable being composed, if any, so that it stands in its field's text. Call it before
    // reading a field that may be composing (a transfer, a word registration): nothing typed is lost.
    virtual void commitComposition() = 0;
    // Whether two-set typing gives Hangul (true) or Latin letters; the right Alt key switches between them and
    // hangulLettersChanged tells. Where there is no composer, always Hangul.
    virtual bool hangulLetters() const { return true; }

    // --- Key state -----------------------------------------------------------------------------------------
    // Whether a key (virtual key number, see vk) is held down at this moment.
    virtual bool isKeyHeld(int virtualKey) const = 0;
    // The toggle state of a key; the program asks only for Caps Lock.
    virtual bool isKeyToggled(int virtualKey) const = 0;
    // The main-row digit (0–9) of the key whose press is being delivered now, -1 for any other key. A shifted
    // digit types a different symbol on each keyboard layout; this tells the digit key whatever it typed.
    virtual int currentKeyMainRowDigit() const = 0;

    // --- Caret ---------------------------------------------------------------------------------------------
    // The caret rectangle of a text field in global screen coordinates.
    virtual QRect caretRect(QObject *field) const = 0;

    // --- Foreground window and keystrokes ------------------------------------------------------------------
    // False where the desktop gives no access to other applications' windows (no X11 display).
    virtual bool targetTrackingAvailable() const = 0;
    virtual WindowHandle foregroundWindow() const = 0;
    // The window's title, at most 254 characters.
    virtual QString windowTitle(WindowHandle window) const = 0;
    // Desktop and dock windows are never transfer targets.
    virtual bool isDesktopOrDock(WindowHandle window) const = 0;
    [[nodiscard]] virtual bool bringToForeground(WindowHandle window) = 0;
    // Injects one key event (virtual key number, down or up) into the foreground window's input.
    virtual void sendKey(int virtualKey, bool down) = 0;

    // --- Clipboard -----------------------------------------------------------------------------------------
    virtual void setClipboard(const ClipboardContent &content) = 0;

    // --- Shell ---------------------------------------------------------------------------------------------
    // Opens a file with its default application; returns at once. False when nothing could be started; when the
    // desktop finds no application for the file only later, openFailed tells.
    [[nodiscard]] virtual bool openWithDefaultApplication(const QString &path) = 0;

    // --- Speech ------------------------------------------------------------------------------------------
    // Reads a Korean text aloud (a word without a sound file, the Hangul area's text) and returns at once; a newer
    // text replaces one still being read. Where nothing can be heard, the user is told once per run.
    virtual void speak(const QString &text) = 0;

    // --- Fonts ---------------------------------------------------------------------------------------------
    // Installed font families that support the charset's script (trueTypeOnly: scalable outline fonts only).
    virtual QStringList fontFamilies(int charset, bool trueTypeOnly) const = 0;
    // Every installed font family.
    virtual QStringList allFontFamilies() const = 0;
    virtual QSize textExtent(const FontSpec &font, const QString &text) const = 0;

    // --- Dialogs (an empty result or nullopt when the user cancels) ---------------------------------------
    virtual QString chooseFolder(const QString &caption, const QString &startFolder) = 0;
    virtual QString chooseOpenFile(const QString &caption, const QString &startFolder, const QString &filter) = 0;
    virtual QString chooseSaveFile(const QString &caption, const QString &startPath, const QString &filter) = 0;
    // Colour values are R + 256·G + 65536·B.
    virtual std::optional<quint32> chooseColor(quint32 initial) = 0;
    virtual std::optional<FontSpec> chooseFont(const FontSpec &initial) = 0;

    // --- Message boxes -------------------------------------------------------------------------------------
    // A warning or information with the single button "はい".
    virtual void showMessage(MessageKind kind, const QString &text) = 0;
    // A question with "はい" and "いいえ"; true for はい.
    virtual bool askYesNo(const QString &text) = 0;

Q_SIGNALS:
    // The program as a whole (any of its windows) gained or lost the foreground.
    void applicationActivated();
    void applicationDeactivated();
    // Two-set typing switched between Hangul and Latin letters.
    void hangulLettersChanged(bool hangul);
    // A file given to openWithDefaultApplication was not opened after all: no application takes its type.
    void openFailed(const QString &path);
};

} // namespace varnix
