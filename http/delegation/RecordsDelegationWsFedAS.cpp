#include "http/delegation/RecordsDelegationWsFedAS.h"

#include "http/delegation/TexteParametresDelegation.h"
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
    AFormateur->WriteString(ParamAuthWsFedEnTexte(FParamAuthWsFed));
}

void TParametresASDelegationWsFed::Deserialiser(IFormatter* AFormateur,
                                                TypeClasseFormatSerialisation AFormat) {
    TParametresASDelegationAuthentification::Deserialiser(AFormateur, AFormat);
    FAccesInvite = AFormateur->ReadBoolean();
    FUrlDeService = AFormateur->ReadString();
    AFormateur->GetMethodesParametrees()->ReadValeur(&FServeurWsFedContacte, 0,
                                                     TypeInfoDe<TypeStatutContactServeur>());
    // A fresh record: the thumbprint and entity id never travel.
    FParamAuthWsFed = LireTexteParametres(AFormateur->ReadString(), TypeParamAuthWsFed{},
                                          &ParamAuthWsFedDepuisTexte);
}

}  // namespace vx
