#pragma once
// A users database for tests and fuzz programs (no test framework here):
// the personalisation of a users database on a real file or a stream (its
// formatter list and its ".profils" file object, nothing else), and a base
// whose tables encipher with the tests' base cipher.

#include <memory>
#include <vector>

#include "database/tests/ChiffreurBaseEssai.h"
#include "users/base/NetBaseUTI.h"
#include "users/base/NetFichierParametresUtilisateurs.h"
#include "users/base/NetFormatterBaseUtilisateurs.h"
#include "users/base/PersonnalisationNetBaseNeutre.h"

namespace vx::tests {

// The personalisation of a users database on a real file: its formatter
// list and its ".profils" file object; nothing else.
class TPersonnalisationUTI : public TPersonnalisationNetBaseNeutre {
public:
    RefPtr<IFichierNetBase> CreerFichier(TNetBase* ABase) override {
        return RefPtr<IFichierNetBase>(
            vx::Creer<TNetFichierParametresUtilisateurs>(&dynamic_cast<TNetBaseUTI&>(*ABase)));
    }
    void ModesOuvertureParDefaut(std::vector<TypeModeOuvertureFichier>& AModes) override {
        AModes = {GOF_LectureEcriture};
    }
    RefPtr<IListeNetFormatterClass> GetListeFormatters() override { return FListe; }

private:
    RefPtr<IListeNetFormatterClass> FListe{
        vx::Creer<TListeNetFormatterClassBaseUtilisateurs>(nullptr)};
};

// A users database whose tables encipher with the tests' base cipher.
inline std::unique_ptr<TBaseXiUTI> CreerBaseXiUTIEssai() {
    auto base = CreerBaseXi<TBaseXiUTI>(5, nullptr, nullptr, 2);
    const PChiffreurBase chiffreur(vx::Creer<TChiffreurBaseEssai>());
    base->SetChiffreurBase(chiffreur);
    for (std::int32_t i = 0; i < base->GetNombreTables(); ++i)
        base->GetTableParRang(i)->SetChiffreurBase(chiffreur);
    return base;
}

}  // namespace vx::tests
