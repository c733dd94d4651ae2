#pragma once
// Turns fuzzer bytes into the program's texts.

#include "core/TextCodec.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace varnix::fuzz {

inline QByteArray bytes(const uint8_t *data, size_t size) {
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// The bytes read as an 8-bit text file would be.
inline QString text(const uint8_t *data, size_t size) {
    return Decode8BitText(bytes(data, size)).text;
}

} // namespace varnix::fuzz
