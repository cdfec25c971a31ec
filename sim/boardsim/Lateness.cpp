#include "sim/boardsim/Lateness.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace corvex::sim::boardsim {

void Lateness::record(Micros late, std::size_t bytes) {
    if (bytes == 0)
        return;
    late = std::max(late, Micros(0));
    const auto bucket = std::min(static_cast<std::size_t>(late.count()), kBuckets - 1);
    histogram_[bucket] += bytes;
    bytes_ += bytes;
    total_ += late * static_cast<long>(bytes);
    max_ = std::max(max_, late);
}

Micros Lateness::mean() const {
    return bytes_ == 0 ? Micros(0) : total_ / static_cast<long>(bytes_);
}

Micros Lateness::percentile(double share) const {
    const auto wanted = static_cast<std::size_t>(std::ceil(share * static_cast<double>(bytes_)));
    std::size_t seen = 0;
    for (std::size_t us = 0; us < kBuckets; ++us) {
        seen += histogram_[us];
        if (seen >= wanted && seen > 0)
            return us + 1 < kBuckets ? Micros(static_cast<long>(us)) : max_;
    }
    return max_;
}

std::string timingReport(const Lateness& lateness, const Turnarounds& turnarounds, bool realtime) {
    std::ostringstream report;
    report << "bytes " << lateness.bytes() << "\n"
           << "late_mean_us " << lateness.mean().count() << "\n"
           << "late_p50_us " << lateness.percentile(0.5).count() << "\n"
           << "late_p90_us " << lateness.percentile(0.9).count() << "\n"
           << "late_p99_us " << lateness.percentile(0.99).count() << "\n"
           << "late_max_us " << lateness.max().count() << "\n"
           << "turnarounds " << turnarounds.count << "\n"
           << "turnaround_total_us " << turnarounds.total.count() << "\n"
           << "realtime " << (realtime ? 1 : 0) << "\n";
    return report.str();
}

} // namespace corvex::sim::boardsim
