/*
 * Runs the authentication delegation screens on a server that exists in memory alone. Two local
 * services answer reads with fixed data and ignore writes, and TServeurVitrineDelegation hands
 * them out by interface GUID. Donnees ties together the server, the image cache and the
 * publication and delegation extensions; the frame's window and the CAS window each build their
 * own. The third window needs none of this and loads its parameters straight into the form. Each
 * MontrerFocus works on controls its constructor has already created.
 */
#include "app/demo/VitrineDelegation.h"

#include "application/identite/InformationApplication.h"
#include "application/traitements/GestionTraitementDiffere.h"
#include "console/serveurhttp/delegation/FicheAS_ConfigClientCasOV.h"
#include "console/serveurhttp/delegation/FrameASDelegationAuthentification.h"
#include "console/serveurhttp/delegation/FrameAS_ParametresClientCas.h"
#include "console/serveurhttp/publication/GestionASPublicationServeurHttp.h"
#include "console/serveurs/GestionServeurAdministre.h"
#include "foundation/services/AttenteBouclePrincipale.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/drawing/images/CacheImages.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"

namespace vx {

namespace {

// Constant identifiers, so the two configurations keep the same ones from one run to the next.
constexpr TGUID kIdCas = Guid("{6A1D2C3B-4E5F-4071-8293-A4B5C6D7E8F9}");
constexpr TGUID kIdSaml = Guid("{7B2E3D4C-5F60-4182-93A4-B5C6D7E8F90A}");
// Shared by both configurations and by the publication service, so that the screens show one
// public address throughout.
constexpr char16_t kAdressePublique[] = u"https://planning.lycee-jean-moulin.fr/orvanne";

class TServiceDelegationsVitrine
    : public Implements<TObjetInterfacable, IServiceASGestionDelegationsAuthentifications> {
public:
    // Builds one CAS and one SAML delegation, with one active configuration each, and keeps them
    // for GetInfos. The objects are filled in through their concrete classes, then stored as
    // interfaces.
    TServiceDelegationsVitrine() : Implements(true) {
        const TypeOrdinauxEspaces espaces{3, 0, 7, 8, 1, 13, 14, 2};
        RefPtr<TDelegationCASAS> cas = Creer<TDelegationCASAS>();
        cas->FProtocole = daCAS;
        cas->FEspaces = espaces;
        cas->FAjoutConfigurationPossible = true;
        RefPtr<TParametresASDelegationCAS> configCas =
            TParametresASDelegationCAS::CreerPourUrl(kAdressePublique);
        configCas->FId = kIdCas;
        configCas->FNom = u"ENT de l'académie";
        configCas->FActif = true;
        // Runs before the URL and the direct login are set, so that these two are laid over
        // initialised parameters.
        configCas->FParamAuthCas.Initialiser();
        configCas->FParamAuthCas.UrlServeurCas = u"https://cas.ent-academie.fr/cas";
        configCas->FParamAuthCas.LoginDirect = true;
        // Five of the eight ordinals the protocol lists; 3, 0 and 2 are left outside this
        // configuration.
        configCas->FEspaces = TypeOrdinauxEspaces{7, 8, 1, 13, 14};
        cas->FParametres.push_back(Supports<IParametresASDelegation>(configCas->CommeInterface()));

        RefPtr<TDelegationSamlAS> saml = Creer<TDelegationSamlAS>();
        saml->FProtocole = daSAML;
        saml->FEspaces = TypeOrdinauxEspaces{3, 0, 7, 8, 1, 13, 14};
        RefPtr<TParametresASDelegationSaml> configSaml =
            TParametresASDelegationSaml::CreerPourUrl(kAdressePublique);
        configSaml->FId = kIdSaml;
        configSaml->FNom = u"Fédération des enseignants";
        configSaml->FActif = true;
        configSaml->FServeurSamlContacte = scs_Contacte;
        configSaml->FUrlMetadataServeur = u"https://idp.federation.fr/metadata.xml";
        // Takes ordinal 0 alone, which the CAS configuration leaves out, so no ordinal belongs to
        // both configurations.
        configSaml->FEspaces = TypeOrdinauxEspaces{0};
        saml->FParametres.push_back(
            Supports<IParametresASDelegation>(configSaml->CommeInterface()));
        // CAS must stay first: TVitrineDelegationCas takes the front entry, and TVitrineDelegation
        // selects the second displayed row as the CAS configuration.
        FDelegations = {Supports<IDelegationAuthentificationAS>(cas->CommeInterface()),
                        Supports<IDelegationAuthentificationAS>(saml->CommeInterface())};
    }
    // Gives the same delegations on every call, since no write below touches FDelegations.
    void GetInfos(String& AEmpreinte, bool& AGere,
                  TArrayDelegationAuthentification& ADelegations) override {
        AEmpreinte.clear();
        AGere = true;
        ADelegations = FDelegations;
    }
    // From here on the writes do nothing, and the creators return a default GUID: a configuration
    // created on screen gets no entry in the list.
    TGUID CreerParametresCas(const String&, const String&, const String&) override { return {}; }
    void ModifierParametresCas(const TGUID&, const String&, const String&, const String&) override {
    }
    TGUID CreerParametresWsFed(const String&, const String&, const String&) override { return {}; }
    void ModifierParametresWsFed(const TGUID&, const String&, const String&, const String&,
                                 bool) override {}
    TGUID CreerParametresSaml(const String&, const String&, const String&, const String&, bool,
                              bool, bool) override {
        return {};
    }
    void ModifierParametresSaml(const TGUID&, const String&, const String&, const String&,
                                const String&, bool, bool, bool) override {}
    void AffecterEmpreinteCertificat(const String&) override {}
    void AffecterActif(TypeDelegationAuthentification, const TGUID&, bool) override {}
    void AffecterModesDeLoginOuEspaces(const TArrayAffectationProtocole&) override {}
    void SupprimerConfiguration(TypeDelegationAuthentification, const TGUID&) override {}
    String GetFederationMetadata() override { return {}; }

private:
    TArrayDelegationAuthentification FDelegations;
};

class TPublicationVitrine
    : public Implements<TObjetInterfacable, IServiceASPublicationServeurHttp> {
public:
    TPublicationVitrine() : Implements(true) {}
    // Sets the public address and nothing else; the server state, an unnamed parameter, and the
    // other settings stay as the caller passed them.
    void GetInfos(TypeInfosEtatServeur&,
                  TypeParametresPublicationServeurHttp& AParametres) override {
        AParametres.AdressePublique = kAdressePublique;
    }
    void SetSecurise(bool) override {}
    void SetPortEcoute(std::uint16_t) override {}
    void SetAdresseEcoute(const String&) override {}
    void SetRacine(const String&) override {}
    void SetAdressePublique(const String&) override {}
    void SetAutoriserLogADistance(bool) override {}
    void Publier() override {}
    void ArreterPublication() override {}
};

// A web server whose only services are the two above.
class TServeurVitrineDelegation : public TGestionServeurAdministre {
public:
    TServeurVitrineDelegation(RefPtr<IGestionTraitementDiffere> ATraitements,
                              RefPtr<IAttente> AAttente)
        : TGestionServeurAdministre(
              nullptr, std::move(ATraitements),
              Creer<TInformationApplication>(u"ORVANNE", PZX_OV, GAI_AdminServeurHttp,
                                             TypeVersion({2024, 1, 0, 5}), TypePlateforme::win64,
                                             FRANCE, 0),
              true, u"IconeNet", u"IconeNet64", GAI_ServeurHttp, std::move(AAttente),
              HorlogeTicksSysteme()) {}

    std::unique_ptr<TCollectionAffichage> CreerCollectionAffichage() override {
        return std::make_unique<TCollectionAffichage>();
    }
    std::uint8_t GetGenreEntite() override { return 0; }
    // Answers yes without asking for anything, in keeping with the session and connection steps
    // below, which are empty.
    bool VerifierAuthentification() override { return true; }
    std::shared_ptr<TGestionOptionsDynamiques> CreerGestionOptionsDynamiques() override {
        return {};
    }
    void InitialiserSessions() override {}
    void ActualiserActionConnexion() override {}
    void ExecuterActionConnexion() override {}
    std::uint8_t GetEtat() override { return Etat(); }
    // Decided by a real lookup, so this answer can't differ from what TryGetServiceDeGuid would
    // deliver.
    bool ServiceRecense(const TGUID& AGuid) override {
        RefPtr<IInterface> service;
        return TryGetServiceDeGuid(AGuid, service);
    }
    bool TryGetServiceDeGuid(const TGUID& AGuid, RefPtr<IInterface>& AService) override {
        // Cleared first, so that an unknown GUID leaves a null service and returns false, whatever
        // the caller's reference held before.
        AService = nullptr;
        if (AGuid == IServiceASGestionDelegationsAuthentifications::IID)
            AService = FDelegations->CommeInterface();
        else if (AGuid == IServiceASPublicationServeurHttp::IID)
            AService = FPublication->CommeInterface();
        return AService != nullptr;
    }
    RefPtr<IInterlocuteur> GetInterlocuteur(std::int32_t) override { return nullptr; }

private:
    // Both services are created after the base constructor has finished, so nothing in that
    // constructor can rely on them.
    RefPtr<TServiceDelegationsVitrine> FDelegations = Creer<TServiceDelegationsVitrine>();
    RefPtr<TPublicationVitrine> FPublication = Creer<TPublicationVitrine>();
};

}  // namespace

// Everything a window needs behind it, built in one go. The members below are created before the
// constructor's body runs, so the body can already use the cache and the server.
struct TVitrineDelegation::Donnees {
    Donnees() {
        // Makes the image cache available under its interface's GUID; the destructor withdraws it
        // under the same one.
        TSingletonDictionnaireExtensions::AjouterExtensions(
            {IGestionCacheImages::IID}, static_cast<IGestionCacheImages*>(Cache.get()));
        TGestionServeurAdministre& e = *Serveur;
        Publication = Creer<TGestionASPublicationServeurHttp>(e, u"Journal");
        // Refreshed before the delegations are set up, so the publication extension has read its
        // service by then.
        Publication->Actualiser();
        // Registers the CAS windows, and so comes before the request for daCAS windows just below.
        InscrireFenetresDelegationCas();
        RefPtr<IFournisseurFrameConfigurationDelegation> fenetres =
            CreerFenetresDelegation(daCAS, e);
        // The result isn't kept: the object attaches itself to the entity, and the next statement
        // gets it back from there. CAS and SAML receive an information supplier, the two places
        // between them stay null.
        Creer<TGestionASDelegationsAuthentification>(
            e, Creer<TInstanciateurFournisseurInformationsCasHttpOV>(e, fenetres.get()), nullptr,
            nullptr, Creer<TInstanciateurFournisseurInformationsSamlHttpOV>(e, nullptr));
        Extension = Serveur->GetExtension<TGestionASDelegationsAuthentification>();
        // Loads the delegations from the service; TVitrineDelegationCas reads the first of them as
        // soon as Donnees is built.
        Extension->Actualiser();
    }
    // A destructor's body runs before the members are destroyed, so the entry is removed while
    // Cache still exists.
    ~Donnees() { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionCacheImages::IID); }

    // The order of these members counts. Serveur is built from Traitements and Attente, so it
    // comes after them, and being destroyed in reverse order it goes before them.
    RefPtr<TGestionCacheImages> Cache = Creer<TGestionCacheImages>(0, false);
    RefPtr<IAttente> Attente = Creer<TAttenteBouclePrincipale>(BouclePrincipale());
    RefPtr<TGestionTraitementDiffere> Traitements = Creer<TGestionTraitementDiffere>();
    RefPtr<TServeurVitrineDelegation> Serveur =
        Creer<TServeurVitrineDelegation>(RefPtr<IGestionTraitementDiffere>(Traitements), Attente);
    TGestionASPublicationServeurHttp* Publication = nullptr;
    TGestionASDelegationsAuthentification* Extension = nullptr;
};

// FDonnees is made in the initialiser list because the frame takes its server and cache in the
// body.
TVitrineDelegation::TVitrineDelegation(TComponent* AOwner)
    : TForm(AOwner), FDonnees(std::make_unique<Donnees>()) {
    SetCaption(u"Déléguer l'authentification");
    SetClientSize(kLargeur, kHauteur);
    FFrame = new TFrameDelegationAuthentificationHttpOV(this, FDonnees->Serveur.get(), nullptr,
                                                        nullptr, FDonnees->Cache.get());
    FFrame->SetParent(this);
    FFrame->SetAlign(alClient);
}

// Left to its owner, the frame would go in the base class's destructor, which runs after FDonnees
// has been destroyed.
TVitrineDelegation::~TVitrineDelegation() {
    // The frame leaves the entity before the entity goes.
    delete FFrame;
    FFrame = nullptr;
}

void TVitrineDelegation::MontrerFocus() {
    // The CAS configuration's row, under its protocol's.
    const auto& lignes = FFrame->Table().LignesAffichees();
    // Row 0 is the CAS protocol and row 1 its configuration. With fewer than two rows nothing is
    // selected, and the grid still takes the focus.
    if (lignes.size() > 1) FFrame->ListeParametresDelegations->SelectionnerCle(lignes[1]);
    FFrame->ListeParametresDelegations->Grille()->SetFocus();
}

TVitrineDelegationCas::TVitrineDelegationCas(TComponent* AOwner)
    : TForm(AOwner), FDonnees(std::make_unique<TVitrineDelegation::Donnees>()) {
    SetCaption(u"Définir une délégation Protocole CAS");
    SetClientSize(kLargeur, kHauteur);
    // The front entry is the CAS one, given the order in which the service lists its delegations.
    // The list must not be empty here, as front() has no answer for that.
    const PFournisseurInformationDelegation fournisseur =
        FDonnees->Extension->Parametres().front().FournisseurInformation;
    // The window gets a plain pointer to the supplier, which comes from the extension held by
    // FDonnees.
    FFenetre = CreerVXForm<TFrameParametresClientCasHttpOV>(this, nullptr, fournisseur.get());
    FFenetre->Initialiser(false, Caption(), nullptr);
    FFenetre->SetParent(this);
    FFenetre->SetBounds(0, 0, kLargeur, kHauteur);
    FFenetre->Show();
}

// The window is deleted by hand so that it goes before FDonnees, whose supplier it was given.
TVitrineDelegationCas::~TVitrineDelegationCas() {
    delete FFenetre;
    FFenetre = nullptr;
}

void TVitrineDelegationCas::MontrerFocus() {
    FFenetre->EditNomDelegation->SetFocus();
}

// Needs no server: the parameters are a local object, handed to the form before it is shown.
TVitrineIdentificationCas::TVitrineIdentificationCas(TComponent* AOwner) : TForm(AOwner) {
    SetCaption(u"Identification des utilisateurs");
    SetClientSize(kLargeur, kHauteur);
    FFiche = CreerVXForm<TFicheAS_ConfigClientCasOV>(this);
    TypeParamAuthCas parametres;
    parametres.Initialiser();
    // The flag and the name are set together, so the sample has the login attribute in use and
    // named "uid"; that name's field is the one MontrerFocus goes to.
    parametres.UtiliserAttributLogin = true;
    parametres.NomsAttributs[aucLogin] = u"uid";
    FFiche->ChargerParametres(parametres);
    FFiche->SetParent(this);
    FFiche->SetBounds(0, 0, kLargeur, kHauteur);
    FFiche->Show();
}

TVitrineIdentificationCas::~TVitrineIdentificationCas() {
    delete FFiche;
    FFiche = nullptr;
}

void TVitrineIdentificationCas::MontrerFocus() {
    FFiche->edNomAttributLogin->SetFocus();
}

}  // namespace vx
