#include "ui/forms/json/VXCadreTraductionEditeur.h"

#include <algorithm>
#include <charconv>

#include "foundation/json/JSONUtilitaire.h"
#include "foundation/streams/ResourceStream.h"
#include "foundation/text/Utf.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/forms/dialogues/VXMessages.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/window/MetriquesSysteme.h"

namespace vx {

namespace {

// The buttons of a "boutons" text: an unsigned 32-bit decimal number, each
// bit a button; bits beyond the buttons that exist are dropped. Any other
// text: no button.
std::uint32_t LireBoutons(StringView ATexte) {
    const std::string texte = Utf16VersUtf8(ATexte);
    std::uint32_t bits = 0;
    const char* fin = texte.data() + texte.size();
    if (texte.empty() || texte[0] < '0' || texte[0] > '9') return 0;
    const auto [ptr, erreur] = std::from_chars(texte.data(), fin, bits);
    return erreur == std::errc() && ptr == fin ? bits : 0;
}

TVXBDBoutons VersBoutons(std::uint32_t ABits) {
    TVXBDBoutons boutons;
    for (int n = 0; n < kNombreBoutonsDialogue; ++n)
        if (ABits & (std::uint32_t{1} << n)) boutons.Inclure(static_cast<TVXBDBouton>(n));
    return boutons;
}

}  // namespace

TVXTraductionEditeur::TVXTraductionEditeur(TComponent* AOwner) : TVXSkinPanel(AOwner) {}

TVXTraductionEditeur::~TVXTraductionEditeur() {
    Liberer();
}

void TVXTraductionEditeur::Liberer() {
    if (FViewer && FViewer->Owner() == this) delete FViewer;
    FViewer = nullptr;
    delete FBoiteDialogue;
    FBoiteDialogue = nullptr;
}

void TVXTraductionEditeur::Notification(TComponent* AComponent, TOperation AOperation) {
    TVXSkinPanel::Notification(AComponent, AOperation);
    if (AOperation != opRemove) return;
    if (AComponent == FBoiteDialogue) FBoiteDialogue = nullptr;
    if (AComponent == FViewer) FViewer = nullptr;
}

void TVXTraductionEditeur::Charger(StringView ANomRessource) {
    // A second load replaces what the first one built.
    Liberer();
    FGenreBoite = 4;
    FNomRessource = String(ANomRessource);
    TResourceStream flux(ANomRessource, RT_HTML);
    ConstruireDepuisFlux(flux);
}

void TVXTraductionEditeur::ConstruireDepuisFlux(TStream& AFlux) {
    Octets octets(static_cast<std::size_t>(std::max<std::int64_t>(AFlux.GetSize(), 0)));
    if (!octets.empty()) AFlux.ReadBuffer(octets.data(), static_cast<std::int64_t>(octets.size()));
    FGenreBoite = 4;
    if (octets.empty()) return;

    String html, titre, boutons;
    std::int32_t genre = 0, largeur = 0, hauteur = 0;
    {
        // Not JSON, or not an object: every key reads as empty.
        const std::unique_ptr<TJSONObject> json = TJSONUtilitaire::Parse(octets);
        TJSONUtilitaire::GetStringBrute(json.get(), u"html", html);
        TJSONUtilitaire::GetString(json.get(), u"titre", titre, -1);
        TJSONUtilitaire::GetInteger(json.get(), u"type", genre);
        TJSONUtilitaire::GetInteger(json.get(), u"width", largeur);
        // Read as the other keys, but the text's own height decides.
        TJSONUtilitaire::GetInteger(json.get(), u"height", hauteur);
        TJSONUtilitaire::GetVariable(json.get(), u"boutons", TypeHttpSetOf_MrFiche, boutons);
    }
    FGenreBoite = static_cast<std::uint8_t>(genre & 0xFF);

    FViewer = new TVXHTMLViewer(this);
    FViewer->FreeNotification(this);
    FViewer->SetParentColor(true);
    FViewer->Document().FLineSpacing = lsTiny;
    FViewer->Document().SetHTMLString(html);
    FViewer->LoadDocument();
    FViewer->CompactMode = true;

    CreerBoite(titre, LireBoutons(boutons));
    if (!FBoiteDialogue) return;
    // Measured in the pixels of the box the viewer now sits in, not of the
    // program's DPI: the box is made before it goes on its monitor and is
    // scaled there with its content, so sizes taken at another resolution
    // would be scaled twice.
    const int ppi = FViewer->CurrentPPI();
    TRect taille = FViewer->CalculerTailleDocument(VXDPI::ValeurSelonDPIDonne(largeur, ppi));
    taille.Bottom = taille.Top + std::min(VXDPI::ValeurSelonDPIDonne(kHauteurMaxTraduction, ppi),
                                          taille.Bottom - taille.Top);
    // Room for the bar the viewer shows when the text is taller than the box.
    FBoiteDialogue->SetTailleContenu(
        taille.Right - taille.Left + GetSystemMetricsForDpi(SM_CXVSCROLL, ppi),
        taille.Bottom - taille.Top);
    // Laid out and painted again at its final size.
    FViewer->SetHTMLString(html);
}

void TVXTraductionEditeur::CreerBoite(const String& ATitre, std::uint32_t ABoutons) {
    TComponent* proprietaire = VXControlsUtils::GetFormePremierPlan(nullptr);
    switch (FGenreBoite) {
        case 1:
            FBoiteDialogue = CreerVXForm<TVXBoiteDeDialogueGenerale>(
                proprietaire, VersBoutons(ABoutons), ATitre, FViewer);
            break;
        case 2:
            FBoiteDialogue = CreerVXForm<TVXInformation>(proprietaire, FViewer);
            break;
        case 3:
            FBoiteDialogue =
                CreerVXForm<TVXConfirmation>(proprietaire, VersBoutons(ABoutons), FViewer);
            break;
        case 4:
            FBoiteDialogue = CreerVXForm<TVXMrFiche>(proprietaire, ATitre, FViewer);
            break;
        default:
            return;
    }
    FBoiteDialogue->FreeNotification(this);
}

}  // namespace vx
