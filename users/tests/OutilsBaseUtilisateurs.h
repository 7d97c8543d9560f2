#pragma once
// What the tests of the users database's holder, instanciators and
// initial articles share: the trace of the failures they do not raise,
// read back as lines, and a pair made by an instanciator and freed engine
// first.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "database/instanciation/InstanciateurBase.h"
#include "foundation/text/Utf.h"
#include "foundation/traces/TraceSimple.h"
#include "testing/DossierTemporaire.h"
#include "users/base/IGestionBaseUtilisateurs.h"
#include "users/instanciation/TraceBaseUtilisateurs.h"

namespace vx::tests {

// The users database's trace, active for the test, written to a file of a
// temporary folder.
class TTraceBaseUtilisateursNotee {
public:
    TTraceBaseUtilisateursNotee()
        : FTrace(new TTraceSimple(kNomTraceBaseUtilisateurs,
                                  Utf8VersUtf16((FDossier / "trace.txt").string()), false, 1,
                                  false)) {
        FTrace->Activer(1);
    }
    ~TTraceBaseUtilisateursNotee() { delete FTrace; }
    TTraceBaseUtilisateursNotee(const TTraceBaseUtilisateursNotee&) = delete;
    TTraceBaseUtilisateursNotee& operator=(const TTraceBaseUtilisateursNotee&) = delete;

    std::vector<std::string> Lignes() const {
        std::vector<std::string> lignes;
        std::ifstream f(FDossier / "trace.txt");
        for (std::string l; std::getline(f, l);) {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            lignes.push_back(l);
        }
        return lignes;
    }

private:
    TDossierTemporaire FDossier;
    TTraceSimple* FTrace;
};

// A pair made by AInstanciateur with the base kind AGenre.
inline void Instancier(IInstanciateurBase& AInstanciateur, std::int32_t AGenre,
                       TPaireBaseUTI& APaire) {
    TBaseXi* base = nullptr;
    TNetBase* moteur = nullptr;
    AInstanciateur.InstancierBase(AGenre, base, moteur);
    APaire.Base.reset(static_cast<TBaseXiUTI*>(base));
    APaire.NetBase = RefPtr<TNetBaseUTI>(static_cast<TNetBaseUTI*>(moteur));
}

}  // namespace vx::tests
