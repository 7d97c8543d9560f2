// Articles and article numbers as call parameters: what travels is the
// stored record and the identifier, and each side finds its own table and
// numbers by the persistent table's name.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "database/serialiseurs/SerialisateurArticle.h"
#include "database/serialiseurs/SerialisateurNumeroArticle.h"
#include "database/tests/OutilsNetXi.h"
#include "invocation/erreurs/ExceptionResultat.h"
#include "serialisation/formats/FormatsSerialisation.h"
#include "testing/VerificationExceptions.h"

namespace vx::tests {
namespace {

// Sends articles and article numbers from one formatter to another and checks both the bytes and
// what is read back. A serialiser has two exchanges: Serialiser and Deserialiser carry its own
// form, which names its table, while SerialiserValeur and DeserialiserValeur carry one value. A
// receiver built without a table must read the form before any value. The name in the form is
// resolved through the formatter's context, where this helper files the given item under PARENTS,
// so the same bytes lead to a different table on each side.
void Contexte(TBinaryFormatter& AFormateur, TNetXi* AItem) {
    RefPtr<TContexteSerialisation> contexte(Creer<TContexteSerialisation>());
    contexte->SetObjet(u"PARENTS", AItem);
    AFormateur.SetContexteSerialisation(
        RefPtr<IInterface>(static_cast<IContexteSerialisation*>(contexte.get())));
}

// Without bytes the formatter is empty and ready for writing; with bytes it reads them. Either way
// it has the context of AItem's side.
Possede<TBinaryFormatter> FormateurDe(TNetXi* AItem, const Octets& AOctets = {}) {
    auto f = AOctets.empty() ? FormateurVide() : FormateurSur(AOctets);
    Contexte(*f, AItem);
    return f;
}

// A container of a number, coupled with one of a kind when asked.
struct Numero {
    std::uint32_t Valeur = 0;
    std::uint8_t Genre = 0;
    // The containers hold the addresses of this object's own fields, so a Numero has to stay where
    // it was built while a serialiser uses it.
    TConteneurParametre Conteneur{u"n", &Valeur};
    TConteneurParametre ConteneurGenre{u"g", &Genre};
    explicit Numero(std::uint32_t AValeur, std::uint8_t AGenre = 0)
        : Valeur(AValeur), Genre(AGenre) {
        // The tests pass &Conteneur alone to the serialisers; the coupling is how the kind is
        // reached from it.
        Conteneur.CouplerAvec(&ConteneurGenre);
    }
};

TEST(SerialisateurArticle, LArticleVoyageChiffreEtSeRelitDeLAutreCote) {
    TBaseParents a(RefPtr<IChiffreurBase>(Creer<TChiffreurBaseAES>(5)));
    // Both sides build their cipher with the same argument, without which b could not read what a
    // enciphered.
    TBaseParents b(RefPtr<IChiffreurBase>(Creer<TChiffreurBaseAES>(5)));
    RefPtr<TSerialisateurArticle> envoi(Creer<TSerialisateurArticle>(a.Table()));
    TConteneurParametre* source = envoi->CreerConteneur(u"article");
    // The record is filled in place inside the container; no article is created in table a.
    auto* article = static_cast<TypeParentTest*>(source->GetAdresseValeur());
    article->Ident = 12;
    article->Nom = u"secret de famille";

    auto f = FormateurDe(a.Item());
    envoi->SerialiserValeur(source, f.get(), TFSTout::Classe(), false);
    const Octets octets = OctetsDe(*f);
    // Enciphered like in the file: the name is not in the clear.
    const std::string clair = "secret";
    EXPECT_EQ(std::search(octets.begin(), octets.end(), clair.begin(), clair.end()), octets.end());
    EXPECT_EQ(envoi->GetNetXi(), a.Item());

    // The other side learns its table from the serialiser's own form.
    auto forme = FormateurDe(a.Item());
    envoi->Serialiser(forme.get(), TFSTout::Classe());
    auto formeLue = FormateurDe(b.Item(), OctetsDe(*forme));
    RefPtr<TSerialisateurArticle> reception(Creer<TSerialisateurArticle>());
    reception->Deserialiser(formeLue.get(), TFSTout::Classe());
    // The form was written from a's table, yet the receiver ends with b's: the name travelled, and
    // b's context resolved it.
    EXPECT_EQ(reception->GetTable(), b.Table());

    TConteneurParametre* cible = reception->CreerConteneur(u"article");
    auto lecture = FormateurDe(b.Item(), octets);
    reception->DeserialiserValeur(cible, lecture.get(), TFSTout::Classe(), false);
    const auto* lu = static_cast<const TypeParentTest*>(cible->GetAdresseValeur());
    EXPECT_EQ(lu->Nom, u"secret de famille");
    EXPECT_EQ(lu->Ident, 12u);
    // The reading must use up exactly what was written; a shorter or longer one would put the next
    // parameter out of step.
    EXPECT_EQ(lecture->GetFlux()->GetPosition(), lecture->GetFlux()->GetSize());
    // Each container goes back to the serialiser that created it.
    envoi->LibererConteneur(source, true);
    reception->LibererConteneur(cible, true);
}

TEST(SerialisateurArticle, UneConversionRefuseeArreteLeTransport) {
    TBaseParents a;
    // The same item serves both directions, but the refusal is expected on reading: the
    // SerialiserValeur call below stands outside AttendreErreur and must succeed.
    a.Item()->ResultatConversion = [](const TypeParentTest&) {
        return RefPtr<IResultat>(Creer<TErreur>(u"illisible"));
    };
    RefPtr<TSerialisateurArticle> s(Creer<TSerialisateurArticle>(a.Table()));
    TConteneurParametre* c = s->CreerConteneur(u"article");
    auto f = FormateurDe(a.Item());
    s->SerialiserValeur(c, f.get(), TFSTout::Classe(), false);
    auto lecture = FormateurDe(a.Item(), OctetsDe(*f));
    AttendreErreur<EResultat>(
        [&] { s->DeserialiserValeur(c, lecture.get(), TFSTout::Classe(), false); }, u"illisible");
    // The failed reading does not release the container, so it is still to be freed here.
    s->LibererConteneur(c, true);
}

TEST(SerialisateurArticle, UnNomInconnuLaisseLaDescriptionLisibleMaisRefuseLeTransport) {
    TBaseParents a;
    RefPtr<TSerialisateurArticle> envoi(Creer<TSerialisateurArticle>(a.Table()));
    auto forme = FormateurDe(a.Item());
    envoi->Serialiser(forme.get(), TFSTout::Classe());
    auto ailleurs = FormateurSur(OctetsDe(*forme));  // no context: the table is unknown
    RefPtr<TSerialisateurArticle> reception(Creer<TSerialisateurArticle>());
    // Reading the form succeeds without a table. The name is kept, which is how the later error
    // can quote PARENTS.
    reception->Deserialiser(ailleurs.get(), TFSTout::Classe());
    EXPECT_EQ(reception->GetTable(), nullptr);
    // The refusal comes at the first call that needs the table, here the size.
    AttendreErreur<Exception>([&] { reception->Taille(); },
                              u"La table persistante PARENTS n'est pas connue ici");
}

TEST(SerialisateurNumeroArticle, LeNumeroVoyageEnIdentifiant) {
    TBaseParents a;
    a.Creer(u"un");
    const std::uint32_t deux = a.Creer(u"deux");
    TBaseParents b;
    // Journal[1] is a's second creation. Applying it alone gives b the article of identifier 2
    // without the one of identifier 1, so the article numbers of the two sides need not agree.
    ASSERT_EQ(b.Appliquer(a.Item()->Journal[1]), nullptr);  // only "deux" (ident 2)
    RefPtr<TSerialisateurNumeroArticle> s(Creer<TSerialisateurNumeroArticle>(a.Table()));

    auto forme = FormateurDe(a.Item());
    s->Serialiser(forme.get(), TFSTout::Classe());
    auto formeLue = FormateurDe(b.Item(), OctetsDe(*forme));
    RefPtr<TSerialisateurNumeroArticle> r(Creer<TSerialisateurNumeroArticle>());
    r->Deserialiser(formeLue.get(), TFSTout::Classe());
    EXPECT_EQ(r->GetTable(), b.Table());
    // Four bytes: the single cardinal that carries the identifier.
    EXPECT_EQ(r->GetTailleUtile(), 4);

    struct Cas {
        std::uint32_t Numero;
        std::uint32_t Ident;
    };
    // Number 0 means no article and travels as identifier 0, with no lookup failing on either
    // side.
    for (const Cas& c : {Cas{deux, 2}, Cas{0, 0}}) {
        Numero n(c.Numero);
        auto f = FormateurVide();
        s->SerialiserValeur(&n.Conteneur, f.get(), TFSTout::Classe(), false);
        auto lu = FormateurSur(OctetsDe(*f));
        // Looks at the raw value first, so that two errors cancelling out between writing and
        // reading would still show.
        EXPECT_EQ(lu->ReadCardinal(), c.Ident);
        // Starts at 99 so that a 0 found afterwards was really written by the reading.
        Numero recu(99);
        auto g = FormateurSur(OctetsDe(*f));
        r->DeserialiserValeur(&recu.Conteneur, g.get(), TFSTout::Classe(), false);
        EXPECT_EQ(recu.Valeur, c.Ident ? b.Table()->GetNumeroDIdent(c.Ident) : 0u);
    }

    // A number without an article, or an identifier unknown here.
    Numero absent(deux + 50);
    auto f = FormateurVide();
    EXPECT_THROW(s->SerialiserValeur(&absent.Conteneur, f.get(), TFSTout::Classe(), false),
                 EExceptionArticleInexistant);
    auto g = FormateurVide();
    g->WriteCardinal(1);  // "un" is not on this side
    // Back to the start, or the reading would begin after the identifier just written.
    g->GetFlux()->SetPosition(0);
    Numero recu(0);
    EXPECT_THROW(r->DeserialiserValeur(&recu.Conteneur, g.get(), TFSTout::Classe(), false),
                 EExceptionArticleInexistant);
}

TEST(SerialisateurNumeroEtGenreArticle, LeGenreChoisitLaTable) {
    TBaseParents a;
    a.Creer(u"un");
    const std::uint32_t deux = a.Creer(u"deux");
    // The position in the list is the kind: 0 has no table, 1 means a's table.
    RefPtr<TSerialisateurNumeroEtGenreArticle> s(Creer<TSerialisateurNumeroEtGenreArticle>(
        std::vector<TXiClientServeur_*>{nullptr, a.Table()}));
    struct Cas {
        std::uint32_t Numero;
        std::uint8_t Genre;
        std::uint32_t Transporte;
    };
    // Kind 0 has no table and kind 7 is beyond the list: the number itself travels.
    for (const Cas& c : {Cas{deux, 1, 2}, Cas{deux, 0, deux}, Cas{33, 7, 33}}) {
        Numero n(c.Numero, c.Genre);
        auto f = FormateurVide();
        s->SerialiserValeur(&n.Conteneur, f.get(), TFSTout::Classe(), false);
        auto lu = FormateurSur(OctetsDe(*f));
        // The kind comes before the number on the wire, since the reader needs it to know whether
        // an identifier or a plain number follows.
        EXPECT_EQ(lu->ReadByte(), c.Genre);
        EXPECT_EQ(lu->ReadCardinal(), c.Transporte);
        // A second formatter over the same bytes, as lu has already been read to its end.
        auto g = FormateurSur(OctetsDe(*f));
        Numero recu(0);
        s->DeserialiserValeur(&recu.Conteneur, g.get(), TFSTout::Classe(), false);
        EXPECT_EQ(recu.Valeur, c.Numero);
        EXPECT_EQ(recu.Genre, 0);  // the kind's own serialiser fills it
    }

    // The own form names the tables; an empty name is no table.
    auto forme = FormateurDe(a.Item());
    s->Serialiser(forme.get(), TFSTout::Classe());
    auto formeLue = FormateurDe(a.Item(), OctetsDe(*forme));
    RefPtr<TSerialisateurNumeroEtGenreArticle> r(Creer<TSerialisateurNumeroEtGenreArticle>());
    r->Deserialiser(formeLue.get(), TFSTout::Classe());
    // The null entry must keep its place: if it were dropped, a's table would slide from kind 1 to
    // kind 0.
    EXPECT_EQ(r->GetTables(), (std::vector<TXiClientServeur_*>{nullptr, a.Table()}));
}

TEST(SerialisateurNumeroEtGenreArticle, UnNombreDeTablesImpossibleEstRefuse) {
    auto f = FormateurVide();
    f->WriteInteger(4);
    f->WriteInteger(4);
    f->WriteInteger(1000000);  // far more names than bytes left
    f->GetFlux()->SetPosition(0);
    RefPtr<TSerialisateurNumeroEtGenreArticle> r(Creer<TSerialisateurNumeroEtGenreArticle>());
    // Any exception type is accepted; what matters is that the count is refused and, as checked
    // next, that no partial list is left behind.
    EXPECT_ANY_THROW(r->Deserialiser(f.get(), TFSTout::Classe()));
    EXPECT_TRUE(r->GetTables().empty());
}

}  // namespace
}  // namespace vx::tests
