#pragma once

// The sentences the reports share about one checked spring: where and why its calculation
// stopped, and what its engineering checks assumed. `helmaro check` prints them, and the
// calculation report shows them as they stand.

#include "core/report/SpringCheck.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace helmaro {

// "線径 d（9行目）の「2x」は数値ではありません": the quantity, the file line of an input, the cause;
// only for a check that stopped. No full stop.
std::string stopSentence(const SpringCheck& check);
// The same for a stop at `text`, the input's own text (empty for a result), on its file line
// where it came from a file.
std::string stopSentence(const CalcStop& stop, std::optional<std::size_t> line, std::string_view text);

// Why a spring cannot be drawn: the calculation refused one of its values (a diameter, length
// or number of coils no spring can have), which a drawing would print as it stands. None when
// it can, a stop for an empty or unreadable line included (the drawing prints what there is).
std::optional<std::string> undrawableSentence(SpringKind kind, const DataSheet& sheet);

// The end condition with its ν, end form, coiling and loading of a compression spring, the hook
// radii of a tension spring; the forcing frequency; Young's modulus and the density where given.
std::string settingsSentence(SpringKind kind, const CheckSettings& settings);

// What the solid height Hs and the shortest working length Hs + Sa were judged by: the end
// form, coiling and loading.
std::string solidAssumptionSentence(const CheckSettings& settings);

// The verdict on the design rules as the reports state it under the results: every rule holds,
// the first broken rule's message, or where the calculation stopped.
std::string verdictSentence(const SpringCheck& check);

// A check's verdict in words: holds, fails or advice.
std::string_view verdictCaption(CheckVerdict verdict);

// A makers' tolerance as the reports and the checks window give it, each figure as the
// calculation window shows its values (four decimals) in the units and the form asked: the
// nominal value, none for the inclination of the outer surface, which is a limit alone; and the
// tolerance: "±0.4 mm", "2.5 mm 以下", "参考値", or nothing where the tables give no figure.
std::string toleranceNominalText(const ToleranceRow& row, UnitSystem units, FigureForm form);
std::string toleranceLimitText(const ToleranceRow& row, UnitSystem units, FigureForm form);

} // namespace helmaro
