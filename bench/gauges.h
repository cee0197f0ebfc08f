// What the benchmark measures with.
#pragma once

#include <cstdint>
#include <vector>

namespace strandix {

// Processor time of the calling thread, which other programs on the machine hardly disturb.
double ThreadMilliseconds();
// Made by the calling thread so far, in C or in C++.
std::int64_t AllocationCount();
double HeapMegabytes();

// The value that this share of the values do not exceed.
double Percentile(std::vector<double> values, double share);

// Of one field of several runs.
template <class Run>
double Median(const std::vector<Run>& runs, double Run::*field) {
    std::vector<double> values;
    for (const Run& run : runs) values.push_back(run.*field);
    return Percentile(values, 0.5);
}

}  // namespace strandix
