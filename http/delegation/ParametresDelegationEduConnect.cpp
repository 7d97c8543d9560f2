#include "http/delegation/ParametresDelegationEduConnect.h"

#include "foundation/core/Guid.h"
#include "invocation/descriptions/InfoParametreServiceInvocable.h"
#include "serialisation/formats/IFormatter.h"
#include "serialisation/options/jeux/OptionsCommunProduits.h"
#include "serialisation/xml/XMLUtils.h"
#include "users/delegation/FabriqueDelegationAuthentification.h"

namespace vx {

namespace {

[[maybe_unused]] const bool kDeclare = (DeclarerClassesDelegationEduConnect(), true);

}  // namespace

void DeclarerClassesDelegationEduConnect() {
    TObjetSerialisable::DeclarerMetaInfoClasse<TParametresASDelegationEduConnect>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TDelegationEduConnectAS>();
}

TypeAdressesHubEduConnect& AdressesHubEduConnect() {
    static TypeAdressesHubEduConnect adresses;
    return adresses;
}

String AdresseCasHubEduConnect() {
    return OptionsCommunProduits().HubDelegationAuthentification.serveurProduction
               ? AdressesHubEduConnect().Production
               : AdressesHubEduConnect().PreProduction;
}

TObject* TInstanciateurParametresDelegationEduConnect::Instancier() {
    return Creer<TParametresDelegationEduConnect>(NouveauGuid(), String(), NouveauGuid(), nullptr);
}

PParametresDelegationAuthentification TInstanciateurParametresDelegationEduConnect::Instancier(
    const TGUID& AIdParametres, const String& ANom, const TGUID& AIdSourceIdentifiant) {
    return CommeParametres(Creer<TParametresDelegationEduConnect>(
        AIdParametres, ANom, AIdSourceIdentifiant, GetGenreEspaceAdaptateur()));
}

TParametresDelegationEduConnect::TParametresDelegationEduConnect(
    const TGUID& AId, const String& ANom, const TGUID& AIdSourceIdentifiant,
    IGenreEspaceAdaptateur* AGenreEspaceAdaptateur)
    : Implements(AGenreEspaceAdaptateur) {
    FProtocole = daEduConnect;
    FId = AId;
    FNom = ANom;
    FIdSourceIdentifiant = AIdSourceIdentifiant;
    FParametresCas = Supports<IParametresDelegationAuthentificationCAS>(
        TFabriqueDelegationAuthentification::InstancierParametres(daCAS, AId, ANom,
                                                                  AIdSourceIdentifiant));
    if (!FParametresCas) return;
    TypeParamAuthCas cas = FParametresCas->GetParamAuthCas();
    cas.UrlServeurCas = AdresseCasHubEduConnect();
    cas.LoginDirect = true;
    FParametresCas->SetParamAuthCas(cas);
}

void TParametresDelegationEduConnect::DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfoClasse) {
    AttacherInstanciateurParametres<TInstanciateurParametresDelegationEduConnect>(AMetaInfoClasse);
}

void TParametresDelegationEduConnect::Deserialiser(IFormatter* AFormateur,
                                                   TypeClasseFormatSerialisation AFormat) {
    Base::Deserialiser(AFormateur, AFormat);
    if (FParametresCas) FParametresCas->SetIdSourceIdentifiant(FIdSourceIdentifiant);
}

void TParametresDelegationEduConnect::SerialiserDansXml(IDOMNode* ANoeud, bool AComplet) {
    Base::SerialiserDansXml(ANoeud, AComplet);
    if (FPilote) TXMLUtils::AjouterNoeudBool(ANoeud, u"Pilote", true);
    for (const String& url : FUrlsServiceDeclarees)
        TXMLUtils::AjouterNoeudTexte(ANoeud, u"UrlServiceDeclaree", url);
}

bool TParametresDelegationEduConnect::DeserialiserDepuisXml(IDOMNode* ANoeud,
                                                            std::int32_t AVersion) {
    const bool resultat = Base::DeserialiserDepuisXml(ANoeud, AVersion);
    FPilote = TXMLUtils::ValeurBool(ANoeud, u"Pilote", false);
    std::vector<String> urls;
    for (const auto& n : XMLUtils::SelectionnerNoeuds(ANoeud, u"UrlServiceDeclaree"))
        urls.push_back(TXMLUtils::ValeurTexte(n.get(), String(), String()));
    FUrlsServiceDeclarees = std::move(urls);
    return resultat;
}

void TParametresDelegationEduConnect::Initialiser(const TGUID& AId, const String& ANom,
                                                  const TGUID& AIdSourceIdentifiant) {
    Base::Initialiser(AId, ANom, AIdSourceIdentifiant);
    if (FParametresCas) FParametresCas->SetIdSourceIdentifiant(AIdSourceIdentifiant);
}

void TParametresASDelegationEduConnect::Serialiser(IFormatter* AFormateur,
                                                   TypeClasseFormatSerialisation AFormat) {
    TParametresASDelegationAuthentification::Serialiser(AFormateur, AFormat);
    AFormateur->WriteInteger(static_cast<std::int32_t>(FUrlsServiceDeclarees.size()));
    for (const String& url : FUrlsServiceDeclarees) AFormateur->WriteString(url);
}

void TParametresASDelegationEduConnect::Deserialiser(IFormatter* AFormateur,
                                                     TypeClasseFormatSerialisation AFormat) {
    TParametresASDelegationAuthentification::Deserialiser(AFormateur, AFormat);
    // A string takes at least its 4-byte length.
    std::vector<String> urls(static_cast<std::size_t>(LireCompte(AFormateur, 4)));
    for (String& url : urls) url = AFormateur->ReadString();
    FUrlsServiceDeclarees = std::move(urls);
}

}  // namespace vx
