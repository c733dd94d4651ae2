#pragma once
// The lexical side of RTF for the reader: letters, digits and hex digits of control words, the decoding of text
// bytes, the destinations that are never shown and the control words that stand for one character.

#include <QByteArray>
#include <QChar>
#include <QString>

namespace varnix::rtf {

bool isLetter(char c);
bool isDigit(char c);
// 0–15, or -1 for a character that is no hex digit.
int hexValue(char c);
// Bytes written as \'hh: the code page of their font, as every RTF writer means them.
QString decodeEscaped(int codePage, const QByteArray &bytes);
// Bytes written as they are (only the program itself writes text or font names so): UTF-8 when they are valid
// UTF-8 (its fallback when a font name does not fit code page 932), else the document's code page.
QString decodeRaw(int documentCodePage, const QByteArray &bytes);
// Destinations whose content is never shown, even without "\*".
bool isSkippedDestination(const QByteArray &word);
// The character a control word such as \emdash or \tab stands for; a null QChar for any other word.
QChar specialCharacter(const QByteArray &word);

} // namespace varnix::rtf
