#pragma once

// The sentences the reports share about one checked spring: where and why its calculation
// stopped, and what its engineering checks assumed. `helmaro check` prints them, and the
// calculation report shows them as they stand.

#include "core/report/SpringCheck.h"

#include <string>
#include <string_view>

namespace helmaro {

// "線径 d（9行目）が数値ではありません: 2x": the quantity, the file line of an input, the cause;
// only for a check that stopped. No full stop.
std::string stopSentence(const SpringCheck& check);

// "端部条件 2（両端ヒンジ（荷重側案内）、ν=1）、…、加振振動数 なし"; for a tension spring the
// hook bend radius and the forcing frequency.
std::string settingsSentence(SpringKind kind, const CheckSettings& settings);

// A check's verdict in words, "満たす", "満たさない" or "参考".
std::string_view verdictCaption(CheckVerdict verdict);

} // namespace helmaro
