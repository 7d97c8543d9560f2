// The users and groups tables' readers in the users database's engine: the
// class chosen for each file version, the post-read work registered, a
// section of an old file read article by article, and the migration
// operations run through the server's services.

#include <gtest/gtest.h>

#include "application/identite/InformationApplication.h"
#include "database/donnees/CustomNetTable.h"
#include "foundation/text/Format.h"
#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/concentrateur/ConcentrateurDInterface.h"
#include "invocation/proxies/ProxyServiceInvocable.h"
#include "testing/VerificationExceptions.h"
#include "users/fichier/NetTableGroupeUtilisateurs.h"
#include "users/fichier/NetTableGroupeUtilisateursPostLecture.h"
#include "users/fichier/NetTableUtilisateur.h"
#include "users/fichier/NetTableUtilisateurEtapesMigration.h"
#include "users/fichier/NetTableUtilisateurPostLecture.h"
#include "users/services/ServiceAffectationUtilisateur.vxd.h"
#include "users/services/ServiceUtilisateur.vxd.h"
#include "users/sessions/Type_Login.h"
#include "users/tests/NetTableUtilisateurEnregistrements.h"
#include "users/tests/OutilsNetTablesUTI.h"

namespace vx::tests {
namespace {

TEST(NetTableUtilisateurLecteurs, EachVersionHasItsReader) {
    const struct {
        TypeVersion Version;
        const char16_t* Tag;
        const char* Classe;
    } cas[] = {
        {{8, 0, 12, 0}, u"Utilisateur", "TNetUtilisateur"},
        {{8, 0, 12}, u"Utilisateur", "TNetUtilisateur"},
        {{8, 0, 11, 9}, u"Utilisateur", "TNetUtilisateurAvant_8_0_12"},
        {{8, 0, 11, 3}, u"Utilisateur", "TNetUtilisateurAvant_8_0_12"},
        {{8, 0, 11}, u"Utilisateur", "TNetUtilisateurAvant_8_0_12"},
        {{8, 0, 10, 2}, u"Utilisateur", "TNetUtilisateurAvant_8_0_11"},
        {{8, 0, 8}, u"Utilisateur", "TNetUtilisateurAvant_8_0_10"},
        {{8, 0, 4, 1}, u"Utilisateur", "TNetUtilisateurAvant_8_0_5"},
        {{8, 0, 3}, u"Utilisateur", "TNetUtilisateurAvant_8_0_4"},
        {{8, 0, 1}, u"Utilisateur", "TNetUtilisateurAvant_8_0_2"},
        {{7, 5, 0, 0}, u"Utilisateur", "TNetUtilisateurAvant_8_0_0"},
        {{7, 0, 0}, u"Utilisateur", "TNetUtilisateurAvant_7_0_1"},
        {{6, 0, 0, 0}, u"Utilisateur", "TNetUtilisateurAvant_6_0_1"},
        {{6}, u"Utilisateur", "TNetUtilisateurAvant_6_0_0"},
        {{5, 0, 0, 0}, u"Utilisateur", "TNetUtilisateurAvant_6_0_0"},
        {{4, 0, 2, 5}, u"Utilisateur", "TNetUtilisateurAvant_4_0_3"},
        {{4, 0, 1}, u"Utilisateur", "TNetUtilisateurAvant_4_0_2"},
        {{4}, u"Utilisateur", "TNetUtilisateurAvant_4_0_1"},
        {{3, 0, 2}, u"Utilisateur", "TNetUtilisateurAvant_3_0_3"},
        {{3, 0, 1, 0}, u"Utilisateur", "TNetUtilisateurAvant_3_0_2"},
        {{3, 0, 0, 9}, u"Utilisateur", "TNetUtilisateurAvant_3_0_1"},
        {{8, 0, 12, 0}, u"GroupeUtilisateurs", "TNetGroupeUtilisateurs"},
        {{8, 0, 4}, u"GroupeUtilisateurs", "TNetGroupeUtilisateurs"},
        {{8, 0, 3, 9}, u"GroupeUtilisateurs", "TNetGroupeUtilisateursAvant_8_0_4"},
        {{4, 0, 1}, u"GroupeUtilisateurs", "TNetGroupeUtilisateursAvant_4_0_2"},
        {{4, 0, 0, 0}, u"GroupeUtilisateurs", "TNetGroupeUtilisateursAvant_4_0_2"},
        {{4}, u"GroupeUtilisateurs", "TNetGroupeUtilisateursAvant_4_0_0"},
        {{3, 9}, u"GroupeUtilisateurs", "TNetGroupeUtilisateursAvant_4_0_0"},
        {{3, 0, 1}, u"GroupeUtilisateurs", "TNetGroupeUtilisateursAvant_3_0_2"},
        {{2, 9}, u"GroupeUtilisateurs", "TNetGroupeUtilisateursAvant_3_0_1"},
    };
    for (const auto& c : cas) {
        TBaseFichierUTI b(c.Version);
        SCOPED_TRACE(Utf16VersUtf8(c.Version.EnChaine(u".")) + " " + Utf16VersUtf8(c.Tag));
        TCustomNetDonnee* table = b.Moteur->NetTable(c.Tag);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(Utf16VersUtf8(table->ClassName()), c.Classe);
    }
}

TEST(NetTableUtilisateurLecteurs, OldFilesRegisterTheirPostReadWork) {
    const struct {
        TypeVersion Version;
        bool ActionIdSource;
        bool ConvertisseurSupprimes;
        bool ActionOrigine;
    } cas[] = {
        {{5, 9, 9, 9}, true, true, false},  {{4, 5}, true, true, true},
        {{5, 0, 1}, true, true, false},     {{6, 0, 0}, false, true, false},
        {{8, 0, 8, 0}, false, true, false}, {{8, 0, 9}, false, false, false},
    };
    for (const auto& c : cas) {
        TBaseFichierUTI b(c.Version);
        SCOPED_TRACE(Utf16VersUtf8(c.Version.EnChaine(u".")));
        auto* utilisateurs = b.Net(u"Utilisateur");
        auto* groupes = b.Net(u"GroupeUtilisateurs");
        ASSERT_NE(b.Moteur->GetConvertisseurs(), nullptr);
        EXPECT_EQ(
            utilisateurs->GetActionPostLecture<TActionPLACreationIdSourceIdentifiantAvant6_0_0>() !=
                nullptr,
            c.ActionIdSource);
        EXPECT_EQ(
            b.Moteur->GetConvertisseurs()->ContainsKey(kNomConvertisseurUtilisateurAvant8_0_9_0),
            c.ConvertisseurSupprimes);
        EXPECT_EQ(groupes->GetActionPostLecture<
                      TActionModificationOrigineCreationGroupeAdministration>() != nullptr,
                  c.ActionOrigine);
        // Only the school-management product's French distribution renames groups.
        EXPECT_FALSE(b.Moteur->GetConvertisseurs()->ContainsKey(
            kNomConvertisseurGroupeUtilisateurAvant6_0_0_0));
    }
}

// The identity of the program reading, as the engine is given it.
class TApplicationLisant : public Implements<TInformationApplication, IInfosApplicationNetBase> {
public:
    TApplicationLisant(TypeProduitVelmont AProduit, TypePaysDistribution APays)
        : Implements(u"essai", AProduit, TypeGenreApplicationVelmont{}, TypeVersion{8, 0, 12, 0},
                     TypePlateforme{}, APays, TypeSourceEnvironnement{}) {}
    TypeVersion GetVersionLogiciel() override { return {8, 0, 12, 0}; }
};

TEST(NetTableUtilisateurLecteurs, SchoolManagementFrenchBasesRenameTheirGroups) {
    const struct {
        TypePaysDistribution Pays;
        TypeVersion Version;
        bool Convertisseur;
    } cas[] = {{FRANCE, {5, 0}, true}, {FRANCE, {6, 0, 0, 0}, false}, {ITALIE, {5, 0}, false}};
    for (const auto& c : cas) {
        std::unique_ptr<TBaseXiUTI> base(CreerBaseXi<TBaseXiUTI>(5, nullptr, nullptr, 2));
        RefPtr<TNetBaseUTI> moteur(Creer<TNetBaseUTI>(
            5, base.get(), RefPtr<IPersonnalisationNetBase>(Creer<TPersonnalisationUTI>()),
            RefPtr<IInfosApplicationNetBase>(Creer<TApplicationLisant>(PZX_CARNELIS, c.Pays))));
        moteur->DefinirVersionEtProduits(3, 0, 0);
        moteur->SetFabriqueNetTables(FabriqueNetTablesUTI());
        moteur->SetVersion(c.Version, true);
        EXPECT_EQ(moteur->GetConvertisseurs()->ContainsKey(
                      kNomConvertisseurGroupeUtilisateurAvant6_0_0_0),
                  c.Convertisseur);
        moteur.reset();
    }
}

TypeNetUtilisateurAvant_3_0_1 UtilisateurForme3(std::uint32_t AIdent, std::uint32_t AGenre,
                                                const char16_t* ANom) {
    TypeNetUtilisateurAvant_3_0_1 u;
    u.Ident = AIdent;
    u.GenreUtilisateur = AGenre;
    u.NomUtilisateur = ANom;
    u.LoginUtilisateurHexa = String(136, u'0');
    u.MotDePasseHexa = String(56, u'0');
    u.AdminPotentiel = true;
    return u;
}

// A section holding the records AEnregistrements of a file form, ready to
// read.
template <class T>
Possede<TBinaryFormatter> Section(const std::vector<T>& AEnregistrements) {
    return FormateurSurOctets(OctetsSection(AEnregistrements));
}

// A section of a 3.0 file: the SSO user is dropped without error, the
// standard one kept with its functions.
TEST(NetTableUtilisateurLecteurs, SectionOfAnOldFileDropsOldKindsSilently) {
    TBaseFichierUTI b({3, 0, 0, 0});
    auto* utilisateurs = b.Net(u"Utilisateur");
    auto f = Section<TypeNetUtilisateurAvant_3_0_1>(
        {UtilisateurForme3(1, OGU_SSO, u"Sso"), UtilisateurForme3(2, OGU_Standard, u"Std")});
    EXPECT_EQ(utilisateurs->LireEntete(f.get(), {}), nullptr);
    EXPECT_EQ(utilisateurs->LireDonnees(f.get(), {}), nullptr);
    ASSERT_EQ(b.Base->Utilisateur->GetNombreArticles(), 1);
    TypeUtilisateur u;
    b.Base->Utilisateur->LireExistant(b.Base->Utilisateur->GetNumerosArticles()[0], u);
    EXPECT_EQ(u.Nom, u"Std");
    EXPECT_TRUE(u.FonctionsUtilisateur.Contient(FU_AdminBasePotentiel));
    EXPECT_TRUE(u.FonctionsUtilisateur.Contient(FU_UtilisateurBase));
    EXPECT_FALSE(u.FonctionsUtilisateur.Contient(FU_SuperAdministrateur));
}

TEST(NetTableUtilisateurLecteurs, InvalidHexadecimalFailsTheSection) {
    TBaseFichierUTI b({3, 0, 0, 0});
    auto* utilisateurs = b.Net(u"Utilisateur");
    TypeNetUtilisateurAvant_3_0_1 u = UtilisateurForme3(1, OGU_Standard, u"Std");
    u.LoginUtilisateurHexa[10] = u'x';
    auto f = Section<TypeNetUtilisateurAvant_3_0_1>({u});
    utilisateurs->LireEntete(f.get(), {});
    AttendreErreur<EConvertError>([&] { utilisateurs->LireDonnees(f.get(), {}); },
                                  u"Valeur héxadécimale incorrecte");
}

// Places are optional references: 0 stays 0, an unknown town is reported
// and left empty.
TEST(NetTableUtilisateurLecteurs, UnknownTownIsAReferenceError) {
    TBaseFichierUTI b;
    auto* utilisateurs = b.Net<TNetUtilisateur>(u"Utilisateur");
    ASSERT_NE(utilisateurs, nullptr);
    TypeNetUtilisateur f;
    f.Ident = 3;
    f.NumeroVille = 9;
    TypeUtilisateur u;
    RefPtr<IResultat> r;
    utilisateurs->ConvertirDepuisFichier(r, f, u);
    EXPECT_EQ(u.NumeroVille, 0u);
    EXPECT_EQ(u.NumeroPays, 0u);
    EXPECT_EQ(Messages(r),
              (std::vector<std::string>{"Erreur conversion désérialisation TXiUtilisateur",
                                        "Article inexistant TXiVilleBU - IDENT = 9"}));
}

// A 5.0 file: after the section is read, each user's CAS identifier is a
// source, then its LDAP one.
TEST(NetTableUtilisateurLecteurs, Form5IdentifiersBecomeSourcesCasFirst) {
    TBaseFichierUTI b({5, 0, 0, 0});
    TypeNetUtilisateurAvant_6_0_0 u;
    u.Ident = 4;
    u.GenreUtilisateur = OGU_Standard;
    u.Nom = u"Martin";
    u.LoginUtilisateur = LoginEnEchange(TypeLoginChiffre::Create(u"martin"));
    u.MotDePasse = MotDePasseEnEchange(TypeMotDePasseChiffre::Create(u"pw"));
    u.IdentifiantLDAP = u"uid=martin";
    u.IdentifiantCAS = u"mmartin";
    auto f = Section<TypeNetUtilisateurAvant_6_0_0>({u});
    auto* utilisateurs = b.Net(u"Utilisateur");
    utilisateurs->LireEntete(f.get(), {});
    EXPECT_EQ(utilisateurs->LireDonnees(f.get(), {}), nullptr);
    ASSERT_EQ(b.Base->Utilisateur->GetNombreArticles(), 1);
    const std::uint32_t numero = b.Base->Utilisateur->GetNumerosArticles()[0];
    const auto sources = b.Base->IdSourceIdentifiant->GetNumerosArticles();
    ASSERT_EQ(sources.size(), 2u);
    TypeIdSourceIdentifiant premiere, seconde;
    b.Base->IdSourceIdentifiant->LireExistant(sources[0], premiere);
    b.Base->IdSourceIdentifiant->LireExistant(sources[1], seconde);
    EXPECT_EQ(premiere.SourceIdentifiant, SI_Cas);
    EXPECT_EQ(premiere.Identifiant.EnClair(), u"mmartin");
    EXPECT_EQ(seconde.SourceIdentifiant, SI_LDap);
    EXPECT_EQ(seconde.NumeroUtilisateur, numero);
}

// A 4.5 file read by a base without a designated administration group:
// the groups read as administration groups become ordinary ones.
TEST(NetTableUtilisateurLecteurs, Form4AdministrationGroupsBecomeOrdinary) {
    const auto groupe = [](std::uint32_t AIdent, const char16_t* ANom,
                           TypeOrigineCreationGroupeUtilisateur AOrigine) {
        TypeNetGroupeUtilisateursAvant_8_0_4 g;
        g.Ident = AIdent;
        g.Nom = ANom;
        g.Autorisations = AOrigine == OCGU_Admin ? GA_Admin : GA_Modif;
        g.OrigineCreation = AOrigine;
        return g;
    };
    for (const auto& [version, attendue] : {std::pair{TypeVersion{4, 5}, OCGU_Utilisateur},
                                            std::pair{TypeVersion{5, 0, 1}, OCGU_Admin}}) {
        TBaseFichierUTI b(version);
        auto f = Section<TypeNetGroupeUtilisateursAvant_8_0_4>(
            {groupe(1, u"Administrateurs", OCGU_Admin), groupe(2, u"CPE", OCGU_CPE)});
        auto* groupes = b.Net(u"GroupeUtilisateurs");
        groupes->LireEntete(f.get(), {});
        EXPECT_EQ(groupes->LireDonnees(f.get(), {}), nullptr);
        TypeGroupeUtilisateurs g;
        b.Base->GroupeUtilisateurs->LireExistant(
            b.Base->GroupeUtilisateurs->GetNumeroDeNom(u"Administrateurs"), g);
        EXPECT_EQ(g.OrigineCreation, attendue) << Utf16VersUtf8(version.EnChaine(u"."));
        EXPECT_TRUE(g.Synchronise);
        b.Base->GroupeUtilisateurs->LireExistant(b.Base->GroupeUtilisateurs->GetNumeroDeNom(u"CPE"),
                                                 g);
        EXPECT_EQ(g.OrigineCreation, OCGU_CPE);
    }
}

// A 3.9 file of product 4: the single rights array of a consultation group
// was the KLX client's, the form's KLX array is not kept, and the group
// connects with KLX only.
TEST(NetTableUtilisateurLecteurs, Form3GroupsOfProduct4HoldTheirRightsForKlx) {
    TBaseFichierUTI b({3, 9});
    b.Moteur->SetProduitEcrivain(4);
    TypeNetGroupeUtilisateursAvant_4_0_0 consultants;
    consultants.Ident = 2;
    consultants.Nom = u"Consultants";
    consultants.Autorisations = GA_Consult;
    consultants.Droits = {1, 2, 3};
    consultants.DroitsKLX = {9};
    auto f = Section<TypeNetGroupeUtilisateursAvant_4_0_0>({consultants});
    auto* groupes = b.Net(u"GroupeUtilisateurs");
    groupes->LireEntete(f.get(), {});
    EXPECT_EQ(groupes->LireDonnees(f.get(), {}), nullptr);
    TypeGroupeUtilisateurs g;
    b.Base->GroupeUtilisateurs->LireExistant(
        b.Base->GroupeUtilisateurs->GetNumeroDeNom(u"Consultants"), g);
    EXPECT_EQ(g.Droits[GCM_KLX], (Octets{1, 2, 3}));
    EXPECT_TRUE(g.Droits[GCM_ROREVAREDAZ].empty());
    EXPECT_TRUE(g.ConnexionAutorisee[GCM_KLX]);
    EXPECT_FALSE(g.ConnexionAutorisee[GCM_ROREVAREDAZ]);
}

// A 3.5 file read by the school-management product's French distribution:
// a modification group named as a built-in group in other capitals of A to
// Z takes that group's origin; a capital accented letter is another name.
// Read by another product, the names say nothing.
TEST(NetTableUtilisateurLecteurs, Form3GroupsTakeTheOriginOfTheirSchoolName) {
    for (const auto& [produit, infirmerie] :
         {std::pair{PZX_CARNELIS, OCGU_Infirmerie}, std::pair{PZX_OV, OCGU_Utilisateur}}) {
        SCOPED_TRACE(int(produit));
        std::unique_ptr<TBaseXiUTI> base(CreerBaseXi<TBaseXiUTI>(5, nullptr, nullptr, 2));
        RefPtr<TNetBaseUTI> moteur(Creer<TNetBaseUTI>(
            5, base.get(), RefPtr<IPersonnalisationNetBase>(Creer<TPersonnalisationUTI>()),
            RefPtr<IInfosApplicationNetBase>(Creer<TApplicationLisant>(produit, FRANCE))));
        moteur->DefinirVersionEtProduits(3, 0, 0);
        moteur->SetFabriqueNetTables(FabriqueNetTablesUTI());
        moteur->SetVersion({3, 5, 0, 0}, true);
        moteur->SetProduitEcrivain(3);
        std::vector<TypeNetGroupeUtilisateursAvant_4_0_0> lus(2);
        lus[0].Ident = 1;
        lus[0].Nom = u"iNFIRMIER(E)";
        lus[1].Ident = 2;
        lus[1].Nom = u"MÉDECINS";
        for (auto& g : lus) g.Autorisations = GA_Modif;
        auto f = Section(lus);
        auto* groupes =
            dynamic_cast<TNetXiBaseUtilisateurs*>(moteur->NetTable(u"GroupeUtilisateurs"));
        ASSERT_NE(groupes, nullptr);
        groupes->LireEntete(f.get(), {});
        EXPECT_EQ(groupes->LireDonnees(f.get(), {}), nullptr);
        TypeGroupeUtilisateurs g;
        base->GroupeUtilisateurs->LireExistant(base->GroupeUtilisateurs->GetNumeroDeNom(lus[0].Nom),
                                               g);
        EXPECT_EQ(g.OrigineCreation, infirmerie);
        base->GroupeUtilisateurs->LireExistant(base->GroupeUtilisateurs->GetNumeroDeNom(lus[1].Nom),
                                               g);
        EXPECT_EQ(g.OrigineCreation, OCGU_Utilisateur);
        moteur.reset();
    }
}

// A double of a service: each call's method name is noted, and the user
// created gets the number 41.
class TServiceNote : public TConcentrateurDInterface {
public:
    explicit TServiceNote(std::vector<String>& ANotes) : FNotes(ANotes) {}
    std::int32_t DistribuerAppel(std::int32_t AIndice, std::uint8_t* ATrame) override {
        if (AIndice < 3) return TConcentrateurDInterface::DistribuerAppel(AIndice, ATrame);
        TInfoMethodeServiceInvocable* m = GetDescriptionTrames()->GetMethode(AIndice);
        FNotes.push_back(m->Nom);
        for (std::int32_t i = 0; i < m->GetNombreParametres(); ++i) {
            TInfoParametreServiceInvocable* p = m->GetParametre(i);
            if (p->Nom == u"ANumeroCree")
                *static_cast<std::uint32_t*>(p->GetAdresseValeur(ATrame)) = 41;
            if (p->Nom == u"ANumeroUtilisateur")
                FNotes.push_back(
                    String(u"utilisateur ") +
                    Format(u"%d", {*static_cast<std::uint32_t*>(p->GetAdresseValeur(ATrame))}));
        }
        return m->TaillePile;
    }

private:
    std::vector<String>& FNotes;
};

// The users and assignments services of AMoteur's peer, as doubles that
// note their calls in ANotes; withdrawn when it goes.
class TServicesNotes {
public:
    TServicesNotes(TNetBase& AMoteur, std::vector<String>& ANotes)
        : FPair(AMoteur.GetInterlocuteur()) {
        for (auto [iid, type] :
             {std::pair{IServiceUtilisateur::IID, TypeInfo_IServiceUtilisateur()},
              std::pair{IServiceAffectationUtilisateur::IID,
                        TypeInfo_IServiceAffectationUtilisateur()}}) {
            RefPtr<TServiceNote> service(Creer<TServiceNote>(ANotes));
            service->GenererSouches(
                RefPtr<IInfoServiceInvocable>(Creer<TInfoServiceInvocableAuto>(type)));
            RefPtr<TProxyServiceInvocable> proxy(Creer<TProxyServiceInvocable>(iid, -1, false));
            proxy->SetService(service->GetInterfaceGeneree());
            FPair->GetListeProxies().AjouterProxy(proxy);
            FServices.push_back(service);
        }
    }
    ~TServicesNotes() { FPair->GetListeProxies().Vider(); }

private:
    RefPtr<IInterlocuteur> FPair;
    std::vector<RefPtr<TServiceNote>> FServices;
};

TEST(NetTableUtilisateurLecteurs, MigrationOperationsRunThroughTheServices) {
    TBaseFichierUTI b;
    std::vector<String> notes;
    TServicesNotes services(*b.Moteur, notes);
    TEtapesMigrationUTI& etapes = EtapesMigrationUTI(*b.Base);
    TypeOperationMigrationUTI suppression;
    suppression.Genre = TypeGenreOperationMigrationUTI::SupprimerUtilisateur;
    suppression.NumeroUtilisateur = 7;
    etapes.Ajouter(suppression);
    TypeOperationMigrationUTI creation;
    creation.Genre = TypeGenreOperationMigrationUTI::CreerUtilisateurDansGroupe;
    creation.Nom = u"Assistant d'éducation";
    creation.Login = TypeLoginChiffre::Create(u"AE");
    creation.NumeroGroupe = 3;
    etapes.Ajouter(creation);
    etapes.Executer(*b.Base);
    EXPECT_TRUE(etapes.EstVide());
    EXPECT_EQ(notes, (std::vector<String>{u"Supprimer", u"utilisateur 7", u"Creer",
                                          u"GererDesactivation", u"utilisateur 41",
                                          u"AffecterUtilisateurAuGroupe", u"utilisateur 41"}));
}

// Reading an old file asks nothing of the server, the services at hand:
// the deletion of an 8.0.8 file's user marked deleted, and the built-in
// user a 5.0 school base's surveillance group calls for, are recorded
// steps, run only when asked.
TEST(NetTableUtilisateurLecteurs, ReadingAnOldFileCallsNoService) {
    std::vector<String> notes;
    {
        TBaseFichierUTI b({8, 0, 8, 0});
        TServicesNotes services(*b.Moteur, notes);
        TypeNetUtilisateur supprime;
        supprime.Ident = 3;
        supprime.FonctionsUtilisateur = {FU_UtilisateurBase, FU_Supprime};
        supprime.Nom = u"Ancien";
        supprime.SecretAuthentification.Login.FValeurChiffree =
            TypeLoginChiffre::Create(u"ancien").FValeurChiffree;
        auto f = Section<TypeNetUtilisateur>({supprime});
        auto* utilisateurs = b.Net(u"Utilisateur");
        utilisateurs->LireEntete(f.get(), {});
        EXPECT_EQ(utilisateurs->LireDonnees(f.get(), {}), nullptr);
        EXPECT_EQ(b.Moteur->GetConvertisseurs()->TraiterPostLecture(), nullptr);
        EXPECT_EQ(notes, std::vector<String>{});
        TEtapesMigrationUTI* etapes = EtapesMigrationUTIExistantes(*b.Base);
        ASSERT_NE(etapes, nullptr);
        EXPECT_EQ(etapes->Operations().size(), 1u);
        etapes->Executer(*b.Base);
        EXPECT_EQ(notes.front(), u"Supprimer");
    }
    notes.clear();
    std::unique_ptr<TBaseXiUTI> base(CreerBaseXi<TBaseXiUTI>(5, nullptr, nullptr, 2));
    RefPtr<TNetBaseUTI> moteur(Creer<TNetBaseUTI>(
        5, base.get(), RefPtr<IPersonnalisationNetBase>(Creer<TPersonnalisationUTI>()),
        RefPtr<IInfosApplicationNetBase>(Creer<TApplicationLisant>(PZX_CARNELIS, FRANCE))));
    moteur->DefinirVersionEtProduits(3, 0, 0);
    moteur->SetFabriqueNetTables(FabriqueNetTablesUTI());
    moteur->SetVersion({5, 0}, true);
    {
        TServicesNotes services(*moteur, notes);
        TypeNetGroupeUtilisateursAvant_8_0_4 surveillants;
        surveillants.Ident = 1;
        surveillants.Nom = u"Surveillants";
        surveillants.Autorisations = GA_Modif;
        surveillants.OrigineCreation = OCGU_Surveillant;
        auto f = Section<TypeNetGroupeUtilisateursAvant_8_0_4>({surveillants});
        auto* groupes =
            dynamic_cast<TNetXiBaseUtilisateurs*>(moteur->NetTable(u"GroupeUtilisateurs"));
        ASSERT_NE(groupes, nullptr);
        groupes->LireEntete(f.get(), {});
        EXPECT_EQ(groupes->LireDonnees(f.get(), {}), nullptr);
        moteur->GetConvertisseurs()->TraiterPostLecture();
        EXPECT_EQ(notes, std::vector<String>{});
        TEtapesMigrationUTI* etapes = EtapesMigrationUTIExistantes(*base);
        ASSERT_NE(etapes, nullptr);
        EXPECT_FALSE(etapes->EstVide());
    }
    moteur.reset();
}

}  // namespace
}  // namespace vx::tests
