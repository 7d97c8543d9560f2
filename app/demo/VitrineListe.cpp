#include "app/demo/VitrineListe.h"

#include <array>
#include <memory>

#include "app/demo/ColonneVitrine.h"
#include "app/demo/SectionsVitrine.h"
#include "app/demo/SourcePlateVitrine.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/lists/XiTableAffListe.h"

namespace vx {

namespace {

constexpr int kLargeur = 640;
constexpr int kHauteur = 300;
constexpr int kHauteurTitre = 22;
constexpr int kMarge = 12;

// The pupils the list shows: row n is key n.
struct TEleve {
    const char16_t* Nom;
    const char16_t* Prenom;
    const char16_t* Classe;
    const char16_t* Ville;
};

constexpr std::array<TEleve, 6> kEleves{{
    {u"Martin", u"Anne", u"CM2", u"Besançon"},
    {u"Lefèvre", u"Hélène", u"CM1", u"Saint-Étienne"},
    {u"Durand", u"Jérôme", u"CE2", u"Orléans"},
    {u"Rousseau", u"Françoise", u"CM2", u"Nîmes"},
    {u"Bérard", u"Noël", u"CE1", u"Château-Thierry"},
    {u"Garçon", u"Zoé", u"CM1", u"Sète"},
}};

// The keys shown selected.
constexpr std::array<std::uint32_t, 3> kSelection{2, 3, 5};

}  // namespace

TVitrineListe::TVitrineListe(TComponent* AOwner) : TForm(AOwner) {
    TWinControl* fiche = HabillerVitrine(
        *this, u"Vitrine d'une liste liée à sa source",
        u"Liste : une source de données, trois lignes sélectionnées et la ligne de création",
        kLargeur, kHauteur);

    const int haut = kHauteurTitre + 8;
    const int largeur = kLargeur - 2 * kMarge;
    auto* legende = new TVXLabel(this);
    legende->SetParent(fiche);
    legende->SetBounds(kMarge, haut, largeur, 16);
    legende->SetCaption(u"Élèves inscrits : trois d'entre eux sont sélectionnés");

    FListe = new TVXCustomSkinListe(this);
    FListe->SetParent(fiche);
    const int hauteur = kHauteur - haut - 20 - 2 * kMarge - 20;
    FListe->SetBounds(kMarge, haut + 20, largeur, hauteur);
    TVelmontListe& grille = *FListe->Grille();
    grille.SetBounds(0, 0, largeur, hauteur);
    // The numbers' column is the title column: its title cell is the
    // corner, where the panel's export button stands.
    AjouterColonnesVitrine<TEleve>(
        grille, kEleves,
        {{u"N°", 44, taRightJustify,
          [](const TEleve&, std::uint32_t ANumero) {
              return String(u"") + char16_t(u'0' + ANumero);
          }},
         {u"Nom", 130, taLeftJustify,
          [](const TEleve& AEleve, std::uint32_t) -> String { return AEleve.Nom; }},
         {u"Prénom", 130, taLeftJustify,
          [](const TEleve& AEleve, std::uint32_t) -> String { return AEleve.Prenom; }},
         {u"Classe", 80, taCenter,
          [](const TEleve& AEleve, std::uint32_t) -> String { return AEleve.Classe; }},
         {u"Ville", 190, taLeftJustify,
          [](const TEleve& AEleve, std::uint32_t) -> String { return AEleve.Ville; }}});
    grille.SetKlxOptions(grille.KlxOptions() + TKlxOptions{AvecMultiSelec, AvecCreation});
    grille.SetLibellesCreation(u"Nouvel élément", u"Créer un nouvel élément");

    FSource = CreerSourcePlateVitrine(kEleves.size());
    grille.SetInterfaceur(FSource);
    // The title row, then the creation row.
    grille.SetRowCount(2 + static_cast<std::int32_t>(kEleves.size()));
    grille.SetFixedRows(2);
    // Selected as a screen does it, by the source's keys.
    grille.SelectionnerCles(kSelection);
}

// The grid lets its source go while it is destroyed with the form.
TVitrineListe::~TVitrineListe() = default;

void TVitrineListe::MontrerFocus() {
    VXControlsUtils::EssayerDonnerFocus(FListe->Grille());
}

}  // namespace vx
