#pragma once
// The subscriber an engine puts on its own peer: a notification limited to
// the command targets (authorisation bit 0x40000) goes only to the peer
// images the engine lists, and an image that disappears leaves the list.
// The engine clears the filter's link when it goes, so a late notice does
// nothing.

#include "invocation/abonnes/AbonneInterlocuteurVide.h"

namespace vx {

class TNetBase;

class TFiltreCiblesCommandesModification : public TAbonneInterlocuteurVide {
public:
    explicit TFiltreCiblesCommandesModification(TNetBase* ANetBase) : FNetBase(ANetBase) {}

    void SurSuppressionIdentifiantImage(const TGUID& AIdentifiant) override;
    void SurEnvoiNotification(const RefPtr<IInterlocuteur>& AInterlocuteur, const TGUID& AIdCible,
                              std::int32_t AAutorisations, bool& AAutoriserEnvoi) override;
    void OublierBase() { FNetBase = nullptr; }

private:
    TNetBase* FNetBase;
};

}  // namespace vx
