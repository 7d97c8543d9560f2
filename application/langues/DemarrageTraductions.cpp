#include "application/langues/DemarrageTraductions.h"

#include "application/langues/ChangementDeLangue.h"
#include "foundation/streams/RegistreRessources.h"
#include "foundation/text/Encodage.h"

namespace vx {

namespace {

// The program's DRC text: byte-order mark honoured, else Windows-1252.
bool TexteDrcDuProgramme(String& ATexte) {
    TDonneesRessource donnees;
    if (!RegistreRessources::Trouver(RT_RCDATA, u"DRC", donnees)) return false;
    const Octets octets(donnees.Vue.begin(), donnees.Vue.end());
    const TEncodage* encodage = nullptr;
    const int marque = DetecterEncodageTampon(octets, encodage, TEncodage::Windows1252());
    ATexte = encodage->GetString(octets.data() + marque, octets.size() - marque);
    LibererEncodage(encodage);
    return true;
}

}  // namespace

TSingletonDictionnaireTraductions::TSources SourcesTraductionsDuProgramme() {
    TSingletonDictionnaireTraductions::TSources sources;
    if (ChargerModuleDeRessourcesCourant()) {
        if (const PContenuModuleLangues module = ModuleDeRessourcesAttache())
            sources.Module = TModuleLangues{module->Chaines};
    }
    TTexteDrc drc;
    if (TexteDrcDuProgramme(drc.Texte)) sources.Drc.push_back(std::move(drc));
    return sources;
}

void DemarrerTraductions() {
    TSingletonDictionnaireTraductions::DefinirFournisseur(SourcesTraductionsDuProgramme);
    InstallerTraducteurRessources();
    VerifierDictionnaireCharge();
}

void ArreterTraductions() {
    DefinirTraducteurRessources(nullptr);
    TSingletonDictionnaireTraductions::DefinirFournisseur(nullptr);
    TSingletonDictionnaireTraductions::Finaliser();
    LibererChangementDeLangue();
}

}  // namespace vx
