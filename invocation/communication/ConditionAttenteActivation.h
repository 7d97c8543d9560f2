#pragma once
// The wait of an opening or a closing of a communication service: a
// subscriber of the service, for the duration of one Activer, that ends the
// wait on the end of the opening or on the end of the thread.

#include <cstdint>

#include "foundation/services/I_Attente.h"
#include "invocation/communication/InterfacesServiceCommunication.h"

namespace vx {

VX_RESOURCESTRING(ServiceCommunication_RS_ArretInattendu,
                  u"Échec de l'ouverture du canal de communication.");

class TConditionAttenteActivationServiceCommunication
    : public Implements<TObjetInterfacable, IAbonneServiceCommunication, IConditionFinDAttente> {
public:
    explicit TConditionAttenteActivationServiceCommunication(bool AOuverture)
        : FOuverture(AOuverture) {}

    // Opening: ends at the end of the opening. Closing: ends at its deadline.
    bool AttenteTerminee(bool AArretEnCours, bool AAuRepos) override;
    // The wait goes on, now until ADelaiMs from now (0: no deadline).
    void DefinirDelai(std::uint32_t ADelaiMs);
    // Raises the failure texts recorded, joined with CR LF.
    void VerifierEchec() const;

    void TraiterFinInitialisation() override;
    void TraiterOuvertureCanal(TCanal, const String&) override {}
    void TraiterFermetureCanal(TCanal) override {}
    void TraiterReceptionDonnees(TCanal, Octets&) override {}
    void TraiterEnvoiDonnees(TCanal, std::int32_t) override {}
    void TraiterDiffusionParametre(TCanal, const RefPtr<IInterface>&) override {}
    void TraiterTrace(const String&) override {}
    void TraiterErreur(TCanal ACanal, const String& AErreur) override;
    void TraiterArret(std::int32_t ACompteurReentrance) override;

    bool EstTerminee() const { return FTerminee; }

private:
    void AjouterEchec(const String& AMessage);

    static constexpr std::int64_t kSansEcheance = INT64_MAX;

    bool FTerminee = false;
    bool FOuverture;
    std::int64_t FEcheance = kSansEcheance;  // tick count
    bool FEchec = false;
    String FMessage;
};

}  // namespace vx
