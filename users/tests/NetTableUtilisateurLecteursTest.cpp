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

// A users section of the oldest form holding AUtilisateurs, ready to read.
Possede<TBinaryFormatter> SectionForme3(
    const std::vector<TypeNetUtilisateurAvant_3_0_1>& AUtilisateurs) {
    auto f = FormateurMemoire();
    f->WriteCardinal(static_cast<std::uint32_t>(AUtilisateurs.size()));
    f->WriteInteger(static_cast<std::int32_t>(AUtilisateurs.size()));
    RefPtr<ISerialisateurParametre> s = CustomNetTable::CreerSerialisateurEnregistrement(
        TypeInfoDe<TypeNetUtilisateurAvant_3_0_1>());
    TConteneurParametre* c = s->CreerConteneur(u"essai");
    for (const auto& u : AUtilisateurs) {
        f->WriteCardinal(kMarqueurArticleEcrit);
        *static_cast<TypeNetUtilisateurAvant_3_0_1*>(c->GetAdresseValeur()) = u;
        s->SerialiserValeur(c, f.get(), TypeClasseFormatSerialisation{}, false);
    }
    s->LibererConteneur(c, true);
    f->GetFlux()->SetPosition(0);
    return f;
}

// A section of a 3.0 file: the SSO user is dropped without error, the
// standard one kept with its functions.
TEST(NetTableUtilisateurLecteurs, SectionOfAnOldFileDropsOldKindsSilently) {
    TBaseFichierUTI b({3, 0, 0, 0});
    auto* utilisateurs = b.Net(u"Utilisateur");
    auto f = SectionForme3(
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
    auto f = SectionForme3({u});
    utilisateurs->LireEntete(f.get(), {});
    AttendreErreur<EConvertError>([&] { utilisateurs->LireDonnees(f.get(), {}); },
                                  u"Valeur héxadécimale incorrecte");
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

TEST(NetTableUtilisateurLecteurs, MigrationOperationsRunThroughTheServices) {
    TBaseFichierUTI b;
    std::vector<String> notes;
    const RefPtr<IInterlocuteur>& pair = b.Moteur->GetInterlocuteur();
    std::vector<RefPtr<TServiceNote>> services;
    for (auto [iid, type] : {std::pair{IServiceUtilisateur::IID, TypeInfo_IServiceUtilisateur()},
                             std::pair{IServiceAffectationUtilisateur::IID,
                                       TypeInfo_IServiceAffectationUtilisateur()}}) {
        RefPtr<TServiceNote> service(Creer<TServiceNote>(notes));
        service->GenererSouches(
            RefPtr<IInfoServiceInvocable>(Creer<TInfoServiceInvocableAuto>(type)));
        RefPtr<TProxyServiceInvocable> proxy(Creer<TProxyServiceInvocable>(iid, -1, false));
        proxy->SetService(service->GetInterfaceGeneree());
        pair->GetListeProxies().AjouterProxy(proxy);
        services.push_back(service);
    }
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
    pair->GetListeProxies().Vider();
}

}  // namespace
}  // namespace vx::tests
