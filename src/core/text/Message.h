#pragma once

// A text to be shown, kept as what identifies it rather than as prose: its context and source
// text (the keys of the translation, core/text/Translation.h) and its arguments, each a text that
// stays as it is (a value typed, a file name) or the source of another text (a field's name).
// Results hold messages, so that a result reads the same whatever language was in force when it
// was computed; shown() gives the prose, in the language in force where it is shown.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace helmaro {

class Message
{
public:
    Message() = default;
    Message(std::string_view context, std::string_view source) : m_context(context), m_source(source) {}

    // The next argument (%1, %2, … in order): a text shown as it is.
    Message& arg(std::string text);
    // The next argument: a name, the source of a text of `context`, translated when shown and,
    // in Japanese, followed by a particle (beforeParticle()).
    Message& name(std::string_view context, std::string_view source);

    bool empty() const { return m_source.empty(); }

    // The text in the language in force, its arguments filled in.
    std::string shown() const;

    friend bool operator==(const Message&, const Message&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Message& message)
    {
        return out << message.shown();
    }

private:
    struct Argument
    {
        std::string text;             // as it is shown, or a name's source text
        std::string_view nameContext; // a name's context; empty for a text shown as it is

        friend bool operator==(const Argument&, const Argument&) = default;
    };

    std::string_view m_context;
    std::string_view m_source;
    std::vector<Argument> m_arguments;
};

} // namespace helmaro
