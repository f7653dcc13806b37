#pragma once

// A spring as a value: the texts of a calculation window's fields, as a user types them and
// a data sheet keeps them, with the tension window's hook choices. A window loads one (in the
// order its recomputation needs, with the same result as typing them) and gives one; the data
// sheets, the design search and `helmaro check` exchange springs in this form. A field without
// a text is left as it is by a load.

#include "core/calc/CompressionFieldTable.h"
#include "core/calc/TensionFieldTable.h"

#include <array>
#include <optional>
#include <string>

namespace helmaro {

template <class Field>
class FieldTexts
{
public:
    static constexpr std::size_t kCount =
        std::tuple_size_v<std::remove_cvref_t<decltype(fieldTable(Field{}))>>;

    void set(Field field, std::string text) { m_texts[indexOf(field)] = std::move(text); }
    const std::optional<std::string>& get(Field field) const { return m_texts[indexOf(field)]; }
    // The text, or the empty text where there is none.
    std::string text(Field field) const { return get(field).value_or(std::string()); }

    friend bool operator==(const FieldTexts&, const FieldTexts&) = default;

private:
    std::array<std::optional<std::string>, kCount> m_texts;
};

struct TensionTexts
{
    FieldTexts<TensionField> fields; // the hook kind and direction are the two below
    std::optional<HookKind> hook;
    std::optional<HookDirection> direction;

    friend bool operator==(const TensionTexts&, const TensionTexts&) = default;
};

struct CompressionTexts
{
    FieldTexts<CompressionField> fields;

    friend bool operator==(const CompressionTexts&, const CompressionTexts&) = default;
};

// What the recomputation reads of a spring: its input texts (round hooks where none is said).
TensionInputs tensionInputsOf(const TensionTexts& texts);
CompressionInputs compressionInputsOf(const CompressionTexts& texts);

} // namespace helmaro
