#pragma once

// A calculation window's fields as data. Each spring kind has an enum of its fields (the
// identification, the material, the inputs, the hook controls, the results) and one table in
// the enum's order giving, for each field, its object name (how tests, automation and
// accessibility tools find the widget), the data sheet line that keeps its text, the label
// beside that line where the field holds no quantity (else the quantity's), and the quantity it
// holds. Code names fields by the enum alone, never by
// a string, so a misspelt field is a compile error.

#include "core/calc/Quantity.h"
#include "core/text/TableOrder.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace helmaro {

template <class Field>
struct FieldInfo
{
    Field field;
    std::string_view objectName;
    std::optional<std::size_t> sheetLine; // nullopt: the field is not kept on the data sheet
    std::string_view sheetLabel;          // for a field of no quantity; else the quantity's (sheetLabel)
    const Quantity* quantity = nullptr;   // the input or result it shows, if any
};

template <class Field>
constexpr std::size_t indexOf(Field field)
{
    return static_cast<std::size_t>(field);
}

// Whether row i of a table describes field i, so that a field's row is found by its index.
template <class Field, std::size_t N>
constexpr bool inEnumOrder(const std::array<FieldInfo<Field>, N>& table)
{
    return inEnumOrder(table, &FieldInfo<Field>::field);
}

// A field's row in its kind's table; each table header declares fieldTable() for its enum.
template <class Field>
constexpr const FieldInfo<Field>& fieldInfo(Field field)
{
    return fieldTable(field)[indexOf(field)];
}

// Whether each field of a list shows the quantity at the same place of a table (by its key:
// a hook length field holds the input U1 and shows the result U1 alike), for the tables that
// map inputs and results to their fields.
template <class Field, std::size_t N>
constexpr bool showsQuantities(const std::array<Field, N>& fields, const std::array<Quantity, N>& quantities)
{
    // A listed field without a quantity does not compile: its null pointer is dereferenced.
    // (Comparing it with null instead is no constant expression under GCC's AddressSanitizer.)
    for (std::size_t i = 0; i < N; ++i) {
        if (fieldInfo(fields[i]).quantity->key != quantities[i].key) {
            return false;
        }
    }
    return true;
}

// The fields that both calculation windows have, with the same index in both enums: the
// identification row, the material and the shear modulus.
enum class CommonField
{
    Name,
    Code,
    Number,
    Material,
    ShearModulus,
};

template <class Field>
constexpr bool sharesCommonFields()
{
    return indexOf(Field::Name) == indexOf(CommonField::Name) &&
           indexOf(Field::Code) == indexOf(CommonField::Code) &&
           indexOf(Field::Number) == indexOf(CommonField::Number) &&
           indexOf(Field::Material) == indexOf(CommonField::Material) &&
           indexOf(Field::ShearModulus) == indexOf(CommonField::ShearModulus);
}

// Up to three fields, held in place so that rule tables can be constexpr.
template <class Field>
class FieldList
{
public:
    constexpr FieldList(std::initializer_list<Field> fields)
    {
        for (Field field : fields) {
            m_fields[m_size++] = field;
        }
    }
    constexpr const Field* begin() const { return m_fields.data(); }
    constexpr const Field* end() const { return m_fields.data() + m_size; }
    constexpr std::size_t size() const { return m_size; }
    constexpr bool empty() const { return m_size == 0; }

private:
    std::array<Field, 3> m_fields{};
    std::size_t m_size = 0;
};

} // namespace helmaro
