/*
 * Computes the standard pronunciation of Hangul text as respelled Hangul, IPA and katakana, plus
 * the wrappers the word dialogs and the command line use. pronounce() walks the text and copies
 * every non-syllable character straight to the IPA and katakana. Each run of syllables goes, in
 * order, through lexical respelling, conversion to Syllable values, the rules, conversion back,
 * and both transcriptions. The other functions trim, clean or join their input and then call
 * pronounce().
 */
#include "pronounce/Pronounce.h"

#include "core/ULib.h"
#include "pronounce/Lexicon.h"
#include "pronounce/PronunciationRules.h"
#include "pronounce/Transcription.h"

#include <QTextStream>
#include <QVarLengthArray>

#include <algorithm>

namespace varnix {

using namespace pron;

Pronunciation pronounce(const QString &text) {
    Pronunciation result;
    result.hangul = text;
    result.ipa.reserve(text.size() * 3);
    result.katakana.reserve(text.size() * 2);
    QVarLengthArray<Syllable, 32> word;
    const qsizetype size = text.size();
    for (qsizetype start = 0; start < size;) {
        const QChar ch = text.at(start);
        if (!isSyllable(ch)) {
            result.ipa += ch;
            result.katakana += ch;
            ++start;
            continue;
        }
        qsizetype end = start + 1;
        while (end < size && isSyllable(text.at(end)))
            ++end;
        const qsizetype count = end - start;
        // written points into result.hangul, so the respelling and the rule output replace the run
        // in place; since respellings keep the length, hangul stays character for character as
        // long as the text.
        QChar *written = result.hangul.data() + start;
        // Respelling has to come first because the rules read written[] and must see 꽃닢, not 꽃잎,
        // to give [꼰닙].
        respellLexicalWords(written, count);
        word.resize(count);
        for (qsizetype i = 0; i < count; ++i)
            word[i] = toSyllable(written[i]);
        // word[] holds the sounds being rewritten, while written[] keeps the spelling that some
        // double finals depend on, such as 밟 or 닭.
        applyPronunciationRules(word.data(), written, count);
        for (qsizetype i = 0; i < count; ++i)
            written[i] = toChar(word[i]);
        // Both transcriptions read the rewritten syllables, so they always agree with the Hangul
        // written back just above.
        appendIpa(result.ipa, word.data(), count);
        appendKatakana(result.katakana, word.data(), count);
        start = end;
    }
    return result;
}

bool containsHangulSyllable(const QString &text) {
    return std::any_of(text.begin(), text.end(), isSyllable);
}

PronounceFill pronounceFill(const QString &foreignWord, const QString &ipaField, const QString &kanaField) {
    PronounceFill fill;
    const QString word = TrimBlanks(foreignWord);
    fill.hasHangul = containsHangulSyllable(word);
    if (!fill.hasHangul)
        return fill;
    const Pronunciation p = pronounce(word);
    fill.ipa = p.ipa;
    fill.katakana = p.katakana;
    const auto replaces = [](const QString &field, const QString &value) {
        // A field counts as replaced only when it holds more than blanks and differs from the new
        // value; an empty field, or one already equal to the result, gives false.
        return !TrimBlanks(field).isEmpty() && field != value;
    };
    fill.replacesText = replaces(ipaField, fill.ipa) || replaces(kanaField, fill.katakana);
    return fill;
}

QString pronunciationLines(const QString &text) {
    QString oneLine = text;
    // Characters below 0x20 and DEL become spaces, so a line break cannot add output lines, and
    // the space still ends a Hangul word.
    for (QChar &ch : oneLine)
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7F)
            ch = u' ';
    const Pronunciation p = pronounce(oneLine);
    return p.hangul + u'\n' + p.ipa + u'\n' + p.katakana + u'\n';
}

int runPronounceCommand(const QStringList &arguments, QTextStream &out, QTextStream &err) {
    const QString text = arguments.join(u' ');
    // Blank or missing arguments print the usage to err and give exit status 2.
    if (TrimBlanks(text).isEmpty()) {
        err << "使い方: varnix --pronounce ハングル（例: varnix --pronounce 국물）\n"
               "usage: varnix --pronounce TEXT\n";
        err.flush();
        return 2;
    }
    out << pronunciationLines(text);
    out.flush();
    return 0;
}

} // namespace varnix
