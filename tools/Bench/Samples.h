#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace Velmora::Bench {

/// Durations of one kind, in milliseconds.
class Samples {
public:
    void Add(double milliseconds) { values_.push_back(milliseconds); }
    bool Empty() const { return values_.empty(); }

    /// The value below which `fraction` of the samples lie (0.5: the median). 0 without samples.
    double Percentile(double fraction) const {
        if (values_.empty())
            return 0;
        std::vector<double> sorted = values_;
        const auto at = static_cast<std::ptrdiff_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5);
        std::nth_element(sorted.begin(), sorted.begin() + at, sorted.end());
        return sorted[static_cast<std::size_t>(at)];
    }
    double Median() const { return Percentile(0.5); }

private:
    std::vector<double> values_;
};

/// Milliseconds since it was made.
class Stopwatch {
public:
    double Milliseconds() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// Runs `work` and returns how long it took.
template <class Work>
double Measure(Work&& work) {
    const Stopwatch watch;
    work();
    return watch.Milliseconds();
}

} // namespace Velmora::Bench
