// The assignments page over the console's copy of the test server's users
// base, the console logged in as one user and the server running each call
// as a session (the same user unless said): the data servers on the left
// and what the page shows for none, one or several; the rows of the
// assignments list; drops and removals, with the server's refusals; the
// templates applied and saved. Drawn at 96 and 192 DPI.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "console/tests/ConsoleBaseUtilisateursEssai.h"
#include "console/users/affectations/ContenuAffectationsUtilisateurs.h"
#include "console/users/affectations/ContenuSelecServeurDonnees.h"
#include "console/users/affectations/FicheAffectations.h"
#include "console/users/affectations/RefusServeur.h"
#include "database/clientserveur/ExceptionsXiCS.h"
#include "database/resultats/ResultatsBase.h"
#include "testing/serveur_essai/clients/AffectationsEssai.h"
#include "testing/serveur_essai/clients/SessionsBaseUtilisateursEssai.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/glisser/DragControlVelmont.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/controls/messages/PileGestionMessageSimple.h"
#include "ui/drawing/images/InscriptionCacheImages.h"
#include "ui/forms/titres/PanelTitre.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/glisser/Glisser.h"
#include "ui/window/menus/Menus.h"
#include "users/services/ServiceAffectationUtilisateur.vxd.h"
#include "users/services/ServiceGroupeUtilisateurs.vxd.h"
#include "users/services/ServiceModeleServeurDonnees.vxd.h"
#include "users/services/ServiceServeurDonnees.vxd.h"
#include "users/sessionutilisateur/GestionSessionCourante.h"

namespace vx::essai {
namespace {

// Drives the assignments page as a user would and checks the page, the boxes shown and the
// assignments that result. SetUp fills the base with two data servers, three profiles and six
// users, then Ouvrir opens the sessions and builds the page on a form. The helpers find rows by
// their text, click cells, or call the grid's drag handlers directly. The page's choosers and
// prompts are replaced through its F... functions, and yes/no boxes answer with Boites->Reponse.
// Vues() gives the boxes shown since it was last read, so a test must read it at the right
// moments.
const TGUID kIdSession = Guid("{0B7E6A52-3C91-4D8F-B2A4-6E1F09D3C578}");
using V = std::vector<std::pair<std::string, std::string>>;

// Compared whole, so a change of wording in the program must be made here too. When several users
// are refused, the page joins copies of it with a line break.
const std::string kSeulAdminPotentiel =
    "Un utilisateur doit être désigné comme administrateur (cf liste des utilisateurs) pour "
    "appartenir au profil d'utilisation \"Administration\"";

// The data every test starts from, with helpers to act on the page. An id of 0 means none: no
// preset data server for Ouvrir, no assignment when ProfilDe returns it.
class FicheAffectations
    : public AvecConsoleEssai<
          AvecAffectationsEssai<AvecBoitesEssai<TestServeurEssaiBaseUtilisateursAvecSessions>>> {
protected:
    FicheAffectations() : AvecConsoleEssai(kIdSession) {}
    void SetUp() override {
        DeclarerResultatsBase();
        AvecConsoleEssai::SetUp();
        // A failed ASSERT in the base's SetUp only leaves that function, so this one must stop by
        // itself before it uses a server that may not be there.
        if (HasFatalFailure()) return;
        Lycee = Planning(u"Lycée");
        College = Planning(u"Collège");
        Admin = Profil(u"Administration", GA_Admin);
        // A second profile with administration rights, apart from Administration: the tests need
        // it to show that administering from one does not give power over the other.
        Direction = Profil(u"Direction", GA_Admin);
        Profs = Profil(u"Professeurs", GA_Modif);
        Initial = Utilisateur(u"Initial", u"initial", {FU_AdminBasePotentiel});
        Super = Utilisateur(u"Super", u"super", {FU_SuperAdministrateur, FU_AdminBasePotentiel});
        Chef = Utilisateur(u"Chef", u"chef", {FU_AdminBasePotentiel});
        // Martin and Durand lack FU_AdminBasePotentiel, which is what gets them refused in an
        // administration profile.
        Martin = Utilisateur(u"Martin", u"martin", {FU_UtilisateurBase});
        Durand = Utilisateur(u"Durand", u"durand", {FU_UtilisateurBase});
        Adjoint = Utilisateur(u"Adjoint", u"adjoint", {FU_AdminBasePotentiel});
        // Every assignment goes to the Lycée. The Collège stays empty, so whatever a test finds
        // there was put by that test.
        Affecter(Lycee, Super, Admin);
        Affecter(Lycee, Chef, Admin);
        Affecter(Lycee, Initial, Admin);
        Affecter(Lycee, Martin, Profs);
        Affecter(Lycee, Durand, Profs);
        Affecter(Lycee, Adjoint, Direction);
        Synchroniser();
        B().Utilisateur->DefinirUtilisateurInitial(Initial);
    }
    // The page goes first, while the sessions and the base it works on still exist.
    void TearDown() override {
        Fermer();
        AvecConsoleEssai::TearDown();
    }

    // The console as AUtilisateur, the server's calls as AServeur's (the
    // same user unless said); the page shown.
    void Ouvrir(std::uint32_t AUtilisateur, std::uint32_t AServeur = 0, std::uint32_t APreset = 0,
                int ADpi = 96) {
        // The two users may differ: Ouvrir(Super, Chef) lets the page judge by Super's rights
        // while the server judges by Chef's, so a drop that the page accepts can still be refused
        // by the server.
        OuvrirSessions(AUtilisateur, AServeur);
        Forme = tests::OuvrirFormeEssai(ADpi, {0, 0, 820, 420});
        Forme->HandleNeeded();
        Fiche = new TFicheListesAffectationUtilisateurs(
            Forme.get(), RefPtr<IGestionBaseUtilisateurs>(Gestion.get()), nullptr, APreset);
        Fiche->SetParent(Forme.get());
        Forme->Show();
        tests::Pomper();
    }
    // The page was built on the form and is not deleted here; clearing the pointer keeps it from
    // dangling once the form is gone. A second call does no harm, which matters because TearDown
    // calls this after tests that already did.
    void Fermer() {
        Fiche = nullptr;
        Forme.reset();
    }
    // The data servers named chosen on the left.
    void ChoisirPlannings(const std::vector<String>& ANoms) {
        TListeSelec* l = Fiche->ListeServeurs();
        // Only the clicks after the first ask to extend the choice. With Lycée and Collège, the
        // first click replaces whatever an earlier call had chosen and the second adds to it,
        // leaving exactly those two.
        for (std::size_t i = 0; i < ANoms.size(); ++i)
            CliquerCellule(l, LigneDe(l, ANoms[i], 1), i > 0, 1);
        tests::Pomper();
    }
    // Compares the displayed text and returns the first row that matches. When none does, the
    // failure is recorded but the test goes on with -1, so later failures in the same test may
    // only follow from this one.
    static std::int32_t LigneDe(TListeSelec* AListe, const String& ATexte, std::int32_t AColonne) {
        for (std::int32_t i = 0; i < AListe->GetNbLignes(); ++i)
            if (AListe->GetContenu()->GetTexteCellule(AListe, AColonne, i) == ATexte) return i;
        ADD_FAILURE() << "no row " << Utf16VersUtf8(ATexte);
        return -1;
    }
    TListeSelec* L() { return Fiche->ListeAffectations(); }
    // Reads through the list's content object, top to bottom, so the result also fixes the order
    // of the rows.
    std::vector<String> Textes(std::int32_t AColonne) {
        std::vector<String> t;
        for (std::int32_t i = 0; i < L()->GetNbLignes(); ++i)
            t.push_back(L()->GetContenu()->GetTexteCellule(L(), AColonne, i));
        return t;
    }
    // The rows named (by login, or profile) chosen in the assignments list.
    void Selectionner(const std::vector<String>& ALogins) {
        // Same clicking as for the data servers, but searched in column 0, which holds the
        // profile's name on a profile's row and the login on a user's.
        for (std::size_t i = 0; i < ALogins.size(); ++i)
            CliquerCellule(L(), LigneDe(L(), ALogins[i], 0), i > 0, 1);
    }
    // Turns a content row into grid coordinates, which also count the fixed rows at the top: with
    // one fixed row, content row 3 is grid row 4.
    TListCoord Cellule(std::int32_t ALigne) {
        return {L()->GetColonneGrille(0), ALigne + L()->ListeChoix->FixedRows()};
    }
    // The chosen rows dragged from the row AOrigine onto the row ACible.
    void Deposer(const String& AOrigine, const String& ACible) {
        // The drop handler is called directly, without any mouse movement. The drag carries the
        // list itself as its source, so all the chosen rows are dropped; AOrigine only gives the
        // starting cell. Call Selectionner first.
        TDragControlVelmont drag(static_cast<ISourceGlisser*>(L()->GetMoteurListe()), dlaAucun);
        L()->ListeChoix->OnDropInfos(L()->ListeChoix, &drag, dtiExchangePos,
                                     Cellule(LigneDe(L(), AOrigine, 0)),
                                     Cellule(LigneDe(L(), ACible, 0)));
        // Synchronised before returning, so that a second drop in the same test starts from what
        // this one left.
        Synchroniser();
    }
    // Asks only the hover handler and returns its verdict; nothing is dropped and no assignment
    // changes. Each call makes its own drag object, so one answer cannot carry over to the next.
    bool Accepte(const String& AOrigine, const String& ACible) {
        TDragControlVelmont drag(static_cast<ISourceGlisser*>(L()->GetMoteurListe()), dlaAucun);
        L()->ListeChoix->OnDragInfos(L()->ListeChoix, &drag, dsDragMove,
                                     Cellule(LigneDe(L(), AOrigine, 0)),
                                     Cellule(LigneDe(L(), ACible, 0)));
        return drag.AcceptDrag();
    }
    // Declared before Forme, hence destroyed after it: the form never outlives the image cache.
    TInscriptionCacheImages Cache;
    std::unique_ptr<TForm> Forme;
    TFicheListesAffectationUtilisateurs* Fiche = nullptr;
    std::uint32_t Lycee = 0, College = 0, Admin = 0, Direction = 0, Profs = 0;
    std::uint32_t Initial = 0, Super = 0, Chef = 0, Martin = 0, Durand = 0, Adjoint = 0;
};

// --- The page ----------------------------------------------------------------------------------

TEST_F(FicheAffectations, NoneOneOrSeveralDataServers) {
    Ouvrir(Super);
    EXPECT_FALSE(Fiche->ibtnAppliquerModele->Enabled());
    EXPECT_FALSE(Fiche->ibtnCreerModele->Enabled());
    EXPECT_FALSE(Fiche->PanelListe->Visible());
    EXPECT_EQ(Fiche->PanelDroit->Caption(), u"Sélectionnez un planning");
    EXPECT_EQ(Fiche->TitreListeProfils->Caption(), u" Plannings");

    ChoisirPlannings({u"Lycée"});
    EXPECT_TRUE(Fiche->ibtnAppliquerModele->Enabled());
    EXPECT_TRUE(Fiche->ibtnCreerModele->Enabled());
    EXPECT_TRUE(Fiche->PanelListe->Visible());
    EXPECT_EQ(Fiche->PanelDroit->Caption(), u"");
    EXPECT_EQ(Fiche->PanelTitreUtilisateurs->Caption(),
              u" Lycée : Affectation des utilisateurs dans les profils");

    // With two data servers chosen a template can still be applied, but not created, and the
    // assignments list gives way to the prompt, as when none is chosen.
    ChoisirPlannings({u"Lycée", u"Collège"});
    EXPECT_EQ(Fiche->ServeursChoisis(), (std::vector<std::uint32_t>{Lycee, College}));
    EXPECT_TRUE(Fiche->ibtnAppliquerModele->Enabled());
    EXPECT_FALSE(Fiche->ibtnCreerModele->Enabled());
    EXPECT_FALSE(Fiche->PanelListe->Visible());
    EXPECT_EQ(Fiche->PanelDroit->Caption(), u"Sélectionnez un planning");
}

TEST_F(FicheAffectations, WithoutABaseThePageAsksForTheController) {
    // Opened once for its sessions, then closed, because the page must be built after the base is
    // taken away. It is rebuilt by hand below, since Ouvrir would open the sessions again.
    Ouvrir(Super);
    Fermer();
    Gestion->SansBase();
    Forme = tests::OuvrirFormeEssai(96, {0, 0, 820, 420});
    Fiche = new TFicheListesAffectationUtilisateurs(
        Forme.get(), RefPtr<IGestionBaseUtilisateurs>(Gestion.get()), nullptr);
    Fiche->SetParent(Forme.get());
    EXPECT_FALSE(Fiche->PanelGauche->Visible());
    EXPECT_FALSE(Fiche->PanelDroit->Visible());
    EXPECT_EQ(Fiche->PanelPrincipal->Caption(),
              u"Vous devez être connecté au contrôleur pour accéder à ces informations.");
}

TEST_F(FicheAffectations, APresetDataServerHidesTheLeftColumn) {
    // The preset counts as the choice: nothing is clicked, yet ServeursChoisis gives the Collège
    // and a template can be created. The title leaves out the data server's name.
    Ouvrir(Super, 0, College);
    EXPECT_FALSE(Fiche->PanelGauche->Visible());
    EXPECT_EQ(Fiche->ServeursChoisis(), std::vector<std::uint32_t>{College});
    EXPECT_EQ(Fiche->PanelTitreUtilisateurs->Caption(),
              u" Affectation des utilisateurs dans les profils");
    EXPECT_TRUE(Fiche->ibtnCreerModele->Enabled());
}

// SetUp did assign Initial to Administration, so its absence from the expected rows is the page's
// filtering and not missing data.
TEST_F(FicheAffectations, TheProfilesAndTheirUsersWithoutTheInitialUser) {
    Ouvrir(Super);
    ChoisirPlannings({u"Lycée"});
    EXPECT_TRUE(Fiche->ContenuAffectations()->AvecDroits());
    // Profiles by name, their users by login; column 1 the display names.
    EXPECT_EQ(Textes(0), (std::vector<String>{u"Administration", u"chef", u"super", u"Direction",
                                              u"adjoint", u"Professeurs", u"durand", u"martin"}));
    EXPECT_EQ(L()->GetContenu()->GetTitreColonne(L(), 0, 0), u"Identifiant de connexion");
    EXPECT_EQ(L()->GetContenu()->GetTitreColonne(L(), 1, 0), u"Nom");
    // Users' rows are not read-only while profiles' rows are, although it is a click on a
    // profile's row that opens the chooser.
    EXPECT_FALSE(L()->GetContenu()->EstEnLectureSeule(L(), 0, LigneDe(L(), u"martin", 0)));
    EXPECT_TRUE(L()->GetContenu()->EstEnLectureSeule(L(), 0, LigneDe(L(), u"Professeurs", 0)));
    // The add sign on the profiles' rows only.
    TypeOptionsAffichageImageCellule image;
    EXPECT_NE(L()->GetContenu()->GetImageCellule(L(), 0, LigneDe(L(), u"Professeurs", 0), image),
              nullptr);
    EXPECT_EQ(L()->GetContenu()->GetImageCellule(L(), 0, LigneDe(L(), u"martin", 0), image),
              nullptr);
}

// An administrator whose profile there is synchronised may not assign: he
// sees no data server to choose, and on a preset one nothing acts.
TEST_F(FicheAffectations, WithoutTheRightNothingActs) {
    Ouvrir(Chef);
    EXPECT_EQ(Fiche->ListeServeurs()->GetNbLignes(), 0);
    Fermer();
    Ouvrir(Chef, 0, Lycee);
    // Stops here if the list is empty; the row searches below would otherwise all fail and hide
    // the cause.
    ASSERT_GT(L()->GetNbLignes(), 0);
    EXPECT_FALSE(Fiche->ContenuAffectations()->AvecDroits());
    // Stands in for the chooser, so that an unwanted opening is recorded instead of showing a
    // window.
    bool ouvert = false;
    Fiche->ContenuAffectations()->FChoisirUtilisateurs = [&](std::uint32_t, std::uint32_t) {
        ouvert = true;
        return false;
    };
    CliquerCellule(L(), LigneDe(L(), u"Professeurs", 0), false, 1);
    EXPECT_FALSE(ouvert);
    EXPECT_FALSE(Accepte(u"martin", u"durand"));
    Selectionner({u"martin"});
    // Supprimer is where the missing right counts: it returns false. AutoriserSuppression below
    // still returns true, with an empty question.
    EXPECT_FALSE(Fiche->ContenuAffectations()->Supprimer(L(), L()->GetLignesSelectionnees()));
    // Starts with a text so that the empty string expected afterwards proves that the call cleared
    // it.
    String question = u"x";
    EXPECT_TRUE(
        L()->GetContenu()->AutoriserSuppression(L(), L()->GetLignesSelectionnees(), question));
    EXPECT_EQ(question, u"");
    // Without the right the actions are simply ignored: no box explains why.
    EXPECT_TRUE(Vues().empty());
    EXPECT_EQ(ProfilDe(Martin, Lycee), Profs);
}

// --- Drops ------------------------------------------------------------------------------------

TEST_F(FicheAffectations, WhatMayBeDroppedWhere) {
    Ouvrir(Super);
    ChoisirPlannings({u"Lycée"});
    // The target row stands for its profile. Dropping martin on durand means Professeurs, his
    // present profile, and is accepted; dropping him on Administration is refused for want of the
    // potential administrator flag.
    const struct {
        const char16_t* Origine;
        const char16_t* Cible;
        bool Accepte;
    } cas[] = {
        {u"martin", u"durand", true},           // a user row: its profile
        {u"martin", u"Administration", false},  // not a potential administrator
        {u"super", u"Professeurs", false},      // a super administrator
        {u"chef", u"Direction", true},          // the console is a super administrator
        {u"chef", u"Professeurs", true},
        {u"Professeurs", u"Direction", false},  // a profile is not dragged
    };
    for (const auto& c : cas)
        EXPECT_EQ(Accepte(c.Origine, c.Cible), c.Accepte)
            << Utf16VersUtf8(c.Origine) << " -> " << Utf16VersUtf8(c.Cible);
}

// Several users dropped into administration: one box per refused user, the
// text growing by a line each time; the connected user is left out.
TEST_F(FicheAffectations, ADropIntoAdministrationRefusesEachUserThatMayNotBeThere) {
    Ouvrir(Super);
    ChoisirPlannings({u"Lycée"});
    // Four users, three outcomes. Martin and Durand are refused, giving a box of one line and then
    // a box of two; Super, the connected user, is skipped without a word; Adjoint may be an
    // administrator and moves from Direction to Administration. A refusal therefore does not stop
    // the others.
    Selectionner({u"martin", u"durand", u"super", u"adjoint"});
    // Dropped on chef's row, which means into Administration.
    Deposer(u"martin", u"chef");
    EXPECT_EQ(
        Vues(),
        (V{{"Affectation impossible !", kSeulAdminPotentiel},
           {"Affectation impossible !", kSeulAdminPotentiel + "\r\n" + kSeulAdminPotentiel}}));
    EXPECT_EQ(ProfilDe(Martin, Lycee), Profs);
    EXPECT_EQ(ProfilDe(Durand, Lycee), Profs);
    EXPECT_EQ(ProfilDe(Adjoint, Lycee), Admin);
    EXPECT_EQ(ProfilDe(Super, Lycee), Admin);
    // The server refuses the same assignment made directly.
    std::uint32_t n = 0;
    try {
        S<IServiceAffectationUtilisateur>()->AffecterUtilisateurAuGroupe(Lycee, Martin, Admin, n);
        ADD_FAILURE() << "the server took a user who is no potential administrator";
    } catch (const std::exception& e) {
        // Any standard exception would end up here; EstRefusServeur tells a refusal by the server
        // from some other failure of the call.
        EXPECT_TRUE(EstRefusServeur(e)) << e.what();
    }
    EXPECT_EQ(ProfilDe(Martin, Lycee), Profs);
}

// The console offers the drop; the server, running the call as an
// administrator of another profile, refuses it: its reason is shown.
TEST_F(FicheAffectations, TheServersRefusalOfADropIsShown) {
    // The page offers what Super may do, while the server applies the rights of Chef, who
    // administers from Administration and not from Direction.
    Ouvrir(Super, Chef);
    ChoisirPlannings({u"Lycée"});
    Selectionner({u"adjoint"});
    Deposer(u"adjoint", u"martin");
    // Reading the boxes also takes them away, which is why each check in this test sees just the
    // box of the last drop.
    EXPECT_EQ(Vues(),
              (V{{"Affectation impossible !", "Vos droits ne permettent pas cette affectation."}}));
    EXPECT_EQ(ProfilDe(Adjoint, Lycee), Direction);
    // Into another administration profile than the session's own.
    Selectionner({u"chef"});
    Deposer(u"chef", u"adjoint");
    EXPECT_EQ(Vues(),
              (V{{"Affectation impossible !", "Vos droits ne permettent pas cette affectation."}}));
    EXPECT_EQ(ProfilDe(Chef, Lycee), Admin);
    // What the session may do goes through.
    Selectionner({u"durand"});
    // Durand is dropped on the profile he already has: no box, and the assignment stays as it was.
    Deposer(u"durand", u"Professeurs");
    EXPECT_TRUE(Vues().empty());
    EXPECT_EQ(ProfilDe(Durand, Lycee), Profs);
    Selectionner({u"martin"});
    Deposer(u"martin", u"chef");
    // The reason differs from the two refusals above: it is Martin who may not be an
    // administrator, whatever the session's rights.
    EXPECT_EQ(Vues(), (V{{"Affectation impossible !", kSeulAdminPotentiel}}));
}

// --- Removal -------------------------------------------------------------------------------------

TEST_F(FicheAffectations, ARemovalCountsTheServersRefusals) {
    // The server's session administers the Lycée from Administration: it
    // may not touch Direction.
    Ouvrir(Super, Chef);
    ChoisirPlannings({u"Lycée"});
    String question;
    // The list is asked about all three, but Super is the connected user and is left out, so two
    // removals are sent. The server refuses Adjoint's and accepts Martin's, hence "1/2" in the
    // second box.
    Selectionner({u"martin", u"adjoint", u"super"});
    // Only prepares the names for the question; the confirmation box itself comes from Supprimer.
    EXPECT_TRUE(
        L()->GetContenu()->AutoriserSuppression(L(), L()->GetLignesSelectionnees(), question));
    // In the rows' order.
    EXPECT_EQ(question, u"M. Super Jean\r\nM. Adjoint Jean\r\nM. Martin Jean");
    // True although one removal was refused: the result does not tell whether every user was
    // removed. The box and the assignments do.
    EXPECT_TRUE(Fiche->ContenuAffectations()->Supprimer(L(), L()->GetLignesSelectionnees()));
    EXPECT_EQ(Vues(),
              (V{{"", "Confirmez-vous le retrait des utilisateurs de leur profil ?"},
                 {"Suppression impossible !", "1/2 affectations n'ont pas pu être supprimées"}}));
    EXPECT_EQ(ProfilDe(Martin, Lycee), 0u);
    EXPECT_EQ(ProfilDe(Adjoint, Lycee), Direction);
    // The connected user was left in.
    EXPECT_EQ(ProfilDe(Super, Lycee), Admin);
}

TEST_F(FicheAffectations, ARemovalAnsweredNoOrOfTheConnectedUserAloneSendsNothing) {
    Ouvrir(Super);
    ChoisirPlannings({u"Lycée"});
    // The number of streams the console's copy has received so far; if it is unchanged at the end,
    // no change to the base came back from the server.
    const std::uint32_t flux = Copie->FluxRecus();
    Selectionner({u"super"});
    // With the connected user left out nobody remains to remove, so no question is asked, and the
    // result is still true. A No to the question, below, gives false.
    EXPECT_TRUE(Fiche->ContenuAffectations()->Supprimer(L(), L()->GetLignesSelectionnees()));
    EXPECT_TRUE(Vues().empty());
    Boites->Reponse = kResultatNon;
    Selectionner({u"martin"});
    EXPECT_FALSE(Fiche->ContenuAffectations()->Supprimer(L(), L()->GetLignesSelectionnees()));
    // Must come before the comparison: a change still on its way would otherwise be missed and the
    // test would pass wrongly.
    Synchroniser();
    EXPECT_EQ(Copie->FluxRecus(), flux);
    EXPECT_EQ(ProfilDe(Martin, Lycee), Profs);
}

// The list's menu "Retirer du profil" removes the chosen users as the
// trash can does.
TEST_F(FicheAffectations, TheMenusRemoval) {
    Ouvrir(Super);
    ChoisirPlannings({u"Lycée"});
    Selectionner({u"martin", u"durand"});
    // Called once the rows are chosen and before the menu's entries are searched.
    L()->AppelerPopupMenuProc();
    TMenuItem* retirer = nullptr;
    TMenuItem& items = L()->ListeChoix->GetPopupMenu()->Items();
    // Found by its caption rather than its position, so that adding or moving entries does not
    // break the test. A renamed entry leaves the pointer null and the ASSERT stops before it is
    // used.
    for (int i = 0; i < items.Count(); ++i)
        if (items.Items(i)->Caption == u"Retirer du profil") retirer = items.Items(i);
    ASSERT_NE(retirer, nullptr);
    retirer->OnClick(retirer);
    // Just the question: both removals succeed, so no box counting refusals follows it.
    EXPECT_EQ(Vues(), (V{{"", "Confirmez-vous le retrait des utilisateurs de leur profil ?"}}));
    EXPECT_EQ(ProfilDe(Martin, Lycee), 0u);
    EXPECT_EQ(ProfilDe(Durand, Lycee), 0u);
    // The list read again.
    const std::vector<String> lignes = Textes(0);
    EXPECT_EQ(std::count(lignes.begin(), lignes.end(), u"martin"), 0);
    // Chef must still be there, since an emptied list would also show no martin.
    EXPECT_EQ(std::count(lignes.begin(), lignes.end(), u"chef"), 1);
}

// --- A click on a profile -----------------------------------------------------------------------

TEST_F(FicheAffectations, AClickOnAProfileOpensItsChooser) {
    Ouvrir(Super);
    ChoisirPlannings({u"Lycée"});
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ouverts;
    // Records the data server and profile asked for instead of opening the chooser.
    Fiche->ContenuAffectations()->FChoisirUtilisateurs = [&](std::uint32_t AServeur,
                                                             std::uint32_t AProfil) {
        ouverts.emplace_back(AServeur, AProfil);
        return false;
    };
    CliquerCellule(L(), LigneDe(L(), u"Professeurs", 0), false, 1);
    // Within the unfolding arrow: a fold, not an add.
    TVelmontListe* g = L()->GetMoteurListe();
    // The cell's rectangle in the grid. Two pixels from its left edge falls on the arrow, and
    // half-way between top and bottom on the row: from 40 to 60, that is 50.
    const TRect r = g->CellRect(L()->GetColonneGrille(0),
                                L()->GetLigneGrille(LigneDe(L(), u"Direction", 0)), true);
    tests::Souris(g->Widget(), QEvent::MouseButtonPress, {r.Left + 2, (r.Top + r.Bottom) / 2},
                  9000000);
    tests::Souris(g->Widget(), QEvent::MouseButtonRelease, {r.Left + 2, (r.Top + r.Bottom) / 2},
                  9000010);
    tests::Pomper();
    // One opening in all, from the first click. The arrow was clicked on Direction, so an unwanted
    // opening would show up here as a second pair with another profile.
    EXPECT_EQ(ouverts, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{Lycee, Profs}}));
}

// --- Templates ---------------------------------------------------------------------------------

TEST_F(FicheAffectations, ApplyingATemplateReplacesTheAssignments) {
    // Taken from the Lycée as SetUp filled it, before the page opens; the Collège can then receive
    // assignments it never had.
    std::uint32_t modele = 0;
    S<IServiceModeleServeurDonnees>()->CreerDepuisServeurDonneesEtNom(Lycee, u"Rentrée", modele);
    Ouvrir(Super);
    ChoisirPlannings({u"Collège"});
    // The chooser's answer: the template's id goes out through the reference, and true says that
    // one was chosen.
    Fiche->FChoisirModele = [&](std::uint32_t& AModele) {
        AModele = modele;
        return true;
    };
    // No comes first, while the Collège is still empty: Martin's 0 there shows that nothing was
    // applied before the confirmation.
    Boites->Reponse = kResultatNon;
    Fiche->ibtnAppliquerModele->Click();
    EXPECT_EQ(ProfilDe(Martin, College), 0u);
    Boites->Reponse = kResultatOui;
    Fiche->ibtnAppliquerModele->Click();
    // The same question twice, once for each click, because the boxes were not read in between.
    // The second click, answered Yes, adds no box of its own.
    EXPECT_EQ(Vues(), (V{{"",
                          "Les affectations existantes seront remplacées par les affectations du "
                          "modèle. Confirmez-vous cette modification ?"},
                         {"",
                          "Les affectations existantes seront remplacées par les affectations du "
                          "modèle. Confirmez-vous cette modification ?"}}));
    // The template brings back the same profiles as in the Lycée, not just the users.
    EXPECT_EQ(ProfilDe(Martin, College), Profs);
    EXPECT_EQ(ProfilDe(Adjoint, College), Direction);
}

TEST_F(FicheAffectations, SavingProposesTheNameAndRefusesADuplicate) {
    Ouvrir(Super);
    ChoisirPlannings({u"Lycée"});
    std::vector<String> proposes;
    // Accepts the proposed name as it stands, so both clicks try to save under "Modèle Lycée".
    Fiche->FSaisirNomModele = [&](String& ANom) {
        proposes.push_back(ANom);
        return true;
    };
    Fiche->ibtnCreerModele->Click();
    Fiche->ibtnCreerModele->Click();
    EXPECT_EQ(proposes, (std::vector<String>{u"Modèle Lycée", u"Modèle Lycée"}));
    // One box for two clicks: the first save succeeds silently and the second is refused.
    EXPECT_EQ(Vues(), (V{{"Création impossible !", "Un modèle de ce nom existe déjà"}}));
    Synchroniser();
    // Fatal on purpose: the next line reads element 0, which must exist. A count of 1 also shows
    // that the refused save left no second template.
    ASSERT_EQ(B().ModeleServeurDonnees->GetNumerosArticles().size(), 1u);
    const std::uint32_t m = B().ModeleServeurDonnees->GetNumerosArticles()[0];
    EXPECT_EQ(B().ModeleAffectationUtilisateur->GetUtilisateursDeModeleEtGroupe(m, Profs),
              (std::vector<std::uint32_t>{Martin, Durand}));
}

// A failure that is no refusal of the name says what it is.
TEST_F(FicheAffectations, SavingReportsOtherFailuresWithTheirOwnMessage) {
    Ouvrir(Super);
    ChoisirPlannings({u"Lycée"});
    Fiche->FSaisirNomModele = [&](String&) {
        // The data server goes meanwhile.
        S<IServiceServeurDonnees>()->Supprimer(Lycee);
        return true;
    };
    Fiche->ibtnCreerModele->Click();
    // Kept in a variable because several checks use it and a second call to Vues() would no longer
    // give this box.
    const V vues = Vues();
    ASSERT_EQ(vues.size(), 1u);
    EXPECT_EQ(vues[0].first, "Création impossible !");
    // The exact text is left open. It must only differ from the duplicate's message and, below,
    // not be empty.
    EXPECT_NE(vues[0].second, "Un modèle de ce nom existe déjà");
    EXPECT_FALSE(vues[0].second.empty());
}

// --- Pictures ------------------------------------------------------------------------------------

// Saved for review as <build>/console/sorties/FicheAffectations<dpi>.png.
class FicheAffectationsImage : public FicheAffectations,
                               public ::testing::WithParamInterface<int> {};

// The picture is not compared with a reference: the test only requires that the page can be drawn
// and the file written.
TEST_P(FicheAffectationsImage, UnPlanningChoisi) {
    Ouvrir(Super, 0, 0, GetParam());
    QApplication::setActiveWindow(Forme->Widget());
    ChoisirPlannings({u"Lycée"});
    Selectionner({u"martin"});
    // Creates the missing parent folders too and accepts one that already exists; without the
    // folder, the save below would fail.
    QDir().mkpath(VX_DOSSIER_SORTIES);
    const QImage image = Forme->Widget()->grab().toImage();
    EXPECT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(QString(VX_DOSSIER_SORTIES) + "/FicheAffectations" +
                           QString::number(GetParam()) + ".png"));
}

// Each value is one run at that DPI. It is also part of the file's name, so the second picture
// does not overwrite the first.
INSTANTIATE_TEST_SUITE_P(Resolutions, FicheAffectationsImage, ::testing::Values(96, 192));

}  // namespace
}  // namespace vx::essai
