// The pending-response manager: numbering, what ends a subscription and
// what does not, interruption of recent subscriptions, and deliveries from
// a peer other than the one a subscription waits for.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "foundation/core/Exception.h"
#include "foundation/text/Utf.h"
#include "invocation/reponses/GestionnaireReponsesServicesInvocables.h"

namespace vx {
namespace {

using Journal = std::vector<std::string>;

// Writes "<name>:<event>" for everything it is told.
class TAbonneJournal : public Implements<TObjetInterfacable, IAbonneReponseServiceInvocable> {
public:
    TAbonneJournal(Journal& AJournal, std::string ANom)
        : FJournal(AJournal), FNom(std::move(ANom)) {}

    void SurRetour(std::int32_t AIndiceMethode, const RefPtr<IContexteSerialisation>&,
                   const Octets& ADonnees, std::int32_t AAutorisations) override {
        Ecrire("retour " + std::to_string(AIndiceMethode) + " " + std::to_string(ADonnees.size()) +
               " " + std::to_string(AAutorisations));
    }
    void SurException(std::exception_ptr E) override {
        try {
            std::rethrow_exception(E);
        } catch (const Exception& e) {
            Ecrire(std::string("exception ") + e.what());
        }
    }
    void SurFin(bool AInterrompu, const String& AMessage) override {
        Ecrire(std::string("fin ") + (AInterrompu ? "interrompue " : "") + Utf16VersUtf8(AMessage));
    }

private:
    void Ecrire(const std::string& ATexte) { FJournal.push_back(FNom + ":" + ATexte); }
    Journal& FJournal;
    std::string FNom;
};

struct Gestion {
    Journal J;
    RefPtr<TGestionnaireReponsesServicesInvocables> G;

    explicit Gestion(std::int32_t ADernier = 0)
        : G(Creer<TGestionnaireReponsesServicesInvocables>()) {
        G->SetDernierNumero(ADernier);
    }
    std::int32_t Abonner(const std::string& ANom, const TypeProvenanceReponse& AAttendue = {}) {
        return G->Abonner(RefPtr<IAbonneReponseServiceInvocable>(Creer<TAbonneJournal>(J, ANom)),
                          AAttendue);
    }
};

TEST(GestionnaireReponses, LesNumerosCommencentAUnEtRepartentApresLeMaximum) {
    Gestion g(std::numeric_limits<std::int32_t>::max() - 1);
    EXPECT_EQ(g.Abonner("a"), 2147483647);
    EXPECT_EQ(g.Abonner("b"), 1);
    EXPECT_EQ(g.Abonner("c"), 2);

    Gestion neuf;
    EXPECT_TRUE(neuf.G->EstVide());
    EXPECT_EQ(neuf.Abonner("a"), 1);
    EXPECT_FALSE(neuf.G->EstVide());
}

TEST(GestionnaireReponses, ApresUnTourLesNumerosEncoreEnAttenteSontSautes) {
    Gestion g;
    g.Abonner("un");
    g.Abonner("deux");
    g.Abonner("trois");
    g.Abonner("quatre");
    g.G->Terminer(2, false, u"");
    g.G->Terminer(4, false, u"");
    g.G->SetDernierNumero(std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(g.Abonner("a"), 2);
    EXPECT_EQ(g.Abonner("b"), 4);
    EXPECT_EQ(g.Abonner("c"), 5);
    g.J.clear();
    g.G->Terminer(1, false, u"");
    EXPECT_EQ(g.J, (Journal{"un:fin "}));
}

TEST(GestionnaireReponses, UnRappelGardeLAttenteLeResultatFinalLaTermine) {
    Gestion g;
    const std::int32_t n = g.Abonner("a");
    g.G->TransmettreRetour(n, 5, nullptr, Octets{1, 2}, 0x80);
    g.G->TransmettreRetour(n, 5, nullptr, Octets{}, 0);
    EXPECT_FALSE(g.G->EstVide());
    g.G->TransmettreRetour(n, IndiceMethodeResultat, nullptr, Octets{9}, 0);
    EXPECT_TRUE(g.G->EstVide());
    g.G->TransmettreRetour(n, IndiceMethodeResultat, nullptr, Octets{9}, 0);  // unknown: ignored
    EXPECT_EQ(g.J, (Journal{"a:retour 5 2 128", "a:retour 5 0 0", "a:retour -1 1 0", "a:fin "}));
}

TEST(GestionnaireReponses, UneExceptionTermineLAttente) {
    Gestion g;
    const std::int32_t n = g.Abonner("a");
    g.G->TransmettreException(n, std::make_exception_ptr(Exception(String(u"E"))));
    g.G->TransmettreException(n, std::make_exception_ptr(Exception(String(u"F"))));
    EXPECT_EQ(g.J, (Journal{"a:exception E", "a:fin "}));
    EXPECT_TRUE(g.G->EstVide());
}

TEST(GestionnaireReponses, TerminerZeroFinitChaqueAttente) {
    Gestion g;
    g.G->Terminer(0, true, u"rien");
    EXPECT_TRUE(g.J.empty());
    g.Abonner("a");
    g.Abonner("b");
    g.Abonner("c");
    g.G->Terminer(0, true, u"Le canal de communication a été fermé.");
    const std::string fin = ":fin interrompue Le canal de communication a été fermé.";
    EXPECT_EQ(g.J, (Journal{"a" + fin, "b" + fin, "c" + fin}));
    EXPECT_TRUE(g.G->EstVide());
}

TEST(GestionnaireReponses, InterrompreNeFinitQueLesAttentesRecentesEncoreEnCours) {
    Gestion g;
    g.Abonner("ancien");
    g.G->OublierAbonnementsRecents();
    const std::int32_t b = g.Abonner("b");
    g.Abonner("c");
    g.Abonner("d");
    g.G->TransmettreRetour(b, IndiceMethodeResultat, nullptr, Octets{}, 0);
    g.J.clear();
    g.G->InterrompreAbonnementsRecents(u"annulé");
    EXPECT_EQ(g.J, (Journal{"c:fin interrompue annulé", "d:fin interrompue annulé"}));
    g.J.clear();
    g.G->InterrompreAbonnementsRecents(u"encore");
    EXPECT_TRUE(g.J.empty());
    EXPECT_FALSE(g.G->EstVide());  // "ancien" waits on
}

TEST(GestionnaireReponses, SeulLePairAttenduPeutLivrer) {
    const int canal = 0, autreCanal = 0;
    const TypeProvenanceReponse attendue{Guid("{11111111-2222-3333-4444-555555555555}"), &canal};
    const TypeProvenanceReponse autrePair{Guid("{66666666-2222-3333-4444-555555555555}"), &canal};
    const TypeProvenanceReponse autreRoute{attendue.Source, &autreCanal};
    Gestion g;
    const std::int32_t n = g.Abonner("a", attendue);
    for (const TypeProvenanceReponse& p : {autrePair, autreRoute}) {
        g.G->TransmettreRetour(n, 4, nullptr, Octets{}, 0, p);
        g.G->TransmettreRetour(n, IndiceMethodeResultat, nullptr, Octets{}, 0, p);
        g.G->TransmettreException(n, std::make_exception_ptr(Exception(String(u"E"))), p);
        g.G->Terminer(n, false, u"", p);
        g.G->Terminer(0, true, u"", p);
    }
    EXPECT_TRUE(g.J.empty());
    EXPECT_FALSE(g.G->EstVide());
    g.G->TransmettreRetour(n, 4, nullptr, Octets{}, 0, attendue);
    g.G->Terminer(n, false, u"", attendue);
    EXPECT_EQ(g.J, (Journal{"a:retour 4 0 0", "a:fin "}));
}

// A subscriber that waits again when its wait ends.
class TAbonneRelance : public Implements<TObjetInterfacable, IAbonneReponseServiceInvocable> {
public:
    explicit TAbonneRelance(IGestionnaireReponsesServicesInvocables* AGestion)
        : FGestion(AGestion) {}
    std::int32_t Relance = 0;
    void SurRetour(std::int32_t, const RefPtr<IContexteSerialisation>&, const Octets&,
                   std::int32_t) override {}
    void SurException(std::exception_ptr) override {}
    void SurFin(bool, const String&) override {
        if (Relance == 0) Relance = FGestion->Abonner(RefPtr<IAbonneReponseServiceInvocable>(this));
    }

private:
    IGestionnaireReponsesServicesInvocables* FGestion;
};

TEST(GestionnaireReponses, UneAttenteOuverteDansSurFinSurvitATerminerZero) {
    RefPtr<TGestionnaireReponsesServicesInvocables> g =
        Creer<TGestionnaireReponsesServicesInvocables>();
    RefPtr<TAbonneRelance> a = Creer<TAbonneRelance>(g.get());
    g->Abonner(RefPtr<IAbonneReponseServiceInvocable>(a.get()));
    g->Terminer(0, true, u"");
    EXPECT_EQ(a->Relance, 2);
    EXPECT_FALSE(g->EstVide());
}

}  // namespace
}  // namespace vx
