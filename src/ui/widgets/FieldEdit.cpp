#include "ui/widgets/FieldEdit.h"

#include <QValidator>
#include <algorithm>

namespace helmaro {

namespace {

// Refuses typing that would make the text longer than the limit, and cuts a paste to what
// fits. What the program writes passes untouched, and such a text may then be shortened but
// never lengthened. (While it validates, the field already holds the new text; the text it had
// is kept here.)
class TypedLengthLimit : public QValidator
{
public:
    TypedLengthLimit(QLineEdit* edit, int limit, const bool& programWriting)
        : QValidator(edit), m_limit(limit), m_programWriting(programWriting), m_before(edit->text())
    {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { m_before = text; });
    }

    State validate(QString& input, int& position) const override
    {
        if (m_programWriting) {
            return Acceptable;
        }
        const qsizetype room = std::max<qsizetype>(m_limit, m_before.size());
        if (input.size() <= room) {
            return Acceptable;
        }
        // What was inserted lies between the part before it and the part after it, which
        // are unchanged; keep as much of it as the room allows.
        qsizetype head = 0;
        while (head < m_before.size() && head < input.size() && m_before[head] == input[head]) {
            ++head;
        }
        qsizetype tail = 0;
        while (tail < m_before.size() - head && tail < input.size() - head &&
               m_before[m_before.size() - 1 - tail] == input[input.size() - 1 - tail]) {
            ++tail;
        }
        const qsizetype kept = room - head - tail;
        if (kept <= 0) {
            return Invalid; // nothing of it fits: refused, as a typed character is
        }
        input = input.left(head + kept) + input.right(tail);
        position = static_cast<int>(head + kept);
        return Acceptable;
    }

private:
    int m_limit;
    const bool& m_programWriting;
    QString m_before;
};

const QColor kInitialColour(0, 0, 0);

} // namespace

FieldEdit::FieldEdit(QWidget* parent, std::string_view objectName) : QLineEdit(parent)
{
    setObjectName(QString::fromLatin1(objectName.data(), static_cast<qsizetype>(objectName.size())));
    setTextColour(kInitialColour);
    connect(this, &QLineEdit::textChanged, this, &FieldEdit::changed);
}

void FieldEdit::setTypedLimit(int characters)
{
    setValidator(characters > 0 ? new TypedLengthLimit(this, characters, m_programWriting) : nullptr);
}

void FieldEdit::setFieldText(const QString& text)
{
    if (text != this->text()) {
        m_programWriting = true;
        setText(text);
        m_programWriting = false;
        home(false);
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
