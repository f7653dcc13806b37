#pragma once

// A single-line field as the windows need it: `changed` on every real change of its text,
// typed or written by the program, and never when the text written is the one already
// shown; a limit on what the user can type that never cuts what the program writes
// (QLineEdit::setMaxLength would), where a paste keeps what fits; a text that the program
// writes shows its start, as a long result must show its sign and leading digits; and a text
// colour, black from the start, that holds when the field is disabled.

#include <QLineEdit>
#include <string_view>

namespace helmaro {

class FieldEdit : public QLineEdit
{
    Q_OBJECT

public:
    FieldEdit(QWidget* parent, std::string_view objectName);

    // The most characters the user can type; 0 for no limit.
    void setTypedLimit(int characters);

    // Writes the text, showing its start; nothing happens when the field already shows it.
    void setFieldText(const QString& text);

    // The colour of the text, in every state of the field, disabled included.
    void setTextColour(const QColor& colour);

signals:
    void changed();

private:
    bool m_programWriting = false;
};

} // namespace helmaro
