#pragma once
// A text shown read-only in an edit, with "Fermer": the text is also put
// on the clipboard when the window shows, for the user to paste it.
//
//   TFicheTexteSansEdition::Afficher(u"GUID", guid);
//   AfficherGUIDServeur(base, numeroPlanning, numeroPublication, u"");

#include <cstdint>

#include "console/dialogues/BoutonsFiche.h"
#include "ui/forms/fiches/VXSkinForm.h"

namespace vx {

class TBaseXiUTI;
class TVXButton;
class TVXEdit;

VX_RESOURCESTRING(FicheTexteSansEdition_RS_TitreGUID, u"GUID");

class TFicheTexteSansEdition : public TVXSkinForm {
public:
    explicit TFicheTexteSansEdition(TComponent* AOwner);

    static void Afficher(const String& ACaption, const String& ATexte);
    // The caption at once, the text when the window shows.
    void Preparer(const String& ACaption, const String& ATexte);

    TVXEdit* EditTexte = nullptr;
    TVXButton* BtnAnnuler = nullptr;

protected:
    void DoShow() override;

private:
    String FTexte;
};

// The text AfficherGUIDServeur shows: AGUID when given, else the GUID of
// the secondary server AIndiceServeurSecondaire (when not 0), else that of
// the data server AIndiceServeurDonnees; with the common products' debug
// option, in the form of the command-line switch -Serveur "<GUID>". An
// unknown record (or no base) gives an empty GUID.
String TexteGUIDServeur(const TBaseXiUTI* ABase, std::uint32_t AIndiceServeurDonnees,
                        std::uint32_t AIndiceServeurSecondaire, const String& AGUID);
void AfficherGUIDServeur(const TBaseXiUTI* ABase, std::uint32_t AIndiceServeurDonnees,
                         std::uint32_t AIndiceServeurSecondaire, const String& AGUID);

// Called with each window Afficher made, just before it is shown modally
// (tests drive it from there); empty: none. Returns the previous observer.
using ObservateurTexteSansEdition = std::function<void(TFicheTexteSansEdition&)>;
ObservateurTexteSansEdition DefinirObservateurTexteSansEdition(
    ObservateurTexteSansEdition AObservateur);

}  // namespace vx
