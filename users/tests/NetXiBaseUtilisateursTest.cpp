// The persistent table family of the users database: version thresholds,
// the class each table is read with, the tables a file version lacks, the
// reference conversions and their errors, the state block of the servers.

#include <gtest/gtest.h>

#include "database/netxi/PersistanceBidonPourIdentsAuto.h"
#include "testing/OctetsHexa.h"
#include "testing/VerificationExceptions.h"
#include "users/fichier/NetTableAffectationUtilisateur.h"
#include "users/fichier/NetTableServeurs.h"
#include "users/fichier/NetTablesAutres.h"
#include "users/tests/OutilsNetTablesUTI.h"
#include "users/tests/OutilsTablesUTI.h"

namespace vx::tests {
namespace {

// Checks how a file's version decides which class reads a section, which sections are absent and
// which are enciphered, then how references and server states pass between file and memory. Most
// tests build a base at a given version, ask its engine for a table by tag and call the table's
// conversions. A reference is an ident in the file and an article number in memory; one that
// cannot be resolved becomes 0 and adds a line to the article's single error. The last tests share
// a fixture of three data servers and build by hand the bytes that the state blocks must match.
class NetXiBaseUtilisateurs : public TestTablesUTI {};

// Versions compare number by number, and when one runs out first the shorter is the earlier: {4}
// comes before {4, 0, 0, 0}, but not the reverse. {8, 0, 2, 99} is before {8, 0, 3} because the
// third number already decides, and {10} is not before {9, 9, 9} because numbers are compared, not
// text.
TEST_F(NetXiBaseUtilisateurs, SeuilsDeVersion) {
    struct Cas {
        TypeVersion Fichier, Seuil;
        bool Anterieure;
    };
    const Cas cas[] = {
        {{3, 9, 9, 9}, {4}, true},          {{4, 0, 0, 0}, {4}, false},
        {{4}, {4, 0, 0, 0}, true},          {{8, 0, 11, 7}, {8, 0, 12}, true},
        {{8, 0, 12, 0}, {8, 0, 12}, false}, {{8, 0, 12}, {8, 0, 12}, false},
        {{8, 0, 2, 99}, {8, 0, 3}, true},   {{10}, {9, 9, 9}, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(VersionAnterieureA(c.Fichier, c.Seuil), c.Anterieure)
            << Utf16VersUtf8(c.Fichier.EnChaine(u".")) << " / "
            << Utf16VersUtf8(c.Seuil.EnChaine(u"."));
}

TEST_F(NetXiBaseUtilisateurs, ChaqueSectionALeLecteurDeSaVersion) {
    struct Cas {
        TypeVersion Version;
        const char16_t* Tag;
        const char* Classe;  // nullptr: no section
    };
    const Cas cas[] = {
        {{8, 0, 12, 0}, u"ServeurDonnees", "TNetServeurDonnees"},
        {{8, 0, 3}, u"ServeurDonnees", "TNetServeurDonnees"},
        {{8, 0, 2, 9}, u"ServeurDonnees", "TNetServeurDonneesAvant_8_0_3"},
        {{8, 0, 2, 9}, u"ServeurSecondaire", "TNetServeurSecondaireAvant_8_0_3"},
        {{8, 0, 12, 0}, u"ServeurSecondaire", "TNetServeurSecondaire"},
        {{3, 9, 0, 0}, u"ProfilServeur", "TNetProfilServeurAvant_4_0_0"},
        {{4, 0, 0, 0}, u"ProfilServeur", nullptr},
        {{3, 9, 0, 0}, u"AffectationUtilisateur", "TNetAffectationUtilisateurAvant_4_0_0"},
        {{4}, u"AffectationUtilisateur", "TNetAffectationUtilisateur"},
        {{8, 0, 5}, u"NOTIFICATIONAPPLICATIVE", "TNetNotificationApplicativeUTIAvant_8_0_6"},
        {{8, 0, 6}, u"NOTIFICATIONAPPLICATIVE", "TNetNotificationApplicativeUTI"},
        {{7, 9}, u"NOTIFICATIONAPPLICATIVE", nullptr},
        {{7, 9}, u"CIBLENOTIFICATIONAPPLICATIVE", nullptr},
        {{5, 2, 0, 0}, u"FAMILLEBU", nullptr},
        {{6, 0, 0, 0}, u"FAMILLEBU", "TNetFamilleBU"},
        {{3, 9}, u"ModeleServeurDonnees", nullptr},
        {{4}, u"ModeleAffectationUtilisateur", "TNetModeleAffectationUtilisateur"},
        {{3, 0}, u"UTILISATEURSERVEURDONNEES", "TNetUtilisateurServeurDonnees"},
    };
    for (const Cas& c : cas) {
        // A new base for each case, since the version given here decides which tables the engine
        // has.
        TBaseFichierUTI b(c.Version);
        SCOPED_TRACE(Utf16VersUtf8(c.Version.EnChaine(u".")) + " " + Utf16VersUtf8(c.Tag));
        TCustomNetDonnee* table = b.Moteur->NetTable(c.Tag);
        if (!c.Classe) {
            EXPECT_EQ(table, nullptr);
            continue;
        }
        // A failed ASSERT leaves the whole test, so the cases after it are not run; it is needed
        // as the next line uses the pointer.
        ASSERT_NE(table, nullptr);
        // Compares the exact class name, so a class derived from the expected one would not pass.
        EXPECT_EQ(Utf16VersUtf8(table->ClassName()), c.Classe);
    }
}

TEST_F(NetXiBaseUtilisateurs, LesTablesSansSectionNumerotentSeulement) {
    TBaseFichierUTI b({5, 2, 0, 0});
    EXPECT_EQ(b.Moteur->NetTable(u"FAMILLEBU"), nullptr);
    EXPECT_EQ(b.Base->FamilleBU->GetNombreArticles(), 0);
    // The cast gives null for any other delegate, so this checks that the table got the one that
    // only numbers.
    EXPECT_NE(dynamic_cast<TPersistanceBidonPourIdentsAuto*>(
                  b.Base->FamilleBU->GetDelegueOperations().get()),
              nullptr);
    // It still gives idents to the families made in memory.
    const std::uint32_t a = b.CreerFamille(u"Lettres");
    const std::uint32_t c = b.CreerFamille(u"Sciences");
    // Idents have to be non-zero, since 0 stands for no reference, and distinct, or two families
    // could not be told apart.
    EXPECT_NE(b.Ident(b.Base->FamilleBU, a), 0u);
    EXPECT_NE(b.Ident(b.Base->FamilleBU, a), b.Ident(b.Base->FamilleBU, c));
}

TEST_F(NetXiBaseUtilisateurs, ChiffrementDesArticlesSelonLaVersion) {
    struct Cas {
        TypeVersion Version;
        const char16_t* Tag;
        bool Chiffre;
        TypeSensibiliteDonnees Drapeau;
    };
    const Cas cas[] = {
        {{8, 0, 10}, u"UTILISATEURSERVEURDONNEES", true, SD_Normale},
        {{8, 0, 12, 0}, u"UTILISATEURSERVEURDONNEES", true, SD_Normale},
        {{8, 0, 9, 9}, u"UTILISATEURSERVEURDONNEES", false, SD_Normale},
        {{8, 0, 12, 0}, u"ServeurDonnees", false, SD_Normale},
        {{8, 0, 12, 0}, u"AffectationUtilisateur", false, SD_Normale},
    };
    for (const Cas& c : cas) {
        TBaseFichierUTI b(c.Version);
        SCOPED_TRACE(Utf16VersUtf8(c.Version.EnChaine(u".")) + " " + Utf16VersUtf8(c.Tag));
        auto* table = b.Net(c.Tag);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->GetInfosArticle().PersistanceChiffree, c.Chiffre);
        EXPECT_EQ(table->GetInfosArticle().SensibiliteDonnees, c.Drapeau);
    }
    // The users' and groups' rows encipher with the sensitive flag.
    for (const char16_t* tag : {u"Utilisateur", u"GroupeUtilisateurs"}) {
        // Read from the description row, not from a table made by the engine.
        const TypeInstanciateurNetTableUTI* ligne = InstanciateurNetTableUTI(tag);
        ASSERT_NE(ligne, nullptr);
        // The parentheses keep the commas of the braces from being taken as separators of macro
        // arguments.
        EXPECT_EQ(ligne->ChiffreDepuis, (TypeVersion{8, 0, 10}));
        EXPECT_EQ(ligne->DrapeauChiffrement, SD_Sensible);
    }
}

TEST_F(NetXiBaseUtilisateurs, UneLignePourChaqueSection) {
    std::vector<String> tags;
    for (const TypeInstanciateurNetTableUTI& ligne : InstanciateursNetTablesUTI())
        tags.push_back(ligne.Tag);
    std::vector<String> sections;
    for (const TypeDescriptionNetTableUTI& d : NetTablesUTI()) sections.push_back(d.Nom);
    // Comparing the lists checks the order as well as the names: a section added to one has to be
    // added to the other at the same place.
    EXPECT_EQ(tags, sections);
    for (const TypeInstanciateurNetTableUTI& ligne : InstanciateursNetTablesUTI())
        for (std::size_t i = 1; i < ligne.Lecteurs.size(); ++i)
            EXPECT_TRUE(VersionAnterieureA(ligne.Lecteurs[i - 1].Avant, ligne.Lecteurs[i].Avant))
                << Utf16VersUtf8(ligne.Tag);
}

// Does nothing when called: the test only compares which object a table holds.
class TInterventionsVides : public Implements<TObjetInterfacable, IInterventionsBaseUtilisateurs> {
public:
    void SurLectureGroupeAdministration(TObject*, TypeGroupeUtilisateurs&) override {}
    void SurLectureGroupeAncienneVersion(TObject*, TypeGroupeUtilisateurs&) override {}
    void SurFinLectureBase(const TypeVersion&) override {}
};

TEST_F(NetXiBaseUtilisateurs, LesInterventionsDeLHoteEtLesActions) {
    TBaseUTI b;
    RefPtr<TInterventionsVides> interventions(vx::Creer<TInterventionsVides>());
    b.Moteur->SetInterventions(interventions);
    b.Moteur->SetFabriqueNetTables(FabriqueNetTablesUTI());
    // Comes after the host and the factory are set, so that both are in place when the tables are
    // asked for below.
    b.Moteur->SetVersion({8, 0, 12, 0}, true);
    // The data servers, the users, the groups and the assignments hear the
    // host; the others do not.
    for (const TypeInstanciateurNetTableUTI& ligne : InstanciateursNetTablesUTI()) {
        auto* table = dynamic_cast<TNetXiBaseUtilisateurs*>(b.Moteur->NetTable(ligne.Tag));
        // Rows without a table of this family in this engine are skipped, so the loop may say
        // nothing of the users and the groups. Their rows are checked directly after it.
        if (!table) continue;
        const String tag(ligne.Tag);
        const bool attendu = tag == u"ServeurDonnees" || tag == u"Utilisateur" ||
                             tag == u"GroupeUtilisateurs" || tag == u"AffectationUtilisateur";
        EXPECT_EQ(table->GetInterventions() == interventions, attendu) << Utf16VersUtf8(ligne.Tag);
    }
    for (const char16_t* tag : {u"Utilisateur", u"GroupeUtilisateurs"})
        EXPECT_TRUE(InstanciateurNetTableUTI(tag)->AvecInterventions);

    // The first post-read action of a class, nil when none.
    struct TActionA : TActionPostLectureArticle {
        using TActionPostLectureArticle::TActionPostLectureArticle;
        void Executer(RefPtr<IErreur>&, std::uint32_t) override {}
    };
    // Derives from TActionA, so an object of this class also answers to a search for its parent.
    // The test can then tell the first match from a later one.
    struct TActionB : TActionA {
        using TActionA::TActionA;
    };
    auto* table = dynamic_cast<TNetXiBaseUtilisateurs*>(b.Moteur->NetTable(u"FAMILLEBU"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetActionPostLecture<TActionA>(), nullptr);
    auto a = std::make_unique<TActionA>(b.Base.get());
    // Taken before the move, which leaves the unique_ptr null; the table owns the action from then
    // on.
    auto* premiere = a.get();
    table->AjouterActionPostLecture(std::move(a));
    table->AjouterActionPostLecture(std::make_unique<TActionB>(b.Base.get()));
    EXPECT_EQ(table->GetActionPostLecture<TActionA>(), premiere);
    EXPECT_NE(table->GetActionPostLecture<TActionB>(), nullptr);
    // The search goes past the first action when it is not of the class asked for.
    EXPECT_NE(table->GetActionPostLecture<TActionB>(), premiere);
}

TEST_F(NetXiBaseUtilisateurs, UneReferenceInconnueDonneZeroEtUneErreur) {
    TBaseFichierUTI b;
    auto* sousFamilles = b.Net<TNetSousFamilleBU>(u"SOUSFAMILLEBU");
    ASSERT_NE(sousFamilles, nullptr);
    TypeNetSousFamilleBU fichier;
    fichier.Ident = 3;
    fichier.Nom = u"Langues";
    // No family exists yet, so 7 cannot be resolved.
    fichier.IdentFamille = 7;
    TypeSousFamilleBU article{};
    RefPtr<IResultat> r;
    sousFamilles->ConvertirDepuisFichier(r, fichier, article);
    EXPECT_EQ(article.NumeroFamille, 0u);
    // A failed reference does not stop the conversion: the other fields are still filled.
    EXPECT_EQ(Utf16VersUtf8(article.Nom), "Langues");
    EXPECT_EQ(Messages(r),
              (std::vector<std::string>{"Erreur conversion désérialisation TXiSousFamilleBU",
                                        "Article inexistant TXiFamilleBU - IDENT = 7"}));

    // A known family resolves, to its article number.
    const std::uint32_t famille = b.CreerFamille(u"Lettres");
    fichier.IdentFamille = b.Ident(b.Base->FamilleBU, famille);
    // Cleared first, as the error of the previous conversion would otherwise still be there.
    r = nullptr;
    sousFamilles->ConvertirDepuisFichier(r, fichier, article);
    EXPECT_EQ(r, nullptr);
    // The same article is reused, so this also shows the 0 left by the failure being replaced.
    EXPECT_EQ(article.NumeroFamille, famille);
}

TEST_F(NetXiBaseUtilisateurs, PlusieursEchecsDUnArticleFontUneErreur) {
    TBaseFichierUTI b;
    auto* affectations = b.Net<TNetAffectationUtilisateur>(u"AffectationUtilisateur");
    ASSERT_NE(affectations, nullptr);
    // In field order: ident 9, server 5, group 7, user 6. The error lines below come in another
    // order, server, user, group, which is the order the read resolves them in; writing reports
    // the group before the user.
    const TypeNetAffectationUtilisateur fichier{9, 5, 7, 6};
    TypeAffectationUtilisateur article{};
    RefPtr<IResultat> r;
    affectations->ConvertirDepuisFichier(r, fichier, article);
    EXPECT_EQ(Messages(r), (std::vector<std::string>{
                               "Erreur conversion désérialisation TXiAffectationUtilisateur",
                               "Article inexistant TXiServeurDonnees - IDENT = 5",
                               "Article inexistant TXiUtilisateur - IDENT = 6",
                               "Article inexistant TXiGroupeUtilisateurs - IDENT = 7"}));
    EXPECT_EQ(article.Ident, 9u);
    EXPECT_EQ(article.NumeroServeurDonnees, 0u);
    EXPECT_TRUE(article.Synchronise);

    // Writing: the same rule, by article number.
    TypeNetAffectationUtilisateur ecrit;
    r = nullptr;
    // 41 is the number of no group. The server and the user are still 0 from the failed read, so
    // the write has three failures, under one heading.
    article.NumeroGroupeUtilisateurs = 41;
    affectations->ConvertirVersFichier(r, article, ecrit);
    EXPECT_EQ(Messages(r),
              (std::vector<std::string>{"Erreur conversion sérialisation TXiAffectationUtilisateur",
                                        "Article inexistant TXiServeurDonnees - Numero = 0",
                                        "Article inexistant TXiGroupeUtilisateurs - Numero = 41",
                                        "Article inexistant TXiUtilisateur - Numero = 0"}));
    EXPECT_EQ(ecrit.IdentGroupeUtilisateurs, 0u);
}

// Being required matters only for 0: an optional 0 means no reference and gives no error, a
// required 0 is reported. A non-zero ident that is unknown is reported even when optional, as the
// last case shows.
TEST_F(NetXiBaseUtilisateurs, ConversionsDeReferenceSansTable) {
    struct Cas {
        std::uint32_t Ident;
        bool Requis;
        std::uint32_t Attendu;
        std::vector<std::string> Messages;
    };
    TBaseFichierUTI b;
    const std::uint32_t famille = b.CreerFamille(u"Lettres");
    // The only family of the base, so this ident plus one is sure to be unknown.
    const std::uint32_t ident = b.Ident(b.Base->FamilleBU, famille);
    const Cas cas[] = {
        {0, false, 0, {}},
        {ident, false, famille, {}},
        {0,
         true,
         0,
         {"Erreur conversion désérialisation TXiSousFamilleBU",
          "Article inexistant TXiFamilleBU - IDENT = 0"}},
        {ident + 1,
         false,
         0,
         {"Erreur conversion désérialisation TXiSousFamilleBU",
          "Article inexistant TXiFamilleBU - IDENT = " + std::to_string(ident + 1)}},
    };
    for (const Cas& c : cas) {
        RefPtr<IResultat> r;
        EXPECT_EQ(ConvertirIdentEnNumeroArticle(b.Base->FamilleBU, c.Ident, c.Requis,
                                                b.Base->SousFamilleBU, r),
                  c.Attendu);
        EXPECT_EQ(Messages(r), c.Messages) << c.Ident;
    }
    // No destination table, no table read; a default when allowed.
    RefPtr<IResultat> r;
    // With both tables null the call still returns 0 and an error, with fixed texts in place of
    // the table names.
    EXPECT_EQ(ConvertirIdentEnNumeroArticle(nullptr, 4, true, nullptr, r), 0u);
    EXPECT_EQ(Messages(r), (std::vector<std::string>{
                               "Erreur conversion désérialisation Table obsolète et supprimée",
                               "Table inexistante - IDENT = 4"}));
    r = nullptr;
    // The last two arguments allow a default and give it: 99 is unknown and the reference
    // required, yet 12 is returned and no error is made.
    EXPECT_EQ(ConvertirIdentEnNumeroArticle(b.Base->FamilleBU, 99, true, nullptr, r, true, 12),
              12u);
    EXPECT_EQ(r, nullptr);
}

// --- State block of the servers -----------------------------------------------------------

class EtatsServeurs : public NetXiBaseUtilisateurs {
protected:
    // Numeros keeps the order A, B, C, so a rank in it names a server throughout the tests.
    // Donnees is checked in the tests that use it, since a constructor cannot hold a fatal
    // assertion.
    EtatsServeurs() {
        for (const char16_t* nom : {u"A", u"B", u"C"})
            Numeros.push_back(b.CreerServeurDonnees(nom));
        Donnees = b.Net<TNetServeurDonnees>(u"ServeurDonnees");
    }
    // Reads the whole article before changing it, so the name and the other fields are written
    // back as they were. The GUID is zeroed but for its first byte, to match what Entree builds.
    void DonnerEtat(std::uint32_t ANumero, TypeEtatServeur AEtat, std::uint8_t AOctetGuid) {
        TypeServeurDonnees s;
        b.Base->ServeurDonnees->LireExistant(ANumero, s);
        s.Etat = AEtat;
        s.UtilisePar = TGUID{};
        reinterpret_cast<std::uint8_t*>(&s.UtilisePar)[0] = AOctetGuid;
        b.Base->ServeurDonnees->ModifierArticleCS(ANumero, s);
    }
    // One entry of the block.
    static std::vector<std::uint8_t> Entree(std::uint32_t AIdent, std::int32_t AEtat,
                                            std::uint8_t AOctetGuid) {
        // 24 bytes: the ident on 4, the state on 4, the GUID on 16. Both numbers go low byte
        // first, so ident 999, 0x3E7, gives E7 03 00 00. The first byte of the GUID is therefore
        // at 8.
        std::vector<std::uint8_t> o(24, 0);
        for (int i = 0; i < 4; ++i) o[i] = static_cast<std::uint8_t>(AIdent >> (8 * i));
        for (int i = 0; i < 4; ++i) o[4 + i] = static_cast<std::uint8_t>(AEtat >> (8 * i));
        o[8] = AOctetGuid;
        return o;
    }
    // The mark, the count, then the entries end to end. The count is passed apart from the
    // entries, so that a test can build a block whose count is wrong; its default is the number of
    // servers of the fixture.
    std::vector<std::uint8_t> Bloc(std::vector<std::vector<std::uint8_t>> AEntrees,
                                   std::int32_t ANombre = 3) {
        std::vector<std::uint8_t> o = Hexa("04030201");
        for (int i = 0; i < 4; ++i) o.push_back(static_cast<std::uint8_t>(ANombre >> (8 * i)));
        for (const auto& e : AEntrees) o.insert(o.end(), e.begin(), e.end());
        return o;
    }
    void Lire(const std::vector<std::uint8_t>& AOctets) {
        auto f = FormateurMemoire();
        f->GetFlux()->WriteBuffer(AOctets.data(), static_cast<std::int64_t>(AOctets.size()));
        // Writing leaves the position at the end; without going back to 0 the read would find
        // nothing.
        f->GetFlux()->SetPosition(0);
        Donnees->LireEtats(f.get());
    }
    TypeServeurDonnees Serveur(std::uint32_t ANumero) {
        TypeServeurDonnees s;
        b.Base->ServeurDonnees->LireExistant(ANumero, s);
        return s;
    }
    static std::uint8_t PremierOctet(const TGUID& AGuid) {
        return reinterpret_cast<const std::uint8_t*>(&AGuid)[0];
    }
    std::uint32_t Ident(std::size_t ARang) {
        return b.Ident(b.Base->ServeurDonnees, Numeros[ARang]);
    }

    TBaseFichierUTI b;
    std::vector<std::uint32_t> Numeros;
    TNetServeurDonnees* Donnees = nullptr;
};

TEST_F(EtatsServeurs, EcritureDuBloc) {
    ASSERT_NE(Donnees, nullptr);
    DonnerEtat(Numeros[1], ES_EnService, 0xB2);
    DonnerEtat(Numeros[2], ES_Lance, 0xC3);
    auto f = FormateurMemoire();
    Donnees->EcrireEtats(f.get());
    const std::vector<std::uint8_t> ecrits = OctetsEcrits(*f);
    // A was never changed, so its entry has state 0 and a null GUID. The other two show
    // ES_EnService written as 2 and ES_Lance as 1.
    EXPECT_EQ(ecrits,
              Bloc({Entree(Ident(0), 0, 0), Entree(Ident(1), 2, 0xB2), Entree(Ident(2), 1, 0xC3)}));
    // The block starts with the mark and the count.
    ASSERT_GE(ecrits.size(), 8u);
    EXPECT_EQ(std::vector<std::uint8_t>(ecrits.begin(), ecrits.begin() + 8),
              Hexa("0403020103000000"));
}

TEST_F(EtatsServeurs, LectureDansLOrdreDesIdents) {
    ASSERT_NE(Donnees, nullptr);
    // Entries in another order than the articles, one of an unknown ident.
    Lire(Bloc({Entree(Ident(2), 2, 0xC3), Entree(999, 1, 0x99), Entree(Ident(0), 1, 0xA1)}));
    EXPECT_EQ(Serveur(Numeros[0]).Etat, ES_Lance);
    EXPECT_EQ(PremierOctet(Serveur(Numeros[0]).UtilisePar), 0xA1);
    // B has no entry, since the unknown ident took its place in the count of three. It keeps its
    // stopped state, and 999 is passed over without an error.
    EXPECT_EQ(Serveur(Numeros[1]).Etat, ES_Arrete);
    EXPECT_EQ(Serveur(Numeros[2]).Etat, ES_EnService);
    EXPECT_EQ(PremierOctet(Serveur(Numeros[2]).UtilisePar), 0xC3);
    // Only the state is taken from the block.
    EXPECT_EQ(Utf16VersUtf8(Serveur(Numeros[2]).NomSysteme), "C");
}

TEST_F(EtatsServeurs, UnBlocDecaleEstRefuse) {
    ASSERT_NE(Donnees, nullptr);
    // No entry is needed here: a wrong mark is refused from the header.
    std::vector<std::uint8_t> marque = Bloc({});
    marque[0] = 0x05;
    AttendreErreur<Exception>([&] { Lire(marque); }, u"décalage");
    // The mark is right but the count says 2 for three servers.
    AttendreErreur<Exception>([&] { Lire(Bloc({}, 2)); }, u"décalage entre nombre d'articles");
    AttendreErreur<Exception>(
        [&] {
            // The mark, the count and the idents are right, so the refusal comes from state 3, one
            // above the highest state used here, ES_EnService at 2.
            Lire(Bloc({Entree(Ident(0), 3, 0), Entree(Ident(1), 0, 0), Entree(Ident(2), 0, 0)}));
        },
        u"Erreur de lecture du flux");
}

TEST_F(EtatsServeurs, LesServeursSecondairesOntLeMemeBloc) {
    const std::uint32_t secondaire = b.CreerServeurSecondaire(Numeros[0], u"Web");
    auto* secondaires = b.Net<TNetServeurSecondaire>(u"ServeurSecondaire");
    ASSERT_NE(secondaires, nullptr);
    TypeServeurSecondaire s;
    b.Base->ServeurSecondaire->LireExistant(secondaire, s);
    s.Etat = ES_Lance;
    b.Base->ServeurSecondaire->ModifierArticleCS(secondaire, s);
    auto f = FormateurMemoire();
    secondaires->EcrireEtats(f.get());
    // The count is 1, that of the secondary servers: the three data servers of the fixture are not
    // in this block.
    EXPECT_EQ(OctetsEcrits(*f), Bloc({Entree(s.Ident, 1, 0)}, 1));

    // Set back to stopped in memory before the same stream is read again, so that finding ES_Lance
    // at the end can only come from the block.
    s.Etat = ES_Arrete;
    b.Base->ServeurSecondaire->ModifierArticleCS(secondaire, s);
    f->GetFlux()->SetPosition(0);
    secondaires->LireEtats(f.get());
    b.Base->ServeurSecondaire->LireExistant(secondaire, s);
    EXPECT_EQ(s.Etat, ES_Lance);
}

}  // namespace
}  // namespace vx::tests
