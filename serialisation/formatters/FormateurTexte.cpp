/*
 * Puts each token on its own line behind the current indentation. Opening a structure lengthens
 * that prefix by FUnite and closing it takes the same length off, so starts and ends must be
 * paired.
 */
#include "serialisation/formatters/FormateurTexte.h"

namespace vx {

TFormateurTexte::TFormateurTexte(const TEncodage* AEncodage, TStream* AFlux, String APreambule,
                                 String AIndentation)
    : TCustomFormateurTexte(AEncodage, AFlux, std::move(APreambule)),
      FUnite(std::move(AIndentation)) {}

TFormateurTexte::TFormateurTexte(const TEncodage* AEncodage, std::unique_ptr<TStream> AFlux,
                                 String APreambule, String AIndentation)
    : TCustomFormateurTexte(AEncodage, std::move(AFlux), std::move(APreambule)),
      FUnite(std::move(AIndentation)) {}

void TFormateurTexte::EcrireTexte(StringView ATexte) {
    String ligne = FIndentation;
    ligne += ATexte;
    ligne += u"\r\n";
    TCustomFormateurTexte::EcrireTexte(ligne);
}

void TFormateurTexte::DebutEcritureStructure(StringView ANom) {
    // Written before the prefix grows, so the name stands one unit outside its content.
    EcrireTexte(ANom);
    FIndentation += FUnite;
}

void TFormateurTexte::Desindenter() {
    // Without this test an extra end would make the unsigned subtraction wrap.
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
