// The console's small dialogs as the showcase shows them: filled with
// plausible data, not shown.

#include "app/demo/VitrineConsole.h"
#include "console/dialogues/FicheAffichageMessageAvecPhoto.h"
#include "console/dialogues/FicheChoixLangue.h"
#include "console/dialogues/FicheListeTokenSAV.h"
#include "console/dialogues/FicheMentionsLegales.h"
#include "console/dialogues/FicheSaisieLibellesServeurAdministre.h"
#include "console/dialogues/FicheTexteSansEdition.h"
#include "ui/window/Bitmap.h"
#include "ui/window/Canvas.h"

namespace vx {

namespace {

// Three accesses given to the support service.
class TAccesSAVVitrine : public Implements<TObjetInterfacable, IGestionnaireListeTokenSAV> {
public:
    // Replaces the whole table, so a repeated call gives the same three rows instead of adding to
    // them. The end dates are whole day counts, and the rows are not in date order: access 2 ends
    // five days before access 1 and fifteen before access 3.
    void RemplirListe(TTableTokenSAV& ATable) override {
        auto acces = [](std::uint32_t ANumero, const char16_t* AGenre, const char16_t* ANom,
                        const char16_t* APrenom, TDateTime AFin) {
            TypeTokenSAV t;
            t.Numero = ANumero;
            t.GenreRessource = AGenre;
            t.Nom = ANom;
            t.Prenom = APrenom;
            t.DateFinValidite = AFin;
            return t;
        };
        ATable = {acces(1, u"Professeur", u"Martin", u"Zoé", 46380),
                  acces(2, u"Administratif", u"Lefèvre", u"Hélène", 46375),
                  acces(3, u"Élève", u"Bernard", u"Adam", 46390)};
    }
    // Changes are dropped, so the next RemplirListe gives the original rows again.
    void AppliquerModifications(const TTableTokenSAV&) override {}
    bool AAccesTemporaires() override { return true; }
};

}  // namespace

TCustomForm* CreerVitrineSaisieLibellesServeur(TComponent* AOwner) {
    auto* fiche = CreerVXForm<TFicheSaisieLibellesServeurAdministre>(AOwner);
    fiche->SetLibelles(u"Lycée des Acacias", u"Serveur des emplois du temps, salle B12");
    return fiche;
}

TCustomForm* CreerVitrineChoixLangue(TComponent* AOwner) {
    // The second number is the low ten bits of the first: 1036 & 1023 = 12, 2057 & 1023 = 9, 3084
    // & 1023 = 12. The two French entries therefore share 12 and differ by their first number.
    TypeDefinitionLangue francais{1036, 12, false, u"Français (France)", true};
    TypeDefinitionLangue anglais{2057, 9, true, u"English", false};
    TypeDefinitionLangue canadien{3084, 12, false, u"Français (Canada)", false};
    return CreerVXForm<TFicheChoixLangue>(AOwner,
                                          TypeDefinitionsLangues{francais, anglais, canadien});
}

TCustomForm* CreerVitrineListeTokenSAV(TComponent* AOwner) {
    auto* fiche = CreerVXForm<TFicheListeTokenSAV>(AOwner);
    // The source of the rows is handed over before Charger is called; nothing else here gives the
    // dialog any.
    fiche->SetGestionnaire(Creer<TAccesSAVVitrine>());
    fiche->Charger();
    return fiche;
}

TCustomForm* CreerVitrineMentionsLegales(TComponent* AOwner) {
    auto* fiche = CreerVXForm<TFicheMentionsLegales>(AOwner);
    fiche->Preparer(1, u"Console d'administration");
    fiche->Disposer();
    return fiche;
}

TCustomForm* CreerVitrineTexteSansEdition(TComponent* AOwner) {
    auto* fiche = CreerVXForm<TFicheTexteSansEdition>(AOwner);
    fiche->Preparer(u"GUID", u"-Serveur \"{6A1F0C3E-9B2D-4E57-8C41-D0F2A3B4C5E6}\"");
    return fiche;
}

TCustomForm* CreerVitrineMessageAvecPhoto(TComponent* AOwner) {
    // A picture of a dusk sky: bands from dark blue to orange.
    TBitmap image(320, 180);
    for (int y = 0; y < image.Height(); ++y) {
        // Integer division keeps t from 0 on the first row to 253 on the last (179 * 255 / 180),
        // so the end colour is approached but not quite reached.
        const int t = y * 255 / image.Height();
        // TColor holds red in the low byte, then green, then blue. Row 0 gives 40, 40, 120 and row
        // 179 gives 198, 99, 31. Each part must stay within 0 to 255, or it would spill into its
        // neighbour.
        image.Canvas().Brush.Color = TColor(static_cast<std::uint32_t>(
            (40 + t * 160 / 255) | ((40 + t * 60 / 255) << 8) | ((120 - t * 90 / 255) << 16)));
        // The right and bottom edges are excluded from the fill, so y + 1 paints exactly one row.
        image.Canvas().FillRect({0, y, image.Width(), y + 1});
    }
    auto* fiche = CreerVXForm<TFicheAffichageMessageAvecPhoto>(AOwner);
    fiche->Preparer(u"Bienvenue dans la nouvelle version de la console",
                    u"Bonne rentrée à toute l'équipe !", image);
    return fiche;
}

}  // namespace vx
