/*
 * Builds the options editor window around FTable, which decides the rows and their order, and
 * ListeParam, which shows them through the callbacks of FSource. User actions change the table or
 * the registries and then go through Actualiser, which recomputes the rows and refreshes the list.
 * Registries must be added before the window is shown, because DoShow builds the rows. With
 * FImmediat set, edits and resets are validated at once; in server mode, saving and deleting only
 * record registry names for the caller. The functions at the end open the window for these uses.
 */
#include "support/options/VXFicParametrageVelmont.h"

#include <algorithm>
#include <iterator>

#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Format.h"
#include "serialisation/options/jeux/TestOptionsParametrables.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/forms/fiches/PositionFenetre.h"
#include "ui/forms/messagesskin/FrameDeSaisieDiverse.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/panneau/InfosLibelle.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/lists/InfosCell.h"
#include "ui/lists/XiTableAffListe.h"
#include "ui/window/controles/Panneau.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx {

namespace {

constexpr char16_t kTitreTest[] = u"Jeux de tests";
constexpr char16_t kNomTest[] = u"Test";

// Nom is the key that ties a list column to its TypeColonneListe: SurTrierColonnes finds the
// sorted column by comparing it.
struct TDescriptionColonne {
    const char16_t* Nom;
    const char16_t* Titre;
    std::int32_t MaxChar;
};
// In the order of TypeColonneListe.
const TDescriptionColonne kColonnes[] = {
    {u"colId", u"", 5},        {u"colProp", u"Identifiant", 250}, {u"colDesc", u"Description", 500},
    {u"colType", u"Type", 15}, {u"colVal", u"Valeur", 100},       {u"colDefault", u"Défaut", 10},
};
// kColonnes is indexed directly by TypeColonneListe, so a missing or extra entry has to stop the
// build.
static_assert(std::size(kColonnes) == kNombreColonnesListe);
constexpr std::int32_t kLargeurColonne = 25;

// The window's face as its registries' value entry.
class TSaisiesFiche : public Implements<TObjetInterfacable, IOptionSaisiesDiverses> {
public:
    explicit TSaisiesFiche(TVXFicheParametrageVelmont* AFiche) : FFiche(AFiche) {}
    // Called by the window's destructor. A registry still holding this object then gets False from
    // SaisirValeur instead of a call into a destroyed window.
    void Oublier() { FFiche = nullptr; }
    bool SaisirValeur(TypeValeurProp& AValeur, const String& ACaption, TObject*,
                      const TypeListe<String>& AListeEnum, std::int32_t AMinEnum) override {
        return FFiche && FFiche->SaisirValeur(AValeur, ACaption, AListeEnum, AMinEnum);
    }

private:
    TVXFicheParametrageVelmont* FFiche;
};

// One class serves all the columns, with FType choosing the cell's content. It holds references to
// the table and the window, so it must not be used after either is gone.
class TInfoColonneOption : public TInfoColonne {
public:
    TInfoColonneOption(TTableAffOptions& ATable, TypeColonneListe AType,
                       TVXFicheParametrageVelmont& AFiche)
        : TInfoColonne(kColonnes[AType].Nom, kColonnes[AType].Titre, kColonnes[AType].Titre, u"",
                       kLargeurColonne, false),
          FTableAffOptions(ATable),
          FType(AType),
          FFiche(AFiche) {
        NombreMaxChar = kColonnes[AType].MaxChar;
        SetEditable(true);
    }

    bool GetInfosCell(std::uint32_t ANumero, TListKlxDrawState& AState,
                      TypeInfosCell& AInfos) override {
        const TypeOption* o = FTableAffOptions.Article(ANumero);
        // Group rows are refused here; their text comes from the GetInfosCumul callback.
        if (!o || !FTableAffOptions.EstOption(ANumero)) return false;
        // Shading by the distance from the group row.
        AState.Exclure(gdAlternate1);
        AState.Exclure(gdAlternate2);
        // Counting from the group makes the shading restart under each one: the first option, at
        // distance 1, takes gdAlternate1 and the second, at distance 2, takes gdAlternate2. Both
        // flags are removed first so that only one remains.
        AState.Inclure(FTableAffOptions.DistanceAuGroupe(ANumero) % 2 ? gdAlternate1
                                                                      : gdAlternate2);
        if (FType == colDefault) {
            AInfos = o->FDefault ? TypeInfosCell::CreateImage(u"CocheVerteAvecCadre", taCenter,
                                                              o->FInfos[colDesc], vaCenter, u"",
                                                              taLeftJustify)
                                 : TypeInfosCell::CreateStd(u"", taLeftJustify, o->FInfos[colDesc]);
            return true;
        }
        // The number shown counts from 1 within its registry, so index 0 reads as 1. Sorting on
        // this column compares the index itself, which avoids placing 10 before 2.
        const String texte = FType == colId ? IntToStr(o->FIdxWrapper + 1) : o->FInfos[FType];
        AInfos = TypeInfosCell::CreateStd(texte, taLeftJustify, o->FInfos[colDesc]);
        // Bold marks a value that differs from its default.
        if (!o->FDefault && FType != colId) AInfos.SetFontStyle({fsBold});
        return true;
    }

    void AppliquerProcedureEdition(std::int32_t, std::int32_t ARow, TypeToucheDeValidation&,
                                   bool& AContinuerEdition) override {
        // Editing in the cell is turned off because EditerOption does the whole change itself.
        AContinuerEdition = false;
        FFiche.EditerOption(
            FTableAffOptions.NumeroDeLigne(ARow - FFiche.ListeParam->FixedRows() + 1), FType);
    }

private:
    TTableAffOptions& FTableAffOptions;
    TypeColonneListe FType;
    TVXFicheParametrageVelmont& FFiche;
};

// The panel owns the button. Top 8 and height 24 leave 8 pixels below it in the 40-pixel panel
// made by NouveauPanneau.
TVXButton* NouveauBouton(TPanel* APanneau, const char16_t* ACaption, int AGauche, int ALargeur,
                         int AResultat, TAnchors AAncres) {
    auto* b = new TVXButton(APanneau);
    b->SetParent(APanneau);
    b->SetBounds(AGauche, 8, ALargeur, 24);
    b->SetAnchors(AAncres);
    b->ModalResult = AResultat;
    b->SetCaption(ACaption);
    return b;
}

// The bounds are set to the parent's width before docking, because the constructor reads the
// panel's ClientWidth straight away to place its right-hand buttons.
TPanel* NouveauPanneau(TWinControl* AParent) {
    auto* p = new TPanel(AParent);
    p->SetParent(AParent);
    p->SetParentColor(true);
    p->SetBounds(0, AParent->ClientHeight() - 40, AParent->ClientWidth(), 40);
    p->SetAlign(alBottom);
    return p;
}

// Keeps each name once, so repeated clicks on a server-mode button do not lengthen the list.
void AjouterNom(std::vector<String>& ANoms, const String& ANom) {
    if (std::find(ANoms.begin(), ANoms.end(), ANom) == ANoms.end()) ANoms.push_back(ANom);
}
// Does nothing when the name is absent.
void RetirerNom(std::vector<String>& ANoms, const String& ANom) {
    ANoms.erase(std::remove(ANoms.begin(), ANoms.end(), ANom), ANoms.end());
}

}  // namespace

// Sets up the window without any row: registries arrive through AjouterWrapper and rows are built
// on showing. The client size is set before the panels because their positions are computed from
// it.
TVXFicheParametrageVelmont::TVXFicheParametrageVelmont(TComponent* AOwner, const String& ATitre,
                                                       bool AAvecExemple, bool AModeServeur)
    : TVXSkinForm(AOwner, ATitre, 1),
      FSource(Creer<TInterfaceurListe>(nullptr)),
      FSaisies(Creer<TSaisiesFiche>(this)),
      FModeServeur(AModeServeur) {
    SetResizeable(true);
    SetMaximiser(true);
    SetConstraints({100, 100, 0, 0});
    KeyPreview = true;
    Position = poOwnerFormCenter;
    DefaultMonitor = dmDesktop;
    SetClientSize(760, 460);

    TPanel* bas = NouveauPanneau(this);
    const int droite = bas->ClientWidth();
    // For a panel 760 wide the button spans 664 to 752, leaving an 8-pixel margin that the right
    // anchor keeps when the window is resized.
    BtnAnnuler = NouveauBouton(bas, u"Annuler", droite - 96, 88, mrCancel, akRight | akTop);
    BtnFermer = NouveauBouton(bas, u"Ok", droite - 192, 88, mrOk, akRight | akTop);
    BtnDemo = NouveauBouton(bas, u"Exemple", 8, 88, mrNone, akLeft | akTop);
    BtnDemo->SetVisible(AAvecExemple);
    BtnDemo->OnClick = [this](TControl*) { Exemple(); };
    // In immediate use the button's ModalResult is mrNone, so the click itself must close the
    // window. In modal use mrOk ends the dialog and this handler does nothing.
    BtnFermer->OnClick = [this](TControl*) {
        if (FImmediat) Close();
    };

    TPanel* actions = NouveauPanneau(this);
    BtnValeursParDefaut = NouveauBouton(actions, u"Réinitialiser les valeurs par defaut [DEPLOYES]",
                                        8, 330, mrNone, akLeft | akTop);
    BtnValeursParDefaut->OnClick = [this](TControl*) { ReinitialiserDeployes(); };
    BtnSave = NouveauBouton(actions, u"Sauvegarder", 346, 120, mrNone, akLeft | akTop);
    BtnSave->Hint = u"Sauvegarder les options";
    BtnSave->ShowHint = true;
    BtnSave->OnClick = [this](TControl*) { Sauvegarder(); };
    BtnDelete = NouveauBouton(actions, u"Supprimer sauvegarde", 474, 160, mrNone, akLeft | akTop);
    BtnDelete->OnClick = [this](TControl*) { SupprimerSauvegarde(); };

    // The list's rows are the table's visible rows; group rows are its
    // cumul lines, which the arrows and the expand-all button expand.
    FSource->ServirLignesPlates([this](std::int32_t L) { return FTable.NumeroDeLigne(L); },
                                [this](std::uint32_t C) { return FTable.LigneDeNumero(C); });
    FSource->Rappels.GetInfosCumul = [this](std::uint32_t N, TypeInfoCumul& AInfos) {
        // Flat mode has no group lines, and an option row is drawn by its columns.
        if (!FTable.ModeArbre() || !FTable.EstGroupe(N)) return false;
        AInfos = TypeInfoCumul::CreateLigneSeule(FTable.Article(N)->FEstDeploye, dcLigne);
        AInfos.Texte = FTable.Article(N)->FInfos[colDesc];
        return true;
    };
    FSource->Rappels.ModifierDeploiement = [this](std::uint32_t N, bool ADeployer, bool&,
                                                  TNumerosXi&) {
        if (!FTable.EstGroupe(N)) return false;
        FTable.Deployer(N, ADeployer);
        // The number of lines changes with the expansion, so the list has to be resized as well as
        // redrawn.
        Actualiser();
        return true;
    };
    FSource->Rappels.ModifierDeploiementTous = [this](bool ADeployer, bool&, TNumerosXi&) {
        DeployerTous(ADeployer);
        return true;
    };
    FSource->Rappels.EstToutDeploye = [this] { return FTable.EstToutDeploye(); };

    ListeParam = new TVXSkinListe(this);
    ListeParam->SetParent(this);
    ListeParam->SetAlign(alClient);
    ListeParam->SetFixedCols(0);
    ListeParam->SetKlxOptions({AvecMultiSelec});
    TListOptions options = ListeParam->Options();
    options.Inclure(goColSizing);
    ListeParam->SetOptions(options);
    ListeParam->SetEditable(true);
    // Columns are added in enum order, so a column's position equals its TypeColonneListe value.
    for (std::size_t c = 0; c < kNombreColonnesListe; ++c)
        ListeParam->AjouterColonne(
            std::make_unique<TInfoColonneOption>(FTable, static_cast<TypeColonneListe>(c), *this));
    ListeParam->SetInterfaceur(RefPtr<IInterfaceurListe>(FSource.get()));
    ListeParam->SetNombreTris(1);
    ListeParam->SetNomColonneTri(1, kColonnes[colProp].Nom);
    // The table keeps its own sort column, colId by default. It must match the one just given to
    // the list, or the first display would be sorted differently from what the list holds.
    FTable.SetColonneTri(colProp);
    ListeParam->SetNombreNiveaux(1);
    ListeParam->SetAvecBoutonDeploiement(true);
    ListeParam->SetAvecBoutonRecherche(true);
    ListeParam->SurTrierColonnes = [this](TComponent*, TypeTrisChanges) { SurTrierColonnes(); };
    ListeParam->SurAfficherInfos = [this](TControl*) { AfficherInfos(); };
    // Only option rows can be selected, which keeps groups out of the selection count and of the
    // default-value command.
    ListeParam->SurRequeteSelection = [this](TComponent*, TListCoord ACellule) {
        return FTable.EstOption(FTable.NumeroDeLigne(ACellule.Y - ListeParam->FixedRows() + 1));
    };
    ListeParam->OnBoutonNiveauClick = [this](TControl*) { BasculerModeArbre(); };
    ListeParam->OnBoutonDeploiementClick = [this](TControl*) {
        DeployerTous(!FTable.EstToutDeploye());
    };

    PopUpListe = Creer<TVXPopupMenu>();
    CmdValeurParDefaut = NouvelElementMenu(
        u"Valeur par défaut", [this](TMenuItem*) { ValeurParDefautSelection(); },
        u"CmdValeurParDefaut");
    PopUpListe->Items().Add(CmdValeurParDefaut);
    ListeParam->SetPopupMenuListe(PopUpListe.get());
}

// Cuts the links that lead back to this window. Registries added without ownership must still be
// alive here, since the loop calls each of them.
TVXFicheParametrageVelmont::~TVXFicheParametrageVelmont() {
    static_cast<TSaisiesFiche*>(FSaisies.get())->Oublier();
    for (TOptionsWrapper* w : FWrappers)
        if (w->OptionSaisiesDiverses() == FSaisies) w->SetOptionSaisiesDiverses(nullptr);
    // The list must let go of the menu and of FSource, whose callbacks capture this window.
    ListeParam->SetPopupMenuListe(nullptr);
    ListeParam->SetInterfaceur(nullptr);
}

// With AProprietaire the window takes over the pointer; otherwise the registry stays the caller's
// and must outlive the window. The registry asks for values through FSaisies from now on.
void TVXFicheParametrageVelmont::AjouterWrapper(TOptionsWrapper* AWrapper, bool AProprietaire) {
    AWrapper->SetOptionSaisiesDiverses(FSaisies);
    FWrappers.push_back(AWrapper);
    if (AProprietaire) FPossedes.emplace_back(AWrapper);
}

void TVXFicheParametrageVelmont::Construire() {
    FTable.Construire(FWrappers);
    Actualiser();
}

// Common end of the actions that change rows. Recalculer comes first because resets, text
// refreshes and sort changes do not run it, and the line count and labels are read from its
// result.
void TVXFicheParametrageVelmont::Actualiser() {
    FTable.Recalculer();
    ListeParam->SetNombreLignes(FTable.NombreLignes(), 0, 0);
    // Option numbers restart in each registry, so they tell rows apart only under their group; the
    // column is hidden in flat mode.
    ListeParam->SetColonneVisibleParNom(kColonnes[colId].Nom, FTable.ModeArbre());
    ListeParam->AjusterLargeursColonnes();
    ListeParam->Invalidate();
    AfficherInfos();
}

// The rows are built here, so a registry added after showing stays out of the list until
// Construire runs again. Each showing starts in tree mode with the groups expanded.
void TVXFicheParametrageVelmont::DoShow() {
    RestaurerPosition(*this, {}, u"", kModeTailleFiche);
    Construire();
    TVXSkinForm::DoShow();
}

void TVXFicheParametrageVelmont::DoClose(TCloseAction& AAction) {
    SauvegarderPosition(*this, {}, u"");
    TVXSkinForm::DoClose(AAction);
    // Set after the inherited call so that this choice wins. The window shown by
    // OuvrirOptionsDynamiques has no owner object to delete it and is freed on closing; modal
    // windows are held by a unique_ptr and must not be.
    if (FImmediat) AAction = caFree;
}

void TVXFicheParametrageVelmont::Valider() {
    for (TOptionsWrapper* w : FWrappers) w->Valider();
}

bool TVXFicheParametrageVelmont::SaisirValeur(TypeValeurProp& AValeur, const String& ACaption,
                                              const TypeListe<String>& AListeEnum,
                                              std::int32_t AMinEnum) {
    return SaisirValeurProp(AValeur, ACaption, this, AListeEnum.Items(), AMinEnum);
}

// A click in the default column resets the option; any other column opens the registry's dialog.
// The reference to the row stays valid throughout because nothing here adds rows to the table.
void TVXFicheParametrageVelmont::EditerOption(std::uint32_t ANumero, TypeColonneListe AColonne) {
    if (!FTable.EstOption(ANumero)) return;
    const TypeOption& o = *FTable.Article(ANumero);
    if (AColonne == colDefault) {
        // RemettreDefaut stands first in the condition so that the reset happens even when
        // FImmediat is off.
        if (FTable.RemettreDefaut(ANumero) && FImmediat) o.FWrapper->Valider();
    } else {
        // The registry's dialog changes its values only when confirmed.
        if (o.FWrapper->EditerOptionNumero(o.FIdxWrapper, nullptr) && FImmediat)
            o.FWrapper->Valider();
        // Read again even after a cancelled dialog, which then yields the same texts.
        FTable.RafraichirTextes(ANumero);
    }
    Actualiser();
}

// Lines are turned into numbers one by one, so the order must not move during the loop.
// RemettreDefaut does not reorder, and Actualiser waits until the end; a line that is not an
// option is ignored.
void TVXFicheParametrageVelmont::ValeurParDefautSelection() {
    for (std::int32_t i = 1; i <= ListeParam->GetNombreSelections(); ++i)
        FTable.RemettreDefaut(
            FTable.NumeroDeLigne(static_cast<std::int32_t>(ListeParam->GetLigneSelectionnee(i))));
    if (FImmediat) Valider();
    Actualiser();
}

// Works on the options on display: in tree mode those of expanded groups, in flat mode every
// option.
void TVXFicheParametrageVelmont::ReinitialiserDeployes() {
    FTable.RemettreDefautsVisibles();
    if (FImmediat) Valider();
    Actualiser();
}

// In server mode nothing is written: a name moves from the delete list to the save list, so it
// stands in one of them only and the last button pressed wins. Otherwise each registry writes its
// file.
void TVXFicheParametrageVelmont::Sauvegarder() {
    for (TOptionsWrapper* w : FWrappers) {
        if (FModeServeur) {
            RetirerNom(FNomsASupprimer, w->NomOptions());
            AjouterNom(FNomsASauver, w->NomOptions());
        } else {
            w->ToFile();
        }
    }
}

// Mirror of Sauvegarder: a save recorded earlier for the same name is withdrawn.
void TVXFicheParametrageVelmont::SupprimerSauvegarde() {
    for (TOptionsWrapper* w : FWrappers) {
        if (FModeServeur) {
            RetirerNom(FNomsASauver, w->NomOptions());
            AjouterNom(FNomsASupprimer, w->NomOptions());
        } else {
            w->DeleteFile();
        }
    }
}

void TVXFicheParametrageVelmont::BasculerModeArbre() {
    // Returning to the tree expands all groups only if all were expanded before. With two of three
    // expanded, going flat and back leaves the three collapsed, since a single state is applied to
    // every group.
    FTable.SetModeArbre(!FTable.ModeArbre(), FTable.EstToutDeploye());
    ListeParam->GetLibelleExtraction()->SetVisible(FTable.ModeArbre());
    Actualiser();
}

void TVXFicheParametrageVelmont::DeployerTous(bool ADeployer) {
    FTable.DeployerTous(ADeployer);
    Actualiser();
}

void TVXFicheParametrageVelmont::SurTrierColonnes() {
    const String nom = ListeParam->GetNomColonneTri(1);
    // If no name matches, the table keeps its previous sort column.
    for (std::size_t c = 0; c < kNombreColonnesListe; ++c)
        if (nom == kColonnes[c].Nom) FTable.SetColonneTri(static_cast<TypeColonneListe>(c));
    // Entry 0 is the direction of sort 1, the only sort the list allows. SetSigneTri reduces it to
    // -1 or 1.
    FTable.SetSigneTri(FSource->GetSensTri()[0]);
    Actualiser();
}

// In tree mode one label names the group of the first line in view, which helps once the group row
// has scrolled away. The other shows selected over total: 2 selected among 6 options reads "2 /
// 6", collapsed groups included in tree mode.
void TVXFicheParametrageVelmont::AfficherInfos() {
    if (FTable.ModeArbre()) {
        // The maximum keeps the line at 1 or more. With an empty list the lookup gives 0, GroupeDe
        // gives 0 too, and the caption is emptied.
        const std::uint32_t premier = FTable.NumeroDeLigne(
            std::max(1, ListeParam->GetTopRow() - ListeParam->FixedRows() + 1));
        const std::uint32_t groupe = FTable.GroupeDe(premier);
        ListeParam->GetLibelleExtraction()->SetCaption(
            groupe ? FTable.Article(groupe)->FInfos[colDesc] : String());
    }
    ListeParam->GetLibelleSelection()->SetCaption(
        Format(u"%d / %d", {ListeParam->GetNombreSelections(), FTable.NombreOptions()}));
}

// Opens a second, modal window on a test registry local to this call, without the example button.
// The registry outlives that window, which is destroyed before EditerOptionsTest returns.
void TVXFicheParametrageVelmont::Exemple() {
    std::unique_ptr<TOptionsWrapper> test = std::make_unique<TOptionsWrapperTest>();
    test->SetNomOptions(kNomTest);
    test->Initialiser();
    if (EditerOptionsTest(*test, kTitreTest, false) == mrOk) test->Valider();
}

TVXFicheParametrageVelmont* CreerFicheParametrage(const String& ATitre, bool AAvecExemple,
                                                  bool AModeServeur) {
    return new TVXFicheParametrageVelmont(FormePrincipale(), ATitre, AAvecExemple, AModeServeur);
}

// Opens the window non-modally and takes ownership of the registries. The returned pointer is
// valid only until the window closes, since DoClose then asks for it to be freed.
TVXFicheParametrageVelmont* OuvrirOptionsDynamiques(
    std::vector<std::unique_ptr<TOptionsWrapper>> AWrappers, const String& ATitre,
    bool AAvecExemple) {
    TVXFicheParametrageVelmont* fiche = CreerFicheParametrage(ATitre, AAvecExemple, false);
    for (auto& w : AWrappers) fiche->AjouterWrapper(w.release(), true);
    fiche->BtnAnnuler->SetVisible(false);
    fiche->BtnFermer->SetCaption(u"Fermer");
    fiche->BtnFermer->ModalResult = mrNone;
    // Must precede Show, so that the close button and DoClose already act in immediate mode for
    // the user's first click.
    fiche->SetImmediat(true);
    fiche->Show();
    return fiche;
}

// The registries stay the caller's. Both name lists are emptied first, so a cancelled dialog
// returns False with nothing to save or delete, even if its buttons had been pressed.
bool EditerOptionsServeur(const std::vector<TOptionsWrapper*>& AWrappers, const String& ATitre,
                          std::vector<String>& ANomsASauver, std::vector<String>& ANomsASupprimer) {
    ANomsASauver.clear();
    ANomsASupprimer.clear();
    std::unique_ptr<TVXFicheParametrageVelmont> fiche(CreerFicheParametrage(ATitre, false, true));
    for (TOptionsWrapper* w : AWrappers) fiche->AjouterWrapper(w);
    if (fiche->ShowModal() != mrOk) return false;
    // Copied while the window still exists; the unique_ptr destroys it on return.
    ANomsASauver = fiche->NomsASauver();
    ANomsASupprimer = fiche->NomsASupprimer();
    return true;
}

// Validation is left to the caller, as Exemple does when the result is mrOk.
TModalResult EditerOptionsTest(TOptionsWrapper& AWrapper, const String& ATitre, bool AAvecExemple) {
    std::unique_ptr<TVXFicheParametrageVelmont> fiche(
        CreerFicheParametrage(ATitre, AAvecExemple, false));
    fiche->AjouterWrapper(&AWrapper);
    // Loading comes before ShowModal because showing builds the rows and reads the values into
    // their texts.
    AWrapper.FromFile(u"");
    return fiche->ShowModal();
}

}  // namespace vx
