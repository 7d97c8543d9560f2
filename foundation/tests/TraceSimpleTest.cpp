#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <regex>
#include <string>

#include "DossierTemporaire.h"
#include "foundation/streams/FileStream.h"
#include "foundation/text/Utf.h"
#include "foundation/traces/TraceSimple.h"

namespace vx {
namespace {

class TraceSimple : public test::DossierTemporaire {
protected:
    std::string Contenu(const String& AChemin) const {
        const Octets o = LireFichier(AChemin);
        return std::string(o.begin(), o.end());
    }
    bool Existe(const String& AChemin) const {
        return std::filesystem::exists(Utf16VersUtf8(AChemin));
    }
    std::unique_ptr<TTraceSimple> Creer(const String& ANom, const String& AFichier,
                                        bool ADatee = false, bool AControle = true) {
        return std::make_unique<TTraceSimple>(ANom, AFichier, ADatee, 3, AControle);
    }
};

TEST_F(TraceSimple, CreerNeToucheNiAuFichierNiAuNiveau) {
    const String f = Chemin("sessions.log");
    auto t = Creer(u"Sessions", f);
    EXPECT_EQ(t->NiveauActivation(), 0);
    EXPECT_EQ(t->NiveauIndentation(), 0);
    EXPECT_EQ(t->NbNiveaux(), 3);
    EXPECT_EQ(t->DonnerNomFichier(), f);
    EXPECT_FALSE(Existe(f));
    EXPECT_EQ(TTraceSimple::Trouver(u"Sessions"), t.get());
}

TEST_F(TraceSimple, LignesDeControleALaPremiereActivationSeulement) {
    const String f = Chemin("ctrl.log");
    auto t = Creer(u"Ctrl", f);
    t->Activer(1);
    t->Activer(1);
    t->Activer(2);
    t->Activer(0);
    t->Activer(0);
    t->Activer(-1);
    EXPECT_EQ(Contenu(f),
              "Trace activ\xC3\xA9"
              "e (1).\r\nTrace activ\xC3\xA9"
              "e (2).\r\n"
              "Trace d\xC3\xA9sactiv\xC3\xA9"
              "e.\r\nTrace d\xC3\xA9sactiv\xC3\xA9"
              "e.\r\n");
}

TEST_F(TraceSimple, SansLignesDeControle) {
    const String f = Chemin("muet.log");
    auto t = Creer(u"Muet", f, false, false);
    t->Activer(1);
    t->Tracer(u"message", 1);
    t->Desactiver();
    t.reset();
    EXPECT_EQ(Contenu(f), "message\r\n");
}

TEST_F(TraceSimple, FiltrageParNiveau) {
    const String f = Chemin("niveaux.log");
    auto t = Creer(u"Niveaux", f, false, false);
    t->Tracer(u"éteinte", 1);
    EXPECT_FALSE(Existe(f));
    t->Activer(1);
    t->Tracer(u"niveau 2", 2);
    t->FormatterEtTracer(u"niveau %d", {2}, 2);
    t->TracerSi(u"condition fausse", false, 1);
    t->TracerSi(u"niveau 2 si", true, 2);
    EXPECT_FALSE(Existe(f));
    t->Tracer(u"niveau 1", 1);
    t->FormatterEtTracer(u"%s n°%d", {String(u"paquet"), 7}, 1);
    t->TracerSi(u"si vrai", true, 1);
    EXPECT_EQ(Contenu(f),
              "niveau 1\r\npaquet n\xC2\xB0"
              "7\r\nsi vrai\r\n");
}

TEST_F(TraceSimple, LigneDateeEtIndentee) {
    const String f = Chemin("datee.log");
    auto t = Creer(u"Datee", f, true, false);
    t->Activer(1);
    t->Indenter();
    t->Tracer(u"indentée", 1);
    const std::regex forme(
        "^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d:\\d{3} :   indent\xC3\xA9"
        "e\\r\\n$");
    const std::string contenu = Contenu(f);
    EXPECT_TRUE(std::regex_match(contenu, forme)) << contenu;
}

TEST_F(TraceSimple, IndenterEtDesindenter) {
    auto t = Creer(u"Indentation", Chemin("i.log"));
    t->Desindenter();
    EXPECT_EQ(t->NiveauIndentation(), 0);
    t->Indenter();
    t->Indenter();
    EXPECT_EQ(t->NiveauIndentation(), 4);
    t->Desindenter();
    EXPECT_EQ(t->NiveauIndentation(), 2);
    t->Desindenter();
    t->Desindenter();
    EXPECT_EQ(t->NiveauIndentation(), 0);
}

TEST_F(TraceSimple, LeDossierEstCreeEtLeFichierEfface) {
    const String f = Chemin("Journaux/Mises a jour/maj.log");
    auto t = Creer(u"Maj", f, false, false);
    t->Activer(1);
    t->Tracer(u"a", 1);
    t->Tracer(u"b", 1);
    EXPECT_EQ(Contenu(f), "a\r\nb\r\n");
    t->Effacer();
    EXPECT_FALSE(Existe(f));
    t->Tracer(u"c", 1);
    EXPECT_EQ(Contenu(f), "c\r\n");
}

TEST_F(TraceSimple, UneLigneImpossibleEstPerdueSansErreur) {
    // A folder stands where the file should be, then a file where its folder should be.
    const String dossier = Chemin("dossier");
    std::filesystem::create_directories(Utf16VersUtf8(dossier));
    const String bloque = Chemin("fichier");
    EcrireFichier(bloque, {'x'});
    for (const String& f : {dossier, bloque + u"/trace.log"}) {
        auto t = Creer(u"Perdue", f);
        EXPECT_NO_THROW(t->Activer(1));
        EXPECT_NO_THROW(t->Tracer(u"perdue", 1));
        EXPECT_NO_THROW(t->Effacer());
    }
    EXPECT_EQ(Contenu(bloque), "x");
}

TEST_F(TraceSimple, UneLigneEcriteQuandUnAutreTientLeFichierEstPerdue) {
    const String f = Chemin("tenu.log");
    auto t = Creer(u"Tenu", f, false, false);
    t->Activer(1);
    t->Tracer(u"avant", 1);
    {
        TFileStream detenteur(f, fmOpenReadWrite | fmShareExclusive);
        EXPECT_NO_THROW(t->Tracer(u"pendant", 1));
    }
    t->Tracer(u"après", 1);
    EXPECT_EQ(Contenu(f), "avant\r\napr\xC3\xA8s\r\n");
}

TEST_F(TraceSimple, LaDestructionDesactiveEtRetireLaTrace) {
    const String f = Chemin("fin.log");
    auto t = Creer(u"Fin", f);
    t->Activer(2);
    t.reset();
    EXPECT_EQ(TTraceSimple::Trouver(u"Fin"), nullptr);
    EXPECT_EQ(Contenu(f),
              "Trace activ\xC3\xA9"
              "e (2).\r\nTrace d\xC3\xA9sactiv\xC3\xA9"
              "e.\r\n");
    TTraceSimple::Tracer(u"Fin", u"après", 0);
    EXPECT_EQ(Contenu(f),
              "Trace activ\xC3\xA9"
              "e (2).\r\nTrace d\xC3\xA9sactiv\xC3\xA9"
              "e.\r\n");
}

TEST_F(TraceSimple, LesTracesRestantesSontDetruitesEnFinDeProgramme) {
    const String f = Chemin("fin_programme.log");
    EXPECT_EXIT(
        {
            auto* t = new TTraceSimple(u"FinProgramme", f, false, 1, true);
            t->Activer(1);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(Contenu(f),
              "Trace activ\xC3\xA9"
              "e (1).\r\nTrace d\xC3\xA9sactiv\xC3\xA9"
              "e.\r\n");
}

TEST_F(TraceSimple, FormesParNom) {
    const String f1 = Chemin("premiere.log");
    const String f2 = Chemin("seconde.log");
    auto t1 = Creer(u"Paquets", f1, false, false);
    auto t2 = Creer(u"Paquets", f2, false, false);
    auto autre = Creer(u"paquets", Chemin("autre.log"), false, false);

    TTraceSimple::Activer(u"Paquets", 1);
    TTraceSimple::Tracer(u"Paquets", u"envoi", 1);
    TTraceSimple::FormatterEtTracer(u"Paquets", u"reçu %d octets", {12}, 1);
    TTraceSimple::Tracer(u"Paquets", u"trop détaillé", 2);
    TTraceSimple::Tracer(u"Inconnue", u"rien", 0);
    TTraceSimple::Activer(u"Inconnue", 1);
    TTraceSimple::Effacer(u"Inconnue");

    EXPECT_EQ(t1->NiveauActivation(), 1);
    EXPECT_EQ(t2->NiveauActivation(), 0);
    EXPECT_EQ(autre->NiveauActivation(), 0);
    EXPECT_EQ(Contenu(f1), "envoi\r\nre\xC3\xA7u 12 octets\r\n");
    EXPECT_FALSE(Existe(f2));

    TTraceSimple::Effacer(u"Paquets");
    EXPECT_FALSE(Existe(f1));

    // Once the first one is gone, the name finds the next.
    t1.reset();
    EXPECT_EQ(TTraceSimple::Trouver(u"Paquets"), t2.get());
}

TEST_F(TraceSimple, FormesSurUneTraceAbsente) {
    TTraceSimple* aucune = nullptr;
    EXPECT_NO_THROW({
        TTraceSimple::Effacer(aucune);
        TTraceSimple::Activer(aucune, 1);
        TTraceSimple::Desactiver(aucune);
        TTraceSimple::Indenter(aucune);
        TTraceSimple::Desindenter(aucune);
        TTraceSimple::Tracer(aucune, u"x", 0);
        TTraceSimple::FormatterEtTracer(aucune, u"%d", {1}, 0);
        TTraceSimple::TracerSi(aucune, u"x", true, 0);
    });
    const String f = Chemin("pointeur.log");
    auto t = Creer(u"Pointeur", f, false, false);
    TTraceSimple::Activer(t.get(), 1);
    TTraceSimple::TracerSi(t.get(), u"oui", true, 1);
    EXPECT_EQ(Contenu(f), "oui\r\n");
}

TEST_F(TraceSimple, UnFormatInapplicableNEcritRien) {
    const String f = Chemin("format.log");
    auto t = Creer(u"Format", f, false, false);
    t->Activer(1);
    EXPECT_NO_THROW(t->FormatterEtTracer(u"%d", {String(u"texte")}, 1));
    EXPECT_FALSE(Existe(f));
}

// A trace whose file name is computed, and which records its level changes.
class TTraceCalculee : public TTraceSimple {
public:
    TTraceCalculee(String AFichier)
        : TTraceSimple(u"Calculee", u"", false, 1, true), FFichier(std::move(AFichier)) {}
    ~TTraceCalculee() override { Desactiver(); }
    String DonnerNomFichier() override { return FFichier; }
    void ChangerNiveau(int AAncien, int ANouveau) override {
        Changements.push_back({AAncien, ANouveau});
        TTraceSimple::ChangerNiveau(AAncien, ANouveau);
    }
    std::vector<std::pair<int, int>> Changements;

private:
    String FFichier;
};

TEST_F(TraceSimple, LesOperationsVirtuellesSontCelleDeLaClasse) {
    const String f = Chemin("calculee.log");
    {
        TTraceCalculee t(f);
        t.Activer(3);
        t.Activer(3);
        t.Tracer(u"ici", 1);
        EXPECT_EQ(t.Changements, (std::vector<std::pair<int, int>>{{0, 3}, {3, 3}}));
    }
    EXPECT_EQ(Contenu(f),
              "Trace activ\xC3\xA9"
              "e (3).\r\nici\r\nTrace d\xC3\xA9sactiv\xC3\xA9"
              "e.\r\n");
}

}  // namespace
}  // namespace vx
