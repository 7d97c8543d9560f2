#pragma once
// What the client's connection state machine keeps between its steps: the
// login information for the next login, and the reconnection state.
//
// Reconnection is active while it is wanted (SetReconnexionDemandee) or
// while an episode of restoring the connection is under way (between
// EntrerModeRetablissementConnexion and SortirModeRetablissementConnexion);
// only then are attempts due and recorded. TentativeReconnexionDue decides
// from the start of the episode (or of the wish) and the last attempt:
// - a maximum duration M > 0 ends the episode once more than M minutes
//   have passed since the start (RSMRC_ReconnexionImpossible), answering
//   False;
// - the first attempt is due at once; once one is recorded, the next waits
//   even when it was recorded in the very millisecond of the start;
// - progressive: an attempt is due once the wait since the last attempt
//   exceeds the time from the start to that attempt (waits double);
// - otherwise: once more than D minutes have passed since the last
//   attempt (never with D <= 0).
// Minutes become whole milliseconds, rounded to the nearest.
//
// Times are read from a tick-count clock given at construction (the
// system's by default), so tests move time by hand.
//
// The interface also stores values that nothing here reads; only their
// storage is kept.

#include <cstdint>

#include "foundation/time/HorlogeTicks.h"
#include "invocation/multiples/InvocateurMultipleInterface.h"
#include "serialisation/versions/Version.h"
#include "users/login/InfosLogin.h"
#include "users/login/InfosRetablissementConnexion.h"
#include "users/login/NotifsRetablissementConnexion.vxd.h"

namespace vx {

class IInformationsMachineAEtats : public IInterface {
public:
    // This project's own GUID: none is given to the interface.
    static constexpr TGUID IID = Guid("{82F5D3A0-4E1B-47C9-A6D2-39B07E8C1F5A}");

    virtual String GetTexte1() = 0;
    virtual void SetTexte1(const String& AValeur) = 0;
    virtual std::uint16_t GetMot() = 0;
    virtual void SetMot(std::uint16_t AValeur) = 0;
    virtual std::int32_t GetEntier() = 0;
    virtual void SetEntier(std::int32_t AValeur) = 0;
    virtual TypeVersion GetVersion() = 0;
    virtual void SetVersion(const TypeVersion& AValeur) = 0;
    virtual RefPtr<IInfosLogin> GetInfosLogin() = 0;
    virtual void SetInfosLogin(const RefPtr<IInfosLogin>& AValeur) = 0;
    virtual std::uint8_t GetOctet1() = 0;
    virtual void SetOctet1(std::uint8_t AValeur) = 0;
    virtual std::uint8_t GetOctet2() = 0;
    virtual void SetOctet2(std::uint8_t AValeur) = 0;
    virtual String GetTexte2() = 0;
    virtual void SetTexte2(const String& AValeur) = 0;
    virtual std::uint8_t GetOctet3() = 0;
    virtual void SetOctet3(std::uint8_t AValeur) = 0;
    virtual String GetTexte3() = 0;
    virtual void SetTexte3(const String& AValeur) = 0;
    // Nothing when an episode is already under way.
    virtual void EntrerModeRetablissementConnexion(std::int32_t ANbMaxSecondes) = 0;
    // Nothing without an episode. The subscribers are told (the episode is
    // still under way for them), then the episode's information is emptied
    // and dropped even when one of them raised; its exception then reaches
    // the caller.
    virtual void SortirModeRetablissementConnexion(
        TypeRaisonSortieModeRetablissementConnexion ARaison) = 0;
    virtual std::uint8_t GetOctet4() = 0;
    virtual void SetOctet4(std::uint8_t AValeur) = 0;
    virtual bool EstEnModeRetablissementConnexion() = 0;
    virtual bool EstReconnexionActive() = 0;
    // True also restarts the count: start and last attempt are now.
    virtual void SetReconnexionDemandee(bool AValeur) = 0;
    // The stored flag, or an episode under way.
    virtual bool GetIndicateurRetablissement() = 0;
    virtual void SetIndicateurRetablissement(bool AValeur) = 0;
    virtual bool TentativeReconnexionDue(double ADelaiMinutes, double ADureeMaxMinutes,
                                         bool AProgressif) = 0;
    // Records an attempt made now (only while reconnection is active).
    virtual void NoterTentativeReconnexion() = 0;
    // True at construction.
    virtual bool GetIndicateurInitial() = 0;
    virtual void SetIndicateurInitial(bool AValeur) = 0;
    // Nil when made without subscribers.
    virtual RefPtr<IInvocateurMultiple> GetAbonnes() = 0;

protected:
    ~IInformationsMachineAEtats() = default;
};

class TInformationsMachineAEtats
    : public Implements<TObjetInterfacable, IInformationsMachineAEtats> {
public:
    // AAvecAbonnes: make the invoker of IAbonneGestionRetablissementConnexion_
    // (the console does not).
    explicit TInformationsMachineAEtats(bool AAvecAbonnes,
                                        THorlogeTicks AHorloge = HorlogeTicksSysteme());

    String GetTexte1() override { return FTexte1; }
    void SetTexte1(const String& AValeur) override { FTexte1 = AValeur; }
    std::uint16_t GetMot() override { return FMot; }
    void SetMot(std::uint16_t AValeur) override { FMot = AValeur; }
    std::int32_t GetEntier() override { return FEntier; }
    void SetEntier(std::int32_t AValeur) override { FEntier = AValeur; }
    TypeVersion GetVersion() override { return FVersion; }
    void SetVersion(const TypeVersion& AValeur) override { FVersion = AValeur; }
    RefPtr<IInfosLogin> GetInfosLogin() override { return FInfosLogin; }
    void SetInfosLogin(const RefPtr<IInfosLogin>& AValeur) override { FInfosLogin = AValeur; }
    std::uint8_t GetOctet1() override { return FOctet1; }
    void SetOctet1(std::uint8_t AValeur) override { FOctet1 = AValeur; }
    std::uint8_t GetOctet2() override { return FOctet2; }
    void SetOctet2(std::uint8_t AValeur) override { FOctet2 = AValeur; }
    String GetTexte2() override { return FTexte2; }
    void SetTexte2(const String& AValeur) override { FTexte2 = AValeur; }
    std::uint8_t GetOctet3() override { return FOctet3; }
    void SetOctet3(std::uint8_t AValeur) override { FOctet3 = AValeur; }
    String GetTexte3() override { return FTexte3; }
    void SetTexte3(const String& AValeur) override { FTexte3 = AValeur; }
    void EntrerModeRetablissementConnexion(std::int32_t ANbMaxSecondes) override;
    void SortirModeRetablissementConnexion(
        TypeRaisonSortieModeRetablissementConnexion ARaison) override;
    std::uint8_t GetOctet4() override { return FOctet4; }
    void SetOctet4(std::uint8_t AValeur) override { FOctet4 = AValeur; }
    bool EstEnModeRetablissementConnexion() override { return FInfosRetablissement != nullptr; }
    bool EstReconnexionActive() override;
    void SetReconnexionDemandee(bool AValeur) override;
    bool GetIndicateurRetablissement() override;
    void SetIndicateurRetablissement(bool AValeur) override { FIndicateurRetablissement = AValeur; }
    bool TentativeReconnexionDue(double ADelaiMinutes, double ADureeMaxMinutes,
                                 bool AProgressif) override;
    void NoterTentativeReconnexion() override;
    bool GetIndicateurInitial() override { return FIndicateurInitial; }
    void SetIndicateurInitial(bool AValeur) override { FIndicateurInitial = AValeur; }
    RefPtr<IInvocateurMultiple> GetAbonnes() override { return FAbonnes; }

    // Tick counts of the start of the episode (or of the wish) and of the
    // last attempt.
    std::int64_t GetDebutRetablissement() const { return FDebutRetablissement; }
    std::int64_t GetDerniereTentative() const { return FDerniereTentative; }

private:
    // Start and last attempt := now, no attempt recorded yet.
    void Recommencer();

    THorlogeTicks FHorloge;
    RefPtr<IInvocateurMultiple> FAbonnes;
    RefPtr<IPriveeInfosRetablissementConnexion> FInfosRetablissement;
    RefPtr<IInfosLogin> FInfosLogin;
    bool FReconnexionDemandee = false;
    std::int64_t FDebutRetablissement = 0;
    std::int64_t FDerniereTentative = 0;
    bool FTentativeNotee = false;

    String FTexte1;
    std::uint16_t FMot = 0;
    std::int32_t FEntier = 0;
    TypeVersion FVersion;
    std::uint8_t FOctet1 = 0;
    std::uint8_t FOctet2 = 0;
    String FTexte2;
    std::uint8_t FOctet3 = 0;
    String FTexte3;
    std::uint8_t FOctet4 = 0;
    bool FIndicateurRetablissement = false;
    bool FIndicateurInitial = true;
};

}  // namespace vx
