#include "ui/widgets/FieldEdit.h"

#include <QValidator>

namespace helmaro {

namespace {

// Refuses typing that would make the text longer than the limit. A validator sees only what
// the user does (setText is never validated); a text the program made longer may still be
// shortened. (While it validates, the field already holds the new text, so the length it had
// is kept here.)
class TypedLengthLimit : public QValidator
{
public:
    TypedLengthLimit(QLineEdit* edit, int limit)
        : QValidator(edit), m_limit(limit), m_length(edit->text().size())
    {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { m_length = text.size(); });
    }

    State validate(QString& input, int&) const override
    {
        return input.size() <= m_limit || input.size() <= m_length ? Acceptable : Invalid;
    }

private:
    int m_limit;
    qsizetype m_length;
};

} // namespace

FieldEdit::FieldEdit(QWidget* parent, std::string_view objectName) : QLineEdit(parent)
{
    setObjectName(QString::fromLatin1(objectName.data(), static_cast<qsizetype>(objectName.size())));
    connect(this, &QLineEdit::textChanged, this, &FieldEdit::changed);
}

void FieldEdit::setTypedLimit(int characters)
{
    setValidator(characters > 0 ? new TypedLengthLimit(this, characters) : nullptr);
}

void FieldEdit::setFieldText(const QString& text)
{
    if (text != this->text()) {
        setText(text);
    }
}

void FieldEdit::setTextColour(const QColor& colour)
{
    QPalette colours = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Text, colour);
    }
    setPalette(colours);
}

} // namespace helmaro
