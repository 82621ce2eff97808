// The program's own runtime errors. Each carries a message and an error number and
// derives from std::runtime_error, so any handler can catch them as std::exception;
// the exception report names them by their type.
#pragma once

#include <QString>
#include <QtGlobal>

#include <stdexcept>

class RuntimeException : public std::runtime_error
{
public:
    explicit RuntimeException(const QString &message = QString(), qint64 errorNumber = 0)
        : std::runtime_error(message.toStdString())
        , m_errorNumber(errorNumber)
    {
    }

    QString message() const { return QString::fromUtf8(what()); }
    qint64 errorNumber() const { return m_errorNumber; }

private:
    qint64 m_errorNumber;
};

// A reference that should have named an object named none.
class NilObjectException : public RuntimeException
{
    using RuntimeException::RuntimeException;
};

// An index outside the bounds of a list, array or text.
class OutOfBoundsException : public RuntimeException
{
    using RuntimeException::RuntimeException;
};

// Memory (or a buffer of the wanted size) could not be had.
class OutOfMemoryException : public RuntimeException
{
    using RuntimeException::RuntimeException;
};

// An object or value was taken as a type it is not.
class IllegalCastException : public RuntimeException
{
    using RuntimeException::RuntimeException;
};

// A lookup by key in a dictionary found no entry.
class KeyNotFoundException : public RuntimeException
{
    using RuntimeException::RuntimeException;
};

// A value of one type was given where another was needed.
class TypeMismatchException : public RuntimeException
{
    using RuntimeException::RuntimeException;
};

// Data that should be in a known format is not.
class UnsupportedFormatException : public RuntimeException
{
    using RuntimeException::RuntimeException;
};

// A function looked up at run time (in a shared library) is not there.
class FunctionNotFoundException : public RuntimeException
{
    using RuntimeException::RuntimeException;
};

// A JSON text could not be read or written.
class JSONException : public RuntimeException
{
    using RuntimeException::RuntimeException;
};
