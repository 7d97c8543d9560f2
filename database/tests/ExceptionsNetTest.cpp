// The database exceptions: their names on the wire, the texts a read
// abandon builds, and the mark of those that stop a connection.

#include "database/exceptions/AbandonLecture.h"
#include "foundation/text/Utf.h"
#include "invocation/erreurs/Erreur.h"
#include "invocation/tests/OutilsErreurs.h"

namespace vx::essai {
namespace {

// The family's classes declared at start-up, in their order, and the mark
// each must carry.
const struct {
    // Sent as the class name of the response, then compared with ClassType().Nom of what is
    // raised, so its case must match the class's own spelling.
    const char* Nom;
    bool ArretCommunication;
} kDeclarees[] = {
    {"EExceptionArretServeurNecessaire", true},
    {"EExceptionArretClientNecessaire", true},
    {"EExceptionNet", false},
    {"EExceptionAbandonUtilisateur", false},
    {"EExceptionLectureStream", false},
    {"EExceptionLectureFichier", false},
    {"EExceptionFormatFichierInconnu", false},
    {"EExceptionFichierManquant", false},
    {"EExceptionAbandonLecture", false},
    {"EExceptionAbandonLectureVersionUlterieure", false},
    {"EExceptionAbandonEcriture", false},
    {"EExceptionEcritureFichier", false},
    {"EExceptionEcritureFichierPhysique", false},
    {"EExceptionEcritureDisqueNonPret", false},
    {"EExceptionVerrouillageFichier", false},
    {"EExceptionControlePostLecture", false},
    {"EExceptionControlePreEcriture", false},
    {"EExceptionAbandonPourRecuperationBackup", false},
};

// The fields after the EResultat part, empty, for a class of the family.
Octets ChampsVides(std::string_view ANom) {
    // The cause as ordinal 0, then an empty title.
    if (ANom == "EExceptionAbandonLecture") return Joindre({Entier(0), Chaines({""})});
    // After cause and title come the web address, two one-byte booleans, then product and version.
    // The cause is 3, the ordinal of VersionUlterieure; the travel test further down spells out
    // the same order with real values.
    if (ANom == "EExceptionAbandonLectureVersionUlterieure")
        return Joindre({Entier(3), Chaines({"", ""}), Hexa("00 00"), Chaines({"", ""})});
    // The other classes add nothing of their own, so their response ends with the message of the
    // result.
    return {};
}

TEST(ExceptionsNet, ChaqueClasseDeclareeEstLeveeAvecSonResultat) {
    // The response carries its class as text, so the names must be declared before that text can
    // be turned back into a class to raise.
    DeclarerExceptionsNet();
    for (const auto& c : kDeclarees) {
        SCOPED_TRACE(c.Nom);
        // Class name, the exception's own message, the result's class, then the result's number
        // and message. The two messages differ on purpose: Message() must give "Échec", the one of
        // the result, and not "ancien".
        const Octets reponse = Joindre({Chaines({c.Nom, "ancien", "TERREUR"}), Entier(0),
                                        Chaines({"Échec"}), ChampsVides(c.Nom)});
        try {
            LeverExceptionReponse(reponse);
            ADD_FAILURE() << "nothing raised";
        } catch (EExceptionNet& e) {
            EXPECT_EQ(Utf16VersUtf8(e.ClassType().Nom), c.Nom);
            EXPECT_EQ(e.Message(), U8("Échec"));
            ASSERT_TRUE(e.GetResultat());
            EXPECT_TRUE(e.GetResultat()->EstErreur());
            EXPECT_EQ(static_cast<bool>(Supports<IArretCommunicationNecessaire>(&e)),
                      c.ArretCommunication);
        }
    }
}

TEST(ExceptionsNet, LesClassesNonDeclareesNePortentPasLaMarqueDArret) {
    // Held through the base type, so Supports has to answer from the real class of each object.
    // None of them may claim the stop mark, even though they share the base of the two classes
    // that do.
    std::vector<Possede<EExceptionNet>> autres;
    autres.push_back(CreerPossede<EExceptionDeserializationNetDonnee>());
    autres.push_back(CreerPossede<EExceptionSerializationNetDonnee>());
    autres.push_back(CreerPossede<EExceptionLectureCommandesSurConversion>());
    autres.push_back(CreerPossede<EExceptionLectureConflitCommandeCreationArticleInitial>());
    autres.push_back(CreerPossede<EExceptionEcritureCommande>());
    autres.push_back(CreerPossede<EExceptionSerialisationArticle>());
    autres.push_back(CreerPossede<EExceptionDeserialisationArticle>());
    for (const Possede<EExceptionNet>& e : autres) {
        SCOPED_TRACE(Utf16VersUtf8(e->ClassName()));
        EXPECT_FALSE(Supports<IArretCommunicationNecessaire>(e.get()));
    }
    EExceptionArretServeurNecessaire arret(RefPtr<IResultat>(Creer<TErreur>(u"vidage")));
    RefPtr<IArretCommunicationNecessaire> marque = Supports<IArretCommunicationNecessaire>(&arret);
    ASSERT_TRUE(marque);
    // A counting object would give one less on _Release than on the _AddRef before it. Here both
    // give 1, so the references taken on the mark do not decide the life of the exception, which
    // stays with the stack variable.
    EXPECT_EQ(marque->_AddRef(), 1);
    EXPECT_EQ(marque->_Release(), 1);
}

TEST(ExceptionsNet, OrdinauxDesCauses) {
    // The cause travels as a plain integer, so these numbers are part of the format. A cause
    // inserted between two others would shift those after it, and a peer would read another cause.
    const std::pair<TypeCauseAbandonLecture, std::int32_t> cas[] = {
        {TypeCauseAbandonLecture::PasDErreur, 0},
        {TypeCauseAbandonLecture::VersionUlterieure, 3},
        {TypeCauseAbandonLecture::ResterSilencieux, 9},
        {TypeCauseAbandonLecture::CausePreRenseignee, 10},
        {TypeCauseAbandonLecture::BaseClientNonConsultable, 11},
        {TypeCauseAbandonLecture::ServiceWebRGPDInjoignable, 12},
        {TypeCauseAbandonLecture::ErreurInconnue, 13},
    };
    for (const auto& [cause, ordinal] : cas) {
        EExceptionAbandonLecture e(cause, nullptr);
        const Octets octets = SerialiserExceptionReponse(e);
        // Without a result its class is written "NIL" and its number and message are left out, so
        // the cause comes right after. For VersionUlterieure the expected integer after "NIL" is
        // 3. The class name goes out in capitals.
        EXPECT_EQ(EnHexa(octets), EnHexa(Joindre({Chaines({"EEXCEPTIONABANDONLECTURE", "", "NIL"}),
                                                  Entier(ordinal), Chaines({""})})));
    }
}

TEST(ExceptionsNet, TitreEtMessageSelonLaCause) {
    const String illisible = U8("Lecture de ce fichier de données impossible !");
    const String consultation = U8("Consultation de la base client impossible !");
    const struct {
        TypeCauseAbandonLecture Cause;
        const char16_t* MessageAvant;
        String Titre, Message;
    } cas[] = {
        {TypeCauseAbandonLecture::ResterSilencieux, u"", u"", u""},
        {TypeCauseAbandonLecture::CausePreRenseignee, u"déjà dit", u"", u"déjà dit"},
        {TypeCauseAbandonLecture::CausePreRenseignee, u"", u"Lecture de la base impossible",
         illisible},
        {TypeCauseAbandonLecture::BaseClientNonConsultable, u"", consultation,
         U8("Il vous manque le certificat \"Intervenant SAV\" pour lire des bases client !!!")},
        {TypeCauseAbandonLecture::ServiceWebRGPDInjoignable, u"", consultation,
         u"Service Web RGPD injoignable"},
        {TypeCauseAbandonLecture::PasDErreur, u"", u"Lecture de la base impossible", illisible},
        {TypeCauseAbandonLecture::VersionUlterieure, u"", u"Lecture de la base impossible",
         illisible},
        {TypeCauseAbandonLecture::ErreurInconnue, u"x", u"Lecture de la base impossible",
         illisible},
    };
    // A message set beforehand survives for CausePreRenseignee, and the title then stays empty.
    // With that cause and no message the general title and text are used. ErreurInconnue shows the
    // other side: its "x" is replaced.
    for (const auto& c : cas) {
        SCOPED_TRACE(static_cast<int>(c.Cause));
        EExceptionAbandonLecture e(c.Cause, nullptr);
        // Set before the texts are determined, because the message already present is one of the
        // inputs of that choice.
        e.SetMessage(c.MessageAvant);
        e.DeterminerMessageEtTitreSelonCause();
        EXPECT_EQ(e.Titre(), c.Titre);
        EXPECT_EQ(e.Message(), c.Message);
    }
}

EExceptionAbandonLectureVersionUlterieure VersionUlterieure(bool ACommandeMAJ, bool AEnConsult,
                                                            String AUrl, String AProduit = u"KLX") {
    EExceptionAbandonLectureVersionUlterieure e(TypeCauseAbandonLecture::VersionUlterieure,
                                                nullptr);
    // Every field must be in place before the texts are determined: the product goes into the
    // title, the version read into the message, and the address and both flags choose the wording.
    e.FCommandeMAJ = ACommandeMAJ;
    e.FEnConsult = AEnConsult;
    e.FURLSiteWeb = std::move(AUrl);
    e.FNomProduit = std::move(AProduit);
    e.FVersionLue = u"KLX 2025";
    e.DeterminerMessageEtTitreSelonCause();
    return e;
}

TEST(ExceptionsNet, UneBaseDUneVersionUlterieureDitQuoiInstaller) {
    const String debut =
        U8("Pour pouvoir ouvrir cette base, vous devez installer la dernière version de KLX 2025");
    const struct {
        // CommandeMAJ points to the menu and leaves the address out, even when one is given, as in
        // the first case. EnConsult changes the title. Otherwise the address becomes a link if it
        // starts with http or https, in either case of letters, and has something after "://"; its
        // & and quotes are escaped in the href and in the visible text alike.
        bool CommandeMAJ, EnConsult;
        const char16_t* Url;
        String Titre, Message;
    } cas[] = {
        {true, false, u"https://exemple.test", U8("Mettez à jour KLX !"),
         debut + U8(" (Assistance > Mise à jour...)")},
        {false, true, u"https://exemple.test/maj",
         U8("Mettez à jour votre version de consultation de KLX !"),
         debut + u" (<a href=\"https://exemple.test/maj\">https://exemple.test/maj</a>)"},
        {false, false, u"HTTP://exemple.test/?a=1&b=\"2\"", U8("Mettez à jour KLX !"),
         debut + u" (<a href=\"HTTP://exemple.test/?a=1&amp;b=&quot;2&quot;\">"
                 u"HTTP://exemple.test/?a=1&amp;b=&quot;2&quot;</a>)"},
        // Only web addresses become links.
        {false, false, u"javascript:alert(1)", U8("Mettez à jour KLX !"), debut},
        {false, false, u"", U8("Mettez à jour KLX !"), debut},
        {false, false, u"https://", U8("Mettez à jour KLX !"), debut},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.Url));
        auto e = VersionUlterieure(c.CommandeMAJ, c.EnConsult, c.Url);
        EXPECT_EQ(e.Titre(), c.Titre);
        EXPECT_EQ(e.Message(), c.Message);
    }
}

TEST(ExceptionsNet, LesTextesVenusDUnPairRestentDuTexte) {
    auto e = VersionUlterieure(false, false, u"https://exemple.test", u"<b>");
    e.FVersionLue = u"<b>2025</b>";
    // The helper has already built the texts from its own version, so they are built again once
    // the field has changed.
    e.DeterminerMessageEtTitreSelonCause();
    // The title is a caption: plain text, shown as given.
    EXPECT_EQ(e.Titre(), U8("Mettez à jour <b> !"));
    // The message is HTML: the version is escaped there.
    EXPECT_EQ(Utf16VersUtf8(e.Message()).find("<b>"), std::string::npos);
    EXPECT_NE(Utf16VersUtf8(e.Message()).find("&lt;b&gt;2025&lt;/b&gt;"), std::string::npos);
}

TEST(ExceptionsNet, UnAbandonPourVersionUlterieureVoyageAvecTousSesChamps) {
    EExceptionAbandonLectureVersionUlterieure e(TypeCauseAbandonLecture::VersionUlterieure,
                                                RefPtr<IResultat>(Creer<TErreur>(u"R")));
    e.FURLSiteWeb = u"https://exemple.test";
    e.FCommandeMAJ = true;
    e.FEnConsult = false;
    e.FNomProduit = u"KLX";
    e.FVersionLue = u"2025.1";
    // Done before writing, since title and message travel as finished texts next to the fields
    // they were made from.
    e.DeterminerMessageEtTitreSelonCause();
    const Octets octets = SerialiserExceptionReponse(e);
    // Class, message, result class, result number and message, cause 3, title, address, the two
    // flags, product, version. "01 00" is FCommandeMAJ true followed by FEnConsult false; swapping
    // the two would still give a readable response with the wrong meaning.
    EXPECT_EQ(
        EnHexa(octets),
        EnHexa(Joindre({Chaines({"EEXCEPTIONABANDONLECTUREVERSIONULTERIEURE"}),
                        Chaines({Utf16VersUtf8(e.Message()), "TERREUR"}), Entier(0), Chaines({"R"}),
                        Entier(3), Chaines({Utf16VersUtf8(e.Titre()), "https://exemple.test"}),
                        Hexa("01 00"), Chaines({"KLX", "2025.1"})})));
    auto lu = DeserialiserExceptionReponse(octets);
    // The class is found again from its name in capitals. The cast fails if reading gives just the
    // parent class, which would lose the address, flags, product and version.
    auto* v = dynamic_cast<EExceptionAbandonLectureVersionUlterieure*>(lu.get());
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Cause(), TypeCauseAbandonLecture::VersionUlterieure);
    EXPECT_EQ(v->Titre(), U8("Mettez à jour KLX !"));
    EXPECT_EQ(v->FURLSiteWeb, u"https://exemple.test");
    EXPECT_TRUE(v->FCommandeMAJ);
    EXPECT_FALSE(v->FEnConsult);
    EXPECT_EQ(v->FNomProduit, u"KLX");
    EXPECT_EQ(v->FVersionLue, u"2025.1");
    // The result read back gives its message, as for every EResultat.
    EXPECT_EQ(v->Message(), u"R");
}

TEST(ExceptionsNet, LeNomDeSauvegardeResteDeCeCote) {
    EExceptionAbandonPourRecuperationBackup e(u"/var/base.bak",
                                              RefPtr<IResultat>(Creer<TErreur>(u"R")));
    EXPECT_EQ(e.NomFichierBackup(), u"/var/base.bak");
    auto lu = AllerRetour(e);
    auto* b = dynamic_cast<EExceptionAbandonPourRecuperationBackup*>(lu.get());
    ASSERT_NE(b, nullptr);
    // The backup's path is not part of what is written, so the copy read back has an empty name,
    // while the message of the result does cross.
    EXPECT_EQ(b->NomFichierBackup(), u"");
    EXPECT_EQ(b->Message(), u"R");
}

}  // namespace
}  // namespace vx::essai
