#include "http/delegation/ParametresDelegationWsFed.h"

#include <algorithm>

#include "http/delegation/InterpreteurMetadata.h"
#include "http/delegation/TexteParametresDelegation.h"
#include "serialisation/formats/IFormatter.h"
#include "serialisation/xml/XMLUtils.h"

namespace vx {

namespace {

namespace N = NamespacesMetadata;

[[maybe_unused]] const bool kDeclare =
    (TObjetSerialisable::DeclarerMetaInfoClasse<TParametresDelegationWsFed>(), true);

bool MemesValeurs(const std::vector<String>& A, const std::vector<String>& B) {
    if (A.size() != B.size()) return false;
    return std::all_of(A.begin(), A.end(), [&](const String& v) {
        return std::find(B.begin(), B.end(), v) != B.end();
    });
}

String TexteSansMetadata(const TypeParamAuthWsFed& AParamAuthWsFed) {
    auto document = TXMLUtils::NouveauDocumentAvecRacine(u"WsFed");
    AParamAuthWsFed.SerialiserDansXml(document->GetDocumentElement().get(), false);
    return TXMLUtils::DocumentEnChaine(document.get(), false);
}

}  // namespace

TParametresDelegationWsFed::TParametresDelegationWsFed(
    const TGUID& AId, const String& ANom, const TGUID& AIdSourceIdentifiant,
    IGenreEspaceAdaptateur* AGenreEspaceAdaptateur, IDossierSpecial* ADossierSpecial,
    IGestionnaireMiseAjourFichiers* AGestionnaire,
    IFournisseurUrlSecondaires* AFournisseurUrlSecondaires)
    : Implements(AGenreEspaceAdaptateur),
      FFournisseurUrlSecondaires(AFournisseurUrlSecondaires),
      FCopie(FId, AGestionnaire, ADossierSpecial, u"federationmetadata_%s.xml",
             [this] { InterpreterMetadata(); }) {
    FId = AId;
    FNom = ANom;
    FIdSourceIdentifiant = AIdSourceIdentifiant;
    FProtocole = daWsFed;
    FCopie.Declarer();
}

TParametresDelegationWsFed::~TParametresDelegationWsFed() = default;

void TParametresDelegationWsFed::DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfoClasse) {
    AttacherInstanciateurParametres<TInstanciateurParametresDelegationWsFed>(AMetaInfoClasse);
}

void TParametresDelegationWsFed::InterpreterMetadata() {
    const String& url = FParamAuthWsFed.URLMetadataServeur;
    auto resultat = TInterpreteurMetadataWsFed::Interpreter(FCopie.GetFichier(), url);
    if (!FCopie.Retenir(resultat, url)) return;
    FParamAuthWsFed.UrlLogin = std::move(resultat.ParamAuthWsFed.UrlLogin);
    FParamAuthWsFed.Claims = std::move(resultat.ParamAuthWsFed.Claims);
}

void TParametresDelegationWsFed::SetParamAuthWsFed(const TypeParamAuthWsFed& AValeur) {
    FCopie.ChangerUrl(FParamAuthWsFed.URLMetadataServeur, AValeur.URLMetadataServeur);
    FParamAuthWsFed = AValeur;
    if (FParamAuthWsFed.URLMetadataServeur.empty()) FCopie.Oublier();
}

bool TParametresDelegationWsFed::EstMemeSource(IParametresDelegationAuthentification* AAutre) {
    if (!TParametresDelegationAuthentification::EstMemeSource(AAutre)) return false;
    auto wsFed = Supports<IParametresDelegationAuthentificationWsFed>(AAutre);
    return wsFed &&
           wsFed->GetParamAuthWsFed().URLMetadataServeur == FParamAuthWsFed.URLMetadataServeur;
}

bool TParametresDelegationWsFed::EstIdentique(IParametresDelegationAuthentification* AAutre) {
    if (!TParametresDelegationAuthentification::EstIdentique(AAutre)) return false;
    auto wsFed = Supports<IParametresDelegationAuthentificationWsFed>(AAutre);
    if (!wsFed) return false;
    const TypeParamAuthWsFed autre = wsFed->GetParamAuthWsFed();
    const TypeParamAuthWsFed& ici = FParamAuthWsFed;
    if (ici.RechercheParIdentite != autre.RechercheParIdentite ||
        ici.LoginDirect != autre.LoginDirect || ici.DirectToutLeTemps != autre.DirectToutLeTemps ||
        ici.DirectPasDeReponse != autre.DirectPasDeReponse ||
        ici.AccesInviteSansWsFed != autre.AccesInviteSansWsFed ||
        ici.URLMetadataServeur != autre.URLMetadataServeur)
        return false;
    if (ici.NamespacesAttributs != autre.NamespacesAttributs) return false;
    for (std::size_t p = 0; p < kNombreProfilsWsFed; ++p)
        if (!MemesValeurs(ici.FiltresGroupes[p].Valeurs, autre.FiltresGroupes[p].Valeurs))
            return false;
    return true;
}

void TParametresDelegationWsFed::AffecterDepuis(IParametresDelegationAuthentification* ASource) {
    TParametresDelegationAuthentification::AffecterDepuis(ASource);
    auto wsFed = Supports<IParametresDelegationAuthentificationWsFed>(ASource);
    if (!wsFed) throw EIntfCastError(MetadataDelegation_RS_InterfaceNonSupportee);
    FCopie.Declarer();
    FParamAuthWsFed = wsFed->GetParamAuthWsFed();
    FCopie.Recharger(FParamAuthWsFed.URLMetadataServeur);
}

void TParametresDelegationWsFed::SupprimerFichiers() {
    FCopie.Supprimer();
}

void TParametresDelegationWsFed::SerialiserDansXml(IDOMNode* ANoeud, bool AComplet) {
    TParametresDelegationAuthentification::SerialiserDansXml(ANoeud, AComplet);
    if (AComplet) FParamAuthWsFed.SerialiserDansXml(ANoeud, false);
}

bool TParametresDelegationWsFed::DeserialiserDepuisXml(IDOMNode* ANoeud, std::int32_t AVersion) {
    const bool resultat =
        TParametresDelegationAuthentification::DeserialiserDepuisXml(ANoeud, AVersion);
    FParamAuthWsFed.DeserialiserDepuisXml(ANoeud, nullptr);
    if (AVersion == 2) FActif = TXMLUtils::ValeurBool(ANoeud, u"Actif", false);
    if (!FParamAuthWsFed.FEntityId.empty()) {
        RefPtr<TDecorationParametresAvecEntityId> decoration =
            Creer<TDecorationParametresAvecEntityId>(FParamAuthWsFed.FEntityId);
        AjouterDecoration(IDecorationParametresAvecEntityId::IID, decoration->CommeInterface());
    }
    FCopie.Reprendre(FParamAuthWsFed.URLMetadataServeur);
    return resultat;
}

void TParametresDelegationWsFed::Serialiser(IFormatter* AFormateur,
                                            TypeClasseFormatSerialisation AFormat) {
    TParametresDelegationAuthentification::Serialiser(AFormateur, AFormat);
    AFormateur->WriteString(TexteSansMetadata(FParamAuthWsFed));
}

void TParametresDelegationWsFed::Deserialiser(IFormatter* AFormateur,
                                              TypeClasseFormatSerialisation AFormat) {
    TParametresDelegationAuthentification::Deserialiser(AFormateur, AFormat);
    FParamAuthWsFed =
        LireTexteParametres(AFormateur->ReadString(), FParamAuthWsFed, &ParamAuthWsFedDepuisTexte);
}

void TParametresDelegationWsFed::AlimenterMetadata(IDOMNode* ANoeudPere, ICertificat* ACertificat) {
    const String fed(N::kFederation), xsi(N::kInstanceSchema), adressage(N::kAdressage),
        auth(N::kAutorisation);
    auto role = TXMLUtils::AjouterNoeudFilsNS(ANoeudPere, String(N::kMetadata), u"RoleDescriptor");
    role->SetAttributeNS(xsi, u"xsi:type", u"fed:ApplicationServiceType");
    role->SetAttributeNS(String(), u"xmlns:fed", fed);
    role->SetAttribute(u"protocolSupportEnumeration", fed);
    role->SetAttributeNS(String(), u"xmlns:xsi", xsi);
    for (const String& url :
         UrlsDeServiceMetadata(CommeInterface(), FFournisseurUrlSecondaires.get())) {
        auto point =
            TXMLUtils::AjouterNoeudFilsNS(role.get(), fed, u"fed:PassiveRequestorEndpoint");
        auto reference =
            TXMLUtils::AjouterNoeudFilsNS(point.get(), adressage, u"a:EndpointReference");
        reference->SetAttributeNS(String(), u"xmlns:a", adressage);
        auto adresse = TXMLUtils::AjouterNoeudFilsNS(reference.get(), adressage, u"a:Address");
        TXMLUtils::AffecterTexte(adresse.get(), url);
    }
    if (ACertificat) AjouterDescripteurCleChiffrement(role.get(), ACertificat);
    auto demandes = TXMLUtils::AjouterNoeudFilsNS(role.get(), fed, u"fed:ClaimTypesRequested");
    for (const String& uri : FParamAuthWsFed.NamespacesAttributs) {
        if (uri.empty()) continue;
        auto claim = TXMLUtils::AjouterNoeudFilsNS(demandes.get(), auth, u"auth:ClaimType");
        claim->SetAttribute(u"Uri", uri);
        claim->SetAttribute(u"Optional", u"true");
        claim->SetAttributeNS(auth, u"xmlns:auth", auth);
    }
}

}  // namespace vx
