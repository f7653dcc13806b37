#pragma once

// Every parameter of the design requirement, stated once: the option that gives it on the
// command line, the kinds of spring it serves, whether it must be given, what an omitted one
// means, the quantity it is (the caption, symbol and unit wherever it is shown), the hint, and
// the words of its usage line. The command line takes its options, its one-kind and missing
// checks, the option named in a problem and its usage lines from here; the design window its
// captions, symbols, units, first texts and hints. Both hold the requirement as texts keyed by
// field and build it with the same function.
//
// A new design option is a row here, its use in readRequirement (DesignRequirement.cpp), and a
// case in the tests; the command line and the window follow.

#include "core/calc/CompressionCalc.h"
#include "core/calc/Materials.h"
#include "core/calc/Quantity.h"
#include "core/design/DesignRequirement.h"
#include "core/sheet/SpringKind.h"
#include "core/text/TableOrder.h"
#include "core/text/Translation.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace helmaro {

enum class Need
{
    Optional,
    Required,
    WithUHooks, // required of a tension spring with U hooks
};

struct DesignParameter
{
    RequirementField field;
    // Its option; the long end of a range shares the option of its short end, the row before.
    std::string_view option;
    KindsServed kinds;
    Need need = Need::Optional;
    // What an omitted option means, and the design window's first text; empty for nothing.
    std::string_view defaultText = {};
    // How it is named and measured (translated in the context "Quantity"); null for a choice,
    // which the window shows as its own control.
    const Quantity* quantity = nullptr;
    // The same where a compression spring's windows call it otherwise (x1 and P1).
    const Quantity* compressionQuantity = nullptr;
    // What the value is in the usage ("P", "D"); empty for the long end of a range.
    std::string_view valueName = {};
    // An example range "A..B" where the option takes one, for the usage and its error.
    std::string_view rangeExample = {};
    // The usage line's words, and the window's hint (both in the context "DesignParameter").
    std::string_view usage = {};
    std::string_view hint = {};
};

// The requirement's quantities that no calculation window shows.
namespace designquantity {
inline constexpr Quantity kOdMax{"od_max", QT_TRANSLATE_NOOP("Quantity", "最大外径"), "", Unit::Millimetre};
inline constexpr Quantity kIdMin{"id_min", QT_TRANSLATE_NOOP("Quantity", "最小内径"), "", Unit::Millimetre};
inline constexpr Quantity kTolerance{"tolerance", QT_TRANSLATE_NOOP("Quantity", "荷重の許容差"), "±",
                                     Unit::Percent};
inline constexpr Quantity kSecondLength{"xs", QT_TRANSLATE_NOOP("Quantity", "第2作動長"), "xs",
                                        Unit::Millimetre};
inline constexpr Quantity kSecondLoad{"Ps", QT_TRANSLATE_NOOP("Quantity", "第2荷重"), "Ps", Unit::Force};
inline constexpr Quantity kRangeEnd{"range_end", "", QT_TRANSLATE_NOOP("Quantity", "～"), Unit::Millimetre};
inline constexpr Quantity kOuterStep{"D2_step", "", QT_TRANSLATE_NOOP("Quantity", "刻み"), Unit::Millimetre};
inline constexpr Quantity kMostCoils{"Na_max", "", QT_TRANSLATE_NOOP("Quantity", "最大"), Unit::Coils};
inline constexpr Quantity kLongestFree{"x0_limit", QT_TRANSLATE_NOOP("Quantity", "最大自然長"), "x0",
                                       Unit::Millimetre};
inline constexpr Quantity kSolidMargin{"solid_margin", QT_TRANSLATE_NOOP("Quantity", "密着の余裕"), "",
                                       Unit::Millimetre};
} // namespace designquantity

// In RequirementField's order.
inline constexpr std::array<DesignParameter, kRequirementFieldCount> kDesignParameters{{
    {.field = RequirementField::P1,
     .option = "--P1",
     .kinds = KindsServed::Both,
     .need = Need::Required,
     .quantity = &quantityOf(TensionResult::P1),
     .compressionQuantity = &quantityOf(CompressionResult::P1),
     .valueName = "P",
     .usage = QT_TRANSLATE_NOOP("DesignParameter", "長さ x1 での荷重 kgf（引張りばねは取付荷重）")},
    {.field = RequirementField::x1,
     .option = "--x1",
     .kinds = KindsServed::Both,
     .need = Need::Required,
     .quantity = &quantityOf(TensionInput::x1),
     .compressionQuantity = &quantityOf(CompressionInput::x1),
     .valueName = "X",
     .usage = QT_TRANSLATE_NOOP("DesignParameter", "荷重 P1 をかける長さ mm（引張りばねは取付長）")},
    {.field = RequirementField::P2,
     .option = "--P2",
     .kinds = KindsServed::Tension,
     .need = Need::Required,
     .quantity = &quantityOf(TensionResult::P2),
     .valueName = "P",
     .usage = QT_TRANSLATE_NOOP("DesignParameter", "荷重長 x2 での荷重 kgf")},
    {.field = RequirementField::x2,
     .option = "--x2",
     .kinds = KindsServed::Tension,
     .need = Need::Required,
     .quantity = &quantityOf(TensionInput::x2),
     .valueName = "X",
     .usage = QT_TRANSLATE_NOOP("DesignParameter", "荷重長 mm")},
    {.field = RequirementField::xs,
     .option = "--xs",
     .kinds = KindsServed::Compression,
     .quantity = &designquantity::kSecondLength,
     .valueName = "X",
     .usage = QT_TRANSLATE_NOOP("DesignParameter", "x1 より短い第 2 の作動長 mm（--Ps と共に）"),
     .hint = QT_TRANSLATE_NOOP("DesignParameter", "x1 より短く荷重の大きい第2の作動点（空欄: なし）")},
    {.field = RequirementField::Ps,
     .option = "--Ps",
     .kinds = KindsServed::Compression,
     .quantity = &designquantity::kSecondLoad,
     .valueName = "P",
     .usage = QT_TRANSLATE_NOOP("DesignParameter", "第 2 の作動長 xs での荷重 kgf（--xs と共に）"),
     .hint = QT_TRANSLATE_NOOP(
         "DesignParameter",
         "第2の作動点の荷重。そこでも荷重が許容差に収まり、設計基準を満たすばねを探します")},
    {.field = RequirementField::x0,
     .option = "--x0",
     .kinds = KindsServed::Compression,
     .need = Need::Required,
     .quantity = &quantityOf(CompressionInput::x0),
     .valueName = "X",
     .rangeExample = "45..55",
     .usage = QT_TRANSLATE_NOOP("DesignParameter", "自然長 mm、またはその範囲")},
    {.field = RequirementField::x0Max,
     .option = "--x0",
     .kinds = KindsServed::Compression,
     .quantity = &designquantity::kRangeEnd,
     .hint = QT_TRANSLATE_NOOP("DesignParameter", "自然長を範囲で探すときの長い方（空欄: 左の長さだけ）")},
    {.field = RequirementField::Nt,
     .option = "--nt",
     .kinds = KindsServed::Compression,
     .defaultText = "1",
     .quantity = &quantityOf(CompressionInput::Nt),
     .valueName = "N",
     .usage = QT_TRANSLATE_NOOP("DesignParameter", "両端それぞれの座巻数")},
    {.field = RequirementField::OdMax,
     .option = "--od-max",
     .kinds = KindsServed::Both,
     .need = Need::Required,
     .quantity = &designquantity::kOdMax,
     .valueName = "D",
     .usage = QT_TRANSLATE_NOOP("DesignParameter", "最大外径 mm")},
    {.field = RequirementField::IdMin,
     .option = "--id-min",
     .kinds = KindsServed::Both,
     .quantity = &designquantity::kIdMin,
     .valueName = "D",
     .usage = QT_TRANSLATE_NOOP("DesignParameter", "最小内径 mm"),
     .hint = QT_TRANSLATE_NOOP("DesignParameter", "空欄: 制限なし")},
    {.field = RequirementField::Material,
     .option = "--material",
     .kinds = KindsServed::Both,
     .defaultText = kInitialMaterial,
     .valueName = "NAME",
     .usage = QT_TRANSLATE_NOOP("DesignParameter", "材料。一覧にない名前は --G と共に")},
    {.field = RequirementField::ShearModulus,
     .option = "--G",
     .kinds = KindsServed::Both,
     .quantity = &quantityOf(TensionInput::G),
     .valueName = "G",
     .usage = QT_TRANSLATE_NOOP("DesignParameter", "横弾性係数 kgf/mm2（材料の値より優先）")},
    {.field = RequirementField::Tolerance,
     .option = "--tol",
     .kinds = KindsServed::Both,
     .defaultText = "5",
     .quantity = &designquantity::kTolerance,
     .valueName = "PCT",
     .usage = QT_TRANSLATE_NOOP("DesignParameter", "荷重の許容差 %")},
    {.field = RequirementField::Hooks,
     .option = "--hooks",
     .kinds = KindsServed::Tension,
     .defaultText = "round",
     .valueName = "round|u",
     .usage = QT_TRANSLATE_NOOP("DesignParameter", "丸フックか U フック（u には --U1 --U2）")},
    {.field = RequirementField::U1,
     .option = "--U1",
     .kinds = KindsServed::Tension,
     .need = Need::WithUHooks,
     .quantity = &quantityOf(TensionInput::U1),
     .valueName = "U",
     .usage = QT_TRANSLATE_NOOP("DesignParameter", "U フックのフック長 mm")},
    {.field = RequirementField::U2,
     .option = "--U2",
     .kinds = KindsServed::Tension,
     .need = Need::WithUHooks,
     .quantity = &quantityOf(TensionInput::U2),
     .valueName = "U",
     .usage = QT_TRANSLATE_NOOP("DesignParameter", "もう一方のフック長 mm")},
    {.field = RequirementField::Order,
     .option = "--sort",
     .kinds = KindsServed::Both,
     .defaultText = "ratio",
     .valueName = "ORDER",
     .usage = QT_TRANSLATE_NOOP("DesignParameter", "並べ方: ratio 応力比、load 荷重の誤差、mass 質量、\n"
                                                   "size 外径・自然長")},
    {.field = RequirementField::d,
     .option = "--d",
     .kinds = KindsServed::Both,
     .quantity = &quantityOf(TensionInput::d),
     .valueName = "D",
     .rangeExample = "1.6..2.6",
     .usage = QT_TRANSLATE_NOOP("DesignParameter", "線径 mm を 1 つ（そのまま使用）、または標準線径の範囲"),
     .hint = QT_TRANSLATE_NOOP(
         "DesignParameter",
         "線径を1つ（標準でない値もそのまま）、または範囲の細い方（空欄: 標準線径すべて）")},
    {.field = RequirementField::dMax,
     .option = "--d",
     .kinds = KindsServed::Both,
     .quantity = &designquantity::kRangeEnd,
     .hint = QT_TRANSLATE_NOOP("DesignParameter", "標準線径の範囲の太い方（空欄: 左の線径だけ）")},
    {.field = RequirementField::D2,
     .option = "--D2",
     .kinds = KindsServed::Both,
     .quantity = &quantityOf(TensionInput::D2),
     .valueName = "D",
     .usage = QT_TRANSLATE_NOOP("DesignParameter", "コイル外径 mm を 1 つ"),
     .hint = QT_TRANSLATE_NOOP("DesignParameter", "コイル外径を1つ（空欄: 空間に収まるすべて）")},
    {.field = RequirementField::D2Step,
     .option = "--D2-step",
     .kinds = KindsServed::Both,
     .defaultText = "0.1",
     .quantity = &designquantity::kOuterStep,
     .valueName = "S",
     .usage = QT_TRANSLATE_NOOP("DesignParameter", "コイル外径の刻み mm（0.1 の倍数）"),
     .hint = QT_TRANSLATE_NOOP("DesignParameter", "0.1 mm の倍数")},
    {.field = RequirementField::NaStep,
     .option = "--Na-step",
     .kinds = KindsServed::Both,
     .defaultText = "0.25",
     .valueName = "S",
     .usage = QT_TRANSLATE_NOOP("DesignParameter", "有効巻数の刻み 0.25、0.5、1"),
     .hint = QT_TRANSLATE_NOOP("DesignParameter", "有効巻数を 1/4、1/2、1 巻の刻みで探します")},
    {.field = RequirementField::NaMax,
     .option = "--Na-max",
     .kinds = KindsServed::Both,
     .quantity = &designquantity::kMostCoils,
     .valueName = "N",
     .usage = QT_TRANSLATE_NOOP("DesignParameter", "最大の有効巻数"),
     .hint = QT_TRANSLATE_NOOP("DesignParameter", "有効巻数の上限（空欄: 制限なし）")},
    {.field = RequirementField::FreeLengthMax,
     .option = "--x0-max",
     .kinds = KindsServed::Tension,
     .quantity = &designquantity::kLongestFree,
     .valueName = "X",
     .usage = QT_TRANSLATE_NOOP("DesignParameter", "最大の自然長 mm"),
     .hint = QT_TRANSLATE_NOOP("DesignParameter", "自然長の上限（空欄: 制限なし）")},
    {.field = RequirementField::SolidMargin,
     .option = "--solid-margin",
     .kinds = KindsServed::Compression,
     .defaultText = "0",
     .quantity = &designquantity::kSolidMargin,
     .valueName = "M",
     .usage = QT_TRANSLATE_NOOP("DesignParameter", "最も短い作動長と密着高さ Hs の間に残す長さ mm"),
     .hint = QT_TRANSLATE_NOOP("DesignParameter", "最も短い作動長と密着高さの間に残す長さ")},
}};

static_assert(inEnumOrder(kDesignParameters, &DesignParameter::field));

const DesignParameter& designParameter(RequirementField field);
// The row whose option this is (a range's short end), if any.
const DesignParameter* designParameterOfOption(std::string_view option);

// Whether a parameter serves a kind of spring.
bool serves(const DesignParameter& parameter, SpringKind kind);
// The quantity a kind of spring shows it as; null for a choice.
const Quantity* quantityFor(const DesignParameter& parameter, SpringKind kind);

// The hooks a word names ("round", "u"), as the parameter Hooks takes them.
std::optional<HookKind> designHooksNamed(std::string_view name);

// The requirement as texts by field: absent where not stated, so that its default holds;
// as typed (even empty) where stated.
using RequirementTexts = std::array<std::optional<std::string>, kRequirementFieldCount>;

// The text stated for a field, else its default.
std::string statedText(const RequirementTexts& texts, RequirementField field);

// The first required parameter of the kind that the texts leave out.
std::optional<RequirementField> missingParameter(const RequirementTexts& texts, SpringKind kind,
                                                 HookKind hooks);

// The requirement the texts state. The material's name, hooks and order are chosen by the
// caller (the command line reads them from its words, the window from its controls).
TensionRequirement tensionRequirementOf(const RequirementTexts& texts, HookKind hooks, DesignOrder order,
                                        UnitSystem units = UnitSystem::Kgf);
CompressionRequirement compressionRequirementOf(const RequirementTexts& texts, DesignOrder order,
                                                const CheckSettings& ends,
                                                UnitSystem units = UnitSystem::Kgf);

} // namespace helmaro
