#pragma once
// A shown selection list for the tests of its grid events: six rows
// ("Alpha" to "Zeta", "1" to "6") over columns 0 and 1 under one title row,
// filled by a content of the test's own type. Liste makes the list again
// (replacing the former one), shows it and empties the records; Centre
// gives where to point at a cell. The modifier keys held are put back to
// the window system's after each test.
//
//   class SourisListe : public ListeMontreeEssai<TContenuEssai> {};
//   TEST_F(SourisListe, ...) {
//       Liste({cSelecAvecCheck});
//       const TPoint p = Centre(-1, 2);  // row 2's box
//   }

#include <cstdint>

#include "ui/listviews/tests/ListeSelecEssai.h"
#include "ui/window/Touches.h"

namespace vx::tests {

template <class TContenu>
class ListeMontreeEssai : public ListeSelecEssai {
protected:
    ListeMontreeEssai() : Donnees(Creer<TContenu>()) {
        Donnees->NbLignes = 6;
        Donnees->Textes[0] = {u"Alpha", u"Beta", u"Gamma", u"Delta", u"Epsilon", u"Zeta"};
        Donnees->Textes[1] = {u"1", u"2", u"3", u"4", u"5", u"6"};
    }
    ~ListeMontreeEssai() override { DefinirLecteurModificateurs(nullptr); }

    // AEditables: the columns edited in place.
    TListeSelec* Liste(const TypeOptionsListeSelec& AOptions,
                       const std::vector<std::int32_t>& AEditables = {}) {
        delete Liste_;
        Liste_ = CreerListe();
        Liste_->DefinirColonnes({0, 1}, {60, 60});
        Liste_->SetHauteursLignesTitre({1});
        Liste_->SetColonnesEditables(AEditables);
        EXPECT_TRUE(Liste_->SetContenu(Donnees.get(), AOptions));
        Forme->Show();
        Pomper();
        Oublier();
        return Liste_;
    }
    // The container's and the content's records emptied.
    virtual void Oublier() {
        Container.Appels.clear();
        Donnees->Journal.clear();
    }
    TVelmontListe* Grille() const { return Liste_->GetMoteurListe(); }
    // The middle of the cell of column AColonne (-1: the check column) and
    // data row ALigne (negative: title rows and the creation line), in the
    // grid's client coordinates.
    TPoint Centre(std::int32_t AColonne, std::int32_t ALigne) const {
        const std::int32_t colonneGrille = AColonne == -1 ? 0 : Liste_->GetColonneGrille(AColonne);
        const TRect r = Grille()->CellRect(colonneGrille, Liste_->GetLigneGrille(ALigne));
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }

    RefPtr<TContenu> Donnees;
    TListeSelec* Liste_ = nullptr;
};

}  // namespace vx::tests
