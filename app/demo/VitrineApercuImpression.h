#pragma once
// The showcase of the print preview (--vitrine-apercu-impression): a
// window, designed at 96 DPI, holding the preview of a three-page portrait
// report of a class timetable's lines, on its second page at 60 %, with
// its thumbnails. The run command takes the focus once shown
// (MontrerFocus).

#include <memory>

#include "ui/window/controles/Fiche.h"

namespace vx {

class TFicheApercuImp;
class TRapport;
class TCibleRapport;

class TVitrineApercuImpression : public TForm {
public:
    static constexpr int kLargeur = 800, kHauteur = 560;

    explicit TVitrineApercuImpression(TComponent* AOwner);
    ~TVitrineApercuImpression() override;

    void MontrerFocus();

private:
    std::unique_ptr<TRapport> FRapport;
    std::unique_ptr<TCibleRapport> FCible;
    TFicheApercuImp* FApercu = nullptr;
};

}  // namespace vx
