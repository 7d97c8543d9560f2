#pragma once
// The legal notices, opened from the about box: an explanation, then one
// line per third-party component the kind of application embeds (its name
// and its licence, each opening its page when it has one), and "Fermer".
//
//   TFicheMentionsLegales::Afficher(AGenre, information->GetNom());
//
// Kinds 0, 2 and 3 list every component, 1 the first seven, any other
// none. The window fits its lines and cannot be resized.

#include <span>
#include <vector>

#include "console/dialogues/BoutonsFiche.h"
#include "console/dialogues/ComposantsMentionsLegales.h"
#include "ui/forms/fiches/VXSkinForm.h"

namespace vx {

class TVXButton;
class TVXLabel;

VX_RESOURCESTRING(FicheMentionsLegales_RS_Titre, u"Mentions légales");
VX_RESOURCESTRING(FicheMentionsLegales_RS_UnComposant_S,
                  u"Dans %s, VELMONT utilise le composant suivant :");
VX_RESOURCESTRING(FicheMentionsLegales_RS_UnComposantSansNom,
                  u"VELMONT utilise le composant suivant dans ses applications :");
VX_RESOURCESTRING(FicheMentionsLegales_RS_Composants_S,
                  u"Dans %s, VELMONT utilise les composants suivants :");
VX_RESOURCESTRING(FicheMentionsLegales_RS_ComposantsSansNom,
                  u"VELMONT utilise les composants suivants dans ses applications :");

// One listed component: its two labels and what they show and open.
struct TypeCredit {
    TVXLabel* FLabel = nullptr;
    String StrLabel;
    String StrLabelLien;
    TVXLabel* FLabelInfo = nullptr;
    String StrInfo;
    String StrInfoLien;
};

class TFicheMentionsLegales : public TVXSkinForm {
public:
    explicit TFicheMentionsLegales(TComponent* AOwner);

    static void Afficher(int AGenre, const String& ANomApplication);
    // Chooses the components and makes their labels; the layout is done
    // when the window shows (Disposer).
    void Preparer(int AGenre, const String& ANomApplication);
    // The same over another table (at most the components AGenre lists).
    void Preparer(int AGenre, const String& ANomApplication,
                  std::span<const TypeComposantMentionLegale> AComposants);
    void Disposer();

    const std::vector<TypeCredit>& Credits() const { return FCredits; }

    TVXLabel* LabelExplication = nullptr;
    TVXLabel* LabelModele = nullptr;
    TVXLabel* LabelInfoModele = nullptr;
    TVXButton* BtnFermer = nullptr;

protected:
    void DoShow() override;

private:
    TVXLabel* Cloner(TVXLabel* AModele, const String& ATexte, const String& ALien,
                     std::size_t ARang);

    String FNomApplication;
    std::vector<TypeCredit> FCredits;
};

}  // namespace vx
