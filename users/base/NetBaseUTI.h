#pragma once
// TNetBaseUTI: the engine that reads, writes and journals a users database
// (TBaseXiUTI). It fixes the version the users database is written in and
// compared with (8.0.12.x), the product it belongs to and the other
// products whose files it accepts, and makes the base's sections: the
// base parameters with the password rules, the persistent tables in their
// file order, then the notifications.
//
// The persistent tables are made by a factory (the file forms of the
// tables), which picks the reader for the version of the file; without
// one, or for a table the file does not hold, the table only numbers its
// articles.

#include <array>
#include <cstdint>
#include <functional>

#include "database/transactions/NetBaseTrans.h"
#include "foundation/objects/GestionnaireArticlesInitiaux.h"
#include "users/base/BaseXiUTI.h"
#include "users/base/NetTablesUTI.h"
#include "users/tables/InterventionsBaseUtilisateurs.h"

namespace vx {

class TNetDonneeParametresBaseUTI;
class TNetParametresSaisieMotsDePasse;
class TNetBaseUTI;

// The function set of the engine's own peer.
inline constexpr std::int32_t kFonctionsInterlocuteurBaseUTI = 0x2000;

// Bits of ModesOuvertureAutorises.
inline constexpr std::uint8_t kOuvertureLectureEcritureAutorisee = 0x01;
inline constexpr std::uint8_t kOuvertureLectureSeuleAutorisee = 0x02;

// Makes the persistent table of ADescription for the engine (the table is
// nil for the server profiles); nil when the file has none.
using TFabriqueNetTableUTI = std::function<TCustomNetDonnee*(TNetBaseUTI*, TXiClientServeur_*,
                                                             const TypeDescriptionNetTableUTI&)>;

// The initial-articles managers the engine can declare, in declaration order.
enum class TypeGestionnaireArticlesInitiauxUTI : std::uint8_t {
    ServeursDonnees,
    ServeursSecondaires,
    Utilisateurs,
    Groupes,
    Affectations,
};

class TNetBaseUTI : public TNetBaseTrans {
    VX_CLASSE_NETBASE(TNetBaseUTI, TNetBaseTrans)

public:
    TNetBaseUTI(std::int32_t AGenre, TBaseXiUTI* ABaseXiUTI,
                RefPtr<IPersonnalisationNetBase> APersonnalisation,
                RefPtr<IInfosApplicationNetBase> AInfosApplication);
    // The engine's own arguments (those of a copy): another kind of base is
    // refused (bad cast) once the engine is whole, as SetBaseXi refuses it.
    TNetBaseUTI(std::int32_t AGenre, TBaseXi* ABaseXi, std::uint8_t AOptions,
                RefPtr<IPersonnalisationNetBase> APersonnalisation,
                RefPtr<IInfosApplicationNetBase> AInfosApplication);

    // Version := 8.0.12.ADernierNumero; AProduitsAcceptes: bit n accepts
    // the files of product n (0 to 31).
    void DefinirVersionEtProduits(std::uint8_t AProduit, std::uint8_t ADernierNumero,
                                  std::uint32_t AProduitsAcceptes);
    // A file of AProduit is ours or one we accept.
    bool ProduitAccepte(std::uint8_t AProduit) const;
    std::uint8_t Produit() const { return FProduit; }
    std::uint32_t ProduitsAcceptes() const { return FProduitsAcceptes; }
    const TypeVersion& Version() const { return FVersionBase; }
    std::uint8_t ModesOuvertureAutorises() const { return FModesOuvertureAutorises; }

    TBaseXiUTI* BaseUTI() const { return FBaseUTI; }
    TNetDonneeParametresBaseUTI* NetDonneeParametresBaseUTI() const {
        return FNetDonneeParametresBaseUTI;
    }
    TNetParametresSaisieMotsDePasse* NetParametresSaisieMotsDePasse() const {
        return FNetParametresSaisieMotsDePasse;
    }
    // Nil when the file version has none (the server profiles: only in
    // files older than 4).
    TCustomNetDonnee* NetTable(const String& ANom);

    // Set before the sections are made (before the version is set).
    void SetFabriqueNetTables(TFabriqueNetTableUTI AFabrique) { FFabrique = std::move(AFabrique); }
    void SetInterventions(RefPtr<IInterventionsBaseUtilisateurs> AInterventions) {
        FInterventions = std::move(AInterventions);
    }
    const RefPtr<IInterventionsBaseUtilisateurs>& GetInterventions() const {
        return FInterventions;
    }
    void SetGestionnaireArticlesInitiaux(TypeGestionnaireArticlesInitiauxUTI AGenre,
                                         RefPtr<IGestionnaireArticlesInitiaux> AGestionnaire);

    // The version this engine writes and compares files with.
    TypeVersion GetVersionLogiciel() override { return FVersionBase; }
    void SetBaseXi(TBaseXi* ABaseXi) override;
    void CreerNetDonnees() override;
    void SurFinLecture() override;
    // Also resets the base's password rules.
    void ViderContenu() override;
    // Also the version, the products and the tables' factory of a users
    // engine: a copy writes the file that engine would write.
    void CopierParametresDe(TNetBase* ASource) override;
    // A newer file (first three numbers) is refused with the version error;
    // a file the formatter list opened and recognised is accepted; any other
    // opening code keeps its own error (invalid, in use, missing).
    std::int32_t VerifierCompatibiliteFichier(IListeNetFormatterClass* AListe, std::int32_t ACode,
                                              const TypeVersion& AVersionFichier,
                                              RefPtr<IResultat>& AResultat) override;

protected:
    ~TNetBaseUTI() override = default;
    // Disconnects the peer the engine made: a connected peer lives on.
    void BeforeDestruction() override;

private:
    void CreerNetDonneesParametres();

    TBaseXiUTI* FBaseUTI = nullptr;
    RefPtr<IInterlocuteur> FPropreInterlocuteur;
    TypeVersion FVersionBase;
    RefPtr<IInterventionsBaseUtilisateurs> FInterventions;
    std::uint8_t FProduit = 0;
    std::uint32_t FProduitsAcceptes = 0;
    std::array<RefPtr<IGestionnaireArticlesInitiaux>, 5> FGestionnairesArticlesInitiaux;
    TNetDonneeParametresBaseUTI* FNetDonneeParametresBaseUTI = nullptr;  // the registry's
    TNetParametresSaisieMotsDePasse* FNetParametresSaisieMotsDePasse = nullptr;
    std::uint8_t FModesOuvertureAutorises = kOuvertureLectureEcritureAutorisee;
    TFabriqueNetTableUTI FFabrique;
};

}  // namespace vx
