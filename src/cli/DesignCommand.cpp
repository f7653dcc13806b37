#include "cli/DesignCommand.h"

#include "cli/CommandLine.h"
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

enum class DesignKind
{
    Tension,
    Compression,
    Both,
};

// The options that take a value, and the kind each belongs to.
struct ValueOption
{
    std::string_view name;
    DesignKind kind;
};

constexpr std::array<ValueOption, 14> kValueOptions{{
    {"--P1", DesignKind::Both},
    {"--x1", DesignKind::Both},
    {"--od-max", DesignKind::Both},
    {"--id-min", DesignKind::Both},
    {"--material", DesignKind::Both},
    {"--G", DesignKind::Both},
    {"--tol", DesignKind::Both},
    {"--P2", DesignKind::Tension},
    {"--x2", DesignKind::Tension},
    {"--hooks", DesignKind::Tension},
    {"--U1", DesignKind::Tension},
    {"--U2", DesignKind::Tension},
    {"--nt", DesignKind::Compression},
    {"--x0", DesignKind::Compression}, // "50", or a range "45..55"
}};

struct DesignOptions
{
    DesignKind kind = DesignKind::Tension;
    bool json = false;
    std::map<std::string, std::string, std::less<>> values; // by option name, "--P1" and so on

    std::string value(std::string_view name) const
    {
        const auto found = values.find(name);
        return found == values.end() ? std::string() : found->second;
    }
    bool has(std::string_view name) const { return values.contains(name); }
};

struct Parsed
{
    std::optional<DesignOptions> options;
    int status = kExitPassed; // when there are no options: help was asked for, or the error
};

int designUsageError(std::ostream& err, const std::string& problem)
{
    return usageError(err, "design", problem);
}

// The option's name without "=value".
std::string_view nameOf(std::string_view arg)
{
    return arg.substr(0, arg.find('='));
}

Parsed parse(std::span<const std::string> args, std::ostream& out, std::ostream& err)
{
    DesignOptions options;
    std::optional<DesignKind> kind;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const std::string_view name = nameOf(arg);
        const auto option = std::find_if(kValueOptions.begin(), kValueOptions.end(),
                                         [&](const ValueOption& o) { return o.name == name; });
        if (arg == "-h" || arg == "--help") {
            out << usageText();
            return {};
        }
        if (arg == "--json") {
            options.json = true;
        } else if (!kind && (arg == "tension" || arg == "compression")) {
            kind = arg == "tension" ? DesignKind::Tension : DesignKind::Compression;
        } else if (option != kValueOptions.end()) {
            if (!kind) {
                return {std::nullopt,
                        designUsageError(err, "ばねの種類 tension か compression を先に指定してください")};
            }
            const DesignKind belongs = option->kind;
            if (belongs != DesignKind::Both && belongs != *kind) {
                return {
                    std::nullopt,
                    designUsageError(err, std::string(name) + " は " +
                                              (belongs == DesignKind::Tension ? "tension" : "compression") +
                                              " だけのオプションです")};
            }
            const std::optional<std::string> value = optionValue(args, i);
            if (!value) {
                return {std::nullopt, designUsageError(err, std::string(name) + " の値がありません")};
            }
            options.values[std::string(name)] = *value;
        } else {
            return {std::nullopt, designUsageError(err, unknownArgumentMessage(arg))};
        }
    }
    if (!kind) {
        return {std::nullopt, designUsageError(err, "ばねの種類 tension か compression を指定してください")};
    }
    options.kind = *kind;
    return {std::move(options)};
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
                     [&](const SpringMaterial& m) { return comparable(m.Name) == comparable(name); });
    return found == kSpringMaterials.end() ? nullptr : &*found;
}

std::string materialList()
{
    std::string list;
    for (const SpringMaterial& material : kSpringMaterials) {
        list += (list.empty() ? "" : ", ") + std::string(material.Name);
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
                err, "材料「" + options.value("--material") +
                         "」は一覧にありません。--G で横弾性係数を指定するか、次から選んでください: " +
                         materialList());
            return std::nullopt;
        }
        space.material = material ? std::string(material->Name) : options.value("--material");
        space.G = material ? std::string(material->ShearModulus) : std::string();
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
    if (options.kind == DesignKind::Tension) {
        required.insert(required.end(), {"--P2", "--x2"});
        if (options.value("--hooks") == "u") {
            required.insert(required.end(), {"--U1", "--U2"});
        }
    } else if (!options.has("--x0")) {
        return "--x0 を指定してください（自然長、または 45..55 の形の範囲）";
    }
    for (const std::string_view name : required) {
        if (!options.has(name)) {
            return std::string(name) + " を指定してください";
        }
    }
    return std::nullopt;
}

template <class Result>
int answer(const Expected<DesignReport<Result>, DesignProblem>& report, const DesignOptions& options,
           std::ostream& out, std::ostream& err, const auto& listRecords)
{
    if (!report) {
        const DesignProblem& problem = report.error();
        return designUsageError(err, "--" + std::string(problem.field) + ": " + problem.message);
    }
    const DesignReport<Result>& found = report.value();
    if (options.json) {
        out << listRecords(found);
        if (found.candidates.empty()) {
            err << "helmaro design: 条件を満たすばねは見つかりませんでした: " << found.reason << ".\n";
        }
    } else {
        out << designTable(found);
    }
    return found.candidates.empty() ? kExitFailed : kExitPassed;
}

int designTensionSprings(const DesignOptions& options, const DesignSpace& space, std::ostream& out,
                         std::ostream& err)
{
    const std::string hooks = options.has("--hooks") ? options.value("--hooks") : "round";
    if (hooks != "round" && hooks != "u") {
        return designUsageError(err, "--hooks は round か u にしてください: " + hooks);
    }
    TensionRequirement requirement{space,
                                   hooks == "u" ? HookKind::U : HookKind::Round,
                                   options.value("--U1"),
                                   options.value("--U2"),
                                   options.value("--x1"),
                                   options.value("--P1"),
                                   options.value("--x2"),
                                   options.value("--P2")};
    return answer(designTension(requirement), options, out, err,
                  [](const DesignReport<TensionResult>& found) { return designRecords(found); });
}

int designCompressionSprings(const DesignOptions& options, const DesignSpace& space, std::ostream& out,
                             std::ostream& err)
{
    const std::string x0 = options.value("--x0");
    CompressionRequirement requirement{space,
                                       options.has("--nt") ? options.value("--nt") : "1",
                                       x0,
                                       "",
                                       options.value("--x1"),
                                       options.value("--P1")};
    if (const std::size_t dots = x0.find(".."); dots != std::string::npos) {
        requirement.x0Min = x0.substr(0, dots);
        requirement.x0Max = x0.substr(dots + 2);
        if (requirement.x0Min.empty() || requirement.x0Max.empty()) {
            return designUsageError(err, "--x0 の範囲は 45..55 の形で指定してください: " + x0);
        }
    }
    return answer(
        designCompression(requirement), options, out, err,
        [&](const DesignReport<CompressionResult>& found) { return designRecords(found, requirement.Nt); });
}

} // namespace

int runDesign(std::span<const std::string> args, std::ostream& out, std::ostream& err)
{
    const Parsed parsed = parse(args, out, err);
    if (!parsed.options) {
        return parsed.status;
    }
    const DesignOptions& options = *parsed.options;
    if (const std::optional<std::string> missing = missingOption(options)) {
        return designUsageError(err, *missing);
    }
    const std::optional<DesignSpace> space = spaceOf(options, err);
    if (!space) {
        return kExitUsage;
    }
    return options.kind == DesignKind::Tension ? designTensionSprings(options, *space, out, err)
                                               : designCompressionSprings(options, *space, out, err);
}

} // namespace helmaro
