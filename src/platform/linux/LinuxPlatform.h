#pragma once
// The platform interface on a Linux desktop: Qt GUI for windows, clipboard, fonts and dialogs; X11 for the
// windows of other applications; the program's own Korean composer for the two-set keyboard mode.

#include "platform/Platform.h"

#include <memory>

class QLockFile;

namespace varnix {

class X11Windows;
class HangulComposer;
class HanjaConversion;
class KoreanSpeech;
class KeyTracker;

class LinuxPlatform : public Platform {
    Q_OBJECT
public:
    // Must be created after the QApplication and before the first window, so that its key tracker sees the very
    // first key press.
    LinuxPlatform();
    ~LinuxPlatform() override;

    // Maps the desktop font names the settings use (GulimChe, ＭＳ Ｐゴシック, Segoe UI, …) to installed
    // families, with the Japanese font first for kanji in every caption whatever the locale, and loads Qt's own
    // Japanese translation for the standard dialogs.
    static void installFontSubstitutions();
    static void installJapaneseTranslation();

    bool acquireSingleInstanceLock() override;
    void releaseSingleInstanceLock() override;
    // The process id of the copy that holds the single-instance lock; 0 when it cannot be told.
    qint64 singleInstanceOwner() const;
    QString applicationDataFolder() const override;
    QString documentsFolder() const override;
    QString programsFolder() const override;

    QString activeKeyboardLayout() const override;
    void activateKeyboardLayout(const QString &layoutId) override;
    int osMajorVersion() const override;
    void setInputMethodMode(QObject *field, ImeMode mode) override;
    void commitComposition() override;
    bool hangulLetters() const override;
    // The Korean composer behind the Korean layout (for tests and diagnostics).
    HangulComposer &composer() { return *composer_; }
    // The Hanja key's conversion in the composer's fields (for tests and diagnostics).
    HanjaConversion &hanjaConversion() { return *hanja_; }

    // The tracker behind the key state (for tests and diagnostics).
    KeyTracker &keyTracker() { return *keys_; }
    bool isKeyHeld(int virtualKey) const override;
    bool isKeyToggled(int virtualKey) const override;
    int currentKeyMainRowDigit() const override;

    QRect caretRect(QObject *field) const override;

    bool targetTrackingAvailable() const override;
    WindowHandle foregroundWindow() const override;
    QString windowTitle(WindowHandle window) const override;
    bool isDesktopOrDock(WindowHandle window) const override;
    bool bringToForeground(WindowHandle window) override;
    void sendKey(int virtualKey, bool down) override;

    void setClipboard(const ClipboardContent &content) override;

    bool openWithDefaultApplication(const QString &path) override;

    void speak(const QString &text) override;

    QStringList fontFamilies(int charset, bool trueTypeOnly) const override;
    QStringList allFontFamilies() const override;
    QSize textExtent(const FontSpec &font, const QString &text) const override;

    QString chooseFolder(const QString &caption, const QString &startFolder) override;
    QString chooseOpenFile(const QString &caption, const QString &startFolder, const QString &filter) override;
    QString chooseSaveFile(const QString &caption, const QString &startPath, const QString &filter) override;
    std::optional<quint32> chooseColor(quint32 initial) override;
    std::optional<FontSpec> chooseFont(const FontSpec &initial) override;

    void showMessage(MessageKind kind, const QString &text) override;
    bool askYesNo(const QString &text) override;

private:
    X11Windows *x11() const;

    std::unique_ptr<QLockFile> lock_;
    mutable std::unique_ptr<X11Windows> x11_;
    mutable bool x11Probed_ = false;
    QString startupLayout_;
    QString activeLayout_;
    std::unique_ptr<HangulComposer> composer_;
    std::unique_ptr<HanjaConversion> hanja_;
    std::unique_ptr<KoreanSpeech> speech_; // made on the first word spoken
    std::unique_ptr<KeyTracker> keys_;
};

} // namespace varnix
