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

// The options that belong to one kind of spring; the others serve both.
constexpr std::pair<std::string_view, SpringKind> kOneKindOptions[] = {
    {"--hooks", SpringKind::Tension},
    {"--U1", SpringKind::Tension},
    {"--U2", SpringKind::Tension},
    {"--x0-max", SpringKind::Tension},
    {"--x2", SpringKind::Tension},
    {"--P2", SpringKind::Tension},
    {"--xs", SpringKind::Compression},
    {"--Ps", SpringKind::Compression},
    {"--end-form", SpringKind::Compression},
    {"--coiling", SpringKind::Compression},
    {"--loading", SpringKind::Compression},
    {"--nt", SpringKind::Compression},
    {"--x0", SpringKind::Compression}, // "50", or a range "45..55"
    {"--solid-margin", SpringKind::Compression},
};

// A value or a range "A..B": its two ends, the second empty for one value; none when an end of
// a range is missing.
std::optional<std::pair<std::string, std::string>> rangeOf(const std::string& text)
{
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

struct DesignOptions
{
    SpringKind kind = SpringKind::Tension;
    bool json = false;
    std::map<std::string, std::string, std::less<>> values; // by option name, "--P1" and so on

    std::string value(std::string_view name) const
    {
        const auto found = values.find(name);
        return found == values.end() ? std::string() : found->second;
    }
    bool has(std::string_view name) const { return values.contains(name); }
};

int designUsageError(std::ostream& err, const std::string& problem)
{
    return usageError(err, "design", problem);
}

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
        for (const auto& [oneKindOption, belongs] : kOneKindOptions) {
            if (oneKindOption == name && belongs != *kind) {
                designUsageError(err, filledIn(translate("CommandLine", "%1 は %2 だけのオプションです"),
                                               {name, springKindInfo(belongs).name}));
                return std::nullopt;
            }
        }
        options.values[std::string(name)] = option.value;
    }
    return options;
}

std::string lowerCase(std::string text)
{
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// A material name as typed on a command line: blanks and letter case do not matter, and "~"
// stands for the full-width wave dash of "SWO～".
std::string comparable(std::string_view name)
{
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

// The material and its shear modulus: a listed material proposes its modulus, which --G
// overrides, as in the windows; without either, the windows' start-up material.
std::optional<DesignSpace> spaceOf(const DesignOptions& options, std::ostream& err)
{
    DesignSpace space;
    space.odMax = options.value("--od-max");
    space.idMin = options.value("--id-min");
    space.tolerance = options.has("--tol") ? options.value("--tol") : "5";
    if (options.has("--material")) {
        const SpringMaterial* material = materialNamed(options.value("--material"));
        if (!material && !options.has("--G")) {
            designUsageError(
                err, filledIn(translate("CommandLine", "材料「%1」は一覧にありません。--G "
                                                       "で横弾性係数を指定するか、次から選んでください: %2"),
                              {options.value("--material"), materialList()}));
            return std::nullopt;
        }
        space.material = material ? std::string(material->name) : options.value("--material");
        space.G = material ? std::string(material->shearModulus) : std::string();
    } else if (!options.has("--G")) {
        space.material = kInitialMaterial;
        space.G = kInitialShearModulus;
    }
    if (options.has("--G")) {
        space.G = options.value("--G");
    }
    return space;
}

// A missing requirement is named by its option, before the search says anything of numbers.
std::optional<std::string> missingOption(const DesignOptions& options)
{
    std::vector<std::string_view> required{"--P1", "--x1", "--od-max"};
    if (options.kind == SpringKind::Tension) {
        required.insert(required.end(), {"--P2", "--x2"});
        if (lowerCase(options.value("--hooks")) == "u") {
            required.insert(required.end(), {"--U1", "--U2"});
        }
    } else if (!options.has("--x0")) {
        return std::string(
            translate("CommandLine", "--x0 を指定してください（自然長、または 45..55 の形の範囲）"));
    }
    for (const std::string_view name : required) {
        if (!options.has(name)) {
            return filledIn(translate("CommandLine", "%1 を指定してください"), {name});
        }
    }
    return std::nullopt;
}

// The option that states each requirement.
std::string_view optionFor(RequirementField field)
{
    constexpr std::pair<RequirementField, std::string_view> kOptions[] = {
        {RequirementField::ShearModulus, "--G"},
        {RequirementField::OdMax, "--od-max"},
        {RequirementField::IdMin, "--id-min"},
        {RequirementField::Tolerance, "--tol"},
        {RequirementField::x1, "--x1"},
        {RequirementField::P1, "--P1"},
        {RequirementField::x2, "--x2"},
        {RequirementField::P2, "--P2"},
        {RequirementField::xs, "--xs"},
        {RequirementField::Ps, "--Ps"},
        {RequirementField::U1, "--U1"},
        {RequirementField::U2, "--U2"},
        {RequirementField::x0, "--x0"},
        {RequirementField::Nt, "--nt"},
        {RequirementField::d, "--d"},
        {RequirementField::D2, "--D2"},
        {RequirementField::D2Step, "--D2-step"},
        {RequirementField::NaStep, "--Na-step"},
        {RequirementField::NaMax, "--Na-max"},
        {RequirementField::FreeLengthMax, "--x0-max"},
        {RequirementField::SolidMargin, "--solid-margin"},
        {RequirementField::x0Max, "--x0"},
        {RequirementField::dMax, "--d"},
    };
    for (const auto& [listed, option] : kOptions) {
        if (listed == field) {
            return option;
        }
    }
    return {};
}

template <class Result>
int answer(const Expected<DesignReport<Result>, DesignProblem>& report, const DesignOptions& options,
           std::ostream& out, std::ostream& err, const auto& listRecords, const auto& listTable)
{
    if (!report) {
        const DesignProblem& problem = report.error();
        return designUsageError(err, std::string(optionFor(problem.field)) + ": " + problem.message.shown());
    }
    const DesignReport<Result>& found = report.value();
    if (options.json) {
        out << listRecords(found);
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

// The limits on the spring itself, or the usage error.
std::optional<SpringLimits> limitsOf(const DesignOptions& options, std::ostream& err)
{
    SpringLimits limits;
    const std::optional<std::pair<std::string, std::string>> wires = rangeOf(options.value("--d"));
    if (!wires) {
        designUsageError(
            err, filledIn(translate("CommandLine", "--d の範囲は 1.6..2.6 の形で指定してください: %1"),
                          {options.value("--d")}));
        return std::nullopt;
    }
    limits.dMin = wires->first;
    limits.dMax = wires->second;
    limits.D2 = options.value("--D2");
    limits.D2Step = options.value("--D2-step");
    limits.NaStep = options.value("--Na-step");
    limits.NaMax = options.value("--Na-max");
    limits.freeLengthMax = options.value("--x0-max");
    return limits;
}

std::optional<DesignOrder> orderOf(const DesignOptions& options, std::ostream& err)
{
    if (!options.has("--sort")) {
        return DesignOrder::StressRatio;
    }
    const std::optional<DesignOrder> order = designOrderNamed(lowerCase(options.value("--sort")));
    if (!order) {
        designUsageError(err,
                         filledIn(translate("CommandLine",
                                            "--sort は ratio、load、mass、size のいずれかにしてください: %1"),
                                  {options.value("--sort")}));
    }
    return order;
}

int designTensionSprings(const DesignOptions& options, const DesignSpace& space, std::ostream& out,
                         std::ostream& err)
{
    const std::optional<SpringLimits> limits = limitsOf(options, err);
    const std::optional<DesignOrder> order = limits ? orderOf(options, err) : std::nullopt;
    if (!order) {
        return kExitUsage;
    }
    const std::string hooks = lowerCase(options.has("--hooks") ? options.value("--hooks") : "round");
    if (hooks != "round" && hooks != "u") {
        return designUsageError(err,
                                filledIn(translate("CommandLine", "--hooks は round か u にしてください: %1"),
                                         {options.value("--hooks")}));
    }
    if (hooks == "round" && (options.has("--U1") || options.has("--U2"))) {
        err << translate("CommandLine", "helmaro design: --U1 と --U2 は --hooks u "
                                        "のときだけ使います（丸フックのフック長は計算で決まります）。")
            << '\n';
    }
    TensionRequirement requirement{.space = space,
                                   .hooks = hooks == "u" ? HookKind::U : HookKind::Round,
                                   .U1 = options.value("--U1"),
                                   .U2 = options.value("--U2"),
                                   .x1 = options.value("--x1"),
                                   .P1 = options.value("--P1"),
                                   .x2 = options.value("--x2"),
                                   .P2 = options.value("--P2"),
                                   .limits = *limits,
                                   .order = *order};
    return answer(
        designTension(requirement), options, out, err,
        [&](const DesignReport<TensionResult>& found) { return designRecords(found, requirement); },
        [](const DesignReport<TensionResult>& found) { return designTable(found); });
}

int designCompressionSprings(const ScannedArguments& arguments, const DesignOptions& options,
                             const DesignSpace& space, std::ostream& out, std::ostream& err)
{
    const std::optional<std::pair<std::string, std::string>> freeLengths = rangeOf(options.value("--x0"));
    if (!freeLengths) {
        return designUsageError(
            err, filledIn(translate("CommandLine", "--x0 の範囲は 45..55 の形で指定してください: %1"),
                          {options.value("--x0")}));
    }
    const std::optional<SpringLimits> limits = limitsOf(options, err);
    const std::optional<DesignOrder> order = limits ? orderOf(options, err) : std::nullopt;
    if (!order) {
        return kExitUsage;
    }
    if (options.has("--xs") != options.has("--Ps")) {
        return designUsageError(
            err,
            std::string(translate("CommandLine", "第 2 の作動点には --xs と --Ps の両方を指定してください")));
    }
    const auto ends = checkSettingsFrom(arguments);
    if (!ends) {
        return designUsageError(err, ends.error());
    }
    const CompressionRequirement requirement{.space = space,
                                             .Nt = options.has("--nt") ? options.value("--nt") : "1",
                                             .x0Min = freeLengths->first,
                                             .x0Max = freeLengths->second,
                                             .x1 = options.value("--x1"),
                                             .P1 = options.value("--P1"),
                                             .limits = *limits,
                                             .order = *order,
                                             .xs = options.value("--xs"),
                                             .Ps = options.value("--Ps"),
                                             .solidMargin = options.value("--solid-margin"),
                                             .ends = ends.value()};
    return answer(
        designCompression(requirement), options, out, err,
        [&](const DesignReport<CompressionResult>& found) { return designRecords(found, requirement); },
        [&](const DesignReport<CompressionResult>& found) { return designTable(found, requirement); });
}

} // namespace

int runDesign(const ScannedArguments& arguments, const CommandContext& context)
{
    std::ostream& out = context.out;
    std::ostream& err = context.err;
    const std::optional<DesignOptions> parsed = parse(arguments, err);
    if (!parsed) {
        return kExitUsage;
    }
    const DesignOptions& options = *parsed;
    if (const std::optional<std::string> missing = missingOption(options)) {
        return designUsageError(err, *missing);
    }
    const std::optional<DesignSpace> space = spaceOf(options, err);
    if (!space) {
        return kExitUsage;
    }
    return options.kind == SpringKind::Tension
               ? designTensionSprings(options, *space, out, err)
               : designCompressionSprings(arguments, options, *space, out, err);
}

} // namespace helmaro
