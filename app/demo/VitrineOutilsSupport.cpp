/*
 * Shows two developer tools side by side in one window, each built into its zone by its own
 * callback. The viewer on the left reads a small table filled here from a constant array, and the
 * editor on the right works on two option registries. The table and registries live in TDonnees,
 * and both tools are given pointers into it, so they have to be destroyed before it. MontrerFocus
 * comes after construction: it sorts the viewer, selects a row in each list and gives the editor
 * the focus.
 */
#include "app/demo/VitrineOutilsSupport.h"

#include "app/demo/CacheImagesVitrine.h"
#include "app/demo/SectionsVitrine.h"
#include "app/demo/VitrineOutilsSupport.vxd.h"
#include "database/tables/Xi.h"
#include "foundation/time/Calendrier.h"
#include "serialisation/options/OptionsWrapper.h"
#include "support/options/VXFicParametrageVelmont.h"
#include "support/visutable/VXXiOverview.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/lists/XiTableAffListe.h"

namespace vx {

namespace {

constexpr int kMarge = 8;

// The pupils of the viewer: a name, a class and a birth date.
struct TEleve {
    const char16_t* Nom;
    const char16_t* Classe;
    // Passed to EncoderDate in this order: {2014, 3, 12} is 12 March 2014.
    int Annee, Mois, Jour;
    int Absences;
};
// The birth dates are deliberately left unsorted here: 2014 is followed by 2013, then 2014 again,
// so the order seen on screen comes from the list's own sort.
const TEleve kEleves[] = {
    {u"Bernard Adam", u"6e A", 2014, 3, 12, 4}, {u"Durand Léa", u"5e B", 2013, 11, 2, 0},
    {u"Martin Zoé", u"6e A", 2014, 1, 30, 11},  {u"Petit Hugo", u"4e C", 2012, 6, 18, 2},
    {u"Robert Inès", u"5e B", 2013, 9, 7, 9},   {u"Richard Noé", u"3e A", 2011, 12, 24, 0},
    {u"Moreau Jade", u"4e C", 2012, 2, 14, 10}, {u"Simon Louis", u"3e A", 2011, 4, 3, 1},
};

// A registry of the showcase bound by hand.
class TOptionsVitrine : public TOptionsWrapper {
public:
    TOptionsVitrine(const String& ANom, bool AAffichage) : FAffichage(AAffichage) {
        SetNomOptions(ANom);
    }
    // AAffichage, given at construction, decides which keys a registry binds: two display options
    // or three trace options. Each Bind ties a key to a value field and a separate default field,
    // and AMode is handed on unchanged, so one list of bindings serves whichever mode is asked
    // for.
    void BindOptions(TypeModeLiaison AMode) override {
        if (FAffichage) {
            Bind(u"Affichage.LignesAlternees", FAlternees, FAlterneesDef,
                 u"Lignes alternées dans les listes", AMode);
            Bind(u"Affichage.Zoom", FZoom, FZoomDef, u"Zoom des listes en pour cent", AMode);
        } else {
            Bind(u"Traces.Niveau", FNiveau, FNiveauDef, u"Niveau de détail des traces", AMode);
            Bind(u"Traces.Dossier", FDossier, FDossierDef, u"Dossier des fichiers de traces",
                 AMode);
            Bind(u"Traces.Reseau", FReseau, FReseauDef, u"Tracer les échanges réseau", AMode);
        }
    }

private:
    bool FAffichage;
    bool FAlternees = true, FAlterneesDef = true;
    // The zoom, 125 against a default of 100, is the one option whose value differs from its
    // default; the other four start equal to theirs.
    std::int32_t FZoom = 125, FZoomDef = 100;
    std::int32_t FNiveau = 2, FNiveauDef = 2;
    String FDossier = u"/var/log/console", FDossierDef = u"/var/log/console";
    bool FReseau = false, FReseauDef = false;
};

}  // namespace

struct TVitrineOutilsSupport::TDonnees {
    // Null until ConstruireVisualisateur has run, and released with Detruire by the form's
    // destructor.
    TXi<TypeEleveVitrine>* Table = nullptr;
    // Held by value: the editor receives the addresses of both registries, which stay valid until
    // FDonnees is deleted.
    TOptionsVitrine Affichage{u"Options d'affichage", true};
    TOptionsVitrine Traces{u"Options de traces", false};
};

TVitrineOutilsSupport::TVitrineOutilsSupport(TComponent* AOwner)
    : TForm(AOwner), FDonnees(new TDonnees) {
    TWinControl* fiche = HabillerVitrine(*this, u"Vitrine des outils de développement",
                                         u"Table d'affichage et options debug", kLargeur, kHauteur);
    DisposerSectionsEnLigne(*this, fiche, kLargeur, kHauteur,
                            {{u"Contenu de la table xi, trié sur une date",
                              [this](TWinControl* AZone) { ConstruireVisualisateur(AZone); }, 500},
                             {u"Options dynamiques, groupées par registre",
                              [this](TWinControl* AZone) { ConstruireOptions(AZone); }}});
}

// Both tools are created with a null owner, so they are deleted here, and before the data they
// point to. Deleting a null pointer does nothing, so a tool that was not built needs no test.
TVitrineOutilsSupport::~TVitrineOutilsSupport() {
    delete FVisualisateur;
    delete FOptions;
    if (FDonnees->Table) FDonnees->Table->Detruire();
    delete FDonnees;
}

void TVitrineOutilsSupport::ConstruireVisualisateur(TWinControl* AZone) {
    FDonnees->Table = Creer<TXi<TypeEleveVitrine>>();
    for (const TEleve& e : kEleves) {
        TypeEleveVitrine l;
        l.Nom = e.Nom;
        l.Classe = e.Classe;
        l.Naissance = Calendrier::EncoderDate(e.Annee, e.Mois, e.Jour);
        l.Absences = e.Absences;
        FDonnees->Table->Ajouter(l);
    }
    RefPtr<TInterfaceurListe> source = Creer<TInterfaceurListe>(FDonnees->Table);
    FVisualisateur = new TXiOverview(nullptr, TPoint{0, 0}, FDonnees->Table,
                                     RefPtr<IInterfaceurListe>(source.get()), nullptr, false);
    FVisualisateur->SetParent(AZone);
    // The margin is taken on both sides: a zone 500 wide gives a viewer 484 wide, starting at 8.
    FVisualisateur->SetBounds(kMarge, kMarge, AZone->Width() - 2 * kMarge,
                              AZone->Height() - 2 * kMarge);
    FVisualisateur->Show();
}

void TVitrineOutilsSupport::ConstruireOptions(TWinControl* AZone) {
    // The "Défaut" pictures come from the image cache.
    AssurerCacheImagesVitrine();
    FOptions = new TVXFicheParametrageVelmont(nullptr, u"Options dynamiques", true, false);
    // MontrerFocus selects its option by row number, so adding options or registries here can
    // change which one it lands on.
    FOptions->AjouterWrapper(&FDonnees->Traces);
    FOptions->AjouterWrapper(&FDonnees->Affichage);
    FOptions->SetParent(AZone);
    FOptions->SetBounds(kMarge, kMarge, AZone->Width() - 2 * kMarge, AZone->Height() - 2 * kMarge);
    FOptions->Show();
    // Set in a parent, the window is not shown on its own: its rows are
    // built here.
    FOptions->Construire();
}

void TVitrineOutilsSupport::MontrerFocus() {
    if (FVisualisateur) {
        TVXSkinListe* liste = FVisualisateur->ListeValeurs;
        // Sorts through a click on the column's title. The column is found by index, so it depends
        // on the column order of TypeEleveVitrine.
        liste->Grille()->CliquerTitre(FVisualisateur->TableAff().NomColonne(3), 10, 5);
        // Selected after the click, so that the row number counts in the sorted list; the
        // notification follows, once the new selection is in place.
        liste->SelectionnerLigne(3);
        liste->NotifierChangementSelection();
        liste->Grille()->Invalidate();
    }
    if (FOptions) {
        // Builds the rows again, hence before the column widths are fitted and a row is selected.
        FOptions->Construire();
        FOptions->ListeParam->AjusterLargeursColonnes();
        FOptions->ListeParam->SelectionnerLigne(3);
        FOptions->ListeParam->NotifierChangementSelection();
        FOptions->ListeParam->Grille()->SetFocus();
    }
}

}  // namespace vx
