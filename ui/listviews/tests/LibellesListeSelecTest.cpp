// The grid's labels as the selection list fills them: the providers of the
// extraction label, its hint, the selection label and the free caption
// zone; a check list's selection label and its colour; the labels given
// back to the panel when another content is attached.

#include <gtest/gtest.h>

#include <string>

#include "foundation/text/ConversionsTexte.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/grid/panneau/InfosLibelle.h"
#include "ui/grid/panneau/InfosZoneLibre.h"
#include "ui/listviews/tests/ListeSelecEssai.h"

namespace vx::tests {
namespace {

class LibellesListeSelec : public ListeSelecEssai {
protected:
    TListeSelec* Liste(std::vector<TypeEtatCoche> AEtats, const TypeOptionsListeSelec& AOptions) {
        Contenu->EtatsInitiaux = std::move(AEtats);
        Contenu->NbLignes = static_cast<std::int32_t>(Contenu->EtatsInitiaux.size());
        TListeSelec* liste = CreerListe();
        EXPECT_TRUE(liste->SetContenu(Contenu.get(), AOptions));
        Selection(liste).SetVisible(true);
        Extraction(liste).SetVisible(true);
        return liste;
    }
    static TInfosLibelle& Selection(TListeSelec* AListe) {
        return *AListe->ListeChoix->GetLibelleSelection();
    }
    static TInfosLibelle& Extraction(TListeSelec* AListe) {
        return *AListe->ListeChoix->GetLibelleExtraction();
    }
};

// The panel would count the grid's selected rows, none in a check list: the
// list takes the label over with the rows counting as ticked (proposed
// ones included), grey while there are none.
TEST_F(LibellesListeSelec, LeLibelleDUneListeACocherCompteLesLignesCochees) {
    TListeSelec* liste = Liste({cEtatCoche, cEtatDecoche, cEtatMixte}, {cSelecAvecCheck});
    liste->ListeChoix->AfficherInfos();
    EXPECT_FALSE(Selection(liste).Automatique());
    EXPECT_EQ(Selection(liste).Caption(), u"2");
    EXPECT_EQ(Selection(liste).CouleurFond(), VXJeuxCouleurs::CouleurSelection());

    // Row 0 unticked; the mixed row goes ticked, then unticked.
    liste->InverserCoche(0, 0);
    liste->InverserCoche(2, 0);
    liste->InverserCoche(2, 0);
    EXPECT_EQ(Selection(liste).Caption(), u"0");
    EXPECT_EQ(Selection(liste).CouleurFond(), clGray);
    liste->InverserCoche(1, 0);
    EXPECT_EQ(Selection(liste).Caption(), u"1");
    EXPECT_EQ(Selection(liste).CouleurFond(), VXJeuxCouleurs::CouleurSelection());
}

// A toggle reads the label's own provider again, not a count of its own.
TEST_F(LibellesListeSelec, UneBasculeRelitLeFournisseurDuLibelle) {
    TListeSelec* liste = Liste({cEtatDecoche, cEtatDecoche, cEtatDecoche}, {cSelecAvecCheck});
    liste->SetTexteSelection([liste] {
        return String(u"Salles retenues : ") +
               IntToStr(static_cast<std::int64_t>(liste->GetLignesCochees().size()));
    });
    EXPECT_EQ(Selection(liste).Caption(), u"Salles retenues : 0");
    liste->InverserCoche(1, 0);
    EXPECT_EQ(Selection(liste).Caption(), u"Salles retenues : 1");
    liste->ListeChoix->AfficherInfos();
    EXPECT_EQ(Selection(liste).Caption(), u"Salles retenues : 1")
        << "the label refresh keeps the screen's provider";
}

// The content's providers take automatic labels over, and are read at
// each refresh; the list's own providers fill the extraction hint and the
// free zone.
TEST_F(LibellesListeSelec, LesFournisseursRemplissentLibellesBulleEtZoneLibre) {
    String extraction = u"12 salles";
    Contenu->FLibelleExtraction = [&] { return extraction; };
    Contenu->FLibelleSelection = [] { return String(u"aucune"); };
    TListeSelec* liste = Liste({cEtatDecoche, cEtatDecoche}, {});
    liste->ListeChoix->SetZoneLibre(true, u"");
    liste->SetHintExtraction([] { return String(u"Salles de l'établissement"); });
    liste->SetTexteZoneLibre([] { return String(u"Bâtiment principal"); });
    EXPECT_FALSE(Extraction(liste).Automatique());
    EXPECT_EQ(Extraction(liste).Caption(), u"12 salles");
    EXPECT_EQ(Extraction(liste).LireBulle(), u"Salles de l'établissement");
    EXPECT_EQ(Selection(liste).Caption(), u"aucune");
    EXPECT_EQ(liste->ListeChoix->GetZoneLibre()->Caption(), u"Bâtiment principal");

    extraction = u"13 salles";
    liste->ListeChoix->AfficherInfos();
    EXPECT_EQ(Extraction(liste).Caption(), u"13 salles");
}

// A list without check boxes and without the content's provider leaves the
// labels to the panel.
TEST_F(LibellesListeSelec, SansFournisseurLesLibellesRestentAuPanneau) {
    TListeSelec* liste = Liste({cEtatDecoche, cEtatDecoche}, {cSelecAvecMultiSelection});
    liste->ListeChoix->AfficherInfos();
    EXPECT_TRUE(Selection(liste).Automatique());
    EXPECT_TRUE(Extraction(liste).Automatique());
    EXPECT_EQ(Extraction(liste).Caption(), u"2");
}

// Another content: the zones and drawn controls of the former go, both
// labels count again and the list's providers are forgotten.
TEST_F(LibellesListeSelec, UnNouveauContenuRemetLAffichageAZero) {
    Contenu->FLibelleExtraction = [] { return String(u"ancien"); };
    TListeSelec* liste = Liste({cEtatDecoche, cEtatDecoche}, {cSelecAvecCheck});
    liste->SetHintExtraction([] { return String(u"ancienne bulle"); });
    liste->ListeChoix->AfficherInfos();
    liste->PlacerZoneCliquable(0, 0, u"Salle réservée", TRect{0, 0, 10, 10});
    liste->GetMoteurListe()->AjouterZoneClic(u"autre", u"", {}, dckInnerCells);
    ASSERT_EQ(liste->GetMoteurListe()->NombreControlesDessines(), 2);
    ASSERT_TRUE(liste->GetTexteSelection());

    RefPtr<TContenuEssai> autre = Creer<TContenuEssai>();
    autre->NbLignes = 3;
    Selection(liste).SetVisible(false);
    Extraction(liste).SetVisible(false);
    ASSERT_TRUE(liste->SetContenu(autre.get(), {}));
    EXPECT_EQ(liste->GetMoteurListe()->NombreControlesDessines(), 0);
    EXPECT_TRUE(Selection(liste).Automatique());
    EXPECT_TRUE(Extraction(liste).Automatique());
    EXPECT_FALSE(liste->GetTexteExtraction());
    EXPECT_FALSE(liste->GetHintExtraction());
    EXPECT_FALSE(liste->GetTexteSelection());
    // The list forgot its zone: the cell gets a new one.
    liste->PlacerZoneCliquable(0, 0, u"Salle libre", TRect{0, 0, 10, 10});
    EXPECT_EQ(liste->GetMoteurListe()->NombreControlesDessines(), 1);
}

}  // namespace
}  // namespace vx::tests
