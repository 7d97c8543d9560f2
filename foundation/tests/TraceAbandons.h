#pragma once
// A test whose dropped failures are written to a file of its temporary
// folder: the trace of AbandonnerErreur, made and activated for the test.

#include <memory>
#include <string>

#include "DossierTemporaire.h"
#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/traces/TraceSimple.h"

namespace vx::test {

class TraceAbandons : public DossierTemporaire {
protected:
    void SetUp() override {
        DossierTemporaire::SetUp();
        FFichier = Chemin("abandons.log");
        FTrace =
            std::make_unique<TTraceSimple>(kTraceErreursAbandonnees, FFichier, false, 1, false);
        FTrace->Activer(1);
    }
    void TearDown() override {
        FTrace.reset();
        DossierTemporaire::TearDown();
    }

    // The lines written so far ("" when none).
    std::string Abandons() const {
        if (!std::filesystem::exists(Utf16VersUtf8(FFichier))) return {};
        const Octets o = LireFichier(FFichier);
        return std::string(o.begin(), o.end());
    }

    String FFichier;
    std::unique_ptr<TTraceSimple> FTrace;
};

}  // namespace vx::test
