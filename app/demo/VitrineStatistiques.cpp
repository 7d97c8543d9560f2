/*
 * Shows a list of ten pupils beside the statistics window that the list opens, set inside the
 * showcase instead of floating. The list asks a global factory for that window; the showcase
 * installs its own there if the place is free, and the factory remembers the window it made so
 * that it can be moved into the right-hand zone. Some cells are then selected to give the
 * statistics something to work on. The list section has to be built before the statistics one, and
 * the destructor undoes the links.
 */
#include "app/demo/VitrineStatistiques.h"

#include <array>
#include <memory>

#include "app/demo/SectionsVitrine.h"
#include "app/demo/SourcePlateVitrine.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/lists/I_GenerationStatistiquesListe.h"
#include "ui/lists/XiTableAffListe.h"
#include "ui/listviews/statistiques/SkinListeStats.h"

namespace vx {

namespace {

constexpr int kMarge = 8;

struct TEleve {
    const char16_t* Nom;
    const char16_t* Ville;
    double Moyenne;
    double Absences;
};
constexpr std::array<TEleve, 10> kEleves{{
    {u"Arnaud", u"Lyon", 12.5, 2},
    {u"Bérénice", u"Villeurbanne", 15, 0},
    {u"Claire", u"Lyon", 9.75, 6},
    {u"Damien", u"Bron", 11, 1},
    {u"Élodie", u"Lyon", 16.25, 0},
    {u"Fabrice", u"Villeurbanne", 8.5, 9},
    {u"Gaëlle", u"Vénissieux", 13, 3},
    {u"Hugo", u"Lyon", 10.5, 4},
    {u"Inès", u"Bron", 14.75, 1},
    {u"Jules", u"Villeurbanne", 12, 2},
}};

// A column of the pupils' list.
class TColonneEleve : public TInfoColonne {
public:
    using TCellule = TypeInfosCell (*)(const TEleve&);
    // A column differs from the next only by its titles and by the function that makes a cell from
    // a pupil.
    TColonneEleve(const char16_t* ANom, const char16_t* ATitre, TCellule ACellule)
        : TInfoColonne(ANom, 80, u""), FCellule(ACellule) {
        TitreCourt = TitreLong = ATitre;
    }
    // Keys count from 1, the table from 0: key 1 gives Arnaud, key 10 Jules. For 0 or 11 it
    // returns false and leaves AInfos as it was.
    bool GetInfosCell(std::uint32_t ACle, TListKlxDrawState&, TypeInfosCell& AInfos) override {
        if (ACle == 0 || ACle > kEleves.size()) return false;
        AInfos = FCellule(kEleves[ACle - 1]);
        return true;
    }

private:
    // A plain function pointer: the lambdas passed to it must capture nothing.
    TCellule FCellule;
};

// The window the list asks for: the showcase's own, set in its zone.
class TFabriqueVitrine : public Implements<TObjetInterfacable, IInstanciateurStatistiquesListe> {
public:
    explicit TFabriqueVitrine(TComponent* AProprietaire) : FProprietaire(AProprietaire) {}
    // Ignores the widget it is given and makes the showcase the owner of the window. The pointer
    // is also kept in Fenetre, since the caller only receives the interface.
    RefPtr<IFicheStats> CreerFicheStats(QWidget*,
                                        const RefPtr<IDataSourceListe>& ASource) override {
        Fenetre = CreerVXForm<TFormSkinListeStats>(FProprietaire, ASource);
        return RefPtr<IFicheStats>(Fenetre);
    }
    TFormSkinListeStats* Fenetre = nullptr;

private:
    TComponent* FProprietaire;
};

}  // namespace

TVitrineStatistiques::TVitrineStatistiques(TComponent* AOwner) : TForm(AOwner) {
    TWinControl* fiche =
        HabillerVitrine(*this, u"Vitrine des statistiques de liste",
                        u"Tableur et statistiques d'une liste d'élèves", kLargeur, kHauteur);
    DisposerSectionsEnLigne(
        *this, fiche, kLargeur, kHauteur,
        {{u"La liste en mode tableur", [this](TWinControl* AZone) { ConstruireListe(AZone); }, 440},
         {u"Sa fenêtre de statistiques",
          [this](TWinControl* AZone) { ConstruireStatistiques(AZone); }}});
}

// Closes the statistics and detaches the source while the list is still alive, that is before the
// base class destroys the controls.
TVitrineStatistiques::~TVitrineStatistiques() {
    if (FListe) {
        FListe->FermerStatistiques();
        FListe->SetInterfaceur(nullptr);
    }
    // Cleared only if it is still this showcase's factory, so that one set by others stays. Left
    // in place, ours would keep a pointer to a destroyed form.
    if (FFabrique && InstanciateurStatsGlobal() == FFabrique) InstanciateurStatsGlobal() = nullptr;
}

void TVitrineStatistiques::ConstruireListe(TWinControl* AZone) {
    FListe = new TVXSkinListe(this);
    FListe->SetParent(AZone);
    FListe->SetBounds(kMarge, kMarge, AZone->Width() - 2 * kMarge, AZone->Height() - 2 * kMarge);
    FListe->AjouterColonne(std::make_unique<TColonneEleve>(u"Nom", u"Élève", [](const TEleve& E) {
        return TypeInfosCell::CreateStd(E.Nom, taLeftJustify, u"");
    }));
    FListe->AjouterColonne(std::make_unique<TColonneEleve>(u"Ville", u"Ville", [](const TEleve& E) {
        return TypeInfosCell::CreateStd(E.Ville, taLeftJustify, u"");
    }));
    // The last two columns are made as numbers, unlike the names and towns, which are text; the
    // statistics selection below counts on them being third and fourth.
    FListe->AjouterColonne(std::make_unique<TColonneEleve>(
        u"Moyenne", u"Moyenne",
        [](const TEleve& E) { return TypeInfosCell::CreateNombre(E.Moyenne, 2); }));
    FListe->AjouterColonne(std::make_unique<TColonneEleve>(
        u"Absences", u"Absences",
        [](const TEleve& E) { return TypeInfosCell::CreateNombre(E.Absences, 0); }));
    FSource = CreerSourcePlateVitrine(static_cast<std::uint32_t>(kEleves.size()));
    FListe->SetInterfaceur(FSource);
    FListe->SetNombreLignes(static_cast<std::int32_t>(kEleves.size()), 0, 0);
    // Without fixed columns, grid columns follow the order of addition: Nom 0, Ville 1, Moyenne 2,
    // Absences 3.
    FListe->SetFixedCols(0);
}

void TVitrineStatistiques::ConstruireStatistiques(TWinControl* AZone) {
    FZoneStatistiques = AZone;
    RefPtr<TFabriqueVitrine> fabrique = Creer<TFabriqueVitrine>(this);
    // A factory already installed is respected: FFabrique then stays null, differs from the global
    // one at the test below, and the zone is left empty.
    if (!InstanciateurStatsGlobal()) {
        FFabrique = RefPtr<IInstanciateurStatistiquesListe>(fabrique.get());
        InstanciateurStatsGlobal() = FFabrique;
    }
    if (!FListe || InstanciateurStatsGlobal() != FFabrique) return;
    FListe->OuvrirStatistiques();
    // Read only now: the factory fills it while the list opens its statistics, and it stays null
    // if no window was asked for.
    FFenetre = fabrique->Fenetre;
    if (!FFenetre) return;
    // Set in the showcase: the list placed it beside itself on the screen.
    FFenetre->SetParent(AZone);
    FFenetre->SetBounds(kMarge, kMarge, AZone->Width() - 2 * kMarge, AZone->Height() - 2 * kMarge);
    FFenetre->Show();

    // Moyenne and Absences of the second to seventh pupils.
    TVelmontListe& grille = *FListe->Grille();
    TVelmontListe::TGridCellsSelection cellules;
    // Rows count from 0 after the fixed ones, so r = 1 is Bérénice and r = 6 Gaëlle. With two
    // columns, that makes 12 cells; the six averages add up to 73.5, a mean of 12.25, and the
    // absences to 19.
    for (std::int32_t r = 1; r <= 6; ++r)
        for (std::int32_t c = 2; c <= 3; ++c) cellules.push_back({c, grille.FixedRows() + r});
    grille.SetCellulesSelectionnees(cellules);
    // The selection was made by code, so its change is announced by hand, once the cells are in
    // place.
    grille.NotifierSelectionTableur();
}

void TVitrineStatistiques::MontrerFocus() {
    if (FListe) FListe->Grille()->SetFocus();
}

}  // namespace vx
