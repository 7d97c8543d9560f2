#pragma once
// The frame that shows a message to hand over, with its commands: print to
// a PDF, send by e-mail (once per frame, whatever the result), send by SMS
// (offered, nothing attached to it) and, through an input button of the
// message named "BtnCopie", copy the clipboard's text. A command is shown
// only when its channel has a text and the recipient and the settings
// allow it. AfficherCodePINReinitialise shows the reset PIN code in an
// information box holding the frame.

#include <memory>

#include "printing/echange/EchangeMessage.h"
#include "ui/controls/conteneurs/Cadre.h"

namespace vx {

class TVXHTMLViewer;
class TVXCustomHTMLViewer;
class TVXFlatBoutonImage;
class TVXInformation;
class THtmlInLine;

inline constexpr TypeCodeChar kGlypheImprimerMessage = 0xF02F;
inline constexpr TypeCodeChar kGlypheMailMessage = 0xF1FA;
inline constexpr TypeCodeChar kGlypheSMSMessage = 0xF10B;

class TFrameEchangeMessage : public TVXSkinFrame {
public:
    static constexpr int kLargeur = 440;
    static constexpr int kHauteurBouton = 26;

    TFrameEchangeMessage(TComponent* AOwner, const String& ATitre, const String& AMessageHTML,
                         RefPtr<IGestionEchangeMessage> AGestionEchangeMessage,
                         const TEchangeMessageStringArray& ATextes,
                         TypeObtentionParametresEmail AObtentionParametres);
    ~TFrameEchangeMessage() override;

    TVXHTMLViewer* HTMLViewerMessage = nullptr;
    TVXFlatBoutonImage* BtnMail = nullptr;
    TVXFlatBoutonImage* BtnImprimer = nullptr;
    TVXFlatBoutonImage* BtnSMS = nullptr;

    void BtnImprimerClick();
    void BtnMailClick();
    void HTMLViewerMessageButtonClick(TVXCustomHTMLViewer* ASender, THtmlInLine* AHtmlInline);
    const String& Titre() const { return FTitre; }

    // The box of a reset PIN code, not shown yet (its owner frees it, and
    // the frame with it); AFrame, when given, receives the frame.
    static TVXInformation* CreerBoiteCodePIN(
        TComponent* AOwner, const String& ACodePIN,
        const typeInfoDestinataireEchange& ADestinataire,
        RefPtr<IInformationApplication> AInformationApplication,
        TypeObtentionParametresEmail AObtentionParametres, TFrameEchangeMessage** AFrame = nullptr);
    // Shows the box and waits until it is closed. The e-mail settings store
    // is the one the application registered, if any.
    static void AfficherCodePINReinitialise(const String& ACodePIN,
                                            const typeInfoDestinataireEchange& ADestinataire,
                                            RefPtr<IInformationApplication> AInformationApplication,
                                            TypeObtentionParametresEmail AObtentionParametres);

private:
    TVXFlatBoutonImage* CreerBouton(const char16_t* ANom, TypeCodeChar AGlyphe,
                                    const ChaineRessource& ALibelle);

    std::unique_ptr<TUtilitaireEchangeMessage> FUtilitaire;
    String FTitre;
    TEchangeMessageStringArray FTextes;
};

}  // namespace vx
