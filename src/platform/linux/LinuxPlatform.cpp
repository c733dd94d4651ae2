#include "platform/linux/LinuxPlatform.h"

#include "core/SafeFile.h"
#include "platform/QtConversions.h"
#include "platform/linux/HangulComposer.h"
#include "platform/linux/HanjaConversion.h"
#include "platform/linux/KeyTracker.h"
#include "platform/linux/KoreanSpeech.h"
#include "platform/linux/X11Windows.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QLockFile>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QThread>
#include <QTranslator>
#include <QUrl>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace varnix {

namespace {

// Each location can be overridden by an environment variable, so that tests and the run command use their own
// folders and never touch the real home folder.
QString fromEnvironment(const char *name, const QString &fallback) {
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : QDir::cleanPath(QDir(value).absolutePath());
}

QWidget *dialogParent() {
    return QApplication::activeWindow();
}

// The single-instance lock keeps the name the program has always used for it.
const QString kLockName = QStringLiteral("これは韓国語ソフトです.lock");
const QString kKoreanLayout = QStringLiteral("00000412");

QString singleInstanceLockPath() {
    return fromEnvironment("VARNIX_RUNTIME_DIR", QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)) +
           u'/' + kLockName;
}

} // namespace

LinuxPlatform::LinuxPlatform() {
    // The "layout" the program starts with: Japanese on a Japanese desktop, US English otherwise.
    startupLayout_ =
        QLocale::system().language() == QLocale::Japanese ? QStringLiteral("00000411") : QStringLiteral("00000409");
    activeLayout_ = startupLayout_;
    composer_ = std::make_unique<HangulComposer>();
    hanja_ = std::make_unique<HanjaConversion>([this](QWidget *field) { return caretRect(field); });
    composer_->setHanjaHandler([this](QWidget *field) { hanja_->convert(field); });
    connect(composer_.get(), &HangulComposer::hangulModeChanged, this, &Platform::hangulLettersChanged);
    // Key positions come from the X keycode (also under Wayland, whose keycodes are the same); the offscreen and
    // other platforms give none, and the composer goes by the letter of the key.
    const QString platformName = QGuiApplication::platformName();
    composer_->setUseKeycodes(platformName == u"xcb" || platformName.startsWith(u"wayland"));
    keys_ = std::make_unique<KeyTracker>();
    keys_->watch(QCoreApplication::instance());
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                Q_EMIT applicationActivated();
            else
                Q_EMIT applicationDeactivated();
        });
    }
}

LinuxPlatform::~LinuxPlatform() {
    releaseSingleInstanceLock();
}

void LinuxPlatform::installFontSubstitutions() {
    const QStringList korean = {QStringLiteral("NanumGothicCoding"), QStringLiteral("Noto Sans Mono CJK KR"),
                                QStringLiteral("NanumGothic"), QStringLiteral("Noto Sans CJK KR")};
    for (const char *name : {"GulimChe", "Gulim", "DotumChe", "Dotum", "BatangChe", "Batang", "굴림체", "굴림"})
        QFont::insertSubstitutions(QString::fromUtf8(name), korean);
    const QStringList japanese = {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans CJK KR")};
    for (const char *name : {"ＭＳ Ｐゴシック", "ＭＳ ゴシック", "MS PGothic", "MS Gothic", "MS UI Gothic", "メイリオ",
                             "Meiryo", "ＭＳ 明朝", "ＭＳ Ｐ明朝"})
        QFont::insertSubstitutions(QString::fromUtf8(name), japanese);
    // Kanji and kana in captions and Japanese fields come from the Japanese font whatever the locale: the desktop's
    // own fallback follows the locale, and outside a Japanese one it takes the kanji from a Korean font and the kana
    // from a Japanese one, so that one caption mixes two designs. The Latin families get it as their last
    // substitute, and the application's font as its second family.
    const QString japaneseFallback = QStringLiteral("Noto Sans CJK JP");
    // Fonts the settings name for phonetic symbols: families with full IPA coverage.
    const QStringList ipaSans = {QStringLiteral("DejaVu Sans"), QStringLiteral("Charis SIL"),
                                 QStringLiteral("Noto Sans"), japaneseFallback};
    for (const char *name : {"Segoe UI", "Tahoma", "Arial", "Arial Unicode MS", "Lucida Sans Unicode", "Verdana"})
        QFont::insertSubstitutions(QString::fromUtf8(name), ipaSans);
    const QStringList ipaSerif = {QStringLiteral("Charis SIL"), QStringLiteral("DejaVu Serif"),
                                  QStringLiteral("Noto Serif"), japaneseFallback};
    for (const char *name : {"Times New Roman", "Doulos SIL", "Century"})
        QFont::insertSubstitutions(QString::fromUtf8(name), ipaSerif);
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        QFont font = QGuiApplication::font();
        const QString family = font.family();
        if (!family.isEmpty() && family != japaneseFallback) {
            QFont::insertSubstitution(family, japaneseFallback); // fonts made from the family name alone
            font.setFamilies({family, japaneseFallback});
            QGuiApplication::setFont(font);
        }
    }
}

void LinuxPlatform::installJapaneseTranslation() {
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

namespace {

// Whether a live process of this program has that number: the same executable name (a rebuilt binary shows as
// "… (deleted)"), or, when its name cannot be read, any live process, since it may be ours.
bool isRunningCopy(qint64 pid) {
    if (pid <= 0 || pid == qint64(::getpid()))
        return false;
    if (::kill(pid_t(pid), 0) != 0 && errno != EPERM)
        return false;
    const QString ownName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QString exe = QFileInfo(u"/proc/%1/exe"_s.arg(pid)).symLinkTarget();
    if (!exe.isEmpty()) {
        exe = QFileInfo(exe).fileName();
        if (exe.endsWith(u" (deleted)"_s))
            exe.chop(10);
        return exe == ownName;
    }
    QFile comm(u"/proc/%1/comm"_s.arg(pid));
    if (comm.open(QIODevice::ReadOnly))
        return QString::fromLocal8Bit(comm.readAll()).trimmed() == ownName.left(15);
    return true;
}

// QLockFile takes over a lock of a dead process on this host by itself. It cannot judge a lock it cannot read
// (empty or damaged) or one written under another host name (a renamed machine, a container): such a lock is held
// only when its number is that of a live copy of this program here.
bool heldByRunningCopy(const QLockFile &lock) {
    qint64 pid = 0;
    QString host;
    QString app;
    if (!lock.getLockInfo(&pid, &host, &app)) {
        // A copy starting this very moment may not have written its details yet.
        QThread::msleep(300);
        if (!lock.getLockInfo(&pid, &host, &app))
            return false;
    }
    return isRunningCopy(pid);
}

QString lockUnavailableMessage(const QString &path, const QString &reason) {
    return u"二重起動を防ぐためのロックファイルを作れませんでした（"_s + reason + u"）。\r\n"_s + path +
           u"\r\nこのまま起動しますが、Varnix を同時に二つ起動しないようご注意ください。"_s;
}

} // namespace

bool LinuxPlatform::acquireSingleInstanceLock() {
    const QString path = singleInstanceLockPath();
    const QString runtime = QFileInfo(path).path();
    QDir().mkpath(runtime);
    lock_ = std::make_unique<QLockFile>(path);
    // A lock left by a crashed run is taken over: QLockFile checks whether its owner still lives.
    lock_->setStaleLockTime(0);
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (lock_->tryLock(0))
            return true;
        if (lock_->error() != QLockFile::LockFailedError)
            break;
        if (heldByRunningCopy(*lock_)) {
            // A second start while the program runs ends at once, silently.
            lock_.reset();
            return false;
        }
        lock_->removeStaleLockFile();
    }
    // No lock can be had here (a file where the runtime folder should be, a read-only folder): the program still
    // starts, and says why two copies are not kept apart this time.
    QString reason;
    if (!QFileInfo(runtime).isDir())
        reason = FileErrorReason(QFileInfo::exists(runtime) ? ENOTDIR : ENOENT);
    else if (lock_->error() == QLockFile::PermissionError)
        reason = FileErrorReason(EACCES);
    else
        reason = u"原因は分かりません"_s;
    lock_.reset();
    showMessage(MessageKind::Warning, lockUnavailableMessage(path, reason));
    return true;
}

void LinuxPlatform::releaseSingleInstanceLock() {
    if (lock_)
        lock_->unlock();
    lock_.reset();
}

qint64 LinuxPlatform::singleInstanceOwner() const {
    qint64 pid = 0;
    QLockFile(singleInstanceLockPath()).getLockInfo(&pid, nullptr, nullptr);
    return pid;
}

QString LinuxPlatform::applicationDataFolder() const {
    return fromEnvironment("VARNIX_DATA_HOME", QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString LinuxPlatform::documentsFolder() const {
    return fromEnvironment("VARNIX_DOCUMENTS_DIR", QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QString LinuxPlatform::programsFolder() const {
    return fromEnvironment("VARNIX_PROGRAMS_DIR", QStringLiteral(VARNIX_PROGRAMS_DIR));
}

QString LinuxPlatform::activeKeyboardLayout() const {
    return activeLayout_;
}

// The Korean layout is the program's own composer: activating it turns the composer on for the Hangul fields,
// any other layout (the start-up one) turns it off, after finishing the syllable being composed.
void LinuxPlatform::activateKeyboardLayout(const QString &layoutId) {
    if (layoutId.isEmpty())
        return;
    activeLayout_ = layoutId;
    composer_->setActive(layoutId == kKoreanLayout);
}

int LinuxPlatform::osMajorVersion() const {
    return 6;
}

void LinuxPlatform::setInputMethodMode(QObject *field, ImeMode mode) {
    if (!field)
        return;
    const bool desktopInputMethod = mode == ImeMode::Hiragana;
    // A field that takes Japanese from the desktop's input method is no Hangul field: the composer leaves it alone.
    composer_->fieldModeChanged(field, desktopInputMethod ? ImeMode::Disabled : mode);
    field->setProperty(HangulComposer::ImeModeProperty, int(mode));
    // Elsewhere the desktop's own input method stays out of the program's fields: Hangul comes from the program's
    // composer.
    if (auto *widget = qobject_cast<QWidget *>(field))
        widget->setAttribute(Qt::WA_InputMethodEnabled, desktopInputMethod);
}

void LinuxPlatform::commitComposition() {
    composer_->commit();
}

bool LinuxPlatform::hangulLetters() const {
    return composer_->hangulMode();
}

// Key state comes from the key tracker, which sees each key event before the widget does.
bool LinuxPlatform::isKeyHeld(int virtualKey) const {
    return keys_->isHeld(virtualKey);
}

int LinuxPlatform::currentKeyMainRowDigit() const {
    return keys_->currentDigit();
}

bool LinuxPlatform::isKeyToggled(int virtualKey) const {
    return keys_->isToggled(virtualKey);
}

QRect LinuxPlatform::caretRect(QObject *field) const {
    auto *widget = qobject_cast<QWidget *>(field);
    if (!widget)
        return {};
    const QRect local = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return QRect(widget->mapToGlobal(local.topLeft()), local.size());
}

// Other applications' windows are reachable only on an X11 display (also XWayland): on Wayland alone or the
// offscreen platform, target tracking is off and a transfer only fills the clipboard.
X11Windows *LinuxPlatform::x11() const {
    if (!x11Probed_) {
        x11Probed_ = true;
        if (QGuiApplication::platformName() == u"xcb")
            x11_ = X11Windows::open();
    }
    return x11_.get();
}

bool LinuxPlatform::targetTrackingAvailable() const {
    return x11() != nullptr;
}

WindowHandle LinuxPlatform::foregroundWindow() const {
    return x11() ? x11()->activeWindow() : 0;
}

QString LinuxPlatform::windowTitle(WindowHandle window) const {
    return x11() ? x11()->title(window) : QString();
}

bool LinuxPlatform::isDesktopOrDock(WindowHandle window) const {
    return x11() ? x11()->isDesktopOrDock(window) : true;
}

bool LinuxPlatform::bringToForeground(WindowHandle window) {
    return x11() && x11()->activate(window);
}

void LinuxPlatform::sendKey(int virtualKey, bool down) {
    if (x11())
        x11()->sendKey(virtualKey, down);
}

void LinuxPlatform::setClipboard(const ClipboardContent &content) {
    auto *mime = new QMimeData;
    // Line breaks on a Linux clipboard are LF; the rich-text and reference forms keep theirs.
    QString text = content.text;
    text.replace(u"\r\n"_s, u"\n"_s);
    mime->setText(text);
    for (const auto &[type, bytes] : content.formats)
        mime->setData(type, bytes);
    QGuiApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
}

bool LinuxPlatform::openWithDefaultApplication(const QString &path) {
    // xdg-open is what the desktop services use too, but only its exit code tells that no application takes the
    // file (an HTML guide on a system without a browser). It stays in the foreground while some applications run
    // (a browser started for it); ending the program ends xdg-open only, never the application it started.
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty())
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    auto *process = new QProcess(this);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    connect(process, &QProcess::finished, this, [this, process, path](int exitCode, QProcess::ExitStatus status) {
        if (status == QProcess::NormalExit && exitCode != 0)
            Q_EMIT openFailed(path);
        process->deleteLater();
    });
    process->start(xdgOpen, {path});
    if (!process->waitForStarted(5000)) {
        delete process;
        return false;
    }
    return true;
}

void LinuxPlatform::speak(const QString &text) {
    if (!speech_) {
        speech_ = std::make_unique<KoreanSpeech>();
        connect(speech_.get(), &KoreanSpeech::failed, this, [this](KoreanSpeech::Failure failure) {
            showMessage(MessageKind::Warning, KoreanSpeech::failureMessage(failure));
        });
    }
    speech_->speak(text);
}

namespace {
QFontDatabase::WritingSystem writingSystemFor(int charset) {
    switch (charset) {
    case 129: return QFontDatabase::Korean;
    case 128: return QFontDatabase::Japanese;
    case 134: return QFontDatabase::SimplifiedChinese;
    case 136: return QFontDatabase::TraditionalChinese;
    case 161: return QFontDatabase::Greek;
    case 163: return QFontDatabase::Vietnamese;
    case 204: return QFontDatabase::Cyrillic;
    case 222: return QFontDatabase::Thai;
    case 1: return QFontDatabase::Any;
    default: return QFontDatabase::Latin; // 0 Western, 162 Turkish
    }
}

bool listable(const QString &family) {
    return !family.isEmpty() && !family.startsWith(u'@') && !family.startsWith(u'$');
}
} // namespace

QStringList LinuxPlatform::fontFamilies(int charset, bool trueTypeOnly) const {
    QStringList result;
    const QStringList families = QFontDatabase::families(writingSystemFor(charset));
    for (const QString &family : families) {
        if (!listable(family) || QFontDatabase::isPrivateFamily(family))
            continue;
        if (trueTypeOnly && !QFontDatabase::isSmoothlyScalable(family))
            continue;
        result.append(family);
    }
    return result;
}

QStringList LinuxPlatform::allFontFamilies() const {
    QStringList result;
    for (const QString &family : QFontDatabase::families())
        if (!family.startsWith(u'@') && !QFontDatabase::isPrivateFamily(family))
            result.append(family);
    return result;
}

QSize LinuxPlatform::textExtent(const FontSpec &font, const QString &text) const {
    const QFontMetrics metrics(ToQFont(font));
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

QString LinuxPlatform::chooseFolder(const QString &caption, const QString &startFolder) {
    return QFileDialog::getExistingDirectory(dialogParent(), caption,
                                             QDir(startFolder).exists() ? startFolder : QString(),
                                             // Read only: the picker offers no button to make a folder.
                                             QFileDialog::ShowDirsOnly | QFileDialog::ReadOnly);
}

QString LinuxPlatform::chooseOpenFile(const QString &caption, const QString &startFolder, const QString &filter) {
    return QFileDialog::getOpenFileName(dialogParent(), caption, startFolder, filter);
}

QString LinuxPlatform::chooseSaveFile(const QString &caption, const QString &startPath, const QString &filter) {
    return QFileDialog::getSaveFileName(dialogParent(), caption, startPath, filter);
}

std::optional<quint32> LinuxPlatform::chooseColor(quint32 initial) {
    const QColor chosen = QColorDialog::getColor(ToQColor(initial), dialogParent());
    if (!chosen.isValid())
        return std::nullopt;
    return FromQColor(chosen);
}

std::optional<FontSpec> LinuxPlatform::chooseFont(const FontSpec &initial) {
    // The dialog opens on the installed family that stands in for the stored name (GulimChe, Segoe UI …);
    // confirming it unchanged keeps the stored name rather than replacing it by the stand-in.
    QFont shown = ToQFont(initial);
    shown.setFamily(QFontInfo(shown).family());
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, shown, dialogParent());
    if (!ok)
        return std::nullopt;
    if (font.family() == shown.family() && font.pointSize() == shown.pointSize() && font.bold() == shown.bold() &&
        font.italic() == shown.italic())
        return initial;
    return FromQFont(font, initial.charset);
}

void LinuxPlatform::showMessage(MessageKind kind, const QString &text) {
    QMessageBox box(dialogParent());
    box.setWindowTitle(QStringLiteral("Varnix"));
    box.setText(text);
    switch (kind) {
    case MessageKind::Information: box.setIcon(QMessageBox::Information); break;
    case MessageKind::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageKind::Error: box.setIcon(QMessageBox::Critical); break;
    }
    box.addButton(QStringLiteral("はい"), QMessageBox::AcceptRole);
    box.exec();
}

bool LinuxPlatform::askYesNo(const QString &text) {
    QMessageBox box(dialogParent());
    box.setWindowTitle(QStringLiteral("Varnix"));
    box.setIcon(QMessageBox::Question);
    box.setText(text);
    QPushButton *yes = box.addButton(QStringLiteral("はい"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("いいえ"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

} // namespace varnix
