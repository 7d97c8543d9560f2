#pragma once
// TPieceJointeCaptureEcran: the picture on the clipboard when a support
// request starts (typically a screen capture the user has just taken),
// offered with the request as "CaptureEcran.png". The picture is taken once,
// at creation: a later change of the clipboard does not change what is
// sent. With no picture on the clipboard the attachment is not available.
// Main thread only (the clipboard's).

#include <memory>

#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "support/courrier/CourrierAssistance.h"

namespace vx {

class TVXPngImage;

VX_RESOURCESTRING(PieceJointeCaptureEcran_RS_LaCaptureDEcran, u"la capture d'écran");
VX_RESOURCESTRING(PieceJointeCaptureEcran_RS_FichierCaptureEcran, u"CaptureEcran");

class TPieceJointeCaptureEcran
    : public Implements<TObjetInterfacable, IPieceJointeCourrierAssistance> {
public:
    TPieceJointeCaptureEcran();
    ~TPieceJointeCaptureEcran() override;

    bool EstSelectionnee() override { return FSelectionnee; }
    void SetSelectionnee(bool ASelectionnee) override { FSelectionnee = ASelectionnee; }
    bool EstDisponible() override { return FImage != nullptr; }
    bool EstPieceJointeSimple() override { return true; }
    String GetLibelle() override;
    String GetNomFichier() override;
    // The picture as PNG; False when there is none or it cannot be written.
    bool EcrireDansFlux(TStream& AFlux) override;

    const TVXPngImage* Image() const { return FImage.get(); }

private:
    std::unique_ptr<TVXPngImage> FImage;
    bool FSelectionnee = false;
};

}  // namespace vx
