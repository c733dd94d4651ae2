#pragma once
// Words whose pronunciation the spelling does not show: the ㄴ inserted before 이 야 여 요 유 in compounds
// (꽃잎 [꼰닙]), tensing in compounds and in Sino-Korean words (문법 [문뻡], 갈등 [갈뜽]), ㄴ where ㄹ would be
// expected (의견란 [의견난]), a final said as its neutral sound before a vowel of a new morpheme (맛없다 [마덥따]),
// and the names of the Hangul letters. Each is kept as a respelling that the regular rules then finish.

#include <QChar>
#include <QList>
#include <QString>
#include <utility>

namespace varnix::pron {

// Replaces, left to right, every listed word found in word[0 … count) by its respelling (always of the same
// length). Longer entries win over shorter ones starting at the same syllable.
void respellLexicalWords(QChar *word, qsizetype count);

// Every entry as (spelling, respelling).
QList<std::pair<QString, QString>> lexiconEntries();

} // namespace varnix::pron
