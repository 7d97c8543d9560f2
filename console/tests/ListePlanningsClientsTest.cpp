// The plannings list and the operations on a publication against the test
// server's users base: the rows a user sees, their texts and pictures, the
// creation's names and refusal, the launch checks, the deletion and the
// rename, and the publication's Windows service through the service
// manager, the test binary standing as the service.

#include <gtest/gtest.h>

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "application/services/ServiceControlManager.h"
#include "console/controleur/plannings/FrameAS_ListePlanningsClients.h"
#include "console/dialogues/FicheTexteSansEdition.h"
#include "console/entites/AbonnesEntiteAdministrable.vxd.h"
#include "console/menus/BoutonBouclier.h"
#include "console/tests/BarreServeursEssai.h"
#include "console/tests/DialogueServeurUtilisateursEssai.h"
#include "console/tests/ListePlanningsClientsEssai.h"
#include "foundation/text/Utf.h"
#include "platform/registre/Registre.h"
#include "platform/services/GestionnaireServices.h"
#include "serialisation/options/jeux/OptionsCommunProduits.h"
#include "testing/DossierTemporaire.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/forms/titres/PanelTitre.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/window/menus/MenuVelmont.h"

namespace vx {
// Declared in the namespace of the type so that the test library finds it by argument lookup. An
// item reads as its caption and three digits, for example "Renommer... 110" for visible, enabled
// and without shield.
inline void PrintTo(const TypeItemMenuPlannings& AItem, std::ostream* AFlux) {
    *AFlux << Utf16VersUtf8(AItem.Caption) << " " << AItem.Visible << AItem.Enabled
           << AItem.Bouclier;
}
}  // namespace vx

namespace vx::tests {
namespace {

namespace pf = plateforme;

using Rangees = std::vector<std::pair<TypeGenreLigne, std::string>>;

TEST_F(TestListePlanningsClients, ChaqueUtilisateurVoitLesPlanningsEnServiceQuIlAdministre) {
    struct Cas {
        // A pointer to member names the user in the table; a null one stands for a number, 99999,
        // that no user of the base has.
        std::uint32_t BasePlanningsEssai::*Utilisateur;
        Rangees Attendues;
    };
    const Cas cas[] = {
        // By name. Q is stopped; R is Bob's; the web service and the data
        // exchange are not the web-server console's.
        {&BasePlanningsEssai::Alice,
         {{kLignePlanning, "P"},
          {kLignePublication, "Lyon"},
          {kLignePublication, "Nice"},
          {kLignePublication, "Paris"},
          {kLignePlanning, "S"}}},
        {&BasePlanningsEssai::Bob,
         {{kLignePlanning, "P"},
          {kLignePublication, "Lyon"},
          {kLignePublication, "Nice"},
          {kLignePublication, "Paris"},
          {kLignePlanning, "R"}}},
        // A modification group administers nothing.
        {&BasePlanningsEssai::Carole, {}},
        // Not a user of the base.
        {nullptr, {}},
    };
    for (const Cas& c : cas) {
        // The same content serves the four users in turn, so the rows of one must disappear when
        // the next is set: Bob's five rows have to become none for Carole.
        Remplir(c.Utilisateur ? Numeros.*c.Utilisateur : 99999);
        EXPECT_EQ(Lignes(), c.Attendues);
    }
}

TEST_F(TestListePlanningsClients, LesColonnesEtLesImagesDesLignes) {
    Remplir(Numeros.Alice);
    TypeContenuLigne planning, publication;
    // P has three assigned users, but Carole's group only modifies, so the column names alice and
    // bob.
    ASSERT_TRUE(Contenu->LireLigne(LigneDe(kLignePlanning, Numeros.P), planning));
    // Every administrator but the initial user, the listed one included.
    EXPECT_EQ(Contenu->GetTexteChamp(0, planning, kColonneAdministrateurs), u"alice, bob");
    EXPECT_EQ(Contenu->GetTexteChamp(0, planning, kColonneLocalisation), u"hote-p");
    EXPECT_EQ(Contenu->NomImage(planning), kImagePlanning);
    EXPECT_EQ(Contenu->GetTitreColonne(Liste, kColonneAdministrateurs, 0), u"Administrateur");
    EXPECT_EQ(Contenu->GetHintTitre(Liste, kColonneAdministrateurs, 0),
              u"Nom des administrateurs de ce serveur");
    struct Cas {
        std::uint32_t BasePlanningsEssai::*Publication;
        String Image;
    };
    // Without a service nor a server in the registry, from the state.
    const Cas cas[] = {{&BasePlanningsEssai::Arretee, u""},
                       {&BasePlanningsEssai::Lancee, kImageEtatLance},
                       {&BasePlanningsEssai::EnService, kImageEtatEnService}};
    // The picture follows the state written in the base: none for the stopped publication, one for
    // the launched and another for the one in service. The administrators' column stays empty on a
    // publication, since the assignments are made on the planning.
    for (const Cas& c : cas) {
        ASSERT_TRUE(
            Contenu->LireLigne(LigneDe(kLignePublication, Numeros.*c.Publication), publication));
        EXPECT_EQ(Contenu->NomImage(publication), c.Image) << publication.NumeroRef;
        EXPECT_EQ(Contenu->GetTexteChamp(0, publication, kColonneAdministrateurs), u"");
    }
}

// Column 1's pictures sit centred in their row: the texts do too. A row
// made 10 pixels higher moves a centred text 5 pixels down in its cell,
// and leaves a text at the top where it was (a publication's name, drawn
// here without the program's pictures).
TEST_F(TestListePlanningsClients, LesTextesSontCentresCommeLesImagesDeLaLigne) {
    Remplir(Numeros.Alice);
    const std::int32_t ligne = LigneDe(kLignePublication, Numeros.Lancee);
    ASSERT_GE(ligne, 0);
    TypeContenuLigne l;
    ASSERT_TRUE(Contenu->LireLigne(ligne, l));
    ASSERT_FALSE(Contenu->GetTexteChamp(0, l, kColonneNomPlanning).empty());
    // The first line of the cell that holds the text's dark stems, from
    // the cell's top.
    const auto hautDuTexte = [&] {
        // The pending paints and the new row height must be handled before the cell is measured
        // and the form is captured, or the old drawing would be read.
        Pomper();
        const TRect cellule = Liste->GetRectCelluleVisible(
            Liste->GetColonneGrille(kColonneNomPlanning), Liste->GetLigneGrille(ligne));
        EXPECT_FALSE(cellule.EstVide());
        const QImage image = Forme.Widget()->grab().toImage();
        // The cell is measured from the list's origin but the picture is of the whole form, so the
        // difference of the two client origins is added to each point.
        const TPoint o = Liste->ClientOrigin(), f = Forme.ClientOrigin();
        // Lines are read from the top, so the first dark point gives the height of the text. Two
        // pixels are skipped at each side to keep the cell's edges out, and a point is dark when
        // its three colours are all below 100. -1 means that no such point was found.
        for (int y = cellule.Top; y < cellule.Bottom; ++y)
            for (int x = cellule.Left + 2; x < cellule.Right - 2; ++x) {
                const QColor c(image.pixel(o.X - f.X + x, o.Y - f.Y + y));
                if (c.red() < 100 && c.green() < 100 && c.blue() < 100) return y - cellule.Top;
            }
        return -1;
    };
    const int avant = hautDuTexte();
    ASSERT_GE(avant, 0) << "no text drawn in the cell";
    TVelmontListe& grille = *Liste->GetMoteurListe();
    // Ten pixels more in the row put five above a centred text. The margin of 1 in the check below
    // leaves room for the rounding of a half pixel.
    grille.SetDefaultRowHeight(grille.DefaultRowHeight() + 10);
    const int apres = hautDuTexte();
    EXPECT_NEAR(apres - avant, 5, 1) << avant << " then " << apres;
}

TEST_F(TestListePlanningsClients, DeuxCreationsProposentLeNomPuisLeNomNumerote) {
    Remplir(Numeros.Alice);
    TOperationsPublication& operations = Contenu->Operations();
    Saisies = {String(), String()};
    const std::uint32_t premiere = operations.CreerPublication(Numeros.S);
    ASSERT_NE(premiere, 0u);
    // The copy must hold the first publication before the second is created: the next proposal is
    // expected to step past its name, from "S - NET" to "S - NET (1)".
    Attendre([&] { return Base()->ServeurSecondaire->Contenu(premiere) != nullptr; });
    const std::uint32_t seconde = operations.CreerPublication(Numeros.S);
    ASSERT_NE(seconde, 0u);
    Attendre([&] { return Base()->ServeurSecondaire->Contenu(seconde) != nullptr; });
    EXPECT_EQ(Propositions, (std::vector<std::string>{"S - NET", "S - NET (1)"}));
    EXPECT_EQ(Article(premiere).NomPublie, u"S - NET");
    EXPECT_EQ(Article(seconde).Genre, GSS_ServeurHttp);
    EXPECT_EQ(Article(seconde).ParametresPublication.Racine, u"ov");
    EXPECT_EQ(operations.NomParDefaut(Numeros.S), u"S - NET (2)");
    EXPECT_TRUE(Messages->Vus.empty());

    // A name the planning already has: the base refuses it.
    Saisies = {String(u"S - NET")};
    // 0 is the answer for a publication that was not created, whether the base refused the name or
    // the prompt was cancelled. In the refused case the user is also told why.
    EXPECT_EQ(operations.CreerPublication(Numeros.S), 0u);
    EXPECT_EQ(Messages->Vus,
              (std::vector<MessageNote>{{"Une publication de ce nom existe déjà.",
                                         "Création impossible !", tmsInformation, 0}}));
    // Cancel: nothing asked of the base.
    Saisies = {std::nullopt};
    EXPECT_EQ(operations.CreerPublication(Numeros.S), 0u);
    // S had no publication at the start, so a count of 2 shows that neither the refused name nor
    // the cancelled prompt added one.
    EXPECT_EQ(
        Base()->ServeurSecondaire->GetNumerosDeServeurEtGenre(Numeros.S, GSS_ServeurHttp).size(),
        2u);
}

TEST_F(TestListePlanningsClients, UnePublicationOuverteNeSeLancePas) {
    Remplir(Numeros.Alice);
    // Launched and in service are both open states and get the same answer: false and one timed
    // message. Vus is cleared on each turn so that the comparison sees the messages of one
    // publication only.
    for (const std::uint32_t n : {Numeros.Lancee, Numeros.EnService}) {
        Messages->Vus.clear();
        EXPECT_FALSE(Contenu->Operations().VerifierLancementPublication(n));
        EXPECT_EQ(Messages->Vus,
                  (std::vector<MessageNote>{{"Cette publication est en cours d'utilisation.", "",
                                             tmsInformation, 10000}}));
    }
    EXPECT_FALSE(Contenu->Operations().VerifierLancementPublication(987654));
}

TEST_F(TestListePlanningsClients, LesVerificationsDeLancementDemandentPuisReinitialisent) {
    Remplir(Numeros.Alice);
    const std::string entete =
        "Lors de son dernier lancement ce planning était associé à un autre poste.\r\n";
    const std::string fin = "\r\nConfirmez-vous le lancement ?";
    struct Cas {
        const char* Nom;
        const char16_t* Machine;
        std::vector<String> Adresses;
        const char16_t* Ecoute;
        std::vector<int> Reponses;
        bool Resultat;
        // The questions in the order asked; an empty list means that the launch is accepted
        // unasked.
        std::vector<std::string> Questions;
        // What the base holds afterwards.
        const char16_t* MachineApres;
        // Yes leaves an empty name in the base, not the new machine's, and a foreign listening
        // address is emptied too; No leaves both as they were.
        const char16_t* EcouteApres;
    };
    const Cas cas[] = {
        {"this machine",
         u"poste-essai",
         {u"10.1.2.3"},
         u"10.1.2.4",
         {},
         true,
         {},
         u"poste-essai",
         u"10.1.2.4"},
        {"never launched", u"", {}, u"", {}, true, {}, u"", u""},
        {"another name, No",
         u"ailleurs",
         {u"10.1.2.3"},
         u"",
         {kResultatNon},
         false,
         {entete +
          "Le lancement depuis ce poste aura pour effet de réinitialiser le nom du poste associé "
          "(ancien nom = \"ailleurs\", nouveau nom = \"poste-essai\")." +
          fin},
         u"ailleurs",
         u""},
        {"another name, Yes",
         u"ailleurs",
         {u"10.1.2.3"},
         u"",
         {kResultatOui},
         true,
         {entete +
          "Le lancement depuis ce poste aura pour effet de réinitialiser le nom du poste associé "
          "(ancien nom = \"ailleurs\", nouveau nom = \"poste-essai\")." +
          fin},
         u"",
         u""},
        {"both differ",
         u"ailleurs",
         {u"10.1.2.3", u"172.16.0.1"},
         u"",
         {kResultatOui},
         true,
         {entete +
          "Le lancement depuis ce poste aura pour effet de réinitialiser le nom et l'adresse IP du "
          "poste associé (ancien nom = \"ailleurs\", nouveau nom = \"poste-essai\" et ancienne IP "
          "= \"10.1.2.3, 172.16.0.1\", nouvelle IP = \"10.1.2.3, 10.1.2.4\")." +
          fin},
         u"",
         u""},
        {"another address, then a foreign listening address, Yes twice",
         u"poste-essai",
         {u"172.16.0.1"},
         u"172.16.0.1",
         {kResultatOui, kResultatOui},
         true,
         {entete +
              "Le lancement depuis ce poste aura pour effet de réinitialiser l'adresse IP du poste "
              "associé (ancienne valeur = \"172.16.0.1\", nouvelle valeur = \"10.1.2.3, "
              "10.1.2.4\")." +
              fin,
          entete +
              "Impossible d'écouter sur l'adresse IP 172.16.0.1 (elle ne correspond pas à ce "
              "poste).\r\nConfirmez-vous le lancement en réinitialisant cette adresse ?Vous "
              "pourrez ensuite configurer votre adresse d'écoute parmi celles disponibles dans les "
              "paramètres de publication." +
              fin},
         u"",
         u""},
        {"a foreign listening address, No",
         u"",
         {},
         u"172.16.0.9",
         {kResultatNon},
         false,
         {entete +
          "Impossible d'écouter sur l'adresse IP 172.16.0.9 (elle ne correspond pas à ce "
          "poste).\r\nConfirmez-vous le lancement en réinitialisant cette adresse ?Vous pourrez "
          "ensuite configurer votre adresse d'écoute parmi celles disponibles dans les paramètres "
          "de publication." +
          fin},
         u"",
         u"172.16.0.9"},
    };
    // One publication goes through all the cases, so each case writes the three settings anew,
    // even those it leaves empty.
    const std::uint32_t n = Numeros.Arretee;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Service()->ModifierNomMachineLocaleDonnees(n, c.Machine);
        Service()->ModifierAdressesIpLocalesDonnees(n, c.Adresses);
        Service()->ModifierAdresseIpEcouteDonnees(n, c.Ecoute);
        // The settings are sent to the server and read back from the console's copy. Without this
        // wait the checks could run on the values of the case before.
        Attendre([&] {
            const TypeParametresPublication p = Article(n).ParametresPublication;
            return p.NomMachineLocal == c.Machine && p.AdressesIPLocale == c.Adresses &&
                   p.AdresseIPEcoute == c.Ecoute;
        });
        Messages->Vus.clear();
        // assign replaces the queue, so an answer left over from one case cannot serve the next.
        Messages->Reponses.assign(c.Reponses.begin(), c.Reponses.end());
        EXPECT_EQ(Contenu->Operations().VerifierLancementPublication(n), c.Resultat);
        std::vector<std::string> questions;
        for (const MessageNote& m : Messages->Vus) {
            EXPECT_EQ(m.Type, tmsConfirmation);
            EXPECT_EQ(m.Delai, 10000);
            questions.push_back(m.Texte);
        }
        EXPECT_EQ(questions, c.Questions);
        // The resets come back through the copy too, so they are waited for rather than read at
        // once. The list of addresses is not compared.
        Attendre([&] {
            const TypeParametresPublication p = Article(n).ParametresPublication;
            return p.NomMachineLocal == c.MachineApres && p.AdresseIPEcoute == c.EcouteApres;
        });
    }
}

TEST_F(TestListePlanningsClients, UnEchangeDeDonneesNeSubitNiLaMachineNiLEcoute) {
    Remplir(Numeros.Alice);
    // The same name and listening address make a web-server publication ask for confirmation; on a
    // data exchange they pass with no question, and the name stays as written.
    const std::uint32_t n = Numeros.Echange;
    Service()->ModifierNomMachineLocaleDonnees(n, u"ailleurs");
    Service()->ModifierAdresseIpEcouteDonnees(n, u"172.16.0.9");
    Attendre([&] { return Article(n).ParametresPublication.AdresseIPEcoute == u"172.16.0.9"; });
    EXPECT_TRUE(Contenu->Operations().VerifierLancementPublication(n));
    EXPECT_TRUE(Messages->Vus.empty());
    EXPECT_EQ(Article(n).ParametresPublication.NomMachineLocal, u"ailleurs");
}

TEST_F(TestListePlanningsClients, SupprimerUnePublication) {
    Remplir(Numeros.Alice);
    // Open: refused before any question.
    String texte;
    const std::int32_t ouverte = LigneDe(kLignePublication, Numeros.Lancee);
    // The two calls together leave one message: the comparison of the whole list would fail if
    // both spoke.
    EXPECT_FALSE(Contenu->AutoriserSuppression(Liste, {ouverte}, texte));
    EXPECT_FALSE(Contenu->Supprimer(Liste, {ouverte}));
    EXPECT_EQ(Messages->Vus,
              (std::vector<MessageNote>{{"Il est impossible de supprimer une publication ouverte !",
                                         "", tmsInformation, 0}}));
    // A planning row is never deleted.
    EXPECT_FALSE(Contenu->AutoriserSuppression(Liste, {LigneDe(kLignePlanning, Numeros.P)}, texte));

    const std::int32_t arretee = LigneDe(kLignePublication, Numeros.Arretee);
    ASSERT_TRUE(Contenu->AutoriserSuppression(Liste, {arretee}, texte));
    EXPECT_EQ(texte, u"Paris");
    Messages->Vus.clear();
    Messages->Reponses = {kResultatNon};
    // The same deletion is asked twice, answered No and then Yes. Only the second goes through,
    // and its true result may come before the copy has lost the article, hence the wait.
    EXPECT_FALSE(Contenu->Supprimer(Liste, {arretee}));
    // Without a service nor a server: the two blanks before the mark.
    ASSERT_EQ(Messages->Vus.size(), 1u);
    EXPECT_EQ(Messages->Vus[0].Texte, "Confirmez-vous la suppression de cette publication  ?");
    Messages->Reponses = {kResultatOui};
    EXPECT_TRUE(Contenu->Supprimer(Liste, {arretee}));
    Attendre([&] { return Base()->ServeurSecondaire->Contenu(Numeros.Arretee) == nullptr; });
    Liste->Actualiser(true);
    EXPECT_EQ(LigneDe(kLignePublication, Numeros.Arretee), -1);
}

TEST_F(TestListePlanningsClients, UnRenommageRefuseLeDit) {
    Remplir(Numeros.Alice);
    const std::int32_t ligne = LigneDe(kLignePublication, Numeros.Arretee);
    // The blanks around the name are expected to be removed before it is stored: the base ends up
    // with "Marseille".
    Saisies = {String(u"  Marseille  ")};
    Contenu->Renommer(Liste, ligne);
    Attendre([&] { return Article(Numeros.Arretee).NomPublie == u"Marseille"; });
    EXPECT_EQ(Propositions, (std::vector<std::string>{"Paris"}));
    EXPECT_TRUE(Messages->Vus.empty());

    // From here the server answers this method with a failure, so the same path can be followed up
    // to the refusal.
    ASSERT_TRUE(Refuser("ModifierNomPublie", "refus"));
    Saisies = {String(u"Toulon")};
    // The row is looked for again, because the list is sorted by name: Paris came last, after Lyon
    // and Nice, and Marseille belongs between them.
    Contenu->Renommer(Liste, LigneDe(kLignePublication, Numeros.Arretee));
    EXPECT_EQ(Messages->Vus,
              (std::vector<MessageNote>{{"Le nom de la publication n'a pas pu être modifié.",
                                         "Modification impossible !", tmsInformation, 0}}));
    EXPECT_EQ(Article(Numeros.Arretee).NomPublie, u"Marseille");
}

// The in-place entry answered by the test: the text typed, or Escape.
class TContenuSaisieEnPlace : public TContenuListePlanningsClients {
public:
    using TContenuListePlanningsClients::TContenuListePlanningsClients;
    std::optional<String> Texte;
    std::vector<String> Departs;

protected:
    // Stands in for the entry drawn over the cell, which would wait for a user. The rest of the
    // path, from EditerArticle to the request sent, is that of the base class.
    bool SaisirNomSurCellule(TListeSelec*, std::int32_t, std::int32_t, String& ATexte) override {
        Departs.push_back(ATexte);
        if (!Texte) return false;
        ATexte = *Texte;
        return true;
    }
};

TEST_F(TestListePlanningsClients, LeNomSeModifieEnPlaceSurUnePublicationArretee) {
    // Attached by hand, since Remplir would create the ordinary content. The typed reference gives
    // access to Texte and Departs, while Contenu lets the shared helpers and TearDown work on the
    // same object.
    const RefPtr<TContenuSaisieEnPlace> contenu = Creer<TContenuSaisieEnPlace>(Collaborateurs());
    Contenu = contenu;
    Contenu->NumeroUtilisateur = Numeros.Alice;
    Liste->SetContenu(Contenu.get(), {cSelecEditableDoubleClic, cSelecSupprAvecInfoFantome});
    Liste->Actualiser(false);
    const auto editer = [&](std::uint32_t APublication) {
        std::int32_t ligne = LigneDe(kLignePublication, APublication);
        TypeContenuLigne l;
        EXPECT_TRUE(Contenu->LireLigne(ligne, l));
        return Contenu->EditerArticle(Liste, cEditSelecCellule, kColonneNomPlanning, ligne, l);
    };
    contenu->Texte = String(u"  Nantes ");
    // EditerArticle answers false even when the name is accepted, so success has to be read from
    // the base.
    EXPECT_FALSE(editer(Numeros.Arretee));
    Attendre([&] { return Article(Numeros.Arretee).NomPublie == u"Nantes"; });
    EXPECT_EQ(contenu->Departs, (std::vector<String>{u"Paris"}));
    // Escape: nothing sent.
    contenu->Texte.reset();
    EXPECT_FALSE(editer(Numeros.Arretee));
    // Refused by the server: said, the name kept.
    ASSERT_TRUE(Refuser("ModifierNomPublie", "refus"));
    contenu->Texte = String(u"Brest");
    EXPECT_FALSE(editer(Numeros.Arretee));
    EXPECT_EQ(Messages->Vus,
              (std::vector<MessageNote>{{"Le nom de la publication n'a pas pu être modifié.",
                                         "Modification impossible !", tmsInformation, 0}}));
    EXPECT_EQ(Article(Numeros.Arretee).NomPublie, u"Nantes");
    EXPECT_EQ(contenu->Departs.size(), 3u);
}

// --- The frame ----------------------------------------------------------------------------

TEST_F(TestListePlanningsClients, LeBoutonEtLeMenuSuiventLaSelection) {
    // A launched publication attached to another machine is the case where the frame shows no
    // button.
    Service()->ModifierNomMachineLocaleDonnees(Numeros.Lancee, u"ailleurs");
    Attendre([&] {
        return Article(Numeros.Lancee).ParametresPublication.NomMachineLocal == u"ailleurs";
    });
    auto* frame = CadreDAlice();
    // Run as an administrator: no shield in the items below.
    frame->EstAdministrateur = [] { return true; };
    frame->Actualiser();
    EXPECT_EQ(frame->PanelTitreListe->Caption(), u"Plannings de Alice M.");
    const auto ligne = [&](TypeGenreLigne AGenre, std::uint32_t ANumero) {
        return LigneDe(*frame, AGenre, ANumero);
    };
    using Items = std::vector<TypeItemMenuPlannings>;
    // The flags cover the items that vary with the row. Renaming and deletion share theirs,
    // because an open publication can undergo neither: both stay visible but disabled. The last
    // item depends on the menu's own EstVisible, so the test asks the same function instead of
    // fixing an answer.
    const auto items = [](bool ACreer, bool ARenommer, bool ARenommerActif, bool AInstaller) {
        return Items{{u"Créer une nouvelle publication", ACreer, ACreer},
                     {u"Renommer...", ARenommer, ARenommerActif},
                     {u"Administrer la publication", false, true},
                     {u"Supprimer la publication sélectionnée", ARenommer, ARenommerActif},
                     {u"Démarrer le service windows associé", false, false},
                     {u"Installer en tant que service windows", AInstaller, true},
                     {u"Arrêter le service Windows associé", false, false},
                     {u"Supprimer le service Windows associé", false, false},
                     {u"Voir le GUID", TMenuVelmont::EstVisible(), true}};
    };
    struct Cas {
        const char* Nom;
        std::int32_t Ligne;
        Items Attendus;
        bool Bouton;
        const char16_t* Caption;
    };
    // The launched publication has no button, yet its menu still offers the installation; the
    // button and the menu are therefore checked apart.
    const Cas cas[] = {
        {"planning", ligne(kLignePlanning, Numeros.P), items(true, false, false, false), true,
         u"Créer une nouvelle publication"},
        {"stopped publication", ligne(kLignePublication, Numeros.Arretee),
         items(false, true, true, true), true, u"Installer"},
        // Launched from another machine: no button, nothing renamed.
        {"launched publication", ligne(kLignePublication, Numeros.Lancee),
         items(false, true, false, true), false, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ASSERT_GE(c.Ligne, 0);
        frame->MajBouton({c.Ligne});
        EXPECT_EQ(frame->ItemsMenu({c.Ligne}), c.Attendus);
        EXPECT_EQ(frame->BtnInstaller->Visible(), c.Bouton);
        if (c.Caption) {
            EXPECT_EQ(frame->BtnInstaller->Caption(), c.Caption);
        }
    }
    // A planning and a publication together: no service item, nothing created.
    const Items mixte = frame->ItemsMenu(
        {ligne(kLignePlanning, Numeros.P), ligne(kLignePublication, Numeros.Arretee)});
    // The loop stops before the last item, "Voir le GUID", which has nothing to do with a service
    // and is not settled here.
    for (std::size_t i = 0; i + 1 < mixte.size(); ++i)
        EXPECT_FALSE(mixte[i].Visible) << Utf16VersUtf8(mixte[i].Caption);
    EXPECT_TRUE(frame->ItemsMenu({}).empty());
    // Deleted by hand so that the frame is gone before TearDown starts.
    delete frame;
}

// The list has no check column: the user's choice is the grid's selection,
// made here by real clicks, and it drives the button and the menu.
TEST_F(TestListePlanningsClients, UnClicSurUneLigneChoisitLeBoutonEtLeMenu) {
    Service()->ModifierNomMachineLocaleDonnees(Numeros.Lancee, u"ailleurs");
    Attendre([&] {
        return Article(Numeros.Lancee).ParametresPublication.NomMachineLocal == u"ailleurs";
    });
    Forme.SetBounds(0, 0, 640, 420);
    auto* frame = CadreDAlice();
    frame->EstAdministrateur = [] { return true; };
    Forme.Show();
    frame->Actualiser();
    Pomper();
    const auto ligne = [&](TypeGenreLigne AGenre, std::uint32_t ANumero) {
        return LigneDe(*frame, AGenre, ANumero);
    };
    struct Cas {
        const char* Nom;
        std::int32_t Ligne;
        bool Bouton;
        const char16_t* Caption;
        const char16_t* ItemVisible;  // an item of the menu built for the choice
    };
    // The stopped publication comes back at the end to show that the button returns after the
    // launched one has hidden it.
    const Cas cas[] = {
        {"stopped publication", ligne(kLignePublication, Numeros.Arretee), true, u"Installer",
         u"Installer en tant que service windows"},
        {"planning", ligne(kLignePlanning, Numeros.P), true, u"Créer une nouvelle publication",
         u"Créer une nouvelle publication"},
        {"launched elsewhere", ligne(kLignePublication, Numeros.Lancee), false, nullptr,
         u"Supprimer la publication sélectionnée"},
        {"stopped publication again", ligne(kLignePublication, Numeros.Arretee), true, u"Installer",
         u"Installer en tant que service windows"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        ASSERT_GE(k.Ligne, 0);
        essai::CliquerCellule(frame->Liste, k.Ligne);
        // The grid's selection and the list's must name the same single row: a click replaces the
        // previous choice instead of adding to it.
        EXPECT_EQ(frame->Liste->GetLignesSelectionGrille(), TLignesSelec{k.Ligne});
        EXPECT_EQ(frame->Liste->GetLignesSelectionnees(), TLignesSelec{k.Ligne});
        EXPECT_EQ(frame->BtnInstaller->Visible(), k.Bouton);
        if (k.Caption) {
            EXPECT_EQ(frame->BtnInstaller->Caption(), k.Caption);
        }
        // The menu the grid opens is filled for the clicked row.
        TVXPopupMenu* menu = frame->Liste->ListeChoix->GetPopupMenu();
        // Emptied first, so that an item left by the previous row cannot be found in its place.
        menu->Items().Clear();
        frame->Liste->AppelerPopupMenuProc();
        bool trouve = false;
        for (int i = 0; i < menu->Items().Count(); ++i) {
            const TMenuItem* item = menu->Items().Items(i);
            // Being in the menu is not enough: the item's own Visible is kept, so one that is
            // present but hidden counts as not found.
            if (item->Caption == k.ItemVisible) trouve = item->Visible;
        }
        EXPECT_TRUE(trouve) << Utf16VersUtf8(k.ItemVisible);
    }
    delete frame;
}

TEST_F(TestListePlanningsClients, LeBouclierMarqueLesCommandesDuServiceSansLesDroits) {
    auto* frame = CadreDAlice();
    frame->Actualiser();
    const std::int32_t planning = LigneDe(*frame, kLignePlanning, Numeros.P);
    const std::int32_t arretee = LigneDe(*frame, kLignePublication, Numeros.Arretee);
    ASSERT_GE(planning, 0);
    ASSERT_GE(arretee, 0);
    struct Cas {
        bool Administrateur;
        std::int32_t Ligne;
        bool BoutonBouclier;
        bool ItemsServiceBouclier;
    };
    // The button wears the shield only when it would install. On the planning row without the
    // rights, the button has none while the service items keep theirs, although they are hidden
    // there.
    const Cas cas[] = {
        // "Installer" on a publication whose service is not installed.
        {false, arretee, true, true},
        {true, arretee, false, false},
        // "Créer une nouvelle publication" installs nothing.
        {false, planning, false, true},
        {true, planning, false, false},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(testing::Message()
                     << "administrator " << k.Administrateur << " row " << k.Ligne);
        // The answer refers to the table's element, which outlives the frame: the frame is deleted
        // before the function ends.
        frame->EstAdministrateur = [&k] { return k.Administrateur; };
        frame->MajBouton({k.Ligne});
        EXPECT_TRUE(frame->BtnInstaller->Visible());
        EXPECT_EQ(frame->BtnInstaller->Bouclier(), k.BoutonBouclier);
        EXPECT_EQ(frame->BtnInstaller->ZoneBouclier().Largeur() > 0, k.BoutonBouclier);
        const std::vector<TypeItemMenuPlannings> items = frame->ItemsMenu({k.Ligne});
        ASSERT_EQ(items.size(), 9u);
        // Items 4 to 7 of the nine are the service's: start, install, stop and remove. The five
        // others must carry no shield in any of the cases.
        for (std::size_t i = 0; i < items.size(); ++i)
            EXPECT_EQ(items[i].Bouclier, k.ItemsServiceBouclier && i >= 4 && i < 8)
                << Utf16VersUtf8(items[i].Caption);
        // The built menu carries the picture on exactly those items.
        const RefPtr<TVXPopupMenu> menu = Creer<TVXPopupMenu>();
        frame->RemplirMenuContextuel(menu.get(), {k.Ligne});
        std::size_t avecImage = 0;
        for (int i = 0; i < menu->Items().Count(); ++i) {
            const TMenuItem* item = menu->Items().Items(i);
            // Hidden items are counted as well: a stopped publication shows only one of the four
            // service items, but the four hold a picture.
            if (item->Bitmap.isNull()) continue;
            ++avecImage;
            EXPECT_TRUE(item->Caption.find(u"service") != String::npos)
                << Utf16VersUtf8(item->Caption);
        }
        EXPECT_EQ(avecImage, k.ItemsServiceBouclier ? 4u : 0u);
    }
    delete frame;
}

TEST_F(TestListePlanningsClients, VoirLeGUIDMontreCeluiDeLaLigne) {
    auto* frame = CadreDAlice();
    frame->Actualiser();
    const auto ligne = [&](TypeGenreLigne AGenre, std::uint32_t ANumero) {
        return LigneDe(*frame, AGenre, ANumero);
    };
    // Without the debug option the window shows the bare GUID.
    const bool debug = OptionsCommunProduits().debug;
    // The option is shared by the whole program, so its value is noted above and put back after
    // the windows have been shown.
    OptionsCommunProduits().debug = false;
    std::vector<String> montres;
    const ObservateurTexteSansEdition ancien =
        DefinirObservateurTexteSansEdition([&](TFicheTexteSansEdition& AFiche) {
            // The reading is posted to the event loop rather than done in the observer. When it
            // runs, it notes the text and clicks Cancel, so that the window does not stay open
            // waiting for a user and the next command can be tried.
            QTimer::singleShot(0, [&] {
                montres.push_back(AFiche.EditTexte->Text());
                AFiche.BtnAnnuler->Click();
            });
        });
    TypeServeurDonnees planning;
    ASSERT_TRUE(Base()->ServeurDonnees->Lire(Numeros.P, planning));
    const String publication = Article(Numeros.Arretee).GUID;
    ASSERT_FALSE(planning.GUID.empty());
    // The two must differ, or showing the wrong row's would go unseen.
    ASSERT_NE(planning.GUID, publication);
    const std::int32_t lignePlanning = ligne(kLignePlanning, Numeros.P);
    const std::int32_t lignePublication = ligne(kLignePublication, Numeros.Arretee);
    frame->ExecuterItemMenu(u"Voir le GUID", {lignePlanning});
    frame->ExecuterItemMenu(u"Voir le GUID", {lignePublication});
    // Two rows: the item is disabled and opens nothing.
    frame->ExecuterItemMenu(u"Voir le GUID", {lignePlanning, lignePublication});
    DefinirObservateurTexteSansEdition(ancien);
    OptionsCommunProduits().debug = debug;
    EXPECT_EQ(montres, (std::vector<String>{planning.GUID, publication}));
    delete frame;
}

// --- The publication's Windows service ------------------------------------------------------

const String kServicePublication = u"VxPublicationEssai";

// The test binary, started as the service's body by the signalled
// server's tests.
class TParametresServiceEssai
    : public Implements<TObjetInterfacable, IInstanciateurParametresServiceNT> {
public:
    // The name asked for is noted, but the parameters always carry the same service name. The
    // program to run is the running test binary itself, found through /proc/self/exe, and its
    // filter argument makes it execute one single test as the service's body.
    RefPtr<IParametresServicesNT> CreerParametres(const String& ANomServeur) override {
        Demandes.push_back(ANomServeur);
        return RefPtr<IParametresServicesNT>(Creer<TParametresServiceNTStd>(
            nullptr, kServicePublication, u"Titre du fournisseur", u"La publication d'essai",
            Utf8VersUtf16(std::filesystem::read_symlink("/proc/self/exe").string()),
            u"--gtest_filter=ServeurSignaleServiceEssai.Corps", std::vector<String>{},
            TypeLoginChiffre{}, TypeMotDePasseChiffre{}));
    }
    std::vector<String> Demandes;
};

class TInitialisateurNote : public Implements<TObjetInterfacable, IInitialisateurContexte> {
public:
    // Each call becomes one line, context|connection|name|description|address:port, so that an
    // expected call can be written as a single text.
    void InitialiserContexte(StringView AContexte, bool AInitialiserConnexion, StringView ANom,
                             StringView ADescription, StringView AAdresse,
                             std::uint16_t APort) override {
        Appels.push_back(Utf16VersUtf8(String(AContexte)) + "|" +
                         (AInitialiserConnexion ? "1" : "0") + "|" + Utf16VersUtf8(String(ANom)) +
                         "|" + Utf16VersUtf8(String(ADescription)) + "|" +
                         Utf16VersUtf8(String(AAdresse)) + ":" + std::to_string(APort));
    }
    std::vector<std::string> Appels;
};

class TAbonneNote
    : public Implements<TObjetInterfacable, IAbonneDemandeActionSurEntiteAdministrable> {
public:
    void BasculerVers(const String& AIdentifiant) override {
        Vus.push_back("BasculerVers " + Utf16VersUtf8(AIdentifiant));
    }
    void Actualiser(const String& AIdentifiant) override {
        Vus.push_back("Actualiser " + Utf16VersUtf8(AIdentifiant));
    }
    std::vector<std::string> Vus;
};

class ServicePublication : public TestListePlanningsClients {
protected:
    // The registry is moved to the temporary folder before SetUp starts anything. FDossier already
    // exists here, since members are built before the body of the constructor.
    ServicePublication() {
        pf::DefinirDossierRegistre(pf::RacineRegistre::MachineLocale,
                                   (FDossier / "registre").string());
    }
    ~ServicePublication() override {
        // A test that failed midway may leave a service running, and its process would outlive the
        // test. The number must be above 0, because kill applied to 0 or a negative number reaches
        // a whole group of processes. The members, with the services folder, are destroyed after
        // this body, so the list can still be read.
        for (const std::string& nom : pf::ListerServices()) {
            pf::EtatService e;
            if (pf::EtatDuService(nom, e) && e.Processus > 0) ::kill(e.Processus, SIGKILL);
        }
        pf::DefinirDossierRegistre(pf::RacineRegistre::MachineLocale, "");
    }
    void SetUp() override {
        TestListePlanningsClients::SetUp();
        // The SetUp of the base class can stop on a fatal failure, and Http may not be usable
        // then.
        if (HasFatalFailure()) return;
        Http->AbonnesDemandeAction().Abonner(Abonne.get());
    }
    void TearDown() override {
        // Http is tested because SetUp may have failed before it was set. The subscriber leaves
        // before the base class takes the rest down.
        if (Http) Http->AbonnesDemandeAction().Desabonner(Abonne.get());
        TestListePlanningsClients::TearDown();
    }
    // The content built with the service's collaborators.
    void RemplirAvecService(bool AAdressePublique) {
        // A new content is made on each call, unlike in Remplir, because its collaborators are
        // handed over when it is built. No name prompt is set here, and the machine has a single
        // address.
        TypeCollaborateursPublication c = Collaborateurs();
        c.ParametresService = RefPtr<IInstanciateurParametresServiceNT>(Fournisseur.get());
        c.InitialisateurContexte = RefPtr<IInitialisateurContexte>(Initialisateur.get());
        c.AdressePublique = AAdressePublique;
        Contenu = Creer<TContenuListePlanningsClients>(c);
        Contenu->Operations().Machine = {u"poste-essai", {u"10.1.2.3"}};
        Liste->SetContenu(Contenu.get(), {cSelecEditableDoubleClic, cSelecSupprAvecInfoFantome});
        Contenu->NumeroUtilisateur = Numeros.Alice;
        Liste->Actualiser(false);
    }
    // The idle queue run until empty.
    void ExecuterTraitements() {
        // The bound of 20 keeps a task that posts itself again from holding the test forever.
        for (int i = 0; i < 20; ++i)
            if (Traitements->ExecuterUnTraitement(false)) break;
    }
    std::uint32_t Etat() const {
        return TServiceControlManager::EtatDuServiceNT(kServicePublication);
    }
    TypeContenuLigne Ligne(std::uint32_t ANumero) {
        TypeContenuLigne l;
        // A function that returns a value cannot use a fatal assertion, so a missing row is
        // reported and the default one returned.
        EXPECT_TRUE(Contenu->LireLigne(LigneDe(kLignePublication, ANumero), l));
        return l;
    }

    TDossierTemporaire FDossier;
    // Declared after FDossier, from which it takes its path: members are built in the order of
    // declaration and destroyed in reverse.
    TVariableEnvironnement FServices{"VELMONT_SERVICES", (FDossier / "services").string()};
    RefPtr<TParametresServiceEssai> Fournisseur = Creer<TParametresServiceEssai>();
    RefPtr<TInitialisateurNote> Initialisateur = Creer<TInitialisateurNote>();
    RefPtr<TAbonneNote> Abonne = Creer<TAbonneNote>();
};

TEST_F(ServicePublication, LInstallationCreeDemarrePuisBascule) {
    for (const bool publique : {false, true}) {
        SCOPED_TRACE(publique);
        RemplirAvecService(publique);
        const TypeServeurSecondaire publication = Article(Numeros.Arretee);
        Initialisateur->Appels.clear();
        Abonne->Vus.clear();
        Contenu->Installer(Liste, Ligne(Numeros.Arretee));
        // Posted, not run yet.
        EXPECT_FALSE(TServiceControlManager::ServiceNTEstInstalle(kServicePublication));
        ExecuterTraitements();
        ASSERT_TRUE(TServiceControlManager::ServiceNTEstInstalle(kServicePublication));
        EXPECT_EQ(Etat(), 4u);
        TypeInfosServiceNT infos;
        ASSERT_TRUE(TServiceControlManager::GetInfosServiceNT(kServicePublication, infos));
        EXPECT_NE(
            Utf16VersUtf8(infos.Titre)
                .find(Utf16VersUtf8(Http->InformationApplication()->GetLibelle()) + " (Paris)"),
            std::string::npos)
            << Utf16VersUtf8(infos.Titre);
        // The provider is asked with the publication's GUID, and what it answers names the
        // service.
        EXPECT_EQ(Fournisseur->Demandes.back(), publication.GUID);
        EXPECT_EQ(Initialisateur->Appels,
                  (std::vector<std::string>{
                      Utf16VersUtf8(publication.GUID) + "|1|Paris||" +
                      (publique ? "plannings.example.org:8443" : "10.9.8.7:21201")}));
        EXPECT_EQ(Abonne->Vus, (std::vector<std::string>{"BasculerVers VxPublicationEssai"}));
        // Installed, the base not told yet that it runs: the grey diode.
        EXPECT_EQ(Contenu->NomImage(Ligne(Numeros.Arretee)), kImageEtatArrete);
        // Running: "Administrer" only asks the switch again.
        Abonne->Vus.clear();
        // The service exists and runs, so nothing is created: the count of Appels stays at 1 while
        // the switch is asked a second time.
        Contenu->Operations().InstallerServicePublication(Numeros.Arretee);
        ExecuterTraitements();
        EXPECT_TRUE(Initialisateur->Appels.size() == 1u);
        EXPECT_EQ(Abonne->Vus, (std::vector<std::string>{"BasculerVers VxPublicationEssai"}));

        // Stopped: the confirmation names the service.
        Contenu->Operations().ArreterServicePublication(Numeros.Arretee);
        // The stop is complete when the call returns: the queue is not run in between. The same
        // holds for the removal below.
        EXPECT_EQ(Etat(), 1u);
        EXPECT_EQ(Contenu->TexteConfirmationSuppression(publication),
                  u"Confirmez-vous la suppression de cette publication, de son ORVANNE.Net et du "
                  u"service windows associé ?");
        Abonne->Vus.clear();
        Contenu->Operations().SupprimerServicePublication(Numeros.Arretee);
        EXPECT_FALSE(TServiceControlManager::ServiceNTEstInstalle(kServicePublication));
        EXPECT_EQ(Abonne->Vus, (std::vector<std::string>{"Actualiser VxPublicationEssai"}));
        // The next turn puts another content in Contenu, so the list must let go of this one
        // first.
        Liste->DetacherContenu();
    }
}

TEST_F(ServicePublication, UnePublicationRefuseeAuxVerificationsNeSInstallePas) {
    RemplirAvecService(false);
    Service()->ModifierNomMachineLocaleDonnees(Numeros.Arretee, u"ailleurs");
    Attendre([&] {
        return Article(Numeros.Arretee).ParametresPublication.NomMachineLocal == u"ailleurs";
    });
    Messages->Reponses = {kResultatNon};
    // Double-click on the location's cell: Install, which the checks stop.
    std::int32_t ligne = LigneDe(kLignePublication, Numeros.Arretee);
    TypeContenuLigne l = Ligne(Numeros.Arretee);
    EXPECT_FALSE(Contenu->EditerArticle(Liste, cEditSelecCellule, kColonneLocalisation, ligne, l));
    // The queue is run even though no installation should be in it: one posted in spite of the No
    // would show here.
    ExecuterTraitements();
    EXPECT_EQ(Messages->Vus.size(), 1u);
    EXPECT_FALSE(TServiceControlManager::ServiceNTEstInstalle(kServicePublication));
    EXPECT_TRUE(Abonne->Vus.empty());
    // An open publication: the name is not editable and Install refuses.
    TypeOptionsAffichageCellule options;
    Contenu->GetOptionsAffichageCelluleArticle(Liste, 0, Ligne(Numeros.Lancee), kColonneNomPlanning,
                                               0, options);
    EXPECT_FALSE(options.EstEditable);
    // The same options object serves the two rows, so this second call has to turn the flag back
    // to true.
    Contenu->GetOptionsAffichageCelluleArticle(Liste, 0, Ligne(Numeros.Arretee),
                                               kColonneNomPlanning, 0, options);
    EXPECT_TRUE(options.EstEditable);
    Messages->Vus.clear();
    ligne = LigneDe(kLignePublication, Numeros.Lancee);
    l = Ligne(Numeros.Lancee);
    // A double-click on an open publication's name does not start an entry: it takes the path of
    // Install, whose check gives the message.
    EXPECT_FALSE(Contenu->EditerArticle(Liste, cEditSelecCellule, kColonneNomPlanning, ligne, l));
    ExecuterTraitements();
    ASSERT_EQ(Messages->Vus.size(), 1u);
    EXPECT_EQ(Messages->Vus[0].Texte, "Cette publication est en cours d'utilisation.");
    EXPECT_FALSE(TServiceControlManager::ServiceNTEstInstalle(kServicePublication));
}

TEST_F(ServicePublication, UnServeurConnuDuRegistreDonneSonEtatEtPartAvecLaPublication) {
    RemplirAvecService(false);
    const RefPtr<TRegistreEssai> registre = Creer<TRegistreEssai>();
    TServeurBarreEssai* serveur = registre->Creer(u"Paris", Horloge);
    // The provider gives the same service name for whichever publication is asked, so this one
    // server answers for the stopped row and for the one in service alike.
    serveur->SetIdentifiant(kServicePublication);
    Contenu->SetRegistre(RefPtr<IGestionServeursAdministres>(registre.get()));
    // The registry's state wins over the base's, whatever it says.
    struct Cas {
        std::uint8_t Etat;
        String Image;
    };
    // State 5 gives no picture even for the publication that the base holds as in service, which
    // shows that the base's state is not used as a fallback.
    for (const Cas& c : {Cas{1, kImageEtatArrete}, Cas{2, kImageEtatLance},
                         Cas{3, kImageEtatEnService}, Cas{5, u""}}) {
        serveur->ChangerEtat(c.Etat);
        EXPECT_EQ(Contenu->NomImage(Ligne(Numeros.Arretee)), c.Image) << int(c.Etat);
        EXPECT_EQ(Contenu->NomImage(Ligne(Numeros.EnService)), c.Image) << int(c.Etat);
    }
    const TypeServeurSecondaire publication = Article(Numeros.Arretee);
    // The server is mentioned because the registry knows it, and the service is not, because none
    // is installed.
    EXPECT_EQ(Contenu->TexteConfirmationSuppression(publication),
              u"Confirmez-vous la suppression de cette publication et de son ORVANNE.Net?");
    // Deleted: its server leaves the registry from the idle queue, unasked.
    Messages->Reponses = {kResultatOui};
    EXPECT_TRUE(Contenu->Supprimer(Liste, {LigneDe(kLignePublication, Numeros.Arretee)}));
    // The removal is posted, not done during the deletion, so the registry sees nothing until the
    // queue runs.
    EXPECT_TRUE(registre->Suppressions.empty());
    ExecuterTraitements();
    ASSERT_EQ(registre->Suppressions.size(), 1u);
    EXPECT_EQ(registre->Suppressions[0].first, serveur);
    EXPECT_FALSE(registre->Suppressions[0].second);
    Attendre([&] { return Base()->ServeurSecondaire->Contenu(Numeros.Arretee) == nullptr; });
    // The registry is a local of this test while the content belongs to the fixture, so the link
    // is cut before the local goes.
    Contenu->SetRegistre(nullptr);
}

}  // namespace
}  // namespace vx::tests
