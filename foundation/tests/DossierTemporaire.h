#pragma once
// A fresh folder per test, removed with everything in it at the end; the
// settings changed through Regler and its kin are put back after it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "foundation/core/Types.h"
#include "foundation/text/Utf.h"
#include "testing/DossierTemporaire.h"
#include "testing/ReglagesRestaures.h"

namespace vx::test {

class DossierTemporaire : public tests::TestReglagesRestaures {
protected:
    void SetUp() override {
        FTemporaire.emplace();
        FDossier = FTemporaire->Chemin();
    }
    void TearDown() override { FTemporaire.reset(); }

    // The path of a file of the folder, as the system's text.
    String Chemin(const char* ANom) const { return Utf8VersUtf16((FDossier / ANom).string()); }

    void EcrireFichier(const String& AChemin, const Octets& AOctets) const {
        std::ofstream f(Utf16VersUtf8(AChemin), std::ios::binary);
        f.write(reinterpret_cast<const char*>(AOctets.data()),
                static_cast<std::streamsize>(AOctets.size()));
    }
    Octets LireFichier(const String& AChemin) const {
        std::ifstream f(Utf16VersUtf8(AChemin), std::ios::binary);
        return Octets(std::istreambuf_iterator<char>(f), {});
    }

    std::optional<tests::TDossierTemporaire> FTemporaire;
    std::filesystem::path FDossier;
};

}  // namespace vx::test
