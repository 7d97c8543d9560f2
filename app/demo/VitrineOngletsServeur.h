#pragma once
// The showcase of a server's update and journal tabs
// (--vitrine-onglets-serveur): both frames over a server of the showcase
// whose update settings and administration answer from memory; its
// journal has no peer to come from, so the list stays empty. The focus is
// on the error-report box.

#include <memory>

#include "ui/window/controles/Fiche.h"

namespace vx {

class TFrameConfigMajAS;
class TFrameJournalDesEvenementsAS;

class TVitrineOngletsServeur : public TForm {
public:
    static constexpr int kLargeur = 1180;
    static constexpr int kHauteur = 420;

    explicit TVitrineOngletsServeur(TComponent* AOwner);
    ~TVitrineOngletsServeur() override;

    void MontrerFocus();

private:
    struct Donnees;
    std::unique_ptr<Donnees> FDonnees;
    TFrameConfigMajAS* FMaj = nullptr;
    TFrameJournalDesEvenementsAS* FJournal = nullptr;
};

}  // namespace vx
