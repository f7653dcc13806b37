#pragma once

// Design from requirements: every spring of the wires tried (WireDiameters.h, or the limits
// asked for), with an outer diameter on a 0.1 mm step (or the step asked for) inside the space
// and active coils on quarter turns (or half or whole turns), every number of them whose loads
// can lie within the tolerance, that meets the loads and passes every design rule. Each
// candidate is judged by recomputeTension or recomputeCompression on the very texts a user
// would type into the calculation window, so opened there it shows exactly the listed values
// and no red. What the search decides without a recomputation is in DesignPruning.h; the
// requirement in DesignRequirement.h; the order in DesignRanking.h.

#include "core/design/DesignCandidate.h"
#include "core/design/DesignRequirement.h"
#include "core/text/Expected.h"

namespace helmaro {

// The most work one search does, in units of about a tenth of a microsecond here: each spring
// estimated, each recomputed and each compression coil at each free length costs what it takes.
// A requirement whose loads, tolerance and limits leave more is refused, on the tolerance,
// before it takes long: the most is the work of the widest search a designer asks for (free
// lengths over 100 mm in an 80 mm space, bench/DesignBench.cpp). The count, not a clock, bounds
// it, so the answer is the same on every machine.
inline constexpr std::size_t kTensionEstimateWork = 10;    // a tension spring estimated
inline constexpr std::size_t kCompressionEstimateWork = 4; // a compression spring estimated
inline constexpr std::size_t kRecomputeWork = 20;          // a spring recomputed, besides its estimate
inline constexpr std::size_t kCoilWork = 1;                // a compression coil at one free length
inline constexpr std::size_t kMostJudgingWork = 1500000;

Expected<DesignReport<TensionResult>, DesignProblem> designTension(const TensionRequirement& requirement);
Expected<DesignReport<CompressionResult>, DesignProblem>
designCompression(const CompressionRequirement& requirement);

} // namespace helmaro
