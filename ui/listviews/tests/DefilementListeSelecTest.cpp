// The selection list's lazy cell controls, scrolling, size and showing
// events, on a real list driven through its grid: its scroll bars, its
// engine, posted window messages.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ui/controls/barres/VXScrollBar.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/grid/panneau/VXAscenseurVListe.h"
#include "ui/listviews/tests/ControleParesseuxEssai.h"
#include "ui/listviews/tests/ListeSelecEssai.h"
#include "ui/window/Application.h"
#include "ui/window/Fenetres.h"

namespace vx::tests {
namespace {

using Journal = std::vector<std::string>;

class DefilementListeSelec : public ListeSelecEssai {
protected:
    // A list of 60 rows on the shown form, its window made.
    TListeSelec* ListeLongue(const TypeOptionsListeSelec& AOptions = {}) {
        Contenu->NbLignes = 60;
        TListeSelec* liste = CreerListe();
        liste->DefinirColonnes({0, 1}, {100, -40});
        EXPECT_TRUE(liste->SetContenu(Contenu.get(), AOptions));
        liste->SetBounds(0, 0, 300, 400);
        Forme->Show();
        Pomper();
        liste->HandleNeeded();
        Contenu->Journal.clear();
        return liste;
    }
    // A control created through the list's request and the message loop.
    TControleParesseuxEssai* Creer(TListeSelec* AListe, int ANumero, std::intptr_t AParametre) {
        auto* controle = new TControleParesseuxEssai(Controles, ANumero);
        EXPECT_TRUE(AListe->DemanderCreationControleParesseux(controle, AParametre));
        Pomper();
        return controle;
    }
    static LPARAM EnLParam(TControleParesseuxBase* AControle) {
        return reinterpret_cast<LPARAM>(AControle);
    }
    static TVXScrollBar& BarreVerticale(TListeSelec* AListe) {
        return *AListe->ListeChoix->AscenseurVertical()->ScrollBar();
    }

    Journal Controles;
};

// --- The lazy controls' messages ---------------------------------------------------------

// The requests are posted: nothing happens before the current handler is
// over; then the control is made in the grid's engine with the request's
// value and the scrolling state, and placed again on request.
TEST_F(DefilementListeSelec, LesMessagesCreentPuisReplacentLeControleDansLaGrille) {
    TListeSelec* liste = ListeLongue();
    auto* controle = new TControleParesseuxEssai(Controles, 1);
    ASSERT_TRUE(liste->DemanderCreationControleParesseux(controle, 7));
    EXPECT_TRUE(Controles.empty()) << "posted, not sent";
    Pomper();
    EXPECT_EQ(Controles, (Journal{"creer 1 7 0"}));
    EXPECT_EQ(controle->Grille, liste->GetMoteurListe());
    ASSERT_NE(controle->GetControle(), nullptr);
    EXPECT_EQ(controle->GetControle()->Parent(), liste->GetMoteurListe());

    ASSERT_TRUE(liste->DemanderReplacementControleParesseux(controle));
    Pomper();
    EXPECT_EQ(Controles, (Journal{"creer 1 7 0", "replacer 1 0"}));

    // A request made while a scroll runs (whose start released the first
    // control): the control hears so.
    BarreVerticale(liste).Defiler(scLineUp, 0);
    ASSERT_TRUE(liste->EnDefilement());
    EXPECT_EQ(Controles.back(), "detruit 1");
    Controles.clear();
    auto* autre = new TControleParesseuxEssai(Controles, 2);
    ASSERT_TRUE(liste->DemanderCreationControleParesseux(autre, 3));
    ASSERT_TRUE(PostMessage(liste->Handle(), TListeSelec::kMessageReplacerControleParesseux, 0,
                            EnLParam(autre)));
    Pomper();
    EXPECT_EQ(Controles, (Journal{"creer 2 3 1", "replacer 2 1"}));
    // Registered: the next purge releases it.
    Controles.clear();
    liste->PurgerControlesParesseux();
    EXPECT_EQ(Controles, (Journal{"liberer 2", "detruit 2"}));
}

// A placing request still queued when a purge released its control names
// a freed object: it is dropped, as is a request for a control the list
// never registered.
TEST_F(DefilementListeSelec, UnReplacementPourUnControleLibereEstIgnore) {
    TListeSelec* liste = ListeLongue();
    TControleParesseuxEssai* controle = Creer(liste, 1, 0);
    ASSERT_TRUE(liste->DemanderReplacementControleParesseux(controle));
    liste->PurgerControlesParesseux();
    Pomper();
    EXPECT_EQ(Controles, (Journal{"creer 1 0 0", "liberer 1", "detruit 1"}));

    TControleParesseuxEssai inconnu(Controles, 2);
    EXPECT_FALSE(liste->DemanderReplacementControleParesseux(&inconnu));
    ASSERT_TRUE(PostMessage(liste->Handle(), TListeSelec::kMessageReplacerControleParesseux, 0,
                            EnLParam(&inconnu)));
    Pomper();
    EXPECT_EQ(Controles.size(), 3u) << Controles.back();
}

// A creation message names a control by its address: only one the list
// was asked for, once, is made. A second request would arrive after a
// purge freed the control.
TEST_F(DefilementListeSelec, UneCreationNeSeFaitQuePourUneDemandeUnique) {
    TListeSelec* liste = ListeLongue();
    auto* controle = new TControleParesseuxEssai(Controles, 1);
    ASSERT_TRUE(liste->DemanderCreationControleParesseux(controle, 0));
    EXPECT_FALSE(liste->DemanderCreationControleParesseux(controle, 0)) << "already asked for";
    Pomper();
    EXPECT_FALSE(liste->DemanderCreationControleParesseux(controle, 0)) << "already made";
    liste->PurgerControlesParesseux();
    Pomper();
    EXPECT_EQ(Controles, (Journal{"creer 1 0 0", "liberer 1", "detruit 1"}));

    TControleParesseuxEssai inconnu(Controles, 2);
    ASSERT_TRUE(PostMessage(liste->Handle(), TListeSelec::kMessageCreerControleParesseux, 0,
                            EnLParam(&inconnu)));
    Pomper();
    EXPECT_EQ(Controles.size(), 3u) << Controles.back();
    // Not registered either: the purge leaves the test's own object alone.
    liste->PurgerControlesParesseux();
    EXPECT_EQ(Controles.size(), 3u) << Controles.back();
}

// A lazy control whose release raises (after its release is recorded).
class TControleQuiEchoue : public TControleParesseuxEssai {
public:
    using TControleParesseuxEssai::TControleParesseuxEssai;
    void Liberer() override {
        TControleParesseuxEssai::Liberer();
        throw std::runtime_error("libération en échec");
    }
};

// A control whose release raises: the others are released and freed all
// the same, and the purge's caller hears of the failure.
TEST_F(DefilementListeSelec, UneLiberationQuiEchoueNEmpechePasLesAutres) {
    TListeSelec* liste = ListeLongue();
    Creer(liste, 1, 0);
    auto* echec = new TControleQuiEchoue(Controles, 2);
    ASSERT_TRUE(liste->DemanderCreationControleParesseux(echec, 0));
    Creer(liste, 3, 0);
    Controles.clear();
    EXPECT_THROW(liste->PurgerControlesParesseux(), std::runtime_error);
    EXPECT_EQ(Controles, (Journal{"liberer 1", "detruit 1", "liberer 2", "detruit 2", "liberer 3",
                                  "detruit 3"}));
    Controles.clear();
    liste->PurgerControlesParesseux();
    EXPECT_TRUE(Controles.empty()) << "none is left registered";
}

// A release that raises while the list goes cannot leave its destructor:
// the error is reported and the other controls are freed all the same.
TEST_F(DefilementListeSelec, UneLiberationQuiEchoueALaDestructionEstSignalee) {
    std::vector<std::string> signalees;
    const auto ancien =
        Application().DefinirTraitementException([&](const std::exception_ptr& AErreur) {
            try {
                std::rethrow_exception(AErreur);
            } catch (const std::exception& e) {
                signalees.push_back(e.what());
            }
        });
    TListeSelec* liste = ListeLongue();
    auto* echec = new TControleQuiEchoue(Controles, 1);
    ASSERT_TRUE(liste->DemanderCreationControleParesseux(echec, 0));
    Creer(liste, 2, 0);
    Controles.clear();
    delete liste;
    Application().DefinirTraitementException(ancien);
    EXPECT_EQ(signalees, std::vector<std::string>{"libération en échec"});
    EXPECT_EQ(Controles, (Journal{"liberer 1", "detruit 1", "liberer 2", "detruit 2"}));
}

// A creation request the list never handled is the list's all the same:
// the control goes with it, and the dropped message asks nothing later.
TEST_F(DefilementListeSelec, UneDemandeEnAttenteDisparaitAvecLaListe) {
    TListeSelec* liste = ListeLongue();
    ASSERT_TRUE(
        liste->DemanderCreationControleParesseux(new TControleParesseuxEssai(Controles, 1), 0));
    delete liste;
    EXPECT_EQ(Controles, (Journal{"liberer 1", "detruit 1"}));
    Pomper();
    EXPECT_EQ(Controles.size(), 2u);
}

// --- Scrolling ---------------------------------------------------------------------------

// A scroll begins: the controls go, the end is awaited 500 ms; a change of
// the top-left cell puts it at 50 ms; the timer's tick ends it: controls
// registered meanwhile go too, and the content hears of each purge.
TEST_F(DefilementListeSelec, UnDefilementArme500MsUnChangementDeCoin50Ms) {
    TListeSelec* liste = ListeLongue();
    Creer(liste, 1, 0);
    ASSERT_FALSE(liste->EnDefilement());
    EXPECT_FALSE(liste->FinDefilementAttendue());

    BarreVerticale(liste).Defiler(scLineUp, 0);
    EXPECT_TRUE(liste->EnDefilement());
    EXPECT_TRUE(liste->FinDefilementAttendue());
    EXPECT_EQ(liste->DelaiFinDefilement(), 500u);
    EXPECT_EQ(Controles, (Journal{"creer 1 0 0", "liberer 1", "detruit 1"}));
    EXPECT_EQ(Contenu->Appels("ApresPurgeControlesParesseux"), 1);

    Creer(liste, 2, 0);
    EXPECT_EQ(Controles.back(), "creer 2 0 1");
    liste->GetMoteurListe()->SetTopRow(10);
    EXPECT_EQ(liste->DelaiFinDefilement(), 50u);
    EXPECT_EQ(Contenu->Appels("ApresPurgeControlesParesseux"), 1)
        << "one purge at the start of a scroll";

    ASSERT_TRUE(PomperJusqua([&] { return !liste->EnDefilement(); }));
    EXPECT_FALSE(liste->FinDefilementAttendue());
    EXPECT_EQ(Controles.back(), "detruit 2");
    EXPECT_EQ(Contenu->Appels("ApresPurgeControlesParesseux"), 2);
}

// The end of a band's scroll ends the list's scroll at once.
TEST_F(DefilementListeSelec, LaFinDuDefilementDeLaBarreTermineLeDefilement) {
    TListeSelec* liste = ListeLongue();
    TVXScrollBar& barre = BarreVerticale(liste);
    // A step that does not move the rows: the end stays 500 ms away.
    barre.Defiler(scLineUp, 0);
    ASSERT_TRUE(liste->EnDefilement());
    Creer(liste, 1, 0);
    EXPECT_EQ(Controles, (Journal{"creer 1 0 1"}));
    barre.Defiler(scEndScroll, barre.Position());
    EXPECT_FALSE(liste->EnDefilement());
    EXPECT_FALSE(liste->FinDefilementAttendue());
    EXPECT_EQ(Controles, (Journal{"creer 1 0 1", "liberer 1", "detruit 1"}));
}

// --- Row heights, size and showing --------------------------------------------------------

TEST_F(DefilementListeSelec, DeNouvellesHauteursDeLignesLiberentLesControles) {
    TListeSelec* liste = ListeLongue();
    Creer(liste, 1, 0);
    liste->GetMoteurListe()->SetRowHeight(3, 40);
    EXPECT_EQ(Controles, (Journal{"creer 1 0 0", "liberer 1", "detruit 1"}));
}

// A new size of the grid releases the controls (when there are some) and
// gives the sort combo box the width its items need, within the grid.
TEST_F(DefilementListeSelec, UnRedimensionnementLibereLesControlesEtBorneLeComboDeTri) {
    TListeSelec* liste = ListeLongue();
    liste->SetChoixTri({u"Salle", u"Bâtiment, étage et aile de rattachement"}, 0, nullptr);
    TVXComboBox* combo = liste->ComboBoxTri;
    const std::int32_t naturelle = combo->LargeurContenu();
    Creer(liste, 1, 0);

    liste->SetBounds(0, 0, combo->Left() + naturelle / 2, 400);
    Pomper();
    EXPECT_EQ(Controles, (Journal{"creer 1 0 0", "liberer 1", "detruit 1"}));
    EXPECT_EQ(Contenu->Appels("ApresPurgeControlesParesseux"), 1);
    EXPECT_EQ(combo->Width(), liste->ListeChoix->Width() - combo->Left());

    // Without controls nothing is purged; the box gets its width back.
    liste->SetBounds(0, 0, 390, 400);
    Pomper();
    EXPECT_EQ(Contenu->Appels("ApresPurgeControlesParesseux"), 1);
    EXPECT_EQ(combo->Width(), naturelle);
}

// Shown again, the list fits its columns to its width, unless its widths
// are not fitted automatically.
TEST_F(DefilementListeSelec, UneListeQuiSAfficheAjusteSesColonnes) {
    for (const bool ajuster : {true, false}) {
        SCOPED_TRACE(ajuster);
        TListeSelec* liste = ListeLongue(ajuster ? TypeOptionsListeSelec{}
                                                 : TypeOptionsListeSelec{cSansAjusterLargeurAuto});
        liste->SetVisible(false);
        liste->SetLargeurColonne(0, 30, true);
        liste->SetVisible(true);
        EXPECT_EQ(liste->GetLargeurCourante(0),
                  ajuster ? liste->Width() - liste->GetLargeurHorsColonnes() - 40 : 30);
        delete liste;
    }
}

}  // namespace
}  // namespace vx::tests
