// The database's annex data: exclusive use and consultation mode refuse
// server operations on both sides unless the method's flags allow them;
// the call runs in a transaction of the base, kept only when it returned
// and its caller was not simulating.

#include <gtest/gtest.h>

#include "database/annexes/GestionDonneesAnnexesNetBase.h"
#include "database/tests/OutilsNetBaseTrans.h"
#include "invocation/interlocuteur/Interlocuteur.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "serialisation/formats/FormatsSerialisation.h"
#include "testing/VerificationExceptions.h"

namespace vx::tests {
namespace {

using Noms = std::vector<std::string>;

// The access mode is the only thing this session really answers; the other getters return null.
// GetModeAcces reads the field at each call, so a test can change ModeAcces after the session has
// been handed over.
class TSessionEssai : public Implements<TObjetInterfacable, ISessionUtilisateur> {
public:
    TQui* GetQui() override { return nullptr; }
    TDictionnaireExtensions* GetExtensions() override { return nullptr; }
    std::int32_t GetModeAcces() override { return ModeAcces; }
    std::int32_t ModeAcces = 0;
};

// The same session object is returned for the whole life of this one, so a mode set through
// Session is what later calls see.
class TSessionsEssai : public Implements<TObjetInterfacable, IGestionSessionsUtilisateurs> {
public:
    RefPtr<ISessionUtilisateur> GetSessionCourante() override { return Session; }
    RefPtr<TSessionEssai> Session{Creer<TSessionEssai>()};
};

// One side of a call: an engine with its base, and the exclusive-use and session states that drive
// the refusals. Gestion is built from B, Sessions and Mode, so it must stay declared after them.
struct TAnnexesEssai {
    TMoteurTransEssai B;
    RefPtr<TModeExclusifEssai> Mode{Creer<TModeExclusifEssai>()};
    RefPtr<TSessionsEssai> Sessions{Creer<TSessionsEssai>()};
    // The references passed here point at the fixture's own objects, which keep their concrete
    // types in Mode and Sessions. That is how a test changes a state after Gestion was built.
    RefPtr<TGestionDonneesAnnexesNetBase> Gestion{Creer<TGestionDonneesAnnexesNetBase>(
        B.Base.get(), B.BaseXi.get(), RefPtr<IGestionSessionsUtilisateurs>(Sessions.get()),
        RefPtr<IConsultationEtatModeExclusif>(Mode.get()))};

    // The annex block the caller writes.
    Octets Ecrire(std::int32_t AFlags) {
        // The formatter starts empty, so the returned bytes are exactly what EcrireDonneesAnnexes
        // wrote; an empty result means that it wrote nothing.
        auto f = FormateurVide();
        Gestion->EcrireDonneesAnnexes(f.get(), AFlags);
        return OctetsDe(*f);
    }
    // The executing side's transaction for that block (nil when none).
    RefPtr<ITransactionBackendServices> Lire(const Octets& ABloc, std::int32_t AFlags) {
        auto f = FormateurSur(ABloc);
        RefPtr<ITransactionBackendServices> t;
        Gestion->LireDonneesAnnexes(t, f.get(), AFlags);
        return t;
    }
    // The executing side receiving a block from a caller that did not
    // simulate, then running an empty call.
    void Executer(std::int32_t AFlags) {
        auto f = FormateurVide();
        // The block is built by hand because Ecrire would run the caller's control first and hide
        // the executing side's refusal. It holds one Boolean, false for a caller that does not
        // simulate, and holds nothing when 0x10 or 0x100000 is set (0x100010 is both bits
        // together).
        if ((AFlags & 0x100010) == 0) f->WriteBoolean(false);
        RefPtr<ITransactionBackendServices> t = Lire(OctetsDe(*f), AFlags);
        if (!t) return;
        // Reading the block is not enough to exercise the controls: the consultation refusal comes
        // out of Debuter, not of Lire. An exception from either one leaves Executer, so the table
        // of cases need not tell them apart.
        t->Debuter(nullptr);
        t->Terminer(true);
    }
};

const std::string kClientExclusif = "Opération interdite en mode usage exclusif.";
const std::string kServeurExclusif =
    "Opération interdite lorsque le serveur est en mode usage exclusif.";
const std::string kConsultation = "Opération interdite en mode consultation.";

struct CasControle {
    bool Serveur;
    bool Client;
    bool Consultation;
    std::int32_t Flags;
    std::string Refus;  // empty: allowed
};

TEST(GestionDonneesAnnexesNetBase, LesControlesDesDeuxCotes) {
    // Each flag lifts its own refusal: 0x200 the client's, 0x80 the server's, 0x10000 the
    // consultation one, while 0x100 and 0x10 lift them all. The order of the controls shows too:
    // with the server exclusive and consultation both on, 0x100000 gives the server's message, and
    // 0x80, which lifts that one, lets the consultation message through.
    const CasControle cas[] = {
        {true, true, false, 0, kClientExclusif},
        {true, true, false, 0x200, ""},
        {true, true, false, 0x80, kClientExclusif},
        {true, false, false, 0, kServeurExclusif},
        {true, false, false, 0x80, ""},
        {true, false, false, 0x200, kServeurExclusif},
        {false, false, true, 0, kConsultation},
        {false, false, true, 0x10000, ""},
        {true, false, true, 0x80, kConsultation},
        {true, true, true, 0x100, ""},
        {true, true, true, 0x10, ""},
        {true, false, true, 0x100000, kServeurExclusif},
        {false, false, false, 0, ""},
    };
    for (const CasControle& c : cas) {
        SCOPED_TRACE(std::to_string(c.Flags) + (c.Serveur ? " serveur" : "") +
                     (c.Client ? " client" : "") + (c.Consultation ? " consultation" : ""));
        TAnnexesEssai a;
        a.Mode->Serveur = c.Serveur;
        a.Mode->Client = c.Client;
        a.Sessions->Session->ModeAcces = c.Consultation ? kModeAccesConsultation : 1;
        for (const bool executant : {false, true}) {
            // Executer returns nothing while Ecrire returns bytes; the cast to void gives both
            // branches of the conditional the same type.
            const auto appel = [&] { executant ? a.Executer(c.Flags) : (void)a.Ecrire(c.Flags); };
            // A refused case compares the whole message, so a refusal for the wrong reason fails
            // as well.
            if (c.Refus.empty())
                EXPECT_NO_THROW(appel());
            else
                EXPECT_EQ(MessageDe(appel), c.Refus);
        }
    }
}

TEST(GestionDonneesAnnexesNetBase, SansEtatDuModeExclusifRienNEstControle) {
    TAnnexesEssai a;
    a.Sessions->Session->ModeAcces = kModeAccesConsultation;
    // Flags 0 in consultation mode are refused when the exclusive-use state is present. Here only
    // that state is null, so its absence also switches off the consultation control.
    RefPtr<TGestionDonneesAnnexesNetBase> sansEtat(Creer<TGestionDonneesAnnexesNetBase>(
        a.B.Base.get(), a.B.BaseXi.get(), RefPtr<IGestionSessionsUtilisateurs>(a.Sessions.get()),
        nullptr));
    auto f = FormateurVide();
    EXPECT_NO_THROW(sansEtat->EcrireDonneesAnnexes(f.get(), 0));
}

TEST(GestionDonneesAnnexesNetBase, Le10NiControleNiTransactionNiDonnee) {
    TAnnexesEssai a;
    a.Mode->Serveur = true;
    for (const std::int32_t flags : {0x10, 0x100000}) {
        // 0x80 is added because 0x100000 alone still leaves the server's exclusive-use control
        // active, and the call would be refused before its data could be looked at.
        EXPECT_TRUE(a.Ecrire(flags | 0x80).empty());
        EXPECT_FALSE(a.Lire({}, flags | 0x80));
    }
    EXPECT_FALSE(a.B.Base->GetTransactionCourante());
}

TEST(GestionDonneesAnnexesNetBase, LAppelTourneDansUneTransactionDeLaBase) {
    TAnnexesEssai a;
    RefPtr<ITransactionBackendServices> t = a.Lire(a.Ecrire(0), 0);
    ASSERT_TRUE(t);
    t->Debuter(nullptr);
    EXPECT_TRUE(a.B.Base->GetTransactionCourante());
    EXPECT_FALSE(a.B.Base->DebuterFlush());  // the call holds the guard
    a.B.Creer(u"a");
    // The recipients get nothing while the call runs; the single stream arrives when Terminer
    // commits.
    EXPECT_TRUE(a.B.Destinataires->Locaux.empty());
    t->Terminer(true);
    EXPECT_EQ(a.B.Noms(), (Noms{"a"}));
    EXPECT_EQ(a.B.Destinataires->Locaux.size(), 1u);
    EXPECT_FALSE(a.B.Base->GetTransactionCourante());
    EXPECT_TRUE(a.B.Base->DebuterFlush());  // released
}

TEST(GestionDonneesAnnexesNetBase, UnAppelQuiEchoueEstAnnule) {
    TAnnexesEssai a;
    RefPtr<ITransactionBackendServices> t = a.Lire(a.Ecrire(0), 0);
    t->Debuter(nullptr);
    a.B.Creer(u"a");
    // False says that the call did not return: the creation is undone and no stream goes out,
    // without an exception from Terminer.
    t->Terminer(false);
    EXPECT_TRUE(a.B.Noms().empty());
    EXPECT_TRUE(a.B.Destinataires->Locaux.empty());
}

// A caller inside a local transaction simulates: the server runs its call
// in a local transaction and never keeps it, even when it returned.
TEST(GestionDonneesAnnexesNetBase, UnAppelantQuiSimuleNeGardeRien) {
    TAnnexesEssai appelant;
    RefPtr<ITransactionBase> locale = appelant.B.Demarrer(true);
    // The block must be written while the local transaction is current, since its Boolean is
    // settled at that moment; cancelling the transaction afterwards does not alter the bytes.
    const Octets bloc = appelant.Ecrire(0);
    locale->Annuler();
    EXPECT_TRUE(FormateurSur(bloc)->ReadBoolean());

    // A second engine plays the server, so the block is the only thing that can tell it that the
    // caller simulates.
    TAnnexesEssai serveur;
    RefPtr<ITransactionBackendServices> t = serveur.Lire(bloc, 0);
    t->Debuter(nullptr);
    EXPECT_TRUE(serveur.B.Base->GetTransactionCourante()->EstLocale());
    serveur.B.Creer(u"essai");
    t->Terminer(true);
    EXPECT_TRUE(serveur.B.Noms().empty());
    EXPECT_TRUE(serveur.B.Destinataires->Locaux.empty());
}

// A call run while another waits leaves the outer call's transaction and
// guard alone.
TEST(GestionDonneesAnnexesNetBase, UnAppelImbriqueNeTerminePasLAppelExterne) {
    TAnnexesEssai a;
    RefPtr<ITransactionBackendServices> externe = a.Lire(a.Ecrire(0), 0);
    externe->Debuter(nullptr);
    a.B.Creer(u"externe");
    RefPtr<ITransactionBackendServices> interne = a.Lire(a.Ecrire(0), 0);
    interne->Debuter(nullptr);
    a.B.Creer(u"interne");
    interne->Terminer(true);
    EXPECT_TRUE(a.B.Base->GetTransactionCourante());
    externe->Terminer(true);
    EXPECT_EQ(a.B.Noms(), (Noms{"externe", "interne"}));
    // Both creations leave in one stream of two commands, sent by the outer Terminer; the inner
    // one sent nothing by itself.
    ASSERT_EQ(a.B.Destinataires->Locaux.size(), 1u);
    EXPECT_EQ(a.B.Destinataires->Locaux[0].size(), 2u);
}

TEST(GestionDonneesAnnexesNetBase, UnDebutRefuseRelacheLaGarde) {
    TAnnexesEssai a;
    a.Sessions->Session->ModeAcces = kModeAccesConsultation;
    // The block is written with 0x10000 so that the caller's side lets it pass, then read with 0
    // so that the executing side refuses it.
    RefPtr<ITransactionBackendServices> t = a.Lire(a.Ecrire(0x10000), 0);
    EXPECT_EQ(MessageDe([&] { t->Debuter(nullptr); }), kConsultation);
    RefPtr<TInterlocuteur> serveur(
        Creer<TInterlocuteur>(4, nullptr, nullptr, false, nullptr, nullptr, true));
    a.B.Base->SetInterlocuteurSecondaire(RefPtr<IInterlocuteur>(serveur.get()));
    // A remote base refuses the call's transaction after the guard was taken.
    RefPtr<ITransactionBackendServices> distante = a.Lire(a.Ecrire(0x10100), 0x10100);
    EXPECT_THROW(distante->Debuter(nullptr), Exception);
    EXPECT_TRUE(a.B.Base->DebuterFlush());
    // The base lets go of the peer before the peer is disconnected and the local reference to it
    // ends.
    a.B.Base->SetInterlocuteurSecondaire(nullptr);
    serveur->SetConnecte(false);
}

class TTraitementQuiEchoue : public TTraitementPostCommit {
public:
    TTraitementQuiEchoue() : TTraitementPostCommit(u"echec") {}
    void Traiter() override { throw Exception(u"traitement impossible"); }
};

// A call whose commit fails and whose journal then cannot reach the disk:
// the caller is told that the server must stop, not of the commit alone,
// and the guard is released.
TEST(GestionDonneesAnnexesNetBase, UnFlushRefuseApresUnCommitRateDemandeLArretDuServeur) {
    TAnnexesEssai a;
    RefPtr<ITransactionBackendServices> t = a.Lire(a.Ecrire(0), 0);
    t->Debuter(nullptr);
    // The failing treatment is attached to the call's own transaction, which exists only once
    // Debuter has run.
    a.B.Base->GetTransactionCourante()->AjouterTraitementPostCommit(
        std::make_unique<TTraitementQuiEchoue>());
    TFichierFlushNote& fichier = *a.B.Perso->FichierFlush;
    fichier.EnAttente = fichier.Echouer = true;
    EXPECT_EQ(MessageDe<EExceptionArretServeurNecessaire>([&] { t->Terminer(true); }),
              "Erreur écriture fichier : Flush");
    EXPECT_EQ(fichier.Flushs, 1);
    EXPECT_FALSE(a.B.Base->EstChargee());
    EXPECT_TRUE(a.B.Base->DebuterFlush());
}

TEST(GestionDonneesAnnexesNetBase, FormeSerialisee) {
    DeclarerGestionDonneesAnnexesNetBase();
    TAnnexesEssai a;
    // Deliberately not the sessions object that a.Gestion holds: finding this one after reading
    // proves that it came from the dictionary of extensions, not from the written object.
    RefPtr<TSessionsEssai> sessions(Creer<TSessionsEssai>());
    TSingletonDictionnaireExtensions::AjouterExtensions(
        {IGestionSessionsUtilisateurs::IID},
        static_cast<IGestionSessionsUtilisateurs*>(sessions.get()));
    a.B.BaseXi->Extensions().AjouterExtension(
        IConsultationEtatModeExclusif::IID,
        static_cast<IConsultationEtatModeExclusif*>(a.Mode.get()));
    // The context supplies the base on reading, which is why the object written with four null
    // references still comes back with its base and BaseXi.
    RefPtr<IContexteSerialisation> contexte(
        Creer<TContexteSerialisationNetBase>(nullptr, a.B.Base.get()));
    for (const bool connu : {true, false}) {
        SCOPED_TRACE(connu ? "état connu" : "état inconnu");
        RefPtr<TGestionDonneesAnnexesNetBase> ecrit =
            connu ? a.Gestion
                  : Creer<TGestionDonneesAnnexesNetBase>(nullptr, nullptr, nullptr, nullptr);
        auto e = FormateurVide();
        ecrit->Serialiser(e.get(), TFSTout::Classe());
        auto l = FormateurSur(OctetsDe(*e));
        l->SetContexteSerialisation(RefPtr<IInterface>(contexte.get()));
        RefPtr<TGestionDonneesAnnexesNetBase> lu(Creer<TGestionDonneesAnnexesNetBase>());
        lu->Deserialiser(l.get(), TFSTout::Classe());
        EXPECT_EQ(lu->GetBaseXi(), a.B.BaseXi.get());
        EXPECT_EQ(lu->GetNetBase(), a.B.Base.get());
        // Both extensions are registered in the two rounds, so the nulls of the second come from
        // the written form, which keeps whether each state was known.
        EXPECT_EQ(lu->GetSessions().get(), connu ? sessions.get() : nullptr);
        EXPECT_EQ(lu->GetModeExclusif().get(), connu ? a.Mode.get() : nullptr);
    }
    // The singleton dictionary outlives this test while sessions is local, so the registrations
    // are taken out before the objects go.
    a.B.BaseXi->Extensions().SupprimerExtension(IConsultationEtatModeExclusif::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSessionsUtilisateurs::IID);
}

}  // namespace
}  // namespace vx::tests
