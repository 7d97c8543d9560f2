#pragma once
// The test server's security service: settings kept in memory (what the
// setters change the getters answer), two connected stations and one date
// of saturation to begin with; clearing the blacklist takes every station
// out of it.

#include <vector>

#include "transport/chiffrement/ServiceApp_SecuriteServeurTCP.vxd.h"

namespace vx::essai {

class TServiceSecuriteServeurTCPEssai
    : public Implements<TObjetInterfacable, IServiceSecuriteServeurTCP> {
public:
    TServiceSecuriteServeurTCPEssai();

    bool GetModePasDeBlackListage() override { return FModePasDeBlackListage; }
    bool GetModeBlackListageMachine() override { return FModeBlackListageMachine; }
    std::vector<TypeIPPosteConnecte> GetListePostesConnectes() override { return FPostes; }
    std::vector<TDateTime> GetDatesSaturation() override { return FDatesSaturation; }
    std::int32_t GetNiveauSecurite() override { return FNiveauSecurite; }
    void GetParametres(std::int32_t& ANiveauSecurite, bool& AFiltrageDesApplications,
                       bool& AGererParInterdiction,
                       TypeParametreInterdictionApplication& AInterdictionApplication,
                       TypePlagesIpBlacklistage& APlagesIpBlacklistage) override;
    void SetModePasDeBlackListage(bool AValeur) override { FModePasDeBlackListage = AValeur; }
    void SetModeBlackListageMachine(bool AValeur) override { FModeBlackListageMachine = AValeur; }
    void SetNiveauSecurite(std::int32_t ANiveauSecurite) override {
        FNiveauSecurite = ANiveauSecurite;
    }
    void SetOptionsSecurite(bool AFiltrageDesApplications, bool AGererParInterdiction) override;
    void SetInterdictionApplication(
        const TypeParametreInterdictionApplication& AInterdictionApplication) override {
        FInterdictionApplication = AInterdictionApplication;
    }
    void SetPlagesIpBlacklistage(const TypePlagesIpBlacklistage& APlages) override {
        FPlages = APlages;
    }
    void EffacerBlackList() override;

private:
    bool FModePasDeBlackListage = false;
    bool FModeBlackListageMachine = false;
    std::int32_t FNiveauSecurite = 1;
    bool FFiltrageDesApplications = false;
    bool FGererParInterdiction = false;
    TypeParametreInterdictionApplication FInterdictionApplication{};
    TypePlagesIpBlacklistage FPlages{};
    std::vector<TypeIPPosteConnecte> FPostes;
    std::vector<TDateTime> FDatesSaturation;
};

}  // namespace vx::essai
