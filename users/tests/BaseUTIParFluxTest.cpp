// A users database written to a stream and read back: every table keeps
// its articles and their references, the file forms write the same bytes
// again, and the servers' state travels after the base.

#include <gtest/gtest.h>

#include "testing/DossierTemporaire.h"
#include "users/fichier/EtatsServeursUTI.h"
#include "users/tests/OutilsNetTablesUTI.h"
#include "users/tests/OutilsTablesUTI.h"

namespace vx::tests {
namespace {

class BaseUTIParFlux : public TestTablesUTI {};

// A base with an article in each table the file forms write.
struct TBaseRemplie : TBaseFichierUTI {
    explicit TBaseRemplie(const std::filesystem::path& AChemin) {
        Nouvelle(AChemin);
        Donnees = CreerServeurDonnees(u"Principal");
        TypeServeurDonnees sd;
        Base->ServeurDonnees->LireExistant(Donnees, sd);
        sd.NomPublie = u"Lycée";
        sd.ParametresPublication.PortTcpEcoute = 8080;
        sd.ParametresPublication.AdressesIPLocale = {u"10.1.2.3"};
        sd.ParametresPublication.DateDerniereUtilisation = 45123.75;
        Base->ServeurDonnees->ModifierArticleCS(Donnees, sd);
        Secondaire = CreerServeurSecondaire(Donnees, u"Web");

        TypeUtilisateurServeurDonnees uds;
        Base->UtilisateurServeurDonnees->RemplirValeursParDefaut(uds);
        uds.Nom = u"Service";
        uds.NumeroServeurDonnees = Donnees;
        Base->UtilisateurServeurDonnees->CreerArticleCS(uds);

        Famille = CreerFamille(u"Lettres");
        TypeSousFamilleBU sf;
        Base->SousFamilleBU->RemplirValeursParDefaut(sf);
        sf.Nom = u"Langues";
        sf.NumeroFamille = Famille;
        SousFamille = Base->SousFamilleBU->CreerArticleCS(sf);

        TypePaysBU pays;
        Base->PaysBU->RemplirValeursParDefaut(pays);
        pays.Code = u"FR";
        pays.Nom = u"France";
        pays.Nationalite = u"Française";
        Base->PaysBU->CreerArticleCS(pays);
        TypeRegionBU region;
        Base->RegionBU->RemplirValeursParDefaut(region);
        region.Nom = u"Île-de-France";
        Base->RegionBU->CreerArticleCS(region);
        TypeVilleBU ville;
        Base->VilleBU->RemplirValeursParDefaut(ville);
        ville.Nom = u"Évry";
        Base->VilleBU->CreerArticleCS(ville);
        TypeModeleServeurDonnees modele;
        Base->ModeleServeurDonnees->RemplirValeursParDefaut(modele);
        modele.NomModeleServeurDonnees = u"Collège";
        Base->ModeleServeurDonnees->CreerArticleCS(modele);

        TypeNotificationApplicativeCP n;
        Base->NotificationApplicative->RemplirValeursParDefaut(n);
        n.GenreNotifApp = GNotifApp_Sondage;
        n.Titre = Base->NotificationApplicative->ChiffrerChaine(u"Sondage");
        n.Message = Base->NotificationApplicative->ChiffrerChaine(u"Votre avis");
        Base->NotificationApplicative->CreerArticleCS(n);

        TypeCompteExpediteur compte;
        Base->CompteExpediteur->RemplirValeursParDefaut(compte);
        compte.Nom = TypeLoginChiffre::Create(u"Vie scolaire");
        compte.Adresse = Base->CompteExpediteur->ChiffrerChaine(u"vs@exemple.invalid");
        Compte = Base->CompteExpediteur->CreerArticleCS(compte);
        TypeInformationsExpediteur infos;
        Base->InformationsExpediteur->RemplirValeursParDefaut(infos);
        infos.NumeroCompteExpediteur = Compte;
        infos.NumeroServeurDonnees = Donnees;
        infos.AdresseReponse = Base->InformationsExpediteur->ChiffrerChaine(u"r@exemple.invalid");
        Base->InformationsExpediteur->CreerArticleCS(infos);
    }

    // The base and the servers' state, as a users database travels.
    Possede<TBinaryFormatter> Ecrire() {
        auto f = FormateurMemoire();
        EXPECT_EQ(Moteur->GetFichier()->Ecrire(f.get(), 0, 0.0, true, false, false, nullptr, false),
                  nullptr);
        EcrireEtatsServeurs(Moteur.get(), f.get());
        return f;
    }

    std::uint32_t Donnees = 0, Secondaire = 0, Famille = 0, SousFamille = 0, Compte = 0;
};

std::vector<std::int32_t> NombresArticles(const TBaseXiUTI& ABase) {
    std::vector<std::int32_t> r;
    for (std::int32_t i = 0; i < ABase.GetNombreTables(); ++i)
        r.push_back(ABase.GetTableParRang(i)->GetNombreArticles());
    return r;
}

// The bytes from the first section on ("PARAM").
std::vector<std::uint8_t> Sections(const std::vector<std::uint8_t>& AOctets) {
    const std::string marque("PARAM");
    auto debut = std::search(AOctets.begin(), AOctets.end(), marque.begin(), marque.end());
    EXPECT_NE(debut, AOctets.end());
    return {debut, AOctets.end()};
}

TEST_F(BaseUTIParFlux, UneBaseEcriteSeRelitTableParTable) {
    TDossierTemporaire dossier;
    TBaseRemplie ecrivain(dossier / "base.profils");
    TypeServeurDonnees etat;
    ecrivain.Base->ServeurDonnees->LireExistant(ecrivain.Donnees, etat);
    etat.Etat = ES_EnService;
    ecrivain.Base->ServeurDonnees->ModifierArticleCS(ecrivain.Donnees, etat);
    ecrivain.Regles().ReInitialiserParDefaut();
    ecrivain.Regles().SetTailleMinMotDePasse(14);
    auto flux = ecrivain.Ecrire();
    const std::vector<std::uint8_t> octets = OctetsEcrits(*flux);
    flux->GetFlux()->SetPosition(0);

    TBaseFichierUTI lecteur;
    RefPtr<IResultat> r;
    lecteur.Moteur->LireBaseDepuisStream(r, flux.get(), nullptr, nullptr, 0x3, {}, nullptr);
    EXPECT_EQ(Messages(r), std::vector<std::string>{});
    LireEtatsServeurs(lecteur.Moteur.get(), flux.get());
    EXPECT_EQ(flux->GetFlux()->GetPosition(), flux->GetFlux()->GetSize());

    EXPECT_EQ(NombresArticles(*lecteur.Base), NombresArticles(*ecrivain.Base));
    EXPECT_EQ(lecteur.Regles().GetTailleMinMotDePasse(), 14);
    const TXiServeurDonnees& serveurs = *lecteur.Base->ServeurDonnees;
    const std::uint32_t donnees = serveurs.GetNumeroDeNomSysteme(u"Principal");
    ASSERT_NE(donnees, 0u);
    const TypeServeurDonnees* sd = serveurs.Contenu(donnees);
    EXPECT_EQ(Utf16VersUtf8(sd->NomPublie), "Lycée");
    EXPECT_EQ(sd->ParametresPublication.PortTcpEcoute, 8080);
    EXPECT_EQ(sd->ParametresPublication.DateDerniereUtilisation, 45123.75);
    EXPECT_EQ(sd->Etat, ES_EnService);
    const std::uint32_t secondaire = lecteur.Base->ServeurSecondaire->GetNumerosArticles().at(0);
    EXPECT_EQ(lecteur.Base->ServeurSecondaire->Contenu(secondaire)->NumeroServeurDonnees, donnees);
    const std::uint32_t sousFamille = lecteur.Base->SousFamilleBU->GetNumerosArticles().at(0);
    EXPECT_EQ(lecteur.Base->SousFamilleBU->Contenu(sousFamille)->NumeroFamille,
              lecteur.Base->FamilleBU->GetNumeroDIdent(
                  ecrivain.Ident(ecrivain.Base->FamilleBU, ecrivain.Famille)));
    const std::uint32_t infos = lecteur.Base->InformationsExpediteur->GetNumerosArticles().at(0);
    const TypeInformationsExpediteur* i = lecteur.Base->InformationsExpediteur->Contenu(infos);
    EXPECT_EQ(
        Utf16VersUtf8(lecteur.Base->InformationsExpediteur->DechiffrerChaine(i->AdresseReponse)),
        "r@exemple.invalid");
    EXPECT_NE(i->NumeroCompteExpediteur, 0u);

    // Written again, the base gives the same bytes.
    auto encore = FormateurMemoire();
    ASSERT_EQ(lecteur.Moteur->GetFichier()->Ecrire(encore.get(), 0, 0.0, true, false, false,
                                                   nullptr, false),
              nullptr);
    EcrireEtatsServeurs(lecteur.Moteur.get(), encore.get());
    // The sections: the header holds each base's own secret.
    EXPECT_EQ(Sections(OctetsEcrits(*encore)), Sections(octets));
    EXPECT_GT(Sections(octets).size(), 1000u);
}

TEST_F(BaseUTIParFlux, LesUtilisateursDeServeursSontChiffres) {
    TDossierTemporaire dossier;
    TBaseRemplie ecrivain(dossier / "base.profils");
    auto flux = ecrivain.Ecrire();
    const std::vector<std::uint8_t> octets = OctetsEcrits(*flux);
    // Their name never appears in clear; the data server's does.
    const auto contient = [&](const std::string& ATexte) {
        return std::search(octets.begin(), octets.end(), ATexte.begin(), ATexte.end()) !=
               octets.end();
    };
    EXPECT_TRUE(contient("Principal"));
    EXPECT_FALSE(contient("Service"));
}

}  // namespace
}  // namespace vx::tests
