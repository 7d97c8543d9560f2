/*
 * Lays out a ninety-line report on an image target and embeds its preview in the window. The
 * printable supplies one block per line and keeps its place in a counter, which gives the text,
 * the page breaks and the end of the report. The constructor sets the target and options, attaches
 * the printable, runs the preview, then gives the finished report to the preview form.
 */
#include "app/demo/VitrineApercuImpression.h"

#include "foundation/text/ConversionsTexte.h"
#include "printing/apercu/FicheApercuImp.h"
#include "printing/blocs/ImpressionBloc.h"
#include "printing/rapport/CiblesPdf.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/saisies/EditionNumerique.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/forms/utilitaires/ControlsUtils.h"

namespace vx {

namespace {

constexpr int kNbLignes = 90;
constexpr int kLignesParPage = 30;

// One line of a timetable per block, a new page every thirty lines.
class TImprimableVitrine : public TImprimable {
public:
    explicit TImprimableVitrine(TRapport& ARapport) : TImprimable(ARapport) {
        SetOptions(std::make_unique<TOptionsImprimable>());
    }
    bool ImprimerBloc(TBlocImpression& ABloc, bool) override {
        static const char16_t* const kMatieres[] = {u"Mathématiques",       u"Français",
                                                    u"Histoire-géographie", u"Anglais",
                                                    u"Physique-chimie",     u"Éducation physique"};
        TCanvas& c = *ABloc.Canvas();
        c.Font.SetSize(11);
        c.FondOpaque = false;
        const TRect r = ABloc.Rect();
        // The counter starts at zero and the number shown at one. With FLigne at 30 the text reads
        // "Séance 31", the first subject (30 % 6 = 0) and room 113 (100 + 30 % 17).
        c.TextOut(r.Left, r.Top,
                  u"Séance " + IntToStr(FLigne + 1) + u" – " + kMatieres[FLigne % 6] + u", salle " +
                      IntToStr(100 + FLigne % 17));
        c.Pen.Color = clSilver;
        c.MoveTo(r.Left, r.Bottom - 1);
        c.LineTo(r.Right, r.Bottom - 1);
        return true;
    }
    // The counter advances here and not in ImprimerBloc, so asking for the size of a block or
    // drawing it leaves the position unchanged.
    void ElementSuivant() override { ++FLigne; }
    bool EstTermine() override { return FLigne >= kNbLignes; }
    TSize GetTailleBloc(bool, bool, std::uint8_t& AFlags) override {
        AFlags =
            FLigne > 0 && FLigne % kLignesParPage == 0 ? kBlocNouvellePage : kBlocGarderLigneLibre;
        // The height is a thirty-second of the page for thirty lines a page, which leaves at least
        // two lines' height spare.
        return {Rapport().TaillePage().cx, Rapport().TaillePage().cy / (kLignesParPage + 2)};
    }
    void Reinitialiser() override { FLigne = 0; }

private:
    int FLigne = 0;
};

}  // namespace

TVitrineApercuImpression::TVitrineApercuImpression(TComponent* AOwner)
    : TForm(AOwner), FRapport(std::make_unique<TRapport>()) {
    SetCaption(u"Vitrine de l'aperçu avant impression");
    Position = poScreenCenter;
    SetColor(VXJeuxCouleurs::CouleurFond());
    SetBounds(0, 0, kLargeur, kHauteur);

    auto cible = std::make_unique<TCibleRapportImage>(*FRapport);
    cible->OptionsImage().RenduImage.FormatDocument = impA4;
    FRapport->SetCibleRapport(cible.get(), impCibleImprimante);
    // The report was given a plain pointer; ownership stays with the form, in FCible.
    FCible = std::move(cible);
    FRapport->Options().Orientation = poPortrait;
    FRapport->Options().SetZoomApercu(poPortrait, 60);
    new TImprimableVitrine(*FRapport);
    FRapport->LancerApercu();

    FApercu = CreerVXForm<TFicheApercuImp>(this);
    FApercu->AffecterRapport(FRapport.get());
    FApercu->AffecterTypeCible(impCibleImprimante);
    FApercu->SetParent(this);
    FApercu->SetAlign(alClient);
    FApercu->Show();
    FApercu->BoutonPageSuivClick();
}

TVitrineApercuImpression::~TVitrineApercuImpression() {
    // The pages go while the target still exists: FCible is declared after FRapport, so it is
    // destroyed first once this body ends.
    FRapport->LibererPages();
}

void TVitrineApercuImpression::MontrerFocus() {
    VXControlsUtils::EssayerDonnerFocus(FApercu->BoutonImprimer);
}

}  // namespace vx
