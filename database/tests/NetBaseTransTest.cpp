// The transactional engine: commands wait in transactions and leave, in
// order and in one array, at the outermost commit; a rollback drops them;
// received commands wait for the outermost transaction to end; remote
// bases refuse ordinary transactions; flushing never leaves one open.

#include <gtest/gtest.h>

#include "database/commandes/CommandeModificationParametreBase.h"
#include "database/tests/OutilsNetBaseTrans.h"
#include "invocation/interlocuteur/Interlocuteur.h"
#include "testing/VerificationExceptions.h"

namespace vx::tests {
namespace {

using Noms = std::vector<std::string>;

TEST(NetBaseTrans, UnCommitInterneSuiviDUnRollbackExterneNEnvoieRien) {
    TMoteurTransEssai b;
    RefPtr<ITransactionBase> externe = b.Demarrer();
    b.Creer(u"a");
    RefPtr<ITransactionBase> interne = b.Demarrer();
    b.Creer(u"b");
    interne->Valider();
    externe->Annuler();
    EXPECT_TRUE(b.Destinataires->Locaux.empty());
    EXPECT_TRUE(b.Destinataires->Diffuses.empty());
    EXPECT_TRUE(b.Noms().empty());
    EXPECT_FALSE(b.Base->GetTransactionCourante());
}

TEST(NetBaseTrans, LeCommitExterneEnvoieToutDansLOrdreEnUnTableau) {
    TMoteurTransEssai b;
    RefPtr<ITransactionBase> externe = b.Demarrer();
    const std::uint32_t n = b.Creer(u"a");
    RefPtr<ITransactionBase> interne = b.Demarrer();
    b.Renommer(n, u"b");
    b.Creer(u"c");
    interne->Valider();
    b.Renommer(n, u"d");
    EXPECT_TRUE(b.Destinataires->Locaux.empty());
    externe->Valider();

    ASSERT_EQ(b.Destinataires->Locaux.size(), 1u);
    ASSERT_EQ(b.Destinataires->Diffuses.size(), 1u);
    const TypeCommandesSerialisees& envoyees = b.Destinataires->Locaux[0];
    EXPECT_EQ(envoyees.size(), 4u);
    EXPECT_EQ(Flux(b.Destinataires->Diffuses[0]), Flux(envoyees));
    // Not serving a request: no requester.
    EXPECT_EQ(b.Destinataires->Sources[0], TGUID{});
    // Applied elsewhere in the order sent, the copy ends as the base; out of
    // order, the renamings would come before their article.
    TMoteurTransEssai copie;
    copie.Recevoir(envoyees);
    EXPECT_EQ(copie.Noms(), (Noms{"d", "c"}));
    EXPECT_EQ(b.Noms(), (Noms{"d", "c"}));
    // What a copy applies is not sent again.
    EXPECT_TRUE(copie.Destinataires->Locaux.empty());
}

TEST(NetBaseTrans, HorsTransactionChaqueChangementPartAussitot) {
    TMoteurTransEssai b;
    const std::uint32_t n = b.Creer(u"a");
    b.Renommer(n, u"b");
    ASSERT_EQ(b.Destinataires->Locaux.size(), 2u);
    EXPECT_EQ(b.Destinataires->Locaux[0].size(), 1u);
    EXPECT_EQ(b.Destinataires->Diffuses.size(), 2u);
}

TEST(NetBaseTrans, UneTransactionLocaleNEmetRien) {
    TMoteurTransEssai b;
    RefPtr<ITransactionBase> locale = b.Demarrer(true);
    EXPECT_TRUE(b.Base->EmissionCommandesBloquee());
    // Inside a local one, even an ordinary transaction stays local.
    RefPtr<ITransactionBase> interne = b.Demarrer(false);
    EXPECT_TRUE(interne->EstLocale());
    b.Creer(u"essai");
    interne->Valider();
    locale->Valider();
    EXPECT_EQ(b.Noms(), (Noms{"essai"}));
    EXPECT_TRUE(b.Destinataires->Locaux.empty());
    EXPECT_FALSE(b.Base->EmissionCommandesBloquee());
}

TEST(NetBaseTrans, EmissionDesactiveeOuForcee) {
    TMoteurTransEssai b;
    b.Base->SetEmissionCommandesActive(false, 0);
    b.Creer(u"a");
    EXPECT_TRUE(b.Destinataires->Locaux.empty());
    // Forced: applied here, never broadcast while emission is off.
    b.Base->ModifierParametreBase(u"ESSAI", 1, {TParametreInteger::Creer(12, u"ATaille")}, true);
    EXPECT_EQ(b.Destinataires->Locaux.size(), 1u);
    EXPECT_TRUE(b.Destinataires->Diffuses.empty());
    b.Base->DiffuserCommandes({}, true);
    EXPECT_EQ(b.Destinataires->Locaux.size(), 1u);
}

TEST(NetBaseTrans, UnChangementDeParametreDevientUneCommande) {
    TMoteurTransEssai b;
    b.BaseXi->Parametres()->SetTaille(12);
    ASSERT_EQ(b.Destinataires->Locaux.size(), 1u);
    ASSERT_EQ(b.Destinataires->Locaux[0].size(), 1u);
    auto f = FormateurSur(b.Destinataires->Locaux[0][0].Flux);
    EXPECT_EQ(f->ReadString(), u"CMD");
    f->ReadInteger();
    Possede<TCommandeModification> lue(LireCommandeAliasee(f.get()));
    auto* commande = dynamic_cast<TCommandeModificationParametreBase*>(lue.get());
    ASSERT_NE(commande, nullptr);
    EXPECT_EQ(commande->GetNomParametresBase(), u"ESSAI");
    EXPECT_EQ(commande->GetOperation(), 1);
    EXPECT_EQ(commande->GetParametres().GetInteger(u"ATaille"), 12);
}

TEST(NetBaseTrans, UnParametreQuiNePeutPartirOuvreLaSessionDeTravail) {
    TMoteurTransEssai b;
    const auto modifier = [&](bool AForcer) {
        b.Base->ModifierParametreBase(u"ESSAI", 1, {TParametreInteger::Creer(3, u"ATaille")},
                                      AForcer);
    };
    b.Base->SetEmissionCommandesActive(false, 0);
    modifier(false);
    EXPECT_TRUE(b.Destinataires->Locaux.empty());
    EXPECT_EQ(b.Perso->Session->Debuts, 0);
    b.Base->RetirerEtat(EtatNetBase::Chargee);
    modifier(true);
    EXPECT_TRUE(b.Destinataires->Locaux.empty());
    EXPECT_EQ(b.Perso->Session->Debuts, 1);
    // While a read runs (state bit 0) the change is the file's: no session.
    b.Base->AjouterEtat(EtatNetBase::SansEmissionCommandes);
    modifier(true);
    EXPECT_EQ(b.Perso->Session->Debuts, 1);
}

// A command received while a transaction is open waits, and runs once
// the outermost transaction has ended, however it ends.
TEST(NetBaseTrans, UneCommandeRecueSousTransactionEstRejoueeUneFois) {
    for (const bool valider : {true, false}) {
        SCOPED_TRACE(valider ? "commit" : "rollback");
        TMoteurTransEssai source;
        source.Creer(u"x");
        TMoteurTransEssai b;
        RefPtr<ITransactionBase> externe = b.Demarrer();
        RefPtr<ITransactionBase> interne = b.Demarrer();
        b.Recevoir(source.Destinataires->Locaux.at(0));
        EXPECT_TRUE(b.Noms().empty());
        EXPECT_EQ(b.Base->GetJournalCommandes()->NombreBlocsSousTransaction(), 1u);
        interne->Valider();
        EXPECT_TRUE(b.Noms().empty());
        valider ? externe->Valider() : externe->Annuler();
        EXPECT_EQ(b.Noms(), (Noms{"x"}));
        EXPECT_EQ(b.Base->GetJournalCommandes()->NombreBlocsSousTransaction(), 0u);
        b.Demarrer()->Valider();
        EXPECT_EQ(b.Noms(), (Noms{"x"}));
        EXPECT_TRUE(b.Destinataires->Locaux.empty());
    }
}

TEST(NetBaseTrans, LaTableRefuseUneCommandeSousTransaction) {
    TMoteurTransEssai b;
    const std::uint32_t n = b.Creer(u"x");
    RefPtr<TCommandeModificationArticleElementaire> commande(
        Creer<TCommandeModificationArticleElementaire>(b.Base->Parents(), 1, n));
    RefPtr<ITransactionBase> t = b.Demarrer();
    EXPECT_EQ(MessageDe<EExceptionTraitementCommandeSousTransaction>(
                  [&] { b.Base->Parents()->TraiterCommande(commande.get()); }),
              "Tentative de modification de la base pendant une transaction.");
    t->Annuler();
    EXPECT_EQ(b.Base->Parents()->TraiterCommande(commande.get()), nullptr);
}

TEST(NetBaseTrans, UneBaseDistanteRefuseLesTransactionsOrdinaires) {
    TMoteurTransEssai b;
    RefPtr<TInterlocuteur> serveur(
        Creer<TInterlocuteur>(4, nullptr, nullptr, false, nullptr, nullptr, true));
    b.Base->SetInterlocuteurSecondaire(RefPtr<IInterlocuteur>(serveur.get()));
    EXPECT_TRUE(b.Base->EstBaseDistante());
    EXPECT_EQ(MessageDe([&] { b.Demarrer(false); }),
              "Il est impossible de démarrer une transaction sur une base distante.");
    EXPECT_FALSE(b.Base->GetTransactionCourante());
    // A remote copy emits nothing of its own.
    EXPECT_FALSE(b.Base->PeutEmettreCommandes());
    // A local one is allowed, and binds the base to its own side meanwhile.
    RefPtr<ITransactionBase> locale = b.Demarrer(true);
    EXPECT_FALSE(b.Base->EstBaseDistante());
    locale->Annuler();
    EXPECT_TRUE(b.Base->EstBaseDistante());
    b.Base->SetInterlocuteurSecondaire(nullptr);
    serveur->SetConnecte(false);
}

TEST(NetBaseTrans, TerminerFlushAnnuleLesTransactionsOuvertes) {
    TMoteurTransEssai b;
    EXPECT_TRUE(b.Base->DebuterFlush());
    EXPECT_FALSE(b.Base->DebuterFlush());
    RefPtr<ITransactionBase> externe = b.Demarrer();
    b.Creer(u"a");
    b.Demarrer();
    b.Creer(u"b");
    EXPECT_FALSE(b.Base->TerminerFlush());  // nothing written to flush
    EXPECT_FALSE(b.Base->GetTransactionCourante());
    EXPECT_TRUE(b.Noms().empty());
    EXPECT_TRUE(b.Destinataires->Locaux.empty());
    EXPECT_TRUE(b.Base->DebuterFlush());
}

TEST(NetBaseTrans, TerminerFlushEcritSurLeDisqueCeQuiAttend) {
    TMoteurTransEssai b;
    TFichierFlushNote& fichier = *b.Perso->FichierFlush;
    fichier.EnAttente = true;
    b.Base->DebuterFlush();
    EXPECT_TRUE(b.Base->TerminerFlush());
    EXPECT_EQ(fichier.Flushs, 1);
    EXPECT_FALSE(b.Base->TerminerFlush());
    EXPECT_EQ(fichier.Flushs, 1);
    // A journal that may not be on disk: the base closes and the server stops.
    fichier.EnAttente = fichier.Echouer = true;
    b.Base->DebuterFlush();
    EXPECT_EQ(MessageDe<EExceptionArretServeurNecessaire>([&] { b.Base->TerminerFlush(); }),
              "Erreur écriture fichier : Flush");
    EXPECT_FALSE(b.Base->EstChargee());
    EXPECT_TRUE(b.Base->DebuterFlush());
}

TEST(NetBaseTrans, LaBaseDeTablesConnaitSonMoteurTantQuIlEstLie) {
    TMoteurTransEssai b;
    EXPECT_EQ(b.BaseXi->GetBaseTrans(), static_cast<IBaseTrans*>(b.Base.get()));
    b.Base->SetBaseXi(nullptr);
    EXPECT_EQ(b.BaseXi->GetBaseTrans(), nullptr);
}

}  // namespace
}  // namespace vx::tests
