/*
 * Looks texts up through one process-wide pointer to the translator in force, which
 * TranslatorScope sets and puts back. The pointer owns nothing and has no lock: a translator must
 * outlive its scope.
 */
#include "core/text/Translation.h"

namespace helmaro {

namespace {

// The one translator in force in the process; none for the source language.
const Translator* g_translator = nullptr;

} // namespace

TranslatorScope::TranslatorScope(const Translator* translator) : m_previous(g_translator)
{
    g_translator = translator;
}

TranslatorScope::~TranslatorScope()
{
    // Nested scopes must end in the reverse order of their creation, or an earlier translator
    // comes back in force.
    g_translator = m_previous;
}

Language currentLanguage()
{
    return g_translator ? g_translator->language() : Language::Japanese;
}

std::string_view translate(std::string_view context, std::string_view source)
{
    return g_translator ? g_translator->translated(context, source) : source;
}

std::string filledIn(std::string_view pattern, std::span<const std::string_view> arguments)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const std::size_t index = static_cast<std::size_t>(next - '1');
        // A placeholder without an argument stays as written: "%3" with two arguments remains
        // "%3". Inserted text is not scanned again, so a "%2" inside an argument survives.
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < arguments.size()) {
            text += arguments[index];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string beforeParticle(std::string name)
{
    if (currentLanguage() == Language::Japanese && !name.empty() &&
        static_cast<unsigned char>(name.back()) < 0x80) {
        name += ' ';
    }
    return name;
}

} // namespace helmaro
