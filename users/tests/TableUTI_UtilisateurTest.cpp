// The users table: defaults, the login index and its lookups, the names
// key, the initial and protected users with the table's saved state, and
// the queries on one user; the query object of addresses and names.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "foundation/text/Utf.h"
#include "testing/EffacementsNotes.h"
#include "testing/VerificationExceptions.h"
#include "users/tables/RequetesVisu_Utilisateur.h"
#include "users/tests/OutilsTablesUTI.h"

namespace vx::tests {
namespace {

// Exercises the users table and the query object that shows the addresses and names of users. The
// usual path is to create a user through T, read the record back, change some fields, write it
// with ModifierArticleCS and then ask the table by number, login or name. Utilisateurs() is a
// shortcut to the users table of T; one test builds a set of tables of its own because it has to
// destroy them before it ends. The initial and protected users belong to the table and not to a
// record, so emptying and cancelled transactions are tested on them too.
class UtilisateurTest : public TestTablesUTI {
protected:
    TXiUtilisateur& Utilisateurs() { return *T.Utilisateurs; }
    TTablesUTIEssai T;
};

TEST_F(UtilisateurTest, ValeursParDefaut) {
    TypeUtilisateur u;
    // Leftovers that the defaults must clear; they are checked below as an empty name and country
    // 0.
    u.Nom = u"reste";
    u.NumeroPays = 4;
    Utilisateurs().RemplirValeursParDefaut(u);
    // {FU_UtilisateurBase, FU_AdminBasePotentiel}: bits 0 and 2.
    EXPECT_EQ(u.FonctionsUtilisateur.Octets()[0], 5);
    EXPECT_TRUE(u.Synchronise);
    EXPECT_EQ(u.GestionDoubleAuthentification.Mode, MGDA_PasEncoreChoisi);
    EXPECT_EQ(u.SecretAuthentification.Login.EnClair(), u"");
    EXPECT_EQ(u.SecretAuthentification.StatutMDP_, SMDP_Initial);
    // The defaults set a change date as well. The test asks only that it is not zero.
    EXPECT_NE(u.SecretAuthentification.DateModif_, 0.0);
    EXPECT_TRUE(u.Nom.empty());
    EXPECT_EQ(u.NumeroPays, 0u);
    EXPECT_TRUE(u.CaracteristiquesUtilisateur.EstVide());
    EXPECT_TRUE(u.Email.FValeurChiffree.empty());
    EXPECT_FALSE(u.AutorisationAccesConsoleHebergement);
}

// The file forms and the services read the record by its description:
// every field, in the stored order, each with a description.
TEST_F(UtilisateurTest, DescriptionDuRecord) {
    const PTypeInfo type = TypeInfoDe<TypeUtilisateur>();
    // The whole list is compared, so a field added, removed or moved in the record fails here
    // until this list follows.
    EXPECT_EQ(NomsChamps(type),
              (std::vector<String>{u"Ident",
                                   u"FonctionsUtilisateur",
                                   u"CaracteristiquesUtilisateur",
                                   u"Civilite",
                                   u"Nom",
                                   u"Prenom",
                                   u"SecretAuthentification",
                                   u"GestionDoubleAuthentification",
                                   u"Adresse1",
                                   u"Adresse2",
                                   u"Adresse3",
                                   u"Adresse4",
                                   u"CodePostal",
                                   u"NumeroVille",
                                   u"NumeroRegion",
                                   u"NumeroPays",
                                   u"Email",
                                   u"TelephoneFixe",
                                   u"TelephonePortable",
                                   u"AutorisationAccesConsoleHebergement",
                                   u"MotDePasseTelechargementCertificat",
                                   u"DateGenerationMotDePasseTelechargementCertificat",
                                   u"Synchronise"}));
    // The trace names the field in a failure message. It is converted because field names are
    // UTF-16 while the trace takes narrow text.
    for (const TChampEnregistrement& c : type->Champs) {
        SCOPED_TRACE(Utf16VersUtf8(c.Nom));
        ASSERT_NE(c.Type, nullptr);
    }
    // One byte per set.
    EXPECT_EQ(type->Champs[1].Type->Taille, 1u);
    // Positions 1 and 2 are the functions and the characteristics in the list above, so these two
    // checks depend on that order.
    EXPECT_EQ(type->Champs[2].Type->Taille, 1u);
    const TInfosChamps& champs = Utilisateurs().GetInfosChamps();
    // A dotted name reaches a field inside a nested record. The table must know these inner fields
    // by their full path, not just the outer ones.
    for (const char16_t* nom :
         {u"SecretAuthentification.Login.FValeurChiffree",
          u"GestionDoubleAuthentification.EmpreinteCodePIN", u"TelephonePortable.FNumero"}) {
        SCOPED_TRACE(Utf16VersUtf8(nom));
        EXPECT_NE(champs.GetInfoChamp(nom), nullptr);
    }
}

TEST_F(UtilisateurTest, RechercheParLogin) {
    const std::uint32_t martin = T.CreerUtilisateur(u"Martin", u"Paul", u"pmartin");
    const std::uint32_t elodie = T.CreerUtilisateur(u"Petit", u"Élodie", u"élodie");
    // Ignoring non-spacing marks is what makes É equal to E; ignoring case alone keeps them apart.
    const TOptionsComparaison sansCasseNiAccents{TOptionComparaison::ocIgnorerCasse,
                                                 TOptionComparaison::ocIgnorerNonEspacants};
    // Create gives a login its own comparison options. This helper replaces them, so that the
    // cases can tell what comes from the query and what from the stored login.
    auto login = [](StringView ATexte, TOptionsComparaison AOptions) {
        TypeLoginChiffre l = TypeLoginChiffre::Create(ATexte);
        l.FModeComparaison = AOptions;
        return l;
    };
    struct Cas {
        const char* Quoi;
        TypeLoginChiffre Login;
        std::uint32_t Attendu;
    };
    // Typed logins match whatever their case or surrounding spaces, but not without their accents:
    // elodie gives 0, while ELODIE finds élodie once the query also ignores non-spacing marks.
    // Zero means no user.
    const Cas cas[] = {
        {"capitals, typed in clear", TypeLoginChiffre::Create(u"PMARTIN"), martin},
        {"spaces around, typed in clear", TypeLoginChiffre::Create(u"  pmartin "), martin},
        {"accent kept, capitals", TypeLoginChiffre::Create(u"ÉLODIE"), elodie},
        {"accent left out, typed in clear", TypeLoginChiffre::Create(u"elodie"), 0},
        {"accent left out, case and accents ignored", login(u"ELODIE", sansCasseNiAccents), elodie},
        // The stored login ignores case: the union of the options does too.
        {"no options of its own, other case", login(u"Élodie", {}), elodie},
        {"no options of its own, accent left out", login(u"elodie", {}), 0},
        {"unknown", TypeLoginChiffre::Create(u"inconnu"), 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        EXPECT_EQ(Utilisateurs().GetNumeroDeLogin(c.Login), c.Attendu);
    }
    // The lookup by clear text follows the same rule: case is ignored, a missing accent is not.
    EXPECT_EQ(Utilisateurs().GetNumeroDeLoginEnClair(u"PMartin"), martin);
    EXPECT_EQ(Utilisateurs().GetNumeroDeLoginEnClair(u"Elodie"), 0u);
}

// The login index keeps each user's sort key, which says much of the clear
// login: a login changed leaves no key of the former one behind, and the
// tables leave none once closed.
TEST_F(UtilisateurTest, LesClesDesLoginsSontEffaceesQuandEllesPartent) {
    // Held by pointer and kept apart from T, so that the tables can be destroyed in the middle of
    // the test while the noted erasures are still there to be asked.
    auto tables = std::make_unique<TTablesUTIEssai>();
    const std::uint32_t martin = tables->CreerUtilisateur(u"Martin", u"Paul", u"pmartin");
    tables->CreerUtilisateur(u"Petit", u"Élodie", u"élodie");
    const TClesTriArticles* cles = nullptr;
    // The login index is found among the table's hooks as the comparison index whose single field
    // is an encrypted login. The cast drops hooks of other kinds, and the size is tested before
    // the first field is read.
    for (THookXi* hook : tables->Utilisateurs->Hooks())
        if (auto* index = dynamic_cast<TIndexComparaison_*>(hook);
            index && index->Champs().size() == 1 &&
            index->Champs()[0]->FTypeInfo == TypeInfoDe<TypeLoginChiffre>())
            cles = index->ClesTri();
    ASSERT_NE(cles, nullptr);

    // Made before the login changes, so that the erasures this change causes can be asked about
    // afterwards.
    TEffacementsNotes notes;
    const std::uint8_t* ancienne = cles->Cle(martin);
    ASSERT_NE(ancienne, nullptr);
    // The key is read as bytes ending with a zero. For a key of n bytes the size is n + 1, so the
    // erasure must cover the terminator too.
    const std::size_t taille = std::strlen(reinterpret_cast<const char*>(ancienne)) + 1;
    // A copy without the terminator, taken now because the original bytes are expected to be gone
    // after the change.
    const std::vector<std::uint8_t> octetsAnciens(ancienne, ancienne + taille - 1);
    TypeUtilisateur u;
    tables->Utilisateurs->LireExistant(martin, u);
    u.SecretAuthentification.Login = TypeLoginChiffre::Create(u"paul.martin");
    ASSERT_TRUE(tables->Utilisateurs->ModifierArticleCS(martin, u));
    // From here the old pointer serves as an address to ask about; it no longer leads to the
    // former key.
    EXPECT_TRUE(notes.Efface(ancienne, taille));
    // Nor its prefix, which the index's slots keep beside the store.
    const std::uint8_t* fin = cles->Emplacements() + cles->TailleEmplacements();
    EXPECT_EQ(std::search(cles->Emplacements(), fin, octetsAnciens.begin(), octetsAnciens.end()),
              fin);
    // The index follows the change both ways: the new login is found, whatever its case, and the
    // old one no longer is.
    EXPECT_EQ(tables->Utilisateurs->GetNumeroDeLoginEnClair(u"Paul.Martin"), martin);
    EXPECT_EQ(tables->Utilisateurs->GetNumeroDeLoginEnClair(u"pmartin"), 0u);

    // Addresses and sizes are read while the index is alive, since cles dangles as soon as the
    // tables are destroyed.
    const std::uint8_t* stockage = cles->Stockage();
    const std::size_t octets = cles->TailleStockage();
    const std::uint8_t* emplacements = cles->Emplacements();
    const std::size_t tailleEmplacements = cles->TailleEmplacements();
    // With an empty store the check on its erasure would prove nothing.
    ASSERT_GT(octets, 0u);
    // The notes from the login change are dropped, so only erasures made while the tables close
    // can satisfy the last two checks.
    notes.Oublier();
    tables.reset();
    EXPECT_TRUE(notes.Efface(stockage, octets));
    EXPECT_TRUE(notes.Efface(emplacements, tailleEmplacements));
}

TEST_F(UtilisateurTest, LesLoginsSontUniquesSansCasseNiAccents) {
    T.CreerUtilisateur(u"Petit", u"Élodie", u"élodie");
    // Uniqueness is stricter than the lookup. Typing elodie does not find élodie, yet ELODIE
    // cannot be created beside it, because the index ignores accents as well as case.
    AttendreErreur<EExceptionCreationImpossible>(
        [&] { T.CreerUtilisateur(u"Grand", u"Elodie", u"ELODIE"); }, kCreationImpossible);
    EXPECT_EQ(Utilisateurs().GetNombreArticles(), 1);
    // The same person is accepted with another login, so the refusal above came from the login and
    // not from the names.
    EXPECT_NE(T.CreerUtilisateur(u"Grand", u"Elodie", u"egrand"), 0u);
}

TEST_F(UtilisateurTest, NomEtPrenomSontUneCleUniqueSansCasse) {
    // The logins in this test all differ, which leaves surname and first name as the only possible
    // clash.
    const std::uint32_t dupont = T.CreerUtilisateur(u"Dupont", u"Jean", u"jdupont");
    AttendreErreur<EExceptionCreationImpossible>(
        [&] { T.CreerUtilisateur(u"DUPONT", u"jean", u"jdupont2"); }, kCreationImpossible);
    // The same surname with another first name is another user.
    const std::uint32_t jeanne = T.CreerUtilisateur(u"Dupont", u"Jeanne", u"jdupont3");
    EXPECT_EQ(Utilisateurs().GetNumeroDeNomPrenom(u"dupont", u"JEAN"), dupont);
    EXPECT_EQ(Utilisateurs().GetNumeroDeNomPrenom(u"Dupont", u"Jeanne"), jeanne);
    EXPECT_EQ(Utilisateurs().GetNumeroDeNomPrenom(u"Dupont", u"Paul"), 0u);
}

TEST_F(UtilisateurTest, ReferencesAuxLieux) {
    TypeVilleBU ville;
    ville.Nom = u"Lyon";
    const std::uint32_t lyon = T.Villes->CreerArticleCS(ville);
    TypeUtilisateur u;
    Utilisateurs().RemplirValeursParDefaut(u);
    u.Nom = u"Sans";
    u.SecretAuthentification.Login = TypeLoginChiffre::Create(u"sans");
    // Lyon is the only town, so the next number belongs to none and the creation is refused.
    u.NumeroVille = lyon + 1;
    AttendreErreur<EExceptionReferencementInvalide>([&] { Utilisateurs().CreerArticleCS(u); },
                                                    kErreurReferencement);
    // Zero stands for no town and passes the check. The refused record is corrected and used
    // again.
    u.NumeroVille = 0;
    const std::uint32_t n = Utilisateurs().CreerArticleCS(u);
    // The reference is made here by a change and not by a creation, and it protects the town from
    // deletion just the same.
    u.NumeroVille = lyon;
    Utilisateurs().ModifierArticleCS(n, u);
    AttendreSuppressionRefusee(T.Villes, lyon);
}

TEST_F(UtilisateurTest, NomAffiche) {
    const std::uint32_t sansNom = T.CreerUtilisateur(u"", u"Léa", u"lea.durand");
    const std::uint32_t durand = T.CreerUtilisateur(u"Durand", u"Léa", u"ldurand");
    TypeUtilisateur u;
    Utilisateurs().LireExistant(durand, u);
    // The title is not a parameter of the creation helper, so it is added by reading the record
    // and writing it back.
    u.Civilite = u"Mme";
    Utilisateurs().ModifierArticleCS(durand, u);
    // Without a surname the login is shown, even though a first name is known. With one, the
    // title, surname and first name are joined by spaces; an unknown number gives an empty text.
    EXPECT_EQ(Utilisateurs().GetNomAffiche(sansNom, 5), u"lea.durand");
    EXPECT_EQ(Utilisateurs().GetNomAffiche(durand, 5), u"Mme Durand Léa");
    EXPECT_EQ(Utilisateurs().GetNomAffiche(durand + 1, 5), u"");
}

TEST_F(UtilisateurTest, UtilisateurInitialEtUtilisateursProteges) {
    const std::uint32_t zir = T.CreerUtilisateur(u"Superviseur", u"", u"zir");
    const std::uint32_t autre = T.CreerUtilisateur(u"Autre", u"", u"autre");
    const std::uint32_t libre = T.CreerUtilisateur(u"Libre", u"", u"libre");
    Utilisateurs().DefinirUtilisateurInitial(zir);
    Utilisateurs().ProtegerUtilisateur(autre);
    EXPECT_TRUE(Utilisateurs().EstUtilisateurInitial(zir));
    EXPECT_FALSE(Utilisateurs().EstUtilisateurInitial(autre));
    // The initial user was never passed to ProtegerUtilisateur, yet it refuses changes and
    // deletion too: being the initial user is protection enough.
    for (std::uint32_t n : {zir, autre}) {
        EXPECT_FALSE(Utilisateurs().AutoriserModification(n));
        EXPECT_FALSE(Utilisateurs().AutoriserSuppression(n));
    }
    EXPECT_TRUE(Utilisateurs().AutoriserSuppression(libre));

    Utilisateurs().Vider();
    EXPECT_EQ(Utilisateurs().GetUtilisateurInitial(), 0u);
    EXPECT_FALSE(Utilisateurs().EstUtilisateurInitial(zir));
    // The table now holds no article. These calls answer from the protection state alone, which
    // emptying has cleared for both numbers.
    EXPECT_TRUE(Utilisateurs().AutoriserModification(zir));
    EXPECT_TRUE(Utilisateurs().AutoriserSuppression(autre));
}

TEST_F(UtilisateurTest, UneTransactionAnnuleeRendLEtatDeLaTable) {
    const std::uint32_t zir = T.CreerUtilisateur(u"Superviseur", u"", u"zir");
    const std::uint32_t autre = T.CreerUtilisateur(u"Autre", u"", u"autre");
    // Set before the transaction starts, so this is the state that both cancellations must give
    // back.
    Utilisateurs().DefinirUtilisateurInitial(zir);

    Utilisateurs().DebuterTransaction();
    Utilisateurs().DefinirUtilisateurInitial(autre);
    // The change takes effect at once inside the transaction; the same question after the
    // cancellation gets the opposite answer.
    EXPECT_FALSE(Utilisateurs().AutoriserSuppression(autre));
    Utilisateurs().AnnulerTransaction();
    EXPECT_EQ(Utilisateurs().GetUtilisateurInitial(), zir);
    EXPECT_TRUE(Utilisateurs().AutoriserSuppression(autre));

    Utilisateurs().DebuterTransaction();
    // Emptying forgets the initial user, as the test above shows. Cancelling brings back both the
    // number and its protection.
    Utilisateurs().Vider();
    Utilisateurs().AnnulerTransaction();
    EXPECT_EQ(Utilisateurs().GetUtilisateurInitial(), zir);
    EXPECT_FALSE(Utilisateurs().AutoriserSuppression(zir));
}

TEST_F(UtilisateurTest, FonctionsEtCaracteristiques) {
    // Created first to hold the lowest number, which is freed further down and taken by the third
    // super administrator.
    const std::uint32_t base = T.CreerUtilisateur(u"Base", u"", u"base");
    const std::uint32_t super1 =
        T.CreerUtilisateur(u"Super", u"Un", u"super1", {FU_SuperAdministrateur});
    const std::uint32_t super2 = T.CreerUtilisateur(
        u"Super", u"Deux", u"super2", {FU_SuperAdministrateur, FU_AdminBasePotentiel});
    EXPECT_EQ(Utilisateurs().GetPremierUtilisateurDeFonction(FU_SuperAdministrateur), super1);
    // Zero means that no user has this function.
    EXPECT_EQ(Utilisateurs().GetPremierUtilisateurDeFonction(FU_ZIRHistorique), 0u);
    // A freed number is given again: the lowest number wins, not the oldest.
    Utilisateurs().SupprimerArticlesCS({&base, 1});
    const std::uint32_t super3 =
        T.CreerUtilisateur(u"Super", u"Trois", u"super3", {FU_SuperAdministrateur});
    EXPECT_EQ(super3, base);
    EXPECT_EQ(Utilisateurs().GetPremierUtilisateurDeFonction(FU_SuperAdministrateur), super3);

    EXPECT_TRUE(Utilisateurs().EstNumeroSuperAdministrateur(super1));
    // One function does not imply another: the first super administrator was given that function
    // alone, the second was given both.
    EXPECT_FALSE(Utilisateurs().EstAdminBasePotentiel(super1));
    EXPECT_TRUE(Utilisateurs().EstAdminBasePotentiel(super2));
    // An unknown number gives false and an empty set, with no exception, so callers need not check
    // that the user exists.
    EXPECT_FALSE(Utilisateurs().EstNumeroSuperAdministrateur(super2 + 1));
    EXPECT_TRUE(Utilisateurs().GetFonctionsUtilisateur(super2 + 1).EstVide());

    TypeUtilisateur u;
    // These static calls work on a record in memory. Nothing reaches the table until the record is
    // written.
    TXiUtilisateur::SetConnexionInterdite(u, true);
    EXPECT_TRUE(TXiUtilisateur::ConnexionInterdite(u));
    // The ban on connecting is bit 0 of the set, hence a first byte of 1.
    EXPECT_EQ(u.CaracteristiquesUtilisateur.Octets()[0], 1);
    TXiUtilisateur::SetConnexionInterdite(u, false);
    EXPECT_FALSE(TXiUtilisateur::ConnexionInterdite(u));
}

TEST_F(UtilisateurTest, LectureDesValeursDUnUtilisateur) {
    const std::uint32_t n = T.CreerUtilisateur(u"Durand", u"Léa", u"ldurand");
    TypeUtilisateur u;
    Utilisateurs().LireExistant(n, u);
    // The address is encrypted by the table before it is stored in the record, and GetEmail gives
    // it back in clear.
    u.Email = Utilisateurs().ChiffrerChaineSensible(u"lea@exemple.fr");
    u.SecretAuthentification.EmpreinteNumerique_ = TypeMotDePasseChiffre::Create(u"EMPREINTE");
    Utilisateurs().ModifierArticleCS(n, u);
    EXPECT_EQ(Utilisateurs().GetEmail(n), u"lea@exemple.fr");
    // For a missing user the readers return empty values. An empty text therefore does not tell an
    // unknown user from one without an address.
    EXPECT_EQ(Utilisateurs().GetEmail(n + 1), u"");
    EXPECT_EQ(Utilisateurs().GetLogin(n).EnClair(), u"ldurand");
    EXPECT_EQ(Utilisateurs().GetLogin(n + 1).EnClair(), u"");
    EXPECT_EQ(Utilisateurs().GetEmpreinteNumerique(n).EnClair(), u"EMPREINTE");
    EXPECT_EQ(Utilisateurs().GetEmpreinteNumerique(n + 1).EnClair(), u"");
}

TEST_F(UtilisateurTest, RequetesVisuAdresseEtNom) {
    // The country, region and town only get their numbers when they are created below, as the user
    // record is filled in.
    TypePaysBU pays;
    pays.Nom = u"France";
    pays.Nationalite = u"Française";
    TypeRegionBU region;
    region.Nom = u"Bretagne";
    TypeVilleBU ville;
    ville.Nom = u"Rennes";
    const std::uint32_t n = T.CreerUtilisateur(u"Durand", u"Léa", u"ldurand");
    TypeUtilisateur u;
    Utilisateurs().LireExistant(n, u);
    u.Civilite = u"Mme";
    u.Adresse1 = Utilisateurs().ChiffrerChaine(u"1 rue de la Paix");
    u.Adresse4 = Utilisateurs().ChiffrerChaine(u"Bâtiment B");
    u.CodePostal = Utilisateurs().ChiffrerChaine(u"35000");
    u.NumeroPays = T.Pays->CreerArticleCS(pays);
    u.NumeroRegion = T.Regions->CreerArticleCS(region);
    u.NumeroVille = T.Villes->CreerArticleCS(ville);
    Utilisateurs().ModifierArticleCS(n, u);
    // A user with no address and with place numbers left at 0, to check that the readers cope with
    // missing places.
    const std::uint32_t sansLieu = T.CreerUtilisateur(u"Martin", u"Paul", u"pmartin");

    TObjetTenu<TRequetesVisuUtilisateur> requetes(T.Utilisateurs.get(), T.Villes.get(),
                                                  T.Regions.get(), T.Pays.get(), nullptr);
    // The address lines were encrypted by the users table, so the query object is given that
    // table's cipher to read them.
    requetes->SetChiffreurBase(Utilisateurs().GetChiffreurBase());
    // The object is seen through one interface and asked for another, the way a caller holding
    // only the first would do it. The result is null when the interface is not supported, hence
    // the check before use.
    RefPtr<IRequetesVisuDestinataire> destinataire =
        Supports<IRequetesVisuDestinataire>(static_cast<IRequetesVisuIndividu*>(requetes.get()));
    ASSERT_TRUE(destinataire);
    struct Cas {
        const char* Quoi;
        // A pointer to a member function lets one loop call the nine readers, which share the same
        // signature.
        String (IRequetesVisuDestinataire::*Lecture)(std::uint32_t);
        String Attendu;
        String AttenduSansLieu;
    };
    // The second text is what the user without an address must give. The fourth address line is
    // not returned as a complement: both complements stay empty although that line is set.
    const Cas cas[] = {
        {"address 1", &IRequetesVisuDestinataire::GetAdresse1, u"1 rue de la Paix", u""},
        {"address 2", &IRequetesVisuDestinataire::GetAdresse2, u"", u""},
        {"address 4", &IRequetesVisuDestinataire::GetAdresse4, u"Bâtiment B", u""},
        {"postcode", &IRequetesVisuDestinataire::GetCodePostal, u"35000", u""},
        {"town", &IRequetesVisuDestinataire::GetVille, u"Rennes", u""},
        {"region", &IRequetesVisuDestinataire::GetRegion, u"Bretagne", u""},
        {"country", &IRequetesVisuDestinataire::GetPays, u"France", u""},
        {"complement 1", &IRequetesVisuDestinataire::GetComplementAdresse1, u"", u""},
        {"complement 2", &IRequetesVisuDestinataire::GetComplementAdresse2, u"", u""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        // The parentheses around the member access are needed, because a call binds tighter than
        // the ->* operator.
        EXPECT_EQ((destinataire.get()->*c.Lecture)(n), c.Attendu);
        EXPECT_EQ((destinataire.get()->*c.Lecture)(sansLieu), c.AttenduSansLieu);
        // No user has this number, and the readers answer with an empty text here too.
        EXPECT_EQ((destinataire.get()->*c.Lecture)(sansLieu + 1), u"");
    }
    EXPECT_EQ(requetes->GetCivilite(n), u"Mme");
    // The query object builds the same full name as GetNomAffiche does for a user with these
    // values.
    EXPECT_EQ(requetes->GetNomComplet(n, 5), u"Mme Durand Léa");
    EXPECT_EQ(requetes->GetNomComplet(sansLieu + 1, 5), u"");
}

}  // namespace
}  // namespace vx::tests
