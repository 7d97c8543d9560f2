#pragma once
// A temporary folder for the settings files of a test, with the machine's
// locks, registry and data folders moved into it, and verbs to write a
// file, read its bytes, its rights and the children of one of its sections.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "application/parametres/PersistanceParametresApplicatif.h"
#include "foundation/paths/DossiersConnus.h"
#include "foundation/text/Utf.h"
#include "platform/registre/Registre.h"
#include "platform/synchronisation/MutexNomme.h"
#include "serialisation/xml/XMLUtils.h"
#include "testing/DossierTemporaire.h"
#include "testing/ParametresEssai.h"
#include "testing/ReglagesRestaures.h"

namespace vx::tests {

class TestFichierParametres : public TestReglagesRestaures {
protected:
    void SetUp() override {
        plateforme::DefinirDossierVerrousMachine((FDossier / "verrous").string());
        plateforme::DefinirDossierRegistre(plateforme::RacineRegistre::MachineLocale,
                                           (FDossier / "registre").string());
        DossiersConnus::DefinirDossierDonneesMachine(Utf8VersUtf16(Commun().string()));
        ReglerVers<std::vector<String>>(&DefinirParametresEssai, {}, {u"/opt/velmont/ServeurHttp"});
    }
    void TearDown() override {
        DossiersConnus::DefinirDossierDonneesMachine(u"");
        plateforme::DefinirDossierRegistre(plateforme::RacineRegistre::MachineLocale, "");
        plateforme::DefinirDossierVerrousMachine("");
    }

    std::filesystem::path Commun() const { return FDossier / "commun"; }
    std::filesystem::path Chemin(const std::string& ANom) const {
        return ANom.starts_with('/') ? std::filesystem::path(ANom) : FDossier / ANom;
    }
    RefPtr<TPersistanceParametresApplicatif> Ouvrir(const std::string& ANom = "config.xcfg") {
        return TPersistanceParametresApplicatif::CreateFichier(Utf8VersUtf16(Chemin(ANom).string()),
                                                               nullptr, String(u"1"));
    }
    // A settings file whose root holds these sections.
    void Ecrire(const std::string& ASections, const std::string& ANom = "config.xcfg") {
        FDossier.Ecrire(ANom,
                        "<?xml version=\"1.0\"?><ROOT VERSION=\"1\">" + ASections + "</ROOT>");
    }
    std::string Contenu(const std::string& ANom = "config.xcfg") const {
        std::ifstream f(Chemin(ANom), std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // The permission bits; -1 without the file.
    int Droits(const std::string& ANom = "config.xcfg") const {
        struct stat infos {};
        if (::stat(Chemin(ANom).c_str(), &infos) != 0) return -1;
        return static_cast<int>(infos.st_mode & 0777);
    }
    // The file read afresh: the names of the root's children, in order.
    std::vector<std::string> Sections(const std::string& ANom = "config.xcfg") {
        std::vector<std::string> r;
        for (const auto& n : Ouvrir(ANom)->GetNodeRoot()->GetChildNodes())
            if (n->GetNodeType() == TypeNoeudDOM::Element)
                r.push_back(Utf16VersUtf8(n->GetNodeName()));
        return r;
    }
    // The file read afresh: "VERSION=<v>" then "<ELEMENT>=<text>" for each
    // child of the section, in order; empty without the section.
    std::vector<std::string> EnfantsDe(const std::string& ASection,
                                       const std::string& ANom = "config.xcfg") {
        std::vector<std::string> r;
        const auto fichier = Ouvrir(ANom);
        const auto sections = fichier->GetNodeRoot()->SelectNodes(Utf8VersUtf16(ASection));
        if (sections.size() != 1) {
            if (!sections.empty()) r.push_back(std::to_string(sections.size()) + " sections");
            return r;
        }
        r.push_back("VERSION=" +
                    Utf16VersUtf8(TXMLUtils::ValeurAttribut(sections[0].get(), u"VERSION")));
        for (const auto& n : sections[0]->GetChildNodes())
            if (n->GetNodeType() == TypeNoeudDOM::Element)
                r.push_back(Utf16VersUtf8(n->GetNodeName()) + "=" +
                            Utf16VersUtf8(TXMLUtils::ValeurTexte(n.get(), {}, {})));
        return r;
    }

    TDossierTemporaire FDossier;
    TVariableEnvironnement FExecution{"XDG_RUNTIME_DIR", FDossier.Dossier("run").string()};
};

}  // namespace vx::tests
