/*
 * Lists the temporary support accesses in a sortable grid and lets the user mark some as deleted.
 * Rows have two identities: the grid asks by position, FSource translates positions to keys
 * through FTable, and the columns read their cells by key. DoShow loads the table from the
 * manager, and Actualiser brings the grid and buttons in line after a load or a deletion.
 * Deletions stay in FTable until Appliquer hands the table back to the manager, so the manager
 * must be set before the window shows.
 */
#include "console/dialogues/FicheListeTokenSAV.h"

#include <iterator>
#include <vector>

#include "foundation/time/DateFormat.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/forms/fiches/PositionFenetre.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/lists/InfosCell.h"
#include "ui/lists/XiTableAffListe.h"
#include "ui/window/controles/Panneau.h"

namespace vx {

namespace {

constexpr int kLargeurColonneChar = 25;
constexpr int kMaxCharColonne = 125;

// A column showing one field of the access of each row's key.
class TColonneTokenSAV : public TInfoColonne {
public:
    TColonneTokenSAV(const TTableAffTokenSAV& ATable, std::int32_t AChamp, const String& ANom,
                     const String& ATitre)
        : TInfoColonne(ANom, ATitre, ATitre, u"", kLargeurColonneChar, false),
          FTable(ATable),
          FChamp(AChamp) {
        NombreMaxChar = kMaxCharColonne;
    }

    // ANumero is the row's key, not its position. A key the table doesn't know gives false and
    // leaves AInfos untouched.
    bool GetInfosCell(std::uint32_t ANumero, TListKlxDrawState&, TypeInfosCell& AInfos) override {
        const TypeTokenSAV* t = FTable.Ligne(ANumero);
        if (!t) return false;
        AInfos = TypeInfosCell::CreateStd(Texte(*t), taLeftJustify, u"");
        return true;
    }

    // A null from ChampTexte means the field isn't held as text; the end of validity is then
    // written instead, with a four-digit year.
    String Texte(const TypeTokenSAV& AToken) const {
        if (const String* texte = TTableAffTokenSAV::ChampTexte(AToken, FChamp)) return *texte;
        return DateFormat::DateEnChaine(AToken.DateFinValidite, DateFormat::kAnnee4Chiffres);
    }

private:
    const TTableAffTokenSAV& FTable;
    std::int32_t FChamp;
};

// The columns, in the table's column order: name and long title.
struct TDescriptionColonne {
    const char16_t* Nom;
    const ChaineRessource& Titre;
};
// An index here is also the FChamp of the column and the number given to SetColonneTri, so the
// order must match the table's own.
const TDescriptionColonne kColonnes[] = {
    {u"colGenre", FicheListeTokenSAV_RS_Genre},
    {u"colNom", FicheListeTokenSAV_RS_Nom},
    {u"colPrenom", FicheListeTokenSAV_RS_Prenom},
    {u"colValidite", FicheListeTokenSAV_RS_Validite},
};
// Validity must stay the last column: four entries need kColonneValidite to be 3. An entry added
// here alone stops the build.
static_assert(std::size(kColonnes) == TTableAffTokenSAV::kColonneValidite + 1);

}  // namespace

TFicheListeTokenSAV::TFicheListeTokenSAV(TComponent* AOwner)
    : TVXSkinForm(AOwner, ChargerChaineRessource(FicheListeTokenSAV_RS_Titre), 1),
      FSource(Creer<TInterfaceurListe>(nullptr)) {
    // The saved placement (or the default one, centred) is set when the
    // window shows; a centred form would be moved back to the middle right
    // after. Without a registry nothing is restored and the window centres.
    SetPosition(Registre() ? poDesigned : poScreenCenter);
    SetClientSize(560, 320);

    TPanel* bandeau = CreerBandeauBoutons(this);
    BtnAnnuler = AjouterBouton(bandeau, ChargerChaineRessource(FichesConsole_RS_Annuler), mrCancel);
    BtnAnnuler->Cancel = true;
    BtnValider = AjouterBouton(bandeau, ChargerChaineRessource(FichesConsole_RS_Valider), mrOk);
    BtnValider->Default = true;

    // The rows the grid asks for are the table's visible rows in order.
    FSource->ServirLignesPlates([this](std::int32_t ALigne) { return FTable.CleDeLigne(ALigne); },
                                [this](std::uint32_t ACle) { return FTable.LigneDeCle(ACle); });

    ListeTokenSAV = new TVXSkinListe(this);
    ListeTokenSAV->SetParent(this);
    ListeTokenSAV->SetAlign(alClient);
    ListeTokenSAV->SetKlxOptions({AvecMultiSelec});
    ListeTokenSAV->SetFixedCols(0);
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(std::size(kColonnes)); ++i)
        ListeTokenSAV->AjouterColonne(std::make_unique<TColonneTokenSAV>(
            FTable, i, kColonnes[i].Nom, ChargerChaineRessource(kColonnes[i].Titre)));
    ListeTokenSAV->SetInterfaceur(RefPtr<IInterfaceurListe>(FSource.get()));
    ListeTokenSAV->SetNombreTris(1);
    ListeTokenSAV->SetNomColonneTri(1, kColonnes[TTableAffTokenSAV::kColonneValidite].Nom);
    ListeTokenSAV->SurTrierColonnes = [this](TComponent*, TypeTrisChanges) { SurTrierColonnes(); };

    ActionSupprimerSelection =
        Creer<TAction>(String(ChargerChaineRessource(FicheListeTokenSAV_RS_SupprimerSelection)));
    ActionSupprimerSelection->OnExecute = [this](TAction*) { SupprimerSelection(); };
    FMenu = Creer<TVXPopupMenu>();
    RefPtr<TMenuItem> item = NouvelElementMenu(ActionSupprimerSelection->GetCaption());
    item->SetAction(ActionSupprimerSelection);
    FMenu->Items().Add(item);
    ListeTokenSAV->SetPopupMenuListe(FMenu.get());
    SetActiveControl(BtnValider);
}

TFicheListeTokenSAV::~TFicheListeTokenSAV() {
    // The grid lets go of the source and menu before they go.
    ListeTokenSAV->SetPopupMenuListe(nullptr);
    ListeTokenSAV->SetInterfaceur(nullptr);
}

void TFicheListeTokenSAV::Afficher(TComponent* AOwner) {
    RefPtr<IGestionnaireListeTokenSAV> gestionnaire;
    if (!TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(gestionnaire) ||
        !gestionnaire)
        return;
    std::unique_ptr<TFicheListeTokenSAV> fiche(CreerVXForm<TFicheListeTokenSAV>(AOwner));
    fiche->SetGestionnaire(gestionnaire);
    // With a result other than mrOk the form is freed with its marks and the manager is not told
    // of them.
    if (fiche->ShowModal() == mrOk) fiche->Appliquer();
}

void TFicheListeTokenSAV::SetGestionnaire(RefPtr<IGestionnaireListeTokenSAV> AGestionnaire) {
    FGestionnaire = std::move(AGestionnaire);
}

void TFicheListeTokenSAV::Appliquer() {
    if (FGestionnaire) FGestionnaire->AppliquerModifications(FTable.Table());
}

void TFicheListeTokenSAV::Charger() {
    // Emptied first, so a second load can't add to the rows of the first. The counters are reset
    // after the fill and before Actualiser reads the number of deleted rows.
    FTable.Table().clear();
    if (FGestionnaire) FGestionnaire->RemplirListe(FTable.Table());
    FTable.RemettreCompteurs();
    Actualiser();
}

void TFicheListeTokenSAV::Actualiser() {
    // Sorted before the grid gets the row count, because the grid then asks for rows by position.
    FTable.Trier();
    ListeTokenSAV->SetNombreLignes(FTable.NombreLignes(), 0, 0);
    ListeTokenSAV->AjusterLargeursColonnes();
    ListeTokenSAV->Invalidate();
    BtnAnnuler->SetEnabled(FTable.NombreSupprimes() > 0);
}

void TFicheListeTokenSAV::SupprimerSelection() {
    std::vector<std::uint32_t> cles;
    for (std::int32_t i = 1; i <= ListeTokenSAV->GetNombreSelections(); ++i)
        cles.push_back(
            FTable.CleDeLigne(static_cast<std::int32_t>(ListeTokenSAV->GetLigneSelectionnee(i))));
    FTable.Supprimer(cles);
    ListeTokenSAV->ViderSelection();
    Actualiser();
}

void TFicheListeTokenSAV::SurTrierColonnes() {
    const String nom = ListeTokenSAV->GetNomColonneTri(1);
    // The grid names its sort column while the table numbers it, so the name is looked up here. A
    // name that matches no column leaves the table's sort column as it was.
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(std::size(kColonnes)); ++i)
        if (nom == kColonnes[i].Nom) FTable.SetColonneTri(i);
    // Entry 0 is the direction of the first sort level, the one GetNomColonneTri counts as 1.
    FTable.SetSens(FSource->GetSensTri()[0]);
    FTable.Trier();
}

void TFicheListeTokenSAV::DoShow() {
    // The placement comes back before the rows are loaded, so the column widths are adjusted in
    // the restored window.
    RestaurerPosition(*this, {}, u"", kModeTailleFiche);
    Charger();
    TVXSkinForm::DoShow();
}

void TFicheListeTokenSAV::DoClose(TCloseAction& AAction) {
    // Saved whatever the modal result, so a cancelled window keeps its new placement too.
    SauvegarderPosition(*this, {}, u"");
    TVXSkinForm::DoClose(AAction);
}

}  // namespace vx
