#pragma once
// A signalled server of the showcase, never reached (no end point): what it
// shows comes from its identity, its settings and, when the showcase gives
// one, the state it is set to.

#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>

#include "application/identite/InformationApplication.h"
#include "console/serveurs/GestionServeurAdministreSignaleOV.h"

namespace vx {

class TServeurSignaleVitrine : public TGestionServeurAdministreSignaleOV {
public:
    TServeurSignaleVitrine()
        : TGestionServeurAdministreSignaleOV(
              nullptr, false, {}, nullptr, nullptr,
              Creer<TInformationApplication>(u"ORVANNE", PZX_OV, GAI_AdminServeurHttp,
                                             TypeVersion({2024, 1, 0, 5}), TypePlateforme::win64,
                                             FRANCE, 0),
              nullptr, true, u"Serveur", u"ServeurGrand", GAI_ServeurHttp, nullptr) {}

    // The state shown from now on; without one, the server's own (out of
    // reach).
    std::optional<std::uint8_t> Etat;

    std::unique_ptr<TCollectionAffichage> CreerCollectionAffichage() override {
        return std::make_unique<TCollectionAffichage>();
    }
    std::shared_ptr<TGestionOptionsDynamiques> CreerGestionOptionsDynamiques() override {
        return nullptr;
    }
    void ActualiserActionConnexion() override {}
    void ExecuterActionConnexion() override {}
    String GetLibelleActionServiceWindows(std::uint8_t AAction) override {
        static const char16_t* const kLibelles[] = {u"Installer le service Windows",
                                                    u"Démarrer le service Windows",
                                                    u"Arrêter le service Windows"};
        return AAction < std::size(kLibelles) ? String(kLibelles[AAction]) : String();
    }
    RefPtr<IParametresServicesNT> GetParametresServiceWindows() override { return nullptr; }
    std::uint8_t GetEtat() override {
        if (!Etat) return TGestionServeurAdministreSignaleOV::GetEtat();
        AffecterEtat(*Etat);
        return *Etat;
    }
};

}  // namespace vx
