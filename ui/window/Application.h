#pragma once
// TApplication: what the window layer needs of the application object.
//
// No exception crosses a Qt frame: every handler, callback and timer the
// layer calls from a Qt event runs inside Proteger, and what escapes it goes
// to HandleException. Its handling is replaceable (a test, a box that wants
// to see the error itself) and the former one is given back; by default the
// message goes to the standard error output. EAbort is dropped silently.
//
// Everything here runs on the UI thread.

#include <exception>
#include <functional>
#include <utility>

namespace vx {

class TApplication {
public:
    using TTraitementException = std::function<void(const std::exception_ptr&)>;

    // Replaces the handling of escaped exceptions (an empty one restores the
    // default); returns the former.
    TTraitementException DefinirTraitementException(TTraitementException ATraitement);
    // Never raises: a handler that raises falls back on ShowException.
    void HandleException(const std::exception_ptr& AErreur) noexcept;
    // The default handling: the message on the standard error output.
    static void ShowException(const std::exception_ptr& AErreur) noexcept;

    // Runs AAction; an exception it raises goes to HandleException.
    template <class F>
    void Proteger(F&& AAction) noexcept {
        try {
            std::forward<F>(AAction)();
        } catch (...) {
            HandleException(std::current_exception());
        }
    }

    // The pending window events handled, without waiting.
    static void ProcessMessages();

private:
    TTraitementException FTraitement;
};

TApplication& Application();

}  // namespace vx
