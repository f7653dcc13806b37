// The tests expect the program's own language, Japanese, whatever the desktop they run on speaks:
// before any test, and so for every program a test starts, no language list and no locale
// override, and the C locale for messages. A test that wants another language says so itself.

#include <cstdlib>

namespace {

[[maybe_unused]] const bool kSpeaksTheSourceLanguage = [] {
#ifdef _WIN32
    _putenv_s("LANGUAGE", "");
    _putenv_s("LC_ALL", "");
    _putenv_s("LC_MESSAGES", "C.UTF-8");
#else
    ::unsetenv("LANGUAGE");
    ::unsetenv("LC_ALL");
    ::setenv("LC_MESSAGES", "C.UTF-8", 1);
#endif
    return true;
}();

} // namespace
