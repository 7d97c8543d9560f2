#pragma once
// What the tests of the users-database engine and of its file forms share:
// a users database with its engine on a real file (its formatter list and
// its ".profils" file object, nothing else).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "foundation/text/Utf.h"
#include "users/tests/PersonnalisationUTIEssai.h"

namespace vx::tests {

// A users database and its engine, of product AProduit and version
// 8.0.12.ADernierNumero.
struct TBaseUTI {
    TBaseUTI(std::uint8_t AProduit = 4, std::uint8_t ADernierNumero = 0,
             std::uint32_t AProduitsAcceptes = 0)
        : Base(CreerBaseXiUTIEssai()),
          Moteur(vx::Creer<TNetBaseUTI>(
              5, Base.get(), RefPtr<IPersonnalisationNetBase>(vx::Creer<TPersonnalisationUTI>()),
              nullptr)) {
        Moteur->DefinirVersionEtProduits(AProduit, ADernierNumero, AProduitsAcceptes);
    }
    ~TBaseUTI() { Moteur.reset(); }

    TParametresSaisieMotsDePasse& Regles() const { return *Base->ParametresSaisieMotsDePasse; }

    // A new base in memory, its file created empty.
    void Nouvelle(const std::filesystem::path& AChemin) {
        Moteur->SetVersion(Moteur->GetVersionLogiciel(), true);
        Moteur->SetNomBase(Utf8VersUtf16(AChemin.string()), false);
        Moteur->GetFichier()->Creer(GOF_LectureEcriture);
    }
    RefPtr<IResultat> Enregistrer() {
        return Moteur->GetFichier()->Ecrire(nullptr, 0, 0.0, false, false, false, nullptr, false);
    }
    void Lire(const std::filesystem::path& AChemin) {
        RefPtr<IResultat> r;
        Moteur->LireBaseDepuisFichiers(r, Utf8VersUtf16(AChemin.string()), {}, nullptr, 0, 0, 0,
                                       false, nullptr, nullptr);
        EXPECT_EQ(r, nullptr);
    }

    std::unique_ptr<TBaseXiUTI> Base;
    RefPtr<TNetBaseUTI> Moteur;
};

}  // namespace vx::tests
