#include "console/miseajour/FrameConfigMaj.h"

#include <cmath>
#include <memory>
#include <utility>

#include "application/services/ServiceControlManager.h"
#include "console/dialogues/BoutonsFiche.h"
#include "console/serveurhttp/adminwindows/LanceurConfigAdminWindows.h"
#include "database/netbase/EtatClavier.h"
#include "foundation/core/Exception.h"
#include "foundation/text/Format.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/controls/saisies/SaisieDuree.h"
#include "ui/controls/saisies/VXPanelEdit.h"
#include "ui/forms/conteneurs/CheckBoxGroupBox.h"
#include "ui/forms/dialogues/VXBoiteDeDialogue.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/window/curseurs/Curseurs.h"

namespace vx {

namespace {

// At 96 DPI.
constexpr int kLargeur = 460;
constexpr int kHauteur = 250;
constexpr int kHauteurLigne = 24;
constexpr int kLargeurHeure = 60;
constexpr int kEcartHeure = 5;
constexpr int kLargeurBouton = 220;
constexpr int kEtatArrete = 1;
constexpr int kMinutesParJour = 1440;

TDemarreurServiceMaj DemarreurParDefaut() {
    return [](const String& ANom) {
        ConfigAdminServicesWindows::DemarrerServiceWindowsParNom(ANom, false, true);
    };
}

TDemarreurServiceMaj& Demarreur() {
    static TDemarreurServiceMaj d = DemarreurParDefaut();
    return d;
}

TOuvreurJournalMaj& Ouvreur() {
    static TOuvreurJournalMaj o;
    return o;
}

bool ShiftEtControle() {
    IEtatClavier& clavier = EtatClavier::Courant();
    return clavier.ShiftEnfonce() && clavier.ControleEnfonce();
}

TVXCheckBox* CaseACocher(TComponent* AOwner, TWinControl* AParent, StringView ANom,
                         const ChaineRessource& ATexte) {
    auto* c = PlacerAligne<TVXCheckBox>(AOwner, AParent, ANom, alTop);
    c->SetCaption(ChargerChaineRessource(ATexte));
    return c;
}

}  // namespace

TDemarreurServiceMaj DefinirDemarreurServiceMaj(TDemarreurServiceMaj ADemarreur) {
    TDemarreurServiceMaj ancien = std::move(Demarreur());
    Demarreur() = ADemarreur ? std::move(ADemarreur) : DemarreurParDefaut();
    return ancien;
}

TOuvreurJournalMaj DefinirOuvreurJournalMaj(TOuvreurJournalMaj AOuvreur) {
    TOuvreurJournalMaj ancien = std::move(Ouvreur());
    Ouvreur() = std::move(AOuvreur);
    return ancien;
}

String TFrameConfigMaj::TexteHeure(std::int32_t AMinutes) {
    const std::int32_t m = ((AMinutes % kMinutesParJour) + kMinutesParJour) % kMinutesParJour;
    return Format(u"%.2d:%.2d", {m / 60, m % 60});
}

TFrameConfigMaj::TFrameConfigMaj(TComponent* AOwner)
    : TVXSkinFrame(AOwner), FModeAvance(ShiftEtControle()) {
    SetName(u"FrameConfigMaj");
    SetBounds(0, 0, kLargeur, kHauteur);

    // Bottom up for the buttons, top down for the rest.
    PanelBoutons = PlacerAligne<TVXSkinPanel>(this, this, u"PanelBoutons", alBottom);
    PanelBoutons->SetHeight(kHauteurLigne + 8);
    btnJournal = PlacerAligne<TVXButton>(this, PanelBoutons, u"btnJournal", alNone);
    btnJournal->SetCaption(ChargerChaineRessource(FrameConfigMaj_RS_Journal));
    btnJournal->SetBounds(kLargeurBouton + 10, 4, kLargeurBouton, kHauteurLigne);
    btnJournal->OnClick = [this](TControl*) { btnJournalClick(); };
    btnRechercherMaj = PlacerAligne<TVXButton>(this, PanelBoutons, u"btnRechercherMaj", alNone);
    btnRechercherMaj->SetCaption(ChargerChaineRessource(FrameConfigMaj_RS_RechercherMaj));
    btnRechercherMaj->SetBounds(0, 4, kLargeurBouton, kHauteurLigne);
    btnRechercherMaj->OnClick = [this](TControl*) { btnRechercherMajClick(); };

    LabelConnecte = PlacerAligne<TVXLabel>(this, this, u"LabelConnecte", alTop);
    LabelConnecte->SetWordWrap(true);
    LabelConnecte->SetCaption(u"");
    hlAction = PlacerAligne<TVXLabel>(this, this, u"hlAction", alTop);
    hlAction->SetCaption(ChargerChaineRessource(FrameConfigMaj_RS_DemarrerService));
    hlAction->Font().SetColor(clBlue);
    TFontStyles souligne;
    souligne.Inclure(fsUnderline);
    hlAction->Font().SetStyle(souligne);
    hlAction->Cursor = crHandPoint;
    hlAction->OnClick = [this](TControl*) { hlActionClick(); };
    hlAction->SetVisible(false);
    LabelMeilleureVersion = PlacerAligne<TVXLabel>(this, this, u"LabelMeilleureVersion", alTop);
    LabelMeilleureVersion->SetWordWrap(true);
    LabelMeilleureVersion->Font().SetColor(clRed);
    LabelMeilleureVersion->SetCaption(u"");

    const auto modif = [this](TControl*) { SurModifMajAutomatique(); };

    gbMajAutomatique = PlacerAligne<TVXCheckBoxGroupBox>(this, this, u"gbMajAutomatique", alTop);
    gbMajAutomatique->SetHeight(3 * kHauteurLigne + 10);
    gbMajAutomatique->SetCaption(ChargerChaineRessource(FrameConfigMaj_RS_ActiverMajAutomatique));
    gbMajAutomatique->SetOnCBClick(modif);
    // Sized to their captions, so that the hour stands right of the text.
    rbMajDesQuePossible =
        PlacerAligne<TVXRadioButton>(this, gbMajAutomatique, u"rbMajDesQuePossible", alNone);
    rbMajDesQuePossible->SetLeft(10);
    rbMajDesQuePossible->SetTop(kHauteurLigne);
    rbMajDesQuePossible->SetCaption(ChargerChaineRessource(FrameConfigMaj_RS_MajDesQuePossible));
    rbMajDesQuePossible->OnClick = modif;
    rbMajHeureFixe =
        PlacerAligne<TVXRadioButton>(this, gbMajAutomatique, u"rbMajHeureFixe", alNone);
    rbMajHeureFixe->SetLeft(10);
    rbMajHeureFixe->SetTop(2 * kHauteurLigne);
    rbMajHeureFixe->SetCaption(ChargerChaineRessource(FrameConfigMaj_RS_MajHeureFixe));
    rbMajHeureFixe->OnClick = modif;

    PanelMajHeureFixe = PlacerAligne<TVXSkinPanel>(this, this, u"PanelMajHeureFixe", alTop);
    PanelMajHeureFixe->SetHeight(kHauteurLigne);
    cbMajHeureFixe = PlacerAligne<TVXCheckBox>(this, PanelMajHeureFixe, u"cbMajHeureFixe", alLeft);
    cbMajHeureFixe->SetCaption(ChargerChaineRessource(FrameConfigMaj_RS_MajHeureFixe));
    cbMajHeureFixe->OnClick = modif;
    cbMajDesQuePossible =
        CaseACocher(this, this, u"cbMajDesQuePossible", FrameConfigMaj_RS_ActiverMajAutomatique);
    cbMajDesQuePossible->OnClick = modif;
    cbMajDemarrage = CaseACocher(this, this, u"cbMajDemarrage", FrameConfigMaj_RS_MajConnexion);
    cbMajDemarrage->OnClick = modif;

    // Placed by PlacerHeure, beside whichever fixed-hour control shows.
    edHeureMaj = PlacerAligne<TVXPanelEdit>(this, this, u"edHeureMaj", alNone);
    edHeureMaj->SetWidth(kLargeurHeure);
    edHeureMaj->SetHeight(kHauteurLigne - 2);
    edHeureMaj->OnClick = [this](TControl*) { edHeureMajClick(); };
    edHeureMaj->OnMouseDown = [](TControl*, TMouseButton, TShiftState, int, int) {
        TSingletonGestionSaisies::SortirSiEnSaisie(false);
    };
}

void TFrameConfigMaj::Show(const RefPtr<IClientSvcMaj>& AClient) {
    FClient = AClient;
    FNomApplication.clear();
    if (!FClient) return;
    if (const RefPtr<IInformationApplication> info = FClient->GetInformationApplication())
        FNomApplication = info->GetNom();
    FClient->Connecter();
    hlAction->SetVisible(false);
    AfficherEtat();
    AfficherParametres();
    AfficherMeilleureVersion();
}

void TFrameConfigMaj::AfficherEtat() {
    btnRechercherMaj->SetEnabled(true);
    btnJournal->SetEnabled(true);
    TypeInfosServiceNT infos;
    if (TServiceControlManager::GetInfosServiceNT(kNomServiceMaj, infos) &&
        infos.Etat == kEtatArrete) {
        LabelConnecte->SetVisible(true);
        LabelConnecte->Font().SetColor(clRed);
        LabelConnecte->SetCaption(ChargerChaineRessource(FrameConfigMaj_RS_ServiceMajArrete));
        hlAction->SetVisible(true);
        return;
    }
    if (FClient->EstConnecte()) {
        bool accessible = false;
        try {
            accessible = FClient->ServiceTelechargementAccessible();
        } catch (const EAbort&) {
            // Not ready after all: as a service that cannot download.
        }
        if (!accessible) {
            LabelConnecte->SetVisible(true);
            LabelConnecte->Font().SetColor(kCouleurTelechargementInaccessible);
            LabelConnecte->SetCaption(
                Format(ChargerChaineRessource(FrameConfigMaj_RS_TelechargementInaccessible_S),
                       {FNomApplication}));
        } else if (FModeAvance) {
            LabelConnecte->SetVisible(true);
            LabelConnecte->Font().SetColor(clGreen);
            LabelConnecte->SetCaption(
                Format(ChargerChaineRessource(FrameConfigMaj_RS_Connecte_S), {FNomApplication}));
        } else {
            LabelConnecte->SetVisible(false);
        }
        return;
    }
    LabelConnecte->SetVisible(true);
    LabelConnecte->Font().SetColor(clRed);
    LabelConnecte->SetCaption(
        Format(ChargerChaineRessource(FrameConfigMaj_RS_NonConnecte_S), {FNomApplication}));
    btnRechercherMaj->SetEnabled(false);
    btnJournal->SetEnabled(false);
}

void TFrameConfigMaj::AfficherParametres() {
    const TypeParamClientSvcMaj p = FClient->GetParam();
    const bool automatique = p.OptionsMaj.Contient(osmMajAutomatique);
    FHeureFixe = p.OptionsMaj.Contient(osmMajHeureFixe);
    FDerniereVersion = p.OptionsMaj.Contient(osmDerniereVersion);
    FHeureMaj = p.HeureMaj;

    gbMajAutomatique->SetVisible(FModeAvance);
    PanelMajHeureFixe->SetVisible(!FModeAvance && FHeureFixe);
    cbMajDesQuePossible->SetVisible(!FModeAvance && !FHeureFixe);
    cbMajDemarrage->SetVisible(FModeAvance || (FHeureFixe && FDerniereVersion));
    cbMajDemarrage->SetCaption(
        FDerniereVersion
            ? Format(ChargerChaineRessource(FrameConfigMaj_RS_MajDemarrage_S), {FNomApplication})
            : ChargerChaineRessource(FrameConfigMaj_RS_MajConnexion));

    gbMajAutomatique->SetCBCheckedSansEvenement(automatique);
    cbMajHeureFixe->SetCheckedSansEvenement(automatique);
    cbMajDesQuePossible->SetCheckedSansEvenement(automatique);
    rbMajHeureFixe->SetCheckedSansEvenement(FHeureFixe);
    rbMajDesQuePossible->SetCheckedSansEvenement(!FHeureFixe);
    cbMajDemarrage->SetCheckedSansEvenement(p.MajDemarrage);
    edHeureMaj->SetCaption(TexteHeure(FHeureMaj));
    PlacerHeure();
    ActualiserActivation();

    // Nothing to look for: the search goes, the journal takes its place.
    const bool rechercher = FDerniereVersion || !FClient->GetMeilleureVersion().EstVide();
    btnRechercherMaj->SetVisible(rechercher);
    btnJournal->SetLeft(rechercher ? btnRechercherMaj->Left() + kLargeurBouton + 10
                                   : btnRechercherMaj->Left());
    btnJournal->SetVisible(static_cast<bool>(Ouvreur()));
}

void TFrameConfigMaj::PlacerHeure() {
    TControl* repere = nullptr;
    if (FModeAvance && gbMajAutomatique->Visible())
        repere = rbMajHeureFixe;
    else if (PanelMajHeureFixe->Visible())
        repere = cbMajHeureFixe;
    edHeureMaj->SetVisible(repere != nullptr);
    if (!repere) return;
    edHeureMaj->SetParent(repere->Parent());
    edHeureMaj->SetLeft(repere->Left() + repere->Width() + kEcartHeure);
    edHeureMaj->SetTop(repere->Top() + (repere->Height() - edHeureMaj->Height()) / 2);
}

void TFrameConfigMaj::ActualiserActivation() {
    if (FModeAvance) {
        const bool groupe = gbMajAutomatique->CBChecked();
        rbMajHeureFixe->SetEnabled(groupe);
        rbMajDesQuePossible->SetEnabled(groupe);
        edHeureMaj->SetEnabled(groupe && rbMajHeureFixe->Checked());
    } else if (FHeureFixe) {
        edHeureMaj->SetEnabled(cbMajHeureFixe->Checked());
    }
}

TypeParamClientSvcMaj TFrameConfigMaj::ParametresDesControles() const {
    TypeParamClientSvcMaj p{};
    if (FModeAvance) {
        if (gbMajAutomatique->CBChecked()) {
            p.OptionsMaj.Inclure(osmMajAutomatique);
            if (rbMajHeureFixe->Checked()) p.OptionsMaj.Inclure(osmMajHeureFixe);
        }
    } else if (FHeureFixe) {
        p.OptionsMaj.Inclure(osmMajHeureFixe);
        if (cbMajHeureFixe->Checked()) p.OptionsMaj.Inclure(osmMajAutomatique);
    } else if (cbMajDesQuePossible->Checked()) {
        p.OptionsMaj.Inclure(osmMajAutomatique);
    }
    if (FDerniereVersion) p.OptionsMaj.Inclure(osmDerniereVersion);
    p.HeureMaj = FHeureMaj;
    p.MajDemarrage = cbMajDemarrage->Checked();
    return p;
}

void TFrameConfigMaj::SurModifMajAutomatique() {
    ActualiserActivation();
    if (FClient) FClient->SetParam(ParametresDesControles());
}

void TFrameConfigMaj::edHeureMajClick() {
    if (!FClient || !edHeureMaj->Enabled()) return;
    double heure = static_cast<double>(FHeureMaj) / kMinutesParJour;
    TypeToucheDeValidation touche = tvAucune;
    String texte;
    if (!SaisieDuree::SaisirHeureSurControle(edHeureMaj, true, nullptr, touche, heure, texte))
        return;
    FHeureMaj = static_cast<std::int32_t>(std::lround(heure * kMinutesParJour)) % kMinutesParJour;
    edHeureMaj->SetCaption(TexteHeure(FHeureMaj));
    FClient->SetParam(ParametresDesControles());
}

void TFrameConfigMaj::AfficherMeilleureVersion() {
    const TypeVersion meilleure = FClient->GetMeilleureVersion();
    const RefPtr<IInformationApplication> info = FClient->GetInformationApplication();
    if (info && !meilleure.EstVide() && meilleure > info->GetVersion()) {
        LabelMeilleureVersion->SetCaption(
            Format(ChargerChaineRessource(FrameConfigMaj_RS_MajDisponible_S),
                   {info->GetLibelleDeVersion(meilleure, 4, 0)}));
    } else {
        LabelMeilleureVersion->SetCaption(u"");
    }
}

void TFrameConfigMaj::btnRechercherMajClick() {
    if (!FClient) return;
    try {
        if (!FClient->RechercherMiseAJour()) AfficherMeilleureVersion();
    } catch (const EAbort&) {
        // Silent by design: the service is not ready, nothing to tell.
    } catch (const Exception& E) {
        I_MessageSimple::AfficherInformation(E.Message(), u"");
    }
}

void TFrameConfigMaj::btnJournalClick() {
    if (!FClient || !Ouvreur()) return;
    TypeCategoriesJournal categories;
    if (!ShiftEtControle()) categories.push_back(u"HIST");
    Ouvreur()(FClient, categories);
}

void TFrameConfigMaj::hlActionClick() {
    Demarreur()(kNomServiceMaj);
    Show(FClient);
}

TAction_MiseAJour::TAction_MiseAJour()
    : TAction(ChargerChaineRessource(Action_MiseAJour_RS_Caption)) {
    OnExecute = [this](TAction*) { Executer(); };
}

void TAction_MiseAJour::Executer() {
    RefPtr<IClientSvcMaj> client;
    if (!TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(client) || !client)
        return;
    TComponent gardien(nullptr);
    auto* cadre = new TFrameConfigMaj(&gardien);
    std::unique_ptr<TVXBoiteDeDialogueGenerale> boite(CreerVXForm<TVXBoiteDeDialogueGenerale>(
        VXControlsUtils::GetFormePremierPlan(), TVXBDBoutons{VXBFermer},
        ChargerChaineRessource(Action_MiseAJour_RS_Titre), cadre));
    cadre->Show(client);
    boite->AjusterTaille(true);
    boite->Afficher(true);
}

}  // namespace vx
