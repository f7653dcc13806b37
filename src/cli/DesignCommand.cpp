/*
 * Finds springs that meet the loads and sizes given on the command line and lists them. runDesign
 * collects the options as texts in DesignOptions, one entry a field, and lets the next steps check
 * or complete these same texts: the hooks, the missing parameters, the material and the order. The
 * function for the kind then builds a requirement from them, runs the search and hands the report
 * to answer, which prints a table or JSON and picks the exit status. A step that fails has already
 * written its usage error and returns false or nothing, so its caller only has to leave.
 */
#include "cli/DesignCommand.h"

#include "cli/CheckOptions.h"
#include "cli/Command.h"
#include "cli/DesignListing.h"
#include "core/calc/Materials.h"
#include "core/design/SpringDesign.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <ostream>

namespace helmaro {

namespace {

using F = RequirementField;

// A value or a range "A..B": its two ends, the second empty for one value; none when an end of
// a range is missing.
std::optional<std::pair<std::string, std::string>> rangeOf(const std::string& text)
{
    // The first ".." splits the text: "20..35" gives "20" and "35", "1...5" gives "1" and ".5",
    // and "20.." gives none. Whether the ends are numbers is not looked at here.
    const std::size_t dots = text.find("..");
    if (dots == std::string::npos) {
        return std::pair{text, std::string()};
    }
    std::pair range{text.substr(0, dots), text.substr(dots + 2)};
    if (range.first.empty() || range.second.empty()) {
        return std::nullopt;
    }
    return range;
}

// What parse gathers. An entry of texts without a value means the option was not given; one with
// an empty text is the long end of a range given as a single value, or the material when only a
// modulus was stated.
struct DesignOptions
{
    SpringKind kind = SpringKind::Tension;
    bool json = false;
    UnitSystem units = UnitSystem::Kgf;
    RequirementTexts texts; // by field: each option's value, a range's ends apart

    bool has(F field) const { return texts[static_cast<std::size_t>(field)].has_value(); }
    std::string given(F field) const
    {
        return texts[static_cast<std::size_t>(field)].value_or(std::string());
    }
};

std::string_view optionOf(F field)
{
    return designParameter(field).option;
}

// Returns kExitUsage for callers that pass on a status; those returning a bool or an optional drop
// it, and runDesign returns the same status for them.
int designUsageError(std::ostream& err, const std::string& problem)
{
    return usageError(err, "design", problem);
}

std::string onlyForMessage(std::string_view option, SpringKind kind)
{
    return filledIn(translate("CommandLine", "%1 は %2 だけのオプションです"),
                    {option, springKindInfo(kind).name});
}

// The option's value into the texts, a range's two ends into its two fields; false, with the
// usage error said, for a range without one of its ends.
bool take(const DesignParameter& parameter, const std::string& value, DesignOptions& options,
          std::ostream& err)
{
    const auto index = static_cast<std::size_t>(parameter.field);
    // An option given no value asks for nothing: refused, not taken as its default.
    if (value.empty()) {
        designUsageError(err, filledIn(translate("CommandLine", "%1 の値が空です"), {parameter.option}));
        return false;
    }
    // An empty range example marks a parameter that takes one value, so its text is stored whole
    // even if it holds "..".
    if (parameter.rangeExample.empty()) {
        options.texts[index] = value;
        return true;
    }
    const std::optional<std::pair<std::string, std::string>> range = rangeOf(value);
    if (!range) {
        designUsageError(err, filledIn(translate("CommandLine", "%1 の範囲は %2 の形で指定してください: %3"),
                                       {parameter.option, parameter.rangeExample, value}));
        return false;
    }
    // The long end is the parameter after the short end (DesignParameters.h).
    options.texts[index] = range->first;
    // Written for a single value too, where it is empty. Given "20..35" and then "30", the second
    // option has to clear "35", or the two would mix into the range "30..35".
    options.texts[index + 1] = range->second;
    return true;
}

// Settles the kind from the operands first, because it decides which options are allowed, and only
// then goes through the options. Returns nothing once a usage error has been written; repeated
// options only cause a notice.
std::optional<DesignOptions> parse(const ScannedArguments& arguments, std::ostream& err)
{
    std::optional<SpringKind> kind;
    for (const std::string& operand : arguments.operands) {
        const std::optional<SpringKind> named = springKindNamed(operand);
        if (!named || kind) {
            designUsageError(err, unknownArgumentMessage(operand));
            return std::nullopt;
        }
        kind = named;
    }
    if (!kind) {
        designUsageError(err, std::string(translate("CommandLine",
                                                    "ばねの種類 tension か compression を指定してください")));
        return std::nullopt;
    }
    DesignOptions options;
    options.kind = *kind;
    // Counted ahead of the main loop so that an option given three times causes one notice with
    // the number 3, not a notice for each repeat. The map puts the notices in the order of the
    // option names.
    std::map<std::string_view, int> given;
    for (const ScannedOption& option : arguments.options) {
        ++given[option.spec->name];
    }
    for (const auto& [name, times] : given) {
        if (times > 1 && name != "--json") {
            err << filledIn(translate("CommandLine",
                                      "helmaro design: %1 が %2 回指定されています。最後の値を使います。"),
                            {name, std::to_string(times)})
                << '\n';
        }
    }
    for (const ScannedOption& option : arguments.options) {
        const std::string_view name = option.spec->name;
        if (name == "--json") {
            options.json = true;
            continue;
        }
        if (name == kUnitsOption.name) {
            const auto units = unitSystemFrom(arguments);
            if (!units) {
                designUsageError(err, units.error());
                return std::nullopt;
            }
            options.units = units.value();
            continue;
        }
        // What is left is a design parameter or one of kDesignEndSettings, since kDesignOptions
        // offers nothing else; a null pointer therefore means an end setting.
        const DesignParameter* parameter = designParameterOfOption(name);
        if (!parameter) {
            // An end setting, read with the checks' others (checkSettingsFrom).
            if (*kind != SpringKind::Compression) {
                designUsageError(err, onlyForMessage(name, SpringKind::Compression));
                return std::nullopt;
            }
            continue;
        }
        if (!serves(*parameter, *kind)) {
            // There are two kinds, so an option that does not serve the one asked for is named as
            // belonging to the other.
            designUsageError(err, onlyForMessage(name, *kind == SpringKind::Tension ? SpringKind::Compression
                                                                                    : SpringKind::Tension));
            return std::nullopt;
        }
        if (!take(*parameter, option.value, options, err)) {
            return std::nullopt;
        }
    }
    return options;
}

std::string lowerCase(std::string text)
{
    for (char& c : text) {
        // tolower is defined only for values an unsigned char can hold, and a byte of Japanese
        // text may be negative as a plain char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// A material name as typed on a command line: blanks and letter case do not matter, and "~"
// stands for the full-width wave dash of "SWO～".
std::string comparable(std::string_view name)
{
    // The result is for comparing, not for showing: "swo ~" becomes "SWO～".
    std::string plain;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == ' ') {
            continue;
        }
        if (c == '~') {
            plain += "～";
        } else {
            plain += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return plain;
}

// Puts both the listed and the typed name through comparable. The pointer leads into
// kSpringMaterials, is not owned by the caller and is null for a name not listed.
const SpringMaterial* materialNamed(std::string_view name)
{
    const auto found =
        std::find_if(kSpringMaterials.begin(), kSpringMaterials.end(),
                     [&](const SpringMaterial& m) { return comparable(m.name) == comparable(name); });
    return found == kSpringMaterials.end() ? nullptr : &*found;
}

std::string materialList()
{
    std::string list;
    for (const SpringMaterial& material : kSpringMaterials) {
        list += (list.empty() ? "" : ", ") + std::string(material.name);
    }
    return list;
}

// The material and its shear modulus into the texts: a listed material proposes its modulus,
// which --G overrides, as in the windows; without either, the windows' start-up material. False,
// with the usage error said, for an unlisted name without --G.
bool resolveMaterial(DesignOptions& options, std::ostream& err)
{
    auto& material = options.texts[static_cast<std::size_t>(F::Material)];
    auto& modulus = options.texts[static_cast<std::size_t>(F::ShearModulus)];
    if (material) {
        const SpringMaterial* listed = materialNamed(*material);
        if (!listed && !modulus) {
            designUsageError(
                err, filledIn(translate("CommandLine", "材料「%1」は一覧にありません。%2 "
                                                       "で横弾性係数を指定するか、次から選んでください: %3"),
                              {*material, optionOf(F::ShearModulus), materialList()}));
            return false;
        }
        // A listed name takes the spelling of the list, and its modulus only fills in when --G is
        // absent. An unlisted name given with --G passes through with both texts as typed.
        if (listed) {
            material = std::string(listed->name);
            modulus = modulus.value_or(std::string(listed->shearModulus));
        }
    } else if (!modulus) {
        material = std::string(kInitialMaterial);
        modulus = std::string(kInitialShearModulus);
    } else {
        material = std::string(); // a modulus alone names no wire
    }
    return true;
}

// Letter case does not matter, so "U" is read as "u", while the message shows the value as typed.
// runDesign calls this for tension springs only.
std::optional<HookKind> hooksOf(const DesignOptions& options, std::ostream& err)
{
    const std::optional<HookKind> hooks = designHooksNamed(lowerCase(statedText(options.texts, F::Hooks)));
    if (hooks) {
        return hooks;
    }
    designUsageError(err, filledIn(translate("CommandLine", "%1 は round か u にしてください: %2"),
                                   {optionOf(F::Hooks), options.given(F::Hooks)}));
    return std::nullopt;
}

// An unknown name is answered with the names from kDesignOrders, joined by a separator that is
// translated as well because the mark for a list differs between languages.
std::optional<DesignOrder> orderOf(const DesignOptions& options, std::ostream& err)
{
    const std::optional<DesignOrder> order = designOrderNamed(lowerCase(statedText(options.texts, F::Order)));
    if (!order) {
        std::string names;
        for (const DesignOrderInfo& info : kDesignOrders) {
            names += (names.empty() ? std::string() : std::string(translate("CommandLine", "、"))) +
                     std::string(info.name);
        }
        designUsageError(err, filledIn(translate("CommandLine", "%1 は %2 のいずれかにしてください: %3"),
                                       {optionOf(F::Order), names, options.given(F::Order)}));
    }
    return order;
}

// The common end for both kinds. A problem the search reports becomes a usage error under the
// option of its field. Of the two listing functions only the one asked for is called, and a search
// that ran but found nothing returns kExitFailed, not kExitUsage.
template <class Result>
int answer(const Expected<DesignReport<Result>, DesignProblem>& report, const DesignOptions& options,
           std::ostream& out, std::ostream& err, const auto& listRecords, const auto& listTable)
{
    if (!report) {
        const DesignProblem& problem = report.error();
        return designUsageError(err, std::string(optionOf(problem.field)) + ": " + problem.message.shown());
    }
    const DesignReport<Result>& found = report.value();
    if (options.json) {
        out << listRecords(found);
        // The JSON listing has no line for an empty report, so the reason goes to the error stream
        // and standard output stays pure JSON; the table states the reason itself.
        if (found.candidates.empty()) {
            err << filledIn(translate("CommandLine",
                                      "helmaro design: 条件を満たすばねは見つかりませんでした: %1。"),
                            {designReason(found)})
                << '\n';
        }
    } else {
        out << listTable(found);
    }
    return found.candidates.empty() ? kExitFailed : kExitPassed;
}

int designTensionSprings(const DesignOptions& options, HookKind hooks, DesignOrder order, std::ostream& out,
                         std::ostream& err)
{
    if (hooks == HookKind::Round && (options.has(F::U1) || options.has(F::U2))) {
        err << filledIn(translate("CommandLine",
                                  "helmaro design: %1 と %2 は %3 u "
                                  "のときだけ使います（丸フックのフック長は計算で決まります）。"),
                        {optionOf(F::U1), optionOf(F::U2), optionOf(F::Hooks)})
            << '\n';
    }
    const TensionRequirement requirement = tensionRequirementOf(options.texts, hooks, order, options.units);
    return answer(
        designTension(requirement), options, out, err,
        [&](const DesignReport<TensionResult>& found) { return designRecords(found, requirement); },
        [&](const DesignReport<TensionResult>& found) { return designTable(found, requirement); });
}

int designCompressionSprings(const ScannedArguments& arguments, const DesignOptions& options,
                             DesignOrder order, std::ostream& out, std::ostream& err)
{
    // The two values make one working point, so one without the other is refused; leaving out both
    // is accepted.
    if (options.has(F::xs) != options.has(F::Ps)) {
        return designUsageError(
            err, filledIn(translate("CommandLine", "第 2 の作動点には %1 と %2 の両方を指定してください"),
                          {optionOf(F::xs), optionOf(F::Ps)}));
    }
    // parse only checked that these settings were allowed and did not store them, which is why the
    // scanned arguments are passed along beside the options.
    const auto ends = checkSettingsFrom(arguments);
    if (!ends) {
        return designUsageError(err, ends.error());
    }
    const CompressionRequirement requirement =
        compressionRequirementOf(options.texts, order, ends.value(), options.units);
    return answer(
        designCompression(requirement), options, out, err,
        [&](const DesignReport<CompressionResult>& found) { return designRecords(found, requirement); },
        [&](const DesignReport<CompressionResult>& found) { return designTable(found, requirement); });
}

// A parameter's usage line, saying whether it is needed or what it is when left out.
std::string usageLine(const DesignParameter& parameter)
{
    std::string value(parameter.valueName);
    if (!parameter.rangeExample.empty()) {
        value += " | " + std::string(parameter.rangeExample);
    }
    std::string unlessGiven;
    if (parameter.need == Need::Required) {
        unlessGiven = translate("CommandLine", "（必須）");
    } else if (parameter.need == Need::WithUHooks) {
        unlessGiven = filledIn(translate("CommandLine", "（%1 u のとき必須）"), {optionOf(F::Hooks)});
    } else if (!parameter.defaultText.empty()) {
        unlessGiven = filledIn(translate("CommandLine", "（既定 %1）"), {parameter.defaultText});
    }
    return optionUsageLine(parameter.option, value, parameter.kinds,
                           translate("DesignParameter", parameter.usage), unlessGiven);
}

} // namespace

std::string designOptionHelp()
{
    std::string help(translate("CommandLine", "design のオプション:\n"));
    for (const DesignParameter& parameter : kDesignParameters) {
        // kDesignOptions uses the same test, so the help lists just the design parameters the
        // command accepts; the long end of a range has no line of its own.
        if (detail::ownsOption(parameter)) {
            help += usageLine(parameter);
        }
    }
    return help +
           std::string(
               translate("CommandLine",
                         "  密着高さ Hs と最小作動長 Hs+Sa を判定する条件（check --checks と同じ）:\n")) +
           checkSettingHelp(kDesignEndSettings) + unitsHelp() +
           std::string(translate("CommandLine",
                                 "  --json            見つかったばね 1 件につき 1 行の JSON で報告します\n"));
}

int runDesign(const ScannedArguments& arguments, const CommandContext& context)
{
    std::ostream& out = context.out;
    std::ostream& err = context.err;
    std::optional<DesignOptions> parsed = parse(arguments, err);
    if (!parsed) {
        return kExitUsage;
    }
    DesignOptions& options = *parsed;
    // Compression springs have no hooks to read, so the option is skipped and Round merely fills
    // the argument of missingParameter; designCompressionSprings is not given it.
    const std::optional<HookKind> hooks =
        options.kind == SpringKind::Tension ? hooksOf(options, err) : std::optional(HookKind::Round);
    if (!hooks) {
        return kExitUsage;
    }
    // Comes after the hooks because some parameters are needed only with u hooks
    // (Need::WithUHooks).
    if (const std::optional<F> missing = missingParameter(options.texts, options.kind, *hooks)) {
        return designUsageError(
            err, filledIn(translate("CommandLine", "%1 を指定してください"), {optionOf(*missing)}));
    }
    // Changes the texts, so it has to run before the requirement is built from them.
    if (!resolveMaterial(options, err)) {
        return kExitUsage;
    }
    const std::optional<DesignOrder> order = orderOf(options, err);
    if (!order) {
        return kExitUsage;
    }
    return options.kind == SpringKind::Tension
               ? designTensionSprings(options, *hooks, *order, out, err)
               : designCompressionSprings(arguments, options, *order, out, err);
}

} // namespace helmaro
