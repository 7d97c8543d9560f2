#pragma once
// A console in local mode reduced to what start signalling concerns: the
// registry of administered servers over the machine's list of local
// servers with its start signalling's manager, and a journal line
// for each server the registry adds or removes ("AJOUT <identifier>",
// "SUPPRESSION <identifier>"). The servers are signalled servers with no
// screens of their own, reached by their pipes as a console reaches them.
//
// Tests host one in their own process and another in vx_console_essai (a
// second console): both meet on the pipes of the same prefix, in the
// user's pipes folder (the runtime folder the environment names).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "application/identite/I_InformationApplication.h"
#include "application/traitements/GestionTraitementDiffere.h"
#include "console/registre/GestionServeursAdministres.h"
#include "console/registre/GestionSignalementServeursAdministrables.h"
#include "foundation/services/I_Attente.h"

namespace vx::essai {

struct OptionsConsoleLocaleEssai {
    std::uint8_t Produit = 4;
    std::vector<std::uint32_t> Version = {2024, 1, 0, 5};
    std::uint8_t Pays = 0;
};

class TAbonneJournalServeurs;

class TConsoleLocaleEssai {
public:
    using TJournal = std::function<void(const std::string& ALigne)>;

    // The registry filled silently from the list, then the signalling
    // started (its first owner attempt queued).
    TConsoleLocaleEssai(const OptionsConsoleLocaleEssai& AOptions,
                        RefPtr<IGestionTraitementDiffere> ATraitements, RefPtr<IAttente> AAttente,
                        TJournal AJournal);
    ~TConsoleLocaleEssai();
    TConsoleLocaleEssai(const TConsoleLocaleEssai&) = delete;
    TConsoleLocaleEssai& operator=(const TConsoleLocaleEssai&) = delete;

    TGestionServeursAdministres& Registre() const { return *FRegistre; }
    TGestionSignalementServeursAdministrables& Signalement() const {
        return *FRegistre->Signalement();
    }
    // The identifiers of the registry's servers, in its order.
    std::vector<std::string> Identifiants() const;

private:
    RefPtr<IInformationApplication> FInformation;
    RefPtr<TGestionServeursAdministres> FRegistre;
    RefPtr<TAbonneJournalServeurs> FAbonne;
};

}  // namespace vx::essai
