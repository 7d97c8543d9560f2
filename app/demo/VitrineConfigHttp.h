#pragma once
// The proxy configuration's selection windows as lists on one form: the
// results of a test (one row per state, the built-in page greyed) above
// the proposals of a search (HTML rows), on a sessions object of a folder
// of its own.

#include <filesystem>
#include <functional>

#include "foundation/core/Interface.h"
#include "http/configuration/ResultatTestConfigClientsHttp.h"
#include "ui/window/controles/Fiche.h"

namespace vx {

class ISessionsClientsHttp;
class TContenuSelec;
class TFicheConfigClientsHttp;
class TListeSelec;

class TVitrineConfigHttp : public TForm {
public:
    static constexpr int kLargeur = 740;
    static constexpr int kHauteur = 420;

    explicit TVitrineConfigHttp(TComponent* AOwner);
    ~TVitrineConfigHttp() override;

    void MontrerFocus();

private:
    std::filesystem::path FDossier;
    RefPtr<ISessionsClientsHttp> FSessions;
    TypeTabResultatsTestsConfigClientsHttp FResultats;
    TListeSelec* FListeResultats = nullptr;
    TListeSelec* FListePropositions = nullptr;
    // The lists never free their contents: these references do, once the
    // lists are gone.
    RefPtr<TContenuSelec> FContenuResultats;
    RefPtr<TContenuSelec> FContenuPropositions;
};

// The dialog "Configuration HTTP" itself, its own settings chosen, over a
// sessions object of a folder of its own, as a user without administrator
// rights sees it (the copy button with its shield).
class TVitrineFicheConfigHttp : public TForm {
public:
    static constexpr int kLargeur = 685;
    static constexpr int kHauteur = 638;

    explicit TVitrineFicheConfigHttp(TComponent* AOwner);
    ~TVitrineFicheConfigHttp() override;

    void MontrerFocus();

private:
    std::filesystem::path FDossier;
    RefPtr<ISessionsClientsHttp> FSessions;
    TFicheConfigClientsHttp* FFiche = nullptr;
    std::function<bool()> FTestAdministrateur;  // put back when the showcase goes
};

}  // namespace vx
