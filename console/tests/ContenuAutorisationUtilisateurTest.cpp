// The rights tree of the profiles screen, shown in a selection list over
// the test server's users database and ticked with the mouse: the states
// over several profiles, what a tick writes to each of them on the server,
// the rules between lines, and the lines that are locked.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "application/identite/InformationApplication.h"
#include "console/tests/DialogueServeurUtilisateursEssai.h"
#include "console/users/profils/ContenuAutorisationUtilisateur.h"
#include "ui/drawing/images/CacheImages.h"
#include "ui/drawing/images/InscriptionCacheImages.h"
#include "ui/forms/fiches/VXSkinForm.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "users/droits/EnumerationsDroitsProfils.h"
#include "users/services/ServiceAffectationUtilisateur.vxd.h"
#include "users/services/ServiceGroupeUtilisateurs.vxd.h"
#include "users/services/ServiceServeurDonnees.vxd.h"
#include "users/tests/BaseUTIEssai.h"

namespace vx::essai {
namespace {

using Champs = std::set<int>;

// The country is the one part of the identity that a test can vary; the rest is fixed.
RefPtr<IInformationApplication> Identite(TypePaysDistribution APays) {
    return RefPtr<IInformationApplication>(Creer<TInformationApplication>(
        u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion{2024, 1, 0, 5}, TypePlateforme::win64,
        APays, 0));
}

// The rights accessor of the base, whose writes for the profiles of
// Refuses answer a refusal, as when the server refuses them.
class TDroitsRefusant : public Implements<TObjetInterfacable, IGestionDroitsFonctionnelsAdmin> {
public:
    explicit TDroitsRefusant(RefPtr<IGestionDroitsFonctionnelsAdmin> AReel)
        : FReel(std::move(AReel)) {}
    // Reads pass through even for a profile in Refuses, so a test sees the stored rights of a
    // refused profile.
    void DroitsDuGroupe(TypeDroitsFonctionnelsAdmin& ADroits, std::uint32_t AGroupe) override {
        FReel->DroitsDuGroupe(ADroits, AGroupe);
    }
    bool EnregistrerDroitsDuGroupe(std::uint32_t AGroupe,
                                   const TypeDroitsFonctionnelsAdmin& ADroits) override {
        // The test on Refuses comes first and short-circuits: a refused write returns false
        // without reaching FReel, so the base keeps its former rights.
        return !Refuses.count(AGroupe) && FReel->EnregistrerDroitsDuGroupe(AGroupe, ADroits);
    }
    void DroitsDeLUtilisateur(TypeDroitsFonctionnelsAdmin& ADroits, std::uint32_t AUtilisateur,
                              std::uint32_t AServeur) override {
        FReel->DroitsDeLUtilisateur(ADroits, AUtilisateur, AServeur);
    }
    // The four availability answers are constant and don't consult FReel, so no line is held back
    // on their account.
    bool GestionDroitsDisponible1() override { return true; }
    bool GestionDroitsDisponible2() override { return true; }
    bool GestionDroitsDisponible3() override { return true; }
    bool GestionDroitsDisponible4() override { return true; }
    // Empty by default, which lets each write through. A test may fill it after SetUp, since it is
    // looked up at each write.
    std::set<std::uint32_t> Refuses;

private:
    RefPtr<IGestionDroitsFonctionnelsAdmin> FReel;
};

// Gestion gives access to the server's base, Droits reads and writes rights over it, and Acces
// wraps Droits for the tree. The list and its content are not made in SetUp: Afficher builds them
// when Liste is null, so a test can first create its profiles and choose the country.
class ArbreDroitsProfils : public TestDialogueServeurUtilisateursDe<TVXSkinForm> {
protected:
    void SetUp() override {
        TestDialogueServeurUtilisateursDe::SetUp();
        // A fatal assertion in the parent's SetUp only leaves that function, so the failure has to
        // be tested here before B() is used.
        if (HasFatalFailure()) return;
        // Gestion is created with a null base as a member initialiser; it must receive the test
        // server's base before Droits is built on it.
        Gestion->Remplacer(&B());
        Droits =
            Creer<TGestionDroitsFonctionnelsAdmin>(RefPtr<IGestionBaseUtilisateurs>(Gestion.get()));
        Acces = Creer<TDroitsRefusant>(RefPtr<IGestionDroitsFonctionnelsAdmin>(Droits.get()));
        Forme = tests::OuvrirFormeEssai(96, {0, 0, 500, 700});
    }
    void TearDown() override {
        // The order matters: the content is detached while the list still exists, the list is
        // deleted before the form that is its parent, and the server side goes down last. Liste is
        // null when a test never called Afficher.
        if (Liste) Liste->DetacherContenu();
        delete Liste;
        Liste = nullptr;
        Contenu = nullptr;
        if (Forme) tests::FermerFormeEssai(Forme);
        TestDialogueServeurUtilisateursDe::TearDown();
    }

    // Creates a profile whose rights and permission to connect are set for GCM_KLX alone; the
    // value-initialised arrays leave the other kinds without either. Each number in AChamps is an
    // index into Champs, so {0, 36} grants exactly those two fields. The returned number starts at
    // 0 and is filled in by the service.
    std::uint32_t Profil(const String& ANom, TypeGenreAutorisation AGenre, const Champs& AChamps) {
        TypeDroitsFonctionnelsAdmin droits;
        for (int c : AChamps) droits.Champs[c] = true;
        TypeDroitsGenreClientMetier parGenre{};
        parGenre[GCM_KLX] = OctetsDepuisEnsemble(EnsembleDepuisDroits(droits));
        TypeConnexionAutoriseeGenreClientMetier connexion{};
        connexion[GCM_KLX] = true;
        std::uint32_t n = 0;
        S<IServiceGroupeUtilisateurs>()->Creer(AGenre, ANom, connexion, parGenre, n);
        return n;
    }
    // A user assigned to the profile on a data server.
    void Affecter(std::uint32_t AProfil) {
        std::uint32_t serveur = 0, affectation = 0;
        // The profile's number goes into both names, so two profiles of one test don't clash:
        // profile 5 gives "Planning5" and "Martin5".
        S<IServiceServeurDonnees>()->Creer(u"Planning" + IntVersTexte(AProfil), false, serveur);
        const std::uint32_t u = CreerUtilisateur(u"Martin" + IntVersTexte(AProfil));
        S<IServiceAffectationUtilisateur>()->AffecterUtilisateurAuGroupe(serveur, u, AProfil,
                                                                         affectation);
    }
    static String IntVersTexte(std::uint32_t N) {
        const std::string s = std::to_string(N);
        // Widening character by character is enough here, because decimal digits are ASCII.
        return String(s.begin(), s.end());
    }
    // The fields of the profile as the server stores them.
    Champs Stockes(std::uint32_t AProfil) {
        // Synchronises before reading, then goes through Droits rather than the tree's accessor,
        // so the result doesn't rest on what the tree displays.
        Synchroniser();
        TypeDroitsFonctionnelsAdmin droits;
        Droits->DroitsDuGroupe(droits, AProfil);
        Champs c;
        // Goes through every field, not just the expected ones, so a tick that also writes an
        // unrelated field makes the comparison fail.
        for (int i = 0; i < TypeDroitsFonctionnelsAdmin::kNombreChamps; ++i)
            if (droits.Champs[i]) c.insert(i);
        return c;
    }

    // The tree of those profiles for one category, shown.
    void Afficher(const std::vector<std::uint32_t>& AProfils, TypeUtilisateurCategorie AGenre,
                  std::uint8_t APosition, bool ASuperAdministrateur = false,
                  TypePaysDistribution APays = FRANCE) {
        Synchroniser();
        // List and content are built once and then reused. APays only counts at that moment: to
        // change country, a test must detach and delete the list and set Liste to null before
        // calling again.
        if (!Liste) {
            Contenu = Creer<TContenuAutorisationUtilisateur>(Identite(APays), ASuperAdministrateur);
            Liste = TListeSelec::Create(Forme.get(), nullptr);
            Liste->SetParent(Forme.get());
            Liste->SetBounds(0, 0, 480, 680);
            Liste->DefinirColonnes({0}, {400});
            Liste->SetHauteursLignesTitre({1});
            // A failure here leaves Afficher only, not the test that called it.
            ASSERT_TRUE(
                Liste->SetContenu(Contenu.get(), {cSelecAvecMultiSelection, cSelecAvecCheck}));
            Forme->Show();
        }
        // Runs at each call, so one list can move from profile to profile. The profiles are given
        // before the category is chosen, and the refresh comes last, once both are known.
        Contenu->DefinirProfils(RefPtr<IGestionBaseUtilisateurs>(Gestion.get()),
                                RefPtr<IGestionDroitsFonctionnelsAdmin>(Acces.get()), AProfils,
                                ASuperAdministrateur);
        if (AGenre == TUC_Admin) Contenu->AfficherCategorieAdministration(APosition);
        if (AGenre == TUC_Modif) Contenu->AfficherCategorieModification(APosition);
        if (AGenre == TUC_Consult) Contenu->AfficherCategorieConsultation(APosition);
        Liste->Actualiser(false);
        // Handles the pending events before the test reads lines or clicks.
        tests::Pomper();
    }
    std::vector<std::string> Libelles() {
        std::vector<std::string> t;
        // Asks the content for the text of each line the list counts, so the result follows the
        // order on screen, in UTF-8 like the literals of the tests.
        for (std::int32_t i = 0; i < Liste->GetNbLignes(); ++i)
            t.push_back(Utf16VersUtf8(Contenu->GetTexteCellule(Liste, 0, i)));
        return t;
    }
    std::int32_t Ligne(const std::string& ALibelle) {
        const auto t = Libelles();
        // The whole label must match, and the first match wins.
        for (std::size_t i = 0; i < t.size(); ++i)
            if (t[i] == ALibelle) return static_cast<std::int32_t>(i);
        // A non-fatal failure, because the fatal macros can't be used in a function that returns a
        // value. Callers must therefore cope with -1.
        ADD_FAILURE() << "no line " << ALibelle;
        return -1;
    }
    TypeEtatCoche Etat(const std::string& ALibelle) {
        const std::int32_t l = Ligne(ALibelle);
        // For a missing line this returns a state that none of the tests expects, so the
        // comparison fails as well.
        return l < 0 ? cEtatPseudoCoche : Liste->GetEtatCoche(l);
    }
    bool Libre(const std::string& ALibelle) {
        const std::int32_t l = Ligne(ALibelle);
        // A missing line counts as locked, but Ligne has already recorded a failure, so an
        // EXPECT_FALSE on a misspelt label doesn't pass unnoticed.
        return l >= 0 && Contenu->EstCocheModifiable(l);
    }
    // A click in the line's box.
    void Cocher(const std::string& ALibelle) {
        const std::int32_t l = Ligne(ALibelle);
        ASSERT_GE(l, 0);
        TVelmontListe* g = Liste->GetMoteurListe();
        // The content's line number is first converted to the grid's row. The click then goes to
        // the middle of the cell: a rectangle from 0 to 400 gives x = 200.
        const TRect r = g->CellRect(0, Liste->GetLigneGrille(l), true);
        const QPoint p{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
        tests::Souris(g->Widget(), QEvent::MouseButtonPress, p, FInstant, Qt::LeftButton, {});
        tests::Souris(g->Widget(), QEvent::MouseButtonRelease, p, FInstant + 10, Qt::LeftButton,
                      {});
        // Moves the clock well past this click: the first press is at 500000, its release at
        // 500010, the next press at 502000. Two ticks of the same line thus stay separate clicks
        // rather than a double click.
        FInstant += 2000;
        tests::Pomper();
    }

    RefPtr<tests::TGestionBaseEssai> Gestion = Creer<tests::TGestionBaseEssai>(nullptr);
    RefPtr<TGestionDroitsFonctionnelsAdmin> Droits;
    // What the tree reads and writes through.
    RefPtr<TDroitsRefusant> Acces;
    std::unique_ptr<TForm> Forme;
    RefPtr<TContenuAutorisationUtilisateur> Contenu;
    // A raw pointer that the fixture deletes itself. A test that drops the list early must detach
    // the content first and reset this to null, which is what makes Afficher build a new pair.
    TListeSelec* Liste = nullptr;
    std::uint64_t FInstant = 500000;
};

// Ligne compares these labels in full, so they must equal the displayed text to the character. In
// the tests below, kServiceWeb writes field 38 and kMotsDePasse field 111.
const std::string kUsageExclusif = "Activer le mode Usage Exclusif";
const std::string kPlacement = "Lancer le placement automatique";
const std::string kRepartir = "Répartir les cours dans les salles";
const std::string kServiceWeb = "Utiliser le Service web";
const std::string kMotsDePasse = "Modifier les mots de passe des utilisateurs";

TEST_F(ArbreDroitsProfils, TheLinesOfACategoryInTheirOrderWithTheirStates) {
    const auto a = Profil(u"A", GA_Modif, {0, 36});
    Afficher({a}, TUC_Modif, kPositionAdministration);
    // Compares the complete list, so an added, missing or moved line fails here.
    EXPECT_EQ(Libelles(), (std::vector<std::string>{kUsageExclusif, kPlacement, kRepartir,
                                                    kServiceWeb, "Gérer la clôture de période",
                                                    "Autoriser la consultation d'une base "
                                                    "enregistrée sur le poste"}));
    EXPECT_EQ(Etat(kUsageExclusif), cEtatCoche);
    EXPECT_EQ(Etat(kPlacement), cEtatCoche);
    EXPECT_EQ(Etat(kRepartir), cEtatDecoche);
    // The column's title carries the name of the category shown.
    EXPECT_EQ(Utf16VersUtf8(Contenu->GetTitreColonne(Liste, 0, 0)), "Administration");
}

TEST_F(ArbreDroitsProfils, TwoProfilesShowAMixedRightAndATickWritesItToBoth) {
    const auto a = Profil(u"A", GA_Modif, {38});
    const auto b = Profil(u"B", GA_Modif, {});
    Afficher({a, b}, TUC_Modif, kPositionAdministration);
    // Only A holds field 38, hence the mixed state. A tick on a mixed line grants the right to
    // both profiles; the next one, starting from a ticked line, takes it from both.
    EXPECT_EQ(Etat(kServiceWeb), cEtatMixte);
    Cocher(kServiceWeb);
    EXPECT_EQ(Stockes(a), Champs{38});
    EXPECT_EQ(Stockes(b), Champs{38});
    EXPECT_EQ(Etat(kServiceWeb), cEtatCoche);
    Cocher(kServiceWeb);
    EXPECT_EQ(Stockes(a), Champs{});
    EXPECT_EQ(Stockes(b), Champs{});
    EXPECT_EQ(Etat(kServiceWeb), cEtatDecoche);
}

TEST_F(ArbreDroitsProfils, UntickingARightClearsItsSubOptions) {
    const auto a = Profil(u"A", GA_Modif, {0, 36, 37, 38});
    Afficher({a}, TUC_Modif, kPositionAdministration);
    Cocher(kUsageExclusif);
    // Fields 0, 36 and 37 go together, while 38, an independent right of the same category, must
    // survive.
    EXPECT_EQ(Stockes(a), Champs{38});
    EXPECT_EQ(Etat(kPlacement), cEtatDecoche);
}

TEST_F(ArbreDroitsProfils, TickingASubOptionTicksItsRightWhenNoProfileHadIt) {
    const auto a = Profil(u"A", GA_Modif, {});
    const auto b = Profil(u"B", GA_Modif, {});
    Afficher({a, b}, TUC_Modif, 7);  // Salles
    Cocher("Même si les salles sont occupées");
    // Neither profile held the right, so one click writes two fields to each: the sub-option and
    // the right above it.
    EXPECT_EQ(Stockes(a), (Champs{59, 60}));
    EXPECT_EQ(Stockes(b), (Champs{59, 60}));
    // A mixed right is left as it is.
    const auto c = Profil(u"C", GA_Modif, {59});
    const auto d = Profil(u"D", GA_Modif, {});
    Afficher({c, d}, TUC_Modif, 7);
    Cocher("Même si les salles sont occupées");
    EXPECT_EQ(Stockes(c), (Champs{59, 60}));
    // C already had 59, which made the right mixed, so only 60 is added. D therefore ends with the
    // sub-option but without its right.
    EXPECT_EQ(Stockes(d), (Champs{60}));
}

TEST_F(ArbreDroitsProfils, ARightSharedByTwoCategoriesShowsInBoth) {
    const auto a = Profil(u"A", GA_Modif, {});
    Afficher({a}, TUC_Modif, 7);  // Salles
    Cocher("Gérer les salles pour les cours dont l'accès est limité");
    EXPECT_EQ(Stockes(a), Champs{3});
    // The same list now shows another category, and the state there comes from field 3, written by
    // the tick made under the first one.
    Afficher({a}, TUC_Modif, kPositionCours);
    EXPECT_EQ(Etat("Gérer les salles pour les cours dont l'accès est limité"), cEtatCoche);
}

TEST_F(ArbreDroitsProfils, TheLastAccessToAWorkGroupStays) {
    const auto a = Profil(u"A", GA_Modif, {55, 56});
    Afficher({a}, TUC_Modif, 0);
    Cocher("Accéder aux plannings");
    // With both accesses granted, the first can be removed, leaving 56 as the last one.
    EXPECT_EQ(Stockes(a), Champs{56});
    Cocher("Accéder aux états récapitulatifs");
    // The second click changes nothing: the stored field and the box stay as they were, and no
    // message is shown.
    EXPECT_EQ(Stockes(a), Champs{56});
    EXPECT_EQ(Etat("Accéder aux états récapitulatifs"), cEtatCoche);
    EXPECT_TRUE(Vues().empty());
}

TEST_F(ArbreDroitsProfils, TheTeachersHourlyCostsWriteBothFields) {
    const auto a = Profil(u"A", GA_Modif, {});
    Afficher({a}, TUC_Modif, 10);
    Cocher("Consulter et affecter les coûts horaires des enseignants");
    // One line stands for two fields here, which are set together and cleared together.
    EXPECT_EQ(Stockes(a), (Champs{65, 66}));
    Cocher("Consulter et affecter les coûts horaires des enseignants");
    EXPECT_EQ(Stockes(a), Champs{});
}

TEST_F(ArbreDroitsProfils, ARefusedWriteIsShownAndTheTreeShowsWhatIsStored) {
    const auto a = Profil(u"Direction", GA_Modif, {});
    const auto b = Profil(u"Secrétariat", GA_Modif, {});
    const auto c = Profil(u"Vie scolaire", GA_Modif, {});
    // The first and last profiles are refused, so the test also shows that a refusal doesn't stop
    // the writes to the profiles after it.
    Acces->Refuses = {a, c};
    Afficher({a, b, c}, TUC_Modif, kPositionAdministration);
    Cocher(kServiceWeb);
    // One message gathers the refusals, one sentence per profile in the order given to Afficher,
    // separated by a line break.
    EXPECT_EQ(Vues(), (std::vector<std::pair<std::string, std::string>>{
                          {"Modification impossible !",
                           "Les autorisations du profil \"Direction\" n'ont pas pu être "
                           "enregistrées.\r\nLes autorisations du profil \"Vie scolaire\" n'ont "
                           "pas pu être enregistrées."}}));
    EXPECT_EQ(Stockes(a), Champs{});
    EXPECT_EQ(Stockes(b), Champs{38});
    EXPECT_EQ(Stockes(c), Champs{});
    // Only B received field 38, so the line reads as mixed rather than as the ticked state that
    // was asked for.
    EXPECT_EQ(Etat(kServiceWeb), cEtatMixte);
}

TEST_F(ArbreDroitsProfils, AProfileDeletedElsewhereIsSkipped) {
    const auto a = Profil(u"A", GA_Modif, {});
    const auto b = Profil(u"B", GA_Modif, {38});
    Afficher({a, b}, TUC_Modif, kPositionAdministration);
    EXPECT_EQ(Etat(kServiceWeb), cEtatMixte);
    const std::uint32_t numeros[] = {a};
    // The deletion goes straight to the service, without the tree. The array is built from a
    // pointer range holding the single number of A.
    S<IServiceGroupeUtilisateurs>()->SupprimerTableau(TypeTableauNumeros(numeros, numeros + 1),
                                                      OOT_ContinuerSiErreur);
    Synchroniser();
    // Afficher is not called again, so the content still has both numbers and must itself leave
    // out the one that no longer exists. Only B then counts, and the mixed state becomes ticked.
    Liste->Actualiser(false);
    EXPECT_EQ(Etat(kServiceWeb), cEtatCoche);
    Cocher(kServiceWeb);
    EXPECT_EQ(Stockes(b), Champs{});
}

TEST_F(ArbreDroitsProfils, AnAdministrationProfileIsLockedButForTheSuperAdministratorsPasswords) {
    const auto admin = Profil(u"Admin", GA_Admin, {});
    Afficher({admin}, TUC_Admin, kPositionAdministration);
    for (const auto& l : Libelles()) EXPECT_FALSE(Libre(l)) << l;
    // Clicking a locked line must write nothing, which goes further than the line being reported
    // as locked.
    Cocher(kMotsDePasse);
    EXPECT_EQ(Stockes(admin), Champs{});
    // Dropping the list makes Afficher build a new content, so the super administrator flag
    // reaches its constructor as well as DefinirProfils.
    Liste->DetacherContenu();
    delete Liste;
    Liste = nullptr;
    Afficher({admin}, TUC_Admin, kPositionAdministration, true);
    // Comparing the two booleans checks both directions: the password line is free and each other
    // line is still locked.
    for (const auto& l : Libelles()) EXPECT_EQ(Libre(l), l == kMotsDePasse) << l;
    Cocher(kMotsDePasse);
    EXPECT_EQ(Stockes(admin), Champs{111});
}

TEST_F(ArbreDroitsProfils, AProfileWithUsersIsLockedForAnOrdinaryAdministrator) {
    const auto a = Profil(u"A", GA_Modif, {});
    // The assignment is made before the tree is shown. The second profile, without users, is free
    // for the same administrator, so the lock comes from the assignment and not from the category.
    Affecter(a);
    const auto libre = Profil(u"Libre", GA_Modif, {});
    Afficher({a}, TUC_Modif, kPositionAdministration);
    EXPECT_FALSE(Libre(kServiceWeb));
    Afficher({libre}, TUC_Modif, kPositionAdministration);
    EXPECT_TRUE(Libre(kServiceWeb));
    Liste->DetacherContenu();
    delete Liste;
    Liste = nullptr;
    Afficher({a}, TUC_Modif, kPositionAdministration, true);
    EXPECT_TRUE(Libre(kServiceWeb));
}

TEST_F(ArbreDroitsProfils, TeachersLinesOfConsultationNeedConsultingTeachers) {
    const std::string enseignants = "Consulter les enseignants (liste, emplois du temps...)";
    const std::string services = "Consulter les services des enseignants";
    const auto a = Profil(u"A", GA_Consult, {});
    Afficher({a}, TUC_Consult, kPositionConsultationHoraire);
    // The index is taken while this category is on screen; it would not hold for another one.
    const std::int32_t ligne = Ligne(services);
    for (const auto& l :
         {std::string("Consulter les décomptes et volumes horaires des enseignants"),
          std::string("Consulter les coûts horaires des enseignants"), services})
        EXPECT_FALSE(Libre(l)) << l;
    // A line about subjects in the same category stays free, so the lock follows the teachers'
    // right and not the whole category.
    EXPECT_TRUE(Libre("Consulter les décomptes horaires des matières"));
    // Starts false, so that finding it true afterwards proves the hint call set it.
    bool forcer = false;
    TypeContenuLigne contenu = Contenu->GetContenuLigne(ligne);
    EXPECT_EQ(Utf16VersUtf8(Contenu->GetHintCelluleArticle(Liste, 0, contenu, 0, ligne, forcer)),
              "Vous ne pouvez autoriser ce droit sans autoriser la consultation des enseignants "
              "dans la catégorie Enseignants");
    EXPECT_TRUE(forcer);

    Afficher({a}, TUC_Consult, 2);
    // Granting the right in another category is what frees the three lines, seen when the
    // consultation category is shown again.
    Cocher(enseignants);
    Afficher({a}, TUC_Consult, kPositionConsultationHoraire);
    EXPECT_TRUE(Libre(services));
    Cocher(services);
    Cocher("Consulter les coûts horaires des enseignants");
    Cocher("Consulter les décomptes et volumes horaires des enseignants");
    // Four ticks give four fields. The hourly costs line writes 65 without 66 here, unlike its
    // counterpart for modification profiles, which writes both.
    EXPECT_EQ(Stockes(a), (Champs{4, 8, 65, 93}));
    Afficher({a}, TUC_Consult, 2);
    Cocher(enseignants);
    // Withdrawing the consultation of teachers also clears the three rights that depend on it,
    // though their lines belong to a category not on screen.
    EXPECT_EQ(Stockes(a), Champs{});
}

TEST_F(ArbreDroitsProfils, TheMailServiceLineOnlyInFrance) {
    const auto a = Profil(u"A", GA_Modif, {});
    Afficher({a}, TUC_Modif, kPositionCommunication, false, BELGIQUE);
    const auto sans = Libelles();
    // With the 20 lines expected for France below, this shows that exactly one line depends on the
    // country.
    EXPECT_EQ(sans.size(), 19u);
    EXPECT_EQ(std::count(sans.begin(), sans.end(), "Envoyer via Maileva"), 0);
    // A new content is needed here, as the country is only read when the content is created.
    Liste->DetacherContenu();
    delete Liste;
    Liste = nullptr;
    Afficher({a}, TUC_Modif, kPositionCommunication, false, FRANCE);
    EXPECT_EQ(Libelles().size(), 20u);
    EXPECT_GE(Ligne("Envoyer via Maileva"), 0);
}

// The category "Cours et gestion des salles" of two profiles, one granting
// more than the other, at both resolutions, its pictures from the image
// cache; saved for review as <build>/console/sorties/ArbreDroitsProfils<dpi>.png.
class ArbreDroitsProfilsImage : public ArbreDroitsProfils,
                                public ::testing::WithParamInterface<int> {};

TEST_P(ArbreDroitsProfilsImage, TheCoursesCategoryIsDrawn) {
    // Declared first, so the cache is in place before the pictures are requested and stays there
    // for the whole test body.
    TInscriptionCacheImages cache;
    // SetUp opened a form at 96 dpi; it is replaced by one at the tested resolution before any
    // list is attached to it.
    tests::FermerFormeEssai(Forme);
    Forme = tests::OuvrirFormeEssai(GetParam(), {0, 0, 500, 420});
    Forme->HandleNeeded();
    const auto a = Profil(u"Secrétariat", GA_Modif, {33, 35, 85, 3, 2, 1});
    const auto b = Profil(u"Vie scolaire", GA_Modif, {33, 2, 1});
    Synchroniser();
    // Built by hand because this test needs pictures and a list that fills the form. With Liste
    // already set, Afficher skips its own creation and only loads the profiles and the category.
    Contenu = Creer<TContenuAutorisationUtilisateur>(Identite(FRANCE), false);
    Contenu->DefinirImages(GetImageRessource(u"infos"), GetImageRessource(u"AttentionPetit"),
                           nullptr);
    Liste = TListeSelec::Create(Forme.get(), nullptr);
    Liste->SetParent(Forme.get());
    Liste->SetAlign(alClient);
    Liste->DefinirColonnes({0}, {460});
    Liste->SetHauteursLignesTitre({1.0});
    ASSERT_TRUE(Liste->SetContenu(Contenu.get(), {cSelecAvecMultiSelection, cSelecAvecCheck}));
    Afficher({a, b}, TUC_Modif, kPositionCours);
    Forme->Show();
    // The window is activated and the list focused before the capture, so the picture shows the
    // list in its focused state.
    QApplication::setActiveWindow(Forme->Widget());
    Liste->SetFocus();
    tests::Pomper();
    // The two profiles were chosen to bring all three box states into one picture: a right both
    // have, one that only the first has, and one that neither has.
    EXPECT_EQ(Etat("Créer des cours"), cEtatCoche);
    EXPECT_EQ(Etat("Modifier des cours (sauf les salles)"), cEtatMixte);
    EXPECT_EQ(Etat("Supprimer des cours"), cEtatDecoche);
    const QImage image = Forme->Widget()->grab().toImage();
    // Creates the output folder with its parents if needed; saving an image doesn't create
    // folders, so it would fail without this.
    QDir().mkpath(VX_DOSSIER_SORTIES);
    EXPECT_TRUE(image.save(QString(VX_DOSSIER_SORTIES) + "/ArbreDroitsProfils" +
                           QString::number(GetParam()) + ".png"));
}

// The resolution is part of the file name, so the two runs write ArbreDroitsProfils96.png and
// ArbreDroitsProfils192.png without overwriting each other.
INSTANTIATE_TEST_SUITE_P(Resolutions, ArbreDroitsProfilsImage, ::testing::Values(96, 192));

}  // namespace
}  // namespace vx::essai
