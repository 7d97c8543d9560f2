#pragma once
// The showcase of the support request dialog (--vitrine-courrier-assistance):
// a window, designed at 96 DPI, holding the dialog as the console opens it
// from the support actions (a request already filled in, the screen
// capture and the operations journal offered as attachments, the journal
// unavailable), and beside it the dialog of a caller that offers a copy
// of its base in service and a temporary access to it. The focus is on "Objet" (MontrerFocus). The
// customer data go to a registry store of the showcase's own, in a temporary folder.

#include <filesystem>
#include <memory>

#include "ui/window/controles/Fiche.h"

namespace vx {

class TCourrierAssistanceUtile;
class TFicheEnvoiCourrierAssistance;

class TVitrineCourrierAssistance : public TForm {
public:
    static constexpr int kLargeur = 1110;
    static constexpr int kHauteur = 820;

    explicit TVitrineCourrierAssistance(TComponent* AOwner);
    ~TVitrineCourrierAssistance() override;

    void MontrerFocus();

private:
    std::filesystem::path FRegistre;
    std::unique_ptr<TCourrierAssistanceUtile> FCourrier;
    TFicheEnvoiCourrierAssistance* FFiche = nullptr;
    std::unique_ptr<TCourrierAssistanceUtile> FCourrierBase;
    TFicheEnvoiCourrierAssistance* FFicheBase = nullptr;
};

}  // namespace vx
