// Any document read as the HTTP-client configuration's section of its
// shared file: a refusal is the system's own exception; a section that was
// read keeps the lists' order and uniqueness, and writes back into a
// section that reads again to the same configuration.

#include <cstddef>
#include <cstdint>

#include "foundation/core/Exception.h"
#include "foundation/text/Utf.h"
#include "http/configuration/ConfigClientsHttp.h"
#include "serialisation/xml/XMLUtils.h"

namespace {

// The trap ends the process even in builds where assert is compiled out, so the fuzzer records the
// input.
void Verifier(bool ACondition) {
    if (!ACondition) __builtin_trap();
}

bool Triee(const vx::TypeListeNoms& AListe) {
    // Comparing neighbours with >= refuses duplicates as well as disorder: a, b, b fails at i = 2.
    // Starting at 1 lets empty and single-item lists through.
    for (std::size_t i = 1; i < AListe.size(); ++i)
        if (vx::ListeTriee::Comparer(AListe[i - 1], AListe[i]) >= 0) return false;
    // A separate pass is needed because a list holding just one empty text has no pair to compare.
    for (const vx::String& v : AListe)
        if (v.empty()) return false;
    return true;
}

bool MemesValeurs(const vx::TypeConfigClientsHttp& A, const vx::TypeConfigClientsHttp& B) {
    return A.GetAnciennesVersionsTLS() == B.GetAnciennesVersionsTLS() &&
           vx::NomGenreConfigProxy(A.GetGenreConfigProxy()) ==
               vx::NomGenreConfigProxy(B.GetGenreConfigProxy()) &&
           A.GetProxyHttpVelmont() == B.GetProxyHttpVelmont() &&
           A.GetProxyHttpsVelmont() == B.GetProxyHttpsVelmont() &&
           A.GetTabExceptionsProxiesVelmont() == B.GetTabExceptionsProxiesVelmont() &&
           A.GetUrlConfigProxies() == B.GetUrlConfigProxies() &&
           A.GetTabProxiesConnus() == B.GetTabProxiesConnus() &&
           A.GetTabExceptionsProxiesConnues() == B.GetTabExceptionsProxiesConnues() &&
           A.GetTabUrlConfigProxiesConnues() == B.GetTabUrlConfigProxiesConnues() &&
           A.GetTabUrlTest() == B.GetTabUrlTest() &&
           A.GetTabProxiesAvecInfoAuth() == B.GetTabProxiesAvecInfoAuth();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    using namespace vx;
    const RefPtr<IDOMDocument> document = TXMLUtils::NouveauDocument();
    try {
        // Text that will not parse is an expected outcome, so it ends the run normally. Only
        // Exception is caught; anything else escapes and counts as a failure.
        document->LoadXML(
            Utf8VersUtf16(std::string_view(reinterpret_cast<const char*>(AOctets), ATaille)));
    } catch (const Exception&) {
        return 0;
    }
    const RefPtr<IDOMElement> racine = document->GetDocumentElement();
    // A document without a root leaves nothing to read.
    if (!racine) return 0;
    TypeConfigClientsHttp lue;
    try {
        lue.LireXml(racine.get());
    } catch (const Exception&) {
        return 0;
    }
    for (const TypeListeNoms* l :
         {&lue.GetTabExceptionsProxiesVelmont(), &lue.GetTabProxiesConnus(),
          &lue.GetTabExceptionsProxiesConnues(), &lue.GetTabUrlConfigProxiesConnues(),
          &lue.GetTabUrlTest()})
        Verifier(Triee(*l));
    // The own settings are always among the known ones.
    Verifier(lue.GetProxyHttpVelmont().empty() ||
             ListeTriee::Contient(lue.GetTabProxiesConnus(), lue.GetProxyHttpVelmont()));

    // The write goes into a fresh document, so nothing from the input can be left over and hide a
    // value that EcrireXml omitted.
    const RefPtr<IDOMDocument> ecrit = TXMLUtils::NouveauDocumentAvecRacine(u"ROOT");
    const RefPtr<IDOMElement> racineEcrite = ecrit->GetDocumentElement();
    lue.EcrireXml(racineEcrite.get());
    TypeConfigClientsHttp relue;
    // No try surrounds the write and this second read: refusing the input is allowed, but an
    // exception on a section the code wrote itself must stop the fuzzer.
    relue.LireXml(racineEcrite.get());
    Verifier(MemesValeurs(lue, relue));
    return 0;
}
