#pragma once
// Assertions of the system's code, with a replaceable handler.
//
//   VX_ASSERT(condition);                 // message "Echec de l'assertion"
//   VX_ASSERT_MSG(condition, u"texte");   // a message of its own
//
// A failed assertion calls the current handler with its message, source
// file, line and an address that names the assertion (the same for every
// failure of one assertion, different between assertions). The default
// handler raises EAssertionFailed "message (file, ligne N)"; a developer aid
// may put its own handler in place (see foundation/assertions/).

#include <atomic>
#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Exception.h"
#include "foundation/core/Types.h"

namespace vx {

VX_RESOURCESTRING(Assertion_RS_EchecAssertion, u"Echec de l'assertion");
VX_RESOURCESTRING(Assertion_RS_ErreurAssertion_SSD, u"%s (%s, ligne %d)");

class EAssertionFailed : public Exception {
public:
    using Exception::Exception;
};

using TGestionnaireAssertion = void (*)(const String& AMessage, const String& AFichier,
                                        std::int32_t ALigne, std::uintptr_t AAdresse);

// The default handler: raises EAssertionFailed.
void GestionnaireAssertionParDefaut(const String& AMessage, const String& AFichier,
                                    std::int32_t ALigne, std::uintptr_t AAdresse);

// The handler in place (never null: nullptr puts the default back); returns
// the one replaced.
TGestionnaireAssertion DefinirGestionnaireAssertion(TGestionnaireAssertion AGestionnaire);
TGestionnaireAssertion GestionnaireAssertion();

// Called by the macros: hands the failure to the handler in place.
void EchecAssertion(const String& AMessage, const char* AFichier, std::int32_t ALigne,
                    const void* AAdresse);

}  // namespace vx

// Each expansion has a static byte of its own, whose address names it (not
// const, so that no compiler option may merge the bytes of two assertions).
#define VX_ASSERT_MSG(ACondition, AMessage)                                                       \
    do {                                                                                          \
        if (!(ACondition)) {                                                                      \
            static char vx_site_assertion;                                                        \
            ::vx::EchecAssertion(::vx::String(AMessage), __FILE__, __LINE__, &vx_site_assertion); \
        }                                                                                         \
    } while (false)

#define VX_ASSERT(ACondition) \
    VX_ASSERT_MSG(ACondition, ::vx::ChargerChaineRessource(::vx::Assertion_RS_EchecAssertion))
