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

Expected<DesignReport<TensionResult>, DesignProblem> designTension(const TensionRequirement& requirement);
Expected<DesignReport<CompressionResult>, DesignProblem>
designCompression(const CompressionRequirement& requirement);

} // namespace helmaro
