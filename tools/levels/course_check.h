// What the maps must be together: a course that uses every idea it teaches, does not repeat itself, and
// grows harder in waves.
#pragma once

#include <string>
#include <vector>

#include "levels/map_check.h"

namespace strandix::authoring {

// A sentence for each broken rule, given a report for every map of the course, in order.
std::vector<std::string> CourseFaults(const std::vector<MapReport>& reports);

}  // namespace strandix::authoring
