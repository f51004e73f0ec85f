#pragma once

#include <stdexcept>
#include <string>

// Run-time errors of the program. Each carries a German message that names
// the offending value where there is one; the application's default error
// report shows what().

// A text that is not the number it should be.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Floating-point and integer arithmetic that has no valid result.
class EMathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EZeroDivide : public EMathError {
public:
    using EMathError::EMathError;
};

class EInvalidOp : public EMathError {
public:
    using EMathError::EMathError;
};

class EOverflow : public EMathError {
public:
    using EMathError::EMathError;
};

class EIntOverflow : public EMathError {
public:
    using EMathError::EMathError;
};

// A resource the executable should carry is missing.
class EResNotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Thrown by a list asked for an element it does not hold.
class EListError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};
