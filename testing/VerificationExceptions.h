#pragma once
// Checks of raised exceptions: run a call, expect an exception of class E
// and look at its message. Nothing raised, or an exception of another
// class, is a failure of the test that says which; MessageDe and
// MessageTexteDe then return a text no message equals.

#include <gtest/gtest.h>

#include <exception>
#include <optional>
#include <string>
#include <typeinfo>

#include "foundation/core/Exception.h"
#include "foundation/text/Utf.h"

namespace vx::tests {

namespace detail {

// Reports the exception being handled, which is not of the expected class.
template <class E>
void SignalerAutreException() {
    try {
        throw;
    } catch (const std::exception& e) {
        ADD_FAILURE() << "expected " << typeid(E).name() << ", caught " << typeid(e).name() << ": "
                      << e.what();
    } catch (...) {
        ADD_FAILURE() << "expected " << typeid(E).name() << ", caught something else";
    }
}

// Runs AAction and gives the exception E it raises to ALire; nothing when
// there was none of that class, which is then reported as a failure.
template <class E, class F, class L>
auto LireException(F&& AAction, L ALire)
    -> std::optional<decltype(ALire(std::declval<const E&>()))> {
    try {
        AAction();
    } catch (const E& e) {
        return ALire(e);
    } catch (...) {
        SignalerAutreException<E>();
        return std::nullopt;
    }
    ADD_FAILURE() << "no exception raised; expected " << typeid(E).name();
    return std::nullopt;
}

}  // namespace detail

// The message (UTF-8, as what() gives it) of the exception E that AAction
// raises.
template <class E = Exception, class F>
std::string MessageDe(F&& AAction) {
    return detail::LireException<E>(std::forward<F>(AAction),
                                    [](const E& e) { return std::string(e.what()); })
        .value_or("(no exception of the expected class)");
}

// The message of the exception E that AAction raises, as the system's text.
template <class E = Exception, class F>
String MessageTexteDe(F&& AAction) {
    return detail::LireException<E>(std::forward<F>(AAction),
                                    [](const E& e) { return String(e.Message()); })
        .value_or(u"(no exception of the expected class)");
}

// Runs AAction and expects an exception of class E with that message.
template <class E = Exception, class F>
void AttendreErreur(F&& AAction, const String& AMessage) {
    const auto message =
        detail::LireException<E>(std::forward<F>(AAction), [](const E& e) { return e.Message(); });
    if (message) {
        EXPECT_EQ(Utf16VersUtf8(*message), Utf16VersUtf8(AMessage));
    }
}

}  // namespace vx::tests
