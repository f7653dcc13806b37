/*
 * Turns the rejections counted during a design search into the one text that explains an empty
 * result. A broken rule takes its text from the rule tables when the rejection is made; the other
 * kinds carry none and get theirs only when the tally is asked. The texts are returned
 * untranslated.
 */
#include "core/design/RejectionTally.h"

#include "core/text/Translation.h"

#include <algorithm>

namespace helmaro {

namespace {

constexpr std::string_view kStopped = QT_TRANSLATE_NOOP("DesignReason", "計算が途中で止まります");

// A check with no row in the table falls back to kStopped.
template <class Rules, class Check>
std::string_view reasonOf(const Rules& rules, Check check)
{
    const auto rule =
        std::find_if(rules.begin(), rules.end(), [&](const auto& r) { return r.check == check; });
    return rule == rules.end() ? kStopped : rule->designReason;
}

std::string_view textOf(const Rejection& rejection)
{
    // Without a default label, a compiler can warn about a Kind added but not handled here.
    switch (rejection.kind) {
    case Rejection::Kind::Loads:
    case Rejection::Kind::LoadsOutOfReach:
        return QT_TRANSLATE_NOOP("DesignReason", "荷重が許容差に収まりません");
    case Rejection::Kind::InitialTension:
        return QT_TRANSLATE_NOOP("DesignReason", "初張力だけで荷重を超えます");
    case Rejection::Kind::TooManyCoils:
        return QT_TRANSLATE_NOOP("DesignReason", "有効巻数が多すぎます（数百万巻以上）");
    case Rejection::Kind::Rule:
        return rejection.reason;
    case Rejection::Kind::CoilBound:
        return QT_TRANSLATE_NOOP("DesignReason", "最小作動長 Hs+Sa が最も短い作動長を超えます");
    case Rejection::Kind::SolidMargin:
        return QT_TRANSLATE_NOOP("DesignReason", "密着高さまでの余裕が足りません");
    case Rejection::Kind::FreeLengthLimit:
        return QT_TRANSLATE_NOOP("DesignReason", "自然長が最大の自然長を超えます");
    case Rejection::Kind::Stopped:
        break;
    }
    return kStopped;
}

} // namespace

Rejection Rejection::rule(TensionCheck check)
{
    return {Kind::Rule, reasonOf(kTensionRules, check)};
}

Rejection Rejection::rule(CompressionCheck check)
{
    return {Kind::Rule, reasonOf(kCompressionRules, check)};
}

std::string_view RejectionTally::mostFrequent() const
{
    const auto outOfReach = [](const Rejection& rejection) {
        return rejection.kind == Rejection::Kind::LoadsOutOfReach ||
               rejection.kind == Rejection::Kind::InitialTension;
    };
    // With `tried` true this looks only at kinds other than the out-of-reach ones, with false only
    // at those. The strict comparison leaves a tie to the reason met first.
    const auto most = [&](bool tried) {
        const std::pair<Rejection, std::size_t>* found = nullptr;
        for (const auto& entry : m_counts) {
            if (outOfReach(entry.first) != tried && (!found || entry.second > found->second)) {
                found = &entry;
            }
        }
        return found;
    };
    // Counts are not compared across the groups: 3 of Loads win over 500 of InitialTension.
    if (const auto* tried = most(true)) {
        return textOf(tried->first);
    }
    if (const auto* unreached = most(false)) {
        return textOf(unreached->first);
    }
    // Each entry belongs to one of the two groups, so this is reached only with an empty tally.
    return kNoSpace;
}

} // namespace helmaro
