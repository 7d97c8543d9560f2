#include "http/delegation/RecordsDelegationWsFedAS.h"

#include "foundation/core/Exception.h"
#include "serialisation/formats/IFormatter.h"
#include "serialisation/xml/XMLUtils.h"

namespace vx {

namespace {

[[maybe_unused]] const bool kDeclare = (DeclarerRecordsDelegationWsFedAS(), true);

}  // namespace

void DeclarerRecordsDelegationWsFedAS() {
    TObjetSerialisable::DeclarerMetaInfoClasse<TDelegationWsFedAS>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TParametresASDelegationWsFed>();
}

void TDelegationWsFedAS::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TDelegationAuthentificationAS::Serialiser(AFormateur, AFormat);
    AFormateur->WriteString(FUrlDeService);
}

void TDelegationWsFedAS::Deserialiser(IFormatter* AFormateur,
                                      TypeClasseFormatSerialisation AFormat) {
    TDelegationAuthentificationAS::Deserialiser(AFormateur, AFormat);
    FUrlDeService = AFormateur->ReadString();
}

TParametresASDelegationWsFed* TParametresASDelegationWsFed::CreerPourUrl(
    const String& AUrlDeService) {
    auto* p = Creer<TParametresASDelegationWsFed>();
    p->FUrlDeService = AUrlDeService;
    return p;
}

void TParametresASDelegationWsFed::Serialiser(IFormatter* AFormateur,
                                              TypeClasseFormatSerialisation AFormat) {
    TParametresASDelegationAuthentification::Serialiser(AFormateur, AFormat);
    AFormateur->WriteBoolean(FAccesInvite);
    AFormateur->WriteString(FUrlDeService);
    AFormateur->GetMethodesParametrees()->WriteValeur(&FServeurWsFedContacte, 0,
                                                      TypeInfoDe<TypeStatutContactServeur>());
    auto document = TXMLUtils::NouveauDocumentAvecRacine(u"WsFed");
    FParamAuthWsFed.SerialiserDansXml(document->GetDocumentElement().get(), true);
    AFormateur->WriteString(TXMLUtils::DocumentEnChaine(document.get(), false));
}

void TParametresASDelegationWsFed::Deserialiser(IFormatter* AFormateur,
                                                TypeClasseFormatSerialisation AFormat) {
    TParametresASDelegationAuthentification::Deserialiser(AFormateur, AFormat);
    FAccesInvite = AFormateur->ReadBoolean();
    FUrlDeService = AFormateur->ReadString();
    AFormateur->GetMethodesParametrees()->ReadValeur(&FServeurWsFedContacte, 0,
                                                     TypeInfoDe<TypeStatutContactServeur>());
    auto document = TXMLUtils::NouveauDocument();
    try {
        document->LoadXML(AFormateur->ReadString());
    } catch (const EDOMError& e) {
        throw EConvertError(RecordsDelegationWsFedAS_RS_TexteIllisible_S, {e.Message()});
    }
    TypeParamAuthWsFed lu;
    if (auto racine = document->GetDocumentElement())
        lu.DeserialiserDepuisXml(racine.get(), nullptr);
    FParamAuthWsFed = std::move(lu);
}

}  // namespace vx
