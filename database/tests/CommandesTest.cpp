// Modification commands: their bodies, their aliases, the deferred
// article of "MA", identifiers of "SB", and "NO" applied only by its
// targets.

#include <gtest/gtest.h>

#include "database/commandes/CommandeModificationParametreBase.h"
#include "database/commandes/CommandeNotification.h"
#include "database/tests/OutilsNetXi.h"
#include "invocation/interlocuteur/Interlocuteur.h"
#include "serialisation/metainfo/SingletonMetaInfo.h"
#include "serialisation/parametres/Parametres.h"
#include "testing/OctetsHexa.h"
#include "testing/VerificationExceptions.h"

namespace vx::tests {
namespace {

TEST(Commandes, CorpsDUneModificationDArticle) {
    TBaseParents b;
    const std::uint32_t n = b.Creer(u"Ada");
    RefPtr<TCommandeModificationArticleElementaire> c(
        Creer<TCommandeModificationArticleElementaire>(b.Item(), 1, n));
    auto f = FormateurSur(SerialiserCommande(c.get()));
    EXPECT_EQ(f->ReadString(), u"MA");
    EXPECT_EQ(f->ReadString(), u"PARENTS");
    EXPECT_EQ(f->ReadInteger(), 1);
    const std::uint32_t longueur = f->ReadCardinal();
    EXPECT_EQ(longueur, f->GetFlux()->GetSize() - f->GetFlux()->GetPosition());
    EXPECT_EQ(f->ReadCardinal(), 1u);  // the identifier
    EXPECT_EQ(f->ReadCardinal(), 1u);  // the stored record: its field Ident, then Nom
    EXPECT_EQ(f->ReadString(), u"Ada");
    EXPECT_EQ(f->GetFlux()->GetPosition(), f->GetFlux()->GetSize());
}

TEST(Commandes, LArticleNEstLuQueSurDemande) {
    TBaseParents b;
    const std::uint32_t n = b.Creer(u"Ada");
    RefPtr<TCommandeModificationArticleElementaire> c(
        Creer<TCommandeModificationArticleElementaire>(b.Item(), 0, n));
    const Octets octets = SerialiserCommande(c.get());

    auto f = FormateurSur(octets);
    RefPtr<TContexteSerialisation> contexte(Creer<TContexteSerialisation>());
    contexte->SetObjet(u"PARENTS", b.Item());
    f->SetContexteSerialisation(
        RefPtr<IInterface>(static_cast<IContexteSerialisation*>(contexte.get())));
    Possede<TCommandeModification> lue(LireCommandeAliasee(f.get()));
    auto* ma = dynamic_cast<TCommandeModificationArticleElementaire*>(lue.get());
    ASSERT_NE(ma, nullptr);
    EXPECT_EQ(ma->GetNetDonnee(), b.Item());
    EXPECT_TRUE(ma->EstDiffere());
    // Written again undecoded: the same bytes.
    EXPECT_EQ(SerialiserCommande(ma), octets);
    EXPECT_EQ(ma->GetIdent(), 1u);
    EXPECT_FALSE(ma->EstDiffere());
    EXPECT_EQ(static_cast<const TypeParentTest*>(ma->GetContexte()->GetAdresseValeur())->Nom,
              u"Ada");
    EXPECT_EQ(SerialiserCommande(ma), octets);
}

TEST(Commandes, LesIdentifiantsInconnusSontIgnoresALaLecture) {
    TBaseParents b;
    std::uint32_t numeros[13] = {};
    for (std::uint32_t ident = 1; ident <= 12; ++ident) numeros[ident] = b.Creer(u"p");
    const std::uint32_t neuf = numeros[9];
    b.Table()->SupprimerArticlesCS({&neuf, 1});
    auto f = FormateurVide();
    f->WriteString(u"SB");
    f->WriteString(u"PARENTS");
    f->WriteInteger(3);
    for (std::uint32_t ident : {5u, 9u, 7u}) f->WriteCardinal(ident);
    auto l = FormateurSur(OctetsDe(*f));
    RefPtr<TContexteSerialisation> contexte(Creer<TContexteSerialisation>());
    contexte->SetObjet(u"PARENTS", b.Item());
    l->SetContexteSerialisation(
        RefPtr<IInterface>(static_cast<IContexteSerialisation*>(contexte.get())));
    Possede<TCommandeModification> lue(LireCommandeAliasee(l.get()));
    auto* sb = dynamic_cast<TCommandeSuppressionArticles*>(lue.get());
    ASSERT_NE(sb, nullptr);
    EXPECT_EQ(sb->GetNumeros(), (std::vector<std::uint32_t>{numeros[5], numeros[7]}));
}

TEST(Commandes, UneSuppressionDUnNumeroSansArticleNeSEcritPas) {
    TBaseParents b;
    const std::uint32_t numeros[] = {b.Creer(u"p"), 77};
    RefPtr<TCommandeSuppressionArticles> c(Creer<TCommandeSuppressionArticles>(b.Item(), numeros));
    auto f = FormateurVide();
    EXPECT_THROW(EcrireCommandeAliasee(f.get(), c.get()), EExceptionArticleInexistant);
}

TEST(Commandes, UneNotificationAuxTableauxVides) {
    RefPtr<TCommandeNotification> c(Creer<TCommandeNotification>());
    c->IdService = Guid("{00000001-0002-0003-0405-060708090A0B}");
    c->IndiceMethode = 5;
    c->Autorisations = 0x10;
    c->NumeroRequete = 9;
    auto f = FormateurVide();
    c->EcrireCommande(f.get(), nullptr);
    EXPECT_EQ(OctetsDe(*f), Hexa("00 00 00 00"                                      // no item
                                 "01 00 00 00 02 00 03 00 04 05 06 07 08 09 0A 0B"  // service
                                 "05 00 00 00"                                      // method
                                 "00 00 00 00 00 00 00 00"  // no parameters, no annex data
                                 "10 00 00 00 00 00 00 00"  // flags, no target
                                 "09 00 00 00"));
    c->Parametres = {1, 2};
    c->Cibles = {c->IdService};
    auto g = FormateurVide();
    c->EcrireCommande(g.get(), nullptr);
    auto l = FormateurSur(OctetsDe(*g));
    RefPtr<TCommandeNotification> lue(Creer<TCommandeNotification>());
    lue->LireCommande(l.get(), nullptr);
    EXPECT_EQ(lue->Parametres, (Octets{1, 2}));
    EXPECT_TRUE(lue->DonneesAnnexes.empty());
    EXPECT_EQ(lue->Cibles, c->Cibles);
    EXPECT_EQ(lue->NumeroRequete, 9);
}

class TAbonneFin : public Implements<TObjetInterfacable, IAbonneReponseServiceInvocable> {
public:
    void SurRetour(std::int32_t AIndice, const RefPtr<IContexteSerialisation>&, const Octets&,
                   std::int32_t) override {
        Retours.push_back(AIndice);
    }
    void SurException(std::exception_ptr) override {}
    void SurFin(bool, const String&) override { ++Fins; }
    std::vector<std::int32_t> Retours;
    int Fins = 0;
};

TEST(Commandes, UneNotificationNeVaQuAuxCibles) {
    RefPtr<TInterlocuteur> pair =
        Creer<TInterlocuteur>(0, nullptr, nullptr, true, nullptr, nullptr, false);
    RefPtr<TAbonneFin> abonne(Creer<TAbonneFin>());
    const std::int32_t numero = pair->GetGestionnaireReponses()->Abonner(
        RefPtr<IAbonneReponseServiceInvocable>(abonne.get()));
    struct Cas {
        const char* Nom;
        bool Cible;
        std::int32_t Autorisations;
        std::int32_t Indice;
        std::vector<std::int32_t> Retours;
        int Fins;
    };
    const Cas cas[] = {
        {"hors cibles, retour", false, kNotificationRetourRequete, 3, {}, 0},
        {"hors cibles, fin", false, kNotificationRetourRequete, -1, {}, 0},
        {"hors cibles, service", false, kNotificationInvocationService, 0, {}, 0},
        {"cible sans drapeau", true, 0, -1, {}, 0},
        {"cible, rappel", true, kNotificationRetourRequete, 3, {3}, 0},
        {"cible, service inconnu", true, kNotificationInvocationService, 4, {3}, 0},
        {"cible, fin", true, kNotificationRetourRequete, -1, {3}, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        RefPtr<TCommandeNotification> n(Creer<TCommandeNotification>());
        n->Cibles = {Guid("{5A5A5A5A-0000-0000-0000-000000000001}")};
        if (c.Cible) n->Cibles.push_back(pair->GetIdentifiant());
        n->Autorisations = c.Autorisations;
        n->IndiceMethode = c.Indice;
        n->NumeroRequete = numero;
        n->IdService = Guid("{5A5A5A5A-0000-0000-0000-0000000000FF}");
        EXPECT_NO_THROW(n->TraiterNotification(pair.get()));
        EXPECT_EQ(abonne->Retours, c.Retours);
        EXPECT_EQ(abonne->Fins, c.Fins);
    }
    pair->SetConnecte(false);
}

TEST(Commandes, LesAliasRemplacentLesNomsDeClasse) {
    DeclarerCommandesModification();
    TBaseParents b;
    const std::uint32_t n = b.Creer(u"p");
    RefPtr<TCommandeModificationArticleElementaire> ma(
        Creer<TCommandeModificationArticleElementaire>(b.Item(), 0, n));
    RefPtr<TCommandeSuppressionArticles> sb(
        Creer<TCommandeSuppressionArticles>(b.Item(), std::span<const std::uint32_t>(&n, 1)));
    RefPtr<TCommandeModificationParametreBase> mp(Creer<TCommandeModificationParametreBase>(
        nullptr, u"GROUPE", 2,
        std::initializer_list<RefPtr<ICustomParametre>>{TParametreInteger::Creer(7, u"ATaille")}));
    RefPtr<TCommandeNotification> no(Creer<TCommandeNotification>());
    const std::pair<TCommandeModification*, const char16_t*> cas[] = {
        {ma.get(), u"MA"}, {sb.get(), u"SB"}, {mp.get(), u"MP"}, {no.get(), u"NO"}};
    for (auto [commande, alias] : cas) {
        auto f = FormateurSur(SerialiserCommande(commande));
        EXPECT_EQ(f->ReadString(), alias);
        // Read back as the same class.
        f->GetFlux()->SetPosition(0);
        Possede<TCommandeModification> lue(LireCommandeAliasee(f.get()));
        EXPECT_EQ(lue->ClassName(), commande->ClassName());
        EXPECT_EQ(f->GetFlux()->GetPosition(), f->GetFlux()->GetSize());
    }
    // A second declaration keeps the one alias.
    DeclarerMetaInfoCommande(&TCommandeSuppressionArticles::ClasseStatique(),
                             Guid("{0F0F0F0F-0000-0000-0000-00000000000F}"), u"XX");
    auto f = FormateurSur(SerialiserCommande(sb.get()));
    EXPECT_EQ(f->ReadString(), u"SB");
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(u"XX"), nullptr);
}

TEST(Commandes, UnNomQuiNeDesignePasUneCommandeEstRefuse) {
    for (const char16_t* nom : {u"TERREUR", u"INCONNU"}) {
        auto f = FormateurVide();
        f->WriteString(nom);
        auto l = FormateurSur(OctetsDe(*f));
        EXPECT_THROW(Possede<TCommandeModification>(LireCommandeAliasee(l.get())), Exception);
    }
}

TEST(Commandes, ParametresDeBase) {
    RefPtr<TCommandeModificationParametreBase> mp(Creer<TCommandeModificationParametreBase>(
        nullptr, u"GROUPE", 2,
        std::initializer_list<RefPtr<ICustomParametre>>{
            TParametreInteger::Creer(7, u"ATaille"), TParametreBooleen::Creer(true, u"AActif")}));
    auto f = FormateurSur(SerialiserCommande(mp.get()));
    Possede<TCommandeModification> lue(LireCommandeAliasee(f.get()));
    auto* l = dynamic_cast<TCommandeModificationParametreBase*>(lue.get());
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->GetNomParametresBase(), u"GROUPE");
    EXPECT_EQ(l->GetOperation(), 2);
    ASSERT_EQ(l->GetParametres().size(), 2u);
    EXPECT_EQ(l->GetParametres().at(u"ATaille")->GetNom(), u"ATaille");
}

}  // namespace
}  // namespace vx::tests
