#include "tests/support/FakePlatform.h"

namespace varnix::test {

// Out of line: GCC 12 warns falsely about std::optional<FontSpec> when this is inlined into callers.
std::optional<FontSpec> FakePlatform::chooseFont(const FontSpec &) {
    if (fontAnswers.empty())
        return std::nullopt;
    const FontSpec answer = fontAnswers.front();
    fontAnswers.pop_front();
    if (answer.family.isEmpty())
        return std::nullopt;
    return answer;
}

} // namespace varnix::test
