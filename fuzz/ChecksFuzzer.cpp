// The engineering checks from arbitrary springs and settings: the spring's texts and each
// setting come from the input, the settings read as the command line and the checks windows
// read them (settingValue with each setting's range), then refused or used. Whatever they are,
// every figure a check gives is finite, a check without a figure says why, both kinds give their
// checks in the table's order, and two runs agree.

#include "core/calc/NumberText.h"
#include "core/checks/EngineeringChecks.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace helmaro;

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

// The input as texts, one a line; empty once it runs out.
class Lines
{
public:
    explicit Lines(std::string_view text) : m_text(text) {}

    std::string next()
    {
        const std::size_t end = m_text.find('\n');
        std::string line(m_text.substr(0, end));
        m_text = end == std::string_view::npos ? std::string_view() : m_text.substr(end + 1);
        return line;
    }

    // A setting's text read as the settings are read: in its range, or none.
    std::optional<Extended> setting(SettingRange range)
    {
        const auto value = settingValue(next(), "setting", range, EmptySetting::None);
        return value ? value.value() : std::nullopt;
    }

private:
    std::string_view m_text;
};

// `passed`: the spring passes every design rule, so no length, load, stress or energy of it is
// negative.
void checkResults(const std::vector<CheckResult>& results, const std::vector<CheckResult>& again, bool passed)
{
    for (std::size_t i = 0; i < results.size(); ++i) {
        const CheckResult& result = results[i];
        if (i > 0 && !(results[i - 1].id < result.id)) {
            fail("checks out of the table's order");
        }
        if (result.value && !std::isfinite(static_cast<double>(*result.value))) {
            fail("a figure that is not finite");
        }
        const Unit unit = checkInfo(result.id).unit;
        if (passed && result.value && *result.value < 0 &&
            (unit == Unit::Millimetre || unit == Unit::Force || unit == Unit::Stress ||
             unit == Unit::Energy)) {
            fail("a negative length, load, stress or energy of a spring that passes every rule");
        }
        if (!result.value && result.note.empty()) {
            fail("a check without a figure or a reason");
        }
        if (result.id != again[i].id || result.note != again[i].note ||
            result.value.has_value() != again[i].value.has_value() ||
            (result.value && *result.value != *again[i].value)) {
            fail("two runs differ");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const bool compression = (data[0] & 1) != 0;
    const bool uHooks = (data[0] & 2) != 0;
    Lines in(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));

    CheckSettings settings;
    settings.endCondition = 1 + (data[0] >> 2) % 5;
    settings.endForm = kEndForms[(data[0] >> 5) % kEndForms.size()].choice;
    settings.coiling = (data[0] & 0x80) != 0 ? Coiling::Hot : Coiling::Cold;
    settings.loading = (data[0] & 0x40) != 0 ? Loading::Dynamic : Loading::Static;
    settings.forcingFrequency = in.setting(kFrequencyRange);
    settings.hookBendRadius = in.setting(kRadiusRange);
    settings.hookLoopRadius = in.setting(kRadiusRange);
    settings.secondLength = in.setting(kLengthRange);
    settings.youngsModulus = in.setting(kModulusRange);
    settings.density = in.setting(kDensityRange);
    const WireData wire{settings.youngsModulus, settings.density};

    if (compression) {
        const CompressionInputs inputs{in.next(), in.next(), in.next(), in.next(),
                                       in.next(), in.next(), in.next()};
        const CompressionOutcome outcome = recomputeCompression(inputs);
        checkResults(compressionChecks(outcome.values, wire, settings),
                     compressionChecks(outcome.values, wire, settings),
                     outcome.check == CompressionCheck::Passed);
        return 0;
    }
    const HookKind hooks = uHooks ? HookKind::U : HookKind::Round;
    const TensionInputs inputs{hooks,     in.next(), in.next(), in.next(), in.next(),
                               in.next(), in.next(), in.next(), in.next()};
    const TensionOutcome outcome = recomputeTension(inputs);
    checkResults(tensionChecks(outcome.values, hooks, wire, settings),
                 tensionChecks(outcome.values, hooks, wire, settings), outcome.check == TensionCheck::Passed);
    return 0;
}
