#include "core/sheet/SheetInputs.h"

#include "core/sheet/SheetLayout.h"

namespace helmaro {

HookKind hookKindOfSheet(const DataSheet& sheet)
{
    return sheet.line(sheetLine(TensionField::HookKind)) == kRoundHooksText ? HookKind::Round : HookKind::U;
}

HookDirection hookDirectionOfSheet(const DataSheet& sheet)
{
    return sheet.line(sheetLine(TensionField::HookDirection)) == kOppositeHooksText ? HookDirection::Opposite
                                                                                    : HookDirection::Same;
}

TensionInputs tensionInputsFromSheet(const DataSheet& sheet)
{
    using F = TensionField;
    return {
        hookKindOfSheet(sheet),       sheet.line(sheetLine(F::d)),  sheet.line(sheetLine(F::D2)),
        sheet.line(sheetLine(F::U1)), sheet.line(sheetLine(F::U2)), sheet.line(sheetLine(F::Na)),
        sheet.line(sheetLine(F::x1)), sheet.line(sheetLine(F::x2)), sheet.line(sheetLine(F::ShearModulus))};
}

CompressionInputs compressionInputsFromSheet(const DataSheet& sheet)
{
    using F = CompressionField;
    return {sheet.line(sheetLine(F::d)),           sheet.line(sheetLine(F::D2)), sheet.line(sheetLine(F::Na)),
            sheet.line(sheetLine(F::Nt)),          sheet.line(sheetLine(F::x0)), sheet.line(sheetLine(F::x1)),
            sheet.line(sheetLine(F::ShearModulus))};
}

} // namespace helmaro
