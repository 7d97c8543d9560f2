// The file forms of the other tables: references chosen by a kind, the
// sender of a sender information, the older notifications, enciphered
// values passed on as stored.

#include <gtest/gtest.h>

#include "users/fichier/NetTablesAutres.h"
#include "users/tests/OutilsNetTablesUTI.h"
#include "users/tests/OutilsTablesUTI.h"

namespace vx::tests {
namespace {

class NetTablesAutres : public TestTablesUTI {
protected:
    NetTablesAutres() {
        Famille = b.CreerFamille(u"Lettres");
        TypeSousFamilleBU sf;
        b.Base->SousFamilleBU->RemplirValeursParDefaut(sf);
        sf.Nom = u"Langues";
        sf.NumeroFamille = Famille;
        SousFamille = b.Base->SousFamilleBU->CreerArticleCS(sf);
        Utilisateurs = {b.CreerUtilisateur(u"anne"), b.CreerUtilisateur(u"bruno")};
        Groupe = b.CreerGroupe(u"Professeurs");
    }
    TypeRelationFamilleBU LireRelation(std::uint8_t AGenre, std::uint32_t AIdentElement,
                                       RefPtr<IResultat>& AErreur) {
        auto* relations = b.Net<TNetRelationFamilleBU>(u"RELATIONFAMILLEBU");
        EXPECT_NE(relations, nullptr);
        const TypeNetRelationFamilleBU f{8, AGenre, AIdentElement,
                                         b.Ident(b.Base->FamilleBU, Famille),
                                         b.Ident(b.Base->SousFamilleBU, SousFamille)};
        TypeRelationFamilleBU r{};
        relations->ConvertirDepuisFichier(AErreur, f, r);
        return r;
    }
    std::uint32_t IdentUtilisateur(std::size_t ARang) {
        return b.Ident(b.Base->Utilisateur, Utilisateurs[ARang]);
    }

    TBaseFichierUTI b;
    std::uint32_t Famille = 0, SousFamille = 0, Groupe = 0;
    std::vector<std::uint32_t> Utilisateurs;
};

TEST_F(NetTablesAutres, LElementDUneRelationSelonSonGenre) {
    const std::uint32_t identGroupe = b.Ident(b.Base->GroupeUtilisateurs, Groupe);
    RefPtr<IResultat> r;
    TypeRelationFamilleBU relation = LireRelation(GFBU_GroupeUtilisateurs, identGroupe, r);
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(relation.NumeroElement, Groupe);
    EXPECT_EQ(relation.NumeroFamille, Famille);
    EXPECT_EQ(relation.NumeroSousFamille, SousFamille);

    // A user's ident is looked up among the users, not the groups.
    relation = LireRelation(GFBU_Utilisateur, IdentUtilisateur(1), r);
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(relation.NumeroElement, Utilisateurs[1]);
    // An ident the groups do not have is not looked up elsewhere.
    r = nullptr;
    relation = LireRelation(GFBU_GroupeUtilisateurs, identGroupe + 1, r);
    EXPECT_EQ(relation.NumeroElement, 0u);
    EXPECT_EQ(Messages(r),
              (std::vector<std::string>{"Erreur conversion désérialisation TXiRelationFamilleBU",
                                        "Article inexistant TXiGroupeUtilisateurs - IDENT = " +
                                            std::to_string(identGroupe + 1)}));
}

TEST_F(NetTablesAutres, UnGenreInconnuGardeLaRelationSansElement) {
    RefPtr<IResultat> r;
    const TypeRelationFamilleBU relation = LireRelation(5, IdentUtilisateur(0), r);
    EXPECT_EQ(relation.NumeroElement, 0u);
    EXPECT_EQ(relation.NumeroFamille, Famille);
    EXPECT_EQ(relation.NumeroSousFamille, SousFamille);
    EXPECT_EQ(Messages(r),
              (std::vector<std::string>{"Erreur conversion désérialisation RELATIONFAMILLEBU "
                                        "(TNetRelationFamilleBU)",
                                        "Article FamilleBU inexistant pour le genre"}));

    // Written back: no element, the same text.
    auto* relations = b.Net<TNetRelationFamilleBU>(u"RELATIONFAMILLEBU");
    TypeNetRelationFamilleBU f;
    RefPtr<IResultat> e;
    relations->ConvertirVersFichier(e, relation, f);
    EXPECT_EQ(f.GenreElement, 5);
    EXPECT_EQ(f.IdentElement, 0u);
    EXPECT_EQ(Messages(e),
              (std::vector<std::string>{"Erreur conversion sérialisation "
                                        "RELATIONFAMILLEBU",
                                        "Article FamilleBU inexistant pour le genre"}));
}

TEST_F(NetTablesAutres, LExpediteurSelonSonGenreEtFacultatif) {
    TypeUtilisateurServeurDonnees uds;
    b.Base->UtilisateurServeurDonnees->RemplirValeursParDefaut(uds);
    uds.Nom = u"Service";
    uds.NumeroServeurDonnees = b.CreerServeurDonnees(u"A");
    const std::uint32_t numeroUds = b.Base->UtilisateurServeurDonnees->CreerArticleCS(uds);
    const std::uint32_t identUds = b.Ident(b.Base->UtilisateurServeurDonnees, numeroUds);
    TypeCompteExpediteur compte;
    b.Base->CompteExpediteur->RemplirValeursParDefaut(compte);
    compte.Adresse = b.Base->CompteExpediteur->ChiffrerChaine(u"envoi@exemple.invalid");
    const std::uint32_t numeroCompte = b.Base->CompteExpediteur->CreerArticleCS(compte);
    auto* infos = b.Net<TNetInformationsExpediteur>(u"InformationsExpediteur");
    ASSERT_NE(infos, nullptr);

    TypeNetInformationsExpediteur f;
    f.Ident = 2;
    f.IdentCompteExpediteur = b.Ident(b.Base->CompteExpediteur, numeroCompte);
    f.IdentServeurDonnees = b.Ident(b.Base->ServeurDonnees, uds.NumeroServeurDonnees);
    f.GenreUtilisateur = GU_ServeurDonnees;
    f.IdentUtilisateur = identUds;
    f.Utilise = true;
    TypeInformationsExpediteur i{};
    RefPtr<IResultat> r;
    infos->ConvertirDepuisFichier(r, f, i);
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(i.NumeroUtilisateur, numeroUds);
    EXPECT_EQ(i.NumeroCompteExpediteur, numeroCompte);
    EXPECT_TRUE(i.Utilise);

    // An ident of the users only is not a user of a data server.
    f.IdentUtilisateur = IdentUtilisateur(1);
    ASSERT_EQ(b.Base->UtilisateurServeurDonnees->GetNumeroDIdent(f.IdentUtilisateur), 0u);
    infos->ConvertirDepuisFichier(r, f, i);
    EXPECT_EQ(i.NumeroUtilisateur, 0u);
    EXPECT_EQ(Messages(r).back(), "Article inexistant TXiUtilisateurServeurDonnees - IDENT = " +
                                      std::to_string(f.IdentUtilisateur));
    f.GenreUtilisateur = GU_BaseUti;
    r = nullptr;
    infos->ConvertirDepuisFichier(r, f, i);
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(i.NumeroUtilisateur, Utilisateurs[1]);

    // A sender information of no user is no error, read or written.
    f.IdentUtilisateur = 0;
    infos->ConvertirDepuisFichier(r, f, i);
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(i.NumeroUtilisateur, 0u);
    TypeNetInformationsExpediteur ecrit;
    infos->ConvertirVersFichier(r, i, ecrit);
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(ecrit.IdentUtilisateur, 0u);
    EXPECT_EQ(ecrit.IdentCompteExpediteur, f.IdentCompteExpediteur);

    // A kind of no table: no user, whatever the ident.
    i.GenreUtilisateur = static_cast<TypeGenreUtilisateur>(7);
    i.NumeroUtilisateur = Utilisateurs[0];
    infos->ConvertirVersFichier(r, i, ecrit);
    EXPECT_EQ(ecrit.IdentUtilisateur, 0u);
    EXPECT_EQ(ecrit.GenreUtilisateur, 7);
}

TEST_F(NetTablesAutres, LesValeursChiffreesPassentTellesQuelles) {
    auto* sources = b.Net<TNetIdSourceIdentifiant>(u"IdSourceIdentifiant");
    auto* comptes = b.Net<TNetCompteExpediteur>(u"CompteExpediteur");
    ASSERT_NE(sources, nullptr);
    ASSERT_NE(comptes, nullptr);
    TypeNetIdSourceIdentifiant source;
    source.Ident = 4;
    source.IdentUtilisateur = IdentUtilisateur(0);
    source.SourceIdentifiant = SI_Cas;
    source.Identifiant.FValeurChiffree = {0x10, 0x20, 0x30, 0x40, 0x50};
    source.Identifiant.FModeComparaison = 0x0003;
    TypeIdSourceIdentifiant memoire{};
    RefPtr<IResultat> r;
    sources->ConvertirDepuisFichier(r, source, memoire);
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(memoire.NumeroUtilisateur, Utilisateurs[0]);
    TypeNetIdSourceIdentifiant ecrit;
    sources->ConvertirVersFichier(r, memoire, ecrit);
    EXPECT_EQ(ecrit.Identifiant.FValeurChiffree, source.Identifiant.FValeurChiffree);
    EXPECT_EQ(ecrit.Identifiant.FModeComparaison, source.Identifiant.FModeComparaison);
    EXPECT_EQ(ecrit.SourceIdentifiant, SI_Cas);

    TypeCompteExpediteur compte{};
    compte.Ident = 6;
    compte.Nom = TypeLoginChiffre::Create(u"Secrétariat");
    compte.Adresse = b.Base->CompteExpediteur->ChiffrerChaine(u"secretariat@exemple.invalid");
    compte.EstPartage = true;
    TypeNetCompteExpediteur f;
    comptes->ConvertirVersFichier(r, compte, f);
    TypeCompteExpediteur relu{};
    comptes->ConvertirDepuisFichier(r, f, relu);
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(relu.Nom.FValeurChiffree, compte.Nom.FValeurChiffree);
    EXPECT_EQ(relu.Nom.FModeComparaison, compte.Nom.FModeComparaison);
    EXPECT_EQ(Utf16VersUtf8(b.Base->CompteExpediteur->DechiffrerChaine(relu.Adresse)),
              "secretariat@exemple.invalid");
    EXPECT_TRUE(relu.EstPartage);
}

TEST_F(NetTablesAutres, LesNotificationsAvant806SeLisentCommeLesCourantes) {
    TBaseFichierUTI ancienne({8, 0, 5});
    auto* lecteur =
        ancienne.Net<TNetNotificationApplicativeUTIAvant_8_0_6>(u"NOTIFICATIONAPPLICATIVE");
    auto* courante = b.Net<TNetNotificationApplicativeUTI>(u"NOTIFICATIONAPPLICATIVE");
    ASSERT_NE(lecteur, nullptr);
    ASSERT_NE(courante, nullptr);
    TypeNotificationApplicativeCP n{};
    n.Ident = 12;
    n.GenreNotifApp = GNotifApp_Securite;
    n.Titre = b.Base->NotificationApplicative->ChiffrerChaine(u"Mise à jour");
    n.Message = b.Base->NotificationApplicative->ChiffrerChaine(u"Redémarrage ce soir");
    n.DateCreation = 45000.5;
    n.DateExpiration = 45010.25;
    TypeNetNotificationApplicative f;
    RefPtr<IResultat> r;
    courante->ConvertirVersFichier(r, n, f);
    TypeNetNotificationApplicativeAvant_8_0_6 ancien;
    static_cast<TypeNetNotificationApplicative&>(ancien) = f;
    TypeNotificationApplicativeCP parCourante{}, parLecteur{};
    courante->ConvertirDepuisFichier(r, f, parCourante);
    lecteur->ConvertirDepuisFichier(r, ancien, parLecteur);
    EXPECT_EQ(r, nullptr);
    for (const TypeNotificationApplicativeCP* lu : {&parCourante, &parLecteur}) {
        EXPECT_EQ(lu->Ident, 12u);
        EXPECT_EQ(lu->GenreNotifApp, GNotifApp_Securite);
        EXPECT_EQ(lu->DateCreation, 45000.5);
        EXPECT_EQ(lu->DateExpiration, 45010.25);
        EXPECT_EQ(Utf16VersUtf8(b.Base->NotificationApplicative->DechiffrerChaine(lu->Message)),
                  "Redémarrage ce soir");
    }
}

TEST_F(NetTablesAutres, UnContexteDUnGenreSansTable) {
    auto* contextes =
        b.Net<TNetContexteNotificationApplicative>(u"CONTEXTENOTIFICATIONAPPLICATIVE");
    ASSERT_NE(contextes, nullptr);
    TypeNotificationApplicativeCP n{};
    b.Base->NotificationApplicative->RemplirValeursParDefaut(n);
    const std::uint32_t notification = b.Base->NotificationApplicative->CreerArticleCS(n);
    TypeNetContexteNotificationApplicative f;
    f.Ident = 3;
    f.IdentNotificationApplicative = b.Ident(b.Base->NotificationApplicative, notification);
    f.GenreContexte = GContexteNotif_Utilisateur;
    f.IdentContexte = IdentUtilisateur(0);
    f.Info = {1, 2, 3};
    TypeContexteNotificationApplicative c{};
    RefPtr<IResultat> r;
    contextes->ConvertirDepuisFichier(r, f, c);
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(c.NumeroContexte, Utilisateurs[0]);
    EXPECT_EQ(c.NumeroNotificationApplicative, notification);
    EXPECT_EQ(c.Info, f.Info);

    f.GenreContexte = 3;
    contextes->ConvertirDepuisFichier(r, f, c);
    EXPECT_EQ(c.NumeroContexte, 0u);
    EXPECT_EQ(Messages(r), (std::vector<std::string>{"Erreur conversion désérialisation "
                                                     "TXiContexteNotificationApplicative",
                                                     "Table inexistante - IDENT = " +
                                                         std::to_string(IdentUtilisateur(0))}));
}

}  // namespace
}  // namespace vx::tests
