#pragma once
// TModuleClientControleurOV: the glue between the controller client, the
// state machine and the controller entity.
//
// - It grades each server that answers (3 version numbers, no tolerance on
//   the fourth, the products "none" and the timetabling product, the one
//   kind of application expected: the controller, or a data server for a
//   direct connection) and, once the client accepted it, moves the machine
//   to ECC_ConnexionPrete and keeps the data server's identifier.
// - It turns the client's reports into messages for the administrator, on
//   the entity's messages extension: a server of the wrong kind or of a
//   version (or country) the console cannot work with, which also blocks
//   the automatic connection; a network error (the state is left to the
//   client's own disconnection); a ban of this address by the server, which
//   stops the search and refuses connections until FinSuspensionAcces.
// - A bad data-exchange format stops the search.
// - It holds the client's application-level disconnection handling.
//
// The entity owns it (a last release does not free it) and gives it the
// machine once the machine exists. UI thread only.

#include <cstdint>

#include "application/identite/I_InformationApplication.h"
#include "console/controleur/I_GestionClient.h"
#include "console/controleur/I_MachineAEtatsClientControleurOV.h"
#include "console/entites/EntiteAdministrable.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/time/HorlogeTicks.h"
#include "users/connexion/VxClient.h"
#include "users/login/GestionDeconnexionApplicatif.h"

namespace vx {

// The products a server may belong to: none, and the timetabling product.
inline constexpr std::uint32_t kProduitsAdmisClientControleur =
    (1u << PZX_NONASSIGNE) | (1u << PZX_OV);

class TModuleClientControleurOV : public Implements<TObjetInterfacable, IGestionClient> {
public:
    // Installs the grading and the host check in AClient and subscribes to
    // its reports; AClient and AEntite are not owned and outlive the
    // module. AHorloge: the ticks of the ban's end.
    TModuleClientControleurOV(RefPtr<IInformationApplication> AInformationApplication,
                              TEntiteAdministrable* AEntite, TVxClient* AClient,
                              THorlogeTicks AHorloge = HorlogeTicksSysteme());
    ~TModuleClientControleurOV() override;

    // IGestionClient
    TVxClient* GetClient() override { return FClient; }
    std::int64_t GetFinSuspensionAcces() override { return FFinSuspensionAcces; }
    TGestionnaireInvocateursMultiples* GetGestionnaireEvenements() override;
    std::int32_t OperationReserveeA() override { return 0; }
    bool OperationReserveeB() override { return false; }
    void OperationReserveeC() override {}
    void OperationReserveeD() override {}
    void Deconnecter(TypeModeDeconnexionApplicatif AMode, std::int64_t ADelaiMs,
                     bool AForce) override;

    void SetMachine(RefPtr<IMachineAEtatsClientControleurOV> AMachine) {
        FMachine = std::move(AMachine);
    }
    void SetGenreApplicationAttendu(TypeGenreApplicationVelmont AGenre) { FGenreAttendu = AGenre; }
    TypeGenreApplicationVelmont GetGenreApplicationAttendu() const { return FGenreAttendu; }
    // Whether a server of another distribution country is refused (False
    // by default).
    void SetControlerPays(bool AValeur) { FControlerPays = AValeur; }
    // The data server of the last server record accepted; 0 before.
    std::uint32_t GetIdentServeurDonnees() const { return FIdentServeurDonnees; }
    // The disconnection handling, for the server's callback and the
    // client/server notices.
    TGestionDeconnexionApplicatif* Deconnexion() const { return FDeconnexion.get(); }

    // The grading of a server record (the client's grading handler).
    TypeCompatibiliteApplications VerifierHostServeur(const TEnvoiHostServeur& AHost,
                                                      TypeCauseIncompatibiliteApplication& ACause);
    // A server record passed: the connection is ready.
    bool SurHostServeurAccepte(const TEnvoiHostServeur& AHost);

private:
    void SurMauvaisFormatEchangeDonnees(String ANomCanal, String ARaison);
    void SurVersionServeurIncompatible(const TEnvoiHostServeur* AHost,
                                       TypeCauseIncompatibiliteApplication ACause);
    void SurErreurSocketTCP(TErrorEvent AErreur, int ACode);
    void SurDeconnexionApplicatif(TypeModeDeconnexionApplicatif AMode, std::int64_t ADelaiMs);
    void AbonnerClient(bool AAbonner);
    void Afficher(const String& AMessage, const String& ATitre);

    RefPtr<IInformationApplication> FInformationApplication;
    TEntiteAdministrable* FEntite;
    TVxClient* FClient;
    THorlogeTicks FHorloge;
    RefPtr<IMachineAEtatsClientControleurOV> FMachine;
    std::int64_t FFinSuspensionAcces = 0;
    std::uint32_t FIdentServeurDonnees = 0;
    TypeGenreApplicationVelmont FGenreAttendu = GAI_Controleur;
    bool FControlerPays = false;
    RefPtr<TGestionDeconnexionApplicatif> FDeconnexion;
};

}  // namespace vx
