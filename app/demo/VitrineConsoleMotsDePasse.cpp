// The password rules dialog of the console's showcase, over a users
// database of the showcase's own: no server offers the rules' service, so
// the dialog shows the rules without letting them be changed.

#include <memory>

#include "app/demo/VitrineConsole.h"
#include "console/motsdepasse/ContexteSessionBaseUTI.h"
#include "console/motsdepasse/FicheParametresSecuriteMotDePasse.h"
#include "users/base/BaseXiUTI.h"

namespace vx {

TCustomForm* CreerVitrineReglesMotsDePasse(TComponent* AOwner) {
    // Kept for the process: the dialog reads it as long as it lives.
    static const std::unique_ptr<TBaseXiUTI> base = [] {
        std::unique_ptr<TBaseXiUTI> b =
            CreerBaseXi<TBaseXiUTI>(0, nullptr, nullptr, std::uint8_t{2});
        TParametresSaisieMotsDePasse& regles = *b->ParametresSaisieMotsDePasse;
        regles.ReInitialiserParDefaut();
        regles.SetTailleMinMotDePasse(8);
        regles.SetPolitiqueChangementMotDePassePerime(PCMMP_SignalerSeulement);
        return b;
    }();
    auto* fiche = CreerVXForm<TFicheParametresSecuriteMotDePasse>(AOwner);
    fiche->SetContexte(RefPtr<IContexteSessionBaseUTI>(Creer<TContexteSessionBaseUTI>(base.get())),
                       nullptr);
    fiche->Preparer();
    return fiche;
}

}  // namespace vx
