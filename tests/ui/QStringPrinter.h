#pragma once

// Failures show a QString as its text. Every window test includes this first (the build
// forces it in), so that all of them print QString alike.

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
