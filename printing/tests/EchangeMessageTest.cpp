// Handing a reset PIN code over: the letter and the screen text, the PDF
// (its job name, its text read back, its mode, a long message cut between
// lines over two pages), the clipboard, the channels offered and the mail
// channel's failures. The code never reaches the operations journal.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFileDialog>
#include <QFileInfo>
#include <filesystem>
#include <regex>
#include <sstream>

#include "application/commune/I_AdminJournalEvenement.h"
#include "application/identite/InformationApplication.h"
#include "foundation/text/Utf.h"
#include "mail/methodes/ImplGestionnaireMethodeEnvoiEMail.h"
#include "mail/tests/EnvoiAsynchroneEssai.h"
#include "mail/tests/EnvoiEssai.h"
#include "platform/shell/OuvertureBureau.h"
#include "printing/echange/EchangeMessage.h"
#include "printing/tests/OutilsImpression.h"
#include "printing/tests/OutilsRapport.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "testing/DossierTemporaire.h"
#include "testing/ReglagesRestaures.h"
#include "testing/ServeurSmtpReel.h"
#include "ui/drawing/tests/OutilsDessin.h"
#include "ui/forms/fichiers/DialogueSystemeFichiers.h"
#include "ui/window/pressepapiers/PressePapiers.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

typeInfoDestinataireEchange Destinataire(const char16_t* APrenom, const char16_t* ANom) {
    typeInfoDestinataireEchange d;
    d.Civilite = u"M.";
    d.Prenom = APrenom;
    d.Nom = ANom;
    d.AccepteMail = true;
    d.AdresseMail = u"eric.dupont@ecole.fr";
    return d;
}

// A management object whose answers the test sets.
class TGestionEssai : public Implements<TObjetInterfacable, IGestionEchangeMessage> {
public:
    RefPtr<IInformationApplication> GetInformationApplication() override { return {}; }
    typeInfoDestinataireEchange GetDestinataire() override { return Destinataire; }
    TypeParametresSmtp GetParametresSmtp() override { return {}; }
    bool EnvoiMailPossible() override { return Mail; }
    bool EnvoiSMSPossible() override { return SMS; }
    String GetNomDocumentImprime() override { return u"PIN"; }

    typeInfoDestinataireEchange Destinataire = vx::Destinataire(u"Éric", u"Dupont");
    bool Mail = true;
    bool SMS = true;
};

class TJournalNote : public Implements<TObjetInterfacable, IAdminJournalEvenement> {
public:
    void AjouterEvenement(const TypeCategoriesJournal&, std::int32_t,
                          const String& AMessage) override {
        Messages.push_back(Utf16VersUtf8(AMessage));
    }
    void AjouterEvenementJournal(const TypeCategoriesJournal&, std::int32_t,
                                 IEvenementJournal*) override {
        Messages.push_back("(événement)");
    }
    void SetCompleteurEvenement(ICompleteurEvenementJournal*) override {}
    void SetExtracteurJournal(IExtracteurJournalEvenement*) override {}
    String GetNomFichier() override { return {}; }
    String GetJournalXml(const TypeCategoriesJournal&, std::int32_t) override { return {}; }
    String GetExtractionJournal(const String&) override { return {}; }
    RefPtr<IDOMElement> GetJournal(const TypeCategoriesJournal&, std::int32_t) override {
        return {};
    }
    String MarquerValeur(const String& AValeur) override { return AValeur; }
    std::vector<std::string> Messages;
};

TEST(LettreCodePIN, LaLettreSuitSonFormatLeCodeEnGras) {
    const String lettre =
        LettreCodePIN(u"12<34", Destinataire(u"Éric", u"Dupont & Fils"), u"Produit <X>");
    EXPECT_EQ(
        Utf16VersUtf8(lettre),
        "<p>M. Éric Dupont &amp; Fils,</p><p><br/>Votre établissement a réinitialisé le code "
        "PIN requis lors des connexions à Produit &lt;X&gt; depuis un appareil non "
        "enregistré.</p><p>Votre nouveau code PIN est <strong>12&lt;34</strong>.</p><p>"
        "Veuillez modifier ce code PIN au plus tôt afin de renseigner une valeur seulement "
        "connue par vous.</p><p><br/>Cordialement,<br/>&nbsp;&nbsp;Votre administrateur.</p>");
    // Without title the salutation is trimmed.
    typeInfoDestinataireEchange sansTitre = Destinataire(u"Éric", u"Dupont");
    sansTitre.Civilite.clear();
    EXPECT_EQ(Utf16VersUtf8(LettreCodePIN(u"1", sansTitre, u"P")).rfind("<p>Éric Dupont,</p>", 0),
              0u);
}

TEST(LettreCodePIN, LEcranPorteLeCodeEnLectureSeuleEtLeBoutonDeCopie) {
    const std::string ecran = Utf16VersUtf8(TexteEcranCodePIN(u"4821"));
    EXPECT_EQ(ecran,
              "<div style=\"font-weight: bold;\">Le code PIN a bien été réinitialisé</div><br />"
              "<div><span style=\"margin-right: 6px;\">Code PIN : </span><input type=\"text\" "
              "value=\"4821\" readonly style=\"color: blue; font-size: 9pt; font-weight: bold;\"/>"
              "<input type=\"button\" name=\"BtnCopie\" value=\"Copier\" style=\"margin-left: "
              "3px;\"/></div><br />Copiez ce code pour le partager avec l'utilisateur concerné ou "
              "utilisez une des commandes ci-dessous afin de le communiquer.");
    const TEchangeMessageStringArray textes = TextesCanauxCodePIN(u"4821", u"<p>lettre</p>");
    EXPECT_TRUE(textes[gem_SMS].empty());
    EXPECT_EQ(textes[gem_Mail], u"<p>lettre</p>");
    EXPECT_EQ(textes[gem_Impression], u"<p>lettre</p>");
    EXPECT_EQ(textes[gem_PressePapier], u"4821");
}

TEST(EchangeMessagePIN, LeNomDuJobSuitLePrenomEtLeNomDonnes) {
    const std::tuple<const char16_t*, const char16_t*, const char*> cas[] = {
        {u"Éric", u"Dupont", "PIN_Éric_Dupont"},
        {u"", u"Dupont", "PIN_Dupont"},
        {u"Éric", u"", "PIN_Éric"},
        {u"", u"", "PIN"}};
    for (const auto& [prenom, nom, attendu] : cas) {
        RefPtr<IGestionEchangeMessage> gestion(
            Creer<TGestionEchangeMessagePIN>(Destinataire(prenom, nom), nullptr, nullptr));
        TUtilitaireEchangeMessage utilitaire(gestion, {});
        EXPECT_EQ(Utf16VersUtf8(utilitaire.NomDuJob()), attendu);
    }
}

TEST(EchangeMessagePIN, SansMagasinNiMailNiSMS) {
    RefPtr<IGestionEchangeMessage> gestion(
        Creer<TGestionEchangeMessagePIN>(Destinataire(u"a", u"b"), nullptr, nullptr));
    EXPECT_FALSE(gestion->EnvoiMailPossible());
    EXPECT_FALSE(gestion->EnvoiSMSPossible());
    EXPECT_EQ(gestion->GetNomDocumentImprime(), u"PIN");
    TUtilitaireEchangeMessage utilitaire(gestion, {});
    TEchangeMessageStringArray textes = TextesCanauxCodePIN(u"1", u"lettre");
    EXPECT_FALSE(utilitaire.MailVisible(textes));
    // Even a text for SMS shows no SMS for a PIN code.
    textes[gem_SMS] = u"sms";
    EXPECT_FALSE(utilitaire.SMSVisible(textes));
}

TEST(EchangeMessage, LesCanauxOffertsSelonLeDestinataireEtLesTextes) {
    struct TCas {
        const char* Nom;
        std::function<void(TGestionEssai&, TEchangeMessageStringArray&)> Changer;
        bool Mail, SMS, Impression;
    };
    const TCas cas[] = {
        {"tout permis",
         [](TGestionEssai& G, TEchangeMessageStringArray&) { G.Destinataire.AccepteSMS = true; },
         true, true, true},
        {"mail impossible", [](TGestionEssai& G, TEchangeMessageStringArray&) { G.Mail = false; },
         false, false, true},
        {"refuse les mails",
         [](TGestionEssai& G, TEchangeMessageStringArray&) { G.Destinataire.AccepteMail = false; },
         false, false, true},
        {"adresse inutilisable",
         [](TGestionEssai& G, TEchangeMessageStringArray&) {
             G.Destinataire.AdresseMail = u"eric.dupont";
         },
         false, false, true},
        {"sans textes",
         [](TGestionEssai& G, TEchangeMessageStringArray& T) {
             G.Destinataire.AccepteSMS = true;
             T = {};
         },
         false, false, false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        RefPtr<TGestionEssai> gestion(Creer<TGestionEssai>());
        TEchangeMessageStringArray textes{u"sms", u"mail", u"impression", u"copie"};
        c.Changer(*gestion, textes);
        TUtilitaireEchangeMessage utilitaire(RefPtr<IGestionEchangeMessage>(gestion.get()), {});
        EXPECT_EQ(utilitaire.MailVisible(textes), c.Mail);
        EXPECT_EQ(utilitaire.SMSVisible(textes), c.SMS);
        EXPECT_EQ(TUtilitaireEchangeMessage::ImpressionVisible(textes), c.Impression);
    }
}

TEST(EchangeMessage, LaCopieMetExactementLeCodeDansLePressePapiers) {
    RefPtr<IGestionEchangeMessage> gestion(Creer<TGestionEssai>());
    TUtilitaireEchangeMessage utilitaire(gestion, {});
    Clipboard().SetAsText(u"avant");
    const TEchangeMessageStringArray textes = TextesCanauxCodePIN(u"4821-93", u"lettre");
    EXPECT_FALSE(utilitaire.ConvertirVersPressePapier(textes[gem_PressePapier]));
    EXPECT_EQ(Utf16VersUtf8(Clipboard().AsText()), "4821-93");
    // An HTML message gives its plain text.
    EXPECT_FALSE(utilitaire.ConvertirVersPressePapier(u"<p>Code <strong>77</strong></p>"));
    EXPECT_EQ(Utf16VersUtf8(Clipboard().AsText()), "Code 77");
}

TEST(EchangeMessage, LEnvoiParMailRendUneErreurSansLever) {
    RefPtr<IGestionEchangeMessage> gestion(Creer<TGestionEssai>());
    // No application to send in the name of.
    TUtilitaireEchangeMessage sansApplication(gestion, [] { return TypeParametresEmail{}; });
    RefPtr<IResultat> r = sansApplication.EnvoyerMessageParMail(u"Objet", u"<p>x</p>");
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_FALSE(r->GetMessage().empty());
}

// A management object with an application to send in the name of.
class TGestionAvecApplication : public TGestionEssai {
public:
    RefPtr<IInformationApplication> GetInformationApplication() override {
        return RefPtr<IInformationApplication>(
            Creer<TInformationApplication>(u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion{},
                                           TypePlateforme::win64, FRANCE, 0));
    }
};

TEST(EchangeMessage, LaLettreEstEnvoyeeAuDestinataireAvecLeTitrePourObjet) {
    RefPtr<tests::TMethodeEnregistreuse> methode(Creer<tests::TMethodeEnregistreuse>());
    TypeInfoExpediteurSmtp expediteur;
    expediteur.NomEtAdresse = {u"Admin", u"admin@ecole.fr"};
    RefPtr<tests::TConvertisseurEssai> convertisseur(Creer<tests::TConvertisseurEssai>(expediteur));
    RefPtr<IGestionEchangeMessage> gestion(Creer<TGestionAvecApplication>());
    int demandes = 0;
    TUtilitaireEchangeMessage utilitaire(gestion, [&] {
        ++demandes;
        return TypeParametresEmail{methode, convertisseur, nullptr};
    });
    const RefPtr<IResultat> r =
        utilitaire.EnvoyerMessageParMail(u"Le code PIN a bien été réinitialisé", u"<p>code</p>");
    // The sending's own result comes back.
    EXPECT_EQ(r.get(), methode->Reponse.get());
    EXPECT_EQ(demandes, 1);
    ASSERT_EQ(methode->Envois.size(), 1u);
    ASSERT_EQ(methode->Envois[0].Courriers.size(), 1u);
    const TypeCourrierSmtp& courrier = methode->Envois[0].Courriers[0];
    EXPECT_EQ(courrier.AdressesDestinataires(), std::vector<String>{u"eric.dupont@ecole.fr"});
    EXPECT_EQ(courrier.Objet, u"Le code PIN a bien été réinitialisé");
    EXPECT_NE(courrier.Donnees.find(u"code"), String::npos);
}

TEST(EchangeMessage, UnEnvoiAbandonneRevientEnErreur) {
    RefPtr<IGestionEchangeMessage> gestion(Creer<TGestionAvecApplication>());
    TUtilitaireEchangeMessage utilitaire(
        gestion, []() -> TypeParametresEmail { throw EAbort(u"Paramètres non complétés"); });
    const RefPtr<IResultat> r = utilitaire.EnvoyerMessageParMail(u"Objet", u"<p>x</p>");
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_EQ(Utf16VersUtf8(r->GetMessage()), "Paramètres non complétés");
}

// End to end: the letter reaches a real SMTP server through the standard
// converter and the SMTP sending method, addressed to the recipient alone.
TEST(EchangeMessage, LaLettreArriveAuServeurSmtp) {
    tests::TServeurSmtpReel serveur(VX_SERVEUR_SMTP_ESSAI, {});
    tests::BoucleEnvoi boucle;
    const TypeParametresSmtp parametres = tests::ParametresBoucleLocale(serveur.Port());
    RefPtr<IGestionEchangeMessage> gestion(Creer<TGestionAvecApplication>());
    TUtilitaireEchangeMessage utilitaire(gestion, [&] {
        return TypeParametresEmail{
            RefPtr<IMethodeEnvoiEMail>(Creer<TMethodeSmtpAsync>(parametres, boucle.Attente)),
            RefPtr<IConvertisseurEMail>(Creer<TConvertisseurEMail>(parametres)), nullptr};
    });
    const RefPtr<IResultat> r = utilitaire.EnvoyerMessageParMail(
        u"Le code PIN a bien été réinitialisé", u"<p>Votre nouveau code PIN est 4821</p>");
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->EstErreur()) << Utf16VersUtf8(r->GetMessage());
    std::vector<std::string> livraisons;
    for (const std::string& l : serveur.Journal())
        if (l.find("\"donnees\"") != std::string::npos) livraisons.push_back(l);
    ASSERT_EQ(livraisons.size(), 1u);
    EXPECT_NE(livraisons[0].find("\"de\": \"de@exemple.fr\""), std::string::npos) << livraisons[0];
    EXPECT_NE(livraisons[0].find("\"a\": [\"eric.dupont@ecole.fr\"]"), std::string::npos)
        << livraisons[0];
}

class EchangeMessagePdfTest : public tests::TestReglagesRestaures {
protected:
    void SetUp() override {
        tests::PreparerPolices();
        FImprimantes = std::make_unique<tests::TImprimantesEssai>(std::vector<TImprimante>{}, -1);
        const std::string dossier = FDossier.Chemin().string();
        ReglerEchange(&DefinirExecuteurDialogueFichier,
                      ExecuteurDialogueFichier([dossier](QFileDialog& d) {
                          const QStringList choisis = d.selectedFiles();
                          const QString nom =
                              choisis.isEmpty() ? QString() : QFileInfo(choisis.front()).fileName();
                          d.setDirectory(QString::fromStdString(dossier));
                          d.selectFile(nom);
                          return int(QDialog::Accepted);
                      }));
        // The file is "opened" by a program that does nothing.
        ReglerEchange(
            [](const std::string& A) {
                const std::string ancien = plateforme::ProgrammeOuverture();
                plateforme::DefinirProgrammeOuverture(A);
                return ancien;
            },
            std::string("/bin/true"));
        FJournal = Creer<TJournalNote>();
        TSingletonDictionnaireExtensions::AjouterExtensions(
            {IAdminJournalEvenement::IID}, static_cast<IAdminJournalEvenement*>(FJournal.get()));
    }
    void TearDown() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IAdminJournalEvenement::IID);
    }
    fs::path Pdf(const std::string& ANom) const { return FDossier / (ANom + ".pdf"); }

    tests::TDossierTemporaire FDossier;
    tests::TBoitesInscrites FBoites;
    std::unique_ptr<tests::TImprimantesEssai> FImprimantes;
    RefPtr<TJournalNote> FJournal;
};

TEST_F(EchangeMessagePdfTest, LaLettreDuCodeEstUnPdfLisibleParSonSeulProprietaire) {
    const typeInfoDestinataireEchange d = Destinataire(u"Eric", u"Dupont");
    RefPtr<IGestionEchangeMessage> gestion(Creer<TGestionEchangeMessagePIN>(d, nullptr, nullptr));
    TUtilitaireEchangeMessage utilitaire(gestion, {});
    const String lettre = LettreCodePIN(u"482193", d, u"Produit");
    EXPECT_FALSE(utilitaire.ImprimerMessage(lettre));
    const fs::path pdf = Pdf("PIN_Eric_Dupont");
    ASSERT_TRUE(fs::exists(pdf));
    struct stat etat {};
    ASSERT_EQ(::stat(pdf.c_str(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 0777, 0600);
    const std::string texte = tests::Executer("pdftotext -layout '" + pdf.string() + "' -").Texte;
    EXPECT_NE(texte.find("Votre nouveau code PIN est 482193."), std::string::npos) << texte;
    EXPECT_NE(texte.find("Cordialement,"), std::string::npos) << texte;
    for (const std::string& message : FJournal->Messages)
        EXPECT_EQ(message.find("482193"), std::string::npos) << message;
}

TEST_F(EchangeMessagePdfTest, UnMessagePlusLongQuUnePageVaSurDeuxSansCouperDeLigne) {
    RefPtr<IGestionEchangeMessage> gestion(Creer<TGestionEssai>());
    TUtilitaireEchangeMessage utilitaire(gestion, {});
    String message;
    constexpr int kLignes = 90;
    for (int i = 1; i <= kLignes; ++i)
        message += u"<p>Ligne numéro " + Utf8VersUtf16(std::to_string(i)) + u" du message</p>";
    EXPECT_FALSE(utilitaire.ImprimerMessage(message));
    // The file name is the job name in ASCII.
    const fs::path pdf = Pdf("PIN_Eric_Dupont");
    ASSERT_TRUE(fs::exists(pdf)) << pdf;
    // The words and their boxes, page by page. A page draw also lays the
    // lines of the pages before out above its zone, clipped away: only what
    // lies within the zone (from the first line's top on) is on the sheet.
    const std::string boites = tests::Executer("pdftotext -bbox '" + pdf.string() + "' -").Texte;
    const std::regex mot(
        R"re(<word xMin="[0-9.-]+" yMin="([0-9.-]+)" xMax="[0-9.-]+" yMax="([0-9.-]+)">([^<]*)</word>)re");
    std::vector<std::vector<std::pair<double, std::string>>> pages;
    std::istringstream lignes(boites);
    for (std::string ligne; std::getline(lignes, ligne);) {
        std::smatch m;
        if (ligne.find("<page ") != std::string::npos)
            pages.emplace_back();
        else if (std::regex_search(ligne, m, mot) && !pages.empty())
            pages.back().emplace_back(std::stod(m[1]), m[3]);
    }
    ASSERT_GE(pages.size(), 2u) << boites;
    double haut = -1;
    for (const auto& [y, texte] : pages[0])
        if (texte == "Ligne") {
            haut = y;
            break;
        }
    ASSERT_GT(haut, 0);
    // Every line whole and once, in order, over the pages.
    int suivante = 1;
    std::vector<int> parPage;
    for (const auto& page : pages) {
        parPage.push_back(0);
        for (std::size_t i = 0; i + 2 < page.size(); ++i) {
            if (page[i].second != "Ligne" || page[i].first < haut - 0.5) continue;
            EXPECT_EQ(page[i + 1].second, "numéro");
            EXPECT_EQ(std::stoi(page[i + 2].second), suivante) << "page " << parPage.size();
            // The line's words stand on one baseline: it is not cut.
            EXPECT_NEAR(page[i + 2].first, page[i].first, 0.5);
            ++suivante;
            ++parPage.back();
        }
    }
    EXPECT_EQ(suivante, kLignes + 1) << boites;
    EXPECT_GT(parPage[1], 0);
}

}  // namespace
}  // namespace vx
