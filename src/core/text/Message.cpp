/*
 * Keeps the arguments of a message untranslated and puts the prose together only in shown(), so
 * each call follows the translator then in force.
 */
#include "core/text/Message.h"

#include "core/text/Translation.h"

namespace helmaro {

Message& Message::arg(std::string text)
{
    m_arguments.push_back({std::move(text), {}});
    return *this;
}

Message& Message::name(std::string_view context, std::string_view source)
{
    // The context is kept as a view, so its characters must outlive the message; the source is
    // copied.
    m_arguments.push_back({std::string(source), context});
    return *this;
}

std::string Message::shown() const
{
    std::vector<std::string> texts;
    for (const Argument& argument : m_arguments) {
        texts.push_back(argument.nameContext.empty()
                            ? argument.text
                            : beforeParticle(std::string(translate(argument.nameContext, argument.text))));
    }
    // These views point into texts, which lives until filledIn() has built its own string.
    return filledIn(translate(m_context, m_source),
                    std::vector<std::string_view>(texts.begin(), texts.end()));
}

} // namespace helmaro
