// The support mail: its customer data kept in the user's registry store,
// the method in force, the completeness check, the subject and the 7-bit
// HTML body, and the request sent both ways: to the loopback support API
// and, as an HTML mail, to a real SMTP server over STARTTLS, read back by a
// standard mail reader.

#include <gtest/gtest.h>

#include <QTimer>
#include <chrono>
#include <nlohmann/json.hpp>

#include "application/liens/InfosContact.h"
#include "foundation/registre/ObjRegistre.h"
#include "foundation/services/AttenteBouclePrincipale.h"
#include "mail/methodes/ImplGestionnaireMethodeEnvoiEMail.h"
#include "mail/stockage/StockageParametresInternet.h"
#include "mail/thread/ImplMethodeEnvoiEMailSmtpAsync.h"
#include "support/tests/CourrierAssistanceEssai.h"
#include "testing/LecteurCourriel.h"
#include "testing/ServeurSmtpReel.h"

namespace vx::tests {
namespace {

namespace fs = std::filesystem;

// Turns the text into UTF-8, so it compares with plain literals and reads well in a failure
// report.
std::string U8(const String& ATexte) {
    return Utf16VersUtf8(ATexte);
}

// Cuts at CR LF only and keeps the rest as a last line: "a\r\nb" gives "a" and "b", "a\r\n" gives
// "a" and an empty line, and an empty text gives one empty line. A lone line feed does not cut, so
// it stays visible inside its line.
std::vector<std::string> Lignes(const std::string& ATexte) {
    std::vector<std::string> r;
    std::size_t debut = 0;
    for (std::size_t fin; (fin = ATexte.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
        r.push_back(ATexte.substr(debut, fin - debut));
    r.push_back(ATexte.substr(debut));
    return r;
}

class CourrierAssistance : public TestCourrierAssistance {};

TEST_F(CourrierAssistance, LaClefDuRegistreSuitLeProduitLePaysEtLeMillesime) {
    // Neither a wait nor Init is needed: the key follows from the application information alone,
    // its product, country and the first number of its version.
    TCourrierAssistance fr(Information(FRANCE), FSessions, nullptr, SME_ForcerEnvoiHttp);
    EXPECT_EQ(U8(fr.ClefRegistre()),
              "Software\\Velmont\\InfoCourrierAssistance\\ORVANNE\\FR\\2024");
    TCourrierAssistance it(Information(ITALIE), FSessions, nullptr, SME_ForcerEnvoiHttp);
    EXPECT_EQ(U8(it.ClefRegistre()),
              "Software\\Velmont\\InfoCourrierAssistance\\ORVANNE\\IT\\2024");
}

TEST_F(CourrierAssistance, LesDonneesDuClientSeRetrouventALaDemandeSuivante) {
    {
        // This mail is destroyed at the end of the block, so the second one can find the values
        // nowhere but in the store.
        auto c = Courrier();
        // The blanks around the texts are there to be removed: "  1234 " must come back as "1234".
        c->SetNumeroClient(u"  1234 ");
        c->SetTypeDeVersion(u" Réseau ");
        c->SetVersionHebergee(true);
        c->SetNomEtablissement(u" Lycée Curie ");
        c->SetRneEtablissement(u"0751234A ");
        c->SetNomExpediteur(u" Anne Martin");
        c->SetTelephoneIndicatif(u"33");
        // The blanks inside a number go too: "01 23 45 67 89" is read back, and stored, as
        // "0123456789".
        c->SetTelephone(u"01 23 45 67 89");
        c->SetPortableIndicatif(u"262");
        c->SetPortable(u"0692123456");
        c->SetTelephoneDirect(false);
        // The choice is stored even though this mail is forced to the web API, which decides the
        // method used and not the one remembered.
        c->SetMethodeEnvoi(TCourrierAssistance::me_Smtp);
        c->SetNomContact(u"Paul");
        c->SetObjetDemande(u"Objet");
    }
    auto c = Courrier(SME_PermettreChoix);
    EXPECT_EQ(U8(c->InformationClient().NumeroClient), "1234");
    EXPECT_EQ(U8(c->InformationClient().TypeDeVersion), "Réseau");
    EXPECT_TRUE(c->InformationClient().VersionHebergee);
    EXPECT_EQ(U8(c->NomEtablissement()), "Lycée Curie");
    EXPECT_EQ(U8(c->RneEtablissement()), "0751234A");
    EXPECT_EQ(U8(c->NomExpediteur()), "Anne Martin");
    EXPECT_EQ(c->Telephone(), TypeTelephone(u"33", u"0123456789"));
    EXPECT_EQ(c->Portable(), TypeTelephone(u"262", u"0692123456"));
    EXPECT_FALSE(c->TelephoneDirect());
    EXPECT_EQ(c->MethodeEnvoiStockee(), TCourrierAssistance::me_Smtp);
    // Never stored.
    EXPECT_TRUE(c->NomContact().empty());
    // Contact and subject belong to a single request, so the next one starts without them.
    EXPECT_TRUE(c->ObjetDemande().empty());
    // The stored forms: texts, flags as "1" and "0", the method by name.
    ObjRegistre::TRegistre r;
    // Reads the registry directly. Going through the mail again would not notice a change of
    // format made on both the writing and the reading side.
    EXPECT_EQ(U8(r.LireUserClef(c->ClefRegistre(), u"VersionHebergee")), "1");
    EXPECT_EQ(U8(r.LireUserClef(c->ClefRegistre(), u"TelephoneDirect")), "0");
    EXPECT_EQ(U8(r.LireUserClef(c->ClefRegistre(), u"Telephone")), "0123456789");
    EXPECT_EQ(U8(r.LireUserClef(c->ClefRegistre(), u"MethodeEnvoiCourrier")), "me_Smtp");
}

TEST_F(CourrierAssistance, ValeursAbsentesOuInconnues) {
    ObjRegistre::TRegistre r;
    auto c = Courrier(SME_PermettreChoix);
    // Nothing stored: a direct line, the web API, not hosted.
    EXPECT_TRUE(c->TelephoneDirect());
    // A flag never stored falls back to its own default, and the two flags differ: direct line
    // true, hosted false.
    EXPECT_FALSE(c->InformationClient().VersionHebergee);
    EXPECT_EQ(c->MethodeEnvoiStockee(), TCourrierAssistance::me_Http);
    // None of the three values is one the mail writes itself: an unknown method name, "oui" and
    // "2" where "1" or "0" is expected. Each must give the same result as an absent value.
    r.EcrireUserClef(c->ClefRegistre(), u"MethodeEnvoiCourrier", u"pigeon");
    r.EcrireUserClef(c->ClefRegistre(), u"VersionHebergee", u"oui");
    r.EcrireUserClef(c->ClefRegistre(), u"TelephoneDirect", u"2");
    // Init runs again on the same object, so it must replace the values of the first reading.
    c->Init();
    EXPECT_EQ(c->MethodeEnvoiStockee(), TCourrierAssistance::me_Http);
    EXPECT_FALSE(c->InformationClient().VersionHebergee);
    EXPECT_TRUE(c->TelephoneDirect());
}

TEST_F(CourrierAssistance, LaMethodeEnVigueur) {
    ObjRegistre::TRegistre r;
    const String clef = Courrier()->ClefRegistre();
    // SMTP is stored on purpose: whenever the web API is answered below, the answer comes from the
    // strategy and not from the store.
    r.EcrireUserClef(clef, u"MethodeEnvoiCourrier", u"me_Smtp");
    using M = TCourrierAssistance;
    // No strategy registered: the web API.
    EXPECT_EQ(Courrier(SME_Applicative)->Strategie(), SME_ForcerEnvoiHttp);
    EXPECT_EQ(Courrier(SME_Applicative)->GetMethodeEnvoi(), M::me_Http);
    // The console's strategy: the web API whatever is stored.
    InscrireStrategieCourrierAssistanceConsole();
    EXPECT_EQ(Courrier(SME_Applicative)->GetMethodeEnvoi(), M::me_Http);
    // The console's strategy has to leave before another one is registered under the same
    // identifier.
    TSingletonDictionnaireExtensions::SupprimerExtension(
        ICalculateurStrategieApplicativeMethodeEnvoiCA::IID);
    // A strategy that always answers "the user chooses", which lets the stored SMTP through at
    // last.
    const RefPtr<ICalculateurStrategieApplicativeMethodeEnvoiCA> choix(
        Creer<TCalculateurStrategieApplicativeMethodeEnvoiCAStatique>(SME_PermettreChoix));
    TSingletonDictionnaireExtensions::AjouterExtensions(
        {ICalculateurStrategieApplicativeMethodeEnvoiCA::IID}, choix.get());
    EXPECT_EQ(Courrier(SME_Applicative)->GetMethodeEnvoi(), M::me_Smtp);
    // The dictionary serves the whole process: a strategy left in it would decide for the tests
    // that follow.
    TSingletonDictionnaireExtensions::SupprimerExtension(
        ICalculateurStrategieApplicativeMethodeEnvoiCA::IID);

    // The user's choice: as stored; the web API without an address is SMTP.
    r.EcrireUserClef(clef, u"MethodeEnvoiCourrier", u"me_Http");
    EXPECT_EQ(Courrier(SME_PermettreChoix)->GetMethodeEnvoi(), M::me_Http);
    // Empties the settings, and with them the API's address, while the stored choice is still the
    // web API.
    DefinirParametresServicesAssistance({});
    EXPECT_EQ(Courrier(SME_PermettreChoix)->GetMethodeEnvoi(), M::me_Smtp);
    // The replacement by SMTP belongs to the user's choice; when the web API is forced, the method
    // stays the same without an address.
    EXPECT_EQ(Courrier(SME_ForcerEnvoiHttp)->GetMethodeEnvoi(), M::me_Http);
}

TEST_F(CourrierAssistance, LeDossierDeTravailNaitVideEtPartAvecLeCourrier) {
    // Declared outside the block, so the path can still be examined once the mail is gone.
    fs::path dossier;
    {
        auto c = Courrier();
        dossier = fs::path(U8(c->RepertoireTemp()));
        EXPECT_EQ(dossier.parent_path().filename(), "SAV");
        EXPECT_TRUE(fs::is_directory(dossier));
        // A file left inside makes the folder non-empty, so its removal has to include its
        // contents.
        std::ofstream(dossier / "reste.zip") << "x";
    }
    EXPECT_FALSE(fs::exists(dossier));
    fs::create_directories(dossier);
    // Imitates the remains of an earlier run. The next mail must take the same path and empty it;
    // with another path this file would still be there and the last check would fail.
    std::ofstream(dossier / "ancien.zip") << "x";
    auto c = Courrier();
    EXPECT_TRUE(fs::is_empty(dossier));
}

TEST_F(CourrierAssistance, LeContactEtLExpediteurParDefaut) {
    // Removes any e-mail settings store, so the mail is initialised without one.
    TSingletonDictionnaireExtensions::SupprimerExtension(IStockageParametresInternet::IID);
    auto c = Courrier();
    const TypeInfosVelmont infos = GetInfosContact(FRANCE);
    EXPECT_EQ(c->EMailContact(), infos.AdresseMailSAV[PZX_OV]);
    // Both options are set before the second Init, which works out the recipient again and now
    // takes the one from the options. The fixture's destructor puts the options back.
    OptionsCommunProduits().debug = true;
    OptionsCommunProduits().CourrierAssistance.emaildestinataire = u"essai@exemple.fr";
    c->Init();
    EXPECT_EQ(U8(c->EMailContact()), "essai@exemple.fr");
}

// Each case spoils a valid request, often in several places at once, and the expected error tells
// which check comes first: database, description, sender's name, telephone, then addresses. Two
// sender addresses separated by a semicolon are accepted.
TEST_F(CourrierAssistance, LOrdreDesVerifications) {
    struct Cas {
        const char* Nom;
        std::function<void(TCourrierAssistance&)> Changer;
        TypeErreurConformiteInfos Attendu;
    };
    // The path of a file that is never created, for the cases that need a missing database.
    const String absente = Utf8VersUtf16((FDossier / "absente.xyz").string());
    const std::vector<Cas> cas = {
        {"complet", [](TCourrierAssistance&) {}, TECIAucun},
        {"portable seul",
         [](TCourrierAssistance& C) {
             // One of the two numbers is enough: a mobile makes up for the missing telephone.
             C.SetTelephone(u"");
             C.SetPortable(u"0612345678");
         },
         TECIAucun},
        {"base absente et tout vide",
         [&](TCourrierAssistance& C) {
             // Three faults together, with the database reported, so it is checked before the
             // description and the name.
             C.FNomBase = absente;
             C.SetDescription(u"");
             C.SetNomExpediteur(u"");
         },
         TECIBase},
        {"base en memoire",
         [&](TCourrierAssistance& C) {
             C.FNomBase = absente;
             // With the database sent from memory, the missing file no longer matters.
             C.FEnvoiBaseMemoire = true;
         },
         TECIAucun},
        {"sans base demandee",
         [&](TCourrierAssistance& C) {
             C.FNomBase = absente;
             // When no database is to be sent, its file is not required either.
             C.FAvecBase = false;
         },
         TECIAucun},
        {"description blanche puis nom vide",
         [](TCourrierAssistance& C) {
             // Blanks and line ends count as an empty description, which is reported before the
             // missing name.
             C.SetDescription(u" \r\n ");
             C.SetNomExpediteur(u"");
         },
         TECIDescription},
        {"nom vide puis aucun telephone",
         [](TCourrierAssistance& C) {
             C.SetNomExpediteur(u"  ");
             C.SetTelephone(u"");
         },
         TECINomExpediteur},
        {"aucun telephone puis adresse vide",
         [](TCourrierAssistance& C) {
             // Both numbers must be empty for this error, since either one is sufficient; the
             // empty address comes later in the order.
             C.SetTelephone(u"");
             C.SetPortable(u"");
             C.SetAdresseExpediteur(u"");
         },
         TECITelephone},
        {"expediteur vide", [](TCourrierAssistance& C) { C.SetAdresseExpediteur(u""); }, TECIEmail},
        {"expediteur mal forme", [](TCourrierAssistance& C) { C.SetAdresseExpediteur(u"anne@"); },
         TECIEmail},
        {"contact mal forme",
         [](TCourrierAssistance& C) { C.SetEMailContact(u"support.exemple.fr"); }, TECIEmail},
        {"deux expediteurs",
         [](TCourrierAssistance& C) { C.SetAdresseExpediteur(u"a@ecole.fr; b@ecole.fr"); },
         TECIAucun},
    };
    for (const Cas& k : cas) {
        auto c = Courrier();
        // A fresh and complete mail for each case, so the only faults are those Changer
        // introduces.
        Remplir(*c);
        c->SetPortable(u"");  // stored by an earlier case
        k.Changer(*c);
        EXPECT_EQ(c->VerificationConformiteInfos(), k.Attendu) << k.Nom;
    }
}

TEST_F(CourrierAssistance, LObjetDuCourrier) {
    auto c = Courrier();
    c->SetNumeroClient(u"1234");
    // Without a type of version the subject names the customer: "Client : 1234".
    EXPECT_EQ(U8(c->GetSujet()), "ORVANNE - Client : 1234 - SAV");
    // A subject made of blanks counts as none, and no trailing " - " is added.
    c->SetObjetDemande(u"  ");
    EXPECT_EQ(U8(c->GetSujet()), "ORVANNE - Client : 1234 - SAV");
    // The type of version takes the customer number's place, and the request's subject follows
    // without its blanks: "ORVANNE - TypeDeVersion - SAV - objet".
    c->SetTypeDeVersion(u"TypeDeVersion");
    c->SetObjetDemande(u" objet ");
    EXPECT_EQ(U8(c->GetSujet()), "ORVANNE - TypeDeVersion - SAV - objet");
}

TEST_F(CourrierAssistance, LeCorpsLigneALigne) {
    auto c = Courrier();
    Remplir(*c);
    // Shows up twice in the body: as "True" in the "heberge" meta, and as "(Hébergé)" after the
    // customer number.
    c->SetVersionHebergee(true);
    c->SetNomEtablissement(u"Lycée Curie");
    c->SetRneEtablissement(u"0751234A");
    // No country code is given for the mobile, so it is written "06 12 34 56 78", whereas the
    // telephone with code 33 becomes "(+  33) 01 23 45 67 89".
    c->SetPortable(u"0612345678");
    c->SetNomContact(u"Paul");
    c->SetObjetDemande(u"Démarrage");
    c->FVersionLogiciel = TypeVersion{2024, 1, 0, 5};
    // The line feed must become "<br>" and a line end, and the markup characters entities. The
    // double quotes stay as they are in the text, though they are escaped inside an attribute.
    c->SetDescription(u"Ligne 1\nLigne <2> & \"3\"");
    const std::vector<std::string> attendu = {
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">",
        "<html>",
        "  <head>",
        "    <meta http-equiv=\"Content-Type\"",
        "          content=\"text/html; charset=us-ascii\">",
        "<meta name=\"ref_client\" content=\"1234\">",
        "<meta name=\"rne\" content=\"0751234A\">",
        "<meta name=\"etablissement\" content=\"Lyc&eacute;e Curie\">",
        "<meta name=\"heberge\" content=\"True\">",
        "<meta name=\"logiciel_version\" content=\"2024.1.0.5\">",
        "<meta name=\"plateforme\" content=\"64bit\">",
        "<meta name=\"gamme\" content=\"ORVANNE\">",
        "<meta name=\"pays_distribution\" content=\"FR\">",
        "<meta name=\"langue_logiciel\" content=\"fr-FR\">",
        "    <title>ORVANNE - Client : 1234 - SAV - D&eacute;marrage</title>",
        "  </head>",
        "  <body>",
        "<table>",
        "   <tr>",
        "      <td>Contact :</td>",
        "      <td><b>Paul</b></td>",
        "   </tr>",
        "</table>",
        "<br>",
        "<table>",
        "   <tr>",
        "      <td>R&eacute;f&eacute;rence client :</td>",
        "      <td><b>1234 (H&eacute;berg&eacute;)</b></td>",
        "   </tr>",
        "   <tr>",
        "      <td>RNE :</td>",
        "      <td><b>0751234A</b></td>",
        "   </tr>",
        "   <tr>",
        "      <td>&Eacute;tablissement :</td>",
        "      <td><b>Lyc&eacute;e Curie</b></td>",
        "   </tr>",
        "   <tr>",
        "      <td>Exp&eacute;diteur :</td>",
        "      <td><b>Anne Martin</b></td>",
        "   </tr>",
        "   <tr>",
        "      <td>Ligne directe :</td>",
        "      <td><b>(+  33) 01 23 45 67 89</b></td>",
        "   </tr>",
        "   <tr>",
        "      <td>Portable :</td>",
        "      <td><b>06 12 34 56 78</b></td>",
        "   </tr>",
        "</table>",
        "<br><br>",
        "<p><b>" + U8(Information()->GetLibelle()) + "</b></p>",
        "<table>",
        "   <tr>",
        "      <td>Version du logiciel :</td>",
        "      <td><b>2024.1.0.5</b></td>",
        "   </tr>",
        "</table>",
        "<br><br>",
        "<p>Description du probl&egrave;me :</p>",
        "<p><b>Ligne 1<br>",
        "Ligne &lt;2&gt; &amp; \"3\"</b></p>",
        "  </body>",
        "</html>",
    };
    // Comparing the full list catches a missing, added or displaced line. The list ends with
    // "</html>" and no empty element, so the body must not end with a line end.
    EXPECT_EQ(Lignes(U8(c->GetCorpsHtml())), attendu);
}

TEST_F(CourrierAssistance, UneLigneStandardEtUnComplementDeVersion) {
    // Overrides the extra information a mail may add after the product's name; the brackets in its
    // answer must reach the page as entities.
    class TCourrierConnecte : public TCourrierAssistance {
    public:
        using TCourrierAssistance::TCourrierAssistance;
        String GetInfosComplementaires() override { return u" serveur <A> "; }
    };
    // Built directly, as Courrier makes the base class, so Init has to be called here.
    TCourrierConnecte c(Information(), FSessions, FAttente, SME_ForcerEnvoiHttp);
    c.Init();
    Remplir(c);
    // Changes the label in front of the telephone from "Ligne directe" to "Ligne standard".
    c.SetTelephoneDirect(false);
    c.SetTypeDeVersion(u"Réseau");
    const std::string corps = U8(c.GetCorpsHtml());
    EXPECT_NE(corps.find("      <td>Ligne standard :</td>\r\n"), std::string::npos) << corps;
    EXPECT_NE(corps.find("      <td><b>R&eacute;seau</b></td>"), std::string::npos) << corps;
    // The first "serveur" belongs to the body's own sentence and the second to the text returned
    // by the override.
    EXPECT_NE(corps.find("<p><b>" + U8(Information()->GetLibelle()) +
                         " ( connect&eacute; &agrave; un serveur serveur &lt;A&gt; )</b></p>"),
              std::string::npos)
        << corps;
    // No RNE, no school, no contact: their lines are left out.
    EXPECT_EQ(corps.find("name=\"rne\""), std::string::npos);
    // The row of the table must go along with the meta element, not just lose its value.
    EXPECT_EQ(corps.find("RNE :"), std::string::npos);
    EXPECT_EQ(corps.find("Contact :"), std::string::npos);
}

// A double quote, an ampersand or a bracket in a value that goes into an
// attribute must leave the element whole.
TEST_F(CourrierAssistance, LesMetaRestentBienFormees) {
    auto c = Courrier();
    Remplir(*c);
    // Holds the three kinds of character that matter, with quotes that would otherwise close the
    // attribute too early.
    c->SetNomEtablissement(u"Lycée \"Jean\" & <Cie>");
    c->SetNumeroClient(u"12\"34");
    const std::vector<std::string> lignes = Lignes(U8(c->GetCorpsHtml()));
    EXPECT_EQ(lignes[5], "<meta name=\"ref_client\" content=\"12&quot;34\">");
    EXPECT_EQ(lignes[6],
              "<meta name=\"etablissement\" content=\"Lyc&eacute;e &quot;Jean&quot; &amp; "
              "&lt;Cie&gt;\">");
}

// 998 characters without the line end is the limit the Internet message format sets for a line, so
// the HTML must respect it by itself.
TEST_F(CourrierAssistance, UneLongueDescriptionEnLignesDe998AuPlus) {
    auto c = Courrier();
    Remplir(*c);
    std::u16string description;
    // Six characters that become sixteen once written as "&eacute;&lt;mot ", hence 6400 in all:
    // the length has to be counted after the entities are written.
    for (int i = 0; i < 400; ++i) description += u"é<mot ";
    // With the accented letter in the middle this makes a word of 3001 characters without a blank,
    // which can only be cut between two characters.
    std::u16string mot(1500, u'x');
    description += mot + u"é" + mot;
    c->SetDescription(description);
    const std::string corps = U8(c->GetCorpsHtml());
    std::string recolle;
    for (const std::string& l : Lignes(corps)) {
        EXPECT_LE(l.size(), 998u);
        recolle += l + " ";
    }
    // Cut at blanks or between characters, never inside an entity.
    std::string attendu;
    for (int i = 0; i < 400; ++i) attendu += "&eacute;&lt;mot ";
    attendu += std::string(1500, 'x') + "&eacute;" + std::string(1500, 'x');
    // A cut may take the place of a blank or fall inside the long word, so line ends and blanks
    // cannot be matched one to one. Both texts are compared with all their blanks removed.
    std::string sansCoupes;
    for (char ch : recolle)
        if (ch != ' ') sansCoupes += ch;
    std::string attenduSansBlancs;
    for (char ch : attendu)
        if (ch != ' ') attenduSansBlancs += ch;
    EXPECT_NE(sansCoupes.find(attenduSansBlancs), std::string::npos);
    // Joining the lines again would hide an entity cut in two, so the body itself is searched for
    // such a cut.
    EXPECT_EQ(corps.find("&ea\r\n"), std::string::npos);
}

TEST_F(CourrierAssistance, UnCaractereSansEntiteNommeeSEcritEnNumerique) {
    auto c = Courrier();
    Remplir(*c);
    // Four cases: the narrow space U+202F has no name and becomes "&#8239;", the no-break space
    // and the euro sign have one, and the last character, two UTF-16 units, must give the single
    // number 128512 and not one per unit.
    c->SetDescription(u"Prix\u202F: 3\u00A0€ \U0001F600");
    const std::string corps = U8(c->GetCorpsHtml());
    EXPECT_NE(corps.find("<p><b>Prix&#8239;: 3&nbsp;&euro; &#128512;</b></p>"), std::string::npos)
        << corps;
    // Half of a surrogate pair is no character at all: the body is refused with an exception. The
    // unit is added through char16_t because a string literal may not name it as a character.
    c->SetDescription(std::u16string(u"seul ") + char16_t(0xD800));
    EXPECT_THROW(c->GetCorpsHtml(), Exception);
}

// ---------------------------------------------------------------------------
// Sending.

// The support API's peer receives the attachments chosen, then the mail
// whose body is the HTML above.
TEST_F(CourrierAssistance, ParLApiLesPiecesJointesPuisLeCourrier) {
    auto c = Courrier();
    Remplir(*c);
    c->SetPiecesJointes({
        RefPtr<IPieceJointeCourrierAssistance>(
            Creer<TPieceJointeEssai>(u"CaptureEcran.png", "\x89PNG octets")),
        RefPtr<IPieceJointeCourrierAssistance>(
            Creer<TPieceJointeEssai>(u"NonCochee.txt", "a", true, false)),
        RefPtr<IPieceJointeCourrierAssistance>(
            Creer<TPieceJointeEssai>(u"Indisponible.txt", "b", false, true)),
    });
    // Kept apart from the list above because its failure has to be switched on before it joins the
    // mail.
    auto echec = RefPtr<TPieceJointeEssai>(Creer<TPieceJointeEssai>(u"Echec.txt", "c"));
    echec->Echec = true;
    // Adds to the mail's own list, which the accessor gives by reference.
    c->PiecesJointes().push_back(echec);
    // The sending succeeds although one attachment could not be written: that one is left out, as
    // are the unselected and the unavailable ones.
    EXPECT_TRUE(c->EnvoyerMailAssistance());

    const auto requetes = FServeur.Requetes();
    // One upload and one mail. The test stops on another count, since both elements are read
    // below.
    ASSERT_EQ(requetes.size(), 2u);
    EXPECT_EQ(requetes[0].Chemin, "/assistance/v1/Upload");
    EXPECT_EQ(requetes[0].Entete("X-Upload-Content-Name"), "CaptureEcran.png");
    EXPECT_EQ(FServeur.Recu("CaptureEcran.png"), "\x89PNG octets");
    EXPECT_EQ(requetes[1].Chemin, "/assistance/v1/Mail");
    const nlohmann::json mail = nlohmann::json::parse(requetes[1].Corps);
    EXPECT_EQ(mail["ClientId"], "1234");
    EXPECT_EQ(mail["NomProduit"], "ORVANNE");
    EXPECT_EQ(mail["AdresseDestinataire"], "support@exemple.fr");
    EXPECT_EQ(mail["AdresseExpediteur"], "anne.martin@ecole.fr");
    EXPECT_EQ(mail["Sujet"], "ORVANNE - Client : 1234 - SAV");
    std::string corps = U8(c->GetCorpsHtml());
    std::string corpsLf;
    // The JSON carries the body with line feeds alone, so the carriage returns are removed before
    // comparing.
    for (char ch : corps)
        if (ch != '\r') corpsLf += ch;
    EXPECT_EQ(mail["Corps"], corpsLf);
    // The mail names the file by an identifier tied to its upload, which is why the attachments
    // have to go first.
    EXPECT_EQ(mail["PiecesJointes"],
              nlohmann::json::parse(
                  R"([{"Nom":"CaptureEcran.png","Identifiant":"id-CaptureEcran.png"}])"));
    // The result is shown, as a success.
    ASSERT_EQ(Boites->Textes.size(), 1u);
    EXPECT_EQ(U8(Boites->Textes[0]), "Votre demande a été envoyée avec succès.");
}

TEST_F(CourrierAssistance, ParLApiUnRefusEstMontreEtRendFaux) {
    // The HTTP status is a success; the refusal lies in the "Statut" of the answer, so the client
    // must read the content before it reports a result.
    FServeur.ReponseMail = {200, "application/json", R"({"Statut":2})"};
    auto c = Courrier();
    Remplir(*c);
    EXPECT_FALSE(c->EnvoyerMailAssistance());
    ASSERT_EQ(Boites->Textes.size(), 1u);
    EXPECT_NE(U8(Boites->Textes[0]).find("Votre demande n'a pas pu être envoyée."),
              std::string::npos);
}

// Keeps the SMTP settings in a public member, returned by value at each reading, so a test can
// change the port after the store is built and the next reading sees it.
class TConfigEnMemoire : public Implements<TObjetInterfacable, IStrategieConfigSmtp> {
public:
    TypeConfigSmtp Lire() override { return Config; }
    void Ecrire(const TypeConfigSmtp& AConfig) override { Config = AConfig; }
    TypeConfigSmtp Config = kConfigSmtpParDefaut;
};

class TComptesEnMemoire : public Implements<TObjetInterfacable, IStrategieComptesExpediteur> {
public:
    TypeComptesExpediteur Lire() override { return Comptes; }
    void Ecrire(const TypeComptesExpediteur& AComptes) override { Comptes = AComptes; }
    TypeComptesExpediteur Comptes = kComptesExpediteurParDefaut;
};

// Answers as told; a validation first applies Modifier.
class TEditeurNote : public Implements<TObjetInterfacable, IEditeurParametresEMails> {
public:
    // Stands for the user in front of the settings window: counts the openings and answers
    // Valider, where false means the window was cancelled.
    bool Editer(TypeParametresSmtp& AParametres, IGestionnaireMethodeEnvoiEMail*, std::uint8_t,
                TCustomTraceur*, IInterface*) override {
        ++Ouvertures;
        // Modifier is tested as well because calling an empty std::function throws; a validation
        // without it changes nothing.
        if (Valider && Modifier) Modifier(AParametres);
        return Valider;
    }
    bool EstDisponible() override { return true; }
    int Ouvertures = 0;
    bool Valider = false;
    std::function<void(TypeParametresSmtp&)> Modifier;
};

// The e-mail settings store of the process, over memory, sending through
// the asynchronous SMTP method to the real server of the test.
class CourrierAssistanceSmtp : public TestCourrierAssistance {
protected:
    CourrierAssistanceSmtp() {
        TServeurSmtpReel::Options options;
        options.Mode = "starttls";
        options.Certificat = FPki.Serveur;
        // The one recipient the server turns away, used by the test of a refused address.
        options.Refuses = {"refuse@exemple.fr"};
        FSmtp = std::make_unique<TServeurSmtpReel>(VX_SERVEUR_SMTP_ESSAI, options);
        Config->Config.NomServeur = u"127.0.0.1";
        // The server's port is known once it runs, so the configuration is completed after its
        // start.
        Config->Config.PortTcpServeur = FSmtp->Port();
        Config->Config.SansChiffrement = false;
        Config->Config.Confirmes = true;
        Config->Config.AvecAuthentification = true;
        Config->Config.Identifiant = TypeLoginChiffre::Create(u"login");
        Config->Config.MotDePasse = TypeMotDePasseChiffre::Create(u"pwd");
        Config->Config.InitialiserValeursChiffrees();
        TypeInfoExpediteurSmtp info = kInfoExpediteurSmtpParDefaut;
        info.NomEtAdresse = TypeNomEtAdresseEMail::Create(u"Anne Martin", u"anne.martin@ecole.fr");
        info.Confirmes = true;
        info.EnvoyerSurLeServeur = false;
        Comptes->Comptes.AjouterInfoExpediteur(info);
        // Sending through the application's server is switched off here as well as on the account,
        // so that mails go straight to the test's SMTP server.
        Comptes->Comptes.EnvoyerSurLeServeur = false;

        auto gestionnaire = RefPtr<TGestionnaireMethodeEnvoiEMail>(
            Creer<TGestionnaireMethodeEnvoiEMail>(RefPtr<IInstanciateurConvertisseurEMail>(
                                                      Creer<TInstanciateurConvertisseurStandard>()),
                                                  nullptr));
        // The single sending method registered. It waits through FAttente, which keeps the Qt
        // events handled while a worker talks to the server.
        gestionnaire->AjouterConstructeur(
            RefPtr<IConstructeurMethodeEnvoiEMail>(Creer<TConstructeurMethodeSmtpAsync>(FAttente)));
        FStockage = RefPtr<TStockageParametresInternet>(Creer<TStockageParametresInternet>(
            kStockageFichier, kOptionSansEnvoiParLeServeur, nullptr, nullptr, nullptr, nullptr));
        // The settings, accounts and editor stay reachable as members, so a test can alter them
        // while the store is in use.
        FStockage->SetStrategieConfigSmtp(Config.get());
        FStockage->SetStrategieComptesExpediteur(Comptes.get());
        FStockage->SetEditeurParametresEMails(Editeur.get());
        FStockage->SetGestionnaireMethodeEnvoiEMail(gestionnaire.get());
        TSingletonDictionnaireExtensions::AjouterExtensions(
            {IStockageParametresInternet::IID},
            static_cast<IStockageParametresInternet*>(FStockage.get()));
        // The user's stored choice is SMTP.
        ObjRegistre::TRegistre().EcrireUserClef(Courrier()->ClefRegistre(), u"MethodeEnvoiCourrier",
                                                u"me_Smtp");
    }
    // Unregisters the store while FStockage still holds it, before the members and then the base
    // fixture are destroyed.
    ~CourrierAssistanceSmtp() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IStockageParametresInternet::IID);
    }

    // The server's log also holds other entries; those with "donnees" carry a message received. An
    // empty result therefore means that nothing was delivered.
    std::vector<std::string> Livraisons() const {
        std::vector<std::string> r;
        for (const std::string& l : FSmtp->Journal())
            if (l.find("\"donnees\"") != std::string::npos) r.push_back(l);
        return r;
    }

    // Held by pointer so that a test can put another server, with other options, in its place.
    std::unique_ptr<TServeurSmtpReel> FSmtp;
    RefPtr<TConfigEnMemoire> Config{Creer<TConfigEnMemoire>()};
    RefPtr<TComptesEnMemoire> Comptes{Creer<TComptesEnMemoire>()};
    RefPtr<TEditeurNote> Editeur{Creer<TEditeurNote>()};
    RefPtr<TStockageParametresInternet> FStockage;
};

TEST_F(CourrierAssistanceSmtp, LeCourrierArriveAvecSesEntetesEtSesPiecesJointes) {
    auto c = Courrier(SME_PermettreChoix);
    // Stops here if the method is not SMTP, as the mail would leave by the API and the checks
    // below would mean nothing.
    ASSERT_EQ(c->GetMethodeEnvoi(), TCourrierAssistance::me_Smtp);
    // The sender comes from the e-mail settings.
    EXPECT_EQ(U8(c->AdresseExpediteur()), "anne.martin@ecole.fr");
    // Comes after the check of the sender, because Remplir writes the same address and would hide
    // where it came from.
    Remplir(*c);
    c->SetDescription(u"Écran figé <après> la mise à jour");
    // The picture's length, 10, is given explicitly because its bytes include a zero, at which a
    // plain literal would stop.
    c->SetPiecesJointes({
        RefPtr<IPieceJointeCourrierAssistance>(Creer<TPieceJointeEssai>(
            u"CaptureEcran.png", std::string("\x89PNG\r\n\x1a\n\0\1", 10))),
        RefPtr<IPieceJointeCourrierAssistance>(
            Creer<TPieceJointeEssai>(u"NonCochee.txt", "a", true, false)),
    });
    ASSERT_TRUE(c->VerifierConnectionInternet());
    EXPECT_TRUE(c->EnvoyerMailAssistance());
    const std::vector<std::string> livraisons = Livraisons();
    ASSERT_EQ(livraisons.size(), 1u);
    const nlohmann::json livraison = nlohmann::json::parse(livraisons[0]);
    EXPECT_EQ(livraison["a"], nlohmann::json::array({"support@exemple.fr"}));
    // The message as the server received it is decoded by an independent reader, so an error
    // shared by the writing and reading code of the program cannot go unnoticed.
    const nlohmann::json lu = nlohmann::json::parse(
        LireCourriels(VX_LECTEUR_COURRIEL, {livraison["donnees"].get<std::string>()})[0]);
    std::map<std::string, std::string> entetes;
    // A header that is missing reads as an empty text below and fails its comparison without
    // stopping the test.
    for (const auto& e : lu["entetes"]) entetes[e[0]] = e[1];
    EXPECT_EQ(entetes["X-NClient"], "1234");
    EXPECT_EQ(entetes["X-Gamme"], "ORVANNE");
    EXPECT_EQ(entetes["X-PaysDistribution"], "FR");
    EXPECT_EQ(entetes["X-LangueLogiciel"], "fr-FR");
    EXPECT_EQ(entetes["Subject"], "ORVANNE - Client : 1234 - SAV");
    // The limit holds for the complete message as transmitted, attachment included, not just for
    // the HTML.
    EXPECT_LE(lu["ligne_max"].get<int>(), 998);
    EXPECT_NE(
        lu["html"].get<std::string>().find(
            "<p><b>&Eacute;cran fig&eacute; &lt;apr&egrave;s&gt; la mise &agrave; jour</b></p>"),
        std::string::npos)
        << lu["html"];
    ASSERT_EQ(lu["pieces"].size(), 1u);
    EXPECT_EQ(lu["pieces"][0]["nom"], "CaptureEcran.png");
    // The same ten bytes in hexadecimal: the CR LF pair, the single line feed and the zero must
    // all arrive unchanged.
    EXPECT_EQ(lu["pieces"][0]["hexa"], "89504e470d0a1a0a0001");
    ASSERT_EQ(Boites->Textes.size(), 1u);
    // The icon bit tells an error from a success, whatever the wording of the box.
    EXPECT_EQ(Boites->Styles[0] & MB_ICONSTOP, 0u) << U8(Boites->Textes[0]);
}

TEST_F(CourrierAssistanceSmtp, UnServeurQuiRefuseOuvreLEditeur) {
    // The server is somewhere else: the check fails, the editor opens.
    Config->Config.PortTcpServeur = 1;
    auto c = Courrier(SME_PermettreChoix);
    Remplir(*c);
    // The user cancels: the check must give up after one opening instead of trying again.
    Editeur->Valider = false;
    EXPECT_FALSE(c->VerifierConnectionInternet());
    EXPECT_EQ(Editeur->Ouvertures, 1);
    ASSERT_EQ(Messages->Textes.size(), 1u);
    const std::string texte = Messages->Textes[0];
    // Finding the text at position 0 means that it begins with it. The reason in parentheses
    // depends on the system, so only the beginning and the end are compared.
    EXPECT_EQ(texte.rfind("La connexion avec le serveur SMTP a échoué (", 0), 0u) << texte;
    const std::string fin = ").\r\nVeuillez compléter vos paramètres de connexion.";
    // Protects the next line, where an unsigned subtraction would wrap round on a shorter text.
    ASSERT_GE(texte.size(), fin.size());
    EXPECT_EQ(texte.substr(texte.size() - fin.size()), fin) << texte;

    // Completed in the editor: the server is reached at the second try.
    Messages->Textes.clear();
    Editeur->Valider = true;
    // Corrects the port as the user would in the editor; the configuration still holds port 1 when
    // the check starts.
    Editeur->Modifier = [this](TypeParametresSmtp& P) {
        P.ConfigSmtp.PortTcpServeur = FSmtp->Port();
    };
    EXPECT_TRUE(c->VerifierConnectionInternet());
    // One opening for the cancelled check and one for this check: after the correction the second
    // try succeeds and asks nothing more.
    EXPECT_EQ(Editeur->Ouvertures, 2);
    EXPECT_EQ(Messages->Textes.size(), 1u);
    // A test sends nothing.
    EXPECT_TRUE(Livraisons().empty());
}

// A server slow to answer EHLO: the check waits for it on a worker while
// the windows' events keep being handled, and a second check asked in the
// meantime (another click on "Envoyer") finds the first under way.
TEST_F(CourrierAssistanceSmtp, UnServeurLentLaisseLesFenetresRepondre) {
    TServeurSmtpReel::Options options;
    options.Mode = "starttls";
    options.Certificat = FPki.Serveur;
    // One second before the answer to EHLO, long enough for timer ticks to be counted during the
    // check.
    options.DelaiEhlo = 1.0;
    // The new server is started before the old one is destroyed, so its port differs and the next
    // line has to copy it.
    FSmtp = std::make_unique<TServeurSmtpReel>(VX_SERVEUR_SMTP_ESSAI, options);
    Config->Config.PortTcpServeur = FSmtp->Port();
    auto c = Courrier(SME_PermettreChoix);
    Remplir(*c);
    int tops = 0;
    int secondes = 0;
    // Starts true, so the expectation of false is met only if the second check really ran and
    // answered.
    bool secondeReponse = true;
    QTimer minuterie;
    minuterie.setInterval(20);
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
        // The fifth tick falls about 100 ms after the start, well inside the server's delay. The
        // equality makes the second check happen once, though the ticks go on.
        if (++tops == 5) {
            ++secondes;
            secondeReponse = c->VerifierConnectionInternet();
        }
    });
    // Started before the check, which holds this thread: the ticks can arrive only if the check
    // lets the Qt events through.
    minuterie.start();
    const auto debut = std::chrono::steady_clock::now();
    EXPECT_TRUE(c->VerifierConnectionInternet());
    const auto duree = std::chrono::steady_clock::now() - debut;
    minuterie.stop();
    // The answer did wait for the server.
    EXPECT_GE(duree, std::chrono::milliseconds(900));
    // A tick every 20 ms gives about fifty in a second; ten are enough to show that events were
    // handled, even on a loaded machine.
    EXPECT_GE(tops, 10);
    EXPECT_EQ(secondes, 1);
    // The second check gives up at once because the first is under way; it shows no message and
    // opens no editor, as the next two lines confirm.
    EXPECT_FALSE(secondeReponse);
    EXPECT_EQ(Editeur->Ouvertures, 0);
    EXPECT_TRUE(Messages->Textes.empty());
    // Once over, a check runs again.
    Config->Config.PortTcpServeur = 1;
    // An unreachable port makes the new check visible: the editor opens, which it would not do if
    // the first check were still considered under way.
    Editeur->Valider = false;
    EXPECT_FALSE(c->VerifierConnectionInternet());
    EXPECT_EQ(Editeur->Ouvertures, 1);
}

TEST_F(CourrierAssistanceSmtp, UnDestinataireRefuseRendFaux) {
    auto c = Courrier(SME_PermettreChoix);
    Remplir(*c);
    // This address is in the server's list of refused recipients, so the connection succeeds and
    // the failure comes at the sending.
    c->SetEMailContact(u"refuse@exemple.fr");
    EXPECT_FALSE(c->EnvoyerMailAssistance());
    ASSERT_EQ(Boites->Textes.size(), 1u);
    // The same bit as in the successful delivery, this time set: the refusal must be shown as an
    // error.
    EXPECT_NE(Boites->Styles[0] & MB_ICONSTOP, 0u);
    EXPECT_TRUE(Livraisons().empty());
}

}  // namespace
}  // namespace vx::tests
