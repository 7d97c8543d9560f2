// A failure dropped on purpose leaves one line in the drops' trace, naming
// where and what; the trace's own failures cannot feed it.

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

#include "TraceAbandons.h"
#include "foundation/core/Exception.h"

namespace vx {
namespace {

using ErreurAbandonnee = test::TraceAbandons;

void LeverEtAbandonner(const std::function<void()>& ALever, StringView AOu) {
    try {
        ALever();
    } catch (...) {
        AbandonnerErreur(AOu);
    }
}

TEST_F(ErreurAbandonnee, UneLigneParAbandonAvecLeLieuEtLeMessage) {
    struct Cas {
        std::function<void()> Lever;
        const char16_t* Ou;
        std::string Ligne;
    };
    const Cas cas[] = {
        {[] { throw Exception(u"disque plein"); }, u"TEssai.Ecrire",
         "Erreur abandonn\xC3\xA9"
         "e (TEssai.Ecrire) : disque plein\r\n"},
        {[] { throw std::runtime_error("hors limites"); }, u"Lire",
         "Erreur abandonn\xC3\xA9"
         "e (Lire) : hors limites\r\n"},
        {[] { throw 42; }, u"Autre",
         "Erreur abandonn\xC3\xA9"
         "e (Autre) : exception inconnue\r\n"},
    };
    std::string attendu;
    for (const Cas& c : cas) {
        LeverEtAbandonner(c.Lever, c.Ou);
        attendu += c.Ligne;
        EXPECT_EQ(Abandons(), attendu);
    }
}

TEST_F(ErreurAbandonnee, RienNEstEcritTraceEteinte) {
    FTrace->Desactiver();
    LeverEtAbandonner([] { throw Exception(u"perdue"); }, u"Eteinte");
    EXPECT_EQ(Abandons(), "");
}

TEST_F(ErreurAbandonnee, LaLigneQuUneTraceNePeutEcrireEstSignalee) {
    const String dossier = Chemin("dossier");
    std::filesystem::create_directories(Utf16VersUtf8(dossier));
    TTraceSimple autre(u"Autre", dossier, false, 1, false);
    autre.Activer(1);
    autre.Tracer(u"ligne perdue", 1);
    EXPECT_NE(Abandons().find("(TTraceSimple.EcrireLigne) : "), std::string::npos) << Abandons();
}

TEST_F(ErreurAbandonnee, LaTraceDesAbandonsQuiEchoueNeSeNourritPas) {
    // Its file cannot be written: its own failure comes back to the drop
    // under way, which must end there.
    FTrace.reset();
    const String dossier = Chemin("dossier");
    std::filesystem::create_directories(Utf16VersUtf8(dossier));
    {
        TTraceSimple bloquee(kTraceErreursAbandonnees, dossier, false, 1, false);
        bloquee.Activer(1);
        LeverEtAbandonner([] { throw Exception(u"perdue"); }, u"Bloquee");
    }
    // The next drop, on a trace that works, writes again.
    FTrace = std::make_unique<TTraceSimple>(kTraceErreursAbandonnees, FFichier, false, 1, false);
    FTrace->Activer(1);
    LeverEtAbandonner([] { throw Exception(u"ecrite"); }, u"Ensuite");
    EXPECT_EQ(Abandons(),
              "Erreur abandonn\xC3\xA9"
              "e (Ensuite) : ecrite\r\n");
}

}  // namespace
}  // namespace vx
