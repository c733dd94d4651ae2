#pragma once
// The reference of the benchmarks that work on lists of words: a deep copy of every string of the list (the list
// shares its strings, so a plain assignment would copy nothing).

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

namespace varnix::bench {

inline void CopyEveryString(benchmark::State &state, const QStringList &list) {
    for (auto _ : state) {
        qsizetype total = 0;
        for (const QString &text : list) {
            const QString copy(text.constData(), text.size());
            total += copy.size();
            benchmark::DoNotOptimize(copy.constData());
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * list.size());
}

} // namespace varnix::bench
