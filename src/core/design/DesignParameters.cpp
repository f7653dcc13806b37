/*
 * Looks up rows of the parameter table and turns a requirement held as texts by field into the
 * structures the search takes. Both builders read each text through statedText, which falls back
 * on the row's default, and share the helpers for space and limits. They check nothing: a required
 * field left out arrives as an empty string, so missingParameter has to be asked beforehand if the
 * gap is to be reported.
 */
#include "core/design/DesignParameters.h"

#include <algorithm>

namespace helmaro {

namespace {

using F = RequirementField;

} // namespace

const DesignParameter& designParameter(RequirementField field)
{
    // Direct indexing relies on the rows standing in enum order, which the header's static_assert
    // enforces.
    return kDesignParameters[static_cast<std::size_t>(field)];
}

const DesignParameter* designParameterOfOption(std::string_view option)
{
    // The first match counts: "--d" is on the rows of d and dMax, and the search must stop at d.
    const auto found = std::find_if(kDesignParameters.begin(), kDesignParameters.end(),
                                    [&](const DesignParameter& row) { return row.option == option; });
    return found == kDesignParameters.end() ? nullptr : &*found;
}

bool serves(const DesignParameter& parameter, SpringKind kind)
{
    return serves(parameter.kinds, kind);
}

const Quantity* quantityFor(const DesignParameter& parameter, SpringKind kind)
{
    return kind == SpringKind::Compression && parameter.compressionQuantity ? parameter.compressionQuantity
                                                                            : parameter.quantity;
}

// Matching is exact, so "U" or an empty word yields nullopt rather than a default.
std::optional<HookKind> designHooksNamed(std::string_view name)
{
    if (name == "round") {
        return HookKind::Round;
    }
    if (name == "u") {
        return HookKind::U;
    }
    return std::nullopt;
}

std::string statedText(const RequirementTexts& texts, RequirementField field)
{
    const std::optional<std::string>& text = texts[static_cast<std::size_t>(field)];
    // Only an absent text takes the default: a tolerance left out becomes "5", one stated as ""
    // stays empty.
    return text ? *text : std::string(designParameter(field).defaultText);
}

std::optional<RequirementField> missingParameter(const RequirementTexts& texts, SpringKind kind,
                                                 HookKind hooks)
{
    for (const DesignParameter& row : kDesignParameters) {
        const bool needed =
            row.need == Need::Required || (row.need == Need::WithUHooks && hooks == HookKind::U);
        // The kind is tested too, so U hooks passed with a compression spring never demand U1 or
        // U2. A text stated but empty counts as given.
        if (needed && serves(row, kind) && !texts[static_cast<std::size_t>(row.field)]) {
            return row.field;
        }
    }
    return std::nullopt;
}

namespace {

DesignSpace spaceOf(const RequirementTexts& texts)
{
    return {.material = statedText(texts, F::Material),
            .G = statedText(texts, F::ShearModulus),
            .odMax = statedText(texts, F::OdMax),
            .idMin = statedText(texts, F::IdMin),
            .tolerance = statedText(texts, F::Tolerance)};
}

SpringLimits limitsOf(const RequirementTexts& texts, SpringKind kind)
{
    // A lone wire diameter fills dMin and leaves dMax empty, as dMax has no default.
    return {.dMin = statedText(texts, F::d),
            .dMax = statedText(texts, F::dMax),
            .D2 = statedText(texts, F::D2),
            .D2Step = statedText(texts, F::D2Step),
            .NaStep = statedText(texts, F::NaStep),
            .NaMax = statedText(texts, F::NaMax),
            .freeLengthMax =
                kind == SpringKind::Tension ? statedText(texts, F::FreeLengthMax) : std::string()};
}

} // namespace

// Hooks and order come from the arguments; texts stored under those two fields are not read here.
TensionRequirement tensionRequirementOf(const RequirementTexts& texts, HookKind hooks, DesignOrder order,
                                        UnitSystem units)
{
    return {.space = spaceOf(texts),
            .hooks = hooks,
            .U1 = statedText(texts, F::U1),
            .U2 = statedText(texts, F::U2),
            .x1 = statedText(texts, F::x1),
            .P1 = statedText(texts, F::P1),
            .x2 = statedText(texts, F::x2),
            .P2 = statedText(texts, F::P2),
            .limits = limitsOf(texts, SpringKind::Tension),
            .order = order,
            .units = units};
}

CompressionRequirement compressionRequirementOf(const RequirementTexts& texts, DesignOrder order,
                                                const CheckSettings& ends, UnitSystem units)
{
    return {.space = spaceOf(texts),
            .Nt = statedText(texts, F::Nt),
            .x0Min = statedText(texts, F::x0),
            .x0Max = statedText(texts, F::x0Max),
            .x1 = statedText(texts, F::x1),
            .P1 = statedText(texts, F::P1),
            .limits = limitsOf(texts, SpringKind::Compression),
            .order = order,
            .xs = statedText(texts, F::xs),
            .Ps = statedText(texts, F::Ps),
            .solidMargin = statedText(texts, F::SolidMargin),
            .ends = ends,
            .units = units};
}

} // namespace helmaro
