#include "serialisation/formatters/FormateurTexte.h"

namespace vx {

TFormateurTexte::TFormateurTexte(const TEncodage* AEncodage, TStream* AFlux, bool AProprietaireFlux,
                                 String APreambule, String AIndentation)
    : TCustomFormateurTexte(AEncodage, AFlux, AProprietaireFlux, std::move(APreambule)),
      FUnite(std::move(AIndentation)) {}

void TFormateurTexte::EcrireTexte(StringView ATexte) {
    String ligne = FIndentation;
    ligne += ATexte;
    ligne += u"\r\n";
    TCustomFormateurTexte::EcrireTexte(ligne);
}

void TFormateurTexte::DebutEcritureStructure(StringView ANom) {
    EcrireTexte(ANom);
    FIndentation += FUnite;
}

void TFormateurTexte::Desindenter() {
    if (FIndentation.size() >= FUnite.size())
        FIndentation.resize(FIndentation.size() - FUnite.size());
}

void TFormateurTexte::FinEcritureStructure() {
    Desindenter();
}

void TFormateurTexte::DebutLectureStructure(StringView) {
    FIndentation += FUnite;
}

void TFormateurTexte::FinLectureStructure() {
    Desindenter();
}

}  // namespace vx
