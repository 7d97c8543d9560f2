// The postal-mail target through a subclass that records what it is
// handed: countries accepted and refused, the boxes and their texts, the
// billed page count, documents without recipient, the ObjMaileva letters
// (attribute and element order, date, Booleans) and their PDFs, read back
// with pdftotext.

#include <gtest/gtest.h>

#include <QByteArray>
#include <fstream>
#include <functional>
#include <map>
#include <regex>

#include "foundation/text/Utf.h"
#include "foundation/time/Calendrier.h"
#include "printing/rapport/CibleMaileva.h"
#include "printing/tests/OutilsImpression.h"
#include "printing/tests/OutilsRapport.h"
#include "testing/DossierTemporaire.h"
#include "ui/drawing/tests/OutilsDessin.h"

namespace vx {
namespace {

using tests::TElementEssai;
using tests::TImprimableEssai;

// A stand for the service check: the target's run goes on when the answer is 0 and stops when it
// is 3. The value received is kept to show that it is the one GetServiceMaileva gave.
class TServiceEssai : public IServiceMaileva {
public:
    std::int32_t VerifierService(TEtatServiceMaileva&, std::int64_t AValeur) override {
        ValeurRecue = AValeur;
        return Reponse;
    }
    std::int32_t Reponse = 0;
    std::int64_t ValeurRecue = 0;
};

// The transport of the tests: notes everything, sends nothing.
class TCibleMailevaEssai : public TCibleRapportMailEva {
public:
    explicit TCibleMailevaEssai(TRapport& ARapport)
        : TCibleRapportMailEva(ARapport, std::make_unique<TOptionsCiblePDF>()) {}

    // The identifier is built from the entry's key, so entry 1 becomes PLI-1, and the same text is
    // then the key of the letter in Transmis.
    void GetIdentifiantPli(const TypeEntreeMaileva& AEntree, const TypeDestinataireMaileva&,
                           String& AIdentifiant) override {
        AIdentifiant = u"PLI-" + Utf8VersUtf16(std::to_string(AEntree.first));
    }
    // Refusals add up over the calls, in the order they are reported.
    void SignalerRefus(const String& AIdentifiant, int ACode) override {
        RefusSignales.emplace_back(Utf16VersUtf8(AIdentifiant), ACode);
    }
    // The letters are copied, so they can be read after the call that produced them; a second call
    // would replace the first one's.
    void TransmettreCourriers(const TypeCourriersMaileva& ACourriers) override {
        Transmis = ACourriers;
    }
    // Counting the calls lets a test tell one sending from none at all, and from a repeated one.
    bool Envoyer() override {
        ++NbEnvois;
        return true;
    }
    // Added to 1000 so that the number written in the letter, 1001 for entry 1, cannot be confused
    // with the key itself.
    std::int32_t GetIDLettreEnvoyee(const TypeEntreeMaileva& AEntree) override {
        return 1000 + static_cast<std::int32_t>(AEntree.first);
    }
    // Left empty by default, in which case the letter takes the name of the report's job.
    void GetNomLettre(const TypeEntreeMaileva&, String& ANom) override { ANom = NomLettre; }
    // The value is handed back through the parameter and must reach VerifierService unchanged. The
    // service stays owned by this object.
    IServiceMaileva* GetServiceMaileva(std::int64_t& AValeur) override {
        AValeur = 42;
        return &Service;
    }
    void GetDestinatairesDejaEnvoyes(
        std::vector<TypeDestinataireImpressionCourrier>& ADestinataires) override {
        ADestinataires = DejaEnvoyes;
    }
    void TraiterArchives(IProgression*) override { ++NbArchives; }

    TServiceEssai Service;
    std::vector<std::pair<std::string, int>> RefusSignales;
    TypeCourriersMaileva Transmis;
    int NbEnvois = 0;
    int NbArchives = 0;
    String NomLettre;
    std::vector<TypeDestinataireImpressionCourrier> DejaEnvoyes;

protected:
    // A fixed moment lets the letter be compared as text. The single-digit parts check the
    // padding: 9, 5, 3 and 7 must be written 09:05:03:007.
    TDateTime DateHeureEnvoi() override {
        return Calendrier::EncoderDateHeure(2026, 12, 16, 9, 5, 3, 7);
    }
};

// A report that archives its prints and knows each recipient's address.
class TRapportMaileva : public TRapport {
public:
    bool EstImpressionArchivee() override { return Archivee; }
    // The address is looked up by the recipient's name, which must be the key used when the letter
    // was added. An unknown name throws, and the run turns that into the failure box.
    TypeDestinataireMaileva GetChampsIndividuMaileva(const TypeDestinataireImpressionCourrier& A,
                                                     int, bool) override {
        const auto trouve = Champs.find(A.Nom);
        if (trouve == Champs.end()) throw EExceptionImpression(u"adresse inconnue");
        return trouve->second;
    }
    // An empty stream stands for the archived document, so the archiving step runs without
    // producing a PDF.
    std::unique_ptr<TBytesStream> GenererStreamPDFDocument(TDocument&, bool) override {
        return std::make_unique<TBytesStream>();
    }
    bool Archivee = true;
    std::map<String, TypeDestinataireMaileva> Champs;
};

// Being a mail recipient is a second interface beside that of a printable source. A plain
// TSourceImprimable lacks it, and its document is refused for want of a recipient.
class TSourceLettre : public TSourceImprimable, public ISourceDestinataireCourrier {
public:
    explicit TSourceLettre(String ANom) : FNom(std::move(ANom)) {}
    TypeDestinataireImpressionCourrier GetDestinataire() override {
        TypeDestinataireImpressionCourrier d;
        d.Nom = FNom;
        d.NumeroRessource = 7;
        return d;
    }
    TSourceImprimable* SourceApresImpression() override { return nullptr; }
    const String& Nom() const { return FNom; }

private:
    String FNom;
};

// A letter of some pages, with or without the service's address frame.
class TImprimableLettre : public TImprimableEssai {
public:
    // One printable serves all the sources of the report. It repeats its APages pages for each of
    // them, so two recipients and three pages make two letters of three pages.
    TImprimableLettre(TRapport& ARapport, int APages, TPrinterOrientation AOrientation, bool ACadre)
        : TImprimableEssai(ARapport, Elements(APages)), FOrientation(AOrientation), FCadre(ACadre) {
        // Read again at each call, so the document takes the name of the source being printed. The
        // cast gives null for a plain source or for none, and the document is then called "Sans
        // destinataire".
        NomDocument = [this] {
            auto* source = dynamic_cast<TSourceLettre*>(SourceCourante());
            return source != nullptr ? source->Nom() : String(u"Sans destinataire");
        };
    }
    TPrinterOrientation GetOrientation() override { return FOrientation; }
    bool AvecCadreAdresse() override { return FCadre; }

private:
    // Static because it is called while the base class is being built, before this class's own
    // members exist.
    static std::vector<TElementEssai> Elements(int APages) {
        std::vector<TElementEssai> e;
        for (int i = 0; i < APages; ++i)
            e.emplace_back(TSize{200, 100}, u"lettre", true,
                           i == 0 ? kBlocGarderLigneLibre : kBlocNouvellePage);
        return e;
    }
    TPrinterOrientation FOrientation;
    bool FCadre;
};

// Name, first name and country are the parts the tests vary. Fields not set here, such as the
// second person's, come out as empty elements in the letter.
TypeDestinataireMaileva Adresse(const char16_t* ANom, const char16_t* APrenom,
                                const char16_t* APays) {
    TypeDestinataireMaileva c;
    c.Civ = u"M.";
    c.Nom = ANom;
    c.Prenom = APrenom;
    c.AdresseLigne1 = u"1 rue des Écoles";
    c.CodePostal = u"97400";
    c.Ville = u"Saint-Denis";
    c.Pays = APays;
    return c;
}

// The postage label expected in the question when a test leaves the postage at its default.
const char* const kLibelle = "Envoi Courant J+3";

// The members are public because the table of failures reaches them from its lambdas, through a
// reference to this class, which protected access would not allow.
class CibleMailevaTest : public ::testing::Test {
public:
    void SetUp() override {
        tests::PreparerPolices();
        // An empty list with no current printer: this target has to work on a machine that has
        // none.
        FImprimantes = std::make_unique<tests::TImprimantesEssai>(std::vector<TImprimante>{}, -1);
        FRapport = std::make_unique<TRapportMaileva>();
        FCible = std::make_unique<TCibleMailevaEssai>(*FRapport);
        FRapport->SetCibleRapport(FCible.get(), impCibleMaileva);
        TOptionsRapport& o = FRapport->Options();
        o.AvecDate = o.AvecPage = o.AvecBase = o.AvecNomEtab = o.AvecCopyright = o.AvecPied = false;
        o.Orientation = poPortrait;
        // Also the letter's name when the service gives none.
        o.NomDuJob = u"Courrier";
        // Yes is the default answer, so a run goes as far as the sending unless a test changes it.
        FBoites.Boites->Reponse = kResultatOui;
    }
    void TearDown() override {
        FCible.reset();
        FRapport.reset();
        FImprimantes.reset();
    }
    // One letter per recipient, of APages pages.
    void Lettres(std::vector<std::pair<const char16_t*, const char16_t*>> ADestinataires,
                 int APages = 1, TPrinterOrientation AOrientation = poPortrait,
                 bool ACadre = true) {
        for (const auto& [nom, pays] : ADestinataires) {
            // A null name asks for a source without a recipient; it gets no address either.
            if (nom == nullptr) {
                FRapport->AjouterSourceImprimable(std::make_unique<TSourceImprimable>());
                continue;
            }
            FRapport->AjouterSourceImprimable(std::make_unique<TSourceLettre>(nom));
            // Same key as the name the source reports as its recipient, otherwise the lookup in
            // GetChampsIndividuMaileva would throw.
            FRapport->Champs[nom] = Adresse(nom, u"Paul", pays);
        }
        new TImprimableLettre(*FRapport, APages, AOrientation, ACadre);
    }
    const std::vector<tests::TBoite>& Boites() { return FBoites.Boites->Boites; }

    tests::TBoitesInscrites FBoites;
    std::unique_ptr<tests::TImprimantesEssai> FImprimantes;
    std::unique_ptr<TRapportMaileva> FRapport;
    std::unique_ptr<TCibleMailevaEssai> FCible;
};

// The whole name is compared once case and accents are removed: "REUNION" is accepted, but
// "Réunions" is not, so a common beginning is not enough. An empty country is accepted.
TEST(PaysMaileva, LesPaysDesAffranchissementsSansCasseNiAccents) {
    const std::pair<const char16_t*, bool> cas[] = {
        {u"Réunion", true},   {u"REUNION", true},          {u"réunion", true},
        {u"", true},          {u"Guyane française", true}, {u"Mayotte", true},
        {u"Belgique", false}, {u"Réunions", false},        {u"France métropolitaine", false}};
    for (const auto& [pays, accepte] : cas) {
        EXPECT_EQ(TCibleRapportMailEva::EstPaysCompatible(pays), accepte) << Utf16VersUtf8(pays);
    }
}

TEST_F(CibleMailevaTest, UnPaysHorsAffranchissementEstRefuseEtLesPagesRestantesAnnoncees) {
    // Six pages are generated, but those of the refused letter are left out of the count announced
    // and billed: 3 and not 6.
    Lettres({{u"Dupont", u"Réunion"}, {u"Martin", u"Belgique"}}, 3);
    EXPECT_TRUE(FRapport->Lancer());
    ASSERT_EQ(Boites().size(), 1u);
    EXPECT_EQ(Boites()[0].Titre, "Envoi par Maileva");
    EXPECT_EQ(Boites()[0].Texte,
              std::string("Vous allez envoyer <strong>3</strong> pages par Maileva. Cet envoi sera "
                          "facturé sur la base de l'affranchissement ") +
                  kLibelle +
                  ".<br /><br /><strong>Le courrier de 1 destinataire ne sera pas envoyé "
                  ":</strong><br />Pays hors affranchissements disponibles :<br />- M. Martin "
                  "Paul (Belgique)<br /><br /> <br />Confirmez-vous l'envoi ?");
    EXPECT_EQ(FCible->NbEnvois, 1);
    ASSERT_EQ(FCible->Acceptes().size(), 1u);
    EXPECT_EQ(Utf16VersUtf8(FCible->Acceptes()[0].Nom), "Dupont");
    // Refusals are grouped by reason, each reason holding its recipients. Its presence is checked
    // first, since at throws on a missing key.
    ASSERT_EQ(FCible->Refus().count(kRefusPaysHorsAffranchissement), 1u);
    EXPECT_EQ(Utf16VersUtf8(FCible->Refus().at(kRefusPaysHorsAffranchissement)[0].Nom), "Martin");
    EXPECT_EQ(FCible->Service.ValeurRecue, 42);
}

// The warning appears for a landscape page or a missing address frame. The two differ in the
// letter itself: the missing frame alone adds a cover page, so 1 page becomes 2, while the
// question still announces 1.
TEST_F(CibleMailevaTest, UneSeulePageAuSingulierEtLePaysageAjouteLAvertissement) {
    struct TCas {
        TPrinterOrientation Orientation;
        bool Cadre;
        bool Avertissement;
    };
    for (const TCas& cas : {TCas{poPortrait, true, false}, TCas{poLandscape, true, true},
                            TCas{poPortrait, false, true}}) {
        // Tens give the orientation and units the frame, which makes each case's trace distinct.
        SCOPED_TRACE(int(cas.Orientation) * 10 + int(cas.Cadre));
        TearDown();
        SetUp();
        // The boxes are not rebuilt by SetUp, so those of the previous case are removed here.
        FBoites.Boites->Boites.clear();
        Lettres({{u"Dupont", u"France"}}, 1, cas.Orientation, cas.Cadre);
        EXPECT_TRUE(FRapport->Lancer());
        ASSERT_EQ(Boites().size(), 1u);
        const std::string& texte = Boites()[0].Texte;
        // A search that may start at position 0 alone, which makes this a test on the beginning of
        // the text.
        EXPECT_EQ(texte.rfind("Vous allez envoyer <strong>1</strong> page par Maileva.", 0), 0u)
            << texte;
        EXPECT_EQ(
            texte.find("pages porte adresses <strong>facturées</strong>") != std::string::npos,
            cas.Avertissement)
            << texte;
        const TypeDestinataireMaileva& c = FCible->Acceptes().at(0).ChampsMaileva;
        EXPECT_EQ(c.FormatPaysage, cas.Orientation == poLandscape);
        EXPECT_EQ(c.AjoutPageDeGarde, !cas.Cadre);
        EXPECT_EQ(c.NombrePages, cas.Cadre ? 1u : 2u);
    }
}

// With nobody left to write to there is no question to confirm: one box lists the refusals in the
// order of the sources, and Lancer returns false.
TEST_F(CibleMailevaTest, ToutRefuseLaBoiteListeLesRefusEtRienNEstEnvoye) {
    Lettres({{u"Martin", u"Belgique"}, {u"Leroy", u"Suisse"}});
    EXPECT_FALSE(FRapport->Lancer());
    ASSERT_EQ(Boites().size(), 1u);
    EXPECT_EQ(Boites()[0].Titre, "Aucun courrier à envoyer");
    EXPECT_EQ(Boites()[0].Texte,
              "<strong>Les courriers de 2 destinataires ne seront pas envoyés :</strong><br />Pays "
              "hors affranchissements disponibles :<br />- M. Martin Paul (Belgique)<br />- M. "
              "Leroy Paul (Suisse)<br /><br />");
    EXPECT_EQ(FCible->NbEnvois, 0);
    EXPECT_TRUE(FCible->Courriers().empty());
}

TEST_F(CibleMailevaTest, UnDocumentSansDestinataireEstRefuseEtLesAutresPartent) {
    // The null entry comes first, so the test also shows that a refusal does not prevent the
    // letters after it from being built.
    Lettres({{nullptr, nullptr}, {u"Dupont", u"Réunion"}}, 2);
    EXPECT_TRUE(FRapport->Lancer());
    EXPECT_EQ(FCible->NbEnvois, 1);
    ASSERT_EQ(FCible->Courriers().size(), 1u);
    // The box names the document rather than a person, since no recipient is known for it.
    ASSERT_EQ(FCible->Refus().count(kRefusSansDestinataire), 1u);
    ASSERT_EQ(Boites().size(), 1u);
    const std::string& texte = Boites()[0].Texte;
    EXPECT_NE(texte.find("<strong>2</strong> pages"), std::string::npos) << texte;
    EXPECT_NE(texte.find("Documents sans destinataire :<br />- Sans destinataire<br />"),
              std::string::npos)
        << texte;
}

// Each case breaks one thing in a run that would otherwise succeed. Whatever the step reached, no
// letter and no accepted recipient may remain afterwards.
TEST_F(CibleMailevaTest, LesEchecsNeMontrentQueLeMessageEtNEnvoientRien) {
    struct TCas {
        const char* Nom;
        std::function<void(CibleMailevaTest&)> Preparer;
        // False for the unavailable service, which ends the run without a box of this report.
        bool Boite;
    };
    const TCas cas[] = {
        {"sans archivage", [](CibleMailevaTest& T) { T.FRapport->Archivee = false; }, true},
        {"adresse manquante", [](CibleMailevaTest& T) { T.FRapport->Champs.clear(); }, true},
        {"service indisponible", [](CibleMailevaTest& T) { T.FCible->Service.Reponse = 3; }, false},
        {"refus de l'utilisateur",
         [](CibleMailevaTest& T) { T.FBoites.Boites->Reponse = kResultatNon; }, true},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TearDown();
        SetUp();
        FBoites.Boites->Boites.clear();
        Lettres({{u"Dupont", u"France"}});
        // Runs after SetUp and Lettres on purpose: SetUp puts the answer back to yes and Lettres
        // fills the addresses, so an earlier change would be undone.
        c.Preparer(*this);
        EXPECT_FALSE(FRapport->Lancer());
        EXPECT_EQ(FCible->NbEnvois, 0);
        EXPECT_TRUE(FCible->Courriers().empty());
        EXPECT_TRUE(FCible->Acceptes().empty());
        EXPECT_EQ(Boites().size(), c.Boite ? 1u : 0u);
        // When the user declines, the box is the question itself and not a failure message, so its
        // title is not checked here.
        if (c.Boite && std::string(c.Nom) != "refus de l'utilisateur") {
            EXPECT_EQ(Boites()[0].Titre, "L'envoi via Maileva a échoué.");
        }
    }
}

TEST_F(CibleMailevaTest, LesCourriersDejaEnvoyesSontSignalesParNomPuisPrenom) {
    // The title is emptied so that a line reads "- Martin Zoé", with nothing before the name.
    auto deja = [](const char16_t* ANom, const char16_t* APrenom) {
        TypeDestinataireImpressionCourrier d;
        d.ChampsMaileva = Adresse(ANom, APrenom, u"");
        d.ChampsMaileva.Civ = u"";
        return d;
    };
    EXPECT_EQ(Utf16VersUtf8(TCibleRapportMailEva::TexteDejaEnvoyes({deja(u"Martin", u"Zoé")})),
              "<strong>Attention un des courriers a déjà été envoyé récemment à Maileva "
              ":</strong><br />- Martin Zoé<br />");
    // The entries come in neither order: they must be sorted by name, then by first name within
    // Martin. The count appears from two letters on, the singular sentence having none.
    EXPECT_EQ(Utf16VersUtf8(TCibleRapportMailEva::TexteDejaEnvoyes(
                  {deja(u"Martin", u"Zoé"), deja(u"Dupont", u"Paul"), deja(u"Martin", u"Anne")})),
              "<strong>Attention certains courriers (3) ont déjà été envoyés récemment à Maileva "
              ":</strong><br />- Dupont Paul<br />- Martin Anne<br />- Martin Zoé<br />");
    // No earlier letter gives no text, not even the heading, so the question is unchanged.
    EXPECT_TRUE(TCibleRapportMailEva::TexteDejaEnvoyes({}).empty());
    // In the question.
    FCible->DejaEnvoyes = {deja(u"Dupont", u"Paul")};
    Lettres({{u"Dupont", u"France"}});
    // An earlier sending is a warning and not a refusal: the letter still leaves once the user
    // says yes.
    EXPECT_TRUE(FRapport->Lancer());
    ASSERT_EQ(Boites().size(), 1u);
    EXPECT_NE(Boites()[0].Texte.find(
                  "<br /><strong>Attention un des courriers a déjà été envoyé récemment à "
                  "Maileva :</strong><br />- Dupont Paul<br /><br /> <br />Confirmez-vous"),
              std::string::npos)
        << Boites()[0].Texte;
}

TEST_F(CibleMailevaTest, LaLettreXmlPorteLesChampsDansLOrdreEtLePdfEnHexa) {
    Lettres({{u"Dupont", u"Réunion"}, {u"Martin", u"Belgique"}});
    // Set before the run because the choices are recorded with each accepted letter; they come
    // back below as RV true and Affranchissement 2.
    FCible->CourrierRectoVerso = true;
    FCible->AffranchissementCourrier = AMVX_LETTRE_VERTE;
    ASSERT_TRUE(FRapport->Lancer());
    EXPECT_EQ(FCible->NbArchives, 1);  // the report's archives reached the target
    // The letters outlive the run's pages.
    TypeDestinatairesMaileva entrees;
    // Three entries for the three outcomes: key 1 was accepted and must be transmitted, key 2 was
    // refused and must be reported with its reason, key 3 is unknown to the run and must appear in
    // neither list.
    entrees[1] = FCible->Acceptes().at(0);
    entrees[2] = FCible->Refus().at(kRefusPaysHorsAffranchissement).at(0);
    TypeDestinataireImpressionCourrier inconnu;
    inconnu.Nom = u"Personne";
    entrees[3] = inconnu;
    FCible->GenererObjetsMaileva(u"Secrétariat", entrees);
    EXPECT_EQ(
        FCible->RefusSignales,
        (std::vector<std::pair<std::string, int>>{{"PLI-2", kRefusPaysHorsAffranchissement}}));
    // One letter for three entries; the size check is what shows that the unknown one was left
    // out.
    ASSERT_EQ(FCible->Transmis.size(), 1u);
    ASSERT_EQ(FCible->Transmis.count(u"PLI-1"), 1u);
    const Octets& octets = FCible->Transmis.at(u"PLI-1");
    const std::string xml(octets.begin(), octets.end());
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u) << xml.substr(0, 60);
    // Compared as one piece, so the order of the attributes and the absence of anything between
    // them are checked with their values.
    EXPECT_NE(
        xml.find("<ObjMaileva Version=\"1.0\" IDPliProduit=\"PLI-1\" IDLettreEnvoyee=\"1001\" "
                 "NomLettre=\"Courrier\" DateTimeEnvoi=\"16/12/2026 09:05:03:007\" "
                 "Utilisateur=\"Secrétariat\"><Destinataire>"),
        std::string::npos)
        << xml.substr(0, 300);
    const std::string::size_type debut = xml.find("<Destinataire>");
    const std::string::size_type fin = xml.find("</Destinataire>");
    ASSERT_NE(fin, std::string::npos);
    // The closing tag is not part of the extract, hence its absence at the end of the expected
    // text. Empty fields must be present as closed elements, in their place.
    EXPECT_EQ(xml.substr(debut, fin - debut),
              "<Destinataire><Civ>M.</Civ><Nom>Dupont</Nom><Prenom>Paul</Prenom><Civ2/><Nom2/>"
              "<Prenom2/><NomEntite/><AdrLigne1>1 rue des Écoles</AdrLigne1><AdrLigne2/>"
              "<AdrLigne3/><AdrLigne4/><CP>97400</CP><Ville>Saint-Denis</Ville>"
              "<Pays>Réunion</Pays><Coul>false</Coul><Reduc>false</Reduc><FPaysage>false"
              "</FPaysage><RV>true</RV><PND>false</PND><Affranchissement>2</Affranchissement>"
              "<AjusterAffranchissement>false</AjusterAffranchissement><AjoutPageGarde>false"
              "</AjoutPageGarde><NPages>1</NPages><Email/><Destinataire2AAfficherEnPremier>false"
              "</Destinataire2AAfficherEnPremier>");
    std::smatch pdf;
    // The PDF follows the recipient directly and closes the letter; the pattern accepts characters
    // of base64 and nothing else, so a line break inside would fail.
    ASSERT_TRUE(std::regex_search(xml, pdf,
                                  std::regex("</Destinataire><PDF>([A-Za-z0-9+/=]+)</PDF>"
                                             "</ObjMaileva>")));
    const QByteArray decode = QByteArray::fromBase64(QByteArray::fromStdString(pdf[1].str()));
    const std::string contenu = decode.toStdString();
    EXPECT_EQ(contenu.rfind("%PDF", 0), 0u);
    // The PDF's streams have to be written in hexadecimal and left uncompressed, which both lines
    // together establish.
    EXPECT_NE(contenu.find("/ASCIIHexDecode"), std::string::npos);
    EXPECT_EQ(contenu.find("/FlateDecode"), std::string::npos);
    tests::TDossierTemporaire dossier;
    const std::string fichier = (dossier.Chemin() / "lettre.pdf").string();
    std::ofstream(fichier, std::ios::binary) << contenu;
    // Reading the words back shows that the decoded file is a whole PDF with the letter's text,
    // beyond its first bytes.
    EXPECT_NE(tests::Executer("pdftotext " + fichier + " -").Texte.find("lettre"),
              std::string::npos);
}

TEST_F(CibleMailevaTest, LeNomDonneParLeServicePasseAvantLeNomDuJob) {
    Lettres({{u"Dupont", u"France"}});
    // Differs from the job's name, "Courrier", so the attribute tells which of the two was used.
    FCible->NomLettre = u"Convocation";
    ASSERT_TRUE(FRapport->Lancer());
    // The key need not follow the order of the run: 5 gives PLI-5 although there is a single
    // letter.
    TypeDestinatairesMaileva entrees{{5, FCible->Acceptes().at(0)}};
    FCible->GenererObjetsMaileva(u"u", entrees);
    const Octets& octets = FCible->Transmis.at(u"PLI-5");
    EXPECT_NE(std::string(octets.begin(), octets.end()).find("NomLettre=\"Convocation\""),
              std::string::npos);
}

}  // namespace
}  // namespace vx
