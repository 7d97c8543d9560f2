// The in-place entry's section: a small list of rooms, and a text entry
// open over the name of one of them, its text selected.

#include <array>
#include <memory>

#include "app/demo/ColonneVitrine.h"
#include "app/demo/SourcePlateVitrine.h"
#include "app/demo/VitrineEntrees.h"
#include "foundation/services/BouclePrincipale.h"
#include "foundation/text/ConversionsTexte.h"
#include "ui/controls/saisies/SuiviDestruction.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/grid/saisies/SaisiesListe.h"

namespace vx {

namespace {

constexpr int kMarge = 8;

struct TSalle {
    const char16_t* Nom;
    const char16_t* Batiment;
    const char16_t* Places;
};

constexpr std::array<TSalle, 5> kSalles{{
    {u"Salle Pasteur", u"Bâtiment A", u"32"},
    {u"Laboratoire de chimie", u"Bâtiment B", u"24"},
    {u"Salle polyvalente", u"Bâtiment A", u"120"},
    {u"Atelier d'arts plastiques", u"Bâtiment C", u"18"},
    {u"Salle Marie-Curie", u"Bâtiment B", u"28"},
}};

// The row under the entry (first row of data is 1).
constexpr std::int32_t kLigneEnSaisie = 2;

}  // namespace

void ConstruireSectionEnPlace(TVitrineEntrees& AVitrine, TWinControl* AZone) {
    auto* liste = new TVXCustomSkinListe(&AVitrine);
    liste->SetParent(AZone);
    const int largeur = AZone->Width() - 2 * kMarge;
    const int hauteur = AZone->Height() - 2 * kMarge;
    liste->SetBounds(kMarge, kMarge, largeur, hauteur);
    TVelmontListe* grille = liste->Grille();
    grille->SetBounds(0, 0, largeur, hauteur);
    // The numbers' column is the title column.
    AjouterColonnesVitrine<TSalle>(
        *grille, kSalles,
        {{u"N°", 36, taRightJustify,
          [](const TSalle&, std::uint32_t ANumero) { return IntToStr(static_cast<int>(ANumero)); }},
         {u"Salle", 180, taLeftJustify,
          [](const TSalle& ASalle, std::uint32_t) -> String { return ASalle.Nom; }},
         {u"Bâtiment", 110, taLeftJustify,
          [](const TSalle& ASalle, std::uint32_t) -> String { return ASalle.Batiment; }},
         {u"Places", 60, taRightJustify,
          [](const TSalle& ASalle, std::uint32_t) -> String { return ASalle.Places; }}});
    grille->SetInterfaceur(CreerSourcePlateVitrine(kSalles.size()));
    grille->SetRowCount(grille->FixedRows() + static_cast<std::int32_t>(kSalles.size()));

    // The entry's call returns only when the entry ends: it is posted, so
    // that the other sections prepare their pictures meanwhile. The end of
    // the program's loop cancels it. The showcase may be freed before the
    // posted call runs: the grid is watched, never used once gone.
    AVitrine.AjouterPreparation(TVitrineEntrees::ecSaisie, [grille] {
        auto suivi = std::make_shared<TSuiviDestruction>(grille);
        BouclePrincipale()->Poster([grille, suivi] {
            if (!suivi->Present()) return;
            const std::int32_t ligne = grille->FixedRows() + kLigneEnSaisie - 1;
            String texte = kSalles[kLigneEnSaisie - 1].Nom;
            TypeToucheDeValidation touche = tvAucune;
            SaisiesListe::SaisirTexteDansCellule(*grille, 1, ligne, 60, true, true, nullptr, touche,
                                                 texte, nullptr);
        });
    });
}

}  // namespace vx
