#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/text/Utf.h"
#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/panneau/CurseurTri.h"
#include "ui/grid/tests/GrilleEssai.h"
#include "ui/lists/ImplPersistanceColonnes.h"

namespace vx {
namespace {

using tests::ListeEssai;
using Noms = std::vector<String>;

RefPtr<TImplPersistanceColonnes> NouveauMagasin() {
    auto magasin = RefPtr<TImplPersistanceColonnes>(Creer<TImplPersistanceColonnes>());
    magasin->SetDPIMemorise(96);
    return magasin;
}

// Every part but the one given.
constexpr std::int32_t Sauf(std::uint8_t ABit) {
    return 0xFF & ~static_cast<std::int32_t>(ABit);
}

// A panel of four columns A, B, C, D (numbers 1 to 4).
struct ChargementEssai : ListeEssai {
    ChargementEssai() { AjouterColonnes({u"A", u"B", u"C", u"D"}); }

    Noms Ordre() const {
        Noms noms;
        for (TAbstractInfoColonne* colonne : Grille->ColonnesOrdonnees())
            noms.push_back(colonne->Nom);
        return noms;
    }
};

TEST(ChargementColonnes, LesRangsEgauxSuiventLesNumerosDeColonnes) {
    ChargementEssai essai;
    // The display order no longer follows the numbers.
    essai.Grille->AppliquerDispositionColonnes(
        {{u"C", true}, {u"B", true}, {u"A", true}, {u"D", true}});
    auto magasin = NouveauMagasin();
    magasin->SetRang(u"C", 1);
    magasin->SetRang(u"A", 1);
    magasin->SetRang(u"Ancienne", 1);  // a column the list no longer has
    magasin->SetVisible(u"B", false);  // known, with no rank
    EXPECT_TRUE(essai.Liste->ChargerColonnes(*magasin));
    // A (number 1) before C (number 3) though C came first; B keeps its
    // place in the loop (2) as rank, D its own (4).
    EXPECT_EQ(essai.Ordre(), (Noms{u"A", u"C", u"B", u"D"}));
    EXPECT_EQ(essai.NomsGrille(), (Noms{u"A", u"C", u"D"}));
}

TEST(ChargementColonnes, SansLesRangsOrdreEtVisibiliteRestentCeuxDeLaListe) {
    ChargementEssai essai;
    auto magasin = NouveauMagasin();
    magasin->SetRang(u"D", 1);
    magasin->SetVisible(u"A", false);
    // Order and visibility reach the engine together, with the ranks.
    EXPECT_TRUE(essai.Liste->ChargerColonnes(*magasin, Sauf(kDispositionRang)));
    EXPECT_EQ(essai.Ordre(), (Noms{u"A", u"B", u"C", u"D"}));
    EXPECT_EQ(essai.NomsGrille(), (Noms{u"A", u"B", u"C", u"D"}));
}

TEST(ChargementColonnes, UnMagasinQuiNeConnaitAucuneColonneNeChangeNiOrdreNiNiveaux) {
    ChargementEssai essai;
    TVXCustomSkinListe& liste = *essai.Liste;
    liste.SetNombreNiveaux(3);
    liste.SetCumul(1);
    auto magasin = NouveauMagasin();
    magasin->SetRang(u"Z", 1);
    magasin->SetVisible(u"Z", false);
    magasin->SetNiveaux(5, 2);
    magasin->SetCumul(4);
    const std::int32_t courant = liste.NiveauCourant();
    EXPECT_FALSE(liste.ChargerColonnes(*magasin));
    EXPECT_EQ(essai.Ordre(), (Noms{u"A", u"B", u"C", u"D"}));
    EXPECT_EQ(liste.NombreNiveaux(), 3);
    EXPECT_EQ(liste.NiveauCourant(), courant);
    EXPECT_EQ(liste.GetCumul(), 1);
}

TEST(ChargementColonnes, LesNiveauxEtLeCumulViennentDuMagasinSeulementQuandIlsSontDemandes) {
    struct Cas {
        const char* Nom;
        std::int32_t Options;
        bool NiveauxStockes;
        std::int32_t Niveaux;
        std::int32_t Courant;  // -1: the level the list had
        std::int32_t Cumul;
    };
    const Cas cas[] = {
        {"tout", 0xFF, true, 4, 2, 2},
        {"sans les niveaux", Sauf(kDispositionNiveaux), true, 0, -1, 2},
        {"sans niveaux stockes", 0xFF, false, 0, -1, 2},
        {"sans le cumul", Sauf(kDispositionCumul), true, 4, 2, 7},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ChargementEssai essai;
        TVXCustomSkinListe& liste = *essai.Liste;
        liste.SetNombreNiveaux(3);
        liste.SetCumul(7);
        auto magasin = NouveauMagasin();
        magasin->SetVisible(u"A", true);
        magasin->SetCumul(2);
        if (c.NiveauxStockes) magasin->SetNiveaux(4, 2);
        const std::int32_t avant = liste.NiveauCourant();
        EXPECT_TRUE(liste.ChargerColonnes(*magasin, c.Options));
        EXPECT_EQ(liste.NombreNiveaux(), c.Niveaux);
        // Going to 0 levels leaves the current one: 0 is refused while the
        // level without cumul is not offered.
        EXPECT_EQ(liste.NiveauCourant(), c.Courant < 0 ? avant : c.Courant);
        EXPECT_EQ(liste.GetCumul(), c.Cumul);
    }
}

TEST(ChargementColonnes, LesLargeursSuiventLaResolutionEtSeulementSiLesColonnesSeDimensionnent) {
    struct Cas {
        const char* Nom;
        bool Dimensionnables;
        std::int32_t Options;
        std::int32_t Largeur, LargeurMM;
        bool Lue;
    };
    const Cas cas[] = {
        {"stockee a 192 dpi", true, 0xFF, 60, 250, true},
        {"colonnes fixes", false, 0xFF, 50, 0, false},
        {"sans les largeurs", true, Sauf(kDispositionLargeurs), 50, 0, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ChargementEssai essai;
        TVelmontListe& g = *essai.Grille;
        if (c.Dimensionnables) g.SetOptions(g.Options() + TListOptions{goColSizing});
        auto magasin = NouveauMagasin();
        magasin->SetDPIMemorise(192);
        magasin->SetTailleEnPX(u"B", 120);
        magasin->SetTailleEnMM(u"B", 250);
        EXPECT_TRUE(essai.Liste->ChargerColonnes(*magasin, c.Options));
        TAbstractInfoColonne* b = g.GetColonneParNom(u"B");
        EXPECT_EQ(b->Largeur, c.Largeur);
        EXPECT_EQ(g.GetColWidths(1), c.Largeur) << "the grid column follows its descriptor";
        EXPECT_EQ(b->LargeurMM, c.LargeurMM);
        EXPECT_EQ(b->LargeurLuePersistance(), c.Lue);
    }
}

TEST(ChargementColonnes, DisponibiliteEtEditionSeulementAvecLeursBits) {
    for (const bool avecBits : {true, false}) {
        SCOPED_TRACE(avecBits);
        ChargementEssai essai;
        auto magasin = NouveauMagasin();
        magasin->SetDisponible(u"C", false);
        magasin->SetEditable(u"D", false);
        const std::int32_t options =
            avecBits ? 0xFF : Sauf(kDispositionDisponible) & Sauf(kDispositionEditable);
        EXPECT_TRUE(essai.Liste->ChargerColonnes(*magasin, options));
        EXPECT_EQ(essai.Grille->GetColonneParNom(u"C")->Autorisee, !avecBits);
        EXPECT_EQ(essai.Grille->GetColonneParNom(u"D")->GetEditable(), !avecBits);
        // A column that may not be shown leaves the grid with the order.
        EXPECT_EQ(essai.NomsGrille(),
                  avecBits ? (Noms{u"A", u"B", u"D"}) : (Noms{u"A", u"B", u"C", u"D"}));
    }
}

// A store that fails when asked for a column's visibility.
class TMagasinEnPanne : public TImplPersistanceColonnes {
public:
    bool GetVisible(StringView, bool&) override { throw std::runtime_error("magasin en panne"); }
};

TEST(ChargementColonnes, UnEchecDuMagasinRameneLaGrilleEnHautEtFermeLeCrochet) {
    ChargementEssai essai;
    TVXCustomSkinListe& liste = *essai.Liste;
    TVelmontListe& g = *essai.Grille;
    g.SetOptions(g.Options() + TListOptions{goColSizing});
    liste.SetNombreLignes(200, 0, 0);
    liste.SetTopRow(40);
    ASSERT_EQ(g.TopRow(), 40);
    liste.SetNombreNiveaux(3);
    auto magasin = RefPtr<TMagasinEnPanne>(Creer<TMagasinEnPanne>());
    magasin->SetDPIMemorise(96);
    magasin->SetTailleEnPX(u"A", 90);
    EXPECT_THROW(liste.ChargerColonnes(*magasin), std::runtime_error);
    EXPECT_EQ(g.TopRow(), g.FixedRows());
    EXPECT_EQ(g.LeftCol(), g.FixedCols());
    EXPECT_FALSE(liste.MajEnCours());
    EXPECT_FALSE(g.MajBloquee()) << "the engine's bracket closed with the panel's";
    EXPECT_EQ(liste.NombreNiveaux(), 3) << "the levels come only after a whole load";
    // The bracket works again: a later load is applied at once.
    auto sain = NouveauMagasin();
    sain->SetTailleEnPX(u"A", 90);
    EXPECT_TRUE(liste.ChargerColonnes(*sain));
    EXPECT_EQ(g.GetColWidths(0), 90);
}

TEST(ChargementColonnes, UnTriStockeSurUneColonneMasqueeLaMontre) {
    ChargementEssai essai;
    TVXCustomSkinListe& liste = *essai.Liste;
    auto magasin = NouveauMagasin();
    magasin->SetVisible(u"C", false);
    magasin->SetTri(u"C", true, 1, true, -1);
    EXPECT_TRUE(liste.ChargerColonnes(*magasin));
    EXPECT_TRUE(liste.EstColonneVisibleParNom(u"C"));
    EXPECT_EQ(essai.NomsGrille(), (Noms{u"A", u"B", u"C", u"D"}));
    EXPECT_EQ(liste.NombreTris(), 1);
    EXPECT_EQ(liste.GetNomColonneTri(1), u"C");
    EXPECT_EQ(liste.GetCurseurTri(1)->SensTri(), -1);
    // Without the sort keys the stored visibility holds.
    ChargementEssai autre;
    EXPECT_TRUE(autre.Liste->ChargerColonnes(*magasin, Sauf(kDispositionTri)));
    EXPECT_FALSE(autre.Liste->EstColonneVisibleParNom(u"C"));
    EXPECT_EQ(autre.Liste->NombreTris(), 0);
}

TEST(ChargementColonnes, SansTriStockeLesClesGardentLeurNombreEtPrennentLesColonnesAffichees) {
    ChargementEssai essai;
    TVXCustomSkinListe& liste = *essai.Liste;
    liste.SetNombreTris(2);
    liste.SetColonnesTri(u"D", u"C");
    auto magasin = NouveauMagasin();
    magasin->SetRang(u"A", 1);
    EXPECT_TRUE(liste.ChargerColonnes(*magasin));
    EXPECT_EQ(liste.NombreTris(), 2) << "a load never takes a key away";
    // The keys keep their columns: the store names none.
    EXPECT_EQ(liste.GetNomColonneTri(1), u"D");
    EXPECT_EQ(liste.GetNomColonneTri(2), u"C");
    // Keys that had no column take the displayed column of their number.
    ChargementEssai vide;
    vide.Liste->SetNombreTris(2);
    EXPECT_TRUE(vide.Liste->ChargerColonnes(*magasin));
    EXPECT_EQ(vide.Liste->GetNomColonneTri(1), u"A");
    EXPECT_EQ(vide.Liste->GetNomColonneTri(2), u"B");
}

// A screen that counts the sort notices it hears and refuses every
// column it is asked about.
struct EcranRefusant {
    std::int32_t Tris = 0;
    std::int32_t Demandes = 0;
    explicit EcranRefusant(TVXCustomSkinListe& AListe) {
        AListe.SurTrierColonnes = [this](TComponent*, TypeTrisChanges) { ++Tris; };
        AListe.SurAutoriserTri = [this](TComponent*, std::int32_t, std::int32_t, const String&,
                                        bool& AAccept) {
            ++Demandes;
            AAccept = false;
        };
    }
};

TEST(ChargementColonnes, LeChargementDesClesNeDemandeRienALEcran) {
    ChargementEssai essai;
    TVXCustomSkinListe& liste = *essai.Liste;
    const EcranRefusant ecran(liste);
    const std::int32_t& tris = ecran.Tris;
    const std::int32_t& demandes = ecran.Demandes;
    liste.SetNombreTris(2);
    auto magasin = NouveauMagasin();
    magasin->SetTri(u"B", true, 1, false, 1);
    EXPECT_TRUE(liste.ChargerColonnes(*magasin));
    EXPECT_EQ(liste.GetNomColonneTri(1), u"B");
    // Key 2's displayed column (B) is key 1's: it takes the nearest one
    // before, which the screen would have refused.
    EXPECT_EQ(liste.GetNomColonneTri(2), u"A");
    EXPECT_EQ(tris, 0);
    EXPECT_EQ(demandes, 0);
    // The screen's handlers are back afterwards.
    ASSERT_TRUE(liste.SurTrierColonnes);
    ASSERT_TRUE(liste.SurAutoriserTri);
    liste.ChangerTri(liste.GetCurseurTri(1), liste.GetNumeroColonne(u"A"), 1);
    EXPECT_EQ(tris, 1);
}

TEST(ChargementColonnes, UneCleSurUneColonneQueLeMagasinMasqueEnChangeSansDemanderALEcran) {
    ChargementEssai essai;
    TVXCustomSkinListe& liste = *essai.Liste;
    const EcranRefusant ecran(liste);
    const std::int32_t& tris = ecran.Tris;
    const std::int32_t& demandes = ecran.Demandes;
    liste.SetNombreTris(2);
    auto magasin = NouveauMagasin();
    magasin->SetTri(u"C", true, 1, false, 1);
    // Key 2 names no column: the displayed column of its number (B) is
    // hidden by the same load.
    magasin->SetVisible(u"B", false);
    EXPECT_TRUE(liste.ChargerColonnes(*magasin));
    EXPECT_FALSE(liste.EstColonneVisibleParNom(u"B"));
    EXPECT_EQ(liste.GetNomColonneTri(1), u"C");
    const String cle2 = liste.GetNomColonneTri(2);
    EXPECT_FALSE(cle2.empty());
    EXPECT_NE(cle2, u"B");
    EXPECT_TRUE(liste.EstColonneVisibleParNom(cle2)) << Utf16VersUtf8(cle2);
    EXPECT_EQ(demandes, 0);
    EXPECT_EQ(tris, 0);
}

}  // namespace
}  // namespace vx
