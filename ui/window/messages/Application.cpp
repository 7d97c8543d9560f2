/*
 * Decides what becomes of an exception that reaches the application: a silent abort is dropped, an
 * installed handler gets the rest, and without one the message goes to stderr as UTF-8.
 */
#include "ui/window/Application.h"

#include <QCoreApplication>
#include <cstdio>

#include "foundation/core/Exception.h"
#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/text/Utf.h"

namespace vx {

namespace {

// The silent abort unwinds without a message.
bool EstAbandonSilencieux(const std::exception_ptr& AErreur) noexcept {
    // The type held by an exception_ptr shows only once it is rethrown. AErreur must hold an
    // exception: rethrowing a null one is undefined.
    try {
        std::rethrow_exception(AErreur);
    } catch (const EAbort&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

TApplication::TTraitementException TApplication::DefinirTraitementException(
    TTraitementException ATraitement) {
    return std::exchange(FTraitement, std::move(ATraitement));
}

void TApplication::HandleException(const std::exception_ptr& AErreur) noexcept {
    if (EstAbandonSilencieux(AErreur)) return;
    if (!FTraitement) {
        ShowException(AErreur);
        return;
    }
    // An exception leaving this noexcept function would end the process, so the handler's own
    // failure is shown, without calling the handler again.
    try {
        FTraitement(AErreur);
    } catch (...) {
        ShowException(std::current_exception());
    }
}

void TApplication::ShowException(const std::exception_ptr& AErreur) noexcept {
    try {
        std::fprintf(stderr, "%s\n", Utf16VersUtf8(MessageDException(AErreur)).c_str());
    } catch (...) {
        AbandonnerErreur(u"TApplication.ShowException");
    }
}

void TApplication::ProcessMessages() {
    QCoreApplication::processEvents();
}

TApplication& Application() {
    static TApplication application;
    return application;
}

}  // namespace vx
