#include "http/delegation/ParametresDelegationWsFed.h"

#include <algorithm>
#include <filesystem>

#include "foundation/core/Guid.h"
#include "foundation/text/Format.h"
#include "http/delegation/InterpreteurMetadata.h"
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

TObject* TInstanciateurParametresDelegationWsFed::Instancier() {
    return Creer<TParametresDelegationWsFed>();
}

RefPtr<IInterface> TInstanciateurParametresDelegationWsFed::InstancierInterface() {
    return static_cast<TParametresDelegationWsFed*>(Instancier())->CommeInterface();
}

PParametresDelegationAuthentification TInstanciateurParametresDelegationWsFed::Instancier(
    const TGUID& AIdParametres, const String& ANom, const TGUID& AIdSourceIdentifiant) {
    const String nom =
        ANom.empty() ? ChargerChaineRessource(ParametresDelegationWsFed_RS_NomParDefaut) : ANom;
    RefPtr<IFournisseurUrlSecondaires> fournisseur = GetFournisseurUrlSecondaires();
    auto* p = Creer<TParametresDelegationWsFed>(
        AIdParametres, nom, AIdSourceIdentifiant, FGenreEspaceAdaptateur.get(),
        DossierSpecialMetadata().get(), GestionnaireMiseAJourMetadata().get(), fournisseur.get());
    return Supports<IParametresDelegationAuthentification>(p->CommeInterface());
}

TParametresDelegationWsFed::TParametresDelegationWsFed(
    const TGUID& AId, const String& ANom, const TGUID& AIdSourceIdentifiant,
    IGenreEspaceAdaptateur* AGenreEspaceAdaptateur, IDossierSpecial* ADossierSpecial,
    IGestionnaireMiseAjourFichiers* AGestionnaire,
    IFournisseurUrlSecondaires* AFournisseurUrlSecondaires)
    : Implements(AGenreEspaceAdaptateur),
      FGestionnaireMiseAJour(AGestionnaire),
      FDossierSpecial(ADossierSpecial),
      FFournisseurUrlSecondaires(AFournisseurUrlSecondaires) {
    FId = AId;
    FNom = ANom;
    FIdSourceIdentifiant = AIdSourceIdentifiant;
    FProtocole = daWsFed;
    FAbonne = Creer<TAbonneNotificationsMiseAJour<TParametresDelegationWsFed>>(this);
    if (FGestionnaireMiseAJour) FGestionnaireMiseAJour->Abonner(FAbonne.get());
    DeclarerFichier();
}

TParametresDelegationWsFed::~TParametresDelegationWsFed() {
    if (FAbonne) {
        FAbonne->Detacher();
        if (FGestionnaireMiseAJour) FGestionnaireMiseAJour->Desabonner(FAbonne.get());
    }
}

void TParametresDelegationWsFed::DeclarerFichier() {
    if (!FDossierSpecial || !FGestionnaireMiseAJour || FId.EstNul()) return;
    FGestionnaireMiseAJour->Declarer(FId, Format(u"federationmetadata_%s.xml", {GuidEnTexte(FId)}),
                                     FDossierSpecial->GetDossierApplication(), 0, 0, false, true);
}

void TParametresDelegationWsFed::DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfoClasse) {
    RefPtr<TInstanciateurParametresDelegationWsFed> instanciateur =
        Creer<TInstanciateurParametresDelegationWsFed>();
    AMetaInfoClasse->AttacherExtension(IInstanciateur::IID, instanciateur.get());
}

void TParametresDelegationWsFed::InterpreterMetadata() {
    const String& url = FParamAuthWsFed.URLMetadataServeur;
    auto resultat = TInterpreteurMetadataWsFed::Interpreter(FFichierMetadata, url);
    FServeurWsFedContacte = resultat.ServeurWsFedContacte;
    FErreurMetadata = resultat.Erreur;
    if (resultat.ServeurWsFedContacte == scs_Erreur && !FUrlMetadataLue.empty() &&
        FUrlMetadataLue == url)
        return;
    FParamAuthWsFed.UrlLogin = std::move(resultat.ParamAuthWsFed.UrlLogin);
    FParamAuthWsFed.Claims = std::move(resultat.ParamAuthWsFed.Claims);
    FCertificatsSignature = std::move(resultat.CertificatsSignature);
    FUrlMetadataLue = resultat.ServeurWsFedContacte == scs_Contacte ? url : String();
}

void TParametresDelegationWsFed::DemanderTelechargement(const String& AUrl) {
    FGestionnaireMiseAJour->AffecterUrls(FId, {AUrl});
    FGestionnaireMiseAJour->Lancer(FId);
}

void TParametresDelegationWsFed::SetParamAuthWsFed(const TypeParamAuthWsFed& AValeur) {
    const String& url = AValeur.URLMetadataServeur;
    if (url != FParamAuthWsFed.URLMetadataServeur && FGestionnaireMiseAJour) {
        if (!url.empty()) {
            FServeurWsFedContacte = scs_EnCours;
            DemanderTelechargement(url);
        } else {
            FGestionnaireMiseAJour->AffecterUrls(FId, {});
        }
    }
    FParamAuthWsFed = AValeur;
    if (FParamAuthWsFed.URLMetadataServeur.empty()) {
        FFichierMetadata.clear();
        InterpreterMetadata();
    }
}

void TParametresDelegationWsFed::SurReponseMiseAJour(const TGUID& AIdentifiant,
                                                     bool AAMettreAJour) {
    if (AIdentifiant != FId || !FGestionnaireMiseAJour) return;
    const String avant = FFichierMetadata;
    FFichierMetadata = FGestionnaireMiseAJour->GetFichier(FId);
    if (avant.empty() || AAMettreAJour)
        InterpreterMetadata();
    else
        FServeurWsFedContacte = scs_Contacte;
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
    DeclarerFichier();
    FParamAuthWsFed = wsFed->GetParamAuthWsFed();
    FFichierMetadata.clear();
    if (!FParamAuthWsFed.URLMetadataServeur.empty() && FGestionnaireMiseAJour) {
        DemanderTelechargement(FParamAuthWsFed.URLMetadataServeur);
        FFichierMetadata = FGestionnaireMiseAJour->GetFichier(FId);
    }
    InterpreterMetadata();
}

void TParametresDelegationWsFed::SupprimerFichiers() {
    if (FGestionnaireMiseAJour) FGestionnaireMiseAJour->Supprimer(FId);
    if (FFichierMetadata.empty()) return;
    std::error_code erreur;
    std::filesystem::remove(std::filesystem::path(FFichierMetadata), erreur);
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
    const String& url = FParamAuthWsFed.URLMetadataServeur;
    if (!url.empty() && FGestionnaireMiseAJour) {
        FGestionnaireMiseAJour->AffecterUrl(FId, url);
        FFichierMetadata = FGestionnaireMiseAJour->GetFichier(FId);
        if (!FFichierMetadata.empty()) InterpreterMetadata();
    }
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
    struct TJournalCause : Implements<TObjetInterfacable, ICustomJournal> {
        void AjouterLigne(StringView ALigne) override { Cause = ALigne; }
        String Cause;
    };
    RefPtr<TJournalCause> cause = Creer<TJournalCause>();
    TypeParamAuthWsFed lu = FParamAuthWsFed;
    if (!ParamAuthWsFedDepuisTexte(AFormateur->ReadString(), lu, cause.get()))
        throw EConvertError(cause->Cause);
    FParamAuthWsFed = std::move(lu);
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
