#include "console/listeutilisateurs/FicheListeUtilisateurs.h"

#include <algorithm>

#include "console/dialogues/BoutonsFiche.h"
#include "foundation/text/ConversionsTexte.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/forms/titres/PanelTitre.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "ui/window/actions/Actions.h"
#include "ui/window/menus/Menus.h"
#include "users/base/BaseXiUTI.h"
#include "users/tables/TableUTI_FamilleBU.h"
#include "users/tables/TableUTI_RelationFamilleBU.h"

namespace vx {

namespace {

String R(const ChaineRessource& A) {
    return ChargerChaineRessource(A);
}

// The phone and address columns start hidden.
bool MasqueeParDefaut(std::int32_t AColonne) {
    return (AColonne >= ColUtilisateurIndicatifTelFixe && AColonne <= ColUtilisateurTelPortable) ||
           (AColonne >= ColUtilisateurAdresse1 && AColonne <= ColUtilisateurPays);
}

RefPtr<TMenuItem> Element(TMenuItem& AParent, const String& ACaption,
                          TMenuItem::TSurClic AClic = {}, bool AEnabled = true) {
    RefPtr<TMenuItem> item = NouvelElementMenu(ACaption, std::move(AClic));
    item->Enabled = AEnabled;
    AParent.Add(item);
    return item;
}

}  // namespace

TFicheListeUtilisateurs::TFicheListeUtilisateurs(
    TComponent* AOwner, RefPtr<IGestionBaseUtilisateurs> AGestion,
    RefPtr<IGestionParamsAffListeUtilisateurs> AParametres, std::uint32_t ANumeroServeurDonnees,
    RefPtr<TTraitementImportUtilisateurs> ARecuperation, RefPtr<IImportUtilisateurs> AImport,
    RefPtr<IPersistanceColonnes> AColonnes, std::intptr_t ADonnees)
    : TVXSkinFrame(AOwner),
      FGestion(std::move(AGestion)),
      FParametres(std::move(AParametres)),
      FNumeroServeurDonnees(ANumeroServeurDonnees),
      FRecuperation(std::move(ARecuperation)),
      FImport(std::move(AImport)),
      FColonnes(std::move(AColonnes)),
      FDonnees(ADonnees) {
    TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(FInformation);
    SetBounds(0, 0, 760, 420);
    PanelTitre = PlacerAligne<TVXPanelTitre>(this, this, u"PanelTitre", alTop);
    PanelTitre->SetCaption(R(EcrListeUtilisateurs_RS_Utilisateurs));
    CBOrdonnerRubriques = new TVXComboBox(this);
    CBOrdonnerRubriques->SetName(u"CBOrdonnerRubriques");
    CBOrdonnerRubriques->SetStyle(csDropDownList);
    CBOrdonnerRubriques->OnChange = [this](TControl*) { CBOrdonnerRubriquesChange(); };

    PanelBottom = PlacerAligne<TVXSkinPanel>(this, this, u"PanelBottom", alBottom);
    PanelBottom->SetHeight(34);
    BtnImportAscii = new TVXButton(this);
    BtnImportAscii->SetName(u"BtnImportAscii");
    BtnImportAscii->SetParent(PanelBottom);
    BtnImportAscii->SetBounds(8, 5, 110, 24);
    BtnImportAscii->SetCaption(R(EcrListeUtilisateurs_RS_ImportAscii));
    BtnImportAscii->OnClick = [this](TControl*) { BtnImportAsciiClick(); };
    BtnImporter = new TVXButton(this);
    BtnImporter->SetName(u"BtnImporter");
    BtnImporter->SetParent(PanelBottom);
    BtnImporter->SetBounds(124, 5, 110, 24);
    BtnImporter->SetCaption(R(EcrListeUtilisateurs_RS_ImportUtilisateur));
    BtnImporter->OnClick = [this](TControl*) { BtnImporterClick(); };
    PanelRecupererUtilisateurs =
        PlacerAligne<TVXSkinPanel>(this, PanelBottom, u"PanelRecupererUtilisateurs", alRight);
    PanelRecupererUtilisateurs->SetWidth(520);
    LabelRecupererUtilisateurs = new TVXLabel(this);
    LabelRecupererUtilisateurs->SetName(u"LabelRecupererUtilisateurs");
    LabelRecupererUtilisateurs->SetParent(PanelRecupererUtilisateurs);
    LabelRecupererUtilisateurs->SetBounds(4, 9, 380, 18);
    LabelRecupererUtilisateurs->SetCaption(R(EcrListeUtilisateurs_RS_RecupererVersionPrecedente));
    CBVersions = new TVXComboBox(this);
    CBVersions->SetName(u"CBVersions");
    CBVersions->SetParent(PanelRecupererUtilisateurs);
    CBVersions->SetBounds(388, 5, 96, 24);
    CBVersions->SetStyle(csDropDownList);
    BtnValider = new TVXFlatBoutonImage(this);
    BtnValider->SetName(u"BtnValider");
    BtnValider->SetParent(PanelRecupererUtilisateurs);
    BtnValider->SetBounds(490, 5, 26, 24);
    BtnValider->OnClick = [this](TControl*) { BtnValiderClick(); };
    PanelListe = PlacerAligne<TVXSkinPanel>(this, this, u"PanelListe", alClient);

    ActionImportClipBoard = Creer<TAction>();
    ActionImportClipBoard->SetCaption(R(EcrListeUtilisateurs_RS_ImportClipBoard));
    ActionImportClipBoard->OnExecute = [this](TAction*) { ActionImportClipBoardExecute(); };
    ActionImportClipBoard->OnUpdate = [this](TAction*) { ActionImportClipBoardUpdate(); };

    OnPostInitSkinData = [this](TVXSkinData*) {
        LabelRecupererUtilisateurs->SetCaption(R(Chaines_OV_RS_RecupererUtilisateurs));
        BtnValider->SetSansImage();
    };
}

TFicheListeUtilisateurs::~TFicheListeUtilisateurs() {
    // The list asks its content until it goes: it lets go of it first.
    if (FListe) FListe->DetacherContenu();
    FContenu = nullptr;
}

void TFicheListeUtilisateurs::InitialiserApresCreation() {
    PanelTitre->SetCaption(R(EcrListeUtilisateurs_RS_DuReseau));
    PanelTitre->SetIdentifiantAide(u"MFicheUtilisateurs");
    FListe = TListeSelec::CreateAvecExportCSV(this, this);
    FListe->SetAlign(alClient);
    if (FRecuperation) {
        PanelRecupererUtilisateurs->SetVisible(true);
        FRecuperation->RemplirVersions(*CBVersions);
    } else {
        PanelRecupererUtilisateurs->SetVisible(false);
    }
    if (FImport) {
        BtnImporter->SetCaption(R(EcrListeUtilisateurs_RS_ImportUtilisateur));
        BtnImportAscii->SetCaption(R(EcrListeUtilisateurs_RS_ImportAsciiUtilisateur));
    } else {
        BtnImporter->SetVisible(false);
        BtnImportAscii->SetVisible(false);
    }
    // Nothing left to show at the bottom: the list takes the room.
    PanelBottom->SetVisible(FImport || FRecuperation);
    CreerListeUtilisateurs();
    PanelTitre->AjouterControle(CBOrdonnerRubriques, 0, 5);
}

RefPtr<TContenuAffUtilisateur> TFicheListeUtilisateurs::CreerContenu(
    TTableAffUtilisateur* ATable, std::function<void()> ASurActualisation) {
    return Creer<TContenuAffUtilisateur>(ATable, FGestion, FInformation, FNumeroServeurDonnees,
                                         std::move(ASurActualisation));
}

TBaseXiUTI* TFicheListeUtilisateurs::Base() const {
    return FGestion ? FGestion->GetBaseUTI() : nullptr;
}

std::vector<std::uint32_t> TFicheListeUtilisateurs::FamillesDeLaBase() const {
    TBaseXiUTI* base = Base();
    if (!base || !base->FamilleBU) return {};
    return base->FamilleBU->GetNumerosDuGenre(GFBU_Utilisateur);
}

void TFicheListeUtilisateurs::CreerListeUtilisateurs() {
    auto* table =
        new TTableAffUtilisateur(FGestion, FParametres, ColUtilisateurIdentifiantConnexion);
    FContenu = CreerContenu(table, [this] { Reconfigurer(); });
    table->Configurer(table->FAffichageParCumul, table->FNumFamilleCumul,
                      table->FNumFamilleCourante);

    FListe->SetHauteursLignesTitre({1.0});
    FListe->SetParentFont(true);
    FListe->SetVisible(false);
    FListe->Placer(PanelListe, 0, 0);
    FFamillesColonnes = FamillesDeLaBase();
    DefinirColonnes();
    FListe->DefinirColonnesTri(ColUtilisateurIdentifiantConnexion);
    FListe->SetBoutonFamilles(table->FAffichageParCumul, !FFamillesColonnes.empty(),
                              [this](TListeSelec*, bool ADown) { SurGroupement(ADown); });
    FListe->SetPersistanceColonnes(
        FColonnes, true, R(EcrListeUtilisateurs_RS_PersonnaliserLesColonnesDeLaListe), true);
    FListe->SetPopupMenuProc(
        [this](TVXPopupMenu* AMenu, TListeSelec* AListe, const TLignesSelec& ALignes) {
            SurMenuPopupListe(AMenu, AListe, ALignes);
        });
    FListe->SetContenu(FContenu.get(),
                       {cSelecAvecMultiSelection, cSelecAvecLigneNouveau, cSelecEditableDoubleClic,
                        cSelecSupprAvecInfoFantome, cSelecItererCreation, cSansAjusterLargeurAuto,
                        cSelecAvecColonnesManuelles, cSelecParseurSurColonneDeTri});
    FListe->SetVisible(true);
    FListe->Actualiser(false);
    RemplirComboRubriques();
    MajTitre();
}

void TFicheListeUtilisateurs::DefinirColonnes() {
    std::vector<std::int32_t> colonnes, largeurs, masquees;
    std::vector<String> cles;
    for (std::int32_t c = 0; c < kNombreColonnesUtilisateurs; ++c) {
        colonnes.push_back(c);
        largeurs.push_back(LargeurParDefaut(static_cast<TypeColonneUtilisateurs>(c)));
        cles.push_back(CleColonne(static_cast<TypeColonneUtilisateurs>(c)));
        if (MasqueeParDefaut(c)) masquees.push_back(c);
    }
    TTableAffUtilisateur* table = Table();
    table->FNumeroFamilleColonne.clear();
    TBaseXiUTI* base = Base();
    for (std::size_t n = 0; n < FFamillesColonnes.size(); ++n) {
        const std::int32_t colonne = kPremiereColonneFamille + static_cast<std::int32_t>(n);
        const TypeFamilleBU* famille =
            base ? base->FamilleBU->Contenu(FFamillesColonnes[n]) : nullptr;
        colonnes.push_back(colonne);
        largeurs.push_back(kLargeurColonneFamille);
        masquees.push_back(colonne);
        cles.push_back(u"ColUtilisateurFamille/" + UIntToStr(famille ? famille->Ident : 0));
        table->FNumeroFamilleColonne[static_cast<std::uint32_t>(colonne)] = FFamillesColonnes[n];
    }
    FListe->DefinirColonnes(colonnes, largeurs, masquees, cles);
    std::vector<std::int32_t> editables;
    std::copy_if(colonnes.begin(), colonnes.end(), std::back_inserter(editables),
                 [](std::int32_t c) { return c != ColUtilisateurIdentLDAP; });
    const std::vector<std::int32_t> identite = {ColUtilisateurIdentifiantConnexion,
                                                ColUtilisateurNom, ColUtilisateurPrenom};
    FListe->SetColonnesEditables(editables, identite);
    FListe->SetColonnesToujoursVisibles(identite);
}

void TFicheListeUtilisateurs::RemplirComboRubriques() {
    CBOrdonnerRubriques->Clear();
    TBaseXiUTI* base = Base();
    for (const std::uint32_t f : FFamillesColonnes)
        if (const TypeFamilleBU* famille = base ? base->FamilleBU->Contenu(f) : nullptr)
            CBOrdonnerRubriques->Add(famille->Nom);
    TTableAffUtilisateur* table = Table();
    const auto cumul =
        std::find(FFamillesColonnes.begin(), FFamillesColonnes.end(), table->FNumFamilleCumul);
    if (table->FNumFamilleCumul != 0 && cumul != FFamillesColonnes.end()) {
        CBOrdonnerRubriques->SetItemIndex(static_cast<int>(cumul - FFamillesColonnes.begin()));
    } else {
        CBOrdonnerRubriques->SetItemIndex(CBOrdonnerRubriques->Count() > 0 ? 0 : -1);
        if (FParametres && !FFamillesColonnes.empty())
            FParametres->SetNumeroFamilleCumul(FFamillesColonnes.front());
    }
    CBOrdonnerRubriques->SetWidth(CBOrdonnerRubriques->LargeurContenu());
}

void TFicheListeUtilisateurs::MajTitre() {
    if (Table()->FAffichageParCumul) {
        PanelTitre->SetCaption(R(EcrListeUtilisateurs_RS_TitreOrdonneesPar));
        CBOrdonnerRubriques->SetVisible(true);
        RemplirComboRubriques();
    } else {
        PanelTitre->SetCaption(R(EcrListeUtilisateurs_RS_DuReseau));
        CBOrdonnerRubriques->SetVisible(false);
    }
}

void TFicheListeUtilisateurs::MontrerSelection() {
    const TLignesSelec lignes = FListe->GetLignesSelectionnees();
    if (lignes.empty()) return;
    TVelmontListe* grille = FListe->GetMoteurListe();
    const std::int32_t colonne = grille->LeftCol();
    for (const std::int32_t l : lignes) {
        const TRect r = grille->CellRect(colonne, FListe->GetLigneGrille(l), true);
        if (r.Right > r.Left && r.Bottom > r.Top) return;
    }
    grille->SetTopRow(FListe->GetLigneGrille(lignes.front()));
}

void TFicheListeUtilisateurs::SurGroupement(bool AAffichageParCumul) {
    if (FParametres) FParametres->SetAffichageParCumul(AAffichageParCumul);
    TTableAffUtilisateur* table = Table();
    table->Configurer(AAffichageParCumul, table->FNumFamilleCumul, table->FNumFamilleCourante);
    MajTitre();
    FListe->Actualiser(true);
    FContenu->DeployerRubriquesDesLignesChoisies(FListe);
    MontrerSelection();
}

void TFicheListeUtilisateurs::CBOrdonnerRubriquesChange() {
    const int index = CBOrdonnerRubriques->ItemIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= FFamillesColonnes.size()) return;
    const std::uint32_t famille = FFamillesColonnes[static_cast<std::size_t>(index)];
    TTableAffUtilisateur* table = Table();
    if (FParametres)
        FParametres->SetNumeroFamilleCumul(famille);
    else
        table->FNumFamilleCumul = famille;
    TBaseXiUTI* base = Base();
    for (const std::uint32_t u : FContenu->GetNumerosRefChoisis()) {
        std::vector<std::uint32_t> rubriques;
        if (base && base->RelationFamilleBU)
            rubriques =
                base->RelationFamilleBU->GetSousFamillesDElement(famille, u, GFBU_Utilisateur);
        if (rubriques.empty()) rubriques.push_back(0);
        table->FRubriquesDeployees.insert(rubriques.begin(), rubriques.end());
    }
    Reconfigurer();
}

void TFicheListeUtilisateurs::Reconfigurer() {
    if (!FContenu) return;
    TTableAffUtilisateur* table = Table();
    const std::vector<std::uint32_t> choisis = FContenu->GetNumerosRefChoisis();
    TVelmontListe* grille = FListe->GetMoteurListe();
    const std::int32_t premiere = grille->LeftCol();
    const std::vector<std::uint32_t> familles = FamillesDeLaBase();
    if (familles != FFamillesColonnes) {
        const std::int32_t tri1 = FListe->GetColonneTri1(), tri2 = FListe->GetColonneTri2();
        FListe->EnregistrerDisposition();
        FFamillesColonnes = familles;
        DefinirColonnes();
        // The sort stays on its columns (a layout that knows it puts it back).
        FListe->DefinirColonnesTri(tri1, tri2);
        FListe->ChargerDisposition();
    }
    table->Configurer(table->FAffichageParCumul, table->FNumFamilleCumul,
                      table->FNumFamilleCourante);
    MajTitre();
    // Configurer ends with the visibilities and the sort.
    FListe->SetBoutonFamillesActif(!FFamillesColonnes.empty());
    if (premiere < grille->ColCount()) grille->SetLeftCol(premiere);
    std::vector<std::uint32_t> lignes;
    for (const std::uint32_t u : choisis) {
        const std::vector<std::uint32_t> a = table->NumerosArticlesDUtilisateurNumero(u);
        lignes.insert(lignes.end(), a.begin(), a.end());
    }
    FContenu->CocherNumeros(FListe, lignes);
    FListe->Actualiser(true);
    FContenu->DeployerRubriquesDesLignesChoisies(FListe);
}

void TFicheListeUtilisateurs::Actualiser() {
    if (FContenu && !FContenu->EditionEnCours()) Reconfigurer();
    if (FRecuperation) {
        const bool peut = FRecuperation->PeutExecuter();
        BtnValider->SetEnabled(peut);
        CBVersions->SetEnabled(peut);
    }
}

void TFicheListeUtilisateurs::BtnValiderClick() {
    if (!FRecuperation) return;
    FRecuperation->ChoisirVersion(CBVersions->Text());
    FRecuperation->Executer();
    Actualiser();
}

void TFicheListeUtilisateurs::BtnImporterClick() {
    if (FImport) FImport->ImporterAnnuaire(static_cast<IActualisable*>(this));
}

void TFicheListeUtilisateurs::BtnImportAsciiClick() {
    if (FImport) FImport->ImporterTexte(static_cast<IActualisable*>(this), false);
}

void TFicheListeUtilisateurs::ActionImportClipBoardExecute() {
    if (FImport) FImport->ImporterTexte(static_cast<IActualisable*>(this), true);
}

void TFicheListeUtilisateurs::ActionImportClipBoardUpdate() {
    bool visible = BtnImportAscii->Visible() && !TSingletonGestionSaisies::EstEnSaisie();
    for (TControl* c = this; visible && c; c = c->Parent()) visible = c->Visible();
    ActionImportClipBoard->SetEnabled(visible);
}

void TFicheListeUtilisateurs::SurMenuPopupListe(TVXPopupMenu* AMenu, TListeSelec* AListe,
                                                const TLignesSelec& ALignes) {
    TMenuItem& racine = AMenu->Items();
    racine.Clear();
    // Each command acts on the rows of the menu; "refresh" follows a True.
    const auto commande = [this, AListe, ALignes](bool (TContenuAffUtilisateur::*AOperation)(
                              TListeSelec*, const TLignesSelec&)) {
        return [this, AListe, ALignes, AOperation](TMenuItem*) {
            if ((FContenu.get()->*AOperation)(AListe, ALignes)) AListe->Actualiser(true);
        };
    };
    const auto toujours = [this, AListe, ALignes](bool (TContenuAffUtilisateur::*AOperation)(
                              TListeSelec*, const TLignesSelec&)) {
        return [this, AListe, ALignes, AOperation](TMenuItem*) {
            (FContenu.get()->*AOperation)(AListe, ALignes);
            AListe->Actualiser(true);
        };
    };
    const auto valeur = [this, AListe](void (TContenuAffUtilisateur::*AOperation)(TListeSelec*)) {
        return [this, AListe, AOperation](TMenuItem*) { (FContenu.get()->*AOperation)(AListe); };
    };

    RefPtr<TMenuItem> modifier = Element(racine, R(EcrListeUtilisateurs_RS_Modifier));
    RefPtr<TMenuItem> familles = Element(*modifier, R(EcrListeUtilisateurs_RS_Familles));
    Element(*familles, R(EcrListeUtilisateurs_RS_ToutesLesFamilles), [this, AListe](TMenuItem*) {
        FContenu->AffecterFamilles(AListe, 0);
        Reconfigurer();
    });
    TBaseXiUTI* base = Base();
    for (const std::uint32_t f : FamillesDeLaBase()) {
        const TypeFamilleBU* famille = base->FamilleBU->Contenu(f);
        if (!famille) continue;
        RefPtr<TMenuItem> item = Element(*familles, famille->Nom, [this, AListe](TMenuItem* AItem) {
            FContenu->AffecterFamilles(AListe, static_cast<std::uint32_t>(AItem->Tag));
            Reconfigurer();
        });
        item->Tag = static_cast<std::intptr_t>(f);
    }
    Element(*modifier, R(EcrListeUtilisateurs_RS_CodePostal),
            valeur(&TContenuAffUtilisateur::AffecterCodePostal));
    Element(*modifier, R(EcrListeUtilisateurs_RS_Ville),
            valeur(&TContenuAffUtilisateur::AffecterVille));
    Element(*modifier, R(EcrListeUtilisateurs_RS_Region),
            valeur(&TContenuAffUtilisateur::AffecterRegion));
    Element(*modifier, R(EcrListeUtilisateurs_RS_Pays),
            valeur(&TContenuAffUtilisateur::AffecterPays));
    RefPtr<TMenuItem> indicatif =
        Element(*modifier, R(EcrListeUtilisateurs_RS_IndicatifTelephonique));
    Element(*indicatif, R(EcrListeUtilisateurs_RS_IndicatifTelFix),
            valeur(&TContenuAffUtilisateur::AffecterIndicatifTelephoneFixe));
    Element(*indicatif, R(EcrListeUtilisateurs_RS_IndicatifTelPor),
            valeur(&TContenuAffUtilisateur::AffecterIndicatifTelephonePortable));
    Element(*modifier, R(EcrListeUtilisateurs_RS_StatutUtilisateur) + u"...",
            commande(&TContenuAffUtilisateur::ModifierStatut));
    const bool motDePasse = std::any_of(ALignes.begin(), ALignes.end(), [AListe](std::int32_t l) {
        return AListe->EstCelluleEditable(ColUtilisateurMotDePasse, l);
    });
    Element(*modifier, R(EcrListeUtilisateurs_RS_MotDePasseAutomatique) + u"...",
            commande(&TContenuAffUtilisateur::GenererMotsDePasse), motDePasse);
    Element(*modifier, R(EcrListeUtilisateurs_RS_MotDePasse) + u"...",
            commande(&TContenuAffUtilisateur::AffecterMotDePasse), motDePasse);
    Element(*modifier, R(EcrListeUtilisateurs_RS_ForcerChangementDeMotDePasse),
            commande(&TContenuAffUtilisateur::ForcerChangementMotDePasse),
            FContenu->PeutForcerChangementMotDePasse(AListe, ALignes));
    Element(*modifier, R(EcrListeUtilisateurs_RS_GenererCodePIN),
            commande(&TContenuAffUtilisateur::GenererNouveauCodePIN));
    Element(*modifier, R(EcrListeUtilisateurs_RS_EffacerIdentifiantsCAS),
            toujours(&TContenuAffUtilisateur::EffacerIdentifiantsCAS));
    Element(*modifier, R(EcrListeUtilisateurs_RS_EffacerIdentifiantsWsFed),
            toujours(&TContenuAffUtilisateur::EffacerIdentifiantsWsFed));
    Element(*modifier, R(EcrListeUtilisateurs_RS_EffacerIdentifiantsSaml),
            toujours(&TContenuAffUtilisateur::EffacerIdentifiantsSaml));
    Element(racine, R(EcrListeUtilisateurs_RS_SupprimerSelection),
            [this, AListe, ALignes](TMenuItem*) {
                if (FContenu->Supprimer(AListe, ALignes)) AListe->Actualiser(true);
            });
}

HRESULT TFicheListeUtilisateurs::QueryInterface(const TGUID& AIid, void** AObjet) {
    if (AIid == IContainerListeSelec::IID || AIid == IInterface::IID) {
        *AObjet = static_cast<IContainerListeSelec*>(this);
        return S_OK;
    }
    if (AIid == IActualisable::IID) {
        *AObjet = static_cast<IActualisable*>(this);
        return S_OK;
    }
    *AObjet = nullptr;
    return E_NOINTERFACE;
}

}  // namespace vx
