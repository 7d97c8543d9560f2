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
    // Articles are created before those that refer to them, since each reference is the number
    // returned by an earlier creation. The round-trip test requires every table to hold at least
    // one article, so a table added to the base needs one here as well.
    explicit TBaseRemplie(const std::filesystem::path& AChemin) {
        Nouvelle(AChemin);
        Donnees = CreerServeurDonnees(u"Principal");
        TypeServeurDonnees sd;
        // The creation verb takes just a name, so the record is read whole, completed and written
        // back; the fields not set here keep their values.
        Base->ServeurDonnees->LireExistant(Donnees, sd);
        sd.NomPublie = u"Lycée";
        sd.ParametresPublication.PortTcpEcoute = 8080;
        sd.ParametresPublication.AdressesIPLocale = {u"10.1.2.3"};
        // The fraction is exact in binary (45123.75 is 180495 / 4), which lets the reading test
        // compare it with plain equality.
        sd.ParametresPublication.DateDerniereUtilisation = 45123.75;
        Base->ServeurDonnees->ModifierArticleCS(Donnees, sd);
        Secondaire = CreerServeurSecondaire(Donnees, u"Web");

        CreerArticle(Base->UtilisateurServeurDonnees, [&](auto& u) {
            // The encryption test searches the written bytes for this name and must not find it,
            // so no text stored in clear here may contain it.
            u.Nom = u"Service";
            u.NumeroServeurDonnees = Donnees;
        });

        Famille = CreerFamille(u"Lettres");
        SousFamille = CreerArticle(Base->SousFamilleBU, [&](auto& sf) {
            // The broken reference test finds the sub-family by the first occurrence of this text
            // in the bytes, so nothing written earlier may contain it.
            sf.Nom = u"Langues";
            sf.NumeroFamille = Famille;
        });

        CreerArticle(Base->PaysBU, [](auto& pays) {
            pays.Code = u"FR";
            pays.Nom = u"France";
            pays.Nationalite = u"Française";
        });
        CreerArticle(Base->RegionBU, [](auto& r) { r.Nom = u"Île-de-France"; });
        CreerArticle(Base->VilleBU, [](auto& v) { v.Nom = u"Évry"; });
        const std::uint32_t modele = CreerArticle(
            Base->ModeleServeurDonnees, [](auto& m) { m.NomModeleServeurDonnees = u"Collège"; });

        TXiNotificationApplicative* notifications = Base->NotificationApplicative;
        const std::uint32_t notification = CreerArticle(notifications, [&](auto& n) {
            n.GenreNotifApp = GNotifApp_Sondage;
            // The record receives the enciphered form, made by the table that will hold it, and
            // not the clear text.
            n.Titre = notifications->ChiffrerChaine(u"Sondage");
            n.Message = notifications->ChiffrerChaine(u"Votre avis");
        });

        Compte = CreerArticle(Base->CompteExpediteur, [&](auto& c) {
            c.Nom = TypeLoginChiffre::Create(u"Vie scolaire");
            c.Adresse = Base->CompteExpediteur->ChiffrerChaine(u"vs@exemple.invalid");
        });
        CreerArticle(Base->InformationsExpediteur, [&](auto& i) {
            i.NumeroCompteExpediteur = Compte;
            i.NumeroServeurDonnees = Donnees;
            i.AdresseReponse = Base->InformationsExpediteur->ChiffrerChaine(u"r@exemple.invalid");
        });

        // The tables that point to users and groups.
        Utilisateur = CreerUtilisateur(u"anne");
        Groupe = CreerGroupe(u"Professeurs");
        CreerArticle(Base->AffectationUtilisateur, [&](auto& a) {
            a.NumeroServeurDonnees = Donnees;
            a.NumeroUtilisateur = Utilisateur;
            a.NumeroGroupeUtilisateurs = Groupe;
            a.Synchronise = true;
        });
        CreerArticle(Base->RelationFamilleBU, [&](auto& r) {
            // The kind tells which table NumeroElement counts in: with this value it must be a
            // group number, not a user number.
            r.GenreElement = GFBU_GroupeUtilisateurs;
            r.NumeroElement = Groupe;
            r.NumeroFamille = Famille;
            r.NumeroSousFamille = SousFamille;
        });
        CreerArticle(Base->IdSourceIdentifiant, [&](auto& s) {
            s.NumeroUtilisateur = Utilisateur;
            s.SourceIdentifiant = SI_Cas;
            s.Identifiant = TypeLoginChiffre::Create(u"anne.cas");
        });
        CreerArticle(Base->SourceConnexionConnue, [&](auto& c) {
            c.NumeroUtilisateur = Utilisateur;
            c.LibelleSaisi = Base->SourceConnexionConnue->ChiffrerChaine(u"Portable");
        });
        CreerArticle(Base->ModeleAffectationUtilisateur, [&](auto& m) {
            m.NumeroModeleServeurDonnees = modele;
            m.NumeroGroupeUtilisateurs = Groupe;
            m.NumeroUtilisateur = Utilisateur;
        });
        CreerArticle(Base->CibleNotificationApplicative, [&](auto& c) {
            c.NumeroNotificationApplicative = notification;
            c.NumeroUtilisateur = Utilisateur;
        });
        CreerArticle(Base->ContexteNotificationApplicative, [&](auto& c) {
            c.NumeroNotificationApplicative = notification;
            // As for the family relation, the kind decides how NumeroContexte is understood, here
            // as a user number, and reading relies on it to find the matching user.
            c.GenreContexte = GContexteNotif_Utilisateur;
            c.NumeroContexte = Utilisateur;
            c.Info = {7, 8, 9};
        });
    }

    // The base and the servers' state, as a users database travels.
    Possede<TBinaryFormatter> Ecrire() {
        // The base goes first and the servers' states second, and a reader must take them in that
        // order. A null result from the file's Ecrire means success. Whoever reads the returned
        // stream sets it back to position 0 first.
        auto f = FormateurMemoire();
        EXPECT_EQ(Moteur->GetFichier()->Ecrire(f.get(), 0, 0.0, true, false, false, nullptr, false),
                  nullptr);
        EcrireEtatsServeurs(Moteur.get(), f.get());
        return f;
    }

    // These numbers are valid in this base. To find the same article in another base, the tests go
    // through its Ident or its system name.
    std::uint32_t Donnees = 0, Secondaire = 0, Famille = 0, SousFamille = 0, Compte = 0;
    std::uint32_t Utilisateur = 0, Groupe = 0;
};

// The counts follow the tables' ranks, so comparing two of these lists compares the bases table by
// table.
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
    // This check does not stop the function: without the marker the result is an empty vector. Two
    // empty vectors would compare equal, which is why the size check at the end of the round-trip
    // test matters.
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
    // The reset comes before the change, since resetting afterwards would put the default length
    // back in place of the 14 expected in the reader.
    ecrivain.Regles().ReInitialiserParDefaut();
    ecrivain.Regles().SetTailleMinMotDePasse(14);
    auto flux = ecrivain.Ecrire();
    // The bytes are copied now because they are compared, much later, with what the reader writes
    // in its turn.
    const std::vector<std::uint8_t> octets = OctetsEcrits(*flux);
    flux->GetFlux()->SetPosition(0);

    TBaseFichierUTI lecteur;
    RefPtr<IResultat> r;
    lecteur.Moteur->LireBaseDepuisStream(r, flux.get(), nullptr, nullptr, 0x3, {}, nullptr);
    EXPECT_EQ(Messages(r), std::vector<std::string>{});
    // The states are read from where the base's reading stopped. Ending exactly at the stream's
    // size then shows that the two readers consumed all that the two writers produced.
    LireEtatsServeurs(lecteur.Moteur.get(), flux.get());
    EXPECT_EQ(flux->GetFlux()->GetPosition(), flux->GetFlux()->GetSize());

    EXPECT_EQ(NombresArticles(*lecteur.Base), NombresArticles(*ecrivain.Base));
    // Equal counts would also hold for a table empty on both sides, so each table of the writer
    // must have at least one article for the comparison to mean something.
    for (std::int32_t t = 0; t < ecrivain.Base->GetNombreTables(); ++t)
        EXPECT_GT(ecrivain.Base->GetTableParRang(t)->GetNombreArticles(), 0)
            << Utf16VersUtf8(ecrivain.Base->GetTableParRang(t)->ClassName());
    EXPECT_EQ(lecteur.Regles().GetTailleMinMotDePasse(), 14);
    const TXiServeurDonnees& serveurs = *lecteur.Base->ServeurDonnees;
    // The server is looked up by name because its number in the reader need not be the writer's.
    // Zero means not found, and the assertion stops the test before Contenu is dereferenced.
    const std::uint32_t donnees = serveurs.GetNumeroDeNomSysteme(u"Principal");
    ASSERT_NE(donnees, 0u);
    const TypeServeurDonnees* sd = serveurs.Contenu(donnees);
    EXPECT_EQ(Utf16VersUtf8(sd->NomPublie), "Lycée");
    EXPECT_EQ(sd->ParametresPublication.PortTcpEcoute, 8080);
    EXPECT_EQ(sd->ParametresPublication.DateDerniereUtilisation, 45123.75);
    EXPECT_EQ(sd->Etat, ES_EnService);
    // The writer put one secondary server in its table, so index 0 is that one; were the table
    // empty, at() would throw and fail the test.
    const std::uint32_t secondaire = lecteur.Base->ServeurSecondaire->GetNumerosArticles().at(0);
    EXPECT_EQ(lecteur.Base->ServeurSecondaire->Contenu(secondaire)->NumeroServeurDonnees, donnees);
    const std::uint32_t sousFamille = lecteur.Base->SousFamilleBU->GetNumerosArticles().at(0);
    // The family is matched in three steps: the writer's number gives its Ident, the Ident gives
    // the reader's number, and the sub-family must point to that number.
    EXPECT_EQ(lecteur.Base->SousFamilleBU->Contenu(sousFamille)->NumeroFamille,
              lecteur.Base->FamilleBU->GetNumeroDIdent(
                  ecrivain.Ident(ecrivain.Base->FamilleBU, ecrivain.Famille)));
    const std::uint32_t infos = lecteur.Base->InformationsExpediteur->GetNumerosArticles().at(0);
    const TypeInformationsExpediteur* i = lecteur.Base->InformationsExpediteur->Contenu(infos);
    EXPECT_EQ(
        Utf16VersUtf8(lecteur.Base->InformationsExpediteur->DechiffrerChaine(i->AdresseReponse)),
        "r@exemple.invalid");
    EXPECT_NE(i->NumeroCompteExpediteur, 0u);
    const std::uint32_t utilisateur = lecteur.Base->Utilisateur->GetNumeroDIdent(
        ecrivain.Ident(ecrivain.Base->Utilisateur, ecrivain.Utilisateur));
    ASSERT_NE(utilisateur, 0u);
    const TypeAffectationUtilisateur* a = lecteur.Base->AffectationUtilisateur->Contenu(
        lecteur.Base->AffectationUtilisateur->GetNumerosArticles().at(0));
    EXPECT_EQ(a->NumeroUtilisateur, utilisateur);
    EXPECT_EQ(a->NumeroServeurDonnees, donnees);
    EXPECT_NE(a->NumeroGroupeUtilisateurs, 0u);
    const TypeContexteNotificationApplicative* c =
        lecteur.Base->ContexteNotificationApplicative->Contenu(
            lecteur.Base->ContexteNotificationApplicative->GetNumerosArticles().at(0));
    // The expected value is the user's number in the reader, so the reference must have been
    // resolved in the user table.
    EXPECT_EQ(c->NumeroContexte, utilisateur);

    // Written again, the base gives the same bytes.
    auto encore = FormateurMemoire();
    // The arguments and the order of the two parts are those of TBaseRemplie::Ecrire; the byte
    // comparison holds only if both writings are made alike.
    ASSERT_EQ(lecteur.Moteur->GetFichier()->Ecrire(encore.get(), 0, 0.0, true, false, false,
                                                   nullptr, false),
              nullptr);
    EcrireEtatsServeurs(lecteur.Moteur.get(), encore.get());
    // The sections: the header holds each base's own secret.
    EXPECT_EQ(Sections(OctetsEcrits(*encore)), Sections(octets));
    EXPECT_GT(Sections(octets).size(), 1000u);
}

// Every message of a result and of its causes, depth first.
void TousLesMessages(const RefPtr<IResultat>& AResultat, std::vector<std::string>& AMessages) {
    // A null result adds nothing, which also ends the recursion. For a result with two causes, its
    // own message comes first, then the first cause with all its descendants, then the second.
    if (!AResultat) return;
    AMessages.push_back(Utf16VersUtf8(AResultat->GetMessage()));
    for (const RefPtr<IResultat>& cause : AResultat->GetTousResultats())
        TousLesMessages(cause, AMessages);
}

// Changes one byte of a valid stream so that a sub-family refers to a family that does not exist,
// then checks that reading reports it and still keeps the article.
TEST_F(BaseUTIParFlux, UneReferenceSansArticleEstLueAvecZeroEtSignalee) {
    TDossierTemporaire dossier;
    TBaseRemplie ecrivain(dossier / "base.profils");
    std::vector<std::uint8_t> octets = OctetsEcrits(*ecrivain.Ecrire());
    // The sub-family's IdentFamille follows its name: it becomes 7.
    const std::string nom("Langues");
    auto position = std::search(octets.begin(), octets.end(), nom.begin(), nom.end());
    ASSERT_NE(position, octets.end());
    // This is an offset, not an Ident: if the name starts at byte 100, its seven letters end at
    // 106 and the reference is at 107. The next assertion confirms that the byte there is the
    // family's Ident before it is overwritten.
    const auto ident = static_cast<std::size_t>(position - octets.begin()) + nom.size();
    ASSERT_EQ(octets[ident], ecrivain.Ident(ecrivain.Base->FamilleBU, ecrivain.Famille));
    // The value must belong to no family of the writer, which has a single one, and it comes back
    // in the message expected below.
    octets[ident] = 7;
    auto flux = FormateurMemoire();
    flux->GetFlux()->WriteBuffer(octets.data(), static_cast<std::int64_t>(octets.size()));
    // Writing left the position after the last byte, so the reading would find nothing without
    // this.
    flux->GetFlux()->SetPosition(0);

    TBaseFichierUTI lecteur;
    RefPtr<IResultat> r;
    lecteur.Moteur->LireBaseDepuisStream(r, flux.get(), nullptr, nullptr, 0x3, {}, nullptr);
    std::vector<std::string> messages;
    // The expected messages may sit in nested causes, so the whole tree is flattened and each text
    // is searched for in it, whatever its depth.
    TousLesMessages(r, messages);
    const auto contient = [&](const std::string& AMessage) {
        return std::find(messages.begin(), messages.end(), AMessage) != messages.end();
    };
    EXPECT_TRUE(contient("LireArticle SOUSFAMILLEBU : Erreur de convertion"))
        << ::testing::PrintToString(messages);
    EXPECT_TRUE(contient("Erreur conversion désérialisation TXiSousFamilleBU"));
    EXPECT_TRUE(contient("Article inexistant TXiFamilleBU - IDENT = 7"));
    // The sub-family is there, with no family; the rest is read.
    ASSERT_EQ(lecteur.Base->SousFamilleBU->GetNombreArticles(), 1);
    const std::uint32_t sousFamille = lecteur.Base->SousFamilleBU->GetNumerosArticles().at(0);
    EXPECT_EQ(lecteur.Base->SousFamilleBU->Contenu(sousFamille)->NumeroFamille, 0u);
    EXPECT_EQ(Utf16VersUtf8(lecteur.Base->SousFamilleBU->Contenu(sousFamille)->Nom), "Langues");
    // The broken reference costs no article in any table, the sub-families included.
    EXPECT_EQ(NombresArticles(*lecteur.Base), NombresArticles(*ecrivain.Base));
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
    // Finding this name proves that the search does recognise clear text in the stream; without
    // it, the absence checked next would prove nothing.
    EXPECT_TRUE(contient("Principal"));
    EXPECT_FALSE(contient("Service"));
}

}  // namespace
}  // namespace vx::tests
