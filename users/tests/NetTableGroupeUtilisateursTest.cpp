// The groups table's file forms: the current form's bytes, the rights and
// origins derived for older forms, and the work done after reading an old
// file.

#include <gtest/gtest.h>

#include "application/identite/InformationApplication.h"
#include "testing/OctetsHexa.h"
#include "users/base/NetBaseUTI.h"
#include "users/fichier/NetTableGroupeUtilisateursConversions.h"
#include "users/fichier/NetTableGroupeUtilisateursPostLecture.h"
#include "users/fichier/NetTableUtilisateurEtapesMigration.h"
#include "users/tests/NetTableUtilisateurEnregistrements.h"
#include "users/tests/OutilsTablesUTI.h"

namespace vx::tests {
namespace {

// Product and country are the two inputs the origin rules are tried on; the other details are
// fixed. The caller must keep the returned reference in a local, because the tests hand on the
// bare pointer from get().
RefPtr<IInformationApplication> Application(TypeProduitVelmont AProduit,
                                            TypePaysDistribution APays) {
    return RefPtr<IInformationApplication>(Creer<TInformationApplication>(
        u"essai", AProduit, TypeGenreApplicationVelmont{}, TypeVersion{8, 0, 12, 0},
        TypePlateforme{}, APays, TypeSourceEnvironnement{}));
}

// Records what the host is handed.
class TInterventionsNotees : public Implements<TObjetInterfacable, IInterventionsBaseUtilisateurs> {
public:
    // A notice adds one entry, its kind and then the group's name, so one comparison of Notes
    // checks what was sent, for which group and in what order.
    void SurLectureGroupeAdministration(TObject*, TypeGroupeUtilisateurs& AGroupe) override {
        Notes.push_back(u"admin " + AGroupe.Nom);
    }
    void SurLectureGroupeAncienneVersion(TObject*, TypeGroupeUtilisateurs& AGroupe) override {
        Notes.push_back(u"ancien " + AGroupe.Nom);
    }
    void SurFinLectureBase(const TypeVersion&) override {}
    std::vector<String> Notes;
};

TEST(NetTableGroupeUtilisateursForme, CurrentFormBytesRoundTripExactly) {
    TypeNetGroupeUtilisateurs g;
    g.Ident = 5;
    g.Nom = u"Élèves";
    g.Autorisations = GA_Consult;
    // One kind gets the connection and the other the rights, so that swapping the two slots in
    // either array changes the bytes.
    g.ConnexionAutorisee[GCM_ROREVAREDAZ] = true;
    g.Droits[GCM_KLX] = {0x0F};
    g.DeconnexionAuto = true;
    g.DelaiDeconnexion = 7200;
    g.OrigineCreation = OCGU_Medecin;
    // Numbers are little-endian: 7200 is 0x1C20 and is written 20 1C 00 00. A text is preceded by
    // its length in UTF-8 bytes, not letters: the six letters of the name take 8 bytes, because É
    // and è take two each.
    const Octets attendu = Hexa(
        "05000000"  // Ident
        "08000000"
        "C389"
        "6CC3A8766573"  // "Élèves"
        "03000000"      // Autorisations, a Cardinal
        "00"
        "01"  // connection KLX, other kind
        "01000000"
        "0F"
        "00000000"  // rights KLX, other kind
        "01"
        "201C0000"  // disconnection, 7200 s
        "07");      // origin
    EXPECT_EQ(Serialiser(g), attendu);
    EXPECT_EQ(Serialiser(Deserialiser<TypeNetGroupeUtilisateurs>(attendu)), attendu);

    TypeGroupeUtilisateurs enMemoire;
    // The context is empty here, with neither engine nor host. Synchronise has no place in the
    // bytes, so the True checked next comes from the in-memory side and not from the file.
    ConvertirDepuisFichier({}, Deserialiser<TypeNetGroupeUtilisateurs>(attendu), enMemoire);
    EXPECT_TRUE(enMemoire.Synchronise);
    TypeNetGroupeUtilisateurs relu;
    ConvertirVersFichier(enMemoire, relu);
    EXPECT_EQ(Serialiser(relu), attendu);
}

TEST(NetTableGroupeUtilisateursOrigine, SchoolNamesGiveOriginsByCountryAsciiCaseOnly) {
    const auto origine = [](IInformationApplication* AApplication, const String& ANom,
                            TypeGenreAutorisation AAutorisations = GA_Modif) {
        TypeGroupeUtilisateurs g;
        g.Nom = ANom;
        g.Autorisations = AAutorisations;
        return OrigineCreationDepuisNom(AApplication, g);
    };
    const auto france = Application(PZX_CARNELIS, FRANCE);
    EXPECT_EQ(origine(france.get(), u"iNFIRMIER(E)"), OCGU_Infirmerie);
    EXPECT_EQ(origine(france.get(), u"MéDECINS"), OCGU_Medecin);
    // É is not é under this comparison: another name.
    EXPECT_EQ(origine(france.get(), u"MÉDECINS"), OCGU_Utilisateur);
    // A recognised name is not enough: with GA_Consult the group keeps the ordinary user origin.
    EXPECT_EQ(origine(france.get(), u"Infirmier(e)", GA_Consult), OCGU_Utilisateur);
    // Administration rights decide before the name: the group is called CPE and still gets
    // OCGU_Admin.
    EXPECT_EQ(origine(france.get(), u"CPE", GA_Admin), OCGU_Admin);
    // The word is recognised for Italy below but not for France: the names depend on the country.
    EXPECT_EQ(origine(france.get(), u"Segreteria"), OCGU_Utilisateur);
    const auto italie = Application(PZX_CARNELIS, ITALIE);
    EXPECT_EQ(origine(italie.get(), u"segreteria"), OCGU_CPE);
    const auto autre = Application(PZX_OV, FRANCE);
    // With another product the name gives no origin, although country and name are ones that count
    // above.
    EXPECT_EQ(origine(autre.get(), u"Infirmier(e)"), OCGU_Utilisateur);
    // Without an application, administration rights still give their origin, so a null pointer is
    // accepted on this path.
    EXPECT_EQ(origine(nullptr, u"CPE", GA_Admin), OCGU_Admin);
}

class NetTableGroupeUtilisateursTest : public TestTablesUTI {
protected:
    // The engine is built on the bare pointer of the base, so FBase has to be initialised first;
    // the declaration order of the two members ensures it.
    NetTableGroupeUtilisateursTest()
        : FBase(CreerBaseXi<TBaseXiUTI>(5, nullptr, nullptr, 2)),
          FMoteur(Creer<TNetBaseUTI>(5, FBase.get(), nullptr, nullptr)) {
        FMoteur->DefinirVersionEtProduits(4, 0, 0);
        FBase->Utilisateur->SetChiffreurBase(Creer<TChiffreurBaseEssai>());
    }
    // Drops the fixture's reference to the engine while the base it was given is still alive.
    ~NetTableGroupeUtilisateursTest() override { FMoteur.reset(); }

    // Defaults go in first, so that they do not overwrite the three fields set after them. The
    // result is the article's number in the table, which LireExistant takes, and not its Ident.
    std::uint32_t CreerGroupe(const String& ANom, TypeOrigineCreationGroupeUtilisateur AOrigine,
                              TypeGenreAutorisation AAutorisations = GA_Modif) {
        TypeGroupeUtilisateurs g;
        FBase->GroupeUtilisateurs->RemplirValeursParDefaut(g);
        g.Nom = ANom;
        g.Autorisations = AAutorisations;
        g.OrigineCreation = AOrigine;
        return FBase->GroupeUtilisateurs->CreerArticleCS(g);
    }
    String Nom(std::uint32_t ANumero) const {
        TypeGroupeUtilisateurs g;
        FBase->GroupeUtilisateurs->LireExistant(ANumero, g);
        return g.Nom;
    }

    std::unique_ptr<TBaseXiUTI> FBase;
    RefPtr<TNetBaseUTI> FMoteur;
};

// A 3.9 base of the timetabling product: its single rights array was the
// KLX client's; the second array of the form is not kept.
TEST_F(NetTableGroupeUtilisateursTest, Form3RightsGoToTheProductsKind) {
    FMoteur->SetProduitEcrivain(4);
    TypeNetGroupeUtilisateursAvant_4_0_0 f;
    f.Ident = 3;
    f.Nom = u"Consultants";
    f.Autorisations = GA_Consult;
    f.Droits = {1, 2, 3};
    f.DroitsKLX = {9};
    TypeGroupeUtilisateurs g;
    ConvertirDepuisFichier({FMoteur.get()}, f, g);
    EXPECT_EQ(g.Droits[GCM_KLX], (Octets{1, 2, 3}));
    EXPECT_TRUE(g.Droits[GCM_ROREVAREDAZ].empty());
    EXPECT_TRUE(g.ConnexionAutorisee[GCM_KLX]);
    EXPECT_FALSE(g.ConnexionAutorisee[GCM_ROREVAREDAZ]);
    EXPECT_EQ(g.OrigineCreation, OCGU_Utilisateur);

    // Another product: both arrays kept, the connection for the other kind.
    FMoteur->SetProduitEcrivain(3);
    // A fresh record, so that nothing the first conversion set can pass for a result of the
    // second.
    TypeGroupeUtilisateurs autre;
    ConvertirDepuisFichier({FMoteur.get()}, f, autre);
    EXPECT_EQ(autre.Droits[GCM_ROREVAREDAZ], (Octets{1, 2, 3}));
    EXPECT_EQ(autre.Droits[GCM_KLX], Octets{9});
    EXPECT_FALSE(autre.ConnexionAutorisee[GCM_KLX]);
    EXPECT_TRUE(autre.ConnexionAutorisee[GCM_ROREVAREDAZ]);
}

// The oldest forms: an administration group keeps no rights and connects
// with both kinds; the host hears of every group the version made old.
TEST_F(NetTableGroupeUtilisateursTest, OldestFormPlacesRightsAndTellsTheHost) {
    FMoteur->SetProduitEcrivain(2);
    FMoteur->SetVersion(TypeVersion{3, 0, 0, 0}, true);
    RefPtr<TInterventionsNotees> hote(Creer<TInterventionsNotees>());
    const TContexteConversionGroupes contexte{FMoteur.get(), hote.get()};
    TypeNetGroupeUtilisateursAvant_3_0_1 admin;
    admin.Nom = u"Admins";
    admin.Autorisations = GA_Admin;
    // Rights are given on purpose: the check below that the array is empty would prove nothing if
    // the file held none.
    admin.Droits = {7};
    TypeGroupeUtilisateurs g;
    ConvertirDepuisFichier(contexte, admin, g);
    EXPECT_TRUE(g.Droits[GCM_KLX].empty());
    EXPECT_TRUE(g.ConnexionAutorisee[GCM_KLX]);
    EXPECT_TRUE(g.ConnexionAutorisee[GCM_ROREVAREDAZ]);
    EXPECT_EQ(g.OrigineCreation, OCGU_Admin);

    TypeNetGroupeUtilisateursAvant_3_0_1 profs;
    profs.Nom = u"Profs";
    profs.Autorisations = 0x101;  // only the low byte counts: GA_Modif
    profs.Droits = {7};
    TypeGroupeUtilisateurs p;
    ConvertirDepuisFichier(contexte, profs, p);
    EXPECT_EQ(p.Autorisations, GA_Modif);
    EXPECT_EQ(p.Droits[GCM_KLX], Octets{7});
    EXPECT_TRUE(p.ConnexionAutorisee[GCM_KLX]);
    EXPECT_FALSE(p.ConnexionAutorisee[GCM_ROREVAREDAZ]);
    // The administration group gives a notice of its own kind and no "ancien" one; the ordinary
    // group gives the reverse.
    EXPECT_EQ(hote->Notes, (std::vector<String>{u"admin Admins", u"ancien Profs"}));
}

TEST_F(NetTableGroupeUtilisateursTest, ActionMakesAdministrationGroupsOrdinary) {
    const std::uint32_t admin = CreerGroupe(u"Admin", OCGU_Admin, GA_Admin);
    const std::uint32_t cpe = CreerGroupe(u"CPE", OCGU_CPE);
    TActionModificationOrigineCreationGroupeAdministration action(FBase.get());
    RefPtr<IErreur> e;
    // One action object serves both groups, with Init and Activer run again before each execution.
    // The CPE group is not an administration group, yet it gives no error: it is merely left as it
    // is.
    for (std::uint32_t n : {admin, cpe}) {
        action.Init();
        action.Activer();
        action.DoExecuter(e, n);
        EXPECT_EQ(e, nullptr);
    }
    TypeGroupeUtilisateurs g;
    FBase->GroupeUtilisateurs->LireExistant(admin, g);
    EXPECT_EQ(g.OrigineCreation, OCGU_Utilisateur);
    FBase->GroupeUtilisateurs->LireExistant(cpe, g);
    EXPECT_EQ(g.OrigineCreation, OCGU_CPE);
}

TEST(NetTableGroupeUtilisateursExpressions, NamesOfAssistantsAndPsychologists) {
    // The expressions search inside the name: text before and after is allowed, as in the second
    // row, and so are two spaces, capitals and a missing accent. The d' may be absent as a whole,
    // but a d without its apostrophe fails, and so does an s after (e).
    const struct {
        const char16_t* Nom;
        bool Assistant;
        bool Psychologue;
    } cas[] = {
        {u"Assistants d'éducation", true, false},
        {u"les ASSISTANT(E)  d'Education du lycée", true, false},
        {u"Assistant(e)s d'éducation", false, false},
        {u"Assistante education", true, false},
        {u"Assistant d éducation", false, false},
        {u"Psychologues de l'éducation nationale", false, true},
        {u"psychologue E.N.", false, true},
        {u"Psychologues", false, false},
    };
    // Both expressions are tried on each name, so a name of one group must not match the other's.
    // The length in the message tells the rows apart, as no two are equal: 25 is the third,
    // Assistant(e)s d'éducation.
    for (const auto& c : cas) {
        EXPECT_EQ(CorrespondAExpression(kExpressionAssistantsEducation, c.Nom), c.Assistant)
            << String(c.Nom).size();
        EXPECT_EQ(CorrespondAExpression(kExpressionPsychologuesEN, c.Nom), c.Psychologue)
            << String(c.Nom).size();
    }
    // A lone surrogate is no valid text: no match, no failure.
    EXPECT_FALSE(CorrespondAExpression(kExpressionAssistantsEducation,
                                       String(u"Assistants d'éducation") + Char(0xD800)));
}

// Groups renamed in enumeration order before the surveillance group takes
// the name; the users to create are left to the console, in their groups.
TEST_F(NetTableGroupeUtilisateursTest, ConverterRenamesGroupsAndPlansBuiltInUsers) {
    const std::uint32_t a = CreerGroupe(u"Assistants d'éducation", OCGU_Utilisateur);
    const std::uint32_t autre = CreerGroupe(u"Divers", OCGU_Utilisateur);
    // Matches the expression without being the standard name. It is created after Divers, which
    // shows that an unrelated group in between uses up no number.
    const std::uint32_t b = CreerGroupe(u"assistantes education 2", OCGU_Utilisateur);
    const std::uint32_t psy =
        CreerGroupe(u"Psychologues de l'éducation nationale", OCGU_Utilisateur);
    const std::uint32_t surveillants = CreerGroupe(u"Surveillants", OCGU_Surveillant);

    RefPtr<TConvertisseurGroupeUtilisateurAvant6_0_0_0> convertisseur(
        Creer<TConvertisseurGroupeUtilisateurAvant6_0_0_0>(FBase.get()));
    EXPECT_EQ(convertisseur->ExecuterPostLecture(), nullptr);

    // Numbering starts at 0 and runs separately for each expression: the two assistants' groups
    // get _0 and _1, and the psychologists' group starts again at _0.
    EXPECT_EQ(Nom(a), u"Assistants d'éducation_0");
    EXPECT_EQ(Nom(b), u"Assistants d'éducation_1");
    EXPECT_EQ(Nom(autre), u"Divers");
    EXPECT_EQ(Nom(psy), u"Psychologues E.N._0");
    // The bare name is free by now, since the first group that had it was renamed with _0.
    EXPECT_EQ(Nom(surveillants), u"Assistants d'éducation");
    EXPECT_EQ(FBase->Utilisateur->GetNombreArticles(), 0);

    // The planned operations are found again from the base. Their number is asserted before the
    // two are indexed below.
    TEtapesMigrationUTI* etapes = EtapesMigrationUTIExistantes(*FBase);
    ASSERT_NE(etapes, nullptr);
    ASSERT_EQ(etapes->Operations().size(), 2u);
    const TypeOperationMigrationUTI& ae = etapes->Operations()[0];
    EXPECT_EQ(ae.Genre, TypeGenreOperationMigrationUTI::CreerUtilisateurDansGroupe);
    EXPECT_EQ(ae.Login.EnClair(), u"AE");
    EXPECT_EQ(ae.Nom, u"Assistant d'éducation");
    EXPECT_EQ(ae.NumeroGroupe, surveillants);
    EXPECT_TRUE(ae.Fonctions.Contient(FU_AdminBasePotentiel));
    // No guidance group: the user is planned without one.
    EXPECT_EQ(etapes->Operations()[1].Login.EnClair(), u"PE");
    EXPECT_EQ(etapes->Operations()[1].NumeroGroupe, 0u);
}

TEST_F(NetTableGroupeUtilisateursTest, ConverterPlansNoUserThatExists) {
    CreerGroupe(u"Surveillants", OCGU_Surveillant);
    TypeUtilisateur u;
    FBase->Utilisateur->RemplirValeursParDefaut(u);
    u.Nom = u"X";
    // The login differs from the planned AE in case, and the name is unrelated, so the login alone
    // is what prevents that creation.
    u.SecretAuthentification.Login = TypeLoginChiffre::Create(u"ae");
    FBase->Utilisateur->CreerArticleCS(u);
    // The reverse case: the login is not PE, and the name alone prevents the creation.
    u.Nom = u"Psychologue E.N.";
    u.SecretAuthentification.Login = TypeLoginChiffre::Create(u"autre");
    FBase->Utilisateur->CreerArticleCS(u);
    RefPtr<TConvertisseurGroupeUtilisateurAvant6_0_0_0> convertisseur(
        Creer<TConvertisseurGroupeUtilisateurAvant6_0_0_0>(FBase.get()));
    convertisseur->ExecuterPostLecture();
    TEtapesMigrationUTI* etapes = EtapesMigrationUTIExistantes(*FBase);
    // Having no steps object and having an empty one both mean that nothing was planned, so either
    // passes.
    EXPECT_TRUE(etapes == nullptr || etapes->EstVide());
}

}  // namespace
}  // namespace vx::tests
