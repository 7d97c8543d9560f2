#pragma once
// The application's factory of the in-memory table viewer (TXiOverview),
// installed once at start-up as the list panels' FabriqueVisuTableAff:
//
//   InscrireVisualisateurTableAff();
//
// Opening checks the list's source: without one, without the table
// behind it (IGetCustomXi) or with no table, an information message says
// so and nothing opens. AOption (the panel's OptionVisuTableAff) asks for
// the modeless window; otherwise the window is shown modally and nothing
// is kept.

#include "foundation/objects/ObjetInterfacable.h"
#include "ui/grid/panneau/I_FabriqueVisuTableAff.h"

namespace vx {

inline constexpr char16_t kVisuTable_PasInterfaceur[] =
    u"La table d'affichage de cette liste n'implémente pas IInterfaceurListe";
inline constexpr char16_t kVisuTable_PasGetCustomXi[] =
    u"La table d'affichage de cette liste n'implemente pas IGetCustomXi";
inline constexpr char16_t kVisuTable_PasDeXi[] =
    u"Attention ! FXi de l'interfaceur n'est pas assigné !";

class TInstanciateurVisualisateurTableAffXi
    : public Implements<TObjetInterfacable, IInstanciateurFicheVisuTableAff> {
public:
    RefPtr<IFicheVisuTableAff> CreerFiche(TControl* APanneau, const TRect& ARectEcran,
                                          RefPtr<IInterfaceurListe> AInterfaceur,
                                          RefPtr<IHandlerEventFicheVisuTableAff> AHandler,
                                          bool AOption) override;
};

class TXiOverview;
// The window behind a viewer this factory opened; nil for any other.
TXiOverview* XiOverviewDe(IFicheVisuTableAff* AFiche);

// Sets FabriqueVisuTableAff (once; kept until the end of the process).
void InscrireVisualisateurTableAff();

}  // namespace vx
