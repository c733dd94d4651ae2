#pragma once
// A platform for tests: records what the program asks of the desktop and answers from a script.

#include "platform/Platform.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <deque>

namespace varnix::test {

class FakePlatform : public Platform {
    Q_OBJECT
public:
    // The three locations, normally folders of a QTemporaryDir.
    QString appDataFolder;
    QString documentsFolderPath;
    QString programsFolderPath;

    bool lockAvailable = true;
    bool lockHeld = false;

    QString layout = QStringLiteral("00000411");
    QStringList layoutActivations; // every activateKeyboardLayout call
    int osMajor = 6;
    QHash<QObject *, ImeMode> imeModes;
    int compositionCommits = 0; // commitComposition calls

    QSet<int> heldKeys;       // virtual keys held down
    QSet<int> toggledKeys;    // virtual keys toggled on (Caps Lock)
    int currentKeyDigit = -1; // the main-row digit of the key being pressed now

    QRect caret;

    // Foreground windows: the script says which window is in front and what each is called.
    bool trackingAvailable = true;
    WindowHandle foreground = 0;
    QHash<WindowHandle, QString> titles;
    QSet<WindowHandle> desktopWindows;
    QSet<WindowHandle> raisable;  // windows that can be brought forward; others fail
    bool raiseTakesEffect = true; // false: the raise reports success but the window stays behind
    QList<WindowHandle> raised;
    QList<std::pair<int, bool>> sentKeys;

    ClipboardContent clipboardContent;
    int clipboardWrites = 0;

    QStringList openedPaths;
    bool openSucceeds = true;

    QStringList spokenTexts; // every speak call

    QStringList fonts = {QStringLiteral("GulimChe"), QStringLiteral("NanumGothic"), QStringLiteral("@Vertical"),
                         QStringLiteral("$Hidden")};

    // Dialog answers, consumed in order; an empty queue answers "cancel".
    std::deque<QString> folderAnswers;
    std::deque<QString> openFileAnswers;
    std::deque<QString> saveFileAnswers;
    std::deque<std::optional<quint32>> colorAnswers;
    std::deque<FontSpec> fontAnswers; // a font with an empty family answers "cancel"
    std::deque<bool> yesNoAnswers;    // an empty queue answers いいえ

    struct Message {
        MessageKind kind;
        QString text;
    };
    QList<Message> messages;
    QStringList questions;

    bool acquireSingleInstanceLock() override {
        if (!lockAvailable || lockHeld)
            return false;
        lockHeld = true;
        return true;
    }
    void releaseSingleInstanceLock() override { lockHeld = false; }
    QString applicationDataFolder() const override { return appDataFolder; }
    QString documentsFolder() const override { return documentsFolderPath; }
    QString programsFolder() const override { return programsFolderPath; }

    QString activeKeyboardLayout() const override { return layout; }
    void activateKeyboardLayout(const QString &id) override {
        layoutActivations.append(id);
        layout = id;
    }
    int osMajorVersion() const override { return osMajor; }
    void setInputMethodMode(QObject *field, ImeMode mode) override { imeModes.insert(field, mode); }
    void commitComposition() override { ++compositionCommits; }
    bool hangulLettersOn = true;
    bool hangulLetters() const override { return hangulLettersOn; }
    // The right Alt key as the composer takes it.
    void switchLetters() {
        hangulLettersOn = !hangulLettersOn;
        Q_EMIT hangulLettersChanged(hangulLettersOn);
    }

    bool isKeyHeld(int virtualKey) const override { return heldKeys.contains(virtualKey); }
    bool isKeyToggled(int virtualKey) const override { return toggledKeys.contains(virtualKey); }
    int currentKeyMainRowDigit() const override { return currentKeyDigit; }

    QRect caretRect(QObject *) const override { return caret; }

    bool targetTrackingAvailable() const override { return trackingAvailable; }
    WindowHandle foregroundWindow() const override { return foreground; }
    QString windowTitle(WindowHandle w) const override { return titles.value(w).left(254); }
    bool isDesktopOrDock(WindowHandle w) const override { return desktopWindows.contains(w); }
    bool bringToForeground(WindowHandle w) override {
        raised.append(w);
        if (!raisable.contains(w))
            return false;
        if (raiseTakesEffect)
            foreground = w;
        return true;
    }
    void sendKey(int virtualKey, bool down) override { sentKeys.append({virtualKey, down}); }

    void setClipboard(const ClipboardContent &content) override {
        clipboardContent = content;
        ++clipboardWrites;
    }

    bool openWithDefaultApplication(const QString &path) override {
        openedPaths.append(path);
        return openSucceeds;
    }

    void speak(const QString &text) override { spokenTexts.append(text); }

    QStringList fontFamilies(int, bool) const override { return fonts; }
    QStringList allFontFamilies() const override { return fonts; }
    // Every character is 10 × 20 pixels at 10 points, scaled with the size.
    QSize textExtent(const FontSpec &font, const QString &text) const override {
        const int size = font.pointSize > 0 ? font.pointSize : 10;
        return QSize(int(text.size()) * size, 2 * size);
    }

    QString chooseFolder(const QString &, const QString &) override { return take(folderAnswers, QString()); }
    QString chooseOpenFile(const QString &, const QString &, const QString &) override {
        return take(openFileAnswers, QString());
    }
    QString chooseSaveFile(const QString &, const QString &, const QString &) override {
        return take(saveFileAnswers, QString());
    }
    std::optional<quint32> chooseColor(quint32) override { return take(colorAnswers, std::optional<quint32>()); }
    std::optional<FontSpec> chooseFont(const FontSpec &initial) override;

    void showMessage(MessageKind kind, const QString &text) override { messages.append({kind, text}); }
    bool askYesNo(const QString &text) override {
        questions.append(text);
        return take(yesNoAnswers, false);
    }

    // Lets a test play the desktop's activation notifications.
    void activate() { Q_EMIT applicationActivated(); }
    void deactivate() { Q_EMIT applicationDeactivated(); }

private:
    template <typename T> static T take(std::deque<T> &queue, T fallback) {
        if (queue.empty())
            return fallback;
        T value = std::move(queue.front());
        queue.pop_front();
        return value;
    }
};

} // namespace varnix::test
