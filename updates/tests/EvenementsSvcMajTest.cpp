// The update service's journal events: their XML form, read back, and the
// messages built from the console's texts.

#include <gtest/gtest.h>

#include "foundation/core/Exception.h"
#include "foundation/objects/Instanciateur.h"
#include "foundation/text/Utf.h"
#include "serialisation/dom/InterfacesDOM.h"
#include "serialisation/metainfo/SingletonMetaInfo.h"
#include "serialisation/xml/SerialisationXml.h"
#include "testing/VerificationExceptions.h"
#include "updates/evenements/EvenementsSvcMaj.h"

namespace vx::essai {
namespace {

using G = GenreChampEvenement;

// Events are made in two ways: by Nouveau, empty and ready for Definir, or by Relire, from an
// element whose attributes ElementDe has set. MessageDe chains ElementDe and Relire to give the
// sentence for a set of attributes. Element stores its document in the fixture, so a test can
// serialise into the element and then read the whole text through FDocument.
class EvenementsSvcMajTest : public ::testing::Test {
protected:
    // Both Nouveau and Relire go through a lookup by class name, so without this declaration
    // neither would find an event class.
    static void SetUpTestSuite() { DeclarerEvenementsSvcMaj(); }

    // A fresh element of a new document.
    RefPtr<IDOMElement> Element() {
        // Every call starts another document, so FDocument refers to the latest element alone. A
        // test which needs the XML text must take it before asking for the next element.
        FDocument = CreerDocumentDOM();
        RefPtr<IDOMElement> e = FDocument->CreateElement(u"EVENT");
        FDocument->AppendChild(e.get());
        return e;
    }
    // The event an element holds, rebuilt through its "metainfo".
    static RefPtr<TEvenementSvcMaj> Relire(IDOMElement* AElement) {
        // "i" keeps the rebuilt object alive until the returned RefPtr has taken its own
        // reference. An object that is not a TEvenementSvcMaj comes back as a null pointer, which
        // callers test.
        RefPtr<IInterface> i = TFSSerialisationXml::DeserialiserDepuisXml(AElement);
        auto* objet = dynamic_cast<TEvenementSvcMaj*>(Supports<IEvenementJournal>(i).get());
        return RefPtr<TEvenementSvcMaj>(objet);
    }
    // An element of class AClasse with the attributes given.
    RefPtr<IDOMElement> ElementDe(const String& AClasse,
                                  std::initializer_list<std::pair<String, String>> AAttributs) {
        RefPtr<IDOMElement> e = Element();
        // The class name goes in as "metainfo", the attribute from which the reader chooses the
        // class to create. The other values are set as raw text, so a test can give the reader
        // something that is not a number.
        e->SetAttribute(u"metainfo", AClasse);
        for (const auto& [nom, valeur] : AAttributs) e->SetAttribute(nom, valeur);
        return e;
    }
    // A new event of the class, made as a reader makes it: by its name.
    static RefPtr<TEvenementSvcMaj> Nouveau(const String& AClasse) {
        RefPtr<IMetaInfo> mi = TSingletonMetaInfo::GetMetaInfoParNom(AClasse);
        auto instanciateur = Supports<IInstanciateur>(mi);
        // A name without an instantiator gives null rather than a crash, and the calling test
        // reports it with ASSERT_TRUE.
        if (!instanciateur) return nullptr;
        RefPtr<IEvenementJournal> ev =
            Supports<IEvenementJournal>(instanciateur->InstancierInterface());
        return RefPtr<TEvenementSvcMaj>(dynamic_cast<TEvenementSvcMaj*>(ev.get()));
    }
    String MessageDe(const String& AClasse,
                     std::initializer_list<std::pair<String, String>> AAttributs) {
        RefPtr<TEvenementSvcMaj> ev = Relire(ElementDe(AClasse, AAttributs).get());
        // The marker matches none of the expected sentences, so an event that could not be rebuilt
        // shows up as a plain mismatch naming the cause.
        return ev ? ev->GetMessageEvenement() : u"(not rebuilt)";
    }

    RefPtr<IDOMDocument> FDocument;
};

// Distinct values for every field, at the ends of their ranges.
void Remplir(TEvenementSvcMaj& AEvenement, int AGraine) {
    const auto& champs = AEvenement.Descripteur().Champs;
    for (std::size_t i = 0; i < champs.size(); ++i) {
        // The field's index shifted by the seed decides its value. Run with seeds 0 and 1, each
        // field meets an even and an odd k: the first integer field gets 2147483647, then
        // -2147483648.
        const int k = AGraine + static_cast<int>(i);
        switch (champs[i].Genre) {
            case G::Texte:
                // The characters <, & and " have a meaning in XML and must be escaped inside an
                // attribute; é checks the encoding. The number keeps the texts of one event apart.
                AEvenement.Definir(champs[i].Attribut, u"é<&\"" + Utf8VersUtf16(std::to_string(k)));
                break;
            case G::Entier:
                // The lowest 32-bit integer is written as a subtraction because 2147483648 does
                // not fit in an int before the minus sign is applied.
                AEvenement.Definir(champs[i].Attribut,
                                   std::int64_t{k % 2 ? -2147483647 - 1 : 2147483647});
                break;
            case G::Cardinal:
                // 4294967295 is the highest unsigned 32-bit value: a field stored or read back as
                // signed would lose it.
                AEvenement.Definir(champs[i].Attribut, std::int64_t{k % 2 ? 4294967295 : 7});
                break;
            case G::Booleen:
                AEvenement.Definir(champs[i].Attribut, std::int64_t{k % 2});
                break;
            case G::StatutRelancement:
            case G::StatutEchecArret:
                // Keeps to the values 0, 1 and 2. A field at index 1 gets 1 with seed 0 and 2 with
                // seed 1, so the two passes do not cover every status of every field.
                AEvenement.Definir(champs[i].Attribut, std::int64_t{k % 3});
                break;
        }
    }
}

String Majuscules(StringView ATexte) {
    String r(ATexte);
    // Shifts the ASCII letters a to z by 32 and leaves anything else alone, which does for class
    // names written in plain letters.
    for (auto& c : r)
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
    return r;
}

TEST_F(EvenementsSvcMajTest, ChaqueEvenementSeRelitAvecLesMemesChampsEtLeMemeMessage) {
    const auto& table = DescripteursEvenementsSvcMaj();
    // The count is fixed on purpose: adding or removing an event class means changing it here,
    // while the loop below takes in the new class by itself.
    ASSERT_EQ(table.size(), 54u);
    // Two passes, so that each field is seen with both values that Remplir chooses by parity.
    for (int graine = 0; graine < 2; ++graine)
        for (const TDescripteurEvenement& d : table) {
            SCOPED_TRACE(Utf16VersUtf8(d.Classe));
            RefPtr<TEvenementSvcMaj> ev = Nouveau(d.Classe);
            ASSERT_TRUE(ev);
            EXPECT_EQ(ev->ClassType().Nom, d.Classe);
            Remplir(*ev, graine);

            RefPtr<IDOMElement> e = Element();
            // Going through TFSSerialisationXml, and not through the event's own method, is what
            // adds the "metainfo" attribute that Relire needs.
            TFSSerialisationXml::SerialiserDansXml(e.get(),
                                                   static_cast<IEvenementJournal*>(ev.get()));
            // The name is written in capitals whatever its declared spelling.
            EXPECT_EQ(e->GetAttribute(u"metainfo"), Majuscules(d.Classe));
            for (const TChampEvenement& c : d.Champs)
                EXPECT_TRUE(e->HasAttribute(c.Attribut)) << Utf16VersUtf8(c.Attribut);

            // Through the file's text, and with the class name in another case.
            RefPtr<IDOMDocument> relu = CreerDocumentDOM();
            // The document is turned into text and parsed again, so that escaping and encoding are
            // part of the trip. Reading the same element back would not exercise them.
            relu->LoadXML(FDocument->GetXml());
            RefPtr<IDOMElement> r = relu->GetDocumentElement();
            // Puts the declared spelling back in place of the capitals just written. Together with
            // the lookup by Nouveau, it shows that readers accept the mixed-case name too.
            r->SetAttribute(u"metainfo", String(d.Classe));
            RefPtr<TEvenementSvcMaj> copie = Relire(r.get());
            ASSERT_TRUE(copie);
            EXPECT_EQ(copie->ClassType().Nom, d.Classe);
            // The values are compared as a whole and the message after them, so a field which the
            // sentence does not use is still checked.
            EXPECT_EQ(copie->Valeurs(), ev->Valeurs());
            EXPECT_EQ(copie->GetMessageEvenement(), ev->GetMessageEvenement());
        }
}

TEST_F(EvenementsSvcMajTest, LesValeursSEcriventSousLeurFormeTexte) {
    RefPtr<TEvenementSvcMaj> ev = Nouveau(u"TEvenementChangOpt");
    ev->Definir(u"produit", String(u"EDT"));
    ev->Definir(u"majAuto", std::int64_t{1});
    ev->Definir(u"heureFixe", std::int64_t{0});
    ev->Definir(u"horaire", std::int64_t{4294967295});
    RefPtr<IDOMElement> e = Element();
    // Called directly, the event writes its fields and no "metainfo": the expected text has the
    // four attributes alone. Booleans appear as True and False, and the largest unsigned value
    // keeps all its digits.
    ev->SerialiserDansXml(e.get());
    EXPECT_EQ(FDocument->GetXml(),
              u"<EVENT produit=\"EDT\" majAuto=\"True\" heureFixe=\"False\" "
              u"horaire=\"4294967295\"/>\n");

    RefPtr<TEvenementSvcMaj> rel = Nouveau(u"TEvenementRelServNT");
    // The status is given as a number and must come out as its name, so the text in the file does
    // not depend on the order of the enumeration.
    rel->Definir(u"statut", std::int64_t{SRSW_DemarrageLongEnCours});
    rel->Definir(u"raisonarret", std::int64_t{1056});
    e = Element();
    rel->SerialiserDansXml(e.get());
    EXPECT_EQ(e->GetAttribute(u"statut"), u"SRSW_DemarrageLongEnCours");
    EXPECT_EQ(e->GetAttribute(u"raisonarret"), u"1056");

    RefPtr<TEvenementSvcMaj> code = Nouveau(u"TEvenementErrConnecWinHttp");
    // A signed field keeps its minus sign, unlike the unsigned ones, where a negative text is
    // refused or read as zero.
    code->Definir(u"codeErreur", std::int64_t{-5});
    e = Element();
    code->SerialiserDansXml(e.get());
    EXPECT_EQ(e->GetAttribute(u"codeErreur"), u"-5");
}

TEST_F(EvenementsSvcMajTest, LesTextesSimplesPrennentLeursArgumentsDansLOrdreDuTexte) {
    // The order of the attributes is not that of the sentence. For TEvenementTraceInfo, produit
    // "A" and version "B" give "Le produit B ... : A", since the text takes the version first. An
    // argument list in field order would swap them.
    const struct {
        const char16_t* Classe;
        std::initializer_list<std::pair<String, String>> Attributs;
        const char* Attendu;
    } cas[] = {
        {u"TEvenementNouvelleVersion",
         {{u"produit", u"EDT"}, {u"version", u"2024.1"}},
         "EDT – La nouvelle version 2024.1 est disponible."},
        {u"TEvenementTraceInfo",
         {{u"produit", u"A"}, {u"version", u"B"}},
         "Le produit B a interrogé le serveur de téléchargement. La réponse est : A."},
        {u"TEvenementPlaceDisponibleInsuffisante",
         {{u"produit", u"EDT"}, {u"placelibre", u"12"}, {u"lecteur", u"C"}},
         "EDT : Téléchargement annulé - La place disponible sur le lecteur C est insuffisante "
         "(12 Mo restant)"},
        {u"TEvenementErreurTeleIna",
         {{u"StringErreur", u"E"}, {u"CheminExe", u"x.exe"}},
         "Erreur inattendue lors du téléchargement de x.exe. Message d'erreur : E"},
        {u"TEvenementErrSoapServeur",
         {{u"message", u"M"}, {u"produit", u"P"}},
         "P – Erreur SOAP : M."},
        {u"TEvenementEchecKillProc",
         {{u"processus", u"p"}, {u"exitCode", u"4294967295"}},
         "p – L'arrêt du processus a échoué : 4294967295."},
        {u"TEvenementErrConnecWinHttpV2",
         {{u"messageerreurhttp", u"délai"}},
         "Connexion internet impossible. Erreur http \"délai\""},
        {u"TEvenementDebutInst",
         {{u"produitTelecharge", u"P"}, {u"cheminInstalle", u"/opt"}, {u"param", u"-s"}},
         "P – Installation de la mise à jour dans : /opt."},
        {u"TEvenementTimeOut", {{u"timeOut", u"30"}}, "L'installation a échoué : délai dépassé."},
        // Events without fields ignore whatever the element holds.
        {u"TEvenementPertInter", {{u"produit", u"P"}}, "Pas de connexion internet."},
        {u"TEvenementRangeAbsent",
         {},
         "Téléchargement par range impossible, le header Content-Range est absent"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.Classe));
        // The message is read from an element and not from Definir, so the attribute names are
        // checked together with the texts.
        EXPECT_EQ(Utf16VersUtf8(MessageDe(c.Classe, c.Attributs)), c.Attendu);
    }
}

// Here a status, a flag, a number or an empty text decides which sentence is used, and each row
// takes one of those branches.
TEST_F(EvenementsSvcMajTest, LesTextesQueChoisissentLesChamps) {
    // The time is held in minutes since midnight: 545 is 9 x 60 + 5 and shows as 9:05, 1439 shows
    // as 23:59. The hour is not padded, the minutes are. A false majAuto wins over the time, and a
    // false heureFixe leaves it out. True, TRUE, true, 1 and -1 all read as true.
    const struct {
        const char16_t* Classe;
        // A service named "%s" has to come out unchanged, so field values must not be taken for a
        // format. For a failed restart, reason 0 gives "raison inconnue" and another reason is
        // quoted by its number.
        std::initializer_list<std::pair<String, String>> Attributs;
        // An empty text is expected for a status or a nature that no sentence covers, such as
        // SRSW_Autre, a missing statut or nature 3. For the cache and the major installation, an
        // error text selects the failure sentence; without one, the remaining fields decide.
        const char* Attendu;
    } cas[] = {
        {u"TEvenementChangOpt",
         {{u"produit", u"P"}, {u"majAuto", u"True"}, {u"heureFixe", u"True"}, {u"horaire", u"545"}},
         "P – Activation de la mise à jour silencieuse à 9:05."},
        {u"TEvenementChangOpt",
         {{u"produit", u"P"}, {u"majAuto", u"True"}, {u"heureFixe", u"True"}, {u"horaire", u"549"}},
         "P – Activation de la mise à jour silencieuse à 9:09."},
        {u"TEvenementChangOpt",
         {{u"produit", u"P"}, {u"majAuto", u"1"}, {u"heureFixe", u"true"}, {u"horaire", u"600"}},
         "P – Activation de la mise à jour silencieuse à 10:00."},
        {u"TEvenementChangOpt",
         {{u"produit", u"P"}, {u"majAuto", u"TRUE"}, {u"heureFixe", u"-1"}, {u"horaire", u"1439"}},
         "P – Activation de la mise à jour silencieuse à 23:59."},
        {u"TEvenementChangOpt",
         {{u"produit", u"P"}, {u"majAuto", u"False"}, {u"heureFixe", u"True"}, {u"horaire", u"5"}},
         "P – Désactivation de la mise à jour automatique."},
        {u"TEvenementChangOpt",
         {{u"produit", u"P"}, {u"majAuto", u"True"}, {u"heureFixe", u"0"}, {u"horaire", u"5"}},
         "P – Activation de la mise à jour automatique."},
        {u"TEvenementRelServNT",
         {{u"servNT", u"S"}, {u"statut", u"SRSW_Succes"}, {u"raisonarret", u"0"}},
         "Relancement du service Windows S : Opération effectuée avec succès"},
        {u"TEvenementRelServNT",
         {{u"servNT", u"%s"}, {u"statut", u"srsw_echec"}, {u"raisonarret", u"0"}},
         "Echec du relancement du service Windows %s (raison inconnue)"},
        {u"TEvenementRelServNT",
         {{u"servNT", u"%s"}, {u"statut", u"SRSW_Echec"}, {u"raisonarret", u"1056"}},
         "Relancement du service Windows %s impossible (raison 1056)"},
        {u"TEvenementRelServNT",
         {{u"servNT", u"S"},
          {u"message", u"M"},
          {u"statut", u"SRSW_Exception"},
          {u"raisonarret", u"0"}},
         "Echec du relancement du service Windows S (M)"},
        {u"TEvenementRelServNT",
         {{u"servNT", u"S"}, {u"statut", u"SRSW_DemarrageLongEnCours"}, {u"raisonarret", u"0"}},
         "Relancement du service Windows S : L'opération tarde à être effectuée."},
        {u"TEvenementRelServNT",
         {{u"servNT", u"S"}, {u"statut", u"SRSW_Autre"}, {u"raisonarret", u"0"}},
         ""},
        {u"TEvenementEchecServiceNT",
         {{u"servNT", u"S"}, {u"statut", u"SEASW_Echec"}},
         "Echec de l'arrêt du service Windows S : raison inconnue"},
        {u"TEvenementEchecServiceNT",
         {{u"servNT", u"S"}, {u"message", u"M"}, {u"statut", u"SEASW_Exception"}},
         "Echec de l'arrêt du service Windows S : M"},
        {u"TEvenementEchecServiceNT",
         {{u"servNT", u"S"}, {u"statut", u"SEASW_ArretLongEnCours"}},
         "Echec de l'arrêt du service Windows S : L'opération tarde à être effectuée."},
        {u"TEvenementEchecServiceNT", {{u"servNT", u"S"}}, ""},
        {u"TEvenementTelechargementLangue",
         {{u"natureevenement", u"0"}, {u"url", u"U"}, {u"fichier", u"F"}},
         "Téléchargement réussi de U vers F"},
        {u"TEvenementTelechargementLangue",
         {{u"natureevenement", u"1"},
          {u"url", u"U"},
          {u"chaineerreur", u"E"},
          {u"codehttp", u"404"}},
         "Echec téléchargement de U. Message d'erreur : E (code 404)"},
        {u"TEvenementTelechargementLangue",
         {{u"natureevenement", u"1"}, {u"url", u"U"}, {u"chaineerreur", u"E"}},
         "Echec téléchargement de U. Message d'erreur : E"},
        {u"TEvenementTelechargementLangue",
         {{u"natureevenement", u"2"}, {u"chaineerreur", u"E"}},
         "Erreur inattendue lors du téléchargement de langues supplémentaires. Message d'erreur : "
         "E"},
        {u"TEvenementTelechargementLangue", {{u"natureevenement", u"3"}, {u"url", u"U"}}, ""},
        {u"TEvenementUtilisationCacheTelechargement",
         {{u"exeinstallation", u"x.exe"}, {u"erreur", u"E"}, {u"etape", u"2"}},
         "Echec étape 2 utilisation du cache téléchargement de x.exe (E)"},
        {u"TEvenementUtilisationCacheTelechargement",
         {{u"exeinstallation", u"x.exe"}, {u"etape", u"2"}},
         "Réussite utilisation du cache téléchargement de x.exe"},
        {u"TEvenementInstallationMajeure",
         {{u"produitmajeur", u"P"}, {u"erreur", u"E"}, {u"chemininstall", u"/opt"}},
         "Echec installation P (E)"},
        {u"TEvenementInstallationMajeure",
         {{u"produitmajeur", u"P"}, {u"chemininstall", u"/opt"}},
         "Succès installation de P (/opt)"},
        {u"TEvenementInstallationMajeure",
         {{u"produitmajeur", u"P"}},
         "Demande d'installation de la nouvelle version majeure P"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.Classe));
        EXPECT_EQ(Utf16VersUtf8(MessageDe(c.Classe, c.Attributs)), c.Attendu);
    }
}

TEST_F(EvenementsSvcMajTest, UnNombreIllisibleFaitEchouerLaLecture) {
    // Missing and empty numbers are refused like malformed ones. The limits are those of the
    // field's type: 2147483648 is one above the highest signed value, 4294967296 one above the
    // highest unsigned one, and -1 lies below zero. "oui" is not a boolean.
    const struct {
        const char16_t* Classe;
        std::initializer_list<std::pair<String, String>> Attributs;
    } cas[] = {
        {u"TEvenementPlaceDisponibleInsuffisante", {{u"produit", u"P"}, {u"lecteur", u"C"}}},
        {u"TEvenementPlaceDisponibleInsuffisante", {{u"placelibre", u""}}},
        {u"TEvenementPlaceDisponibleInsuffisante", {{u"placelibre", u"2147483648"}}},
        {u"TEvenementErrConnecWinHttp", {{u"codeErreur", u"12a"}}},
        {u"TEvenementErrImp", {{u"erreurProc", u"-1"}}},
        {u"TEvenementErrImp", {{u"erreurProc", u"4294967296"}}},
        {u"TEvenementChangOpt",
         {{u"majAuto", u"oui"}, {u"heureFixe", u"True"}, {u"horaire", u"1"}}},
        {u"TEvenementChangOpt", {{u"majAuto", u"True"}, {u"heureFixe", u"True"}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.Classe));
        RefPtr<IDOMElement> e = ElementDe(c.Classe, c.Attributs);
        // The helper runs the reading and hands back the text of the EConvertError it raises. The
        // element is held by "e" outside the lambda, so it outlives the call.
        const String message = tests::MessageTexteDe<EConvertError>(
            [&] { TFSSerialisationXml::DeserialiserDepuisXml(e.get()); });
        // Looks for the common part of the sentence only, because the rest changes with the value
        // refused.
        EXPECT_NE(message.find(u"n'est pas une valeur"), String::npos) << Utf16VersUtf8(message);
    }
}

TEST_F(EvenementsSvcMajTest, LeCodeDeSortieIllisibleSeLitZero) {
    // This field is more tolerant than the other numbers: a text that is not a number, an empty
    // one and a negative one all read as 0 and raise nothing. The event stays readable, with an
    // exit code of 0 in its message.
    for (const auto& texte : {u"abc", u"", u"-3"}) {
        SCOPED_TRACE(Utf16VersUtf8(texte));
        RefPtr<IDOMElement> e =
            ElementDe(u"TEvenementEchecKillProc", {{u"processus", u"p"}, {u"exitCode", texte}});
        RefPtr<TEvenementSvcMaj> ev = Relire(e.get());
        ASSERT_TRUE(ev);
        EXPECT_EQ(ev->Nombre(u"exitCode"), 0);
        EXPECT_EQ(Utf16VersUtf8(ev->GetMessageEvenement()),
                  "p – L'arrêt du processus a échoué : 0.");
    }
    // Without the attribute at all.
    EXPECT_EQ(Utf16VersUtf8(MessageDe(u"TEvenementEchecKillProc", {{u"processus", u"p"}})),
              "p – L'arrêt du processus a échoué : 0.");
}

TEST_F(EvenementsSvcMajTest, LeCodeDErreurDuConstructeurEstCeluiDuTexte) {
    // The code goes through the constructor and not through Definir; the message must find it in
    // the same field.
    RefPtr<TEvenementSvcMaj> ev(Creer<TEvenementErrConnecWinHttp>(12029));
    EXPECT_EQ(ev->GetMessageEvenement(), u"Connexion internet impossible. Erreur http 12029.");
}

}  // namespace
}  // namespace vx::essai
