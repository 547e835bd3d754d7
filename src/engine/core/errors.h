#pragma once

#include <stdexcept>

namespace Engine {

/// Base of every failure that the program raises itself. The frame loop logs these and carries on.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A null or expired handle was followed.
class NullReferenceError : public Error {
public:
    using Error::Error;
};

class IndexError : public Error {
public:
    using Error::Error;
};

class MissingKeyError : public Error {
public:
    using Error::Error;
};

class DuplicateKeyError : public Error {
public:
    using Error::Error;
};

class InvalidCastError : public Error {
public:
    using Error::Error;
};

/// The call is not allowed in the callee's current state.
class InvalidOperationError : public Error {
public:
    using Error::Error;
};

class ArgumentError : public Error {
public:
    using Error::Error;
};

} // namespace Engine
