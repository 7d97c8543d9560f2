// The users list's content in a real selection list, over the console's
// copy of the test server's users base, the console logged in as one user
// and the server running each call as that user's session: titles, cells
// and who may change them, the entry of cells and what it sends, the
// creation of a user, and the deletion rules. What the user types in a
// cell or picks in a chooser is queued in the test's content.

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "console/listeutilisateurs/ContenuAffUtilisateur.h"
#include "console/tests/ConsoleBaseUtilisateursEssai.h"
#include "database/ouverture/RepriseOuverture.h"
#include "database/resultats/ResultatOperationTableau.h"
#include "database/resultats/ResultatsBase.h"
#include "foundation/journal/JournalEvenements.h"
#include "foundation/traces/TraceSimple.h"
#include "platform/journal/JournalSysteme.h"
#include "testing/DossierTemporaire.h"
#include "testing/EvenementsQt.h"
#include "testing/PairsBruts.h"
#include "testing/PompeQt.h"
#include "testing/serveur_essai/clients/AffectationsEssai.h"
#include "testing/serveur_essai/clients/SessionsBaseUtilisateursEssai.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/messages/PileGestionMessageSimple.h"
#include "ui/drawing/images/ImagePngVX.h"
#include "ui/drawing/images/InscriptionCacheImages.h"
#include "ui/grid/panneau/TypeBoutonInterne.h"
#include "ui/icones/PoliceOrnafont.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "ui/window/Dpi.h"
#include "ui/window/Ecrans.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/menus/Menus.h"
#include "users/instanciation/GestionnairesArticlesInitiauxUTI.h"
#include "users/instanciation/TraceBaseUtilisateurs.h"
#include "users/securite/ServiceGestionDoubleAuthentification.h"
#include "users/services/ServiceFamilleBU.vxd.h"
#include "users/services/ServiceGroupeUtilisateurs.vxd.h"
#include "users/services/ServiceRelationFamilleBU.vxd.h"
#include "users/services/ServiceServeurDonnees.vxd.h"
#include "users/services/ServiceSousFamilleBU.vxd.h"
#include "users/services/ServiceUtilisateur.vxd.h"
#include "users/services/ServiceVilleBU.vxd.h"
#include "users/sessions/Type_Login.h"
#include "users/sessionutilisateur/GestionSessionCourante.h"
#include "users/sessionutilisateur/GestionSessionsUtilisateurs.h"

namespace vx::essai {
namespace {

// ListeUtilisateurs passes this id to AvecConsoleEssai, which builds its console sessions with it;
// the derived fixtures below inherit the same one.
const TGUID kIdSession = Guid("{6A0D2F3E-41B7-4C9A-8E25-3B7D19C4F0A1}");
using V = std::vector<std::pair<std::string, std::string>>;

// What the user types and picks, in order; nothing queued: cancelled.
class TContenuEssai : public TContenuAffUtilisateur {
public:
    using TContenuAffUtilisateur::TContenuAffUtilisateur;
    // Taken from the front by SaisirTexte. Saisir replaces the whole queue, so a text left by an
    // entry that never opened is not typed into the next cell.
    std::deque<String> Textes;
    std::deque<TypeFonctionUtilisateur> Statuts;
    // What the cell offered when its entry opened, noted before the typed text overwrites it.
    std::vector<String> TextesProposes;
    std::deque<std::uint32_t> Lieux;
    // Shared by SaisirValeur and SaisirMotDePasse: the command called decides which of the two
    // takes the value. A value still queued afterwards proves that no such prompt was opened.
    std::deque<String> Valeurs;
    std::vector<String> Interdites;
    std::vector<std::uint32_t> RubriquesPour;
    // Starts at a value other than 0 because 0 is what a test expects when no single family is
    // asked for; a chooser that was never opened therefore cannot pass for one opened with 0.
    std::uint32_t FamilleRubriques = 99;
    bool ToutesFamilles = false;

protected:
    // ATexte goes both ways: it arrives with the cell's text and leaves with the typed one. The
    // offered text is noted before the queue is looked at, so a cancelled entry is noted as well,
    // and ATexte then stays untouched.
    bool SaisirTexte(TListeSelec*, std::int32_t, std::int32_t, int, String& ATexte) override {
        TextesProposes.push_back(ATexte);
        if (Textes.empty()) return false;
        ATexte = Textes.front();
        Textes.pop_front();
        return true;
    }
    bool SaisirLieu(std::int32_t, std::uint32_t& ANumero) override {
        if (Lieux.empty()) return false;
        ANumero = Lieux.front();
        Lieux.pop_front();
        return true;
    }
    bool SaisirValeur(const String&, int, String& ATexte) override {
        if (Valeurs.empty()) return false;
        ATexte = Valeurs.front();
        Valeurs.pop_front();
        return true;
    }
    // The forbidden words are noted even when the prompt is then cancelled; a second call replaces
    // those of the first.
    bool SaisirMotDePasse(const std::vector<String>& AInterdites, String& AMotDePasse) override {
        Interdites = AInterdites;
        if (Valeurs.empty()) return false;
        AMotDePasse = Valeurs.front();
        Valeurs.pop_front();
        return true;
    }
    bool SaisirRubriques(const std::vector<std::uint32_t>& AUtilisateurs, std::uint32_t AFamille,
                         bool AToutes) override {
        // The arguments are kept for the test to compare. Each call overwrites the previous one's,
        // so they describe the last opening of the chooser.
        RubriquesPour = AUtilisateurs;
        FamilleRubriques = AFamille;
        ToutesFamilles = AToutes;
        // Runs before the chooser returns, so whatever the content does after the choice already
        // meets the families the test created or deleted here.
        if (DansRubriques) DansRubriques();
        return true;
    }

public:
    // What the user does in the headings chooser (nothing unless set).
    std::function<void()> DansRubriques;
    bool SaisirStatut(TypeFonctionUtilisateur& AStatut) override {
        if (Statuts.empty()) return false;
        AStatut = Statuts.front();
        Statuts.pop_front();
        return true;
    }
};

// The container TListeSelec::Create is given. Its notifications are dropped because the tests read
// results from the content, the copy and the boxes.
class TZone : public Implements<TObjetInterfacable, IContainerListeSelec> {
public:
    void SurChangementSelection(IListeSelec*) override {}
    void SurValidation(IListeSelec*, TypeEtatValidation) override {}
    void SurModificationLigne(IListeSelec*, std::int32_t, std::int32_t) override {}
    void SurEdition(IListeSelec*, bool) override {}
    void SurRedimensionnement(IListeSelec*, std::int32_t, std::int32_t) override {}
};

// AvecConsoleEssai is the outermost layer: its SetUp runs the others' first, then marks the copy
// loaded, and its TearDown drops the console's sessions before AvecBoitesEssai withdraws the box
// stack. A layer that needs the console must therefore go outside it, not inside.
class ListeUtilisateurs
    : public AvecConsoleEssai<
          AvecAffectationsEssai<AvecBoitesEssai<TestServeurEssaiBaseUtilisateursAvecSessions>>> {
protected:
    ListeUtilisateurs() : AvecConsoleEssai(kIdSession) {}
    void SetUp() override {
        DeclarerResultatsBase();
        AvecConsoleEssai::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // tested here before the server is asked to create users.
        if (HasFatalFailure()) return;
        // One user per level of rights: the supervisor with his reserved login, a second
        // super-administrator, an ordinary administrator and a simple user. Tests count on exactly
        // these four rows; adding a user here changes the expected row counts, such as 4 then 2 in
        // the deletion tests.
        Superviseur = Utilisateur(u"Superviseur", kLoginSuperviseur, {FU_SuperAdministrateur});
        Durand = Utilisateur(u"Durand", u"durand", {FU_SuperAdministrateur, FU_AdminBasePotentiel});
        Martin = Utilisateur(u"Martin", u"martin", {FU_AdminBasePotentiel});
        Petit = Utilisateur(u"Petit", u"petit", {FU_UtilisateurBase});
        Synchroniser();
    }
    void TearDown() override {
        // The list and its content read through the copy and the console's base management, so
        // they go before the base TearDown takes those away.
        Fermer();
        AvecConsoleEssai::TearDown();
    }

    // The console as AUtilisateur, the server's calls as AServeur's (the
    // same user unless said); the list shown.
    void Ouvrir(std::uint32_t AUtilisateur, std::uint32_t AServeur = 0) {
        // Brings the copy up to date before the table is built, so users and families created just
        // before Ouvrir are shown. Giving a different AServeur makes the console and the server
        // disagree about rights, which is how the tests reach the server's own refusals.
        OuvrirSessions(AUtilisateur, AServeur);
        // Nothing here deletes the table: it is handed to the content, and Recharger and the tests
        // reach it again through GetTableAffUtilisateur.
        auto* table = new TTableAffUtilisateur(RefPtr<IGestionBaseUtilisateurs>(Gestion.get()),
                                               nullptr, ColUtilisateurIdentifiantConnexion);
        // The callback uses both Contenu and Liste, so it can run only between the end of this
        // set-up and Fermer.
        Contenu = Creer<TContenuEssai>(table, RefPtr<IGestionBaseUtilisateurs>(Gestion.get()),
                                       nullptr, 0, [this] { Recharger(); });
        // The same three values Recharger passes on later: no grouping, no grouping family, no
        // current family.
        table->Configurer(false, 0, 0);
        Fiche = std::make_unique<TForm>(nullptr);
        Fiche->SetBounds(0, 0, 900, 260);
        Liste = TListeSelec::Create(Fiche.get(), Zone.get());
        Liste->SetParent(Fiche.get());
        Liste->SetAlign(alClient);
        std::vector<std::int32_t> colonnes, largeurs;
        // Columns are laid out in the order of their numbers, so one Col constant serves for the
        // list and for the content alike. The status and disabled columns get a width of 30, the
        // others 90.
        for (std::int32_t c = 0; c < kNombreColonnesUtilisateurs; ++c) {
            colonnes.push_back(c);
            largeurs.push_back(c == ColUtilisateurStatut || c == ColUtilisateurDesactive ? 30 : 90);
        }
        Liste->DefinirColonnes(colonnes, largeurs);
        Liste->SetHauteursLignesTitre({1.0});
        Liste->SetColonnesEditables(colonnes, {ColUtilisateurIdentifiantConnexion,
                                               ColUtilisateurNom, ColUtilisateurPrenom});
        Liste->DefinirColonnesTri(ColUtilisateurIdentifiantConnexion, -1);
        Liste->SetContenu(Contenu.get(), {cSelecEditableDoubleClic, cSelecAvecMultiSelection,
                                          cSelecAvecLigneNouveau, cSelecSupprPoubelle,
                                          cSelecParseurSurColonneDeTri});
        Liste->Actualiser(false);
        Fiche->Show();
        // Lets Qt handle the events of the showing before a test starts clicking in cells.
        tests::Pomper();
    }
    // May run twice, once from a test that reopens the list as somebody else and again from
    // TearDown; the null test and the resets make the second run do nothing. The list is detached
    // from its content and deleted before the form that was given as its owner, and the content is
    // released last.
    void Fermer() {
        if (Liste) {
            Liste->DetacherContenu();
            delete Liste;
            Liste = nullptr;
        }
        Fiche.reset();
        Contenu = nullptr;
    }
    void Recharger() {
        TTableAffUtilisateur* t = Contenu->GetTableAffUtilisateur();
        // Configured again with its own current values, so the rows are rebuilt from the copy
        // while the grouping and the current family chosen by the test are kept.
        t->Configurer(t->FAffichageParCumul, t->FNumFamilleCumul, t->FNumFamilleCourante);
        Liste->Actualiser(true);
    }
    // After a change the copy catches up, then the list reads it again.
    void Relire() {
        // The copy must catch up first: in the other order the table would be rebuilt from the
        // state before the change.
        Synchroniser();
        Recharger();
    }
    // Rows are looked up by login each time because the list is sorted and reloaded, so a row
    // number does not survive a change. The lookup reads displayed rows: a user under a folded
    // heading is not found. A missing login records a failure and gives -1, and the test goes on.
    std::int32_t Ligne(const String& ALogin) {
        for (std::int32_t i = 0; i < Liste->GetNbLignes(); ++i)
            if (Contenu->GetTexteCellule(Liste, ColUtilisateurIdentifiantConnexion, i) == ALogin)
                return i;
        ADD_FAILURE() << "no row " << Utf16VersUtf8(ALogin);
        return -1;
    }
    String Texte(const String& ALogin, std::int32_t AColonne) {
        return Contenu->GetTexteCellule(Liste, AColonne, Ligne(ALogin));
    }
    bool Modifiable(const String& ALogin, std::int32_t AColonne) {
        return !Contenu->EstEnLectureSeule(Liste, AColonne, Ligne(ALogin));
    }
    // ATexte typed in the cell, the edit sent as the list sends it.
    bool Saisir(const String& ALogin, std::int32_t AColonne, const String& ATexte) {
        Contenu->Textes = {ATexte};
        std::int32_t ligne = Ligne(ALogin);
        // Goes through the list's own editing, which asks the content whether the cell may be
        // changed and then calls SaisirTexte. False thus covers a cell that would not open as well
        // as an entry that changed nothing.
        const bool r = Liste->ModifierCellule(ligne, AColonne, true);
        // Done after a refusal too, so what the test reads next is the server's state and not what
        // the row was left showing.
        Relire();
        return r;
    }
    // Reads the console's copy, not the server: the result is as recent as the last Synchroniser.
    TypeUtilisateur Lu(std::uint32_t ANumero) {
        TypeUtilisateur u;
        B().Utilisateur->LireExistant(ANumero, u);
        return u;
    }
    // A click on the row's name, Ctrl held to add it to the choice.
    void Cliquer(const String& ALogin, bool AAjouter) {
        CliquerCellule(Liste, Ligne(ALogin), AAjouter, ColUtilisateurNom);
    }
    void Choisir(const std::vector<String>& ALogins) {
        // The first click goes without Ctrl and so replaces any earlier choice; the following ones
        // add to it. With three logins the flags are false, true, true.
        for (std::size_t i = 0; i < ALogins.size(); ++i) Cliquer(ALogins[i], i > 0);
    }
    // Row numbers in the order of the logins given, for commands that take their rows as an
    // argument. They hold until the next reload.
    TLignesSelec Lignes(const std::vector<String>& ALogins) {
        TLignesSelec lignes;
        for (const String& l : ALogins) lignes.push_back(Ligne(l));
        return lignes;
    }
    // The named rows chosen, then the list's own deletion.
    void Supprimer(const std::vector<String>& ALogins) {
        for (std::size_t i = 0; i < ALogins.size(); ++i) Cliquer(ALogins[i], i > 0);
        // Pressing the list's own delete button runs the whole path: the content's rules, the
        // question box answered with Boites->Reponse, then the call to the server.
        Liste->BoutonPoubelleClick(nullptr);
        Relire();
    }
    RefPtr<TZone> Zone = Creer<TZone>();
    RefPtr<TContenuEssai> Contenu;
    std::unique_ptr<TForm> Fiche;
    TListeSelec* Liste = nullptr;
    std::uint32_t Superviseur = 0, Durand = 0, Martin = 0, Petit = 0;
};

// --- Titles and cells ----------------------------------------------------------------------

TEST_F(ListeUtilisateurs, LesTitresDesColonnesDeFamilles) {
    Ouvrir(Durand);
    EXPECT_EQ(Contenu->GetTitreColonne(Liste, ColUtilisateurFamille, 0), u"Familles");
    EXPECT_EQ(Contenu->GetTitreColonne(Liste, ColUtilisateurNom, 0), u"Nom");
    std::uint32_t alpha = 0, beta = 0;
    S<IServiceFamilleBU>()->Creer(u"Alpha", {GFBU_Utilisateur}, alpha);
    S<IServiceFamilleBU>()->Creer(u"Beta", {GFBU_Utilisateur}, beta);
    // Titles are read from the copy, so the families just created must reach it before a column
    // can be named after them.
    Synchroniser();
    // Written straight into the table's map from column to family, which makes column 25 a column
    // of the Alpha family. Its long title then adds the general heading in brackets, while the
    // short one is the bare name.
    Contenu->GetTableAffUtilisateur()->FNumeroFamilleColonne[25] = alpha;
    EXPECT_EQ(Contenu->GetTitreColonne(Liste, 25, 0), u"Alpha (Familles)");
    EXPECT_EQ(Contenu->GetTitreCourtColonne(Liste, 25, 0), u"Alpha");
    // Changes the title of the shared families column, which read "Familles" as long as no family
    // was current.
    Contenu->ChoisirFamilleCourante(beta);
    EXPECT_EQ(Contenu->GetTitreColonne(Liste, ColUtilisateurFamille, 0), u"Beta");
    EXPECT_EQ(Contenu->GetTitreCourtColonne(Liste, ColUtilisateurFamille, 0), u"Beta");
}

// The families column's title button pops up "Nouveau" and the users'
// families by name; the one chosen becomes the current family and titles
// the column. The password title and each family column get a settings
// button.
TEST_F(ListeUtilisateurs, LeMenuDesFamillesChoisitLaFamilleCourante) {
    // Created in the reverse of alphabetical order, so that finding Alpha before Beta in the menu
    // proves a sort by name and not by number.
    std::uint32_t beta = 0, alpha = 0;
    S<IServiceFamilleBU>()->Creer(u"Beta", {GFBU_Utilisateur}, beta);
    S<IServiceFamilleBU>()->Creer(u"Alpha", {GFBU_Utilisateur}, alpha);
    Ouvrir(Durand);
    Contenu->GetTableAffUtilisateur()->FNumeroFamilleColonne[25] = alpha;
    const auto boutons = [&](std::int32_t AColonne) {
        TypeOptionsAffichageTitre options;
        EXPECT_TRUE(Contenu->GetOptionsAffichageTitre(Liste, 0, AColonne, options));
        return options;
    };
    // Both values are spelled as std::int32_t because a braced list in a range loop needs a single
    // type. The two titles are expected to carry one button with a click action and no menu.
    for (const std::int32_t colonne : {std::int32_t{ColUtilisateurMotDePasse}, std::int32_t{25}}) {
        const TypeOptionsAffichageTitre o = boutons(colonne);
        ASSERT_EQ(o.FBoutonsCellule.size(), 1u) << colonne;
        EXPECT_EQ(o.FBoutonsCellule[0].PopupMenu, nullptr);
        EXPECT_TRUE(o.FBoutonsCellule[0].OnClick);
    }
    EXPECT_TRUE(boutons(ColUtilisateurNom).FBoutonsCellule.empty());
    const TypeOptionsAffichageTitre familles = boutons(ColUtilisateurFamille);
    EXPECT_EQ(familles.FTitreColBtnCle, u"Toutes les familles");
    // Asserted before the elements are used: the first button opens the menu, and the second has
    // none.
    ASSERT_EQ(familles.FBoutonsCellule.size(), 2u);
    const TypeBoutonCellule& popup = familles.FBoutonsCellule[0];
    ASSERT_NE(popup.PopupMenu, nullptr);
    EXPECT_EQ(familles.FBoutonsCellule[1].PopupMenu, nullptr);

    // The third item chosen with the keys, once the menu is up.
    std::vector<QString> textes;
    // Opening the menu does not return until it closes, so the keys have to be queued beforehand.
    // The zero timer fires inside the menu's own event loop, when the popup is already the active
    // one.
    QTimer::singleShot(0, [&textes] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* action : menu->actions()) textes.push_back(action->text());
        // With nothing highlighted at first, the three Down keys go to Nouveau, Alpha and then
        // Beta, and Return picks Beta.
        for (const int touche : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}) {
            QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier);
            QApplication::sendEvent(menu, &appui);
        }
        // If the keys did not close the menu, it is closed here; otherwise the click below would
        // never return and the test would hang instead of failing.
        if (QApplication::activePopupWidget()) FermerMenusOuverts();
    });
    // Blocks while the menu is up; the timer's function runs during this call, so textes is filled
    // by the time it returns.
    popup.OnClick(nullptr);
    EXPECT_EQ(textes, (std::vector<QString>{"Nouveau", "Alpha", "Beta"}));
    EXPECT_EQ(Contenu->GetTableAffUtilisateur()->FNumFamilleCourante, beta);
    EXPECT_EQ(Contenu->GetTitreColonne(Liste, ColUtilisateurFamille, 0), u"Beta");
}

TEST_F(ListeUtilisateurs, LesGlyphesDuStatut) {
    Ouvrir(Durand);
    TypeOptionsAffichageImageCellule options;
    const auto glyphe = [&](const String& ALogin) {
        return Contenu->GetInfoCharCellule(Liste, ColUtilisateurStatut, Ligne(ALogin), options)
            .CodeChar();
    };
    // Durand holds both administrator functions and Martin just the lesser one. Their differing
    // glyphs show that the super-administrator function wins when both are present.
    EXPECT_EQ(glyphe(u"durand"), 0xE96Au);
    EXPECT_EQ(glyphe(u"martin"), 0xE96Bu);
    EXPECT_EQ(glyphe(u"petit"), 0xF2C0u);
    bool forcer = false;
    EXPECT_EQ(Contenu->GetHintCellule(Liste, ColUtilisateurStatut, Ligne(u"martin"), forcer),
              u"Utilisateur qui a des droits d'administration sur les bases de données pour "
              u"lesquelles il appartient au groupe « Administration »");
    // Not chosen yet: no glyph, but the mode's text.
    options = {};
    const TypeInfoChar mdp =
        Contenu->GetInfoCharCellule(Liste, ColUtilisateurMotDePasse, Ligne(u"petit"), options);
    EXPECT_FALSE(mdp.Initialized());
    // The explanation comes back through the options although no glyph does. They were reset
    // before the call, so this text cannot be a leftover from the status column.
    EXPECT_EQ(options.Hint,
              u"L'utilisateur n'a pas encore choisi sa stratégie de sécurisation de compte.");
}

// Who may change which cell, for a super-administrator and for an
// ordinary administrator.
TEST_F(ListeUtilisateurs, LesCellulesModifiablesSuiventLeConnecte) {
    struct Cas {
        const char16_t* Login;
        std::int32_t Colonne;
        bool PourSuper;
        bool PourAdmin;
    };
    // Read a row as cell, then expected answer for Durand, then for Martin. The LDAP identifier is
    // closed to both; the supervisor's login and civility are closed to Martin, yet his e-mail
    // address stays open to him.
    const Cas cas[] = {
        {u"petit", ColUtilisateurIdentLDAP, false, false},
        {u"petit", ColUtilisateurStatut, true, false},
        {u"petit", ColUtilisateurNom, true, true},
        {kLoginSuperviseur, ColUtilisateurIdentifiantConnexion, true, false},
        {kLoginSuperviseur, ColUtilisateurCivilite, true, false},
        {kLoginSuperviseur, ColUtilisateurEmail, true, true},
    };
    Ouvrir(Durand);
    for (const Cas& c : cas)
        EXPECT_EQ(Modifiable(c.Login, c.Colonne), c.PourSuper)
            << Utf16VersUtf8(c.Login) << c.Colonne;
    // Ouvrir overwrites Liste and Fiche, so the first list has to be closed before another user
    // opens his.
    Fermer();
    Ouvrir(Martin);
    for (const Cas& c : cas)
        EXPECT_EQ(Modifiable(c.Login, c.Colonne), c.PourAdmin)
            << Utf16VersUtf8(c.Login) << c.Colonne;
}

// An initial password is shown, and hinted, only to a session that may
// manage that user's security.
TEST_F(ListeUtilisateurs, LeMotDePasseNEstMontreQuAQuiLeGere) {
    // The server checks the rights of the session making the call, so the password is assigned as
    // Durand. Ouvrir would set that session only later.
    EnSessionDe(IdentDe(Durand));
    S<IServiceUtilisateur>()->AffecterMotDePasseInitial(
        Petit, MotDePasseEnEchange(TypeMotDePasseChiffre::Create(u"Initial-42")), 0);
    Ouvrir(Durand);
    // The display form of the stored password, taken from the copy. The two checks that follow
    // make sure it is neither empty nor the five-circle mask, without which comparing the cell
    // with it would prove nothing.
    const String visu = Lu(Petit).SecretAuthentification.StrMotDePasseVisu(false);
    EXPECT_FALSE(visu.empty());
    EXPECT_NE(visu, u"\u25CC\u25CC\u25CC\u25CC\u25CC");
    EXPECT_EQ(Texte(u"petit", ColUtilisateurMotDePasse), visu);
    bool forcer = false;
    EXPECT_FALSE(
        Contenu->GetHintCellule(Liste, ColUtilisateurMotDePasse, Ligne(u"petit"), forcer).empty());
    EXPECT_TRUE(forcer);
    // Held by value, so it outlives Fermer and can be put to Martin's content further down: the
    // same row is grey for one user and not for the other.
    TypeAffUtilisateur ligne = Contenu->GetTableAff()->XiAff()->LireExistant(
        Contenu->GetTableAffUtilisateur()->NumerosArticlesDUtilisateurNumero(Petit).front());
    EXPECT_FALSE(Contenu->EstCelluleGrisee(ligne, ColUtilisateurMotDePasse));
    Fermer();

    Ouvrir(Martin);
    EXPECT_EQ(Texte(u"petit", ColUtilisateurMotDePasse), u"\u25CC\u25CC\u25CC\u25CC\u25CC");
    EXPECT_TRUE(Contenu->EstCelluleGrisee(ligne, ColUtilisateurMotDePasse));
    // Put back to false so that the check after the hint shows what Martin's call did, not what
    // Durand's left behind.
    forcer = false;
    EXPECT_NE(Contenu->GetHintCellule(Liste, ColUtilisateurMotDePasse, Ligne(u"petit"), forcer),
              u"Initial-42");
    EXPECT_FALSE(forcer);
    // Ends with a box and no change; the initial password is then verified against the stored
    // secret to show that nothing was sent through.
    EXPECT_FALSE(Saisir(u"petit", ColUtilisateurMotDePasse, u"Autre-2025"));
    EXPECT_EQ(Vues(), (V{{"", "Vos droits sont insuffisants."}}));
    EXPECT_TRUE(Lu(Petit).SecretAuthentification.VerifierMotDePasse(
        TypeMotDePasseChiffre::Create(u"Initial-42")));
}

// A personalised password the user is to change is marked by a key in its
// cell, drawn from the resources at the screen's DPI; no other password is.
TEST_F(ListeUtilisateurs, UnMotDePassePersonnaliseAChangerEstMarqueDUneCle) {
    EnSessionDe(IdentDe(Durand));
    // The key needs two conditions together, and the users cover the combinations: Petit has a
    // personalised password and a forced change, Martin the personalised password alone, the
    // supervisor an initial password, Durand none. Only Petit's cell may show the key.
    for (const std::uint32_t u : {Petit, Martin})
        S<IServiceUtilisateur>()->AffecterMotDePassePersonnalise(
            u, MotDePasseEnEchange(TypeMotDePasseChiffre::Create(u"Perso-2025")), 0);
    S<IServiceUtilisateur>()->ForcerChangementMotPasse(Petit, 0);
    S<IServiceUtilisateur>()->AffecterMotDePasseInitial(
        Superviseur, MotDePasseEnEchange(TypeMotDePasseChiffre::Create(u"Initial-42")), 0);
    TInscriptionCacheImages cache;
    const int dpiAvant = DpiDefini();
    for (const int dpi : {96, 192}) {
        SCOPED_TRACE(dpi);
        // Set before the list opens, so the form, the list and the key's image are all made at the
        // DPI under test.
        DefinirDpi(dpi);
        Ouvrir(Durand);
        const auto image = [&](const String& ALogin) {
            TypeOptionsAffichageImageCellule options;
            return Contenu->GetImageCellule(Liste, ColUtilisateurMotDePasse, Ligne(ALogin),
                                            options);
        };
        TypeOptionsAffichageImageCellule options;
        EXPECT_EQ(Contenu->GetImageCellule(Liste, ColUtilisateurNom, Ligne(u"petit"), options),
                  nullptr);
        for (const char16_t* login : {u"martin", u"durand", kLoginSuperviseur})
            EXPECT_EQ(image(login), nullptr) << Utf16VersUtf8(login);
        // The cast also gives null when the cell returned no image, so the assertion below covers
        // a missing image and one of another class.
        auto* cle = dynamic_cast<TVXPngImage*>(image(u"petit"));
        ASSERT_NE(cle, nullptr);
        const QImage pixels = cle->Image().convertToFormat(QImage::Format_ARGB32);
        // The key is 16 pixels at 96 DPI and scales with it: 16 * 192 / 96 = 32.
        const int cote = 16 * dpi / 96;
        ASSERT_EQ(pixels.width(), cote);
        ASSERT_EQ(pixels.height(), cote);
        // The key's shaft amber and opaque; the hollow of its ring and the
        // corner across from it clear (a missing resource is a clear square
        // of another size).
        const QColor tige = pixels.pixelColor(cote * 5 / 8, cote * 5 / 8);
        // The sampled point is a fraction of the side, so it falls on the same part of the key at
        // both sizes: 5/8 gives pixel 10 of 16 and pixel 20 of 32. Ranges rather than exact
        // colours leave room for the blending of edges.
        EXPECT_GT(tige.alpha(), 200);
        EXPECT_GT(tige.red(), 150);
        EXPECT_GT(tige.green(), 90);
        EXPECT_LT(tige.blue(), 60);
        EXPECT_EQ(pixels.pixelColor(cote * 5 / 16, cote * 5 / 16).alpha(), 0);
        EXPECT_EQ(pixels.pixelColor(cote - 1, 0).alpha(), 0);
        Fermer();
    }
    // The DPI belongs to the whole process, so the earlier value is put back for the tests that
    // follow.
    DefinirDpi(dpiAvant);
}

TEST_F(ListeUtilisateurs, SuperTapeDansLeStatutTrouveLePremierSuperAdministrateur) {
    Ouvrir(Durand);
    // The sort is given to both the list and the content, then the rows are read again;
    // GetLigneDeTexte searches in the order of the sorted column, so the two have to agree.
    Liste->DefinirColonnesTri(ColUtilisateurStatut, -1);
    Contenu->SetColonnesTriListe(Liste, {ColUtilisateurStatut});
    Liste->Actualiser(true);
    const std::int32_t ligne = Contenu->GetLigneDeTexte(Liste, u"Super");
    ASSERT_GE(ligne, 0);
    const String login = Contenu->GetTexteCellule(Liste, ColUtilisateurIdentifiantConnexion, ligne);
    // Both super-administrators sort first, by login: "durand", then the
    // supervisor.
    EXPECT_EQ(login, u"durand");
    // In the status column typed text becomes a rank: "admin" gives 2, and a text that matches no
    // status, such as "x", gives 3. In the password column it is taken as the start of a login
    // instead, as the last check shows with "mar".
    EXPECT_EQ(Contenu->GetContenuDeTexte(Liste, u"admin", ColUtilisateurStatut).OrdreFctUtilisateur,
              2);
    EXPECT_EQ(Contenu->GetContenuDeTexte(Liste, u"x", ColUtilisateurStatut).OrdreFctUtilisateur, 3);
    EXPECT_EQ(Contenu->GetContenuDeTexte(Liste, u"mar", ColUtilisateurMotDePasse).LoginUtilisateur,
              u"mar");
}

// --- Entry ----------------------------------------------------------------------------------

// Each refused entry shows why and leaves the server's base, the copy and
// the row as they were.
TEST_F(ListeUtilisateurs, LesSaisiesRefuseesNeChangentRien) {
    std::uint32_t cas = 0;
    // Gives Martin an identifier for Petit to collide with in the last case of the table.
    S<IServiceUtilisateur>()->ModifierIdentifiantCAS(Martin, u"cas-martin");
    (void)cas;
    Ouvrir(Durand);
    struct Refus {
        std::int32_t Colonne;
        const char16_t* Texte;
        V Attendu;
    };
    // One case per rule: a name made of blanks, a login that is too short, a login held by
    // somebody else, and a CAS identifier held by somebody else.
    const Refus refus[] = {
        {ColUtilisateurNom, u"   ", {{"", "La saisie du nom est obligatoire"}}},
        {ColUtilisateurIdentifiantConnexion,
         u"a",
         {{"Création impossible !", "Le login doit avoir 2 caractères minimum"}}},
        {ColUtilisateurIdentifiantConnexion,
         u"martin",
         {{"Modification impossible !", "Identifiant déjà existant"}}},
        {ColUtilisateurIdentCAS,
         u"cas-martin",
         {{"Modification impossible !", "L'identifiant est déjà affecté à un autre utilisateur."}}},
    };
    for (const Refus& r : refus) {
        // The return value is left aside: what matters is the box shown and that the user, his row
        // and the editing state are unchanged afterwards.
        Saisir(u"petit", r.Colonne, r.Texte);
        EXPECT_EQ(Vues(), r.Attendu) << Utf16VersUtf8(r.Texte);
        const TypeUtilisateur u = Lu(Petit);
        EXPECT_EQ(u.Nom, u"Petit");
        EXPECT_EQ(u.SecretAuthentification.Login.EnClair(), u"petit");
        EXPECT_EQ(Texte(u"petit", ColUtilisateurIdentCAS), u"");
        EXPECT_EQ(Texte(u"petit", ColUtilisateurNom), u"Petit");
        EXPECT_FALSE(Contenu->EditionEnCours());
    }
    // The reverse lookup still leads to Martin, so the refused entry did not move the identifier
    // to Petit.
    EXPECT_EQ(B().IdSourceIdentifiant->GetNumeroUtilisateurDIdentifiant(
                  SI_Cas, TypeLoginChiffre::Create(u"cas-martin")),
              Martin);
}

TEST_F(ListeUtilisateurs, UneSaisieAccepteeEstEnvoyeeEtRelue) {
    Ouvrir(Durand);
    // The blanks around the name are dropped before it is sent: "  Petitjean " is stored as
    // "Petitjean".
    EXPECT_TRUE(Saisir(u"petit", ColUtilisateurNom, u"  Petitjean "));
    EXPECT_TRUE(Saisir(u"petit", ColUtilisateurIdentCAS, u"cas-petit"));
    EXPECT_TRUE(Saisir(u"petit", ColUtilisateurIdentWsFed, u"wsfed-petit"));
    EXPECT_TRUE(Saisir(u"petit", ColUtilisateurAdresse1, u"3 rue Haute"));
    EXPECT_TRUE(Vues().empty());
    const TypeUtilisateur u = Lu(Petit);
    EXPECT_EQ(u.Nom, u"Petitjean");
    // The address is kept enciphered in the user's record, so it is compared after the copy
    // deciphers it; the name can be compared directly.
    EXPECT_EQ(B().Utilisateur->DechiffrerChaine(u.Adresse1), u"3 rue Haute");
    EXPECT_EQ(Texte(u"petit", ColUtilisateurNom), u"Petitjean");
    EXPECT_EQ(Texte(u"petit", ColUtilisateurIdentCAS), u"cas-petit");
    EXPECT_EQ(Texte(u"petit", ColUtilisateurIdentWsFed), u"wsfed-petit");
    // His own identifier again: nothing to say.
    Saisir(u"petit", ColUtilisateurIdentCAS, u"cas-petit");
    EXPECT_TRUE(Vues().empty());
    EXPECT_EQ(Texte(u"petit", ColUtilisateurIdentCAS), u"cas-petit");
    // A new identifier replaces the old one.
    EXPECT_TRUE(Saisir(u"petit", ColUtilisateurIdentWsFed, u"wsfed-2"));
    // 0 is the answer for an identifier nobody holds: replacing the Ws-Federation identifier must
    // also free the old one, not just change what the cell shows.
    EXPECT_EQ(B().IdSourceIdentifiant->GetNumeroUtilisateurDIdentifiant(
                  SI_WsFed, TypeLoginChiffre::Create(u"wsfed-petit")),
              0u);
    EXPECT_EQ(Texte(u"petit", ColUtilisateurIdentWsFed), u"wsfed-2");
}

TEST_F(ListeUtilisateurs, LeMasqueDuMotDePasseNeChangeRien) {
    EnSessionDe(IdentDe(Durand));
    S<IServiceUtilisateur>()->AffecterMotDePasseInitial(
        Petit, MotDePasseEnEchange(TypeMotDePasseChiffre::Create(u"Initial-42")), 0);
    Ouvrir(Durand);
    // Confirming a cell without touching its mask brings the mask back as the typed text. It has
    // to be recognised and ignored, otherwise five circles would become the user's password.
    EXPECT_FALSE(Saisir(u"petit", ColUtilisateurMotDePasse, u"\u25CC\u25CC\u25CC\u25CC\u25CC"));
    EXPECT_TRUE(Vues().empty());
    EXPECT_TRUE(Lu(Petit).SecretAuthentification.VerifierMotDePasse(
        TypeMotDePasseChiffre::Create(u"Initial-42")));
    EXPECT_TRUE(Saisir(u"petit", ColUtilisateurMotDePasse, u"Nouveau-2025"));
    EXPECT_TRUE(Lu(Petit).SecretAuthentification.VerifierMotDePasse(
        TypeMotDePasseChiffre::Create(u"Nouveau-2025")));
    // A password typed in the cell counts as an initial one, even though it was chosen by the
    // administrator and not generated.
    EXPECT_TRUE(Lu(Petit).SecretAuthentification.EstUnMotDePasseInitial());
}

TEST_F(ListeUtilisateurs, SeRetirerLeStatutDemandeConfirmation) {
    Ouvrir(Durand);
    Contenu->Statuts = {FU_UtilisateurBase};
    // This answer stays in force for the rest of the test, which the second half relies on.
    Boites->Reponse = kResultatNon;
    std::int32_t ligne = Ligne(u"durand");
    EXPECT_FALSE(Liste->ModifierCellule(ligne, ColUtilisateurStatut, true));
    Relire();
    const V vues = Vues();
    ASSERT_EQ(vues.size(), 1u);
    // rfind with position 0 can match at the very start alone, so this checks how the text begins
    // without fixing the whole message.
    EXPECT_EQ(vues[0].second.rfind("Attention, vous avez demandé de vous supprimer", 0), 0u);
    EXPECT_TRUE(Lu(Durand).FonctionsUtilisateur.Contient(FU_SuperAdministrateur));

    // Another user's status: no question, both functions as the status says.
    Contenu->Statuts = {FU_SuperAdministrateur};
    ligne = Ligne(u"petit");
    // Boites->Reponse is still No here. Had a confirmation been asked, the change would have been
    // dropped, so its success shows as much as the empty list of boxes does.
    EXPECT_TRUE(Liste->ModifierCellule(ligne, ColUtilisateurStatut, true));
    Relire();
    EXPECT_TRUE(Vues().empty());
    EXPECT_TRUE(Lu(Petit).FonctionsUtilisateur.Contient(FU_SuperAdministrateur));
    // The super-administrator status sets both functions, although a single value was picked in
    // the chooser.
    EXPECT_TRUE(Lu(Petit).FonctionsUtilisateur.Contient(FU_AdminBasePotentiel));
}

TEST_F(ListeUtilisateurs, UnIndicatifPortableAbsentEstRemplace) {
    Ouvrir(Durand);
    Contenu->Textes = {u"0612345678"};
    std::int32_t ligne = Ligne(u"petit");
    EXPECT_TRUE(Liste->ModifierCellule(ligne, ColUtilisateurTelPortable, true));
    Relire();
    const V vues = Vues();
    ASSERT_EQ(vues.size(), 1u);
    EXPECT_NE(vues[0].second.find("(33)"), std::string::npos) << vues[0].second;
    // Kept enciphered by the server, read back by the copy and the list.
    const TypeUtilisateur u = Lu(Petit);
    // The number and its country code are enciphered separately from the record's other fields, so
    // reading them takes the copy's cipher supplier.
    const RefPtr<IFournisseurChiffreurs> chiffreurs = B().Utilisateur->GetFournisseurChiffreurs();
    EXPECT_EQ(u.TelephonePortable.GetIndicatif(chiffreurs.get()), u"33");
    EXPECT_EQ(u.TelephonePortable.GetNumero(chiffreurs.get()), u"0612345678");
    EXPECT_EQ(Texte(u"petit", ColUtilisateurIndicatifTelPortable), u"33");
    // The cell may space the digits out, so a two-digit fragment is looked for instead of the
    // stored number.
    EXPECT_NE(Texte(u"petit", ColUtilisateurTelPortable).find(u"12"), String::npos)
        << Utf16VersUtf8(Texte(u"petit", ColUtilisateurTelPortable));
}

// The country code given to the chosen users' mobiles: where it is
// missing or does not fit the number, the number's own is put and the
// replacements counted.
TEST_F(ListeUtilisateurs, LIndicatifDesPortablesChoisisEstControle) {
    EnSessionDe(IdentDe(Durand));
    // Two numbers that call for different country codes: 0612345678 leads to 33 and 0694123456 to
    // 594.
    S<IServiceUtilisateur>()->ModifierNumeroTelephonePortable(Petit, u"0612345678");
    S<IServiceUtilisateur>()->ModifierNumeroTelephonePortable(Martin, u"0694123456");
    struct Cas {
        const char16_t* Saisi;
        const char* Message;
        const char16_t* Petit;
        const char16_t* Martin;
    };
    // The cases run in turn on the same users. An empty entry is replaced for both, hence 2. With
    // "44" Petit keeps 44 while Martin's number brings back 594, hence 1. With "594" both keep
    // what was typed, so nothing is counted and no box appears.
    const Cas cas[] = {
        {u"", "2 indicatifs absents ou incohérents ont été remplacés", u"33", u"594"},
        {u"44", "1 indicatifs absents ou incohérents ont été remplacés", u"44", u"594"},
        {u"594", "", u"594", u"594"},
    };
    Ouvrir(Durand);
    const RefPtr<IFournisseurChiffreurs> chiffreurs = B().Utilisateur->GetFournisseurChiffreurs();
    for (const Cas& c : cas) {
        // Durand is chosen too because he has no mobile number: with nothing to check the code
        // against, his is not replaced and must not be counted.
        Choisir({u"petit", u"martin", u"durand"});
        Contenu->Valeurs = {c.Saisi};
        Contenu->AffecterIndicatifTelephonePortable(Liste);
        Relire();
        // An empty message stands for no box at all, not for a box with an empty text.
        const V attendu = *c.Message ? V{{"", c.Message}} : V{};
        EXPECT_EQ(Vues(), attendu) << Utf16VersUtf8(c.Saisi);
        EXPECT_EQ(Lu(Petit).TelephonePortable.GetIndicatif(chiffreurs.get()), c.Petit);
        EXPECT_EQ(Lu(Martin).TelephonePortable.GetIndicatif(chiffreurs.get()), c.Martin);
        EXPECT_EQ(Texte(u"petit", ColUtilisateurIndicatifTelPortable), c.Petit);
        EXPECT_EQ(Texte(u"martin", ColUtilisateurIndicatifTelPortable), c.Martin);
        // Without a number, the code typed is kept as it is.
        EXPECT_EQ(Lu(Durand).TelephonePortable.GetIndicatif(chiffreurs.get()), c.Saisi);
        EXPECT_EQ(Lu(Petit).TelephonePortable.GetNumero(chiffreurs.get()), u"0612345678");
    }
}

// --- Creation ---------------------------------------------------------------------------------

TEST_F(ListeUtilisateurs, UneCreationEnvoieUnUtilisateurSimpleSansCivilite) {
    Ouvrir(Durand);
    TypeAffUtilisateur ligne{};
    Contenu->InitialiserNouvelArticle(ligne);
    EXPECT_EQ(ligne.FNiveauAff, NA_Utilisateur);
    ligne.Nom = u"Nouveau";
    ligne.Prenom = u"Paul";
    // Filled in on purpose: the creation does not send the civility, so the stored user is
    // expected to have none in spite of it.
    ligne.Civilite = u"Dr";
    ligne.LoginUtilisateur = u"pnouveau";
    std::uint32_t article = 0;
    Contenu->AjouterArticle(ligne, article);
    Synchroniser();
    ASSERT_NE(article, 0u);
    // The number in article belongs to the displayed table, so the user's own number is looked up
    // by his login, once the copy has caught up.
    const std::uint32_t cree = B().Utilisateur->GetNumeroDeLoginEnClair(u"pnouveau");
    ASSERT_NE(cree, 0u);
    const TypeUtilisateur u = Lu(cree);
    EXPECT_EQ(u.Civilite, u"");
    EXPECT_EQ(u.Nom, u"Nouveau");
    EXPECT_EQ(u.Prenom, u"Paul");
    EXPECT_TRUE(u.FonctionsUtilisateur == TypeFonctionsUtilisateur{FU_UtilisateurBase});
    EXPECT_FALSE(Contenu->EditionEnCours());

    // A refusal that is no duplicate says what it is.
    Contenu->GererException(2, Exception(u"Le serveur ne répond plus"));
    Contenu->GererException(2, EOperationImpossibleCS(u"doublon"));
    EXPECT_EQ(
        Vues(),
        (V{{"Création impossible !", "Le serveur ne répond plus"},
           {"Création impossible !", "Il existe déjà un utilisateur avec ce nom et ce prénom."}}));
}

// --- Deletion ---------------------------------------------------------------------------------

TEST_F(ListeUtilisateurs, LesSuppressionsRefusees) {
    Ouvrir(Durand);
    // Refused before any question: the single expected box is the refusal, without a confirmation
    // ahead of it.
    Supprimer({u"durand"});
    EXPECT_EQ(Vues(), (V{{"Suppression impossible !",
                          "Il est impossible de supprimer l'utilisateur connecté !"}}));
    Supprimer({kLoginSuperviseur});
    EXPECT_EQ(Vues(), (V{{"Suppression impossible !",
                          "Il est impossible de supprimer l'utilisateur Superviseur !"}}));
    EXPECT_TRUE(B().Utilisateur->ArticleExiste(Durand));
    EXPECT_TRUE(B().Utilisateur->ArticleExiste(Superviseur));
}

TEST_F(ListeUtilisateurs, SeSupprimerAvecDeuxAutresSupprimeLesDeuxAutres) {
    Ouvrir(Durand);
    // First a No, to show that the question comes before anything is sent: all four rows remain.
    // The same choice is then made again with a Yes.
    Boites->Reponse = kResultatNon;
    Supprimer({u"durand", u"martin", u"petit"});
    EXPECT_EQ(Vues(), (V{{"Suppression partielle !",
                          "Voulez-vous vraiment supprimer la sélection ?\r\nCertains utilisateurs "
                          "ne peuvent pas être supprimés :\r\n - l'utilisateur connecté\r\n"}}));
    EXPECT_TRUE(B().Utilisateur->ArticleExiste(Martin));
    EXPECT_EQ(Liste->GetNbLignes(), 4);

    Boites->Reponse = kResultatOui;
    Supprimer({u"durand", u"martin", u"petit"});
    // Just the question: the connected user was taken out before the call, so he is not counted
    // afterwards as a deletion the server refused.
    EXPECT_EQ(Vues().size(), 1u);
    EXPECT_TRUE(B().Utilisateur->ArticleExiste(Durand));
    EXPECT_FALSE(B().Utilisateur->ArticleExiste(Martin));
    EXPECT_FALSE(B().Utilisateur->ArticleExiste(Petit));
    EXPECT_EQ(Liste->GetNbLignes(), 2);
}

TEST_F(ListeUtilisateurs, UnAdministrateurNeSupprimeNiUnAffecteNiUnSuperAdministrateur) {
    std::uint32_t serveur = 0, profil = 0, affecte = 0;
    // Builds the one situation that blocks an ordinary administrator: a user assigned to a usage
    // profile on a planning server. Affecte is created and assigned in a single call.
    S<IServiceServeurDonnees>()->CreerSansNom(serveur);
    S<IServiceGroupeUtilisateurs>()->Creer(GA_Modif, u"Profs", {}, {}, profil);
    S<IServiceUtilisateur>()->CreerEtAffecterAuGroupe(
        u"", u"Affecte", u"Anne", {FU_UtilisateurBase},
        LoginEnEchange(TypeLoginChiffre::Create(u"affecte")), serveur, profil, affecte);
    Ouvrir(Martin);
    Supprimer({u"affecte"});
    EXPECT_EQ(Vues(), (V{{"Suppression impossible !",
                          "L'utilisateur est affecté à un profil d'utilisation pour au moins un "
                          "planning !"}}));
    Supprimer({u"durand"});
    EXPECT_EQ(Vues(),
              (V{{"Suppression impossible !",
                  "Vos droits sont insuffisants pour supprimer un superadministrateur !"}}));
    EXPECT_TRUE(B().Utilisateur->ArticleExiste(affecte));
    Fermer();

    // A super-administrator may.
    Ouvrir(Durand);
    // The same user whom Martin could not delete; for Durand the assignment is no obstacle and the
    // usual question is the only box.
    Supprimer({u"affecte"});
    EXPECT_EQ(Vues(), (V{{"", "Voulez-vous vraiment supprimer la sélection ?"}}));
    EXPECT_FALSE(B().Utilisateur->ArticleExiste(affecte));
}

// The server keeps what its own rules refuse, although the console let
// the deletion through: the users still present are reported.
TEST_F(ListeUtilisateurs, UneSuppressionRefuseeParLeServeurEstSignalee) {
    const std::uint32_t bernard =
        Utilisateur(u"Bernard", u"bernard", {FU_SuperAdministrateur, FU_AdminBasePotentiel});
    // The console takes its user for super-administrator Durand and lets the deletion through,
    // while the server runs the call as Martin and keeps Bernard. Petit is deleted all the same,
    // hence the 1/2 in the second box.
    Ouvrir(Durand, Martin);
    Supprimer({u"bernard", u"petit"});
    EXPECT_EQ(Vues(),
              (V{{"", "Voulez-vous vraiment supprimer la sélection ?"},
                 {"Suppression impossible !", "1/2 utilisateurs n'ont pas pu être supprimés."}}));
    EXPECT_TRUE(B().Utilisateur->ArticleExiste(bernard));
    EXPECT_FALSE(B().Utilisateur->ArticleExiste(Petit));
    EXPECT_GE(Ligne(u"bernard"), 0);

    // The same call made directly answers the kept user as failed.
    RefPtr<IResultat> r = S<IServiceUtilisateur>()->SupprimerTableau({bernard, Superviseur});
    // A refusal for some of the users comes back in the result and not as an exception, so the
    // failures have to be read from the array form of the answer.
    auto* tableau = dynamic_cast<IResultatOperationTableau*>(r.get());
    ASSERT_NE(tableau, nullptr);
    EXPECT_EQ(tableau->GetEchecs(), (std::vector<std::uint32_t>{bernard, Superviseur}));
}

// --- Commands ---------------------------------------------------------------------------------

TEST_F(ListeUtilisateurs, UneVilleAffecteeParUnAdministrateurEpargneLeSuperviseur) {
    std::uint32_t lyon = 0;
    S<IServiceVilleBU>()->Creer(u"Lyon", lyon);
    Ouvrir(Martin);
    Choisir({kLoginSuperviseur, u"durand", u"petit"});
    Contenu->Lieux = {lyon};
    Contenu->AffecterVille(Liste);
    Relire();
    EXPECT_EQ(Vues(), (V{{"", "1/3 utilisateurs n'ont pas pu être modifiés"}}));
    // Durand is a super-administrator and yet is changed by Martin: for the town, the protection
    // covers the supervisor alone.
    EXPECT_EQ(Lu(Durand).NumeroVille, lyon);
    EXPECT_EQ(Lu(Petit).NumeroVille, lyon);
    EXPECT_EQ(Lu(Superviseur).NumeroVille, 0u);
    EXPECT_EQ(Texte(u"petit", ColUtilisateurVille), u"Lyon");
    // The server keeps the same rule for a call made directly.
    RefPtr<IResultat> r =
        S<IServiceUtilisateur>()->ModifierTableauVille({Superviseur}, lyon, OOT_ContinuerSiErreur);
    auto* tableau = dynamic_cast<IResultatOperationTableau*>(r.get());
    ASSERT_NE(tableau, nullptr);
    EXPECT_EQ(tableau->GetEchecs(), (std::vector<std::uint32_t>{Superviseur}));
}

TEST_F(ListeUtilisateurs, LesFamillesDesUtilisateursChoisisSaufLeSuperviseur) {
    Ouvrir(Martin);
    Choisir({kLoginSuperviseur, u"petit"});
    // Family 0 asks for all the families, which the chooser receives as ToutesFamilles. The
    // supervisor is removed before it opens, so the chooser is given Petit alone, but the message
    // still counts him: 1 out of the 2 chosen.
    Contenu->AffecterFamilles(Liste, 0);
    EXPECT_EQ(Contenu->RubriquesPour, (std::vector<std::uint32_t>{Petit}));
    EXPECT_EQ(Contenu->FamilleRubriques, 0u);
    EXPECT_TRUE(Contenu->ToutesFamilles);
    EXPECT_EQ(Vues(), (V{{"", "1/2 utilisateurs n'ont pas pu être modifiés"}}));
}

// The families chooser may make the first users family, or leave none:
// the list's grouping button follows.
TEST_F(ListeUtilisateurs, LeBoutonDeRegroupementSuitLesFamillesApresLeChoix) {
    Ouvrir(Durand);
    TVXFlatBoutonImage* bouton = Liste->ListeChoix->GetBouton(bCumulEnListe);
    // Puts the button in its starting state, disabled and up, with an action that does nothing;
    // the checks below then see changes made by AffecterFamilles.
    Liste->SetBoutonFamilles(false, false, [](TListeSelec*, bool) {});
    Choisir({u"petit"});
    Contenu->AffecterFamilles(Liste, 0);
    EXPECT_FALSE(bouton->Enabled());
    std::uint32_t classes = 0;
    // Stands for a user who creates the first family from inside the chooser. The copy is brought
    // up to date here as well, because the content looks at its families as soon as the chooser
    // closes.
    Contenu->DansRubriques = [&] {
        S<IServiceFamilleBU>()->Creer(u"Classes", {GFBU_Utilisateur}, classes);
        Synchroniser();
    };
    Contenu->AffecterFamilles(Liste, 0);
    EXPECT_TRUE(bouton->Enabled());
    // The button becomes available but is not pressed: a new family does not switch the grouping
    // on by itself.
    EXPECT_FALSE(bouton->GetDown());
    // Captures classes by reference, which by now holds the number of the family created above;
    // deleting it leaves no users' family.
    Contenu->DansRubriques = [&] {
        S<IServiceFamilleBU>()->Supprimer(classes);
        Synchroniser();
    };
    Contenu->AffecterFamilles(Liste, classes);
    EXPECT_FALSE(bouton->Enabled());
    EXPECT_TRUE(Vues().empty());
}

TEST_F(ListeUtilisateurs, LesRubriquesDesLignesChoisiesSontDeployees) {
    std::uint32_t classes = 0, seconde = 0, relation = 0;
    S<IServiceFamilleBU>()->Creer(u"Classes", {GFBU_Utilisateur}, classes);
    S<IServiceSousFamilleBU>()->Creer(u"Seconde", classes, seconde);
    // Puts Petit under the heading "Seconde", so in the grouped list his row is hidden as long as
    // that heading is folded.
    S<IServiceRelationFamilleBU>()->Creer(GFBU_Utilisateur, Petit, seconde, relation);
    Ouvrir(Durand);
    TTableAffUtilisateur* table = Contenu->GetTableAffUtilisateur();
    table->Configurer(true, classes, classes);
    Liste->Actualiser(false);
    // The count with the headings folded, taken as the reference: unfolding Petit's heading must
    // add his row and nothing else.
    const std::int32_t replie = Liste->GetNbLignes();
    // Chosen by article number because his row is not displayed yet and so has no row number that
    // Ligne could find.
    Contenu->CocherNumeros(Liste, table->NumerosArticlesDUtilisateurNumero(Petit));
    Contenu->DeployerRubriquesDesLignesChoisies(Liste);
    EXPECT_TRUE(table->FRubriquesDeployees.contains(seconde));
    EXPECT_EQ(Liste->GetNbLignes(), replie + 1);
    EXPECT_GE(Ligne(u"petit"), 0);
}

TEST_F(ListeUtilisateurs, LesStatutsRefusesParLeServeurSontRetiresPuisComptes) {
    Ouvrir(Durand);
    Choisir({kLoginSuperviseur, u"martin", u"petit"});
    Contenu->Statuts = {FU_UtilisateurBase};
    // Two calls are made: the first is refused because of the supervisor, and the second goes
    // without him. The answer is true although one user out of three was left unchanged, so
    // success has to be read from the users and the boxes.
    EXPECT_TRUE(Contenu->ModifierStatut(Liste, Lignes({kLoginSuperviseur, u"martin", u"petit"})));
    Relire();
    EXPECT_EQ(Vues(), (V{{"", "Voulez vous vraiment modifier le statut de la sélection ?"},
                         {"", "1/3 utilisateurs n'ont pas pu être modifiés"}}));
    // Refused by the first call, the supervisor was not in the second.
    EXPECT_TRUE(Lu(Superviseur).FonctionsUtilisateur.Contient(FU_SuperAdministrateur));
    EXPECT_FALSE(Lu(Martin).FonctionsUtilisateur.Contient(FU_AdminBasePotentiel));
    EXPECT_FALSE(Lu(Petit).FonctionsUtilisateur.Contient(FU_SuperAdministrateur));
    Fermer();

    // A server that refuses the whole change: nothing said, nothing changed.
    Ouvrir(Durand, Martin);
    Choisir({u"petit"});
    Contenu->Statuts = {FU_SuperAdministrateur};
    EXPECT_TRUE(Contenu->ModifierStatut(Liste, Lignes({u"petit"})));
    Relire();
    EXPECT_EQ(Vues(), (V{{"", "Voulez vous vraiment modifier le statut de la sélection ?"}}));
    EXPECT_FALSE(Lu(Petit).FonctionsUtilisateur.Contient(FU_SuperAdministrateur));
}

// Erasing one source's identifiers of the chosen users asks first, then
// clears theirs only: the other sources and the other users keep theirs.
TEST_F(ListeUtilisateurs, LesIdentifiantsDUneSourceSontEffacesPourLesChoisis) {
    struct Cas {
        TypeSrcIdentifiant Source;
        std::int32_t Colonne;
        // A pointer to the command itself, so that one loop can put the three sources through the
        // same steps.
        bool (TContenuAffUtilisateur::*Effacer)(TListeSelec*, const TLignesSelec&);
        const char* Question;
    };
    const Cas cas[] = {
        {SI_Cas, ColUtilisateurIdentCAS, &TContenuAffUtilisateur::EffacerIdentifiantsCAS,
         "Voulez-vous vraiment effacer les identifiants CAS de la sélection ?"},
        {SI_WsFed, ColUtilisateurIdentWsFed, &TContenuAffUtilisateur::EffacerIdentifiantsWsFed,
         "Voulez-vous vraiment effacer les identifiants Ws-Federation de la sélection ?"},
        {SI_Saml, ColUtilisateurIdentSaml, &TContenuAffUtilisateur::EffacerIdentifiantsSaml,
         "Voulez-vous vraiment effacer les identifiants Saml de la sélection ?"},
    };
    Ouvrir(Durand);
    // Makes an identifier that differs by user and by source, by adding the character found that
    // many places after '0'. For a column numbered 7, Petit would get "petit-7".
    const auto identifiant = [](const char16_t* ALogin, const Cas& c) {
        return String(ALogin) + u"-" + String(1, static_cast<Char>(u'0' + c.Colonne));
    };
    for (const Cas& c : cas)
        for (const char16_t* login : {u"petit", u"martin", u"durand"})
            ASSERT_TRUE(Saisir(login, c.Colonne, identifiant(login, c)));
    for (std::size_t i = 0; i < std::size(cas); ++i) {
        const Cas& c = cas[i];
        SCOPED_TRACE(c.Question);
        const std::vector<String> choisis{u"petit", u"martin"};
        Choisir(choisis);
        // Answered No: nothing sent.
        Boites->Reponse = kResultatNon;
        // Must come before the Yes: once erased, the identifiers could no longer show that a No
        // leaves them alone.
        EXPECT_FALSE((Contenu.get()->*c.Effacer)(Liste, Lignes(choisis)));
        Relire();
        EXPECT_EQ(Vues(), (V{{"", c.Question}}));
        EXPECT_EQ(Texte(u"petit", c.Colonne), identifiant(u"petit", c));
        Boites->Reponse = kResultatOui;
        EXPECT_TRUE((Contenu.get()->*c.Effacer)(Liste, Lignes(choisis)));
        Relire();
        EXPECT_EQ(Vues(), (V{{"", c.Question}}));
        // The sources are erased one after another without being filled again. When i is 1, the
        // chosen users have lost CAS and Ws-Federation but still hold Saml; Durand, who is not
        // chosen, keeps all three.
        for (std::size_t j = 0; j < std::size(cas); ++j) {
            // This source and those before it erased for the chosen users.
            for (const char16_t* login : {u"petit", u"martin"})
                EXPECT_EQ(Texte(login, cas[j].Colonne),
                          j <= i ? String() : identifiant(login, cas[j]))
                    << Utf16VersUtf8(login) << " " << cas[j].Colonne;
            EXPECT_EQ(Texte(u"durand", cas[j].Colonne), identifiant(u"durand", cas[j]));
        }
        // Checks the reverse lookup too: an identifier gone from the cell but still leading to
        // Petit would remain taken.
        EXPECT_EQ(B().IdSourceIdentifiant->GetNumeroUtilisateurDIdentifiant(
                      c.Source, TypeLoginChiffre::Create(identifiant(u"petit", c))),
                  0u);
        EXPECT_EQ(B().IdSourceIdentifiant->GetNumeroUtilisateurDIdentifiant(
                      c.Source, TypeLoginChiffre::Create(identifiant(u"durand", c))),
                  Durand);
    }
}

TEST_F(ListeUtilisateurs, SansUtilisateurGerableLesMotsDePasseSontRefuses) {
    Ouvrir(Martin);
    Choisir({u"petit", u"durand"});
    EXPECT_FALSE(Contenu->GenererMotsDePasse(Liste, Lignes({u"petit", u"durand"})));
    EXPECT_EQ(Vues(), (V{{"Vos droits sont insuffisants.", "Modification impossible !"}}));
    // Queued to detect the prompt: it is still there after the call, so the rights were checked
    // before the user was asked for a password.
    Contenu->Valeurs = {u"Nouveau-2025"};
    EXPECT_FALSE(Contenu->AffecterMotDePasse(Liste, Lignes({u"petit", u"durand"})));
    EXPECT_EQ(Vues(), (V{{"Vos droits sont insuffisants.", "Modification impossible !"}}));
    EXPECT_EQ(Contenu->Valeurs.size(), 1u);
    EXPECT_FALSE(Lu(Petit).SecretAuthentification.EstUnMotDePasseNonVide());
    // The server refuses the same call made directly by that session.
    EXPECT_ANY_THROW(S<IServiceUtilisateur>()->GenererAutomatiquementMotDePasseTableau({Petit}, 0));
    // Needed for the last check to mean something: without it the copy would show the old state
    // even if the server had changed the password before throwing.
    Synchroniser();
    EXPECT_FALSE(Lu(Petit).SecretAuthentification.EstUnMotDePasseNonVide());
}

TEST_F(ListeUtilisateurs, UnMotDePasseAffecteALaSelection) {
    Ouvrir(Durand);
    Choisir({u"petit", u"martin"});
    Contenu->Valeurs = {u"Commun-2025"};
    // False here does not mean failure: the checks below find the password set for both users and
    // no box shown.
    EXPECT_FALSE(Contenu->AffecterMotDePasse(Liste, Lignes({u"petit", u"martin"})));
    Relire();
    EXPECT_TRUE(Vues().empty());
    // The forbidden words are the names and logins of the chosen users. They come sorted by
    // character code, which puts the capitals first, whatever the order of the clicks.
    EXPECT_EQ(Contenu->Interdites, (std::vector<String>{u"Martin", u"Petit", u"martin", u"petit"}));
    for (const std::uint32_t u : {Petit, Martin}) {
        EXPECT_TRUE(Lu(u).SecretAuthentification.EstUnMotDePasseInitial());
        EXPECT_TRUE(Lu(u).SecretAuthentification.VerifierMotDePasse(
            TypeMotDePasseChiffre::Create(u"Commun-2025")));
    }
}

// --- PIN ----------------------------------------------------------------------------------------

class ListeUtilisateursPIN : public ListeUtilisateurs {
protected:
    void SetUp() override {
        ListeUtilisateurs::SetUp();
        if (HasFatalFailure()) return;
        EnSessionDe(IdentDe(Durand));
        // Petit gets the PIN mode and Martin a mode without a PIN, so one serves for a successful
        // renewal and the other for a refusal. The copy learns of both when Ouvrir synchronises.
        S<IServiceGestionDoubleAuthentification>()->ModifierMode(Petit, MGDA_SaisieCodePIN);
        S<IServiceGestionDoubleAuthentification>()->ModifierMode(Martin,
                                                                 MGDA_NotificationSeulement);
    }
    // Replaces the two PIN dialogs of the current content. Ouvrir makes a new content, so this has
    // to be called again after each opening and before the command.
    void Dialogues() {
        TypeDialoguesCodePIN d;
        d.Confirmer = [this](const String& AQuestion, bool& AEffacer) {
            Questions.push_back(AQuestion);
            AEffacer = true;
            return true;
        };
        // The place where the test gets hold of the clear code: the server keeps a digest, and the
        // code is handed over here to be shown once.
        d.Afficher = [this](const String& ACode, const typeInfoDestinataireEchange& ADestinataire,
                            RefPtr<IInformationApplication>) {
            Codes.push_back(ACode);
            Destinataires.push_back(ADestinataire);
        };
        Contenu->SetDialoguesCodePIN(d);
    }
    std::vector<String> Questions, Codes;
    std::vector<typeInfoDestinataireEchange> Destinataires;
};

TEST_F(ListeUtilisateursPIN, UnNouveauCodeEstRemisAuCadreDEchange) {
    Ouvrir(Durand);
    Dialogues();
    Choisir({u"petit"});
    EXPECT_TRUE(Contenu->GenererNouveauCodePIN(Liste, Lignes({u"petit"})));
    Synchroniser();
    EXPECT_TRUE(Vues().empty());
    EXPECT_EQ(Questions, (std::vector<String>{u"Confirmez-vous la génération d'un nouveau code PIN "
                                              u"pour l'utilisateur sélectionné ?"}));
    ASSERT_EQ(Codes.size(), 1u);
    EXPECT_EQ(Codes[0].size(), 6u);
    EXPECT_TRUE(std::ranges::all_of(Codes[0], [](Char c) { return c >= u'0' && c <= u'9'; }));
    ASSERT_EQ(Destinataires.size(), 1u);
    EXPECT_EQ(Destinataires[0].Genre, 12);
    EXPECT_EQ(Destinataires[0].Nom, u"Petit");
    EXPECT_EQ(Destinataires[0].Prenom, u"Jean");
    EXPECT_TRUE(Destinataires[0].AccepteMail);
    // The server keeps a digest only, not the code.
    const TypeUtilisateur u = Lu(Petit);
    EXPECT_FALSE(u.GestionDoubleAuthentification.EmpreinteCodePIN.FValeurChiffree.empty());
    const Octets& empreinte = u.GestionDoubleAuthentification.EmpreinteCodePIN.FValeurChiffree;
    const std::string code = Utf16VersUtf8(Codes[0]);
    // std::search returns the end when the sequence is absent, so this says that the code's six
    // digits do not appear as they are inside the stored digest.
    EXPECT_EQ(std::search(empreinte.begin(), empreinte.end(), code.begin(), code.end()),
              empreinte.end());
}

TEST_F(ListeUtilisateursPIN, LesRefusNAppellentPasLeServeur) {
    Ouvrir(Martin);
    Dialogues();
    Choisir({u"petit"});
    EXPECT_FALSE(Contenu->GenererNouveauCodePIN(Liste, Lignes({u"petit"})));
    EXPECT_EQ(Vues(), (V{{"", "Seul un superadministrateur peut réinitialiser un code PIN"}}));
    Fermer();

    Ouvrir(Durand);
    Dialogues();
    Choisir({u"petit", u"martin"});
    // The number of chosen users is checked before their modes: Martin's unsuitable mode is not
    // what the box mentions.
    EXPECT_FALSE(Contenu->GenererNouveauCodePIN(Liste, Lignes({u"petit", u"martin"})));
    EXPECT_EQ(
        Vues(),
        (V{{"", "La génération d'un nouveau code PIN n'est pas disponible en multisélection."}}));
    Choisir({u"martin"});
    EXPECT_FALSE(Contenu->GenererNouveauCodePIN(Liste, Lignes({u"martin"})));
    EXPECT_EQ(Vues(), (V{{"",
                          "La réinitialisation du code PIN est impossible car cet utilisateur "
                          "n'a pas choisi la stratégie de saisie d'un code PIN."}}));
    // Neither dialog was reached in any of the three refusals, so they all happen before the
    // confirmation; the empty digest below confirms that the server stored nothing.
    EXPECT_TRUE(Questions.empty());
    EXPECT_TRUE(Codes.empty());
    Synchroniser();
    EXPECT_TRUE(Lu(Petit).GestionDoubleAuthentification.EmpreinteCodePIN.FValeurChiffree.empty());
    // A session that is not a super-administrator's is refused by the
    // server as well.
    EnSessionDe(IdentDe(Martin));
    String code;
    // Goes past the console's checks to the server itself. The output is examined afterwards
    // because a code filled in before the exception would still have reached the caller.
    EXPECT_ANY_THROW(
        S<IServiceGestionDoubleAuthentification>()->ReInitialiserCodePIN(Petit, false, code));
    EXPECT_TRUE(code.empty());
}

// The run's traces and event journal in the test's own folders: every
// trace the console's code writes to, on at its highest level, in
// traces/; the system log's entries, received on a socket of the test's,
// written to journal/journal.txt, the application's journal writing
// there too.
class TTracesEtJournalEssai {
public:
    // The earlier socket path is saved before anything is changed, for the destructor to put back.
    TTracesEtJournalEssai() : FSocketAvant(plateforme::SocketJournalSysteme()) {
        std::filesystem::create_directories(FDossier / "traces");
        std::filesystem::create_directories(FDossier / "journal");
        for (const char16_t* nom : {kNomTraceBaseUtilisateurs, kTraceNetBase, kNomTraceSessions,
                                    u"RapportsErreur", u"Orthographe"}) {
            // Traces are registered by name for the whole process. One that already exists is used
            // as it is, with its file noted in FAutres since it may lie outside the test's folder;
            // one that is missing is created inside it and belongs to this object.
            TTraceSimple* t = TTraceSimple::Trouver(nom);
            if (!t) {
                t = new TTraceSimple(
                    nom,
                    Utf8VersUtf16(
                        (FDossier / "traces" / (Utf16VersUtf8(nom) + ".traces")).string()),
                    true, 9, true);
                FCrees.push_back(t);
            } else {
                FAutres.push_back(Utf16VersUtf8(t->DonnerNomFichier()));
            }
            // Turning a trace on writes a line of its own, "Trace activée (9).", which the test
            // later looks for as proof that the file is really being written.
            t->Activer(9);
            FActives.push_back(t);
        }
        const std::string chemin = (FDossier / "journal" / "log.sock").string();
        FSocket = tests::SocketUnix(tests::GenreSocket::Datagrammes);
        // The socket is bound before its path is given to the journal, so there is a receiver from
        // the first entry on.
        EXPECT_EQ(tests::LierUnix(FSocket.Valeur(), chemin), 0);
        plateforme::DefinirSocketJournalSysteme(chemin);
        // A journal that is already registered is left in place and FJournal stays null, which
        // tells the destructor that there is nothing to withdraw.
        if (!TSingletonDictionnaireExtensions::GetDictionnaireExtensions().Connait(
                IJournalEvenements::IID)) {
            FJournal = Creer<TJournalEvenementsWindows>(u"2026");
            TSingletonDictionnaireExtensions::AjouterExtensions(
                {IJournalEvenements::IID}, static_cast<IJournalEvenements*>(FJournal.get()));
        }
    }
    // The traces are turned off before those created here are deleted, and the journal is
    // withdrawn from the dictionary while FJournal still holds it. The members go afterwards in
    // reverse order, so the folder, declared first, outlasts the socket and the journal.
    ~TTracesEtJournalEssai() {
        for (TTraceSimple* t : FActives) t->Desactiver();
        for (TTraceSimple* t : FCrees) delete t;
        if (FJournal) TSingletonDictionnaireExtensions::SupprimerExtension(IJournalEvenements::IID);
        plateforme::DefinirSocketJournalSysteme(FSocketAvant);
    }
    // A copy would delete the same traces a second time and put the journal's socket back too
    // early.
    TTracesEtJournalEssai(const TTracesEtJournalEssai&) = delete;
    TTracesEtJournalEssai& operator=(const TTracesEtJournalEssai&) = delete;

    // The files of the traces the test made.
    std::vector<std::string> TracesCreees() const {
        std::vector<std::string> fichiers;
        for (TTraceSimple* t : FCrees) fichiers.push_back(Utf16VersUtf8(t->DonnerNomFichier()));
        return fichiers;
    }
    // The entries received so far, appended to the journal's file.
    void Relever() {
        // Opened for appending because each call collects just what has arrived since the previous
        // one.
        std::ofstream f(FDossier / "journal" / "journal.txt", std::ios::binary | std::ios::app);
        char tampon[65536];
        // One read takes one datagram, that is one entry, and a newline is added after it.
        // MSG_DONTWAIT makes recv return -1 when nothing is waiting, which ends the loop instead
        // of blocking the test.
        for (ssize_t n; (n = ::recv(FSocket.Valeur(), tampon, sizeof(tampon), MSG_DONTWAIT)) > 0;)
            f.write(tampon, n).put('\n');
    }
    // Every file written in the two folders, and those of traces that
    // were there before the test, with their bytes.
    std::vector<std::pair<std::string, std::string>> Fichiers() {
        // Comes first so that the latest entries are already in journal.txt when the folder is
        // walked.
        Relever();
        std::vector<std::pair<std::string, std::string>> fichiers;
        const auto lire = [&](const std::filesystem::path& AChemin) {
            std::ifstream f(AChemin, std::ios::binary);
            fichiers.emplace_back(AChemin.string(), std::string(std::istreambuf_iterator<char>(f),
                                                                std::istreambuf_iterator<char>()));
        };
        // The test for regular files leaves out the folders and the journal's socket, which lies
        // in the same tree and cannot be read as a file.
        for (const auto& e : std::filesystem::recursive_directory_iterator(FDossier.Chemin()))
            if (e.is_regular_file()) lire(e.path());
        for (const std::string& autre : FAutres)
            if (std::filesystem::is_regular_file(autre)) lire(autre);
        return fichiers;
    }

private:
    tests::TDossierTemporaire FDossier;
    std::vector<TTraceSimple*> FCrees, FActives;
    std::vector<std::string> FAutres;
    std::string FSocketAvant;
    plateforme::DescripteurPossede FSocket;
    RefPtr<TJournalEvenementsWindows> FJournal;
};

// The bytes of AFichier hold ATexte, in UTF-8 or in UTF-16.
bool Contient(const std::string& AFichier, const String& ATexte) {
    // Both encodings are tried since traces and journal may not write the same one. The UTF-16
    // form has the low byte first: 'é', 0x00E9, becomes E9 00, while in UTF-8 it is C3 A9.
    const std::string utf8 = Utf16VersUtf8(ATexte);
    std::string utf16;
    for (const Char c : ATexte) {
        utf16.push_back(static_cast<char>(c & 0xFF));
        utf16.push_back(static_cast<char>(c >> 8));
    }
    return AFichier.find(utf8) != std::string::npos || AFichier.find(utf16) != std::string::npos;
}

TEST_F(ListeUtilisateursPIN, LeNouveauCodeNEstNiTraceNiJournalise) {
    // Declared before the list opens, so the traces and the journal already record when the
    // console starts working.
    TTracesEtJournalEssai sorties;
    // What shows the folders are those written to: one entry of the
    // journal, written as the application writes them.
    RefPtr<IJournalEvenements> journal;
    ASSERT_TRUE(TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(journal));
    journal->Ecrire(u"Application", u"Informations", u"Renouvellement du code", u"début");
    Ouvrir(Durand);
    Dialogues();
    Choisir({u"petit"});
    // Asserted, like the length of the code below: searching the files for an empty or missing
    // code would prove nothing.
    ASSERT_TRUE(Contenu->GenererNouveauCodePIN(Liste, Lignes({u"petit"})));
    Synchroniser();
    ASSERT_EQ(Codes.size(), 1u);
    ASSERT_EQ(Codes[0].size(), 6u);
    // The list is closed before the files are read, so anything written on closing is searched as
    // well.
    Fermer();

    const auto fichiers = sorties.Fichiers();
    bool journalLu = false;
    std::vector<std::string> tracesEcrites;
    for (const auto& [chemin, octets] : fichiers) {
        // The check the test exists for. The two after it guard against an empty success: they
        // show that the journal's entry and the activation lines did reach the files being
        // searched.
        EXPECT_FALSE(Contient(octets, Codes[0])) << chemin;
        if (Contient(octets, u"Renouvellement du code")) journalLu = true;
        if (Contient(octets, u"Trace activée (9).")) tracesEcrites.push_back(chemin);
    }
    EXPECT_TRUE(journalLu) << "the journal's entries were not received";
    // Each trace the test made wrote its activation line where it was looked for.
    for (const std::string& trace : sorties.TracesCreees())
        EXPECT_NE(std::ranges::find(tracesEcrites, trace), tracesEcrites.end()) << trace;
}

// The list as the administrator sees it, saved for review as
// <build>/console/sorties/ContenuAffUtilisateur<dpi>.png.
class ListeUtilisateursImage : public ListeUtilisateurs, public ::testing::WithParamInterface<int> {
protected:
    // Done in the constructor, where the parameter is already available, so the DPI and the
    // screens are in place before SetUp. The DPI is saved in the initialiser, ahead of its change.
    ListeUtilisateursImage() : FDpiAvant(DpiDefini()) {
        DefinirDpi(GetParam());
        auto ecrans = Creer<TEcransFictifs>();
        // A single made-up screen, so the picture does not depend on the machine's own. Its work
        // area is 40 pixels shorter than the screen, and both exceed the largest form used, 1800
        // by 400 at 192 DPI.
        ecrans->Ajouter({0, 0, 2560, 1600}, {0, 0, 2560, 1560}, GetParam());
        FEcransAvant = DefinirSourceEcrans(ecrans);
    }
    // Runs after TearDown has closed the list, and also when the test has failed, so the next
    // tests find the real screens and the earlier DPI.
    ~ListeUtilisateursImage() override {
        DefinirSourceEcrans(FEcransAvant);
        DefinirDpi(FDpiAvant);
    }

private:
    int FDpiAvant;
    RefPtr<ISourceEcrans> FEcransAvant;
};

TEST_P(ListeUtilisateursImage, LaListeSeDessine) {
    ASSERT_TRUE(InscrirePolicesSubstitution());
    ASSERT_TRUE(ChargerPoliceOrnafont());
    // Petit is disabled here and Martin is made to change his password below, so that the picture
    // also shows a disabled user and the key of the password column.
    S<IServiceUtilisateur>()->GererDesactivation(Petit, true);
    EnSessionDe(IdentDe(Durand));
    S<IServiceUtilisateur>()->AffecterMotDePassePersonnalise(
        Martin, MotDePasseEnEchange(TypeMotDePasseChiffre::Create(u"Perso-2025")), 0);
    S<IServiceUtilisateur>()->ForcerChangementMotPasse(Martin, 0);
    TInscriptionCacheImages cache;
    Ouvrir(Durand);
    // The form grows with the DPI so that both pictures show the same content: 900 by 200 at 96,
    // 1800 by 400 at 192.
    Fiche->SetBounds(0, 0, 900 * GetParam() / 96, 200 * GetParam() / 96);
    QApplication::setActiveWindow(Fiche->Widget());
    // The new size has to be handled before the grab, which would otherwise catch the form between
    // two layouts.
    tests::Pomper();
    const QImage image = Fiche->Widget()->grab().toImage();
    EXPECT_GE(image.width(), 900 * GetParam() / 96);
    // Saving an image does not create its folder, so it is made first; mkpath also succeeds when
    // the folder is already there.
    QDir().mkpath(VX_DOSSIER_SORTIES);
    EXPECT_TRUE(image.save(QString(VX_DOSSIER_SORTIES) + "/ContenuAffUtilisateur" +
                           QString::number(GetParam()) + ".png"));
}

// One run at normal scale and one at double scale; the DPI is part of the file name, so the second
// picture does not overwrite the first.
INSTANTIATE_TEST_SUITE_P(Dpi, ListeUtilisateursImage, ::testing::Values(96, 192));

}  // namespace
}  // namespace vx::essai
