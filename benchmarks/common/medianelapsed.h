// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

// The median wall time of a piece of work done again and again, for the
// benchmarks' quick "ratio" functions (the instruction counts are the
// figures to trust; wall time moves with the machine's load).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <algorithm>
#include <type_traits>
#include <vector>

namespace PlicoraBenchmark
{
// Does `work` `runs` times and returns the median of the durations, in
// nanoseconds. What `work` returns (an object it made) is destroyed after
// each run, outside the time, and so are the objects deleted later.
template<typename Work>
qint64 medianNanoseconds(int runs, Work &&work)
{
    std::vector<qint64> times;
    times.reserve(runs);
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        if constexpr (std::is_void_v<decltype(work())>) {
            timer.start();
            work();
            times.push_back(timer.nsecsElapsed());
        } else {
            timer.start();
            auto made = work();
            times.push_back(timer.nsecsElapsed());
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::sort(times.begin(), times.end());
    return times.at(runs / 2);
}
}
