/*
 * Fills in SAML and WS-Federation settings by hand, wraps them in providers attached to an
 * in-memory server entity, and shows them in two edit windows side by side with an identification
 * frame under each. The constructor works in a fixed order: settings, providers, windows, then the
 * frames, placed from the bounds of the windows. The windows receive raw pointers to providers
 * held in FDonnees, so the destructor removes them before that data is released.
 */
#include "app/demo/VitrineDelegationFederee.h"

#include <algorithm>

#include "app/demo/ServeurVitrine.h"
#include "console/serveurhttp/delegation/FrameParametresClientSaml.h"
#include "console/serveurhttp/delegation/FrameParametresClientWsFed.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/forms/fiches/VXForm.h"

namespace vx {

namespace {

// Margin in pixels at the left and top, and the gap between blocks. Between the columns it counts
// twice, once for the margin and once for the gap: a left column 640 wide ends at 650 and the
// right one starts at 660.
constexpr int kMarge = 10;

}  // namespace

// Entite is declared first because members are destroyed in reverse order: the providers, built on
// a reference to it, are released before it.
struct TVitrineDelegationFederee::Donnees {
    RefPtr<TServeurVitrine> Entite = Creer<TServeurVitrine>();
    RefPtr<IFournisseurInformationSaml> Saml;
    RefPtr<IFournisseurInformationWsFed> WsFed;
};

TVitrineDelegationFederee::TVitrineDelegationFederee(TComponent* AOwner)
    : TForm(AOwner), FDonnees(std::make_unique<Donnees>()) {
    SetCaption(u"Délégation SAML et WS-Federation");
    SetClientSize(kLargeur, kHauteur);

    RefPtr<TParametresASDelegationSaml> saml = Creer<TParametresASDelegationSaml>();
    saml->FNom = u"Académie de Lyon";
    saml->FUrlDeService = u"https://web.lycee-moulin.fr/ov";
    saml->FUrlMetadataServeur = u"https://idp.ac-lyon.fr/metadata.xml";
    saml->FUrlLogin = u"https://idp.ac-lyon.fr/sso/redirect";
    // The contacted state is written directly, without any exchange with the address above.
    saml->FServeurSamlContacte = scs_Contacte;
    saml->FLoginDirect = true;
    saml->FClaims = {{u"urn:oid:0.9.2342.19200300.100.1.1", u"uid"}, {u"urn:oid:2.5.4.4", u"sn"}};
    saml->FIdentifiantUnique = u"urn:oid:1.3.6.1.4.1.5923.1.1.1.6";
    FDonnees->Saml = RefPtr<IFournisseurInformationSaml>(
        static_cast<IFournisseurInformationSaml*>(Creer<TFournisseurInformationsSaml>(
            *FDonnees->Entite, nullptr, static_cast<IParametresASDelegationSaml*>(saml.get()),
            nullptr)));

    RefPtr<TParametresASDelegationWsFed> wsFed = Creer<TParametresASDelegationWsFed>();
    wsFed->FNom = u"ADFS du rectorat";
    wsFed->FUrlDeService = u"https://web.lycee-moulin.fr/ov";
    wsFed->FServeurWsFedContacte = scs_Contacte;
    wsFed->FParamAuthWsFed.URLMetadataServeur =
        u"https://adfs.rectorat.fr/FederationMetadata/2007-06/FederationMetadata.xml";
    wsFed->FParamAuthWsFed.Claims = {{u"urn:claims:upn", u"UPN"},
                                     {u"urn:claims:nom", u"Nom"},
                                     {u"urn:claims:groupe", u"Groupe"}};
    // This value is absent from the three claims above, whereas the name and the group each match
    // one: it gives the frame an identifier that its list does not offer.
    wsFed->FParamAuthWsFed.NamespacesAttributs[auwfIdentifiantUnique] = u"urn:claims:ancien";
    wsFed->FParamAuthWsFed.NamespacesAttributs[auwfNom] = u"urn:claims:nom";
    wsFed->FParamAuthWsFed.NamespacesAttributs[auwfGroupe] = u"urn:claims:groupe";
    wsFed->FParamAuthWsFed.RechercheParIdentite = true;
    wsFed->FParamAuthWsFed.FiltresGroupes[pucProfesseurs].Valeurs = {u"enseignant", u"prof"};
    RefPtr<TDelegationWsFedAS> delegation = Creer<TDelegationWsFedAS>();
    delegation->FEntityIdForceGere = true;
    FDonnees->WsFed = RefPtr<IFournisseurInformationWsFed>(
        static_cast<IFournisseurInformationWsFed*>(Creer<TFournisseurInformationsWsFed>(
            *FDonnees->Entite, static_cast<IDelegationWsFedAS*>(delegation.get()),
            static_cast<IParametresASDelegationWsFed*>(wsFed.get()), nullptr)));

    FSaml =
        CreerVXForm<TFrameParametresClientSaml>(this, *FDonnees->Entite, RefPtr<IMonsieurFiche>(),
                                                FDonnees->Saml.get(), true, kAidesSamlServeurHttp);
    FSaml->Initialiser(false, u"Paramètres SAML", nullptr);
    FSaml->SetParent(this);
    FSaml->SetLeft(kMarge);
    FSaml->SetTop(kMarge);
    FSaml->Show();

    FWsFed = CreerVXForm<TFrameParametresClientWsFed>(
        this, *FDonnees->Entite, RefPtr<IMonsieurFiche>(), FDonnees->WsFed.get(),
        ProfilsGroupesWsFedServeurHttp(), true, kAidesWsFedServeurHttp);
    FWsFed->Initialiser(false, u"Paramètres WS-Federation", nullptr);
    // A check sent (this server offers no service: nothing goes out), then
    // its failure as the server would answer it.
    FWsFed->EditUrlServeur->SetText(u"https://adfs.rectorat.fr/metadata-ancienne.xml");
    // Called directly so that the new address is handled as when the user leaves the field. It
    // must precede SurErreurVerification, which takes AppelEnCours() as the call that failed.
    FWsFed->EditUrlServeurExit();
    FWsFed->SurErreurVerification(
        FWsFed->AppelEnCours(),
        u"Les métadonnées de \"https://adfs.rectorat.fr/metadata-ancienne.xml\" n'ont pas pu "
        u"être lues : le serveur a répondu 404",
        scs_Erreur);
    FWsFed->SetParent(this);
    // Right of the SAML column, whose identification frame is the wider.
    FWsFed->SetLeft(std::max(FSaml->Width(), 640) + 2 * kMarge);
    FWsFed->SetTop(kMarge);
    FWsFed->Show();

    auto* cadreSaml = new TFrameASConfigClientSaml(this);
    cadreSaml->SetParent(this);
    cadreSaml->Charger(FDonnees->Saml->GetClaims(), FDonnees->Saml->GetIdentifiantUnique());
    cadreSaml->SetLeft(kMarge);
    // Depends on the window's height, so the window is set up first: one 300 high puts this frame
    // at 10 + 300 + 10 = 320.
    cadreSaml->SetTop(FSaml->Top() + FSaml->Height() + kMarge);

    auto* cadreWsFed = new TFrameASConfigClientWsFed(this, ProfilsGroupesWsFedServeurHttp());
    cadreWsFed->SetParent(this);
    cadreWsFed->Charger(FDonnees->WsFed->GetParamAuthWsFed());
    cadreWsFed->SetLeft(FWsFed->Left());
    cadreWsFed->SetTop(FWsFed->Top() + FWsFed->Height() + kMarge);
}

// FDonnees is destroyed after this body but before the TForm base, so windows left for the base to
// free would outlive their providers.
TVitrineDelegationFederee::~TVitrineDelegationFederee() {
    // The windows leave before the providers and the entity go.
    delete FSaml;
    delete FWsFed;
}

void TVitrineDelegationFederee::MontrerFocus() {
    FSaml->EditNomDelegation->SetFocus();
}

}  // namespace vx
