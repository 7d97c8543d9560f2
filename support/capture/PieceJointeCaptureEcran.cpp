/*
 * Takes the clipboard's picture as a PNG when the object is created and writes it to a stream when
 * the support request is sent, with a null FImage standing for "no attachment".
 */
#include "support/capture/PieceJointeCaptureEcran.h"

#include "foundation/core/Exception.h"
#include "foundation/objects/ErreurAbandonnee.h"
#include "ui/drawing/images/ImagePngVX.h"
#include "ui/drawing/images/PressePapiersImages.h"

namespace vx {

TPieceJointeCaptureEcran::TPieceJointeCaptureEcran() {
    try {
        std::unique_ptr<TGraphic> graphic = TVXClipboard::CreateGraphicFromClipboard(
            [] { return std::unique_ptr<TGraphic>(std::make_unique<TVXPngImage>()); });
        // The cast is tested before ownership moves: a null or another kind of graphic stays with
        // its first owner and is freed there.
        if (auto* png = dynamic_cast<TVXPngImage*>(graphic.get())) {
            graphic.release();
            FImage.reset(png);
        }
    } catch (const Exception&) {
        // A picture that cannot be converted is no attachment: the box stays
        // disabled.
        AbandonnerErreur(u"TPieceJointeCaptureEcran");
        FImage.reset();
    }
}

// Defined here because the header only declares TVXPngImage, and destroying the unique_ptr needs
// the complete type.
TPieceJointeCaptureEcran::~TPieceJointeCaptureEcran() = default;

String TPieceJointeCaptureEcran::GetLibelle() {
    return ChargerChaineRessource(PieceJointeCaptureEcran_RS_LaCaptureDEcran);
}

String TPieceJointeCaptureEcran::GetNomFichier() {
    return ChargerChaineRessource(PieceJointeCaptureEcran_RS_FichierCaptureEcran) + u".png";
}

bool TPieceJointeCaptureEcran::EcrireDansFlux(TStream& AFlux) {
    if (!FImage) return false;
    try {
        FImage->SaveToStream(AFlux);
        return true;
    } catch (const Exception&) {
        // The stream may hold part of the picture by now, so the caller must discard it on False.
        AbandonnerErreur(u"TPieceJointeCaptureEcran");
        return false;
    }
}

}  // namespace vx
