#pragma once
// A fresh folder per test, removed with everything in it at the end.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "foundation/core/Types.h"
#include "foundation/text/Utf.h"

namespace vx::test {

class DossierTemporaire : public ::testing::Test {
protected:
    void SetUp() override {
        std::string modele = (std::filesystem::temp_directory_path() / "vx-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(modele.data()), nullptr);
        FDossier = modele;
    }
    void TearDown() override {
        std::error_code e;
        std::filesystem::remove_all(FDossier, e);
    }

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

    std::filesystem::path FDossier;
};

}  // namespace vx::test
