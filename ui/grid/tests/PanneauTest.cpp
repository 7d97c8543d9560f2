/*
 * Drives a list panel and the grid engine behind it, checking that what is done to one shows on
 * the other. Update brackets are opened on the panel and read back on the engine, where column
 * changes stay pending as flags until FinMaj applies them. Events are caught by handlers set on
 * the panel, and these must receive the panel as sender even when the engine raised the event.
 * Each test builds its own ListeEssai, so no state passes from one test to the next.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ui/grid/tests/GrilleEssai.h"

namespace vx {
namespace {

using tests::ListeEssai;

// The bracket is a state, not a counter: after two calls to DebutMaj a single FinMaj closes it.
// The return value tells a caller whether its own call opened the bracket, and so whether it is
// the one that has to close it.
TEST(PanneauListe, LeCrochetNeComptePasEtLaPremiereFinLeFerme) {
    ListeEssai essai;
    TVXCustomSkinListe& liste = *essai.Liste;
    EXPECT_TRUE(liste.DebutMaj());
    EXPECT_FALSE(liste.DebutMaj()) << "already open: nothing changes";
    EXPECT_TRUE(liste.MajEnCours());
    EXPECT_TRUE(essai.Grille->MajBloquee());
    liste.FinMaj();
    EXPECT_FALSE(liste.MajEnCours()) << "the first end closes it";
    EXPECT_FALSE(essai.Grille->MajBloquee()) << "and the engine's with it";
    liste.FinMaj();  // one too many: nothing
    EXPECT_FALSE(essai.Grille->MajBloquee());
    EXPECT_TRUE(liste.DebutMaj()) << "a closed bracket opens again";
    liste.FinMaj();
}

// Because the bracket does not count, an inner guard that ended it unconditionally would release
// the engine while the outer guard still relies on it. A guard therefore closes only what it
// opened itself.
TEST(PanneauListe, UnVerrouInterieurLaisseOuvertLeCrochetExterieur) {
    ListeEssai essai;
    TVXCustomSkinListe& liste = *essai.Liste;
    {
        TVXCustomSkinListe::TVerrouMaj exterieur(liste);
        {
            TVXCustomSkinListe::TVerrouMaj interieur(liste);
            liste.SetFixedRows(2);
        }
        EXPECT_TRUE(liste.MajEnCours()) << "the inner guard did not open it";
        EXPECT_TRUE(essai.Grille->MajBloquee());
    }
    EXPECT_FALSE(liste.MajEnCours());
    EXPECT_FALSE(essai.Grille->MajBloquee());
}

TEST(PanneauListe, LesColonnesEnAttenteSAppliquentALaFinDuCrochet) {
    ListeEssai essai;
    essai.Liste->DebutMaj();
    essai.AjouterColonnes({u"A", u"B"}, 40);
    // The mask looks at the column flag alone, since other work may be pending too; after FinMaj
    // the whole value must be 0.
    EXPECT_EQ(essai.Grille->MajEnAttente() & kMajColonnes, kMajColonnes);
    essai.Liste->FinMaj();
    EXPECT_EQ(essai.Grille->MajEnAttente(), 0);
    EXPECT_EQ(essai.Grille->ColCount(), 2);
    // The block begins with its number of entries, then gives one width per column: 2, then 40 and
    // 40.
    EXPECT_EQ(essai.Grille->ColWidthsBloc(), (TEtendues{2, 40, 40}));
}

TEST(PanneauListe, NombreTrisResteEntreZeroEtDeux) {
    ListeEssai essai;
    // Each pair is the value given and the value kept: 5 comes down to 2, -1 goes up to 0, and 1
    // is inside the range and stays.
    const std::pair<int, int> cas[] = {{5, 2}, {-1, 0}, {1, 1}};
    for (const auto& [donne, garde] : cas) {
        essai.Liste->SetNombreTris(donne);
        EXPECT_EQ(essai.Liste->NombreTris(), garde);
    }
}

TEST(PanneauListe, LeMessageTransitoireSeMasque) {
    ListeEssai essai;
    EXPECT_FALSE(essai.Liste->MessageTransitoireAffiche());
    essai.Liste->AfficherMessageTransitoire(u"Copié");
    EXPECT_TRUE(essai.Liste->MessageTransitoireAffiche());
    EXPECT_EQ(essai.Liste->MessageTransitoire(), u"Copié");
    essai.Liste->MasquerMessageTransitoire();
    EXPECT_FALSE(essai.Liste->MessageTransitoireAffiche());
    // Hiding also empties the text, so a later reader cannot pick up the old message.
    EXPECT_EQ(essai.Liste->MessageTransitoire(), u"");
}

TEST(PanneauListe, LesEvenementsPartentAvecLePanneauPourEmetteur) {
    ListeEssai essai;
    std::vector<std::string> vus;
    essai.Liste->OnPreTopLeftChanged = [&](TComponent* ASender, TListCoord AOld, TListCoord ANew) {
        EXPECT_EQ(ASender, essai.Liste);
        vus.push_back("pre " + std::to_string(AOld.X) + "," + std::to_string(ANew.X));
    };
    essai.Liste->OnTopLeftChanged = [&](TControl* ASender) {
        EXPECT_EQ(ASender, essai.Liste);
        vus.push_back("topleft");
    };
    essai.Liste->SurAutoriserChangerTailleColonne = [&](TComponent*, std::int32_t ACol, bool& AOk) {
        AOk = ACol != 2;
    };
    essai.Grille->TopLeftChanging({1, 1}, {3, 1});
    essai.Grille->TopLeftChanged();
    bool accepte = true;
    // The flag starts at true, so a false result can only come from the handler writing through
    // its reference.
    essai.Liste->DoAutoriserChangerTailleColonne(2, accepte);
    EXPECT_FALSE(accepte);
    EXPECT_EQ(vus, (std::vector<std::string>{"pre 1,3", "topleft"}));
}

TEST(PanneauListe, LesRelaisDeLaGrilleNommentLePanneauPourEmetteur) {
    ListeEssai essai;
    // Each case hooks one of the panel's events, recording who sent it, and
    // makes the engine raise it.
    TComponent* emetteur = nullptr;
    const auto noter = [&](TComponent* ASender) { emetteur = ASender; };
    // The row count and drop cases go in through the engine; the other four call the panel's Do
    // methods directly.
    const std::vector<std::pair<std::string, std::function<void()>>> cas = {
        {"OnRowCountChanged",
         [&] {
             essai.Liste->OnRowCountChanged = noter;
             // Two rows more than the present count, so the value really changes whatever the
             // fixture starts with.
             essai.Grille->SetRowCount(essai.Grille->RowCount() + 2);
         }},
        {"SurTailleColonneChangee",
         [&] {
             essai.Liste->SurTailleColonneChangee = [&](TComponent* ASender, std::int32_t) {
                 noter(ASender);
             };
             essai.Liste->DoTailleColonneChangee(1);
         }},
        {"SurAutoriserChangerTailleColonne",
         [&] {
             essai.Liste->SurAutoriserChangerTailleColonne = [&](TComponent* ASender, std::int32_t,
                                                                 bool&) { noter(ASender); };
             bool accepte = true;
             essai.Liste->DoAutoriserChangerTailleColonne(1, accepte);
         }},
        {"SurCreation",
         [&] {
             essai.Liste->SurCreation = [&](TComponent* ASender) {
                 noter(ASender);
                 return true;
             };
             essai.Liste->DoCreation();
         }},
        {"OnDropInfos",
         [&] {
             essai.Liste->OnDropInfos = [&](TComponent* ASender, TDragControlVelmont*,
                                            TDropTargetInfo, TListCoord,
                                            TListCoord) { noter(ASender); };
             essai.Grille->DropInfos(nullptr, dtiReceiveDrop);
         }},
        {"OnDrawCell",
         [&] {
             essai.Liste->OnDrawCell = [&](TComponent* ASender, std::int32_t, std::int32_t,
                                           const TRect&,
                                           const TListKlxDrawState&) { noter(ASender); };
             essai.Liste->DoDrawCell(1, 1, TRect{0, 0, 10, 10}, TListKlxDrawState{});
         }},
    };
    for (const auto& [nom, declencher] : cas) {
        // Cleared before each case, otherwise an event that never fires would pass on the sender
        // left by the case before it.
        emetteur = nullptr;
        declencher();
        EXPECT_EQ(emetteur, essai.Liste) << nom;
    }
}

TEST(PanneauListe, GlisserEtDeposerPassentAuPanneauAvecLesCellules) {
    ListeEssai essai;
    std::vector<std::string> vus;
    essai.Liste->OnDragInfos = [&](TComponent* ASender, TDragControlVelmont* AObjet,
                                   TDragState AEtat, TListCoord ASource, TListCoord ACible) {
        EXPECT_EQ(ASender, essai.Liste);
        EXPECT_EQ(AObjet, nullptr);
        // The enum values enter the trace as numbers, dsDragMove as 2 and dtiReceiveDrop as 1, so
        // reordering either enum changes the expected strings. Only the source's X and the
        // target's Y are recorded.
        vus.push_back("drag " + std::to_string(AEtat) + " " + std::to_string(ASource.X) + "," +
                      std::to_string(ACible.Y));
    };
    essai.Liste->OnDropInfos = [&](TComponent*, TDragControlVelmont*, TDropTargetInfo AInfo,
                                   TListCoord ASource, TListCoord ACible) {
        vus.push_back("drop " + std::to_string(AInfo) + " " + std::to_string(ASource.X) + "," +
                      std::to_string(ACible.Y));
    };
    essai.Grille->DragInfos(nullptr, dsDragMove);
    essai.Grille->DropInfos(nullptr, dtiReceiveDrop);
    // No drag began here: both cells are (-1, -1).
    EXPECT_EQ(vus, (std::vector<std::string>{"drag 2 -1,-1", "drop 1 -1,-1"}));
}

}  // namespace
}  // namespace vx
