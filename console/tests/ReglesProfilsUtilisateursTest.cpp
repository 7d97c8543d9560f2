// The profiles screen's changes over the test server's users database:
// what the name entry, the change of kind, the deletion and the automatic
// disconnection send, and the rules that refuse them with their messages.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console/tests/DialogueServeurUtilisateursEssai.h"
#include "console/users/profils/ReglesProfilsUtilisateurs.h"
#include "foundation/text/Utf.h"
#include "ui/forms/fiches/VXSkinForm.h"
#include "users/droits/DroitsFonctionnels.h"
#include "users/services/ServiceAffectationUtilisateur.vxd.h"
#include "users/services/ServiceGroupeUtilisateurs.vxd.h"
#include "users/services/ServiceServeurDonnees.vxd.h"
#include "users/tables/TableUTI_GroupeUtilisateurs.h"

namespace vx::essai {
namespace {

// Runs the profile rules against the test server and reads the outcome on two sides: the records
// as they reach the console's copy, and the message boxes collected in Boites. Profil, Affecter
// and Delais prepare the data through the server's services, without passing by the rules; Regles
// then builds the object under test over B(). Regles, Lu and Administrations synchronise before
// they read, so judgements and checks both see what the server has made of earlier calls.
// Boites->Reponse sets the answer that confirmations receive.
class ReglesProfils : public TestDialogueServeurUtilisateursDe<TVXSkinForm> {
protected:
    // Creates a profile with connection and the kind's default rights for both clients, whereas
    // the rules' own creation opens one. Tests can therefore see the second client being emptied
    // when the kind changes. Returns the number given by the server.
    std::uint32_t Profil(const String& ANom, TypeGenreAutorisation AGenre) {
        TypeDroitsGenreClientMetier droits{};
        droits[GCM_KLX] = OctetsDepuisEnsemble(DroitsFonctionnelsParDefaut(AGenre));
        droits[GCM_ROREVAREDAZ] = droits[GCM_KLX];
        TypeConnexionAutoriseeGenreClientMetier connexion{};
        connexion[GCM_KLX] = true;
        connexion[GCM_ROREVAREDAZ] = true;
        std::uint32_t n = 0;
        S<IServiceGroupeUtilisateurs>()->Creer(AGenre, ANom, connexion, droits, n);
        return n;
    }
    // Puts one user in the profile, on a server of its own. The profile's number serves as a
    // suffix so that several calls do not collide: profile 12 gives Planning12 and Martin12.
    void Affecter(std::uint32_t AProfil) {
        std::uint32_t serveur = 0, affectation = 0;
        const std::string suffixe = std::to_string(AProfil);
        S<IServiceServeurDonnees>()->Creer(u"Planning" + Utf8VersUtf16(suffixe), false, serveur);
        const std::uint32_t u = CreerUtilisateur(u"Martin" + Utf8VersUtf16(suffixe));
        S<IServiceAffectationUtilisateur>()->AffecterUtilisateurAuGroupe(serveur, u, AProfil,
                                                                         affectation);
    }
    // Returns the profile's record in the copy, or null once it is gone, which is how the deletion
    // tests recognise success. Existence is tested first so that Contenu is not asked for a
    // missing number. The tests finish with the pointer before they synchronise again.
    const TypeGroupeUtilisateurs* Lu(std::uint32_t AProfil) {
        Synchroniser();
        return B().GroupeUtilisateurs->ArticleExiste(AProfil)
                   ? B().GroupeUtilisateurs->Contenu(AProfil)
                   : nullptr;
    }
    std::vector<std::uint32_t> Administrations() {
        Synchroniser();
        return B().GroupeUtilisateurs->GetNumerosDAutorisation(GA_Admin);
    }
    // Takes seconds, while the rules accept and show minutes: 600 here is read back as "10".
    void Delais(std::uint32_t AProfil, bool AActive, int ASecondes) {
        S<IServiceGroupeUtilisateurs>()->ModifierOptionsDeconnexionAutomatique(AProfil, AActive,
                                                                               ASecondes);
    }
    // Keeps the texts alone, in the order shown, so that a whole run of boxes can be compared at
    // once.
    std::vector<std::string> Textes() const {
        std::vector<std::string> t;
        for (const auto& b : Boites->Boites) t.push_back(b.Texte);
        return t;
    }
    // The rules judge from the copy, so it is brought level first; otherwise a profile just
    // created could be missed. ASuper gives the rules of a super-administrator, and the default is
    // an ordinary one.
    TReglesProfilsUtilisateurs Regles(bool ASuper = false) {
        Synchroniser();
        return TReglesProfilsUtilisateurs(B(), ASuper);
    }
    // The expected rights, converted to bytes in the same way as in Profil so that the two can be
    // compared directly.
    static Octets DefautsKlx(TypeGenreAutorisation AGenre) {
        return OctetsDepuisEnsemble(DroitsFonctionnelsParDefaut(AGenre));
    }
};

TEST_F(ReglesProfils, LaLigneDeCreationCreeUnProfilDeModificationAuxDroitsParDefaut) {
    auto regles = Regles();
    // Number 0 stands for the creation line; any other number is an existing profile to rename.
    ASSERT_TRUE(regles.ValiderNom(0, u"Secrétariat"));
    Synchroniser();
    const std::uint32_t n = B().GroupeUtilisateurs->GetNumeroDeNom(u"Secrétariat");
    // A number of 0 would mean that no profile bears the name, and nothing after this could be
    // checked.
    ASSERT_NE(n, 0u);
    const TypeGroupeUtilisateurs* p = Lu(n);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Autorisations, GA_Modif);
    EXPECT_TRUE(p->ConnexionAutorisee[GCM_KLX]);
    EXPECT_FALSE(p->ConnexionAutorisee[GCM_ROREVAREDAZ]);
    EXPECT_EQ(p->Droits[GCM_KLX], DefautsKlx(GA_Modif));
    // The size is checked separately because the equality above would also hold with both sides
    // empty.
    EXPECT_EQ(p->Droits[GCM_KLX].size(), 32u);
    // The client that is not opened gets no bytes at all, as opposed to a full set with nothing in
    // it.
    EXPECT_TRUE(p->Droits[GCM_ROREVAREDAZ].empty());
    EXPECT_TRUE(Boites->Boites.empty());
}

TEST_F(ReglesProfils, UnNomPorteParUnAutreProfilEstRefuseALaCreationCommeAuRenommage) {
    const std::uint32_t a = Profil(u"Vie scolaire", GA_Modif);
    const std::uint32_t b = Profil(u"Direction", GA_Consult);
    auto regles = Regles();
    // Counted before the refused creation, to show further down that it added no record.
    const std::size_t avant = B().GroupeUtilisateurs->GetNombreArticles();
    EXPECT_FALSE(regles.ValiderNom(0, u"Vie scolaire"));
    EXPECT_FALSE(regles.ValiderNom(b, u"Vie scolaire"));
    // Renaming gives the same text as creating, its first line included, hence two equal strings.
    ASSERT_EQ(Textes(), (std::vector<std::string>(
                            2, "Création impossible\r\n\r\nCe profil d'autorisation existe déjà")));
    EXPECT_EQ(static_cast<std::size_t>(B().GroupeUtilisateurs->GetNombreArticles()), avant);
    EXPECT_EQ(Lu(b)->Nom, u"Direction");
    // Its own name is no conflict; a free one renames.
    EXPECT_TRUE(regles.ValiderNom(a, u"Vie scolaire"));
    EXPECT_TRUE(regles.ValiderNom(b, u"Proviseur"));
    EXPECT_EQ(Lu(b)->Nom, u"Proviseur");
    EXPECT_EQ(Lu(a)->Nom, u"Vie scolaire");
    // Still the two boxes of the refusals: the accepted names showed none.
    EXPECT_EQ(Boites->Boites.size(), 2u);
}

TEST_F(ReglesProfils, LesLignesSuiventLOrdreDesNoms) {
    // Created out of alphabetical order, so that the order of creation cannot pass for the order
    // of names.
    const std::uint32_t c = Profil(u"Cc", GA_Consult);
    const std::uint32_t a = Profil(u"Aa", GA_Modif);
    const std::uint32_t b = Profil(u"Bb", GA_Modif);
    std::vector<std::uint32_t> lignes = Regles().ProfilsParNom();
    std::vector<String> noms;
    for (const std::uint32_t n : lignes) noms.push_back(Lu(n)->Nom);
    EXPECT_TRUE(std::is_sorted(noms.begin(), noms.end()));
    // Gives a profile's place in the list. Places are compared, not the whole list, as the base
    // may hold other profiles as well.
    const auto pos = [&](std::uint32_t n) {
        return std::find(lignes.begin(), lignes.end(), n) - lignes.begin();
    };
    EXPECT_LT(pos(a), pos(b));
    EXPECT_LT(pos(b), pos(c));
}

TEST_F(ReglesProfils, UnChangementDeGenreRemetLesDeuxClientsAuxDefautsDuNouveauGenre) {
    const std::uint32_t p = Profil(u"Enseignants", GA_Modif);
    ASSERT_TRUE(Regles().ChangerGenre(p, GA_Consult));
    const TypeGroupeUtilisateurs* lu = Lu(p);
    EXPECT_EQ(lu->Autorisations, GA_Consult);
    EXPECT_EQ(lu->Droits[GCM_KLX], DefautsKlx(GA_Consult));
    // Backs up the line above: if the two kinds had the same defaults, equality would not prove a
    // change.
    EXPECT_NE(lu->Droits[GCM_KLX], DefautsKlx(GA_Modif));
    // Profil had filled this client, so empty rights mean that the change of kind cleared them.
    EXPECT_TRUE(lu->Droits[GCM_ROREVAREDAZ].empty());
    // The same kind sends nothing.
    EXPECT_FALSE(Regles().ChangerGenre(p, GA_Consult));
    EXPECT_TRUE(Boites->Boites.empty());
}

TEST_F(ReglesProfils, LeDernierProfilAdministrationResteAdministrationEtLeServeurRefuseAussi) {
    std::vector<std::uint32_t> admins = Administrations();
    // Down to one administration profile.
    if (admins.empty()) admins.push_back(Profil(u"Administration", GA_Admin));
    // Starts at 1 to leave the first administration profile in place and turn the others into
    // GA_Modif, directly on the server.
    for (std::size_t i = 1; i < admins.size(); ++i)
        S<IServiceGroupeUtilisateurs>()->ModifierAutorisation(admins[i], GA_Modif);
    // Also synchronises the copy, from which the rules must see that a single administration is
    // left.
    ASSERT_EQ(Administrations().size(), 1u);
    const std::uint32_t admin = admins[0];
    // With a super-administrator the refusals below cannot come from the limits put on ordinary
    // ones.
    auto regles = Regles(true);
    EXPECT_FALSE(regles.ChangerGenre(admin, GA_Consult));
    EXPECT_FALSE(regles.AutoriserSuppression(admin));
    EXPECT_FALSE(regles.SupprimerSelection({admin}));
    // One box for each of the three refusals. Asking whether deletion is allowed and deleting the
    // selection give the same text.
    ASSERT_EQ(Boites->Boites.size(), 3u);
    EXPECT_EQ(Boites->Boites[0].Texte,
              "Il est obligatoire d'avoir au moins un profil \"Administration\".");
    EXPECT_EQ(Boites->Boites[0].Titre, "Modification impossible !");
    EXPECT_EQ(Boites->Boites[1].Texte,
              "Il est impossible de supprimer le dernier profil d'utilisation "
              "\"Administration\".");
    EXPECT_EQ(Boites->Boites[2].Texte, Boites->Boites[1].Texte);
    EXPECT_EQ(Lu(admin)->Autorisations, GA_Admin);
    // The server refuses the same calls made directly.
    EXPECT_ANY_THROW(S<IServiceGroupeUtilisateurs>()->ModifierAutorisation(admin, GA_Consult));
    EXPECT_ANY_THROW(S<IServiceGroupeUtilisateurs>()->Supprimer(admin));
    // Read again after the direct calls, to show that the server's own refusals left the profile
    // unchanged.
    EXPECT_EQ(Lu(admin)->Autorisations, GA_Admin);
}

TEST_F(ReglesProfils, UnProfilAvecUtilisateursNeDevientPasAdministration) {
    const std::uint32_t p = Profil(u"Professeurs", GA_Modif);
    // The assigned user is what causes the refusal; an empty profile is turned into an
    // administration further down.
    Affecter(p);
    auto regles = Regles();
    EXPECT_FALSE(regles.ChangerGenre(p, GA_Admin));
    ASSERT_EQ(Boites->Boites.size(), 1u);
    EXPECT_EQ(Boites->Boites[0].Texte,
              "Vous devez enlever les utilisateurs du profil avant de le transformer en "
              "\"Administration\"");
    EXPECT_EQ(Boites->Boites[0].Titre, "Modification impossible !");
    EXPECT_EQ(Lu(p)->Autorisations, GA_Modif);
    // Ordinary administrators may not change it at all; a super-administrator may.
    EXPECT_FALSE(Regles(false).AutoriserModification(p));
    EXPECT_EQ(Boites->Boites.back().Texte,
              "Impossible de modifier ou de supprimer un profil d'utilisation dans lequel sont "
              "affectés des utilisateurs pour au moins un planning !");
    EXPECT_TRUE(Regles(true).AutoriserModification(p));
}

TEST_F(ReglesProfils, LaQuestionDeSuppressionCompteLesProfilsAvecUtilisateurs) {
    const std::uint32_t avec = Profil(u"Avec", GA_Modif);
    const std::uint32_t sans = Profil(u"Sans", GA_Modif);
    const std::uint32_t autre = Profil(u"Autre", GA_Modif);
    Affecter(avec);
    auto regles = Regles();
    // Receives the numbers that would really be deleted, which may be fewer than those selected.
    // The last administration test checks its content.
    std::vector<std::uint32_t> supprimes;
    struct Cas {
        std::vector<std::uint32_t> Selection;
        std::string Question;
    };
    // The fraction is profiles with users over profiles selected: avec and sans together give 1/2.
    // A single selected profile with users gets a sentence without figures, and a selection
    // without users gets the bare question.
    const std::vector<Cas> cas = {
        {{sans}, "Confirmez-vous cette suppression ?"},
        {{sans, autre}, "Confirmez-vous cette suppression ?"},
        {{avec},
         "Des utilisateurs sont affectés dans le profil d'utilisation sélectionné.\r\n"
         "Confirmez-vous cette suppression ?"},
        {{avec, sans},
         "Des utilisateurs sont affectés dans 1/2 profils d'utilisation sélectionnés.\r\n"
         "Confirmez-vous cette suppression ?"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Utf16VersUtf8(regles.QuestionSuppression(c.Selection, supprimes)), c.Question);

    // The answer stays in force until it is set again. A "no" must leave both profiles in place.
    Boites->Reponse = kResultatNon;
    EXPECT_FALSE(regles.SupprimerSelection({avec, sans}));
    EXPECT_TRUE(Lu(avec) && Lu(sans));
    Boites->Reponse = kResultatOui;
    EXPECT_TRUE(Regles().SupprimerSelection({sans, autre}));
    EXPECT_FALSE(Lu(sans));
    EXPECT_FALSE(Lu(autre));
    EXPECT_TRUE(Lu(avec));
}

TEST_F(ReglesProfils, LeDernierAdministrationEstRetenuDUneSuppressionAvecDAutres) {
    std::vector<std::uint32_t> admins = Administrations();
    if (admins.empty()) admins.push_back(Profil(u"Administration", GA_Admin));
    for (std::size_t i = 1; i < admins.size(); ++i)
        S<IServiceGroupeUtilisateurs>()->ModifierAutorisation(admins[i], GA_Modif);
    const std::uint32_t admin = admins[0];
    const std::uint32_t p = Profil(u"Passager", GA_Modif);
    std::vector<std::uint32_t> supprimes;
    // The last administration is taken out of the selection and the reason is put before the
    // question, so of the two profiles selected p alone is listed for deletion.
    EXPECT_EQ(Utf16VersUtf8(Regles().QuestionSuppression({admin, p}, supprimes)),
              "Il est impossible de supprimer le dernier profil d'utilisation "
              "\"Administration\".\r\nConfirmez-vous cette suppression ?");
    EXPECT_EQ(supprimes, std::vector<std::uint32_t>{p});
    // True although one of the two profiles is kept: deleting the rest counts as success.
    EXPECT_TRUE(Regles().SupprimerSelection({admin, p}));
    EXPECT_TRUE(Lu(admin));
    EXPECT_FALSE(Lu(p));
}

TEST_F(ReglesProfils, UneSuppressionQueLeServeurRefuseMontreSonMessage) {
    // Every administration profile selected: none is the last one when
    // the selection is judged, the server keeps one and says so.
    std::vector<std::uint32_t> admins = Administrations();
    // At least two are needed so that neither is the last one when the rules look. Starting from
    // none, the loop makes "Admin 0" and "Admin 1".
    while (admins.size() < 2)
        admins.push_back(Profil(Utf8VersUtf16("Admin " + std::to_string(admins.size())), GA_Admin));
    // True in spite of the server's refusal, which shows in the second box, after the
    // confirmation.
    ASSERT_TRUE(Regles().SupprimerSelection(admins));
    ASSERT_EQ(Boites->Boites.size(), 2u);
    EXPECT_EQ(Boites->Boites[0].Type, tmsConfirmation);
    EXPECT_EQ(Boites->Boites[1].Titre, "Modification impossible !");
    // The exact wording is the server's and is not fixed here; naming the kind is enough.
    EXPECT_NE(Boites->Boites[1].Texte.find("Administration"), std::string::npos)
        << Boites->Boites[1].Texte;
    EXPECT_EQ(Administrations().size(), 1u);
}

TEST_F(ReglesProfils, TransformerRetientLeDernierAdministrationEtRefuseLesProfilsAvecUtilisateurs) {
    std::vector<std::uint32_t> admins = Administrations();
    if (admins.empty()) admins.push_back(Profil(u"Administration", GA_Admin));
    for (std::size_t i = 1; i < admins.size(); ++i)
        S<IServiceGroupeUtilisateurs>()->ModifierAutorisation(admins[i], GA_Modif);
    const std::uint32_t admin = admins[0];
    // ATransformer filters the selection without knowing the new kind. The last administration,
    // selected alone, leaves nothing to change, and a box says why.
    EXPECT_TRUE(Regles().ATransformer({admin}).empty());
    ASSERT_EQ(Boites->Boites.size(), 1u);
    EXPECT_EQ(Boites->Boites[0].Texte,
              "Il doit toujours y avoir au moins un profil d'utilisation \"Administration\".");
    EXPECT_EQ(Boites->Boites[0].Titre, "Modification impossible !");

    const std::uint32_t avec = Profil(u"Avec", GA_Consult);
    const std::uint32_t sans = Profil(u"Sans", GA_Consult);
    Affecter(avec);
    auto regles = Regles();
    const std::vector<std::uint32_t> profils = regles.ATransformer({admin, avec, sans});
    // Users do not count at this stage: avec stays in the list, as it could still take another
    // kind. The refusal comes in Transformer.
    EXPECT_EQ(profils, (std::vector<std::uint32_t>{avec, sans}));
    regles.Transformer(profils, GA_Admin);
    // One box from the first filtering and one from Transformer. Held back among other profiles,
    // the last administration added none.
    ASSERT_EQ(Boites->Boites.size(), 2u);
    EXPECT_EQ(Boites->Boites[1].Texte,
              "Vous devez enlever les utilisateurs du profil avant de le transformer en "
              "\"Administration\"");
    EXPECT_EQ(Lu(avec)->Autorisations, GA_Consult);
    // The refusal of avec, which comes first in the list, did not stop sans from being changed.
    EXPECT_EQ(Lu(sans)->Autorisations, GA_Admin);
    EXPECT_EQ(Lu(sans)->Droits[GCM_KLX], DefautsKlx(GA_Admin));
}

TEST_F(ReglesProfils, DupliquerApresConfirmationDonneLesCopies) {
    const std::uint32_t a = Profil(u"Original", GA_Consult);
    Boites->Reponse = kResultatNon;
    // A declined question gives an empty list, so the caller has no copies to select.
    EXPECT_TRUE(Regles().Dupliquer({a}).empty());
    Boites->Reponse = kResultatOui;
    const std::vector<std::uint32_t> copies = Regles().Dupliquer({a});
    ASSERT_EQ(copies.size(), 1u);
    ASSERT_TRUE(Lu(copies[0]));
    EXPECT_EQ(Lu(copies[0])->Autorisations, GA_Consult);
    EXPECT_NE(copies[0], a);
    // One question for each call, the declined one included.
    EXPECT_EQ(Boites->Boites.size(), 2u);
    EXPECT_EQ(Boites->Boites[1].Texte, "Confirmez-vous la duplication de la sélection ?");
}

TEST_F(ReglesProfils, DesGenresDifferentsVidentLaSelection) {
    const std::uint32_t admin = Profil(u"Chefs", GA_Admin);
    const std::uint32_t cons = Profil(u"Lecteurs", GA_Consult);
    const std::uint32_t cons2 = Profil(u"Lecteurs 2", GA_Consult);
    auto regles = Regles();
    // Written by each call: the first sets it to true, and the second must bring it back to false.
    bool melanges = false;
    EXPECT_TRUE(regles.SelectionDeMemeGenre({admin, cons}, melanges).empty());
    EXPECT_TRUE(melanges);
    // Passed as cons2 then cons, they come back in ascending order of number. Using min and max
    // avoids relying on the numbers the server hands out.
    EXPECT_EQ(regles.SelectionDeMemeGenre({cons2, cons}, melanges),
              (std::vector<std::uint32_t>{std::min(cons, cons2), std::max(cons, cons2)}));
    EXPECT_FALSE(melanges);
}

TEST_F(ReglesProfils, LaDeconnexionAutomatiqueSurPlusieursProfils) {
    const std::uint32_t a = Profil(u"Un", GA_Modif);
    const std::uint32_t b = Profil(u"Deux", GA_Modif);
    const std::uint32_t c = Profil(u"Trois", GA_Modif);
    Delais(a, true, 600);
    Delais(b, true, 600);
    Delais(c, true, 900);
    const std::vector<std::uint32_t> sel = {a, b, c};
    TypeEtatDeconnexionProfils e = Regles().EtatDeconnexion(sel);
    // All three profiles have the disconnection on, so the box is checked, but 600 and 900 seconds
    // differ and the delay shows as "xxx".
    EXPECT_EQ(e.Etat, cbChecked);
    EXPECT_TRUE(e.DelaiActif);
    EXPECT_EQ(e.Delai, u"xxx");
    // Both hold 600 seconds, which is 10 minutes.
    EXPECT_EQ(Regles().EtatDeconnexion({a, b}).Delai, u"10");

    // A delay of 10000 minutes is refused, and the 900 seconds of c are still there.
    EXPECT_FALSE(Regles().DefinirDelai(sel, 10000));
    EXPECT_EQ(Lu(c)->DelaiDeconnexion, 900u);
    // 20 minutes are stored as 1200 seconds in each selected profile, replacing both earlier
    // values.
    EXPECT_TRUE(Regles().DefinirDelai(sel, 20));
    for (const std::uint32_t n : sel) {
        EXPECT_EQ(Lu(n)->DelaiDeconnexion, 1200u);
        EXPECT_TRUE(Lu(n)->DeconnexionAuto);
    }
    EXPECT_EQ(Regles().EtatDeconnexion(sel).Delai, u"20");

    // One profile off: the grey third state, the delay locked.
    Delais(b, false, 300);
    e = Regles().EtatDeconnexion(sel);
    EXPECT_EQ(e.Etat, cbGrayed);
    EXPECT_FALSE(e.DelaiActif);
    // Ticking keeps each profile's own delay.
    Regles().ActiverDeconnexion(sel, true);
    EXPECT_TRUE(Lu(b)->DeconnexionAuto);
    // The 300 seconds were recorded while the disconnection was being switched off; the delay
    // survives that and is used again here.
    EXPECT_EQ(Lu(b)->DelaiDeconnexion, 300u);
    EXPECT_EQ(Lu(a)->DelaiDeconnexion, 1200u);
    // Unticking applies to the whole selection, which brings the box from checked to unchecked and
    // locks the delay.
    Regles().ActiverDeconnexion(sel, false);
    e = Regles().EtatDeconnexion(sel);
    EXPECT_EQ(e.Etat, cbUnchecked);
    EXPECT_FALSE(e.DelaiActif);
}

}  // namespace
}  // namespace vx::essai
