// Fuzz target: a users database from outside (a file, or the stream a
// server sends), read as the console reads one.
//
// Input: the bytes of a users-database file, then the servers' state
// blocks. The header's version picks the file forms that read each
// section (current forms, or the readers of older versions: profiles and
// assignments before 4, servers before 8.0.3, notifications before 8.0.6,
// enciphered records from 8.0.10). Refusals must be the system's own
// exceptions; a base that was read writes again (an article that cannot
// be written is refused with the system's exception too); any
// crash, sanitizer report, other exception or allocation the input cannot
// back is a finding.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "database/tests/ChiffreurBaseEssai.h"
#include "foundation/objects/Possede.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/streams/MemoryStream.h"
#include "foundation/text/Encodage.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "users/base/NetBaseUTI.h"
#include "users/base/NetFichierParametresUtilisateurs.h"
#include "users/base/NetFormatterBaseUtilisateurs.h"
#include "users/fichier/EtatsServeursUTI.h"
#include "users/fichier/InstanciateursNetTablesUTI.h"

namespace {

using namespace vx;

// A users database read from a stream: its formatter list and its
// ".profils" file object, nothing else.
class TPersonnalisationFuzz : public Implements<TObjetInterfacable, IPersonnalisationNetBase> {
public:
    RefPtr<IContexteSerialisation> CreerContexteSerialisation(TNetBase*) override {
        return nullptr;
    }
    RefPtr<IFichierNetBase> CreerFichier(TNetBase* ABase) override {
        return RefPtr<IFichierNetBase>(
            Creer<TNetFichierParametresUtilisateurs>(static_cast<TNetBaseUTI*>(ABase)));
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
    RefPtr<IListeNetFormatterClass> FListe{Creer<TListeNetFormatterClassBaseUtilisateurs>(nullptr)};
};

std::unique_ptr<TBaseXiUTI> BaseChiffree() {
    auto base = CreerBaseXi<TBaseXiUTI>(5, nullptr, nullptr, 2);
    const PChiffreurBase chiffreur(Creer<tests::TChiffreurBaseEssai>());
    base->SetChiffreurBase(chiffreur);
    for (std::int32_t i = 0; i < base->GetNombreTables(); ++i)
        base->GetTableParRang(i)->SetChiffreurBase(chiffreur);
    return base;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    const Octets octets(AOctets, AOctets + ATaille);
    auto base = BaseChiffree();
    RefPtr<TNetBaseUTI> moteur(Creer<TNetBaseUTI>(
        5, base.get(), RefPtr<IPersonnalisationNetBase>(Creer<TPersonnalisationFuzz>()), nullptr));
    moteur->DefinirVersionEtProduits(4, 0, 1u << 6);
    moteur->SetFabriqueNetTables(FabriqueNetTablesUTI());
    moteur->SetVersion(moteur->GetVersionLogiciel(), true);
    auto source =
        CreerPossede<TBinaryFormatter>(&TEncodage::UTF8(), std::make_unique<TBytesStream>(octets));
    bool lue = false;
    try {
        RefPtr<IResultat> r;
        moteur->LireBaseDepuisStream(r, source.get(), nullptr, nullptr, 0x1, {}, nullptr);
        lue = true;
        LireEtatsServeurs(moteur.get(), source.get());
    } catch (const Exception&) {
    }
    if (lue) {
        auto cible =
            CreerPossede<TBinaryFormatter>(&TEncodage::UTF8(), std::make_unique<TMemoryStream>());
        try {
            moteur->GetFichier()->Ecrire(cible.get(), 0, 0.0, false, false, false, nullptr, false);
            EcrireEtatsServeurs(moteur.get(), cible.get());
        } catch (const Exception&) {
            // An article that cannot be written is reported, never a crash.
        }
    }
    moteur.reset();
    return 0;
}
