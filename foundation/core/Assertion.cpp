#include "foundation/core/Assertion.h"

#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"

namespace vx {

namespace {

std::atomic<TGestionnaireAssertion> GGestionnaire{&GestionnaireAssertionParDefaut};

}  // namespace

void GestionnaireAssertionParDefaut(const String& AMessage, const String& AFichier,
                                    std::int32_t ALigne, std::uintptr_t) {
    throw EAssertionFailed(Assertion_RS_ErreurAssertion_SSD, {AMessage, AFichier, ALigne});
}

TGestionnaireAssertion DefinirGestionnaireAssertion(TGestionnaireAssertion AGestionnaire) {
    return GGestionnaire.exchange(AGestionnaire ? AGestionnaire : &GestionnaireAssertionParDefaut);
}

TGestionnaireAssertion GestionnaireAssertion() {
    return GGestionnaire.load();
}

void EchecAssertion(const String& AMessage, const char* AFichier, std::int32_t ALigne,
                    const void* AAdresse) {
    GGestionnaire.load()(AMessage, Utf8VersUtf16(AFichier), ALigne,
                         reinterpret_cast<std::uintptr_t>(AAdresse));
}

}  // namespace vx
