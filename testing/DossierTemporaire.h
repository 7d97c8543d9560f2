#pragma once
// Test helpers for file and environment tests: a fresh temporary folder
// removed with everything in it at the end of the test (links inside are
// removed, never followed), and an environment variable set for the
// duration of a test.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

namespace vx::tests {

class TDossierTemporaire {
public:
    TDossierTemporaire() {
        std::string modele = (std::filesystem::temp_directory_path() / "vx-test-XXXXXX").string();
        if (!::mkdtemp(modele.data())) throw std::runtime_error("mkdtemp");
        FChemin = modele;
    }
    ~TDossierTemporaire() {
        std::error_code e;
        // Read-only folders left by a test must not keep their content.
        for (auto it = std::filesystem::recursive_directory_iterator(FChemin, e);
             !e && it != std::filesystem::recursive_directory_iterator(); it.increment(e))
            if (it->is_directory(e) && !it->is_symlink(e))
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, e);
        std::filesystem::remove_all(FChemin, e);
    }
    TDossierTemporaire(const TDossierTemporaire&) = delete;
    TDossierTemporaire& operator=(const TDossierTemporaire&) = delete;

    const std::filesystem::path& Chemin() const { return FChemin; }
    std::filesystem::path operator/(const std::string& ANom) const { return FChemin / ANom; }

    // Writes a file (its folders made first) and returns its path.
    std::filesystem::path Ecrire(const std::string& ANom, const std::string& AContenu = "x") const {
        const auto p = FChemin / ANom;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << AContenu;
        return p;
    }
    std::filesystem::path Dossier(const std::string& ANom) const {
        const auto p = FChemin / ANom;
        std::filesystem::create_directories(p);
        return p;
    }

private:
    std::filesystem::path FChemin;
};

class TVariableEnvironnement {
public:
    // Sets the variable, or removes it when there is no value.
    TVariableEnvironnement(std::string ANom, const std::optional<std::string>& AValeur)
        : FNom(std::move(ANom)) {
        if (const char* v = ::getenv(FNom.c_str())) FAncienne = v;
        if (AValeur)
            ::setenv(FNom.c_str(), AValeur->c_str(), 1);
        else
            ::unsetenv(FNom.c_str());
    }
    ~TVariableEnvironnement() {
        if (FAncienne)
            ::setenv(FNom.c_str(), FAncienne->c_str(), 1);
        else
            ::unsetenv(FNom.c_str());
    }
    TVariableEnvironnement(const TVariableEnvironnement&) = delete;
    TVariableEnvironnement& operator=(const TVariableEnvironnement&) = delete;

private:
    std::string FNom;
    std::optional<std::string> FAncienne;
};

}  // namespace vx::tests
