#include "invocation/erreurs/FormatageResultat.h"

namespace vx {

namespace {

constexpr StringView kSautLigne = u"\r\n";

}  // namespace

String ResultatEnTexte(IResultat* AResultat, StringView ASeparateur) {
    String texte = AResultat->GetMessage();
    for (const RefPtr<IResultat>& r : AResultat->GetTousResultats()) {
        texte += ASeparateur;
        texte += r->GetMessage();
    }
    return texte;
}

String FormaterResultat(IResultat* AResultat) {
    String texte = AResultat->GetMessage();
    const IResultats tous = AResultat->GetTousResultats();
    if (tous.empty()) return texte;
    texte += kSautLigne;
    texte += kSautLigne;
    texte += ChargerChaineRessource(FormatageResultat_RS_Detail);
    texte += kSautLigne;
    for (const RefPtr<IResultat>& r : tous) {
        texte += kSautLigne;
        texte += r->GetMessage();
    }
    return texte;
}

}  // namespace vx
