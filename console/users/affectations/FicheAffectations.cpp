#include "console/users/affectations/FicheAffectations.h"

#include "console/dialogues/BoutonsFiche.h"
#include "console/motsdepasse/FicheParametresSecuriteMotDePasse.h"
#include "console/users/affectations/ContenuAffectationsUtilisateurs.h"
#include "console/users/affectations/ContenuSelecModeleUtilisateur.h"
#include "console/users/affectations/ContenuSelecServeurDonnees.h"
#include "console/users/affectations/RefusServeur.h"
#include "console/users/affectations/TextesAffectations.h"
#include "database/clientserveur/ExceptionsXiCS.h"
#include "database/resultats/ResultatsBase.h"
#include "mail/ecrans/SaisirTexteSkin.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/forms/interfaces/IMonsieurFiche.h"
#include "ui/forms/titres/PanelTitre.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "ui/window/menus/Menus.h"
#include "users/base/BaseXiUTI.h"
#include "users/droits/QuiUTI.h"
#include "users/services/ServiceModeleServeurDonnees.vxd.h"
#include "users/services/ServiceServeurDonnees.vxd.h"

namespace vx {

VX_RESOURCESTRING(EcrListesAffectationUtilisateurs_RS_AffectationUtilisateursDansLesProfils,
                  u"Affectation des utilisateurs dans les profils");
VX_RESOURCESTRING(EcrListesAffectationUtilisateurs_RS_AppliquerModele,
                  u"Appliquer un modèle d'affectations");
VX_RESOURCESTRING(EcrListesAffectationUtilisateurs_RS_CreerModele,
                  u"Enregistrer ces affectations dans un modèle");
VX_RESOURCESTRING(EcrListesAffectationUtilisateurs_RS_RetirerDuProfil, u"Retirer du profil");
VX_RESOURCESTRING(EcrListesAffectationUtilisateurs_RS_SelectionnerConfiguration,
                  u"Sélectionnez un planning");
VX_RESOURCESTRING(EcrListesAffectationUtilisateurs_RS_ConfirmationApplicationModele,
                  u"Les affectations existantes seront remplacées par les affectations du modèle. "
                  u"Confirmez-vous cette modification ?");
VX_RESOURCESTRING(EcrListesAffectationUtilisateurs_RS_ErreurLorsDeLApplicationDuModele,
                  u"Impossible d'appliquer ce modèle.");
VX_RESOURCESTRING(EcrListesAffectationUtilisateurs_RS_TitreCreationModele, u"Créer un modèle");
VX_RESOURCESTRING(EcrListesAffectationUtilisateurs_RS_NomModele, u"Nom :");
VX_RESOURCESTRING(EcrListesAffectationUtilisateurs_RS_Modele, u"Modèle");
VX_RESOURCESTRING(EcrListesAffectationUtilisateurs_RS_ModeleExisteDeja,
                  u"Un modèle de ce nom existe déjà");

namespace {

constexpr TypeCodeChar kGlypheAide = 0xF128;
constexpr Char kAideAffectations[] = u"MFicheAffectationUtilisateurs";
constexpr Char kAideModeles[] = u"MFicheModeleAffectation";
constexpr std::int32_t kLargeurGauche = 250;
constexpr std::int32_t kLongueurNomModele = 255;

String R(const ChaineRessource& A) {
    return ChargerChaineRessource(A);
}

}  // namespace

TFicheListesAffectationUtilisateurs::TFicheListesAffectationUtilisateurs(
    TComponent* AOwner, RefPtr<IGestionBaseUtilisateurs> AGestion,
    RefPtr<IInformationApplication> AInformationApplication, std::uint32_t APreset)
    : TVXSkinFrame(AOwner),
      FGestion(std::move(AGestion)),
      FInformationApplication(std::move(AInformationApplication)),
      FPreset(APreset) {
    FChoisirModele = [this](std::uint32_t& AModele) {
        TBaseXiUTI* base = FGestion ? FGestion->GetBaseUTI() : nullptr;
        return base && ChoisirModele(*base, AModele);
    };
    FSaisirNomModele = [](String& ANom) {
        return SaisirTexteSkin::SaisirTexte(
            R(EcrListesAffectationUtilisateurs_RS_TitreCreationModele), kLongueurNomModele,
            R(EcrListesAffectationUtilisateurs_RS_NomModele), true, ANom, true);
    };
    SetBounds(0, 0, 763, 411);
    SetAlign(alClient);
    PanelPrincipal = PlacerAligne<TVXSkinPanel>(this, this, u"PanelPrincipal", alClient);
    PanelPrincipal->OnResize = [this](TControl*) { PanelPrincipalPostResize(); };
    PanelGauche = PlacerAligne<TVXSkinPanel>(this, PanelPrincipal, u"PanelGauche", alLeft);
    PanelGauche->SetWidth(kLargeurGauche);
    TitreListeProfils = PlacerAligne<TVXPanelTitre>(this, PanelGauche, u"TitreListeProfils", alTop);
    TitreListeProfils->SetCaption(u" " + R(Chaines_OV_RS_Plannings1));
    PanelDroit = PlacerAligne<TVXSkinPanel>(this, PanelPrincipal, u"PanelDroit", alClient);
    PanelTitreUtilisateurs =
        PlacerAligne<TVXPanelTitre>(this, PanelDroit, u"PanelTitreUtilisateurs", alTop);
    PanelTitreUtilisateurs->SetCaption(
        u" " + R(EcrListesAffectationUtilisateurs_RS_AffectationUtilisateursDansLesProfils));
    PanelTitreUtilisateurs->SetIdentifiantAide(kAideAffectations);
    PanelBoutons = PlacerAligne<TVXSkinPanel>(this, PanelDroit, u"PanelBoutons", alBottom);
    PanelBoutons->SetHeight(30);
    ibtnAppliquerModele =
        PlacerAligne<TVXButton>(this, PanelBoutons, u"ibtnAppliquerModele", alLeft);
    ibtnAppliquerModele->SetCaption(R(EcrListesAffectationUtilisateurs_RS_AppliquerModele));
    ibtnAppliquerModele->SetWidth(230);
    ibtnAppliquerModele->OnClick = [this](TControl*) { ibtnAppliquerModeleClick(); };
    ibtnCreerModele = PlacerAligne<TVXButton>(this, PanelBoutons, u"ibtnCreerModele", alLeft);
    ibtnCreerModele->SetCaption(R(EcrListesAffectationUtilisateurs_RS_CreerModele));
    ibtnCreerModele->SetWidth(270);
    ibtnCreerModele->SetLeft(ibtnAppliquerModele->Left() + ibtnAppliquerModele->Width() + 6);
    ibtnCreerModele->OnClick = [this](TControl*) { ibtnCreerModeleClick(); };
    BtnMonsieurFiche =
        PlacerAligne<TVXFlatBoutonImage>(this, PanelBoutons, u"BtnMonsieurFiche", alRight);
    BtnMonsieurFiche->SetWidth(30);
    BtnMonsieurFiche->SetCaractereOrnafont(kGlypheAide, clBlack);
    RefPtr<IMonsieurFiche> fiches;
    if (TryGetExtensionMonsieurFiche(this, fiches) && fiches)
        BtnMonsieurFiche->SetHint(fiches->GetTitre(kAideModeles));
    BtnMonsieurFiche->OnClick = [this](TControl*) { BtnMonsieurFicheClick(); };
    PanelListe = PlacerAligne<TVXSkinPanel>(this, PanelDroit, u"PanelListe", alClient);

    FListeServeurs = TListeSelec::Create(this, this);
    FListeServeurs->SetName(u"ListeServeurs");
    FListeServeurs->SetParent(PanelGauche);
    FListeServeurs->SetTop(TitreListeProfils->Top() + TitreListeProfils->Height() + 5);
    FListeServeurs->SetWidth(kLargeurGauche);
    FListeServeurs->DefinirColonnes({0, 1}, {0, kLargeurGauche - 24});
    FListeServeurs->SetHauteursLignesTitre({1.0});
    FListeAffectations = TListeSelec::Create(this, this);
    FListeAffectations->SetName(u"ListeAffectations");
    FListeAffectations->SetParent(PanelListe);
    FListeAffectations->SetAlign(alClient);
    FListeAffectations->DefinirColonnes({0, 1}, {180, 220});
    FListeAffectations->SetHauteursLignesTitre({1.0});
    FListeAffectations->SetPopupMenuProc(
        [this](TVXPopupMenu* AMenu, TListeSelec* AListe, const TLignesSelec&) {
            if (!AMenu || !FContenu) return;
            AMenu->Items().Add(NouvelElementMenu(
                R(EcrListesAffectationUtilisateurs_RS_RetirerDuProfil), [this, AListe](TMenuItem*) {
                    FContenu->Supprimer(AListe, AListe->GetLignesSelectionnees());
                    AListe->Actualiser(true);
                }));
        });

    TBaseXiUTI* base = FGestion ? FGestion->GetBaseUTI() : nullptr;
    if (base) {
        FContenu = Creer<TContenuOV_AffectationsUtilisateurs>(FGestion);
        if (PresetExiste()) {
            PanelGauche->SetVisible(false);
        } else {
            PanelGauche->SetVisible(true);
            TQuiUTI* qui = nullptr;
            if (EstQuiUTI(base->GetQui(), qui) && qui &&
                (qui->EstSuperAdministrateur() || qui->EstAdminBasePotentiel())) {
                FContenuServeurs =
                    Creer<TContenuSelecServeurDonnees>(FGestion, std::vector<std::uint32_t>{});
                FListeServeurs->SetContenu(FContenuServeurs.get(), {cSelecAvecMultiSelection});
            }
        }
    }
    Actualiser();
}

TFicheListesAffectationUtilisateurs::~TFicheListesAffectationUtilisateurs() {
    if (FListeAffectations) FListeAffectations->DetacherContenu();
    if (FListeServeurs) FListeServeurs->DetacherContenu();
}

HRESULT TFicheListesAffectationUtilisateurs::QueryInterface(const TGUID& AIid, void** AObjet) {
    if (AIid == IActualisable::IID) {
        *AObjet = static_cast<IActualisable*>(this);
        return S_OK;
    }
    if (AIid == IContainerListeSelec::IID || AIid == IInterface::IID) {
        *AObjet = static_cast<IContainerListeSelec*>(this);
        return S_OK;
    }
    *AObjet = nullptr;
    return E_NOINTERFACE;
}

bool TFicheListesAffectationUtilisateurs::PresetExiste() const {
    TBaseXiUTI* base = FGestion ? FGestion->GetBaseUTI() : nullptr;
    return FPreset != 0 && base && base->ServeurDonnees &&
           base->ServeurDonnees->ArticleExiste(FPreset);
}

std::vector<std::uint32_t> TFicheListesAffectationUtilisateurs::ServeursChoisis() const {
    if (PresetExiste()) return {FPreset};
    if (!FContenuServeurs) return {};
    return FContenuServeurs->GetServeursChoisis(FListeServeurs);
}

void TFicheListesAffectationUtilisateurs::Actualiser() {
    if (FSuspendu) return;
    TBaseXiUTI* base = FGestion ? FGestion->GetBaseUTI() : nullptr;
    if (!base) {
        PanelGauche->SetVisible(false);
        PanelDroit->SetVisible(false);
        PanelPrincipal->SetCaption(R(Chaines_OV_RS_VousDevezEtreConnecteAuControleur));
        return;
    }
    PanelDroit->SetVisible(true);
    PanelPrincipal->SetCaption(String{});
    if (FContenuServeurs) {
        // The list tells its new choice while it refills: one pass below
        // is enough.
        FRemplissageServeurs = true;
        FListeServeurs->Actualiser(true);
        FRemplissageServeurs = false;
    }
    AppliquerChoix();
}

void TFicheListesAffectationUtilisateurs::AppliquerChoix() {
    TBaseXiUTI* base = FGestion ? FGestion->GetBaseUTI() : nullptr;
    if (!base) return;
    const std::vector<std::uint32_t> choisis = ServeursChoisis();
    ibtnAppliquerModele->SetEnabled(!choisis.empty());
    ibtnCreerModele->SetEnabled(choisis.size() == 1);
    const String titre =
        R(EcrListesAffectationUtilisateurs_RS_AffectationUtilisateursDansLesProfils);
    if (PresetExiste() || choisis.empty()) {
        PanelTitreUtilisateurs->SetCaption(u" " + titre);
    } else {
        TypeServeurDonnees s;
        base->ServeurDonnees->Lire(choisis.front(), s);
        PanelTitreUtilisateurs->SetCaption(u" " + s.NomSysteme + u" : " + titre);
    }
    MajListeAffectations();
}

void TFicheListesAffectationUtilisateurs::MajListeAffectations() {
    if (FSuspendu || !FContenu) return;
    const std::vector<std::uint32_t> choisis = ServeursChoisis();
    if (choisis.size() == 1) {
        FContenu->SetServeurDonnees(choisis.front());
        if (FListeAffectations->GetContenu() != FContenu.get())
            FListeAffectations->SetContenu(
                FContenu.get(),
                {cSelecAvecMultiSelection, cSelecSupprAvecInfoFantome, cSelecDropAvecInfoFantome});
        FListeAffectations->Actualiser(false);
        PanelListe->SetVisible(true);
        PanelDroit->SetCaption(String{});
    } else {
        PanelListe->SetVisible(false);
        PanelDroit->SetCaption(R(EcrListesAffectationUtilisateurs_RS_SelectionnerConfiguration));
    }
}

void TFicheListesAffectationUtilisateurs::SurChangementSelection(IListeSelec* AListe) {
    if (AListe != static_cast<IListeSelec*>(FListeServeurs) || FSuspendu || FRemplissageServeurs)
        return;
    AppliquerChoix();
}

void TFicheListesAffectationUtilisateurs::SurEdition(IListeSelec*, bool AEnCours) {
    FSuspendu = AEnCours;
}

void TFicheListesAffectationUtilisateurs::PanelPrincipalPostResize() {
    PanelGauche->SetWidth(kLargeurGauche);
    PanelGauche->SetHeight(PanelPrincipal->Height());
    FListeServeurs->SetWidth(kLargeurGauche);
    FListeServeurs->SetHeight(
        std::max<std::int32_t>(0, PanelGauche->Height() - FListeServeurs->Top() - 6));
}

void TFicheListesAffectationUtilisateurs::ibtnAppliquerModeleClick() {
    TBaseXiUTI* base = FGestion ? FGestion->GetBaseUTI() : nullptr;
    if (!base) return;
    std::uint32_t modele = 0;
    if (!FChoisirModele || !FChoisirModele(modele) || modele == 0) return;
    if (I_MessageSimple::DemanderConfirmation(
            R(EcrListesAffectationUtilisateurs_RS_ConfirmationApplicationModele), String{}) !=
        kResultatOui)
        return;
    // Every data server the page acts on gets the template: with several
    // chosen, the list shows none of them, and one taken from an earlier
    // choice would be changed unseen.
    try {
        RefPtr<IServiceServeurDonnees> service = base->GetService<IServiceServeurDonnees>();
        if (!service) throw Exception(Affectations_RS_ServiceAbsent);
        for (const std::uint32_t s : ServeursChoisis()) service->AppliquerUnModele(s, modele);
    } catch (const std::exception&) {
        I_MessageSimple::AfficherInformation(
            R(EcrListesAffectationUtilisateurs_RS_ErreurLorsDeLApplicationDuModele),
            R(Chaines_OV_RS_CreationImpossible));
    }
    Actualiser();
}

void TFicheListesAffectationUtilisateurs::ibtnCreerModeleClick() {
    TBaseXiUTI* base = FGestion ? FGestion->GetBaseUTI() : nullptr;
    const std::vector<std::uint32_t> choisis = ServeursChoisis();
    if (!base || choisis.size() != 1) return;
    TypeServeurDonnees s;
    if (!base->ServeurDonnees->Lire(choisis.front(), s)) return;
    String nom = R(EcrListesAffectationUtilisateurs_RS_Modele) + u" " + s.NomSysteme;
    if (!FSaisirNomModele || !FSaisirNomModele(nom)) return;
    try {
        RefPtr<IServiceModeleServeurDonnees> service =
            base->GetService<IServiceModeleServeurDonnees>();
        if (!service) throw Exception(Affectations_RS_ServiceAbsent);
        std::uint32_t cree = 0;
        service->CreerDepuisServeurDonneesEtNom(choisis.front(), nom, cree);
    } catch (const std::exception& e) {
        // The duplicate's text only for the server's refusal of the name.
        I_MessageSimple::AfficherInformation(
            EstRefusServeur(e) ? R(EcrListesAffectationUtilisateurs_RS_ModeleExisteDeja)
                               : MessageErreur(e),
            R(Chaines_OV_RS_CreationImpossible));
    }
}

void TFicheListesAffectationUtilisateurs::BtnMonsieurFicheClick() {
    RefPtr<IMonsieurFiche> fiches;
    if (TryGetExtensionMonsieurFiche(this, fiches) && fiches) fiches->Afficher(kAideModeles);
}

}  // namespace vx
