#pragma once
// The base of the system's exceptions: a French message, in UTF-16.

#include <exception>
#include <string>

#include "foundation/core/ArgFormat.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"

namespace vx {

class Exception : public std::exception {
public:
    explicit Exception(String AMessage);
    explicit Exception(const ChaineRessource& ARes);
    // The resource's text formatted with the arguments.
    Exception(const ChaineRessource& ARes, ArgsFormat AArgs);
    // A message formatted with the arguments.
    Exception(const String& AFormat, ArgsFormat AArgs);

    const String& Message() const noexcept { return FMessage; }
    void SetMessage(String AMessage);
    // The message in UTF-8.
    const char* what() const noexcept override { return FMessageUtf8.c_str(); }

private:
    String FMessage;
    std::string FMessageUtf8;
};

// The message of a caught exception: an Exception's own, another standard
// exception's text; empty for anything else.
String MessageDException(const std::exception_ptr& AErreur);

// A text that cannot be read as the value asked for.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// An index outside the bounds of a container or text.
class ERangeError : public Exception {
public:
    using Exception::Exception;
};

// An argument a routine cannot work with.
class EArgumentException : public Exception {
public:
    using Exception::Exception;
};

// A silent abort: the operation is given up on purpose (the application is
// stopping, the user cancelled); it unwinds without an error message.
class EAbort : public Exception {
public:
    using Exception::Exception;
};

}  // namespace vx
