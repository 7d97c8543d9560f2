#pragma once
// What the tests of the users-database engine and of its file forms share:
// a users database with its engine on a real file (its formatter list and
// its ".profils" file object, nothing else).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "database/tests/ChiffreurBaseEssai.h"
#include "foundation/text/Utf.h"
#include "users/base/NetBaseUTI.h"
#include "users/base/NetFichierParametresUtilisateurs.h"
#include "users/base/NetFormatterBaseUtilisateurs.h"

namespace vx::tests {

// The personalisation of a users database on a real file: its formatter
// list and its ".profils" file object; nothing else.
class TPersonnalisationUTI : public Implements<TObjetInterfacable, IPersonnalisationNetBase> {
public:
    RefPtr<IContexteSerialisation> CreerContexteSerialisation(TNetBase*) override {
        return nullptr;
    }
    RefPtr<IFichierNetBase> CreerFichier(TNetBase* ABase) override {
        return RefPtr<IFichierNetBase>(
            vx::Creer<TNetFichierParametresUtilisateurs>(static_cast<TNetBaseUTI*>(ABase)));
    }
    void ModesOuvertureParDefaut(std::vector<TypeModeOuvertureFichier>& AModes) override {
        AModes = {GOF_LectureEcriture};
    }
    RefPtr<ISessionDeTravail> CreerSessionDeTravail(TGestionnaireInvocateursMultiples*, TNetBase*,
                                                    IControleBase*, std::int32_t) override {
        return nullptr;
    }
    RefPtr<IInterface> GetCorrecteur(TNetBase*) override { return nullptr; }
    void ActiverInterlocuteur(TNetBase*) override {}
    void AttacherInterlocuteurSecondaire(TNetBase*) override {}
    void DetacherInterlocuteurSecondaire(TNetBase*) override {}
    void SurApresFermeture(TNetBase*) override {}
    RefPtr<IListeNetFormatterClass> GetListeFormatters() override { return FListe; }
    TObject* CreerRapportVerification(TBaseXi*) override { return nullptr; }
    bool AutoriserOperation() override { return true; }
    void SurViderContenu(TNetBase*) override {}
    RefPtr<IInterface> GetParametreFichier() override { return nullptr; }
    void ActualiserInterlocuteurSecondaire(TNetBase*) override {}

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
