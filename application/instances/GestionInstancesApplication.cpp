#include "application/instances/GestionInstancesApplication.h"

#include "application/identite/I_InformationApplication.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "foundation/values/Type_PaysDistribution.h"
#include "transport/messages/GestionMessagesWindowsInterProcessus.h"

namespace vx {

TGestionInstancesApplication::TGestionInstancesApplication(IInformationApplication& AInformation,
                                                           bool AGlobal,
                                                           std::int32_t ANombreNumerosVersion,
                                                           StringView ASuffixe) {
    const String base = Format(
        u"%s%s%s", {AInformation.GetLibelle(),
                    TypeVersion(AInformation.GetVersion(), ANombreNumerosVersion).EnChaine(u"."),
                    String(Type_PaysDistribution::CodePays(AInformation.GetPaysDistribution()))});
    FNom = Format(u"%s\\%s%s", {String(AGlobal ? u"Global" : u"Local"), base, String(ASuffixe)});
    FMessage = EnregistrerMessageNomme(FNom);
}

String TGestionInstancesApplication::NomEmplacement(std::int32_t ARang) const {
    return ARang <= 1 ? FNom : FNom + Format(u"%d", {ARang});
}

bool TGestionInstancesApplication::ReserverInstance(std::int32_t AMaximum) {
    for (std::int32_t rang = 1; rang <= AMaximum; ++rang) {
        auto emplacement =
            std::make_unique<plateforme::EmplacementNomme>(Utf16VersUtf8(NomEmplacement(rang)));
        if (!emplacement->Prendre()) continue;
        FEmplacement = std::move(emplacement);
        return true;
    }
    return false;
}

bool TGestionInstancesApplication::InstanceLancee(std::int32_t AMaximum) {
    for (std::int32_t rang = 1; rang <= AMaximum; ++rang) {
        plateforme::EmplacementNomme essai(Utf16VersUtf8(NomEmplacement(rang)));
        // A slot that cannot even be opened counts as taken.
        if (!essai.Prendre()) return true;
    }
    return false;
}

bool TGestionInstancesApplication::VerifierInstance(std::int32_t AMaximum, String& AMessage,
                                                    bool ADiffuser) {
    AMessage.clear();
    if (ReserverInstance(AMaximum)) return true;
    AMessage = AMaximum == 1
                   ? ChargerChaineRessource(GestionInstancesApplication_RS_UneSeuleFois)
                   : Format(ChargerChaineRessource(GestionInstancesApplication_RS_PlusieursFois_D),
                            {AMaximum});
    if (ADiffuser && FMessage != 0) DiffuserMessage(FMessage, true);
    return false;
}

}  // namespace vx
