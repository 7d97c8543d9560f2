#include "support/courrier/CourrierAssistanceUtile.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "foundation/core/Exception.h"
#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/text/NomFichier.h"
#include "foundation/text/Utf.h"

namespace vx {

namespace fs = std::filesystem;

void TArchiveZipFlux::AjouterFlux(TStream* AFlux, const String& ANom,
                                  const TypeInformationsArchiveStream& AInfos, std::int32_t) {
    if (AFlux) FZip.Ajouter(*AFlux, ANom, AInfos);
}

Octets TArchiveZipFlux::Terminer() {
    FZip.Terminer();
    return FFlux.GetContenu();
}

TCourrierAssistanceUtile::TCourrierAssistanceUtile(RefPtr<IInformationApplication> AInformation,
                                                   RefPtr<ISessionsClientsHttp> ASessionsHttp,
                                                   RefPtr<IAttente> AAttente,
                                                   RefPtr<IInfoBasePourEnvoiAssistance> AInfoBase,
                                                   TypeStrategieMethodeEnvoiCA AStrategie)
    : TCourrierAssistance(std::move(AInformation), std::move(ASessionsHttp), std::move(AAttente),
                          AStrategie),
      FInfoBasePourAssistance(std::move(AInfoBase)) {}

void TCourrierAssistanceUtile::Init() {
    TCourrierAssistance::Init();
    if (FInfoBasePourAssistance) {
        SetNumeroClient(FInfoBasePourAssistance->GetNumeroClient());
        SetTypeDeVersion(FInfoBasePourAssistance->GetTypeDeVersion());
        SetVersionHebergee(FInfoBasePourAssistance->EstVersionHebergee());
        FInfoBasePourAssistance->GetParametresRechercheBase(
            FExtensionBase, FEmplacementBaseParDefaut, FFiltreRecherche);
    }
    FVersionLogiciel = Information().GetVersion();
    FNomBase.clear();
    ActualiserVersionBase();
}

void TCourrierAssistanceUtile::ActualiserVersionBase() {
    FVersionBase = TypeVersion{};
    FAvecVersionBase = false;
    if (!FInfoBasePourAssistance) return;
    if (FNomBase.empty()) FNomBase = FInfoBasePourAssistance->GetCheminBase();
    if (FInfoBasePourAssistance->EstBaseDisponible()) {
        FVersionBase = FInfoBasePourAssistance->GetVersionBaseDonnees();
        SetNomEtablissement(FInfoBasePourAssistance->GetNomEtablissement());
        SetRneEtablissement(FInfoBasePourAssistance->GetRneEtablissement());
        FAvecVersionBase = !(FVersionBase == FVersionLogiciel);
    }
}

String TCourrierAssistanceUtile::GetLibelleVersion() {
    return Trim(Information().GetLibelleDeVersion(FVersionLogiciel, 0, 6));
}

String TCourrierAssistanceUtile::NomFichierZip(const String& ANomBase, const String& ARepertoire) {
    fs::path nom = fs::path(Utf16VersUtf8(ANomBase)).filename();
    nom.replace_extension(".zip");
    const String ascii = NomFichierAsciiSansEspaces(Utf8VersUtf16(nom.string()));
    return Utf8VersUtf16((fs::path(Utf16VersUtf8(ARepertoire)) / Utf16VersUtf8(ascii)).string());
}

bool TCourrierAssistanceUtile::PreparerBase(bool AEnMemoire, std::int32_t ANbJours) {
    FNomFichierZip.clear();
    if (!FInfoBasePourAssistance) return false;
    const RefPtr<IProgression> progression = Progression();
    if (progression) progression->Afficher();
    Octets octets;
    bool fait = false;
    try {
        if (AEnMemoire)
            fait = FInfoBasePourAssistance->CopierBaseEnMemoire(ANbJours, RepertoireTemp(), octets);
        else if (VerificationExistenceBase(FNomBase))
            fait = FInfoBasePourAssistance->CompresserBase(ANbJours, FNomBase, RepertoireTemp(),
                                                           true, octets);
    } catch (const Exception&) {
        // A provider that fails leaves the request without database.
        AbandonnerErreur(u"TCourrierAssistanceUtile.PreparerBase");
        fait = false;
    }
    if (progression) progression->Masquer();
    if (!fait) return false;
    const String chemin = NomFichierZip(FNomBase, RepertoireTemp());
    const fs::path p(Utf16VersUtf8(chemin));
    std::error_code erreur;
    fs::remove(p, erreur);
    std::ofstream fichier(p, std::ios::binary | std::ios::trunc);
    fichier.write(reinterpret_cast<const char*>(octets.data()),
                  static_cast<std::streamsize>(octets.size()));
    fichier.close();
    if (!fichier) {
        fs::remove(p, erreur);
        return false;
    }
    FNomFichierZip = chemin;
    return true;
}

}  // namespace vx
