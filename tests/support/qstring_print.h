#pragma once

#include <ostream>

#include <QString>

// Lets GoogleTest print a QString as its text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
