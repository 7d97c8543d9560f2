// The support web API client against the loopback peer of the maker's
// services: the chunks and their ranges, the cookie, the mail's JSON, the
// answers of the service and the failures of the exchange.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>

#include "foundation/services/AttenteBloquante.h"
#include "foundation/streams/MemoryStream.h"
#include "foundation/text/Utf.h"
#include "support/assistance/GestionContactAssistance.h"
#include "support/tests/ContactAssistanceEssai.h"
#include "testing/DossierTemporaire.h"

namespace vx {
namespace {

using tests::TServeurAssistanceEssai;

const std::string kUpload = "/assistance/v1/Upload";
const std::string kMail = "/assistance/v1/Mail";
constexpr const char16_t* kSucces = u"Votre demande a été envoyée avec succès.";
constexpr const char16_t* kEchec = u"Votre demande n'a pas pu être envoyée.\r\n";

std::string Motif(std::size_t ATaille) {
    std::string octets(ATaille, '\0');
    for (std::size_t i = 0; i < ATaille; ++i)
        octets[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return octets;
}

class ContactAssistance : public tests::TestServicesAssistance {
protected:
    TMailAssistance Mail() {
        TMailAssistance mail;
        mail.FExpediteur = u"client@exemple.fr";
        mail.FDestinataire = u"assistance@velmont.example";
        mail.FClientId = u"12345";
        mail.FProduit = u"Console";
        mail.FSujet = u"Sujet é";
        mail.FDescription = u"<p>ligne 1</p>\r\n<p>ligne 2</p>";
        return mail;
    }
    std::string Fichier(const std::string& ANom, const std::string& AContenu) {
        return FDossier.Ecrire(ANom, AContenu).string();
    }
    RefPtr<IResultat> Envoyer(TMailAssistance& AMail, const String& AUrl = u"") {
        TGestionContactAssistance client(FSessions, Creer<TAttenteBloquante>(), AUrl);
        return client.EnvoyerAttente(AMail);
    }
    std::vector<TServeurAssistanceEssai::Requete> Televersements() const {
        return FServeur.RequetesVers(kUpload);
    }

    tests::TDossierTemporaire FDossier;
};

// Notes what the client tells its progress indicator.
class TProgressionNotee : public Implements<TObjetInterfacable, IProgression> {
public:
    bool Interrompu() override { return false; }
    void NettoyerInterruption() override {}
    void SetTitre(const String&) override {}
    void SetTexteInfo(const String& ATexte) override { Textes.push_back(Utf16VersUtf8(ATexte)); }
    std::int32_t GetValeur() override { return Valeurs.empty() ? 0 : Valeurs.back(); }
    void SetValeur(std::int32_t AValeur) override { Valeurs.push_back(AValeur); }
    std::int32_t GetValeurMin() override { return 0; }
    void SetValeurMin(std::int32_t) override {}
    std::int32_t GetValeurMax() override { return Maximums.empty() ? 0 : Maximums.back(); }
    void SetValeurMax(std::int32_t AValeur) override { Maximums.push_back(AValeur); }
    void Avancer(std::int32_t) override {}
    TVXPatienceOptions GetOptions() override { return Options; }
    void SetOptions(TVXPatienceOptions AOptions) override { Options = AOptions; }
    bool EstAffichee() override { return true; }
    TRect GetScreenRect() override { return {}; }
    void Afficher() override {}
    void Masquer() override {}

    TVXPatienceOptions Options{VXPOInfinie, VXPOAvecInterruption};
    std::vector<std::string> Textes;
    std::vector<std::int32_t> Valeurs, Maximums;
};

TEST_F(ContactAssistance, SansPieceJointeUnSeulPostDontLeJsonSuitLOrdre) {
    TMailAssistance mail = Mail();
    const RefPtr<IResultat> r = Envoyer(mail);
    EXPECT_FALSE(r->EstErreur());
    EXPECT_EQ(r->GetMessage(), kSucces);
    const auto requetes = FServeur.Requetes();
    ASSERT_EQ(requetes.size(), 1u);
    const auto& post = requetes[0];
    EXPECT_EQ(post.Methode, "POST");
    EXPECT_EQ(post.Chemin, kMail);
    EXPECT_EQ(post.Corps,
              R"({"AdresseExpediteur":"client@exemple.fr","AdresseDestinataire":)"
              R"("assistance@velmont.example","ClientId":"12345","NomProduit":"Console",)"
              "\"Sujet\":\"Sujet \xC3\xA9\",\"Corps\":\"<p>ligne 1</p>\\n<p>ligne 2</p>\"}");
    EXPECT_EQ(post.Entete("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(post.Entete("Api-Key"), Utf16VersUtf8(tests::CleApiEssai()));
    EXPECT_EQ(post.NombreEntetes("Cookie"), 0u);
}

// The chunks of one file: their count and ranges, the bytes put together.
TEST_F(ContactAssistance, LesTronconsEtLeursPlages) {
    struct Cas {
        std::size_t Taille;
        std::vector<std::string> Plages;  // "" for a chunk without Content-Range
    };
    const Cas cas[] = {
        {10, {""}},
        {262144, {""}},
        {262145, {"bytes 0-262143/262145", "bytes 262144-262144/262145"}},
        {524288, {"bytes 0-262143/524288", "bytes 262144-524287/524288"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Taille);
        tests::TServeurAssistanceEssai serveur(FPki.Serveur);
        const std::string contenu = Motif(c.Taille);
        TMailAssistance mail = Mail();
        ASSERT_TRUE(mail.AjouterFichier(Utf8VersUtf16(Fichier("piece.bin", contenu))));
        EXPECT_EQ(mail.GetTailleTotale(), static_cast<std::int64_t>(c.Taille));
        EXPECT_FALSE(Envoyer(mail, serveur.UrlApi())->EstErreur());
        const auto puts = serveur.RequetesVers(kUpload);
        ASSERT_EQ(puts.size(), c.Plages.size());
        for (std::size_t i = 0; i < puts.size(); ++i) {
            EXPECT_EQ(puts[i].Methode, "PUT");
            EXPECT_EQ(puts[i].Entete("Content-Range"), c.Plages[i]);
            EXPECT_EQ(puts[i].NombreEntetes("Content-Range"), c.Plages[i].empty() ? 0u : 1u);
            EXPECT_EQ(puts[i].Entete("Content-Type"), "application/octet-stream");
            EXPECT_EQ(puts[i].Entete("X-Upload-Content-Name"), "piece.bin");
            EXPECT_EQ(puts[i].Entete("Api-Key"), Utf16VersUtf8(tests::CleApiEssai()));
        }
        EXPECT_EQ(serveur.Recu("piece.bin"), contenu);
        const auto posts = serveur.RequetesVers(kMail);
        ASSERT_EQ(posts.size(), 1u);
        EXPECT_NE(posts[0].Corps.find(
                      R"("PiecesJointes":[{"Nom":"piece.bin","Identifiant":"id-piece.bin"}]})"),
                  std::string::npos)
            << posts[0].Corps;
    }
}

TEST_F(ContactAssistance, LeCookieDUn206RevientSurChaqueRequeteSuivante) {
    TMailAssistance mail = Mail();
    ASSERT_TRUE(mail.AjouterFichier(Utf8VersUtf16(Fichier("a.bin", Motif(262145)))));
    ASSERT_TRUE(mail.AjouterFichier(Utf8VersUtf16(Fichier("b.bin", "court"))));
    ASSERT_FALSE(Envoyer(mail)->EstErreur());
    const auto requetes = FServeur.Requetes();
    ASSERT_EQ(requetes.size(), 4u);
    // The first chunk goes before any 206; every later request carries the
    // cookie once, the mail's post included.
    EXPECT_EQ(requetes[0].NombreEntetes("Cookie"), 0u);
    for (std::size_t i = 1; i < requetes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(requetes[i].NombreEntetes("Cookie"), 1u);
        EXPECT_EQ(requetes[i].Entete("Cookie"), "session=essai-1");
    }
    EXPECT_EQ(requetes[2].Entete("X-Upload-Content-Name"), "b.bin");
    EXPECT_EQ(requetes[3].Chemin, kMail);
}

// The mail's post as the service answers it; only a 2xx JSON "Statut" 0
// counts as sent.
TEST_F(ContactAssistance, LesReponsesDuPostDuMail) {
    struct Cas {
        TServeurAssistanceEssai::Reponse Reponse;
        bool Erreur;
        String Message;
    };
    const Cas cas[] = {
        {{200, "application/json", R"({"Statut":0})"}, false, kSucces},
        {{200, "application/json", R"({"Statut":1,"Exception":"Panne du serveur"})"},
         true,
         String(kEchec) + u"Panne du serveur"},
        {{200, "application/json", R"({"Statut":2})"},
         true,
         String(kEchec) + u"Impossible de se connecter à la base de données assistance"},
        {{200, "application/json", R"({"Statut":4,"Adresse":"x@y.fr"})"},
         true,
         String(kEchec) + u"Impossible d'envoyer le courrier à l'adresse x@y.fr"},
        {{200, "application/json", R"({"Statut":5,"Adresse":"z@y.fr"})"},
         true,
         String(kEchec) + u"Impossible d'envoyer le courrier à l'adresse z@y.fr"},
        {{500, "text/plain", "panne"},
         true,
         String(kEchec) + u"Le service d'assistance a donné une réponse inattendue (HTTP 500 "
                          u"Internal Server Error)."},
        {{200, "text/html", "<html><body>Erreur</body></html>"},
         true,
         String(kEchec) + u"Le service d'assistance a donné une réponse inattendue (HTTP 200 OK)."},
        {{500, "application/json", R"({"Statut":0})"},
         true,
         String(kEchec) + u"Le service d'assistance a donné une réponse inattendue (HTTP 500 "
                          u"Internal Server Error)."},
        {{200, "application/json", R"({"Autre":0})"},
         true,
         String(kEchec) + u"Le service d'assistance a donné une réponse inattendue (HTTP 200 OK)."},
        {{200, "application/json", R"({"Statut":9})"},
         true,
         String(kEchec) + u"Le service d'assistance a donné une réponse inattendue (HTTP 200 OK)."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Reponse.Corps);
        FServeur.ReponseMail = c.Reponse;
        TMailAssistance mail = Mail();
        const RefPtr<IResultat> r = Envoyer(mail);
        EXPECT_EQ(r->EstErreur(), c.Erreur);
        EXPECT_EQ(r->GetMessage(), c.Message);
    }
}

TEST_F(ContactAssistance, LesPiecesJointesRefuseesSontListeesTrieesEtLeMailPart) {
    FServeur.StatutsTeleversement["virus.doc"] = {
        200, "application/json", R"({"Statut":0,"UploadStatus":1,"NomInfection":"Eicar-Test"})"};
    FServeur.StatutsTeleversement["abime.txt"] = {500, "text/html", "<html>panne</html>"};
    FServeur.StatutsTeleversement["sansid.txt"] = {
        200, "application/json", R"({"Statut":0,"UploadStatus":0,"NomFichier":"sansid.txt"})"};
    FServeur.StatutsTeleversement["renomme.txt"] = {
        200, "application/json",
        R"({"Statut":0,"NomFichier":"renomme-1.txt","IdentifiantFichier":"ID-9"})"};
    TMailAssistance mail = Mail();
    for (const char* nom : {"virus.doc", "abime.txt", "sansid.txt", "renomme.txt"})
        ASSERT_TRUE(mail.AjouterFichier(Utf8VersUtf16(Fichier(nom, "contenu"))));
    const RefPtr<IResultat> r = Envoyer(mail);
    EXPECT_FALSE(r->EstErreur());
    EXPECT_EQ(r->GetMessage(), String(kSucces) +
                                   u"\r\nLes pièces jointes suivantes n'ont pas été envoyées :"
                                   u"\r\n\tabime.txt : \r\n\tvirus.doc : Eicar-Test");
    const auto posts = FServeur.RequetesVers(kMail);
    ASSERT_EQ(posts.size(), 1u);
    // Only the attachment given an identifier, under the name the service gave.
    EXPECT_NE(
        posts[0].Corps.find(R"("PiecesJointes":[{"Nom":"renomme-1.txt","Identifiant":"ID-9"}]})"),
        std::string::npos)
        << posts[0].Corps;
}

TEST_F(ContactAssistance, UneSeulePieceRefuseeEtUnFichierVide) {
    FServeur.StatutsTeleversement["refus.txt"] = {200, "application/json",
                                                  R"({"Statut":0,"UploadStatus":3})"};
    TMailAssistance mail = Mail();
    ASSERT_TRUE(mail.AjouterFichier(Utf8VersUtf16(Fichier("refus.txt", "x"))));
    ASSERT_TRUE(mail.AjouterFichier(Utf8VersUtf16(Fichier("vide.txt", ""))));
    const RefPtr<IResultat> r = Envoyer(mail);
    EXPECT_EQ(r->GetMessage(), String(kSucces) +
                                   u"\r\nLa pièce jointe suivante n'a pas été envoyée :"
                                   u"\r\n\trefus.txt : ");
    // The empty file is neither sent nor listed.
    const auto puts = Televersements();
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].Entete("X-Upload-Content-Name"), "refus.txt");
    EXPECT_EQ(FServeur.RequetesVers(kMail)[0].Corps.find("PiecesJointes"), std::string::npos);
}

TEST_F(ContactAssistance, UnFichierDePlusDe2GioSeTermineParSaDernierePlage) {
    // Eight thousand chunks: on connections kept from one to the next.
    tests::TServeurAssistanceEssai serveur(FPki.Serveur, true);
    serveur.ConserverCorps = false;
    const std::string chemin = (FDossier / "grand.bin").string();
    constexpr std::uintmax_t kTaille = 2147483649ull;  // 2 GiB + 1, sparse
    std::ofstream(chemin, std::ios::binary).close();
    std::filesystem::resize_file(chemin, kTaille);
    TMailAssistance mail = Mail();
    ASSERT_TRUE(mail.AjouterFichier(Utf8VersUtf16(chemin)));
    EXPECT_EQ(mail.GetTailleTotale(), static_cast<std::int64_t>(kTaille));
    RefPtr<TProgressionNotee> progression(Creer<TProgressionNotee>());
    TGestionContactAssistance client(FSessions, Creer<TAttenteBloquante>(), serveur.UrlApi());
    client.SetProgression(RefPtr<IProgression>(progression.get()));
    ASSERT_FALSE(client.EnvoyerAttente(mail)->EstErreur());
    // The progress counts in 32 bits: scaled, never past its maximum.
    EXPECT_EQ(progression->Maximums.back(), std::numeric_limits<std::int32_t>::max());
    EXPECT_TRUE(std::is_sorted(progression->Valeurs.begin() + 1, progression->Valeurs.end()));
    EXPECT_LT(progression->Valeurs.back(), progression->Maximums.back());
    EXPECT_GT(progression->Valeurs.back(), progression->Maximums.back() - 1000);
    const auto puts = serveur.RequetesVers(kUpload);
    ASSERT_EQ(puts.size(), 8193u);
    EXPECT_EQ(puts[8191].Entete("Content-Range"), "bytes 2147221504-2147483647/2147483649");
    EXPECT_EQ(puts.back().Entete("Content-Range"), "bytes 2147483648-2147483648/2147483649");
    EXPECT_EQ(puts.back().Taille, 1u);
    std::uintmax_t somme = 0;
    for (const auto& q : puts) somme += q.Taille;
    EXPECT_EQ(somme, kTaille);
}

// What ends a send before the mail: each leaves the remaining attachments
// and the mail unsent.
TEST_F(ContactAssistance, LesEchecsDeLEchange) {
    // A peer whose certificate no trusted authority signed.
    plateforme::DemandeCertificat demande;
    demande.Sujet = "CN=127.0.0.1";
    demande.AdressesIp = {"127.0.0.1"};
    demande.Debut = std::time(nullptr) - 3600;
    demande.Fin = std::time(nullptr) + 86400;
    tests::TServeurAssistanceEssai inconnu(plateforme::FabriquerCertificat(demande, nullptr));

    struct Cas {
        const char* Nom;
        String Url;
        std::function<void()> Preparer;
        String Detail;  // "" : any text of the HTTP layer
    };
    const Cas cas[] = {
        {"personne n'écoute", u"https://127.0.0.1:1/assistance/v1/", [] {}, u""},
        {"certificat inconnu", inconnu.UrlApi(), [] {}, u""},
        {"adresse en clair", u"http://192.0.2.1/assistance/v1/", [] {},
         u"L'adresse du service d'assistance n'est pas une adresse https : "
         u"http://192.0.2.1/assistance/v1/"},
        {"sans adresse", u"",
         [] {
             auto p = ParametresServicesAssistance();
             p.AdresseApi.clear();
             DefinirParametresServicesAssistance(p);
         },
         u"L'adresse de ce service n'est pas configurée."},
        {"sans clé", u"",
         [this] {
             auto p = ParametresServicesAssistance();
             p.AdresseApi = FServeur.UrlApi();
             p.CleApi = {};
             DefinirParametresServicesAssistance(p);
         },
         u"La clé d'accès à ce service n'est pas configurée."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        c.Preparer();
        TMailAssistance mail = Mail();
        ASSERT_TRUE(mail.AjouterFichier(Utf8VersUtf16(Fichier("a.txt", "a"))));
        ASSERT_TRUE(mail.AjouterFichier(Utf8VersUtf16(Fichier("b.txt", "b"))));
        const RefPtr<IResultat> r = Envoyer(mail, c.Url);
        EXPECT_TRUE(r->EstErreur());
        const String message = r->GetMessage();
        EXPECT_EQ(message.substr(0, String(kEchec).size()), kEchec);
        EXPECT_GT(message.size(), String(kEchec).size());
        if (!c.Detail.empty()) {
            EXPECT_EQ(message, String(kEchec) + c.Detail);
        }
    }
    EXPECT_TRUE(FServeur.Requetes().empty());
    EXPECT_TRUE(inconnu.Requetes().empty());
}

TEST_F(ContactAssistance, LAdresseDonneeLeReglageEtLOptionDuDeveloppeur) {
    EXPECT_EQ(TGestionContactAssistance(FSessions, nullptr, u"").Url(), FServeur.UrlApi());
    EXPECT_EQ(TGestionContactAssistance(FSessions, nullptr, u"https://h/api").Url(),
              u"https://h/api/");
    OptionsCommunProduits().CourrierAssistance.urltestactive = true;
    OptionsCommunProduits().CourrierAssistance.urltest = u"https://essai/assistance/v1/";
    EXPECT_EQ(TGestionContactAssistance(FSessions, nullptr, u"https://h/api/").Url(),
              u"https://essai/assistance/v1/");
}

TEST_F(ContactAssistance, LaProgressionSuitLesTroncons) {
    TMailAssistance mail = Mail();
    ASSERT_TRUE(mail.AjouterFichier(Utf8VersUtf16(Fichier("a.bin", Motif(262145)))));
    ASSERT_TRUE(mail.AjouterFichier(Utf8VersUtf16(Fichier("b.bin", "12345"))));
    RefPtr<TProgressionNotee> progression(Creer<TProgressionNotee>());
    TGestionContactAssistance client(FSessions, Creer<TAttenteBloquante>(), u"");
    client.SetProgression(RefPtr<IProgression>(progression.get()));
    ASSERT_FALSE(client.EnvoyerAttente(mail)->EstErreur());
    // Determinate from the start, its other options kept.
    EXPECT_FALSE(progression->Options.Contient(VXPOInfinie));
    EXPECT_TRUE(progression->Options.Contient(VXPOAvecInterruption));
    EXPECT_EQ(progression->Textes, (std::vector<std::string>{"Envoi de votre demande en cours",
                                                             "a.bin", "a.bin", "b.bin"}));
    EXPECT_EQ(progression->Valeurs, (std::vector<std::int32_t>{0, 0, 262144, 0}));
    EXPECT_EQ(progression->Maximums, (std::vector<std::int32_t>{262150, 262145, 262145, 5}));
}

TEST(MailAssistance, UnNomDejaPresentEstIgnoreEtUnFluxEstCopieDepuisSonDebut) {
    TMailAssistance mail;
    TMemoryStream flux;
    flux.WriteBuffer("0123456789", 10);  // left at its end
    EXPECT_TRUE(mail.AjouterFlux(u"a.txt", flux));
    flux.SetSize(3);
    EXPECT_FALSE(mail.AjouterFlux(u"a.txt", flux));
    EXPECT_EQ(mail.GetTailleTotale(), 10);
    ASSERT_EQ(mail.GetListePJ().size(), 1u);
    TStream& copie = mail.GetListePJ().at(u"a.txt")->GetFluxFichier();
    EXPECT_EQ(copie.GetSize(), 10);
    char octets[10];
    copie.ReadBuffer(octets, 10);
    EXPECT_EQ(std::string(octets, 10), "0123456789");
}

}  // namespace
}  // namespace vx
