#include "foundation/assertions/AfficheurBoitesMessages.h"

#include <cstdio>
#include <mutex>
#include <string>

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/text/Utf.h"

namespace vx {

namespace {

// Writes the box to the standard error and answers at once.
class TAfficheurBoitesMessagesTrace
    : public Implements<TObjetInterfacable, IAfficheurBoitesMessages> {
public:
    std::int32_t Afficher(const String& ATitre, const String& ATexte, std::uint32_t AStyle,
                          const TypeNomsBoutons&) override {
        const std::int32_t reponse = ReponseSansInteraction(AStyle);
        const std::string ligne = "[" + Utf16VersUtf8(ATitre) + "] " + Utf16VersUtf8(ATexte) +
                                  " -> " + std::to_string(reponse) + "\n";
        std::fwrite(ligne.data(), 1, ligne.size(), stderr);
        return reponse;
    }
};

std::mutex GVerrou;
RefPtr<IAfficheurBoitesMessages>& Afficheur() {
    static RefPtr<IAfficheurBoitesMessages> afficheur = Creer<TAfficheurBoitesMessagesTrace>();
    return afficheur;
}

}  // namespace

std::int32_t ReponseSansInteraction(std::uint32_t AStyle) {
    switch (AStyle & MB_TYPEMASK) {
        case MB_OKCANCEL:
        case MB_RETRYCANCEL:
            return IDCANCEL;
        case MB_ABORTRETRYIGNORE:
            return IDIGNORE;
        case MB_YESNOCANCEL:
        case MB_YESNO:
            return IDNO;
        case MB_CANCELTRYCONTINUE:
            return IDCONTINUE;
        default:
            return IDOK;
    }
}

RefPtr<IAfficheurBoitesMessages> AfficheurBoitesMessages() {
    std::lock_guard verrou(GVerrou);
    return Afficheur();
}

RefPtr<IAfficheurBoitesMessages> DefinirAfficheurBoitesMessages(
    RefPtr<IAfficheurBoitesMessages> AAfficheur) {
    if (!AAfficheur) AAfficheur = Creer<TAfficheurBoitesMessagesTrace>();
    std::lock_guard verrou(GVerrou);
    std::swap(Afficheur(), AAfficheur);
    return AAfficheur;
}

std::int32_t MessageBoutonsPersonnalises(const String& ATitre, const String& ATexte,
                                         std::uint32_t AStyle,
                                         const TypeNomsBoutons& ANomsBoutons) {
    // Taken out of the lock: a box may run for long, and other threads may
    // show theirs meanwhile.
    const RefPtr<IAfficheurBoitesMessages> afficheur = AfficheurBoitesMessages();
    return afficheur->Afficher(ATitre, ATexte, AStyle | MB_TASKMODAL, ANomsBoutons);
}

}  // namespace vx
