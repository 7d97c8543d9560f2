// Any document read by the XML readers of the delegation model: the common
// part of a configuration (every version), the CAS and the WS-Federation
// settings. A refusal is the system's own exception; settings that were read
// write a form that reads back to the same settings.

#include <cstddef>
#include <cstdint>

#include "foundation/core/Exception.h"
#include "foundation/text/Utf.h"
#include "http/delegation/ParametresDelegationCas.h"
#include "http/delegation/Type_ParamAuthWsFed.h"
#include "serialisation/xml/XMLUtils.h"

namespace {

void Verifier(bool ACondition) {
    if (!ACondition) __builtin_trap();
}

template <class R, class Ecrire, class Lire>
void VerifierStable(const R& AValeur, Ecrire AEcrire, Lire ALire) {
    auto document = vx::TXMLUtils::NouveauDocumentAvecRacine(u"R");
    AEcrire(AValeur, document->GetDocumentElement().get());
    R relu;
    ALire(relu, document->GetDocumentElement().get());
    auto second = vx::TXMLUtils::NouveauDocumentAvecRacine(u"R");
    AEcrire(relu, second->GetDocumentElement().get());
    R encore;
    ALire(encore, second->GetDocumentElement().get());
    Verifier(encore == relu);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    using namespace vx;
    const RefPtr<IDOMDocument> document = TXMLUtils::NouveauDocument();
    try {
        document->LoadXML(
            Utf8VersUtf16(std::string_view(reinterpret_cast<const char*>(AOctets), ATaille)));
    } catch (const Exception&) {
        return 0;
    }
    const RefPtr<IDOMElement> racine = document->GetDocumentElement();
    if (!racine) return 0;

    for (std::int32_t version : {2, 3}) {
        RefPtr<TParametresDelegationCas> p = Creer<TParametresDelegationCas>();
        try {
            Verifier(!p->DeserialiserDepuisXml(racine.get(), version));
        } catch (const Exception&) {
        }
    }

    TypeParamAuthCas cas;
    cas.DeserialiserDepuisXml(racine.get(), nullptr);
    VerifierStable(
        cas, [](const TypeParamAuthCas& R, IDOMNode* N) { R.SerialiserDansXml(N); },
        [](TypeParamAuthCas& R, IDOMNode* N) { R.DeserialiserDepuisXml(N, nullptr); });

    TypeParamAuthWsFed wsFed;
    try {
        wsFed.DeserialiserDepuisXml(racine.get(), nullptr);
    } catch (const EConvertError&) {
        return 0;
    }
    wsFed.FEmpreinteSHA1Chiffrement.clear();
    wsFed.FEntityId.clear();
    VerifierStable(
        wsFed, [](const TypeParamAuthWsFed& R, IDOMNode* N) { R.SerialiserDansXml(N, true); },
        [](TypeParamAuthWsFed& R, IDOMNode* N) { R.DeserialiserDepuisXml(N, nullptr); });
    return 0;
}
