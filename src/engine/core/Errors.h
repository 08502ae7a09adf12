#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Engine {

/// The base of every failure that the engine and the game throw. Guards catch `std::exception`.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An empty or expired handle was followed.
class MissingReferenceError : public Error {
public:
    using Error::Error;
};

/// An object or value is not of the class that was asked for.
class InvalidCastError : public Error {
public:
    using Error::Error;
};

/// An argument is not one that the function accepts.
class ArgumentError : public Error {
public:
    using Error::Error;
};

/// An index or key names no element.
class OutOfRangeError : public Error {
public:
    using Error::Error;
};

/// The call is not allowed in the object's present state.
class InvalidOperationError : public Error {
public:
    using Error::Error;
};

/// A text or a file does not have the expected form.
class FormatError : public Error {
public:
    using Error::Error;
};

/// The file system or the network refused.
class IoError : public Error {
public:
    using Error::Error;
};

/// "Class: message" for a log line, followed by any nested exceptions.
std::string Describe(const std::exception& exception);
std::string Describe(const std::exception_ptr& exception);

} // namespace Engine
