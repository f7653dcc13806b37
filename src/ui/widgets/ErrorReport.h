#pragma once

// The general error report: the one place where an error that no event handler deals with
// ends up. It shows a critical message box titled "Helmaro" with the error text followed by a
// full stop, and the program goes on. Event handlers run their bodies through runGuarded so
// that no exception ever travels through Qt's event loop.

#include <QString>
#include <functional>

namespace helmaro {

class ErrorReport
{
public:
    using Reporter = std::function<void(const QString& text)>;

    // Shows `text` + "." through the current reporter.
    static void show(const QString& text);

    // Replaces the message box, for tests; an empty function restores it.
    static void setReporter(Reporter reporter);

    // Runs an event handler's body. An error it throws (a stored-real overflow, a file that
    // cannot be read or written) ends it and is reported; nothing reaches the event loop.
    template <class Body>
    static void runGuarded(Body&& body)
    {
        try {
            body();
        } catch (const std::exception& error) {
            reportException(error);
        }
    }

private:
    static void reportException(const std::exception& error);
};

} // namespace helmaro
